// The 4-state postal codes: Royal Mail's RM4SCC, with its start and stop
// bars and check character, and PostNL's KIX, without them; the same 36
// characters 0-9, A-Z of four bars each. A barcode string has one code per
// bar: full, ascender, descender or tracker (charmap::kFourState...).
#pragma once

#include <string_view>

#include "encoding/options.h"
#include "encoding/outcome.h"

void EncodeRm4scc(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);
void EncodeKix(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);

// The most characters of an entry.
inline constexpr std::size_t kMaxRm4scc = 20;
inline constexpr std::size_t kMaxKix = 18;
