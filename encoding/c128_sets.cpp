#include "encoding/c128_sets.h"

#include <algorithm>
#include <array>
#include <limits>

#include "encoding/outcome.h"

namespace {

// ISO/IEC 15417, table 1: the subsets and the values that change them.
enum TSet : unsigned char { sA, sB, sC };
constexpr TSet kSets[] = {sB, sC, sA};  // on equal length, B before C before A
constexpr int kStartValue[3] = {103, 104, 105};
constexpr int kCodeTo[3] = {101, 100, 99};  // Code A, Code B, Code C, from the other subsets
constexpr int kShift = 98;                  // the next character from the other of A and B
constexpr int kFnc4[2] = {101, 100};        // FNC4 in subsets A and B
constexpr int kFnc1 = 102;                  // the same value in every subset
constexpr int kNone = std::numeric_limits<int>::max() / 2;

// The value of byte c in subset A (0x00-0x5F) or B (0x20-0x7F); -1 if it
// has none there.
int ValueIn(TSet set, unsigned char c) {
  if (set == sA) return c < 0x20 ? c + 64 : c < 0x60 ? c - 32 : -1;
  return c >= 0x20 && c < 0x80 ? c - 32 : -1;
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The subset C value of the digits at i and i + 1.
int Pair(std::string_view data, std::size_t i) {
  return (data[i] - '0') * 10 + (data[i + 1] - '0');
}

void Append(TCode128Values& out, int v) { out.Values[out.Count++] = static_cast<unsigned char>(v); }

void AppendStep(std::string_view data, std::size_t i, TSet set, TCode128Values& out) {
  const auto c = static_cast<unsigned char>(data[i]);
  if (c == kFnc1Data) {
    Append(out, kFnc1);
  } else if (set == sC) {
    Append(out, Pair(data, i));
  } else if (int v = ValueIn(set, c); v >= 0) {
    Append(out, v);
  } else {
    Append(out, kShift);
    Append(out, ValueIn(set == sA ? sB : sA, c));
  }
}

// The common entries, whose shortest symbol is known without the search:
// digit pairs in subset C at the start (none, or the whole data, or four
// and more digits) and at the end (none, or four and more), and the middle
// in one of A or B. Of an odd run of five or more at either end, the digit
// next to the middle goes to the middle: C then saves a switch at the
// start, and at the end the digit costs one before the switch as after it.
// That is shortest because
// - inside the middle, digits in C cost a switch there and one back: two
//   pairs for four digits as much as four characters, fewer digits more,
//   six or more digits less;
// - at the end four digits take 3 values in C (a switch, two pairs)
//   against 4, and two or three digits as much as in A or B;
// - at the start two or three digits cost as much in C (a pair, a switch)
//   as in B, and an odd run of digits alone as much either way round.
// The search decides those ties, preferring B to C to A, and among equal
// arrivals at a position the one it reached first: so a run of four or
// five inside a middle in B stays in B, and one of six or more goes to C
// from its first digit, an odd last digit after it in B (its pairs reach
// that digit before the pairs that would start one later). The other ties
// are left to it: A is the subset only for a middle with a control
// character, no lower case and no four digits in a row, and then the data
// may not end in two or three digits. False for anything else (FNC1,
// codes above 127), for the search to take.
// What in a byte keeps the middle from subset B (a control character) or
// from A (lower case and the rest of 0x60-0x7F).
enum : unsigned char { kControl = 1, kLower = 2 };
constexpr auto kClassAB = [] {
  std::array<unsigned char, 128> classes{};
  for (std::size_t c = 0; c < 0x20; ++c) classes[c] = kControl;
  for (std::size_t c = 0x60; c < 0x80; ++c) classes[c] = kLower;
  return classes;
}();

// The middle from `from` to `to` in subset B, no control character in it,
// from `value` on, each run of six digits or more in C as above: a switch,
// the pairs from its first digit, back to B, an odd last digit; the
// position after it.
unsigned char* MiddleInB(std::string_view data, std::size_t from, std::size_t to,
                         unsigned char* value) {
  for (std::size_t i = from; i < to;) {
    std::size_t run = 0;
    while (i + run < to && Digit(data[i + run])) ++run;
    if (run >= 6) {
      *value++ = static_cast<unsigned char>(kCodeTo[sC]);
      for (; run >= 2; run -= 2, i += 2) *value++ = static_cast<unsigned char>(Pair(data, i));
      *value++ = static_cast<unsigned char>(kCodeTo[sB]);
    }
    for (; run > 0; --run, ++i) *value++ = static_cast<unsigned char>(data[i] - 32);
    if (i < to) *value++ = static_cast<unsigned char>(data[i++] - 32);
  }
  return value;
}

bool FastValues(std::string_view data, bool fnc1First, TCode128Values& out) {
  const std::size_t n = data.size();
  std::size_t lead = n > 0 && Digit(data[0]) ? LeadingDigits(data) : 0;
  if (lead == n) {
    if (lead % 2 != 0) return false;
  } else if (lead == 2 || lead == 3) {
    return false;
  } else {
    lead -= lead % 2;  // an odd digit goes to the middle
  }
  std::size_t tail = 0;
  while (tail < n - lead && Digit(data[n - 1 - tail])) ++tail;
  tail = tail < 4 ? 0 : tail - tail % 2;  // the middle's own digits, an odd one too
  const std::size_t middle = n - tail;

  // The middle's values, written as they are read, after room for the
  // start's FNC1, the pairs and a switch: a byte's value in A and in B is
  // the same where it has both, so the subset can wait for the end.
  const bool switched = lead > 0 && lead < n;
  // A middle with a control character and four digits in a row is the
  // search's; one with six in a row is written again, in B with C.
  unsigned char* const middleStart =
      out.Values.data() + (fnc1First ? 1 : 0) + lead / 2 + (switched ? 1 : 0);
  unsigned char* value = middleStart;
  unsigned seen = 0;    // kControl and kLower of the middle's bytes
  std::size_t run = 0;  // digits in a row
  bool four = false;    // four in a row somewhere
  bool six = false;
  for (std::size_t i = lead; i < middle; ++i) {
    const auto c = static_cast<unsigned char>(data[i]);
    if (c >= 0x80) return false;
    run = Digit(data[i]) ? run + 1 : 0;
    four |= run == 4;
    six |= run == 6;
    seen |= kClassAB[c];
    *value++ = static_cast<unsigned char>(c < 0x20 ? c + 64 : c - 32);
  }
  const bool control = (seen & kControl) != 0;
  if (control && ((seen & kLower) != 0 || run >= 2 || four)) return false;
  if (six) value = MiddleInB(data, lead, middle, middleStart);
  const TSet set = control ? sA : sB;
  out.Start = kStartValue[lead > 0 ? sC : set];
  std::size_t k = 0;
  if (fnc1First) out.Values[k++] = kFnc1;
  for (std::size_t i = 0; i < lead; i += 2)
    out.Values[k++] = static_cast<unsigned char>(Pair(data, i));
  if (switched) out.Values[k] = static_cast<unsigned char>(kCodeTo[set]);
  if (tail > 0) *value++ = static_cast<unsigned char>(kCodeTo[sC]);
  for (std::size_t i = middle; i < n; i += 2) *value++ = static_cast<unsigned char>(Pair(data, i));
  out.Count = static_cast<std::size_t>(value - out.Values.data());
  return true;
}

}  // namespace

void ShortestValues(std::string_view data, bool fnc1First, TCode128Values& out) {
  if (!FastValues(data, fnc1First, out)) SearchValues(data, fnc1First, out);
}

// Shortest path over (position, subset). Arrive[i][s]: the fewest
// characters that encode data[0, i) and end in subset s; at i a switch may
// come first (one switch is enough: a second one could have been made
// directly), so the cost of going on in s from i is the lower of
// Arrive[i][s] and the cheapest arrival plus one, and From[i][s] the subset
// it comes from. Ties go to the subset first in kSets, and to the earliest
// step.
void SearchValues(std::string_view data, bool fnc1First, TCode128Values& out) {
  const std::size_t n = data.size();
  struct TArrive {
    int Cost;
    std::size_t Back;  // where the step that arrived here began
  };
  // Rows 0..n only are used: set up here, not by the arrays.
  std::array<std::array<TArrive, 3>, kMaxData128 + 1> arrive;
  std::array<std::array<TSet, 3>, kMaxData128 + 1> from;
  for (std::size_t i = 0; i <= n; ++i) arrive[i].fill({kNone, 0});
  for (TSet s : kSets) arrive[0][s].Cost = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(data[i]);
    const bool pair = i + 1 < n && Digit(data[i]) && Digit(data[i + 1]);
    TSet cheapest = kSets[0];
    for (TSet s : kSets)
      if (arrive[i][s].Cost < arrive[i][cheapest].Cost) cheapest = s;
    const int switched = arrive[i][cheapest].Cost + 1;
    for (TSet s : kSets) {
      int cost = arrive[i][s].Cost;
      from[i][s] = s;
      if (switched < cost) {
        cost = switched;
        from[i][s] = cheapest;
      }
      if (cost >= kNone) continue;
      std::size_t length = 1;
      if (c == kFnc1Data) {
        cost += 1;
      } else if (s == sC) {
        if (!pair) continue;
        length = 2;
        cost += 1;
      } else {
        cost += ValueIn(s, c) < 0 ? 2 : 1;  // a shift and the character
      }
      TArrive& next = arrive[i + length][s];
      if (cost < next.Cost) next = {cost, i};
    }
  }

