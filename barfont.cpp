// barfont: the selection window and the four barcode windows.
#include <QApplication>
#include <QEvent>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <xcb/xcb.h>

#include "desktop/desktop.h"
#include "windows/barcode_fonts.h"
#include "windows/program.h"

namespace {

constexpr std::string_view kHelp =
    "Aufruf: barfont [Qt-Optionen]\n"
    "Bereitet Text für Barcode-Schriften vor: Daten eingeben, Barcode wählen,\n"
    "das Zeichen in der Schrift kopieren.\n"
    "\n"
    "  --help      diese Hilfe zeigen und beenden\n"
    "  --version   die Version zeigen und beenden\n"
    "\n"
    "Für Skripte ohne Fenster: barfont-encode --help\n";

// One line on standard error, and the program ends without a window.
int Refuse(const std::string& line) {
  std::fputs(("barfont: " + line + "\n").c_str(), stderr);
  return 1;
}

constexpr std::string_view kForScripts = "; für Skripte gibt es barfont-encode";

// Qt's own "-platform NAME" (also "--platform") and QT_QPA_PLATFORM choose
// the platform; without either, a Wayland or X11 display must be there.
// Qt itself would abort with a long English message where it is not.
std::optional<std::string> MissingDisplay(int argc, char** argv) {
  std::string_view platform = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
                                  ? std::string_view()
                                  : std::getenv("QT_QPA_PLATFORM");
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-platform" || arg == "--platform") platform = argv[i + 1];
  }
  // Another platform than X11 opens its own display.
  if (!platform.empty() ? !platform.starts_with("xcb")
                        : !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return std::nullopt;
  const QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty())
    return "keine Anzeige (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)" + std::string(kForScripts);
  xcb_connection_t* c = xcb_connect(display.constData(), nullptr);
  const bool opened = xcb_connection_has_error(c) == 0;
  xcb_disconnect(c);
  if (opened) return std::nullopt;
  return "die Anzeige „" + display.toStdString() + "“ lässt sich nicht öffnen" +
         std::string(kForScripts);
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
          this,
          [] {
            LoadBarcodeFonts();
            LoadMatrixFonts();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWidget& Window;
};

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fwrite(kHelp.data(), 1, kHelp.size(), stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (arg == "--version") {
      std::printf("barfont %s\n", BARFONT_VERSION);
      return std::fflush(stdout) == 0 ? 0 : 1;
    }
  }
  if (const std::optional<std::string> missing = MissingDisplay(argc, argv))
    return Refuse(*missing);
  QApplication app(argc, argv);
  UseDesktopConventions(app);
  TProgram program;
  TLoadFontsAfterFirstPaint fonts(program.Auswahl);
  program.Start();
  return QApplication::exec();
}
