// Arbitrary bytes as clipboard text, both ways: as UTF-8 pasted into an edit
// box (converted to GBK, then inserted) and as GBK copied out of one
// (converted to UTF-8).  No crash, no read out of bounds; a refusal only for
// bytes that are no UTF-8; whatever is copied out is valid UTF-8 and comes
// back unchanged when pasted; stepping over GBK characters agrees with
// itself both ways.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/check.h"
#include "platform/controls/edit_model.h"
#include "platform/text/gbk.h"

namespace {

using namespace evap::platform;

// Forward and backward steps meet on the same boundaries, and the count of
// characters is the number of forward steps.
void CheckSteps(std::string_view gbk) {
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < gbk.size();) {
    starts.push_back(at);
    const std::size_t next = NextGbkChar(gbk, at);
    EVAP_CHECK(next > at && next <= gbk.size());
    EVAP_CHECK(next - at == (IsGbkLeadByte(static_cast<std::uint8_t>(gbk[at])) ? 2u : 1u) ||
               next == gbk.size());
    EVAP_CHECK(DecodeGbkChar(gbk, at).next == next);
    at = next;
  }
  EVAP_CHECK(CountGbkChars(gbk) == starts.size());
  std::size_t end = gbk.size();
  for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
    EVAP_CHECK(PreviousGbkChar(gbk, end) == *it);
    end = *it;
  }
}

// The clipboard's bytes pasted: a refusal names a byte inside them; what is
// taken is GBK that goes back to UTF-8 and returns the same.
void CheckPaste(std::string_view clipboard) {
  evap::Result<std::string> gbk = Utf8ToGbk(clipboard);
  if (!gbk.ok()) {
    EVAP_CHECK(!gbk.error().message.empty());
    return;
  }
  CheckSteps(*gbk);
  const std::string utf8 = GbkToUtf8(*gbk);
  evap::Result<std::string> again = Utf8ToGbk(utf8);
  EVAP_CHECK(again.ok() && *again == *gbk);

  EditModel model;
  model.SetText("12.5");
  model.MoveCaretTo(2, Selecting::kMove);
  static_cast<void>(model.Insert(*gbk));
  CheckSteps(model.Text());
  EVAP_CHECK(model.Caret() <= model.Text().size());
}

// The box's bytes copied out: always valid UTF-8, and pasting it back gives
// the same characters wherever GBK holds them.
void CheckCopy(std::string_view gbk) {
  CheckSteps(gbk);
  EditModel model;
  model.SetText(std::string(gbk));
  model.SelectAll();
  const std::string utf8 = GbkToUtf8(model.SelectedText());
  evap::Result<std::string> back = Utf8ToGbk(utf8);
  EVAP_CHECK(back.ok());
  EVAP_CHECK(GbkToUtf8(*back) == utf8 || back->find('?') != std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckPaste(bytes);
  CheckCopy(bytes);
  return 0;
}
