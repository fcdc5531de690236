// Entries per second of RunBatch: a million generated entries in a memfd,
// default output to /dev/null, one core.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <random>
#include <string>

#include "batch/run.h"

namespace {

constexpr int kEntries = 1'000'000;

// A memfd holding kEntries lines of `length` characters drawn from
// [lo, hi], the same every run.
int MakeInput(int length, char lo, char hi) {
  std::mt19937 rng(20240601);
  std::uniform_int_distribution<int> pick(lo, hi);
  std::string text;
  text.reserve(static_cast<std::size_t>(kEntries) * static_cast<std::size_t>(length + 1));
  for (int i = 0; i < kEntries; ++i) {
    for (int k = 0; k < length; ++k) text += static_cast<char>(pick(rng));
    text += '\n';
  }
  int fd = memfd_create("barfont-bench", 0);
  if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return -1;
  return fd;
}

void RunEntries(benchmark::State& state, const TBatchOptions& options, int length, char lo,
                char hi) {
  int in = MakeInput(length, lo, hi);
  int null = open("/dev/null", O_WRONLY);
  if (in < 0 || null < 0) {
    state.SkipWithError("cannot set up input or /dev/null");
    return;
  }
  for (auto _ : state) {
    lseek(in, 0, SEEK_SET);
    int rc = RunBatch(options, in, null, null);
    if (rc != kExitOk) {
      state.SkipWithError("an entry gave no barcode");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
  state.SetBytesProcessed(state.iterations() * kEntries * (length + 1));
  close(in);
  close(null);
}

void BM_Ean13(benchmark::State& state) {
  RunEntries(state, {.Barcode = {.Symbology = TSymbology::Ean}}, 12, '0', '9');
}
BENCHMARK(BM_Ean13)->Unit(benchmark::kMillisecond);

void BM_Code128B(benchmark::State& state) {
  RunEntries(state, {.Barcode = {.Symbology = TSymbology::Code128B}}, 10, ' ', '~');
}
BENCHMARK(BM_Code128B)->Unit(benchmark::kMillisecond);

// Not part of the target; for comparison.
void BM_Ean13Json(benchmark::State& state) {
  RunEntries(state, {.Barcode = {.Symbology = TSymbology::Ean}, .Json = true}, 12, '0', '9');
}
BENCHMARK(BM_Ean13Json)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
