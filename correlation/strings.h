// The texts of the correlation.
#pragma once

#include "framework/strings.h"

namespace plover {

namespace text {
// The numbers are explicit, and those of the dialog lie in the gaps of the first group: 113, for
// example, falls between 111 and 115. Check both groups before adding an id, because two texts
// with one number could not be told apart.
enum : StringId {
  kTitle = 102,
  kTwoFieldsRequired = 105,
  kTaskName = 106,
  kScriptComment = 109,
  kFieldNotNumeric = 110,
  kNoUnitChosen = 111,
  kFieldsField = 115,
  kFieldWithUnitField = 116,
  kUnitFieldIsCorrelated = 117,
  kUnitFieldRequired = 118,
  kOnlyTwoFieldsPerUnit = 119,
  kFieldsDescription = 123,
  kFieldWithUnitDescription = 124,
  kFieldsLabel = 125,
  kUnitFieldLabel = 126,
  kAllUnitsLabel = 127,
  kTooManyRecords = 128,
  kUnitFieldMissing = 129,
  kUnitsWithoutRecords = 130,

  // The setup dialog.
  kFieldColumn = 101,
  kNoFieldChosen = 104,
  kUnequalUnits = 113,
  kUnitColumn = 120,
  kCountColumn = 121,
  kUnitCount = 122,
  kAllFieldsTip = 131,
  kFieldListTip = 132,
  kCreateFileTip = 133,
};
}  // namespace text

StringTable CorrelationStrings();

}  // namespace plover
