/*
 * Holds the usage text printed for --help. RunEvapIndex writes it to the output unchanged, with no
 * encoding conversion.
 */
#include "cli/arguments.h"

namespace evap::cli {

std::string_view HelpText() {
  // The example works out as 1.5×53.5 + 3×98.7 + 165.3 + 11×2.7 = 80.25 + 296.1 + 165.3 + 29.7 =
  // 571.35. The values are listed in the order O2, T10, T50, T90. The × and ° signs are stored as
  // the compiler encodes the literal, with or without --gbk. The exit statuses listed must match
  // the values of ExitStatus, and the CSV rules must match the scanner and the batch code.
  return R"(Usage: evapindex [--gbk] [--] [O2 [T10 [T50 [T90]]]]
       evapindex [--gbk] --csv [FILE]
       evapindex --help | --version

Computes the evaporation index of a motor-fuel sample,

    DI = 1.5 × T10 + 3 × T50 + T90 + 11 × O2

from its oxygen content O2 (% by mass) and its 10 %, 50 % and 90 %
distillation temperatures T10, T50, T90 (°C), and prints it exactly as the
calculator window shows it: 13 significant digits at most.

  evapindex 2.7 53.5 98.7 165.3      prints 571.35

The values are read as if typed into the window's boxes: leading white space
is skipped, full-width digits and signs count as ASCII ones, whatever follows
the number is ignored, and a missing or empty value or a text that is no
number counts as 0.

Options
  --csv      Read CSV from FILE (or the standard input when FILE is missing
             or "-") and write it to the standard output with a DI column
             appended.
  --gbk      The values or the CSV file are GBK (code page 936), as a
             spreadsheet saves CSV on a Chinese Windows desktop; the output
             stays GBK.  Without it they are UTF-8, and a value or input
             field that is not valid UTF-8 is an error.
  -h, --help Show this text.
  --version  Show the version.
  --         Ends the options; every later argument is a value.
An argument is an option only when it starts with "-" or "--" and a letter,
so negative values such as -1, -.5 or -0 need no "--".

CSV batches
  The first line that is not empty is the header.  The columns named O2, T10,
  T50 and T90 (letters in any case, spaces around the name ignored) are the
  inputs; other columns are carried along.  A missing input column, or one
  named twice, is an error before any output.  Every row is written as it
  was read, byte for byte (quotes and CRLF or LF line break included), with
  ",DI" added before its line break (a last row without one stays without);
  the header gets the column name DI.  Fields may be quoted and then hold
  commas, doubled quotes and line breaks.  A UTF-8 byte-order mark at the
  start is kept on output.  Empty lines are copied as they are.  A malformed
  row (bad quoting, another number of fields than the header, an input field
  that is not valid UTF-8, a row over 16 MiB) is reported with its line
  number on the standard error and left out of the output; the other rows
  are still written.  A quote that is never closed costs only the line it
  stands on: reading goes on with the next line.

Exit status
  0  success
  1  some CSV rows were malformed and left out
  2  bad usage, or an input that cannot be opened, read or used
  3  the output could not be written (ends quietly when nobody reads it,
     as with "| head")
)";
}

}  // namespace evap::cli
