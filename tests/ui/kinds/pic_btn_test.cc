// The picture button on the headless screen: the calculate button of the
// embedded form on a page of its own, driven by injected mouse input.

#include "ui/kinds/pic_btn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/bmp.h"
#include "resources/main_window_ids.h"
#include "resources/resources.h"
#include "tests/ui/kinds/kind_desk.h"
#include "ui/form/form_reader.h"
#include "ui/form/pic_btn_data.h"
#include "ui/kinds/component_libraries.h"

namespace evap::ui {
namespace {

using platform::Colour;
using platform::Point;
using platform::Rect;
using platform::Surface;
using platform::WindowId;
using testing::KindDesk;

// The page window's background; Shows expects it wherever the picture is white, because those
// pixels are cut out of the button's shape and the page shows through.
constexpr Colour kPageColour = Colour::Rgb(236, 233, 216);
constexpr Colour kBlack = Colour::Rgb(0, 0, 0);
constexpr Colour kWhite = Colour::Rgb(255, 255, 255);
// The button's centre: with integer division, 91 / 2 = 45 and 26 / 2 = 13, so a press here lands
// well inside the pill.
constexpr Point kMiddle{45, 13};
// The button's size in pixels: Shows and ShapeHoldsThePillExactly walk exactly this area, and
// CoreLibraryCreatesIt builds the button at 91 x 26.
constexpr int kWidth = 91;
constexpr int kHeight = 26;
constexpr int kCutAway = 120;  // white pixels outside the pill

// Kind property indexes.
constexpr std::uint32_t kButtonType = 0;
constexpr std::uint32_t kSelected = 1;
constexpr std::uint32_t kNormalPicture = 2;
constexpr std::uint32_t kHotPicture = 3;
constexpr std::uint32_t kPressedPicture = 4;
// Index 5 is neither read nor written by these tests.
constexpr std::uint32_t kTransparentColour = 6;

// Reads the form description once, on the first call, into a function-local static, so the
// reference returned into its first window stays valid for the rest of the run; a failed read
// stops at EVAP_CHECK instead of failing a single test.
const Unit& CalculateButtonUnit() {
  static const Result<FormDescription> form =
      ReadFormDescription(resources::FormDescriptionBytes(), 1);
  EVAP_CHECK(form.ok());
  const WindowTemplate& window = form->windows[0];
  // FindUnit's result is dereferenced without a check, so the form must hold a unit with the
  // calculate button's id.
  return window.UnitAt(*window.FindUnit(resources::kCalculateButtonId));
}

// Decodes afresh on every call and returns a copy, so a test may change fields and Encode the
// result without touching the shared form data.
PicBtnData CalculateButton() {
  Result<PicBtnData> data = PicBtnData::Decode(CalculateButtonUnit().kind_data);
  EVAP_CHECK(data.ok());
  return *data;
}

Surface Decoded(const std::vector<std::uint8_t>& bytes) {
  Result<Surface> picture = platform::DecodeBmp(bytes);
  EVAP_CHECK(picture.ok());
  return *picture;
}

// Decoded once and shared by every test. The reference stays valid because the Surface is a
// function-local static.
const Surface& NormalPicture() {
  static const Surface picture = Decoded(CalculateButton().normal_picture);
  return picture;
}

const Surface& PressedPicture() {
  static const Surface picture = Decoded(CalculateButton().pressed_picture);
  return picture;
}

// A 24-bit BMP file of one colour.
std::vector<std::uint8_t> SolidBmp(int width, int height, Colour colour) {
  // Each BMP pixel row is padded up to a multiple of 4 bytes: width 91 gives 273 bytes, rounded to
  // 276, and width 10 gives 30 bytes, rounded to 32.
  const auto stride = static_cast<std::uint32_t>((width * 3 + 3) / 4 * 4);
  // The pixels follow 54 bytes of headers, a 14-byte file header and a 40-byte info header. For 10
  // x 5 the file is 54 + 32 * 5 = 214 bytes. Every byte starts at zero, which leaves the
  // compression field uncompressed.
  const std::uint32_t size = 54 + stride * static_cast<std::uint32_t>(height);
  std::vector<std::uint8_t> file(size, 0);
  // Writes the value little-endian, least significant byte first, as BMP header fields are stored.
  auto put32 = [&](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
      file[at + static_cast<std::size_t>(i)] = (value >> (8 * i)) & 0xFF;
  };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, size);
  // Offset 10 holds where the pixels start, 14 the info header's size, 18 and 22 the width and
  // height, 26 the plane count and 28 the bits per pixel.
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  // A positive height means rows are stored bottom-up; with a single colour the row order makes no
  // difference.
  put32(22, static_cast<std::uint32_t>(height));
  file[26] = 1;
  file[28] = 24;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t at =
          54 + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * 3;
      // BMP stores each pixel as blue, green, red.
      file[at] = colour.Blue();
      file[at + 1] = colour.Green();
      file[at + 2] = colour.Red();
    }
  }
  return file;
}

