#include "encoding/gs1_digital_link.h"

#include <array>
#include <vector>

#include "encoding/gs1.h"
#include "encoding/messages.h"
#include "encoding/qr.h"

namespace {

constexpr std::string_view kList = kGs1DigitalLinkFields;

// The primary keys and the qualifiers that may follow each, in their order,
// each optional; a key of two paths takes the one that holds the entry's
// qualifiers (the GTIN with 22, 10, 21, or with 235 alone).
struct TKeyPath {
  std::string_view Key;
  std::array<std::string_view, 3> Qualifiers;
};
constexpr TKeyPath kPaths[] = {
    {"01", {"22", "10", "21"}}, {"01", {"235"}},   {"8006", {"22", "10", "21"}},
    {"8013", {}},               {"8010", {"8011"}}, {"414", {"254"}},
    {"414", {"7040"}},          {"415", {}},        {"417", {"7040"}},
    {"8017", {"8019"}},         {"8018", {"8019"}}, {"255", {}},
    {"00", {}},                 {"253", {}},        {"401", {}},
    {"402", {}},                {"8003", {}},       {"8004", {}},
    {"8004", {"7040"}},
};

bool IsKey(std::string_view ai) {
  for (const TKeyPath& p : kPaths)
    if (p.Key == ai) return true;
  return false;
}

struct TElement {
  std::string_view Ai, Value;
};

// The AIs and values of a bracketed element string that ParseGs1 took.
std::vector<TElement> Elements(std::string_view entry) {
  std::vector<TElement> out;
  while (!entry.empty() && entry[0] == '(') {
    const std::size_t close = entry.find(')');
    const std::size_t next = entry.find('(', close);
    out.push_back({entry.substr(1, close - 1), entry.substr(close + 1, next - close - 1)});
    entry.remove_prefix(next == std::string_view::npos ? entry.size() : next);
  }
  return out;
}

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         c == '-' || c == '.' || c == '_';
}

void AppendEncoded(std::string& out, std::string_view value) {
  constexpr char kHex[] = "0123456789ABCDEF";
  for (char ch : value) {
    const auto c = static_cast<unsigned char>(ch);
    if (Unreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool Decoded(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return false;
    const int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return true;
}

bool DomainOk(std::string_view d) {
  std::string_view rest;
  if (d.substr(0, 8) == "https://") {
    rest = d.substr(8);
  } else if (d.substr(0, 7) == "http://") {
    rest = d.substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest[0] == '/') return false;
  for (char c : rest)
    if (c == '?' || c == '#' || c == ' ' || static_cast<unsigned char>(c) < 0x21 ||
        static_cast<unsigned char>(c) > 0x7E)
      return false;
  return true;
}

}  // namespace

void BuildGs1DigitalLink(std::string_view entry, TPayload& out) {
  out = TPayload{};
  std::vector<std::string_view> f;
  if (auto m = SplitFields(entry, kList, f)) {
    out.Message = *m;
    return;
  }
  std::string_view domain = f[dlDomain].empty() ? kGs1Resolver : f[dlDomain];
  if (!DomainOk(domain)) {
    out.Message = FieldMessage(kList, dlDomain, MessageText(msDlDomain));
    return;
  }
  while (domain.back() == '/') domain.remove_suffix(1);

  // The URI is never shorter than the element string ("(01)" becomes
  // "/01/", "(17)" "&17="): one longer than a QR Code holds is refused
  // before it is parsed.
  if (f[dlElements].size() > static_cast<std::size_t>(QrMaxCharacters("-", TQrLevel::L, false))) {
    out.Message = Message(msQrVersionLimit, {std::to_string(kQrMaxVersion)});
    return;
  }
  TGs1Data parsed;
  ParseGs1(f[dlElements], parsed, SIZE_MAX);
  if (!parsed.Ok) {
    out.Message = parsed.Message;
    return;
  }
  const std::vector<TElement> elements = Elements(f[dlElements]);

  const TElement* key = nullptr;
  for (const TElement& e : elements) {
    if (!IsKey(e.Ai)) continue;
    if (key != nullptr) {
      out.Message = Message(msDlTwoKeys, {Message(msGs1Field, {key->Ai}),
                                          Message(msGs1Field, {e.Ai})});
      return;
    }
    key = &e;
  }
  if (key == nullptr) {
    out.Message = MessageText(msDlNoKey);
    return;
  }
  // The key's path that holds the most of the entry's qualifiers.
  const TKeyPath* path = nullptr;
  int best = -1;
  for (const TKeyPath& p : kPaths) {
    if (p.Key != key->Ai) continue;
    int held = 0;
    for (const TElement& e : elements)
      for (std::string_view q : p.Qualifiers)
        held += !q.empty() && q == e.Ai ? 1 : 0;
    if (held > best) {
      best = held;
      path = &p;
    }
  }

  std::string& uri = out.Data;
  uri = domain;
  std::vector<bool> inPath(elements.size(), false);
  inPath[static_cast<std::size_t>(key - elements.data())] = true;
  const auto appendPath = [&uri](const TElement& e) {
    uri += '/';
    uri += e.Ai;
    uri += '/';
    AppendEncoded(uri, e.Value);
  };
  appendPath(*key);
  for (std::string_view q : path->Qualifiers) {
    if (q.empty()) continue;
    for (std::size_t i = 0; i < elements.size(); ++i) {
      if (elements[i].Ai != q || inPath[i]) continue;
      appendPath(elements[i]);
      inPath[i] = true;
      break;
    }
  }
  char separator = '?';
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (inPath[i]) continue;
    uri += separator;
    separator = '&';
    uri += elements[i].Ai;
    uri += '=';
    AppendEncoded(uri, elements[i].Value);
  }
  out.Ok = true;
}

bool Gs1DigitalLinkElements(std::string_view uri, std::string& elements) {
  elements.clear();
  const std::size_t query = uri.find('?');
  std::string_view path = uri.substr(0, query);
  std::string_view rest = query == std::string_view::npos ? std::string_view() : uri.substr(query + 1);
  // The path's segments; the primary key is the first AI of a key that is
  // followed by a value, the domain's own segments before it.
  std::vector<std::string_view> segments;
  const std::size_t host = path.find("//");
  if (host == std::string_view::npos) return false;
  std::size_t slash = path.find('/', host + 2);
  while (slash != std::string_view::npos) {
    const std::size_t end = path.find('/', slash + 1);
    segments.push_back(path.substr(slash + 1, end == std::string_view::npos ? end : end - slash - 1));
    slash = end;
  }
  std::size_t first = 0;
  while (first + 1 < segments.size() && !IsKey(segments[first])) ++first;
  if (first + 1 >= segments.size()) return false;
  std::string value;
  for (std::size_t i = first; i + 1 < segments.size(); i += 2) {
    if (!Decoded(segments[i + 1], value)) return false;
    elements += '(';
    elements += segments[i];
    elements += ')';
    elements += value;
  }
  while (!rest.empty()) {
    const std::size_t amp = rest.find('&');
    const std::string_view pair = rest.substr(0, amp);
    const std::size_t eq = pair.find('=');
    if (eq == std::string_view::npos || !Decoded(pair.substr(eq + 1), value)) return false;
    elements += '(';
    elements += pair.substr(0, eq);
    elements += ')';
    elements += value;
    rest.remove_prefix(amp == std::string_view::npos ? rest.size() : amp + 1);
  }
  return true;
}
