// Drawing the edit box: background, text, selection and caret.
#include "platform/controls/edit_control.h"

namespace evap::platform {

void EditControl::DrawRun(Canvas& canvas, std::size_t first, std::size_t last, Point at,
                          Colour colour) const {
  if (first >= last) return;
  const std::string_view run = std::string_view(shown_).substr(
      shown_starts_[first], shown_starts_[last] - shown_starts_[first]);
  DrawTextLine(canvas, *options_.font, {at.x + edges_[first], at.y}, run, colour);
}

void EditControl::OnPaint(Canvas& canvas) {
  const Rect client = System().ClientRect(Self());
  const bool enabled = System().IsEnabled(Self());
  const SystemValues values = System().Values();
  // A disabled box is greyed as the system greys controls.
  canvas.FillRect(client, enabled ? options_.background : values.button_face);
  const int line = options_.font->Metrics().height;
  const Point at{TextLeft(), (client.Height() - line) / 2};
  Canvas text = canvas.Sub(client.Inflate(-kMargin, 0));
  const Point origin = at - Point{kMargin, 0};  // in the text area
  const Colour ink = enabled ? options_.text_colour : kGreyText;
  const std::size_t count = edges_.size() - 1;
  std::size_t from = CharIndex(model_.SelectionStart());
  std::size_t to = CharIndex(model_.SelectionEnd());
  if (!Focused() && options_.hide_selection) from = to = count;
  text.FillRect(Rect{origin.x + edges_[from], origin.y, origin.x + edges_[to], origin.y + line},
                values.selection);
  DrawRun(text, 0, from, origin, ink);
  DrawRun(text, from, to, origin, values.selection_text);
  DrawRun(text, to, count, origin, ink);
  if (Focused() && caret_on_) {
    const int x = origin.x + edges_[CharIndex(model_.Caret())];
    text.VerticalLine(x, origin.y, origin.y + line, ink);
  }
}

}  // namespace evap::platform
