#include "encoding/datamatrix.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <limits>

#include "encoding/c128_sets.h"
#include "encoding/gs1.h"
#include "encoding/matrix_text.h"
#include "encoding/messages.h"
#include "encoding/option_values.h"

namespace {

using enum TDmShape;

// ISO/IEC 16022 table 7 (squares, rectangles) and ISO/IEC 21471 table 7
// (the rectangular extension): rows x columns, one data region, regions
// down x across, data codewords, error correction codewords per block,
// blocks.
constexpr std::array<TDmSize, 48> kSizes = {{
    {10, 10, 8, 8, 1, 1, 3, 5, 1, dsSquare},
    {12, 12, 10, 10, 1, 1, 5, 7, 1, dsSquare},
    {14, 14, 12, 12, 1, 1, 8, 10, 1, dsSquare},
    {16, 16, 14, 14, 1, 1, 12, 12, 1, dsSquare},
    {18, 18, 16, 16, 1, 1, 18, 14, 1, dsSquare},
    {20, 20, 18, 18, 1, 1, 22, 18, 1, dsSquare},
    {22, 22, 20, 20, 1, 1, 30, 20, 1, dsSquare},
    {24, 24, 22, 22, 1, 1, 36, 24, 1, dsSquare},
    {26, 26, 24, 24, 1, 1, 44, 28, 1, dsSquare},
    {32, 32, 14, 14, 2, 2, 62, 36, 1, dsSquare},
    {36, 36, 16, 16, 2, 2, 86, 42, 1, dsSquare},
    {40, 40, 18, 18, 2, 2, 114, 48, 1, dsSquare},
    {44, 44, 20, 20, 2, 2, 144, 56, 1, dsSquare},
    {48, 48, 22, 22, 2, 2, 174, 68, 1, dsSquare},
    {52, 52, 24, 24, 2, 2, 204, 42, 2, dsSquare},
    {64, 64, 14, 14, 4, 4, 280, 56, 2, dsSquare},
    {72, 72, 16, 16, 4, 4, 368, 36, 4, dsSquare},
    {80, 80, 18, 18, 4, 4, 456, 48, 4, dsSquare},
    {88, 88, 20, 20, 4, 4, 576, 56, 4, dsSquare},
    {96, 96, 22, 22, 4, 4, 696, 68, 4, dsSquare},
    {104, 104, 24, 24, 4, 4, 816, 56, 6, dsSquare},
    {120, 120, 18, 18, 6, 6, 1050, 68, 6, dsSquare},
    {132, 132, 20, 20, 6, 6, 1304, 62, 8, dsSquare},
    {144, 144, 22, 22, 6, 6, 1558, 62, 10, dsSquare},
    {8, 18, 6, 16, 1, 1, 5, 7, 1, dsRect},
    {8, 32, 6, 14, 1, 2, 10, 11, 1, dsRect},
    {12, 26, 10, 24, 1, 1, 16, 14, 1, dsRect},
    {12, 36, 10, 16, 1, 2, 22, 18, 1, dsRect},
    {16, 36, 14, 16, 1, 2, 32, 24, 1, dsRect},
    {16, 48, 14, 22, 1, 2, 49, 28, 1, dsRect},
    {8, 48, 6, 22, 1, 2, 18, 15, 1, dsDmre},
    {8, 64, 6, 14, 1, 4, 24, 18, 1, dsDmre},
    {8, 80, 6, 18, 1, 4, 32, 22, 1, dsDmre},
    {8, 96, 6, 22, 1, 4, 38, 28, 1, dsDmre},
    {8, 120, 6, 18, 1, 6, 49, 32, 1, dsDmre},
    {8, 144, 6, 22, 1, 6, 63, 36, 1, dsDmre},
    {12, 64, 10, 14, 1, 4, 43, 27, 1, dsDmre},
    {12, 88, 10, 20, 1, 4, 64, 36, 1, dsDmre},
    {16, 64, 14, 14, 1, 4, 62, 36, 1, dsDmre},
    {20, 36, 18, 16, 1, 2, 44, 28, 1, dsDmre},
    {20, 44, 18, 20, 1, 2, 56, 34, 1, dsDmre},
    {20, 64, 18, 14, 1, 4, 84, 42, 1, dsDmre},
    {22, 48, 20, 22, 1, 2, 72, 38, 1, dsDmre},
    {24, 48, 22, 22, 1, 2, 80, 41, 1, dsDmre},
    {24, 64, 22, 14, 1, 4, 108, 46, 1, dsDmre},
    {26, 40, 24, 18, 1, 2, 70, 38, 1, dsDmre},
    {26, 48, 24, 22, 1, 2, 90, 42, 1, dsDmre},
    {26, 64, 24, 14, 1, 4, 118, 50, 1, dsDmre},
}};
static_assert(std::all_of(kSizes.begin(), kSizes.end(), [](const TDmSize& s) {
  // every module of the mapping matrix holds a codeword bit, but for the
  // 4 of the fixed corner where the bits do not fill it
  return s.Rows == s.RegionsDown * (s.RegionRows + 2) &&
         s.Columns == s.RegionsAcross * (s.RegionColumns + 2) &&
         s.RegionRows * s.RegionsDown * s.RegionColumns * s.RegionsAcross / 8 ==
             s.DataCodewords + s.EccPerBlock * s.Blocks;
}));

// The 144x144 symbol holds this much: 1558 digit pairs; C40 triples after
// the latch and the last capital in ASCII; bytes above 127 in one Base256
// segment whose length field says "to the end" (ISO/IEC 16022 table 7
// counts 1555 bytes, with a length field of two codewords).
constexpr int kMaxDigits = 3116, kMaxAlphanumeric = 2335, kMaxBytes = 1556;

// Codewords (ISO/IEC 16022 5.2.3 table 2, 5.2.4 to 5.2.9).
constexpr int kPad = 129, kDigitPair = 130, kLatchC40 = 230, kLatchBase256 = 231, kFnc1 = 232,
              kUpperShift = 235, kMacro05 = 236, kMacro06 = 237, kLatchX12 = 238,
              kLatchText = 239, kLatchEdifact = 240, kEci = 241, kUnlatch = 254;
constexpr int kEdifactUnlatch = 31;

// An input unit: a byte, or FNC1.
constexpr int kFnc1Unit = 256;

// The encodation states of the search: ASCII; C40, Text and X12 with 0, 1
// or 2 values waiting for a triple; EDIFACT with 0 to 3 values waiting for
// a quadruple. Base256 runs are whole segments between ASCII states.
constexpr std::size_t stAscii = 0, stC40 = 1, stText = stC40 + 3, stX12 = stText + 3,
                      stEdifact = stX12 + 3, stCount = stEdifact + 4;
constexpr std::size_t kTripletModes[3] = {stC40, stText, stX12};

// The values of one unit in C40 (text false) or Text: the basic set
// holds the space, the digits and the capitals (C40) or small letters
// (Text); shift 1 (0) the control characters, shift 2 (1) the punctuation
// and FNC1, shift 3 (2) the rest up to 127; above 127 the upper shift
// (1, 30) before the character 128 below. Returns the count, at most 4.
int TripletValues(int unit, bool text, std::array<unsigned char, 4>& v) {
  std::size_t n = 0;
  if (unit == kFnc1Unit) {
    v[0] = 1;
    v[1] = 27;
    return 2;
  }
  if (unit >= 128) {
    v[n++] = 1;
    v[n++] = 30;
    unit -= 128;
  }
  const auto put = [&](int shift, int value) {
    if (shift >= 0) v[n++] = static_cast<unsigned char>(shift);
    v[n++] = static_cast<unsigned char>(value);
  };
  const int lowerA = text ? 'A' : 'a', upperA = text ? 'a' : 'A';
  if (unit < 32)
    put(0, unit);
  else if (unit == ' ')
    put(-1, 3);
  else if (unit >= '0' && unit <= '9')
    put(-1, unit - '0' + 4);
  else if (unit >= upperA && unit < upperA + 26)
    put(-1, unit - upperA + 14);
  else if (unit <= '/')
    put(1, unit - '!');
  else if (unit <= '@')
    put(1, unit - ':' + 15);
  else if (unit >= '[' && unit <= '_')
    put(1, unit - '[' + 22);
  else if (unit == '`')
    put(2, 0);
  else if (unit >= lowerA && unit < lowerA + 26)
    put(2, unit - lowerA + 1);
  else
    put(2, unit - '{' + 27);  // { | } ~ DEL
  return static_cast<int>(n);
}

// X12: the carriage return, "*", ">", the space, the digits and the
// capitals; -1 for the rest.
int X12Value(int unit) {
  switch (unit) {
    case '\r': return 0;
    case '*': return 1;
    case '>': return 2;
    case ' ': return 3;
    default: break;
  }
  if (unit >= '0' && unit <= '9') return unit - '0' + 4;
  if (unit >= 'A' && unit <= 'Z') return unit - 'A' + 14;
  return -1;
}

// EDIFACT: the 6 low bits of 32 to 94; -1 for the rest.
int EdifactValue(int unit) { return unit >= 32 && unit <= 94 ? (unit & 63) : -1; }

bool IsDigit(int unit) { return unit >= '0' && unit <= '9'; }

// ASCII codewords of units [from, to): digit pairs, one codeword below
// 128 and for FNC1, two (the upper shift) above.
int AsciiCost(std::span<const int> units, std::size_t from, std::size_t to) {
  int cost = 0;
  for (std::size_t i = from; i < to; ++i) {
    if (i + 1 < to && IsDigit(units[i]) && IsDigit(units[i + 1]))
      ++i;
    else if (units[i] >= 128 && units[i] != kFnc1Unit)
      ++cost;
    ++cost;
  }
  return cost;
}

constexpr int kInfinite = std::numeric_limits<int>::max() / 2;

// How the search reached a state: from which position and state, and for
// a Base256 segment into ASCII from which position.
struct TStep {
  int From = -1;  // position
  unsigned char State = 0;
  bool Base256 = false;
};

// The ways to end (ISO/IEC 16022 5.2.5.2, 5.2.7.2, 5.2.8.2, 5.2.9.1): each
// a cost that is the smallest capacity it fits, every larger one too.
enum TFinish : unsigned char {
  fnState,            // in the state reached at the end (unlatch when room is left)
  fnTripletAscii,     // C40/Text/X12 at a triple's end, the last character in ASCII
  fnEdifactAscii,     // EDIFACT at a quadruple's end, the last 1-2 codewords in ASCII
  fnBase256,          // a Base256 segment up to the end
};

struct TFinishWay {
  TFinish How;
  std::size_t From;     // the position that it starts at
  unsigned char State;  // the state there
  int K;                // the codewords there (fnBase256: with the latch)
  int Extra;            // fnEdifactAscii: the ASCII codewords; fnBase256: the bytes
};

// The data codewords a finish writes in a symbol of `capacity`, or
// kInfinite where it does not fit.
int Length(const TFinishWay& f, int capacity) {
  const int k = f.K, left = capacity - k;
  const auto upTo = [capacity](int length) { return length <= capacity ? length : kInfinite; };
  switch (f.How) {
    case fnState:
      if (f.State == stAscii) return upTo(k);
      if (f.State >= stEdifact) {
        if (f.State == stEdifact) return left <= 2 ? upTo(k) : k + 1;
        // the waiting values and the unlatch must start 3 codewords or more
        // before the end: with 2 or fewer left a reader takes ASCII
        constexpr int kBytes[4] = {0, 2, 3, 3};
        return left >= 3 ? k + kBytes[f.State - stEdifact] : kInfinite;
      }
      switch ((f.State - stC40) % 3) {
        case 0: return left == 0 ? k : upTo(k + 1);  // the unlatch where room is left
        case 2: return left == 2 ? k + 2 : upTo(k + 3);  // a shift 1 fills the triple
        default: return kInfinite;
      }
    case fnTripletAscii: return left == 1 ? k + 1 : upTo(k + 2);
    case fnEdifactAscii: return left <= 2 ? upTo(k + f.Extra) : k + 1 + f.Extra;
    case fnBase256:
      // the length in one codeword, or two from 250 bytes; 0, "to the end
      // of the symbol", where the segment fills it
      if (f.Extra < 250 || k + 1 + f.Extra == capacity) return upTo(k + 1 + f.Extra);
      return upTo(k + 2 + f.Extra);
  }
  return kInfinite;
}

// The least capacity a finish fits, every larger one too.
int Least(const TFinishWay& f) {
  for (int capacity = f.K;; ++capacity)
    if (Length(f, capacity) < kInfinite) return capacity;
}

struct TPlan {
  std::vector<int> Units;
  std::size_t Length = 0;  // of the units, whether Units holds them or not
  std::vector<std::uint8_t> Prefix;
  int Cost = kInfinite;  // the least capacity
  std::vector<TFinishWay> Finishes;
  std::vector<std::array<int, stCount>> Costs;
  std::vector<std::array<TStep, stCount>> Steps;
};

// No codeword holds more than two units (a digit pair): longer data is
// refused unsearched, with its least count.
constexpr auto kMaxUnits = static_cast<std::size_t>(4 * kSizes[23].DataCodewords);

// The units of the data and the codewords before them; of data longer
// than kMaxUnits only its length.
void Prepare(std::string_view data, const TDmRequest& request, TPlan& plan) {
  plan.Units.clear();
  plan.Length = data.size() - (request.Macro ? 9 : 0);
  if (data.size() <= kMaxUnits) {
    plan.Units.reserve(data.size());
    for (char c : data) {
      const auto b = static_cast<unsigned char>(c);
      plan.Units.push_back(request.Gs1 && b == kFnc1Data ? kFnc1Unit : b);
    }
  }
  plan.Prefix.clear();
  if (request.Macro) plan.Prefix.push_back(data.substr(4, 2) == "05" ? kMacro05 : kMacro06);
  if (request.Eci > 0) {
    // ISO/IEC 16022 5.4.1: 1 to 3 codewords after the ECI character.
    plan.Prefix.push_back(kEci);
    const int e = request.Eci;
    if (e < 127) {
      plan.Prefix.push_back(static_cast<std::uint8_t>(e + 1));
    } else if (e < 16383) {
      plan.Prefix.push_back(static_cast<std::uint8_t>((e - 127) / 254 + 128));
      plan.Prefix.push_back(static_cast<std::uint8_t>((e - 127) % 254 + 1));
    } else {
      plan.Prefix.push_back(static_cast<std::uint8_t>((e - 16383) / 64516 + 192));
      plan.Prefix.push_back(static_cast<std::uint8_t>((e - 16383) / 254 % 254 + 1));
      plan.Prefix.push_back(static_cast<std::uint8_t>((e - 16383) % 254 + 1));
    }
  }
  if (request.Gs1) plan.Prefix.push_back(kFnc1);
  if (request.Macro && !plan.Units.empty()) {
    // the header's 7 and the trailer's 2 characters are in the codeword
    plan.Units.erase(plan.Units.end() - 2, plan.Units.end());
    plan.Units.erase(plan.Units.begin(), plan.Units.begin() + 7);
  }
}

// The shortest path over the encodation states, position by position.
void Search(TPlan& plan) {
  const std::vector<int>& u = plan.Units;
  const std::size_t n = u.size();
  if (plan.Length > kMaxUnits) {
    plan.Cost = static_cast<int>(plan.Prefix.size() + (plan.Length + 1) / 2);  // at least
    plan.Finishes.clear();
    return;
  }
  plan.Costs.assign(n + 1, {});
  plan.Steps.assign(n + 1, {});
  for (auto& row : plan.Costs) row.fill(kInfinite);
  auto& cost = plan.Costs;
  auto& step = plan.Steps;
  const auto relax = [&](std::size_t to, std::size_t state, int value, std::size_t from,
                         std::size_t fromState,
                         bool base256 = false) {
    if (value < cost[to][state]) {
      cost[to][state] = value;
      step[to][state] = {static_cast<int>(from), static_cast<unsigned char>(fromState), base256};
    }
  };
  cost[0][stAscii] = static_cast<int>(plan.Prefix.size());

  // Base256 segments [s, i) into ASCII at i cost latch, length (one
  // codeword up to 249 bytes, two from 250) and the bytes: the start with
  // the least cost[s][stAscii] - s within the last 249 positions (a
  // window kept rising in that key), or before them (the least so far).
  std::deque<int> window;
  int longBest = -1;        // the best start at least 250 before i
  std::size_t noFnc1 = 0;   // the first position after the last FNC1
  const auto key = [&](int s) { return cost[static_cast<std::size_t>(s)][stAscii] - s; };
  const auto base256Into = [&](std::size_t i, int& value) {
    int best = -1;
    value = kInfinite;
    if (!window.empty()) {
      best = window.front();
      value = key(best) + 2 + static_cast<int>(i);
    }
    if (longBest >= 0 && key(longBest) + 3 + static_cast<int>(i) < value) {
      best = longBest;
      value = key(longBest) + 3 + static_cast<int>(i);
    }
    return best;
  };

  for (std::size_t i = 0; i <= n; ++i) {
    // Segments that may end at i: starts from noFnc1 on.
    while (!window.empty() && static_cast<std::size_t>(window.front()) + 250 <= i) {
      const int s = window.front();
      window.pop_front();
      if (longBest < 0 || key(s) < key(longBest)) longBest = s;
    }
    if (i > 0 && i < n) {
      int value;
      const int s = base256Into(i, value);
      if (s >= 0) relax(i, stAscii, value, static_cast<std::size_t>(s), stAscii, true);
    }
    // Unlatches into ASCII, not at the end (where the finish decides).
    if (i < n) {
      for (std::size_t mode : kTripletModes) relax(i, stAscii, cost[i][mode] + 1, i, mode);
      constexpr int kUnlatchBytes[4] = {1, 2, 3, 3};  // 6 bits a value, the unlatch too
      for (std::size_t j = 0; j < 4; ++j)
        relax(i, stAscii, cost[i][stEdifact + j] + kUnlatchBytes[j], i, stEdifact + j);
    }
    const int ascii = cost[i][stAscii];
    if (i < n && ascii < kInfinite) {
      for (std::size_t mode : kTripletModes) relax(i, mode, ascii + 1, i, stAscii);
      relax(i, stEdifact, ascii + 1, i, stAscii);
      if (i >= noFnc1) {
        while (!window.empty() && key(window.back()) >= key(static_cast<int>(i)))
          window.pop_back();
        window.push_back(static_cast<int>(i));
      }
    }
    if (i == n) break;

    // The unit at i in each state.
    const int unit = u[i];
    if (unit == kFnc1Unit) {
      window.clear();
      longBest = -1;
      noFnc1 = i + 1;
    }
    if (ascii < kInfinite) {
      if (i + 1 < n && IsDigit(unit) && IsDigit(u[i + 1]))
        relax(i + 2, stAscii, ascii + 1, i, stAscii);
      relax(i + 1, stAscii, ascii + (unit >= 128 && unit != kFnc1Unit ? 2 : 1), i, stAscii);
    }
    std::array<unsigned char, 4> values;
    for (std::size_t t = 0; t < 2; ++t) {
      const std::size_t mode = kTripletModes[t];
      const auto count = static_cast<std::size_t>(TripletValues(unit, t == 1, values));
      for (std::size_t r = 0; r < 3; ++r) {
        if (cost[i][mode + r] >= kInfinite) continue;
        relax(i + 1, mode + (r + count) % 3,
              cost[i][mode + r] + 2 * static_cast<int>((r + count) / 3), i, mode + r);
      }
    }
    if (X12Value(unit) >= 0)
      for (std::size_t r = 0; r < 3; ++r)
        if (cost[i][stX12 + r] < kInfinite)
          relax(i + 1, stX12 + (r + 1) % 3, cost[i][stX12 + r] + (r == 2 ? 2 : 0), i, stX12 + r);
    if (EdifactValue(unit) >= 0)
      for (std::size_t j = 0; j < 4; ++j)
        if (cost[i][stEdifact + j] < kInfinite)
          relax(i + 1, stEdifact + (j + 1) % 4, cost[i][stEdifact + j] + (j == 3 ? 3 : 0), i,
                stEdifact + j);
  }

  // The finishes.
  plan.Finishes.clear();
  const auto finish = [&](TFinish how, std::size_t from, std::size_t state, int k, int extra = 0) {
    if (k < kInfinite)
      plan.Finishes.push_back({how, from, static_cast<unsigned char>(state), k, extra});
  };
  const auto& end = cost[n];
  finish(fnState, n, stAscii, end[stAscii]);
  for (std::size_t mode : kTripletModes) finish(fnState, n, mode, end[mode]);
  finish(fnState, n, stC40 + 2, end[stC40 + 2]);
  finish(fnState, n, stText + 2, end[stText + 2]);
  for (std::size_t j = 0; j < 4; ++j) finish(fnState, n, stEdifact + j, end[stEdifact + j]);
  if (n > 0 && u[n - 1] < 128)
    for (std::size_t mode : kTripletModes) finish(fnTripletAscii, n - 1, mode, cost[n - 1][mode]);
  for (std::size_t i = n >= 4 ? n - 4 : 0; i < n; ++i) {
    const int a = AsciiCost(u, i, n);
    if (a <= 2) finish(fnEdifactAscii, i, stEdifact, cost[i][stEdifact], a);
  }
  if (n > 0) {
    // a segment up to the end, the best start within 249 and before
    while (!window.empty() && static_cast<std::size_t>(window.front()) + 250 <= n) {
      const int s = window.front();
      window.pop_front();
      if (longBest < 0 || key(s) < key(longBest)) longBest = s;
    }
    for (int s : {window.empty() ? -1 : window.front(), longBest})
      if (s >= 0)
        finish(fnBase256, static_cast<std::size_t>(s), stAscii,
               cost[static_cast<std::size_t>(s)][stAscii] + 1, static_cast<int>(n) - s);
  }
  plan.Cost = kInfinite;
  for (const TFinishWay& f : plan.Finishes) plan.Cost = std::min(plan.Cost, Least(f));
}

// Writes the codewords of the plan for a symbol of `capacity` codewords.
class TWriter {
 public:
  TWriter(const TPlan& plan, int capacity, std::vector<std::uint8_t>& out)
      : Plan(plan), Capacity(capacity), Out(out) {}

