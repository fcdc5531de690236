// Code 128's short way for the common entries against the search, on any
// data: both give the same symbol values. The first byte chooses FNC1
// first; each other byte is a data byte, 0xFF FNC1 and the others taken
// modulo 128, so that most inputs are plain ASCII and reach the short way.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "encoding/c128_sets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return 0;
  const bool fnc1First = (bytes[0] & 1) != 0;
  std::string data;
  for (std::size_t i = 1; i < size && data.size() < kMaxData128; ++i)
    data += static_cast<char>(bytes[i] == kFnc1Data ? kFnc1Data : bytes[i] & 0x7F);
  TCode128Values shortest, searched;
  ShortestValues(data, fnc1First, shortest);
  SearchValues(data, fnc1First, searched);
  const bool same = shortest.Start == searched.Start && shortest.Count == searched.Count &&
                    std::equal(shortest.Values.begin(), shortest.Values.begin() + shortest.Count,
                               searched.Values.begin());
  if (!same) {
    std::fprintf(stderr, "the short way differs from the search (data of %zu bytes)\n",
                 data.size());
    std::abort();
  }
  return 0;
}
