// The symbology registry: one row per symbology, which everything else reads
// (the dispatch below, barfont-encode's usage, the library and through it the
// Calc add-in, the benchmark, the fuzz targets and the tests).
//
// Adding a symbology: its unit in encoding/ (an encoder of the TEncoder
// signature, encoding/options.h), its enumerator before kCount, and its row
// at the end of kSymbologies; docs/developing.md lists the rest (faces,
// glyphs).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "encoding/Ean.h"
#include "encoding/addon.h"
#include "encoding/c128.h"
#include "encoding/c25.h"
#include "encoding/c39.h"
#include "encoding/c39ext.h"
#include "encoding/datamatrix.h"
#include "encoding/codabar.h"
#include "encoding/code93.h"
#include "encoding/deutsche_post.h"
#include "encoding/fourstate.h"
#include "encoding/imb.h"
#include "encoding/itf14.h"
#include "encoding/msi.h"
#include "encoding/pzn.h"
#include "encoding/payload_codes.h"
#include "encoding/epc_qr.h"
#include "encoding/gs1_digital_link.h"
#include "encoding/securpharm.h"
#include "encoding/swiss_qr.h"
#include "encoding/isbn.h"
#include "encoding/messages.h"
#include "encoding/options.h"
#include "encoding/outcome.h"
#include "encoding/qr.h"
#include "encoding/upce.h"
#include "fonts/faces.h"

// In the order of kSymbologies; a new one goes last (the fuzz targets' seeds
// and the benchmark's names keep their meaning).
enum class TSymbology : unsigned char {
  Code39,
  Interleaved2of5,
  Code128A,
  Code128B,
  Code128C,
  Ean128,
  Ean,      // EAN-8, UPC-A or EAN-13 by the entry's length
  Code128,  // the subsets chosen for the shortest symbol
  UpcA,     // UPC-A alone, 11 digits or 12 with the check digit
  Upce,     // UPC-E, also from a UPC-A that zero suppression shortens
  Isbn,     // ISBN, ISMN, ISSN as their EAN-13
  Codabar,
  Code39Ext,  // Code 39 full ASCII
  Leitcode,   // Deutsche Post, as Interleaved 2 of 5
  Identcode,
  Pzn,        // Pharmazentralnummer, as Code 39
  Itf14,
  Code93,
  Code93Ext,  // Code 93 full ASCII
  Msi,
  Rm4scc,     // 4-state: Royal Mail
  Kix,        // 4-state: PostNL
  Imb,        // 4-state: USPS Intelligent Mail
  Qr,         // QR Code, the entry as UTF-8
  Gs1Qr,      // GS1 QR Code, the entry GS1 element strings in brackets
  EpcQr,      // EPC-QR-Code, a SEPA credit transfer, in fields
  SecurPharm, // a prescription pack's Data Matrix, in fields
  Gs1DigitalLink,  // GS1 element strings as a GS1 Digital Link URI in a QR Code
  SwissQr,    // the Swiss QR-bill's QR Code, in fields
  DataMatrix,     // Data Matrix ECC 200, the entry as UTF-8
  Gs1DataMatrix,  // GS1 DataMatrix, the entry GS1 element strings in brackets
  kCount,     // not a symbology: the number of them, one row each
};
static_assert(TSymbology{} == TSymbology::Code39, "options name the first row unless set");

// The window that shows a symbology's symbols; swNone for one that only the
// batch command, the library and Calc offer.
enum class TSymbologyWindow : unsigned char {
  swNone,
  sw39,
  sw2of5,
  sw128,
  swEan,
};
// The windows other than swNone.
inline constexpr std::size_t kSymbologyWindows = 4;

// What an empty display means, for those who see no window (the library).
inline constexpr std::string_view kNoBarcode = MessageText(msNoBarcode);

