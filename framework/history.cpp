// The part of clDocumentDBTask that records a run.
#include "framework/document_db_task.h"
#include "framework/host_application.h"
#include "framework/script_text.h"

namespace plover {

// Opens the entry at the first use of a side, under the task's title, and keeps it in that side's
// Database. Later lines find it there and join the same entry. A side without a database gives
// E_UNEXPECTED, which the Add methods pass on.
HRESULT clDocumentDBTask::GetHistoryEntry(Side side, IHistoryEntry** entry) {
  Database& database = side == Side::kOutput ? output_ : input_;
  if (!database.object) return E_UNEXPECTED;
  if (!database.history_entry) {
    RETURN_IF_FAILED(OpenHistoryEntry(&database.history_entry, *database.object, Title()));
  }
  // The callers hold a plain pointer and do not release it; `history_entry` keeps the entry alive.
  return CopyOut(entry, database.history_entry.get());
}

HRESULT clDocumentDBTask::AddHistoryItem(Side side, const BSTR& label, const BSTR& value) {
  IHistoryEntry* entry = nullptr;
  RETURN_IF_FAILED(GetHistoryEntry(side, &entry));
  return entry->AddItem(label, value);
}

HRESULT clDocumentDBTask::AddHistoryItemById(Side side, StringId label, const BSTR& value) {
  return AddHistoryItem(side, LoadString(label), value);
}

HRESULT clDocumentDBTask::AddHistoryText(Side side, const BSTR& text) {
  IHistoryEntry* entry = nullptr;
  RETURN_IF_FAILED(GetHistoryEntry(side, &entry));
  return entry->AddText(text);
}

// Without an output database the pointer is null, and PostRunMessage answers E_POINTER.
HRESULT clDocumentDBTask::PostOutputRunMessage(const std::string& text) {
  return PostRunMessage(text, output_.object.get());
}

void clDocumentDBTask::SetScriptText(std::string_view script) {
  IndentScriptLines(script, script_text_);
}

}  // namespace plover
