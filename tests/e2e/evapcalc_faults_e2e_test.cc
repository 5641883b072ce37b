// evapcalc on an X server of its own when the world around it fails: the X
// server goes away, the desktop's opener hangs, the Arphic fonts are missing.
// Each case takes a few seconds at most.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/e2e/desktop_tools.h"
#include "tests/e2e/x_server.h"

namespace evap::e2e {
namespace {

using namespace evap::platform;
namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr milliseconds kSettle = seconds(10);
constexpr Colour kLinkBlue = Colour::Rgb(0, 0, 255);
constexpr Colour kVisitedRed = Colour::Rgb(128, 0, 0);

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// The smallest rectangle holding the pixels of `colour` in `area`; empty
// when there are none.
Rect Bounds(const Surface& picture, Colour colour, const Rect& area) {
  Rect found;
  const Rect seen = area.Intersect(picture.Bounds());
  for (int y = seen.top; y < seen.bottom; ++y) {
    for (int x = seen.left; x < seen.right; ++x) {
      if (!picture.At({x, y}).SameRgb(colour)) continue;
      if (found.IsEmpty()) {
        found = Rect::Sized(x, y, 1, 1);
        continue;
      }
      found = {std::min(found.left, x), std::min(found.top, y), std::max(found.right, x + 1),
               std::max(found.bottom, y + 1)};
    }
  }
  return found;
}

// The link line: the lowest text in link blue (the title and the tab on
// show are blue too, higher up).
Rect LinkLine(const Surface& screen) {
  const Rect all = Bounds(screen, kLinkBlue, screen.Bounds());
  if (all.IsEmpty()) return all;
  return Bounds(screen, kLinkBlue, Rect{all.left, all.bottom - 20, all.right, all.bottom});
}

class EvapcalcOnXvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "import"}) {
      if (!FindOnPath(tool)) GTEST_SKIP() << tool << " is missing (tools/packages.sh lists it)";
    }
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    work_ = fs::current_path() / "e2e-work" / info->name();
    Result<std::unique_ptr<XServer>> server = XServer::StartIn(work_);
    ASSERT_TRUE(server.ok()) << server.error().message;
    server_ = std::move(*server);
  }

  // Starts `argv` (evapcalc, or a program that runs it) and waits until a
  // window of it shows (SDL names its windows' class after the program).
  void StartProgram(std::vector<std::string> argv = {EVAP_CALC_PROGRAM}) {
    auto program = ChildProcess::Start(argv, Log());
    ASSERT_TRUE(program.ok()) << program.error().message;
    program_.emplace(std::move(*program));
    const bool shown = PollUntil(kSettle, [&] {
      return RunTool({"xdotool", "search", "--onlyvisible", "--classname", "evapcalc"}).ok();
    });
    ASSERT_TRUE(shown) << "no window appeared; output: " << FileText(Log());
  }

  void TearDown() override {
    // A stand-in opener still waiting ends now.
    if (!work_.empty()) fs::remove(work_ / "hold");
    if (!saved_path_.empty()) setenv("PATH", saved_path_.c_str(), 1);
  }

  fs::path Log() const { return work_ / "evapcalc.log"; }

  // An xdg-open in front of the real one on PATH that notes its target and
  // then hangs until the test ends.
  void PutHangingOpenerOnPath() {
    const fs::path bin = work_ / "bin";
    fs::create_directories(bin);
    std::ofstream(work_ / "hold") << "";
    std::ofstream(bin / "xdg-open")
        << "#!/bin/sh\n"
        << "echo \"$1\" >> '" << (work_ / "opened").string() << "'\n"
        << "while [ -e '" << (work_ / "hold").string() << "' ]; do sleep 0.05; done\n";
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    saved_path_ = path != nullptr ? path : "";
    setenv("PATH", (bin.string() + ":" + saved_path_).c_str(), 1);
  }

  Result<Surface> TakeScreenshot() { return Screenshot(work_ / "screen.png"); }

  fs::path work_;
  std::unique_ptr<XServer> server_;
  std::optional<ChildProcess> program_;
  std::string saved_path_;
};

TEST_F(EvapcalcOnXvfb, TheXServerGoingAwayEndsTheProgramWithOneLine) {
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  const auto gone = std::chrono::steady_clock::now();
  server_.reset();  // kills Xvfb and waits for it
  const std::optional<int> status = program_->WaitForExit(seconds(5));
  const auto took =
      std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - gone);
  ASSERT_TRUE(status.has_value()) << "still running 5 s after the X server went";
  std::printf("evapcalc ended %lld ms after its X server was killed\n",
              static_cast<long long>(took.count()));
  EXPECT_GT(*status, 0) << "a non-zero exit status, not a signal";
  const std::vector<std::string> lines = LinesOf(FileText(Log()));
  ASSERT_EQ(lines.size(), 1u) << FileText(Log());
  EXPECT_NE(lines[0].find("connection to the X display"), std::string::npos) << lines[0];
}

