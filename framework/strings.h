// The texts that every task plug-in carries.
#pragma once

#include "platform/resources.h"

namespace plover {

namespace text {
enum : StringId {
  kFileNameRequired = 9038,
  kCannotDeleteFile = 9040,
  kOverwriteQuestion = 9041,
  kForbiddenCharactersInFileName = 9065,
  kInvalidFileName = 9079,
  kNoFileChosen = 9094,
  kCarryOverFailed = 9146,
  kCannotDelete = 9302,
  kFileNameLabel = 9333,
  kRecordCountLabel = 9336,
  kInternalError = 9379,
  kFileNotOpen = 9406,
  kResultNameTaken = 9443,
  kResultNameRequired = 9461,
  kUnknownFieldName = 9462,
  kInvalidFieldId = 9463,
  kNoSchema = 9464,
  kInvalidSortDirection = 9465,
  kCannotCreateKey = 9467,
  kInvalidInputFileName = 9521,
  kYes = 9555,
  kNo = 9556,
  kUnspecifiedError = 9640,
  kUnknownTagName = 9691,
  kNoClientSite = 9748,
  kFileAlreadyLoaded = 9749,
  kNoRegistryEntry = 9760,
  kForbiddenCharacters = 9769,
  kFileNameTooLong = 9770,
  kNotSavedYet = 9775,
  kNothingToCreate = 9921,
  kResultNameLabel = 9937,

  // Each plug-in's own table has this one: the tip of its toolbar button, "\n", its display name.
  kToolbarTip = 32768,
};
}  // namespace text

StringTable FrameworkStrings();

}  // namespace plover