  void Ascii(std::size_t from, std::size_t to) {
    const std::vector<int>& u = Plan.Units;
    for (std::size_t i = from; i < to; ++i) {
      if (i + 1 < to && IsDigit(u[i]) && IsDigit(u[i + 1])) {
        Put(kDigitPair + (u[i] - '0') * 10 + (u[i + 1] - '0'));
        ++i;
      } else if (u[i] == kFnc1Unit) {
        Put(kFnc1);
      } else if (u[i] >= 128) {
        Put(kUpperShift);
        Put(u[i] - 127);
      } else {
        Put(u[i] + 1);
      }
    }
  }
  void Latch(std::size_t state) {
    Put(state == stEdifact ? kLatchEdifact
                           : state == stX12 ? kLatchX12 : state == stText ? kLatchText : kLatchC40);
    Pending.clear();
  }
  void Triplet(int unit, std::size_t mode) {
    if (mode == stX12) {
      Pending.push_back(static_cast<unsigned char>(X12Value(unit)));
    } else {
      std::array<unsigned char, 4> v;
      const int count = TripletValues(unit, mode == stText, v);
      Pending.insert(Pending.end(), v.begin(), v.begin() + count);
    }
    Triples();
  }
  // Two values and a shift 1 fill the last triple.
  void ShiftPad() {
    Pending.push_back(0);
    Triples();
  }
  void Triples() {
    while (Pending.size() >= 3) {
      const int value = 1600 * Pending[0] + 40 * Pending[1] + Pending[2] + 1;
      Put(value / 256);
      Put(value % 256);
      Pending.erase(Pending.begin(), Pending.begin() + 3);
    }
  }
  void Edifact(int value) {
    Pending.push_back(static_cast<unsigned char>(value));
    if (Pending.size() == 4 || value == kEdifactUnlatch) {
      std::uint32_t bits = 0;
      for (std::size_t k = 0; k < 4; ++k) bits = bits << 6 | (k < Pending.size() ? Pending[k] : 0);
      const std::size_t bytes = (Pending.size() * 6 + 7) / 8;
      for (std::size_t k = 0; k < bytes; ++k) Put(static_cast<int>(bits >> (16 - 8 * k) & 0xFF));
      Pending.clear();
    }
  }
  // A segment of units [from, to); toEnd: its length field says "to the
  // end of the symbol".
  void Base256(std::size_t from, std::size_t to, bool toEnd) {
    Put(kLatchBase256);
    const auto length = static_cast<int>(to - from);
    if (toEnd)
      Put255(0);
    else if (length < 250)
      Put255(length);
    else {
      Put255(length / 250 + 249);
      Put255(length % 250);
    }
    for (std::size_t i = from; i < to; ++i) Put255(Plan.Units[i]);
  }
  void Raw(int codeword) { Put(codeword); }
  // Pads the rest: 129, then 129 under the 253-state randomisation.
  void Pad() {
    for (bool first = true; Length() < Capacity; first = false) {
      if (first) {
        Put(kPad);
        continue;
      }
      int v = kPad + (149 * (Length() + 1)) % 253 + 1;
      if (v > 254) v -= 254;
      Put(v);
    }
  }
  int Length() const { return static_cast<int>(Out.size()); }
  int Left() const { return Capacity - Length(); }
  bool EdifactGroupStart() const { return Pending.empty(); }

