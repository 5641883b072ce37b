#pragma once

// The texts handed to the calculation: NUL-terminated GBK, exactly what the
// input boxes of the window would hold.

#include <string>
#include <string_view>

#include "base/result.h"

namespace evap::cli {

// How the outside bytes (arguments, CSV files) are encoded.
enum class Encoding { kUtf8, kGbk };

// Whether a CSV field stood between quotes, so that its doubled quotes stand
// for one.
enum class Quoting { kPlain, kQuoted };

// Puts the GBK text of `bytes` into `text` (its c_str() is what ToNumber
// reads).  UTF-8 is converted (ASCII stays as it is, with no conversion
// work); GBK is taken as it is.  Fails only on UTF-8 that is not valid:
//
//     "１２．５" (UTF-8)     -> "\xA3\xB1\xA3\xB2\xA3\xAE\xA3\xB5"
//     "say ""5""" (quoted)   -> "say \"5\""
//     "\xFF"      (UTF-8)     -> Error{"not valid UTF-8 at byte 0"}
[[nodiscard]] Status ToInputText(std::string_view bytes, Quoting quoting, Encoding encoding,
                                 std::string& text);

}  // namespace evap::cli
