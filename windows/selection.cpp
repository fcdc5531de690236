#include "windows/selection.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "windows/program.h"
#include "windows/qt_cp1252.h"

namespace {

QFont ArialPixels(int pixels, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// The button that opens a barcode window, as kBarcodeWindows lists it.
QPushButton* MakeOpener(TBarcodeForm form, QWidget* window) {
  const TBarcodeWindowEntry& entry = kBarcodeWindows[form];
  auto* button = MakeControl<QPushButton>(QString::fromUtf16(entry.Caption), entry.Geometry,
                                          entry.ButtonName, window);
  button->setToolTip(QString::fromUtf16(entry.Hint));
  return button;
}

}  // namespace

std::function<void()> TAuswahl::Beep = [] { QApplication::beep(); };

TAuswahl::TAuswahl()
    : Label2(MakeControl<QLabel>(QStringLiteral("Daten eingeben :"), {8, 16, 130, 19}, "Label2",
                                 this)),
      BcTxt(new QLineEdit(QStringLiteral("2222223"), this)),
      Label1(MakeControl<QLabel>(QStringLiteral("Wählen Sie einen Barcode aus :"), {8, 80, 242, 19},
                                 "Label1", this)),
      code39(MakeOpener(bf39, this)),
      Code128(MakeOpener(bf128, this)),
      code25(MakeOpener(bf2of5, this)),
      Button1(MakeOpener(bfEan, this)),
      break_(MakeControl<QPushButton>(QStringLiteral("&Ende"), {125, 168, 96, 25}, "break", this)),
      DemoFonts(MakeControl<QCheckBox>(
          QStringLiteral("Ich benutze die Demo Fonts des Font Packs zum testen"),
          {32, 208, 289, 17}, "DemoFonts", this)),
      Label3(MakeControl<QLabel>(QStringLiteral("barfont  Version: 01.12.2003"), {8, 240, 259, 13},
                                 "Label3", this)),
      Weitere(MakeControl<QPushButton>(QStringLiteral("&Weitere Codes"), {229, 168, 108, 25},
                                       "Weitere", this)) {
  setWindowTitle(QStringLiteral("Auswahl"));
  resize(kSize);

  Label2->setFont(ArialPixels(16, true));
  Label1->setFont(ArialPixels(16, true));

  BcTxt->setObjectName(QStringLiteral("BcTxt"));
  BcTxt->setGeometry(64, 40, 209, 24);
  BcTxt->setFont(ArialPixels(13));
  // The entry's length is not limited here; each encoder has its own limit.
  BcTxt->setMaxLength(std::numeric_limits<int>::max());
  BcTxt->setValidator(new TCp1252Validator(BcTxt));
  connect(BcTxt, &QLineEdit::inputRejected, this, [] { Beep(); });

  QFont demoFont = WindowFont();
  demoFont.setPixelSize(11);
  DemoFonts->setFont(demoFont);
  QPalette blue = DemoFonts->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  blue.setColor(QPalette::ButtonText, Qt::blue);
  DemoFonts->setPalette(blue);

  WidenToText({Label2, Label1, DemoFonts, Label3});

  Weitere->setToolTip(
      QStringLiteral("UPC-E, ISBN, Codabar, Code 39 Full ASCII, EAN mit Add-on und weitere"));
  SetTabOrder({code39, code25, Code128, Button1, break_, BcTxt, DemoFonts, Weitere});

  for (const TBarcodeWindowEntry& entry : kBarcodeWindows)
    connect(this->*entry.Button, &QPushButton::clicked, this, entry.Click);
  connect(break_, &QPushButton::clicked, this, &TAuswahl::breakClick);
  connect(Weitere, &QPushButton::clicked, this, &TAuswahl::WeitereClick);
}

std::string TAuswahl::EntryText() const {
  // The validator has admitted only Windows-1252 characters.
  return ToCp1252(BcTxt->text()).value_or(std::string());
}

void TAuswahl::SetEntryText(std::string_view entry) { BcTxt->setText(FromCp1252(entry)); }

bool TAuswahl::DemoFlag() const { return DemoFonts->isChecked(); }

void TAuswahl::SetBarcodeWindow(TBarcodeForm form, TProgramWindow* window) {
  BarcodeWindows[form] = window;
}

void TAuswahl::SetWeitereWindow(TProgramWindow* window) { WeitereWindow = window; }

void TAuswahl::FormActivate() {
  // Coming into the field from another control selects its whole text, so
  // that typing replaces the entry; coming back to it selects nothing anew.
  if (focusWidget() == BcTxt) return;
  BcTxt->setFocus(Qt::OtherFocusReason);
  BcTxt->selectAll();
}

void TAuswahl::FormResize() {
  if (height() != kSize.height()) resize(width(), kSize.height());
  if (width() != kSize.width()) resize(kSize.width(), height());
}

void TAuswahl::resizeEvent(QResizeEvent* event) {
  TProgramWindow::resizeEvent(event);
  FormResize();
}

void TAuswahl::OpenBarcodeWindow(TBarcodeForm form) { BarcodeWindows[form]->Open(); }

void TAuswahl::code39Click() { OpenBarcodeWindow(bf39); }
void TAuswahl::code25Click() { OpenBarcodeWindow(bf2of5); }
void TAuswahl::Code128Click() { OpenBarcodeWindow(bf128); }
void TAuswahl::Button1Click() { OpenBarcodeWindow(bfEan); }
void TAuswahl::breakClick() { close(); }
void TAuswahl::WeitereClick() {
  if (WeitereWindow) WeitereWindow->Open();
}

void TAuswahl::closeEvent(QCloseEvent* event) {
  // The main window's close ends the program, open barcode windows included.
  event->accept();
  QCoreApplication::quit();
}
