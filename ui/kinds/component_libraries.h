#pragma once

// The program's two component libraries, in the order the program lists
// them: the core components (the window, labels, edit boxes, the picture
// button, the hyperlink box) and the extended interface (the tab control).
// Each kind, once written, adds its KindEntry to its library's list in
// component_libraries.cc; the runtime needs no change for it.  A unit whose
// kind is in no list cannot be created, and its window fails to load.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/kinds/kind_services.h"
#include "ui/kinds/kind_table.h"

namespace evap::ui {

// A library that is a fixed list of kinds.  Every create gets the library's
// services (CreateParams::services).
class KindLibrary final : public ComponentLibrary {
 public:
  KindLibrary(std::string name, std::vector<KindEntry> kinds, KindServices services)
      : name_(std::move(name)), kinds_(std::move(kinds)), services_(std::move(services)) {}

  std::string_view Name() const override { return name_; }
  std::span<const KindEntry> Kinds() const override { return kinds_; }
  std::unique_ptr<Component> Create(const KindEntry& kind, const CreateParams& params) override {
    if (kind.create == nullptr) return nullptr;
    CreateParams with_services = params;
    with_services.services = &services_;
    return kind.create(with_services);
  }
  void Attach(Notifications& notifications) override { notifications_ = &notifications; }
  void ProgramEnds() override { notifications_ = nullptr; }

  // The entry handed over at start-up; null before it and after the end.
  Notifications* AttachedNotifications() const { return notifications_; }

 private:
  std::string name_;
  std::vector<KindEntry> kinds_;
  KindServices services_;
  Notifications* notifications_ = nullptr;
};

// `services` are copied; what they point to must outlive the library.
std::unique_ptr<ComponentLibrary> MakeCoreComponentLibrary(const KindServices& services);
std::unique_ptr<ComponentLibrary> MakeExtendedInterfaceLibrary(const KindServices& services);

}  // namespace evap::ui
