/*
 * Checks PageList's Decode and Encode: round trips in versions 1 to 3, one page written by hand to
 * fix the byte order of its fields, blocks cut short at many points, and a huge page count with
 * skipped extras. The cut and oversized cases show that Decode returns no error but keeps every
 * page it has appended, and that it appends a page before reading any of that page's fields,
 * stopping at the first field that runs past the end.
 */
#include "ui/form/page_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/form/byte_writer.h"

namespace evap::ui {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Fills title, hint, no_components and kept with non-defaults, so a round trip that lost any of
// them would show.
PageEntry NamedPage(std::string title) {
  PageEntry page;
  page.title = std::move(title);
  page.hint = "tip";
  page.no_components = 1;
  page.kept = {1, 2, 3};
  return page;
}

TEST(PageListTest, RoundTripsInEveryVersion) {
  for (std::uint32_t version : {1u, 2u, 3u}) {
    SCOPED_TRACE(version);
    PageList list;
    list.version = version;
    list.pages = {NamedPage("a"), NamedPage("bb"), PageEntry{}};
    // Versions below 3 store no no_components and version 1 no hint, so these are cleared to the
    // defaults Decode gives back.
    if (version < 3) {
      for (PageEntry& page : list.pages)
        page.no_components = 0;
    }
    if (version < 2) {
      for (PageEntry& page : list.pages)
        page.hint.clear();
    }
    EXPECT_EQ(PageList::Decode(list.Encode()), list);
  }
}

TEST(PageListTest, OneEntryHoldsItsFieldsInOrder) {
  // Written by hand so that the layout is not checked against itself.
  ByteWriter out;
  out.U32(3);
  out.U32(1);
  out.CountedText("t");
  // Three groups of three values and a -1; the values land in icons, kept and background_images.
  for (std::int32_t value : {5, 6, 7, -1, 8, 9, 10, -1, 11, 12, 13, -1})
    out.I32(value);
  for (std::uint32_t value : {0xC1u, 0xC2u, 0xC3u, 0u, 0u, 1u, 0u, 0u})
    out.U32(value);
  out.CountedText("hint");
  // no_components, then an extra count of 0.
  out.U32(1);
  out.U32(0);
  Bytes bytes = out.Take();
  PageList list = PageList::Decode(bytes);
  ASSERT_EQ(list.pages.size(), 1u);
  const PageEntry& page = list.pages[0];
  EXPECT_EQ(page.title, "t");
  EXPECT_EQ(page.icons, (std::array<std::int32_t, 3>{5, 6, 7}));
  EXPECT_EQ(page.kept, (std::array<std::int32_t, 3>{8, 9, 10}));
  EXPECT_EQ(page.background_images, (std::array<std::int32_t, 3>{11, 12, 13}));
  EXPECT_EQ(page.colours, (std::array<FormColour, 3>{0xC1, 0xC2, 0xC3}));
  EXPECT_EQ(page.visible, 0u);
  EXPECT_EQ(page.enabled, 1u);
  EXPECT_EQ(page.hint, "hint");
  EXPECT_EQ(page.no_components, 1u);
  EXPECT_EQ(list.Encode(), bytes);
}

TEST(PageListTest, ListCutShortKeepsThePagesReadBeforeTheFault) {
  PageList list;
  list.pages = {NamedPage("first"), NamedPage("second")};
  const Bytes bytes = list.Encode();
  PageList first_only;
  first_only.pages = {list.pages[0]};
  // A one-page list encodes to the same bytes as the first page's end in the two-page block, since
  // the page count takes four bytes either way; first_end is where the second page starts.
  const std::size_t first_end = first_only.Encode().size();
  struct Row {
    std::size_t length;
    std::size_t pages;
    const char* why;
  };
  // Bytes 0 to 3 hold the version and 4 to 7 the page count, so cuts before 8 give no page; from 8
  // on the first page is already appended, and from first_end on the second too.
  const Row rows[] = {
      {0, 0, "empty block"},
      {3, 0, "cut inside the version"},
      {6, 0, "cut inside the page count"},
      {8, 1, "the first page is added before its fields are read"},
      {10, 1, "cut inside the first title"},
      {first_end - 1, 1, "cut inside the first page's extra count"},
      {first_end, 2, "first page whole, the second added"},
      {first_end + 20, 2, "cut inside the second page"},
      {bytes.size(), 2, "whole"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    PageList read = PageList::Decode(std::span<const std::uint8_t>(bytes).first(row.length));
    ASSERT_EQ(read.pages.size(), row.pages);
    if (row.length >= first_end) {
      EXPECT_EQ(read.pages[0], list.pages[0]);
    }
  }
  // A page cut inside its title keeps the defaults of all its fields.
  PageList cut = PageList::Decode(std::span<const std::uint8_t>(bytes).first(10));
  // At 10 bytes the title's own length is incomplete, so the page already appended keeps every
  // default.
  EXPECT_EQ(cut.pages[0], PageEntry{});
}

TEST(PageListTest, ExtrasAreSkippedAndHugeCountsStopAtTheEnd) {
  ByteWriter out;
  out.U32(1);
  out.U32(0xFFFFFFFF);  // far more pages than the block holds
  out.CountedText("x");
  // Twenty words: the twelve i32 and eight u32 of a version-1 page, which stores no hint or
  // no_components.
  for (int i = 0; i < 20; ++i)
    out.I32(0);
  out.U32(2);  // two extras of four u32
  out.Zeros(32);
  out.CountedText("y");
  Bytes bytes = out.Take();
  PageList list = PageList::Decode(bytes);
  // The second page is appended, reads its title and fails on its next field, so Decode stops
  // there instead of going on toward the huge count.
  ASSERT_EQ(list.pages.size(), 2u);
  EXPECT_EQ(list.pages[0].title, "x");
  EXPECT_EQ(list.pages[1].title, "y");
}

}  // namespace
}  // namespace evap::ui
