/*
 * Reads little-endian fields from a byte span while keeping an offset and the first refusal. Each
 * public read first calls Begin, which returns false after a refusal or, under kStopBetweenFields,
 * when the bytes end exactly between fields. It then calls Take, which hands out the next bytes or
 * records a refusal naming the field, its offset and the bytes left. After the first refusal every
 * read returns without touching its field, and Finish turns the kept reason into a load error
 * prefixed with what_.
 */
#include "ui/form/field_reader.h"

#include <algorithm>
#include <utility>

#include "base/check.h"

namespace evap::ui {

std::uint32_t LoadU32(std::span<const std::uint8_t> bytes) {
  // Callers must pass at least four bytes; the bytes 01 02 03 04 give 0x04030201.
  EVAP_CHECK(bytes.size() >= 4);
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
         std::uint32_t{bytes[3]} << 24;
}

std::int32_t LoadI32(std::span<const std::uint8_t> bytes) {
  return static_cast<std::int32_t>(LoadU32(bytes));
}

FieldReader::FieldReader(std::span<const std::uint8_t> bytes, std::string what, EndRule rule,
                         LoadFailure failure)
    : bytes_(bytes), what_(std::move(what)), rule_(rule), failure_kind_(failure) {}

bool FieldReader::Begin() {
  if (!reading()) return false;
  // Only exactly zero bytes left counts as a stop between fields; one to three bytes left still go
  // to Take and are refused as a cut field.
  if (rule_ == EndRule::kStopBetweenFields && remaining() == 0) {
    stopped_ = true;
    return false;
  }
  return true;
}

std::optional<std::span<const std::uint8_t>> FieldReader::Take(std::uint64_t count,
                                                               std::string_view name) {
  if (failure_) return std::nullopt;
  // count is 64-bit, so a u32 length or count*4 cannot wrap before this check, and offset_ only
  // grows by counts already checked against remaining().
  if (count > remaining()) {
    Refuse(std::string(name) + " at byte " + std::to_string(offset_) + " needs " +
           std::to_string(count) + " bytes, " + std::to_string(remaining()) + " left");
    return std::nullopt;
  }
  auto taken = bytes_.subspan(offset_, static_cast<std::size_t>(count));
  offset_ += static_cast<std::size_t>(count);
  return taken;
}

void FieldReader::Refuse(std::string why) {
  if (!failure_) failure_ = std::move(why);
}

void FieldReader::U32(std::uint32_t& field, std::string_view name) {
  if (!Begin()) return;
  if (auto bytes = Take(4, name)) field = LoadU32(*bytes);
}

void FieldReader::I32(std::int32_t& field, std::string_view name) {
  if (!Begin()) return;
  if (auto bytes = Take(4, name)) field = LoadI32(*bytes);
}

void FieldReader::U16(std::uint16_t& field, std::string_view name) {
  if (!Begin()) return;
  if (auto bytes = Take(2, name)) {
    field = static_cast<std::uint16_t>((*bytes)[0] | (*bytes)[1] << 8);
  }
}

void FieldReader::CountedText(std::string& field, std::string_view name) {
  if (!Begin()) return;
  auto length = Take(4, name);
  if (!length) return;
  // The length is signed: FF FF FF FF is -1 and, like 0, consumes only the four length bytes and
  // clears the field.
  std::int32_t count = LoadI32(*length);
  if (count <= 0) {
    field.clear();
    return;
  }
  if (auto text = Take(static_cast<std::uint64_t>(count), name)) {
    field.assign(text->begin(), text->end());
  }
}

void FieldReader::NulText(std::string& field, std::string_view name) {
  if (!Begin()) return;
  // NulText bypasses Take: it searches the rest for the 0 and skips the text plus that byte, so 61
  // 62 00 reads "ab" and advances three bytes.
  auto rest = bytes_.subspan(offset_);
  auto end = std::find(rest.begin(), rest.end(), std::uint8_t{0});
  if (end == rest.end()) {
    Refuse(std::string(name) + " at byte " + std::to_string(offset_) + " has no terminating 0");
    return;
  }
  field.assign(rest.begin(), end);
  offset_ += field.size() + 1;
}

void FieldReader::ByteBlock(std::vector<std::uint8_t>& field, std::string_view name) {
  if (!Begin()) return;
  auto length = Take(4, name);
  if (!length) return;
  // Unlike SignedByteBlock the length is unsigned, so FF FF FF FF asks for 4294967295 bytes and is
  // refused unless they are there.
  if (auto block = Take(LoadU32(*length), name)) field.assign(block->begin(), block->end());
}

void FieldReader::SignedByteBlock(std::vector<std::uint8_t>& field, std::string_view name) {
  if (!Begin()) return;
  auto length = Take(4, name);
  if (!length) return;
  std::int32_t count = LoadI32(*length);
  if (count < 1) {
    field.clear();
    return;
  }
  if (auto block = Take(static_cast<std::uint64_t>(count), name)) {
    field.assign(block->begin(), block->end());
  }
}

void FieldReader::U32Array(std::vector<std::uint32_t>& field, std::uint64_t count,
                           std::string_view name) {
  if (!Begin()) return;
  auto bytes = Take(count * 4, name);
  if (!bytes) return;
  // The field is cleared only after all count*4 bytes are known to be present, so a refused array
  // keeps its earlier contents.
  field.clear();
  for (std::size_t at = 0; at < bytes->size(); at += 4)
    field.push_back(LoadU32(bytes->subspan(at)));
}

std::optional<std::span<const std::uint8_t>> FieldReader::Bytes(std::size_t count,
                                                                std::string_view name) {
  if (!Begin()) return std::nullopt;
  return Take(count, name);
}

void FieldReader::Skip(std::uint64_t count, std::string_view name) {
  if (!Begin()) return;
  (void)Take(count, name);
}

void FieldReader::RefuseVersionAbove(std::uint32_t version, std::uint32_t highest) {
  // Once reading has stopped the version is not compared, so a version that was never read adds no
  // refusal.
  if (reading() && version > highest) {
    Refuse("version " + std::to_string(version) + " is above the highest, " +
           std::to_string(highest));
  }
}

Status FieldReader::Finish() const {
  if (failure_) return MakeLoadError(failure_kind_, what_ + ": " + *failure_);
  return {};
}

}  // namespace evap::ui
