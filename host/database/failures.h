// Failures that several parts of a database report in the same words.
#pragma once

#include <string>
#include <string_view>

#include "platform/com/error_info.h"

namespace plover::host {

inline HRESULT FailAsDamaged(std::string_view path) {
  return Fail(E_INVALIDDATA, "the database " + std::string(path) + " is damaged");
}

inline HRESULT FailAsInUse(std::string_view path) {
  return Fail(E_SHARINGVIOLATION,
              "the database " + std::string(path) + " is in use by another process");
}

inline HRESULT FailAsNoDatabase(std::string_view path) {
  return Fail(E_INVALIDDATA, std::string(path) + " is not a database, or was never finished");
}

}  // namespace plover::host
