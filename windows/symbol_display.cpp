#include "windows/symbol_display.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "windows/qt_cp1252.h"
#include "windows/symbol_export.h"

namespace {

constexpr int kDotsPerMeter96 = 3780;  // 96 dpi

// `text` in `face` at `pointSize` on a 96-dpi image, transparent, the
// glyphs' coverage in alpha, without subpixel colour: the bar faces fully
// hinted, so that their instructions put the bar edges on pixel edges; a
// two-dimensional symbol (`matrix`) unhinted. The matrix faces carry no
// instructions, and FreeType's auto-hinter, which full hinting calls in for
// them, moves the cells' horizontal edges by about half a pixel: every row
// of modules became a grey band, and readers lost the symbol. Their modules
// are whole pixels at the windows' size as designed (12 pt at 96 dpi: 2).
QImage LineAt96Dpi(const QString& text, const QString& face, int pointSize, bool matrix) {
  QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
  probe.setDotsPerMeterX(kDotsPerMeter96);
  probe.setDotsPerMeterY(kDotsPerMeter96);
  QFont font(face);
  font.setPointSize(pointSize);
  font.setHintingPreference(matrix ? QFont::PreferNoHinting : QFont::PreferFullHinting);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::NoFontMerging));
  const QFont onImage(font, &probe);
  const QFontMetrics metrics(onImage, &probe);
  // The rows of a two-dimensional symbol, one under the other.
  const QStringList lines = text.split(u'\n');
  // Ink outside the advances (none in our faces) is kept.
  int left = 0;
  int right = 0;
  for (const QString& line : lines) {
    const QRect ink = metrics.boundingRect(line);
    left = std::min(left, ink.left());
    right = std::max({right, metrics.horizontalAdvance(line), ink.right() + 1});
  }
  const int pitch = metrics.lineSpacing();
  QImage image(std::max(1, right - left),
               std::max(1, metrics.height() + pitch * int(lines.size() - 1)),
               QImage::Format_ARGB32_Premultiplied);
  image.setDotsPerMeterX(kDotsPerMeter96);
  image.setDotsPerMeterY(kDotsPerMeter96);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setFont(onImage);
  painter.setPen(Qt::black);
  for (qsizetype i = 0; i < lines.size(); ++i)
    painter.drawText(QPoint(-left, metrics.ascent() + pitch * int(i)), lines[i]);
  return image;
}

// The display's lines are laid out as on a 96-dpi screen, as the display's
// size is: at another logical resolution without the desktop's scaling
// the window keeps its pixels, and the readable line of a long entry would
// wrap out of view at its grown size.
QPaintDevice* Device96Dpi() {
  static QImage device = [] {
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(kDotsPerMeter96);
    image.setDotsPerMeterY(kDotsPerMeter96);
    return image;
  }();
  return &device;
}

}  // namespace

TSymbolDisplay::TSymbolDisplay(QWidget* parent) : TBarcodeDisplay(parent) { Reset(); }

void TSymbolDisplay::Reset() {
  clear();
  document()->documentLayout()->setPaintDevice(Device96Dpi());
  SetHoldsBarcode(false);
  HasSymbol = false;
  Mask = QImage();
  Drawn = QImage();
}

