#include "tests/scan.h"

#include <ZXing/ReadBarcode.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

#include "windows/barcode_fonts.h"
#include "windows/qt_cp1252.h"

TScan ScanImage(const QImage& image, ZXing::BarcodeFormat format, bool code39Extended) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                              ZXing::ImageFormat::Lum, static_cast<int>(grey.bytesPerLine()));
  ZXing::DecodeHints hints;
  hints.setFormats(format)
      .setTryRotate(false)
      .setTryCode39ExtendedMode(code39Extended)
      .setReturnCodabarStartEnd(true)
      .setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read)
      .setCharacterSet("ISO-8859-1");
  const ZXing::Result result = ZXing::ReadBarcode(view, hints);
  TScan scan;
  if (!result.isValid()) return scan;
  scan.Found = true;
  scan.Format = result.format();
  scan.Text = result.text();
  scan.Bytes.assign(result.bytes().begin(), result.bytes().end());
  scan.SymbologyIdentifier = result.symbologyIdentifier();
  return scan;
}

namespace {

// A two-dimensional symbol's string (UTF-8), its lines one under the other
// at the cell's height, the face's ascent, as a text engine stacks them at
// single spacing; its quiet zone is part of it.
QImage RenderMatrixText(const TEncodeOutcome& outcome, const QFont& font, QImage image,
                        double dpi) {
  const QStringList lines = QString::fromUtf8(outcome.BarText.data(),
                                              static_cast<qsizetype>(outcome.BarText.size()))
                                .split(u'\n');
  const QFontMetricsF metrics(font, &image);
  const double pitch = metrics.ascent();
  const double em = outcome.FontSize * dpi / 72.0;
  const double margin = std::round(0.5 * em);
  const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(lines[0]) + 2 * margin));
  const int height = static_cast<int>(std::ceil(pitch * static_cast<double>(lines.size()) + 2 * margin));
  const int dotsPerMeter = image.dotsPerMeterX();
  image = QImage(width, height, QImage::Format_RGB32);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  for (qsizetype i = 0; i < lines.size(); ++i)
    painter.drawText(QPointF(margin, margin + pitch * static_cast<double>(i + 1)), lines[i]);
  painter.end();
  return image;
}

}  // namespace

QImage RenderBarText(const TEncodeOutcome& outcome, double dpi, double marginEm) {
  const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
  QImage image(1, 1, QImage::Format_RGB32);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);

  const QString family =
      QString::fromLatin1(outcome.FontName.data(), static_cast<qsizetype>(outcome.FontName.size()));
  QFont font(family);
  font.setPointSize(outcome.FontSize);
  // as the displays set it; a matrix face has no hints to follow
  font.setHintingPreference(outcome.MatrixRows > 0 ? QFont::PreferNoHinting
                                                   : QFont::PreferFullHinting);
  font = QFont(font, &image);
  if (QFontInfo(font).family() != family) return {};
  if (outcome.MatrixRows > 0) return RenderMatrixText(outcome, font, image, dpi);

  const QString text = FromCp1252(outcome.BarText);
  const QFontMetricsF metrics(font, &image);
  // Whole pixels, so that on a 96-dpi grid the bars' edges fall on pixel
  // edges, as in a left-aligned line of a text control.
  const double em = outcome.FontSize * dpi / 72.0;
  const double margin = std::round(marginEm * em);
  const double vertical = std::round(0.25 * em);
  const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(text) + 2 * margin));
  const int height = static_cast<int>(std::ceil(metrics.height() + 2 * vertical));

  image = QImage(width, height, QImage::Format_RGB32);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(margin, vertical + std::round(metrics.ascent())), text);
  painter.end();
  return image;
}

int BarcodeFontsLoaded() {
  static const int loaded = LoadMatrixFonts() == 2 * static_cast<int>(kMatrixFaces.size())
                                ? LoadBarcodeFonts()
                                : -1;
  return loaded;
}

std::optional<std::string> ZbarImage(const QImage& image, bool binary) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("zbar.png"));
  if (!dir.isValid() || !image.save(file)) return std::nullopt;
  // zbarimg writes binary data raw, outside its XML: the bytes alone, with
  // no line end.
  const QStringList arguments =
      binary ? QStringList{QStringLiteral("--raw"), QStringLiteral("-q"),
                           QStringLiteral("-Sbinary"), file}
             : QStringList{QStringLiteral("--xml"), QStringLiteral("-q"),
                           QStringLiteral("-Si25.min-length=4"), QStringLiteral("-Supce.enable"),
                           QStringLiteral("-Scodabar.enable"), QStringLiteral("-Sean2.enable"),
                           QStringLiteral("-Sean5.enable"), file};
  QProcess zbar;
  zbar.start(QStringLiteral("zbarimg"), arguments);
  if (!zbar.waitForFinished(30000) || zbar.exitStatus() != QProcess::NormalExit)
    return std::nullopt;
  // Exit status 4: nothing found.
  if (zbar.exitCode() != 0 && zbar.exitCode() != 4) return std::nullopt;
  if (zbar.exitCode() == 4) return std::string("<none>");
  if (binary) return zbar.readAllStandardOutput().toStdString();
  const QString xml = QString::fromUtf8(zbar.readAllStandardOutput());
  // <symbol type='T' ...><data [format='base64']><![CDATA[...]]></data>
  std::vector<std::pair<QString, std::string>> symbols;
  for (qsizetype at = xml.indexOf(u"<symbol type='"); at >= 0;
       at = xml.indexOf(u"<symbol type='", at + 1)) {
    const qsizetype type = at + 14;
    const QString kind = xml.mid(type, xml.indexOf(u'\'', type) - type);
    const qsizetype data = xml.indexOf(u"<data", type);
    const qsizetype open = xml.indexOf(u'>', data);
    const qsizetype close = xml.indexOf(u"</data>", open);
    const bool base64 = xml.mid(data, open - data).contains(u"base64");
    QString text;
    for (qsizetype cd = xml.indexOf(u"<![CDATA[", open); cd >= 0 && cd < close;
         cd = xml.indexOf(u"<![CDATA[", cd + 1)) {
      const qsizetype start = cd + 9;
      text += xml.mid(start, xml.indexOf(u"]]>", start) - start);
    }
    symbols.emplace_back(kind, base64 ? QByteArray::fromBase64(text.toLatin1()).toStdString()
                                      : text.toStdString());
  }
  std::string main;
  std::string addOn;
  int mains = 0;
  for (const auto& [kind, text] : symbols) {
    if (kind == u"EAN-2" || kind == u"EAN-5") {
      addOn = text;
    } else {
      main = text;
      ++mains;
    }
  }
  if (mains == 0) return std::string("<none>");
  if (mains > 1) return std::string("<several>");
  return addOn.empty() ? main : main + " " + addOn;
}
