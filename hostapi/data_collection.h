// The containers in which result objects keep their figures. Indices start at 0.
#pragma once

#include "platform/com/type_info.h"

namespace plover {

inline constexpr CLSID CLSID_DataItem = Guid("{DABAC833-E0B4-4FD6-BE6B-74A0EA6EEF9B}");
// Also answers IPersistStream.
inline constexpr CLSID CLSID_DataCollection = Guid("{289389E2-734A-48B0-8B35-D81C765D4442}");

// A row of values.
struct IDataItem : Extends<IDispatch> {
  static constexpr IID kIid = Guid("{0E284D30-B4B5-43FB-9788-28A3FF677828}");
  static const TypeInfo& Type();

  // Appends any value but an object.
  virtual HRESULT AddValue(const VARIANT& value) = 0;
  virtual HRESULT get_Count(int32_t* count) = 0;
  // DISP_E_BADINDEX outside the row.
  virtual HRESULT GetValue(int32_t index, VARIANT* value) = 0;
};

// A list of rows.
struct IDataCollection : Extends<IDispatch> {
  static constexpr IID kIid = Guid("{B30D8C88-D1A1-4B61-A5B0-57C02C6CC30F}");
  static const TypeInfo& Type();

  virtual HRESULT Add(IDataItem* item) = 0;
  virtual HRESULT get_Count(int32_t* count) = 0;
  // DISP_E_BADINDEX outside the list.
  virtual HRESULT GetItem(int32_t index, ComPtr<IDataItem>* item) = 0;
};

}  // namespace plover
