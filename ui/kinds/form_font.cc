/*
 * Turns an optional font block into an opened font: an absent block gives the default font,
 * otherwise its encoded bytes are opened under the given use.
 */
#include "ui/kinds/form_font.h"

namespace evap::ui {

std::shared_ptr<const platform::Font> FormFont(const std::optional<FontBlock>& block,
                                               platform::FontBlockUse use) {
  if (!block) return platform::DefaultFont();
  const auto bytes = block->Encode();
  return platform::OpenFont(platform::FontFromBlock(bytes, use));
}

}  // namespace evap::ui
