// Chooses between the x87 unit and the software adder.

#include "calc/extended.h"

#include <cfloat>
#include <cstring>

#if !defined(EVAP_SOFT_EXTENDED) && (defined(__x86_64__) || defined(__i386__)) && \
    LDBL_MANT_DIG == 64
#define EVAP_X87_EXTENDED 1
#else
#define EVAP_X87_EXTENDED 0
#endif

namespace evap::calc {

#if EVAP_X87_EXTENDED

namespace {

long double Load(Extended80 x) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &x.significand, 8);
  std::memcpy(bytes + 8, &x.sign_exponent, 2);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

Extended80 Store(long double value) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof value);
  Extended80 x;
  std::memcpy(&x.significand, bytes, 8);
  std::memcpy(&x.sign_exponent, bytes + 8, 2);
  return x;
}

}  // namespace

bool UsesSoftwareExtended() {
  return false;
}
Extended80 ExtendedFromDouble(double value) {
  return Store(static_cast<long double>(value));
}
double ExtendedToDouble(Extended80 value) {
  return static_cast<double>(Load(value));
}
Extended80 AddExtended(Extended80 a, Extended80 b) {
  return Store(Load(a) + Load(b));
}
double SumOfFour(double a, double b, double c, double d) {
  long double sum = static_cast<long double>(a) + static_cast<long double>(b);
  sum += static_cast<long double>(c);
  sum += static_cast<long double>(d);
  return static_cast<double>(sum);
}

#else

bool UsesSoftwareExtended() {
  return true;
}
Extended80 ExtendedFromDouble(double value) {
  return soft::FromDouble(value);
}
double ExtendedToDouble(Extended80 value) {
  return soft::ToDouble(value);
}
Extended80 AddExtended(Extended80 a, Extended80 b) {
  return soft::Add(a, b);
}
double SumOfFour(double a, double b, double c, double d) {
  Extended80 sum = soft::Add(soft::FromDouble(a), soft::FromDouble(b));
  sum = soft::Add(sum, soft::FromDouble(c));
  return soft::ToDouble(soft::Add(sum, soft::FromDouble(d)));
}

#endif

}  // namespace evap::calc
