// evapcalc.exe, the Windows program, under wine on Xvfb: driven only with
// xdotool and xclip as a person would, against the Linux program on the
// headless screen driven the same way.  Without a window manager wine
// leaves the window undecorated, so the X window is the program's whole
// window, frame and caption included, as it is on the Linux desktop.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/shell/recording_fakes.h"
#include "resources/main_window_ids.h"
#include "resources/main_window_texts.h"
#include "tests/e2e/desktop_tools.h"
#include "tests/e2e/mirrored_desktop.h"
#include "tests/e2e/window_match.h"
#include "tests/e2e/x_server.h"
#include "tests/platform/printers.h"
#include "tools/headless-demo/headless_program.h"

namespace evap::e2e {
namespace {

using namespace evap::platform;
namespace ids = evap::resources;
namespace fs = std::filesystem;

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
    // Wine starts its own desktop process with the first program of a run.
    settle_ = std::chrono::seconds(30);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Wine's shell hands a web address to xdg-open, found on PATH.
    StartDesktop(std::string("wine-") + info->name());
    if (HasFatalFailure()) return;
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
    ASSERT_TRUE(PollUntil(settle_,
                          [&] {
                            Result<std::string> found =
                                FindShownWindowOfProcess(calculator_->Pid());
                            if (found) window_ = *found;
                            return found.ok();
                          }))
        << "the window of evapcalc.exe never appeared; its output: " << FileText(log);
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

TEST_F(WindowsCalculatorOnDesktop, CalculatesRowsAndTheResultIsCopiedWithTheKeyboard) {
  CalculateTypedRowsAndCopyEach();
}

TEST_F(WindowsCalculatorOnDesktop, TabsShowTheirPagesAndTheFirstBringsTheCaretBack) {
  ShowEachPageThenTypeOnTheFirst();
}

// ShellExecute hands the address to wine's browser, which hands it to the
// desktop's opener: here the stand-in, which records its arguments.
TEST_F(WindowsCalculatorOnDesktop, TheLinkHandsItsAddressToTheOpenerAndTurnsDarkRed) {
  FollowTheLinkAndSeeItVisited();
}

TEST_F(WindowsCalculatorOnDesktop, EscEndsTheProgramWithStatusZero) {
  EndWithEsc();
}

}  // namespace
}  // namespace evap::e2e