// The page beneath the button: a plain window that writes down the presses
// it gets.
class PageHandler final : public platform::WindowHandler {
 public:
  // The log is borrowed, not owned. The fixture's page_log is declared before desk, so it is
  // destroyed after the desk.
  explicit PageHandler(std::vector<std::string>* log) : log_(log) {}
  void OnMouse(const platform::MouseEvent& event) override {
    // Only presses are logged, at positions in the page's client area. The button's corner (0,0)
    // shows up as 119,186, so a press at button point (45,-40) logs 164,146.
    if (event.action == platform::MouseAction::kPress) {
      log_->push_back("page press " + std::to_string(event.position.x) + "," +
                      std::to_string(event.position.y));
    }
  }

 private:
  std::vector<std::string>* log_;
};

class PicBtnTest : public ::testing::Test {
 protected:
  // Every test starts with a visible 400 x 300 page at (5,5) inside desk.parent. The button is
  // made its child later, so presses that miss the button's shape land on the page and reach
  // page_log.
  PicBtnTest() {
    platform::WindowClass page_class;
    page_class.name = "TestPage";
    page_class.background = kPageColour;
    EXPECT_TRUE(desk.windows.RegisterClass(page_class).ok());
    platform::WindowParams params;
    params.class_name = "TestPage";
    params.parent = desk.parent;
    params.rect = Rect::Sized(5, 5, 400, 300);
    params.style.visible = true;
    // The Create result is dereferenced unchecked, so the class registration above has to succeed.
    page = *desk.windows.Create(params, std::make_unique<PageHandler>(&page_log));
  }

  // Creates the button at the calculate button's place on the page and
  // shows it; false when the kind data is refused.
  bool Make(const std::vector<std::uint8_t>& kind_data, bool disabled = false) {
    // Params is handed the fixture's own copy of the kind data rather than the caller's vector.
    bytes = kind_data;
    const Unit& unit = CalculateButtonUnit();
    // The unit's rectangle from the form places the button on the page where the form puts it.
    CreateParams params =
        desk.Params(bytes, Rect::Sized(unit.left, unit.top, unit.width, unit.height),
                    resources::kCalculateButtonId);
    // Replaces the parent that Params chose, so the button lives on the page window.
    params.parent = page;
    params.disabled = disabled;
    button = CreatePicBtn(params);
    // A null component means the kind data was refused;
    // RefusesVersionsAboveOneAndBytesEndingInsideAField relies on this false return.
    if (!button) return false;
    desk.windows.Show(button->Control(), platform::Visibility::kShown);
    // Runs the desk so the first paint reaches the screen before any pixel check.
    desk.Run();
    return true;
  }
  void MakeCalculateButton(bool disabled = false) {
    // An ASSERT_TRUE inside a helper returns only from the helper, so the calling test goes on
    // after a failed Make.
    ASSERT_TRUE(Make(CalculateButtonUnit().kind_data, disabled));
  }

  // A point of the button on the screen.
  Point At(Point client) const { return desk.windows.ClientToScreen(button->Control(), client); }

