#include "platform/com/error_info.h"

#include <utility>

namespace plover {
namespace {

thread_local std::optional<ErrorInfo> current_error_info;

}  // namespace

void SetErrorInfo(std::optional<ErrorInfo> info) { current_error_info = std::move(info); }

std::optional<ErrorInfo> GetErrorInfo() { return std::exchange(current_error_info, std::nullopt); }

std::string TakeErrorText() { return GetErrorInfo().value_or(ErrorInfo{}).description; }

HRESULT Fail(HRESULT status, std::string description, std::string_view source) {
  SetErrorInfo(ErrorInfo{std::move(description), std::string(source)});
  return status;
}

std::string_view SystemErrorText(uint16_t error_number) {
  switch (error_number) {
    case LowWord(E_FILENOTFOUND):
      return "Die Datei wurde nicht gefunden.\r\n";
    case LowWord(E_PATHNOTFOUND):
      return "Der Pfad wurde nicht gefunden.\r\n";
    case LowWord(E_ACCESSDENIED):
      return "Der Zugriff wurde verweigert.\r\n";
    case LowWord(E_INVALIDDATA):
      return "Die Daten sind ungültig.\r\n";
    case LowWord(E_OUTOFMEMORY):
      return "Der Arbeitsspeicher reicht nicht aus.\r\n";
    case LowWord(E_WRITEFAULT):
      return "Beim Schreiben ist ein Fehler aufgetreten.\r\n";
    case LowWord(E_READFAULT):
      return "Beim Lesen ist ein Fehler aufgetreten.\r\n";
    case LowWord(E_SHARINGVIOLATION):
      return "Die Datei wird gerade verwendet.\r\n";
    case LowWord(E_FILEEXISTS):
      return "Die Datei ist bereits vorhanden.\r\n";
    case LowWord(E_INVALIDARG):
      return "Ein Parameter ist ungültig.\r\n";
    case LowWord(E_DISKFULL):
      return "Der Datenträger ist voll.\r\n";
    default:
      return {};
  }
}

}  // namespace plover
