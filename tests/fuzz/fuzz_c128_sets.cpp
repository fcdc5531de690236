// Code 128's short way for the common entries against the search, on any
// data: both give the same symbol values. The first byte chooses FNC1
// first; each other byte is a data byte, 0xFF FNC1 and the others taken
// modulo 128, so that most inputs are plain ASCII and reach the short way.
// The same bytes as Latin-1 data (0x80-0x9F taken to 0xA0-0xBF) go to the
// Latin-1 search and to its plain form, which must agree too.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "encoding/c128_sets.h"
#include "tests/c128_latin1_reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return 0;
  const bool fnc1First = (bytes[0] & 1) != 0;
  std::string data;
  for (std::size_t i = 1; i < size && data.size() < kMaxData128; ++i)
    data += static_cast<char>(bytes[i] == kFnc1Data ? kFnc1Data : bytes[i] & 0x7F);
  const auto same = [](const TCode128Values& a, const TCode128Values& b) {
    return a.Start == b.Start && a.Count == b.Count &&
           std::equal(a.Values.begin(), a.Values.begin() + a.Count, b.Values.begin());
  };
  TCode128Values shortest, searched;
  ShortestValues(data, fnc1First, shortest);
  SearchValues(data, fnc1First, searched);
  if (!same(shortest, searched)) {
    std::fprintf(stderr, "the short way differs from the search (data of %zu bytes)\n",
                 data.size());
    std::abort();
  }
  std::string latin1;
  for (std::size_t i = 1; i < size && latin1.size() < kMaxData128; ++i)
    latin1 += static_cast<char>(bytes[i] >= 0x80 && bytes[i] < 0xA0 ? bytes[i] + 0x20 : bytes[i]);
  ShortestValuesLatin1(latin1, shortest);
  c128_reference::ReferenceValuesLatin1(latin1, searched);
  if (!same(shortest, searched)) {
    std::fprintf(stderr, "the Latin-1 search differs from its plain form (data of %zu bytes)\n",
                 latin1.size());
    std::abort();
  }
  return 0;
}