  // Back from the cheapest end, collecting (position, subset, switched from).
  TSet set = kSets[0];
  for (TSet s : kSets)
    if (arrive[n][s].Cost < arrive[n][set].Cost) set = s;
  struct TStep {
    std::size_t Pos;
    TSet Set;
    TSet From;
  };
  std::array<TStep, kMaxData128> steps;
  std::size_t count = 0;
  for (std::size_t i = n; i > 0;) {
    const std::size_t back = arrive[i][set].Back;
    steps[count++] = {back, set, from[back][set]};
    set = from[back][set];
    i = back;
  }

  out.Start = kStartValue[count == 0 ? sB : steps[count - 1].From];
  out.Count = 0;
  if (fnc1First) Append(out, kFnc1);
  while (count > 0) {
    const TStep& step = steps[--count];
    if (step.From != step.Set) Append(out, kCodeTo[step.Set]);
    AppendStep(data, step.Pos, step.Set, out);
  }
}

// Shortest path over (position, subset, latched). At each position the
// moves come first, each from a state already reached there: a switch of
// subset (1 character; the latch holds through C, whose digit pairs it
// does not touch) or a latch or unlatch (FNC4 twice, in A or B); then the
// steps: a digit pair in C, or one character in A or B, FNC4 first when
// its half is not the latched one, then a shift when the character is in
// the other of A and B (FNC4, Shift, character, as the decoders read it).
//
// Ties: a state that its step reaches at its least cost keeps the step;
// otherwise the moves are taken as if relaxed state by state in index
// order, round after round until none lowers a cost, the first move to
// reach a state at its least cost keeping it. That move comes from a
// state already at its own least cost, so of the moves that reach the
// state at its least cost it is the one whose source is visited first
// after reaching its own least cost: the source with the lowest round,
// then the lowest index, where a state's round is its source's, one later
// if the source's index is above its own, and 1 for a state kept by its
// step. The forward pass keeps only the least costs; the backward pass
// works out, at each position it passes, the moves of the states it meets.
namespace {

constexpr std::size_t kStates = 6;  // subset * 2 + latched
using TCosts = std::array<int, kStates>;

constexpr std::size_t StateOf(TSet set, bool latched) {
  return std::size_t{set} * 2 + (latched ? 1 : 0);
}
constexpr TSet SetOf(std::size_t st) { return static_cast<TSet>(st / 2); }
constexpr bool LatchedOf(std::size_t st) { return st % 2 == 1; }

enum : std::size_t { kA0, kA1, kB0, kB1, kC0, kC1 };  // the states, "1" latched
static_assert(kB1 == StateOf(sB, true) && kC0 == StateOf(sC, false));

// The least costs at a position from the costs its steps reach it at:
// at most a switch, the latch, and another switch; two switches in a row
// cost more than one, and so do two latches.
TCosts LeastCosts(const TCosts& r) {
  // after at most one switch
  const int switched0 = std::min(std::min(r[kA0], r[kB0]), r[kC0]) + 1;
  const int switched1 = std::min(std::min(r[kA1], r[kB1]), r[kC1]) + 1;
  const int a0 = std::min(r[kA0], switched0), b0 = std::min(r[kB0], switched0);
  const int a1 = std::min(r[kA1], switched1), b1 = std::min(r[kB1], switched1);
  // then the latch, and a switch after it
  const int latchedA0 = a1 + 2, latchedB0 = b1 + 2, latchedA1 = a0 + 2, latchedB1 = b0 + 2;
  const int then0 = std::min(latchedA0, latchedB0) + 1;
  const int then1 = std::min(latchedA1, latchedB1) + 1;
  TCosts least;
  least[kA0] = std::min(std::min(a0, latchedA0), then0);
  least[kB0] = std::min(std::min(b0, latchedB0), then0);
  least[kC0] = std::min(std::min(r[kC0], switched0), then0);
  least[kA1] = std::min(std::min(a1, latchedA1), then1);
  least[kB1] = std::min(std::min(b1, latchedB1), then1);
  least[kC1] = std::min(std::min(r[kC1], switched1), then1);
  return least;
}

// The moves into each state, source and cost.
struct TMoveIn {
  unsigned char From;
  int Cost;
};
constexpr auto kMovesIn = [] {
  std::array<std::array<TMoveIn, 3>, kStates> in{};  // Cost 0: none
  for (std::size_t st = 0; st < kStates; ++st) {
    std::size_t k = 0;
    for (TSet s : {sA, sB, sC})
      if (s != SetOf(st)) in[st][k++] = {static_cast<unsigned char>(StateOf(s, LatchedOf(st))), 1};
    if (SetOf(st) != sC)
      in[st][k] = {static_cast<unsigned char>(StateOf(SetOf(st), !LatchedOf(st))), 2};
  }
  return in;
}();

// How the states at one position were reached, worked out on demand.
class TMovesAt {
 public:
  static constexpr unsigned char kKept = kStates;  // reached by its step (or at the start)