struct TSymbologyRow {
  TSymbology Symbology;
  std::string_view Name;  // on a command line, in the library and in Calc
  std::string_view Help;  // one line of barfont-encode --help
  // What German users read (Windows-1252): the name in a list of
  // symbologies, and one line of help, for a tooltip or a Calc function's
  // description.
  std::string_view DisplayName;
  std::string_view GermanHelp;
  // The encoder, reading the options the row takes; and for a symbology
  // whose window does less (no add-on, no check digit), the window's own,
  // which WindowMode calls instead.
  TEncoder Encode;
  TEncoder WindowEncode = nullptr;
  unsigned Options;                 // TSymbologyOption bits it takes
  const TBarcodeFace* Faces;        // the faces its symbols are set in
  const TBarcodeFace* PostFaces;    // with soPost, else nullptr
  std::string_view BlankMessage;    // why the display stays empty (encoding/messages.h)
  std::string_view Sample;          // an entry that always gives a barcode
  // ZXing-C++'s names of what a scanner reports; empty where neither it
  // nor zbar reads the symbology (MSI, the 4-state codes), whose tests
  // hold the bars against zint's modules and our own reader instead.
  std::string_view DecoderFormats;
  // zbar's names of the same, word for word (zbar reports a UPC-A as the
  // EAN-13 it is part of).
  std::string_view ZbarTypes;
  TSymbologyWindow Window;
  // The text a reader sees under the symbol when the outcome has no plain
  // line (a face that draws its own digits); nullptr: the plain line.
  std::string (*Readable)(const TEncodeOutcome& out);
  // Where the window pads an odd entry with a 0 (unless it appends the
  // check digit): the refusal when the entry is kept (encoding/messages.h);
  // else empty.
  std::string_view OddEntry = {};
  // The valued options it takes (encoding/option_values.h), ValuedBit(...)
  // or-ed.
  unsigned Valued = 0;
  // A two-dimensional symbol: the entry is UTF-8 and the barcode string
  // UTF-8 (not Windows-1252), the symbol's rows of cells joined by LF
  // (encoding/matrix_text.h), in every channel that gives the string.
  bool Matrix = false;
  // An entry of several fields, tab-separated: their German names in
  // order, "; " between them (Windows-1252), as a Calc function's
  // parameters and the keyword fields of Python and npm; empty for an
  // entry of one text.
  std::string_view Fields = {};
};

namespace registry {
// A window's encoder on the registry's signature, called with what its
// window gives it: the demo flag, the Post Code box where it has one, and
// the row's own argument (the Code 128 variant). One template for all of
// them, so that a row names the window's encoder and nothing else.
template <void (*Encoder)(std::string_view, bool, TEncodeOutcome&)>
void WindowEncoder(std::string_view entry, const TSymbologyOptions& o, TEncodeOutcome& out) {
  Encoder(entry, o.Demo, out);
}
template <void (*Encoder)(std::string_view, bool, bool, TEncodeOutcome&)>
void WindowEncoder(std::string_view entry, const TSymbologyOptions& o, TEncodeOutcome& out) {
  Encoder(entry, o.Demo, o.Post, out);
}
template <void (*Encoder)(std::string_view, bool, TCode128Variant, TEncodeOutcome&),
          TCode128Variant variant>
void WindowEncoder(std::string_view entry, const TSymbologyOptions& o, TEncodeOutcome& out) {
  Encoder(entry, o.Demo, variant, out);
}
}  // namespace registry

