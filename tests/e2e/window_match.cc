/*
 * Checks that the desktop shows a window exactly as the headless model does. FramesToCome runs the
 * model's clock forward and collects each distinct picture its window shows. WaitUntilShownAs then
 * polls the X server's window geometry and full screenshots until the window sits at the model's
 * bounds and the cut-out matches one of those pictures. If the settle time runs out, it explains
 * the mismatch and leaves the evidence in the work folder.
 */
#include "tests/e2e/window_match.h"

#include <algorithm>
#include <chrono>

#include "platform/gfx/canvas.h"
#include "platform/gfx/golden.h"
#include "platform/gfx/png.h"
#include "tests/e2e/child_process.h"
#include "tests/e2e/desktop_tools.h"

namespace evap::e2e {
namespace {

using namespace evap::platform;

// How long WaitUntilShownAs keeps polling before it gives up and reports.
constexpr std::chrono::seconds kSettle{10};

// The new surface has the area's size, and its (0, 0) is the area's top-left corner on `from`.
Surface Cut(const Surface& from, const Rect& area) {
  Surface part(area.GetSize());
  Canvas(part).DrawSurface({0, 0}, from, area);
  return part;
}

std::string Text(const Rect& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") " +
         std::to_string(r.Width()) + " x " + std::to_string(r.Height());
}

}  // namespace

std::vector<Surface> FramesToCome(HeadlessScreen& screen, WindowSystem& windows, WindowId top) {
  std::vector<Surface> frames{windows.Snapshot(top)};
  // Twelve steps of 100 ms cover 1.2 s of model time. A frame is kept only if it is new, so a
  // window with a blinking caret yields its two phases and a still window yields one.
  for (int step = 0; step < 12; ++step) {
    screen.AdvanceClock(std::chrono::milliseconds(100));
    windows.ProcessPendingMessages();
    Surface frame = windows.Snapshot(top);
    if (std::find(frames.begin(), frames.end(), frame) == frames.end()) {
      frames.push_back(std::move(frame));
    }
  }
  return frames;
}

Status WaitUntilShownAs(const std::string& window, const Rect& bounds,
                        const std::vector<Surface>& frames, const std::filesystem::path& work,
                        const std::string& what) {
  Surface shown;
  Rect geometry;
  // Each try takes a fresh geometry query and screenshot. A failure of either counts as not ready
  // yet rather than as an error.
  const bool same = PollUntil(kSettle, [&] {
    Result<Rect> place = WindowGeometry(window);
    Result<Surface> screen = Screenshot(work / "screen.png");
    if (!place || !screen) return false;
    geometry = *place;
    shown = Cut(*screen, bounds);
    return geometry == bounds && std::find(frames.begin(), frames.end(), shown) != frames.end();
  });
  if (same) return {};
  // Placement is reported before pixels, since a cut from the wrong place says nothing about the
  // drawing.
  if (geometry != bounds) {
    return Error{what + ": the desktop has the window at " + Text(geometry) + ", the model at " +
                 Text(bounds)};
  }
  const std::filesystem::path name = work / (what + ".png");
  // The model's first frame is written as the golden image, so MatchGolden can compare the last
  // cut against it and leave its outputs in `work`.
  if (const Status written = WritePng(frames.front(), name); !written) return written;
  const Status matched = MatchGolden(shown, name, work);
  // If MatchGolden accepts the cut, the pixels are a picture outside `frames`. Otherwise
  // MatchGolden's own message is passed on.
  return Error{what + ": " +
               (matched.ok() ? "a caret phase the model never shows" : matched.error().message)};
}

}  // namespace evap::e2e
