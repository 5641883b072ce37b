/*
 * Maps a face name to one of two families through a fixed table, then asks the injected sources
 * for that family's file. The sources are tried in a set order, and a function left empty is
 * skipped. ChooseFontFile also reports in a notice what stands in when the family itself is not
 * found; FindFontFile keeps only the file.
 */
#include "platform/font/font_files.h"

#include <cstdint>
#include <string>

#include "platform/font/font_description.h"

namespace evap::platform {
namespace {

struct Substitute {
  std::string_view face;
  FaceFamily family;
};

// GBK names as bytes, ASCII letters in lower case.
constexpr Substitute kTable[] = {
    {"\xCB\xCE\xCC\xE5", FaceFamily::kMing},          // 宋体
    {"\xD0\xC2\xCB\xCE\xCC\xE5", FaceFamily::kMing},  // 新宋体
    {"simsun", FaceFamily::kMing},
    {"nsimsun", FaceFamily::kMing},
    {"ar pl uming cn", FaceFamily::kMing},
    {"\xBF\xAC\xCC\xE5_gb2312", FaceFamily::kKai},           // 楷体_GB2312
    {"\xBB\xAA\xCE\xC4\xBF\xAC\xCC\xE5", FaceFamily::kKai},  // 华文楷体
    {"\xBF\xAC\xCC\xE5", FaceFamily::kKai},                  // 楷体
    {"kaiti", FaceFamily::kKai},
    {"kaiti_gb2312", FaceFamily::kKai},
    {"stkaiti", FaceFamily::kKai},
    {"ar pl ukai cn", FaceFamily::kKai},
};

}  // namespace

FamilyFile FileOf(FaceFamily family) {
  if (family == FaceFamily::kKai) {
    return {"AR PL UKai CN", "/usr/share/fonts/truetype/arphic/ukai.ttc"};
  }
  return {"AR PL UMing CN", "/usr/share/fonts/truetype/arphic/uming.ttc"};
}

std::string FoldedFaceName(std::string_view gbk) {
  std::string out;
  out.reserve(gbk.size());
  for (std::size_t i = 0; i < gbk.size(); ++i) {
    const auto byte = static_cast<unsigned char>(gbk[i]);
    // A byte of 0x80 or above is treated as a GBK lead byte and copied with its trail byte, so a
    // trail byte in 'A'..'Z' is not lowered. A lead byte at the very end is kept as it is.
    if (byte >= 0x80 && i + 1 < gbk.size()) {
      out.push_back(gbk[i]);
      out.push_back(gbk[++i]);
    } else {
      out.push_back(static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte));
    }
  }
  return out;
}

FaceFamily SubstituteFace(std::string_view face_gbk, std::uint8_t pitch_and_family) {
  const std::string folded = FoldedFaceName(face_gbk);
  for (const Substitute& entry : kTable) {
    // The table's ASCII is already lower case, so "SimSun" folds to "simsun" and matches.
    if (folded == entry.face) return entry.family;
  }
  // For a name not in the table, only a non-empty name whose high nibble is 0x40 goes to Kai. For
  // example, 0x42 with "Foo" gives Kai, but 0x42 with an empty name gives Ming.
  return (pitch_and_family & 0xF0) == kScriptFamily && !face_gbk.empty() ? FaceFamily::kKai
                                                                         : FaceFamily::kMing;
}

std::optional<FontFile> FindFontFile(FaceFamily family, const FontSources& sources) {
  return ChooseFontFile(family, sources).file;
}

FontChoice ChooseFontFile(FaceFamily family, const FontSources& sources) {
  const FamilyFile wanted = FileOf(family);
  if (sources.by_family) {
    if (std::optional<FontFile> file = sources.by_family(wanted.family)) return {file, {}};
  }
  // Without an exists function this step is skipped.
  if (sources.exists && sources.exists(wanted.usual_path)) {
    return {FontFile{wanted.usual_path, 0}, {}};
  }
  std::optional<FontFile> stand_in;
  if (sources.any_cjk) stand_in = sources.any_cjk();
  if (!stand_in && sources.any) stand_in = sources.any();
  const std::string missing = std::string("the font \"") + wanted.family + "\" is not installed";
  if (!stand_in) return {std::nullopt, missing + ", nor any other; text is drawn as boxes"};
  return {stand_in, missing + "; text is drawn with " + stand_in->path};
}

}  // namespace evap::platform
