#include "windows/barcode_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QHideEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

#include "encoding/symbology.h"
#include "windows/qt_cp1252.h"
#include "windows/selection.h"
#include "windows/symbol_export.h"

QString ProgramTitle(const QString& executablePath) {
  const QString name = QFileInfo(executablePath).fileName().section(u'.', 0, 0);
  if (name.isEmpty()) return name;
  return name.front() + name.mid(1).toLower();
}

std::function<void(QWidget*, const QString&, const QString&)> TBarcodeWindow::ShowErrorBox =
    [](QWidget* parent, const QString& caption, const QString& text) {
      QMessageBox::critical(parent, caption, text);
    };

std::function<QString(QWidget*)> TBarcodeWindow::AskSaveFile = [](QWidget* parent) {
  QFileDialog dialog(parent, QStringLiteral("Barcode speichern"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({QStringLiteral("PNG-Bild (*.png)"), QStringLiteral("SVG-Grafik (*.svg)"),
                         QStringLiteral("PDF-Dokument (*.pdf)")});
  dialog.setDefaultSuffix(QStringLiteral("png"));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
    dialog.setDefaultSuffix(f.section(u'.', 1).section(u')', 0, 0));
  });
  return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
             ? dialog.selectedFiles().front()
             : QString();
};

std::function<std::optional<double>(QWidget*, double)> TBarcodeWindow::AskModule =
    [](QWidget* parent, double mm) -> std::optional<double> {
  bool ok = false;
  const double chosen = QInputDialog::getDouble(parent, QStringLiteral("Modulbreite"),
                                                QStringLiteral("Schmalster Strich in mm:"), mm,
                                                0.1, 5.0, 3, &ok, Qt::WindowFlags(), 0.001);
  return ok ? std::optional<double>(chosen) : std::nullopt;
};

std::function<bool(QWidget*, QPrinter&)> TBarcodeWindow::AskPrinter = [](QWidget* parent,
                                                                          QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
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
  // Read-only: no caret, which would stand next to the bars after a click.
  display.setCursorWidth(0);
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
      Display(new TSymbolDisplay(this)),
      Edit1(MakeControl<QLineEdit>(QStringLiteral("Edit1"), layout.StringField, "Edit1", this)),
      CopyBarcodeButton(MakeControl<QPushButton>(QStringLiteral("&Barcode kopieren"),
                                                 layout.CopyBarcode, layout.CopyBarcodeName, this)),
      CopyStringButton(MakeControl<QPushButton>(QStringLiteral("&String kopieren"),
                                                layout.CopyString, layout.CopyStringName, this)),
      Auswahl(auswahl),
      Layout(layout),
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
  const auto shortcut = [this](QKeySequence keys, void (TBarcodeWindow::*slot)()) {
    auto* s = new QShortcut(keys, this);
    s->setContext(Qt::WindowShortcut);
    connect(s, &QShortcut::activated, this, slot);
  };
  shortcut(QKeySequence::Save, &TBarcodeWindow::SaveSymbol);
  shortcut(QKeySequence::Print, &TBarcodeWindow::PrintSymbol);
  shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &TBarcodeWindow::CopyImage);
  // The first activation puts the focus on the back button.
  Button1->setFocus();
}

std::string TBarcodeWindow::WindowEntry() const {
  std::string entry = Auswahl.EntryText();
  // A two-dimensional row takes the entry as the user typed it, in UTF-8.
  if (!RowOf(WindowOptions().Symbology).Matrix) return entry;
  std::string utf8;
  Cp1252ToUtf8(entry, utf8);
  return utf8;
}

void TBarcodeWindow::FormActivate() {
  TSymbologyOptions options = WindowOptions();
  options.Demo = Auswahl.DemoFlag();
  options.WindowMode = Layout.WindowMode;
  Matrix = RowOf(options.Symbology).Matrix;
  ::Encode(WindowEntry(), options, Outcome);
  ShowOutcome(Outcome);
}

void TBarcodeWindow::SetAddedHeight(int height) {
  Added = height;
  setFixedSize(Layout.Client.width() + Grown, Layout.Client.height() + Added + GrownDown);
}

void TBarcodeWindow::AddLine(const QString& text, std::string_view face, int pointSize) {
  QTextCursor cursor(Display->document());
  cursor.movePosition(QTextCursor::End);
  // Only the size and the face are set; the rest comes from the display.
  QTextCharFormat format;
  format.setFontPointSize(pointSize);
  format.setFontFamilies(QStringList{QString::fromLatin1(face.data(), qsizetype(face.size()))});
  QTextBlockFormat block;
  if (CentredDisplay) block.setAlignment(Qt::AlignHCenter);
  cursor.insertBlock(block, format);
  cursor.insertText(text, format);
}

// The windows' own behaviour keeps the last string where the row says so;
// a window that offers what every other caller gets shows no string
// without a symbol, so that "&String kopieren" never copies another one.
bool TBarcodeWindow::KeepsNoString(const TEncodeOutcome& outcome) const {
  return outcome.ClearString || !Layout.WindowMode;
}

