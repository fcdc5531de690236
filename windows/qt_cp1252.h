// QString <-> Windows-1252 bytes for the widgets, one character at a time
// through cp1252.h, the entry field's validator built on the same test, and
// its Unicode twin for fields that take any character.
#pragma once

#include <QString>
#include <QStringView>
#include <QValidator>
#include <optional>
#include <string>
#include <string_view>

#include "encoding/cp1252.h"

// std::nullopt when a character (or an unpaired UTF-16 half) has no
// Windows-1252 code.
std::optional<std::string> ToCp1252(QStringView text);

// Codes 160 to 255 become U+00A0 to U+00FF; 128 to 159 the code page's
// typographic characters.
QString FromCp1252(std::string_view bytes);

// A message (Windows-1252) as every channel shows it (AppendShownMessage):
// a control character that it quotes from the entry, such as U+0081 (which
// the entry field admits as code 0x81), appears as "<U+0081>", never as
// itself.
QString ShownMessage(std::string_view cp1252);

// A barcode string as it leaves barfont for another program, codes 32, 34
// and 173 as U+F020, U+F022 and U+F0AD (in markup code 34 as it is):
// BarCodeToUnicode.
QString FromBarText(std::string_view bytes, TBarTextTarget target = btPlainText);

// The entry field's rule, typed or pasted: one line of Windows-1252 text
// without control characters. A paste enters its first line, without the
// line break; a text holding a tab, another control character or a character
// that Windows-1252 cannot represent is refused whole, so that no encoder
// ever sees a substituted or invisible character. A private-use twin
// U+F020-U+F0FF, as a barcode string copied out of a document holds them,
// becomes its code's own character.
class TCp1252Validator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

// A field of Unicode text (the inputs of a two-dimensional code's fields,
// which reach the encoder in UTF-8): one line, as the entry field takes it,
// refusing a tab, another control character or half of a surrogate pair
// whole, so that a pasted tab never shifts the fields that follow.
class TLineValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};
