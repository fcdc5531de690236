// barfont: the selection window and the four barcode windows.
#include <cstdio>

#include <QApplication>

#include "barcode_fonts.h"
#include "program.h"

namespace {

// Without a display Qt would abort with a long platform-plugin message.
bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fputs("barfont: no display (DISPLAY and WAYLAND_DISPLAY are unset); "
               "for scripts use barfont-encode --help\n",
               stderr);
    return 1;
  }
  QApplication app(argc, argv);
  LoadBarcodeFonts();
  TProgram program;
  program.Start();
  return QApplication::exec();
}
