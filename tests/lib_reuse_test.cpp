// libbarfont's calls for many entries in a row: barfont_encode_into,
// barfont_encode_to and barfont_encode_record give what barfont_encode
// gives, whatever the result held before; a warm result or thread
// allocates nothing, a result of barfont_encode is one allocation, and a
// thread does not keep what a long entry took; and what the encoders take
// of memory for a long entry.
#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <tuple>
#include <vector>

#include "barfont.h"
#include "encoding/symbology.h"

namespace {
std::atomic<long> allocations{0};
// The bytes allocated and not yet freed, and the most there were at once.
std::atomic<long long> liveBytes{0}, peakBytes{0};

void Allocated(void* p) {
  const long long now = liveBytes += static_cast<long long>(malloc_usable_size(p));
  long long peak = peakBytes;
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
  }
}

// Out of line, so that the compiler sees no operator new's memory reach
// std::free.
[[gnu::noinline]] void Free(void* p) noexcept {
  if (p != nullptr) liveBytes -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);
}
}  // namespace

// Counts every allocation of the process, the library's included: its
// operator new resolves to these, with the bytes each holds. Each form
// that frees is replaced with them, so that what they allocate never
// reaches another one.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p != nullptr) Allocated(p);
  return p;
}
void* operator new(std::size_t size) {
  if (void* p = operator new(size, std::nothrow)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return operator new(size, std::nothrow);
}
void operator delete(void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }

namespace {

struct TCall {
  const char* Symbology;
  unsigned Options;
  std::string Entry;
};

// Every kind of result, long texts after short and the other way round.
const std::vector<TCall> kCalls = {
    {"ean", 0, "400638133393"},
    {"code128", 0, "HELLO world 1234567890 and some more text"},
    {"ean128", 0, "(01)09501101530003(17)261231(10)AB12"},
    {"code128c", BARFONT_PAD, "12345"},
    {"2of5", BARFONT_CHECK_DIGIT, "1234567"},
    {"ean", 0, "12"},
    {"code39", 0, "abc"},
    {"ean", 0, "12a4567"},
    {"code128b", 0, "\xC3\xBC\xC4\x80"},
    {"qr", 0, "1"},
    {"upca", BARFONT_DEMO, "03600029145"},
    {"code128", 0, ""},
};

std::string Text(const char* text, std::size_t length) { return std::string(text, length); }

// The length of the longest run of whole UTF-8 characters at the start of
// `text` that takes at most `room` bytes; a lead byte tells its sequence's
// length (0xxxxxxx 1, 110xxxxx 2, 1110xxxx 3, 11110xxx 4).
std::size_t WholeCharacters(const std::string& text, std::size_t room) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (at + n > room) break;
    at += n;
  }
  return at;
}

