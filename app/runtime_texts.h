#pragma once

// The runtime's texts as the user sees them, as GBK bytes.

#include <string_view>

namespace evap::app {

// "错误": the caption of the error box.
inline constexpr std::string_view kErrorCaption = "\xB4\xED\xCE\xF3";
// "运行时出错!"
inline constexpr std::string_view kRuntimeErrorHeading =
    "\xD4\xCB\xD0\xD0\xCA\xB1\xB3\xF6\xB4\xED\x21";
// "错误代码：" (full-width colon)
inline constexpr std::string_view kErrorCodeLabel = "\xB4\xED\xCE\xF3\xB4\xFA\xC2\xEB\xA3\xBA";
// "错误信息："
inline constexpr std::string_view kErrorMessageLabel = "\xB4\xED\xCE\xF3\xD0\xC5\xCF\xA2\xA3\xBA";

// "分配 " and " 字节内存失败!", around the byte count in decimal.
inline constexpr std::string_view kAllocationFailureBefore = "\xB7\xD6\xC5\xE4\x20";
inline constexpr std::string_view kAllocationFailureAfter =
    "\x20\xD7\xD6\xBD\xDA\xC4\xDA\xB4\xE6\xCA\xA7\xB0\xDC\x21";

// "未找到引发事件的窗口": an event names a window that is not loaded.
inline constexpr std::string_view kEventWindowNotFound =
    "\xCE\xB4\xD5\xD2\xB5\xBD\xD2\xFD\xB7\xA2\xCA\xC2\xBC\xFE\xB5\xC4\xB4\xB0\xBF\xDA";
// "未找到引发事件的窗口组件": an event names a component its window lacks.
inline constexpr std::string_view kEventComponentNotFound =
    "\xCE\xB4\xD5\xD2\xB5\xBD\xD2\xFD\xB7\xA2\xCA\xC2\xBC\xFE\xB5\xC4\xB4\xB0\xBF\xDA\xD7\xE9"
    "\xBC\xFE";
// "引发事件的窗口组件无效": the component's kind is unknown or raises no events.
inline constexpr std::string_view kEventComponentInvalid =
    "\xD2\xFD\xB7\xA2\xCA\xC2\xBC\xFE\xB5\xC4\xB4\xB0\xBF\xDA\xD7\xE9\xBC\xFE\xCE\xDE\xD0\xA7";
// "未载入欲访问窗口组件所在的窗口": a property of a window that is not loaded.
inline constexpr std::string_view kPropertyWindowNotLoaded =
    "\xCE\xB4\xD4\xD8\xC8\xEB\xD3\xFB\xB7\xC3\xCE\xCA\xB4\xB0\xBF\xDA\xD7\xE9\xBC\xFE\xCB\xF9"
    "\xD4\xDA\xB5\xC4\xB4\xB0\xBF\xDA";
// "未找到欲访问的窗口组件": a property of a component the window does not hold.
inline constexpr std::string_view kPropertyComponentNotFound =
    "\xCE\xB4\xD5\xD2\xB5\xBD\xD3\xFB\xB7\xC3\xCE\xCA\xB5\xC4\xB4\xB0\xBF\xDA\xD7\xE9\xBC\xFE";
// "指定窗口尚未载入": a kind property while the component has no control.
inline constexpr std::string_view kControlNotLoaded =
    "\xD6\xB8\xB6\xA8\xB4\xB0\xBF\xDA\xC9\xD0\xCE\xB4\xD4\xD8\xC8\xEB";
// "欲访问的属性不存在": a property index the component's kind does not have.
inline constexpr std::string_view kNoSuchProperty =
    "\xD3\xFB\xB7\xC3\xCE\xCA\xB5\xC4\xCA\xF4\xD0\xD4\xB2\xBB\xB4\xE6\xD4\xDA";

}  // namespace evap::app
