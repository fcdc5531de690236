// Lines per second of RunBatch for every batch symbology with its options,
// in each output form (plain UTF-8, --raw, --json), and in the same run the
// ratio to a framing loop over the same input: read a block, split it into
// lines, copy each with two characters added, write. The framing loop is
// what any line filter must at least do, so the ratio says how much the
// encoding costs on top, and it holds on a busy machine where a time does
// not. Each iteration times both, in alternating order, in processor time;
// the input is a million generated lines in a memfd, the output goes to
// /dev/null.
//
//   taskset -c 2 build/bin/barfont_bench_batch --benchmark_repetitions=5
//     --benchmark_report_aggregates_only=true --benchmark_counters_tabular=true
//
// "lines/s" is the batch command's rate, "ratio" its time over the framing
// loop's (lower is better), "frame/s" the framing loop's rate.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "batch/block.h"
#include "batch/run.h"

namespace {

constexpr int kLines = 1'000'000;

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kCode39 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
// " ".."~" and " ".."_"
constexpr std::string_view kPrintable =
    " !\"#$%&'()*+,-./"
    "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
constexpr std::string_view kUpperPrintable = kPrintable.substr(0, '_' - ' ' + 1);
static_assert(kPrintable.size() == 95 && kUpperPrintable.back() == '_');

struct TCase {
  const char* Name;
  TSymbologyOptions Barcode;
  int Length;  // characters per line
  std::string_view Alphabet;
};

// Every symbology with its options, each on entries that give a barcode.
// Odd lengths where the symbology pads or adds a check digit.
const TCase kCases[] = {
    {"code39", {.Symbology = TSymbology::Code39}, 10, kCode39},
    {"2of5", {.Symbology = TSymbology::Interleaved2of5}, 12, kDigits},
    {"2of5_check", {.Symbology = TSymbology::Interleaved2of5, .CheckDigit = true}, 11, kDigits},
    {"2of5_post", {.Symbology = TSymbology::Interleaved2of5, .Post = true}, 12, kDigits},
    {"code128a", {.Symbology = TSymbology::Code128A}, 10, kUpperPrintable},
    {"code128b", {.Symbology = TSymbology::Code128B}, 10, kPrintable},
    {"code128c", {.Symbology = TSymbology::Code128C}, 12, kDigits},
    {"ean128", {.Symbology = TSymbology::Ean128}, 16, kDigits},
    {"ean8", {.Symbology = TSymbology::Ean}, 7, kDigits},
    {"upca", {.Symbology = TSymbology::Ean}, 11, kDigits},
    {"ean13", {.Symbology = TSymbology::Ean}, 12, kDigits},
};

struct TForm {
  const char* Name;
  bool Raw;
  bool Json;
};
constexpr TForm kForms[] = {{"plain", false, false}, {"raw", true, false}, {"json", false, true}};

// A memfd holding kLines lines of `length` characters drawn from
// `alphabet`, the same every run.
int MakeInput(int length, std::string_view alphabet) {
  std::mt19937 rng(20240601);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string text;
  text.reserve(static_cast<std::size_t>(kLines) * static_cast<std::size_t>(length + 1));
  for (int i = 0; i < kLines; ++i) {
    for (int k = 0; k < length; ++k) text += alphabet[pick(rng)];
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

void RunCase(benchmark::State& state, const TCase& c, const TForm& form) {
  const TBatchOptions options{.Barcode = c.Barcode, .Raw = form.Raw, .Json = form.Json};
  int in = MakeInput(c.Length, c.Alphabet);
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
  const double lines = static_cast<double>(state.iterations()) * kLines;
  state.counters["lines/s"] = lines / batchSeconds;
  state.counters["frame/s"] = lines / frameSeconds;
  state.counters["ratio"] = batchSeconds / frameSeconds;
  close(in);
  close(null);
}

}  // namespace

int main(int argc, char** argv) {
  for (const TCase& c : kCases)
    for (const TForm& form : kForms)
      benchmark::RegisterBenchmark(
          (std::string(c.Name) + "/" + form.Name).c_str(),
          [&c, &form](benchmark::State& state) { RunCase(state, c, form); })
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
