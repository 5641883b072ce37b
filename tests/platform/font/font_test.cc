// Fonts: font blocks, the face table, finding files, the cell and glyphs.
#include "platform/font/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font/text_layout.h"
#include "tests/platform/font/text_samples.h"

namespace evap::platform {
namespace {

// Holds the fields that Block writes; the defaults make a 16-pixel, normal-weight face named
// kSongTi.
struct BlockFields {
  std::int32_t height = -16;
  std::int32_t weight = 400;
  std::array<std::uint8_t, 8> bytes{0, 0, 0, 134, 3, 2, 1, 2};  // italic ... pitch and family
  // A view: with a std::string here GCC 12 warns falsely about the tables of rows.
  std::string_view face = kSongTi;
};

// Builds a kFontBlockSize block of zeros with the height at offset 0 and the weight at 16 as
// little-endian 32-bit values, eight style bytes at 20 and up to 32 bytes of face name at 28; a
// name of 32 bytes or more leaves no zero byte after it.
std::vector<std::uint8_t> Block(const BlockFields& f) {
  std::vector<std::uint8_t> block(kFontBlockSize, 0);
  const auto put = [&](std::size_t at, std::int32_t v) {
    // Byte i holds bits 8i to 8i+7, so -16 (0xFFFFFFF0) becomes F0 FF FF FF.
    for (int i = 0; i < 4; ++i)
      block[at + i] = static_cast<std::uint8_t>(std::uint32_t(v) >> (8 * i));
  };
  put(0, f.height);
  put(16, f.weight);
  std::copy(f.bytes.begin(), f.bytes.end(), block.begin() + 20);
  std::memcpy(block.data() + 28, f.face.data(), std::min<std::size_t>(f.face.size(), 32));
  return block;
}

TEST(FontBlockTest, FormFontsTakeThePlatformDefaultsAndTheTabControlTakesTheBlock) {
  const std::vector<std::uint8_t> font_a = Block({});
  // kFormFont keeps the height, weight and face from the block but takes char_set, quality and
  // pitch_and_family from the platform defaults, whatever the block's bytes hold.
  const FontDescription form = FontFromBlock(font_a, FontBlockUse::kFormFont);
  EXPECT_EQ(form.pixel_height, 16);
  EXPECT_EQ(form.weight, 400);
  EXPECT_EQ(form.face_gbk, kSongTi);
  EXPECT_EQ(form.char_set, kDefaultCharSet);
  EXPECT_EQ(form.quality, FontQuality::kProof);
  EXPECT_EQ(form.pitch_and_family, 0);

  BlockFields tab;
  tab.height = -12;
  tab.bytes = {0, 0, 0, 134, 0, 0, 0, 0};
  // The explicit length keeps the zero byte and the text after it in the view, so Block copies all
  // 14 bytes.
  tab.face = std::string_view("SimSun\0garbage", 14);  // bytes after the name's end are ignored
  // kAsStored takes char_set and quality from the block's own bytes.
  const FontDescription stored = FontFromBlock(Block(tab), FontBlockUse::kAsStored);
  EXPECT_EQ(stored.pixel_height, 12);
  EXPECT_EQ(stored.face_gbk, "SimSun");
  EXPECT_EQ(stored.char_set, kGb2312CharSet);
  EXPECT_EQ(stored.quality, FontQuality::kDefault);
}

TEST(FontBlockTest, OddFieldsGiveAUsableFont) {
  struct Row {
    BlockFields fields;
    int pixel_height;
    int weight;
    std::string face;
    const char* why;
  };
  // 40 bytes fill the 32-byte name field with no zero byte, so the face name is cut at 32.
  const std::string unterminated(40, 'x');
  // A positive height gives the same cell as a negative one; a height or weight of 0 falls back to
  // the default; INT32_MIN and 5000 are held to kMaxFontPixels and 1000.
  const Row rows[] = {
      {{.height = 16}, 16, 400, kSongTi, "a positive height is the cell, the same for CJK faces"},
      {{.height = 0}, 12, 400, kSongTi, "0: the default height"},
      {{.height = INT32_MIN}, kMaxFontPixels, 400, kSongTi, "huge sizes are limited"},
      {{.weight = 0}, 16, 400, kSongTi, "weight 0: normal"},
      {{.weight = 5000}, 16, 1000, kSongTi, "weights stop at 1000"},
      {{.face = unterminated}, 16, 400, std::string(32, 'x'), "no terminator: 32 bytes"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    const FontDescription font = FontFromBlock(Block(row.fields), FontBlockUse::kFormFont);
    EXPECT_EQ(font.pixel_height, row.pixel_height);
    EXPECT_EQ(font.weight, row.weight);
    EXPECT_EQ(font.face_gbk, row.face);
  }
  BlockFields styled;
  // The first three bytes set italic, underline and strike-out; the 9 is a quality value
  // FontFromBlock does not know.
  styled.bytes = {1, 1, 1, 0, 0, 0, 9, 0};
  const FontDescription font = FontFromBlock(Block(styled), FontBlockUse::kAsStored);
  EXPECT_TRUE(font.italic && font.underline && font.strike_out);
  EXPECT_EQ(font.quality, FontQuality::kDefault) << "an unknown quality";
}

TEST(FontBlockTest, ABlockNotExactlySixtyBytesIsTheDefaultFont) {
  const std::vector<std::uint8_t> block = Block({});
  // std::span(block).first(size) passes a short view of a full block, so only the size differs; 0
  // and 59 are both short of 60 bytes.
  for (std::size_t size : {std::size_t{0}, std::size_t{59}}) {
    EXPECT_EQ(FontFromBlock(std::span(block).first(size), FontBlockUse::kFormFont),
              DefaultFontDescription());
  }
  std::vector<std::uint8_t> longer = block;
  longer.push_back(0);
  // 61 bytes are rejected as well, even with kAsStored.
  EXPECT_EQ(FontFromBlock(longer, FontBlockUse::kAsStored), DefaultFontDescription());
}

TEST(FaceTableTest, ProgramFacesMapToTheTwoArPlFaces) {
  struct Row {
    std::string face;
    std::uint8_t pitch_and_family;
    FaceFamily family;
    const char* why;
  };
  // Known names choose the family by name alone, whatever pitch_and_family says; unknown names
  // choose by it, with 0x40 giving kKai and 0x20 kMing. The last row's name is kSongTi's first
  // three bytes, which must not match.
  const Row rows[] = {
      {kSongTi, 0, FaceFamily::kMing, "宋体"},
      {"SIMSUN", 0, FaceFamily::kMing, "ASCII names ignore case"},
      {"", 0, FaceFamily::kMing, "the default user-interface font"},
      {Gbk("楷体_GB2312"), 49, FaceFamily::kKai, "the title's face"},
      {Gbk("华文楷体"), 0, FaceFamily::kKai, "the statement's face"},
      {"KaiTi", 0, FaceFamily::kKai, "ASCII name of 楷体"},
      {"Comic Sans MS", 0x40, FaceFamily::kKai, "an unknown face of the script family"},
      {"Arial", 0x20, FaceFamily::kMing, "any other unknown face"},
      {"\xCB\xCE\xCC", 0, FaceFamily::kMing, "a cut GBK name matches nothing"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(SubstituteFace(row.face, row.pitch_and_family), row.family);
  }
}

// A stand-in comes with the one line that tells the user about it.
TEST(FontFilesTest, FallsBackFromTheFamilyToItsFileToAnyCjkFaceToAnyFace) {
  const FontFile by_name{"fc/uming.ttc", 0};
  const FontFile cjk{"fc/droid.ttf", 0};
  const FontFile any{"fc/dejavu.ttf", 0};
  struct Row {
    bool has_family, has_usual_file, has_cjk, has_any;
    std::optional<FontFile> expected;
    std::optional<std::string> notice;
    const char* why;
  };
  const FontFile usual{"/usr/share/fonts/truetype/arphic/uming.ttc", 0};
  // Whenever the family's own file is not found, the notice starts with this sentence.
  const std::string missing = "the font \"AR PL UMing CN\" is not installed";
  // Each row removes one more source; they are tried in the order by_family, the usual file,
  // any_cjk, then any, and the first that answers wins.
  const Row rows[] = {
      {true, true, true, true, by_name, std::nullopt, "fontconfig knows the family"},
      {false, true, true, true, usual, std::nullopt, "the usual Debian place"},
      {false, false, true, true, cjk, missing + "; text is drawn with fc/droid.ttf",
       "another CJK face"},
      {false, false, false, true, any, missing + "; text is drawn with fc/dejavu.ttf",
       "any face at all"},
      {false, false, false, false, std::nullopt,
       missing + ", nor any other; text is drawn as boxes", "no font installed"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    FontSources sources;
    // The lambdas capture row by reference, so each row's flags decide what its FontSources
    // return.
    sources.by_family = [&](std::string_view family) -> std::optional<FontFile> {
      // kMing must be looked up by this family name.
      EXPECT_EQ(family, "AR PL UMing CN");
      if (row.has_family) return by_name;
      return std::nullopt;
    };
    // Only the exact usual path exists; any other path asked about is reported missing.
    sources.exists = [&](const std::string& path) {
      return row.has_usual_file && path == usual.path;
    };
    sources.any_cjk = [&]() -> std::optional<FontFile> {
      if (row.has_cjk) return cjk;
      return std::nullopt;
    };
    sources.any = [&]() -> std::optional<FontFile> {
      if (row.has_any) return any;
      return std::nullopt;
    };
    // FindFontFile and ChooseFontFile agree on the file; only ChooseFontFile adds a notice, and
    // only when the family's own file is not found.
    EXPECT_EQ(FindFontFile(FaceFamily::kMing, sources), row.expected);
    const FontChoice choice = ChooseFontFile(FaceFamily::kMing, sources);
    EXPECT_EQ(choice.file, row.expected);
    EXPECT_EQ(choice.notice, row.notice);
  }
}

FontDescription Face(const std::string& face_utf8, int pixels) {
  FontDescription d = DefaultFontDescription();
  d.face_gbk = Gbk(face_utf8);
  d.pixel_height = pixels;
  return d;
}

TEST(FontTest, TheInstalledFacesAreTheArPlOnes) {
  // Needs the font package on the test machine; without it the rest of this test has nothing to
  // check.
  ASSERT_TRUE(DefaultFont()->File().has_value()) << "fonts-arphic-uming is not installed";
  EXPECT_NE(DefaultFont()->File()->path.find("uming.ttc"), std::string::npos);
  const auto kai = OpenFont(Face("楷体_GB2312", 29));
  ASSERT_TRUE(kai->File().has_value());
  EXPECT_NE(kai->File()->path.find("ukai.ttc"), std::string::npos);
  // OpenFont returns the same pointer for equal descriptions.
  EXPECT_EQ(OpenFont(Face("宋体", 16)), OpenFont(Face("宋体", 16))) << "fonts are cached";
  FontDescription simsun = DefaultFontDescription();
  simsun.face_gbk = "SimSun";
  simsun.underline = true;
  // The empty default face and "SimSun" both map to kMing at the same size, and underline does not
  // change glyph pictures, so GlyphOf returns the very same Glyph object.
  EXPECT_EQ(&OpenFont(simsun)->GlyphOf(U'蒸'), &DefaultFont()->GlyphOf(U'蒸'))
      << "the same face at the same size and style shares its glyphs";
}

TEST(FontTest, TheCellAndWidthsSitWhereTheProgramExpectsThem) {
  struct Row {
    FontDescription font;
    int ascent, descent, full_width, ascii_width;
    const char* why;
  };
  // In each row ascent plus descent is the pixel height, e.g. 25 + 4 = 29, and the ASCII width is
  // half the cell rounded up: 19 gives 10, 29 gives 15.
  const Row rows[] = {
      {DefaultFontDescription(), 10, 2, 12, 6, "the default user-interface font"},
      {Face("宋体", 16), 14, 2, 16, 8, "font A"},
      {Face("华文楷体", 19), 16, 3, 19, 10, "font B, from outlines"},
      {Face("楷体_GB2312", 29), 25, 4, 29, 15, "font C, from outlines"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    const auto font = OpenFont(row.font);
    const FontMetrics& m = font->Metrics();
    EXPECT_EQ(m.ascent, row.ascent);
    EXPECT_EQ(m.descent, row.descent);
    EXPECT_EQ(m.height, row.font.pixel_height) << "a line is the character height";
    EXPECT_EQ(m.full_width, row.full_width);
    EXPECT_EQ(font->Advance(U'1'), row.ascii_width);
    // A full-width bracket advances by the whole cell.
    EXPECT_EQ(font->Advance(U'（'), row.full_width);
  }
}

TEST(FontTest, MeasuresTheProgramsTexts) {
  const Font& font = *DefaultFont();
  EXPECT_EQ(TextWidth(font, Gbk("蒸")), 12);
  EXPECT_EQ(TextWidth(font, Gbk("蒸发指数计算")), 72);
  EXPECT_EQ(TextWidth(font, Gbk("软件声明")), 48) << "the third tab title";
  // Four one-byte characters at 8 pixels and five two-byte characters at 16: 32 + 80 = 112.
  EXPECT_EQ(TextWidth(*OpenFont(Face("宋体", 16)), Gbk("10%馏出温度,℃")), 4 * 8 + 5 * 16);
  EXPECT_EQ(TextWidth(font, Gbk("×")), 12) << "two-byte characters are full width, even where "
                                              "the face draws them narrow";
}

// True when every coverage value is 0 or 255, with no partly covered pixel.
bool OneBit(const Glyph& glyph) {
  return std::all_of(glyph.coverage.begin(), glyph.coverage.end(),
                     [](std::uint8_t c) { return c == 0 || c == 255; });
}

TEST(FontTest, SmallSizesAreCrispAndLargeOnesSmooth) {
  // At 11, 12 and 16 pixels the Song face gives one-bit glyphs, both for an ideograph and for a
  // Latin letter with a descender.
  for (int pixels : {11, 12, 16}) {
    SCOPED_TRACE(pixels);
    const auto font = OpenFont(Face("宋体", pixels));
    EXPECT_TRUE(OneBit(font->GlyphOf(U'蒸')));
    EXPECT_TRUE(OneBit(font->GlyphOf(U'g')));
  }
  EXPECT_FALSE(OneBit(OpenFont(Face("楷体_GB2312", 29))->GlyphOf(U'蒸')));
  FontDescription crisp = Face("楷体_GB2312", 29);
  // kNonAntialiased turns off smoothing even at 29 pixels.
  crisp.quality = FontQuality::kNonAntialiased;
  EXPECT_TRUE(OneBit(OpenFont(crisp)->GlyphOf(U'蒸')));
}

TEST(FontTest, MissingGlyphsAndMissingFontsShowBoxes) {
  const auto font = DefaultFont();
  // A code point missing from the face gets a box that still advances by the full 12-pixel cell;
  // its first coverage value is the top-left corner, fully inked.
  const Glyph& box = font->GlyphOf(U'\U0001F600');
  EXPECT_EQ(box.advance, 12);
  EXPECT_FALSE(box.size.IsEmpty());
  EXPECT_EQ(box.coverage.front(), 255) << "the box's corner";

  // A missing file and a path that does not exist both give a font with no File, the default
  // 12-pixel metrics and box glyphs.
  for (const std::optional<FontFile>& file :
       {std::optional<FontFile>(), std::optional<FontFile>(FontFile{"no/such/font.ttf", 0})}) {
    const auto boxes = OpenFontFrom(DefaultFontDescription(), file);
    EXPECT_FALSE(boxes->File().has_value());
    EXPECT_EQ(boxes->Metrics().height, 12);
    // 'a' takes 6 and the ideograph the full 12, the same widths as with a real face.
    EXPECT_EQ(TextWidth(*boxes, Gbk("a蒸")), 6 + 12);
  }
  EXPECT_EQ(font->Advance(U'\r'), 0) << "control characters take no room";
}

// The face is read through a stream of the program's own; a file that ends
// early (a broken copy, a download cut short) gives boxes or the glyphs it
// still holds, never a crash or a read past its end.
TEST(FontTest, AFontFileCutShortGivesBoxesOrWhatItHolds) {
  const std::string whole_path = DefaultFont()->File()->path;
  std::ifstream in(whole_path, std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The file must exceed 1 MiB, so that the 4096-byte cut and the half both fall inside it.
  ASSERT_GT(whole.size(), 1u << 20);
  struct Row {
    std::size_t size;
    std::optional<bool> opens;  // none: either, as FreeType sees fit
    const char* why;
  };
  const Row rows[] = {
      {0, false, "an empty file"},
      {12, false, "the collection header without its face offsets"},
      {4096, false, "the table directory without the tables"},
      {whole.size() / 2, std::nullopt, "half the file, tables cut in the middle"},
      {whole.size() - 1, true, "one byte short"},
  };
  const std::string cut_path = ::testing::TempDir() + "cut-font.ttc";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // Truncates the file and writes the first size bytes each time, so each row sees only its own
    // cut.
    std::ofstream(cut_path, std::ios::binary | std::ios::trunc)
        .write(whole.data(), static_cast<std::streamsize>(row.size));
    const auto font = OpenFontFrom(DefaultFontDescription(), FontFile{cut_path, 0});
    // When opens is set, the cut file must open or fail as stated; half a file may go either way.
    if (row.opens) {
      EXPECT_EQ(font->File().has_value(), *row.opens);
    }
    // Whether the file opened or not, the metrics stay those of the 12-pixel description.
    EXPECT_EQ(font->Metrics().height, 12);
    // For a Latin letter, an ideograph and two further code points, the coverage holds exactly
    // width × height values, so drawing the glyph cannot read past it.
    for (char32_t cp : {U'a', U'蒸', U'\x9F8D', U'\U00020000'}) {
      const Glyph& glyph = font->GlyphOf(cp);
      EXPECT_EQ(glyph.coverage.size(),
                static_cast<std::size_t>(glyph.size.width * glyph.size.height));
    }
  }
  // The cut copy is removed before the last check, which needs no file.
  std::remove(cut_path.c_str());
  // The temporary directory exists but is a folder, so opening it fails and the font has no File.
  EXPECT_FALSE(
      OpenFontFrom(DefaultFontDescription(), FontFile{::testing::TempDir(), 0})->File().has_value())
      << "a folder is no font file";
}

TEST(FontTest, BoldAndItalicAreMadeFromTheRegularFace) {
  FontDescription bold = DefaultFontDescription();
  bold.weight = 700;
  // The bold is made by thickening the regular face, which adds one pixel to the 12-pixel advance.
  EXPECT_EQ(OpenFont(bold)->Advance(U'蒸'), 13) << "one pixel wider, as a made-up bold is";
  FontDescription italic = DefaultFontDescription();
  italic.italic = true;
  // 'l' is tall and narrow, so slanting widens its bitmap while the advance stays the same.
  const Glyph& slanted = OpenFont(italic)->GlyphOf(U'l');
  const Glyph& upright = DefaultFont()->GlyphOf(U'l');
  EXPECT_EQ(slanted.advance, upright.advance);
  EXPECT_GT(slanted.size.width, upright.size.width);
}

}  // namespace
}  // namespace evap::platform
