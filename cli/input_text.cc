/*
 * Turns argument or CSV field bytes into the GBK text the calculation reads. Quoted fields are
 * first unquoted, and UTF-8 is converted unless the text is pure ASCII.
 */
#include "cli/input_text.h"

#include "platform/text/gbk.h"

namespace evap::cli {
namespace {

void Unquote(std::string_view bytes, std::string& text) {
  for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
    text.push_back(bytes[pos]);
    // This skips the second quote of each doubled pair, so say ""5"" becomes say "5".
    if (bytes[pos] == '"') ++pos;  // the second of a doubled quote
  }
}

bool IsAscii(std::string_view bytes) {
  unsigned char any = 0;
  for (const char c : bytes)
    any |= static_cast<unsigned char>(c);
  return any < 0x80;
}

}  // namespace

Status ToInputText(std::string_view bytes, Quoting quoting, Encoding encoding, std::string& text) {
  text.clear();
  if (quoting == Quoting::kQuoted) {
    Unquote(bytes, text);
  } else {
    text.assign(bytes);
  }
  // Pure ASCII text is already valid GBK, so it needs no conversion.
  if (encoding == Encoding::kGbk || IsAscii(text)) return {};
  Result<std::string> gbk = platform::Utf8ToGbk(text);
  if (!gbk) return gbk.error();
  text = std::move(gbk).value();
  return {};
}

}  // namespace evap::cli
