// The codes that the encoders give for the rows' test cases (the published
// examples and tests/row_cases.cpp), by the face each is set in, one line a
// face: its family, a tab, the codes in decimal between spaces. For
// fonts_generator_test.py, whose faces without a character map of their
// own in its CODES are held to these.
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "encoding/symbology.h"
#include "tests/published_examples.h"
#include "tests/row_cases.h"

int main() {
  std::map<std::string, std::set<int>> codes;
  const auto add = [&](const TSymbologyOptions& options, std::string_view entry) {
    if (RowOf(options.Symbology).Matrix) return;  // cells, not codes
    const TEncodeOutcome out = Encode(entry, options);
    if (out.Kind != eoBarcode) return;
    std::set<int>& face = codes[std::string(out.FontName)];
    for (char c : out.BarText) face.insert(static_cast<unsigned char>(c));
  };
  for (const published::TExample& e : published::Examples()) add(e.Options, e.Entry);
  for (const row_cases::TRowCases& block : row_cases::Table())
    for (const row_cases::TRowCase& c : block.Scans) add(c.Options, c.Entry);
  for (const auto& [face, set] : codes) {
    std::cout << face << '\t';
    const char* space = "";
    for (int c : set) std::cout << std::exchange(space, " ") << c;
    std::cout << '\n';
  }
  return 0;
}
