#pragma once

// The texts of a fatal runtime error, as GBK bytes.
//
//     RuntimeErrorText("载入启动窗口失败", 0) ==
//         "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n"
//     RuntimeErrorText("", -3) == "运行时出错!\r\n\r\n错误代码：-3\r\n\r\n"

#include <cstddef>
#include <string>
#include <string_view>

namespace evap::app {

// The heading and two line breaks; then, for a code other than 0, the code
// line in signed decimal and two line breaks; then, for a message that is
// not empty, the message line and one line break.
std::string RuntimeErrorText(std::string_view message_gbk, int code);

// "分配 1024 字节内存失败!"
std::string AllocationFailureText(std::size_t bytes);

}  // namespace evap::app
