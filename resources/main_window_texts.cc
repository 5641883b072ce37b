/*
 * Builds the description and statement texts from their lines, joined with CR LF by JoinLines.
 */
#include "resources/main_window_texts.h"

#include <initializer_list>

namespace evap::resources {
namespace {

// Puts the separator only between lines: an empty list gives an empty string, and an empty line
// gives two separators in a row, so {"a", "", "b"} becomes "a\r\n\r\nb".
std::string JoinLines(std::initializer_list<std::string_view> lines) {
  std::string text;
  bool first = true;
  for (std::string_view line : lines) {
    if (!first) text += "\r\n";
    first = false;
    text += line;
  }
  return text;
}

}  // namespace

std::string DescriptionText() {
  return JoinLines({
      "    ",
      "    “蒸发指数”用来评价油品的蒸发性能。",
      "",
      "    它主要是综合考虑了油品的各个馏分的组成及对蒸气压的贡献，利用一个经验公式进行计算而得的结"
      "果，可以适用于更进一步的评价。",
      "",
      "    公式如下：   ",
      "    DI=1.5×T10+3×T50+T90+11×氧含量%（质量分数）。",
      "",
      "    从这个公式来看，它主要是控制油品馏程分布必须均匀，在一个正常合理的范围内方能达到使用的需"
      "求。当该数据出现异常时，可能会对发动机的启动、燃烧以及在燃烧室内的结焦产生影响。",
  });
}

std::string StatementText() {
  return JoinLines({
      "    本软件是为燃料检测实验室编写的蒸发指数计算器：输入油品的氧含量及10%、50%、90%馏出温度，"
      "即可算出该油品的蒸发指数DI。",
      "    计算公式固定在程序中，不能更改；结果最多显示13位有效数字，相同的输入总是得到相同的结果，"
      "可直接复制到检测报告中。",
      "    本软件由蒸发指数计算器开发小组编写和维护，欢迎免费使用和复制，复制时请保留本声明。",
      "    计算结果仅供参考，正式报告请以相应的标准试验方法为准。如有问题或建议，欢迎通过计算页上的"
      "链接与我们联系。",
      "",
      "             蒸发指数计算器开发小组",
  });
}

}  // namespace evap::resources
