// Choosing the input fields that a task copies into its output, and their order.
#pragma once

#include "framework/init_task_impl.h"
#include "hostapi/ledgerbase/field_list.h"

namespace plover {

// Adds the field selection to a task's dual interface. Its type library does not list it.
template <class Task>
struct IFieldsSelector : Task {
  // With `UseTags`, names are script tags.
  virtual HRESULT AddFieldByName(const BSTR& name) = 0;
  virtual HRESULT AddFieldByIndex(int32_t index) = 0;
  // The direction is "A" for ascending or "D" for descending.
  virtual HRESULT AddSortKey(const BSTR& field, const BSTR& direction) = 0;
  virtual HRESULT AddAllFields() = 0;
};

// The choice itself. A refused field is recorded as E_FAIL with the reason.
class clFieldSelection {
 public:
  explicit clFieldSelection(clTaskProtocol& task) : task_(task) {}

  clFieldList& Fields() { return fields_; }
  const clCompoundKey& SortKey() const { return sort_key_; }

  HRESULT AddByName(const BSTR& name);
  HRESULT AddByIndex(int32_t index);
  HRESULT AddSortKey(const BSTR& field, const BSTR& direction);
  HRESULT AddAll();

 private:
  HRESULT GetSchema(clSchema** schema) const;
  HRESULT FindField(const BSTR& name, clSchema** schema, FieldIndex* index) const;
  HRESULT RecordError(StringId reason) const { return task_.Errors().RecordErrorById(reason); }

  clTaskProtocol& task_;
  clFieldList fields_;
  clCompoundKey sort_key_;
};

template <class Dual>
class IFieldsSelectorImpl : public IInitTaskImpl<Dual> {
 public:
  HRESULT AddFieldByName(const BSTR& name) override { return Record(selection_.AddByName(name)); }
  HRESULT AddFieldByIndex(int32_t index) override { return Record(selection_.AddByIndex(index)); }
  HRESULT AddSortKey(const BSTR& field, const BSTR& direction) override {
    return Record(selection_.AddSortKey(field, direction));
  }
  HRESULT AddAllFields() override { return Record(selection_.AddAll()); }

  clFieldList& SelectedFields() { return selection_.Fields(); }
  const clCompoundKey& SortKey() const { return selection_.SortKey(); }

 protected:
  using IInitTaskImpl<Dual>::IInitTaskImpl;

 private:
  HRESULT Record(HRESULT status) { return this->Errors().RecordError(status); }

  clFieldSelection selection_{*this};
};

}  // namespace plover
