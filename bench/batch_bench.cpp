// Lines per second of RunBatch for every batch symbology with its options,
// in each output form (plain UTF-8, --raw, --json), and in the same run the
// ratio to a framing loop over the same input: read a block, split it into
// lines, copy each with two characters added, write. The framing loop is
// what any line filter must at least do, so the ratio says how much the
// encoding costs on top, and it holds on a busy machine where a time does
// not. Each iteration times both, in alternating order, in processor time;
// the input is a million generated lines in a memfd (ten thousand for a
// two-dimensional symbology, whose symbols take a thousand times as long),
// the output goes to /dev/null.
//
//   taskset -c 2 build/bin/barfont_bench_batch --benchmark_repetitions=5
//     --benchmark_report_aggregates_only=true --benchmark_counters_tabular=true
//
// "lines/s" is the batch command's rate, "ratio" its time over the framing
// loop's (lower is better), "frame/s" the framing loop's rate.
//
// The library's calls, barfont_encode (a result of its own, read and
// freed), barfont_encode_to into a buffer and barfont_encode_into a reused
// result, are measured the same way on the same entries (already in
// memory), against the batch command's plain output: "calls/s" and "ratio"
// are then the calls' rate and their time over the batch's, "batch/s" the
// batch's rate.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "barfont.h"
#include "batch/block.h"
#include "batch/run.h"
#include "encoding/symbology.h"

