/*
 * Lays out, hit-tests and draws the non-client area of a window from its outer size and styles.
 * LayoutFrame comes first: HitTestFrame and DrawFrame both read the FrameLayout it returns. Only a
 * top-level window whose frame kind is not kNone gets a frame, a title bar and caption buttons.
 * The edges of any window nest inside what is left, and the client area lies inside the edges.
 */
#include "platform/wm/frame.h"

#include <algorithm>

#include "platform/gfx/edge.h"

namespace evap::platform {
namespace {

// Besides filling the frame, the title-bar white is the "not lit" value that DrawButton compares
// against.
constexpr Colour kTitleBackground = Colour::Rgb(255, 255, 255);
constexpr Colour kActiveBorder = Colour::Rgb(24, 131, 215);
constexpr Colour kInactiveBorder = Colour::Rgb(170, 170, 170);
constexpr Colour kActiveGlyph = Colour::Rgb(0, 0, 0);
constexpr Colour kInactiveGlyph = Colour::Rgb(153, 153, 153);
constexpr Colour kCloseHot = Colour::Rgb(232, 17, 35);
constexpr Colour kClosePressed = Colour::Rgb(241, 112, 122);
constexpr Colour kButtonHot = Colour::Rgb(229, 229, 229);
constexpr Colour kButtonPressed = Colour::Rgb(204, 204, 204);
constexpr int kGlyphSize = 10;

bool IsTool(FrameKind kind) {
  return kind == FrameKind::kFixedTool || kind == FrameKind::kResizableTool;
}

// The final return covers values outside the enumerators.
int FrameDepth(FrameKind kind) {
  switch (kind) {
    case FrameKind::kNone:
      return 0;
    case FrameKind::kFixed:
    case FrameKind::kFixedTool:
      return kFixedFrameWidth;
    case FrameKind::kResizable:
    case FrameKind::kResizableTool:
      return kResizableFrameWidth;
  }
  return 0;
}

// Sums the widths of the edges present; DrawEdges insets by the same widths, so the client area
// meets the innermost edge.
int EdgeDepth(const EdgeStyle& edges) {
  return (edges.border ? EdgeWidth(Edge::kBorder) : 0) +
         (edges.dialog_frame ? EdgeWidth(Edge::kDialogFrame) : 0) +
         (edges.static_edge ? EdgeWidth(Edge::kStatic) : 0) +
         (edges.client_edge ? EdgeWidth(Edge::kSunken) : 0);
}

// Lays the caption buttons out from the right edge of the title bar.
void PlaceButtons(FrameLayout& layout, Size outer, const FrameStyle& frame, int bar_bottom) {
  // A tool window's buttons are 17 + 6 = 23 pixels wide.
  const int width = IsTool(frame.kind) ? kToolTitleBarHeight + 6 : kCaptionButtonWidth;
  // Buttons start one pixel in from the right and top, leaving the outer line uncovered. For a
  // fixed window 420 wide with bar_bottom 26, close is (374, 1, 419, 26), maximise (329, …, 374)
  // and minimise (284, …, 329).
  int right = outer.width - 1;
  auto next = [&] {
    const Rect r{right - width, 1, right, bar_bottom};
    right -= width;
    return r;
  };
  if (frame.close_button) layout.close_button = next();
  // A tool window gets at most the close button.
  if (!IsTool(frame.kind) && frame.maximise_button) layout.maximise_button = next();
  if (!IsTool(frame.kind) && frame.minimise_button) layout.minimise_button = next();
  int text_left = layout.frame + 7;
  if (frame.system_menu && !IsTool(frame.kind)) {
    // The icon is centred below the top frame: (26 - 3 - 16) / 2 = 3, so top is 6, the icon is at
    // x 8 and the text starts at 29.
    const int top = layout.frame + (bar_bottom - layout.frame - kSmallIconSize) / 2;
    layout.icon = Rect::Sized(layout.frame + 5, top, kSmallIconSize, kSmallIconSize);
    text_left = layout.icon.right + 5;
  }
  // The title text stops 4 pixels short of the leftmost button, or of the right edge when there
  // are none.
  layout.title_text = Rect{text_left, layout.frame, right - 4, bar_bottom};
}

}  // namespace

FrameLayout LayoutFrame(Size outer, WindowLevel level, const FrameStyle& frame,
                        const EdgeStyle& edges) {
  FrameLayout layout;
  // With no frame and no title bar, the edges start at the top.
  int bar_bottom = 0;
  if (level == WindowLevel::kTopLevel && frame.kind != FrameKind::kNone) {
    layout.frame = FrameDepth(frame.kind);
    bar_bottom = layout.frame;
    if (frame.title_bar) {
      bar_bottom += IsTool(frame.kind) ? kToolTitleBarHeight : kTitleBarHeight;
      layout.title_bar = Rect{layout.frame, layout.frame, outer.width - layout.frame, bar_bottom};
      PlaceButtons(layout, outer, frame, bar_bottom);
    }
  }
  // A fixed 420 x 374 window gives edges (3, 26, 417, 371).
  layout.edges =
      Rect{layout.frame, bar_bottom, outer.width - layout.frame, outer.height - layout.frame};
  const int depth = EdgeDepth(edges);
  layout.client = layout.edges.Inflate(-depth, -depth);
  // An empty client area, such as edges deeper than the space inside them, is replaced by a
  // zero-sized rectangle at its origin.
  if (layout.client.IsEmpty()) {
    layout.client = Rect::At(layout.client.Origin(), {});
  }
  return layout;
}

HitArea HitTestFrame(const FrameLayout& layout, Size outer, WindowLevel level, Point p) {
  if (!Rect::At({0, 0}, outer).Contains(p)) return HitArea::kNowhere;
  // A child window has no frame, so everything inside it counts as client.
  if (level == WindowLevel::kChild || layout.client.Contains(p)) return HitArea::kClient;
  // The buttons are tested before the caption because they lie inside the title bar.
  if (layout.close_button.Contains(p)) return HitArea::kCloseButton;
  if (layout.maximise_button.Contains(p)) return HitArea::kMaximiseButton;
  if (layout.minimise_button.Contains(p)) return HitArea::kMinimiseButton;
  // The system-menu zone runs from the window's left edge to 3 pixels past the icon and from the
  // top down to the bar's bottom, so it includes the frame around the icon.
  if (!layout.icon.IsEmpty() && p.x < layout.icon.right + 3 && p.y < layout.title_bar.bottom) {
    return HitArea::kSystemMenu;
  }
  if (!layout.title_bar.IsEmpty() && p.y < layout.title_bar.bottom) return HitArea::kCaption;
  // Whatever is left of a top-level window (the sides, the bottom and its edges) counts as border.
  return HitArea::kBorder;
}

namespace {

void DrawGlyph(Canvas& canvas, const Rect& button, HitArea which, Colour colour,
               Colour background) {
  // The glyph is centred: in a 45 x 25 button it starts 17 pixels in from the left and 7 from the
  // top.
  const int x = button.left + (button.Width() - kGlyphSize) / 2;
  const int y = button.top + (button.Height() - kGlyphSize) / 2;
  switch (which) {
    case HitArea::kCloseButton:
      // The two diagonals form an X.
      for (int i = 0; i < kGlyphSize; ++i) {
        canvas.SetPixel({x + i, y + i}, colour);
        canvas.SetPixel({x + kGlyphSize - 1 - i, y + i}, colour);
      }
      return;
    case HitArea::kMaximiseButton:
      canvas.FillRect(Rect::Sized(x, y, kGlyphSize, kGlyphSize), colour);
      // Filling the inside with the background leaves a 1-pixel square outline.
      canvas.FillRect(Rect::Sized(x + 1, y + 1, kGlyphSize - 2, kGlyphSize - 2), background);
      return;
    default:
      canvas.HorizontalLine(x, x + kGlyphSize, y + kGlyphSize / 2, colour);
      return;
  }
}

void DrawButton(Canvas& canvas, const Rect& button, HitArea which, const FrameLook& look) {
  if (button.IsEmpty()) return;
  const bool close = which == HitArea::kCloseButton;
  Colour glyph = look.active ? kActiveGlyph : kInactiveGlyph;
  Colour background = kTitleBackground;
  // Pressed takes precedence over hot.
  if (look.pressed == which) {
    background = close ? kClosePressed : kButtonPressed;
  } else if (look.hot == which) {
    background = close ? kCloseHot : kButtonHot;
  }
  // An unlit button needs no fill, because the frame ring is already painted white. A lit close
  // button gets a white glyph.
  if (background != kTitleBackground) {
    canvas.FillRect(button, background);
    if (close) glyph = Colour::Rgb(255, 255, 255);
  }
  DrawGlyph(canvas, button, which, glyph, background);
}

void DrawEdges(Canvas& canvas, Rect r, const EdgeStyle& edges) {
  const std::pair<bool, Edge> order[] = {{edges.border, Edge::kBorder},
                                         {edges.dialog_frame, Edge::kDialogFrame},
                                         {edges.static_edge, Edge::kStatic},
                                         {edges.client_edge, Edge::kSunken}};
  // Edges are drawn from the outside in, and each one shrinks the rectangle by its own width.
  for (const auto& [present, edge] : order) {
    if (!present) continue;
    DrawEdge(canvas, r, edge);
    r = r.Inflate(-EdgeWidth(edge), -EdgeWidth(edge));
  }
}

void DrawTopLevelFrame(Canvas& canvas, const FrameLayout& layout, Size outer, const FrameLook& look,
                       const FrameContent& content) {
  const Rect all = Rect::At({0, 0}, outer);
  // The ring is the frame plus the title bar: everything outside the edges rectangle.
  const Region ring = Region(all).Subtract(Region(layout.edges));
  canvas.FillRegion(ring, kTitleBackground);
  const Colour line = look.active ? kActiveBorder : kInactiveBorder;
  canvas.FrameRegion(Region(all), line, 1, 1);
  // The icon rectangle is empty for tool windows and for windows without a system menu.
  if (content.icon != nullptr && !layout.icon.IsEmpty()) {
    canvas.BlendSurface(layout.icon.Origin(), *content.icon);
  }
  if (content.title_painter != nullptr && !layout.title_text.IsEmpty()) {
    // The painter draws in the sub-canvas's own coordinates, so its area starts at (0, 0).
    Canvas text = canvas.Sub(layout.title_text);
    content.title_painter->DrawTitle(text, Rect::At({0, 0}, layout.title_text.GetSize()),
                                     content.title, look.active ? kActiveGlyph : kInactiveGlyph,
                                     TitleMarks::kLiteral);
  }
  // DrawButton returns at once for a button whose rectangle is empty.
  DrawButton(canvas, layout.minimise_button, HitArea::kMinimiseButton, look);
  DrawButton(canvas, layout.maximise_button, HitArea::kMaximiseButton, look);
  DrawButton(canvas, layout.close_button, HitArea::kCloseButton, look);
}

}  // namespace

void DrawFrame(Canvas& canvas, const FrameLayout& layout, Size outer, WindowLevel level,
               const FrameStyle& frame, const EdgeStyle& edges, const FrameLook& look,
               const FrameContent& content) {
  // Edges are drawn for every window, frame or not.
  if (level == WindowLevel::kTopLevel && frame.kind != FrameKind::kNone) {
    DrawTopLevelFrame(canvas, layout, outer, look, content);
  }
  DrawEdges(canvas, layout.edges, edges);
}

}  // namespace evap::platform
