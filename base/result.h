#pragma once

// Result<T>: the answer to bad outside input (form bytes, pictures, typed text,
// command-line arguments, CSV).  Either a value or an Error whose message names
// the place, e.g.
//
//   Result<Bitmap> DecodeBmp(std::span<const uint8_t> bytes);
//   auto bmp = DecodeBmp(bytes);
//   if (!bmp) return bmp.error();        // "BMP: pixel rows run past the end (offset 54)"
//   Use(bmp.value());
//
// Status is Result<void>: success or an Error.

#include <string>
#include <utility>
#include <variant>

#include "base/check.h"

namespace evap {

struct Error {
  std::string message;
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}      // NOLINT: implicit
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}  // NOLINT: implicit

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  const T& value() const& {
    EVAP_CHECK(ok());
    return std::get<0>(state_);
  }
  T& value() & {
    EVAP_CHECK(ok());
    return std::get<0>(state_);
  }
  T&& value() && {
    EVAP_CHECK(ok());
    return std::get<0>(std::move(state_));
  }
  const T& operator*() const& { return value(); }
  T& operator*() & { return value(); }
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }

  const Error& error() const {
    EVAP_CHECK(!ok());
    return std::get<1>(state_);
  }

 private:
  std::variant<T, Error> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)), ok_(false) {}  // NOLINT: implicit

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const Error& error() const {
    EVAP_CHECK(!ok_);
    return error_;
  }

 private:
  Error error_;
  bool ok_ = true;
};

using Status = Result<void>;

}  // namespace evap
