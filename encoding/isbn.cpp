#include "encoding/isbn.h"

#include <string>
#include <vector>

#include "encoding/Ean.h"
#include "encoding/addon.h"
#include "encoding/messages.h"

namespace {

// GS1 prefixes: 978 and 979 Bookland (979 0 the ISMN), 977 the ISSN.
constexpr std::string_view kIssnPrefix = "977";
constexpr std::string_view kIsmnPrefix = "9790";

constexpr std::string_view kNotAnIsbn = MessageText(msNotAnIsbn);

std::string WrongCheck(char right) { return WrongCheckDigit(std::string(1, right)); }

// Weights from `top` down over the digits; the check character of the sum
// mod 11.
char Mod11Check(std::string_view digits, int top) {
  int sum = 0;
  for (std::size_t i = 0; i < digits.size(); ++i)
    sum += (top - static_cast<int>(i)) * (digits[i] - '0');
  const int check = (11 - sum % 11) % 11;
  return check == 10 ? 'X' : static_cast<char>('0' + check);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The entry in groups split at spaces, each without its hyphens and upper
// case ("x" as "X", "m" as "M").
std::vector<std::string> Groups(std::string_view text) {
  std::vector<std::string> groups;
  std::string group;
  for (char c : text) {
    if (c == ' ') {
      if (!group.empty()) groups.push_back(std::move(group));
      group.clear();
    } else if (c != '-') {
      group += c == 'x' ? 'X' : c == 'm' ? 'M' : c;
    }
  }
  if (!group.empty()) groups.push_back(std::move(group));
  return groups;
}

bool Digits(std::string_view s, std::size_t n) {
  if (s.size() != n) return false;
  for (char c : s)
    if (!IsDigit(c)) return false;
  return true;
}

// 8 characters, the last a digit or X: an ISSN.
bool IssnShape(std::string_view s) {
  return s.size() == 8 && Digits(s.substr(0, 7), 7) && (IsDigit(s[7]) || s[7] == 'X');
}

std::string Joined(const std::vector<std::string>& groups, std::size_t from, std::size_t to) {
  std::string s;
  for (std::size_t i = from; i < to; ++i) s += groups[i];
  return s;
}

struct TParsed {
  std::string Twelve;   // the EAN-13 without its check digit
  char TypedCheck = 0;  // the EAN-13 check digit as typed, 0 for none
  std::string AddOn;
  bool HasAddOn = false;
  std::string Message;  // a refusal
};

// An ISSN and what follows it: an issue variant, an add-on.
void Issn(std::string_view issn, const std::vector<std::string>& rest, TParsed& p) {
  const char right = IssnCheckChar(issn.substr(0, 7));
  if (issn[7] != right) {
    p.Message = WrongCheck(right);
    return;
  }
  std::string variant = "00";
  std::size_t next = 0;
  if (next < rest.size() && Digits(rest[next], 2)) variant = rest[next++];
  if (next < rest.size() && !p.HasAddOn) {
    p.AddOn = rest[next++];
    p.HasAddOn = true;
  }
  if (next != rest.size()) {
    p.Message = std::string(kNotAnIsbn);
    return;
  }
  p.Twelve = std::string(kIssnPrefix) + std::string(issn.substr(0, 7)) + variant;
}

TParsed Parse(std::string_view entry) {
  TParsed p;
  // the label
  std::string_view text = entry;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  bool issnLabel = false;
  if (text.size() >= 4) {
    std::string label(text.substr(0, 4));
    for (char& c : label)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (label == "ISBN" || label == "ISMN" || label == "ISSN") {
      issnLabel = label == "ISSN";
      text.remove_prefix(4);
      if (text.starts_with(':')) text.remove_prefix(1);
    }
  }
  // "+" always introduces the add-on
  std::string_view main = text;
  if (const std::size_t plus = text.find('+'); plus != std::string_view::npos) {
    main = text.substr(0, plus);
    for (const std::string& g : Groups(text.substr(plus + 1))) p.AddOn += g;
    p.HasAddOn = true;
  }
  const std::vector<std::string> groups = Groups(main);
  if (groups.empty()) {
    p.Message = MessageText(msEmptyEntry);
    return p;
  }
  for (const std::string& g : groups)
    for (char c : g)
      if (!IsDigit(c) && c != 'X' && c != 'M') {
        p.Message = std::string(kNotAnIsbn);
        return p;
      }

  if (issnLabel || IssnShape(groups[0])) {
    if (!IssnShape(groups[0])) {
      p.Message = std::string(kNotAnIsbn);
      return p;
    }
    Issn(groups[0], std::vector<std::string>(groups.begin() + 1, groups.end()), p);
    return p;
  }

  // The number is every group, or every group but a last one of 2 or 5
  // digits, the add-on; ISBN-10 and ISBN-13 end in a 1-character check
  // group when they are written in groups, so the two never mix.
  std::string number = Joined(groups, 0, groups.size());
  auto known = [](const std::string& n) { return n.size() == 13 || n.size() == 10; };
  if (!known(number) && !p.HasAddOn && groups.size() > 1 &&
      (Digits(groups.back(), 2) || Digits(groups.back(), 5))) {
    std::string shorter = Joined(groups, 0, groups.size() - 1);
    if (known(shorter)) {
      p.AddOn = groups.back();
      p.HasAddOn = true;
      number = std::move(shorter);
    }
  }
  if (number.size() == 13 && Digits(number, 13) && number.starts_with("97") && number[2] >= '7' &&
      number[2] <= '9') {
    p.Twelve = number.substr(0, 12);
    p.TypedCheck = number[12];
  } else if (number.size() == 10 && number[0] == 'M' && Digits(number.substr(1), 9)) {
    // ISMN-10: M counts as 9790, its check digit is the EAN-13's
    p.Twelve = std::string(kIsmnPrefix) + number.substr(1, 8);
    p.TypedCheck = number[9];
  } else if (number.size() == 10 && Digits(number.substr(0, 9), 9) &&
             (IsDigit(number[9]) || number[9] == 'X')) {
    const char right = Isbn10CheckChar(number.substr(0, 9));
    if (number[9] != right) {
      p.Message = WrongCheck(right);
      return p;
    }
    p.Twelve = "978" + number.substr(0, 9);
  } else {
    p.Message = std::string(kNotAnIsbn);
  }
  return p;
}

}  // namespace

char Isbn10CheckChar(std::string_view nine) { return Mod11Check(nine, 10); }

char IssnCheckChar(std::string_view seven) { return Mod11Check(seven, 8); }

void EncodeIsbn(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out) {
  const TParsed p = Parse(entry);
  if (!p.Message.empty()) {
    SetMessage(out, p.Message);
    out.ClearString = true;
    return;
  }
  ean13(p.Twelve, options.Demo, out);
  if (out.Kind != eoBarcode) return;
  // the check digit the builder computed stands second to last
  const char right = static_cast<char>('0' + Mod10CheckDigit(p.Twelve, 1).Digit);
  if (p.TypedCheck != 0 && p.TypedCheck != right) {
    SetMessage(out, WrongCheck(right));
    out.ClearString = true;
    return;
  }
  if (p.HasAddOn && !AppendAddOn(p.AddOn, true, out)) return;
  out.HasPlainLine = true;
  out.PlainLine = entry;
}
