#include "encoding/c128_sets.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// ISO/IEC 15417, table 1: the subsets and the values that change them.
enum TSet : unsigned char { sA, sB, sC };
constexpr TSet kSets[] = {sB, sC, sA};  // on equal length, B before C before A
constexpr int kStartValue[3] = {103, 104, 105};
constexpr int kCodeTo[3] = {101, 100, 99};  // Code A, Code B, Code C, from the other subsets
constexpr int kShift = 98;                  // the next character from the other of A and B
constexpr int kFnc1 = 102;                  // the same value in every subset
constexpr int kNone = std::numeric_limits<int>::max() / 2;

// The value of byte c in subset A (0x00-0x5F) or B (0x20-0x7F); -1 if it
// has none there.
int ValueIn(TSet set, unsigned char c) {
  if (set == sA) return c < 0x20 ? c + 64 : c < 0x60 ? c - 32 : -1;
  return c >= 0x20 && c < 0x80 ? c - 32 : -1;
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The characters one step takes: FNC1, a digit pair in C, or a byte in A
// or B (two with a shift); 0 when the subset cannot take it.
std::size_t StepLength(std::string_view data, std::size_t i, TSet set) {
  if (static_cast<unsigned char>(data[i]) == kFnc1Data) return 1;
  if (set == sC) return i + 1 < data.size() && Digit(data[i]) && Digit(data[i + 1]) ? 2 : 0;
  return 1;
}

void AppendStep(std::string_view data, std::size_t i, TSet set, std::vector<int>& values) {
  const auto c = static_cast<unsigned char>(data[i]);
  if (c == kFnc1Data) {
    values.push_back(kFnc1);
  } else if (set == sC) {
    values.push_back((data[i] - '0') * 10 + (data[i + 1] - '0'));
  } else if (int v = ValueIn(set, c); v >= 0) {
    values.push_back(v);
  } else {
    values.push_back(kShift);
    values.push_back(ValueIn(set == sA ? sB : sA, c));
  }
}

}  // namespace

// Shortest path over (position, subset). Arrive[i][s]: the fewest
// characters that encode data[0, i) and end in subset s; At[i][s] the same
// after an optional switch at i (one switch is enough: a second one could
// have been made directly).
void ShortestValues(std::string_view data, bool fnc1First, TCode128Values& out) {
  const std::size_t n = data.size();
  struct TArrive {
    int Cost = kNone;
    std::size_t Back = 0;  // where the step that arrived here began
  };
  struct TAt {
    int Cost = kNone;
    TSet From = sA;  // the subset switched from, or the same one
  };
  std::vector<std::array<TArrive, 3>> arrive(n + 1);
  std::vector<std::array<TAt, 3>> at(n + 1);
  for (TSet s : kSets) arrive[0][s].Cost = 0;
  for (std::size_t i = 0; i < n; ++i) {
    for (TSet s : kSets) {
      at[i][s] = {arrive[i][s].Cost, s};
      for (TSet from : kSets)
        if (from != s && arrive[i][from].Cost + 1 < at[i][s].Cost)
          at[i][s] = {arrive[i][from].Cost + 1, from};
    }
    for (TSet s : kSets) {
      const std::size_t length = StepLength(data, i, s);
      if (length == 0 || at[i][s].Cost >= kNone) continue;
      const bool shifted = s != sC && length == 1 &&
                           static_cast<unsigned char>(data[i]) != kFnc1Data &&
                           ValueIn(s, static_cast<unsigned char>(data[i])) < 0;
      const int cost = at[i][s].Cost + (shifted ? 2 : 1);
      if (cost < arrive[i + length][s].Cost) arrive[i + length][s] = {cost, i};
    }
  }

  // Back from the cheapest end, collecting (position, subset, switched from).
  TSet set = *std::min_element(std::begin(kSets), std::end(kSets), [&](TSet a, TSet b) {
    return arrive[n][a].Cost < arrive[n][b].Cost;
  });
  struct TStep {
    std::size_t Pos;
    TSet Set;
    TSet From;
  };
  std::vector<TStep> steps;
  for (std::size_t i = n; i > 0;) {
    const std::size_t back = arrive[i][set].Back;
    steps.push_back({back, set, at[back][set].From});
    set = at[back][set].From;
    i = back;
  }
  std::reverse(steps.begin(), steps.end());

  out.Start = kStartValue[steps.empty() ? sB : steps.front().From];
  out.Values.clear();
  if (fnc1First) out.Values.push_back(kFnc1);
  for (const TStep& step : steps) {
    if (step.From != step.Set) out.Values.push_back(kCodeTo[step.Set]);
    AppendStep(data, step.Pos, step.Set, out.Values);
  }
}
