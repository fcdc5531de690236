// The frame of the four barcode windows: back button, display, string field
// and the two copy buttons; encoding at every activation that comes from
// another window of the program, and applying the outcome (ShowOutcome).
//
// Each window derives from TBarcodeWindow, gives the frame the geometry and
// names of its common controls, adds its own controls in its constructor and
// names its symbology and options (WindowOptions()); the frame encodes
// through the registry in the windows' mode. The frame wires the back and
// copy buttons itself.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <string_view>

#include "encoding/options.h"
#include "encoding/outcome.h"
#include "windows/program_window.h"
#include "windows/symbol_display.h"

class QLineEdit;
class QPrinter;
class QPushButton;
class TAuswahl;

// Client coordinates of the common controls, with the window's names for
// those that differ between windows.
struct TFrameLayout {
  const char16_t* Caption;
  QSize Client;
  QRect Back;  // Button1
  QRect Display;
  const char* DisplayName;
  QRect StringField;  // Edit1
  QRect CopyBarcode;
  const char* CopyBarcodeName;
  QRect CopyString;
  const char* CopyStringName;
  bool CentredDisplay = false;
  // The windows' own behaviour of the rows (WindowMode); false for a window
  // that offers what every other caller gets.
  bool WindowMode = true;
};

// The caption of the conversion error box: the executable's file name
// without folder, cut before its first ".", the first letter as it is and the
// rest in lower case ("/opt/bin/BarFont.Bin" gives "Barfont").
QString ProgramTitle(const QString& executablePath);

class TBarcodeWindow : public TProgramWindow {
 public:
  TBarcodeWindow(TAuswahl& auswahl, const TFrameLayout& layout);

  // Applies an outcome to the entry field, the display and the string field.
  void ShowOutcome(const TEncodeOutcome& outcome);

  // Back: hides the window; the program's next window becomes active.
  void Button1Click();

  // Shows the conversion error box, modal, for the character `bad`.
  void ShowConvertError(unsigned char bad);

  // How the conversion error box is shown: parent, caption, text. Defaults to
  // QMessageBox::critical; replaceable for tests.
  static std::function<void(QWidget*, const QString&, const QString&)> ShowErrorBox;

  // Copy barcode: the whole display, as rich text, HTML and plain text.
  void CopyBarcode();
  // Copy string: the barcode string as plain text.
  void CopyString();

  // The desktop's habits, on their shortcuts in every barcode window: the
  // symbol saved as a PNG, SVG or PDF file (Ctrl+S), printed (Ctrl+P), and
  // copied as an image (Ctrl+Shift+C), at the module the window has chosen
  // or the user picks. Nothing happens without a symbol.
  void SaveSymbol();
  void PrintSymbol();
  void CopyImage();

  // The dialogs these ask, replaceable for tests: the file to save to
  // (empty: cancelled), the module in millimetres (std::nullopt:
  // cancelled), the printer (false: cancelled).
  static std::function<QString(QWidget*)> AskSaveFile;
  static std::function<std::optional<double>(QWidget*, double)> AskModule;
  static std::function<bool(QWidget*, QPrinter&)> AskPrinter;

  // The outcome the window shows.
  const TEncodeOutcome& Shown() const { return Outcome; }

  QPushButton* const Button1;
  // The display, under the window's name for it (Edit39, Edit25 ...).
  TSymbolDisplay* const Display;
  QLineEdit* const Edit1;
  // The copy buttons, under the window's names for them.
  QPushButton* const CopyBarcodeButton;
  QPushButton* const CopyStringButton;

 protected:
  // The window's symbology and the options of its own controls; the frame
  // adds the demo flag and the windows' mode.
  virtual TSymbologyOptions WindowOptions() const = 0;

  void FormActivate() override;

  // The entry the window encodes: the selection window's, in UTF-8 for a
  // two-dimensional row. A window with inputs of its own gives theirs.
  virtual std::string WindowEntry() const;

  // Makes the window `height` taller than its layout for controls of its
  // own, which the window has moved out of the way itself; the display's
  // growth comes on top of it.
  void SetAddedHeight(int height);

  // The module a saved or printed symbol takes, where the window has a
  // control for it; std::nullopt: the user is asked, from the face's size.
  virtual std::optional<double> ChosenModuleMm() const { return std::nullopt; }

  // An option changed: hide and show again, so that the activation encodes.
  void Reencode();

  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

  TAuswahl& Auswahl;

 private:
  void AddLine(const QString& text, std::string_view face, int pointSize);
  bool KeepsNoString(const TEncodeOutcome& outcome) const;
  std::optional<double> ModuleMm();
  void FitToSymbol();

  TEncodeOutcome Outcome;
  // The outcome is a two-dimensional symbol: UTF-8 rows joined by LF.
  bool Matrix = false;
  const TFrameLayout& Layout;
  bool CentredDisplay;
  // How much wider and taller than its layout the window is for a long or
  // a tall symbol.
  int Grown = 0;
  int GrownDown = 0;
  int Added = 0;
  // Re-encoding hides and shows the window; the activation that follows
  // would count as a mouse focus and drop the keyboard's focus frame.
  bool RestoreKeyboardFocus = false;
};
