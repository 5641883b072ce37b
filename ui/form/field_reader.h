#pragma once

// FieldReader: reads the little-endian fields of a form block in storage
// order, never past the end of its bytes.  The first field that cannot be read
// stops the reading; every later read leaves its field untouched, and Finish()
// answers with a load error naming that field:
//
//     FieldReader in(bytes, "Label kind data", EndRule::kEveryField,
//                    LoadFailure::kStartWindow);
//     in.U32(data.version, "version");
//     in.RefuseVersionAbove(data.version, 2);
//     in.U32(data.effect, "effect");
//     ...
//     if (Status status = in.Finish(); !status) return status.error();
//
// A field that is not read keeps the value it had, which is its default.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "ui/form/load_error.h"

namespace evap::ui {

enum class EndRule {
  kEveryField,         // bytes that end before the last field are refused
  kStopBetweenFields,  // bytes may end between two fields, the rest keep their
                       // defaults; bytes that end inside a field are refused
};

class FieldReader {
 public:
  // `what` names the bytes in error messages ("unit 3 (0x1601000D)").
  FieldReader(std::span<const std::uint8_t> bytes, std::string what, EndRule rule,
              LoadFailure failure);

  void U32(std::uint32_t& field, std::string_view name);
  void I32(std::int32_t& field, std::string_view name);
  void U16(std::uint16_t& field, std::string_view name);

  // An i32 length n and n bytes of text; n <= 0 is the empty text.
  void CountedText(std::string& field, std::string_view name);
  // Text up to and including its 0 byte, which is not kept.
  void NulText(std::string& field, std::string_view name);
  // A u32 length n and n bytes.
  void ByteBlock(std::vector<std::uint8_t>& field, std::string_view name);
  // An i32 length n and n bytes; n < 1 is the empty block.
  void SignedByteBlock(std::vector<std::uint8_t>& field, std::string_view name);
  // `count` u32 values.
  void U32Array(std::vector<std::uint32_t>& field, std::uint64_t count, std::string_view name);
  // Exactly `count` bytes as they stand; nothing when they cannot be read.
  std::optional<std::span<const std::uint8_t>> Bytes(std::size_t count, std::string_view name);
  // `count` bytes that are not kept.
  void Skip(std::uint64_t count, std::string_view name);

  // Stops the reading with a refusal when `version` is above `highest`.
  void RefuseVersionAbove(std::uint32_t version, std::uint32_t highest);
  // Stops the reading with a refusal; `why` becomes the place (the first
  // refusal wins).
  void Refuse(std::string why);

  // True while fields are still being read (no refusal, end not reached
  // between fields).
  bool reading() const { return !failure_ && !stopped_; }
  // True when the bytes ended between two fields (EndRule::kStopBetweenFields).
  bool stopped() const { return stopped_; }
  std::size_t offset() const { return offset_; }
  std::size_t remaining() const { return bytes_.size() - offset_; }

  // Success, or the load error naming the first field that could not be read.
  [[nodiscard]] Status Finish() const;

 private:
  bool Begin();
  std::optional<std::span<const std::uint8_t>> Take(std::uint64_t count, std::string_view name);

  std::span<const std::uint8_t> bytes_;
  std::string what_;
  EndRule rule_;
  LoadFailure failure_kind_;
  std::size_t offset_ = 0;
  bool stopped_ = false;
  std::optional<std::string> failure_;
};

// The little-endian integers at the start of `bytes` (which holds enough).
std::uint32_t LoadU32(std::span<const std::uint8_t> bytes);
std::int32_t LoadI32(std::span<const std::uint8_t> bytes);

}  // namespace evap::ui
