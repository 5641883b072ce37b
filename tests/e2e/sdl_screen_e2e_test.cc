// The desktop screen itself on an Xvfb of its own: waiting, waking, the
// clipboard shared with other programs, one screen at a time.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <future>
#include <thread>

#include "platform/backend/sdl/open_sdl_screen.h"
#include "tests/e2e/desktop_tools.h"
#include "tests/e2e/x_server.h"

namespace evap::e2e {
namespace {

using namespace evap::platform;
namespace fs = std::filesystem;
using std::chrono::milliseconds;

class SdlScreenOnXvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xclip"}) {
      if (!FindOnPath(tool)) GTEST_SKIP() << tool << " is missing (tools/packages.sh lists it)";
    }
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    work_ = fs::current_path() / "e2e-work" / info->name();
    Result<std::unique_ptr<XServer>> server = XServer::StartIn(work_);
    ASSERT_TRUE(server.ok()) << server.error().message;
    server_ = std::move(*server);
    auto screen = OpenSdlScreen();
    ASSERT_TRUE(screen.ok()) << screen.error().message;
    screen_ = std::move(*screen);
  }

  // Runs `work` on another thread while this one keeps the screen's events
  // flowing: SDL answers other programs' clipboard requests from them.
  template <typename Fn>
  auto WhilePumping(Fn&& work) {
    auto running = std::async(std::launch::async, std::forward<Fn>(work));
    while (running.wait_for(milliseconds(0)) != std::future_status::ready) {
      while (screen_->PollInput()) {
      }
      screen_->WaitForInput(screen_->Now() + milliseconds(10));
    }
    return running.get();
  }

  fs::path work_;
  std::unique_ptr<XServer> server_;
  std::unique_ptr<Screen> screen_;
};

TEST_F(SdlScreenOnXvfb, WaitEndsAtTheDeadline) {
  const Ticks deadline = screen_->Now() + milliseconds(30);
  while (screen_->Now() < deadline)
    screen_->WaitForInput(deadline);
  EXPECT_GE(screen_->Now(), deadline);
}

TEST_F(SdlScreenOnXvfb, WakeFromAnotherThreadEndsAWaitWithoutDeadline) {
  std::atomic<bool> returned{false};
  std::thread waker([&] {
    while (!returned) {
      screen_->Wake();
      std::this_thread::sleep_for(milliseconds(5));
    }
  });
  screen_->WaitForInput(std::nullopt);
  returned = true;
  waker.join();
  while (screen_->PollInput()) {
  }
  SUCCEED() << "the wait ended";
}

TEST_F(SdlScreenOnXvfb, TheClipboardIsSharedWithOtherProgramsInUtf8) {
  const std::string ours = "\xE4\xB8\xAD\xE6\x96\x87 \xEF\xBC\x95\xEF\xBC\x90 ok";  // 中文 ５０ ok
  screen_->SetClipboardText(ours);
  Result<std::string> pasted = WhilePumping([] {
    return RunTool({"xclip", "-o", "-selection", "clipboard"});
  });
  ASSERT_TRUE(pasted.ok()) << pasted.error().message;
  EXPECT_EQ(*pasted, ours) << "what another program pastes";

  const std::string theirs = "\xE6\x95\xB0 12.5";  // 数 12.5
  // Until xclip owns the clipboard, asking for it asks us.
  auto server = WhilePumping([&] { return ServeClipboard(theirs, work_); });
  ASSERT_TRUE(server.ok()) << server.error().message;
  EXPECT_EQ(screen_->ClipboardText(), theirs) << "what another program copied";
}

TEST_F(SdlScreenOnXvfb, OnlyOneScreenAtATime) {
  auto second = OpenSdlScreen();
  ASSERT_FALSE(second.ok());
  EXPECT_EQ(second.error().message, "desktop screen: one is open already");
  screen_.reset();
  auto again = OpenSdlScreen();
  EXPECT_TRUE(again.ok()) << "once the first is gone";
}

}  // namespace
}  // namespace evap::e2e
