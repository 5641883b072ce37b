#pragma once

// The kinds a form's units may have, and their kind data as one type.
//
//     auto data = DecodeKindData(unit.kind, unit.kind_data);
//     if (!data) ...                         // refused: "载入启动窗口失败"
//     if (auto* label = std::get_if<LabelData>(&*data)) ...

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "base/result.h"
#include "ui/form/edit_box_data.h"
#include "ui/form/hyper_linker_data.h"
#include "ui/form/label_data.h"
#include "ui/form/page_control_data.h"
#include "ui/form/pic_btn_data.h"
#include "ui/form/window_data.h"

namespace evap::ui {

// Kind numbers as units store them.
inline constexpr std::uint32_t kWindowKind = 0x00010001;
inline constexpr std::uint32_t kEditBoxKind = 0x00010005;
inline constexpr std::uint32_t kLabelKind = 0x0001000A;
inline constexpr std::uint32_t kHyperLinkerKind = 0x0001001D;
inline constexpr std::uint32_t kPicBtnKind = 0x0001002D;
inline constexpr std::uint32_t kPageControlKind = 0x00020002;

using KindData =
    std::variant<WindowData, EditBoxData, LabelData, HyperLinkerData, PicBtnData, PageControlData>;

// "window", "EditBox", ... for a known kind number, "" for any other.
std::string_view KindName(std::uint32_t kind);

// The kind data of a unit of kind `kind`.  An unknown kind number is refused
// like kind data that cannot be read (kStartWindow).
[[nodiscard]] Result<KindData> DecodeKindData(std::uint32_t kind,
                                              std::span<const std::uint8_t> bytes);

// The kind number of `data`'s kind.
std::uint32_t KindNumber(const KindData& data);

std::vector<std::uint8_t> EncodeKindData(const KindData& data);

}  // namespace evap::ui
