// Loads the barcode fonts as the program does and prints how many loaded.
#include <QGuiApplication>
#include <cstdio>

#include "windows/barcode_fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::printf("%d\n", LoadBarcodeFonts());
  return 0;
}