  // Every pixel of the button on the screen is the picture's, and the page
  // shows where the picture is white.
  ::testing::AssertionResult Shows(const Surface& picture) const {
    // Compares the whole 91 x 26 area and stops at the first pixel that differs, reporting its
    // place and both values in hex.
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const Colour drawn = picture.At({x, y});
        // The picture's white is matched with SameRgb, while the screen pixel has to equal the
        // expected colour under !=.
        const Colour expected = drawn.SameRgb(kWhite) ? kPageColour : drawn;
        const Colour seen = desk.screen.PixelAt(At({x, y}));
        if (seen != expected) {
          return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << std::hex
                                               << seen.Pixel() << ", expected " << expected.Pixel();
        }
      }
    }
    return ::testing::AssertionSuccess();
  }

  // Counts every event the desk's notifications recorded, whatever its kind.
  std::size_t Clicks() const { return desk.notifications.events.size(); }

  std::vector<std::string> page_log;
  KindDesk desk;
  WindowId page;
  std::vector<std::uint8_t> bytes;
  // Declared last, so it is destroyed first, before desk and the page.
  std::unique_ptr<Component> button;
};

TEST_F(PicBtnTest, HoveringChangesNothing) {
  MakeCalculateButton();
  ASSERT_TRUE(Shows(NormalPicture()));
  // A snapshot of the whole screen, so a repaint with any other picture anywhere would show up.
  const Surface before = desk.screen.Screenshot();
  desk.screen.MovePointer(At(kMiddle));
  desk.Run();
  EXPECT_EQ(desk.screen.Screenshot(), before) << "no hot picture: the normal one stays";
  // (45,60) is below the 26-pixel-high button, so this move leaves it.
  desk.screen.MovePointer(At({45, 60}));
  desk.Run();
  EXPECT_FALSE(desk.windows.Capture()) << "leaving lets go of the pointer";
  EXPECT_EQ(desk.screen.Screenshot(), before);
  EXPECT_EQ(Clicks(), 0u);
}

TEST_F(PicBtnTest, PressShowsPressedPictureAndReleaseClicksOnce) {
  MakeCalculateButton();
  // The press alone; the click comes only from the release.
  desk.screen.PressButton(At(kMiddle));
  desk.Run();
  EXPECT_TRUE(Shows(PressedPicture()));
  EXPECT_EQ(Clicks(), 0u) << "the press alone does not click";
  EXPECT_EQ(desk.windows.Capture(), button->Control());

  desk.screen.ReleaseButton(At(kMiddle));
  desk.Run();
  EXPECT_TRUE(Shows(NormalPicture()));
  ASSERT_EQ(Clicks(), 1u);
  // window_id is the desk's form window id and component_id the calculate button's; the event is 0
  // with no arguments.
  const EventRecord& click = desk.notifications.events[0];
  EXPECT_EQ(click.window_id, testing::kDeskWindowId);
  EXPECT_EQ(click.component_id, resources::kCalculateButtonId);
  EXPECT_EQ(click.event, 0);
  EXPECT_EQ(click.argument_count, 0u);
  EXPECT_EQ(desk.windows.Capture(), button->Control()) << "the pointer rests on it: hot again";
  desk.screen.MovePointer(At({45, 60}));
  desk.Run();
  EXPECT_FALSE(desk.windows.Capture()) << "let go once the pointer leaves";
}

TEST_F(PicBtnTest, DraggingOffAndReleasingThereDoesNotClick) {
  MakeCalculateButton();
  desk.screen.PressButton(At(kMiddle));
  // Moving off while the button is held shows the normal picture but keeps the capture. The
  // release off the button still reaches it, and it does not count as a click.
  desk.screen.MovePointer(At({45, 60}));
  desk.Run();
  EXPECT_TRUE(Shows(NormalPicture()));
  EXPECT_EQ(desk.windows.Capture(), button->Control()) << "held while the button is down";
  desk.screen.ReleaseButton(At({45, 60}));
  desk.Run();
  EXPECT_TRUE(Shows(NormalPicture()));
  EXPECT_EQ(Clicks(), 0u);
  EXPECT_FALSE(desk.windows.Capture());
}

TEST_F(PicBtnTest, DraggingBackOnShowsPressedAndTheReleaseClicks) {
  MakeCalculateButton();
  desk.screen.PressButton(At(kMiddle));
  desk.screen.MovePointer(At({45, 60}));
  desk.Run();
  // (60,10) is back inside the pill, so the press that is still held shows the pressed picture
  // again.
  desk.screen.MovePointer(At({60, 10}));
  desk.Run();
  EXPECT_TRUE(Shows(PressedPicture()));
  desk.screen.ReleaseButton(At({60, 10}));
  desk.Run();
  EXPECT_TRUE(Shows(NormalPicture()));
  EXPECT_EQ(Clicks(), 1u);
}

