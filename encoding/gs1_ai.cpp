#include "encoding/gs1_ai.h"

#include <algorithm>

namespace {

// A row as written in the table: the AI or range ("3100-3105") and its
// components, each a set letter, a length ("6" fixed, "..20" up to 20), an
// optional check ("c" modulo 10, "d" date with day 00, "D" date) and "[ ]"
// around an optional part.
struct TRow {
  std::string_view Ai;
  std::string_view Format;
};

constexpr unsigned Number(std::string_view digits) {
  unsigned n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') throw "AI: digits only";
    n = n * 10 + static_cast<unsigned>(c - '0');
  }
  return n;
}

constexpr TGs1Ai Parse(TRow row) {
  TGs1Ai ai;
  const std::size_t dash = row.Ai.find('-');
  const std::string_view first = row.Ai.substr(0, dash);
  const std::string_view last = dash == std::string_view::npos ? first : row.Ai.substr(dash + 1);
  if (first.size() < 2 || first.size() > 4 || last.size() != first.size())
    throw "AI: 2 to 4 digits";
  ai.First = static_cast<unsigned short>(Number(first));
  ai.Last = static_cast<unsigned short>(Number(last));
  ai.Digits = static_cast<unsigned char>(first.size());
  std::string_view f = row.Format;
  while (!f.empty()) {
    if (ai.PartCount == ai.Parts.size()) throw "format: too many parts";
    TGs1Part& part = ai.Parts[ai.PartCount++];
    part.Optional = f.front() == '[';
    if (part.Optional) f.remove_prefix(1);
    const std::size_t set = std::string_view("NXYZ").find(f.front());  // TGs1Part::Set's order
    if (set == std::string_view::npos) throw "format: set N, X, Y or Z";
    part.Chars = static_cast<TGs1Part::Set>(set);
    f.remove_prefix(1);
    const bool variable = f.starts_with("..");
    if (variable) f.remove_prefix(2);
    std::size_t n = 0;
    while (n < f.size() && f[n] >= '0' && f[n] <= '9') ++n;
    part.Max = static_cast<unsigned char>(Number(f.substr(0, n)));
    part.Min = variable ? 1 : part.Max;
    f.remove_prefix(n);
    if (!f.empty() && (f.front() == 'c' || f.front() == 'd' || f.front() == 'D')) {
      part.Rule = f.front() == 'c'   ? TGs1Part::gcMod10
                  : f.front() == 'd' ? TGs1Part::gcDate
                                     : TGs1Part::gcDateOnly;
      f.remove_prefix(1);
    }
    if (part.Optional) {
      if (f.empty() || f.front() != ']') throw "format: ] missing";
      f.remove_prefix(1);
    }
    if (!f.empty()) {
      if (f.front() != ' ') throw "format: parts apart by one blank";
      f.remove_prefix(1);
    }
  }
  if (ai.PartCount == 0) throw "format: no part";
  unsigned min = 0, max = 0;
  for (std::size_t i = 0; i < ai.PartCount; ++i) {
    if (!ai.Parts[i].Optional) min += ai.Parts[i].Min;
    max += ai.Parts[i].Max;
  }
  if (max > 255) throw "format: longer than 255";
  ai.MinData = static_cast<unsigned char>(min);
  ai.MaxData = static_cast<unsigned char>(max);
  return ai;
}

