// The tab control's properties by kind index (property index - 8).
#include "platform/wm/window_system.h"
#include "ui/kinds/page_control.h"

namespace evap::ui {
namespace {

using Field = std::uint32_t PageControlData::*;

// Settings read and written as they are stored: numbers and colours as
// kInt32, flags as kBoolean (true only for 1).
struct StoredField {
  // index is the kind index; field points at the stored 32-bit setting in PageControlData.
  std::uint32_t index;
  Field field;
  PropertyType type;
};

// Searched in order by FindStored, so each index appears once. Indexes 11 and 12 serve TypeOf and
// Read from here, but WriteField sends their writes to SetTheme and SetSlanted first.
constexpr StoredField kStoredFields[] = {
    {0, &PageControlData::tab_position, PropertyType::kInt32},
    {1, &PageControlData::multi_row, PropertyType::kBoolean},
    {5, &PageControlData::no_tab_strip, PropertyType::kBoolean},
    {6, &PageControlData::blank_tab_strip, PropertyType::kBoolean},
    {11, &PageControlData::theme, PropertyType::kInt32},
    {12, &PageControlData::slanted_tabs, PropertyType::kBoolean},
    {13, &PageControlData::left_aligned_titles, PropertyType::kBoolean},
    {20, &PageControlData::gradient_tabs, PropertyType::kBoolean},
    {21, &PageControlData::tab_colour, PropertyType::kInt32},
    {22, &PageControlData::hot_tab_colour, PropertyType::kInt32},
    {23, &PageControlData::selected_tab_colour, PropertyType::kInt32},
    {26, &PageControlData::page_colour, PropertyType::kInt32},
    {27, &PageControlData::border_colour, PropertyType::kInt32},
    {30, &PageControlData::title_colour, PropertyType::kInt32},
    {31, &PageControlData::hot_title_colour, PropertyType::kInt32},
    {32, &PageControlData::selected_title_colour, PropertyType::kInt32},
    {36, &PageControlData::background_colour, PropertyType::kInt32},
    {39, &PageControlData::vertical_titles, PropertyType::kBoolean},
    {40, &PageControlData::show_hidden_pages, PropertyType::kBoolean},
    {41, &PageControlData::select_disabled_pages, PropertyType::kBoolean},
    {45, &PageControlData::own_gradient, PropertyType::kBoolean},
    {46, &PageControlData::gradient_colour, PropertyType::kInt32},
    {47, &PageControlData::hot_gradient_colour, PropertyType::kInt32},
    {48, &PageControlData::selected_gradient_colour, PropertyType::kInt32},
    {54, &PageControlData::selected_tab_not_hot, PropertyType::kBoolean},
};

using Block = std::vector<std::uint8_t> PageControlData::*;

struct BlockField {
  std::uint32_t index;
  Block block;
};

// Binary blocks kept as raw bytes; after a write the font and image lists are rebuilt from them.
constexpr BlockField kBlockFields[] = {
    {14, &PageControlData::tab_icons},
    {15, &PageControlData::tab_background_images},
    {16, &PageControlData::scroll_button_images},
    {17, &PageControlData::background_picture},
};

constexpr std::uint32_t kFontIndex = 2;
constexpr std::uint32_t kPageListIndex = 3;
// Read-only: left, top, width and height of the page area inside its frame.
constexpr std::uint32_t kPageAreaFirst = 50;
constexpr std::uint32_t kPageAreaLast = 53;

// A pointer into the static table, or null when the index is not listed.
const StoredField* FindStored(std::uint32_t index) {
  for (const StoredField& f : kStoredFields) {
    if (f.index == index) return &f;
  }
  return nullptr;
}

const BlockField* FindBlock(std::uint32_t index) {
  for (const BlockField& f : kBlockFields) {
    if (f.index == index) return &f;
  }
  return nullptr;
}

// The number a written value stands for.
std::uint32_t NumberOf(const PropertyValue& value) {
  // A boolean gives 1 or 0; an int32 keeps its bits, so -1 becomes 4294967295; any other
  // alternative (binary, font) gives 0.
  if (const auto* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
  if (const auto* i = std::get_if<std::int32_t>(&value)) return static_cast<std::uint32_t>(*i);
  return 0;
}

}  // namespace

std::optional<PropertyType> PageControl::TypeOf(std::uint32_t kind_index) const {
  // Stored settings first, then binary blocks and the page list, the font, and the computed
  // integers; any other index has no property.
  if (const StoredField* f = FindStored(kind_index)) return f->type;
  if (FindBlock(kind_index) != nullptr || kind_index == kPageListIndex) {
    return PropertyType::kBinary;
  }
  if (kind_index == kFontIndex) return PropertyType::kFont;
  if (kind_index == kCurrentPageIndex || kind_index == kTabHeightIndex ||
      (kind_index >= kPageAreaFirst && kind_index <= kPageAreaLast)) {
    return PropertyType::kInt32;
  }
  return std::nullopt;
}

PropertyValue PageControl::Read(std::uint32_t kind_index) const {
  const PageControlData& d = model_.data;
  if (const StoredField* f = FindStored(kind_index)) {
    // A flag reads true only when it holds exactly 1; a stored 2 reads false.
    if (f->type == PropertyType::kBoolean) return d.*(f->field) == 1;
    return static_cast<std::int32_t>(d.*(f->field));
  }
  if (const BlockField* f = FindBlock(kind_index)) return BinaryProperty{d.*(f->block)};
  if (kind_index == kPageListIndex) return BinaryProperty{d.pages.Encode()};
  if (kind_index == kFontIndex) return FontProperty{d.font};
  if (kind_index == kCurrentPageIndex) return std::int32_t{model_.current};
  // Reads the effective height, the larger of the field and the font's character height, which can
  // differ from what was written.
  if (kind_index == kTabHeightIndex) return std::int32_t{model_.EffectiveTabHeight()};
  // The page area inside its frame.
  const platform::Rect inside = model_.layout.page_area.Inflate(-1, -1);
  // Indexes 50 to 53 land here: left, top, width, height of the frame's interior. A page area from
  // (10,30) to (210,130) gives 11, 31, 198, 98.
  const std::int32_t parts[] = {inside.left, inside.top, inside.Width(), inside.Height()};
  return parts[kind_index - kPageAreaFirst];
}

WriteOutcome PageControl::Write(std::uint32_t kind_index, const PropertyValue& value) {
  if (kind_index == kCurrentPageIndex) {
    // Goes through SelectPage with the selectable check instead of storing a field.
    SelectPage(static_cast<std::int32_t>(NumberOf(value)), Check::kSelectable);
    return WriteOutcome::kApplied;
  }
  // The page-area properties are read-only: writes are accepted and ignored.
  if (kind_index >= kPageAreaFirst && kind_index <= kPageAreaLast) return WriteOutcome::kApplied;
  // A new page list may hold fewer pages: no page is current while it is
  // laid out, then the page on show again, or the first selectable one.
  const bool new_pages = kind_index == kPageListIndex;
  // The page on show is remembered and cleared before the write, so layout never meets a current
  // index beyond a shorter new list; it is asked for again once Refresh has laid out the new
  // pages.
  const int wanted = model_.current;
  if (new_pages) model_.current = -1;
  WriteField(kind_index, value);
  // Every accepted write ends in a Refresh.
  Refresh();
  if (new_pages) SelectPage(wanted, Check::kSelectable);
  return WriteOutcome::kApplied;
}

void PageControl::WriteField(std::uint32_t kind_index, const PropertyValue& value) {
  PageControlData& d = model_.data;
  // Checked before the table so theme and slanted tabs stay exclusive.
  if (kind_index == 11) {
    model_.SetTheme(NumberOf(value));
  } else if (kind_index == 12) {
    model_.SetSlanted(NumberOf(value));
  } else if (const StoredField* f = FindStored(kind_index)) {
    d.*(f->field) = NumberOf(value);
  } else if (const BlockField* b = FindBlock(kind_index)) {
    // The whole block is replaced, then the font and all image lists are rebuilt.
    d.*(b->block) = std::get<BinaryProperty>(value).bytes;
    model_.ApplyFontAndImages();
  } else if (kind_index == kPageListIndex) {
    model_.SetPages(PageList::Decode(std::get<BinaryProperty>(value).bytes));
    // Hot and first-shown indexes may point at pages the new list no longer has, so they restart.
    model_.hot = -1;
    model_.first_shown = 0;
  } else if (kind_index == kFontIndex) {
    // An empty value stands for the default font (the default-font flag).
    d.font = std::get<FontProperty>(value).font;
    model_.ApplyFontAndImages();
  } else if (kind_index == kTabHeightIndex) {
    // The field is stored as written; the font can still make the effective height larger.
    d.tab_height = NumberOf(value);
  }
}

}  // namespace evap::ui