// clang-format off
inline constexpr std::array kSymbologies = {
    TSymbologyRow{.Symbology = TSymbology::Code39, .Name = "code39",
        .Help = "Code 39: digits, A-Z, the space and - . $ / + %",
        .DisplayName = "Code 39",
        .GermanHelp = "Ziffern, Gro\xDF" "buchstaben A-Z, das Leerzeichen und - . $ / + %",
        .Encode = Encode39Check, .WindowEncode = registry::WindowEncoder<Encode39>,
        .Options = soDemo | soCheckDigit,
        .Faces = &kFaces39, .PostFaces = nullptr,
        .BlankMessage = MessageText(msBlank39),
        .Sample = "0", .DecoderFormats = "Code-39", .ZbarTypes = "CODE-39",
        .Window = TSymbologyWindow::sw39, .Readable = nullptr},
    TSymbologyRow{.Symbology = TSymbology::Interleaved2of5, .Name = "2of5",
        .Help = "Interleaved 2 of 5: digits, an odd count padded with 0",
        .DisplayName = "Code 2/5 Interleaved",
        .GermanHelp = "Nur Ziffern; eine ungerade Anzahl wird mit 0 aufgef\xFCllt",
        .Encode = Encode2of5WithCheckDigit,
        .WindowEncode = registry::WindowEncoder<Encode2of5>, .Options = soDemo | soPost | soCheckDigit | soPad,
        .Faces = &kFaces2of5, .PostFaces = &kFaces2of5Post,
        .BlankMessage = kNoBarcode, .Sample = "00", .DecoderFormats = "ITF", .ZbarTypes = "I2/5",
        .Window = TSymbologyWindow::sw2of5, .Readable = nullptr, .OddEntry = MessageText(msOdd2of5)},
    TSymbologyRow{.Symbology = TSymbology::Code128A, .Name = "code128a",
        .Help = "Code 128, subset A: capitals, digits, control characters",
        .DisplayName = "Code 128 A",
        .GermanHelp = "Gro\xDF" "buchstaben, Ziffern, Satz- und Steuerzeichen",
        .Encode = registry::WindowEncoder<Encode128, cvA>, .Options = soDemo,
        .Faces = &kFaces128, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "0", .DecoderFormats = "Code-128", .ZbarTypes = "CODE-128",
        .Window = TSymbologyWindow::sw128, .Readable = nullptr},
    TSymbologyRow{.Symbology = TSymbology::Code128B, .Name = "code128b",
        .Help = "Code 128, subset B: printable ASCII",
        .DisplayName = "Code 128 B",
        .GermanHelp = "Alle druckbaren ASCII-Zeichen, auch Kleinbuchstaben",
        .Encode = registry::WindowEncoder<Encode128, cvB>, .Options = soDemo,
        .Faces = &kFaces128, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "0", .DecoderFormats = "Code-128", .ZbarTypes = "CODE-128",
        .Window = TSymbologyWindow::sw128, .Readable = nullptr},
    TSymbologyRow{.Symbology = TSymbology::Code128C, .Name = "code128c",
        .Help = "Code 128, subset C: digit pairs, an odd count padded with 0",
        .DisplayName = "Code 128 C",
        .GermanHelp = "Ziffernpaare; eine ungerade Anzahl wird mit 0 aufgef\xFCllt",
        .Encode = registry::WindowEncoder<Encode128, cvC>, .Options = soDemo | soPad,
        .Faces = &kFaces128, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "00", .DecoderFormats = "Code-128", .ZbarTypes = "CODE-128",
        .Window = TSymbologyWindow::sw128, .Readable = nullptr, .OddEntry = MessageText(msOdd128C)},
    TSymbologyRow{.Symbology = TSymbology::Ean128, .Name = "ean128",
        .Help = "GS1-128; \"(01)09501101530003(10)AB1\" is read as GS1 data",
        .DisplayName = "EAN 128 (GS1-128)",
        .GermanHelp = "GS1-Daten mit Klammern, etwa (01)09501101530003(10)AB1",
        .Encode = registry::WindowEncoder<Encode128, cvEan128>, .Options = soDemo,
        .Faces = &kFaces128, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "0", .DecoderFormats = "Code-128", .ZbarTypes = "CODE-128",
        .Window = TSymbologyWindow::sw128, .Readable = nullptr},
    TSymbologyRow{.Symbology = TSymbology::Ean, .Name = "ean",
        .Help = "EAN-8/UPC-A/EAN-13: 7/11/12 digits, or 8/13 with check digit",
        .DisplayName = "EAN-8, UPC-A, EAN-13",
        .GermanHelp = "7, 11 oder 12 Ziffern ohne die Pr\xFC" "fziffer, 8 oder 13 mit ihr",
        .Encode = EncodeEanAddOn, .WindowEncode = registry::WindowEncoder<EncodeEan>,
        .Options = soDemo,
        .Faces = &kFacesEan, .PostFaces = nullptr,
        .BlankMessage = MessageText(msBlankEan),
        .Sample = "0000000", .DecoderFormats = "EAN-8 UPC-A EAN-13", .ZbarTypes = "EAN-8 EAN-13 EAN-13",
        .Window = TSymbologyWindow::swEan, .Readable = EanReadable},
    TSymbologyRow{.Symbology = TSymbology::Code128, .Name = "code128",
        .Help = "any ASCII or Latin-1, in the shortest Code 128 symbol",
        .DisplayName = "Code 128 automatisch",
        .GermanHelp = "Jedes ASCII- und Latin-1-Zeichen, im k\xFCrzesten Code 128",
        .Encode = Encode128Auto, .Options = soDemo,
        .Faces = &kFaces128, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "0", .DecoderFormats = "Code-128", .ZbarTypes = "CODE-128",
        .Window = TSymbologyWindow::swNone, .Readable = nullptr},
    TSymbologyRow{.Symbology = TSymbology::UpcA, .Name = "upca",
        .Help = "UPC-A: 11 digits, or 12 with their check digit",
        .DisplayName = "UPC-A",
        .GermanHelp = "11 Ziffern ohne die Pr\xFC" "fziffer oder 12 mit ihr",
        .Encode = EncodeUpcAAddOn, .Options = soDemo,
        .Faces = &kFacesEan, .PostFaces = nullptr,
        .BlankMessage = MessageText(msBlankUpcA),
        .Sample = "00000000000", .DecoderFormats = "UPC-A", .ZbarTypes = "EAN-13",
        .Window = TSymbologyWindow::swNone, .Readable = EanReadable},
    TSymbologyRow{.Symbology = TSymbology::Upce, .Name = "upce",
        .Help = "UPC-E: 6-8 digits, or a UPC-A that zero suppression shortens",
        .DisplayName = "UPC-E",
        .GermanHelp = "6 bis 8 Ziffern, oder eine UPC-A, die sich so verk\xFCrzen l\xE4sst",
        .Encode = EncodeUpce, .Options = soDemo,
        .Faces = &kFacesEan, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "0000000", .DecoderFormats = "UPC-E", .ZbarTypes = "UPC-E",
        .Window = TSymbologyWindow::swNone, .Readable = EanReadable},
    TSymbologyRow{.Symbology = TSymbology::Isbn, .Name = "isbn",
        .Help = "ISBN-13/ISBN-10, ISMN, ISSN as their EAN-13, hyphens allowed",
        .DisplayName = "ISBN, ISMN, ISSN",
        .GermanHelp = "ISBN-13, ISBN-10, ISMN oder ISSN als EAN-13, auch mit Bindestrichen",
        .Encode = EncodeIsbn, .Options = soDemo,
        .Faces = &kFacesEan, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "978-3-16-148410-0", .DecoderFormats = "EAN-13",
        .ZbarTypes = "EAN-13", .Window = TSymbologyWindow::swNone, .Readable = EanReadable},
    TSymbologyRow{.Symbology = TSymbology::Codabar, .Name = "codabar",
        .Help = "Codabar: 0-9 - $ : / . + between A, B, C or D (A...B if none)",
        .DisplayName = "Codabar",
        .GermanHelp = "Ziffern und - $ : / . + zwischen A, B, C oder D (ohne: A und B)",
        .Encode = EncodeCodabar, .Options = soDemo,
        .Faces = &kFacesCodabar, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "0", .DecoderFormats = "Codabar", .ZbarTypes = "Codabar",
        .Window = TSymbologyWindow::swNone, .Readable = nullptr},
    TSymbologyRow{.Symbology = TSymbology::Code39Ext, .Name = "code39ext",
        .Help = "Code 39 full ASCII: every ASCII character, as pairs",
        .DisplayName = "Code 39 Full ASCII",
        .GermanHelp = "Jedes ASCII-Zeichen, auch Kleinbuchstaben, als Zeichenpaar",
        .Encode = Encode39Ext, .Options = soDemo | soCheckDigit,
        .Faces = &kFaces39, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "0", .DecoderFormats = "Code-39", .ZbarTypes = "CODE-39",
        .Window = TSymbologyWindow::swNone, .Readable = nullptr},
    TSymbologyRow{.Symbology = TSymbology::Leitcode, .Name = "leitcode",
        .Help = "Deutsche Post Leitcode: 13 digits, or 14 with its check digit",
        .DisplayName = "Leitcode (Dt. Post)",
        .GermanHelp = "13 Ziffern ohne die Pr\xFC" "fziffer oder 14 mit ihr",
        .Encode = EncodeLeitcode, .Options = soDemo | soPost,
        .Faces = &kFaces2of5, .PostFaces = &kFaces2of5Post,
        .BlankMessage = kNoBarcode, .Sample = "2134807501640", .DecoderFormats = "ITF",
        .ZbarTypes = "I2/5", .Window = TSymbologyWindow::swNone, .Readable = nullptr},
    TSymbologyRow{.Symbology = TSymbology::Identcode, .Name = "identcode",
        .Help = "Deutsche Post Identcode: 11 digits, 12 with the check digit",
        .DisplayName = "Identcode (Dt. Post)",
        .GermanHelp = "11 Ziffern ohne die Pr\xFC" "fziffer oder 12 mit ihr",
        .Encode = EncodeIdentcode, .Options = soDemo | soPost,
        .Faces = &kFaces2of5, .PostFaces = &kFaces2of5Post,
        .BlankMessage = kNoBarcode, .Sample = "21802580906", .DecoderFormats = "ITF",
        .ZbarTypes = "I2/5", .Window = TSymbologyWindow::swNone, .Readable = nullptr},
    TSymbologyRow{.Symbology = TSymbology::Pzn, .Name = "pzn",
        .Help = "PZN as Code 39: 7 digits or 8 with the check digit; PZN7: 6",
        .DisplayName = "PZN (Pharmazentralnr.)",
        .GermanHelp = "PZN8: 7 Ziffern, oder 8 mit der Pr\xFC" "fziffer; alte PZN7: 6 Ziffern",
        .Encode = EncodePzn, .Options = soDemo,
        .Faces = &kFaces39, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "1234567", .DecoderFormats = "Code-39",
        .ZbarTypes = "CODE-39", .Window = TSymbologyWindow::swNone, .Readable = nullptr},
    TSymbologyRow{.Symbology = TSymbology::Itf14, .Name = "itf14",
        .Help = "ITF-14, bearer bars: 13 digits, or 14 with the check digit",
        .DisplayName = "ITF-14",
        .GermanHelp = "13 Ziffern ohne die Pr\xFC" "fziffer oder 14 mit ihr; mit Tr\xE4" "gerbalken",
        .Encode = EncodeItf14, .Options = soDemo,
        .Faces = &kFacesItf14, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "1234567890123", .DecoderFormats = "ITF",
        .ZbarTypes = "I2/5", .Window = TSymbologyWindow::swNone, .Readable = nullptr,
        .Valued = ValuedBit(voBearers)},
    TSymbologyRow{.Symbology = TSymbology::Code93, .Name = "code93",
        .Help = "Code 93: digits, A-Z, the space and - . $ / + %",
        .DisplayName = "Code 93",
        .GermanHelp = "Ziffern, Gro\xDF" "buchstaben A-Z, das Leerzeichen und - . $ / + %",
        .Encode = EncodeCode93, .Options = soDemo,
        .Faces = &kFacesCode93, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "0", .DecoderFormats = "Code-93",
        .ZbarTypes = "CODE-93", .Window = TSymbologyWindow::swNone, .Readable = nullptr},
    TSymbologyRow{.Symbology = TSymbology::Code93Ext, .Name = "code93ext",
        .Help = "Code 93 full ASCII: every ASCII character",
        .DisplayName = "Code 93 Full ASCII",
        .GermanHelp = "Jedes ASCII-Zeichen, auch Kleinbuchstaben",
        .Encode = EncodeCode93Ext, .Options = soDemo,
        .Faces = &kFacesCode93, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "0", .DecoderFormats = "Code-93",
        .ZbarTypes = "CODE-93", .Window = TSymbologyWindow::swNone, .Readable = nullptr},
    TSymbologyRow{.Symbology = TSymbology::Msi, .Name = "msi",
        .Help = "MSI Plessey: digits, a mod 10 check digit or --modulo's",
        .DisplayName = "MSI Plessey",
        .GermanHelp = "Nur Ziffern, mit Pr\xFC" "fziffer modulo 10, 11, 10+10 oder 11+10",
        .Encode = EncodeMsi, .Options = soDemo,
        .Faces = &kFacesMsi, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "0", .DecoderFormats = "",
        .ZbarTypes = "", .Window = TSymbologyWindow::swNone, .Readable = nullptr,
        .Valued = ValuedBit(voMsiCheck)},
    TSymbologyRow{.Symbology = TSymbology::Rm4scc, .Name = "rm4scc",
        .Help = "Royal Mail 4-state: digits and A-Z, with its check character",
        .DisplayName = "RM4SCC (Royal Mail)",
        .GermanHelp = "Ziffern und Gro\xDF" "buchstaben, mit Pr\xFC" "fzeichen",
        .Encode = EncodeRm4scc, .Options = soDemo,
        .Faces = &kFacesFourState, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "0", .DecoderFormats = "",
        .ZbarTypes = "", .Window = TSymbologyWindow::swNone, .Readable = nullptr},
    TSymbologyRow{.Symbology = TSymbology::Kix, .Name = "kix",
        .Help = "PostNL KIX 4-state: digits and A-Z",
        .DisplayName = "KIX (PostNL)",
        .GermanHelp = "Ziffern und Gro\xDF" "buchstaben, ohne Pr\xFC" "fzeichen",
        .Encode = EncodeKix, .Options = soDemo,
        .Faces = &kFacesFourState, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "0", .DecoderFormats = "",
        .ZbarTypes = "", .Window = TSymbologyWindow::swNone, .Readable = nullptr},
    TSymbologyRow{.Symbology = TSymbology::Imb, .Name = "imb",
        .Help = "USPS Intelligent Mail: 20 digits, then 0, 5, 9 or 11 digits",
        .DisplayName = "USPS Intelligent Mail",
        .GermanHelp = "20 Ziffern Tracking-Code, dann 0, 5, 9 oder 11 Ziffern Routing-Code",
        .Encode = EncodeImb, .Options = soDemo,
        .Faces = &kFacesImb, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "00000000000000000000", .DecoderFormats = "",
        .ZbarTypes = "", .Window = TSymbologyWindow::swNone, .Readable = nullptr},
    TSymbologyRow{.Symbology = TSymbology::Qr, .Name = "qr",
        .Help = "QR Code: any text, UTF-8 beyond ASCII with ECI 26",
        .DisplayName = "QR-Code",
        .GermanHelp = "Beliebiger Text; Zeichen au\xDF" "erhalb ASCII als UTF-8 mit ECI 26",
        .Encode = EncodeQr, .Options = soDemo,
        .Faces = &kFacesMatrix, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "0", .DecoderFormats = "QRCode", .ZbarTypes = "QR-Code",
        .Window = TSymbologyWindow::swNone, .Readable = nullptr,
        .Valued = ValuedBit(voEcc) | ValuedBit(voQrVersion) | ValuedBit(voEci), .Matrix = true},
    TSymbologyRow{.Symbology = TSymbology::Gs1Qr, .Name = "gs1qr",
        .Help = "GS1 QR Code; \"(01)09501101530003(10)AB1\" is read as GS1 data",
        .DisplayName = "GS1 QR-Code",
        .GermanHelp = "GS1-Daten mit Klammern, etwa (01)09501101530003(10)AB1",
        .Encode = EncodeGs1Qr, .Options = soDemo,
        .Faces = &kFacesMatrix, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "(01)09501101530003", .DecoderFormats = "QRCode",
        .ZbarTypes = "QR-Code", .Window = TSymbologyWindow::swNone, .Readable = nullptr,
        .Valued = ValuedBit(voEcc) | ValuedBit(voQrVersion), .Matrix = true},
    TSymbologyRow{.Symbology = TSymbology::EpcQr, .Name = "epcqr",
        .Help = "EPC-QR-Code (SEPA transfer): tab-separated fields, QR at M",
        .DisplayName = "EPC-QR-Code (SEPA)",
        .GermanHelp = "SEPA-\xDC" "berweisung f\xFCr Banking-Apps, Felder durch Tabulatoren getrennt",
        .Encode = EncodeEpcQr, .Options = soDemo,
        .Faces = &kFacesMatrix, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "Red Cross of Belgium\tBE72000000001616\t1",
        .DecoderFormats = "QRCode", .ZbarTypes = "QR-Code",
        .Window = TSymbologyWindow::swNone, .Readable = nullptr, .Matrix = true,
        .Fields = kEpcQrFields},
    TSymbologyRow{.Symbology = TSymbology::SecurPharm, .Name = "securpharm",
        .Help = "securPharm pack: PZN, batch, expiry, serial; IFA or GS1 form",
        .DisplayName = "securPharm (Arznei)",
        .GermanHelp = "Packung: PZN, Charge, Verfall, Seriennummer; IFA- oder GS1-Format",
        .Encode = EncodeSecurPharm, .Options = soDemo,
        .Faces = &kFacesMatrix, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "03752864\t1\t270600\t1",
        .DecoderFormats = "DataMatrix", .ZbarTypes = "",
        .Window = TSymbologyWindow::swNone, .Readable = nullptr, .Matrix = true,
        .Fields = kSecurPharmFields},
    TSymbologyRow{.Symbology = TSymbology::Gs1DigitalLink, .Name = "gs1dl",
        .Help = "GS1 Digital Link: element string, then domain, as a QR URI",
        .DisplayName = "GS1 Digital Link",
        .GermanHelp = "GS1-Daten mit Klammern als Web-Adresse im QR-Code, dann die Domain",
        .Encode = EncodeGs1DigitalLink, .Options = soDemo,
        .Faces = &kFacesMatrix, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "(01)09520123456788",
        .DecoderFormats = "QRCode", .ZbarTypes = "QR-Code",
        .Window = TSymbologyWindow::swNone, .Readable = nullptr,
        .Valued = ValuedBit(voEcc), .Matrix = true, .Fields = kGs1DigitalLinkFields},
    TSymbologyRow{.Symbology = TSymbology::SwissQr, .Name = "swissqr",
        .Help = "Swiss QR-bill, structured addresses, with the Swiss cross",
        .DisplayName = "Swiss QR",
        .GermanHelp = "QR-Rechnung, strukturierte Adressen, mit dem Schweizerkreuz",
        .Encode = EncodeSwissQr, .Options = soDemo,
        .Faces = &kFacesMatrix, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode,
        .Sample = "CH4431999123000889012\tRobert Schneider AG\tRue du Lac\t1268\t2501\tBiel\tCH"
                  "\t\tCHF\t\t\t\t\t\t\t210000000003139471430009017",
        .DecoderFormats = "QRCode", .ZbarTypes = "QR-Code",
        .Window = TSymbologyWindow::swNone, .Readable = nullptr,
        .Valued = ValuedBit(voCross), .Matrix = true, .Fields = kSwissQrFields},
    TSymbologyRow{.Symbology = TSymbology::DataMatrix, .Name = "datamatrix",
        .Help = "Data Matrix: any text, UTF-8 beyond ASCII with ECI 26",
        .DisplayName = "Data Matrix",
        .GermanHelp = "Beliebiger Text; Zeichen au\xDF" "erhalb ASCII als UTF-8 mit ECI 26",
        .Encode = EncodeDataMatrix, .Options = soDemo,
        .Faces = &kFacesMatrix, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "0", .DecoderFormats = "DataMatrix", .ZbarTypes = "",
        .Window = TSymbologyWindow::swNone, .Readable = nullptr,
        .Valued = ValuedBit(voShape) | ValuedBit(voDmSize), .Matrix = true},
    TSymbologyRow{.Symbology = TSymbology::Gs1DataMatrix, .Name = "gs1datamatrix",
        .Help = "GS1 DataMatrix; \"(01)09501101530003(17)270101\" as GS1 data",
        .DisplayName = "GS1 DataMatrix",
        .GermanHelp = "GS1-Daten mit Klammern, etwa (01)09501101530003(17)270101",
        .Encode = EncodeGs1DataMatrix, .Options = soDemo,
        .Faces = &kFacesMatrix, .PostFaces = nullptr,
        .BlankMessage = kNoBarcode, .Sample = "(01)09501101530003", .DecoderFormats = "DataMatrix",
        .ZbarTypes = "", .Window = TSymbologyWindow::swNone, .Readable = nullptr,
        .Valued = ValuedBit(voShape) | ValuedBit(voDmSize), .Matrix = true},
};
// clang-format on

