#include "encoding/isbn.h"

#include <algorithm>
#include <array>
#include <string>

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

// What each character of a number's text reads as: a digit, X or M
// (also typed in lower case) as itself in upper case; 0 for the space and
// the hyphen, which group the text; kOther for the rest.
constexpr char kOther = 1;
constexpr auto kNumberChar = [] {
  std::array<char, 256> chars{};
  chars.fill(kOther);
  for (char c = '0'; c <= '9'; ++c) chars[static_cast<unsigned char>(c)] = c;
  for (char c : {'X', 'M'}) {
    chars[static_cast<unsigned char>(c)] = c;
    chars[static_cast<unsigned char>(c - 'A' + 'a')] = c;
  }
  chars[' '] = chars['-'] = 0;
  return chars;
}();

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

// The groups of a text, the parts between spaces that are more than
// hyphens, one after the other as views of the text: nothing is copied or
// kept.
class TGroups {
 public:
  explicit TGroups(std::string_view text) : Rest(text) {}
  bool Next(std::string_view& group) {
    for (;;) {
      const std::size_t from = Rest.find_first_not_of(' ');
      if (from == std::string_view::npos) return false;
      Rest.remove_prefix(from);
      const std::size_t to = std::min(Rest.find(' '), Rest.size());
      group = Rest.substr(0, to);
      Rest.remove_prefix(to);
      if (group.find_first_not_of('-') != std::string_view::npos) return true;
    }
  }

 private:
  std::string_view Rest;
};

// Groups as the number reads them: without their hyphens and in upper case
// ("x" as "X", "m" as "M"), one after the other. Only the first kKept
// characters are kept, which hold every number this parser takes (13
// digits and a 5-digit add-on); the length counts all of them, so that a
// longer text is refused as it was typed, without a copy of it.
class TNormalized {
 public:
  static constexpr std::size_t kKept = 18;

  void Append(std::string_view group) {
    for (char typed : group) {
      const char normal = kNumberChar[static_cast<unsigned char>(typed)];
      if (normal == 0) continue;
      const char c = normal == kOther ? typed : normal;
      if (!IsDigit(c) && !HasNonDigit) {
        HasNonDigit = true;
        NonDigit = c;
      }
      if (Size < kKept) Kept[Size] = c;
      ++Size;
    }
  }

  std::size_t size() const { return Size; }
  // The text, where it is kept whole; a longer one as its first kKept.
  std::string_view View() const { return {Kept.data(), std::min(Size, kKept)}; }

  // For AppendAddOn: the text, or for a longer one a text that it refuses
  // alike: its first non-digit (the conversion error), else kKept digits
  // (a length other than 2 or 5).
  std::string_view AddOnDigits() const {
    if (Size <= kKept) return View();
    if (HasNonDigit) return {&NonDigit, 1};
    return View();
  }

 private:
  std::array<char, kKept> Kept{};
  std::size_t Size = 0;
  bool HasNonDigit = false;
  char NonDigit = 0;
};

TNormalized Normalized(std::string_view text) {
  TNormalized n;
  n.Append(text);
  return n;
}

struct TParsed {
  std::string Twelve;   // the EAN-13 without its check digit
  char TypedCheck = 0;  // the EAN-13 check digit as typed, 0 for none
  TNormalized AddOn;
  bool HasAddOn = false;
  std::string Message;  // a refusal
};

// An ISSN and what follows it, `rest`: an issue variant, an add-on.
void Issn(std::string_view issn, TGroups rest, TParsed& p) {
  const char right = IssnCheckChar(issn.substr(0, 7));
  if (issn[7] != right) {
    p.Message = WrongCheck(right);
    return;
  }
  TNormalized variant = Normalized("00");
  std::string_view group;
  bool more = rest.Next(group);
  if (more && Digits(Normalized(group).View(), 2)) {
    variant = Normalized(group);
    more = rest.Next(group);
  }
  if (more && !p.HasAddOn) {
    p.AddOn = Normalized(group);
    p.HasAddOn = true;
    more = rest.Next(group);
  }
  if (more) {
    p.Message = std::string(kNotAnIsbn);
    return;
  }
  p.Twelve = std::string(kIssnPrefix) + std::string(issn.substr(0, 7)) + std::string(variant.View());
}

