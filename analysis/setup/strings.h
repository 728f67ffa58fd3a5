// The tips that the setup dialogs share.
#pragma once

#include "platform/resources.h"

namespace plover {

namespace text {
enum : StringId {
  kPerUnitTip = 9198,
  kUnitFieldTip = 9199,
  kUnitListTip = 9200,
  kForecastNumberTip = 9201,
  kTimeScaleTip = 9202,
  kIndexScaleTip = 9203,
  kCalendarScaleTip = 9204,
  kClockScaleTip = 9205,
  kStartTip = 9206,
  kIncrementTip = 9207,
  kMainFileTip = 9209,
  kForecastFileTip = 9210,
  kCreateResultTip = 9895,
  kFileNameTip = 9938,
  kResultNameTip = 9948,
};
}  // namespace text

StringTable SetupStrings();

}  // namespace plover
