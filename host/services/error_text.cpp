/*
 * Turns a failure status into words for messages and for tasks. TakeFailureText tries the sources
 * from the most to the least specific and falls back on the tables, and FailIn puts a context
 * before the result. ErrorTextLookup gives tasks the meanings of the task statuses only.
 */
#include "host/services/error_text.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "hostapi/error_text.h"
#include "hostapi/status.h"
#include "platform/com/error_info.h"

namespace plover::host {
namespace {

// A text must not be empty, because Find uses an empty one to say that the status is not in the
// table.
struct Meaning {
  HRESULT status;
  std::string_view text;
};

// Kept apart from the general table because ErrorTextLookup answers from this one alone; an entry
// added here becomes visible to tasks.
constexpr Meaning kTaskMeanings[] = {
    {TASK_E_CANCELLED, "the task was cancelled"},
    {TASK_E_UNAVAILABLE, "the task does not offer this operation"},
    {TASK_E_NODATAFILE, "the records of the database cannot be reached"},
    {TASK_E_OPENFAILED, "the database cannot be opened"},
    {TASK_E_NOINPUT, "the task has no input database"},
    {TASK_E_NOOUTPUT, "the task has no output database"},
};

constexpr Meaning kOtherMeanings[] = {
    {E_NOTIMPL, "this operation is not offered"},
    {E_NOINTERFACE, "an object is not of the kind that is needed"},
    {E_POINTER, "a value that is needed is missing"},
    {E_UNEXPECTED, "the operation is not possible with these data or settings"},
    {E_FILENOTFOUND, "a file was not found"},
    {E_PATHNOTFOUND, "a folder was not found"},
    {E_ACCESSDENIED, "access was denied"},
    {E_INVALIDDATA, "the data are damaged"},
    {E_OUTOFMEMORY, "there is not enough memory"},
    {E_WRITEFAULT, "writing failed"},
    {E_READFAULT, "reading failed"},
    {E_SHARINGVIOLATION, "a file is in use"},
    {E_FILEEXISTS, "a file exists already"},
    {E_INVALIDARG, "a value is not valid"},
    {E_DISKFULL, "the disk is full"},
    {DISP_E_UNKNOWNNAME, "there is no such property or method"},
    {DISP_E_MEMBERNOTFOUND, "this is not a property that can be assigned to"},
    {DISP_E_BADPARAMCOUNT, "the number of arguments is wrong"},
    {DISP_E_TYPEMISMATCH, "a value is of the wrong type"},
    {DISP_E_OVERFLOW, "a number is out of range"},
    {DISP_E_BADINDEX, "an index is out of range"},
    {STG_E_FILENOTFOUND, "a part of the database is missing"},
    {STG_E_ACCESSDENIED, "the database cannot be changed"},
    {REGDB_E_CLASSNOTREG, "a plug-in that is needed is not installed"},
    {CO_E_CLASSSTRING, "a plug-in or viewer that is needed is not installed"},
};

// Empty when the table does not have the status.
std::string_view Find(std::span<const Meaning> meanings, HRESULT status) {
  const auto meaning = std::ranges::find(meanings, status, &Meaning::status);
  return meaning == meanings.end() ? std::string_view() : meaning->text;
}

std::string MeaningOf(HRESULT status) {
  for (const std::string_view text : {Find(kTaskMeanings, status), Find(kOtherMeanings, status)}) {
    if (!text.empty()) return std::string(text);
  }
  // Ten characters and the closing zero, as sizeof counts both. E_FAIL, which has no entry, is
  // shown as 0x80004005.
  char code[sizeof "0x00000000"];
  std::snprintf(code, sizeof code, "0x%08X", static_cast<uint32_t>(status));
  return "the operation failed with the status " + std::string(code);
}

// Empty for a text that says nothing. System texts end in a line break, which is dropped.
std::string RealText(std::string text) {
  // When the text has nothing but blanks and line breaks, the search gives npos, npos + 1 wraps to
  // 0, and the whole text is erased.
  text.erase(text.find_last_not_of(" \r\n") + 1);
  return text == kUnknownErrorText ? std::string() : text;
}

std::string RecordedText(IDispatch& object) {
  BSTR text;
  // An object without GetErrorString is no error here; it just gives an empty text, and the caller
  // moves on to the next source.
  return Succeeded(GetByName(object, "GetErrorString", &text)) ? RealText(text.ToUtf8()) : "";
}

class ErrorTextLookup : public Implements<IErrorTextLookup> {
 public:
  HRESULT GetErrorText(HRESULT status, BSTR* text) override {
    const std::string_view meaning = Find(kTaskMeanings, status);
    // S_FALSE leaves `text` untouched, so a caller has to tell it from S_OK and not just test for
    // success.
    return meaning.empty() ? S_FALSE : CopyOut(text, meaning);
  }
};

}  // namespace

ComPtr<IClassFactory> ErrorTextLookupFactory() { return ClassFactoryOf<ErrorTextLookup>(); }

std::string TakeFailureText(HRESULT status, IDispatch* object) {
  std::string text = RealText(TakeErrorText());
  if (text.empty() && object) text = RecordedText(*object);
  return text.empty() ? MeaningOf(status) : text;
}

HRESULT FailIn(const std::string& context, HRESULT status) {
  // The old text is taken before Fail records the new one. With the context "Sales", no error
  // information and E_DISKFULL, the result is "Sales: the disk is full".
  return Fail(status, context + ": " + TakeFailureText(status));
}

}  // namespace plover::host
