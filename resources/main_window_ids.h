#pragma once

// The ids of the main window and its components, as its form stores them.

#include <cstddef>
#include <cstdint>

namespace evap::resources {

inline constexpr std::uint32_t kMainWindowId = 0x52010001;
inline constexpr std::uint32_t kMainWindowUnitId = 0x06010000;  // the window's own unit

inline constexpr std::uint32_t kStatementLabelId = 0x16010029;    // 软件声明
inline constexpr std::uint32_t kDescriptionLabelId = 0x16010027;  // 蒸发指数描述说明
inline constexpr std::uint32_t kOxygenEditBoxId = 0x1601000D;     // 氧含量编辑框
inline constexpr std::uint32_t kOxygenLabelId = 0x1601000E;       // 氧含量标签
inline constexpr std::uint32_t kT10LabelId = 0x1601000F;          // 温度10标签
inline constexpr std::uint32_t kT10EditBoxId = 0x16010010;        // 温度10编辑框
inline constexpr std::uint32_t kT90LabelId = 0x16010011;          // 温度90标签
inline constexpr std::uint32_t kT90EditBoxId = 0x16010012;        // 温度90编辑框
inline constexpr std::uint32_t kT50EditBoxId = 0x16010013;        // 温度50编辑框
inline constexpr std::uint32_t kT50LabelId = 0x16010014;          // 温度50标签
inline constexpr std::uint32_t kResultEditBoxId = 0x16010015;     // 结果编辑框
inline constexpr std::uint32_t kCalculateButtonId = 0x16010016;   // 计算图形按钮
inline constexpr std::uint32_t kIndexLabelId = 0x16010017;        // 蒸发指数标签
inline constexpr std::uint32_t kShopLinkId = 0x16010018;          // 店铺链接框
inline constexpr std::uint32_t kPageControlId = 0x1601000C;       // 高级选择夹1
inline constexpr std::uint32_t kTitleLabelId = 0x16010002;        // 蒸发指数标题

// The one handler of the form: event 0 (click) of 计算图形按钮.
inline constexpr std::uint32_t kCalculateClickEvent = 0;
inline constexpr std::size_t kCalculateClickHandler = 0;

}  // namespace evap::resources
