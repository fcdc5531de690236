// What the encoders' tables expect of an outcome: a barcode (codes, plain
// line), a message, an empty display or a conversion error.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/outcome.h"
#include "tests/published_examples.h"

namespace expect {

using Codes = std::vector<int>;

using published::CodesOf;

inline std::string Bytes(const Codes& codes) {
  std::string s;
  for (int c : codes) s += static_cast<char>(c);
  return s;
}

struct TExpect {
  TEncodeKind Kind;
  Codes Bar = {};
  std::string Text = {};  // plain line, message, or the bad character
};
inline TExpect Bar(Codes codes, std::string plain) {
  return {eoBarcode, std::move(codes), std::move(plain)};
}
inline TExpect Msg(std::string text) { return {eoMessage, {}, std::move(text)}; }
inline TExpect Blank() { return {eoBlank}; }
inline TExpect Bad(char c) { return {eoConvertError, {}, std::string(1, c)}; }

inline void ExpectOutcome(const TEncodeOutcome& got, const TExpect& want) {
  EXPECT_EQ(got.Kind, want.Kind);
  switch (want.Kind) {
    case eoBarcode:
      EXPECT_EQ(CodesOf(got.BarText), want.Bar);
      EXPECT_EQ(got.PlainLine, want.Text);
      break;
    case eoMessage:
      EXPECT_EQ(got.MessageText, want.Text);
      EXPECT_TRUE(got.BarText.empty());
      break;
    case eoBlank:
      EXPECT_TRUE(got.BarText.empty());
      EXPECT_TRUE(got.MessageText.empty());
      break;
    case eoConvertError:
      EXPECT_EQ(std::string(1, static_cast<char>(got.BadChar)), want.Text);
      EXPECT_TRUE(got.BarText.empty());
      break;
  }
}

}  // namespace expect