// The window answers while the desktop's opener has not come back, and the
// link shows the outcome once the opener has run past its wait limit: an
// opener still running then has found a handler.
TEST_F(EvapcalcOnXvfb, AHangingOpenerLeavesTheWindowAnswering) {
  PutHangingOpenerOnPath();
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  Result<Surface> before = TakeScreenshot();
  ASSERT_TRUE(before.ok()) << before.error().message;
  const Rect link = LinkLine(*before);
  ASSERT_FALSE(link.IsEmpty()) << "no link line in blue on the screen";
  const Point centre{(link.left + link.right) / 2, (link.top + link.bottom) / 2};
  ASSERT_TRUE(RunTool({"xdotool", "mousemove", std::to_string(centre.x), std::to_string(centre.y),
                       "click", "1", "mousemove", "0", "0"})
                  .ok());
  ASSERT_TRUE(PollUntil(kSettle, [&] { return fs::exists(work_ / "opened"); }))
      << "the opener was not started";
  ASSERT_TRUE(fs::exists(work_ / "hold")) << "the opener is still waiting";

  // Typed into the box with the focus (the oxygen content): its pixels change.
  Result<Surface> waiting = TakeScreenshot();
  ASSERT_TRUE(waiting.ok()) << waiting.error().message;
  ASSERT_TRUE(RunTool({"xdotool", "type", "75"}).ok());
  const auto changed_outside_link = [&] {
    Result<Surface> now = TakeScreenshot();
    if (!now.ok()) return false;
    for (int y = 0; y < now->Height(); ++y) {
      for (int x = 0; x < now->Width(); ++x) {
        if (!link.Contains({x, y}) && now->At({x, y}) != waiting->At({x, y})) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(PollUntil(kSettle, changed_outside_link)) << "typed text did not show";
  EXPECT_TRUE(fs::exists(work_ / "hold"));

  const bool visited = PollUntil(kSettle, [&] {
    Result<Surface> now = TakeScreenshot();
    return now.ok() && !Bounds(*now, kVisitedRed, link).IsEmpty();
  });
  EXPECT_TRUE(visited) << "an opener still running after its wait limit counts as opened";
  EXPECT_TRUE(program_->Running());
}

// Without the Arphic fonts: fontconfig is given a configuration of our own
// and, inside a mount namespace of the test's own, the Arphic folder is
// hidden under an empty one.  The program starts with the best stand-in it
// finds, or draws boxes when there is none, and says so in one line.
TEST_F(EvapcalcOnXvfb, WithoutTheArphicFontsTheProgramStartsWithAStandIn) {
  const auto unshare = FindOnPath("unshare");
  if (!unshare || !RunTool({unshare->string(), "-r", "-m", "true"}).ok()) {
    GTEST_SKIP() << "no user and mount namespaces here (unshare -r -m)";
  }
  const fs::path arphic = "/usr/share/fonts/truetype/arphic";
  const fs::path dejavu = "/usr/share/fonts/truetype/dejavu";
  struct Row {
    std::string font_dirs;  // of the fontconfig configuration
    std::string notice;
    const char* why;
  };
  const Row rows[] = {
      {fs::exists(dejavu) ? "<dir>" + dejavu.string() + "</dir>" : "", "is not installed",
       "an unrelated font, if installed"},
      {"", "nor any other; text is drawn as boxes", "no font at all"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    const fs::path config = work_ / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig>" << row.font_dirs
                          << "<cachedir>" << (work_ / "font-cache").string()
                          << "</cachedir></fontconfig>\n";
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    fs::create_directories(work_ / "empty");
    const std::string hide = fs::exists(arphic) ? "mount --bind '" + (work_ / "empty").string() +
                                                      "' " + arphic.string() + " && "
                                                : "";
    fs::remove(Log());
    ASSERT_NO_FATAL_FAILURE(StartProgram(
        {unshare->string(), "-r", "-m", "sh", "-c", hide + "exec " + EVAP_CALC_PROGRAM}));
    unsetenv("FONTCONFIG_FILE");
    Result<Surface> screen = TakeScreenshot();
    ASSERT_TRUE(screen.ok()) << screen.error().message;
    EXPECT_TRUE(program_->Running()) << FileText(Log());
    const std::vector<std::string> lines = LinesOf(FileText(Log()));
    ASSERT_EQ(lines.size(), 1u) << FileText(Log());
    EXPECT_NE(lines[0].find("evapcalc: the font"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(row.notice), std::string::npos) << lines[0];
    program_.reset();
  }
}

}  // namespace
}  // namespace evap::e2e
