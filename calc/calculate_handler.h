#pragma once

// OnCalculateClick: the handler of the calculate button's click (handler
// reference 0 of the program).  It moves texts between the edit boxes of the
// calculation page and the numeric core, through the runtime's services
// only:
//
//   1. write the empty text into the result box (the old result goes first);
//   2. for the oxygen, T10, T50 and T90 boxes in turn: read the text, convert
//      it with the ToNumber command (the constant pool's empty text where the
//      box gave none) and release the text read, if any, before the next box;
//   3. compute the index with ComputeIndex;
//   4. convert it with the ToText command, write the text into the result box
//      and release it.
//
// So the result box ends up holding ComputeIndexText of the four box texts.
// The handler never checks the inputs and never shows a message.

#include "app/services.h"

namespace evap::calc {

void OnCalculateClick(app::RuntimeServices& runtime);

}  // namespace evap::calc