// The AIs by number, with their data's sets, lengths, check digits and
// dates. Source: GS1 General Specifications, section 3.2 (the AI table), in
// the component form of GS1's Barcode Syntax Dictionary (2026 edition);
// checks the dictionary names other than check digits and dates (country
// codes, IBAN, coupon syntax ...) are left to the systems that read the data.
// clang-format off
constexpr TRow kRows[] = {
    {"00", "N18c"},
    {"01-03", "N14c"},
    {"10", "X..20"},
    {"11-13", "N6d"},
    {"15-17", "N6d"},
    {"20", "N2"},
    {"21-22", "X..20"},
    {"235", "X..28"},
    {"240-241", "X..30"},
    {"242", "N..6"},
    {"243", "X..20"},
    {"250-251", "X..30"},
    {"253", "N13c [X..17]"},
    {"254", "X..20"},
    {"255", "N13c [N..12]"},
    {"30", "N..8"},
    {"3100-3105", "N6"}, {"3110-3115", "N6"}, {"3120-3125", "N6"}, {"3130-3135", "N6"},
    {"3140-3145", "N6"}, {"3150-3155", "N6"}, {"3160-3165", "N6"}, {"3200-3205", "N6"},
    {"3210-3215", "N6"}, {"3220-3225", "N6"}, {"3230-3235", "N6"}, {"3240-3245", "N6"},
    {"3250-3255", "N6"}, {"3260-3265", "N6"}, {"3270-3275", "N6"}, {"3280-3285", "N6"},
    {"3290-3295", "N6"}, {"3300-3305", "N6"}, {"3310-3315", "N6"}, {"3320-3325", "N6"},
    {"3330-3335", "N6"}, {"3340-3345", "N6"}, {"3350-3355", "N6"}, {"3360-3365", "N6"},
    {"3370-3375", "N6"}, {"3400-3405", "N6"}, {"3410-3415", "N6"}, {"3420-3425", "N6"},
    {"3430-3435", "N6"}, {"3440-3445", "N6"}, {"3450-3455", "N6"}, {"3460-3465", "N6"},
    {"3470-3475", "N6"}, {"3480-3485", "N6"}, {"3490-3495", "N6"}, {"3500-3505", "N6"},
    {"3510-3515", "N6"}, {"3520-3525", "N6"}, {"3530-3535", "N6"}, {"3540-3545", "N6"},
    {"3550-3555", "N6"}, {"3560-3565", "N6"}, {"3570-3575", "N6"}, {"3600-3605", "N6"},
    {"3610-3615", "N6"}, {"3620-3625", "N6"}, {"3630-3635", "N6"}, {"3640-3645", "N6"},
    {"3650-3655", "N6"}, {"3660-3665", "N6"}, {"3670-3675", "N6"}, {"3680-3685", "N6"},
    {"3690-3695", "N6"},
    {"37", "N..8"},
    {"3900-3909", "N..15"},
    {"3910-3919", "N3 N..15"},
    {"3920-3929", "N..15"},
    {"3930-3939", "N3 N..15"},
    {"3940-3943", "N4"},
    {"3950-3955", "N6"},
    {"400-401", "X..30"},
    {"402", "N17c"},
    {"403", "X..30"},
    {"410-417", "N13c"},
    {"420", "X..20"},
    {"421", "N3 X..9"},
    {"422", "N3"},
    {"423", "N3 [N3] [N3] [N3] [N3]"},
    {"424", "N3"},
    {"425", "N3 [N3] [N3] [N3] [N3]"},
    {"426", "N3"},
    {"427", "X..3"},
    {"4300-4301", "X..35"},
    {"4302-4306", "X..70"},
    {"4307", "X2"},
    {"4308", "X..30"},
    {"4309", "N10 N10"},
    {"4310-4311", "X..35"},
    {"4312-4316", "X..70"},
    {"4317", "X2"},
    {"4318", "X..20"},
    {"4319", "X..30"},
    {"4320", "X..35"},
    {"4321-4323", "N1"},
    {"4324-4325", "N6d N4"},
    {"4326", "N6D"},
    {"4330-4333", "N6 [X1]"},
    {"7001", "N13"},
    {"7002", "X..30"},
    {"7003", "N6D N4"},
    {"7004", "N..4"},
    {"7005", "X..12"},
    {"7006", "N6D"},
    {"7007", "N6D [N6D]"},
    {"7008", "X..3"},
    {"7009", "X..10"},
    {"7010", "X..2"},
    {"7011", "N6D [N4]"},
    {"7020-7022", "X..20"},
    {"7023", "X..30"},
    {"7030-7039", "N3 X..27"},
    {"7040", "N1 X1 X1 X1"},
    {"7041", "X..4"},
    {"710-717", "X..20"},
    {"7230-7239", "X2 X..28"},
    {"7240", "X..20"},
    {"7241", "N2"},
    {"7242", "X..25"},
    {"7250", "N8"},
    {"7251", "N8 N4"},
    {"7252", "N1"},
    {"7253-7254", "X..40"},
    {"7255", "X..10"},
    {"7256", "X..90"},
    {"7257", "X..70"},
    {"7258", "X3"},
    {"7259", "X..40"},
    {"8001", "N4 N5 N3 N1 N1"},
    {"8002", "X..20"},
    {"8003", "N1 N13c [X..16]"},
    {"8004", "X..30"},
    {"8005", "N6"},
    {"8006", "N14c N4"},
    {"8007", "X..34"},
    {"8008", "N6D N2 [N2] [N2]"},
    {"8009", "X..50"},
    {"8010", "Y..30"},
    {"8011", "N..12"},
    {"8012", "X..20"},
    {"8013-8014", "X..25"},
    {"8017-8018", "N18c"},
    {"8019", "N..10"},
    {"8020", "X..25"},
    {"8026", "N14c N4"},
    {"8030", "Z..90"},
    {"8040-8041", "N15"},
    {"8042", "N32"},
    {"8043", "N18 [N..2]"},
    {"8110", "X..70"},
    {"8111", "N4"},
    {"8112", "X..70"},
    {"8200", "X..70"},
    {"90", "X..30"},
    {"91-99", "X..90"},
};
// clang-format on

