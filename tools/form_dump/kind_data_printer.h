#pragma once

// Prints decoded kind data as "name: value" lines, texts in UTF-8.

#include <cstdio>

#include "ui/form/kind_data.h"

namespace evap::tools {

void PrintKindData(std::FILE* out, const ui::KindData& data);

}  // namespace evap::tools