TEST_F(PicBtnTest, PressElsewhereThenMovingOnAndReleasingClicks) {
  MakeCalculateButton();
  // The press begins 40 pixels above the button, so the page logs it. The pointer then moves onto
  // the button with the mouse still down.
  desk.screen.PressButton(At({45, -40}));
  desk.screen.MovePointer(At(kMiddle));
  desk.Run();
  EXPECT_EQ(page_log, std::vector<std::string>{"page press 164,146"});
  EXPECT_TRUE(Shows(PressedPicture())) << "the button does not ask where the press began";
  desk.screen.ReleaseButton(At(kMiddle));
  desk.Run();
  EXPECT_EQ(Clicks(), 1u);
}

TEST_F(PicBtnTest, DoubleClickClicksTwiceWithoutShowingTheSecondPress) {
  MakeCalculateButton();
  desk.screen.Click(At(kMiddle));
  desk.screen.PressButton(At(kMiddle));  // at the same moment: a double click
  desk.Run();
  // The first click's release has already clicked once. The second press neither clicks nor shows
  // the pressed picture, and its release gives the second click.
  EXPECT_EQ(Clicks(), 1u);
  EXPECT_TRUE(Shows(NormalPicture())) << "the second press shows no pressed picture";
  desk.screen.ReleaseButton(At(kMiddle));
  desk.Run();
  EXPECT_EQ(Clicks(), 2u);
}

TEST_F(PicBtnTest, CutAwayCornerBelongsToThePageBeneath) {
  MakeCalculateButton();
  // The corner pixel is white in the picture, so the page colour shows there.
  EXPECT_EQ(desk.screen.PixelAt(At({0, 0})), kPageColour);
  desk.screen.Click(At({0, 0}));
  // (90,25) is the opposite corner, the last pixel of 91 x 26. It logs 209,211, which is 119 + 90
  // and 186 + 25.
  desk.screen.Click(At({90, 25}));
  desk.Run();
  EXPECT_EQ(page_log, (std::vector<std::string>{"page press 119,186", "page press 209,211"}));
  EXPECT_EQ(Clicks(), 0u);
  EXPECT_TRUE(Shows(NormalPicture()));
}

TEST_F(PicBtnTest, CornerIsOffTheButtonButAReleaseThereStillClicks) {
  MakeCalculateButton();
  desk.screen.PressButton(At(kMiddle));
  desk.screen.MovePointer(At({0, 0}));
  desk.Run();
  EXPECT_TRUE(Shows(NormalPicture())) << "the pointer over a corner is off the button";
  // The corner lies outside the shape but inside the rectangle, and a release there still clicks.
  desk.screen.ReleaseButton(At({0, 0}));
  desk.Run();
  EXPECT_EQ(Clicks(), 1u) << "a release counts by the button's rectangle";
  EXPECT_TRUE(Shows(NormalPicture()));
}

TEST_F(PicBtnTest, ShapeHoldsThePillExactly) {
  MakeCalculateButton();
  int hits = 0;
  // Scans a 2-pixel margin around the button too, so the shape is checked to end exactly at the
  // button's edges.
  for (int y = -2; y < kHeight + 2; ++y) {
    for (int x = -2; x < kWidth + 2; ++x) {
      const bool in_shape = desk.windows.WindowFromPoint(At({x, y})) == button->Control();
      const bool on_pill = x >= 0 && y >= 0 && x < kWidth && y < kHeight &&
                           !NormalPicture().At({x, y}).SameRgb(kWhite);
      EXPECT_EQ(in_shape, on_pill) << x << "," << y;
      hits += in_shape ? 1 : 0;
    }
  }
  // 91 x 26 = 2366 pixels, less the 120 cut away, gives 2246 points that hit the button.
  EXPECT_EQ(hits, kWidth * kHeight - kCutAway);
}

