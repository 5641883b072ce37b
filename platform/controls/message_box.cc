/*
 * Builds and runs a modal message box. LayOutMessageBox turns the request and the screen size into
 * every rectangle, and ModalMessageBox uses them to create the box window, whose handler is
 * MessageBoxWindow, with a PushButton child. The box window, the button's callback and the
 * ModalMessageBox object share one heap bool. A button click, Enter, Esc, a close request or
 * destruction sets it. RunUntilDismissed pumps messages until the flag is set, then destroys the
 * window, so the constructor must have created the windows first.
 */
#include "platform/controls/message_box.h"

#include <algorithm>

#include "platform/controls/push_button.h"
#include "platform/controls/stop_icon.h"
#include "platform/font/draw_text.h"

namespace evap::platform {
namespace {

constexpr const char* kClassName = "#MessageBox";
constexpr int kIconSize = 32;
constexpr int kPadding = 24;  // around the icon and the text
constexpr int kIconGap = 12;  // between the icon and the text
constexpr int kStripPadding = 11;
constexpr Size kButtonSize{75, 23};
constexpr int kMinimumClientWidth = 180;
constexpr int kCaptionRoom = 70;  // the close button and the space around the caption

// Measuring and painting both use this format, so the painted text fills exactly the measured
// rectangle; literal access keys make "&" in a message show as it is.
constexpr TextFormat kTextFormat{.lines = LineMode::kWordWrap, .access_keys = AccessKeys::kLiteral};

const std::string& OkLabel() {
  static const std::string label = "\xC8\xB7\xB6\xA8";  // 确定
  return label;
}

// The window: the white area, the icon, the text and the strip; the button
// is a child window of its own.
class MessageBoxWindow final : public WindowHandler {
 public:
  MessageBoxWindow(MessageBoxRequest request, MessageBoxLayout layout,
                   std::shared_ptr<bool> dismissed)
      : request_(std::move(request)), layout_(layout), dismissed_(std::move(dismissed)) {
    // For kNone, icon_ stays an empty Surface, and OnPaint then skips the blend.
    if (request_.icon == MessageBoxIcon::kStop) icon_ = StopIcon(kIconSize);
  }

  void OnPaint(Canvas& canvas) override {
    // The white fill goes first and the strip over its bottom part, so the strip keeps the button
    // face colour.
    canvas.FillRect(Rect::At({0, 0}, layout_.client), Colour::Rgb(255, 255, 255));
    canvas.FillRect(layout_.strip, System().Values().button_face);
    if (!icon_.IsEmpty()) canvas.BlendSurface(layout_.icon.Origin(), icon_);
    DrawText(canvas, *DefaultFont(), request_.text_gbk, layout_.text, kTextFormat,
             Colour::Rgb(0, 0, 0));
  }
  KeyResult PreTranslateKey(WindowId, const KeyEvent& key) override {
    // Only a key-down of Enter or Escape without Ctrl or Alt dismisses; Shift is allowed, and
    // every other key, key-ups included, passes on, so Space still reaches the button.
    const bool dismissing = key.key == Key::kEnter || key.key == Key::kEscape;
    if (key.action != KeyAction::kDown || !dismissing || key.modifiers.ctrl || key.modifiers.alt) {
      return KeyResult::kNotHandled;
    }
    *dismissed_ = true;
    return KeyResult::kHandled;
  }
  CloseAction OnCloseRequest() override {
    *dismissed_ = true;
    // The handler only raises the flag; RunUntilDismissed destroys the window once its loop sees
    // it.
    return CloseAction::kKeep;  // the loop destroys it
  }
  // A box destroyed from outside also ends the loop.
  void OnDestroyed() override { *dismissed_ = true; }

