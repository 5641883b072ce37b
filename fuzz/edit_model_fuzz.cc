// Arbitrary bytes as a run of edits on the edit box's text model: the caret
// and the anchor always stay on character boundaries within the text, and
// what the user adds never passes the maximum length.
//
// Each step is one byte of operation and, for typing, a length byte and
// that many bytes of text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/controls/edit_model.h"
#include "platform/text/gbk.h"

namespace {

bool OnBoundary(std::string_view text, std::size_t pos) {
  if (pos > text.size()) return false;
  std::size_t at = 0;
  while (at < pos)
    at = evap::platform::NextGbkChar(text, at);
  return at == pos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace evap::platform;
  if (size < 1) return 0;
  EditModel model;
  const std::size_t limit = data[0] % 16;  // 0: the platform's maximum
  model.SetMaxLength(limit);
  for (std::size_t i = 1; i < size;) {
    const std::uint8_t op = data[i++];
    const Selecting selecting = (op & 0x10) != 0 ? Selecting::kExtend : Selecting::kMove;
    const Step step = (op & 0x20) != 0 ? Step::kWord : Step::kCharacter;
    switch (op % 10) {
      case 0: {
        const std::size_t length = i < size ? data[i++] % 32 : 0;
        const std::size_t take = std::min(length, size - i);
        (void)model.Insert(std::string_view(reinterpret_cast<const char*>(data + i), take));
        i += take;
        break;
      }
      case 1:
        (void)model.Backspace();
        break;
      case 2:
        (void)model.Delete();
        break;
      case 3:
        model.MoveLeft(step, selecting);
        break;
      case 4:
        model.MoveRight(step, selecting);
        break;
      case 5:
        model.MoveHome(selecting);
        break;
      case 6:
        model.MoveEnd(selecting);
        break;
      case 7:
        model.SelectWordAt(op);
        break;
      case 8:
        (void)model.Undo();
        break;
      default:
        model.MoveCaretTo(op, selecting);
        break;
    }
    const std::string& text = model.Text();
    if (!OnBoundary(text, model.Caret()) || !OnBoundary(text, model.Anchor())) std::abort();
    if (limit != 0 && CountGbkChars(text) > limit) std::abort();
  }
  return 0;
}