TEST_F(PicBtnTest, DisabledButtonNeverClicksAndShowsTheNormalPicture) {
  MakeCalculateButton(/*disabled=*/true);
  EXPECT_TRUE(Shows(NormalPicture()));
  // A click followed by a double click: three presses, and none of them may click.
  desk.screen.Click(At(kMiddle));
  desk.screen.DoubleClick(At(kMiddle));
  desk.Run();
  EXPECT_EQ(Clicks(), 0u);
  EXPECT_TRUE(Shows(NormalPicture()));

  // Disabled while pressed: back to normal, and the release clicks nothing.
  desk.windows.Enable(button->Control(), platform::Enablement::kEnabled);
  // Enabled again, a press shows the pressed picture; the button is then disabled while still
  // held.
  desk.screen.PressButton(At(kMiddle));
  desk.Run();
  ASSERT_TRUE(Shows(PressedPicture()));
  desk.windows.Enable(button->Control(), platform::Enablement::kDisabled);
  desk.screen.ReleaseButton(At(kMiddle));
  desk.Run();
  EXPECT_TRUE(Shows(NormalPicture()));
  // Disabling the button while it is held also lets go of the capture.
  EXPECT_FALSE(desk.windows.Capture());
  EXPECT_EQ(Clicks(), 0u);
}

TEST_F(PicBtnTest, DisabledPictureShowsWhileDisabled) {
  PicBtnData data = CalculateButton();
  // A solid grey disabled picture with no white anywhere, so no part of the shape is cut.
  data.disabled_picture = SolidBmp(kWidth, kHeight, Colour::Rgb(128, 128, 128));
  ASSERT_TRUE(Make(data.Encode(), /*disabled=*/true));
  EXPECT_EQ(desk.screen.PixelAt(At({0, 0})), Colour::Rgb(128, 128, 128))
      << "the grey picture has no white: nothing is cut";
  // Enabling switches to the normal picture, and its white corners are cut again.
  desk.windows.Enable(button->Control(), platform::Enablement::kEnabled);
  desk.Run();
  EXPECT_TRUE(Shows(NormalPicture())) << "the shape follows the picture on show";
}

TEST_F(PicBtnTest, EmptyKindDataIsABlackRectangleThatStillClicks) {
  // Empty kind data is accepted, with every field at its default.
  ASSERT_TRUE(Make({}));
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      ASSERT_EQ(desk.screen.PixelAt(At({x, y})), kBlack) << x << "," << y;
    }
  }
  // One pixel beyond each side is the page, so the black fills exactly the button's rectangle.
  EXPECT_EQ(desk.screen.PixelAt(At({-1, 0})), kPageColour);
  EXPECT_EQ(desk.screen.PixelAt(At({kWidth, 0})), kPageColour);
  // The corner is black, not white, so it belongs to the button and the click counts.
  desk.screen.Click(At({0, 0}));
  desk.Run();
  EXPECT_EQ(Clicks(), 1u);
  // The defaults are a push button (type 0) with the button-face colour as the transparent colour.
  EXPECT_EQ(std::get<std::int32_t>(button->Read(kButtonType)), 0);
  EXPECT_EQ(std::get<std::int32_t>(button->Read(kTransparentColour)),
            static_cast<std::int32_t>(kButtonFaceColour));
}

TEST_F(PicBtnTest, PictureSmallerThanTheButtonLeavesBlack) {
  PicBtnData data;
  // A 10 x 5 red picture on the 91 x 26 button: (9,4) is its last pixel, and (10,4) and (9,5) are
  // the first pixels past it.
  data.normal_picture = SolidBmp(10, 5, Colour::Rgb(255, 0, 0));
  ASSERT_TRUE(Make(data.Encode()));
  EXPECT_EQ(desk.screen.PixelAt(At({9, 4})), Colour::Rgb(255, 0, 0));
  EXPECT_EQ(desk.screen.PixelAt(At({10, 4})), kBlack);
  EXPECT_EQ(desk.screen.PixelAt(At({9, 5})), kBlack);
}

TEST_F(PicBtnTest, UndecodablePicturesCountAsAbsent) {
  PicBtnData data = CalculateButton();
  data.pressed_picture = {'B', 'M', 0, 0, 0};           // shorter than 6 bytes
  data.hot_picture = std::vector<std::uint8_t>(80, 7);  // no image file
  ASSERT_TRUE(Make(data.Encode()));
  // With an undecodable pressed picture, a press falls back to the normal picture.
  desk.screen.PressButton(At(kMiddle));
  desk.Run();
  EXPECT_TRUE(Shows(NormalPicture())) << "no pressed picture: the normal one";
  // The stored bytes read back unchanged, even though they could not be decoded.
  EXPECT_EQ(std::get<BinaryProperty>(button->Read(kPressedPicture)).bytes, data.pressed_picture)
      << "kept as stored";
}

