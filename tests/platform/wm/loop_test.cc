// The message loop: painting, timers, posting across threads, quitting, the
// idle phase and destruction.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "tests/platform/wm/desk.h"

namespace evap::platform {
namespace {

// Each invalidation only marks area; desk.Run turns everything marked so far into one paint, and
// the expected region is the union of the marks clipped to the 100 x 100 client area.
TEST(LoopTest, InvalidationIsCoalescedIntoOnePaintFromTheLoop) {
  Desk desk;
  Probe* probe = nullptr;
  const WindowId top = desk.Add("top", {}, Rect::Sized(0, 0, 100, 100), kWhite, &probe);
  // The first Run paints the whole new window once, which is the baseline the later paint counts
  // build on.
  desk.Run();
  ASSERT_EQ(probe->paints, 1);
  EXPECT_EQ(probe->painted, Region(Rect::Sized(0, 0, 100, 100)));

  desk.windows.Invalidate(top, Rect::Sized(0, 0, 10, 10));
  desk.windows.Invalidate(top, Rect::Sized(5, 5, 10, 10));
  // This rect spans 90..140 each way, so clipping it to the 100 x 100 window leaves only the 10 x
  // 10 corner expected below.
  desk.windows.Invalidate(top, Rect::Sized(90, 90, 50, 50));  // partly outside
  EXPECT_EQ(probe->paints, 1) << "painting waits for the loop";
  desk.Run();
  EXPECT_EQ(probe->paints, 2);
  // The two overlapping marks (0,0)-(10,10) and (5,5)-(15,15) are expected as one union, and all
  // three marks arrive in the second paint rather than in three.
  EXPECT_EQ(probe->painted, Region(Rect::Sized(0, 0, 10, 10))
                                .Union(Region(Rect::Sized(5, 5, 10, 10)))
                                .Union(Region(Rect::Sized(90, 90, 10, 10))));
  desk.Run();
  EXPECT_EQ(probe->paints, 2) << "nothing marked, nothing painted";

  // Invalidate with no rect marks the whole window, and while the window is hidden the run must
  // not paint it.
  desk.windows.Show(top, Visibility::kHidden);
  desk.windows.Invalidate(top);
  desk.Run();
  EXPECT_EQ(probe->paints, 2) << "a hidden window is painted when it is shown";
  // Once the window is shown again, the next Run paints the mark left pending while it was hidden.
  desk.windows.Show(top, Visibility::kShown);
  desk.Run();
  EXPECT_EQ(probe->paints, 3);

  desk.windows.Invalidate(top, Rect::Sized(0, 0, 1, 1));
  // Update is expected to paint the marked area at once, without a Run.
  desk.windows.Update(top);
  EXPECT_EQ(probe->paints, 4) << "Update paints at once";
}

// Each case puts a 100 x 100 child at (10,10) in a 300 x 300 top, lets it paint once, clears the
// record, may mark a rect, resizes the child and checks what the second paint covers and that the
// child's pixels are still red.
TEST(LoopTest, ResizeRepaintsOnlyWhatIsNewUnlessTheClassRedrawsOnResize) {
  struct Case {
    const char* why;
    const char* class_name;
    EdgeStyle edges;
    Size size;                    // the new outer size; 100 x 100 before
    std::optional<Rect> pending;  // marked before the resize
    Region painted;               // none: not painted at all
  };
  // Going from 100 x 100 to 150 x 80 uncovers only the strip at x 100..150, y 0..80, in client
  // coordinates.
  const Region grown = Region(Rect::Sized(100, 0, 50, 80));
  // With the client edge, 154 x 84 outer leaves a 150 x 80 client, and the old client was 96 wide
  // (100 - 2 - 2), so the new strip starts at x 96 and is 54 wide. The pending rect (0,70,10,20)
  // is clipped to the new height 80, leaving 10 x 10.
  const Case cases[] = {
      {"grown: only the new strip", "Kept", {}, {150, 80}, std::nullopt, grown},
      {"grown with a 2-pixel edge: the client area lies 2 pixels in",
       "Kept",
       EdgeStyle{.client_edge = true},
       {154, 84},
       std::nullopt,
       Region(Rect::Sized(96, 0, 54, 80))},
      {"shrunk: nothing to paint", "Kept", {}, {60, 60}, std::nullopt, Region()},
      {"what was marked before stays marked",
       "Kept",
       {},
       {150, 80},
       Rect::Sized(0, 70, 10, 20),
       grown.Union(Region(Rect::Sized(0, 70, 10, 10)))},
      {"the class redraws on resize",
       "Redrawn",
       {},
       {150, 80},
       std::nullopt,
       Region(Rect::Sized(0, 0, 150, 80))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Desk desk;
    ClassStyle redraws;
    redraws.redraw_on_resize = true;
    ASSERT_TRUE(desk.windows.RegisterClass(ClassNamed("Kept", {}, kWhite)).ok());
    ASSERT_TRUE(desk.windows.RegisterClass(ClassNamed("Redrawn", redraws, kWhite)).ok());
    // The top window is green, so any part of the child left unpainted after the resize would fail
    // the red pixel checks.
    const WindowId top = desk.Add("top", {}, Rect::Sized(0, 0, 300, 300), kGreen);
    auto handler = std::make_unique<Probe>("child", kRed, nullptr);
    Probe& probe = *handler;
    WindowParams params = Params(c.class_name, Rect::Sized(10, 10, 100, 100), top);
    params.edges = c.edges;
    const WindowId child = *desk.windows.Create(params, std::move(handler));
    desk.Run();
    ASSERT_EQ(probe.paints, 1);
    // Clearing the record after the first paint leaves only what the resize causes to be painted.
    probe.painted = Region();
    // A mark made before the resize must survive it, clipped to the new size.
    if (c.pending) desk.windows.Invalidate(child, *c.pending);

    desk.windows.SetWindowRect(child, Rect::At({10, 10}, c.size));
    desk.Run();
    // An empty expected region means no second paint at all, so the count stays at 1.
    EXPECT_EQ(probe.paints, c.painted.IsEmpty() ? 1 : 2);
    EXPECT_EQ(probe.painted, c.painted);
    const Point client = desk.windows.ClientToScreen(child, {0, 0});
    const Rect area = desk.windows.ClientRect(child);
    // These points are the client origin, the last client pixel and (59,59), which lies inside
    // every case's client area, the 60 x 60 shrink included; red at all three shows that kept
    // content survived and new area was painted.
    for (Point p : {Point{0, 0}, Point{area.right - 1, area.bottom - 1}, Point{59, 59}}) {
      EXPECT_EQ(desk.screen.PixelAt(client + p), kRed)
          << "kept or painted at " << testing::PrintToString(p);
    }
  }
}

// A mark and a pointer move are both pending here; fetching without waiting must return the mouse
// event first and only then the paint request.
TEST(LoopTest, PaintWaitsUntilInputIsHandled) {
  Desk desk;
  Probe* probe = nullptr;
  const WindowId top = desk.Add("top", {}, Rect::Sized(0, 0, 100, 100), kWhite, &probe);
  desk.Run();
  desk.windows.Invalidate(top);
  desk.screen.MovePointer({5, 5});
  auto first = desk.windows.Fetch(Wait::kNo);
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(std::holds_alternative<MouseEvent>(first->body));
  auto second = desk.windows.Fetch(Wait::kNo);
  ASSERT_TRUE(second.has_value());
  EXPECT_TRUE(std::holds_alternative<PaintRequest>(second->body));
}

// The timer is driven only by the screen's clock, which the test advances by hand; the period is
// 100 ticks.
TEST(LoopTest, TimerFiresOnTheScreensClock) {
  Desk desk;
  const WindowId top = desk.Add("top", {}, Rect::Sized(0, 0, 10, 10), kWhite);
  desk.Run();
  const TimerId timer = desk.windows.SetTimer(top, Ticks{100});
  // After 99 ticks the timer is one tick short and must not fire.
  desk.screen.AdvanceClock(Ticks{99});
  desk.Run();
  EXPECT_TRUE(desk.TakeLog().empty());
  desk.screen.AdvanceClock(Ticks{1});
  desk.Run();
  EXPECT_EQ(desk.TakeLog(), (Log{"top timer"}));
  // 350 ticks is over three periods late, yet only one firing is expected, not one per missed
  // period.
  desk.screen.AdvanceClock(Ticks{350});
  desk.Run();
  EXPECT_EQ(desk.TakeLog(), (Log{"top timer"})) << "a late timer fires once, not three times";
  // One more period after the late firing brings exactly one more firing.
  desk.screen.AdvanceClock(Ticks{100});
  desk.Run();
  EXPECT_EQ(desk.TakeLog(), (Log{"top timer"}));
  // Once the timer is killed, nothing fires however far the clock runs.
  desk.windows.KillTimer(top, timer);
  desk.screen.AdvanceClock(Ticks{1000});
  desk.Run();
  EXPECT_TRUE(desk.TakeLog().empty());

  (void)desk.windows.SetTimer(top, Ticks{10});
  desk.windows.Destroy(top);
  // Dropping the destruction notice leaves the later check to see timer entries only.
  desk.TakeLog();
  desk.screen.AdvanceClock(Ticks{1000});
  desk.Run();
  EXPECT_TRUE(desk.TakeLog().empty()) << "a destroyed window's timers go with it";
}

// Forwards to a headless screen and tells another thread when the loop is
// about to block.
class WatchedScreen final : public Screen {
 public:
  Size ScreenSize() const override { return inner.ScreenSize(); }
  Ticks Now() const override { return inner.Now(); }
  Status PresentWindow(ScreenWindowId id, const ScreenWindowState& s, const Surface& p,
                       const Region& damage) override {
    return inner.PresentWindow(id, s, p, damage);
  }
  void MoveWindow(ScreenWindowId id, Point p) override { inner.MoveWindow(id, p); }
  void HideWindow(ScreenWindowId id) override { inner.HideWindow(id); }
  void MinimiseWindow(ScreenWindowId id) override { inner.MinimiseWindow(id); }
  void DestroyWindow(ScreenWindowId id) override { inner.DestroyWindow(id); }
  void RaiseWindow(ScreenWindowId id) override { inner.RaiseWindow(id); }
  void SetCursor(std::shared_ptr<const Cursor> c) override { inner.SetCursor(std::move(c)); }
  void SetPointerCapture(PointerCapture c) override { inner.SetPointerCapture(c); }
  void SetClipboardText(std::string_view t) override { inner.SetClipboardText(t); }
  std::string ClipboardText() const override { return inner.ClipboardText(); }
  std::optional<InputEvent> PollInput() override { return inner.PollInput(); }
  // The count is raised under the mutex and waiters are notified before the inner wait starts, so
  // the other thread is released just as the loop is about to block and its post must still end
  // that wait.
  void WaitForInput(std::optional<Ticks> deadline) override {
    {
      std::lock_guard lock(mutex);
      ++waits;
    }
    waiting.notify_all();
    inner.WaitForInput(deadline);
  }
  void Wake() override { inner.Wake(); }

  // Blocks the caller until WaitForInput has been entered at least once; the predicate covers
  // spurious wakeups and a notify that came before this wait began.
  void AwaitBlockedLoop() {
    std::unique_lock lock(mutex);
    waiting.wait(lock, [&] { return waits > 0; });
  }

  HeadlessScreen inner;
  std::mutex mutex;
  std::condition_variable waiting;
  // Number of WaitForInput calls so far, read and written only under mutex.
  int waits = 0;
};

// Only an int payload is acted on: the handler records its thread and posts a quit whose code is
// that int; any other payload is ignored.
struct QuitOnMessage : WindowHandler {
  void OnPrivateMessage(const PrivateMessage& m) override {
    if (const int* code = std::any_cast<int>(&m.payload)) {
      handled_on = std::this_thread::get_id();
      System().PostQuit(*code);
    }
  }
  std::thread::id handled_on;
};

// With one hidden window and nothing queued, Run blocks; the poster waits for that, posts 42, and
// the quit posted by the handler must make Run return 42.
TEST(LoopTest, PostFromAnotherThreadWakesTheBlockedLoop) {
  WatchedScreen screen;
  WindowSystem windows(screen);
  ASSERT_TRUE(windows.RegisterClass(ClassNamed("Hidden")).ok());
  auto handler = std::make_unique<QuitOnMessage>();
  QuitOnMessage* quit = handler.get();
  const WindowId window =
      *windows.Create(Params("Hidden", {}, {}, Visibility::kHidden), std::move(handler));

  std::thread poster([&] {
    screen.AwaitBlockedLoop();
    windows.Post(window, 42);
  });
  const int code = windows.Run();
  poster.join();
  EXPECT_EQ(code, 42);
  // The post came from another thread, but the handler must have run on the thread that called
  // Run.
  EXPECT_EQ(quit->handled_on, std::this_thread::get_id()) << "handled on the loop's own thread";
}

TEST(LoopTest, SendFromAnotherThreadWaitsUntilHandled) {
  WatchedScreen screen;
  WindowSystem windows(screen);
  ASSERT_TRUE(windows.RegisterClass(ClassNamed("Hidden")).ok());
  const WindowId window = *windows.Create(Params("Hidden", {}, {}, Visibility::kHidden),
                                          std::make_unique<QuitOnMessage>());
  bool delivered = false;
  bool stale_delivered = true;
  std::thread sender([&] {
    screen.AwaitBlockedLoop();
    // WindowId{} names no window, so the send must return false at once instead of waiting for a
    // handler that never runs.
    stale_delivered = windows.SendFromOtherThread(WindowId{}, 1);
    // QuitOnMessage turns -1 into a quit with code -1, which is why Run below returns -1 and this
    // send reports delivery.
    delivered = windows.SendFromOtherThread(window, -1);
  });
  EXPECT_EQ(windows.Run(), -1);
  sender.join();
  EXPECT_TRUE(delivered);
  EXPECT_FALSE(stale_delivered) << "no window, no delivery, and no endless wait";
}

TEST(LoopTest, QuitEndsTheLoopWithItsCodeAfterPostedMessages) {
  Desk desk;
  const WindowId top = desk.Add("top", {}, Rect::Sized(0, 0, 10, 10), kWhite);
  // The quit is posted before message 1, yet message 1 is still delivered, and the later
  // PostQuit(9) does not replace code 3.
  desk.windows.PostQuit(3);
  desk.windows.Post(top, 1);
  desk.windows.PostQuit(9);  // the first request stands
  EXPECT_EQ(desk.windows.Run(), 3);
  EXPECT_EQ(desk.TakeLog(), (Log{"top message 1"}));

  desk.windows.PostQuit(5);
  desk.windows.Post(top, 2);
  // This delivers message 2 but leaves the quit with code 5 queued, so the next Run ends at once
  // with 5.
  desk.windows.ProcessPendingMessages();
  EXPECT_EQ(desk.TakeLog(), (Log{"top message 2"}));
  EXPECT_EQ(desk.windows.Run(), 5) << "processing pending messages leaves the quit request queued";
}

TEST(LoopTest, IdlePhaseRunsWhileTheQueueIsEmpty) {
  Desk desk;
  const WindowId top = desk.Add("top", {}, Rect::Sized(0, 0, 10, 10), kWhite);
  struct Idle : IdleHandler {
    // Traced: calls 0 and 1 return true and go on, call 2 returns false and ends the phase but
    // posts message 7; that activity starts a new phase from 0, and call 1 of it posts the quit,
    // giving {0, 1, 2, 0, 1} and exit code 0.
    bool OnIdle(int count) override {
      counts.push_back(count);
      if (counts.size() == 3) windows->Post(top, 7);  // activity re-arms the idle phase
      if (counts.size() == 5) windows->PostQuit(0);
      return count < 2;
    }
    WindowSystem* windows = nullptr;
    WindowId top;
    std::vector<int> counts;
  } idle;
  idle.windows = &desk.windows;
  idle.top = top;
  EXPECT_EQ(desk.windows.Run(&idle), 0);
  EXPECT_EQ(idle.counts, (std::vector<int>{0, 1, 2, 0, 1}));
  EXPECT_EQ(desk.TakeLog(), (Log{"top message 7"}));
}

// Destroying top must notify right, inner, left, then top: each child is told before its parent,
// and afterwards none of the four ids exists.
TEST(LoopTest, DestructionNotifiesChildrenFirstAndLeavesNoWayBack) {
  Desk desk;
  const WindowId top = desk.Add("top", {}, Rect::Sized(0, 0, 100, 100), kWhite);
  const WindowId left = desk.Add("left", top, Rect::Sized(0, 0, 10, 10), kRed);
  const WindowId inner = desk.Add("inner", left, Rect::Sized(0, 0, 5, 5), kRed);
  const WindowId right = desk.Add("right", top, Rect::Sized(20, 0, 10, 10), kRed);
  desk.Run();
  desk.windows.Destroy(top);
  EXPECT_EQ(desk.TakeLog(),
            (Log{"right destroyed", "inner destroyed", "left destroyed", "top destroyed"}));
  for (WindowId gone : {top, left, inner, right}) {
    EXPECT_FALSE(desk.windows.Exists(gone));
  }
  // The slot is reused, but the old id still finds nothing.
  const WindowId fresh = desk.Add("fresh", {}, Rect::Sized(0, 0, 10, 10), kBlue);
  // The new window may reuse the slot, but its id must differ from top's.
  EXPECT_NE(fresh, top);
  // Calls made with the stale id must not reach the fresh window: its text stays empty, it stays
  // visible, and the stale id's rect is an empty Rect.
  desk.windows.SetText(top, "stale");
  desk.windows.Show(top, Visibility::kHidden);
  EXPECT_EQ(desk.windows.Text(fresh), "");
  EXPECT_TRUE(desk.windows.IsVisible(fresh));
  EXPECT_EQ(desk.windows.WindowRect(top), Rect{});
  desk.Run();
  // After the run the screen holds only the fresh window.
  EXPECT_EQ(desk.screen.Stacking().size(), 1u) << "the destroyed window left the screen";
}

// A probe that destroys another window when it hears of its own destruction,
// when it loses the focus, or when its handler is destroyed.
enum class Trigger { kNever, kDestroyedNotice, kFocusLost, kHandlerGone };

// Each override keeps Probe's logging and then destroys the victim if its trigger matches; with
// kNever it behaves as a plain Probe.
class Destroyer : public Probe {
 public:
  using Probe::Probe;
  ~Destroyer() override {
    if (trigger == Trigger::kHandlerGone) System().Destroy(victim);
  }
  void OnDestroyed() override {
    Probe::OnDestroyed();
    if (trigger == Trigger::kDestroyedNotice) System().Destroy(victim);
  }
  void OnFocusLost(WindowId next) override {
    Probe::OnFocusLost(next);
    if (trigger == Trigger::kFocusLost) System().Destroy(victim);
  }

  Trigger trigger = Trigger::kNever;
  // Stays WindowId{} until a test sets it, along with trigger.
  WindowId victim;
};

// top holds left (which holds inner) and right; all are destroyers.
struct Family : Desk {
  // The members index both ids and destroyers, because Make pushes into both in this creation
  // order.
  enum Member { kTop, kLeft, kInner, kRight };

  Family() {
    Make("top", {}, Rect::Sized(0, 0, 100, 100));
    Make("left", ids[kTop], Rect::Sized(0, 0, 50, 50));
    Make("inner", ids[kLeft], Rect::Sized(0, 0, 20, 20));
    Make("right", ids[kTop], Rect::Sized(50, 0, 50, 50));
    // Running once paints all four windows before any test begins.
    Run();
  }
  void Make(const std::string& name, WindowId parent, Rect rect) {
    auto handler = std::make_unique<Destroyer>(name, kRed, &log);
    destroyers.push_back(handler.get());
    WindowParams params = Params("Plain", rect, parent);
    params.frame.kind = FrameKind::kNone;
    ids.push_back(*windows.Create(params, std::move(handler)));
  }

  std::vector<WindowId> ids;
  std::vector<Destroyer*> destroyers;  // valid while their windows exist
};

// Each case arms one destroyer, destroys one member and checks the full notice log, which members
// still exist, and whether top's screen window remains.
TEST(LoopTest, HandlersMayDestroyAnyWindowWhileADestructionRuns) {
  using M = Family::Member;
  struct Case {
    const char* why;
    M destroyed;
    M armed;
    Trigger trigger;
    M victim;
    Log expected;
    std::vector<M> survivors;
  };
  // In the first case inner's notice destroys top, after which right, left and top are told, and
  // inner is not told a second time; in the fourth, destroying top already covers left, so the
  // nested Destroy adds no notice.
  const Case cases[] = {
      {"a child's notice destroys its top-level window",
       M::kInner,
       M::kInner,
       Trigger::kDestroyedNotice,
       M::kTop,
       {"inner destroyed", "right destroyed", "left destroyed", "top destroyed"},
       {}},
      {"a middle window's notice destroys its top-level window",
       M::kLeft,
       M::kLeft,
       Trigger::kDestroyedNotice,
       M::kTop,
       {"inner destroyed", "left destroyed", "right destroyed", "top destroyed"},
       {}},
      {"a notice destroys a sibling",
       M::kLeft,
       M::kLeft,
       Trigger::kDestroyedNotice,
       M::kRight,
       {"inner destroyed", "left destroyed", "right destroyed"},
       {M::kTop}},
      {"a notice destroys a parent already on its way out",
       M::kTop,
       M::kInner,
       Trigger::kDestroyedNotice,
       M::kLeft,
       {"right destroyed", "inner destroyed", "left destroyed", "top destroyed"},
       {}},
      {"the focus leaving destroys the top-level window",
       M::kLeft,
       M::kInner,
       Trigger::kFocusLost,
       M::kTop,
       {"inner focus lost", "top deactivated", "top focus lost", "right destroyed",
        "inner destroyed", "left destroyed", "top destroyed"},
       {}},
      {"a freed handler destroys a sibling",
       M::kRight,
       M::kRight,
       Trigger::kHandlerGone,
       M::kLeft,
       {"right destroyed", "inner destroyed", "left destroyed"},
       {M::kTop}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Family family;
    // For the focus case inner gets the focus first and that log is dropped; destroying left then
    // takes the focus from inner, whose handler destroys top, so focus and activation entries come
    // before any destroyed notice.
    if (c.trigger == Trigger::kFocusLost) {
      ASSERT_TRUE(family.windows.SetFocus(family.ids[M::kInner]));
      family.TakeLog();
    }
    family.destroyers[c.armed]->trigger = c.trigger;
    family.destroyers[c.armed]->victim = family.ids[c.victim];
    family.windows.Destroy(family.ids[c.destroyed]);
    EXPECT_EQ(family.TakeLog(), c.expected) << "each window hears of it once, children first";
    for (M m : {M::kTop, M::kLeft, M::kInner, M::kRight}) {
      // A member survives only if the case lists it.
      const bool survives = std::count(c.survivors.begin(), c.survivors.end(), m) != 0;
      EXPECT_EQ(family.windows.Exists(family.ids[m]), survives) << "member " << m;
    }
    family.Run();
    // Only top has a window on the screen, so the stacking holds one window exactly when top
    // survives.
    EXPECT_EQ(family.screen.Stacking().size(), c.survivors.empty() ? 0u : 1u);
  }
}

TEST(LoopTest, NothingIsAddedUnderAWindowBeingDestroyed) {
  Family family;
  const WindowId left = family.ids[Family::kLeft];
  const WindowId right = family.ids[Family::kRight];
  struct Adopter : WindowHandler {
    void OnDestroyed() override {
      // Here the parent is left, whose destruction is running, so both the new child and the move
      // of right under it must be refused.
      const WindowId parent = System().Parent(Self());
      *created = System().Create(Params("Plain", Rect::Sized(0, 0, 5, 5), parent)).ok();
      System().SetParent(stray, parent);
    }
    WindowId stray;
    bool* created = nullptr;
  };
  bool created = true;
  auto handler = std::make_unique<Adopter>();
  handler->stray = right;
  handler->created = &created;
  ASSERT_TRUE(
      family.windows.Create(Params("Plain", Rect::Sized(20, 20, 5, 5), left), std::move(handler))
          .ok());
  family.windows.Destroy(left);
  EXPECT_FALSE(created) << "a child of the window whose notice runs";
  // Right stays under top, and top's only child afterwards is right.
  EXPECT_EQ(family.windows.Parent(right), family.ids[Family::kTop]);
  EXPECT_EQ(family.windows.Children(family.ids[Family::kTop]), (std::vector<WindowId>{right}));
}

TEST(LoopTest, CreateRefusesUnknownClassesAndParents) {
  Desk desk;
  auto unknown = desk.windows.Create(Params("Nope", {}));
  ASSERT_FALSE(unknown.ok());
  // An unregistered class is refused with this exact message.
  EXPECT_EQ(unknown.error().message, "window class \"Nope\" is not registered");
  const WindowId top = desk.Add("top", {}, Rect::Sized(0, 0, 10, 10), kWhite);
  desk.windows.Destroy(top);
  // A destroyed window is refused as a parent.
  EXPECT_FALSE(desk.windows.Create(Params("Plain", {}, top)).ok());
  // Plain is already registered, since windows were created from it, so registering it again
  // fails, as does an empty class name.
  EXPECT_FALSE(desk.windows.RegisterClass(ClassNamed("Plain")).ok());
  EXPECT_FALSE(desk.windows.RegisterClass(ClassNamed("")).ok());
}

}  // namespace
}  // namespace evap::platform
