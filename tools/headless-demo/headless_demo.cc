// headless-demo: evapcalc at work where there is no desktop.  It starts the
// program on the headless screen, types the sample of the description page
// (oxygen 2.7 %, T10 53.5, T50 98.7, T90 165.3 °C) into the four boxes with
// Tab between them, clicks the calculate button, prints the result box's
// text and saves a picture of the whole window as PNG.
//
//     headless-demo [PNG]        default: evapcalc-window.png here
//
// Exit status 0 when the result box shows the sample's index, 571.35.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/gfx/png.h"
#include "platform/shell/process.h"
#include "resources/main_window_ids.h"
#include "tools/headless-demo/headless_program.h"

namespace {

using namespace evap;
namespace ids = resources;

constexpr const char* kSampleIndex = "571.35";

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: headless-demo [PNG]\n");
    return 2;
  }
  // Made absolute first: the program makes its own folder the current one.
  std::error_code failed;
  const std::filesystem::path picture =
      std::filesystem::absolute(argc == 2 ? argv[1] : "evapcalc-window.png", failed);
  if (failed) {
    std::fprintf(stderr, "headless-demo: %s\n", failed.message().c_str());
    return 2;
  }

  platform::PosixProcess process;
  tools::HeadlessProgram program(process, nullptr);
  platform::HeadlessScreen& screen = program.Screen();

  // Step 1: the caret starts in the oxygen box; the values go in with Tab
  // between them.
  const char* const sample[] = {"2.7", "53.5", "98.7", "165.3"};
  for (const char* value : sample) {
    if (value != sample[0]) screen.TypeKey(platform::Key::kTab);
    program.TypeKeys(value);
  }

  // Step 2: a click in the middle of the calculate button.
  const platform::Rect button = program.ScreenRectOf(ids::kCalculateButtonId);
  screen.Click({(button.left + button.right) / 2, (button.top + button.bottom) / 2});
  program.Run();

  // Step 3: what the result box shows, and the window as it is now.
  const std::string result = program.TextOf(ids::kResultEditBoxId);
  std::printf("DI for O2=2.7 T10=53.5 T50=98.7 T90=165.3: %s\n", result.c_str());
  if (const Status saved = platform::WritePng(program.WindowPicture(), picture); !saved) {
    std::fprintf(stderr, "headless-demo: %s\n", saved.error().message.c_str());
    return 1;
  }
  std::printf("The window: %s\n", picture.c_str());

  // Step 4: Esc closes the window and the program ends as on the desktop.
  const int status = program.CloseAndExit();
  if (status != 0) return status;
  return result == kSampleIndex ? 0 : 1;
}
