/*
 * Builds load errors whose message is the user's text, a line break and the place, and splits such
 * messages back into those two parts.
 */
#include "ui/form/load_error.h"

#include <cstdio>
#include <string>
#include <utility>

namespace evap::ui {

std::string Hex32(std::uint32_t value) {
  char text[16];
  // "0x" plus eight upper-case hex digits and the terminator take 11 of the 16 bytes, for example
  // "0x00010005".
  std::snprintf(text, sizeof text, "0x%08X", value);
  return text;
}

Error MakeLoadError(LoadFailure failure, std::string_view place) {
  std::string message(failure == LoadFailure::kTemplateData ? kTemplateDataText : kStartWindowText);
  message += '\n';
  message += place;
  return Error{std::move(message)};
}

std::string_view UserText(const Error& error) {
  std::string_view message = error.message;
  // With no line break, find returns npos and substr keeps the whole message.
  return message.substr(0, message.find('\n'));
}

std::string_view PlaceText(const Error& error) {
  std::string_view message = error.message;
  std::size_t line_break = message.find('\n');
  return line_break == std::string_view::npos ? std::string_view() : message.substr(line_break + 1);
}

}  // namespace evap::ui
