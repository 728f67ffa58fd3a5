// The text that goes with a failure status, kept per thread until somebody takes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/com/unknown.h"

namespace plover {

struct ErrorInfo {
  std::string description;
  std::string source{};  // the ProgID of the class that failed, when it has one
};

// The description that is published for a failure about which nothing is known.
inline constexpr std::string_view kUnknownErrorText = "Unknown Error";

// Replaces the thread's error information; nullopt clears it.
void SetErrorInfo(std::optional<ErrorInfo> info);

// Takes the thread's error information, leaving none.
std::optional<ErrorInfo> GetErrorInfo();

// The same for its description alone, which is empty when there is none.
std::string TakeErrorText();

// Sets the error information and returns `status`: `return Fail(E_DISKFULL, "cannot write ...")`.
HRESULT Fail(HRESULT status, std::string description, std::string_view source = {});

// The system's German text for one of its error numbers, ending in "\r\n"; empty when unknown.
std::string_view SystemErrorText(uint16_t error_number);

struct ISupportErrorInfo : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{48FA9C4D-BCC2-4C98-B48C-EE35F8EBDB62}");

  // S_OK when failures of the interface `iid` set error information, else S_FALSE.
  virtual HRESULT InterfaceSupportsErrorInfo(const IID& iid) = 0;
};

}  // namespace plover
