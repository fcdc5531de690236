// QR Code, Model 2: versions 1-40, error correction L, M, Q and H.
//
// The data is split into numeric, alphanumeric and byte segments by a
// shortest path over the whole entry, for each of the three groups of
// versions whose character count fields differ in width (1-9, 10-26,
// 27-40); the smallest version that holds the data in its group's shortest
// form is taken, and of the eight masks the one with the lowest penalty.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "encoding/matrix.h"
#include "encoding/options.h"
#include "encoding/outcome.h"

enum class TQrLevel : unsigned char { L, M, Q, H };

inline constexpr int kQrMaxVersion = 40;
// The light margin a reader needs around the symbol, in modules.
inline constexpr int kQrQuietZone = 4;

enum TQrMode : unsigned char { qmNumeric, qmAlphanumeric, qmByte };

struct TQrSegment {
  TQrMode Mode;
  std::size_t Start;   // in the data bytes
  std::size_t Length;  // data bytes (an FNC1 counts as one)
};

struct TQrOptions {
  TQrLevel Level = TQrLevel::M;
  int MinVersion = 1;  // the smallest version to give, larger where the data needs it
  bool Gs1 = false;    // FNC1 in first position; the data holds kFnc1Data separators
  bool Eci = true;     // ECI 26 ahead of data beyond ASCII (UTF-8 bytes either way)
  int Mask = -1;       // 0-7 to force that mask (for tests); else the lowest penalty
};

struct TQrSymbol {
  TMatrix Matrix;
  int Version = 0;
  TQrLevel Level = TQrLevel::M;
  int Mask = 0;
  int DataBits = 0;             // the bit stream before its terminator
  int DataCodewords = 0;        // the version's data capacity at that level
  std::vector<TQrSegment> Segments;
};

// The version group of `version`: 0 for 1-9, 1 for 10-26, 2 for 27-40.
constexpr int QrVersionGroup(int version) { return version <= 9 ? 0 : version <= 26 ? 1 : 2; }

// The data codewords of `version` at `level`.
int QrDataCodewords(int version, TQrLevel level);

// The shortest segmentation of `data` (bytes; with gs1, kFnc1Data for each
// FNC1) in version group `group`, and its length in bits with the mode
// indicators, count fields and, where `eci`, the ECI header; an empty list
// and bits -1 where some segment would overflow its count field.
std::vector<TQrSegment> QrShortestSegments(std::string_view data, int group, bool gs1, bool eci,
                                           int& bits);

// Whether `data` holds a byte outside ASCII (then it is sent with ECI 26).
bool QrNeedsEci(std::string_view data);

// The symbol for `data`; false (and `symbol` untouched) where even version
// 40 cannot hold it at the level.
bool EncodeQrSymbol(std::string_view data, const TQrOptions& options, TQrSymbol& symbol);

// The most characters version 40 holds at `level` for entries of the kind
// of `data` (digits only, alphanumeric only, or bytes).
int QrMaxCharacters(std::string_view data, TQrLevel level, bool gs1);

char QrLevelLetter(TQrLevel level);

// The barcode string of `entry` (UTF-8; with options.Gs1 GS1 element
// strings in brackets, "(01)09501101530003(10)AB1", each AI checked) in the
// matrix faces with its quiet zone of kQrQuietZone modules, or why there is
// none: too long for version 40 at the level, which names the most
// characters that fit.
void EncodeQrEntry(std::string_view entry, const TQrOptions& options, TEncodeOutcome& out);

// The encoders of the two rows, QR Code and GS1 QR Code, with the valued
// options of the level and the smallest version, and (QR Code alone) the
// ECI.
void EncodeQr(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);
void EncodeGs1Qr(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);
