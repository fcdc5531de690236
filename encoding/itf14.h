// ITF-14: the 14 digits of a GTIN-14 as Interleaved 2 of 5 in the ITF-14
// faces, whose glyphs draw the bearer bars above and below the bars and the
// quiet zones of 10 modules at either end; with bearers frame a start and
// stop that close the bearer bars into a frame.
#pragma once

#include <string_view>

#include "encoding/options.h"
#include "encoding/outcome.h"

// 13 digits get their GS1 check digit appended, 14 have it checked.
void EncodeItf14(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);
