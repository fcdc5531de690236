// The two-dimensional symbologies through the one dispatch, on any entry and
// options: a symbol's string, read back cell by cell through the matrix
// faces' character map and drawn as modules, is read by ZXing-C++ as the
// entry (GS1: its fields with their separators); no symbol only where none
// can be.
//
// Input: byte 0 the row (bit 0: GS1, bit 4: Data Matrix, else QR Code) and
// options, byte 1 a size, then the entry. QR Code: bits 1-2 the level, bit
// 3 no ECI, byte 1 the smallest version (1 + byte % 40). Data Matrix: bit 3
// a smallest size (byte 1 % 48 in the order of DmSizes(), its shape with
// it), else bits 1-2 the shape (square, rect, dmre, square).
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "encoding/datamatrix.h"
#include "encoding/symbology.h"

namespace {

void Check(bool ok, const char* what, std::string_view entry) {
  if (ok) return;
  std::fprintf(stderr, "invariant broken: %s (entry of %zu bytes)\n", what, entry.size());
  std::abort();
}

// The modules a string draws, row by row, from the faces' map: a cell is
// U+2800 + its pattern (UTF-8 E2, A0 + pattern / 64, 80 + pattern % 64),
// lines end at LF. False for anything else.
bool Modules(std::string_view text, std::vector<std::vector<bool>>& rows) {
  using namespace charmap;
  rows.clear();
  std::vector<std::vector<bool>> line(kMatrixCellRows);
  std::size_t width = 0;
  const auto endLine = [&] {
    if (rows.empty()) width = line[0].size();
    if (line[0].size() != width || width == 0) return false;
    for (auto& r : line) rows.push_back(std::move(r));
    line.assign(kMatrixCellRows, {});
    return true;
  };
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '\n') {
      if (!endLine()) return false;
      ++i;
      continue;
    }
    if (i + 3 > text.size()) return false;
    const auto b0 = static_cast<unsigned char>(text[i]), b1 = static_cast<unsigned char>(text[i + 1]),
               b2 = static_cast<unsigned char>(text[i + 2]);
    const int code = (b0 & 0x0F) << 12 | (b1 & 0x3F) << 6 | (b2 & 0x3F);
    if (b0 != 0xE2 || (b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80 || code < kMatrixBase ||
        code > kMatrixBase + 255)
      return false;
    const int pattern = code - kMatrixBase;
    for (int r = 0; r < kMatrixCellRows; ++r)
      for (int c = 0; c < kMatrixCellColumns; ++c)
        line[static_cast<std::size_t>(r)].push_back((pattern & kMatrixDotBits[r][c]) != 0);
    i += 3;
  }
  return endLine();
}

// ZXing-C++'s reading of the modules, 2 pixels each (the quiet zone is in
// the string).
ZXing::Result Read(const std::vector<std::vector<bool>>& rows, ZXing::BarcodeFormat format) {
  constexpr int kScale = 2;
  const int width = static_cast<int>(rows[0].size()) * kScale;
  const int height = static_cast<int>(rows.size()) * kScale;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height), 255);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (rows[static_cast<std::size_t>(y / kScale)][static_cast<std::size_t>(x / kScale)])
        pixels[static_cast<std::size_t>(y * width + x)] = 0;
  ZXing::DecodeHints hints;
  hints.setFormats(format).setTryRotate(false).setIsPure(true);
  return ZXing::ReadBarcode(ZXing::ImageView(pixels.data(), width, height, ZXing::ImageFormat::Lum),
                            hints);
}

std::string Without(std::string_view text, std::string_view drop) {
  std::string kept;
  for (char c : text)
    if (drop.find(c) == std::string_view::npos) kept += c;
  return kept;
}

// The entry's outcome, the same into `reused` (the caller's, kept from its
// previous input) as into a fresh one.
TEncodeOutcome EncodeTwice(std::string_view entry, const TSymbologyOptions& options,
                           TEncodeOutcome& reused) {
  Encode(entry, options, reused);
  TEncodeOutcome fresh = Encode(entry, options);
  Check(reused == fresh, "a reused outcome differs from a fresh one", entry);
  return fresh;
}

// What ZXing-C++ reads from the modules, checked against the entry: the
// same bytes, or for GS1 (`gs1Id` its symbology identifier, else null) the
// same fields, the separators aside.
std::string ReadBack(const std::vector<std::vector<bool>>& rows, ZXing::BarcodeFormat format,
                     const char* gs1Id, const char* notGs1, std::string_view entry) {
  const ZXing::Result read = Read(rows, format);
  Check(read.isValid(), "ZXing-C++ reads no symbol", entry);
  const ZXing::ByteArray& bytes = read.bytes();
  std::string got(bytes.begin(), bytes.end());
  if (gs1Id != nullptr) {
    Check(read.symbologyIdentifier() == gs1Id, notGs1, entry);
    Check(Without(got, "\x1D()") == Without(entry, "()"), "GS1 fields other than typed", entry);
  } else {
    Check(got == entry, "read as other data", entry);
  }
  return got;
}

