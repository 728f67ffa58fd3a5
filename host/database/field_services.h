#pragma once

#include "host/database/data_access.h"
#include "hostapi/database_services.h"

namespace plover::host {

// What a database object says about its fields. The property that carries over is a field's tag.
class FieldServices : public DataAccess, public IFieldPresence, public IOutputCarryOver {
 public:
  HRESULT HasField(const BSTR& field, bool* present) override;
  HRESULT GetFieldStatistics(const BSTR& field, ComPtr<IFieldStatistics>* statistics) override;

  HRESULT CarryOverTo(IComDatabase* output) override;
  HRESULT GetCarryOverFields(uint32_t field_count, std::vector<FieldIndex>* fields) override;
  HRESULT get_Active(bool* active) override;

 protected:
  // Fails unless the database is open and has a numeric field of this name.
  HRESULT FindNumericField(const BSTR& name, FieldIndex* field) const;
  clSchema& schema() const { return database_->records().schema(); }
};

}  // namespace plover::host
