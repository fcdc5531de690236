#include "windows/qt_cp1252.h"

#include "encoding/cp1252.h"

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

QString FromCp1252(unsigned char byte) {
  return QString(QChar(static_cast<char16_t>(Cp1252ToUnicode(byte))));
}

QValidator::State TCp1252Validator::validate(QString& input, int&) const {
  for (QChar c : input)
    if (!UnicodeToCp1252(c.unicode())) return Invalid;
  return Acceptable;
}