void TBarcodeWindow::ShowOutcome(const TEncodeOutcome& outcome) {
  if (outcome.EntryChanged) Auswahl.SetEntryText(outcome.NewEntry);
  Display->Reset();
  switch (outcome.Kind) {
    case eoBarcode: {
      const QString bar = Matrix ? QString::fromUtf8(outcome.BarText.data(),
                                                     qsizetype(outcome.BarText.size()))
                                 : FromCp1252(outcome.BarText);
      // One line: a symbol's rows side by side.
      Edit1->setText(Matrix ? QString(bar).replace(u'\n', u' ') : bar);
      // The field is disabled and cannot be scrolled: it shows the start.
      Edit1->setCursorPosition(0);
      Display->SetSymbol(
          outcome.BarText,
          QString::fromLatin1(outcome.FontName.data(), qsizetype(outcome.FontName.size())),
          outcome.FontSize, CentredDisplay, Matrix);
      if (outcome.HasPlainLine)
        AddLine(FromCp1252(outcome.PlainLine), kPlainFontName, kPlainFontSize);
      Display->FitSymbol();
      FitToSymbol();
      break;
    }
    case eoMessage: {
      // A message stands where the symbol would: centred in a centred display.
      QTextCursor cursor(Display->document());
      QTextBlockFormat block;
      if (CentredDisplay) block.setAlignment(Qt::AlignHCenter);
      cursor.setBlockFormat(block);
      cursor.insertText(ShownMessage(outcome.MessageText), QTextCharFormat());
      if (KeepsNoString(outcome)) Edit1->clear();
      break;
    }
    case eoBlank:
      if (KeepsNoString(outcome)) Edit1->clear();
      break;
    case eoConvertError:
      ShowConvertError(outcome.BadChar);
      break;
  }
}

// Every entry of the windows' own lengths fits its display at one device
// pixel a module. A longer one (a GS1 element string of up to 48
// characters in the Code 128 window) widens the window by what the symbol
// lacks, on both sides alike, with the display and the other controls
// centred as laid out; a taller one (bearer bars, rows of a 2D symbol)
// makes it taller, the controls below the display moved down. The next
// smaller symbol gives the layout's size back.
void TBarcodeWindow::FitToSymbol() {
  // Never larger than the screen: the display then sets the symbol with
  // fewer device pixels a module.
  const QScreen* screen = this->screen();
  const QSize room = screen ? screen->availableGeometry().size() - (frameGeometry().size() - size())
                            : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const int extra = std::clamp(Display->NeededWidth() - Layout.Display.width(), 0,
                               std::max(0, room.width() - Layout.Client.width()));
  // The lines' heights at the new width.
  if (Display->width() != Layout.Display.width() + extra)
    Display->resize(Layout.Display.width() + extra, Display->height());
  const int down = std::clamp(Display->NeededHeight() - Layout.Display.height(), 0,
                              std::max(0, room.height() - Layout.Client.height() - Added));
  if (extra == Grown && down == GrownDown) return;
  const int shift = extra / 2 - Grown / 2;
  const int lower = down - GrownDown;
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child == Display) continue;
    const bool below = child->y() >= Display->y() + Display->height();
    child->move(child->pos() + QPoint(shift, below ? lower : 0));
  }
  Display->resize(Layout.Display.width() + extra, Layout.Display.height() + down);
  setFixedSize(Layout.Client.width() + extra, Layout.Client.height() + Added + down);
  QPoint corner = pos() - QPoint(shift, 0);
  if (screen) {
    // Kept on the screen where the screen is wide enough.
    const QRect available = screen->availableGeometry();
    const int right = available.right() + 1 - frameGeometry().width();
    corner.setX(std::max(available.left(), std::min(corner.x(), right)));
  }
  move(corner);
  Grown = extra;
  GrownDown = down;
}

void TBarcodeWindow::ShowConvertError(unsigned char bad) {
  ShowErrorBox(this, ProgramTitle(QCoreApplication::applicationFilePath()),
               ShownMessage(ConvertErrorText(bad)));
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
  // A symbol's rows as lines; else the field holds only Windows-1252
  // characters.
  mime->setText(Matrix && Outcome.Kind == eoBarcode
                    ? QString::fromUtf8(Outcome.BarText.data(), qsizetype(Outcome.BarText.size()))
                    : FromBarText(ToCp1252(Edit1->text()).value_or(std::string())));
  QApplication::clipboard()->setMimeData(mime);
}

std::optional<double> TBarcodeWindow::ModuleMm() {
  if (std::optional<double> chosen = ChosenModuleMm()) return chosen;
  const TBarcodeFace* face = FaceNamed(Outcome.FontName);
  return face ? AskModule(this, DefaultModuleMm(*face)) : std::nullopt;
}

void TBarcodeWindow::SaveSymbol() {
  const std::optional<TSymbolArt> art = SymbolArt(Outcome);
  if (!art) return;
  const std::optional<double> mm = ModuleMm();
  if (!mm) return;
  const QString path = AskSaveFile(this);
  if (path.isEmpty()) return;
  if (!::SaveSymbol(*art, *mm, path))
    ShowErrorBox(this, ProgramTitle(QCoreApplication::applicationFilePath()),
                 QStringLiteral("Die Datei %1 ließ sich nicht schreiben.")
                     .arg(QDir::toNativeSeparators(path)));
}

// At the printer's resolution, the module on whole dots: the symbol at
// its nominal size, in the page's top left corner.
void TBarcodeWindow::PrintSymbol() {
  const std::optional<TSymbolArt> art = SymbolArt(Outcome);
  if (!art) return;
  const std::optional<double> mm = ModuleMm();
  if (!mm) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(windowTitle());
  if (!AskPrinter(this, printer)) return;
  QPainter painter;
  if (!painter.begin(&printer)) return;
  const int dpi = printer.resolution();
  PaintSymbol(painter, *art, QPointF(0, 0), ModuleDots(*mm, dpi), dpi / 72.0);
  painter.end();
}

void TBarcodeWindow::CopyImage() {
  const std::optional<TSymbolArt> art = SymbolArt(Outcome);
  const TBarcodeFace* face = FaceNamed(Outcome.FontName);
  if (!art || !face) return;
  const double mm = ChosenModuleMm().value_or(DefaultModuleMm(*face));
  QApplication::clipboard()->setImage(SymbolImage(*art, ModuleDots(mm, kImageDpi), kImageDpi));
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
