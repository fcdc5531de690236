# benchmarks of windows
