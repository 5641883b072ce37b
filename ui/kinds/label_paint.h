#pragma once

// How a label draws itself, from its kind data, into its whole client area:
//
//   1. The border.  Styles 1 to 5 are edges around the label, outermost
//      first: 1 a sunken edge (2 px), 2 a raised frame (3 px), 3 a thin
//      sunken edge (1 px), 4 a raised frame with a sunken edge inside it
//      (5 px), 5 a single line (1 px).  Style 6 is a gradient border of the
//      stored width: rings from the outside in, running from gradient border
//      colour 1 through colour 2 (half way) to colour 3 (innermost ring).
//      Everything else is drawn inside the border.
//   2. The background: gradient background 0 fills with the background
//      colour; 2 runs from gradient background colour 1 on the left through
//      colour 2 to colour 3 on the right; 1 and every other value run from
//      colour 1 at the top through colour 2 to colour 3 at the bottom.  Then
//      the picture, if one could be decoded, by its picture mode (0 top left,
//      1 tiled, 2 centred and shrunk to fit, 3 stretched; others top left).
//   3. The text, unless empty, without filling behind it: placed by the
//      horizontal alignment; word wrap breaks it at the width and at CR LF
//      from the top, otherwise one line placed by the vertical alignment; "&"
//      marks the next character as the access key.  Effect 1 first draws a
//      white copy 1 px right and down, effect 2 a white copy in place with
//      the text itself 1 px right and down, effect 3 a black copy 2 px right
//      and down; then the text in the text colour.

#include "platform/font/font.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/surface.h"
#include "ui/form/label_data.h"

namespace evap::ui {

// `picture` is the decoded picture, or null when there is none.
void PaintLabel(platform::Canvas& canvas, platform::Size size, const LabelData& data,
                const platform::Font& font, const platform::Surface* picture);

// The part of a label of `size` left inside its border.
platform::Rect LabelDrawingArea(platform::Size size, const LabelData& data);

}  // namespace evap::ui
