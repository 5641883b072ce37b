#pragma once

// Runs the built evapindex as a process, for the end-to-end tests.

#include <string>
#include <vector>

namespace evap::cli {

struct ProgramRun {
  int status = -1;       // the exit status, or -1 when a signal ended the process
  std::string output;    // what it wrote on the standard output
  std::string messages;  // what it wrote on the standard error
};

enum class Stdout { kCaptured, kPipeNobodyReads };

// Runs evapindex with `arguments`, `input` as its standard input.
ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::string& input = "",
                      Stdout stdout_to = Stdout::kCaptured);

// A file in the test's temporary folder holding `bytes`; returns its path.
std::string WriteTempFile(const std::string& name, const std::string& bytes);

}  // namespace evap::cli
