# benchmarks of batch
