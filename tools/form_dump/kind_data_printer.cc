/*
 * Prints decoded kind data. PrintKindData visits the variant with a Printer bound to one output
 * stream. The overload for the kind it holds prints that kind's fields in a fixed order, one
 * indented "name: value" line each. Shared helpers format the common value types: integers as
 * signed 64-bit, colours as RGB or the button face marker, and GBK text as UTF-8 with its stored
 * byte count. Picture blocks show only their size, and fonts appear field by field or as the
 * default font when absent.
 */
#include "tools/form_dump/kind_data_printer.h"

#include <cinttypes>
#include <string>

#include "platform/text/gbk.h"

namespace evap::tools {
namespace {

class Printer {
 public:
  explicit Printer(std::FILE* out) : out_(out) {}

  // Every integer field widens to int64_t, so one format covers signed and unsigned fields of any
  // width.
  void Number(const char* name, std::int64_t value) {
    std::fprintf(out_, "    %s: %" PRId64 "\n", name, value);
  }
  // The button face value is tested first so it is never shown as an RGB triple. Otherwise the low
  // byte is red, the next green and the next blue, and the top byte is ignored. For example,
  // 0x00336699 prints RGB(153,102,51).
  void Colour(const char* name, ui::FormColour value) {
    if (value == ui::kButtonFaceColour) {
      std::fprintf(out_, "    %s: button face\n", name);
    } else {
      std::fprintf(out_, "    %s: RGB(%u,%u,%u)\n", name, value & 0xFF, value >> 8 & 0xFF,
                   value >> 16 & 0xFF);
    }
  }
  // The byte count is the GBK size, not the UTF-8 size, so it matches the stored data. A two-byte
  // GBK character becomes three bytes in UTF-8.
  void Text(const char* name, const std::string& gbk) {
    std::string utf8 = platform::GbkToUtf8(gbk);
    std::fprintf(out_, "    %s: \"%s\" (%zu bytes)\n", name, utf8.c_str(), gbk.size());
  }
  // Block contents are never printed, only their length.
  void Block(const char* name, const std::vector<std::uint8_t>& bytes) {
    std::fprintf(out_, "    %s: %zu bytes\n", name, bytes.size());
  }
  // An empty optional stands for the default user-interface font.
  void Font(const char* name, const std::optional<ui::FontBlock>& font) {
    if (!font) {
      std::fprintf(out_, "    %s: the default user-interface font\n", name);
      return;
    }
    std::string face = platform::GbkToUtf8(font->Face());
    std::fprintf(out_,
                 "    %s: \"%s\" height %d weight %d italic %u underline %u strike-out %u "
                 "charset %u precision %u/%u quality %u pitch and family %u\n",
                 name, face.c_str(), font->height, font->weight, font->italic, font->underline,
                 font->strike_out, font->char_set, font->out_precision, font->clip_precision,
                 font->quality, font->pitch_and_family);
  }

  // std::visit needs the Printer to be callable with every alternative of KindData, so each kind
  // needs an overload here.
  void operator()(const ui::WindowData& d) {
    Number("version", d.version);
    Number("border style", d.border_style);
    Colour("background colour", d.background_colour);
    Number("control box", d.control_box);
    Number("minimise button", d.minimise_button);
    Number("maximise button", d.maximise_button);
    Number("start position", d.start_position);
    Number("Esc closes", d.esc_closes);
    Number("shown in the taskbar", d.shown_in_taskbar);
    Block("icon", d.icon);
    Text("title", d.title);
  }
  void operator()(const ui::LabelData& d) {
    Number("version", d.version);
    Number("effect", d.effect);
    Colour("text colour", d.text_colour);
    Colour("background colour", d.background_colour);
    Number("horizontal alignment", d.horizontal_alignment);
    Number("vertical alignment", d.vertical_alignment);
    Number("word wrap", d.word_wrap);
    Font("font", d.font);
    Text("text", d.text);
  }
  void operator()(const ui::EditBoxData& d) {
    Number("version", d.version);
    Number("border style", d.border_style);
    Colour("text colour", d.text_colour);
    Colour("background colour", d.background_colour);
    Number("input mode", d.input_mode);
    Number("password character", d.password_character);
    Font("font", d.font);
    Text("text", d.text);
  }
  void operator()(const ui::PicBtnData& d) {
    Number("version", d.version);
    Number("ButtonType", d.button_type);
    Colour("TransparentColour", d.transparent_colour);
    Block("NormalPicture", d.normal_picture);
    Block("HotPicture", d.hot_picture);
    Block("PressedPicture", d.pressed_picture);
    Block("DisabledPicture", d.disabled_picture);
  }
  void operator()(const ui::HyperLinkerData& d) {
    Number("version", d.version);
    Number("link kind", d.link_kind);
    Colour("normal colour", d.normal_colour);
    Colour("visited colour", d.visited_colour);
    // The hover colour is optional, and its line is left out when it is absent.
    if (d.hover_colour) Colour("hover colour", *d.hover_colour);
    Font("font", d.font);
    Text("caption", d.caption);
    Text("e-mail address", d.email_address);
    Text("web address", d.web_address);
  }
  void operator()(const ui::PageControlData& d) {
    Number("version", d.version);
    Number("current page", d.current_page);
    Number("tab height", d.tab_height);
    Number("theme", d.theme);
    Colour("border colour", d.border_colour);
    Font("font", d.font);
    // The page list's version is printed, then one "page" line per title in stored order.
    Number("page list version", d.pages.version);
    for (const ui::PageEntry& page : d.pages.pages) {
      Text("page", page.title);
    }
  }

 private:
  std::FILE* out_;
};

}  // namespace

// The Printer is built per call and only holds the stream, so concurrent calls on different
// streams share no state.
void PrintKindData(std::FILE* out, const ui::KindData& data) {
  std::visit(Printer(out), data);
}

}  // namespace evap::tools
