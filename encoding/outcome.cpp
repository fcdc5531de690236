#include "encoding/outcome.h"

void TEncodeOutcome::Reset() {
  Kind = eoBlank;
  MessageText.clear();
  BadChar = 0;
  BarText.clear();
  FontName = {};
  FontSize = 0;
  HasPlainLine = false;
  PlainLine.clear();
  ClearString = false;
  EntryChanged = false;
  NewEntry.clear();
}

bool AllDigits(std::string_view text) {
  for (char c : text)
    if (!DigitValue(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string ConvertErrorText(unsigned char bad) {
  std::string text = "'";
  text += static_cast<char>(bad);
  text += "' ist kein g\xFCltiger Integerwert.";  // 0xFC: u umlaut
  return text;
}

void SetMessage(TEncodeOutcome& out, std::string_view text) {
  out.Reset();
  out.Kind = eoMessage;
  out.MessageText = text;
}

void SetBlank(TEncodeOutcome& out) { out.Reset(); }

void SetConvertError(TEncodeOutcome& out, unsigned char bad) {
  out.Reset();
  out.Kind = eoConvertError;
  out.BadChar = bad;
}
