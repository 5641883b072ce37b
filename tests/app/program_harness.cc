/*
 * Builds and drives the whole program for tests. The constructor decodes the embedded icon and
 * hand pointer, makes the core and extended component libraries around one recording shell, and
 * creates the runtime over the window system, a recording process and an error box. Start repeats
 * ProgramEntry's steps up to the message loop. Each input method injects one event into the
 * headless screen and then handles everything pending, so each call returns with its effects
 * already visible. Queries map component ids to controls through the runtime, and end_routine_runs
 * is one count shared by every harness and reset by each constructor.
 */
#include "tests/app/program_harness.h"

#include <array>
#include <chrono>

#include "app/program.h"
#include "base/check.h"
#include "calc/fpu.h"
#include "platform/gfx/icon_file.h"
#include "platform/text/gbk.h"
#include "resources/main_window_ids.h"
#include "resources/resources.h"

namespace evap::app::testing {
namespace {

using namespace evap::resources;

// Every unit of the main window, the window itself first.
constexpr std::array<std::uint32_t, 17> kUnits = {
    ui::kWindowItself,   kTitleLabelId,    kPageControlId,     kOxygenEditBoxId, kOxygenLabelId,
    kT10LabelId,         kT10EditBoxId,    kT90LabelId,        kT90EditBoxId,    kT50EditBoxId,
    kT50LabelId,         kResultEditBoxId, kCalculateButtonId, kIndexLabelId,    kShopLinkId,
    kDescriptionLabelId, kStatementLabelId};

// OnProgramEnd is a plain routine without state; this one runs it and counts.
int end_routine_runs = 0;
// A plain routine pointer can carry no state, so the count lives in the file-level variable; the
// wrapper still calls the real OnProgramEnd, so the program's own end work runs as well.
void CountedProgramEnd(RuntimeServices& runtime) {
  ++end_routine_runs;
  OnProgramEnd(runtime);
}

// A failed decode of the embedded bytes aborts through EVAP_CHECK instead of giving a null icon;
// the icon is held in a shared pointer, so tests can compare the desktop's icon with this same
// pointer.
std::shared_ptr<const platform::Icon> EmbeddedIcon() {
  Result<platform::Icon> icon = platform::DecodeIcon(ApplicationIconBytes());
  EVAP_CHECK(icon.ok());
  return std::make_shared<const platform::Icon>(std::move(icon).value());
}

std::shared_ptr<const platform::Cursor> EmbeddedHandPointer() {
  Result<platform::Cursor> pointer = platform::DecodeCursor(HandPointerBytes());
  EVAP_CHECK(pointer.ok());
  return std::make_shared<const platform::Cursor>(std::move(pointer).value());
}

// An empty option keeps the program's own form or handlers; a non-empty one replaces that part
// whole, so a handler list given here replaces the entire table, not single entries.
ProgramDescriptor Describe(const ProgramOptions& options,
                           const std::vector<ui::ComponentLibrary*>& libraries) {
  ProgramDescriptor program = MakeProgramDescriptor(libraries);
  if (!options.form.empty()) program.form_description = options.form;
  if (!options.handlers.empty()) program.handlers = options.handlers;
  return program;
}

}  // namespace

ProgramHarness::ProgramHarness(ProgramOptions program_options)
    : options(std::move(program_options)),
      application_icon(EmbeddedIcon()),
      hand_pointer(EmbeddedHandPointer()),
      screen(options.screen_size) {
  // Reset here, so EndRoutineRuns counts only what happens after this harness is made; two
  // harnesses alive at once share the one count.
  end_routine_runs = 0;
  const ui::KindServices services{
      .shell = shell, .application_icon = application_icon, .hand_pointer = hand_pointer};
  core = ui::MakeCoreComponentLibrary(services);
  extended = ui::MakeExtendedInterfaceLibrary(services);
  // The runtime is given raw pointers to both libraries, so core and extended must outlive it; the
  // runtime is declared last and is therefore destroyed first.
  libraries = {core.get(), extended.get()};
  runtime = std::make_unique<Runtime>(
      Describe(options, libraries),
      RuntimeEnvironment{.windows = windows, .process = process, .error_box = error_box});
  // Set before Start, so every step Start runs sees this path rather than the process's default.
  process.program_path = "/opt/evap/bin/evapcalc";
}

// The floating-point reset follows InitializeRuntime, and the end routine is registered before the
// main window loads; Run then handles what LoadWindow queued, so the window is on show when Start
// returns.
void ProgramHarness::Start() {
  runtime->InitializeRuntime();
  calc::ResetFloatingPointUnit();
  OnProgramStart(*runtime);
  runtime->RegisterEndRoutine(&CountedProgramEnd);
  runtime->LoadWindow(kMainWindowId);
  Run();
}

// Advancing the clock only makes timers due and Run delivers them, so twelve calls of Pass(530)
// let each of twelve caret blinks fall due on its own.
void ProgramHarness::Pass(int ms) {
  screen.AdvanceClock(std::chrono::milliseconds(ms));
  Run();
}

void ProgramHarness::Type(std::string_view utf8) {
  screen.TypeText(utf8);
  Run();
}

void ProgramHarness::Press(platform::Key key, platform::Modifiers modifiers) {
  screen.TypeKey(key, modifiers);
  Run();
}

// For {"2.5", "55"} this types 2.5, presses Tab, then types 55 with no Tab after it; an empty text
// skips only its typing, so {"", "1"} tabs past the first box untouched.
void ProgramHarness::TypeInto(const std::vector<std::string>& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!texts[i].empty()) Type(texts[i]);
    if (i + 1 < texts.size()) Press(platform::Key::kTab);
  }
}