 private:
  MessageBoxRequest request_;
  MessageBoxLayout layout_;
  // Shared with ModalMessageBox and the button's callback, so the flag lives as long as any of
  // them.
  std::shared_ptr<bool> dismissed_;
  Surface icon_;
};

void RegisterClasses(WindowSystem& windows) {
  // Called on every construction; each class is registered only the first time, and a failed
  // registration stops the program through EVAP_CHECK.
  PushButton::RegisterClass(windows);
  if (windows.IsClassRegistered(kClassName)) return;
  WindowClass box;
  box.name = kClassName;
  EVAP_CHECK(windows.RegisterClass(std::move(box)).ok());
}

FrameStyle BoxFrame() {
  FrameStyle frame;
  frame.kind = FrameKind::kFixed;
  frame.system_menu = false;  // no icon in the title bar
  return frame;
}

}  // namespace

// Steps: 1. the text, wrapped at three fifths of the screen; 2. the white
// area around the icon and the text, the text in the middle of the icon's
// height when it is lower; 3. the strip with the button at the right; 4.
// the frame around it all, centred on the screen.
MessageBoxLayout LayOutMessageBox(const MessageBoxRequest& request, Size screen) {
  // Worked example on a 1920-pixel-wide screen with the stop icon: text_left = 24 + 32 + 12 = 68
  // and wrap = 1152 - 68 - 24 = 1060. A 15-pixel text is shorter than the icon, so content = 32
  // and the text top = 24 + (32 - 15) / 2 = 32. The strip then starts at 24 + 32 + 24 = 80 and is
  // 23 + 22 = 45 high, which makes the client 125 high.
  MessageBoxLayout layout;
  const Font& font = *DefaultFont();
  const bool has_icon = request.icon != MessageBoxIcon::kNone;
  const int text_left = has_icon ? kPadding + kIconSize + kIconGap : kPadding;
  // The 180-pixel floor keeps the wrap width positive on small screens: on a 200-pixel screen, 3/5
  // gives 120, so 180 is used and wrap = 180 - 68 - 24 = 88.
  const int wrap = std::max(kMinimumClientWidth, screen.width * 3 / 5) - text_left - kPadding;
  const Size text = MeasureText(font, request.text_gbk, kTextFormat, wrap);
  const int content = std::max(has_icon ? kIconSize : 0, text.height);
  if (has_icon) layout.icon = Rect::Sized(kPadding, kPadding, kIconSize, kIconSize);
  layout.text =
      Rect::Sized(text_left, kPadding + (content - text.height) / 2, text.width, text.height);
  const int strip_top = kPadding + content + kPadding;
  const int strip_height = kButtonSize.height + 2 * kStripPadding;
  // The client is widened to fit the caption plus the close button, so the title is not cut off
  // even for a short text.
  const int caption = TextWidth(font, request.caption_gbk) + kCaptionRoom;
  layout.client = {std::max({text_left + text.width + kPadding, kMinimumClientWidth, caption}),
                   strip_top + strip_height};
  layout.strip = Rect{0, strip_top, layout.client.width, layout.client.height};
  // The button sits at the strip's right: for a 400-wide client it spans x 314 to 389 and y 91 to
  // 114 when the strip starts at 80.
  layout.button = Rect::Sized(layout.client.width - kStripPadding - kButtonSize.width,
                              strip_top + kStripPadding, kButtonSize.width, kButtonSize.height);
  // Frame thickness is found by laying out a 100 x 100 window; whatever the frame takes from it is
  // added to the wanted client size to give the outer size.
  const FrameLayout frame = LayoutFrame({100, 100}, WindowLevel::kTopLevel, BoxFrame(), {});
  const Size outer{layout.client.width + 100 - frame.client.Width(),
                   layout.client.height + 100 - frame.client.Height()};
  // Centred, with integer division rounding the origin down.
  layout.window = Rect::Sized((screen.width - outer.width) / 2, (screen.height - outer.height) / 2,
                              outer.width, outer.height);
  return layout;
}

// The order matters: the classes are registered before any creation, the box is created before the
// button that names it as parent, and the focus is set after activation.
ModalMessageBox::ModalMessageBox(WindowSystem& windows, const MessageBoxRequest& request)
    : windows_(windows), dismissed_(std::make_shared<bool>(false)) {
  RegisterClasses(windows);
  const MessageBoxLayout layout = LayOutMessageBox(request, windows.Values().screen_size);
  WindowParams params;
  params.class_name = kClassName;
  params.text = request.caption_gbk;
  params.rect = layout.window;
  params.frame = BoxFrame();
  params.style.visible = true;
  Result<WindowId> box =
      windows.Create(params, std::make_unique<MessageBoxWindow>(request, layout, dismissed_));
  EVAP_CHECK(box.ok());
  window_ = *box;
  WindowParams button;
  button.class_name = PushButton::kClassName;
  button.parent = window_;
  button.rect = layout.button;
  button.style.visible = true;
  button.style.tab_stop = true;
  // The lambda holds its own reference to the flag rather than to this object.
  std::shared_ptr<bool> dismissed = dismissed_;
  Result<WindowId> ok = windows.Create(
      button, std::make_unique<PushButton>(OkLabel(), [dismissed] { *dismissed = true; }));
  EVAP_CHECK(ok.ok());
  windows.Activate(window_);
  windows.SetFocus(*ok);
}

ModalMessageBox::~ModalMessageBox() {
  windows_.Destroy(window_);
}

Status ModalMessageBox::RunUntilDismissed() {
  // A box that cannot be shown could never be dismissed, so it is destroyed and the failure is
  // returned before any loop runs.
  if (Status shown = windows_.PresentNow(window_); !shown) {
    windows_.Destroy(window_);
    return shown;
  }
  std::optional<int> quit;
  while (!*dismissed_) {
    const std::optional<Message> message = windows_.Fetch(Wait::kBlock);
    // A quit request ends the loop early; its exit code is kept for posting again.
    if (const auto* request = std::get_if<QuitRequest>(&message->body)) {
      quit = request->exit_code;
      break;
    }
    // PreTranslate runs first, so the box's PreTranslateKey can claim Enter and Esc. Messages for
    // other windows are dispatched as usual, so those windows keep working.
    if (!windows_.PreTranslate(*message)) windows_.Dispatch(*message);
  }
  windows_.Destroy(window_);
  // The quit is posted again only after the box is gone, so the outer loop sees it after the box
  // closes.
  if (quit) windows_.PostQuit(*quit);
  return {};
}

Status ShowMessageBox(WindowSystem& windows, const MessageBoxRequest& request) {
  // The box object is a temporary, destroyed as soon as RunUntilDismissed returns.
  return ModalMessageBox(windows, request).RunUntilDismissed();
}

}  // namespace evap::platform
