/*
 * Keeps what a series analysis found as plain members and passes it on through paired getters and
 * setters, while figures per audit unit go to a set of collections looked up by unit name. The
 * protected transfer steps are building blocks for a derived result's stream, and each serves both
 * loading and saving. The head step has to come before the unit step on loading, because it
 * empties the collections that the unit step reads.
 */
#pragma once

#include "analysis/collections.h"
#include "analysis/record_extraction.h"
#include "analysis/series_result.h"
#include "framework/result_ctrl.h"

namespace plover {

// The result object of a series task, with the members of ISeriesResult, which `Dual` extends.
template <class Dual>
class clSeriesResultCtrl : public clResultCtrl<Dual> {
 public:
  HRESULT get_fieldName(BSTR* name) override { return CopyOut(name, field_name_); }
  // The name is kept only up to its first zero character, so a string with a terminator inside its
  // length still gives a bare field name.
  HRESULT put_fieldName(const BSTR& name) override {
    return CopyIn(field_name_, name.UpToFirstZero());
  }
  HRESULT get_DecimalLength(int32_t* decimals) override { return CopyOut(decimals, decimals_); }
  HRESULT put_DecimalLength(int32_t decimals) override { return CopyIn(decimals_, decimals); }
  HRESULT get_IsGenerateForecasts(BOOL* on) override { return CopyOut(on, generate_forecasts_); }
  HRESULT put_IsGenerateForecasts(BOOL on) override { return CopyIn(generate_forecasts_, on); }

  HRESULT get_TimeScale(enTIMESCALE* scale) override { return CopyOut(scale, scale_); }
  HRESULT put_TimeScale(enTIMESCALE scale) override { return CopyIn(scale_, scale); }
  HRESULT get_CalendarInfo(enCALENDAR* unit) override { return CopyOut(unit, calendar_); }
  HRESULT put_CalendarInfo(enCALENDAR unit) override { return CopyIn(calendar_, unit); }
  HRESULT get_ClockInfo(enCLOCK* unit) override { return CopyOut(unit, clock_); }
  HRESULT put_ClockInfo(enCLOCK unit) override { return CopyIn(clock_, unit); }

  HRESULT get_IsAuditingSelField(BOOL* on) override { return CopyOut(on, per_unit_); }
  HRESULT put_IsAuditingSelField(BOOL on) override { return CopyIn(per_unit_, on); }
  HRESULT get_IsAuditingAllUnits(BOOL* on) override { return CopyOut(on, all_units_); }
  HRESULT put_IsAuditingAllUnits(BOOL on) override { return CopyIn(all_units_, on); }
  HRESULT AddAuditUnit(const BSTR& unit) override { return units_.Add(unit); }
  HRESULT GetAuditUnitObjectColl(const BSTR& unit, ComPtr<IDispatch>* collection) override {
    return units_.Get(unit, collection);
  }

  // The extraction is built for each call, so it works on the database and client site attached at
  // that moment. Comparing with 0 makes 1 and -1 both count as temporary.
  HRESULT ExtractRecord(const BSTR& equation, const BSTR& file_name, BOOL is_temp) override {
    const RecordExtraction extraction{this->Database(), this->DatabaseName(), this->ClientSite()};
    return this->ErrorRecord().RecordResultError(extraction.Run(equation, file_name, is_temp != 0));
  }

 protected:
  using clResultCtrl<Dual>::clResultCtrl;

  // The stretches that the streams of the series results share.
  void TransferHead(Archive& archive) {
    // Units of an earlier load have to go here, since TransferUnits returns before it reaches them
    // when the stream holds a result over the whole file.
    if (archive.IsLoading()) units_.Clear();
    clResultCtrl<Dual>::TransferHead(archive);
  }
  // The order of the arguments is the layout of the stream; a change would make stored results
  // unreadable.
  void TransferScaleAndField(Archive& archive) {
    archive.Transfer(generate_forecasts_, scale_, calendar_, clock_, field_name_, decimals_);
  }
  // False for a result over the whole file, whose figures are then still to come.
  bool TransferUnits(Archive& archive) {
    archive.Transfer(per_unit_);
    // On loading, the flag has just been read, so it decides whether unit data follows; on saving,
    // the same test leaves that part out.
    if (!per_unit_) return false;
    archive.Transfer(unit_field_, all_units_);
    TransferLazyCollection(archive, unit_names_);
    units_.Serialize(archive);
    return true;
  }

  // The two results offer these under different names.
  BSTR unit_field_;
  Collection unit_names_;

 private:
  BSTR field_name_;
  int32_t decimals_ = 0;
  BOOL generate_forecasts_ = 0;
  enTIMESCALE scale_ = enTIMESCALE::Index;
  enCALENDAR calendar_ = enCALENDAR::CAL_Day;
  enCLOCK clock_ = enCLOCK::Hour;
  BOOL per_unit_ = 0;
  BOOL all_units_ = 0;
  clUnitCollections units_;
};

}  // namespace plover
