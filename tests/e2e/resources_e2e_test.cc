// evapcalc on Xvfb over a long session: a thousand calculations and a
// hundred page switches, driven with xdotool in one batch, leave its open
// file descriptors and its resident set where a first session as long left
// them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/shell/recording_fakes.h"
#include "resources/main_window_ids.h"
#include "tests/e2e/desktop_tools.h"
#include "tests/e2e/x_server.h"
#include "tools/headless-demo/headless_program.h"

namespace evap::e2e {
namespace {

using platform::Point;
using platform::Rect;
namespace ids = resources;
namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr int kCalculations = 1000;
constexpr int kPageSwitches = 100;
// How much the session may add after the warm-up: no descriptor may be
// lost, and the resident set may move within what the allocator keeps
// around, far below what a leak of a block per calculation would add.
constexpr int kDescriptorSlack = 0;
constexpr long kResidentSlackKb = 1024;

// Where the three tabs are, inside the tab control.
constexpr Point kTabs[] = {{40, 10}, {125, 10}, {190, 10}};

int OpenDescriptors(pid_t pid) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry :
       fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd")) {
    ++count;
  }
  return count;
}

// A field of /proc/PID/status in kB (VmRSS, VmHWM); -1 when missing.
long StatusKb(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
  }
  return -1;
}

// Processor time used so far, in clock ticks.
long ProcessorTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14 || i == 15) ticks += std::atol(field.c_str());
  }
  return ticks;
}

class CalculatorOverALongSession : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "xclip"}) {
      if (!FindOnPath(tool)) {
        GTEST_SKIP() << tool << " is missing: the end-to-end tests need Xvfb, xdotool and xclip"
                     << " (tools/packages.sh lists them)";
      }
    }
    work_ = fs::current_path() / "e2e-work" / "long-session";
    Result<std::unique_ptr<XServer>> server = XServer::StartIn(work_);
    ASSERT_TRUE(server.ok()) << server.error().message;
    server_ = std::move(*server);
    auto started = ChildProcess::Start({EVAP_CALC_PROGRAM}, work_ / "evapcalc.log");
    ASSERT_TRUE(started.ok()) << started.error().message;
    calculator_.emplace(std::move(*started));
    std::string window;
    ASSERT_TRUE(PollUntil(seconds(10), [&] {
      Result<std::string> found = FindWindowOfProcess(calculator_->Pid());
      if (found) window = *found;
      return found.ok();
    })) << "the window never appeared";
    Result<Rect> placed = WindowGeometry(window);
    ASSERT_TRUE(placed.ok()) << placed.error().message;
    ASSERT_EQ(placed->Origin(), model_.ScreenRectOf(0).Origin()) << "placed as the model is";
  }

  Point Middle(std::uint32_t component) const {
    const Rect r = model_.ScreenRectOf(component);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  Point Tab(int tab) const {
    return model_.ScreenRectOf(ids::kPageControlId).Origin() + kTabs[tab];
  }

  // One xdotool run of many commands.
  void Xdotool(const std::vector<std::string>& commands) {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), commands.begin(), commands.end());
    Result<std::string> done = RunTool(argv);
    ASSERT_TRUE(done.ok()) << done.error().message;
  }
  // xdotool pauses after a click and a key unless told not to.
  static void AddClick(std::vector<std::string>& commands, Point at) {
    commands.insert(commands.end(), {"mousemove", std::to_string(at.x), std::to_string(at.y),
                                     "click", "--delay", "0", "1"});
  }
  static void AddKey(std::vector<std::string>& commands, const std::string& key) {
    commands.insert(commands.end(), {"key", "--delay", "0", key});
  }

  // `calculations` clicks on the button and `switches` page switches (away
  // and back, in pairs), spread over the run, the inputs changed now and
  // then.
  void Session(int calculations, int switches) {
    std::vector<std::string> commands;
    const int rounds = switches / 2;
    for (int round = 0; round < rounds; ++round) {
      AddClick(commands, Tab(1 + round % 2));
      AddClick(commands, Tab(0));  // page 1 again, the focus in the first box
      // "type" would take every word after it as text: keys one by one.
      for (const std::string& key : {std::string("ctrl+a"), std::to_string(round % 7),
                                     std::string("period"), std::string("5")}) {
        AddKey(commands, key);
      }
      for (int i = round * calculations / rounds; i < (round + 1) * calculations / rounds; ++i) {
        AddClick(commands, Middle(ids::kCalculateButtonId));
        // At a fast hand's pace: the program's queues stay short, so what
        // they hold does not blur the resident set.
        commands.insert(commands.end(), {"sleep", "0.002"});
      }
    }
    Xdotool(commands);
  }

  // Until the program has been idle for a while: everything sent is handled.
  void AwaitIdle() {
    long before = ProcessorTicks(calculator_->Pid());
    int still = 0;
    ASSERT_TRUE(PollUntil(seconds(20), [&] {
      const long now = ProcessorTicks(calculator_->Pid());
      still = now == before ? still + 1 : 0;
      before = now;
      return still >= 10;
    })) << "the program never came to rest";
  }

  std::string CopyResult() {
    std::vector<std::string> commands;
    AddClick(commands, Middle(ids::kResultEditBoxId));
    for (const char* word : {"key", "ctrl+a", "key", "ctrl+c"})
      commands.push_back(word);
    Xdotool(commands);
    AwaitIdle();
    Result<std::string> copied = ReadClipboard();
    return copied.ok() ? *copied : copied.error().message;
  }

  fs::path work_;
  std::unique_ptr<XServer> server_;
  std::optional<ChildProcess> calculator_;
  platform::RecordingProcess process_;
  tools::HeadlessProgram model_{process_, nullptr};
};

TEST_F(CalculatorOverALongSession, KeepsItsDescriptorsAndItsResidentSet) {
  // The warm-up, a session as long as the one measured: every page drawn,
  // the glyphs made, the clipboard met, and the queues and buffers grown to
  // what a burst of a thousand clicks needs.
  Session(kCalculations, kPageSwitches);
  ASSERT_EQ(CopyResult(), "5.5") << "O2 0.5 typed in the last round (49 % 7 = 0)";
  const pid_t pid = calculator_->Pid();
  const int descriptors = OpenDescriptors(pid);
  const long resident = StatusKb(pid, "VmRSS");
  ASSERT_GT(resident, 0);

  Session(kCalculations, kPageSwitches);
  EXPECT_EQ(CopyResult(), "5.5") << "O2 0.5 typed in the last round (49 % 7 = 0)";
  EXPECT_TRUE(calculator_->Running());
  const int descriptors_after = OpenDescriptors(pid);
  const long resident_after = StatusKb(pid, "VmRSS");
  RecordProperty("descriptors",
                 std::to_string(descriptors) + " -> " + std::to_string(descriptors_after));
  RecordProperty("VmRSS_kB", std::to_string(resident) + " -> " + std::to_string(resident_after));
  std::cout << "descriptors " << descriptors << " -> " << descriptors_after << ", VmRSS "
            << resident << " kB -> " << resident_after << " kB (peak " << StatusKb(pid, "VmHWM")
            << " kB)\n";
  EXPECT_LE(descriptors_after, descriptors + kDescriptorSlack);
#ifndef EVAP_SANITIZED_PROGRAM
  EXPECT_LE(resident_after, resident + kResidentSlackKb);
#endif
}

}  // namespace
}  // namespace evap::e2e
