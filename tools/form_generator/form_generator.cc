// form_generator OUT.form NORMAL.bmp PRESSED.bmp
//
// Encodes the main window's form with the two pictures of its calculate
// button and writes the block to OUT.form.  Before writing, the block is read
// back and every unit's kind data decoded, so a form the program could not
// load never leaves the build.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "resources/main_window_form.h"
#include "resources/main_window_ids.h"
#include "ui/form/form_reader.h"
#include "ui/form/form_writer.h"
#include "ui/form/kind_data.h"
#include "ui/form/load_error.h"

namespace {

bool ReadFile(const char* path, std::vector<std::uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool CheckBlock(const std::vector<std::uint8_t>& block, const evap::ui::FormDescription& form) {
  auto read = evap::ui::ReadFormDescription(block, evap::resources::kCalculateClickHandler + 1);
  if (!read) {
    std::fprintf(stderr, "form_generator: the block does not read back: %s\n",
                 std::string(evap::ui::PlaceText(read.error())).c_str());
    return false;
  }
  for (const evap::ui::Unit& unit : read->windows.at(0).units) {
    auto data = evap::ui::DecodeKindData(unit.kind, unit.kind_data);
    if (!data) {
      std::fprintf(stderr, "form_generator: %s\n",
                   std::string(evap::ui::PlaceText(data.error())).c_str());
      return false;
    }
  }
  if (!(*read == form)) {
    std::fprintf(stderr, "form_generator: the block reads back differently\n");
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: form_generator OUT.form NORMAL.bmp PRESSED.bmp\n");
    return 2;
  }
  std::vector<std::uint8_t> normal;
  std::vector<std::uint8_t> pressed;
  if (!ReadFile(argv[2], normal) || !ReadFile(argv[3], pressed)) {
    std::fprintf(stderr, "form_generator: cannot read the button pictures\n");
    return 1;
  }
  evap::ui::FormDescription form = evap::resources::MainWindowForm(normal, pressed);
  std::vector<std::uint8_t> block = evap::ui::EncodeFormDescription(form);
  if (!CheckBlock(block, form)) return 1;
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(block.data()),
            static_cast<std::streamsize>(block.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "form_generator: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
