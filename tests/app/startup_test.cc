// Start-up: ProgramEntry's order, InitializeRuntime's work and its failure.
#include <gtest/gtest.h>

#include <cfenv>
#include <filesystem>

#include "app/program.h"
#include "platform/shell/process.h"
#include "resources/main_window_ids.h"
#include "tests/app/runtime_harness.h"

namespace evap::app::testing {
namespace {

// Program services that write down each call.
class RecordingServices final : public RuntimeServices {
 public:
  void InitializeRuntime() override { calls.push_back("InitializeRuntime"); }
  // Appends "(round to nearest)" only if the rounding mode is FE_TONEAREST when the call happens.
  // The first test sets FE_UPWARD beforehand, so this suffix shows that ProgramEntry reset the
  // mode before loading the window.
  void LoadWindow(std::uint32_t window_id) override {
    calls.push_back("LoadWindow " + Hex(window_id) +
                    (std::fegetround() == FE_TONEAREST ? " (round to nearest)" : ""));
  }
  void RunMessageLoop() override { calls.push_back("RunMessageLoop"); }
  std::uint64_t ReadProperty(std::uint32_t, std::uint32_t, std::uint32_t, std::int32_t) override {
    calls.push_back("ReadProperty");
    return 0;
  }
  void WriteProperty(std::uint32_t, std::uint32_t, std::uint32_t, std::int32_t,
                     std::uint64_t) override {
    calls.push_back("WriteProperty");
  }
  TaggedValue CallLibraryCommand(LibraryCommand, std::span<const TaggedValue>) override {
    calls.push_back("CallLibraryCommand");
    return {};
  }
  // Answers null and records nothing, so an allocation would not show up in the trace.
  void* AllocateValue(std::size_t) override { return nullptr; }
  void FreeValue(const void*) override { calls.push_back("FreeValue"); }
  // Names the routine only when it is OnProgramEnd, so the expected trace checks which routine was
  // registered, not just that one was.
  void RegisterEndRoutine(ProgramRoutine routine) override {
    calls.push_back(routine == &OnProgramEnd ? "RegisterEndRoutine OnProgramEnd"
                                             : "RegisterEndRoutine ?");
  }
  void ExitProgram(int code) override { calls.push_back("ExitProgram " + std::to_string(code)); }
  void DeliverEventResult(std::uint32_t) override {}

