#include "ui/kinds/component_libraries.h"

#include "ui/kinds/edit_box.h"
#include "ui/kinds/label.h"
#include "ui/kinds/page_control.h"
#include "ui/kinds/pic_btn.h"
#include "ui/kinds/window.h"

namespace evap::ui {

std::unique_ptr<ComponentLibrary> MakeCoreComponentLibrary(const KindServices& services) {
  // HyperLinker 0x0001001D joins here once it is written.
  return std::make_unique<KindLibrary>(
      "CoreComponents",
      std::vector<KindEntry>{kWindowEntry, kEditBoxEntry, kLabelEntry, kPicBtnEntry}, services);
}

std::unique_ptr<ComponentLibrary> MakeExtendedInterfaceLibrary(const KindServices& services) {
  return std::make_unique<KindLibrary>("ExtendedInterface",
                                       std::vector<KindEntry>{kPageControlEntry}, services);
}

}  // namespace evap::ui
