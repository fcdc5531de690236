#include "windows/barcode_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHideEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <cmath>

#include "windows/qt_cp1252.h"
#include "windows/selection.h"

QString ProgramTitle(const QString& executablePath) {
  const QString name = QFileInfo(executablePath).fileName().section(u'.', 0, 0);
  if (name.isEmpty()) return name;
  return name.front() + name.mid(1).toLower();
}

std::function<void(QWidget*, const QString&, const QString&)> TBarcodeWindow::ShowErrorBox =
    [](QWidget* parent, const QString& caption, const QString& text) {
      QMessageBox::critical(parent, caption, text);
    };

namespace {

// The display: read-only rich text without frame or scroll bars, on the menu
// colour, wrapping long lines, its selection visible only while it has the
// focus, reached by Tab.
void SetUpDisplay(QTextEdit& display) {
  // Messages are shown, and copied, in the window's face at 8 points.
  QFont font = TProgramWindow::WindowFont();
  font.setPointSize(8);
  display.setFont(font);
  display.setReadOnly(true);
  display.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  display.setFocusPolicy(Qt::StrongFocus);
  display.setTabChangesFocus(true);
  display.setFrameShape(QFrame::NoFrame);
  display.setLineWrapMode(QTextEdit::WidgetWidth);
  display.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  display.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  display.setContextMenuPolicy(Qt::NoContextMenu);
  QPalette palette = display.palette();
  const QColor menu = QApplication::palette("QMenu").color(QPalette::Window);
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, QPalette::Base, menu);
  palette.setColor(QPalette::Inactive, QPalette::Highlight, menu);
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Inactive, QPalette::Text));
  display.setPalette(palette);
}

}  // namespace

TBarcodeWindow::TBarcodeWindow(TAuswahl& auswahl, const TFrameLayout& layout)
    : Button1(MakeControl<QPushButton>(QStringLiteral("&Zurück"), layout.Back, "Button1", this)),
      Display(new TBarcodeDisplay(this)),
      Edit1(MakeControl<QLineEdit>(QStringLiteral("Edit1"), layout.StringField, "Edit1", this)),
      CopyBarcodeButton(MakeControl<QPushButton>(QStringLiteral("&Barcode kopieren"),
                                                 layout.CopyBarcode, layout.CopyBarcodeName, this)),
      CopyStringButton(MakeControl<QPushButton>(QStringLiteral("&String kopieren"),
                                                layout.CopyString, layout.CopyStringName, this)),
      Auswahl(auswahl),
      CentredDisplay(layout.CentredDisplay) {
  setWindowTitle(QString::fromUtf16(layout.Caption));
  setFixedSize(layout.Client);

  Display->setObjectName(QLatin1StringView(layout.DisplayName));
  Display->setGeometry(layout.Display);
  SetUpDisplay(*Display);

  Edit1->setEnabled(false);

  connect(Button1, &QPushButton::clicked, this, &TBarcodeWindow::Button1Click);
  connect(CopyBarcodeButton, &QPushButton::clicked, this, &TBarcodeWindow::CopyBarcode);
  connect(CopyStringButton, &QPushButton::clicked, this, &TBarcodeWindow::CopyString);
  // The first activation puts the focus on the back button.
  Button1->setFocus();
}

void TBarcodeWindow::FormActivate() {
  const std::string entry = Auswahl.EntryText();
  Encode(entry, Auswahl.DemoFlag(), Outcome);
  ShowOutcome(Outcome);
}

