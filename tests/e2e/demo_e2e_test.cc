// platform-demo on Xvfb, driven only with xdotool and xclip, against the same
// window on the headless screen driven the same way.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backend/headless_screen.h"
#include "platform/shell/recording_fakes.h"
#include "tests/e2e/desktop_tools.h"
#include "tests/e2e/window_match.h"
#include "tests/e2e/x_server.h"
#include "tests/platform/printers.h"
#include "tools/platform-demo/demo_window.h"

namespace evap::e2e {
namespace {

using namespace evap::platform;
namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr milliseconds kSettle = seconds(10);

// Typed below: 中, 文, the full-width digits ５ and ０, 粘, 贴.  A Chinese
// keyboard layout or input method gives them; here spare key codes do.
const std::vector<std::string> kExtraKeysyms = {"U4E2D", "U6587", "UFF15", "UFF10"};

// The demo on the headless screen: what the desktop must show.
struct Model {
  Model() {
    demo = *CreateDemoWindow(windows, shell);
    windows.Activate(demo.main);
    windows.ProcessPendingMessages();
  }
  void Run() { windows.ProcessPendingMessages(); }
  Rect Bounds() const { return windows.ScreenRect(demo.main); }

  HeadlessScreen screen;
  RecordingShell shell;
  WindowSystem windows{screen};
  DemoWindow demo;
};

class DemoOnDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "xclip", "import", "xmodmap"}) {
      if (!FindOnPath(tool)) {
        GTEST_SKIP() << tool << " is missing: the end-to-end tests need Xvfb, xdotool, xclip, "
                     << "ImageMagick's import and xmodmap (tools/packages.sh lists them)";
      }
    }
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    work_ = fs::current_path() / "e2e-work" / info->name();
    Result<std::unique_ptr<XServer>> server = XServer::StartIn(work_);
    ASSERT_TRUE(server.ok()) << server.error().message;
    server_ = std::move(*server);
    fs::create_directories(work_ / "bin");
    const char* path = std::getenv("PATH");
    setenv("PATH", ((work_ / "bin").string() + ":" + (path != nullptr ? path : "")).c_str(), 1);
    WriteXdgOpenStub(0);
    Status bound = BindKeysyms(kExtraKeysyms);
    ASSERT_TRUE(bound.ok()) << bound.error().message;
    StartDemo();
  }

  void StartDemo() {
    auto demo = ChildProcess::Start({EVAP_DEMO_PROGRAM}, work_ / "demo.log");
    ASSERT_TRUE(demo.ok()) << demo.error().message;
    demo_.emplace(std::move(*demo));
    ASSERT_TRUE(PollUntil(kSettle,
                          [&] {
                            Result<std::string> found = FindWindow(std::string(kDemoTitle));
                            if (found) window_ = *found;
                            return found.ok();
                          }))
        << "the demo's window never appeared; its output: " << FileText(work_ / "demo.log");
    // Both pointers start in a corner of the desktop, away from the window.
    Move({4, 4});
  }

  void WriteXdgOpenStub(int status) {
    const Status written = WriteRecordingOpener(work_ / "bin", work_ / "opened", status);
    ASSERT_TRUE(written.ok()) << written.error().message;
  }

  void Xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    Result<std::string> done = RunTool(arguments);
    ASSERT_TRUE(done.ok()) << done.error().message;
  }

  void Move(Point to) {
    Xdotool({"mousemove", std::to_string(to.x), std::to_string(to.y)});
    model_.screen.MovePointer(to);
    model_.Run();
  }
  void Click(Point at) {
    Move(at);
    Xdotool({"click", "1"});
    model_.screen.Click(at);
    model_.Run();
  }
  void Drag(Point from, Point to) {
    Move(from);
    const Point middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
    Xdotool({"mousedown", "1", "mousemove", std::to_string(middle.x), std::to_string(middle.y),
             "mousemove", std::to_string(to.x), std::to_string(to.y), "mouseup", "1"});
    model_.screen.PressButton(from);
    model_.screen.MovePointer(middle);
    model_.screen.MovePointer(to);
    model_.screen.ReleaseButton(to);
    model_.Run();
  }
  // Types `utf8` as a person at the keyboard would.
  void Type(const std::string& utf8) {
    Xdotool({"type", "--delay", "30", utf8});
    model_.screen.TypeText(utf8);
    model_.Run();
  }
  // Presses `key` with the modifiers held, as xdotool does it: modifier keys
  // first, released last.
  void Press(const std::string& xdotool_keys, Key key, Modifiers modifiers = kNoModifiers) {
    Xdotool({"key", xdotool_keys});
    if (modifiers.ctrl) model_.screen.PressKey(Key::kControl, modifiers);
    if (modifiers.shift) model_.screen.PressKey(Key::kShift, modifiers);
    model_.screen.TypeKey(key, modifiers);
    if (modifiers.shift) model_.screen.ReleaseKey(Key::kShift, {.ctrl = modifiers.ctrl});
    if (modifiers.ctrl) model_.screen.ReleaseKey(Key::kControl);
    model_.Run();
  }
  Point InClient(Point client) const {
    return model_.windows.ClientToScreen(model_.demo.main, client);
  }

  // Waits until the desktop shows the window where the model has it, pixel
  // for pixel as the model draws it (in either phase of the caret).  On
  // failure the last screenshot, the model's picture and their difference
  // are left in the work folder.
  void ExpectOnScreenAsModelled(const std::string& what) {
    const std::vector<Surface> frames =
        FramesToCome(model_.screen, model_.windows, model_.demo.main);
    const Status shown = WaitUntilShownAs(window_, model_.Bounds(), frames, work_, what);
    EXPECT_TRUE(shown.ok()) << shown.error().message;
  }

  std::optional<int> ExitStatus() { return demo_ ? demo_->WaitForExit(kSettle) : std::nullopt; }

  fs::path work_;
  std::unique_ptr<XServer> server_;
  std::optional<ChildProcess> demo_;
  std::string window_;
  Model model_;
};

