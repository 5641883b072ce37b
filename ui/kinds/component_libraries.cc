/*
 * Builds the program's two component libraries as KindLibrary objects over fixed entry lists. Each
 * library keeps its own copy of `services` and hands a pointer to it to every create.
 */
#include "ui/kinds/component_libraries.h"

#include "ui/kinds/edit_box.h"
#include "ui/kinds/hyper_linker.h"
#include "ui/kinds/label.h"
#include "ui/kinds/page_control.h"
#include "ui/kinds/pic_btn.h"
#include "ui/kinds/window.h"

namespace evap::ui {

std::unique_ptr<ComponentLibrary> MakeCoreComponentLibrary(const KindServices& services) {
  return std::make_unique<KindLibrary>(
      "CoreComponents",
      std::vector<KindEntry>{kWindowEntry, kEditBoxEntry, kLabelEntry, kHyperLinkerEntry,
                             kPicBtnEntry},
      services);
}

// The extended library has a single kind, the page control.
std::unique_ptr<ComponentLibrary> MakeExtendedInterfaceLibrary(const KindServices& services) {
  return std::make_unique<KindLibrary>("ExtendedInterface",
                                       std::vector<KindEntry>{kPageControlEntry}, services);
}

}  // namespace evap::ui