TEST(LibReuse, EncodeIntoAndToGiveWhatEncodeGives) {
  barfont_result* reused = barfont_result_new();
  ASSERT_NE(reused, nullptr);
  for (int round = 0; round < 2; ++round)
    for (const TCall& c : kCalls) {
      SCOPED_TRACE(std::string(c.Symbology) + " " + c.Entry);
      barfont_result* fresh =
          barfont_encode(c.Symbology, c.Options, c.Entry.data(), c.Entry.size());
      const barfont_kind kind =
          barfont_encode_into(reused, c.Symbology, c.Options, c.Entry.data(), c.Entry.size());
      EXPECT_EQ(kind, barfont_result_kind(fresh));
      EXPECT_EQ(barfont_result_kind(reused), barfont_result_kind(fresh));
      std::size_t a = 0, b = 0;
      const char* ta = barfont_result_bar_text(reused, &a);
      const char* tb = barfont_result_bar_text(fresh, &b);
      EXPECT_EQ(Text(ta, a), Text(tb, b));
      ta = barfont_result_readable(reused, &a);
      tb = barfont_result_readable(fresh, &b);
      EXPECT_EQ(Text(ta, a), Text(tb, b));
      ta = barfont_result_new_entry(reused, &a);
      tb = barfont_result_new_entry(fresh, &b);
      EXPECT_EQ(Text(ta, a), Text(tb, b));
      EXPECT_STREQ(barfont_result_message(reused), barfont_result_message(fresh));
      EXPECT_STREQ(barfont_result_face(reused), barfont_result_face(fresh));
      EXPECT_EQ(barfont_result_size(reused), barfont_result_size(fresh));
      EXPECT_EQ(barfont_result_has_plain_line(reused), barfont_result_has_plain_line(fresh));
      EXPECT_EQ(barfont_result_entry_changed(reused), barfont_result_entry_changed(fresh));
      EXPECT_EQ(barfont_result_clear_string(reused), barfont_result_clear_string(fresh));

      // The buffer: the whole text where it fits, cut with a NUL where not.
      const std::string whole = barfont_result_kind(fresh) == BARFONT_KIND_BARCODE
                                    ? barfont_result_bar_text(fresh, nullptr)
                                    : barfont_result_message(fresh);
      char buffer[4096];  // a QR Code of the sample is some 500 bytes
      barfont_kind toKind = BARFONT_KIND_BARCODE;
      EXPECT_EQ(barfont_encode_to(c.Symbology, c.Options, c.Entry.data(), c.Entry.size(), buffer,
                                  sizeof buffer, &toKind),
                whole.size());
      EXPECT_EQ(toKind, barfont_result_kind(fresh));
      EXPECT_EQ(std::string(buffer), whole);
      // Smaller buffers: the whole characters that fit, never part of one.
      for (std::size_t size = 1; size <= whole.size(); ++size) {
        std::vector<char> small(size, 'x');
        EXPECT_EQ(barfont_encode_to(c.Symbology, c.Options, c.Entry.data(), c.Entry.size(),
                                    small.data(), size, nullptr),
                  whole.size());
        EXPECT_EQ(std::string(small.data()), whole.substr(0, WholeCharacters(whole, size - 1)))
            << size;
      }
      barfont_result_free(fresh);
    }
  barfont_result_free(reused);
  EXPECT_EQ(barfont_encode_into(nullptr, "ean", 0, "1234567", 7), BARFONT_KIND_USAGE_ERROR);
  barfont_result* ean8 = barfont_encode("ean", 0, "1234567", 7);
  std::size_t length = 0;
  barfont_result_bar_text(ean8, &length);
  EXPECT_EQ(barfont_encode_to("ean", 0, "1234567", 7, nullptr, 0, nullptr), length);
  barfont_result_free(ean8);
}

// Every field of a result, to be compared whole: the kind, size,
// has_plain_line, entry_changed, clear_string, lines, matrix rows and
// columns; bar_text, face, readable, message, new_entry.
using TFields = std::tuple<int, int, int, int, int, int, int, int, std::string, std::string,
                           std::string, std::string, std::string>;

TFields FieldsOf(const barfont_result* r) {
  std::size_t n[3] = {};
  const char* bar = barfont_result_bar_text(r, &n[0]);
  const char* readable = barfont_result_readable(r, &n[1]);
  const char* entry = barfont_result_new_entry(r, &n[2]);
  return {barfont_result_kind(r),         barfont_result_size(r),
          barfont_result_has_plain_line(r), barfont_result_entry_changed(r),
          barfont_result_clear_string(r), barfont_result_lines(r),
          barfont_result_matrix_rows(r),  barfont_result_matrix_columns(r),
          Text(bar, n[0]),                barfont_result_face(r),
          Text(readable, n[1]),           barfont_result_message(r),
          Text(entry, n[2])};
}

TFields FieldsOf(const barfont_record& r) {
  return {r.kind,
          r.size,
          r.has_plain_line,
          r.entry_changed,
          r.clear_string,
          r.lines,
          r.matrix_rows,
          r.matrix_columns,
          Text(r.bar_text, r.bar_text_length),
          Text(r.face, r.face_length),
          Text(r.readable, r.readable_length),
          Text(r.message, r.message_length),
          Text(r.new_entry, r.new_entry_length)};
}

// The option words of `flags`, as barfont_encode_n takes them.
std::string Words(unsigned flags) {
  std::string words;
  for (const auto& [bit, word] : {std::pair{BARFONT_DEMO, "demo"}, std::pair{BARFONT_POST, "post"},
                                  std::pair{BARFONT_CHECK_DIGIT, "check-digit"},
                                  std::pair{BARFONT_PAD, "pad"}})
    if ((flags & bit) != 0) words += std::string(words.empty() ? "" : " ") + word;
  return words;
}

size_t Record(const TCall& c, barfont_record* record, char* buffer, std::size_t size) {
  const std::string words = Words(c.Options);
  return barfont_encode_record(c.Symbology, std::strlen(c.Symbology), words.data(), words.size(),
                               c.Entry.data(), c.Entry.size(), record, buffer, size);
}

