// What a caller of the C interface asks for: the symbology's name and the
// option text as given, read into the registry's options, or the German
// reason why they cannot be.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "encoding/symbology.h"

namespace request {

// A name or option text as the caller gave it: `length` bytes, or up to
// its NUL where the caller passes none. Nothing of it reaches a returned
// text before it is known to be UTF-8 without a NUL.
std::string_view TextOf(const char* text, std::size_t length);
std::string_view TextOf(const char* text);

// The flags of an option text (UTF-8, words between blanks), or the German
// reason why there are none. The words are those of kOptionNames, as
// barfont-encode spells its flags, with or without their dashes, in any
// case: "demo post", "--demo".
bool FlagsOf(std::string_view text, unsigned& flags, std::string& why);

// The same with the valued options (kValuedOptions) as words "name=value",
// "ecc=Q", "--qr-version=5"; `given` their ValuedBit's.
struct TOptionWords {
  unsigned Flags = 0;
  TOptionValues Values{};
  unsigned Given = 0;
};
bool WordsOf(std::string_view text, TOptionWords& words, std::string& why);

// The options for the symbology named `name`, or the German reason why
// there are none.
bool Options(std::string_view name, unsigned flags, TSymbologyOptions& options, std::string& why);
// With valued options too, each refused where the row does not take it.
bool Options(std::string_view name, const TOptionWords& words, TSymbologyOptions& options,
             std::string& why);

}  // namespace request