 private:
  void Put(int codeword) { Out.push_back(static_cast<std::uint8_t>(codeword)); }
  // A Base256 byte under the 255-state randomisation of its position.
  void Put255(int byte) {
    int v = byte + (149 * (Length() + 1)) % 255 + 1;
    if (v > 255) v -= 256;
    Put(v);
  }

  const TPlan& Plan;
  const int Capacity;
  std::vector<std::uint8_t>& Out;
  std::vector<unsigned char> Pending;
};

// The codewords along the plan's path, in a symbol of `capacity`.
void Write(const TPlan& plan, int capacity, std::vector<std::uint8_t>& out, int& dataLength) {
  out.clear();
  out.reserve(static_cast<std::size_t>(capacity));
  TWriter w(plan, capacity, out);
  for (std::uint8_t c : plan.Prefix) w.Raw(c);

  // The finish that writes the fewest codewords at this capacity.
  const TFinishWay* way = nullptr;
  for (const TFinishWay& f : plan.Finishes)
    if (!way || Length(f, capacity) < Length(*way, capacity)) way = &f;

  // The path back from the finish, then forward.
  struct TNode {
    std::size_t At;
    std::size_t State;
    bool Base256;  // reached by a Base256 segment from the node before
  };
  std::vector<TNode> path;
  std::size_t at = way->From;
  std::size_t state = way->State;
  while (true) {
    if (at == 0 && state == stAscii) {
      path.push_back({at, state, false});
      break;
    }
    const TStep& s = plan.Steps[at][state];
    path.push_back({at, state, s.Base256});
    at = static_cast<std::size_t>(s.From);
    state = s.State;
  }
  std::reverse(path.begin(), path.end());
  const std::vector<int>& u = plan.Units;
  for (std::size_t k = 1; k < path.size(); ++k) {
    const TNode& a = path[k - 1];
    const TNode& b = path[k];
    if (b.Base256) {
      w.Base256(a.At, b.At, false);
    } else if (a.At == b.At) {
      if (a.State == stAscii) {
        w.Latch(b.State);
      } else if (a.State >= stEdifact) {
        // with 2 codewords or fewer left a reader is back in ASCII by itself
        if (!(w.EdifactGroupStart() && w.Left() <= 2)) w.Edifact(kEdifactUnlatch);
      } else {
        w.Raw(kUnlatch);
      }
    } else if (b.State == stAscii) {
      w.Ascii(a.At, b.At);
    } else if (b.State >= stEdifact) {
      w.Edifact(EdifactValue(u[a.At]));
    } else {
      w.Triplet(u[a.At], b.State >= stX12 ? stX12 : b.State >= stText ? stText : stC40);
    }
  }
  const std::size_t n = u.size();
  const std::size_t last = way->State;
  switch (way->How) {
    case fnState:
      if (last >= stEdifact) {
        if (last > stEdifact || w.Left() >= 3) w.Edifact(kEdifactUnlatch);
      } else if (last != stAscii) {
        if ((last - stC40) % 3 == 2) w.ShiftPad();
        if (w.Left() > 0) w.Raw(kUnlatch);
      }
      break;
    case fnTripletAscii:
      if (w.Left() > 1) w.Raw(kUnlatch);
      w.Ascii(n - 1, n);
      break;
    case fnEdifactAscii:
      if (w.Left() >= 3) w.Edifact(kEdifactUnlatch);
      w.Ascii(way->From, n);
      break;
    case fnBase256:
      w.Base256(way->From, n, way->Extra >= 250 && way->K + 1 + way->Extra == capacity);
      break;
  }
  dataLength = w.Length();
  w.Pad();
}

// GF(256) with x^8 + x^5 + x^3 + x^2 + 1 (301).
struct TGalois {
  std::array<std::uint8_t, 256> Exp{};
  std::array<int, 256> Log{};
  constexpr TGalois() {
    int v = 1;
    for (int i = 0; i < 255; ++i) {
      Exp[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v);
      Log[static_cast<std::size_t>(v)] = i;
      v <<= 1;
      if (v & 0x100) v ^= 301;
    }
    Exp[255] = Exp[0];
  }
  constexpr std::uint8_t Mul(std::uint8_t a, std::uint8_t b) const {
    if (a == 0 || b == 0) return 0;
    return Exp[static_cast<std::size_t>((Log[a] + Log[b]) % 255)];
  }
};
constexpr TGalois kGf;

// The module placement of ISO/IEC 16022 annex F: for each module of the
// mapping matrix the codeword (from 1) and its bit (1 the most
// significant), -1 for the fixed corner's light modules and -2 for its
// dark ones.
class TPlacement {
 public:
  TPlacement(int rows, int columns)
      : Rows(rows), Columns(columns), Cell(static_cast<std::size_t>(rows * columns), 0) {
    int chr = 1, row = 4, col = 0;
    do {
      if (row == Rows && col == 0) Corner1(chr++);
      if (row == Rows - 2 && col == 0 && Columns % 4 != 0) Corner2(chr++);
      if (row == Rows - 2 && col == 0 && Columns % 8 == 4) Corner3(chr++);
      if (row == Rows + 4 && col == 2 && Columns % 8 == 0) Corner4(chr++);
      do {
        if (row < Rows && col >= 0 && At(row, col) == 0) Utah(row, col, chr++);
        row -= 2;
        col += 2;
      } while (row >= 0 && col < Columns);
      row += 1;
      col += 3;
      do {
        if (row >= 0 && col < Columns && At(row, col) == 0) Utah(row, col, chr++);
        row += 2;
        col -= 2;
      } while (row < Rows && col >= 0);
      row += 3;
      col += 1;
    } while (row < Rows || col < Columns);
    if (At(Rows - 1, Columns - 1) == 0) {
      At(Rows - 1, Columns - 1) = At(Rows - 2, Columns - 2) = -2;
      At(Rows - 1, Columns - 2) = At(Rows - 2, Columns - 1) = -1;
    }
  }
  int& At(int row, int col) { return Cell[static_cast<std::size_t>(row * Columns + col)]; }

