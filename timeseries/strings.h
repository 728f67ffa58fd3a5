// The texts of the time series analysis.
#pragma once

#include "framework/strings.h"

namespace plover {

namespace text {
// The ids are grouped by use, not by number: the dialog's group fills gaps that the first group
// leaves, such as 104 and 111 to 113. Both groups share one range of numbers, so a new id must be
// checked against both.
enum : StringId {
  kTaskName = 103,
  kWrongForecastNumber = 107,
  kWrongIncrement = 108,
  kWrongStart = 109,
  kUnequalUnits = 114,
  kFittedField = 115,
  kMapeField = 116,
  kFieldLabel = 117,
  kForecastNumberLabel = 118,
  kStartLabel = 119,
  kIncrementLabel = 120,
  kScriptComment = 121,
  kSeasonLabel = 126,
  // CheckSeasonalLength returns this id or the next one as its complaint. A season of 0 gets this
  // one too.
  kSeasonDoesNotDivide = 127,
  kSeasonTooLong = 128,
  kNegativeValues = 129,
  kNoUnitLeft = 130,
  kForecastsCut = 131,
  kUnitSkipped = 132,
  kUnitsWithoutRecords = 133,
  kUnitFieldMissing = 134,
  kSourceLabel = 138,
  kPeriodField = 139,
  kMapeSuffix = 140,
  kForecastSuffix = 141,
  kTooManyInUnits = 149,
  kTooManyInFile = 150,
  kFieldNotNumeric = 205,
  kQuarter1 = 206,
  kQuarter2 = 207,
  kQuarter3 = 208,
  kQuarter4 = 209,
  kForecastField = 211,
  kActualField = 212,
  kForecastPeriodField = 213,
  kPeriodDescription = 215,
  kActualDescription = 216,
  kFittedDescription = 217,
  kMapeDescription = 218,
  kForecastPeriodDescription = 219,
  kForecastDescription = 220,
  // An analysis of audit units uses this label, and the next one, through the task's kTexts.
  kUnitFieldLabel = 221,
  kAllUnitsLabel = 222,

  // The setup dialog.
  kNoFieldChosen = 104,
  // The text has one placeholder, for the number of units found.
  kUnitCount = 111,
  kUnitColumn = 112,
  kCountColumn = 113,
  kUnitFieldIsAnalysed = 122,
  kNoUnitChosen = 123,
  kUnitFieldRequired = 124,
  kNoCalendarUnit = 125,
  kNoClockUnit = 142,
  kFieldTip = 143,
  kSeasonTip = 144,
  kGenerateForecastTip = 145,
  kCalendarUnitTip = 146,
  kClockUnitTip = 147,
  kMapeFileTip = 148,
  kYearStepTooLarge = 151,
  kTooManyYearsInUnit = 152,
  kTooManyYearsInFile = 153,
};
}  // namespace text

StringTable TimeSeriesStrings();

}  // namespace plover
