// The texts of the trend analysis.
#pragma once

#include "framework/strings.h"

namespace plover {

namespace text {
// The values are written out because the texts are looked up by number. They are grouped by use,
// not by size: 104 and 107 belong to the setup dialog while 105 and 106 do not. A new id has to be
// checked against both groups, as a duplicate value would compile without an error.
enum : StringId {
  kTaskName = 101,
  kWrongForecastStart = 105,
  kWrongForecastNumber = 106,
  kFieldNotNumeric = 108,
  kTrendField = 109,
  kResidualField = 110,
  kForecastField = 111,
  kActualField = 112,
  kForecastPeriodField = 113,
  // `kTexts` names the four quarters one by one, in calendar order, so it does not need
  // consecutive ids.
  kQuarter1 = 114,
  kQuarter2 = 115,
  kQuarter3 = 116,
  kQuarter4 = 117,
  kScriptComment = 121,
  kFieldLabel = 123,
  kStartLabel = 124,
  kIncrementLabel = 125,
  kWrongIncrement = 127,
  kUnitsWithoutRecords = 130,
  kForecastsCut = 134,
  // The message of `ComputeAll` when no series is left to fit.
  kNoUnitLeft = 135,
  kUnitSkipped = 136,
  kUnitFieldMissing = 137,
  kMapeField = 138,
  kSlopeField = 139,
  kPeriodDescription = 141,
  kActualDescription = 142,
  kTrendDescription = 143,
  kResidualDescription = 144,
  kForecastPeriodDescription = 145,
  kForecastDescription = 146,
  kSlopeDescription = 147,
  kMapeDescription = 148,
  kWrongStart = 149,
  kAllUnitsLabel = 150,
  kUnitFieldLabel = 151,
  kSourceLabel = 152,
  kForecastSuffix = 153,
  kMapeSuffix = 154,
  kPeriodField = 156,
  kTooManyInFile = 166,
  kTooManyInUnits = 167,
  kForecastStartLabel = 207,
  kForecastNumberLabel = 208,

  // The setup dialog.
  kNoFieldChosen = 104,
  kUnequalUnits = 107,
  kReferenceIsTrendField = 118,
  kUnitColumn = 119,
  kCountColumn = 128,
  kUnitCount = 129,
  kUnitFieldIsAnalysed = 131,
  kNoUnitChosen = 132,
  kUnitFieldRequired = 133,
  kNoCalendarUnit = 155,
  kNoClockUnit = 157,
  kFieldTip = 158,
  kReferenceTip = 159,
  kGenerateForecastTip = 160,
  kCalendarUnitTip = 162,
  kTwoRecordsRequired = 163,
  kClockUnitTip = 164,
  kMapeFileTip = 165,
  kYearStepTooLarge = 168,
  kTooManyYearsInUnit = 169,
  kTooManyYearsInFile = 170,
};
}  // namespace text

StringTable TrendStrings();

}  // namespace plover
