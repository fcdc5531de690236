// Opening a barcode window on the offscreen platform: the button in the
// selection window, the activation, the encoding, the display filled and the
// events that follow (activation delivered, first paint). Closing the window
// again is not timed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "windows/barcode_fonts.h"
#include "windows/program.h"

namespace {

void BM_OpenBarcodeWindow(benchmark::State& state) {
  TProgram program;
  program.Start();
  QCoreApplication::processEvents();
  const TBarcodeWindowEntry& entry = kBarcodeWindows[static_cast<std::size_t>(state.range(0))];
  QPushButton* const opener = program.Auswahl.*entry.Button;
  TBarcodeWindow* const window = &entry.Window(program);
  state.SetLabel(entry.WindowName);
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
    ->DenseRange(0, static_cast<int>(kBarcodeForms) - 1)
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