  TMovesAt(const TCosts& reached, const TCosts& least) : Reached(reached), Least(least) {}

  // The state that `st` was reached from, or kKept.
  unsigned char From(std::size_t st) {
    Resolve(st);
    return Source[st];
  }

 private:
  void Resolve(std::size_t st) {
    if (Round[st] != 0) return;
    if (Reached[st] == Least[st]) {
      Source[st] = kKept;
      Round[st] = 1;
      return;
    }
    unsigned best = ~0u;  // round * kStates + source
    for (const TMoveIn& move : kMovesIn[st]) {
      if (move.Cost == 0 || Least[move.From] + move.Cost != Least[st]) continue;
      Resolve(move.From);
      best = std::min(best, Round[move.From] * unsigned{kStates} + move.From);
    }
    Source[st] = static_cast<unsigned char>(best % kStates);
    Round[st] = static_cast<unsigned char>(best / kStates + (Source[st] > st ? 1 : 0));
  }

  const TCosts& Reached;
  const TCosts& Least;
  std::array<unsigned char, kStates> Source;
  std::array<unsigned char, kStates> Round{};  // 0: not worked out yet
};

// The common Latin-1 entries, whose shortest symbol is known without the
// search: no control character, no two digits in a row, and a character
// that only subset B holds (lower case and the rest of 0x60-0x7F, in
// either half). Then C is out of reach, and A costs a switch or a shift
// more than B for nothing in return. In B each upper-half character costs
// an FNC4, each other character one in a latched stretch; a latch and an
// unlatch cost 4, a latch to the end 2. So with s the upper-half
// characters less the others of a stretch, a latch pays where a stretch
// has s > 4 (s > 2 at the end). On a tie (s = 4, or 2 at the end) the
// search keeps B unlatched too: there each position's unlatched B is
// reached by its step at its least cost, which keeps the step, and at the
// end it comes before the latched B. False for anything else, for the
// search to take.
bool FastValuesLatin1(std::string_view data, TCode128Values& out) {
  // Without a branch on the bytes, which come mixed: each is written, the
  // tests are made at the end.
  unsigned seen = 0;  // kControl and kLower of the bytes, either half
  bool pairs = false;
  bool digit = false;  // the byte before was one
  int run = 0;         // the largest s of the stretches ending here
  int most = 0;        // the largest s of all
  unsigned char* value = out.Values.data();
  for (const char byte : data) {
    const auto c = static_cast<unsigned char>(byte);
    const auto base = static_cast<unsigned char>(c & 0x7F);
    const int upper = c >> 7;
    pairs |= digit && Digit(byte);
    digit = Digit(byte);
    seen |= kClassAB[base];
    run = std::max(run, 0) + 2 * upper - 1;
    most = std::max(most, run);
    *value = static_cast<unsigned char>(kFnc4[sB]);  // kept for an upper-half byte
    value += upper;
    *value++ = static_cast<unsigned char>(base - 32);
  }
  if (seen != kLower || pairs || most > 4 || run > 2) return false;
  out.Start = kStartValue[sB];
  out.Count = static_cast<std::size_t>(value - out.Values.data());
  return true;
}

}  // namespace

