#pragma once

#include "host/database/database.h"
#include "hostapi/data_access.h"
#include "platform/com/object.h"

namespace plover::host {

// The way to the records that a database object and a record set have in common. Each has a place
// of its own for reading.
class DataAccess : public INativeDataAccess, private clRecordReader {
 public:
  HRESULT GetDataFile(clDataFile** file) override;
  HRESULT GetSchema(clSchema** schema) override;
  HRESULT GetRecordReader(clRecordReader** reader) override;
  HRESULT NotifyRecordWritten(const clDataRecord& record) override;

 protected:
  HRESULT CheckOpen() const;
  HRESULT Begin(uint32_t index) override { return CopyIn(next_, index); }

  DatabaseHandle database_;  // null until the object is opened

 private:
  HRESULT ReadNext(clEquation& equation, clDataRecord& record) override;

  uint32_t next_ = 0;
};

ComPtr<IRecordSet> MakeRecordSet(DatabaseHandle database);

}  // namespace plover::host
