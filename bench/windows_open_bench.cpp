// Opening a barcode window on the offscreen platform: the button in the
// selection window, the activation, the encoding, the display filled and the
// events that follow (activation delivered, first paint). Closing the window
// again is not timed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "barcode_fonts.h"
#include "windows/program.h"

namespace {

enum TWhich { w39, w25, w128, wEan };

void BM_OpenBarcodeWindow(benchmark::State& state) {
  TProgram program;
  program.Start();
  QCoreApplication::processEvents();
  TAuswahl& a = program.Auswahl;
  QPushButton* opener = nullptr;
  TBarcodeWindow* window = nullptr;
  switch (static_cast<TWhich>(state.range(0))) {
    case w39:
      opener = a.code39, window = &program.Form39;
      break;
    case w25:
      opener = a.code25, window = &program.Form2of5;
      break;
    case w128:
      opener = a.Code128, window = &program.Form128;
      break;
    case wEan:
      opener = a.Button1, window = &program.FormEan;
      break;
  }
  for (auto _ : state) {
    opener->click();
    QCoreApplication::processEvents();
    state.PauseTiming();
    if (!window->isVisible() || window->Edit1->text().isEmpty()) state.SkipWithError("not open");
    window->Button1->click();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenBarcodeWindow)
    ->ArgName("window")
    ->Arg(w39)
    ->Arg(w25)
    ->Arg(w128)
    ->Arg(wEan)
    ->Unit(benchmark::kMicrosecond);

// Coming back into an open window from the selection window: encoding and
// display only, no showing.
void BM_ReactivateFromSelection(benchmark::State& state) {
  TProgram program;
  program.Start();
  program.Auswahl.code39->click();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    QApplication::setActiveWindow(&program.Auswahl);
    QApplication::setActiveWindow(&program.Form39);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_ReactivateFromSelection)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  LoadBarcodeFonts();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
