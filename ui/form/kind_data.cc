/*
 * Maps a unit's stored kind number to one of six kind-data types and back. DecodeKindData picks a
 * type's Decode by number, and KindNumber recovers the number from the variant's held alternative.
 * EncodeKindData calls the held type's Encode, which writes only the kind data and no kind number.
 */
#include "ui/form/kind_data.h"

#include <iterator>
#include <utility>

#include "ui/form/load_error.h"

namespace evap::ui {
namespace {

// Lifts one type's Result into a Result<KindData> and passes that type's error through unchanged.
template <typename Data>
Result<KindData> DecodeAs(std::span<const std::uint8_t> bytes) {
  Result<Data> data = Data::Decode(bytes);
  if (!data) return data.error();
  return KindData(std::move(data).value());
}

}  // namespace

std::string_view KindName(std::uint32_t kind) {
  switch (kind) {
    case kWindowKind:
      return "window";
    case kEditBoxKind:
      return "EditBox";
    case kLabelKind:
      return "Label";
    case kHyperLinkerKind:
      return "HyperLinker";
    case kPicBtnKind:
      return "PicBtn";
    case kPageControlKind:
      return "PageControl";
    default:
      return "";
  }
}

Result<KindData> DecodeKindData(std::uint32_t kind, std::span<const std::uint8_t> bytes) {
  switch (kind) {
    case kWindowKind:
      return DecodeAs<WindowData>(bytes);
    case kEditBoxKind:
      return DecodeAs<EditBoxData>(bytes);
    case kLabelKind:
      return DecodeAs<LabelData>(bytes);
    case kHyperLinkerKind:
      return DecodeAs<HyperLinkerData>(bytes);
    case kPicBtnKind:
      return DecodeAs<PicBtnData>(bytes);
    case kPageControlKind:
      return DecodeAs<PageControlData>(bytes);
    default:
      break;
  }
  // For example, kind 0x00010002 gives the place "unknown kind number 0x00010002".
  return MakeLoadError(LoadFailure::kStartWindow, "unknown kind number " + Hex32(kind));
}

std::uint32_t KindNumber(const KindData& data) {
  // The numbers must follow the variant's alternative order, so index 2 (LabelData) gives
  // kLabelKind. The static_assert checks only the count, not the order.
  static constexpr std::uint32_t kNumbers[] = {kWindowKind,      kEditBoxKind, kLabelKind,
                                               kHyperLinkerKind, kPicBtnKind,  kPageControlKind};
  static_assert(std::size(kNumbers) == std::variant_size_v<KindData>);
  return kNumbers[data.index()];
}

std::vector<std::uint8_t> EncodeKindData(const KindData& data) {
  return std::visit([](const auto& kind_data) { return kind_data.Encode(); }, data);
}

}  // namespace evap::ui
