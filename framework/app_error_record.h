// How task and result objects tell the host what went wrong.
#pragma once

#include <string>
#include <string_view>

#include "framework/class_info.h"
#include "hostapi/app_error_info.h"
#include "hostapi/error_text.h"

namespace plover {

// Our own failure statuses carry the id of their text.
constexpr HRESULT MessageHResult(StringId id) { return MakeHResult(0x80040000 | id); }

// The text of such a status, or null for any other failure. E_UNEXPECTED for what is no error:
// a success or a cancel.
HRESULT HResultToMessage(HRESULT status, BSTR* message);

// Publishes a text as error information of the class `source`, and returns `MessageHResult(id)`.
HRESULT ReportError(const ClassInfo& source, StringId id);

// The latest status of an object and the text of its first failure, which stays for its life.
class AppErrorRecord {
 public:
  // Where `RecordError` looks first for the text of a failure.
  enum class Texts { kOwnFirst, kHostFirst };

  AppErrorRecord(const ClassInfo& owner, Texts texts) : owner_(owner), texts_(texts) {}

  HRESULT status() const { return status_; }
  int32_t error_code() const { return error_code_; }
  const std::string& message() const { return message_; }

  // Keeps a status, finds a text for a failure and publishes that as error information. Both
  // return the status. The second asks the host before our own string table.
  HRESULT RecordError(HRESULT status);
  HRESULT RecordResultError(HRESULT status);
  // Keeps E_FAIL with this text, and returns it.
  HRESULT RecordErrorById(StringId id);
  // Adds a line to the text of the failure that was just recorded.
  void AddNote(const std::string& note);

  // These only publish error information. They return `MessageHResult(id)` and DISP_E_EXCEPTION.
  HRESULT ReportError(StringId id) const { return plover::ReportError(owner_, id); }
  HRESULT ReportText(std::string text) const;

 private:
  HRESULT Record(HRESULT status, Texts texts);
  std::string LookUpText(HRESULT status, Texts texts);
  std::string AskHost(HRESULT status);

  const ClassInfo& owner_;
  Texts texts_;
  HRESULT status_ = S_OK;
  int32_t error_code_ = 0;
  std::string message_;
  ComPtr<IErrorTextLookup> host_texts_;
};

// Gives an object its record, and lets the host read it.
template <class Dual>
class IAppErrorInfoImpl : public IDispatchImpl<Dual> {
 public:
  HRESULT get_GetErrorCode(int32_t* code) override { return CopyOut(code, record_.error_code()); }
  HRESULT get_GetErrorString(BSTR* text) override { return CopyOut(text, record_.message()); }
  HRESULT get_GetHResult(int32_t* status) override { return CopyOut(status, record_.status()); }

 protected:
  IAppErrorInfoImpl(const ClassInfo& owner, AppErrorRecord::Texts texts) : record_(owner, texts) {}

  AppErrorRecord& ErrorRecord() { return record_; }

 private:
  AppErrorRecord record_;
};

}  // namespace plover
