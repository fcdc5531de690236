// Which codes each of our fonts draws, read from the font files' own
// character maps.
#pragma once

#include <bitset>
#include <map>
#include <string>

// Face name -> the Windows-1252 codes that have a glyph. Empty when the
// fonts cannot be read; `dir` is the folder of the built fonts.
std::map<std::string, std::bitset<256>, std::less<>> ReadFontCodes(const std::string& dir);
