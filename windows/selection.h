// The selection window Auswahl, the main window: the entry field that every
// barcode window encodes, the demo-font flag, and one button per barcode
// window.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "encoding/symbology.h"
#include "windows/program_window.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The barcode windows, in the order of kBarcodeWindows (windows/program.h).
// One for each window of the symbology registry (TSymbologyWindow).
enum TBarcodeForm { bf39, bf2of5, bf128, bfEan };
inline constexpr std::size_t kBarcodeForms = kSymbologyWindows;
static_assert(bfEan + 1 == kBarcodeForms, "a barcode window for each of the registry's");

class TAuswahl : public TProgramWindow {
 public:
  TAuswahl();

  // The size that FormResize keeps.
  static constexpr QSize kSize{357, 287};

  // The entry text of BcTxt in Windows-1252; the field admits nothing else.
  std::string EntryText() const;
  void SetEntryText(std::string_view entry);
  // The state of DemoFonts.
  bool DemoFlag() const;

  // The desktop's feedback for input the entry field refuses, typed or
  // pasted. Defaults to QApplication::beep; replaceable for tests.
  static std::function<void()> Beep;

  // The window a symbology button opens, and the window of the other codes.
  void SetBarcodeWindow(TBarcodeForm form, TProgramWindow* window);
  void SetWeitereWindow(TProgramWindow* window);

  void code39Click();
  void code25Click();
  void Code128Click();
  void Button1Click();
  void breakClick();
  void WeitereClick();

  QLabel* const Label2;
  QLineEdit* const BcTxt;
  QLabel* const Label1;
  QPushButton* const code39;
  QPushButton* const Code128;
  QPushButton* const code25;
  QPushButton* const Button1;
  QPushButton* const break_;  // "break" in the window's control names
  QCheckBox* const DemoFonts;
  QLabel* const Label3;
  // Opens the window of the other codes; last in the tab order.
  QPushButton* const Weitere;

 protected:
  void FormActivate() override;
  void FormResize();

  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void OpenBarcodeWindow(TBarcodeForm form);

  std::array<TProgramWindow*, kBarcodeForms> BarcodeWindows{};
  TProgramWindow* WeitereWindow = nullptr;
};
