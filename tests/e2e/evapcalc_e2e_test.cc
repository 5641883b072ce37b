// evapcalc on Xvfb, driven only with xdotool and xclip as a person would,
// against the same program on the headless screen driven the same way.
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
using std::chrono::seconds;

// The full-width digits and point typed below (１．５, ５０, １００, １６０).
// A Chinese keyboard layout or input method gives them; here spare key
// codes do.
const std::vector<std::string> kFullWidthKeysyms = {"UFF11", "UFF0E", "UFF15", "UFF10", "UFF16"};

// The program on the desktop: the X server, a stand-in opener first on PATH,
// the program started; beside it the model, the same program on the
// headless screen.
class CalculatorOnDesktop : public MirroredDesktop {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "xclip", "import", "xmodmap"}) {
      if (!FindOnPath(tool)) {
        GTEST_SKIP() << tool << " is missing: the end-to-end tests need Xvfb, xdotool, xclip, "
                     << "ImageMagick's import and xmodmap (tools/packages.sh lists them)";
      }
    }
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    StartDesktop(std::string("calc-") + info->name());
    if (HasFatalFailure()) return;
    const Status bound = BindKeysyms(kFullWidthKeysyms);
    ASSERT_TRUE(bound.ok()) << bound.error().message;
    StartCalculator(calculator_, window_, "evapcalc");
    // The pointer starts in a corner of the desktop, away from the window.
    Move({4, 4});
  }

  // Starts a copy of evapcalc and waits for its window.
  void StartCalculator(std::optional<ChildProcess>& process, std::string& window,
                       const std::string& name) {
    const fs::path log = work_ / (name + ".log");
    auto started = ChildProcess::Start({EVAP_CALC_PROGRAM}, log);
    ASSERT_TRUE(started.ok()) << started.error().message;
    process.emplace(std::move(*started));
    ASSERT_TRUE(PollUntil(settle_,
                          [&] {
                            Result<std::string> found = FindWindowOfProcess(process->Pid());
                            if (found) window = *found;
                            return found.ok();
                          }))
        << "the window of " << name << " never appeared; its output: " << FileText(log);
  }
};

TEST_F(CalculatorOnDesktop, AppearsCentredWithTheModelsPixels) {
  EXPECT_EQ(WindowBounds(), Rect::Sized((1024 - 420) / 2, (768 - 374) / 2, 420, 374));
  EXPECT_TRUE(Focused(ids::kOxygenEditBoxId));
  ExpectOnScreenAsModelled("first frame");
}

TEST_F(CalculatorOnDesktop, CalculatesRowsAndTheResultIsCopiedWithTheKeyboard) {
  CalculateTypedRowsAndCopyEach();
}

TEST_F(CalculatorOnDesktop, ShiftTabGoesBackAndTheButtonsCornerCalculatesNothing) {
  Type("1");
  Press("Tab", Key::kTab);
  Type("2");
  Press("shift+Tab", Key::kTab, kWithShift);
  Type("3");
  EXPECT_EQ(model_.TextOf(ids::kOxygenEditBoxId), "13");
  EXPECT_EQ(model_.TextOf(ids::kT10EditBoxId), "2");
  ExpectOnScreenAsModelled("typed, tabbed and back");

  // The button's top-left corner is white in its pictures and lies outside
  // its rounded shape: the page shows there as beside the button, and a
  // click on it reaches no button.
  const Rect button = model_.ScreenRectOf(ids::kCalculateButtonId);
  const Point corner{button.left + 1, button.top + 1};
  EXPECT_EQ(model_.Screen().PixelAt(corner),
            model_.Screen().PixelAt({button.left - 1, button.top + 1}));
  Click(corner);
  EXPECT_EQ(model_.TextOf(ids::kResultEditBoxId), "");
  ExpectOnScreenAsModelled("corner clicked");
}

TEST_F(CalculatorOnDesktop, TabsShowTheirPagesAndTheFirstBringsTheCaretBack) {
  ShowEachPageThenTypeOnTheFirst();
}

TEST_F(CalculatorOnDesktop, TheLinkHandsItsAddressToTheOpenerAndTurnsDarkRed) {
  FollowTheLinkAndSeeItVisited();
}

TEST_F(CalculatorOnDesktop, EscEndsTheProgramWithStatusZero) {
  EndWithEsc();
}

// A second copy runs beside the first; each one's close button ends it.
TEST_F(CalculatorOnDesktop, TwoCopiesRunAndTheCloseButtonEndsEach) {
  ExpectOnScreenAsModelled("first frame");
  std::optional<ChildProcess> second;
  std::string second_window;
  StartCalculator(second, second_window, "second");
  ASSERT_NE(second_window, window_);
  Result<Rect> place = Error{"not looked at"};
  EXPECT_TRUE(PollUntil(settle_, [&] {
    place = WindowGeometry(second_window);
    return place.ok() && *place == WindowBounds();
  }));

  // The close button, at its place in the frame: the second copy is on top.
  // The model stays as it was: it stands for neither copy now.
  const Point close{WindowBounds().right - 23, WindowBounds().top + 13};
  const std::vector<std::string> click_close = {
      "mousemove", std::to_string(close.x), std::to_string(close.y), "click", "1", "mousemove", "4",
      "4"};
  Xdotool(click_close);
  EXPECT_EQ(second->WaitForExit(settle_), 0);
  EXPECT_TRUE(calculator_->Running());
  Xdotool(click_close);
  EXPECT_EQ(calculator_->WaitForExit(settle_), 0);
}

// Without a desktop the program says so on one line and fails.
TEST(CalculatorWithoutDesktop, ExitsWithItsMessage) {
  const fs::path work = fs::current_path() / "e2e-work" / "calc-without-desktop";
  fs::remove_all(work);
  fs::create_directories(work);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  auto started = ChildProcess::Start({EVAP_CALC_PROGRAM}, work / "evapcalc.log");
  ASSERT_TRUE(started.ok()) << started.error().message;
  const std::optional<int> status = started->WaitForExit(seconds(10));
  ASSERT_TRUE(status.has_value());
  EXPECT_NE(*status, 0);
  EXPECT_EQ(FileText(work / "evapcalc.log"),
            "evapcalc: no desktop screen available: neither DISPLAY nor WAYLAND_DISPLAY is set\n");
}

}  // namespace
}  // namespace evap::e2e