inline constexpr std::size_t kSymbologyCount = kSymbologies.size();
static_assert(kSymbologyCount == static_cast<std::size_t>(TSymbology::kCount),
              "one row for each enumerator of TSymbology, none without one");

// barfont-encode --help lists the rows in 80 columns: 6 spaces, the name in
// kNameColumn + 2, the help; a name longer than kNameColumn stands on a
// line of its own, its help below it in the same column.
inline constexpr std::size_t kNameColumn = 10;
inline constexpr std::size_t kMaxName = 16;
inline constexpr std::size_t kMaxHelp = 80 - 6 - (kNameColumn + 2) - 1;
// A valued option's help follows "      --name VALUE  " in column 21.
inline constexpr std::size_t kMaxValuedHelp = 80 - 21 - 1;
static_assert([] {
  for (const TValuedOptionRow& row : kValuedOptions)
    if (row.Help.size() > kMaxValuedHelp) return false;
  return true;
}(), "a valued option's help line longer than kMaxValuedHelp");
// A German help line fits a tooltip and a Calc function's description line.
inline constexpr std::size_t kMaxGermanHelp = 72;
// A display name fits a list of symbologies and a button.
inline constexpr std::size_t kMaxDisplayName = 24;

// Checks of every row, each of its own so that a failing one names itself.
template <class TCheck>
constexpr bool EveryRow(TCheck check) {
  for (std::size_t i = 0; i < kSymbologyCount; ++i)
    if (!check(i, kSymbologies[i])) return false;
  return true;
}
static_assert(EveryRow([](std::size_t i, const TSymbologyRow& row) {
                return static_cast<std::size_t>(row.Symbology) == i;
              }),
              "the rows stand in the order of TSymbology");
