#include "windows/symbol_export.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <span>

#include "windows/qt_cp1252.h"

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72;
constexpr int kMarginModules = 2;
// The readable line: its point size, and the line it takes with its gap.
constexpr double kReadablePoints = kPlainFontSize;
constexpr double kReadableLine = 1.5 * kReadablePoints;

QFont ReadableFont(double pixels) {
  QFont font(QString::fromLatin1(kPlainFontName.data(), qsizetype(kPlainFontName.size())));
  font.setPixelSize(std::max(1, int(std::lround(pixels))));
  return font;
}

// The readable line's height in painter units.
double ReadableHeight(const TSymbolArt& art, double unitsPerPoint) {
  return art.Readable.isEmpty() ? 0 : kReadableLine * unitsPerPoint;
}

QString SvgNumber(double v) { return QString::number(v, 'f', 4); }

// A path as SVG path data, each point mapped by `scale` and `offset`.
QString SvgPathData(const QPainterPath& path, double scale, QPointF offset) {
  QString d;
  auto point = [&](const QPainterPath::Element& e) {
    return SvgNumber(e.x * scale + offset.x()) + u',' + SvgNumber(e.y * scale + offset.y());
  };
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo()) {
      d += u'M' + point(e);
    } else if (e.isLineTo()) {
      d += u'L' + point(e);
    } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
      d += u'C' + point(e) + u' ' + point(path.elementAt(i + 1)) + u' ' +
           point(path.elementAt(i + 2));
      i += 2;
    }
  }
  return d;
}

bool SaveSvg(const TSymbolArt& art, double mm, const QString& path) {
  const double margin = kMarginModules * mm;
  const double unitsPerPoint = kMmPerInch / kPointsPerInch;
  const double width = art.Size.width() * mm + 2 * margin;
  const double height = art.Size.height() * mm + 2 * margin + ReadableHeight(art, unitsPerPoint);
  QString svg = QStringLiteral(
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1mm\" height=\"%2mm\" "
                    "viewBox=\"0 0 %1 %2\">\n"
                    "<rect width=\"%1\" height=\"%2\" fill=\"#fff\"/>\n")
                    .arg(SvgNumber(width), SvgNumber(height));
  const QString rule =
      art.Bars.fillRule() == Qt::WindingFill ? QStringLiteral("nonzero") : QStringLiteral("evenodd");
  svg += QStringLiteral("<path fill=\"#000\" fill-rule=\"%1\" d=\"%2\"/>\n")
             .arg(rule, SvgPathData(art.Bars, mm, QPointF(margin, margin)));
  if (!art.Readable.isEmpty()) {
    // The readable line as outlines too: no font needed to show it.
    constexpr double kPixels = 100;
    QPainterPath text;
    const QFont font = ReadableFont(kPixels);
    const QFontMetricsF metrics(font);
    text.addText(0, 0, font, art.Readable);
    const double scale = kReadablePoints * unitsPerPoint / kPixels;
    const double x = (width - metrics.horizontalAdvance(art.Readable) * scale) / 2;
    const double y = margin + art.Size.height() * mm + metrics.ascent() * scale;
    svg += QStringLiteral("<path fill=\"#000\" d=\"%1\"/>\n")
               .arg(SvgPathData(text, scale, QPointF(x, y)));
  }
  svg += u"</svg>\n";
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray bytes = svg.toUtf8();
  return file.write(bytes) == bytes.size() && file.flush();
}

bool SavePdf(const TSymbolArt& art, double mm, const QString& path) {
  constexpr int kDpi = 1200;
  const double unitsPerMm = kDpi / kMmPerInch;
  const double unitsPerPoint = kDpi / kPointsPerInch;
  const double margin = kMarginModules * mm;
  const QSizeF page(art.Size.width() * mm + 2 * margin,
                    art.Size.height() * mm + 2 * margin +
                        ReadableHeight(art, unitsPerPoint) / unitsPerMm);
  QPdfWriter writer(path);
  writer.setResolution(kDpi);
  writer.setCreator(QStringLiteral("barfont"));
  if (!writer.setPageSize(QPageSize(page, QPageSize::Millimeter, QString(),
                                    QPageSize::ExactMatch)))
    return false;
  writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  PaintSymbol(painter, art, QPointF(margin, margin) * unitsPerMm, mm * unitsPerMm, unitsPerPoint);
  return painter.end();
}

}  // namespace