void TSymbolDisplay::SetSymbol(std::string_view barText, const QString& face, int pointSize,
                               bool centred, bool matrix) {
  Reset();
  const QString rows = QString::fromUtf8(barText.data(), qsizetype(barText.size()));
  // The private-use twins of the codes that text engines hide or fold.
  Mask = LineAt96Dpi(matrix ? rows : FromBarText(barText), face, pointSize, matrix);
  Rows = matrix ? int(rows.count(u'\n')) + 1 : 1;
  Matrix = matrix;
  HasSymbol = true;
  Centred = centred;
  const std::string family = face.toStdString();
  const TBarcodeFace* barcodeFace = FaceNamed(family);
  ModulePixels96 = barcodeFace ? pointSize * 96.0 / 72.0 / barcodeFace->ModulesPerEm : 1;
  SetHoldsBarcode(true);

  QTextCursor cursor(document());
  QTextBlockFormat block;
  if (centred) block.setAlignment(Qt::AlignHCenter);
  // One line, however wide; its height is the symbol's (SetLineHeight).
  block.setNonBreakableLines(true);
  cursor.setBlockFormat(block);
  // Only the size and the face, as the copies carry them; the glyphs stay
  // unseen.
  QTextCharFormat format;
  format.setFontPointSize(pointSize);
  format.setFontFamilies(QStringList{face});
  format.setForeground(Qt::transparent);
  // The rows of a symbol as lines of one paragraph, which the copies keep.
  cursor.insertText(matrix ? QString(rows).replace(u'\n', QChar::LineSeparator) : FromCp1252(barText),
                    format);
  Scale = 1;
  SetLineHeight(Scale);
}

qreal TSymbolDisplay::DevicePixels() const { return devicePixelRatioF() * logicalDpiX() / 96.0; }

// The desktop's scale rounded, and at least the minimum a module.
int TSymbolDisplay::WantedScale() const {
  // A two-dimensional symbol's modules twice as large: a reader finds
  // its finder patterns on the screen from about three pixels a module.
  const int modulePixels = MinimumModulePixels * (Matrix && MinimumModulePixels > 1 ? 2 : 1);
  const int minimum = int(std::ceil(modulePixels / ModulePixels96 - 1e-6));
  return std::max({1, minimum, int(std::lround(DevicePixels()))});
}

void TSymbolDisplay::SetLineHeight(int scale) {
  QTextCursor cursor(document()->firstBlock());
  QTextBlockFormat block = cursor.blockFormat();
  // Whole logical pixels: the image, put on the device grid upwards, never
  // reaches into the next line.
  // Each line of a symbol of several its share.
  const qreal height = std::ceil(Mask.height() * scale / devicePixelRatioF() / Rows);
  if (block.lineHeight() == height && block.lineHeightType() == QTextBlockFormat::FixedHeight)
    return;
  block.setLineHeight(height, QTextBlockFormat::FixedHeight);
  cursor.setBlockFormat(block);
}

