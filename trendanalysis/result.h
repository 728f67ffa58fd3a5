/*
 * Holds the figures of one trend analysis for the viewers that show them. The task fills an
 * instance through the setters and the collections, viewers read them back through the getters,
 * and `Serialize` stores them. Results over the whole file use the line and value collections,
 * while results per unit use the unit field and the unit names from the base class.
 */
#pragma once

#include "analysis/series_result_ctrl.h"
#include "trendanalysis/interfaces.h"

namespace plover {

// The result of a trend analysis. It keeps figures and computes nothing.
class clCPloverTrendAnalysisResultCtrl : public clSeriesResultCtrl<IPloverTrendAnalysisResultCtrl> {
 public:
  // COM clients find the class by this id, so it has to stay the same.
  static constexpr ClassInfo kClass{.clsid = Guid("{6843AB6D-B36C-43F3-893F-DDDE5596A2A6}"),
                                    .version_independent_prog_id = "PloverTrendAnalysis.Plover",
                                    .description = "PloverTrendAnalysisResultCtrl Class",
                                    .registry_script = 114};

  clCPloverTrendAnalysisResultCtrl();
  HRESULT FinalConstruct();

  HRESULT GetForecastInfo(ComPtr<IDispatch>* out) override { return Query(forecast_info_, out); }
  HRESULT TimeStartIncrementInfo(ComPtr<IDispatch>* out) override { return Query(time_info_, out); }
  HRESULT get_RefFieldName(BSTR* name) override { return CopyOut(name, reference_field_); }
  // The name is cut at its first zero character, so a buffer with trailing zeros gives the bare
  // name: `Umsatz` followed by two zeros is kept as `Umsatz`.
  HRESULT put_RefFieldName(const BSTR& name) override {
    return CopyIn(reference_field_, name.UpToFirstZero());
  }

  HRESULT TrendLineInfo(ComPtr<IDispatch>* out) override { return Query(trend_line_, out); }
  HRESULT ForecastsLineInfo(ComPtr<IDispatch>* out) override { return Query(forecast_line_, out); }
  HRESULT RealDataColl(ComPtr<IDispatch>* out) override { return Query(values_, out); }
  HRESULT RealDataInfo(ComPtr<IDispatch>* out) override { return Query(value_range_, out); }
  HRESULT RefFieldsRealDataColl(ComPtr<IDispatch>* out) override {
    return Query(reference_values_, out);
  }

  HRESULT get_AuditFieldName(BSTR* name) override { return CopyOut(name, unit_field_); }
  HRESULT put_AuditFieldName(const BSTR& name) override {
    return CopyIn(unit_field_, name.UpToFirstZero());
  }
  HRESULT AuditUnitNamesColl(ComPtr<IDispatch>* out) override {
    return GetCollection(unit_names_, out);
  }

 private:
  HRESULT Serialize(Archive& archive) override;

  BSTR reference_field_;
  Collection forecast_info_;
  Collection time_info_;
  Collection trend_line_;
  Collection forecast_line_;
  Collection values_;
  Collection value_range_;
  Collection reference_values_;
};

}  // namespace plover
