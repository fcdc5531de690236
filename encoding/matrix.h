// A two-dimensional symbol as dark and light modules, row by row, top row
// first, without its quiet zone: what the QR Code and Data Matrix encoders
// give and what the matrix faces draw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct TMatrix {
  int Rows = 0;
  int Columns = 0;
  std::vector<std::uint8_t> Modules;  // Rows * Columns, 1 = dark

  TMatrix() = default;
  TMatrix(int rows, int columns)
      : Rows(rows), Columns(columns), Modules(static_cast<std::size_t>(rows * columns), 0) {}

  bool At(int row, int column) const { return Modules[Index(row, column)] != 0; }
  void Set(int row, int column, bool dark) { Modules[Index(row, column)] = dark ? 1 : 0; }

  bool operator==(const TMatrix&) const = default;

 private:
  std::size_t Index(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(Columns) +
           static_cast<std::size_t>(column);
  }
};
