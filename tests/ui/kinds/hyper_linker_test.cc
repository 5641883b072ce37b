// The hyperlink box on the headless screen, with the recording shell: what
// it shows, how it follows the pointer, what a press opens and how the
// outcome of an opening that answers late comes back to the window.
#include "ui/kinds/hyper_linker.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/shell/desktop_entry.h"
#include "platform/text/gbk.h"
#include "resources/main_window_ids.h"
#include "resources/main_window_texts.h"
#include "resources/resources.h"
#include "tests/ui/kinds/kind_desk.h"
#include "ui/form/form_reader.h"
#include "ui/kinds/component_libraries.h"

namespace evap::ui {
namespace {

using platform::Colour;
using platform::Point;
using platform::Rect;
using Args = std::vector<std::string>;

constexpr Colour kBlue = Colour::Rgb(0, 0, 255);
constexpr Colour kLightBlue = Colour::Rgb(51, 153, 255);
constexpr Colour kDarkRed = Colour::Rgb(128, 0, 0);
// At 48,253 and 272 by 24 the rectangle spans x 48 to 320 and y 253 to 277; kOverBox is its
// centre, 48 + 136 = 184 and 253 + 12 = 265, and kAway at 10,10 lies outside it.
constexpr Rect kShopRect = Rect::Sized(48, 253, 272, 24);
constexpr Point kOverBox{184, 265};
constexpr Point kAway{10, 10};

// 店铺链接框's kind data as the embedded form holds it.
std::vector<std::uint8_t> ShopLinkBytes() {
  // The embedded form must hold exactly one window, and 店铺链接框 must be among its units; either
  // failure stops the test run through EVAP_CHECK rather than letting a test go on with empty
  // bytes.
  const Result<FormDescription> form = ReadFormDescription(resources::FormDescriptionBytes(), 1);
  EVAP_CHECK(form.ok() && form->windows.size() == 1);
  const std::optional<std::size_t> index = form->windows[0].FindUnit(resources::kShopLinkId);
  EVAP_CHECK(index.has_value());
  return form->windows[0].UnitAt(*index).kind_data;
}

std::string Gbk(std::string_view utf8) {
  return platform::Utf8ToGbk(utf8).value();
}

// Link kind 1 makes a press open the web address. The hover colour keeps red in the low byte, so
// 0x00FF9933 reads as red 0x33 = 51, green 0x99 = 153 and blue 0xFF = 255, which is kLightBlue.
HyperLinkerData WebLink(std::string address) {
  HyperLinkerData link;
  link.link_kind = 1;
  link.hover_colour = 0x00FF9933;
  link.caption = "Shop";
  link.web_address = std::move(address);
  return link;
}

platform::ProgramCommand EntryCommand(const std::string& exec) {
  // Builds a minimal desktop entry whose only line is Exec, so each fallback row controls exactly
  // how the browser command is laid out.
  auto command = platform::CommandOfDesktopEntry("[Desktop Entry]\nExec=" + exec + "\n");
  EVAP_CHECK(command.ok());
  return *command;
}

// A box at `rect` on `desk`, shown.
std::unique_ptr<Component> ShowBox(testing::KindDesk& desk, std::span<const std::uint8_t> bytes,
                                   Rect rect = kShopRect) {
  // Creation alone leaves the control hidden, as the core library test checks. The box is shown
  // and the desk run so that the first paint is on the screen before any pixel is counted.
  std::unique_ptr<Component> box = CreateHyperLinker(desk.Params(bytes, rect));
  EVAP_CHECK(box != nullptr);
  desk.windows.Show(box->Control(), platform::Visibility::kShown);
  desk.Run();
  return box;
}

// Handles the desk's messages once openings may be under way, counting the
// outcomes handled (each opening posts one message when it is done).  An
// outcome may arrive at any moment, so every message goes through here.
class OutcomePump {
 public:
  explicit OutcomePump(testing::KindDesk& desk) : desk_(desk) {}

