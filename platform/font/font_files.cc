#include "platform/font/font_files.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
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

struct FamilyFile {
  const char* family;
  const char* usual_path;
};

FamilyFile FileOf(FaceFamily family) {
  if (family == FaceFamily::kKai) {
    return {"AR PL UKai CN", "/usr/share/fonts/truetype/arphic/ukai.ttc"};
  }
  return {"AR PL UMing CN", "/usr/share/fonts/truetype/arphic/uming.ttc"};
}

// ASCII letters folded to lower case; the bytes of two-byte characters kept,
// trail bytes included (a trail byte may look like a letter).
std::string Folded(std::string_view gbk) {
  std::string out;
  out.reserve(gbk.size());
  for (std::size_t i = 0; i < gbk.size(); ++i) {
    const auto byte = static_cast<unsigned char>(gbk[i]);
    if (byte >= 0x80 && i + 1 < gbk.size()) {
      out.push_back(gbk[i]);
      out.push_back(gbk[++i]);
    } else {
      out.push_back(static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte));
    }
  }
  return out;
}

// fontconfig keeps its configuration until told to let it go; this lets it
// go when the program ends.
void UsingFontconfig() {
  struct Session {
    ~Session() { FcFini(); }
  };
  static Session session;
}

struct PatternDone {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDone {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDone>;

std::optional<FontFile> FileOfPattern(FcPattern* pattern) {
  FcChar8* path = nullptr;
  int index = 0;
  if (FcPatternGetString(pattern, FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
  if (FcPatternGetInteger(pattern, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
  return FontFile{reinterpret_cast<const char*>(path), index};
}

// The best match of `pattern` after fontconfig's substitutions.
Pattern Match(Pattern pattern) {
  if (!pattern) return nullptr;
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  return Pattern(FcFontMatch(nullptr, pattern.get(), &result));
}

std::optional<FontFile> ByFamily(std::string_view family) {
  UsingFontconfig();
  const std::string name(family);
  Pattern pattern(FcPatternCreate());
  if (!pattern) return std::nullopt;
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  Pattern match = Match(std::move(pattern));
  FcChar8* found = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &found) != FcResultMatch) {
    return std::nullopt;
  }
  // fontconfig answers with its nearest face; only the family itself will do.
  if (Folded(reinterpret_cast<const char*>(found)) != Folded(name)) return std::nullopt;
  return FileOfPattern(match.get());
}

std::optional<FontFile> AnyMatching(const char* description) {
  UsingFontconfig();
  Pattern match = Match(Pattern(FcNameParse(reinterpret_cast<const FcChar8*>(description))));
  if (!match) return std::nullopt;
  return FileOfPattern(match.get());
}

std::optional<FontFile> AnyCjk() {
  UsingFontconfig();
  // A face that covers Simplified Chinese, whatever fontconfig prefers.
  Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(":lang=zh-cn")));
  if (!pattern) return std::nullopt;
  std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
      FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr), &FcObjectSetDestroy);
  std::unique_ptr<FcFontSet, FontSetDone> set(FcFontList(nullptr, pattern.get(), objects.get()));
  if (!set || set->nfont == 0) return std::nullopt;
  std::vector<FontFile> files;
  for (int i = 0; i < set->nfont; ++i) {
    if (std::optional<FontFile> file = FileOfPattern(set->fonts[i])) files.push_back(*file);
  }
  if (files.empty()) return std::nullopt;
  // The list comes in no fixed order; the first by path keeps the choice stable.
  return *std::min_element(files.begin(), files.end(), [](const FontFile& a, const FontFile& b) {
    return a.path != b.path ? a.path < b.path : a.index < b.index;
  });
}

}  // namespace

FaceFamily SubstituteFace(std::string_view face_gbk, std::uint8_t pitch_and_family) {
  const std::string folded = Folded(face_gbk);
  for (const Substitute& entry : kTable) {
    if (folded == entry.face) return entry.family;
  }
  return (pitch_and_family & 0xF0) == kScriptFamily && !face_gbk.empty() ? FaceFamily::kKai
                                                                         : FaceFamily::kMing;
}

FontSources SystemFontSources() {
  FontSources sources;
  sources.by_family = ByFamily;
  sources.exists = [](const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
  };
  sources.any_cjk = AnyCjk;
  sources.any = [] { return AnyMatching("sans"); };
  return sources;
}

std::optional<FontFile> FindFontFile(FaceFamily family, const FontSources& sources) {
  return ChooseFontFile(family, sources).file;
}

FontChoice ChooseFontFile(FaceFamily family, const FontSources& sources) {
  const FamilyFile wanted = FileOf(family);
  if (sources.by_family) {
    if (std::optional<FontFile> file = sources.by_family(wanted.family)) return {file, {}};
  }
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
