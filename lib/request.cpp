#include "lib/request.h"

#include <algorithm>
#include <optional>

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

// The words of kOptionNames and kValuedOptions for a message: "demo, post,
// check-digit, pad, ecc=... oder eci=...".
std::string OptionWords() {
  std::string words;
  const std::size_t count = kOptionNames.size() + kValuedOptions.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) words += i + 1 == count ? " oder " : ", ";
    if (i < kOptionNames.size()) {
      words += kOptionNames[i].Name;
    } else {
      words += kValuedOptions[i - kOptionNames.size()].Name;
      words += "=...";
    }
  }
  return words;
}

std::string Lowered(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return lower;
}

}  // namespace

namespace request {

std::string_view TextOf(const char* text, std::size_t length) {
  return text != nullptr ? std::string_view(text, length) : std::string_view();
}
std::string_view TextOf(const char* text) { return text != nullptr ? text : ""; }

bool FlagsOf(std::string_view text, unsigned& flags, std::string& why) {
  TOptionWords words;
  const bool ok = WordsOf(text, words, why);
  flags = words.Flags;
  return ok;
}

bool WordsOf(std::string_view text, TOptionWords& words, std::string& why) {
  why = Unreadable(text, kOptionsText);
  if (!why.empty()) return false;
  words = {};
  constexpr std::string_view kBlanks = " \t\r\n";
  for (std::size_t at = text.find_first_not_of(kBlanks); at != std::string_view::npos;
       at = text.find_first_not_of(kBlanks, at)) {
    const std::size_t end = std::min(text.find_first_of(kBlanks, at), text.size());
    const std::string_view word = text.substr(at, end - at);
    at = end;
    std::string_view bare = word.substr(std::min(word.find_first_not_of('-'), word.size()));
    const std::size_t equals = bare.find('=');
    if (equals != std::string_view::npos) {
      const std::string name = Lowered(bare.substr(0, equals));
      const std::string_view value = bare.substr(equals + 1);
      const std::optional<TValuedOption> valued = ValuedOptionByName(name);
      if (!valued) {
        why = "Unbekannte Option \xE2\x80\x9E" + QuoteUtf8(word) + "\xE2\x80\x9C: " + OptionWords();
        return false;
      }
      if (!SetValue(words.Values, *valued, value)) {
        why = name + " nimmt " + ValuesInWords(*valued) + ", nicht \xE2\x80\x9E" +
              QuoteUtf8(value) + "\xE2\x80\x9C";
        return false;
      }
      words.Given |= ValuedBit(*valued);
      continue;
    }
    const TOptionName* found = nullptr;
    for (const TOptionName& w : kOptionNames)
      if (std::equal(bare.begin(), bare.end(), w.Name.begin(), w.Name.end(),
                     [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a + 32 : a) == b; }))
        found = &w;
    if (found == nullptr) {
      why = "Unbekannte Option \xE2\x80\x9E" + QuoteUtf8(word) + "\xE2\x80\x9C: " + OptionWords();
      return false;
    }
    words.Flags |= found->Option;
  }
  return true;
}

bool Options(std::string_view name, const TOptionWords& words, TSymbologyOptions& options,
             std::string& why) {
  if (!Options(name, words.Flags, options, why)) return false;
  for (const TValuedOptionRow& row : kValuedOptions) {
    if ((words.Given & ValuedBit(row.Option)) == 0) continue;
    if ((RowOf(options.Symbology).Valued & ValuedBit(row.Option)) == 0) {
      why = std::string(row.Name) + " gilt nur f\xC3\xBC" "r " + NamesTaking(row.Option);
      return false;
    }
  }
  options.Values = words.Values;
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
