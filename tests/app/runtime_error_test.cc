// The texts of a fatal error, as GBK bytes, against their UTF-8 spelling.
#include <gtest/gtest.h>

#include "app/runtime_error.h"
#include "platform/text/gbk.h"

namespace evap::app {
namespace {

// Converts to GBK bytes, so expectations can be written in UTF-8 while the functions under test
// work on GBK.
std::string Gbk(std::string_view utf8) {
  return platform::Utf8ToGbk(utf8).value();
}

TEST(RuntimeErrorTest, TheBoxTextHasACodeLineOnlyForACodeAndAMessageLineOnlyForAMessage) {
  struct Row {
    std::string_view message;
    int code;
    std::string_view expected;
    const char* why;
  };
  // A code of 0 leaves out the code line, and an empty message leaves out the message line. The
  // header and the code line each end in a blank line, while the message ends in a single "\r\n".
  const Row rows[] = {
      {"载入启动窗口失败", 0, "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n", "message only"},
      {"", 0, "运行时出错!\r\n\r\n", "neither"},
      {"x", -3, "运行时出错!\r\n\r\n错误代码：-3\r\n\r\n错误信息：x\r\n", "a negative code"},
      {"", 2147483647, "运行时出错!\r\n\r\n错误代码：2147483647\r\n\r\n", "code only"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(RuntimeErrorText(Gbk(row.message), row.code), Gbk(row.expected));
  }
}

TEST(RuntimeErrorTest, TheAllocationFailureNamesTheByteCount) {
  // The byte count is written in plain decimal, for 1 as well as for 1024.
  EXPECT_EQ(AllocationFailureText(1024), Gbk("分配 1024 字节内存失败!"));
  EXPECT_EQ(AllocationFailureText(1), Gbk("分配 1 字节内存失败!"));
}

}  // namespace
}  // namespace evap::app
