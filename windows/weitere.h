// The window for the other codes, FormWeitere: every row of the registry
// that no other window shows, and those whose window does less than the
// other callers (add-ons, check characters). Built from the registry: a
// new row is listed with its German name and help, and offered the options
// it takes. It encodes the selection window's entry as the batch command
// does, and remembers its row, options and module size between runs.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "encoding/option_values.h"

#include "windows/barcode_window.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

// The rows the window lists, in the registry's order.
std::vector<TSymbology> WeitereRows();

class TFormWeitere : public TBarcodeWindow {
 public:
  explicit TFormWeitere(TAuswahl& auswahl);

  // The row chosen in the list.
  TSymbology Symbology() const;
  // Chooses a row, as the user does in the list; false if it is not listed.
  bool ChooseSymbology(TSymbology symbology);

  void SymbologieChange();
  void OptionClick();
  void DemoClick();

  QLabel* const LabelArt;
  QComboBox* const Symbologie;
  QLabel* const Hilfe;
  QCheckBox* const Demo;
  QCheckBox* const Post;
  QCheckBox* const CheckDigit;
  QPushButton* const Speichern;
  QPushButton* const Drucken;
  QPushButton* const BildKopieren;
  QLabel* const LabelModul;
  QDoubleSpinBox* const Modul;

  // A valued option (kValuedOptions): its label and its list of values or
  // its number, under the option's name; shown where the row takes it.
  struct TValuedControl {
    QLabel* Label = nullptr;
    QComboBox* List = nullptr;   // a list's values
    QSpinBox* Number = nullptr;  // or a number's range
    QWidget* Control() const;
    QString Text() const;
    void SetText(const QString& text) const;
  };
  std::array<TValuedControl, kValuedOptionCount> Valued;

 protected:
  TSymbologyOptions WindowOptions() const override;
  std::optional<double> ChosenModuleMm() const override;
  void FormActivate() override;

 private:
  QCheckBox* BoxOf(TSymbologyOption option) const;
  void ShowRow();
  void Remember() const;
  void Recall();
  void Encode();
};
