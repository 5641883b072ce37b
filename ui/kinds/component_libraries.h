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

#include "ui/kinds/kind_table.h"

namespace evap::ui {

// A library that is a fixed list of kinds.
class KindLibrary final : public ComponentLibrary {
 public:
  KindLibrary(std::string name, std::vector<KindEntry> kinds)
      : name_(std::move(name)), kinds_(std::move(kinds)) {}

  std::string_view Name() const override { return name_; }
  std::span<const KindEntry> Kinds() const override { return kinds_; }
  std::unique_ptr<Component> Create(const KindEntry& kind, const CreateParams& params) override {
    return kind.create != nullptr ? kind.create(params) : nullptr;
  }
  void Attach(Notifications& notifications) override { notifications_ = &notifications; }
  void ProgramEnds() override { notifications_ = nullptr; }

  // The entry handed over at start-up; null before it and after the end.
  Notifications* AttachedNotifications() const { return notifications_; }

 private:
  std::string name_;
  std::vector<KindEntry> kinds_;
  Notifications* notifications_ = nullptr;
};

std::unique_ptr<ComponentLibrary> MakeCoreComponentLibrary();
std::unique_ptr<ComponentLibrary> MakeExtendedInterfaceLibrary();

}  // namespace evap::ui