TEST_F(DemoOnDesktop, AppearsWhereTheWindowSystemPutsItWithItsPixels) {
  EXPECT_EQ(model_.Bounds(), Rect::Sized((1024 - 420) / 2, (768 - 374) / 2, 420, 374));
  ExpectOnScreenAsModelled("first frame");
}

TEST_F(DemoOnDesktop, ClickingAChildActsAndDraggingTheTitleBarMovesTheWindow) {
  ExpectOnScreenAsModelled("first frame");
  Click(InClient(kCopyRect.Origin() + Point{10, 10}));
  ExpectOnScreenAsModelled("after copy");
  const Point title = model_.Bounds().Origin() + Point{200, 10};
  Drag(title, title + Point{-150, 97});
  EXPECT_EQ(model_.Bounds().Origin(), Point(302 - 150, 197 + 97));
  ExpectOnScreenAsModelled("dragged");
}

// Another program (or a window manager) moves the window: it stays where it
// was put, through caret blinks and repaints, and a click lands on the child
// under the pointer there.
TEST_F(DemoOnDesktop, AWindowMovedByTheDesktopStaysThereAndTakesClicksThere) {
  ExpectOnScreenAsModelled("first frame");
  const Point moved{120, 60};
  Xdotool({"windowmove", window_, std::to_string(moved.x), std::to_string(moved.y)});
  model_.screen.MoveByDesktop(model_.screen.Stacking().back(), moved);
  model_.Run();
  ASSERT_EQ(model_.Bounds().Origin(), moved);
  ExpectOnScreenAsModelled("moved by the desktop");
  Click(InClient(kCopyRect.Origin() + Point{10, 10}));
  ExpectOnScreenAsModelled("copied where the desktop put it");
}

TEST_F(DemoOnDesktop, OpenHandsTheAddressToXdgOpenAsOneArgumentAndReportsFailure) {
  struct Case {
    int status;
    const char* why;
  };
  for (const Case& c : {Case{0, "opened: the lamp turns green"}, Case{4, "refused: red"}}) {
    SCOPED_TRACE(c.why);
    WriteXdgOpenStub(c.status);
    fs::remove(work_ / "opened");
    model_.shell.open_result = c.status == 0 ? Status() : Status(Error{"refused"});
    Click(InClient(kLinkRect.Origin() + Point{10, 10}));
    ASSERT_TRUE(PollUntil(kSettle, [&] { return fs::exists(work_ / "opened"); }));
    EXPECT_EQ(FileText(work_ / "opened"), "1\n" + std::string(kDemoAddress) + "\n");
    ExpectOnScreenAsModelled(c.status == 0 ? "opened" : "refused");
  }
}

TEST_F(DemoOnDesktop, TypingTabbingCopyingAndReadingTheSecondBoxThroughTheClipboard) {
  ExpectOnScreenAsModelled("first frame");
  const std::string typed = "abc \xEF\xBC\x95\xEF\xBC\x90\xE4\xB8\xAD\xE6\x96\x87";  // abc ５０中文
  Type(typed);
  ExpectOnScreenAsModelled("typed into the first box");
  Press("Tab", Key::kTab);
  Type("q");
  Press("shift+Tab", Key::kTab, kWithShift);
  Type("!");
  ExpectOnScreenAsModelled("the second box took nothing, the first the rest");
  Click(InClient(kCopyRect.Origin() + Point{10, 10}));
  ExpectOnScreenAsModelled("copied into the second box");

  Click(InClient(kSecondBoxRect.Origin() + Point{40, 12}));
  Press("ctrl+a", Key::kA, kWithCtrl);
  Press("ctrl+c", Key::kC, kWithCtrl);
  ExpectOnScreenAsModelled("the second box's text selected");
  Result<std::string> clipboard = Error{"not read"};
  ASSERT_TRUE(PollUntil(kSettle, [&] {
    clipboard = ReadClipboard();
    return clipboard.ok() && *clipboard == typed + "!";
  })) << (clipboard.ok() ? *clipboard : clipboard.error().message);
  EXPECT_EQ(model_.screen.ClipboardText(), typed + "!");
}

TEST_F(DemoOnDesktop, TextCopiedInAnotherProgramPastesIntoTheFirstBox) {
  ExpectOnScreenAsModelled("first frame");
  const std::string theirs = "\xE4\xB8\xAD 12.5";  // 中 12.5, as a spreadsheet copies it
  Result<ChildProcess> xclip = ServeClipboard(theirs, work_);
  ASSERT_TRUE(xclip.ok()) << xclip.error().message;
  model_.screen.SetClipboardText(theirs);
  Press("ctrl+v", Key::kV, kWithCtrl);
  ExpectOnScreenAsModelled("pasted");
}

TEST_F(DemoOnDesktop, EscEndsTheProgramWithStatusZero) {
  ExpectOnScreenAsModelled("first frame");
  Xdotool({"key", "Escape"});
  EXPECT_EQ(ExitStatus(), 0);
}

TEST_F(DemoOnDesktop, TheCloseButtonEndsTheProgramWithStatusZero) {
  ExpectOnScreenAsModelled("first frame");
  const Rect bounds = model_.Bounds();
  Click({bounds.right - 23, bounds.top + 13});
  EXPECT_EQ(ExitStatus(), 0);
}

}  // namespace
}  // namespace evap::e2e
