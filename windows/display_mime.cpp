#include "windows/display_mime.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <optional>
#include <vector>

#include "windows/qt_cp1252.h"

namespace {

struct TLine {
  QString Text;
  QString Face;
  double PointSize;
  bool Centred;
  bool Barcode;
};

// The lines of the selection [start, end) of `doc`; a line cut by the
// selection keeps the format of its first selected character.
std::vector<TLine> Lines(const QTextDocument& doc, int start, int end, bool barcodeFirst) {
  std::vector<TLine> lines;
  if (doc.isEmpty() || start >= end) return lines;
  const QFont base = doc.defaultFont();
  for (QTextBlock block = doc.findBlock(start); block.isValid() && block.position() <= end;
       block = block.next()) {
    const int from = std::max(start, block.position()) - block.position();
    const int to = std::min(end, block.position() + block.length() - 1) - block.position();
    if (from >= to && block.length() > 1) continue;
    // An empty line has only its block's character format.
    QTextCharFormat format = block.charFormat();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.position() + fragment.length() > block.position() + from) {
        format = fragment.charFormat();
        break;
      }
    }
    const QStringList families = format.fontFamilies().toStringList();
    lines.push_back({block.text().mid(from, to - from),
                     families.isEmpty() ? base.family() : families.front(),
                     format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                    : base.pointSizeF(),
                     (block.blockFormat().alignment() & Qt::AlignHCenter) != 0,
                     barcodeFirst && block.blockNumber() == 0});
  }
  return lines;
}

void AppendHex(QByteArray& out, unsigned char code) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\'";
  out += kHex[code >> 4];
  out += kHex[code & 15];
}

// Every code as \'hh: the symbol character set maps each code to the glyph
// of the same number.
void AppendSymbolRtf(QByteArray& out, const std::string& bytes) {
  for (char c : bytes) AppendHex(out, static_cast<unsigned char>(c));
}

void AppendTextRtf(QByteArray& out, const std::string& bytes) {
  for (char c : bytes) {
    const auto code = static_cast<unsigned char>(c);
    if (code == '\\' || code == '{' || code == '}') {
      out += '\\';
      out += c;
    } else if (code >= 32 && code < 127) {
      out += c;
    } else {
      AppendHex(out, code);
    }
  }
}

// A line beyond Windows-1252 (a two-dimensional symbol's rows, separated
// by U+2028): each character as \uN, each row ending in \line.
void AppendUnicodeRtf(QByteArray& out, const QString& text) {
  for (QChar c : text) {
    if (c == QChar::LineSeparator) {
      out += "\\line ";
    } else if (c.unicode() >= 32 && c.unicode() < 127 && c != u'\\' && c != u'{' && c != u'}') {
      out += char(c.unicode());
    } else {
      out += "\\u" + QByteArray::number(qint16(c.unicode())) + '?';
    }
  }
}

QByteArray Rtf(const std::vector<TLine>& lines) {
  QStringList faces;
  std::vector<bool> symbol;
  std::vector<qsizetype> faceOf;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The symbol character set for the codes of a barcode string alone.
    const bool isBarcode = lines[i].Barcode && ToCp1252(lines[i].Text).has_value();
    qsizetype f = faces.indexOf(lines[i].Face);
    if (f < 0 || symbol[static_cast<std::size_t>(f)] != isBarcode) {
      f = faces.size();
      faces.append(lines[i].Face);
      symbol.push_back(isBarcode);
    }
    faceOf.push_back(f);
  }

  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
  for (qsizetype f = 0; f < faces.size(); ++f) {
    rtf += "{\\f" + QByteArray::number(f) + "\\fnil\\fcharset" +
           (symbol[static_cast<std::size_t>(f)] ? "2 " : "0 ");
    AppendTextRtf(rtf, ToCp1252(faces[f]).value_or(std::string()));
    rtf += ";}";
  }
  rtf += "}\n";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TLine& line = lines[i];
    rtf += "\\pard\\plain";
    if (line.Centred) rtf += "\\qc";
    rtf += "\\f" + QByteArray::number(faceOf[i]) + "\\fs" +
           QByteArray::number(qRound(line.PointSize * 2)) + ' ';
    const std::optional<std::string> bytes = ToCp1252(line.Text);
    if (!bytes)
      AppendUnicodeRtf(rtf, line.Text);
    else if (symbol[static_cast<std::size_t>(faceOf[i])])
      AppendSymbolRtf(rtf, *bytes);
    else
      AppendTextRtf(rtf, *bytes);
    rtf += "\\par\n";
  }
  rtf += "}";
  return rtf;
}

// A two-dimensional symbol's line: its rows, in the matrix faces' codes,
// which Windows-1252 has none of.
bool HoldsRows(const TLine& line) { return line.Barcode && !ToCp1252(line.Text); }

// A line as another program must get it: the barcode line in the form
// that no text engine hides or folds, the others as shown.
QString Exported(const TLine& line, TBarTextTarget target) {
  if (!line.Barcode) return line.Text;
  // A two-dimensional symbol: its rows as lines, as they are.
  if (HoldsRows(line)) return QString(line.Text).replace(QChar::LineSeparator, u'\n');
  return FromBarText(*ToCp1252(line.Text), target);
}

QString HtmlEscaped(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    switch (c.unicode()) {
      case '&':
        out += u"&amp;";
        break;
      case '<':
        out += u"&lt;";
        break;
      case '>':
        out += u"&gt;";
        break;
      case '"':
        out += u"&quot;";
        break;
      default:
        if (c.unicode() < 32 || c.unicode() >= 127)
          out += QStringLiteral("&#") + QString::number(c.unicode()) + u';';
        else
          out += c;
    }
  }
  return out;
}

QString Html(const std::vector<TLine>& lines) {
  QString html = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>");
  for (const TLine& line : lines) {
    // A symbol's rows as preformatted lines: a paragraph's line spacing
    // is the face's own in a browser, but 115 % in Writer's body text,
    // which opens a seam under every row. And never wrapped: a browser
    // breaks a row after any blank cell (U+2800) in a box narrower than
    // the symbol.
    const bool rows = HoldsRows(line);
    const QString tag = rows ? QStringLiteral("pre") : QStringLiteral("p");
    html += u'<' + tag + QStringLiteral(" style=\"margin:0; white-space:") +
            (rows ? QStringLiteral("pre") : QStringLiteral("pre-wrap")) +
            QStringLiteral("; font-family:'") +
            HtmlEscaped(line.Face) + QStringLiteral("'; font-size:") +
            QString::number(line.PointSize) + QStringLiteral("pt;") +
            (line.Centred ? QStringLiteral(" text-align:center;") : QString()) +
            QStringLiteral("\">") + HtmlEscaped(Exported(line, btMarkup)) + QStringLiteral("</") +
            tag + u'>';
  }
  html += u"</body></html>";
  return html;
}

QString PlainText(const std::vector<TLine>& lines) {
  QString text;
  for (const TLine& line : lines) text += Exported(line, btPlainText) + u'\n';
  return text;
}

}  // namespace

QMimeData* DisplayMimeData(const QTextCursor& selection, bool barcodeFirst) {
  const std::vector<TLine> lines = Lines(*selection.document(), selection.selectionStart(),
                                         selection.selectionEnd(), barcodeFirst);
  auto* mime = new QMimeData;
  mime->setData(QStringLiteral("text/rtf"), Rtf(lines));
  mime->setHtml(Html(lines));
  mime->setText(PlainText(lines));
  return mime;
}

QMimeData* TBarcodeDisplay::createMimeDataFromSelection() const {
  return DisplayMimeData(textCursor(), HoldsBarcode);
}
