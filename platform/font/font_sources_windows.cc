#include <windows.h>

#include <array>
#include <filesystem>

#include "platform/font/font_files.h"
#include "platform/text/wide_text.h"

// The font sources of a Windows desktop.  A family is found, in this order,
// as the system's own face of that family (on a Chinese Windows the real
// SimSun and KaiTi, whose bitmaps at 12 and 16 pixels are what users know),
// then as our Arphic file in the program's folder, then in the system's font
// folder.  Paths are UTF-8 and opened as UTF-16 (face_file_windows.cc).

namespace evap::platform {
namespace {

std::filesystem::path ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return std::filesystem::path(path).parent_path();
    }
    if (path.size() >= 32768) return {};
    path.resize(path.size() * 2);
  }
}

std::filesystem::path SystemFontFolder() {
  wchar_t windows[MAX_PATH];
  const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return {};
  return std::filesystem::path(std::wstring(windows, length)) / L"Fonts";
}

bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::optional<FontFile> FirstFile(std::initializer_list<std::filesystem::path> candidates) {
  for (const std::filesystem::path& path : candidates) {
    if (IsFile(path)) return FontFile{Utf8FromWide(path.wstring()), 0};
  }
  return std::nullopt;
}

std::optional<FontFile> ByFamily(std::string_view family) {
  const std::filesystem::path program = ProgramFolder();
  const std::filesystem::path fonts = SystemFontFolder();
  if (family == FileOf(FaceFamily::kMing).family) {
    return FirstFile({fonts / L"simsun.ttc", program / L"uming.ttc", fonts / L"uming.ttc"});
  }
  if (family == FileOf(FaceFamily::kKai).family) {
    return FirstFile({fonts / L"simkai.ttf", program / L"ukai.ttc", fonts / L"ukai.ttc"});
  }
  return std::nullopt;
}

}  // namespace

FontSources SystemFontSources() {
  FontSources sources;
  sources.by_family = ByFamily;
  // No `exists`: the usual place of a family's file is a Linux path, which
  // here would name a folder on whatever drive is current.
  sources.any_cjk = [] {
    const std::filesystem::path fonts = SystemFontFolder();
    return FirstFile({fonts / L"msyh.ttc", fonts / L"simhei.ttf"});
  };
  sources.any = [] {
    const std::filesystem::path fonts = SystemFontFolder();
    return FirstFile({fonts / L"arial.ttf", fonts / L"tahoma.ttf"});
  };
  return sources;
}

}  // namespace evap::platform
