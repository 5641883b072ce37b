#pragma once

// The font a kind draws its text in, made from the font field of its kind
// data.  Labels, edit boxes and the link line make their fonts by the form
// rule (character set, precisions and pitch replaced by the platform's
// defaults, proof quality); the tab control uses every field as stored.
// An absent block (a field that was not exactly 60 bytes) gives the default
// user-interface font.
//
//     FormFont(label.font)                               -> 宋体 16 px for font A
//     FormFont(std::nullopt)                             -> DefaultFont()
//     FormFont(tabs.font, platform::FontBlockUse::kAsStored)

#include <memory>
#include <optional>

#include "platform/font/font.h"
#include "ui/form/font_block.h"

namespace evap::ui {

std::shared_ptr<const platform::Font> FormFont(
    const std::optional<FontBlock>& block,
    platform::FontBlockUse use = platform::FontBlockUse::kFormFont);

}  // namespace evap::ui