QRectF TSymbolDisplay::SymbolRectAt(int scale) const {
  const qreal ratio = devicePixelRatioF();
  const QSizeF size(Mask.width() * scale / ratio, Mask.height() * scale / ratio);
  const QTextBlock first = document()->firstBlock();
  const QRectF block = document()->documentLayout()->blockBoundingRect(first);
  const qreal margin = document()->documentMargin();
  const qreal x = Centred ? (viewport()->width() - size.width()) / 2
                          : block.left() + first.blockFormat().leftMargin();
  return QRectF(QPointF(std::max<qreal>(0, Centred ? x : std::max(x, margin)), block.top()), size)
      .translated(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
}

QRectF TSymbolDisplay::SymbolRect() const { return HasSymbol ? SymbolRectAt(Scale) : QRectF(); }

// The width of the symbol at one device pixel a pixel on a 96-dpi screen:
// on a scaled desktop the window widens as much, so that the readable line,
// which keeps its logical size, has the room it has there.
int TSymbolDisplay::NeededWidth() const {
  if (!HasSymbol) return 0;
  const qreal margin = document()->documentMargin();
  if (MinimumModulePixels <= 1) return int(std::ceil(Mask.width() + 2 * margin));
  return int(std::ceil(Mask.width() * WantedScale() / devicePixelRatioF() + 2 * margin));
}

int TSymbolDisplay::NeededHeight() const {
  if (!HasSymbol) return 0;
  // As SetLineHeight gives it: whole logical pixels.
  const qreal scale = MinimumModulePixels <= 1 ? devicePixelRatioF() : WantedScale();
  qreal height = 2 * document()->documentMargin() +
                 Rows * std::ceil(Mask.height() * scale / devicePixelRatioF() / Rows);
  QAbstractTextDocumentLayout* layout = document()->documentLayout();
  for (QTextBlock block = document()->firstBlock().next(); block.isValid(); block = block.next())
    height += layout->blockBoundingRect(block).height();
  return int(std::ceil(height));
}

void TSymbolDisplay::FitSymbol() {
  if (!HasSymbol) return;
  FittedFor = DevicePixels();
  const int wanted = WantedScale();
  const qreal margin = document()->documentMargin();
  for (Scale = wanted; Scale > 1; --Scale) {
    SetLineHeight(Scale);
    const QRectF rect = SymbolRectAt(Scale);
    const bool wide =
        rect.width() + (Centred ? 2 * margin : rect.left() + margin) > viewport()->width();
    const bool tall = document()->size().height() > viewport()->height();
    if (!wide && !tall) break;
  }
  SetLineHeight(Scale);
  Drawn = QImage();
  viewport()->update();
}

void TSymbolDisplay::resizeEvent(QResizeEvent* event) {
  TBarcodeDisplay::resizeEvent(event);
  FitSymbol();
}

const QImage& TSymbolDisplay::Coloured(const QColor& colour) {
  if (Drawn.isNull() || DrawnColour != colour) {
    // Each pixel becomes Scale x Scale device pixels, not resampled.
    Drawn = Mask.scaled(Mask.size() * Scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPainter painter(&Drawn);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(Drawn.rect(), colour);
    DrawnColour = colour;
  }
  return Drawn;
}

void TSymbolDisplay::paintEvent(QPaintEvent* event) {
  // Moved to a screen of another scale: fitted again before the next paint.
  if (HasSymbol && FittedFor != DevicePixels())
    QMetaObject::invokeMethod(this, &TSymbolDisplay::FitSymbol, Qt::QueuedConnection);

  QPainter painter(viewport());
  const QPointF scrolled(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
  painter.translate(scrolled);
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette = palette();
  context.clip = QRectF(event->rect()).translated(-scrolled);
  context.cursorPosition = -1;  // read-only: no caret

  // The selection shows only while the display has the focus: without it,
  // its colours are the background's (the window's palette).
  const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
  const QTextCursor cursor = textCursor();
  // The barcode line's characters and the break after it.
  const int symbolEnd = HasSymbol ? document()->firstBlock().length() : 0;
  const bool symbolSelected =
      HasSymbol && cursor.hasSelection() && cursor.selectionStart() < symbolEnd - 1;
  if (cursor.hasSelection() && cursor.selectionEnd() > symbolEnd) {
    QAbstractTextDocumentLayout::Selection selection;
    selection.cursor = QTextCursor(document());
    selection.cursor.setPosition(std::max(cursor.selectionStart(), symbolEnd));
    selection.cursor.setPosition(cursor.selectionEnd(), QTextCursor::KeepAnchor);
    selection.format.setBackground(palette().brush(group, QPalette::Highlight));
    selection.format.setForeground(palette().brush(group, QPalette::HighlightedText));
    context.selections.append(selection);
  }
  document()->documentLayout()->draw(&painter, context);
  // Reached by the keyboard, the display shows the focus as a button does.
  if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
    painter.save();
    painter.resetTransform();
    QStyleOptionFocusRect frame;
    frame.initFrom(viewport());
    frame.rect = viewport()->rect().adjusted(1, 1, -1, -1);
    frame.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    painter.restore();
  }
  if (!HasSymbol) return;

  painter.resetTransform();
  const QRectF rect = SymbolRect();
  if (symbolSelected) painter.fillRect(rect, palette().brush(group, QPalette::Highlight));
  const QImage& image =
      Coloured(palette().color(group, symbolSelected ? QPalette::HighlightedText : QPalette::Text));
  // The image's corner on a device pixel (the nearest to the left, the
  // next above), and the image drawn there pixel for pixel.
  const QTransform device = painter.deviceTransform();
  const QPointF corner = device.map(rect.topLeft());
  painter.setWorldTransform(
      QTransform::fromTranslate(std::round(corner.x()), std::floor(corner.y())) *
      device.inverted());
  painter.drawImage(QPointF(0, 0), image);
}