static_assert(EveryRow([](std::size_t, const TSymbologyRow& row) {
                return row.Encode != nullptr && row.Faces != nullptr && !row.Sample.empty() &&
                       !row.BlankMessage.empty() && !row.Help.empty();
              }),
              "every row has its encoder, faces, sample, blank message and help");
static_assert(EveryRow([](std::size_t, const TSymbologyRow& row) {
                return !row.DisplayName.empty() && row.DisplayName.size() <= kMaxDisplayName &&
                       !row.GermanHelp.empty() && row.GermanHelp.size() <= kMaxGermanHelp;
              }),
              "every row has its German name and help line, within kMaxDisplayName and "
              "kMaxGermanHelp");
// The number of names in a list of them, separated by single spaces.
constexpr std::size_t WordCount(std::string_view words) {
  std::size_t count = words.empty() ? 0 : 1;
  for (char c : words) count += c == ' ' ? 1 : 0;
  return count;
}
static_assert(EveryRow([](std::size_t, const TSymbologyRow& row) {
                return WordCount(row.ZbarTypes) == WordCount(row.DecoderFormats) ||
                       (row.ZbarTypes.empty() && row.Matrix);
              }),
              "zbar's names stand word for word beside ZXing's (none for a Data Matrix, "
              "which zbar does not read)");
