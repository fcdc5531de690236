#include "selection.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "qt_cp1252.h"

namespace {

QFont ArialPixels(int pixels, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QPushButton* MakeButton(const QString& caption, const QRect& geometry, const char* name,
                        const QString& hint, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1StringView(name));
  button->setGeometry(geometry);
  button->setToolTip(hint);
  button->setAutoDefault(true);
  return button;
}

}  // namespace

TAuswahl::TAuswahl()
    : Label2(MakeLabel(QStringLiteral("Daten eingeben :"), {8, 16, 130, 19}, "Label2", this)),
      BcTxt(new QLineEdit(QStringLiteral("2222223"), this)),
      Label1(MakeLabel(QStringLiteral("Wählen Sie einen Barcode aus :"), {8, 80, 242, 19}, "Label1",
                       this)),
      code39(MakeButton(QStringLiteral("Code &39"), {8, 104, 161, 25}, "code39",
                        QStringLiteral("Nur Zahlen von 0-9, A-Z, - .$/+%"), this)),
      Code128(MakeButton(QStringLiteral("Code &128"), {176, 104, 161, 25}, "Code128",
                         QStringLiteral("Kompl. ASCII-Zeichensatz darstellbar"), this)),
      code25(MakeButton(QStringLiteral("Code &2/5 Interleaved"), {8, 136, 161, 25}, "code25",
                        QStringLiteral("Nur Zahlen von 0-9 verwenden"), this)),
      Button1(MakeButton(QStringLiteral("Code &EAN/UPCA"), {176, 136, 161, 25}, "Button1",
                         QStringLiteral("Nur Zahlen von 0 - 9 verwenden"), this)),
      break_(MakeButton(QStringLiteral("&Ende"), {125, 168, 96, 25}, "break", QString(), this)),
      DemoFonts(new QCheckBox(
          QStringLiteral("Ich benutze die Demo Fonts des Font Packs zum testen"), this)),
      Label3(MakeLabel(QStringLiteral("barfont  Version: 01.12.2003"), {8, 240, 259, 13}, "Label3",
                       this)) {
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

  DemoFonts->setObjectName(QStringLiteral("DemoFonts"));
  DemoFonts->setGeometry(32, 208, 289, 17);
  QFont demoFont = WindowFont();
  demoFont.setPixelSize(11);
  DemoFonts->setFont(demoFont);
  QPalette blue = DemoFonts->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  blue.setColor(QPalette::ButtonText, Qt::blue);
  DemoFonts->setPalette(blue);

  WidenToText({Label2, Label1, DemoFonts, Label3});

  SetTabOrder({code39, code25, Code128, Button1, break_, BcTxt, DemoFonts});

  connect(code39, &QPushButton::clicked, this, &TAuswahl::code39Click);
  connect(code25, &QPushButton::clicked, this, &TAuswahl::code25Click);
  connect(Code128, &QPushButton::clicked, this, &TAuswahl::Code128Click);
  connect(Button1, &QPushButton::clicked, this, &TAuswahl::Button1Click);
  connect(break_, &QPushButton::clicked, this, &TAuswahl::breakClick);
}

std::string TAuswahl::EntryText() const {
  // The validator has admitted only Windows-1252 characters.
  return ToCp1252(BcTxt->text()).value_or(std::string());
}

void TAuswahl::SetEntryText(std::string_view entry) { BcTxt->setText(FromCp1252(entry)); }

bool TAuswahl::DemoFlag() const { return DemoFonts->isChecked(); }

void TAuswahl::SetBarcodeWindows(TProgramWindow* form39, TProgramWindow* form2of5,
                                 TProgramWindow* form128, TProgramWindow* formEan) {
  Form39 = form39;
  Form2of5 = form2of5;
  Form128 = form128;
  FormEan = formEan;
}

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

void TAuswahl::code39Click() { Form39->Open(); }
void TAuswahl::code25Click() { Form2of5->Open(); }
void TAuswahl::Code128Click() { Form128->Open(); }
void TAuswahl::Button1Click() { FormEan->Open(); }
void TAuswahl::breakClick() { close(); }

void TAuswahl::closeEvent(QCloseEvent* event) {
  // The main window's close ends the program, open barcode windows included.
  event->accept();
  QCoreApplication::quit();
}
