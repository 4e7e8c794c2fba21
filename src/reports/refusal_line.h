#pragma once
// The reason of a refused run, written in the user's language as one red line above the failure
// line: the check's text from the caption tables with its figures filled in.
#include <string>

#include "numerics/refusal.h"

namespace tubalyx {

// The reason's text in the language of LanguageLetter, "{1}" to "{3}" replaced by the figures:
// pressures in kPa, positions and lengths in m, diameters in mm, speeds in m/s, temperatures in
// C, each with five digits as the report lines give them; a typed text in one line, and a
// number typed in a unit of the user's with that unit's text. Empty for the reason None.
std::string RefusalLineText(const Refusal& refusal);

// The reason's line in red, the colour before it put back; nothing for the reason None.
void WriteRefusalLine(const Refusal& refusal);

}  // namespace tubalyx