TEST(LibRecord, EveryFieldAsEncodeGivesIt) {
  for (int round = 0; round < 2; ++round)
    for (const TCall& c : kCalls) {
      SCOPED_TRACE(std::string(c.Symbology) + " " + c.Entry);
      barfont_result* fresh =
          barfont_encode(c.Symbology, c.Options, c.Entry.data(), c.Entry.size());
      const TFields want = FieldsOf(fresh);
      barfont_result_free(fresh);

      std::vector<char> buffer(4096, 'x');
      barfont_record record;
      const std::size_t need = Record(c, &record, buffer.data(), buffer.size());
      ASSERT_LE(need, buffer.size());
      EXPECT_EQ(FieldsOf(record), want);
      for (auto [text, length] : {std::pair{record.bar_text, record.bar_text_length},
                                  std::pair{record.readable, record.readable_length},
                                  std::pair{record.message, record.message_length}})
        if (length > 0) {
          EXPECT_TRUE(text >= buffer.data() && text + length < buffer.data() + need);
        }
      EXPECT_EQ(Record(c, nullptr, nullptr, 0), need);

      // Exactly the room asked for is enough; a byte less writes nothing
      // and gives the numbers alone.
      std::vector<char> exact(need, 'x');
      EXPECT_EQ(Record(c, &record, exact.data(), exact.size()), need);
      EXPECT_EQ(FieldsOf(record), want);
      std::vector<char> short_(need - 1, 'x');
      EXPECT_EQ(Record(c, &record, short_.data(), short_.size()), need);
      EXPECT_EQ(short_, std::vector<char>(need - 1, 'x'));
      TFields numbers = want;
      std::get<8>(numbers) = std::get<9>(numbers) = std::get<10>(numbers) =
          std::get<11>(numbers) = std::get<12>(numbers) = "";
      EXPECT_EQ(FieldsOf(record), numbers);
    }
}

TEST(LibRecord, AnUnreadableOptionTextIsAUsageError) {
  barfont_record record;
  char buffer[256];
  ASSERT_GT(barfont_encode_record("ean", 3, "demo \xFF", 6, "1234567", 7, &record, buffer,
                                  sizeof buffer),
            0u);
  EXPECT_EQ(record.kind, BARFONT_KIND_USAGE_ERROR);
  EXPECT_EQ(Text(record.message, record.message_length),
            "Der Text der Optionen ist kein g\xC3\xBCltiges UTF-8");
  EXPECT_EQ(record.bar_text_length, 0u);
}

// barfont_encode_into takes a result of barfont_encode as well as one of
// barfont_result_new.
TEST(LibReuse, EncodeIntoAResultOfEncode) {
  barfont_result* r = barfont_encode("code39", 0, "ABC", 3);
  for (const TCall& c : kCalls) {
    SCOPED_TRACE(std::string(c.Symbology) + " " + c.Entry);
    barfont_result* fresh =
        barfont_encode(c.Symbology, c.Options, c.Entry.data(), c.Entry.size());
    barfont_encode_into(r, c.Symbology, c.Options, c.Entry.data(), c.Entry.size());
    EXPECT_EQ(FieldsOf(r), FieldsOf(fresh));
    barfont_result_free(fresh);
  }
  barfont_result_free(r);
}

TEST(LibReuse, AResultOfEncodeIsOneAllocation) {
  char buffer[4096];
  barfont_record record;
  for (const TCall& c : kCalls) {
    barfont_result_free(barfont_encode(c.Symbology, c.Options, c.Entry.data(), c.Entry.size()));
    Record(c, &record, buffer, sizeof buffer);
  }
  // The one-dimensional barcodes: a refusal's message is put together as
  // it is made, a two-dimensional symbol's matrix is built anew.
  for (const TCall& c : kCalls) {
    SCOPED_TRACE(std::string(c.Symbology) + " " + c.Entry);
    long before = allocations;
    barfont_result* r = barfont_encode(c.Symbology, c.Options, c.Entry.data(), c.Entry.size());
    if (barfont_result_kind(r) != BARFONT_KIND_BARCODE || barfont_symbology_is_matrix(c.Symbology)) {
      barfont_result_free(r);
      continue;
    }
    EXPECT_EQ(allocations - before, 1);
    barfont_result_free(r);
    before = allocations;
    Record(c, &record, buffer, sizeof buffer);
    EXPECT_EQ(allocations - before, 0);
  }
}

