# tests of windows