  std::vector<std::string> calls;
};

TEST(StartupTest, ProgramEntryStartsLoadsTheMainWindowAndRunsTheLoop) {
  RecordingServices services;
  std::fesetround(FE_UPWARD);  // the floating-point reset must undo this
  EXPECT_EQ(ProgramEntry(services), 0);
  // Restores the default mode whatever ProgramEntry did, so later tests do not run with an odd
  // rounding mode.
  std::fesetround(FE_TONEAREST);
  // ProgramEntry answers 0 after initializing, then registering OnProgramEnd, then loading window
  // 0x52010001 with rounding to nearest, then running the loop.
  EXPECT_EQ(services.calls, (std::vector<std::string>{
                                "InitializeRuntime",
                                "RegisterEndRoutine OnProgramEnd",
                                "LoadWindow 0x52010001 (round to nearest)",
                                "RunMessageLoop",
                            }));
}

TEST(StartupTest, InitializeRuntimeSetsUpBeforeReadingTheForm) {
  RuntimeHarness h;
  // Starts in another directory so the test can see InitializeRuntime make exactly one change,
  // into the program's folder.
  h.process.current = "/srv/samples";
  h.runtime.InitializeRuntime();

  EXPECT_EQ(h.process.directory_changes, (std::vector<std::string>{"/opt/evap/bin"}));
  EXPECT_EQ(h.process.current, "/opt/evap/bin");
  EXPECT_EQ(h.runtime.ProgramFolder(), "/opt/evap/bin");
  EXPECT_EQ(h.runtime.ProgramFileName(), "evapcalc");
  // The core library is attached before the extended one, and each is handed the runtime itself.
  EXPECT_EQ(h.TakeTrace(), (Trace{"attach core", "attach extended"}));
  EXPECT_EQ(h.core.attached, &h.runtime);
  EXPECT_EQ(h.extended.attached, &h.runtime);
  EXPECT_TRUE(h.windows.Exists(h.runtime.MessageWindow()));
  // The message window is created but stays hidden.
  EXPECT_FALSE(h.windows.IsVisible(h.runtime.MessageWindow()));
  EXPECT_TRUE(h.error_box.shown.empty());
  EXPECT_FALSE(h.process.exit_status.has_value());
}

TEST(StartupTest, AFailedChangeOfDirectoryIsIgnored) {
  RuntimeHarness h;
  // Even when the directory change fails, Start shows no error box and still loads the main
  // window.
  h.process.change_fails = true;
  h.Start();
  EXPECT_TRUE(h.error_box.shown.empty());
  EXPECT_TRUE(h.runtime.IsLoaded(resources::kMainWindowId));
}

// The program's own descriptor, form and handler table: the button's click
// reaches the calculation and nothing else is bound.
TEST(StartupTest, TheProgramsDescriptorBindsTheButtonsClickToTheCalculation) {
  RuntimeHarness h;
  // A second Runtime is built from the program's real descriptor over the harness's windows,
  // process and error box, so the real handler table is the one under test.
  Runtime runtime(MakeProgramDescriptor(h.libraries),
                  {.windows = h.windows, .process = h.process, .error_box = h.error_box});
  runtime.InitializeRuntime();
  runtime.LoadWindow(resources::kMainWindowId);
  ASSERT_TRUE(h.error_box.shown.empty()) << h.ErrorBoxText();
  h.world.Get(resources::kOxygenEditBoxId).SetText("2.7");
  h.world.Get(resources::kT10EditBoxId).SetText("53.5");
  h.world.Get(resources::kT50EditBoxId).SetText("98.7");
  h.world.Get(resources::kT90EditBoxId).SetText("165.3");

  ui::EventRecord other{.window_id = resources::kMainWindowId,
                        .component_id = resources::kCalculateButtonId,
                        .event = 1};
  // Event 1 on the calculate button has no binding: RaiseEvent answers 0 and the result box stays
  // empty.
  EXPECT_EQ(runtime.RaiseEvent(other), 0);
  EXPECT_EQ(h.world.Get(resources::kResultEditBoxId).Text(), "");

  ui::EventRecord click{.window_id = resources::kMainWindowId,
                        .component_id = resources::kCalculateButtonId};
  // The click record leaves event at its default, which is bound: RaiseEvent answers 1, and these
  // four inputs give "571.35".
  EXPECT_EQ(runtime.RaiseEvent(click), 1);
  EXPECT_EQ(h.world.Get(resources::kResultEditBoxId).Text(), "571.35");
  EXPECT_TRUE(h.error_box.shown.empty());
}

TEST(StartupTest, AFormThatCannotBeReadEndsTheProgram) {
  HarnessOptions options;
  options.form = {8, 0, 0, 0, 1, 0, 1, 0x52};  // the window list runs past the end
  RuntimeHarness h(std::move(options));
  // Fails the test if the end routine runs, since a form that cannot be read must end the program
  // without running it.
  h.runtime.RegisterEndRoutine([](RuntimeServices&) { ADD_FAILURE() << "end routine ran"; });
  h.runtime.InitializeRuntime();

  EXPECT_EQ(h.ErrorBoxText(), ErrorTextFor("载入窗口模板数据段出错!"));
  // The error text is shown once and the exit status is -1.
  EXPECT_EQ(h.process.exit_status, -1);
  // Ended: later services do nothing.
  h.runtime.LoadWindow(resources::kMainWindowId);
  h.runtime.RunMessageLoop();
  // Once ended, LoadWindow and RunMessageLoop add no error box and create no component.
  EXPECT_EQ(h.error_box.shown.size(), 1u);
  EXPECT_TRUE(h.world.created.empty());
}

}  // namespace
}  // namespace evap::app::testing
