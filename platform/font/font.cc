// Fonts: the glyph source a description draws from, the metrics of its
// lines, and the caches that share both.
#include "platform/font/font.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/font/program_name.h"

namespace evap::platform {
namespace {

// Only these fields decide glyph sharing, so descriptions differing only in underline, strike-out,
// character set or face name share a source once they resolve to the same file. Weights 600 and
// 700 both give bold. Height is clamped to 1..512 and width to 0..512.
GlyphSourceKey KeyOf(const FontDescription& description, const std::optional<FontFile>& file) {
  GlyphSourceKey key;
  key.file = file;
  key.pixel_height = std::clamp(description.pixel_height, 1, kMaxFontPixels);
  key.width = std::clamp(description.width, 0, kMaxFontPixels);
  key.bold = description.weight >= 600;
  key.italic = description.italic;
  key.one_bit_outlines = description.quality == FontQuality::kNonAntialiased;
  return key;
}

// Keeps at most kKeep entries that nobody else holds.
template <typename Entry>
void Trim(std::vector<Entry>& entries) {
  // Nothing is dropped until 64 entries exist; from then on each call drops every entry whose
  // pointer only the cache holds, however many that is. Entries held elsewhere stay, so the vector
  // can still hold more than 64.
  constexpr std::size_t kKeep = 64;
  if (entries.size() < kKeep) return;
  std::erase_if(entries, [](const Entry& entry) { return entry.second.use_count() == 1; });
}

struct FontCache {
  // Made after FreeType, so that the fonts it holds go before it.
  FontCache() { StartFreeType(); }

  // Guards all three containers; OpenFont locks it, and SharedSource relies on its caller holding
  // it.
  std::mutex mutex;
  std::vector<std::pair<FontDescription, std::shared_ptr<const Font>>> fonts;
  std::vector<std::pair<GlyphSourceKey, std::shared_ptr<const GlyphSource>>> sources;
  std::unordered_map<int, std::optional<FontFile>> files;  // by FaceFamily
};

FontCache& Cache() {
  static FontCache cache;
  return cache;
}

// A linear search by key. On a miss the new source is stored even when its file failed to open, so
// a missing face is not retried for that key.
std::shared_ptr<const GlyphSource> SharedSource(FontCache& cache, const GlyphSourceKey& key) {
  for (const auto& [stored, source] : cache.sources) {
    if (stored == key) return source;
  }
  Trim(cache.sources);
  std::shared_ptr<const GlyphSource> source = GlyphSource::Open(key);
  cache.sources.emplace_back(key, source);
  return source;
}

// A missing face is told once per process, on standard error: the window
// shows text either way, and a second missing family adds nothing a user
// could act on.
void TellOnce(const std::string& notice) {
  static bool told = false;
  // exchange returns the previous flag, so only the first call gets past here and prints.
  if (std::exchange(told, true)) return;
  std::fprintf(stderr, "%s: %s\n", ProgramShortName(), notice.c_str());
}

}  // namespace

// The stored height is the clamped one from the source key, so a request for 1000 pixels reports
// 512. The cache still matches on the description as it was asked for.
Font::Font(Passkey, FontDescription description, std::shared_ptr<const GlyphSource> glyphs)
    : description_(std::move(description)), glyphs_(std::move(glyphs)) {
  description_.pixel_height = glyphs_->Key().pixel_height;
  const GlyphCell& cell = glyphs_->Cell();
  const int em = description_.pixel_height;
  metrics_.ascent = cell.ascent;
  metrics_.descent = cell.descent;
  metrics_.height = cell.ascent + cell.descent;
  metrics_.full_width = cell.full_width;
  // For example, 12 pixels gives 1, and 36 gives 2.
  metrics_.line_thickness = std::max(1, em / 18);
  // Half the descent below the baseline, but never so low that the line leaves the cell. With
  // ascent 10 and descent 2: min(12 - 1, 10 + 1) = 11.
  metrics_.underline_row = std::min(metrics_.height - metrics_.line_thickness,
                                    metrics_.ascent + std::max(1, metrics_.descent / 2));
  metrics_.strike_out_row = metrics_.ascent / 2;
}

std::shared_ptr<const Font> MakeFont(const FontDescription& description,
                                     std::shared_ptr<const GlyphSource> glyphs) {
  return std::make_shared<const Font>(Font::Passkey(), description, std::move(glyphs));
}

std::shared_ptr<const Font> OpenFontFrom(const FontDescription& description,
                                         const std::optional<FontFile>& file) {
  return MakeFont(description, GlyphSource::Open(KeyOf(description, file)));
}

// An exact match on every description field returns the cached font, so two descriptions that
// differ only in underline get separate fonts.
std::shared_ptr<const Font> OpenFont(const FontDescription& description) {
  FontCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  for (const auto& [key, font] : cache.fonts) {
    if (key == description) return font;
  }
  const FaceFamily family = SubstituteFace(description.face_gbk, description.pitch_and_family);
  // Files are remembered per family, so ChooseFontFile and its notice run at most once per family
  // for the process.
  auto file = cache.files.find(static_cast<int>(family));
  if (file == cache.files.end()) {
    FontChoice choice = ChooseFontFile(family, SystemFontSources());
    if (choice.notice) TellOnce(*choice.notice);
    file = cache.files.emplace(static_cast<int>(family), std::move(choice.file)).first;
  }
  Trim(cache.fonts);
  std::shared_ptr<const Font> font =
      MakeFont(description, SharedSource(cache, KeyOf(description, file->second)));
  cache.fonts.emplace_back(description, font);
  return font;
}

std::shared_ptr<const Font> DefaultFont() {
  // This static copy keeps the font's use count above one, so Trim never drops it from the cache.
  static const std::shared_ptr<const Font> font = OpenFont(DefaultFontDescription());
  return font;
}

}  // namespace evap::platform