void ProgramHarness::ClickClient(platform::Point client) {
  screen.Click(windows.ClientToScreen(MainWindow(), client));
  Run();
}

// The middle is measured from the control's own corner, so a 100 by 40 control is clicked 50
// across and 20 down.
void ProgramHarness::ClickComponent(std::uint32_t component_id) {
  const platform::Rect rect = ScreenRectOf(component_id);
  ClickComponent(component_id, {rect.Width() / 2, rect.Height() / 2});
}

void ProgramHarness::ClickComponent(std::uint32_t component_id, platform::Point within) {
  const platform::Rect rect = ScreenRectOf(component_id);
  // The offset is added to the control's screen corner, so {0, 0} is its top-left pixel; the point
  // can lie where another window owns the screen, and the click then goes to that window.
  screen.Click({rect.left + within.x, rect.top + within.y});
  Run();
}

void ProgramHarness::ClickTab(int page) {
  // The middles of the three tabs, in the tab control's client area.
  static constexpr platform::Point kMiddles[] = {{42, 12}, {125, 12}, {196, 12}};
  // Only three tab middles are known, so any other page number aborts before the array is indexed.
  EVAP_CHECK(page >= 0 && page < 3);
  // The middles are in the tab control's client coordinates, so they are converted from that
  // control, not from the main window.
  screen.Click(windows.ClientToScreen(ControlOf(kPageControlId), kMiddles[page]));
  Run();
}

void ProgramHarness::ClickCloseButton() {
  // The close button's rectangle is in window coordinates; its middle is the mean of its edges, so
  // left 380 and right 400 give 390, which is then offset by the window's screen corner.
  const platform::Rect button = Frame().close_button;
  const platform::Rect window = ScreenRectOf(ui::kWindowItself);
  screen.Click({window.left + (button.left + button.right) / 2,
                window.top + (button.top + button.bottom) / 2});
  Run();
}

// Recomputed on each call from the window's current size, frame style and edges, so it follows any
// change to them.
platform::FrameLayout ProgramHarness::Frame() const {
  const platform::WindowId top = MainWindow();
  return platform::LayoutFrame(windows.WindowRect(top).GetSize(), platform::WindowLevel::kTopLevel,
                               windows.Frame(top), windows.Edges(top));
}

platform::WindowId ProgramHarness::MainWindow() const {
  return ControlOf(ui::kWindowItself);
}

platform::WindowId ProgramHarness::ControlOf(std::uint32_t component_id) const {
  return runtime->ControlOf(kMainWindowId, component_id);
}

// Walks the window first, then the sixteen components, answering the first whose control has the
// focus; the focus check keeps a null focus from matching a control that is also null, so 0 is
// answered when nothing is focused.
std::uint32_t ProgramHarness::FocusedUnit() const {
  const platform::WindowId focus = windows.Focus();
  for (const std::uint32_t unit : kUnits) {
    if (focus && ControlOf(unit) == focus) return unit;
  }
  return 0;
}

platform::Rect ProgramHarness::ScreenRectOf(std::uint32_t component_id) const {
  return windows.ScreenRect(ControlOf(component_id));
}

// Property 8 read whole comes back as the address of a GBK string the runtime allocated; zero
// means no text and is answered as empty with nothing to free, and otherwise the text is converted
// before the block goes back through FreeValue.
std::string ProgramHarness::TextOf(std::uint32_t component_id) {
  const std::uint64_t value = runtime->ReadProperty(kMainWindowId, component_id, 8, kWholeValue);
  if (value == 0) return "";
  const auto* text = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(value));
  std::string utf8 = platform::GbkToUtf8(text);
  runtime->FreeValue(text);
  return utf8;
}

// Cuts the window's rectangle out of a full-screen shot pixel by pixel, so whatever the screen
// shows over the window appears in the result too.
platform::Surface ProgramHarness::WindowShot() const {
  const platform::Rect rect = ScreenRectOf(ui::kWindowItself);
  const platform::Surface whole = screen.Screenshot();
  platform::Surface shot({rect.Width(), rect.Height()});
  for (int y = 0; y < rect.Height(); ++y) {
    for (int x = 0; x < rect.Width(); ++x) {
      shot.Set({x, y}, whole.At({rect.left + x, rect.top + y}));
    }
  }
  return shot;
}

// The loop returns only after injected input has ended it; the status is then asked of
// ApplicationExit, not taken from the loop.
int ProgramHarness::RunToEnd() {
  runtime->RunMessageLoop();
  return runtime->ApplicationExit();
}

int ProgramHarness::EndRoutineRuns() const {
  return end_routine_runs;
}

// A function-local static, built once on first use; its order is the order in which ShownUnits
// lists page 1.
const std::vector<std::uint32_t>& FirstPageComponents() {
  static const std::vector<std::uint32_t> ids = {
      kOxygenEditBoxId, kOxygenLabelId,     kT10LabelId,   kT10EditBoxId,
      kT90LabelId,      kT90EditBoxId,      kT50EditBoxId, kT50LabelId,
      kResultEditBoxId, kCalculateButtonId, kIndexLabelId, kShopLinkId};
  return ids;
}

}  // namespace evap::app::testing
