/*
 * Gives access to the data file, the schema and a record reader of an open database. Every object
 * has its own reading position, which Begin sets and ReadNext moves forward. A record set is the
 * same access under another interface, and going to its first record is just a new beginning at 0.
 */
#include "host/database/data_access.h"

#include "hostapi/status.h"
#include "platform/com/error_info.h"

namespace plover::host {
namespace {

// It always holds all records, since nothing narrows it down.
class RecordSet : public DataAccess, public IRecordSet {
 public:
  PLOVER_ONE_IDENTITY;
  using Interfaces = InterfaceList<IRecordSet, INativeDataAccess>;

  explicit RecordSet(DatabaseHandle database) { database_ = std::move(database); }

  HRESULT Reset() override { return ToFirst(); }
  HRESULT ToFirst() override { return Begin(0); }
};

}  // namespace

HRESULT DataAccess::GetDataFile(clDataFile** file) {
  RETURN_IF_FAILED(CheckOpen());
  return CopyOut(file, &database_->records());
}

HRESULT DataAccess::GetSchema(clSchema** schema) {
  RETURN_IF_FAILED(CheckOpen());
  return CopyOut(schema, &database_->records().schema());
}

HRESULT DataAccess::GetRecordReader(clRecordReader** reader) {
  RETURN_IF_FAILED(CheckOpen());
  // The reader is this object itself, so readers fetched from one object share one position.
  return CopyOut(reader, static_cast<clRecordReader*>(this));
}

// Statistics are worked out when they are asked for, so there is nothing to keep up to date.
HRESULT DataAccess::NotifyRecordWritten(const clDataRecord&) { return CheckOpen(); }

HRESULT DataAccess::CheckOpen() const {
  return database_ ? S_OK : Fail(TASK_E_NODATAFILE, "no database is open");
}

// Does not check for a database, since a reader is given out only when one is open.
HRESULT DataAccess::ReadNext(clEquation& equation, clDataRecord& record) {
  RecordTable& records = database_->records();
  while (next_ < records.GetRecordCount()) {
    RETURN_IF_FAILED(records.ReadRecord(next_, record));
    bool admitted = false;
    RETURN_IF_FAILED(equation.Evaluate(records.schema(), record, &admitted));
    // Comes after the evaluation, so a failure leaves the position on the same record. If records
    // 0 and 1 are turned down and 2 is admitted, the position ends at 3.
    ++next_;
    if (admitted) return S_OK;
  }
  return S_FALSE;
}

ComPtr<IRecordSet> MakeRecordSet(DatabaseHandle database) {
  return MakeObject<RecordSet>(std::move(database));
}

}  // namespace plover::host
