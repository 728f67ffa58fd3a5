// The records behind a database. Failing calls set the error information to their cause.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "hostapi/ledgerbase/equation.h"
#include "hostapi/ledgerbase/field_list.h"
#include "hostapi/ledgerbase/schema.h"
#include "platform/com/unknown.h"

namespace plover {

// One row, made once and used for any number of reads or appends. It must not outlive the
// database that it came from. A cell without a value reads as 0 or as the empty text.
class clDataRecord {
 public:
  virtual ~clDataRecord() = default;

  // Prepares `CopyFromSource` for records like `source`.
  virtual HRESULT BindSource(const clDataRecord& source, std::span<const clFieldMap> maps) = 0;
  // Copies the mapped cells, those without a value as such.
  virtual HRESULT CopyFromSource(const clDataRecord& source) = 0;

  // A character field's text, or a date as YYYYMMDD. Valid until the record changes.
  virtual HRESULT GetString(FieldIndex field, std::string_view* text) const = 0;
  // A numeric field's value, or a time in seconds.
  virtual HRESULT GetNumber(FieldIndex field, double* value) const = 0;
  virtual HRESULT GetNumberByName(std::string_view field, double* value) const = 0;

  // Converts to the field's type: digits, HH:MM:SS or YYYYMMDD. Text is never cut.
  virtual HRESULT SetText(FieldIndex field, std::string_view text) = 0;
  // Takes YYYYMMDD. An empty or invalid date leaves the cell without a value and is no failure.
  virtual HRESULT SetDateText(FieldIndex field, std::string_view digits) = 0;
  // A figure that is not finite leaves the cell without a value.
  virtual HRESULT SetNumber(FieldIndex field, double value) = 0;
  virtual HRESULT SetNoValue(FieldIndex field) = 0;
  // Leaves every cell without a value.
  virtual void Clear() = 0;
};

// The records of a database, by index. The database owns it.
class clDataFile {
 public:
  virtual uint32_t GetRecordCount() const = 0;
  // A record with the fields that the schema has now.
  virtual HRESULT CreateRecord(std::unique_ptr<clDataRecord>* record) = 0;
  // The first record has the index 0.
  virtual HRESULT ReadRecord(uint32_t index, clDataRecord& record) = 0;
  // Only an unfinished output database takes records. Their fields cannot change afterwards,
  // except in their protection.
  virtual HRESULT AppendRecord(const clDataRecord& record) = 0;

 protected:
  ~clDataFile() = default;
};

// Reads the records that an equation admits. The database or record set owns it.
class clRecordReader {
 public:
  // The next read starts at this index.
  virtual HRESULT Begin(uint32_t index) = 0;
  // The next record that `equation` admits; S_FALSE behind the last.
  virtual HRESULT ReadNext(clEquation& equation, clDataRecord& record) = 0;

 protected:
  ~clRecordReader() = default;
};

// What these methods hand out lives as long as the object that they were called on.
struct INativeDataAccess : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{5A8D8E0C-B028-4148-83F6-4006931B5884}");

  virtual HRESULT GetDataFile(clDataFile** file) = 0;
  // A task gives an output database its fields by changing this schema.
  virtual HRESULT GetSchema(clSchema** schema) = 0;
  virtual HRESULT GetRecordReader(clRecordReader** reader) = 0;
  // Tells an output database of the record that was just appended.
  virtual HRESULT NotifyRecordWritten(const clDataRecord& record) = 0;
};

}  // namespace plover
