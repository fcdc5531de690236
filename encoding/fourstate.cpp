#include "encoding/fourstate.h"

#include <array>
#include <string>

#include "encoding/messages.h"
#include "fonts/faces.h"

namespace {

// Royal Mail's 4-state customer code: the 36 characters stand in a 6 x 6
// table, 0-5 in its first row, 6-B in the second ... Z last; the row gives
// the ascenders of the character's four bars, the column its descenders,
// each as one of the six ways to choose two bars of four (value 1: the last
// two bars ... value 6: the first two).
constexpr std::string_view kChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::array<unsigned char, 6> kTwoOfFour = {0b0011, 0b0101, 0b0110,
                                                     0b1001, 0b1010, 0b1100};

constexpr char kFull = static_cast<char>(charmap::kFourStateFull);
constexpr char kAscender = static_cast<char>(charmap::kFourStateAscender);
constexpr char kDescender = static_cast<char>(charmap::kFourStateDescender);
constexpr char kTracker = static_cast<char>(charmap::kFourStateTracker);

constexpr char Bar(bool ascender, bool descender) {
  return ascender ? (descender ? kFull : kAscender) : (descender ? kDescender : kTracker);
}

// The four bars of the character at `index` (row * 6 + column) of the table.
void AppendBars(std::size_t index, std::string& bars) {
  const unsigned up = kTwoOfFour[index / 6], down = kTwoOfFour[index % 6];
  for (int bit = 3; bit >= 0; --bit) bars += Bar((up >> bit) & 1, (down >> bit) & 1);
}

// The entry's indexes in the table, capitals and small letters alike;
// false with a message for an entry the code cannot carry.
bool Indexes(std::string_view name, std::string_view entry, std::size_t most, std::string& indexes,
             TEncodeOutcome& out) {
  if (entry.empty()) {
    SetMessage(out, MessageText(msEmptyEntry));
    return false;
  }
  if (entry.size() > most) {
    SetMessage(out, TooLong(most));
    return false;
  }
  indexes.clear();
  for (std::size_t i = 0; i < entry.size(); ++i) {
    char c = entry[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const std::size_t at = kChars.find(c);
    if (at == std::string_view::npos) {
      SetMessage(out, NotDrawable(i + 1, name));
      return false;
    }
    indexes += static_cast<char>(at);
  }
  return true;
}

void Finish(TEncodeOutcome& out) {
  out.Kind = eoBarcode;
  out.HasPlainLine = true;
}

}  // namespace

// The check character: the sums of the rows and of the columns (counted
// from 1) of the characters, each modulo 6, 0 counting as 6, name the row
// and column of the check character.
void EncodeRm4scc(std::string_view entry, const TSymbologyOptions&, TEncodeOutcome& out) {
  std::string indexes;
  if (!Indexes("RM4SCC", entry, kMaxRm4scc, indexes, out)) return;
  out.Reset();
  std::size_t rows = 0, columns = 0;
  out.BarText += kAscender;  // the start bar
  for (char i : indexes) {
    const auto index = static_cast<std::size_t>(i);
    AppendBars(index, out.BarText);
    rows += index / 6 + 1;
    columns += index % 6 + 1;
  }
  const std::size_t row = (rows + 5) % 6, column = (columns + 5) % 6;
  AppendBars(row * 6 + column, out.BarText);
  out.BarText += kFull;  // the stop bar
  for (char i : indexes) out.PlainLine += kChars[static_cast<std::size_t>(i)];
  Finish(out);
}

void EncodeKix(std::string_view entry, const TSymbologyOptions&, TEncodeOutcome& out) {
  std::string indexes;
  if (!Indexes("KIX", entry, kMaxKix, indexes, out)) return;
  out.Reset();
  for (char i : indexes) {
    AppendBars(static_cast<std::size_t>(i), out.BarText);
    out.PlainLine += kChars[static_cast<std::size_t>(i)];
  }
  Finish(out);
}
