// Code 39: the entry between two "*" start/stop characters, no check character.
#pragma once

#include <string_view>

#include "encoding/outcome.h"

TEncodeOutcome Encode39(std::string_view entry, bool demo);
void Encode39(std::string_view entry, bool demo, TEncodeOutcome& out);
