// The outcome: reused, and the text of a conversion error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/Ean.h"
#include "encoding/c128.h"
#include "encoding/c25.h"
#include "encoding/c39.h"
#include "encoding/outcome.h"

namespace {

// Reusing one outcome gives what a fresh one gives, whatever came before.
TEST(Outcome, ReuseIsClean) {
  TEncodeOutcome reused;
  Encode128("123", false, cvC, reused);
  EncodeEan("12a4567", false, reused);
  Encode2of5("12345", true, true, reused);
  EXPECT_EQ(reused, Encode2of5("12345", true, true));
  Encode128("5", false, cvC, reused);
  Encode39("ABC", false, reused);
  EXPECT_EQ(reused, Encode39("ABC", false));
}

TEST(Outcome, ConvertErrorText) {
  EXPECT_EQ(ConvertErrorText('x'), "'x' ist kein g\xFCltiger Integerwert.");
}

}  // namespace