// Works over the entry where it stands: the groups are views of it, and
// what is kept of them is a few characters, whatever the entry's length.
TParsed Parse(std::string_view entry) {
  TParsed p;
  // the label
  std::string_view text = entry;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  bool issnLabel = false;
  if (text.size() >= 4) {
    std::array<char, 4> label;
    for (std::size_t i = 0; i < 4; ++i) {
      const char c = text[i];
      label[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    const std::string_view word(label.data(), 4);
    if (word == "ISBN" || word == "ISMN" || word == "ISSN") {
      issnLabel = word == "ISSN";
      text.remove_prefix(4);
      if (text.starts_with(':')) text.remove_prefix(1);
    }
  }
  // "+" always introduces the add-on
  std::string_view main = text;
  if (const std::size_t plus = text.find('+'); plus != std::string_view::npos) {
    main = text.substr(0, plus);
    p.AddOn.Append(text.substr(plus + 1));
    p.HasAddOn = true;
  }
  // The first group and the last, and how many there are.
  TGroups groups(main);
  std::string_view first, last, group;
  std::size_t count = 0;
  while (groups.Next(group)) {
    if (count++ == 0) first = group;
    last = group;
  }
  if (count == 0) {
    p.Message = MessageText(msEmptyEntry);
    return p;
  }
  for (char c : main)
    if (kNumberChar[static_cast<unsigned char>(c)] == kOther) {
      p.Message = std::string(kNotAnIsbn);
      return p;
    }

  const TNormalized head = Normalized(first);
  if (issnLabel || IssnShape(head.View())) {
    if (!IssnShape(head.View())) {
      p.Message = std::string(kNotAnIsbn);
      return p;
    }
    TGroups rest(main);
    rest.Next(group);  // the ISSN itself
    Issn(head.View(), rest, p);
    return p;
  }

  // The number is every group, or every group but a last one of 2 or 5
  // digits, the add-on; ISBN-10 and ISBN-13 end in a 1-character check
  // group when they are written in groups, so the two never mix.
  // One group is all the number has to read (the rest is spaces and
  // hyphens, which it skips).
  const TNormalized all = count == 1 ? head : Normalized(main);
  std::size_t length = all.size();
  auto known = [](std::size_t n) { return n == 13 || n == 10; };
  if (!known(length) && !p.HasAddOn && count > 1) {
    const TNormalized tail = Normalized(last);
    if ((Digits(tail.View(), 2) || Digits(tail.View(), 5)) && known(length - tail.size())) {
      p.AddOn = tail;
      p.HasAddOn = true;
      length -= tail.size();
    }
  }
  // Every number taken is kept whole (kKept covers 13 and an add-on of 5).
  const std::string_view number = all.View().substr(0, known(length) ? length : 0);
  if (number.size() == 13 && Digits(number, 13) && number.starts_with("97") && number[2] >= '7' &&
      number[2] <= '9') {
    p.Twelve = number.substr(0, 12);
    p.TypedCheck = number[12];
  } else if (number.size() == 10 && number[0] == 'M' && Digits(number.substr(1), 9)) {
    // ISMN-10: M counts as 9790, its check digit is the EAN-13's
    p.Twelve = std::string(kIsmnPrefix) + std::string(number.substr(1, 8));
    p.TypedCheck = number[9];
  } else if (number.size() == 10 && Digits(number.substr(0, 9), 9) &&
             (IsDigit(number[9]) || number[9] == 'X')) {
    const char right = Isbn10CheckChar(number.substr(0, 9));
    if (number[9] != right) {
      p.Message = WrongCheck(right);
      return p;
    }
    p.Twelve = "978" + std::string(number.substr(0, 9));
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
  if (p.HasAddOn && !AppendAddOn(p.AddOn.AddOnDigits(), true, out)) return;
  out.HasPlainLine = true;
  out.PlainLine = entry;
}
