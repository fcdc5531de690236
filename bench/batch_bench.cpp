// Lines per second of RunBatch for every symbology and output form, and in
// the same run the ratio to a framing loop over the same input: read a
// block, split it into lines, copy each with two characters, write. The
// ratio holds on a noisy machine where a time does not. A million
// generated entries in a memfd, output to /dev/null, one core.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "batch/run.h"

namespace {

constexpr int kEntries = 1'000'000;

// A memfd holding kEntries lines of `length` characters drawn from
// `alphabet`, the same every run.
int MakeInput(std::string_view prefix, int length, std::string_view alphabet) {
  std::mt19937 rng(20240601);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string text;
  for (int i = 0; i < kEntries; ++i) {
    text += prefix;
    for (int k = 0; k < length; ++k) text += alphabet[pick(rng)];
    text += '\n';
  }
  int fd = memfd_create("barfont-bench", 0);
  if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return -1;
  return fd;
}

// The least any line-by-line command does: each line copied with two
// characters around it, in blocks.
void Frame(int in, int out) {
  constexpr std::size_t kBlock = std::size_t{1} << 17;
  auto block = std::make_unique<char[]>(kBlock);
  auto buffer = std::make_unique<char[]>(2 * kBlock + 2);
  std::string partial;
  std::size_t used = 0;
  for (ssize_t n; (n = read(in, block.get(), kBlock)) > 0;) {
    const char* p = block.get();
    const char* const end = p + n;
    while (p < end) {
      auto* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      if (nl == nullptr) {
        partial.append(p, end);
        break;
      }
      std::string_view line(p, static_cast<std::size_t>(nl - p));
      if (!partial.empty()) {
        partial.append(line);
        line = partial;
      }
      buffer[used++] = '*';
      std::memcpy(buffer.get() + used, line.data(), line.size());
      used += line.size();
      buffer[used++] = '*';
      buffer[used++] = '\n';
      partial.clear();
      p = nl + 1;
      if (used >= kBlock) {
        benchmark::DoNotOptimize(write(out, buffer.get(), used));
        used = 0;
      }
    }
  }
  benchmark::DoNotOptimize(write(out, buffer.get(), used));
}

struct TInput {
  std::string_view Prefix;
  int Length;
  std::string_view Alphabet;
};

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kCode39 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
constexpr std::string_view kUpper =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_";
constexpr std::string_view kAscii =
    " !\"#$%&'()*+,-./"
    "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

enum TForm { fmPlain, fmRaw, fmJson };

void Run(benchmark::State& state, TSymbologyOptions barcode, const TInput& input, TForm form) {
  TBatchOptions options{.Barcode = barcode, .Raw = form == fmRaw, .Json = form == fmJson};
  int in = MakeInput(input.Prefix, input.Length, input.Alphabet);
  int null = open("/dev/null", O_WRONLY);
  if (in < 0 || null < 0) {
    state.SkipWithError("cannot set up input or /dev/null");
    return;
  }
  using TClock = std::chrono::steady_clock;
  TClock::duration batch{}, framing{};
  for (auto _ : state) {
    lseek(in, 0, SEEK_SET);
    const auto start = TClock::now();
    const int rc = RunBatch(options, in, null, null);
    const auto middle = TClock::now();
    lseek(in, 0, SEEK_SET);
    Frame(in, null);
    const auto end = TClock::now();
    if (rc != kExitOk) {
      state.SkipWithError("an entry gave no barcode");
      break;
    }
    batch += middle - start;
    framing += end - middle;
    state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
  state.counters["ratio"] =
      std::chrono::duration<double>(batch).count() / std::chrono::duration<double>(framing).count();
  close(in);
  close(null);
}

void Symbology(std::string name, TSymbologyOptions barcode, TInput input) {
  for (auto [form, suffix] : {std::pair{fmPlain, "plain"}, {fmRaw, "raw"}, {fmJson, "json"}})
    benchmark::RegisterBenchmark((name + "/" + suffix).c_str(),
                                 [=](benchmark::State& s) { Run(s, barcode, input, form); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  using enum TSymbology;
  Symbology("ean", {.Symbology = Ean}, {"", 12, kDigits});
  Symbology("code39", {.Symbology = Code39}, {"", 10, kCode39});
  Symbology("2of5", {.Symbology = Interleaved2of5}, {"", 12, kDigits});
  Symbology("2of5/check-digit", {.Symbology = Interleaved2of5, .CheckDigit = true},
            {"", 11, kDigits});
  Symbology("code128a", {.Symbology = Code128A}, {"", 10, kUpper});
  Symbology("code128b", {.Symbology = Code128B}, {"", 10, kAscii});
  Symbology("code128c", {.Symbology = Code128C}, {"", 12, kDigits});
  Symbology("ean128", {.Symbology = Ean128}, {"01", 14, kDigits});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
