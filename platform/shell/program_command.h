#pragma once

// ProgramCommand: a program with its arguments and the place where a target
// (a web address, a file) goes among them.  A desktop entry's command line
// says where its handler wants the target; the target is handed over as one
// argument there, whatever it holds, since no shell ever reads it:
//
//     ProgramCommand browser{{"browser", "--new-window", "--private"}, 2};
//     ArgumentsWithTarget(browser, "http://a.example/?q=a b;$(id)")
//         -> {"browser", "--new-window", "http://a.example/?q=a b;$(id)", "--private"}
//     ArgumentsWithTarget({{"browser"}, 1}, "x")  -> {"browser", "x"}

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace evap::platform {

struct ProgramCommand {
  std::vector<std::string> arguments;  // the program first
  // The target goes before arguments[target_place]; arguments.size() puts it
  // last.  A larger value counts as arguments.size(), and 0 as 1: the target
  // never takes the program's place.
  std::size_t target_place = 0;

  friend bool operator==(const ProgramCommand&, const ProgramCommand&) = default;
};

// The command's arguments with `target` at its place; an empty target adds
// nothing.
std::vector<std::string> ArgumentsWithTarget(const ProgramCommand& command,
                                             std::string_view target);

}  // namespace evap::platform
