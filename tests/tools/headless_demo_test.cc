// headless-demo, as ./run starts it where there is no desktop: the sample's
// result on standard output and a picture of the whole window.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/gfx/png.h"
#include "platform/shell/process_runner.h"

namespace evap::tools {
namespace {

namespace fs = std::filesystem;

fs::path FreshFolder(const std::string& name) {
  const fs::path folder = fs::current_path() / "headless-demo-work" / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

TEST(HeadlessDemo, PrintsTheSamplesIndexAndSavesTheWholeWindow) {
  const fs::path picture = FreshFolder("sample") / "window.png";
  platform::PosixProcessRunner runner;
  std::string output;
  Result<int> status = runner.RunAndWait({EVAP_HEADLESS_DEMO, picture.string()}, &output);
  ASSERT_TRUE(status.ok()) << status.error().message;
  EXPECT_EQ(*status, 0) << output;
  EXPECT_EQ(output, "DI for O2=2.7 T10=53.5 T50=98.7 T90=165.3: 571.35\nThe window: " +
                        picture.string() + "\n");
  Result<platform::Surface> saved = platform::ReadPng(picture);
  ASSERT_TRUE(saved.ok()) << saved.error().message;
  EXPECT_EQ(saved->GetSize(), (platform::Size{420, 374})) << "the window, frame included";
}

// The program makes its own folder the current one: a relative path still
// names a file where the tool was started.
TEST(HeadlessDemo, ARelativePathIsTakenFromWhereTheToolStarted) {
  const fs::path folder = FreshFolder("relative");
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  platform::PosixProcessRunner runner;
  Result<int> status = runner.RunAndWait({EVAP_HEADLESS_DEMO, "here.png"}, nullptr);
  fs::current_path(before);
  ASSERT_TRUE(status.ok()) << status.error().message;
  EXPECT_EQ(*status, 0);
  EXPECT_TRUE(fs::exists(folder / "here.png"));
}

TEST(HeadlessDemo, APictureThatCannotBeWrittenFails) {
  const fs::path picture = FreshFolder("unwritable") / "no-such-folder" / "window.png";
  platform::PosixProcessRunner runner;
  Result<int> status = runner.RunAndWait({EVAP_HEADLESS_DEMO, picture.string()}, nullptr);
  ASSERT_TRUE(status.ok()) << status.error().message;
  EXPECT_EQ(*status, 1);
  EXPECT_FALSE(fs::exists(picture));
}

}  // namespace
}  // namespace evap::tools