 private:
  void Module(int row, int col, int chr, int bit) {
    if (row < 0) {
      row += Rows;
      col += 4 - (Rows + 4) % 8;
    }
    if (col < 0) {
      col += Columns;
      row += 4 - (Columns + 4) % 8;
    }
    if (row >= Rows) row -= Rows;  // the rectangular extension's 26x40 and 26x64
    At(row, col) = chr * 8 + bit - 1;
  }
  void Utah(int row, int col, int chr) {
    Module(row - 2, col - 2, chr, 1);
    Module(row - 2, col - 1, chr, 2);
    Module(row - 1, col - 2, chr, 3);
    Module(row - 1, col - 1, chr, 4);
    Module(row - 1, col, chr, 5);
    Module(row, col - 2, chr, 6);
    Module(row, col - 1, chr, 7);
    Module(row, col, chr, 8);
  }
  void Corner1(int chr) {
    Module(Rows - 1, 0, chr, 1);
    Module(Rows - 1, 1, chr, 2);
    Module(Rows - 1, 2, chr, 3);
    Module(0, Columns - 2, chr, 4);
    Module(0, Columns - 1, chr, 5);
    Module(1, Columns - 1, chr, 6);
    Module(2, Columns - 1, chr, 7);
    Module(3, Columns - 1, chr, 8);
  }
  void Corner2(int chr) {
    Module(Rows - 3, 0, chr, 1);
    Module(Rows - 2, 0, chr, 2);
    Module(Rows - 1, 0, chr, 3);
    Module(0, Columns - 4, chr, 4);
    Module(0, Columns - 3, chr, 5);
    Module(0, Columns - 2, chr, 6);
    Module(0, Columns - 1, chr, 7);
    Module(1, Columns - 1, chr, 8);
  }
  void Corner3(int chr) {
    Module(Rows - 3, 0, chr, 1);
    Module(Rows - 2, 0, chr, 2);
    Module(Rows - 1, 0, chr, 3);
    Module(0, Columns - 2, chr, 4);
    Module(0, Columns - 1, chr, 5);
    Module(1, Columns - 1, chr, 6);
    Module(2, Columns - 1, chr, 7);
    Module(3, Columns - 1, chr, 8);
  }
  void Corner4(int chr) {
    Module(Rows - 1, 0, chr, 1);
    Module(Rows - 1, Columns - 1, chr, 2);
    Module(0, Columns - 3, chr, 3);
    Module(0, Columns - 2, chr, 4);
    Module(0, Columns - 1, chr, 5);
    Module(1, Columns - 3, chr, 6);
    Module(1, Columns - 2, chr, 7);
    Module(1, Columns - 1, chr, 8);
  }

