/*
 * Hands back glibc's short invocation name, which <cerrno> declares.
 */
#include <cerrno>

#include "platform/font/program_name.h"

namespace evap::platform {

const char* ProgramShortName() {
  return program_invocation_short_name;
}

}  // namespace evap::platform
