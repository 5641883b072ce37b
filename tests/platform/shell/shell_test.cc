// The real fork and exec path, with stub programs on PATH standing in for the
// desktop's tools.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/shell/process.h"
#include "platform/shell/xdg_shell.h"

namespace evap::platform {
namespace {

namespace fs = std::filesystem;

// Puts the stubs alone on PATH and gives them a fresh log; undoes it after.
class StubbedDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    saved_path_ = path != nullptr ? path : "";
    dir_ = fs::path(::testing::TempDir()) /
           ("evap_shell_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "applications");
    log_ = dir_ / "log";
    ::setenv("PATH", EVAP_STUB_DIR, 1);
    ::setenv("EVAP_STUB_LOG", log_.c_str(), 1);
    ::unsetenv("EVAP_STUB_STATUS");
    ::unsetenv("EVAP_STUB_DEFAULT");
    ::unsetenv("EVAP_STUB_HOLD_FD");
  }
  void TearDown() override { ::setenv("PATH", saved_path_.c_str(), 1); }

  std::vector<std::string> LogLines() const {
    std::ifstream in(log_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
    return lines;
  }

  std::shared_ptr<PosixProcessRunner> runner_ = std::make_shared<PosixProcessRunner>();
  fs::path dir_;
  fs::path log_;
  std::string saved_path_;
};

TEST_F(StubbedDesktop, OpenTargetPassesTheTargetAsOneArgument) {
  XdgShell shell(runner_, {dir_});
  const std::string nasty = "http://shop.example/?q=a b;rm -rf ~ `id` $(id) \"x\" 'y' | z";
  ASSERT_TRUE(shell.OpenTarget(nasty).ok());
  ASSERT_TRUE(shell.OpenTarget("mailto:someone@example.com").ok());
  EXPECT_EQ(LogLines(), (std::vector<std::string>{nasty, "mailto:someone@example.com"}));
}

TEST_F(StubbedDesktop, OpenTargetFailsUnlessTheHandlerSucceeds) {
  XdgShell shell(runner_, {dir_});
  ::setenv("EVAP_STUB_STATUS", "4", 1);
  const Status failed = shell.OpenTarget("http://a.example/");
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().message, "xdg-open http://a.example/ ended with status 4");

  EXPECT_FALSE(shell.OpenTarget("").ok());
  EXPECT_FALSE(shell.OpenTarget("--help").ok()) << "never an option to xdg-open";
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"http://a.example/"}));

  ::setenv("PATH", dir_.c_str(), 1);  // no xdg-open at all
  const Status missing = shell.OpenTarget("http://a.example/");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().message, "cannot start xdg-open: not found on PATH");
}

// On a desktop that xdg-open does not know, it runs the browser itself and
// ends only when the browser does; the opening must not wait for that.
TEST_F(StubbedDesktop, OpenTargetDoesNotWaitForAHandlerThatKeepsRunning) {
  // The stub runs until the write end of this pipe, kept here alone, closes.
  int hold[2];
  ASSERT_EQ(::pipe2(hold, O_CLOEXEC), 0);
  ASSERT_EQ(::fcntl(hold[0], F_SETFD, 0), 0);
  ::setenv("EVAP_STUB_HOLD_FD", std::to_string(hold[0]).c_str(), 1);
  ::setenv("EVAP_STUB_STATUS", "4", 1);  // how it ends at last does not count
  XdgShell shell(runner_, {dir_}, std::chrono::milliseconds(20));
  const Status opened = shell.OpenTarget("http://a.example/");
  ::close(hold[0]);
  errno = 0;
  const pid_t child = ::waitpid(-1, nullptr, WNOHANG);
  const int wait_error = errno;
  ::close(hold[1]);

  EXPECT_TRUE(opened.ok()) << opened.error().message;
  EXPECT_EQ(child, -1) << "the still running xdg-open is no child left to wait for";
  EXPECT_EQ(wait_error, ECHILD);
}

// A program started with SIGCHLD ignored (a setting that survives exec) has
// its children reaped by the system, so waiting for one cannot see its exit
// status; the runner must learn it all the same.
TEST_F(StubbedDesktop, ExitStatusIsKnownWhenSigchldIsIgnored) {
  struct sigaction ignore {
  }, saved{};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(::sigaction(SIGCHLD, &ignore, &saved), 0);
  XdgShell shell(runner_, {dir_});
  ::setenv("EVAP_STUB_STATUS", "4", 1);
  const Status failed = shell.OpenTarget("http://a.example/");
  ::setenv("EVAP_STUB_STATUS", "0", 1);
  const Status opened = shell.OpenTarget("http://b.example/");
  ::sigaction(SIGCHLD, &saved, nullptr);

  ASSERT_FALSE(failed.ok()) << "a failed opening is never taken for success";
  EXPECT_EQ(failed.error().message, "xdg-open http://a.example/ ended with status 4");
  EXPECT_TRUE(opened.ok()) << opened.error().message;
}