constexpr auto kAis = [] {
  std::array<TGs1Ai, std::size(kRows)> ais{};
  for (std::size_t i = 0; i < ais.size(); ++i) ais[i] = Parse(kRows[i]);
  return ais;
}();

// The first two digits of the element strings with a predefined length
// (GS1 General Specifications, 5.10.1): no FNC1 needs to follow their field.
constexpr std::string_view kPredefined[] = {"00", "01", "02", "03", "04", "11", "12", "13",
                                            "14", "15", "16", "17", "18", "19", "20", "31",
                                            "32", "33", "34", "35", "36", "41"};

}  // namespace

const TGs1Ai* FindGs1Ai(std::string_view ai) {
  if (ai.size() < 2 || ai.size() > 4) return nullptr;
  unsigned n = 0;
  for (char c : ai) {
    if (c < '0' || c > '9') return nullptr;
    n = n * 10 + static_cast<unsigned>(c - '0');
  }
  // The rows whose AIs begin with each two digits lie from First to Last of
  // that prefix's entry: the search looks there alone, in table order.
  struct TSpan {
    unsigned short First = 0, Last = 0;  // rows; Last past the end when none
  };
  static constexpr auto kByPrefix = [] {
    std::array<TSpan, 100> spans{};
    for (TSpan& span : spans) span = {static_cast<unsigned short>(kAis.size()), 0};
    for (std::size_t row = 0; row < kAis.size(); ++row) {
      unsigned scale = 1;
      for (unsigned d = 2; d < kAis[row].Digits; ++d) scale *= 10;
      for (unsigned p = kAis[row].First / scale; p <= kAis[row].Last / scale; ++p) {
        spans[p].First = std::min(spans[p].First, static_cast<unsigned short>(row));
        spans[p].Last = std::max(spans[p].Last, static_cast<unsigned short>(row + 1));
      }
    }
    return spans;
  }();
  unsigned scale = 1;
  for (std::size_t d = 2; d < ai.size(); ++d) scale *= 10;
  const TSpan span = kByPrefix[n / scale];
  for (std::size_t row = span.First; row < span.Last; ++row) {
    const TGs1Ai& a = kAis[row];
    if (a.Digits == ai.size() && a.First <= n && n <= a.Last) return &a;
  }
  return nullptr;
}

bool Gs1PredefinedLength(std::string_view ai) {
  // kPredefined as a set of the numbers 0-99.
  static constexpr auto kPredefinedSet = [] {
    std::array<bool, 100> set{};
    for (std::string_view p : kPredefined)
      set[static_cast<std::size_t>((p[0] - '0') * 10 + (p[1] - '0'))] = true;
    return set;
  }();
  if (ai.size() < 2) return false;
  const unsigned high = static_cast<unsigned char>(ai[0]) - unsigned{'0'};
  const unsigned low = static_cast<unsigned char>(ai[1]) - unsigned{'0'};
  return high <= 9 && low <= 9 && kPredefinedSet[high * 10 + low];
}
