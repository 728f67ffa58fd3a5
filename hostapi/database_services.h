// Further interfaces of an open database.
#pragma once

#include <optional>
#include <vector>

#include "hostapi/database.h"
#include "hostapi/ledgerbase/field_definition.h"

namespace plover {

struct IDatabaseServices : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{70C84889-D08E-436B-9930-B8B7E0087813}");

  // The position of the first stored result from `start` on that has this name; -1 for none.
  virtual HRESULT FindResult(const BSTR& name, int32_t start, int32_t* index) = 0;
  // Removes the latest result of this name, says so in the history, and saves both at once. Fails
  // only when the file still holds the result; S_FALSE when there is none.
  virtual HRESULT RemoveResult(const BSTR& name) = 0;
  // The host's task queue (extraction.h); S_FALSE and null when the database has none.
  virtual HRESULT get_TaskPusher(ComPtr<IUnknown>* pusher) = 0;
  virtual HRESULT put_TaskPusher(IUnknown* pusher) = 0;
};

// Turns `name` into the first of name, name1, name2 ... that no stored result has, starting at
// `counter`. The result at the position `skip` does not count, so that it can keep its own name.
HRESULT MakeUniqueResultName(IDatabaseServices& services, BSTR& name, uint32_t counter = 0,
                             std::optional<int32_t> skip = std::nullopt);

// Both are 0 for a field without any value.
struct IFieldStatistics : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{370DACEF-12D8-45AC-B941-BFD79BB903FD}");

  // The smallest value.
  virtual HRESULT get_Statistic1(double* minimum) = 0;
  // The largest value.
  virtual HRESULT get_Statistic2(double* maximum) = 0;
};

struct IFieldPresence : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{AAB567F9-3995-4709-87B0-9508F55E3454}");

  virtual HRESULT HasField(const BSTR& field, bool* present) = 0;
  // The statistics of a numeric field over all records.
  virtual HRESULT GetFieldStatistics(const BSTR& field, ComPtr<IFieldStatistics>* statistics) = 0;
};

// Lets an input database pass properties of its fields on to the databases made from it.
struct IOutputCarryOver : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{C706F480-8476-4B3B-AD97-E20B61E48806}");

  // Gives the fields that `output` copied the properties of their originals.
  virtual HRESULT CarryOverTo(IComDatabase* output) = 0;
  // Those of the first `field_count` fields that have such properties, in the order wanted.
  virtual HRESULT GetCarryOverFields(uint32_t field_count, std::vector<FieldIndex>* fields) = 0;
  // Whether there is anything to carry over.
  virtual HRESULT get_Active(bool* active) = 0;
};

// An input database that answers this carries nothing over.
struct ICarryOverExempt : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{C2EF0E11-3CB1-4331-B143-9C71C06F9022}");
};

struct IDatabaseClientSite : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{F6EA3BA4-693A-43D9-A45A-DFF51F825159}");

  // The client site of the task that works on the database.
  virtual HRESULT SetClientSite(IUnknown* site) = 0;
};

}  // namespace plover
