#pragma once

// Which installed file draws a face the program names.
//
// The program names Windows faces; fontconfig on Debian would give them a
// Latin or a Hei face, so a fixed table maps them to the two AR PL faces:
//
//     宋体, 新宋体, SimSun, NSimSun, the default user-interface font and any
//     face not in the table        -> AR PL UMing CN (uming.ttc, face 0)
//     楷体_GB2312, 华文楷体, 楷体, KaiTi, STKaiti, and an unknown face of
//     the script family            -> AR PL UKai CN (ukai.ttc, face 0)
//
// The file is looked up by family name with fontconfig, then in the usual
// Debian place; when the face is not installed any installed CJK face
// stands in, and failing that any face at all.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace evap::platform {

enum class FaceFamily { kMing, kKai };

// ASCII letters folded to lower case; the bytes of two-byte characters kept,
// trail bytes included (a trail byte may look like a letter).
std::string FoldedFaceName(std::string_view gbk);

// The family name of a face family and the file where Debian installs it.
struct FamilyFile {
  const char* family;
  const char* usual_path;
};
FamilyFile FileOf(FaceFamily family);

// `face_gbk` is compared exactly, ASCII letters without regard to case.
FaceFamily SubstituteFace(std::string_view face_gbk, std::uint8_t pitch_and_family);

struct FontFile {
  std::string path;
  int index = 0;  // face within a collection (.ttc)
  friend bool operator==(const FontFile&, const FontFile&) = default;
};

// Where FindFontFile looks; the system's is fontconfig and the file system
// on Linux, the program's folder and the system's font folder on Windows.
struct FontSources {
  // The file of an installed family whose name is exactly `family`.
  std::function<std::optional<FontFile>(std::string_view family)> by_family;
  std::function<bool(const std::string& path)> exists;
  // Any installed face for Chinese text, then any face at all.
  std::function<std::optional<FontFile>()> any_cjk;
  std::function<std::optional<FontFile>()> any;
};

FontSources SystemFontSources();

// The file for `family`, in this order: the family by name, its usual file,
// any CJK face, any face.  Nothing when no font is installed at all.
std::optional<FontFile> FindFontFile(FaceFamily family, const FontSources& sources);

// FindFontFile's answer, and when the family's own face was not found, the
// one line that tells the user what stands in for it:
//
//     the usual file only      ->  file uming.ttc, no notice
//     a CJK face instead       ->  "the font \"AR PL UMing CN\" is not installed;
//                                   text is drawn with /usr/share/fonts/.../wqy-zenhei.ttc"
//     no font at all           ->  no file, "the font \"AR PL UMing CN\" is not
//                                   installed, nor any other; text is drawn as boxes"
struct FontChoice {
  std::optional<FontFile> file;
  std::optional<std::string> notice;
};
FontChoice ChooseFontFile(FaceFamily family, const FontSources& sources);

}  // namespace evap::platform
