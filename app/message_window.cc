/*
 * Creates an invisible window whose only job is to turn an ExitRequest carried in a private
 * message into a call of the given exit callback. Its class is registered on the first call and
 * reused by later ones. The window has zero size and a fixed tool frame, with no title bar, no
 * system menu and no close button. It is not in the taskbar and never takes activation.
 * Registration or creation failures are returned as errors.
 */
#include "app/message_window.h"

#include <memory>

namespace evap::app {
namespace {

constexpr const char* kClassName = "EvapRuntimeMessages";

class MessageWindowHandler final : public platform::WindowHandler {
 public:
  explicit MessageWindowHandler(std::function<void(int code)> on_exit)
      : on_exit_(std::move(on_exit)) {}

  void OnPrivateMessage(const platform::PrivateMessage& message) override {
    // any_cast on a pointer yields null for any other payload type, so other private messages are
    // ignored.
    if (const auto* exit = std::any_cast<ExitRequest>(&message.payload)) on_exit_(exit->code);
  }

 private:
  std::function<void(int code)> on_exit_;
};

}  // namespace

Result<platform::WindowId> CreateMessageWindow(platform::WindowSystem& windows,
                                               std::function<void(int code)> on_exit) {
  // A second call finds the class already registered and reuses it instead of registering it
  // again.
  if (!windows.IsClassRegistered(kClassName)) {
    platform::WindowClass window_class;
    window_class.name = kClassName;  // arrow pointer, no background
    if (Status registered = windows.RegisterClass(window_class); !registered) {
      return registered.error();
    }
  }
  platform::WindowParams params;
  params.class_name = kClassName;
  params.rect = platform::Rect::Sized(0, 0, 0, 0);
  params.frame.kind = platform::FrameKind::kFixedTool;
  params.frame.title_bar = false;
  params.frame.system_menu = false;
  params.frame.close_button = false;
  params.frame.in_taskbar = false;
  params.frame.takes_activation = false;
  return windows.Create(params, std::make_unique<MessageWindowHandler>(std::move(on_exit)));
}

}  // namespace evap::app
