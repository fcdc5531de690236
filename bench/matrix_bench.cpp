// Time per symbol of our two-dimensional encoders beside libzint's on the
// same entries: Data Matrix (square) of 20 and 500 characters, QR Code
// (level M) of 20, 100 and 1,000.
//
//   taskset -c 2 build/bin/barfont_bench_matrix --benchmark_repetitions=5
//     --benchmark_report_aggregates_only=true
//
// Each case is named encoder/symbology/characters; "codewords" is the data
// codewords of the symbol (ours: before the padding).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>

#include "encoding/datamatrix.h"
#include "encoding/qr.h"
#if BARFONT_BENCH_ZINT
#include <zint.h>
#endif

namespace {

// A label's text: capitals and digits in runs, words in lower case,
// punctuation between, the same for every run.
std::string Entry(int length) {
  std::mt19937 rng(20270103u + static_cast<unsigned>(length));
  constexpr std::string_view kPools[] = {"0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                                         "abcdefghijklmnopqrstuvwxyz", " -./:"};
  std::string text;
  while (static_cast<int>(text.size()) < length) {
    const std::string_view pool = kPools[std::uniform_int_distribution<int>(0, 3)(rng)];
    const int run = std::uniform_int_distribution<int>(1, 9)(rng);
    for (int k = 0; k < run && static_cast<int>(text.size()) < length; ++k)
      text += pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)];
  }
  return text;
}

void OursDataMatrix(benchmark::State& state) {
  const std::string entry = Entry(static_cast<int>(state.range(0)));
  TDmSymbol symbol;
  for (auto _ : state) {
    EncodeDataMatrix(entry, {}, symbol);
    benchmark::DoNotOptimize(symbol.Matrix.Modules.data());
  }
  state.counters["codewords"] = symbol.DataLength;
}
BENCHMARK(OursDataMatrix)->Name("ours/data-matrix")->Arg(20)->Arg(500);

void OursQr(benchmark::State& state) {
  const std::string entry = Entry(static_cast<int>(state.range(0)));
  TQrSymbol symbol;
  for (auto _ : state) {
    EncodeQrSymbol(entry, {}, symbol);
    benchmark::DoNotOptimize(symbol.Matrix.Modules.data());
  }
  state.counters["version"] = symbol.Version;
  state.counters["bits"] = symbol.DataBits;
}
BENCHMARK(OursQr)->Name("ours/qrcode")->Arg(20)->Arg(100)->Arg(1000);

#if BARFONT_BENCH_ZINT
void ZintDataMatrix(benchmark::State& state) {
  const std::string entry = Entry(static_cast<int>(state.range(0)));
  zint_symbol* symbol = ZBarcode_Create();
  int codewords = 0;
  for (auto _ : state) {
    ZBarcode_Clear(symbol);
    symbol->symbology = BARCODE_DATAMATRIX;
    symbol->option_3 = DM_SQUARE;
    if (ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(entry.data()),
                        static_cast<int>(entry.size())) >= ZINT_ERROR) {
      state.SkipWithError(symbol->errtxt);
      break;
    }
    benchmark::DoNotOptimize(symbol->encoded_data);
    codewords = symbol->rows;
  }
  state.counters["rows"] = codewords;
  ZBarcode_Delete(symbol);
}
BENCHMARK(ZintDataMatrix)->Name("zint/data-matrix")->Arg(20)->Arg(500);

void ZintQr(benchmark::State& state) {
  const std::string entry = Entry(static_cast<int>(state.range(0)));
  zint_symbol* symbol = ZBarcode_Create();
  int rows = 0;
  for (auto _ : state) {
    ZBarcode_Clear(symbol);
    symbol->symbology = BARCODE_QRCODE;
    symbol->option_1 = 2;  // level M
    if (ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(entry.data()),
                        static_cast<int>(entry.size())) >= ZINT_ERROR) {
      state.SkipWithError(symbol->errtxt);
      break;
    }
    benchmark::DoNotOptimize(symbol->encoded_data);
    rows = symbol->rows;
  }
  state.counters["version"] = (rows - 17) / 4;
  ZBarcode_Delete(symbol);
}
BENCHMARK(ZintQr)->Name("zint/qrcode")->Arg(20)->Arg(100)->Arg(1000);
#endif

}  // namespace

BENCHMARK_MAIN();
