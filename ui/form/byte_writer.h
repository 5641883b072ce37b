#pragma once

// ByteWriter: appends the little-endian fields of a form block, the encoding
// side of FieldReader.
//
//     ByteWriter out;
//     out.U32(2);              // 02 00 00 00
//     out.CountedText("ab");   // 02 00 00 00 61 62
//     std::vector<std::uint8_t> bytes = out.Take();

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace evap::ui {

class ByteWriter {
 public:
  void U32(std::uint32_t value);
  void I32(std::int32_t value);
  void U16(std::uint16_t value);
  void Bytes(std::span<const std::uint8_t> bytes);
  void Zeros(std::size_t count);
  // An i32 length and the text; the empty text is a length of 0.
  void CountedText(std::string_view text);
  // The text and its terminating 0; `text` holds no 0 byte.
  void NulText(std::string_view text);
  // A u32 length and the bytes.
  void ByteBlock(std::span<const std::uint8_t> bytes);

  // Overwrites the u32 at `offset`, which was written before.
  void PatchU32(std::size_t offset, std::uint32_t value);

  std::size_t size() const { return bytes_.size(); }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace evap::ui
