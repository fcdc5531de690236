#include "encoding/messages.h"

std::string Message(TMessage message, std::initializer_list<std::string_view> arguments) {
  const std::string_view text = MessageText(message);
  std::string out;
  out.reserve(text.size() + 16);
  const std::string_view* next = arguments.begin();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's' && next != arguments.end()) {
      out += *next++;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string TooLong(std::size_t limit) { return Message(msTooLong, {std::to_string(limit)}); }

std::string NotDrawable(std::size_t position, std::string_view symbology) {
  return Message(msNotDrawable, {std::to_string(position), symbology});
}

std::string WrongCheckDigit(std::string_view right) { return Message(msWrongCheckDigit, {right}); }