// The Data Matrix of an entry: its size one of the table's, read back.
void CheckDataMatrix(const std::uint8_t* data, std::string_view entry, bool gs1) {
  TSymbologyOptions options{.Symbology = gs1 ? TSymbology::Gs1DataMatrix : TSymbology::DataMatrix};
  const std::span<const TDmSize> sizes = DmSizes();
  int capacity = 0;  // the most codewords of the shape
  if ((data[0] & 8) != 0) {
    const TDmSize& size = sizes[data[1] % sizes.size()];
    SetValue(options.Values, voDmSize,
             std::to_string(size.Rows) + "x" + std::to_string(size.Columns));
    for (const TDmSize& s : sizes)
      if (s.Kind == size.Kind || (size.Kind == TDmShape::dsDmre && s.Kind == TDmShape::dsRect))
        capacity = std::max(capacity, s.DataCodewords);
  } else {
    const int shape = (data[0] >> 1) & 3;
    SetValue(options.Values, voShape, shape == 1 ? "rect" : shape == 2 ? "dmre" : "square");
    capacity = shape == 1 ? 49 : shape == 2 ? 118 : 1558;
  }
  static TEncodeOutcome reused;
  const TEncodeOutcome fresh = EncodeTwice(entry, options, reused);
  if (fresh.Kind != eoBarcode) {
    Check(fresh.BarText.empty(), "a refusal carries a string", entry);
    // any bytes fit in Base256 after an ECI: 2 + 1 + 2 codewords and the bytes
    if (!gs1) Check(entry.empty() || static_cast<int>(entry.size()) > capacity - 5,
                    "no symbol for an entry that fits", entry);
    return;
  }
  Check(fresh.FontName == FaceOf(options), "not the row's face", entry);
  Check(FindDmSize(fresh.MatrixRows, fresh.MatrixColumns) != nullptr, "not a Data Matrix size",
        entry);
  std::vector<std::vector<bool>> rows;
  Check(Modules(fresh.BarText, rows), "a string that is not rows of cells", entry);
  Check(rows.size() >= static_cast<std::size_t>(fresh.MatrixRows + 2 * kDmQuietZone) &&
            rows[0].size() >= static_cast<std::size_t>(fresh.MatrixColumns + 2 * kDmQuietZone),
        "rows and cells fewer than the symbol and its quiet zone", entry);
  ReadBack(rows, ZXing::BarcodeFormat::DataMatrix, gs1 ? "]d2" : nullptr, "not GS1 DataMatrix",
           entry);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const bool gs1 = (data[0] & 1) != 0;
  if ((data[0] & 16) != 0) {
    CheckDataMatrix(data, std::string_view(reinterpret_cast<const char*>(data + 2), size - 2), gs1);
    return 0;
  }
  TSymbologyOptions options{.Symbology = gs1 ? TSymbology::Gs1Qr : TSymbology::Qr};
  SetValue(options.Values, voEcc, std::string(1, "LMQH"[(data[0] >> 1) & 3]));
  SetValue(options.Values, voQrVersion, std::to_string(1 + data[1] % 40));
  if (!gs1 && (data[0] & 8) != 0) SetValue(options.Values, voEci, "none");
  const std::string_view entry(reinterpret_cast<const char*>(data + 2), size - 2);

  static TEncodeOutcome reused;
  const TEncodeOutcome fresh = EncodeTwice(entry, options, reused);
  if (fresh.Kind != eoBarcode) {
    Check(fresh.BarText.empty(), "a refusal carries a string", entry);
    // Version 40 at H holds 1,270 bytes even after an ECI header.
    if (!gs1) Check(entry.empty() || entry.size() > 1270, "no symbol for an entry that fits", entry);
    return 0;
  }
  Check(fresh.FontName == FaceOf(options), "not the row's face", entry);
  std::vector<std::vector<bool>> rows;
  Check(Modules(fresh.BarText, rows), "a string that is not rows of cells", entry);
  const int side = fresh.MatrixRows;
  Check(side >= 21 && side <= 177 && fresh.MatrixColumns == side && (side - 17) % 4 == 0,
        "not a QR Code's size", entry);
  Check(rows.size() >= static_cast<std::size_t>(side + 8) &&
            rows[0].size() >= static_cast<std::size_t>(side + 8),
        "rows and cells fewer than the symbol and its quiet zone", entry);
  const std::string got =
      ReadBack(rows, ZXing::BarcodeFormat::QRCode, gs1 ? "]Q3" : nullptr, "not GS1 QR Code", entry);
  if (gs1) Check(!got.ends_with('\x1D'), "a separator at the end", entry);
  return 0;
}
