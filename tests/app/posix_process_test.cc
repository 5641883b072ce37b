// The runtime with the real Linux process: the move to the program's folder
// and the exit status of a runtime error as the system reports it.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/program.h"
#include "platform/shell/process.h"
#include "resources/main_window_ids.h"
#include "tests/app/runtime_harness.h"

namespace evap::app::testing {
namespace {

// Starts from the temporary folder so that the runtime's move to the program's folder shows as a
// change; the working directory belongs to the whole process, so the last step puts it back for
// the tests that follow.
TEST(PosixProcessTest, TheRealProcessMovesToTheProgramsFolder) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  platform::PosixProcess posix;
  RuntimeHarness h;
  Runtime runtime(MakeProgramDescriptor(h.libraries),
                  {.windows = h.windows, .process = posix, .error_box = h.error_box});
  runtime.InitializeRuntime();
  ASSERT_TRUE(h.error_box.shown.empty());
  // /proc/self/exe is the Linux link to the running executable, here the test binary, so its
  // folder and file name are what the runtime must report.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(std::filesystem::current_path(), program.parent_path());
  EXPECT_EQ(runtime.ProgramFileName(), program.filename().string());
  std::filesystem::current_path(before);
}

TEST(PosixProcessTest, TheProcessEndsWithStatus255AfterARuntimeError) {
  // The threadsafe style re-executes the test binary for the child instead of only forking it, so
  // the child starts without the parent's threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The LoadWindow call is the step expected to end in a runtime error; the child must then exit
  // with status 255, and the empty pattern accepts anything it writes to stderr.
  EXPECT_EXIT(
      {
        RuntimeHarness h;
        platform::PosixProcess posix;
        Runtime runtime(MakeProgramDescriptor(h.libraries),
                        {.windows = h.windows, .process = posix, .error_box = h.error_box});
        runtime.InitializeRuntime();
        runtime.LoadWindow(0x52010002);
      },
      ::testing::ExitedWithCode(255), "");
}

}  // namespace
}  // namespace evap::app::testing