TEST_F(StubbedDesktop, DefaultHandlerCommandFromTheDesktopEntry) {
  XdgShell shell(runner_, {dir_ / "missing", dir_});
  std::ofstream(dir_ / "applications" / "evap-browser.desktop")
      << "[Desktop Entry]\nType=Application\nExec=evap-browser --new-window %u\n";
  ::setenv("EVAP_STUB_DEFAULT", "evap-browser.desktop", 1);
  auto command = shell.DefaultHandlerCommand("text/html");
  ASSERT_TRUE(command.ok()) << command.error().message;
  EXPECT_EQ(command->arguments, (std::vector<std::string>{"evap-browser", "--new-window"}));
  EXPECT_EQ(command->target_place, 2u);
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"query default text/html"}));

  struct Row {
    const char* answer;
    const char* message;
  };
  const Row rows[] = {
      {"", "no default handler for text/html"},
      {"gone.desktop", "desktop entry gone.desktop not found"},
      {"../../evil.desktop", "default handler \"../../evil.desktop\" is no desktop entry"},
      {"firefox", "default handler \"firefox\" is no desktop entry"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.answer);
    ::setenv("EVAP_STUB_DEFAULT", row.answer, 1);
    auto refused = shell.DefaultHandlerCommand("text/html");
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message, row.message);
  }
}

// Starts the command and answers the arguments the started program got: it
// writes them into a named pipe, and reading that to its end waits for it
// without any clock.
class StartedProgram : public StubbedDesktop {
 protected:
  void SetUp() override {
    StubbedDesktop::SetUp();
    fifo_ = dir_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo_.c_str(), 0600), 0);
    ::setenv("EVAP_STUB_FIFO", fifo_.c_str(), 1);
  }
  std::vector<std::string> ArgumentsReceived() const {
    std::ifstream in(fifo_);
    std::vector<std::string> arguments;
    for (std::string line; std::getline(in, line);)
      arguments.push_back(line);
    return arguments;
  }
  fs::path fifo_;
};

TEST_F(StartedProgram, StartProgramRunsWithoutAShell) {
  XdgShell shell(runner_, {dir_});
  const std::string target = "http://x.example/a;b`c`$(d) \"e\" 'f' | g";
  ASSERT_TRUE(shell.StartProgram({{"evap-recorder", "two words", "-x"}, 2}, target).ok());
  EXPECT_EQ(ArgumentsReceived(), (std::vector<std::string>{"two words", target, "-x"}));

  const fs::path plain = dir_ / "plain";
  std::ofstream(plain) << "not a program\n";
  ::chmod(plain.c_str(), 0700);
  struct Row {
    ProgramCommand command;
    std::string target;
    std::string message;
    const char* why;
  };
  const Row rows[] = {
      {{{"no-such-program"}, 1},
       "x",
       "cannot start no-such-program: not found on PATH",
       "not on PATH"},
      {{{}, 0}, "x", "command names no program", "no program"},
      {{{""}, 1}, "x", "command names no program", "an empty program"},
      {{{"evap-recorder"}, 1},
       "--help",
       "refused to open \"--help\"",
       "never an option to the program"},
      {{{plain.string()}, 1},
       "",
       "cannot start " + plain.string() + ": Exec format error",
       "a file that cannot be run fails at exec, and says why"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    const Status refused = shell.StartProgram(row.command, row.target);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message, row.message);
  }
}

// The whole fallback on the real path: the desktop entry xdg-mime names, its
// Exec line split, and the target handed over at the field code's place.
TEST_F(StartedProgram, TheDefaultHandlerGetsTheTargetAtItsFieldCode) {
  XdgShell shell(runner_, {dir_});
  std::ofstream(dir_ / "applications" / "evap-browser.desktop")
      << "[Desktop Entry]\nExec=evap-recorder --new-window %U --class \"Web Browser\" %i\n";
  ::setenv("EVAP_STUB_DEFAULT", "evap-browser.desktop", 1);
  auto command = shell.DefaultHandlerCommand("text/html");
  ASSERT_TRUE(command.ok()) << command.error().message;
  const std::string target = "http://x.example/?a=\"1 2\";$(touch x)";
  ASSERT_TRUE(shell.StartProgram(*command, target).ok());
  EXPECT_EQ(ArgumentsReceived(),
            (std::vector<std::string>{"--new-window", target, "--class", "Web Browser"}));
}

TEST(PosixProcessTest, ProgramPathAndCurrentDirectory) {
  PosixProcess process;
  auto path = process.ProgramPath();
  ASSERT_TRUE(path.ok()) << path.error().message;
  EXPECT_EQ(SplitProgramPath(*path).file_name, "platform_shell_tests");

  const std::string before = process.CurrentDirectory();
  const std::string folder = SplitProgramPath(*path).folder;
  ASSERT_TRUE(process.ChangeDirectory(folder).ok());
  EXPECT_EQ(fs::canonical(process.CurrentDirectory()), fs::canonical(folder));
  const Status missing = process.ChangeDirectory(folder + "/no-such-folder");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().message.find("No such file or directory"), std::string::npos);
  ASSERT_TRUE(process.ChangeDirectory(before).ok());
}

}  // namespace
}  // namespace evap::platform
