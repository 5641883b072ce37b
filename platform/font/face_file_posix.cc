#include "platform/font/face_file.h"

namespace evap::platform {

FT_Error OpenFaceFile(FT_Library library, const FontFile& file, FT_Face* face) {
  return FT_New_Face(library, file.path.c_str(), file.index, face);
}

}  // namespace evap::platform
