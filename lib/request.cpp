#include "lib/request.h"

#include <algorithm>

#include "encoding/cp1252.h"
#include "encoding/quote.h"

namespace {

// Why `text`, the `what` of the call, cannot be read; empty when it can.
std::string Unreadable(std::string_view text, std::string_view what) {
  if (text.find('\0') != std::string_view::npos)
    return std::string(what) + " enth\xC3\xA4lt ein NUL-Zeichen";
  if (!IsUtf8(text)) return std::string(what) + " ist kein g\xC3\xBCltiges UTF-8";
  return {};
}

constexpr std::string_view kSymbologyText = "Der Name der Symbologie";
constexpr std::string_view kOptionsText = "Der Text der Optionen";

// The words of kOptionNames for a message: "demo, post oder check-digit".
std::string OptionWords() {
  std::string words;
  for (std::size_t i = 0; i < kOptionNames.size(); ++i) {
    if (i > 0) words += i + 1 == kOptionNames.size() ? " oder " : ", ";
    words += kOptionNames[i].Name;
  }
  return words;
}

}  // namespace

namespace request {

std::string_view TextOf(const char* text, std::size_t length) {
  return text != nullptr ? std::string_view(text, length) : std::string_view();
}
std::string_view TextOf(const char* text) { return text != nullptr ? text : ""; }

bool FlagsOf(std::string_view text, unsigned& flags, std::string& why) {
  why = Unreadable(text, kOptionsText);
  if (!why.empty()) return false;
  flags = 0;
  constexpr std::string_view kBlanks = " \t\r\n";
  for (std::size_t at = text.find_first_not_of(kBlanks); at != std::string_view::npos;
       at = text.find_first_not_of(kBlanks, at)) {
    const std::size_t end = std::min(text.find_first_of(kBlanks, at), text.size());
    const std::string_view word = text.substr(at, end - at);
    at = end;
    std::string_view bare = word.substr(std::min(word.find_first_not_of('-'), word.size()));
    const TOptionName* found = nullptr;
    for (const TOptionName& w : kOptionNames)
      if (std::equal(bare.begin(), bare.end(), w.Name.begin(), w.Name.end(),
                     [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a + 32 : a) == b; }))
        found = &w;
    if (found == nullptr) {
      why = "Unbekannte Option \xE2\x80\x9E" + QuoteUtf8(word) + "\xE2\x80\x9C: " + OptionWords();
      return false;
    }
    flags |= found->Option;
  }
  return true;
}

bool Options(std::string_view name, unsigned flags, TSymbologyOptions& options, std::string& why) {
  // A name the registry knows is plain ASCII: only another one is looked
  // at more closely.
  auto found = SymbologyByName(name);
  if (!found) {
    why = Unreadable(name, kSymbologyText);
    if (why.empty()) why = "Unbekannte Symbologie \xE2\x80\x9E" + QuoteUtf8(name) + "\xE2\x80\x9C";
    return false;
  }
  options.Symbology = *found;
  SetOptionBits(options, flags);
  options.KeepEntry = true;  // an entry is not changed unasked
  const unsigned taken = RowOf(*found).Options;
  for (const TOptionName& o : kOptionNames) {
    if ((flags & o.Option) == 0 || (taken & o.Option) != 0) continue;
    why = std::string(o.Name) + " gilt nur f\xC3\xBCr " + NamesTaking(o.Option);
    return false;
  }
  if ((flags & ~kAllOptions) != 0) {
    why = "Unbekannte Option";
    return false;
  }
  return true;
}

}  // namespace request