// What a long entry took is given back when the call returns: the thread
// keeps no more than it does for short ones.
TEST(LibReuse, AThreadGivesBackWhatALongEntryTook) {
  const std::string entry(1 << 20, '1');
  char buffer[64];
  barfont_result_free(barfont_encode("code128", 0, "1", 1));
  const long long before = liveBytes;
  barfont_result_free(barfont_encode("code128", 0, entry.data(), entry.size()));
  EXPECT_LE(liveBytes - before, 0);
  barfont_encode_to("code128", 0, entry.data(), entry.size(), buffer, sizeof buffer, nullptr);
  EXPECT_LE(liveBytes - before, 0);
  barfont_encode_record("code128", 7, nullptr, 0, entry.data(), entry.size(), nullptr, nullptr, 0);
  EXPECT_LE(liveBytes - before, 0);
}

TEST(LibReuse, AWarmResultAllocatesNothing) {
  const TCall warm[] = {
      {"ean", 0, "400638133393"},
      {"code128", 0, "HELLO world 1234567890"},
      {"ean128", 0, "(01)09501101530003(17)261231(10)AB12"},
      {"code128b", 0, "Hello, world"},
      {"2of5", BARFONT_CHECK_DIGIT, "1234567"},
  };
  barfont_result* r = barfont_result_new();
  char buffer[256];
  for (const TCall& c : warm) {
    barfont_encode_into(r, c.Symbology, c.Options, c.Entry.data(), c.Entry.size());
    barfont_encode_to(c.Symbology, c.Options, c.Entry.data(), c.Entry.size(), buffer, sizeof buffer,
                      nullptr);
  }
  const long before = allocations;
  for (int n = 0; n < 100; ++n)
    for (const TCall& c : warm) {
      EXPECT_EQ(barfont_encode_into(r, c.Symbology, c.Options, c.Entry.data(), c.Entry.size()),
                BARFONT_KIND_BARCODE);
      barfont_encode_to(c.Symbology, c.Options, c.Entry.data(), c.Entry.size(), buffer,
                        sizeof buffer, nullptr);
    }
  EXPECT_EQ(allocations - before, 0);
  barfont_result_free(r);
}

// A long entry takes each encoder at most twice its own size and 64 KiB
// at the peak, the outcome's strings included: no copy per group, word or
// character. Each row's entries: its sample, its sample and a space, "1 "
// (groups of one digit), digits, letters, element strings, repeated to
// 1 MiB.
TEST(EncoderMemory, ALongEntryTakesAtMostTwiceItsSize) {
  constexpr std::size_t kEntry = 1 << 20;
  constexpr long long kBound = 2 * static_cast<long long>(kEntry) + 64 * 1024;
  for (const TSymbologyRow& row : kSymbologies) {
    for (std::string unit : {std::string(row.Sample), std::string(row.Sample) + " ",
                             std::string("1 "), std::string("1"), std::string("A"),
                             std::string("(01)"), std::string("-")}) {
      std::string entry;
      entry.reserve(kEntry);
      while (entry.size() + unit.size() <= kEntry) entry += unit;
      TSymbologyOptions options;
      options.Symbology = row.Symbology;
      TEncodeOutcome outcome;
      const long long before = liveBytes;
      peakBytes = before;
      Encode(entry, options, outcome);
      EXPECT_LE(peakBytes - before, kBound)
          << row.Name << " on \"" << unit << "\" repeated to " << entry.size() << " bytes";
    }
  }
}

}  // namespace

namespace {

// The fields of a row of several, in UTF-8, for the callers that name them.
TEST(SymbologyFields, GermanNamesInUtf8) {
  EXPECT_STREQ(barfont_symbology_fields("gs1dl"), "Elementstring; Domain");
  EXPECT_EQ(std::string(barfont_symbology_fields("epcqr")).substr(0, 17), "Empf\xC3\xA4nger; IBAN;");
  EXPECT_STREQ(barfont_symbology_fields("qr"), "");
  EXPECT_EQ(barfont_symbology_fields("nosuchcode"), nullptr);
  EXPECT_EQ(barfont_symbology_fields(nullptr), nullptr);
}

}  // namespace
