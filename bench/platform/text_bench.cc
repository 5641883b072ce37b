// Drawing text with warm caches: the description page's nine lines wrapped
// at 410 pixels in 16-pixel 宋体, and one line of six ideographs in the
// 12-pixel default font.  Peers measured in the same run: blending the same
// glyphs at positions worked out beforehand (our drawing without its
// layout), and a plain fill of the area the text covers.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/ratio_reporter.h"
#include "platform/font/draw_text.h"
#include "platform/text/gbk.h"
#include "resources/main_window_texts.h"

namespace evap::platform {
namespace {

std::string Gbk(std::string_view utf8) {
  return *Utf8ToGbk(utf8);
}

const std::string& Description() {
  static const std::string text = Gbk(resources::DescriptionText());
  return text;
}

struct Case {
  std::shared_ptr<const Font> font;
  std::string text;
  Size area;
  TextFormat format;
};

Case DescriptionCase() {
  FontDescription d = DefaultFontDescription();
  d.pixel_height = 16;
  return {OpenFont(d), Description(), {410, 272}, {.lines = LineMode::kWordWrap}};
}

Case SixIdeographsCase() {
  return {DefaultFont(), Gbk("蒸发指数计算"), {72, 12}, {}};
}

void DrawTextBench(benchmark::State& state, const Case& c) {
  Surface surface(c.area, kButtonFace);
  Canvas canvas(surface);
  DrawText(canvas, *c.font, c.text, surface.Bounds(), c.format, Colour());  // warms the caches
  for (auto _ : state) {
    DrawText(canvas, *c.font, c.text, surface.Bounds(), c.format, Colour());
    benchmark::DoNotOptimize(surface);
  }
}

void BlendGlyphsBench(benchmark::State& state, const Case& c) {
  struct Placed {
    Point at;
    const Glyph* glyph;
  };
  const TextLayout layout =
      LayOutText(*c.font, c.text, c.format.lines, c.format.access_keys, c.area.width);
  std::vector<Placed> placed;
  for (std::size_t l = 0; l < layout.lines.size(); ++l) {
    for (std::size_t i = layout.lines[l].first; i < layout.lines[l].last; ++i) {
      const ShownChar& shown = layout.chars[i];
      const Point pen{shown.x, static_cast<int>(l) * layout.line_height + c.font->Metrics().ascent};
      placed.push_back({pen + shown.glyph->offset, shown.glyph});
    }
  }
  Surface surface(c.area, kButtonFace);
  Canvas canvas(surface);
  for (auto _ : state) {
    for (const Placed& p : placed) {
      canvas.BlendCoverage(p.at, p.glyph->size, p.glyph->coverage, Colour());
    }
    benchmark::DoNotOptimize(surface);
  }
}

void FillBench(benchmark::State& state, const Case& c) {
  Surface surface(c.area, kButtonFace);
  Canvas canvas(surface);
  const Size covered =
      MeasureText(*c.font, c.text, c.format, c.area.width);  // the lines, not the whole label
  for (auto _ : state) {
    canvas.FillRect(Rect::At({0, 0}, covered), Colour());
    benchmark::DoNotOptimize(surface);
  }
}

BENCHMARK_CAPTURE(DrawTextBench, Description, DescriptionCase());
BENCHMARK_CAPTURE(BlendGlyphsBench, Description, DescriptionCase());
BENCHMARK_CAPTURE(FillBench, Description, DescriptionCase());
BENCHMARK_CAPTURE(DrawTextBench, SixIdeographs, SixIdeographsCase());
BENCHMARK_CAPTURE(BlendGlyphsBench, SixIdeographs, SixIdeographsCase());
BENCHMARK_CAPTURE(FillBench, SixIdeographs, SixIdeographsCase());

}  // namespace
}  // namespace evap::platform

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  evap::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Layout, line breaking and glyph look-up on top of the blending itself.
  reporter.PrintRatio("DrawTextBench/Description", "BlendGlyphsBench/Description", 3);
  reporter.PrintRatio("DrawTextBench/SixIdeographs", "BlendGlyphsBench/SixIdeographs", 3);
  reporter.PrintRatio("DrawTextBench/Description", "FillBench/Description", 20);
  reporter.PrintRatio("DrawTextBench/SixIdeographs", "FillBench/SixIdeographs", 20);
  benchmark::Shutdown();
  return 0;
}
