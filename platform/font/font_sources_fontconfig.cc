#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "platform/font/font_files.h"

// The font sources of a Linux desktop: fontconfig and the file system.

namespace evap::platform {
namespace {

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
  if (FoldedFaceName(reinterpret_cast<const char*>(found)) != FoldedFaceName(name))
    return std::nullopt;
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

}  // namespace evap::platform
