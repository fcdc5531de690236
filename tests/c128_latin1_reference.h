// The Code 128 Latin-1 search written plainly, for the tests to hold the
// encoder's to: every state at a position relaxed round after round until
// nothing changes, one node a state and position. Same rules, same ties.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string_view>

#include "encoding/c128_sets.h"

namespace c128_reference {

enum TSet : unsigned char { sA, sB, sC };
constexpr int kStartValue[3] = {103, 104, 105};
constexpr int kCodeTo[3] = {101, 100, 99};
constexpr int kShift = 98;
constexpr int kFnc4[2] = {101, 100};
constexpr int kNone = std::numeric_limits<int>::max() / 2;

inline int ValueIn(TSet set, unsigned char c) {
  if (set == sA) return c < 0x20 ? c + 64 : c < 0x60 ? c - 32 : -1;
  return c >= 0x20 && c < 0x80 ? c - 32 : -1;
}

inline bool Digit(char c) { return c >= '0' && c <= '9'; }

inline void Append(TCode128Values& out, int v) {
  out.Values[out.Count++] = static_cast<unsigned char>(v);
}

inline void ReferenceValuesLatin1(std::string_view data, TCode128Values& out) {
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

}  // namespace c128_reference
