#include "framework/app_error_record.h"

#include <utility>

#include "framework/strings.h"
#include "hostapi/status.h"
#include "platform/com/class_table.h"
#include "platform/com/error_info.h"

namespace plover {
namespace {

// A cancel of which the user needs no word.
constexpr HRESULT kSilentCancel = MessageHResult(LowWord(TASK_E_CANCELLED));

// Low words up to here are error numbers of the system, those above may be string ids.
constexpr uint16_t kLastSystemError = 0x200;

bool SaysNothing(HRESULT status) {
  return (status >= E_NOTIMPL && status <= E_FAIL) || status == E_PENDING || status == E_UNEXPECTED;
}

// The last resort, for a failure that came without any text.
std::string DescribeStatus(HRESULT status) {
  if (SaysNothing(status)) return LoadString(text::kUnspecifiedError);
  if (LowWord(status) > kLastSystemError) return LoadString(LowWord(status));
  const std::string_view description = SystemErrorText(LowWord(status));
  return std::string(description.substr(0, description.find('\n')));
}

}  // namespace

HRESULT HResultToMessage(HRESULT status, BSTR* message) {
  if (Succeeded(status) || status == TASK_E_CANCELLED) return E_UNEXPECTED;
  // The low word of a foreign status is no string id, even where the table has that number.
  const bool is_ours = status == MessageHResult(LowWord(status));
  const std::string found = is_ours ? LoadString(LowWord(status)) : std::string();
  return CopyOut(message, found.empty() ? BSTR() : BSTR(found));
}

HRESULT ReportError(const ClassInfo& source, StringId id) {
  return Fail(MessageHResult(id), LoadString(id), source.ProgID());
}

HRESULT AppErrorRecord::RecordError(HRESULT status) { return Record(status, texts_); }

HRESULT AppErrorRecord::RecordResultError(HRESULT status) {
  return Record(status, Texts::kHostFirst);
}

HRESULT AppErrorRecord::RecordErrorById(StringId id) {
  status_ = E_FAIL;
  error_code_ = 1;
  if (message_.empty()) message_ = LoadString(id);
  return Fail(status_, LoadString(id), owner_.ProgID());
}

void AppErrorRecord::AddNote(const std::string& note) {
  const std::string cause = TakeErrorText();
  const std::string both = cause.empty() ? note : cause + '\n' + note;
  // The record may hold the text of an earlier failure, to which the note does not belong.
  if (message_ == cause || message_.empty()) message_ = both;
  ReportText(both);
}

HRESULT AppErrorRecord::ReportText(std::string text) const {
  return Fail(DISP_E_EXCEPTION, std::move(text), owner_.ProgID());
}

HRESULT AppErrorRecord::Record(HRESULT status, Texts texts) {
  status_ = status;
  if (Succeeded(status) || status == kSilentCancel || !message_.empty()) return status;

  error_code_ = 1;
  const std::optional<ErrorInfo> cause = GetErrorInfo();
  message_ = LookUpText(status, texts);
  if (message_.empty() && cause && !cause->description.empty()) {
    message_ = cause->description;
    SetErrorInfo(cause);
    return status;
  }
  if (message_.empty()) message_ = DescribeStatus(status);
  return Fail(status, message_.empty() ? std::string(kUnknownErrorText) : message_,
              owner_.ProgID());
}

std::string AppErrorRecord::LookUpText(HRESULT status, Texts texts) {
  BSTR own;
  if (texts == Texts::kOwnFirst && Succeeded(HResultToMessage(status, &own))) return own.ToUtf8();
  return AskHost(status);
}

std::string AppErrorRecord::AskHost(HRESULT status) {
  if (!host_texts_ && Failed(CoCreateInstance(CLSID_ErrorTextLookup, &host_texts_))) return {};
  BSTR answer;
  return host_texts_->GetErrorText(status, &answer) == S_OK ? answer.ToUtf8() : std::string();
}

}  // namespace plover
