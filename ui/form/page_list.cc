/*
 * Reads and writes a tab control's page list. Decode reads a version and a count, then pages until
 * the count is reached or the reader stops. It never calls Finish, so a fault only shortens the
 * list. Encode writes the pages back with reserved words as -1 or 0 and no extras.
 */
#include "ui/form/page_list.h"

#include "ui/form/byte_writer.h"
#include "ui/form/field_reader.h"

namespace evap::ui {
namespace {

void ReadTriple(FieldReader& in, std::array<std::int32_t, 3>& triple, std::string_view name) {
  for (std::int32_t& value : triple)
    in.I32(value, name);
}

void ReadPage(FieldReader& in, std::uint32_t version, PageEntry& page) {
  // Scratch target for the four reserved words, which are read past and dropped.
  std::uint32_t reserved = 0;
  in.CountedText(page.title, "title");
  ReadTriple(in, page.icons, "icon index");
  in.U32(reserved, "reserved");
  ReadTriple(in, page.kept, "kept value");
  in.U32(reserved, "reserved");
  ReadTriple(in, page.background_images, "background image index");
  in.U32(reserved, "reserved");
  for (FormColour& colour : page.colours)
    in.U32(colour, "page colour");
  in.U32(reserved, "reserved");
  in.U32(page.visible, "visible");
  in.U32(page.enabled, "enabled");
  in.Skip(8, "reserved");
  // These gates mirror Encode; any version of 3 or more reads both fields.
  if (version >= 2) in.CountedText(page.hint, "hint");
  if (version >= 3) in.U32(page.no_components, "no components");
  std::uint32_t extra_count = 0;
  in.U32(extra_count, "extra count");
  // Widened to 64 bits because a count of 0xFFFFFFFF times 16 would wrap in 32 bits. Extras are
  // skipped and never kept.
  in.Skip(std::uint64_t{extra_count} * 16, "extras");
}

void WriteTriple(ByteWriter& out, const std::array<std::int32_t, 3>& triple) {
  for (std::int32_t value : triple)
    out.I32(value);
}

}  // namespace

PageList PageList::Decode(std::span<const std::uint8_t> bytes) {
  PageList list;
  FieldReader in(bytes, "page list", EndRule::kEveryField, LoadFailure::kStartWindow);
  in.U32(list.version, "version");
  std::uint32_t count = 0;
  in.U32(count, "page count");
  // reading() ends the loop at the first fault, so a large count over short bytes cannot run on.
  // For example, a count of 3 whose bytes end inside page 2 keeps 2 pages.
  for (std::uint32_t index = 0; index < count && in.reading(); ++index) {
    list.pages.emplace_back();
    ReadPage(in, list.version, list.pages.back());
  }
  return list;
}

std::vector<std::uint8_t> PageList::Encode() const {
  ByteWriter out;
  out.U32(version);
  out.U32(static_cast<std::uint32_t>(pages.size()));
  for (const PageEntry& page : pages) {
    out.CountedText(page.title);
    WriteTriple(out, page.icons);
    out.I32(-1);
    WriteTriple(out, page.kept);
    out.I32(-1);
    WriteTriple(out, page.background_images);
    out.I32(-1);
    for (FormColour colour : page.colours)
      out.U32(colour);
    out.I32(0);
    out.U32(page.visible);
    out.U32(page.enabled);
    out.Zeros(8);
    if (version >= 2) out.CountedText(page.hint);
    if (version >= 3) out.U32(page.no_components);
    // The extra count is always 0, since Decode never keeps extras.
    out.U32(0);
  }
  return out.Take();
}

}  // namespace evap::ui
