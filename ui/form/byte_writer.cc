/*
 * Appends integers, raw bytes and length-prefixed or zero-terminated text to one byte vector,
 * always least significant byte first. PatchU32 overwrites a field already written, such as a
 * length known only later.
 */
#include "ui/form/byte_writer.h"

#include <algorithm>
#include <limits>

#include "base/check.h"

namespace evap::ui {

// Lowest byte first: 0x01020304 becomes 04 03 02 01.
void ByteWriter::U32(std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

// Reuses U32's bit pattern, so -1 is written as FF FF FF FF.
void ByteWriter::I32(std::int32_t value) {
  U32(static_cast<std::uint32_t>(value));
}

void ByteWriter::U16(std::uint16_t value) {
  bytes_.push_back(static_cast<std::uint8_t>(value));
  bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::Bytes(std::span<const std::uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::Zeros(std::size_t count) {
  bytes_.insert(bytes_.end(), count, 0);
}

void ByteWriter::CountedText(std::string_view text) {
  // The length must fit a positive i32, or the check fails.
  EVAP_CHECK(text.size() <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()));
  I32(static_cast<std::int32_t>(text.size()));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ByteWriter::NulText(std::string_view text) {
  // A 0 inside the text would end it early for a reader, so the check rejects it.
  EVAP_CHECK(text.find('\0') == std::string_view::npos);
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  bytes_.push_back(0);
}

void ByteWriter::ByteBlock(std::span<const std::uint8_t> bytes) {
  EVAP_CHECK(bytes.size() <= std::numeric_limits<std::uint32_t>::max());
  U32(static_cast<std::uint32_t>(bytes.size()));
  Bytes(bytes);
}

void ByteWriter::PatchU32(std::size_t offset, std::uint32_t value) {
  // All four target bytes must already exist; the vector never grows here.
  EVAP_CHECK(offset + 4 <= bytes_.size());
  for (int i = 0; i < 4; ++i) {
    bytes_[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
  }
}

}  // namespace evap::ui
