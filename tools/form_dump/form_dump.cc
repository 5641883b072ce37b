// form_dump FILE.form
//
// Prints a form description block as readable text: per window its units with
// their framing, event bindings and decoded kind data.  A block that does not
// read is reported with the place, and the exit status is 1.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/text/gbk.h"
#include "tools/form_dump/kind_data_printer.h"
#include "ui/form/form_reader.h"
#include "ui/form/kind_data.h"
#include "ui/form/load_error.h"

namespace {

using evap::ui::Hex32;

// Every reference resolves, so the dump shows them all.
constexpr std::size_t kAnyReference = 0x7FFFFFFF;

// Prints one unit. Its name goes from GBK to UTF-8 for the terminal. Children and events are
// listed only when present. The kind data is then decoded, or the place where decoding stopped is
// shown.
void PrintUnit(std::size_t index, const evap::ui::Unit& unit) {
  std::string name = evap::platform::GbkToUtf8(unit.name);
  std::printf("unit %zu  %s  %s \"%s\"\n", index, Hex32(unit.id).c_str(),
              std::string(evap::ui::KindName(unit.kind)).c_str(), name.c_str());
  std::printf("    parent %s  at %d,%d  size %dx%d  flags %u  tab order %d\n",
              Hex32(unit.parent).c_str(), unit.left, unit.top, unit.width, unit.height, unit.flags,
              unit.tab_order);
  if (!unit.children.empty()) {
    std::printf("    children");
    for (std::uint32_t child : unit.children)
      std::printf(" %s", Hex32(child).c_str());
    std::printf("\n");
  }
  for (const evap::ui::EventBinding& binding : unit.events) {
    // The temporary string built for a bound handler lives until the end of this printf call, so
    // its c_str() stays valid while printing.
    std::printf(
        "    event %u -> %s\n", binding.event,
        binding.handler ? ("handler " + std::to_string(*binding.handler)).c_str() : "no handler");
  }
  std::printf("    kind data %zu bytes\n", unit.kind_data.size());
  // A unit whose kind data will not decode is reported inline, and the dump goes on with the next
  // unit. Such units do not change the exit status.
  auto data = evap::ui::DecodeKindData(unit.kind, unit.kind_data);
  if (data) {
    evap::tools::PrintKindData(stdout, *data);
  } else {
    std::printf("    refused: %s\n", std::string(evap::ui::PlaceText(data.error())).c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: form_dump FILE.form\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
  // A stream that failed to open has failbit set without eofbit, so it is reported here. Reading
  // through istreambuf_iterator works on the buffer and leaves an opened stream's state unchanged.
  if (!in && !in.eof()) {
    std::fprintf(stderr, "form_dump: cannot read %s\n", argv[1]);
    return 1;
  }
  // If the block does not read, the error's place is printed and nothing is dumped.
  auto form = evap::ui::ReadFormDescription(bytes, kAnyReference);
  if (!form) {
    std::fprintf(stderr, "form_dump: %s\n", std::string(evap::ui::PlaceText(form.error())).c_str());
    return 1;
  }
  std::printf("%zu bytes, %zu window(s)\n", bytes.size(), form->windows.size());
  for (const evap::ui::WindowTemplate& window : form->windows) {
    std::printf("window %s  value A %s  value B %s  %zu units\n", Hex32(window.window_id).c_str(),
                Hex32(window.value_a).c_str(), Hex32(window.value_b).c_str(), window.UnitCount());
    for (std::size_t index = 0; index < window.UnitCount(); ++index) {
      PrintUnit(index, window.UnitAt(index));
    }
  }
  return 0;
}