static_assert(EveryRow([](std::size_t, const TSymbologyRow& row) {
                return row.Fields.empty() || (row.Matrix && FieldCount(row.Fields) >= 2);
              }),
              "fields only for a two-dimensional row, two of them at least");
static_assert(EveryRow([](std::size_t, const TSymbologyRow& row) {
                return row.Help.size() <= kMaxHelp;
              }),
              "a help line longer than kMaxHelp");
static_assert(EveryRow([](std::size_t i, const TSymbologyRow& row) {
                if (row.Name.empty() || row.Name.size() > kMaxName) return false;
                for (char c : row.Name)
                  if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
                for (std::size_t j = 0; j < i; ++j)
                  if (kSymbologies[j].Name == row.Name) return false;
                return true;
              }),
              "names are unique, of lower-case letters and digits, at most kMaxName long");
static_assert(EveryRow([](std::size_t, const TSymbologyRow& row) {
                return (row.Options & ~kAllOptions) == 0 && (row.Options & soDemo) != 0 &&
                       ((row.Options & soPost) != 0) == (row.PostFaces != nullptr);
              }),
              "every row takes the demo faces, and post exactly where it has post faces");
static_assert(EveryRow([](std::size_t, const TSymbologyRow& row) {
                return ((row.Options & soPad) != 0) == !row.OddEntry.empty();
              }),
              "pad exactly where the window pads an odd entry");