namespace {

constexpr int kLines = 1'000'000;
constexpr int kMatrixLines = 10'000;

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kCode39 = charmap::kCode39Data;  // the data characters
// " ".."~" and " ".."_"
constexpr std::string_view kPrintable =
    " !\"#$%&'()*+,-./"
    "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
constexpr std::string_view kUpperPrintable = kPrintable.substr(0, '_' - ' ' + 1);
static_assert(kPrintable.size() == 95 && kUpperPrintable.back() == '_');

using TRng = std::mt19937;

std::string Random(TRng& rng, int length, std::string_view alphabet) {
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string text;
  for (int k = 0; k < length; ++k) text += alphabet[pick(rng)];
  return text;
}

// `digits` followed by their GS1 check digit: from the right, weights 3,
// 1, 3, ...; the digit makes the sum a multiple of 10.
std::string WithCheckDigit(std::string digits) {
  int sum = 0;
  int weight = 3;
  for (auto c = digits.rbegin(); c != digits.rend(); ++c, weight = 4 - weight)
    sum += weight * (*c - '0');
  digits += static_cast<char>('0' + (10 - sum % 10) % 10);
  return digits;
}

// A GS1 element string as labels carry it: GTIN, best-before date, batch.
std::string Gs1Entry(TRng& rng) {
  std::uniform_int_distribution<int> month(1, 12), day(1, 28);
  char date[8];
  std::snprintf(date, sizeof date, "%02d%02d", month(rng), day(rng));
  std::string entry = "(01)";
  entry += WithCheckDigit(Random(rng, 13, kDigits));
  entry += "(17)";
  entry += Random(rng, 2, kDigits);
  entry += date;
  entry += "(10)";
  entry += Random(rng, 6, kCode39.substr(0, 36));
  return entry;
}

// A Latin-1 byte as its two UTF-8 bytes, as the batch command reads it.
void AppendLatin1(std::string& text, unsigned char c) {
  text += static_cast<char>(0xC0 | c >> 6);
  text += static_cast<char>(0x80 | (c & 0x3F));
}

// 20 printable ASCII characters of which `count` at random places are
// Latin-1 (German umlauts and ß, or any of 0xA0-0xFF); with `twin` the
// same entry with those replaced by ASCII letters, its ASCII twin.
std::string Latin1Entry(TRng& rng, int count, bool umlauts, bool twin) {
  constexpr int kLength = 20;
  constexpr unsigned char kUmlauts[] = {0xE4, 0xF6, 0xFC, 0xC4, 0xD6, 0xDC, 0xDF};
  const std::string ascii = Random(rng, kLength, kPrintable);
  std::vector<bool> latin1(kLength, false);
  std::uniform_int_distribution<int> place(0, kLength - 1);
  for (int k = 0; k < count;) {
    const int at = place(rng);
    if (!latin1[static_cast<std::size_t>(at)]) latin1[static_cast<std::size_t>(at)] = true, ++k;
  }
  std::uniform_int_distribution<int> pick(0, umlauts ? 6 : 0xFF - 0xA0);
  std::string text;
  for (int i = 0; i < kLength; ++i) {
    if (!latin1[static_cast<std::size_t>(i)]) {
      text += ascii[static_cast<std::size_t>(i)];
      continue;
    }
    const int k = pick(rng);
    const auto c = umlauts ? kUmlauts[k] : static_cast<unsigned char>(0xA0 + k);
    if (twin)
      text += static_cast<char>('a' + c % 26);
    else
      AppendLatin1(text, c);
  }
  return text;
}

// Letters and digits in runs of 2 to 6, 16 to 20 characters, as part
// numbers and references have them.
std::string RunsEntry(TRng& rng) {
  std::uniform_int_distribution<int> runLength(2, 6);
  std::string text;
  for (bool digits = false; text.size() < 16; digits = !digits)
    text += Random(rng, runLength(rng), digits ? kDigits : kCode39.substr(10, 26));
  return text;
}

struct TCase {
  TSymbologyOptions Barcode;
  std::string_view Variant;     // after the symbology's name in the benchmark's name
  std::string (*Entry)(TRng&);  // one entry that gives a barcode
};

// Entries for the symbologies with their options. Odd lengths where the
// symbology pads or adds a check digit. A symbology without a case here is
// measured on its registry sample (see Cases).
const TCase kCases[] = {
    {{.Symbology = TSymbology::Code39}, "", [](TRng& r) { return Random(r, 10, kCode39); }},
    {{.Symbology = TSymbology::Code39, .CheckDigit = true},
     "_check",
     [](TRng& r) { return Random(r, 10, kCode39); }},
    {{.Symbology = TSymbology::Interleaved2of5},
     "",
     [](TRng& r) { return Random(r, 12, kDigits); }},
    {{.Symbology = TSymbology::Interleaved2of5, .CheckDigit = true},
     "_check",
     [](TRng& r) { return Random(r, 11, kDigits); }},
    {{.Symbology = TSymbology::Interleaved2of5, .Post = true},
     "_post",
     [](TRng& r) { return Random(r, 12, kDigits); }},
    {{.Symbology = TSymbology::Code128A},
     "",
     [](TRng& r) { return Random(r, 10, kUpperPrintable); }},
    {{.Symbology = TSymbology::Code128B}, "", [](TRng& r) { return Random(r, 10, kPrintable); }},
    {{.Symbology = TSymbology::Code128C}, "", [](TRng& r) { return Random(r, 12, kDigits); }},
    {{.Symbology = TSymbology::Code128},
     "",
     [](TRng& r) { return Random(r, 4, kUpperPrintable) + Random(r, 8, kDigits); }},
    {{.Symbology = TSymbology::Code128}, "_runs", RunsEntry},
    {{.Symbology = TSymbology::Code128},
     "_umlauts",
     [](TRng& r) { return Latin1Entry(r, 2, true, false); }},
    {{.Symbology = TSymbology::Code128},
     "_umlauts_ascii",
     [](TRng& r) { return Latin1Entry(r, 2, true, true); }},
    {{.Symbology = TSymbology::Code128},
     "_latin1",
     [](TRng& r) { return Latin1Entry(r, 6, false, false); }},
    {{.Symbology = TSymbology::Code128},
     "_latin1_ascii",
     [](TRng& r) { return Latin1Entry(r, 6, false, true); }},
    {{.Symbology = TSymbology::Ean128}, "", [](TRng& r) { return Random(r, 16, kDigits); }},
    {{.Symbology = TSymbology::Ean128}, "_gs1", Gs1Entry},
    {{.Symbology = TSymbology::Ean}, "8", [](TRng& r) { return Random(r, 7, kDigits); }},
    {{.Symbology = TSymbology::Ean},
     "8_check",
     [](TRng& r) { return WithCheckDigit(Random(r, 7, kDigits)); }},
    {{.Symbology = TSymbology::Ean}, "_upca", [](TRng& r) { return Random(r, 11, kDigits); }},
    {{.Symbology = TSymbology::Ean}, "13", [](TRng& r) { return Random(r, 12, kDigits); }},
    {{.Symbology = TSymbology::Ean},
     "13_check",
     [](TRng& r) { return WithCheckDigit(Random(r, 12, kDigits)); }},
};

struct TNamedCase {
  std::string Name;
  TCase Case;
  std::string_view Sample;  // for a case without an entry generator
};

// kCases, and every other symbology of the registry on its sample entry.
std::vector<TNamedCase> Cases() {
  std::vector<TNamedCase> cases;
  for (const TSymbologyRow& row : kSymbologies) {
    bool found = false;
    for (const TCase& c : kCases) {
      if (c.Barcode.Symbology != row.Symbology) continue;
      cases.push_back({std::string(row.Name) + std::string(c.Variant), c, {}});
      found = true;
    }
    if (!found)
      cases.push_back(
          {std::string(row.Name), {{.Symbology = row.Symbology}, "", nullptr}, row.Sample});
  }
  return cases;
}

struct TForm {
  const char* Name;
  bool Raw;
  bool Json;
};
constexpr TForm kForms[] = {{"plain", false, false}, {"raw", true, false}, {"json", false, true}};

int Lines(const TNamedCase& c) {
  return RowOf(c.Case.Barcode.Symbology).Matrix ? kMatrixLines : kLines;
}

// Lines(c) entries, the same every run.
std::vector<std::string> Entries(const TNamedCase& c) {
  TRng rng(20240601);
  std::vector<std::string> entries;
  entries.reserve(static_cast<std::size_t>(Lines(c)));
  for (int i = 0; i < Lines(c); ++i)
    entries.push_back(c.Case.Entry != nullptr ? c.Case.Entry(rng) : std::string(c.Sample));
  return entries;
}

// A memfd holding the entries, one per line.
int MakeInput(const TNamedCase& c) {
  std::string text;
  for (const std::string& entry : Entries(c)) {
    text += entry;
    text += '\n';
  }
  int fd = memfd_create("barfont-bench", 0);
  if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return -1;
  return fd;
}

// The framing loop: each line framed by two characters, as a start and a
// stop character would be, in blocks of the batch command's size.
bool Frame(int in, int out) {
  constexpr std::size_t kMaxLine = 4096;
  static char input[kBlockSize + kMaxLine];
  static char output[kBlockSize + kMaxLine + 3];
  std::size_t kept = 0;  // the start of a line from the previous block
  std::size_t used = 0;
  for (;;) {
    ssize_t n = read(in, input + kept, kBlockSize);
    if (n < 0) return false;
    if (n == 0) break;
    const char* p = input;
    const char* const end = input + kept + static_cast<std::size_t>(n);
    while (const auto* nl =
               static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) {
      const auto length = static_cast<std::size_t>(nl - p);
      output[used++] = '*';
      std::memcpy(output + used, p, length);
      used += length;
      output[used++] = '*';
      output[used++] = '\n';
      p = nl + 1;
      if (used >= kBlockSize) {
        if (write(out, output, used) != static_cast<ssize_t>(used)) return false;
        used = 0;
      }
    }
    kept = static_cast<std::size_t>(end - p);
    if (kept > kMaxLine) return false;
    std::memmove(input, p, kept);
  }
  return used == 0 || write(out, output, used) == static_cast<ssize_t>(used);
}

// The thread's processor time, user and system: on a busy machine it leaves
// out the time the thread waits for the processor, which a clock does not.
double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void RunCase(benchmark::State& state, const TNamedCase& c, const TForm& form) {
  const TBatchOptions options{.Barcode = c.Case.Barcode, .Raw = form.Raw, .Json = form.Json};
  int in = MakeInput(c);
  int null = open("/dev/null", O_WRONLY);
  if (in < 0 || null < 0) {
    state.SkipWithError("cannot set up input or /dev/null");
    return;
  }
  double batchSeconds = 0;
  double frameSeconds = 0;
  bool frameFirst = false;
  for (auto _ : state) {
    double batch = 0;
    double frame = 0;
    for (int pass = 0; pass < 2; ++pass) {
      lseek(in, 0, SEEK_SET);
      const double start = CpuSeconds();
      if (frameFirst == (pass == 0)) {
        if (!Frame(in, null)) state.SkipWithError("the framing loop failed");
        frame = CpuSeconds() - start;
      } else {
        if (RunBatch(options, in, null, null) != kExitOk)
          state.SkipWithError("an entry gave no barcode");
        batch = CpuSeconds() - start;
      }
    }
    frameFirst = !frameFirst;
    state.SetIterationTime(batch);
    batchSeconds += batch;
    frameSeconds += frame;
  }
  const double lines = static_cast<double>(state.iterations()) * Lines(c);
  state.counters["lines/s"] = lines / batchSeconds;
  state.counters["frame/s"] = lines / frameSeconds;
  state.counters["ratio"] = batchSeconds / frameSeconds;
  close(in);
  close(null);
}

enum class TLibraryCall { Encode, EncodeTo, EncodeInto };
struct TLibraryForm {
  const char* Name;
  TLibraryCall Call;
};
constexpr TLibraryForm kLibraryForms[] = {{"lib", TLibraryCall::Encode},
                                          {"lib_to", TLibraryCall::EncodeTo},
                                          {"lib_into", TLibraryCall::EncodeInto}};

// The library's calls for each entry in turn, against the batch command's
// plain output on the same entries, in alternating order.
void RunLibraryCase(benchmark::State& state, const TNamedCase& c, TLibraryCall call) {
  const TBatchOptions options{.Barcode = c.Case.Barcode};
  const std::string name(SymbologyName(c.Case.Barcode.Symbology));
  const unsigned flags = (c.Case.Barcode.CheckDigit ? BARFONT_CHECK_DIGIT : 0u) |
                         (c.Case.Barcode.Post ? BARFONT_POST : 0u);
  const std::vector<std::string> entries = Entries(c);
  int in = MakeInput(c);
  int null = open("/dev/null", O_WRONLY);
  barfont_result* result = barfont_result_new();
  if (in < 0 || null < 0 || result == nullptr) {
    state.SkipWithError("cannot set up input, /dev/null or a result");
    return;
  }
  char buffer[1024];
  double callSeconds = 0;
  double batchSeconds = 0;
  bool batchFirst = false;
  for (auto _ : state) {
    double calls = 0;
    double batch = 0;
    for (int pass = 0; pass < 2; ++pass) {
      const double start = CpuSeconds();
      if (batchFirst == (pass == 0)) {
        lseek(in, 0, SEEK_SET);
        if (RunBatch(options, in, null, null) != kExitOk)
          state.SkipWithError("an entry gave no barcode");
        batch = CpuSeconds() - start;
      } else {
        bool ok = true;
        for (const std::string& e : entries) {
          barfont_kind kind = BARFONT_KIND_BARCODE;
          if (call == TLibraryCall::Encode) {
            barfont_result* own = barfont_encode(name.c_str(), flags, e.data(), e.size());
            kind = barfont_result_kind(own);
            benchmark::DoNotOptimize(barfont_result_bar_text(own, nullptr));
            barfont_result_free(own);
          } else if (call == TLibraryCall::EncodeInto)
            kind = barfont_encode_into(result, name.c_str(), flags, e.data(), e.size());
          else
            barfont_encode_to(name.c_str(), flags, e.data(), e.size(), buffer, sizeof buffer,
                              &kind);
          ok &= kind == BARFONT_KIND_BARCODE;
        }
        if (!ok) state.SkipWithError("an entry gave no barcode");
        calls = CpuSeconds() - start;
      }
    }
    batchFirst = !batchFirst;
    state.SetIterationTime(calls);
    callSeconds += calls;
    batchSeconds += batch;
  }
  const double lines = static_cast<double>(state.iterations()) * Lines(c);
  state.counters["calls/s"] = lines / callSeconds;
  state.counters["batch/s"] = lines / batchSeconds;
  state.counters["ratio"] = callSeconds / batchSeconds;
  barfont_result_free(result);
  close(in);
  close(null);
}

}  // namespace

int main(int argc, char** argv) {
  static const std::vector<TNamedCase> cases = Cases();
  for (const TNamedCase& c : cases)
    for (const TForm& form : kForms)
      benchmark::RegisterBenchmark(
          (c.Name + "/" + form.Name).c_str(),
          [&c, &form](benchmark::State& state) { RunCase(state, c, form); })
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
  for (const TNamedCase& c : cases)
    for (const TLibraryForm& form : kLibraryForms)
      benchmark::RegisterBenchmark(
          (c.Name + "/" + form.Name).c_str(),
          [&c, &form](benchmark::State& state) { RunLibraryCase(state, c, form.Call); })
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
