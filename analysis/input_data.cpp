/*
 * Opens a database's file, schema and record together, or holds none of them.
 */
#include "analysis/input_data.h"

#include "hostapi/status.h"

namespace plover {

HRESULT clInputData::Open(IComDatabase* database) {
  // Released first, because the assignment below lets go of `access`, which keeps the file alive.
  record = nullptr;
  *this = clInputData();

  clInputData opened;
  RETURN_IF_FAILED(Query(database, &opened.access));
  RETURN_IF_FAILED(opened.access->GetDataFile(&opened.file));
  if (!opened.file) return TASK_E_NODATAFILE;
  if (Failed(opened.file->CreateRecord(&opened.record))) return TASK_E_OPENFAILED;
  RETURN_IF_FAILED(opened.access->GetSchema(&opened.schema));
  if (!opened.schema) return TASK_E_OPENFAILED;
  return CopyIn(*this, std::move(opened));
}

}  // namespace plover
