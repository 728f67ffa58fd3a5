// The dual interfaces of the correlation.
#pragma once

#include "analysis/ctrl_interfaces.h"
#include "hostapi/results.h"

namespace plover {

// In a result, the coefficient of fields or of a unit that have none.
inline constexpr double kNoCoefficient = -2;

// Here an `OutputDBName` that is not empty switches `CreateDB` on.
struct IPloverCorrelationCtrl : IAnalysisCtrl {
  static constexpr IID kIid = Guid("{6153B26F-B806-4B0D-AF8D-445295583A49}");
  static const TypeInfo& Type();

  // Adds a numeric field. Per audit unit there must be two, over the whole file two or more.
  virtual HRESULT AddFieldForCorrelation(const BSTR& name) = 0;
};

struct IPloverCorrResultCtrl : IResults {
  static constexpr IID kIid = Guid("{7EA78737-EF65-4ACF-B5D1-F0FCCC5C3938}");
  static const TypeInfo& Type();

  // One item for each field, with its name.
  virtual HRESULT GetCorrelationFieldNames(ComPtr<IDispatch>* collection) = 0;
  // Over the whole file the matrix without its last row and first column, an item for each row and
  // empty on and below the diagonal. Per audit unit one item with all coefficients, ascending.
  virtual HRESULT GetCorrelationValues(ComPtr<IDispatch>* collection) = 0;
  // Per audit unit one item with the keys, in the order of the coefficients.
  virtual HRESULT GetAddAuditUnits(ComPtr<IDispatch>* collection) = 0;
  // The title of the database that was analysed.
  virtual HRESULT get_DBFileName(BSTR* title) = 0;
  virtual HRESULT put_DBFileName(const BSTR& title) = 0;
  // Whether the run was per audit unit, and over all of them.
  virtual HRESULT get_SelectAuditField(BOOL* on) = 0;
  virtual HRESULT put_SelectAuditField(BOOL on) = 0;
  virtual HRESULT get_AuditAllUnits(BOOL* on) = 0;
  virtual HRESULT put_AuditAllUnits(BOOL on) = 0;
};

}  // namespace plover
