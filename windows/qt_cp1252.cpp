#include "windows/qt_cp1252.h"

#include <algorithm>

#include "encoding/cp1252.h"
#include "encoding/quote.h"

std::optional<std::string> ToCp1252(QStringView text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) {
    std::optional<unsigned char> code = UnicodeToCp1252(c.unicode());
    if (!code) return std::nullopt;
    bytes.push_back(static_cast<char>(*code));
  }
  return bytes;
}

QString FromCp1252(std::string_view bytes) {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (char b : bytes)
    *out++ = QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(b))));
  return text;
}

QString ShownMessage(std::string_view cp1252) {
  std::string utf8;
  AppendShownMessage(cp1252, utf8);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString FromBarText(std::string_view bytes, TBarTextTarget target) {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (char b : bytes)
    *out++ = QChar(static_cast<char16_t>(BarCodeToUnicode(static_cast<unsigned char>(b), target)));
  return text;
}

namespace {

bool IsLineBreak(QChar c) {
  return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The field held no line break before this change, so a line break came
// with the text just inserted, which ends at the cursor: the rest of that
// text, from its first line break on, is dropped. False where the break
// stands after the cursor (not inserted text: refused).
bool KeepFirstLine(QString& input, int& pos) {
  const auto brk = std::find_if(input.cbegin(), input.cend(), IsLineBreak);
  if (brk == input.cend()) return true;
  const auto from = static_cast<int>(brk - input.cbegin());
  if (from >= pos) return false;
  input.remove(from, pos - from);
  pos = from;
  return true;
}

}  // namespace

QValidator::State TCp1252Validator::validate(QString& input, int& pos) const {
  if (!KeepFirstLine(input, pos)) return Invalid;
  for (QChar& c : input) {
    // A private-use twin counts as its code, control or not.
    const std::optional<unsigned char> code = UnicodeToCp1252(c.unicode());
    if (!code || *code < 0x20 || *code == 0x7f) return Invalid;
    c = QChar(static_cast<char16_t>(Cp1252ToUnicode(*code)));
  }
  return Acceptable;
}

QValidator::State TLineValidator::validate(QString& input, int& pos) const {
  if (!KeepFirstLine(input, pos)) return Invalid;
  for (qsizetype i = 0; i < input.size(); ++i) {
    const char16_t u = input[i].unicode();
    if (u < 0x20 || (u >= 0x7F && u < 0xA0)) return Invalid;
    if (QChar::isHighSurrogate(u) && i + 1 < input.size() && input[i + 1].isLowSurrogate())
      ++i;
    else if (QChar::isSurrogate(u))
      return Invalid;
  }
  return Acceptable;
}
