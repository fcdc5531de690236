// Code 128's short way for the common entries against the search it stands
// in for: the same symbol values on a seeded million of entries, drawn
// from the alphabets that the short way's edges turn on (digit runs of
// every length, control characters, lower case, FNC1).
#include "encoding/c128_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tests/c128_latin1_reference.h"

namespace {

std::string Hex(std::string_view data) {
  std::string text;
  for (char byte : data) {
    const auto c = static_cast<unsigned char>(byte);
    constexpr char kHex[] = "0123456789abcdef";
    text += kHex[c >> 4];
    text += kHex[c & 15];
  }
  return text;
}

bool Same(const TCode128Values& a, const TCode128Values& b) {
  return a.Start == b.Start && a.Count == b.Count &&
         std::equal(a.Values.begin(), a.Values.begin() + a.Count, b.Values.begin());
}

// An entry of 1 to kMaxData128 bytes drawn from a random few of
// `alphabets`, the first (digits) `digitWeight` times as likely as each
// other one.
std::string Draw(std::mt19937& rng, std::span<const std::string_view> alphabets, int digitWeight) {
  const int count = static_cast<int>(alphabets.size());
  const int use = std::uniform_int_distribution<int>(1, (1 << count) - 1)(rng);
  std::vector<std::string_view> drawn;
  for (int k = 0; k < count; ++k)
    if ((use >> k & 1) != 0)
      drawn.insert(drawn.end(), static_cast<std::size_t>(k == 0 ? digitWeight : 1),
                   alphabets[static_cast<std::size_t>(k)]);
  std::uniform_int_distribution<std::size_t> which(0, drawn.size() - 1);
  std::string data;
  for (int i = std::uniform_int_distribution<int>(1, static_cast<int>(kMaxData128))(rng); i > 0;
       --i) {
    const std::string_view a = drawn[which(rng)];
    data += a[std::uniform_int_distribution<std::size_t>(0, a.size() - 1)(rng)];
  }
  return data;
}

TEST(Code128Sets, ShortWayEqualsTheSearchOnAMillion) {
  // Each entry draws from a few of these, so that digit runs, subset A or
  // B alone and their mixtures all come often; digits weigh as much as the
  // other alphabets together.
  const std::string_view alphabets[] = {
      "0123456789", "ABCXYZ -./", "abcxyz{}~", "\x01\x09\x1F", "\xFF",
  };
  std::mt19937 rng(20261225);
  int differing = 0;
  for (int n = 0; n < 1'000'000; ++n) {
    const std::string data = Draw(rng, alphabets, 4);
    const bool fnc1First = (n & 1) != 0;
    TCode128Values shortest, searched;
    ShortestValues(data, fnc1First, shortest);
    SearchValues(data, fnc1First, searched);
    if (!Same(shortest, searched) && ++differing <= 5)
      ADD_FAILURE() << "data " << Hex(data) << (fnc1First ? ", FNC1 first" : "");
  }
  EXPECT_EQ(differing, 0);
}

// Every entry of up to 11 characters drawn from a digit and two of upper
// case, lower case and a control character: each run length and every
// order of them, where the search's ties (four or five digits inside,
// where an odd run leaves its odd digit) decide the symbol.
TEST(Code128Sets, ShortWayEqualsTheSearchOnEveryShortEntry) {
  int differing = 0;
  for (const std::string_view alphabet : {"1Aa", "1A\x01", "1a\x01", "9Z\xFF"}) {
    std::string data;
    for (std::size_t length = 1; length <= 11; ++length) {
      data.assign(length, alphabet[0]);
      // The entries of this length in turn, as numbers in base 3.
      for (bool more = true; more;) {
        for (const bool fnc1First : {false, true}) {
          TCode128Values shortest, searched;
          ShortestValues(data, fnc1First, shortest);
          SearchValues(data, fnc1First, searched);
          if (!Same(shortest, searched) && ++differing <= 5)
            ADD_FAILURE() << "data " << Hex(data) << (fnc1First ? ", FNC1 first" : "");
        }
        more = false;
        for (char& c : data) {
          const std::size_t k = alphabet.find(c);
          c = alphabet[(k + 1) % alphabet.size()];
          if (k + 1 < alphabet.size()) {
            more = true;
            break;
          }
        }
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

// The Latin-1 search against the plain one: the same symbol values, start
// and count on a seeded million, drawn from digits, both halves' letters
// and punctuation, control characters and lower case, and the upper half's
// counterparts of A-only and B-only bytes, so that shifts, FNC4 shifts,
// latches and digit pairs inside and outside a latch all come often.
TEST(Code128Sets, Latin1SearchEqualsThePlainOneOnAMillion) {
  const std::string_view alphabets[] = {
      "0123456789",           "ABCXYZ -./",           "abcxyz{}~",    "\x01\x09\x1F",
      "\xC4\xD6\xDC\xA0\xBF", "\xE4\xF6\xFC\xDF\xFF", "\xE9\xE0\xC9",
  };
  std::mt19937 rng(20270103);
  int differing = 0;
  for (int n = 0; n < 1'000'000; ++n) {
    const std::string data = Draw(rng, alphabets, 3);
    TCode128Values fast, plain;
    ShortestValuesLatin1(data, fast);
    c128_reference::ReferenceValuesLatin1(data, plain);
    if (!Same(fast, plain) && ++differing <= 5) ADD_FAILURE() << "data " << Hex(data);
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
