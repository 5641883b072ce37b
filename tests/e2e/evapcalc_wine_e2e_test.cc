// evapcalc.exe, the Windows program, under wine on Xvfb: driven only with
// xdotool and xclip as a person would, against the Linux program on the
// headless screen driven the same way.  Without a window manager wine
// leaves the window undecorated, so the X window is the program's whole
// window, frame and caption included, as it is on the Linux desktop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/shell/recording_fakes.h"
#include "resources/main_window_ids.h"
#include "resources/main_window_texts.h"
#include "tests/e2e/desktop_tools.h"
#include "tests/e2e/mirrored_desktop.h"
#include "tests/e2e/typed_rows.h"
#include "tests/e2e/window_match.h"
#include "tests/e2e/x_server.h"
#include "tests/platform/printers.h"
#include "tools/headless-demo/headless_program.h"

namespace evap::e2e {
namespace {

using namespace evap::platform;
namespace ids = evap::resources;
namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;

// Wine starts its own desktop process with the first program of a run.
constexpr milliseconds kSettle = seconds(30);

// Where the three tabs are, inside the tab control.
constexpr Point kTabs[] = {{40, 10}, {125, 10}, {190, 10}};

std::string TextOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Point Middle(const Rect& r) {
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

bool HasPixel(const Surface& picture, const Rect& area, Colour colour) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (picture.At({x, y}) == colour) return true;
    }
  }
  return false;
}

// The wine prefix all the tests share, made once (tools/wine-run); each
// test ends its wineserver, so that the next one's wine desktop process
// works on the next test's X server.
fs::path Prefix() {
  return fs::current_path() / "e2e-work" / "wine";
}

Result<std::string> Wine(const std::string& what) {
  return RunTool({EVAP_WINE_RUN, Prefix().string(), what});
}

class WindowsCalculatorOnDesktop : public MirroredDesktop {
 protected:
  static void SetUpTestSuite() {
    fs::create_directories(Prefix().parent_path());
    prepared_ = Wine("--prepare");
  }

