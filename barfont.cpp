#include <QApplication>

#include "barcode_fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  LoadBarcodeFonts();
  return 0;
}
