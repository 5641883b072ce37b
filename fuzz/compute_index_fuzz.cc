// Arbitrary bytes as the four input boxes: split at the first three bytes
// 0x1F (unit separator); missing boxes are empty.  Each box is its own
// allocation ending at its NUL, so a read past a text's end is seen.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "calc/compute_index.h"
#include "fuzz/result_shape.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::array<std::unique_ptr<char[]>, 4> boxes;
  for (auto& box : boxes) {
    std::size_t cut = std::min(rest.find('\x1F'), rest.size());
    box = std::make_unique<char[]>(cut + 1);
    std::memcpy(box.get(), rest.data(), cut);
    box[cut] = '\0';
    rest.remove_prefix(std::min(cut + 1, rest.size()));
  }
  auto text =
      evap::calc::ComputeIndexText(boxes[0].get(), boxes[1].get(), boxes[2].get(), boxes[3].get());
  if (!evap::fuzz::IsResultShape(text.view())) std::abort();
  return 0;
}