const TBarcodeFace* FaceNamed(std::string_view family) {
  for (const auto& faces : {std::span<const TBarcodeFace* const>(kBarcodeFaces),
                            std::span<const TBarcodeFace* const>(kMatrixFaces)})
    for (const TBarcodeFace* face : faces)
      if (face->Full.Family == family || face->Demo.Family == family) return face;
  return nullptr;
}

double DefaultModuleMm(const TBarcodeFace& face) {
  for (const TPrintSize& size : face.SafeSizes)
    if (size.Dpi == 300) return size.PointSize * kMmPerInch / kPointsPerInch / face.ModulesPerEm;
  return face.PointSize * kMmPerInch / kPointsPerInch / face.ModulesPerEm;
}

int ModuleDots(double mm, int dpi) { return std::max(1, int(std::lround(mm * dpi / kMmPerInch))); }

std::optional<TSymbolArt> SymbolArt(const TEncodeOutcome& outcome) {
  if (outcome.Kind != eoBarcode) return std::nullopt;
  const std::string_view family = outcome.FontName;
  const TBarcodeFace* face = FaceNamed(family);
  if (!face) return std::nullopt;
  QFont font(QString::fromLatin1(family.data(), qsizetype(family.size())));
  font.setStyleStrategy(QFont::NoFontMerging);
  QRawFont raw = QRawFont::fromFont(font);
  if (!raw.isValid() || raw.familyName() != font.family()) return std::nullopt;
  // One pixel of the raw font a module.
  raw.setPixelSize(face->ModulesPerEm);
  const double lineHeight = raw.ascent() + raw.descent();

  TSymbolArt art;
  art.Bars.setFillRule(Qt::WindingFill);
  double width = 0;
  double top = 0;
  // A symbol of several rows holds them separated by line feeds.
  // A two-dimensional symbol's rows in UTF-8 (the matrix faces), else
  // the barcode string's codes.
  const bool matrix = face == &kFacesMatrix;
  const QString text = matrix ? QString::fromUtf8(outcome.BarText.data(),
                                                  qsizetype(outcome.BarText.size()))
                              : FromBarText(outcome.BarText);
  for (const QString& line : text.split(u'\n')) {
    const QList<quint32> glyphs = raw.glyphIndexesForString(line);
    const QList<QPointF> advances =
        raw.advancesForGlyphIndexes(glyphs, QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics);
    double x = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      if (glyphs[i] == 0) return std::nullopt;  // a code the face does not draw
      art.Bars.addPath(raw.pathForGlyph(glyphs[i]).translated(x, top + raw.ascent()));
      x += advances[i].x();
    }
    width = std::max(width, x);
    top += lineHeight;
  }
  art.Size = QSizeF(width, top);
  if (outcome.HasPlainLine) art.Readable = FromCp1252(outcome.PlainLine);
  return art;
}

void PaintSymbol(QPainter& painter, const TSymbolArt& art, QPointF at, double unitsPerModule,
                 double unitsPerPoint) {
  painter.save();
  painter.translate(at);
  painter.save();
  painter.scale(unitsPerModule, unitsPerModule);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillPath(art.Bars, Qt::black);
  painter.restore();
  if (!art.Readable.isEmpty()) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(ReadableFont(kReadablePoints * unitsPerPoint));
    painter.setPen(Qt::black);
    const double width = art.Size.width() * unitsPerModule;
    const QRectF line(0, art.Size.height() * unitsPerModule, width,
                      ReadableHeight(art, unitsPerPoint));
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, art.Readable);
  }
  painter.restore();
}

QImage SymbolImage(const TSymbolArt& art, int dots, int dpi) {
  const int margin = kMarginModules * dots;
  const double unitsPerPoint = dpi / kPointsPerInch;
  const QSize size(int(std::ceil(art.Size.width() * dots)) + 2 * margin,
                   int(std::ceil(art.Size.height() * dots + ReadableHeight(art, unitsPerPoint))) +
                       2 * margin);
  QImage image(size, QImage::Format_RGB32);
  const int dotsPerMeter = int(std::lround(dpi * 1000 / kMmPerInch));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintSymbol(painter, art, QPointF(margin, margin), dots, unitsPerPoint);
  return image;
}

bool SaveSymbol(const TSymbolArt& art, double mm, const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == u"png")
    return SymbolImage(art, ModuleDots(mm, kImageDpi), kImageDpi).save(path, "PNG");
  if (suffix == u"svg") return SaveSvg(art, mm, path);
  if (suffix == u"pdf") return SavePdf(art, mm, path);
  return false;
}
