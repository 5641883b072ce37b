#include "ui/kinds/label_paint.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "platform/font/draw_text.h"
#include "platform/gfx/edge.h"
#include "platform/gfx/picture_placement.h"

namespace evap::ui {
namespace {

using platform::Canvas;
using platform::Colour;
using platform::Edge;
using platform::Point;
using platform::Rect;
using platform::Size;

constexpr std::uint32_t kGradientBorder = 6;
constexpr std::uint32_t kLeftToRight = 2;

// The edges of border styles 1 to 5, outermost first.
std::span<const Edge> EdgesOf(std::uint32_t border_style) {
  static constexpr std::array<Edge, 1> kSunken{Edge::kSunken};
  static constexpr std::array<Edge, 1> kRaised{Edge::kDialogFrame};
  static constexpr std::array<Edge, 1> kThin{Edge::kStatic};
  static constexpr std::array<Edge, 2> kFramed{Edge::kDialogFrame, Edge::kSunken};
  static constexpr std::array<Edge, 1> kLine{Edge::kBorder};
  switch (border_style) {
    case 1:
      return kSunken;
    case 2:
      return kRaised;
    case 3:
      return kThin;
    case 4:
      return kFramed;
    case 5:
      return kLine;
    default:
      return {};
  }
}

// The gradient border's rings: the stored width, but no more rings than fit.
int RingCount(const Rect& all, std::int32_t width) {
  const int most = (std::min(all.Width(), all.Height()) + 1) / 2;
  return std::clamp(width, 0, std::max(most, 0));
}

// Part `step` of `steps` of the way from `from` to `to`, rounded to the
// nearest value, so that a run and its mirror image meet the same colours.
std::uint8_t Mix(int from, int to, std::int64_t step, std::int64_t steps) {
  return static_cast<std::uint8_t>((from * (steps - step) + to * step + steps / 2) / steps);
}

Colour Mix(Colour from, Colour to, std::int64_t step, std::int64_t steps) {
  return Colour::Rgb(Mix(from.Red(), to.Red(), step, steps),
                     Mix(from.Green(), to.Green(), step, steps),
                     Mix(from.Blue(), to.Blue(), step, steps));
}

// The colour at the middle of part `i` of `parts` along a run from
// colours[0] through colours[1] (half way) to colours[2].
Colour AlongThree(const std::array<FormColour, 3>& colours, int i, int parts) {
  const std::int64_t position = 2 * std::int64_t{i} + 1;  // out of 2 * parts
  const std::int64_t half = parts;
  const Colour first = platform::ColourFromForm(colours[0]);
  const Colour middle = platform::ColourFromForm(colours[1]);
  const Colour last = platform::ColourFromForm(colours[2]);
  if (position <= half) return Mix(first, middle, position, half);
  return Mix(middle, last, position - half, half);
}

void DrawBorder(Canvas& canvas, Rect area, const LabelData& data) {
  if (data.border_style == kGradientBorder) {
    const int rings = RingCount(area, data.gradient_border_width);
    for (int i = 0; i < rings; ++i) {
      const Colour colour = AlongThree(data.gradient_border_colours, i, rings);
      canvas.FrameRegion(platform::Region(area.Inflate(-i, -i)), colour, 1, 1);
    }
    return;
  }
  for (const Edge edge : EdgesOf(data.border_style)) {
    platform::DrawEdge(canvas, area, edge);
    area = area.Inflate(-platform::EdgeWidth(edge), -platform::EdgeWidth(edge));
  }
}

void FillBackground(Canvas& canvas, const Rect& box, const LabelData& data) {
  const auto& colours = data.gradient_background_colours;
  if (data.gradient_background == 0) {
    canvas.FillRect(box, platform::ColourFromForm(data.background_colour));
  } else if (data.gradient_background == kLeftToRight) {
    for (int x = 0; x < box.Width(); ++x) {
      canvas.VerticalLine(box.left + x, box.top, box.bottom, AlongThree(colours, x, box.Width()));
    }
  } else {
    for (int y = 0; y < box.Height(); ++y) {
      canvas.HorizontalLine(box.left, box.right, box.top + y, AlongThree(colours, y, box.Height()));
    }
  }
}

platform::PicturePlacement PlacementOf(std::uint32_t picture_mode) {
  switch (picture_mode) {
    case 1:
      return platform::PicturePlacement::kTiled;
    case 2:
      return platform::PicturePlacement::kCentred;
    case 3:
      return platform::PicturePlacement::kStretched;
    default:
      return platform::PicturePlacement::kTopLeft;
  }
}

platform::TextFormat FormatOf(const LabelData& data) {
  platform::TextFormat format;
  format.horizontal = data.horizontal_alignment == 1   ? platform::HorizontalAlignment::kCentre
                      : data.horizontal_alignment == 2 ? platform::HorizontalAlignment::kRight
                                                       : platform::HorizontalAlignment::kLeft;
  format.vertical = data.vertical_alignment == 1   ? platform::VerticalAlignment::kMiddle
                    : data.vertical_alignment == 2 ? platform::VerticalAlignment::kBottom
                                                   : platform::VerticalAlignment::kTop;
  format.lines =
      data.word_wrap != 0 ? platform::LineMode::kWordWrap : platform::LineMode::kSingleLine;
  format.access_keys = platform::AccessKeys::kMarked;
  // The canvas is already limited to the drawing area; the copies of an
  // effect may stand a pixel or two past the text's own box.
  format.clipping = platform::TextClipping::kNone;
  return format;
}

void DrawLabelText(Canvas& canvas, const Rect& box, const LabelData& data,
                   const platform::Font& font) {
  const platform::TextFormat format = FormatOf(data);
  constexpr Colour kWhite = Colour::Rgb(255, 255, 255);
  constexpr Colour kBlack = Colour::Rgb(0, 0, 0);
  Point text_at{0, 0};
  switch (data.effect) {
    case 1:
      platform::DrawText(canvas, font, data.text, box.Offset({1, 1}), format, kWhite);
      break;
    case 2:
      platform::DrawText(canvas, font, data.text, box, format, kWhite);
      text_at = {1, 1};
      break;
    case 3:
      platform::DrawText(canvas, font, data.text, box.Offset({2, 2}), format, kBlack);
      break;
    default:
      break;
  }
  platform::DrawText(canvas, font, data.text, box.Offset(text_at), format,
                     platform::ColourFromForm(data.text_colour));
}

}  // namespace

Rect LabelDrawingArea(Size size, const LabelData& data) {
  const Rect all = Rect::At({0, 0}, size);
  if (data.border_style == kGradientBorder) {
    const int rings = RingCount(all, data.gradient_border_width);
    return all.Inflate(-rings, -rings);
  }
  Rect area = all;
  for (const Edge edge : EdgesOf(data.border_style)) {
    area = area.Inflate(-platform::EdgeWidth(edge), -platform::EdgeWidth(edge));
  }
  return area;
}

void PaintLabel(Canvas& canvas, Size size, const LabelData& data, const platform::Font& font,
                const platform::Surface* picture) {
  // Step 1: the border, which leaves the drawing area inside it.
  DrawBorder(canvas, Rect::At({0, 0}, size), data);
  const Rect area = LabelDrawingArea(size, data);
  if (area.IsEmpty()) return;
  Canvas inside = canvas.Sub(area);
  const Rect box = Rect::At({0, 0}, area.GetSize());
  // Step 2: the background, then the picture over it.
  FillBackground(inside, box, data);
  if (picture != nullptr) {
    platform::DrawPicture(inside, *picture, box, PlacementOf(data.picture_mode));
  }
  // Step 3: the text, with the copy its effect draws first.
  if (!data.text.empty()) DrawLabelText(inside, box, data, font);
}

}  // namespace evap::ui
