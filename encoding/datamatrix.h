// Data Matrix ECC 200 (ISO/IEC 16022), with the rectangular extension
// DMRE (ISO/IEC 21471): the symbol sizes, the encodation into the fewest
// codewords, Reed-Solomon error correction and the module placement.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "encoding/matrix.h"
#include "encoding/options.h"
#include "encoding/outcome.h"

// The light modules around a symbol: ISO/IEC 16022 asks for one; two, so
// that a symbol set at the edge of a page or a cell still stands clear of
// it (a full cell of the matrix faces is 2 modules wide anyway).
inline constexpr int kDmQuietZone = 2;

// Which sizes a symbol may take.
enum class TDmShape : unsigned char {
  dsSquare,  // the 24 square sizes, 10x10 to 144x144
  dsRect,    // the 6 rectangular sizes, 8x18 to 16x48
  dsDmre,    // those 6 and the 18 rectangular extension sizes, 8x48 to 26x64
};

struct TDmSize {
  int Rows, Columns;              // the symbol without its quiet zone
  int RegionRows, RegionColumns;  // one data region, without its finder and clock
  int RegionsDown, RegionsAcross;
  int DataCodewords;  // in all blocks
  int EccPerBlock;
  int Blocks;  // interleaved Reed-Solomon blocks
  TDmShape Kind;

  constexpr int MappingRows() const { return RegionRows * RegionsDown; }
  constexpr int MappingColumns() const { return RegionColumns * RegionsAcross; }
};

// Every size, by kind, each kind by rising capacity.
std::span<const TDmSize> DmSizes();
// The size of that many rows and columns, or nullptr.
const TDmSize* FindDmSize(int rows, int columns);

struct TDmRequest {
  // dsSquare unless given; with only MinSize given, the kind of that size.
  std::optional<TDmShape> Shape = std::nullopt;
  const TDmSize* MinSize = nullptr;  // the smallest size wanted
  bool Gs1 = false;  // FNC1 first; the data's kFnc1Data bytes are FNC1 separators
  int Eci = 0;       // an ECI designator before the data, 0 for none
  bool Macro = false;  // the data starts with "[)>\x1E05\x1D" or 06 and ends "\x1E\x04"
};

struct TDmSymbol {
  bool Ok = false;
  std::string Message;  // why not, Windows-1252
  const TDmSize* Size = nullptr;
  // The data codewords up to the padding (the ECI, FNC1 and macro
  // codewords included), then the padding: Size->DataCodewords in all.
  std::vector<std::uint8_t> Codewords;
  int DataLength = 0;  // the codewords before the padding
  TMatrix Matrix;
};

// The fewest codewords that hold `data` (bytes; kFnc1Data is FNC1 where
// gs1) in ASCII, C40, Text, X12, EDIFACT and Base256, the prefix of ECI,
// FNC1 and macro included: the smallest capacity that any symbol could
// have for it, with the end-of-data rules that let a last codeword or two
// go without an unlatch.
int DmMinimalCodewords(std::string_view data, const TDmRequest& request);

// The symbol for `data` as the request has it; refused (Ok false, a
// German message naming the limit) when no size of the shape holds it.
void EncodeDataMatrixData(std::string_view data, const TDmRequest& request, TDmSymbol& out);

// The symbol for a Unicode entry (UTF-8): ASCII as it is, other text as
// its UTF-8 bytes after ECI 26; the macro header and trailer as one
// codeword where the entry has both. With gs1 the entry is GS1 element
// strings in brackets, "(01)09501101530003(17)270101".
void EncodeDataMatrix(std::string_view utf8, TDmRequest request, TDmSymbol& out);

// The symbol of `size` for its data codewords (Size->DataCodewords of
// them, the padding included): the error correction added, the modules
// placed.
void DmPlace(const TDmSize& size, const std::vector<std::uint8_t>& codewords, TMatrix& matrix);

// The barcode string of `entry` (UTF-8; with request.Gs1 GS1 element
// strings in brackets, each AI checked) in the matrix faces with its quiet
// zone of kDmQuietZone modules, or why there is none.
void EncodeDataMatrixEntry(std::string_view entry, const TDmRequest& request, TEncodeOutcome& out);

// The encoders of the two rows, Data Matrix and GS1 DataMatrix, with the
// valued options of the shape and the smallest size.
void EncodeDataMatrix(std::string_view entry, const TSymbologyOptions& options,
                      TEncodeOutcome& out);
void EncodeGs1DataMatrix(std::string_view entry, const TSymbologyOptions& options,
                         TEncodeOutcome& out);

// The error correction codewords of one block: `eccCount` of them for
// `data`, over GF(256) with the field polynomial 301 and the generator's
// roots 2^1 to 2^eccCount.
std::vector<std::uint8_t> DmReedSolomon(std::span<const std::uint8_t> data, int eccCount);
