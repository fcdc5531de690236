# tests of encoding