static_assert(EveryRow([](std::size_t, const TSymbologyRow& row) {
                return row.WindowEncode == nullptr || row.Window != TSymbologyWindow::swNone;
              }),
              "a window's own encoder only where a window shows the symbology");
static_assert(EveryRow([](std::size_t, const TSymbologyRow& row) {
                return (row.Valued & ~((1u << kValuedOptionCount) - 1)) == 0 &&
                       row.Matrix == (row.Faces == &kFacesMatrix);
              }),
              "valued options that kValuedOptions lists; the two-dimensional rows in the "
              "matrix faces");

constexpr bool WindowsAreListed() {
  std::array<bool, kSymbologyWindows + 1> seen{};
  for (const TSymbologyRow& row : kSymbologies) seen[static_cast<std::size_t>(row.Window)] = true;
  for (std::size_t w = 1; w <= kSymbologyWindows; ++w)
    if (!seen[w]) return false;
  return true;
}
static_assert(WindowsAreListed(), "every window shows at least one symbology");

constexpr const TSymbologyRow& RowOf(TSymbology symbology) {
  return kSymbologies[static_cast<std::size_t>(symbology)];
}

// The row's encoder with these options, the face and size of the row's
// faces set on a barcode. Options the symbology does not take are ignored
// (callers that must refuse them check RowOf(...).Options). WindowMode
// gives the window's own outcome, exactly as the window has it.
// Outside the windows a changed entry is never silent: an odd entry that the
// window pads with a 0 carries the padded entry as NewEntry (the window of
// 2 of 5 shows the 0 in its readable line alone), or with KeepEntry and
// without Pad is refused with the row's OddEntry message.
TEncodeOutcome Encode(std::string_view entry, const TSymbologyOptions& options);
void Encode(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);

// The symbology of a name in kSymbologies; std::nullopt for another name.
std::optional<TSymbology> SymbologyByName(std::string_view name);
// The other way round: the name of a symbology.
std::string_view SymbologyName(TSymbology symbology);

// The face a symbology's symbols are set in with these options, without an
// entry: the row's (its post faces with Post), which Encode sets.
std::string_view FaceOf(const TSymbologyOptions& options);

// The names of the symbologies that take `option`, joined by ", " ("2of5").
std::string NamesTaking(TSymbologyOption option);
std::string NamesTaking(TValuedOption option);

// The text under a barcode outcome of `symbology`: its plain line, or for
// a face that draws its own digits, the number the symbol carries.
std::string ReadableText(TSymbology symbology, const TEncodeOutcome& out);
// Whether that text is the outcome's plain line as it stands.
bool ReadableIsPlainLine(TSymbology symbology, const TEncodeOutcome& out);
