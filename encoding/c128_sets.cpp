#include "encoding/c128_sets.h"

#include <array>
#include <limits>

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
// in one of A or B, holding no four digits in a row. Of an odd run of five
// or more at either end, the digit next to the middle goes to the middle:
// C then saves a switch at the start, and at the end the digit costs one
// before the switch as after it. That is shortest because
// - inside the middle, digits in C cost a switch there and one back: two
//   pairs for four digits as much as four characters, fewer digits more;
// - at the end four digits take 3 values in C (a switch, two pairs)
//   against 4, and two or three digits as much as in A or B;
// - at the start two or three digits cost as much in C (a pair, a switch)
//   as in B, and an odd run of digits alone as much either way round.
// The search decides those ties, preferring B to C to A: so they are left
// to it, A is the subset only for a middle with a control character and
// no lower case, and then the data may not end in two or three digits.
// False for anything else (FNC1, codes above 127), for the search to take.
// What in a byte keeps the middle from subset B (a control character) or
// from A (lower case and the rest of 0x60-0x7F).
enum : unsigned char { kControl = 1, kLower = 2 };
constexpr auto kClassAB = [] {
  std::array<unsigned char, 128> classes{};
  for (std::size_t c = 0; c < 0x20; ++c) classes[c] = kControl;
  for (std::size_t c = 0x60; c < 0x80; ++c) classes[c] = kLower;
  return classes;
}();

bool FastValues(std::string_view data, bool fnc1First, TCode128Values& out) {
  const std::size_t n = data.size();
  std::size_t lead = 0;
  while (lead < n && Digit(data[lead])) ++lead;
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
  unsigned char* value = out.Values.data() + (fnc1First ? 1 : 0) + lead / 2 + (switched ? 1 : 0);
  unsigned seen = 0;    // kControl and kLower of the middle's bytes
  std::size_t run = 0;  // digits in a row
  for (std::size_t i = lead; i < middle; ++i) {
    const auto c = static_cast<unsigned char>(data[i]);
    if (c >= 0x80) return false;
    run = Digit(data[i]) ? run + 1 : 0;
    if (run == 4) return false;
    seen |= kClassAB[c];
    *value++ = static_cast<unsigned char>(c < 0x20 ? c + 64 : c - 32);
  }
  const bool control = (seen & kControl) != 0;
  if (control && ((seen & kLower) != 0 || run >= 2)) return false;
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
// steps: a digit pair in C, or one character in A or
// B, FNC4 first when its half is not the latched one, then a shift when
// the character is in the other of A and B (FNC4, Shift, character, as
// the decoders read it).
void ShortestValuesLatin1(std::string_view data, TCode128Values& out) {
  const std::size_t n = data.size();
  constexpr std::size_t kStates = 6;  // subset * 2 + latched
  enum TKind : unsigned char { kStart, kMove, kStep };
  struct TNode {
    int Cost = kNone;
    TKind Kind = kStart;
    unsigned char From = 0;  // the state before
    std::size_t Back = 0;    // where a step began
  };
  std::array<std::array<TNode, kStates>, kMaxData128 + 1> node;
  for (std::size_t i = 0; i <= n; ++i) node[i].fill({});
  const auto stateOf = [](TSet set, bool latched) -> std::size_t {
    return std::size_t{set} * 2 + (latched ? 1 : 0);
  };
  const auto setOf = [](std::size_t st) { return static_cast<TSet>(st / 2); };
  const auto latchedOf = [](std::size_t st) { return st % 2 == 1; };
  for (TSet s : {sA, sB, sC}) node[0][stateOf(s, false)].Cost = 0;

  for (std::size_t i = 0; i <= n; ++i) {
    auto& here = node[i];
    for (bool changed = true; changed;) {
      changed = false;
      for (std::size_t st = 0; st < kStates; ++st) {
        if (here[st].Cost >= kNone) continue;
        const TSet set = setOf(st);
        const bool latched = latchedOf(st);
        const auto relax = [&](std::size_t to, int cost) {
          if (cost < here[to].Cost) {
            here[to] = {cost, kMove, static_cast<unsigned char>(st), i};
            changed = true;
          }
        };
        for (TSet s : {sA, sB, sC})
          if (s != set) relax(stateOf(s, latched), here[st].Cost + 1);
        if (set != sC) relax(stateOf(set, !latched), here[st].Cost + 2);
      }
    }
    if (i == n) break;
    const auto c = static_cast<unsigned char>(data[i]);
    const bool pair = i + 1 < n && Digit(data[i]) && Digit(data[i + 1]);
    for (std::size_t st = 0; st < kStates; ++st) {
      if (here[st].Cost >= kNone) continue;
      const TSet set = setOf(st);
      const bool latched = latchedOf(st);
      std::size_t length = 1;
      int cost = here[st].Cost;
      if (set == sC) {
        if (!pair) continue;
        length = 2;
        cost += 1;
      } else {
        const bool upper = c >= 0x80;
        const auto base = static_cast<unsigned char>(c & 0x7F);
        // FNC4 for the other half, a shift for the other subset
        cost += (upper != latched ? 1 : 0) + (ValueIn(set, base) >= 0 ? 1 : 2);
      }
      TNode& next = node[i + length][st];
      if (cost < next.Cost) next = {cost, kStep, static_cast<unsigned char>(st), i};
    }
  }

  // Back from the cheapest end, then forward.
  std::size_t st = 0;
  for (std::size_t s = 0; s < kStates; ++s)
    if (node[n][s].Cost < node[n][st].Cost) st = s;
  struct TOp {
    TKind Kind;
    std::size_t From, To;
    std::size_t Pos;
  };
  std::array<TOp, 3 * kMaxData128 + 1> ops;
  std::size_t count = 0;
  for (std::size_t i = n;;) {
    const TNode& at = node[i][st];
    if (at.Kind == kStart) break;
    ops[count++] = {at.Kind, at.From, st, at.Back};
    st = at.From;
    i = at.Back;
  }
  out.Start = kStartValue[setOf(st)];
  out.Count = 0;
  while (count > 0) {
    const TOp& op = ops[--count];
    const TSet set = setOf(op.To);
    if (op.Kind == kMove) {
      if (setOf(op.From) != set) {
        Append(out, kCodeTo[set]);
      } else {
        Append(out, kFnc4[set]);
        Append(out, kFnc4[set]);
      }
      continue;
    }
    const auto c = static_cast<unsigned char>(data[op.Pos]);
    if (set == sC) {
      Append(out, (data[op.Pos] - '0') * 10 + (data[op.Pos + 1] - '0'));
      continue;
    }
    const auto base = static_cast<unsigned char>(c & 0x7F);
    if ((c >= 0x80) != latchedOf(op.To)) Append(out, kFnc4[set]);
    if (const int v = ValueIn(set, base); v >= 0) {
      Append(out, v);
    } else {
      Append(out, kShift);
      Append(out, ValueIn(set == sA ? sB : sA, base));
    }
  }
}
