/*
 * Runs the CSV batch on in-memory input and checks its output, its messages and its exit status
 * together. The batch copies the input bytes and appends a DI column to the header and to each
 * well-formed row. It leaves malformed rows out, with a message naming their line. Header faults
 * stop it before any output is written, and a failing output stops it after the first failed
 * write.
 */
#include "cli/csv_batch.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/memory_stream.h"
#include "platform/text/gbk.h"

namespace evap::cli {
namespace {

struct Outcome {
  std::string output;
  std::string messages;
  ExitStatus status = ExitStatus::kSuccess;

  bool operator==(const Outcome&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints the status as
// a number and both texts quoted instead of as raw bytes.
void PrintTo(const Outcome& outcome, std::ostream* os) {
  *os << "status " << ToInt(outcome.status) << ", output " << testing::PrintToString(outcome.output)
      << ", messages " << testing::PrintToString(outcome.messages);
}

// The small block size makes the reader refill often even on short inputs. chunk goes to
// MemoryReader and defaults to no limit. The source is named "in.csv", which every message below
// names.
Outcome RunBatch(std::string_view input, Encoding encoding, std::size_t chunk = SIZE_MAX) {
  MemoryReader reader(input, chunk);
  StringWriter output;
  StringWriter messages;
  const CsvLimits limits{.block_size = 8, .max_row_bytes = 1000};
  const ExitStatus status = RunCsvBatch({reader, "in.csv", output, messages}, encoding, limits);
  return {output.text(), messages.text(), status};
}

// Builds GBK inputs from readable UTF-8 literals. A failed conversion is reported and yields an
// empty string, so the test still reaches its comparison.
std::string Gbk(std::string_view utf8) {
  Result<std::string> gbk = platform::Utf8ToGbk(utf8);
  EXPECT_TRUE(gbk.ok());
  return gbk.ok() ? *gbk : std::string();
}

TEST(CsvBatchTest, AppendsTheIndexAndKeepsEveryByte) {
  const std::string header = "O2,T10,T50,T90";
  struct Row {
    std::string input;
    Encoding encoding;
    Outcome expected;
    const char* why;
  };
  // Only the header's names locate the inputs, so in the second row T90 is read from the second
  // field. Each row keeps its own line break, and a last row without one gets none. The DI values
  // match worked_rows.h, e.g. 2.5,55,100,170 gives 580.
  const Row rows[] = {
      {header + "\n2.7,53.5,98.7,165.3\n2.5,55,100,170\n",
       Encoding::kUtf8,
       {header + ",DI\n2.7,53.5,98.7,165.3,571.35\n2.5,55,100,170,580\n", "", ExitStatus::kSuccess},
       "plain LF rows"},
      {"Sample, t90 ,T50,T10,o2\r\nA,165.3,98.7,53.5,2.7\nB,,,,\r\nC,0.1,0.1,0.1,0.1",
       Encoding::kUtf8,
       {"Sample, t90 ,T50,T10,o2,DI\r\nA,165.3,98.7,53.5,2.7,571.35\nB,,,,,0\r\n"
        "C,0.1,0.1,0.1,0.1,1.65",
        "", ExitStatus::kSuccess},
       "columns in any order, each row keeps its own line break, the last has none"},
      {"Note,\"O2\",T10,T50,T90\r\n\"a, \"\"b\"\"\r\nc\",\"1,5\",,,\r\n"
       "x,\"１．５\",\"５０\",１００,\"１６０\"\r\n",
       Encoding::kUtf8,
       {"Note,\"O2\",T10,T50,T90,DI\r\n\"a, \"\"b\"\"\r\nc\",\"1,5\",,,,11\r\n"
        "x,\"１．５\",\"５０\",１００,\"１６０\",551.5\r\n",
        "", ExitStatus::kSuccess},
       "quoted fields are written as they were, and read as the window would read them"},
      {"\xEF\xBB\xBF" + header + "\n\u3000２,,,\n",
       Encoding::kUtf8,
       {"\xEF\xBB\xBF" + header + ",DI\n\u3000２,,,,22\n", "", ExitStatus::kSuccess},
       "the byte-order mark is kept"},
      {Gbk("样品,O2,T10,T50,T90\r\n一号,１．５,５０,１００,１６０\r\n"),
       Encoding::kGbk,
       {Gbk("样品,O2,T10,T50,T90,DI\r\n一号,１．５,５０,１００,１６０,551.5\r\n"), "",
        ExitStatus::kSuccess},
       "a GBK file as a spreadsheet saves it stays GBK"},
      {"\r\n" + header + "\n\n1,,,\n\r\n",
       Encoding::kUtf8,
       {"\r\n" + header + ",DI\n\n1,,,,11\n\r\n", "", ExitStatus::kSuccess},
       "empty lines are kept, the header is the first line that is not"},
      {header, Encoding::kUtf8, {header + ",DI", "", ExitStatus::kSuccess}, "only a header"},
  };
  for (const Row& row : rows) {
    // Each row runs with a 3-byte chunk and unlimited, so the output must not depend on where the
    // input is cut.
    for (std::size_t chunk : {std::size_t{3}, SIZE_MAX}) {
      SCOPED_TRACE(std::string(row.why) + ", chunk " + std::to_string(chunk));
      EXPECT_EQ(RunBatch(row.input, row.encoding, chunk), row.expected);
    }
  }
}

TEST(CsvBatchTest, LeavesOutMalformedRowsAndNamesTheirLines) {
  const std::string input =
      "O2,T10,T50,T90,Note\n"
      "1,,,,\n"
      "1,2\n"
      "\"1\"x,,,,\n"
      "\"a\nb\",,,,\n"
      "3,,,,,\n"
      "2,,,,\n"
      "\"１\",,,,\xFF\n"
      "1,,,\xFF,\n";
  const Outcome expected{
      "O2,T10,T50,T90,Note,DI\n1,,,,,11\n\"a\nb\",,,,,0\n2,,,,,22\n\"１\",,,,\xFF,11\n",
      "evapindex: in.csv: line 3: the row has 2 fields, the header has 5\n"
      "evapindex: in.csv: line 4: text after the closing quote of a field\n"
      "evapindex: in.csv: line 7: the row has 6 fields, the header has 5\n"
      "evapindex: in.csv: line 10: field T90: not valid UTF-8 at byte 0\n"
      "evapindex: in.csv: 4 malformed rows were left out\n",
      ExitStatus::kRowsLeftOut};
  EXPECT_EQ(RunBatch(input, Encoding::kUtf8), expected);
}

TEST(CsvBatchTest, RefusesInvalidUtf8InAnInputField) {
  // The same GBK file read as UTF-8: its Chinese header is carried along, but
  // the full-width inputs are no UTF-8.
  const Outcome expected{Gbk("样品,O2,T10,T50,T90,DI\r\n") + "x,1,,,,11\r\n",
                         "evapindex: in.csv: line 2: field O2: not valid UTF-8 at byte 0\n"
                         "evapindex: in.csv: 1 malformed row was left out\n",
                         ExitStatus::kRowsLeftOut};
  // The header and the first column hold GBK bytes that are carried without decoding. Only the O2
  // field of row 2 is checked as UTF-8, and it fails.
  EXPECT_EQ(RunBatch(Gbk("样品,O2,T10,T50,T90\r\n一号,１．５,,,\r\nx,1,,,\r\n"), Encoding::kUtf8),
            expected);
}

TEST(CsvBatchTest, HeaderFaultsStopBeforeAnyOutput) {
  struct Row {
    std::string input;
    Encoding encoding;
    std::string message;
  };
  const Row rows[] = {
      {"\nSample,O2,T50\n1,2,3\n", Encoding::kUtf8,
       "in.csv: line 2: the header has no column T10, T90 (it needs O2, T10, T50 and T90)"},
      {"O2,T10,T50,T90,t10\n", Encoding::kUtf8,
       "in.csv: line 1: the header names column T10 twice (columns 2 and 5)"},
      {"", Encoding::kUtf8, "in.csv: no header row (it needs the columns O2, T10, T50 and T90)"},
      {"\n\r\n", Encoding::kUtf8,
       "in.csv: no header row (it needs the columns O2, T10, T50 and T90)"},
      {"O2,T1\"0,T50,T90\n1,2,3,4\n", Encoding::kUtf8,
       "in.csv: line 1: malformed header row: a quote inside a field that does not start with "
       "one"},
      {"\xEF\xBB\xBFO2,T10,T50,T90\n", Encoding::kGbk,
       "in.csv: starts with a UTF-8 byte-order mark; it is UTF-8, not GBK"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    EXPECT_EQ(RunBatch(row.input, row.encoding),
              (Outcome{"", "evapindex: " + row.message + "\n", ExitStatus::kFailure}));
  }
}

// Fails every write with one message and counts the calls. ReaderGone tells the batch whether the
// failure means nobody reads the output.
class BrokenWriter final : public ByteWriter {
 public:
  explicit BrokenWriter(bool reader_gone) : reader_gone_(reader_gone) {}
  Status Write(std::string_view) override {
    ++writes_;
    return Error{"cannot write standard output: Broken pipe"};
  }
  bool ReaderGone() const override { return reader_gone_; }
  int writes() const { return writes_; }

 private:
  bool reader_gone_;
  int writes_ = 0;
};

TEST(CsvBatchTest, StopsWhenTheOutputCannotBeWritten) {
  std::string input = "O2,T10,T50,T90\n";
  for (int i = 0; i < 100000; ++i)
    input += "2.7,53.5,98.7,165.3\n";
  for (const bool reader_gone : {true, false}) {
    // With the reader gone the batch ends silently; otherwise it reports the write error once.
    // Both cases end with kOutputFailed.
    SCOPED_TRACE(reader_gone ? "nobody reads the output" : "the output failed");
    MemoryReader reader(input);
    BrokenWriter output(reader_gone);
    StringWriter messages;
    EXPECT_EQ(RunCsvBatch({reader, "in.csv", output, messages}, Encoding::kUtf8),
              ExitStatus::kOutputFailed);
    EXPECT_EQ(output.writes(), 1);  // no writes after the first failed one
    EXPECT_EQ(messages.text(),
              reader_gone ? "" : "evapindex: cannot write standard output: Broken pipe\n");
  }
}

}  // namespace
}  // namespace evap::cli