void ShortestValuesLatin1(std::string_view data, TCode128Values& out) {
  if (!FastValuesLatin1(data, out)) SearchValuesLatin1(data, out);
}

void SearchValuesLatin1(std::string_view data, TCode128Values& out) {
  const std::size_t n = data.size();
  // At each position: the costs its steps reach each state at, and the
  // least costs after the moves.
  std::array<TCosts, kMaxData128 + 1> reached, least;
  reached[0] = {0, kNone, 0, kNone, 0, kNone};
  if (n > 0) reached[1][kC0] = reached[1][kC1] = kNone;
  for (std::size_t i = 0;; ++i) {
    const TCosts& here = least[i] = LeastCosts(reached[i]);
    if (i == n) break;
    const auto c = static_cast<unsigned char>(data[i]);
    const int upper = c >= 0x80 ? 1 : 0;
    const auto base = static_cast<unsigned char>(c & 0x7F);
    const int inA = ValueIn(sA, base) >= 0 ? 1 : 2;  // the character, shifted if need be
    const int inB = ValueIn(sB, base) >= 0 ? 1 : 2;
    TCosts& next = reached[i + 1];
    next[kA0] = here[kA0] + upper + inA;
    next[kA1] = here[kA1] + (1 - upper) + inA;
    next[kB0] = here[kB0] + upper + inB;
    next[kB1] = here[kB1] + (1 - upper) + inB;
    if (i + 2 <= n) {
      const bool pair = i + 1 < n && Digit(data[i]) && Digit(data[i + 1]);
      reached[i + 2][kC0] = pair ? here[kC0] + 1 : kNone;
      reached[i + 2][kC1] = pair ? here[kC1] + 1 : kNone;
    }
  }

  // Back from the cheapest end, writing the values from the last.
  std::size_t st = 0;
  for (std::size_t s = 0; s < kStates; ++s)
    if (least[n][s] < least[n][st]) st = s;
  std::array<unsigned char, kMaxValues128> values;
  unsigned char* first = values.data() + values.size();
  const auto put = [&first](int v) { *--first = static_cast<unsigned char>(v); };
  for (std::size_t i = n;;) {
    TMovesAt moves(reached[i], least[i]);
    for (std::size_t by; (by = moves.From(st)) != TMovesAt::kKept; st = by) {
      const TSet set = SetOf(st);
      if (SetOf(by) != set) {
        put(kCodeTo[set]);
      } else {
        put(kFnc4[set]);
        put(kFnc4[set]);
      }
    }
    if (i == 0) break;
    const TSet set = SetOf(st);
    if (set == sC) {
      i -= 2;
      put((data[i] - '0') * 10 + (data[i + 1] - '0'));
      continue;
    }
    const auto c = static_cast<unsigned char>(data[--i]);
    const auto base = static_cast<unsigned char>(c & 0x7F);
    if (const int v = ValueIn(set, base); v >= 0) {
      put(v);
    } else {
      put(ValueIn(set == sA ? sB : sA, base));
      put(kShift);
    }
    if ((c >= 0x80) != LatchedOf(st)) put(kFnc4[set]);
  }
  out.Start = kStartValue[SetOf(st)];
  out.Count = static_cast<std::size_t>(values.data() + values.size() - first);
  std::copy(first, values.data() + values.size(), out.Values.begin());
}
