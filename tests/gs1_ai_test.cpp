// GS1's AI table, as data.
#include <gtest/gtest.h>

#include "encoding/gs1_ai.h"

namespace {

// The table itself, against the GS1 facts it is read for.
TEST(Gs1Ai, Table) {
  struct {
    const char* Ai;
    std::size_t Min, Max;
    bool Predefined;
  } rows[] = {
      {"00", 18, 18, true},    {"01", 14, 14, true},  {"10", 1, 20, false},
      {"17", 6, 6, true},      {"20", 2, 2, true},    {"21", 1, 20, false},
      {"253", 13, 30, false},  {"3100", 6, 6, true},  {"3695", 6, 6, true},
      {"3920", 1, 15, false},  {"410", 13, 13, true}, {"417", 13, 13, true},
      {"421", 4, 12, false},   {"422", 3, 3, false},  {"7003", 10, 10, false},
      {"8003", 14, 30, false}, {"8005", 6, 6, false}, {"8030", 1, 90, false},
      {"91", 1, 90, false},    {"99", 1, 90, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Ai);
    const TGs1Ai* ai = FindGs1Ai(row.Ai);
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->MinLength(), row.Min);
    EXPECT_EQ(ai->MaxLength(), row.Max);
    EXPECT_EQ(Gs1PredefinedLength(row.Ai), row.Predefined);
  }
  for (const char* unknown : {"", "0", "04", "14", "23", "3106", "3196", "90000", "0x"})
    EXPECT_EQ(FindGs1Ai(unknown), nullptr) << unknown;
}

}  // namespace
