// Drawing the edit box: background, text, selection and caret.
#include "platform/controls/edit_control.h"

namespace evap::platform {
namespace {

Colour InverseOf(Colour colour) {
  return Colour::FromPixel(colour.Pixel() ^ 0x00FFFFFFu);
}

}  // namespace

// The colours of one painting of the line, and the selected characters.
struct EditControl::LineLook {
  Colour ink;
  Colour selection;
  Colour selection_text;
  std::size_t from = 0;  // the first selected character
  std::size_t to = 0;    // and the one after the last

  LineLook Inverted() const {
    return {InverseOf(ink), InverseOf(selection), InverseOf(selection_text), from, to};
  }
};

void EditControl::DrawRun(Canvas& canvas, std::size_t first, std::size_t last, Point at,
                          Colour colour) const {
  if (first >= last) return;
  const std::string_view run = std::string_view(shown_).substr(
      shown_starts_[first], shown_starts_[last] - shown_starts_[first]);
  DrawTextLine(canvas, *options_.font, {at.x + edges_[first], at.y}, run, colour);
}

void EditControl::PaintLine(Canvas& canvas, Point origin, const LineLook& look) const {
  const int line = options_.font->Metrics().height;
  const std::size_t count = edges_.size() - 1;
  canvas.FillRect(
      Rect{origin.x + edges_[look.from], origin.y, origin.x + edges_[look.to], origin.y + line},
      look.selection);
  DrawRun(canvas, 0, look.from, origin, look.ink);
  DrawRun(canvas, look.from, look.to, origin, look.selection_text);
  DrawRun(canvas, look.to, count, origin, look.ink);
}

void EditControl::OnPaint(Canvas& canvas) {
  const Rect client = System().ClientRect(Self());
  const bool enabled = System().IsEnabled(Self());
  const SystemValues values = System().Values();
  // A disabled box is greyed as the system greys controls.
  const Colour background = enabled ? options_.background : values.button_face;
  canvas.FillRect(client, background);
  const int line = options_.font->Metrics().height;
  Canvas text = canvas.Sub(client.Inflate(-kMargin, 0));
  const Point origin{TextLeft() - kMargin, (client.Height() - line) / 2};  // in the text area
  LineLook look{enabled ? options_.text_colour : kGreyText, values.selection, values.selection_text,
                CharIndex(model_.SelectionStart()), CharIndex(model_.SelectionEnd())};
  if (!Focused() && options_.hide_selection) look.from = look.to = edges_.size() - 1;
  PaintLine(text, origin, look);
  if (!Focused() || !caret_on_) return;
  // The caret inverts every pixel under it, so that it shows on glyphs and
  // on the selection too: the line is painted again in inverted colours
  // through a one-pixel-wide opening.
  const int x = origin.x + edges_[CharIndex(model_.Caret())];
  Canvas caret = text.Sub(Rect{x, origin.y, x + 1, origin.y + line});
  caret.FillRect(Rect{0, 0, 1, line}, InverseOf(background));
  PaintLine(caret, origin - Point{x, origin.y}, look.Inverted());
}

}  // namespace evap::platform
