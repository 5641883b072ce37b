// Arbitrary bytes into the form reader and the kind-data decoders.  The first
// byte chooses the target: 0 the whole block (the second byte is the size of
// the handler table), 1 to 6 one kind's decoder.  Neither may crash or read
// outside its bytes, and what they accept must survive encoding and decoding
// again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <variant>
#include <vector>

#include "ui/form/form_reader.h"
#include "ui/form/form_writer.h"
#include "ui/form/kind_data.h"

namespace {

using evap::ui::KindData;

void Require(bool condition) {
  if (!condition) std::abort();
}

// Two values stand for a platform default that the bytes cannot hold: a tab
// control's absent font before version 6 (the first with the default-font
// flag) and a hyperlink box's absent hover colour (empty kind data).
bool RoundTrips(const KindData& data) {
  const auto* tabs = std::get_if<evap::ui::PageControlData>(&data);
  const auto* link = std::get_if<evap::ui::HyperLinkerData>(&data);
  return !(tabs && !tabs->font && tabs->version < 6) && !(link && !link->hover_colour);
}

void CheckKindData(std::uint32_t kind, std::span<const std::uint8_t> bytes) {
  auto data = evap::ui::DecodeKindData(kind, bytes);
  if (!data) return;
  std::vector<std::uint8_t> encoded = evap::ui::EncodeKindData(*data);
  auto again = evap::ui::DecodeKindData(kind, encoded);
  Require(again.ok());
  if (RoundTrips(*data)) Require(*again == *data);
  Require(evap::ui::EncodeKindData(*again) == encoded);
}

void CheckForm(std::size_t handler_count, std::span<const std::uint8_t> bytes) {
  auto form = evap::ui::ReadFormDescription(bytes, handler_count);
  if (!form) return;
  for (const evap::ui::WindowTemplate& window : form->windows) {
    for (std::size_t index = 0; index < window.UnitCount(); ++index) {
      const evap::ui::Unit& unit = window.UnitAt(index);
      CheckKindData(unit.kind, unit.kind_data);
      (void)window.FindHandler(index, 0);
      if (evap::ui::IsValidComponentId(unit.id)) {
        auto found = window.FindUnit(unit.id);
        Require(found && *found <= index && window.UnitAt(*found).id == unit.id);
      }
    }
  }
  auto again = evap::ui::ReadFormDescription(evap::ui::EncodeFormDescription(*form), handler_count);
  Require(again.ok() && *again == *form);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  std::span<const std::uint8_t> bytes(data + 2, size - 2);
  constexpr std::uint32_t kKinds[] = {evap::ui::kWindowKind, evap::ui::kEditBoxKind,
                                      evap::ui::kLabelKind,  evap::ui::kHyperLinkerKind,
                                      evap::ui::kPicBtnKind, evap::ui::kPageControlKind};
  std::size_t target = data[0] % 7;
  if (target == 0) {
    CheckForm(data[1], bytes);
  } else {
    CheckKindData(kKinds[target - 1], bytes);
  }
  return 0;
}
