/*
 * Holds the finished figures of a correlation between the run that computes them and the frame
 * that shows them. The task fills it through the same getters and setters that serve its readers,
 * adding items to the collections that the getters hand out. For a whole file the coefficients are
 * one array for each field but the last; for audit units they are a single array that runs
 * parallel to the units.
 */
#pragma once

#include "analysis/collections.h"
#include "correlation/interfaces.h"
#include "framework/result_ctrl.h"

namespace plover {

// The result of a correlation. It keeps figures and computes nothing.
class clPloverCorrResultCtrl : public clResultCtrl<IPloverCorrResultCtrl> {
 public:
  static constexpr ClassInfo kClass{.clsid = Guid("{20564FAA-2C60-4913-971A-AF3067A9774D}"),
                                    .version_independent_prog_id = "PloverCorrelation.Plover",
                                    .description = "PloverCorrResultCtrl Class",
                                    .registry_script = 111};

  clPloverCorrResultCtrl();
  // The getters hand out these collections, so they must exist before the object is used.
  HRESULT FinalConstruct() { return CreateCollections(field_names_, coefficients_, units_); }

  HRESULT InterfaceSupportsErrorInfo(const IID& iid) override {
    return iid == IResults::kIid ? S_OK : clResultCtrl::InterfaceSupportsErrorInfo(iid);
  }

  HRESULT GetCorrelationFieldNames(ComPtr<IDispatch>* out) override {
    return Query(field_names_, out);
  }
  HRESULT GetCorrelationValues(ComPtr<IDispatch>* out) override {
    return Query(coefficients_, out);
  }
  HRESULT GetAddAuditUnits(ComPtr<IDispatch>* out) override { return Query(units_, out); }
  HRESULT get_DBFileName(BSTR* title) override { return CopyOut(title, database_title_); }
  // A BSTR carries its length and may contain zeros; the title is cut at the first one.
  HRESULT put_DBFileName(const BSTR& title) override {
    return CopyIn(database_title_, title.UpToFirstZero());
  }
  HRESULT get_SelectAuditField(BOOL* on) override { return CopyOut(on, per_unit_); }
  HRESULT put_SelectAuditField(BOOL on) override { return CopyIn(per_unit_, on); }
  HRESULT get_AuditAllUnits(BOOL* on) override { return CopyOut(on, all_units_); }
  HRESULT put_AuditAllUnits(BOOL on) override { return CopyIn(all_units_, on); }

 private:
  HRESULT Serialize(Archive& archive) override;

  Collection field_names_;
  Collection coefficients_;
  Collection units_;
  BSTR database_title_;
  BOOL per_unit_ = 0;
  // Archived only together with a set per_unit_; without that it is not stored.
  BOOL all_units_ = 0;
};

}  // namespace plover
