#pragma once

// The system's own converter for code page 936, asked once for every
// two-byte code.  One file per system implements it: glibc's iconv on Linux,
// MultiByteToWideChar on Windows.

#include <vector>

namespace evap::platform {

// 32,768 entries: entry `code - 0x8000` is the UTF-16 character of the
// two-byte code `code` (lead byte, then trail byte), or 0 when the pair is no
// character.  A pair that the converter reads as a one-byte character and
// another (0x80 followed by anything) is no character.  The user-defined
// codes (0xAAA1-0xAFFE, 0xF8A1-0xFEFE, 0xA140-0xA7A0), which Windows maps to
// the Private Use Area and glibc not at all, are no characters on every
// system, so that a text reads the same everywhere and no box shows a glyph
// that no font of ours has.
std::vector<char16_t> Cp936ToUnicodeTable();

}  // namespace evap::platform
