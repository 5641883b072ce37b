#pragma once

// The main window's form, written out value by value: the window, its sixteen
// components in table order, their framing and kind data.  Texts are written
// in UTF-8 here and stored as GBK.  The form generator encodes the result
// into the block the program embeds.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ui/form/form_description.h"

namespace evap::resources {

// `normal_picture` and `pressed_picture` are the BMP files of 计算图形按钮.
ui::FormDescription MainWindowForm(std::span<const std::uint8_t> normal_picture,
                                   std::span<const std::uint8_t> pressed_picture);

// `utf8` as GBK; every character must have a GBK code (checked).
std::string Gbk(std::string_view utf8);

}  // namespace evap::resources