  const int Rows, Columns;
  std::vector<int> Cell;  // 0 while unplaced; else chr * 8 + bit - 1
};

// The codewords (data, then the interleaved error correction) as modules,
// the finder and clock around each data region.
void Place(const TDmSize& size, const std::vector<std::uint8_t>& codewords, TMatrix& matrix) {
  TPlacement map(size.MappingRows(), size.MappingColumns());
  matrix = TMatrix(size.Rows, size.Columns);
  for (int rv = 0; rv < size.RegionsDown; ++rv)
    for (int rh = 0; rh < size.RegionsAcross; ++rh) {
      const int top = rv * (size.RegionRows + 2), left = rh * (size.RegionColumns + 2);
      for (int r = 0; r < size.RegionRows + 2; ++r)
        for (int c = 0; c < size.RegionColumns + 2; ++c) {
          bool dark;
          if (r == size.RegionRows + 1 || c == 0)
            dark = true;  // the solid L
          else if (r == 0)
            dark = c % 2 == 0;  // the clock along the top
          else if (c == size.RegionColumns + 1)
            dark = r % 2 == 1;  // and down the right
          else {
            const int cell = map.At(rv * size.RegionRows + r - 1, rh * size.RegionColumns + c - 1);
            if (cell < 0) {
              dark = cell == -2;
            } else {
              const int chr = cell / 8, bit = cell % 8 + 1;  // chr from 1
              dark = (codewords[static_cast<std::size_t>(chr - 1)] >> (8 - bit) & 1) != 0;
            }
          }
          matrix.Set(top + r, left + c, dark);
        }
    }
}

// Data and error correction in the symbol's order: codeword i of the data
// in block i mod blocks, the blocks' error correction codewords likewise.
std::vector<std::uint8_t> WithErrorCorrection(const TDmSize& size,
                                              const std::vector<std::uint8_t>& data) {
  const auto blocks = static_cast<std::size_t>(size.Blocks);
  std::vector<std::uint8_t> all(data);
  all.resize(data.size() + blocks * static_cast<std::size_t>(size.EccPerBlock));
  std::vector<std::uint8_t> block;
  for (std::size_t b = 0; b < blocks; ++b) {
    block.clear();
    for (std::size_t i = b; i < data.size(); i += blocks) block.push_back(data[i]);
    const std::vector<std::uint8_t> ecc = DmReedSolomon(block, size.EccPerBlock);
    // 144x144 (whose last 2 blocks hold a data codeword less) puts the
    // error correction of those 2 blocks first in each round
    const std::size_t slot = size.Rows == 144 ? (b + 2) % blocks : b;
    for (std::size_t k = 0; k < ecc.size(); ++k) all[data.size() + slot + k * blocks] = ecc[k];
  }
  return all;
}

std::string SizeName(const TDmSize& s) {
  return std::to_string(s.Rows) + "\xD7" + std::to_string(s.Columns);
}

std::string_view ShapeName(TDmShape shape) {
  switch (shape) {
    case dsSquare: return "quadratisch";
    case dsRect: return "rechteckig";
    case dsDmre: return "rechteckig erweitert (DMRE)";
  }
  return {};
}

bool InShape(const TDmSize& s, TDmShape shape) {
  return s.Kind == shape || (shape == dsDmre && s.Kind == dsRect);
}

// The header and trailer that macro codewords 236 and 237 stand for.
constexpr std::string_view kMacroHeader = "[)>\x1E";
constexpr std::string_view kMacroTrailer = "\x1E\x04";

bool IsMacro(std::string_view d) {
  return d.size() >= 9 && d.starts_with(kMacroHeader) &&
         (d.substr(4, 2) == "05" || d.substr(4, 2) == "06") && d[6] == '\x1D' &&
         d.ends_with(kMacroTrailer);
}

}  // namespace

