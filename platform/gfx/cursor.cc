/*
 * Builds mouse pointers from text pictures and keeps the two standard ones. CursorFromRows turns
 * rows of characters into a surface that starts fully transparent, checking widths, characters and
 * the hot spot. Standard feeds it one built-in picture and stamps the shape. ArrowCursor and
 * IBeamCursor each build their pointer once and return that same shared object on every call.
 */
#include "platform/gfx/cursor.h"

#include <array>
#include <string>

namespace evap::platform {
namespace {

// Twelve columns by nineteen rows, each row as wide as the first.
constexpr std::array<std::string_view, 19> kArrowRows = {
    "#           ", "##          ", "#.#         ", "#..#        ", "#...#       ",
    "#....#      ", "#.....#     ", "#......#    ", "#.......#   ", "#........#  ",
    "#.........# ", "#......#####", "#...#..#    ", "#..##..#    ", "#.#  #..#   ",
    "##   #..#   ", "#     #..#  ", "      #..#  ", "       ##   ",
};

constexpr std::array<std::string_view, 17> kIBeamRows = {
    "### ###", "   #   ", "   #   ", "   #   ", "   #   ", "   #   ",
    "   #   ", "   #   ", "   #   ", "   #   ", "   #   ", "   #   ",
    "   #   ", "   #   ", "   #   ", "   #   ", "### ###",
};

// The shape is set after decoding because CursorFromRows always returns kCustom, and the built-in
// pictures are expected to pass every check.
std::shared_ptr<const Cursor> Standard(std::span<const std::string_view> rows, Point hot,
                                       CursorShape shape) {
  auto cursor = CursorFromRows(rows, hot);
  EVAP_CHECK(cursor.ok());
  cursor->shape = shape;
  return std::make_shared<const Cursor>(std::move(*cursor));
}

}  // namespace

Result<Cursor> CursorFromRows(std::span<const std::string_view> rows, Point hot_spot) {
  if (rows.empty() || rows.front().empty()) return Error{"pointer picture is empty"};
  const int width = static_cast<int>(rows.front().size());
  const int height = static_cast<int>(rows.size());
  Cursor cursor;
  cursor.image.Reset({width, height}, Colour::Argb(0, 0, 0, 0));
  for (int y = 0; y < height; ++y) {
    const std::string_view row = rows[static_cast<std::size_t>(y)];
    if (static_cast<int>(row.size()) != width) {
      return Error{"pointer picture row " + std::to_string(y) + " is not " + std::to_string(width) +
                   " wide"};
    }
    for (int x = 0; x < width; ++x) {
      const char c = row[static_cast<std::size_t>(x)];
      if (c == '#') {
        cursor.image.Set({x, y}, Colour::Rgb(0, 0, 0));
      } else if (c == '.') {
        cursor.image.Set({x, y}, Colour::Rgb(255, 255, 255));
      } else if (c != ' ') {
        return Error{"pointer picture has '" + std::string(1, c) + "' at row " + std::to_string(y) +
                     ", column " + std::to_string(x)};
      }
    }
  }
  // Checked after the picture is built, since its size sets the bounds: for the 12 x 19 arrow,
  // (11, 18) is inside and (12, 0) is not.
  if (!cursor.image.Bounds().Contains(hot_spot)) return Error{"pointer hot spot lies outside"};
  cursor.hot_spot = hot_spot;
  return cursor;
}

std::shared_ptr<const Cursor> ArrowCursor() {
  static const std::shared_ptr<const Cursor> arrow =
      Standard(kArrowRows, {0, 0}, CursorShape::kArrow);
  return arrow;
}

std::shared_ptr<const Cursor> IBeamCursor() {
  // Initialised on the first call, once even across threads, and held for the program's life; (3,
  // 8) is the stem's column at the middle of the 17 rows.
  static const std::shared_ptr<const Cursor> ibeam =
      Standard(kIBeamRows, {3, 8}, CursorShape::kIBeam);
  return ibeam;
}

}  // namespace evap::platform
