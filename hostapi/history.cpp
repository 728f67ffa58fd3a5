/*
 * Appends a history entry in two steps, database to history and history to entry, querying each
 * returned object for its interface.
 */
#include "hostapi/history.h"

namespace plover {

HRESULT OpenHistoryEntry(ComPtr<IHistoryEntry>* entry, IComDatabase& database, const BSTR& title) {
  ComPtr<IUnknown> object;
  RETURN_IF_FAILED(database.GetIDatabaseHistory(&object));
  ComPtr<IDatabaseHistory> history;
  RETURN_IF_FAILED(Query(object, &history));
  RETURN_IF_FAILED(history->AddEntry(title, &object));
  return Query(object, entry);
}

}  // namespace plover