std::span<const TDmSize> DmSizes() { return kSizes; }

const TDmSize* FindDmSize(int rows, int columns) {
  for (const TDmSize& s : kSizes)
    if (s.Rows == rows && s.Columns == columns) return &s;
  return nullptr;
}

std::vector<std::uint8_t> DmReedSolomon(std::span<const std::uint8_t> data, int eccCount) {
  // The generator (x - 2^1)...(x - 2^eccCount), highest term first
  // (its leading 1 left out).
  const auto n = static_cast<std::size_t>(eccCount);
  std::vector<std::uint8_t> g(n + 1, 0);
  g[0] = 1;
  for (std::size_t i = 1; i <= n; ++i) {
    const std::uint8_t root = kGf.Exp[i % 255];
    for (std::size_t k = i; k > 0; --k) g[k] = static_cast<std::uint8_t>(g[k] ^ kGf.Mul(g[k - 1], root));
  }
  std::vector<std::uint8_t> ecc(n, 0);
  for (std::uint8_t d : data) {
    const auto feedback = static_cast<std::uint8_t>(d ^ ecc[0]);
    for (std::size_t k = 0; k + 1 < n; ++k)
      ecc[k] = static_cast<std::uint8_t>(ecc[k + 1] ^ kGf.Mul(feedback, g[k + 1]));
    ecc[n - 1] = kGf.Mul(feedback, g[n]);
  }
  return ecc;
}

