// Published examples, the one table every suite reads: each entry with the
// barcode string our encoder gives for it and what a scanner reads from the
// printed symbol. The EAN/UPC rows are widely published numbers (629104150021
// is the GS1 General Specifications' check-digit example); the others are
// the worked cases of our character maps, their check sums written out.
#pragma once

#include <string_view>
#include <vector>

namespace published {

enum class TSymbology : unsigned char {
  Code39,
  TwoOf5,            // as typed
  TwoOf5CheckDigit,  // the check-digit button first, then the encoding
  Code128A,
  Code128B,
  Code128C,
  Ean,  // EAN-8, UPC-A, EAN-13 by the entry's length
};

struct TExample {
  TSymbology Symbology;
  std::string_view Entry;
  std::vector<int> Codes;    // the barcode string, one code per character
  std::string_view Decoded;  // what the scanner reads
  std::string_view Note;
};

inline const std::vector<TExample>& Examples() {
  using enum TSymbology;
  static const std::vector<TExample> rows = {
      {Code39, "ABC-12", {42, 65, 66, 67, 45, 49, 50, 42}, "ABC-12", "between two asterisks"},
      {Code39, "A B", {42, 65, 32, 66, 42}, "A B", "a space is data"},

      {TwoOf5, "12345", {34, 48, 70, 86, 35}, "123450", "odd: a 0 appended to a copy"},
      {TwoOf5, "2222223", {34, 58, 58, 58, 66, 35}, "22222230", "initial entry, padded"},
      {TwoOf5CheckDigit,
       "2222223",
       {34, 58, 58, 58, 73, 35},
       "22222237",
       "3*(2+2+2+3) + (2+2+2) = 33, check 7"},
      {TwoOf5CheckDigit,
       "1234567",
       {34, 48, 70, 92, 106, 35},
       "12345670",
       "3*(1+3+5+7) + (2+4+6) = 60, check 0"},

      {Code128B,
       "ABC",
       {162, 65, 66, 67, 33, 164},
       "ABC",
       "104 + 33 + 2*34 + 3*35 = 310, 310 % 103 = 1"},
      {Code128A, "ABC", {161, 65, 66, 67, 32, 164}, "ABC", "309 % 103 = 0"},
      {Code128C, "1234", {163, 44, 66, 114, 164}, "1234", "105 + 12 + 2*34 = 185, % 103 = 82"},
      {Code128C, "123", {163, 44, 62, 106, 164}, "1230", "padded to 1230 in the entry"},
      {Code128C, "9999", {163, 170, 170, 125, 164}, "9999", "pairs above 94 are v + 71"},
      {Code128C, "5", {163, 82, 84, 164}, "50", "padded to 50 in the entry"},

      {Ean, "9638507", {34, 67, 64, 61, 66, 35, 83, 78, 85, 82, 34}, "96385074", "EAN-8, check 4"},
      {Ean,
       "2222223",
       {34, 60, 60, 60, 60, 35, 80, 80, 81, 85, 34},
       "22222237",
       "EAN-8, initial entry, check 7"},
      {Ean,
       "400638133393",
       {52, 34, 58, 68, 64, 61, 76, 69, 35, 81, 81, 81, 87, 81, 79, 34},
       "4006381333931",
       "EAN-13, check 1, pattern ABAABB"},
      {Ean,
       "629104150021",
       {54, 34, 60, 77, 69, 68, 62, 59, 35, 83, 78, 78, 80, 79, 81, 34},
       "6291041500213",
       "GS1 General Specifications' EAN-13: check 3, pattern ABBBAA"},
      {Ean,
       "03600029145",
       {34, 58, 61, 64, 58, 58, 58, 35, 80, 87, 79, 82, 83, 80, 34},
       "036000291452",
       "UPC-A, check 2"},
  };
  return rows;
}

}  // namespace published
