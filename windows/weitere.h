// The window for the other codes, FormWeitere: every row of the registry
// that no other window shows, and those whose window does less than the
// other callers (add-ons, check characters). Built from the registry: a
// new row is listed with its German name and help, and offered the options
// it takes. It encodes the selection window's entry as the batch command
// does; a row of several fields (a payment code, a medicine pack) takes
// them from an input each, joined by tabs as the batch command takes them.
// It remembers its row, options, fields and module size between runs.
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
class QLineEdit;
class QScrollArea;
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
  void FieldEdit();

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

  // The inputs of a row of several fields (TSymbologyRow::Fields): a
  // labelled line for each field, in the row's order, in a pane that
  // scrolls beyond a few of them; shown for that row alone.
  struct TFieldPane {
    TSymbology Symbology;
    QScrollArea* Area = nullptr;
    std::vector<QLabel*> Labels;
    std::vector<QLineEdit*> Inputs;
  };
  std::vector<TFieldPane> Panes;
  // The pane of the chosen row; nullptr for a row of one entry.
  const TFieldPane* FieldPane() const;

 protected:
  TSymbologyOptions WindowOptions() const override;
  // A row of several fields: its inputs' text, joined by tabs, in UTF-8.
  std::string WindowEntry() const override;
  std::optional<double> ChosenModuleMm() const override;
  void FormActivate() override;

 private:
  QCheckBox* BoxOf(TSymbologyOption option) const;
  void AddFieldPane(TSymbology symbology);
  void ShowRow();
  void Remember() const;
  void Recall();
  void Encode();

  // How much taller than its layout the window is for the chosen row: a
  // second line of valued options, the field pane.
  int Room = 0;
};
