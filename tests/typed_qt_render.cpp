// Sets texts in a font file with Qt (QPainter, which shapes with HarfBuzz)
// at 34 pt and 300 dpi, each into a PNG of its own:
//   typed_qt_render FONT.ttf OUT_PREFIX TEXT...   writes OUT_PREFIX-<i>.png
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char** argv) {
  // Qt's font database and text drawing need the application object first.
  QGuiApplication app(argc, argv);
  // The texts are optional: with a font and a prefix alone the program only checks that the font
  // loads, and returns 0.
  if (argc < 3) {
    std::fprintf(stderr, "usage: typed_qt_render FONT.ttf OUT_PREFIX TEXT...\n");
    return 2;
  }
  // A font that fails to load gives the id -1, which has no families, so the one check below
  // covers it.
  const int id = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[1]));
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) {
    std::fprintf(stderr, "cannot load %s\n", argv[1]);
    return 2;
  }
  constexpr int kDpi = 300;
  constexpr double kDotsPerMetre = kDpi / 0.0254;
  for (int i = 3; i < argc; ++i) {
    const QString text = QString::fromUtf8(argv[i]);
    // The text must be measured at the output resolution before the image can be sized; this pixel
    // only carries that resolution.
    QImage probe(1, 1, QImage::Format_Grayscale8);
    probe.setDotsPerMeterX(qRound(kDotsPerMetre));
    probe.setDotsPerMeterY(qRound(kDotsPerMetre));
    QFont font(families.first());
    // At 300 dpi this is an em of about 142 pixels.
    font.setPointSizeF(34);
    const QFontMetricsF metrics(font, &probe);
    const int margin = 100;
    QImage image(qCeil(metrics.horizontalAdvance(text)) + 2 * margin,
                 qCeil(metrics.height()) + 2 * margin, QImage::Format_Grayscale8);
    image.setDotsPerMeterX(qRound(kDotsPerMetre));
    image.setDotsPerMeterY(qRound(kDotsPerMetre));
    image.fill(Qt::white);
    {
      // The block ends the painter before the image is saved.
      QPainter painter(&image);
      painter.setFont(font);
      painter.setPen(Qt::black);
      painter.drawText(QPointF(margin, margin + metrics.ascent()), text);
    }
    // Numbering starts at 0, so argv[3] goes to OUT_PREFIX-0.png.
    const QString out = QString::fromLocal8Bit(argv[2]) + QStringLiteral("-%1.png").arg(i - 3);
    if (!image.save(out)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
      return 2;
    }
  }
  return 0;
}