  // Everything waiting now, without blocking.
  void Run() {
    // A non-blocking fetch returns nothing once the queue is empty, which ends the loop.
    while (std::optional<platform::Message> message = desk_.windows.Fetch(platform::Wait::kNo)) {
      Handle(*message);
    }
  }
  // Waits, handling messages, until `total` outcomes have been handled in
  // all; then handles what else waits.
  void AwaitOutcomes(int total) {
    // outcomes_ counts across the pump's whole life, so callers pass a running total (1, then 2)
    // rather than the number still to come.
    while (outcomes_ < total) {
      // A blocking fetch may still come back empty; the loop simply tries again until enough
      // outcomes are counted.
      if (auto message = desk_.windows.Fetch(platform::Wait::kBlock)) Handle(*message);
    }
    Run();
  }

 private:
  void Handle(const platform::Message& message) {
    // Every private message is counted as one outcome, whatever it carries, before it is handled
    // like any other message.
    if (std::holds_alternative<platform::PrivateMessage>(message.body)) ++outcomes_;
    // A message taken by PreTranslate is not dispatched as well.
    if (!desk_.windows.PreTranslate(message)) desk_.windows.Dispatch(message);
  }

  testing::KindDesk& desk_;
  int outcomes_ = 0;
};

class HyperLinkerTest : public ::testing::Test {
 protected:
  HyperLinkerTest() {
    // A tiny three-by-three cursor with its hot spot at the top left. The box is given this exact
    // shared object, so the test can compare pointers to tell whether the hand is showing.
    const std::string_view rows[] = {"#  ", "#.#", "###"};
    hand_ = std::make_shared<const platform::Cursor>(*platform::CursorFromRows(rows, {0, 0}));
    desk_.services.hand_pointer = hand_;
  }
  // Lets go of any answers the test left held, so no opening stays blocked on the shell once the
  // fixture is torn down.
  ~HyperLinkerTest() override { desk_.shell->ReleaseAll(); }

  std::unique_ptr<Component> Make(std::span<const std::uint8_t> bytes) {
    return ShowBox(desk_, bytes);
  }
  std::unique_ptr<Component> Make(const HyperLinkerData& data) { return Make(data.Encode()); }

  // Pixels of `colour` inside the shop rectangle on the screen.
  int Count(Colour colour) const {
    int count = 0;
    // Rows run from top inclusive to bottom exclusive, so all 272 × 24 = 6528 pixels of the box
    // are visited.
    for (int y = kShopRect.top; y < kShopRect.bottom; ++y) {
      for (int x = kShopRect.left; x < kShopRect.right; ++x) {
        if (desk_.screen.PixelAt(desk_.OnScreen({x, y})).SameRgb(colour)) ++count;
      }
    }
    return count;
  }
  // The one text colour the box shows now, of the three link colours.
  Colour TextColour() const {
    // The first colour found in more than 20 pixels wins, in the order blue, light blue, dark red.
    for (Colour colour : {kBlue, kLightBlue, kDarkRed}) {
      if (Count(colour) > 20) return colour;
    }
    // Returns a colour that is none of the three, so any expectation against a link colour fails
    // when no link colour shows.
    return Colour::Rgb(1, 2, 3);
  }

  void MoveTo(Point client) {
    desk_.screen.MovePointer(desk_.OnScreen(client));
    pump_.Run();
  }
  // A press and release over the box, long after any earlier one.
  void Click() {
    // Moving the clock 5000 ticks on keeps this press from pairing with an earlier one into a
    // double click, whose second press opens nothing.
    desk_.screen.AdvanceClock(platform::Ticks{5000});
    desk_.screen.Click(desk_.OnScreen(kOverBox));
    pump_.Run();
  }
  void AwaitOutcomes(int total) { pump_.AwaitOutcomes(total); }
  // Every opening under way holds the shell until it is done, so with the
  // answers held this counts the openings started.
  long ShellHolders() const { return desk_.shell.use_count(); }
  // Waits until the openings that have delivered their outcomes have also
  // let go of the shell, leaving `holders`.
  void AwaitOpeningsEnded(long holders) const {
    // Spins with yield rather than a message wait. An opening may give up the shell only after its
    // outcome has been posted and handled.
    while (ShellHolders() > holders)
      std::this_thread::yield();
  }

