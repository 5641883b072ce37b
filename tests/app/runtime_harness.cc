/*
 * Builds the runtime that a test drives. The options choose the form block, the handler table, the
 * mode and the allocator. Two fake libraries go to the runtime together with the headless window
 * system, the recording process and the recording error box: core with five kinds, and extended
 * with the tab kind unless a real library replaces it. Start loads the main window, and
 * ErrorBoxText turns the first shown box back into UTF-8. ProgramForm and FormWithBindings decode
 * the program's form, add event bindings and encode it again, for tests that need handlers wired
 * to units.
 */
#include "tests/app/runtime_harness.h"

#include "app/constant_pool.h"
#include "base/check.h"
#include "platform/text/gbk.h"
#include "resources/main_window_ids.h"
#include "resources/resources.h"
#include "ui/form/form_reader.h"
#include "ui/form/form_writer.h"
#include "ui/form/kind_data.h"

namespace evap::app::testing {
namespace {

// The body of the one-entry handler table that the runtime gets when the options name no handlers.
void DoNothing(RuntimeServices& runtime) {
  (void)runtime;
}
constexpr ProgramRoutine kNoHandlers[] = {&DoNothing};

ProgramDescriptor Describe(const HarnessOptions& options,
                           const std::vector<ui::ComponentLibrary*>& libraries) {
  ProgramDescriptor program;
  program.mode = options.mode;
  // The span points into the harness's own options member. That member is declared before the
  // runtime, so it is built before the runtime and destroyed after it.
  program.handlers = options.handlers.empty() ? std::span<const ProgramRoutine>(kNoHandlers)
                                              : std::span<const ProgramRoutine>(options.handlers);
  program.constant_pool = ConstantPoolBytes();
  program.form_description =
      options.form.empty() ? resources::FormDescriptionBytes() : options.form;
  program.component_libraries = libraries;
  return program;
}

}  // namespace

// Members are initialised in declaration order, and options is moved in first. From then on core's
// flags, the extended choice and Describe all read the member, not the moved-from parameter.
// libraries takes the given extended library when it is not null.
RuntimeHarness::RuntimeHarness(HarnessOptions harness_options)
    : options(std::move(harness_options)),
      core("core",
           {ui::kWindowKind, ui::kEditBoxKind, ui::kLabelKind, ui::kHyperLinkerKind,
            ui::kPicBtnKind},
           world, options.core_flags),
      extended("extended", {ui::kPageControlKind}, world),
      libraries{&core, options.extended_library != nullptr ? options.extended_library : &extended},
      runtime(Describe(options, libraries), {.windows = windows,
                                             .process = process,
                                             .error_box = error_box,
                                             .allocate = options.allocate}) {
  // The application test expects the current directory to become the directory part of this path.
  process.program_path = "/opt/evap/bin/evapcalc";
}

void RuntimeHarness::Start() {
  runtime.InitializeRuntime();
  runtime.LoadWindow(resources::kMainWindowId);
}

std::string RuntimeHarness::ErrorBoxText() const {
  // Only the first box shown counts. When no box was shown this gives an empty string, which
  // ErrorTextFor never produces.
  return error_box.shown.empty() ? std::string() : platform::GbkToUtf8(error_box.shown[0].text);
}

ui::FormDescription ProgramForm() {
  Result<ui::FormDescription> form = ui::ReadFormDescription(resources::FormDescriptionBytes(), 1);
  // The program's own form must parse; otherwise the check stops the test run.
  EVAP_CHECK(form.ok());
  return std::move(form).value();
}

std::vector<std::uint8_t> FormWithBindings(std::vector<Binding> bindings) {
  ui::FormDescription form = ProgramForm();
  // Bindings only go into the first window. Each binding adds an entry of its event number and
  // handler index to the unit it names, and a unit_id the window lacks fails the check.
  ui::WindowTemplate& window = form.windows.at(0);
  for (const Binding& binding : bindings) {
    const std::optional<std::size_t> index = window.FindUnit(binding.unit_id);
    EVAP_CHECK(index.has_value());
    window.units[*index].events.push_back(
        {static_cast<std::uint32_t>(binding.event), binding.handler});
  }
  return ui::EncodeFormDescription(form);
}

std::string ErrorTextFor(std::string_view message_utf8) {
  // The shape that RuntimeErrorText gives for code 0 and a non-empty message, spelled in UTF-8 so
  // it compares directly with ErrorBoxText.
  return "运行时出错!\r\n\r\n错误信息：" + std::string(message_utf8) + "\r\n";
}

}  // namespace evap::app::testing
