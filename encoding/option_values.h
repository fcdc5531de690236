// Options that take a value, such as a QR Code's error correction level:
// "--ecc Q" on barfont-encode's command line, "ecc=Q" among the library's
// option words (and so in Python and npm), a parameter of a Calc function.
// kValuedOptions is their one list: every channel reads its names, values,
// defaults and help from it, and a row of kSymbologies names the ones it
// takes (TSymbologyRow::Valued).
//
// Adding one: its enumerator before kValuedOptionCount, its row at the same
// place in kValuedOptions, and the bit in the rows that take it; the
// encoders read it with ValueOf.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum TValuedOption : unsigned char {
  voEcc,        // QR Code's error correction level
  voQrVersion,  // the smallest QR Code version
  voEci,        // whether UTF-8 data beyond ASCII is announced by ECI 26
  voMsiCheck,   // MSI Plessey's check digits
  voShape,      // the Data Matrix sizes: square, rectangular, or with the extension
  voDmSize,     // the smallest Data Matrix size
  voBearers,    // ITF-14's bearer bars: above and below, or a frame
  voCross,      // the Swiss QR-bill's Swiss cross, or none
  kValuedOptionCount,
};

struct TValuedOptionRow {
  TValuedOption Option;
  std::string_view Name;   // lower-case letters and "-"
  std::string_view Values;  // a list's values separated by single spaces; empty for a number
  int Min = 0;              // a number's range, Min at least 1
  int Max = 0;
  std::string_view Default;     // as a user writes it
  std::string_view Metavar;     // --help's name of the value: "L|M|Q|H", "N"
  std::string_view Help;        // one line of barfont-encode --help
  std::string_view GermanHelp;  // a Calc parameter's description (Windows-1252)
  // Where a Calc function takes it as a parameter of its own after the
  // entry, BARFONT_QR(Text; Fehlerkorrektur): the parameter's English and
  // German names; empty where it is an option word alone. A row takes at
  // most one such option.
  std::string_view Parameter = {};
  std::string_view GermanParameter = {};  // Windows-1252
  // The list's values in German, in the order of Values, which that
  // parameter takes too ("rechteckig" for rect); empty where they are the
  // same.
  std::string_view GermanValues = {};  // Windows-1252
  // What a window's label says (Windows-1252), "&" before its access key;
  // the keys differ from each other and from the other controls of the
  // window of the other codes.
  std::string_view GermanLabel;
};

// clang-format off
inline constexpr std::array<TValuedOptionRow, kValuedOptionCount> kValuedOptions = {{
    {.Option = voEcc, .Name = "ecc", .Values = "L M Q H", .Default = "M", .Metavar = "L|M|Q|H",
     .Help = "error correction L 7 %, M 15 %, Q 25 %, H 30 % (M)",
     .GermanHelp = "Fehlerkorrektur L, M, Q oder H (7, 15, 25 oder 30 %; ohne Angabe M)",
     .Parameter = "error_correction", .GermanParameter = "Fehlerkorrektur",
     .GermanLabel = "Fe&hlerkorrektur"},
    {.Option = voQrVersion, .Name = "qr-version", .Values = "", .Min = 1, .Max = 40, .Default = "1",
     .Metavar = "N",
     .Help = "the smallest version 1-40, larger where data needs it",
     .GermanHelp = "Kleinste QR-Code-Version 1 bis 40 (gr\xF6\xDF" "er, wo die Daten es brauchen)",
     .GermanLabel = "Mindest&version"},
    {.Option = voEci, .Name = "eci", .Values = "26 none", .Default = "26", .Metavar = "26|none",
     .Help = "none: UTF-8 beyond ASCII without ECI 26 (payment codes)",
     .GermanHelp = "none: UTF-8 au\xDF" "erhalb ASCII ohne ECI 26 (so verlangen es Zahlungscodes)",
     .GermanValues = "26 ohne", .GermanLabel = "&ECI"},
    {.Option = voMsiCheck, .Name = "modulo", .Values = "10 11 10+10 11+10", .Default = "10",
     .Metavar = "10|11|10+10|11+10",
     .Help = "MSI's check digits: modulo 10, 11, 10+10 or 11+10 (10)",
     .GermanHelp = "MSI-Pr\xFC" "fziffern modulo 10, 11, 10+10 oder 11+10 (ohne Angabe 10)",
     .GermanLabel = "P&r\xFC" "fziffern"},
    {.Option = voShape, .Name = "shape", .Values = "square rect dmre", .Default = "square",
     .Metavar = "square|rect|dmre",
     .Help = "Data Matrix square, rectangular, or with DMRE (square)",
     .GermanHelp = "Form: square (quadratisch), rect (rechteckig), dmre (auch DMRE-Gr\xF6\xDF" "en)",
     .Parameter = "shape", .GermanParameter = "Form", .GermanValues = "quadratisch rechteckig dmre",
     .GermanLabel = "F&orm"},
    // the sizes in the order of DmSizes() (encoding/datamatrix.h; its test
    // holds the two together)
    {.Option = voDmSize, .Name = "size",
     .Values = "auto 10x10 12x12 14x14 16x16 18x18 20x20 22x22 24x24 26x26 32x32 36x36 40x40 "
               "44x44 48x48 52x52 64x64 72x72 80x80 88x88 96x96 104x104 120x120 132x132 144x144 "
               "8x18 8x32 12x26 12x36 16x36 16x48 8x48 8x64 8x80 8x96 8x120 8x144 12x64 12x88 "
               "16x64 20x36 20x44 20x64 22x48 24x48 24x64 26x40 26x48 26x64",
     .Default = "auto", .Metavar = "RxC",
     .Help = "the smallest Data Matrix size, rows x columns: 16x48",
     .GermanHelp = "Kleinste Data-Matrix-Gr\xF6\xDF" "e, Zeilen x Spalten wie 16x48 (sonst auto)",
     .GermanLabel = "&Gr\xF6\xDF" "e"},
    {.Option = voBearers, .Name = "bearers", .Values = "top-bottom frame", .Default = "top-bottom",
     .Metavar = "top-bottom|frame",
     .Help = "ITF-14's bearer bars: above and below, or a frame",
     .GermanHelp = "ITF-14: Tr\xE4" "gerbalken oben und unten (top-bottom) oder als Rahmen (frame)",
     .GermanValues = "oben-unten Rahmen", .GermanLabel = "&Tr\xE4" "gerbalken"},
    {.Option = voCross, .Name = "cross", .Values = "swiss none", .Default = "swiss",
     .Metavar = "swiss|none",
     .Help = "Swiss QR: the Swiss cross over the centre, or none (swiss)",
     .GermanHelp = "mit (swiss): Schweizerkreuz in der Mitte; ohne (none): kein Kreuz",
     .GermanValues = "mit ohne", .GermanLabel = "Sch&weizerkreuz"},
}};
// clang-format on

