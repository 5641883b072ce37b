/*
 * Drives CsvReader over in-memory input cut into small reads and checks each row it yields,
 * rendered as compact text. A row carries its starting line, its fields with a quoted flag and
 * their raw bytes, and its own line break. A malformed row carries only its problem, and reading
 * goes on at a later line. The reader also takes off a leading UTF-8 byte-order mark and passes
 * read errors on unchanged.
 */
#include "cli/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/memory_stream.h"

namespace evap::cli {
namespace {

// Writes each row as "LINE:field|field/BREAK", a quoted field as <its raw
// bytes>, a malformed row as "LINE:!problem".
std::string Render(const CsvRow& row) {
  std::string text = std::to_string(row.line) + ":";
  if (row.kind == CsvRowKind::kMalformed) return text + "!" + std::string(row.problem);
  for (std::size_t i = 0; i < row.fields.size(); ++i) {
    if (i > 0) text += "|";
    const std::string bytes(row.FieldBytes(i));
    text += row.fields[i].quoted ? "<" + bytes + ">" : bytes;
  }
  // A last row without a line break renders with nothing after the slash.
  return text + "/" + (row.line_break == "\r\n" ? "CRLF" : row.line_break == "\n" ? "LF" : "");
}

// Collects rows until kEnd. A read error stops the loop and fails the test. On request it reports
// whether a byte-order mark was taken off.
std::vector<std::string> ReadAll(std::string_view input, std::size_t chunk, CsvLimits limits,
                                 bool* had_byte_order_mark = nullptr) {
  MemoryReader bytes(input, chunk);
  CsvReader reader(bytes, limits);
  std::vector<std::string> rows;
  for (;;) {
    Result<CsvRow> row = reader.Next();
    EXPECT_TRUE(row.ok());
    if (!row || row->kind == CsvRowKind::kEnd) break;
    rows.push_back(Render(*row));
  }
  if (had_byte_order_mark) *had_byte_order_mark = reader.had_byte_order_mark();
  return rows;
}

constexpr char kStrayQuote[] = "a quote inside a field that does not start with one";
constexpr char kAfterQuote[] = "text after the closing quote of a field";
constexpr char kUnclosed[] = "a quoted field is not closed";

TEST(CsvReaderTest, SplitsRowsWhereverTheInputIsCut) {
  struct Row {
    std::string input;
    std::vector<std::string> rows;
    const char* why;
  };
  const Row cases[] = {
      {"", {}, "no input, no rows"},
      {"a,b\nc,d\n", {"1:a|b/LF", "2:c|d/LF"}, "LF line breaks"},
      {"a,b\r\nc,d", {"1:a|b/CRLF", "2:c|d/"}, "CRLF, and a last row without a break"},
      {"\"x,y\",\"say \"\"hi\"\"\",\"l1\nl2\"\r\nnext\n",
       {"1:<x,y>|<say \"\"hi\"\">|<l1\nl2>/CRLF", "3:next/LF"},
       "quoted comma, doubled quotes and a line break; the next row starts on line 3"},
      {"\n,\n\"\"\n", {"1:/LF", "2:|/LF", "3:<>/LF"}, "empty line, empty fields"},
      {"a\rb,c\r\r\n", {"1:a\rb|c\r/CRLF"}, "a CR without LF is an ordinary byte"},
      {"\"a\"", {"1:<a>/"}, "a closing quote at the very end"},
      {"\"a\"\r", {"1:!" + std::string(kAfterQuote)}, "a lone CR after a closing quote"},
      {"\xA3\xB5,\xD6\xD0\"x\"\n",
       {"1:!" + std::string(kStrayQuote)},
       "a quote after GBK bytes is still a quote"},
      {"\xA3\xB5,\xD6\xD0\n", {"1:\xA3\xB5|\xD6\xD0/LF"}, "GBK bytes are kept"},
      {"ab\"c,d\nok\n", {"1:!" + std::string(kStrayQuote), "2:ok/LF"}, "quote in a plain field"},
      {"\"a\"b,c\nok", {"1:!" + std::string(kAfterQuote), "2:ok/"}, "text after a closing quote"},
      {"\"a\nb\"x\nok\n",
       {"1:!" + std::string(kAfterQuote), "3:ok/LF"},
       "a fault on a row's second line skips both lines"},
      {"a,\"b\nc,d\ne,f\n",
       {"1:!" + std::string(kUnclosed), "2:c|d/LF", "3:e|f/LF"},
       "a quote never closed costs only the first line of its row"},
      {"a,\"b", {"1:!" + std::string(kUnclosed)}, "unclosed on the last line"},
  };
  for (const Row& row : cases) {
    // Chunks of 1, 2, 5 and 1000 bytes against a block size of 4 cut fields, quotes and CRLF pairs
    // at many places.
    for (std::size_t chunk : {1, 2, 5, 1000}) {
      SCOPED_TRACE(std::string(row.why) + ", chunk " + std::to_string(chunk));
      EXPECT_EQ(ReadAll(row.input, chunk, {.block_size = 4, .max_row_bytes = 1000}), row.rows);
    }
  }
}

TEST(CsvReaderTest, TooLongRowIsMalformedAndReadingGoesOn) {
  const std::string too_long = "1:!the row is longer than 16 bytes";
  const CsvLimits limits{.block_size = 4, .max_row_bytes = 16};
  EXPECT_EQ(
      ReadAll("short\n" + std::string(40, 'x') + "\nok\n", 3, limits),
      (std::vector<std::string>{"1:short/LF", "2:!the row is longer than 16 bytes", "3:ok/LF"}));
  // A quote never closed in a long input: only its first line is given up, the
  // other lines are read again as rows.
  EXPECT_EQ(ReadAll("\"a\nb,c\nd\n" + std::string(20, 'e'), 1000, limits),
            (std::vector<std::string>{too_long, "2:b|c/LF", "3:d/LF",
                                      "4:!the row is longer than 16 bytes"}));
}

// Chunk 1 delivers the mark one byte at a time. Only all three mark bytes at the very start are
// taken off. Two of them alone, or a mark later on the line, stay in the field.
TEST(CsvReaderTest, TakesOffALeadingByteOrderMark) {
  bool had = false;
  EXPECT_EQ(ReadAll("\xEF\xBB\xBFO2,T10\n", 1, {}, &had), std::vector<std::string>{"1:O2|T10/LF"});
  EXPECT_TRUE(had);
  EXPECT_EQ(ReadAll("\xEF\xBB", 1, {}, &had), std::vector<std::string>{"1:\xEF\xBB/"});
  EXPECT_FALSE(had);
  EXPECT_EQ(ReadAll("x\xEF\xBB\xBF\n", 1, {}, &had),
            std::vector<std::string>{"1:x\xEF\xBB\xBF/LF"});
  EXPECT_FALSE(had);
}

class FailingReader final : public ByteReader {
 public:
  Result<std::size_t> Read(std::span<char>) override {
    return Error{"cannot read data.csv: Is a directory"};
  }
};

// The reader's own error message comes back from Next as it is.
TEST(CsvReaderTest, ReadErrorIsPassedOn) {
  FailingReader input;
  CsvReader reader(input);
  Result<CsvRow> row = reader.Next();
  ASSERT_FALSE(row.ok());
  EXPECT_EQ(row.error().message, "cannot read data.csv: Is a directory");
}

}  // namespace
}  // namespace evap::cli
