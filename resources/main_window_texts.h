#pragma once

// The longer texts of the main window, in UTF-8 as written here; the form
// generator turns them into GBK.

#include <string>
#include <string_view>

namespace evap::resources {

// The description of the index on the second page: nine lines joined by
// CR LF, 423 bytes in GBK.
std::string DescriptionText();

// The authorship statement on the third page: six lines joined by CR LF,
// 474 bytes in GBK.
std::string StatementText();

// The link line's caption (42 bytes in GBK) and its target (30 bytes).
inline constexpr std::string_view kShopLinkCaption = "如果喜欢软件，请收藏一下我的淘宝店铺！！！";
inline constexpr std::string_view kShopAddress = "http://shop.example.com/evapdi";

}  // namespace evap::resources
