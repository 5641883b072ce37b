#include "ui/kinds/component_libraries.h"

namespace evap::ui {

std::unique_ptr<ComponentLibrary> MakeCoreComponentLibrary() {
  // window 0x00010001, EditBox 0x00010005, Label 0x0001000A,
  // HyperLinker 0x0001001D and PicBtn 0x0001002D join here as they are written.
  return std::make_unique<KindLibrary>("CoreComponents", std::vector<KindEntry>{});
}

std::unique_ptr<ComponentLibrary> MakeExtendedInterfaceLibrary() {
  // PageControl 0x00020002 joins here.
  return std::make_unique<KindLibrary>("ExtendedInterface", std::vector<KindEntry>{});
}

}  // namespace evap::ui
