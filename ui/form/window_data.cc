/*
 * Converts a window unit's kind data between bytes and WindowData in both directions. Decode reads
 * the fields in storage order through a FieldReader. It refuses any version above kHighestVersion
 * and reads each newer field only when the stored version reaches it; Finish then decides whether
 * the data is returned. Encode writes the same fields in the same order, chosen by the `version`
 * the struct holds, so Decode reads back what Encode writes.
 */
#include "ui/form/window_data.h"

#include "ui/form/byte_writer.h"
#include "ui/form/field_reader.h"

namespace evap::ui {

Result<WindowData> WindowData::Decode(std::span<const std::uint8_t> bytes) {
  WindowData data;
  // No bytes at all means every default, version 6 included, with nothing read.
  if (bytes.empty()) return data;
  FieldReader in(bytes, "window kind data", EndRule::kEveryField, LoadFailure::kStartWindow);
  in.U32(data.version, "version");
  in.RefuseVersionAbove(data.version, kHighestVersion);
  in.U32(data.border_style, "border style");
  in.U32(data.picture_mode, "picture mode");
  in.U32(data.background_colour, "background colour");
  in.U32(data.maximise_button, "maximise button");
  in.U32(data.minimise_button, "minimise button");
  in.U32(data.control_box, "control box");
  in.U32(data.start_position, "start position");
  in.U32(data.movable, "movable");
  in.U32(data.music_play_mode, "music play mode");
  in.U32(data.enter_moves_focus, "Enter moves focus");
  in.U32(data.esc_closes, "Esc closes");
  in.U32(data.f1_opens_help, "F1 opens help");
  in.I32(data.help_context, "help context");
  // Each field below is read only when the stored version has it. For example, stored version 3
  // reads shown_in_taskbar, drag_by_client_area and shape. It skips always_on_top,
  // title_bar_kept_active and class_name, which keep their defaults.
  if (data.version >= 2) in.U32(data.shown_in_taskbar, "shown in the taskbar");
  if (data.version >= 3) {
    in.U32(data.drag_by_client_area, "drag by the client area");
    in.U32(data.shape, "shape");
  }
  if (data.version >= 4) in.U32(data.always_on_top, "always on top");
  if (data.version >= 5) in.U32(data.title_bar_kept_active, "title bar kept active");
  if (data.version >= 6) in.CountedText(data.class_name, "class name");
  // The blocks and texts follow the versioned fields in every version, so where they start in the
  // bytes moves with the version.
  in.ByteBlock(data.background_picture, "background picture");
  in.ByteBlock(data.icon, "icon");
  in.ByteBlock(data.background_music, "background music");
  in.CountedText(data.title, "title");
  in.CountedText(data.help_file, "help file");
  // A failed status from the reads returns its error instead of partly filled data.
  if (Status status = in.Finish(); !status) return status.error();
  return data;
}

std::vector<std::uint8_t> WindowData::Encode() const {
  ByteWriter out;
  out.U32(version);
  // These twelve values follow Decode's read order; reordering the list breaks reading back what
  // was written.
  for (std::uint32_t value : {border_style, picture_mode, background_colour, maximise_button,
                              minimise_button, control_box, start_position, movable,
                              music_play_mode, enter_moves_focus, esc_closes, f1_opens_help}) {
    out.U32(value);
  }
  out.I32(help_context);
  // The held version, not kHighestVersion, picks the fields. A version-1 struct is written without
  // any of the newer fields.
  if (version >= 2) out.U32(shown_in_taskbar);
  if (version >= 3) {
    out.U32(drag_by_client_area);
    out.U32(shape);
  }
  if (version >= 4) out.U32(always_on_top);
  if (version >= 5) out.U32(title_bar_kept_active);
  if (version >= 6) out.CountedText(class_name);
  out.ByteBlock(background_picture);
  out.ByteBlock(icon);
  out.ByteBlock(background_music);
  out.CountedText(title);
  out.CountedText(help_file);
  return out.Take();
}

}  // namespace evap::ui