TEST_F(PicBtnTest, ToggleButtonFlipsOnEachRelease) {
  PicBtnData data = CalculateButton();
  // Type 1 makes a toggle button.
  data.button_type = 1;
  ASSERT_TRUE(Make(data.Encode()));
  // This press is released at the top of the first loop step.
  desk.screen.PressButton(At(kMiddle));
  desk.Run();
  EXPECT_TRUE(Shows(NormalPicture())) << "a press does nothing";
  EXPECT_FALSE(desk.windows.Capture());

  // Each step is one release, with the selection expected after it and the picture that should
  // then show.
  struct Step {
    bool selected;
    const Surface* picture;
    const char* why;
  };
  const Step steps[] = {{true, &PressedPicture(), "first release selects"},
                        {false, &NormalPicture(), "second release unselects"},
                        {true, &PressedPicture(), "third release selects again"}};
  std::size_t clicks = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.why);
    desk.screen.ReleaseButton(At(kMiddle));
    desk.screen.MovePointer(At({50, 14}));  // no hover on a toggle button
    desk.Run();
    EXPECT_EQ(Clicks(), ++clicks);
    EXPECT_EQ(std::get<bool>(button->Read(kSelected)), step.selected);
    EXPECT_TRUE(Shows(*step.picture));
    // Pressed again so that the next step's release has a press to finish; the last step leaves
    // the button pressed.
    desk.screen.PressButton(At(kMiddle));
  }
}

TEST_F(PicBtnTest, SelectedToggleButtonStartsPressed) {
  PicBtnData data = CalculateButton();
  data.button_type = 1;
  // A toggle button that starts selected shows the pressed picture at once.
  data.selected = 1;
  ASSERT_TRUE(Make(data.Encode()));
  EXPECT_TRUE(Shows(PressedPicture()));
  EXPECT_TRUE(std::get<bool>(button->Read(kSelected)));
}

TEST_F(PicBtnTest, KeysDoNothing) {
  MakeCalculateButton();
  // The focus is forced onto the button, and the keys still do nothing.
  ASSERT_TRUE(desk.windows.SetFocus(button->Control()));
  for (platform::Key key : {platform::Key::kSpace, platform::Key::kEnter}) {
    desk.screen.TypeKey(key);
  }
  desk.Run();
  EXPECT_EQ(Clicks(), 0u);
  EXPECT_TRUE(Shows(NormalPicture()));
}