  void SetUp() override {
    nudge_after_move_ = true;
    for (const char* tool : {"Xvfb", "xdotool", "xclip", "import", "xmodmap", "wine"}) {
      if (!FindOnPath(tool)) {
        GTEST_SKIP() << tool << " is missing: the wine end-to-end tests need Xvfb, xdotool, "
                     << "xclip, ImageMagick's import, xmodmap and wine (tools/packages.sh)";
      }
    }
    ASSERT_TRUE(fs::exists(EVAP_WINDOWS_CALC_PROGRAM))
        << EVAP_WINDOWS_CALC_PROGRAM << " is missing: build the windows preset first";
    ASSERT_TRUE(prepared_.ok()) << prepared_.error().message;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    work_ = fs::current_path() / "e2e-work" / (std::string("wine-") + info->name());
    fs::remove_all(work_);
    fs::create_directories(work_ / "bin");
    Result<std::unique_ptr<XServer>> server = XServer::Start(work_ / "xvfb.log");
    ASSERT_TRUE(server.ok()) << server.error().message;
    server_ = std::move(*server);
    setenv("DISPLAY", server_->Display().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    // Wine's shell hands a web address to xdg-open, found on PATH.
    const char* path = std::getenv("PATH");
    setenv("PATH", ((work_ / "bin").string() + ":" + (path != nullptr ? path : "")).c_str(), 1);
    const Status opener = WriteRecordingOpener(work_ / "bin", work_ / "opened", 0);
    ASSERT_TRUE(opener.ok()) << opener.error().message;
    StartCalculator();
    Move({4, 4});
  }

  void TearDown() override {
    calculator_.reset();
    (void)Wine("--stop");
  }

  void StartCalculator() {
    const fs::path log = work_ / "evapcalc.log";
    auto started =
        ChildProcess::Start({EVAP_WINE_RUN, Prefix().string(), EVAP_WINDOWS_CALC_PROGRAM}, log);
    ASSERT_TRUE(started.ok()) << started.error().message;
    calculator_.emplace(std::move(*started));
    ASSERT_TRUE(PollUntil(kSettle,
                          [&] {
                            Result<std::string> found =
                                FindShownWindowOfProcess(calculator_->Pid());
                            if (found) window_ = *found;
                            return found.ok();
                          }))
        << "the window of evapcalc.exe never appeared; its output: " << TextOf(log);
    // No window manager gives the window the keyboard: the test does, as a
    // click on a desktop would.
    const Status focused = FocusWindow(window_);
    ASSERT_TRUE(focused.ok()) << focused.error().message;
  }

  static inline Result<std::string> prepared_ = Error{"the wine prefix was not made"};
};

TEST_F(WindowsCalculatorOnDesktop, AppearsCentredWithTheModelsPixels) {
  EXPECT_EQ(WindowBounds(), Rect::Sized((1024 - 420) / 2, (768 - 374) / 2, 420, 374));
  EXPECT_TRUE(Focused(ids::kOxygenEditBoxId));
  ExpectOnScreenAsModelled("first frame");
}

// Rows of four values typed with Tab between the boxes, the button clicked,
// the result copied with the keyboard: the clipboard holds it as UTF-8.
TEST_F(WindowsCalculatorOnDesktop, CalculatesRowsAndTheResultIsCopiedWithTheKeyboard) {
  ExpectOnScreenAsModelled("first frame");
  const Rect button = model_.ScreenRectOf(ids::kCalculateButtonId);
  for (const TypedRow& row : kTypedRows) {
    SCOPED_TRACE(row.why);
    ASSERT_TRUE(Focused(ids::kOxygenEditBoxId));
    for (int box = 0; box < 4; ++box) {
      if (box > 0) Press("Tab", Key::kTab);
      Retype(row.values[box]);
    }
    Click(Middle(button));
    Move({4, 4});
    ASSERT_EQ(model_.TextOf(ids::kResultEditBoxId), row.result);
    Press("Tab", Key::kTab);
    ASSERT_TRUE(Focused(ids::kResultEditBoxId));
    Press("ctrl+a", Key::kA, kWithCtrl);
    Press("ctrl+c", Key::kC, kWithCtrl);
    Result<std::string> clipboard = Error{"not read"};
    EXPECT_TRUE(PollUntil(kSettle, [&] {
      clipboard = ReadClipboard();
      return clipboard.ok() && *clipboard == row.result;
    })) << (clipboard.ok() ? *clipboard : clipboard.error().message);
    ExpectOnScreenAsModelled(std::string("copied ") + row.result);
    Press("Tab", Key::kTab);  // round to the oxygen box for the next row
  }
}

TEST_F(WindowsCalculatorOnDesktop, TabsShowTheirPagesAndTheFirstBringsTheCaretBack) {
  const Rect tabs = model_.ScreenRectOf(ids::kPageControlId);
  struct Page {
    int tab;
    std::uint32_t shown;
    const char* why;
  };
  for (const Page& page : {Page{1, ids::kDescriptionLabelId, "the description page"},
                           Page{2, ids::kStatementLabelId, "the statement page"},
                           Page{0, ids::kOxygenEditBoxId, "the calculation page again"}}) {
    SCOPED_TRACE(page.why);
    Click(tabs.Origin() + kTabs[page.tab]);
    Move({4, 4});
    EXPECT_TRUE(model_.Windows().IsShown(model_.ControlOf(page.shown)));
    ExpectOnScreenAsModelled(page.why);
  }
  EXPECT_TRUE(Focused(ids::kOxygenEditBoxId));
  Type("7");
  EXPECT_EQ(model_.TextOf(ids::kOxygenEditBoxId), "7");
  ExpectOnScreenAsModelled("typed after the page change");
}

// ShellExecute hands the address to wine's browser, which hands it to the
// desktop's opener: here the stand-in, which records its arguments.
TEST_F(WindowsCalculatorOnDesktop, TheLinkHandsItsAddressToTheOpenerAndTurnsDarkRed) {
  const Rect link = model_.ScreenRectOf(ids::kShopLinkId);
  Click(Middle(link));
  ASSERT_TRUE(PollUntil(kSettle, [&] { return fs::exists(work_ / "opened"); }));
  EXPECT_EQ(TextOf(work_ / "opened"), "1\n" + std::string(ids::kShopAddress) + "\n");

  Move({4, 4});
  const Rect in_window = Rect::At(link.Origin() - WindowBounds().Origin(), link.GetSize());
  const Colour dark_red = Colour::Rgb(128, 0, 0);
  EXPECT_TRUE(PollUntil(kSettle, [&] {
    model_.Run();
    return HasPixel(model_.WindowPicture(), in_window, dark_red);
  }));
  ExpectOnScreenAsModelled("visited link");
}

TEST_F(WindowsCalculatorOnDesktop, EscEndsTheProgramWithStatusZero) {
  ExpectOnScreenAsModelled("first frame");
  Xdotool({"key", "Escape"});
  EXPECT_EQ(calculator_->WaitForExit(kSettle), 0);
}

}  // namespace
}  // namespace evap::e2e
