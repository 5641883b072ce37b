// evapindex: the evaporation index from the command line.

#include "calc/fpu.h"
#include "cli/fd_stream.h"
#include "cli/run_evapindex.h"

int main(int argc, char** argv) {
  // The floating-point unit is reset before any calculation runs.
  evap::calc::ResetFloatingPointUnit();
  evap::cli::PrepareStandardStreams();
  evap::cli::FdReader input = evap::cli::FdReader::StandardInput();
  evap::cli::FdWriter output(1, "standard output");
  evap::cli::FdWriter messages(2, "standard error");
  const auto status = evap::cli::RunEvapIndex(
      std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)),
      {input, output, messages});
  return evap::cli::ToInt(status);
}
