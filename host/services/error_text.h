// Failures in words.
#pragma once

#include <string>

#include "platform/com/class_table.h"
#include "platform/com/dispatch.h"

namespace plover::host {

// The class object of CLSID_ErrorTextLookup.
ComPtr<IClassFactory> ErrorTextLookupFactory();

// The best text for the failure that has just happened; never empty. It takes the thread's error
// information, else the error record of `object`, else says what the status means.
std::string TakeFailureText(HRESULT status, IDispatch* object = nullptr);

// Puts "<context>: " before the text of the failure that has just happened, and returns `status`.
HRESULT FailIn(const std::string& context, HRESULT status);

}  // namespace plover::host