  testing::KindDesk desk_;
  // Members start in declaration order, so desk_ exists before pump_ and shell_ take references to
  // it.
  OutcomePump pump_{desk_};
  platform::RecordingShell& shell_ = *desk_.shell;
  std::shared_ptr<const platform::Cursor> hand_;
};

TEST_F(HyperLinkerTest, TheShopLinkFollowsThePointerAndTurnsDarkRedOnceOpened) {
  auto box = Make(ShopLinkBytes());
  EXPECT_EQ(desk_.windows.Text(box->Control()), Gbk(resources::kShopLinkCaption));
  EXPECT_EQ(TextColour(), kBlue);
  // More than half of the 6528 pixels, that is over 3264, must be button face for the background
  // to count.
  EXPECT_GT(Count(platform::kButtonFace), 272 * 24 / 2) << "on button face";

  MoveTo(kOverBox);
  EXPECT_EQ(TextColour(), kLightBlue);
  EXPECT_EQ(Count(kBlue), 0);
  // Both the cursor and the capture are checked while the pointer is over the box. Capture is how
  // the box learns that the pointer has left.
  EXPECT_EQ(desk_.screen.CurrentCursor(), hand_) << "the hand pointer over the box";
  EXPECT_EQ(desk_.windows.Capture(), box->Control()) << "to learn when the pointer leaves";

  Click();
  AwaitOutcomes(1);
  EXPECT_EQ(shell_.opened, Args{std::string(resources::kShopAddress)});
  // No handler was queried because the desktop opener succeeded; the fallback runs only after a
  // failure.
  EXPECT_TRUE(shell_.queried.empty()) << "the opener took it";
  // Even after a successful opening the hover colour wins while the pointer stays over the box;
  // dark red shows only once it leaves.
  EXPECT_EQ(TextColour(), kLightBlue) << "still under the pointer";

  MoveTo(kAway);
  EXPECT_EQ(TextColour(), kDarkRed);
  EXPECT_FALSE(desk_.windows.Capture());
  MoveTo({kAway.x + 1, kAway.y});  // the pointer shown changes at the next move
  EXPECT_NE(desk_.screen.CurrentCursor(), hand_);
}

TEST_F(HyperLinkerTest, TheSecondPressOfADoubleClickOpensNothing) {
  auto box = Make(ShopLinkBytes());
  // With answers held, every opening stays under way, so the shell's holder count tells how many
  // openings a gesture started.
  shell_.HoldAnswers();
  const long idle = ShellHolders();
  // The double click brings two presses within the double-click time, yet only one opening starts.
  desk_.screen.DoubleClick(desk_.OnScreen(kOverBox));
  pump_.Run();
  EXPECT_EQ(ShellHolders(), idle + 1) << "one opening";

  Click();
  EXPECT_EQ(ShellHolders(), idle + 2) << "a later press opens again";
  // Both openings are released together, so the total awaited is 2.
  shell_.ReleaseAll();
  AwaitOutcomes(2);
  EXPECT_EQ(shell_.opened, Args(2, std::string(resources::kShopAddress)));
}

TEST_F(HyperLinkerTest, PressingAndDraggingOffStillOpens) {
  auto box = Make(ShopLinkBytes());
  MoveTo(kOverBox);
  // The box already follows the pointer from the move above; the release then lands outside the
  // box.
  desk_.screen.PressButton(desk_.OnScreen(kOverBox));
  desk_.screen.MovePointer(desk_.OnScreen(kAway));
  desk_.screen.ReleaseButton(desk_.OnScreen(kAway));
  AwaitOutcomes(1);
  EXPECT_EQ(shell_.opened.size(), 1u);
  EXPECT_EQ(TextColour(), kDarkRed);
}

// The desktop may take seconds to decide; the window goes on meanwhile and
// shows the outcome when it comes.
TEST_F(HyperLinkerTest, ALateOpenerLeavesTheWindowResponsive) {
  auto box = Make(ShopLinkBytes());
  shell_.HoldAnswers();
  MoveTo(kOverBox);
  Click();
  // Waiting until the opener has really been called makes sure the moves below happen while the
  // opening is undecided, not before it starts.
  shell_.WaitForCalls(1);

  MoveTo(kAway);
  // The visited colour is not shown until an outcome arrives, so leaving shows the normal blue.
  EXPECT_EQ(TextColour(), kBlue) << "the pointer left while the opener decides";
  MoveTo(kOverBox);
  EXPECT_EQ(TextColour(), kLightBlue);
  MoveTo(kAway);

  shell_.ReleaseAnswers(1);
  AwaitOutcomes(1);
  EXPECT_EQ(TextColour(), kDarkRed) << "repainted when the opening succeeded";
}

TEST_F(HyperLinkerTest, AFailedOpeningShowsTheNormalColourAtTheNextRepaint) {
  auto box = Make(ShopLinkBytes());
  MoveTo(kOverBox);
  Click();
  // After the first opening succeeds, the box shows dark red once the pointer leaves, and the
  // assertion pins that down.
  AwaitOutcomes(1);
  MoveTo(kAway);
  ASSERT_EQ(TextColour(), kDarkRed);

  shell_.HoldAnswers();
  MoveTo(kOverBox);
  Click();
  MoveTo(kAway);
  EXPECT_EQ(TextColour(), kDarkRed) << "still the last outcome";
  // The desktop opener now fails and the recording shell has no browser handler, so the fallback
  // finds nothing either and the opening fails.
  shell_.open_result = Error{"xdg-open ended with status 3"};
  shell_.ReleaseAll();  // no default browser either (the recording shell's default)
  const int presented = desk_.screen.PresentCount();
  // This is a running total: the earlier success plus this failure make 2.
  AwaitOutcomes(2);
  // The fallback asked for the handler of text/html once, for the failed opening only.
  EXPECT_EQ(shell_.queried, Args{"text/html"});
  // A failure clears the visited flag but triggers no repaint, so the screen keeps dark red until
  // something else invalidates the box.
  EXPECT_EQ(desk_.screen.PresentCount(), presented) << "no repaint for a failure";
  EXPECT_EQ(TextColour(), kDarkRed);

  desk_.windows.Invalidate(box->Control());
  pump_.Run();
  EXPECT_EQ(TextColour(), kBlue);
}

TEST_F(HyperLinkerTest, EachOutcomeIsAppliedAsItArrives) {
  auto box = Make(ShopLinkBytes());
  shell_.HoldAnswers();
  // Two clicks in a row, each moving the clock on, start two separate openings, which both stay
  // held.
  Click();
  Click();
  shell_.WaitForCalls(2);
  MoveTo(kAway);

  // Releases only the first answer, which succeeds, and the box turns dark red.
  shell_.ReleaseAnswers(1);
  AwaitOutcomes(1);
  EXPECT_EQ(TextColour(), kDarkRed);

  // The remaining opening then fails. Outcomes are applied in arrival order, so this later failure
  // clears the visited flag set by the earlier success.
  shell_.open_result = Error{"refused"};
  shell_.ReleaseAll();
  AwaitOutcomes(2);
  desk_.windows.Invalidate(box->Control());
  pump_.Run();
  EXPECT_EQ(TextColour(), kBlue);
}

TEST_F(HyperLinkerTest, AnOutcomeAfterTheBoxIsGoneIsDropped) {
  auto box = Make(ShopLinkBytes());
  shell_.HoldAnswers();
  Click();
  shell_.WaitForCalls(1);
  // Taken while the opening holds the shell. The box's share is counted in this figure as well, as
  // the drop by one after the reset shows.
  const long with_box = ShellHolders();
  box.reset();  // nothing waits for the opener
  EXPECT_EQ(ShellHolders(), with_box - 1);
  // Handles what the box's going left pending, such as the pointer being released, so that
  // HasPending below sees only what the worker posts.
  desk_.windows.ProcessPendingMessages();  // the pointer as the box let go of it

  shell_.ReleaseAll();
  // The worker ends on its own; it lets go of the shell last of all.
  AwaitOpeningsEnded(with_box - 2);
  EXPECT_FALSE(desk_.windows.HasPending()) << "nothing posted for the box that is gone";
  // Destroying the box itself reports nothing; only a control destroyed under a living box is
  // reported, as the last test shows.
  EXPECT_TRUE(desk_.notifications.destroyed.empty());
}

// The fallback: the desktop's opener fails and the default web browser's
// desktop entry takes the target at its field code's place, as one argument
// whatever it holds.
TEST(HyperLinkerFallbackTest, TheWebBrowserTakesTheTargetAtItsFieldCode) {
  // The address holds quotes, spaces, a semicolon, command substitution, backticks and a pipe. The
  // test checks that it reaches both the opener and the browser as one untouched argument.
  const std::string nasty = "http://shop.example/?q=\"a b\";$(rm -rf ~)`id` 'x'|y";
  struct Row {
    std::string exec;
    Args started;
    const char* why;
  };
  // Each row gives an Exec line and the argument list expected. With no field code the target is
  // appended at the end. %i is dropped, while the arguments around %u are kept in place.
  const Row rows[] = {
      {"browser %u", {"browser", nasty}, "%u"},
      {"browser --new %U", {"browser", "--new", nasty}, "%U"},
      {"browser", {"browser", nasty}, "no field code"},
      {"browser %u --private %i", {"browser", nasty, "--private"}, "arguments after it"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // A fresh desk for each row keeps opened, queried and started from carrying over between rows.
    testing::KindDesk desk;
    desk.shell->open_result = Error{"xdg-open ended with status 3"};
    desk.shell->handler_result = EntryCommand(row.exec);
    auto box = ShowBox(desk, WebLink(nasty).Encode());
    desk.screen.Click(desk.OnScreen(kOverBox));
    OutcomePump(desk).AwaitOutcomes(1);
    EXPECT_EQ(desk.shell->opened, Args{nasty}) << "one argument, untouched";
    EXPECT_EQ(desk.shell->queried, Args{"text/html"});
    EXPECT_EQ(desk.shell->started, std::vector<Args>{row.started});
  }
}

TEST(HyperLinkerTargetTest, WhatAPressOpens) {
  struct Row {
    std::uint32_t link_kind;
    std::string email;
    std::string web;
    Args opened;
    const char* why;
  };
  // Kind 0 prefixes mailto: to the e-mail address; any other kind opens the web address. Stored
  // text is GBK and is passed on as UTF-8. A target starting with '-' opens nothing, yet an
  // outcome is still posted, since the await below completes.
  const Row rows[] = {
      {0,
       "someone@example.com",
       "http://a.example/",
       {"mailto:someone@example.com"},
       "kind 0: mailto the e-mail address"},
      {7, "", "http://a.example/", {"http://a.example/"}, "any kind but 0: the web address"},
      {1, "", Gbk("http://例子.example/店"), {"http://例子.example/店"}, "GBK becomes UTF-8"},
      {1, "", "-oProxyCommand=x", {}, "a target like an option is refused"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    testing::KindDesk desk;
    HyperLinkerData link = WebLink(row.web);
    link.link_kind = row.link_kind;
    link.email_address = row.email;
    auto box = ShowBox(desk, link.Encode());
    desk.screen.Click(desk.OnScreen(kOverBox));
    OutcomePump(desk).AwaitOutcomes(1);
    EXPECT_EQ(desk.shell->opened, row.opened);
    // started stays empty in every row because the default shell's opener succeeds, so no fallback
    // browser is ever started.
    EXPECT_TRUE(desk.shell->started.empty());
  }
}

// With link kind 0 and no e-mail address there is nothing to open: the press
// only clears the visited flag, which shows at the next repaint.
TEST_F(HyperLinkerTest, NothingToOpenOnlyClearsTheVisitedFlag) {
  auto box = Make(WebLink("http://a.example/"));
  const long idle = ShellHolders();
  Click();
  AwaitOutcomes(1);
  MoveTo(kAway);
  ASSERT_EQ(TextColour(), kDarkRed);
  // Waits for the first opening to let go of the shell, so the idle count is exact again before
  // the second press is checked.
  AwaitOpeningsEnded(idle);

  // Property 1 is the link kind. With kind 0 and an empty e-mail address there is no target.
  ASSERT_EQ(box->Write(1, std::int32_t{0}), WriteOutcome::kApplied);  // link kind 0
  shell_.HoldAnswers();
  Click();
  // Answers are held, so any opening started would still hold the shell and push the count above
  // idle.
  EXPECT_EQ(ShellHolders(), idle) << "no opening started";
  MoveTo(kAway);
  EXPECT_EQ(TextColour(), kBlue);
  EXPECT_EQ(shell_.opened.size(), 1u);
}

TEST_F(HyperLinkerTest, AnEmptyCaptionShowsTheTargetAddress) {
  HyperLinkerData mail;
  mail.email_address = "someone@example.com";
  mail.web_address = "http://web.example/";
  // The default link kind is 0 and the caption is empty, so the box shows the e-mail address. The
  // snapshot is compared with a box whose caption is that same address.
  auto box = Make(mail);
  const platform::Surface with_address = desk_.windows.Snapshot(desk_.parent);
  box.reset();

  HyperLinkerData captioned = mail;
  captioned.caption = mail.email_address;
  box = Make(captioned);
  EXPECT_TRUE(desk_.windows.Snapshot(desk_.parent) == with_address);
}

TEST_F(HyperLinkerTest, EmptyKindDataGivesTheDefaults) {
  auto box = Make(std::span<const std::uint8_t>{});
  EXPECT_EQ(box->Read(1), PropertyValue{std::int32_t{0}}) << "link kind: the e-mail address";
  // Colours keep red in the low byte: 0x00FF0000 is blue for normal and 0x00000080 is red 128 for
  // visited, matching kBlue and kDarkRed.
  EXPECT_EQ(box->Read(4), PropertyValue{std::int32_t{0x00FF0000}});
  EXPECT_EQ(box->Read(5), PropertyValue{std::int32_t{0x00000080}});
  EXPECT_EQ(box->Read(6), PropertyValue{std::int32_t{0x00D77800}}) << "the platform's highlight";
  EXPECT_EQ(box->Read(7), PropertyValue{std::int32_t{-16777216}}) << "button face";
  EXPECT_EQ(box->Read(9), PropertyValue{FontProperty{}});
  ASSERT_EQ(box->Write(0, TextProperty{"Mail us"}), WriteOutcome::kApplied);
  EXPECT_EQ(desk_.windows.Text(box->Control()), "Mail us");
  MoveTo(kOverBox);
  // The default hover colour is the platform highlight, so the hovered caption shows kSelection
  // pixels.
  EXPECT_GT(Count(platform::kSelection), 20) << "hot in the platform's highlight";
}

TEST(HyperLinkerKindDataTest, UnreadableKindDataRefusesTheBox) {
  testing::KindDesk desk;
  std::vector<std::uint8_t> version_2 = WebLink("http://a.example/").Encode();
  // The first byte is the version: 2 is refused while 0 is accepted. A missing last byte and the
  // two-byte {1, 0} are refused as well.
  version_2[0] = 2;
  std::vector<std::uint8_t> cut_short = WebLink("http://a.example/").Encode();
  cut_short.pop_back();
  for (const auto& bytes : {version_2, cut_short, std::vector<std::uint8_t>{1, 0}}) {
    EXPECT_EQ(CreateHyperLinker(desk.Params(bytes, kShopRect)), nullptr);
  }
  // A refused box must not leave a half-made child control under the parent.
  EXPECT_TRUE(desk.windows.Children(desk.parent).empty()) << "no control left behind";
  std::vector<std::uint8_t> version_0 = WebLink("http://a.example/").Encode();
  version_0[0] = 0;
  EXPECT_NE(CreateHyperLinker(desk.Params(version_0, kShopRect)), nullptr);
}

TEST(HyperLinkerKindDataTest, TheCoreLibraryHasTheKind) {
  testing::KindDesk desk;
  auto core = MakeCoreComponentLibrary(desk.services);
  ComponentLibrary* libraries[] = {core.get()};
  std::optional<FoundKind> found = FindKind(libraries, kHyperLinkerKind);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->entry->name, "HyperLinker");
  EXPECT_EQ(found->entry->focus, Focus::kNever);
  EXPECT_EQ(found->entry->state_flags, kHasControl);
  auto box = core->Create(*found->entry, desk.Params(ShopLinkBytes(), kShopRect));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(desk.windows.ClassName(box->Control()), "HyperLinker");
  // Creation through the library does not show the control; ShowBox does that for the fixture's
  // boxes.
  EXPECT_FALSE(desk.windows.IsVisible(box->Control())) << "the runtime shows it";
  EXPECT_TRUE(desk.windows.Style(box->Control()).clip_siblings);
}

TEST_F(HyperLinkerTest, PropertiesAndTheirWriteRules) {
  auto box = Make(WebLink("http://a.example/"));
  struct Row {
    std::uint32_t index;
    PropertyValue written;
    PropertyValue read;
    WriteOutcome outcome;
    const char* why;
  };
  // Link kind is clamped into 0 to 1 and border into 0 to 5, so 5 reads back as 1, -3 as 0, 9 as 5
  // and -1 as 0. The other writes read back unchanged.
  const Row rows[] = {
      {1, std::int32_t{5}, std::int32_t{1}, WriteOutcome::kApplied, "link kind above 1"},
      {1, std::int32_t{-3}, std::int32_t{0}, WriteOutcome::kApplied, "link kind below 0"},
      {2, TextProperty{"a@b.example"}, TextProperty{"a@b.example"}, WriteOutcome::kApplied,
       "e-mail address"},
      {3, TextProperty{"http://b.example/"}, TextProperty{"http://b.example/"},
       WriteOutcome::kApplied, "web address"},
      {4, std::int32_t{0x00112233}, std::int32_t{0x00112233}, WriteOutcome::kApplied, "normal"},
      {5, std::int32_t{0x00445566}, std::int32_t{0x00445566}, WriteOutcome::kApplied, "visited"},
      {6, std::int32_t{0x00778899}, std::int32_t{0x00778899}, WriteOutcome::kApplied, "hover"},
      {7, std::int32_t{0x00FFFFFF}, std::int32_t{0x00FFFFFF}, WriteOutcome::kApplied, "background"},
      {8, std::int32_t{9}, std::int32_t{5}, WriteOutcome::kApplied, "border above 5"},
      {8, std::int32_t{-1}, std::int32_t{0}, WriteOutcome::kApplied, "border below 0"},
      {9, FontProperty{FontBlock{}}, FontProperty{FontBlock{}}, WriteOutcome::kApplied, "font"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(box->Write(row.index, row.written), row.outcome);
    EXPECT_EQ(box->Read(row.index), row.read);
    ASSERT_TRUE(box->TypeOf(row.index).has_value());
    // The type reported for each index matches the type of the value read back, and index 10 has
    // no type at all.
    EXPECT_EQ(*box->TypeOf(row.index), TypeOf(row.read));
  }
  EXPECT_FALSE(box->TypeOf(10).has_value());
}

// Only what shows is painted again: an address while a caption shows is not.
TEST_F(HyperLinkerTest, WritesRepaintOnlyWhatShows) {
  auto box = Make(WebLink("http://a.example/"));
  int presented = desk_.screen.PresentCount();
  ASSERT_EQ(box->Write(3, TextProperty{"http://b.example/"}), WriteOutcome::kApplied);
  pump_.Run();
  // The caption is shown, so changing the web address presents nothing new.
  EXPECT_EQ(desk_.screen.PresentCount(), presented) << "the caption shows, not the address";

  // With red in the low byte, 0x000000FF is pure red, Rgb(255, 0, 0).
  ASSERT_EQ(box->Write(4, std::int32_t{0x000000FF}), WriteOutcome::kApplied);  // red
  pump_.Run();
  EXPECT_GT(Count(Colour::Rgb(255, 0, 0)), 20) << "a colour repaints";

  // Clearing the caption makes the box show its target address, so the next address write must
  // repaint.
  ASSERT_EQ(box->Write(0, TextProperty{""}), WriteOutcome::kApplied);
  pump_.Run();
  presented = desk_.screen.PresentCount();
  ASSERT_EQ(box->Write(3, TextProperty{"http://c.example/"}), WriteOutcome::kApplied);
  pump_.Run();
  EXPECT_GT(desk_.screen.PresentCount(), presented) << "now the address shows";
}

TEST_F(HyperLinkerTest, ANewBorderStyleShowsAtOnce) {
  auto box = Make(WebLink("http://a.example/"));
  ASSERT_EQ(box->Write(8, std::int32_t{5}), WriteOutcome::kApplied);
  pump_.Run();
  EXPECT_EQ(desk_.windows.WindowRect(box->Control()), kShopRect);
  // Border 5 keeps the window at 272 by 24 but takes one pixel from each side of the client area,
  // giving 270 by 22.
  EXPECT_EQ(desk_.windows.ClientRect(box->Control()), Rect::Sized(0, 0, 270, 22))
      << "inside the thin line";
  EXPECT_EQ(desk_.screen.PixelAt(desk_.OnScreen({kShopRect.left, kShopRect.top})),
            platform::kWindowFrame);
  ASSERT_EQ(box->Write(8, std::int32_t{1}), WriteOutcome::kApplied);
  // Border 1 takes two pixels from each side, giving 268 by 20, and the new size applies without a
  // pump.
  EXPECT_EQ(desk_.windows.ClientRect(box->Control()), Rect::Sized(0, 0, 268, 20))
      << "inside the sunken edge";
}

TEST_F(HyperLinkerTest, RecreateBuildsTheControlAnewInItsPlace) {
  auto box = Make(WebLink("http://a.example/"));
  const platform::WindowId old = box->Control();
  ASSERT_EQ(box->Write(8, std::int32_t{5}), WriteOutcome::kApplied);
  // Hovering before Recreate means the old control holds the capture when it is destroyed.
  MoveTo(kOverBox);
  box->Recreate();
  pump_.Run();
  EXPECT_FALSE(desk_.windows.Exists(old));
  ASSERT_TRUE(desk_.windows.Exists(box->Control()));
  EXPECT_TRUE(desk_.windows.IsVisible(box->Control()));
  EXPECT_EQ(desk_.windows.WindowRect(box->Control()), kShopRect);
  EXPECT_EQ(desk_.windows.ClientRect(box->Control()), Rect::Sized(0, 0, 270, 22))
      << "with the border style it has now";
  // Recreating replaces the control without reporting a destroyed unit.
  EXPECT_TRUE(desk_.notifications.destroyed.empty()) << "the box lives on";

  // The new control opens, and shows the outcome.
  Click();
  AwaitOutcomes(1);
  MoveTo(kAway);
  EXPECT_EQ(TextColour(), kDarkRed);
}

TEST_F(HyperLinkerTest, TheControlGoingIsReported) {
  auto box = Make(ShopLinkBytes());
  desk_.windows.Destroy(box->Control());
  // Destroying the control under a living box sends one report, carrying the desk's window and
  // component ids.
  EXPECT_EQ(desk_.notifications.destroyed,
            (std::vector<testing::RecordingNotifications::Unit>{
                {testing::kDeskWindowId, testing::kDeskComponentId}}));
  box.reset();
  // Resetting a box whose control is already gone adds no second report.
  EXPECT_EQ(desk_.notifications.destroyed.size(), 1u);

  auto other = Make(ShopLinkBytes());
  const platform::WindowId control = other->Control();
  other.reset();
  EXPECT_FALSE(desk_.windows.Exists(control)) << "the box takes its control with it";
  EXPECT_EQ(desk_.notifications.destroyed.size(), 1u) << "without a report";
}

}  // namespace
}  // namespace evap::ui