void TBarcodeWindow::AddLine(const QString& text, std::string_view face, int pointSize) {
  QTextCursor cursor(Display->document());
  cursor.movePosition(QTextCursor::End);
  // Only the size, the face and full hinting are set; the rest comes from
  // the display. Fully hinted, the barcode faces put every bar edge on a
  // pixel edge and advance by whole pixels (see fonts/hinting.py).
  const QString family = QString::fromLatin1(face.data(), qsizetype(face.size()));
  QTextCharFormat format;
  format.setFontPointSize(pointSize);
  format.setFontFamilies(QStringList{family});
  format.setFontHintingPreference(QFont::PreferFullHinting);
  QTextBlockFormat block;
  if (CentredDisplay) {
    block.setAlignment(Qt::AlignHCenter);
    // Centring puts the line at half the free width, which may fall between
    // two pixels and blur every bar edge. A left margin of m moves it by m/2:
    // m = 2 * (ceil(x) - x) brings it onto the next whole pixel.
    QFont font(family);
    font.setPointSize(pointSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    const double width = QFontMetricsF(font, Display).horizontalAdvance(text);
    const double room = Display->viewport()->width() - 2 * Display->document()->documentMargin();
    const double x = (room - width) / 2;
    if (x > 0) block.setLeftMargin(2 * (std::ceil(x) - x));
  }
  if (Display->document()->isEmpty())
    cursor.setBlockFormat(block);
  else
    cursor.insertBlock(block, format);
  cursor.insertText(text, format);
}

void TBarcodeWindow::ShowOutcome(const TEncodeOutcome& outcome) {
  if (outcome.EntryChanged) Auswahl.SetEntryText(outcome.NewEntry);
  Display->clear();
  Display->SetHoldsBarcode(false);
  switch (outcome.Kind) {
    case eoBarcode: {
      const QString bar = FromCp1252(outcome.BarText);
      Edit1->setText(bar);
      // The field is disabled and cannot be scrolled: it shows the start.
      Edit1->setCursorPosition(0);
      AddLine(bar, outcome.FontName, outcome.FontSize);
      if (outcome.HasPlainLine)
        AddLine(FromCp1252(outcome.PlainLine), kPlainFontName, kPlainFontSize);
      Display->SetHoldsBarcode(true);
      break;
    }
    case eoMessage:
      QTextCursor(Display->document())
          .insertText(FromCp1252(outcome.MessageText), QTextCharFormat());
      if (outcome.ClearString) Edit1->clear();
      break;
    case eoBlank:
      if (outcome.ClearString) Edit1->clear();
      break;
    case eoConvertError:
      ShowConvertError(outcome.BadChar);
      break;
  }
}

void TBarcodeWindow::ShowConvertError(unsigned char bad) {
  ShowErrorBox(this, ProgramTitle(QCoreApplication::applicationFilePath()),
               FromCp1252(ConvertErrorText(bad)));
}

void TBarcodeWindow::Button1Click() { close(); }

// Nothing selected, nothing copied: the clipboard keeps what it holds.
void TBarcodeWindow::CopyBarcode() {
  Display->selectAll();
  if (Display->document()->isEmpty()) return;
  QApplication::clipboard()->setMimeData(Display->createMimeDataFromSelection());
}

void TBarcodeWindow::CopyString() {
  Edit1->selectAll();
  if (Edit1->text().isEmpty()) return;
  auto* mime = new QMimeData;
  // The field holds only Windows-1252 characters.
  mime->setText(FromBarText(ToCp1252(Edit1->text()).value_or(std::string())));
  QApplication::clipboard()->setMimeData(mime);
}

void TBarcodeWindow::Reencode() {
  // A hidden window encodes when it is shown.
  if (!isVisible()) return;
  RestoreKeyboardFocus = testAttribute(Qt::WA_KeyboardFocusChange);
  hide();
  // The window below has had the activation for the moment.
  TProgramWindow* const interim = LastActive() != this ? LastActive() : nullptr;
  Open();
  PassOverLateActivation(interim);
}

void TBarcodeWindow::changeEvent(QEvent* event) {
  TProgramWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !RestoreKeyboardFocus)
    return;
  RestoreKeyboardFocus = false;
  // The activation gives the focus back after this event.
  QMetaObject::invokeMethod(
      this,
      [this] {
        setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget* focus = focusWidget()) focus->update();
      },
      Qt::QueuedConnection);
}

void TBarcodeWindow::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) ActivateNext();
  TProgramWindow::hideEvent(event);
}
