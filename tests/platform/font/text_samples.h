#pragma once

// Texts the program shows, as GBK.

#include <string>
#include <string_view>

#include "platform/text/gbk.h"

namespace evap::platform {

inline std::string Gbk(std::string_view utf8) {
  Result<std::string> gbk = Utf8ToGbk(utf8);
  EVAP_CHECK(gbk.ok());
  return *gbk;
}

// The nine lines of the description page, joined by CR LF.
inline std::string DescriptionText() {
  return Gbk(
      "    \r\n"
      "    “蒸发指数”用来评价油品的蒸发性能。\r\n"
      "\r\n"
      "    它主要是综合考虑了油品的各个馏分的组成及对蒸气压的贡献，利用一个经验公式进行计算而得的"
      "结果，可以适用于更进一步的评价。\r\n"
      "\r\n"
      "    公式如下：   \r\n"
      "    DI=1.5×T10+3×T50+T90+11×氧含量%（质量分数）。\r\n"
      "\r\n"
      "    从这个公式来看，它主要是控制油品馏程分布必须均匀，在一个正常合理的范围内方能达到使用的需"
      "求。当该数据出现异常时，可能会对发动机的启动、燃烧以及在燃烧室内的结焦产生影响。");
}

inline const std::string kSongTi = "\xCB\xCE\xCC\xE5";  // 宋体

}  // namespace evap::platform
