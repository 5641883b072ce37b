#include "calc/calculate_handler.h"

#include <array>
#include <cstdint>

#include "app/constant_pool.h"
#include "app/library_commands.h"
#include "calc/compute_index.h"
#include "resources/main_window_ids.h"

namespace evap::calc {
namespace {

using app::TaggedValue;
namespace ids = resources;

void WriteResult(app::RuntimeServices& runtime, const char* text) {
  runtime.WriteProperty(ids::kMainWindowId, ids::kResultEditBoxId, app::kTextProperty,
                        app::kWholeValue, app::ValueOfText(text));
}

double ReadNumber(app::RuntimeServices& runtime, std::uint32_t box) {
  const char* text = app::TextOfValue(
      runtime.ReadProperty(ids::kMainWindowId, box, app::kTextProperty, app::kWholeValue));
  const TaggedValue argument = TaggedValue::Text(text != nullptr ? text : app::PoolEmptyText());
  const TaggedValue number = runtime.CallLibraryCommand(app::ToNumberCommand, {&argument, 1});
  if (text != nullptr) runtime.FreeValue(text);
  return number.AsNumber();
}

}  // namespace

void OnCalculateClick(app::RuntimeServices& runtime) {
  // Step 1: the previous result disappears before anything is read.
  WriteResult(runtime, app::PoolEmptyText());

  // Step 2: each text is released right after its own conversion.
  const std::array<std::uint32_t, 4> boxes = {ids::kOxygenEditBoxId, ids::kT10EditBoxId,
                                              ids::kT50EditBoxId, ids::kT90EditBoxId};
  std::array<double, 4> numbers{};
  for (std::size_t i = 0; i < boxes.size(); ++i)
    numbers[i] = ReadNumber(runtime, boxes[i]);

  // Step 3: the index, summed in double-extended precision.
  const double index = ComputeIndex(numbers[0], numbers[1], numbers[2], numbers[3]);

  // Step 4: the index as the result box shows it, written and released.
  const TaggedValue argument = TaggedValue::Number(index);
  const TaggedValue text = runtime.CallLibraryCommand(app::ToTextCommand, {&argument, 1});
  WriteResult(runtime, text.AsText());
  runtime.FreeValue(text.AsText());
}

}  // namespace evap::calc
