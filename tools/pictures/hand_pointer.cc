// hand_pointer OUT.cur
//
// Draws the pointer of the link line: a 32 x 32 two-colour hand, white with a
// black outline, the index finger up; its hot spot (6, 1) is the fingertip.

#include <cstdio>
#include <string_view>

#include "tools/pictures/image.h"

namespace evap::tools {
namespace {

// '.' transparent, 'X' black, 'o' white; rows not listed are transparent.
constexpr std::string_view kHand[] = {
    "................",     ".....XXX........",     "....XoooX.......",     "....XoooX.......",
    "....XoooX.......",     "....XoooX.......",     "....XoooX.......",     "....XoooXXXX....",
    "....XoooXoooXXXX....", "....XoooXoooXoooXXX.", "....XoooXoooXoooXooX", ".XXXXoooXoooXoooXooX",
    "XoooXoooXoooXoooXooX", "XoooXooooooooooooooX", "XooooooooooooooooooX", ".XoooooooooooooooooX",
    ".XoooooooooooooooooX", "..XooooooooooooooooX", "..XoooooooooooooooX.", "...XooooooooooooooX.",
    "...XooooooooooooooX.", "....XooooooooooooX..", "....XooooooooooooX..", "....XXXXXXXXXXXXXX..",
};

}  // namespace
}  // namespace evap::tools

int main(int argc, char** argv) {
  using namespace evap::tools;
  if (argc != 2) {
    std::fprintf(stderr, "usage: hand_pointer OUT.cur\n");
    return 2;
  }
  Image image(32, 32, Rgba{0, 0, 0, 0});
  int y = 0;
  for (std::string_view row : kHand) {
    for (int x = 0; x < static_cast<int>(row.size()); ++x) {
      if (row[static_cast<std::size_t>(x)] == 'X') image.At(x, y) = Rgba{0, 0, 0, 255};
      if (row[static_cast<std::size_t>(x)] == 'o') image.At(x, y) = Rgba{255, 255, 255, 255};
    }
    ++y;
  }
  if (!WriteFile(argv[1], EncodeCur(image, 6, 1))) {
    std::fprintf(stderr, "hand_pointer: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