TEST_F(PicBtnTest, RefusesVersionsAboveOneAndBytesEndingInsideAField) {
  const std::vector<std::uint8_t> full = CalculateButton().Encode();
  // The first count bytes of the full encoding, which cuts the data at a chosen offset.
  auto first = [&](std::size_t count) {
    return std::vector<std::uint8_t>(full.begin(), full.begin() + static_cast<long>(count));
  };
  PicBtnData version2 = CalculateButton();
  version2.version = 2;
  std::vector<std::uint8_t> picture_too_long = first(20);
  picture_too_long[16] = 0xFF;  // the normal picture claims 255 bytes, 4 remain
  // Only four bytes follow the claimed length, far fewer than 255.
  picture_too_long.insert(picture_too_long.end(), {1, 2, 3, 4});
  struct Row {
    std::vector<std::uint8_t> kind_data;
    bool made;
    const char* why;
  };
  // A cut exactly between fields is accepted, with defaults for the rest. A cut inside a field, a
  // version above 1 or a length running past the end is refused.
  const Row rows[] = {
      {{}, true, "empty: every default"},
      {first(8), true, "ends between two fields"},
      {first(16), true, "ends before the pictures"},
      {version2.Encode(), false, "version 2"},
      {first(2), false, "ends inside the version"},
      {first(10), false, "ends inside ButtonType"},
      {first(18), false, "ends inside the normal picture's length"},
      {first(100), false, "ends inside the normal picture"},
      {picture_too_long, false, "a length running past the kind data"},
      {first(full.size() - 1), false, "one byte short of the disabled picture's length"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(Make(row.kind_data), row.made);
    // Dropped after each row, so every Make starts with no button.
    button.reset();
  }
}

TEST_F(PicBtnTest, WritingButtonTypeClamps) {
  MakeCalculateButton();
  struct Row {
    std::int32_t written;
    std::int32_t read;
    const char* why;
  };
  // A value written above 1 reads back as 1, and one below 0 reads back as 0.
  const Row rows[] = {{7, 1, "above 1: a toggle button"},
                      {-3, 0, "below 0: a push button"},
                      {1, 1, "1: a toggle button"},
                      {0, 0, "0: a push button"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(button->Write(kButtonType, row.written), WriteOutcome::kApplied);
    EXPECT_EQ(std::get<std::int32_t>(button->Read(kButtonType)), row.read);
    const std::size_t before = Clicks();
    desk.screen.Click(At(kMiddle));
    // Moved off after the click, so the next row's click starts with no hover.
    desk.screen.MovePointer(At({45, 60}));
    desk.Run();
    EXPECT_EQ(Clicks(), before + 1);
    EXPECT_EQ(std::get<bool>(button->Read(kSelected)), row.read == 1)
        << "only a toggle button flips on its click";
    (void)button->Write(kSelected, false);
  }
}

TEST_F(PicBtnTest, WritingSelectedSetsTheLookWithoutAnEvent) {
  MakeCalculateButton();
  (void)button->Write(kSelected, true);
  desk.Run();
  EXPECT_TRUE(Shows(NormalPicture())) << "a push button shows no selection";
  // Turning the push button into a toggle button shows the selection that was written earlier.
  ASSERT_EQ(button->Write(kButtonType, 1), WriteOutcome::kApplied);
  desk.Run();
  EXPECT_TRUE(Shows(PressedPicture())) << "as a toggle button it is selected";
  (void)button->Write(kSelected, false);
  desk.Run();
  EXPECT_TRUE(Shows(NormalPicture()));
  // None of these writes produced an event.
  EXPECT_EQ(Clicks(), 0u);
}

TEST_F(PicBtnTest, WritingAPictureRepaintsOnlyWhenItCouldBeOnShow) {
  MakeCalculateButton();
  const Colour kRed = Colour::Rgb(255, 0, 0);
  const Colour kGreen = Colour::Rgb(0, 255, 0);
  // An unchanged PresentCount after the writes means nothing new was presented.
  const int presents = desk.screen.PresentCount();
  (void)button->Write(kHotPicture, BinaryProperty{SolidBmp(kWidth, kHeight, kRed)});
  (void)button->Write(kPressedPicture, BinaryProperty{SolidBmp(kWidth, kHeight, kGreen)});
  desk.Run();
  EXPECT_EQ(desk.screen.PresentCount(), presents) << "neither is on show in the normal state";
  EXPECT_TRUE(Shows(NormalPicture()));

  // The hot picture shows on hover; the solid red has no white, so even the corner shows it.
  desk.screen.MovePointer(At(kMiddle));
  desk.Run();
  EXPECT_EQ(desk.screen.PixelAt(At({0, 0})), kRed) << "the hot picture, with nothing cut";
  desk.screen.PressButton(At(kMiddle));
  desk.Run();
  EXPECT_EQ(desk.screen.PixelAt(At({0, 0})), kGreen);

  (void)button->Write(kNormalPicture, BinaryProperty{SolidBmp(kWidth, kHeight, kBlack)});
  // The normal picture's write is stored and reads back, but the pressed picture stays on show.
  desk.Run();
  EXPECT_EQ(std::get<BinaryProperty>(button->Read(kNormalPicture)).bytes,
            SolidBmp(kWidth, kHeight, kBlack));
  EXPECT_EQ(desk.screen.PixelAt(At({0, 0})), kGreen) << "the pressed picture is still on show";
}

TEST_F(PicBtnTest, WritingTheTransparentColourReshapesWhenItChanges) {
  MakeCalculateButton();
  (void)button->Write(kTransparentColour, static_cast<std::int32_t>(kButtonFaceColour));
  desk.Run();
  // With kButtonFaceColour as the transparent colour, the white corner is no longer cut: it shows
  // white and hits the button.
  EXPECT_EQ(desk.screen.PixelAt(At({0, 0})), kWhite) << "nothing is cut any more";
  EXPECT_EQ(desk.windows.WindowFromPoint(At({0, 0})), button->Control());

  // Writing the same value a second time must not repaint.
  const int presents = desk.screen.PresentCount();
  (void)button->Write(kTransparentColour, static_cast<std::int32_t>(kButtonFaceColour));
  desk.Run();
  EXPECT_EQ(desk.screen.PresentCount(), presents) << "the same value changes nothing";

  (void)button->Write(kTransparentColour, 0x00FFFFFF);
  desk.Run();
  // 0x00FFFFFF brings back the cut corners of the normal look and reads back as written.
  EXPECT_TRUE(Shows(NormalPicture()));
  EXPECT_EQ(std::get<std::int32_t>(button->Read(kTransparentColour)), 0x00FFFFFF);
}

TEST_F(PicBtnTest, ReportsItsControlGoingButNotItsOwnDestruction) {
  MakeCalculateButton();
  // Destroying the component while its control still exists reports nothing.
  button.reset();
  EXPECT_TRUE(desk.notifications.destroyed.empty());

  MakeCalculateButton();
  // Destroying the page takes its child control with it. That loss is reported once, with the form
  // window's id and the button's id.
  desk.windows.Destroy(page);
  EXPECT_EQ(desk.notifications.destroyed,
            (std::vector<testing::RecordingNotifications::Unit>{
                {testing::kDeskWindowId, resources::kCalculateButtonId}}));
  EXPECT_FALSE(desk.windows.Exists(button->Control()));
}

TEST_F(PicBtnTest, ClickHandlerMayDestroyTheButton) {
  MakeCalculateButton();
  // The handler destroys the button's control from inside the click notification.
  desk.notifications.on_event = [&](EventRecord&) { desk.windows.Destroy(button->Control()); };
  desk.screen.Click(At(kMiddle));
  // Mapped before Run, while the control still exists.
  const Point middle = At(kMiddle);
  desk.Run();
  EXPECT_EQ(Clicks(), 1u);
  EXPECT_EQ(desk.notifications.destroyed.size(), 1u);
  // Once the control is destroyed, the page shows through at the old middle.
  EXPECT_EQ(desk.screen.PixelAt(middle), kPageColour);
}

TEST_F(PicBtnTest, RecreateTakesTheOldControlsPlace) {
  MakeCalculateButton();
  const WindowId old = button->Control();
  // The press leaves the old control holding the capture when Recreate runs.
  desk.screen.PressButton(At(kMiddle));
  desk.Run();
  button->Recreate();
  desk.Run();
  EXPECT_FALSE(desk.windows.Exists(old));
  EXPECT_NE(button->Control(), old);
  EXPECT_TRUE(desk.notifications.destroyed.empty()) << "the old control goes without a word";
  // The new control sits on the same page as the old one.
  EXPECT_EQ(desk.windows.Parent(button->Control()), page);
  EXPECT_TRUE(Shows(PressedPicture()))
      << "the old control let the capture go: the new one sees the left button held over it";
  desk.screen.ReleaseButton(At(kMiddle));
  // A release and then a full click: two clicks in all.
  desk.screen.Click(At(kMiddle));
  desk.Run();
  EXPECT_EQ(Clicks(), 2u) << "the release over it clicks, and so does a new click";
}

TEST_F(PicBtnTest, CoreLibraryCreatesIt) {
  // Finds the kind through the core library instead of calling CreatePicBtn.
  const std::unique_ptr<ComponentLibrary> core = MakeCoreComponentLibrary(desk.services);
  ComponentLibrary* const libraries[] = {core.get()};
  const std::optional<FoundKind> found = FindKind(libraries, 0x0001002D);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->entry->name, "PicBtn");
  EXPECT_EQ(found->entry->focus, Focus::kNever);
  EXPECT_EQ(found->entry->state_flags, kHasControl);
  bytes = CalculateButtonUnit().kind_data;
  // Created in the parent that Params chooses, at (10,10) and 91 x 26, not on the page.
  button = core->Create(*found->entry, desk.Params(bytes, Rect::Sized(10, 10, 91, 26)));
  ASSERT_TRUE(button);
  desk.windows.Show(button->Control(), platform::Visibility::kShown);
  desk.screen.Click(At(kMiddle));
  desk.Run();
  EXPECT_EQ(Clicks(), 1u);
}

}  // namespace
}  // namespace evap::ui
