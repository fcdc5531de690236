// barfont: the selection window and the four barcode windows.
#include <QApplication>
#include <QEvent>
#include <cstdio>
#include <string_view>

#include "desktop/desktop.h"
#include "windows/barcode_fonts.h"
#include "windows/program.h"

namespace {

// Without a display Qt would abort with a long platform-plugin message.
// Qt's own "-platform NAME" (also "--platform") chooses the platform as
// QT_QPA_PLATFORM does.
bool HasDisplay(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-platform" || arg == "--platform") return true;
  }
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// The selection window draws no barcode: the barcode faces are loaded right
// after its first paint, before any input can reach it, so that it appears
// without waiting for them.
class TLoadFontsAfterFirstPaint : public QObject {
 public:
  explicit TLoadFontsAfterFirstPaint(QWidget& window) : Window(window) {
    Window.installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      Window.removeEventFilter(this);
      QMetaObject::invokeMethod(
          this, [] { LoadBarcodeFonts(); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWidget& Window;
};

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay(argc, argv)) {
    std::fputs(
        "barfont: no display (DISPLAY and WAYLAND_DISPLAY are unset); "
        "for scripts use barfont-encode --help\n",
        stderr);
    return 1;
  }
  QApplication app(argc, argv);
  UseDesktopConventions(app);
  TProgram program;
  TLoadFontsAfterFirstPaint fonts(program.Auswahl);
  program.Start();
  return QApplication::exec();
}