// The values given, one for each valued option: 0 where the default holds,
// else 1 + the value's index in a list, or the number.
using TOptionValues = std::array<std::uint16_t, kValuedOptionCount>;

constexpr unsigned ValuedBit(TValuedOption option) { return 1u << option; }

// The value in effect: a list's index (the default's where none is given),
// or the number.
int ValueOf(const TOptionValues& values, TValuedOption option);
// Reads `text` as a value of `option`: a list's value in any case, a number
// in its range; false (and `values` untouched) for anything else.
bool SetValue(TOptionValues& values, TValuedOption option, std::string_view text);
// The value in effect as a user writes it ("M", "1", "none").
std::string ValueText(const TOptionValues& values, TValuedOption option);
// The valued option of a name, std::nullopt for another.
std::optional<TValuedOption> ValuedOptionByName(std::string_view name);
// The values an option takes for a message: "L, M, Q oder H", "1 bis 40".
std::string ValuesInWords(TValuedOption option);

// The letter after the one "&" of a label, upper case; 0 where there is
// none, or more than one.
constexpr char AccessKey(std::string_view label) {
  const std::size_t at = label.find('&');
  if (at == std::string_view::npos || at + 1 >= label.size() ||
      label.find('&', at + 1) != std::string_view::npos)
    return 0;
  const char c = label[at + 1];
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool ValuedOptionsAreWellFormed() {
  for (std::size_t i = 0; i < kValuedOptions.size(); ++i) {
    const TValuedOptionRow& row = kValuedOptions[i];
    if (row.Option != i || row.Name.empty() || row.Default.empty() || row.Help.empty() ||
        row.GermanHelp.empty() || row.Metavar.empty() || AccessKey(row.GermanLabel) == 0)
      return false;
    for (char c : row.Name)
      if (!((c >= 'a' && c <= 'z') || c == '-')) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (AccessKey(kValuedOptions[j].GermanLabel) == AccessKey(row.GermanLabel)) return false;
    if (row.Values.empty() ? (row.Min < 1 || row.Max < row.Min) : (row.Min != 0 || row.Max != 0))
      return false;
    if (row.Parameter.empty() != row.GermanParameter.empty()) return false;
    if (!row.GermanValues.empty()) {
      std::size_t words = 1, germanWords = 1;
      for (char c : row.Values) words += c == ' ' ? 1 : 0;
      for (char c : row.GermanValues) germanWords += c == ' ' ? 1 : 0;
      if (row.Values.empty() || words != germanWords) return false;
    }
  }
  return true;
}
static_assert(ValuedOptionsAreWellFormed(),
              "kValuedOptions in the order of TValuedOption, each named, with its default, "
              "help and a label of its own access key, a list or a number range from 1; a Calc "
              "parameter named in English and German; German values one for each value");