void DmPlace(const TDmSize& size, const std::vector<std::uint8_t>& codewords, TMatrix& matrix) {
  Place(size, WithErrorCorrection(size, codewords), matrix);
}

int DmMinimalCodewords(std::string_view data, const TDmRequest& request) {
  TPlan plan;
  Prepare(data, request, plan);
  Search(plan);
  return plan.Cost;
}

void EncodeDataMatrixData(std::string_view data, const TDmRequest& request, TDmSymbol& out) {
  out.Ok = false;
  out.Message.clear();
  out.Codewords.clear();
  out.Size = nullptr;
  out.DataLength = 0;
  out.Matrix = TMatrix();
  const TDmShape shape =
      request.Shape ? *request.Shape : request.MinSize ? request.MinSize->Kind : dsSquare;
  if (request.MinSize && !InShape(*request.MinSize, shape)) {
    out.Message = Message(msDmNotShape, {SizeName(*request.MinSize), ShapeName(shape)});
    return;
  }
  TPlan plan;
  Prepare(data, request, plan);
  Search(plan);
  const TDmSize* chosen = nullptr;
  const TDmSize* largest = nullptr;
  for (const TDmSize& s : kSizes) {
    if (!InShape(s, shape)) continue;
    if (!largest || s.DataCodewords > largest->DataCodewords) largest = &s;
    if (request.MinSize && s.DataCodewords < request.MinSize->DataCodewords) continue;
    if (s.DataCodewords < plan.Cost) continue;
    if (!chosen || s.DataCodewords < chosen->DataCodewords ||
        (s.DataCodewords == chosen->DataCodewords && s.Rows * s.Columns < chosen->Rows * chosen->Columns))
      chosen = &s;
  }
  if (!chosen) {
    const std::string needs = (plan.Length > kMaxUnits ? "mindestens " : "") +
                              std::to_string(plan.Cost);
    out.Message = Message(msDmTooLong, {SizeName(*largest),
                                        std::to_string(largest->DataCodewords), needs});
    if (largest->DataCodewords == kSizes[23].DataCodewords)
      out.Message += Message(msDmMost, {std::to_string(kMaxDigits),
                                        std::to_string(kMaxAlphanumeric), std::to_string(kMaxBytes)});
    return;
  }
  Write(plan, chosen->DataCodewords, out.Codewords, out.DataLength);
  DmPlace(*chosen, out.Codewords, out.Matrix);
  out.Size = chosen;
  out.Ok = true;
}

