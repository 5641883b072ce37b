#include "calc/fpu.h"

#include <cfenv>
#include <cstdint>

namespace evap::calc {

void ResetFloatingPointUnit() {
#if defined(__x86_64__) || defined(__i386__)
  // x87 control word: precision 64-bit significand (bits 8-9 = 11), round to
  // nearest (bits 10-11 = 00), all six exceptions masked (bits 0-5).
  std::uint16_t control = 0x037F;
  asm volatile("fnclex\n\tfldcw %0" : : "m"(control));
#endif
#if defined(__SSE__)
  // SSE: exceptions masked, round to nearest, no flush-to-zero or
  // denormals-are-zero, flags cleared.
  std::uint32_t mxcsr = 0x1F80;
  asm volatile("ldmxcsr %0" : : "m"(mxcsr));
#endif
  std::fesetround(FE_TONEAREST);
}

}  // namespace evap::calc
