#pragma once

// Opening a font file as a FreeType face.  One file per system: on Linux by
// its path, on Windows through a UTF-16 path so that folders with any name
// work.

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/font/font_files.h"

namespace evap::platform {

// FT_New_Face for `file` (its path is UTF-8): 0 and the face in `face`, or
// FreeType's error.
FT_Error OpenFaceFile(FT_Library library, const FontFile& file, FT_Face* face);

}  // namespace evap::platform