void EncodeDataMatrix(std::string_view utf8, TDmRequest request, TDmSymbol& out) {
  if (request.Gs1) {
    TGs1Data gs1;
    ParseGs1Utf8(utf8, gs1);
    if (!gs1.Ok) {
      out = TDmSymbol();
      out.Message = gs1.Message;
      return;
    }
    request.Eci = 0;
    request.Macro = false;
    EncodeDataMatrixData(gs1.Data, request, out);
    return;
  }
  const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 128; });
  if (!ascii) request.Eci = 26;
  request.Macro = IsMacro(utf8);
  EncodeDataMatrixData(utf8, request, out);
}

void EncodeDataMatrixEntry(std::string_view entry, const TDmRequest& request, TEncodeOutcome& out) {
  out.Reset();
  if (entry.empty()) return SetBlank(out);
  TDmSymbol symbol;
  EncodeDataMatrix(entry, request, symbol);
  if (!symbol.Ok) return SetMessage(out, symbol.Message);
  SetMatrixOutcome(symbol.Matrix, kDmQuietZone, out);
}

namespace {

TDmRequest DmRequestOf(const TSymbologyOptions& o, bool gs1) {
  TDmRequest request;
  // the shape given, or the kind of the size given, or square
  if (o.Values[voShape] != 0) request.Shape = static_cast<TDmShape>(ValueOf(o.Values, voShape));
  if (const int size = ValueOf(o.Values, voDmSize); size > 0)
    request.MinSize = &kSizes[static_cast<std::size_t>(size - 1)];
  request.Gs1 = gs1;
  return request;
}

}  // namespace

void EncodeDataMatrix(std::string_view entry, const TSymbologyOptions& options,
                      TEncodeOutcome& out) {
  EncodeDataMatrixEntry(entry, DmRequestOf(options, false), out);
}

void EncodeGs1DataMatrix(std::string_view entry, const TSymbologyOptions& options,
                         TEncodeOutcome& out) {
  EncodeDataMatrixEntry(entry, DmRequestOf(options, true), out);
}
