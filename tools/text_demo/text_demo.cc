// text_demo [DIALOG.png [ERROR_BOX.png]]: draws, on the headless screen, a
// window like the calculator's first page (a blue title in 楷体 at 29
// pixels, labels in 宋体 at 16 pixels, a line in the 12-pixel default font,
// an input box with a caret and a read-only box with selected text) and the
// runtime's error box, and writes each to a PNG (text_demo.png and
// message_box_demo.png by default).

#include <cstdio>
#include <memory>
#include <string>

#include "platform/backend/headless_screen.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/message_box.h"
#include "platform/font/draw_text.h"
#include "platform/gfx/png.h"
#include "platform/text/gbk.h"

namespace evap::platform {
namespace {

// Converts UTF-8 literals to GBK for the window titles, labels, font faces and message box text
// used here, dereferencing the result directly.
std::string Gbk(std::string_view utf8) {
  return *Utf8ToGbk(utf8);
}

// Starts from the default description, so every attribute other than face and pixel height stays
// as the default font has it.
std::shared_ptr<const Font> FontOf(std::string_view face_utf8, int pixels) {
  FontDescription d = DefaultFontDescription();
  d.face_gbk = Gbk(face_utf8);
  d.pixel_height = pixels;
  return OpenFont(d);
}

class Label : public WindowHandler {
 public:
  Label(std::string text_utf8, std::shared_ptr<const Font> font, Colour colour, TextFormat format)
      : text_(Gbk(text_utf8)), font_(std::move(font)), colour_(colour), format_(format) {}
  // Paints the whole client area white before drawing, so the label hides whatever lies beneath
  // it.
  void OnPaint(Canvas& canvas) override {
    const Rect all = System().ClientRect(Self());
    canvas.FillRect(all, Colour::Rgb(255, 255, 255));
    DrawText(canvas, *font_, text_, all, format_, colour_);
  }

 private:
  std::string text_;
  std::shared_ptr<const Font> font_;
  Colour colour_;
  TextFormat format_;
};

// Every label is vertically centred; horizontal alignment, colour and font vary, and the new
// window's id is discarded.
void AddLabel(WindowSystem& windows, WindowId parent, Rect rect, std::string text_utf8,
              std::shared_ptr<const Font> font, Colour colour = Colour::Rgb(0, 0, 0),
              HorizontalAlignment horizontal = HorizontalAlignment::kLeft) {
  WindowParams params;
  params.class_name = "DemoLabel";
  params.parent = parent;
  params.rect = rect;
  params.style.visible = true;
  const TextFormat format{.horizontal = horizontal, .vertical = VerticalAlignment::kMiddle};
  (void)*windows.Create(
      params, std::make_unique<Label>(std::move(text_utf8), std::move(font), colour, format));
}

// Sets the 16-pixel 宋体 font, replacing any font in `options`, and returns the control found by the
// id that Create returned.
EditControl& AddEdit(WindowSystem& windows, WindowId parent, Rect rect, EditOptions options) {
  WindowParams params;
  params.parent = parent;
  params.rect = rect;
  params.style.visible = true;
  params.edges.client_edge = true;
  options.font = FontOf("宋体", 16);
  return *EditControl::Find(windows, *EditControl::Create(windows, params, std::move(options)));
}

// Returns a default WindowId when either class fails to register, which Main treats as failure
// through `!dialog`.
WindowId Dialog(WindowSystem& windows) {
  WindowClass main;
  main.name = "DemoMain";
  main.background = Colour::Rgb(255, 255, 255);
  WindowClass label;
  label.name = "DemoLabel";
  if (!windows.RegisterClass(main).ok() || !windows.RegisterClass(label).ok()) return {};
  WindowParams params;
  params.class_name = "DemoMain";
  params.text = Gbk("文字演示");
  // A 420 x 374 window centred in a 1024 x 768 area, at (302, 197).
  params.rect = Rect::Sized((1024 - 420) / 2, (768 - 374) / 2, 420, 374);
  params.style.visible = true;
  const WindowId top = *windows.Create(params);
  const auto song = FontOf("宋体", 16);
  AddLabel(windows, top, Rect::Sized(24, 8, 366, 40), "蒸发指数计算法", FontOf("楷体_GB2312", 29),
           Colour::Rgb(0, 0, 255), HorizontalAlignment::kCentre);
  AddLabel(windows, top, Rect::Sized(54, 70, 116, 24), "氧含量（%）", song);
  AddLabel(windows, top, Rect::Sized(203, 70, 136, 24), "10%馏出温度,℃", song);
  AddLabel(windows, top, Rect::Sized(51, 168, 72, 24), "蒸发指数", song);
  AddLabel(windows, top, Rect::Sized(48, 230, 320, 24),
           "如果喜欢软件，请收藏一下我的淘宝店铺！！！", DefaultFont(), Colour::Rgb(0, 0, 255),
           HorizontalAlignment::kCentre);
  AddLabel(windows, top, Rect::Sized(48, 270, 320, 24), "12 像素的默认字体：DI = 1.5×T10 + 3×T50",
           DefaultFont());
  AddEdit(windows, top, Rect::Sized(49, 99, 80, 24), {}).SetText("2.7");
  // The read-only box gets text, a selection and then the focus, so the snapshot shows selected
  // text in a focused box.
  EditControl& result = AddEdit(windows, top, Rect::Sized(135, 166, 209, 24), {.read_only = true});
  result.SetText("177.9372");
  result.SetSelection(0, 5);
  windows.Activate(top);
  windows.SetFocus(result.Self());
  return top;
}

// Each picture is taken only after pending messages are processed, so painting has run; the
// message box is created after the dialog's snapshot.
int Main(const std::string& dialog_png, const std::string& box_png) {
  HeadlessScreen screen;
  WindowSystem windows(screen);
  const WindowId dialog = Dialog(windows);
  if (!dialog) return 1;
  windows.ProcessPendingMessages();
  if (Status written = WritePng(windows.Snapshot(dialog), dialog_png); !written) {
    std::fprintf(stderr, "text_demo: %s\n", written.error().message.c_str());
    return 1;
  }
  ModalMessageBox box(windows,
                      {Gbk("错误"), Gbk("运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n"),
                       MessageBoxIcon::kStop});
  windows.ProcessPendingMessages();
  if (Status written = WritePng(windows.Snapshot(box.Window()), box_png); !written) {
    std::fprintf(stderr, "text_demo: %s\n", written.error().message.c_str());
    return 1;
  }
  std::printf("wrote %s and %s\n", dialog_png.c_str(), box_png.c_str());
  return 0;
}

}  // namespace
}  // namespace evap::platform

// Missing arguments fall back to text_demo.png and message_box_demo.png.
int main(int argc, char** argv) {
  return evap::platform::Main(argc > 1 ? argv[1] : "text_demo.png",
                              argc > 2 ? argv[2] : "message_box_demo.png");
}
