/*
 * Hands out the stored figures of a finished analysis as collections and moves them through an
 * archive. A result holds either the figures of the whole file or those of its units, and
 * Serialize follows that split.
 */
#include "timeseries/result.h"

namespace plover {

clPloverTimeSeriesResultCtrl::clPloverTimeSeriesResultCtrl()
    : clSeriesResultCtrl(
          kClass,
          "PloverTimeSeriesResult.dll#Ordo.Results.PloverTimeSeriesResult.TimeSeriesFrame") {}

// The three collections of figures and the unit names are served through the same GetCollection
// call, which gets the caller's pointer unchecked.
HRESULT clPloverTimeSeriesResultCtrl::GetObjectColl(enOBJECTSCOLL type,
                                                    ComPtr<IDispatch>* collection) {
  switch (type) {
    case enOBJECTSCOLL::RealDataColl:
      return GetCollection(values_, collection);
    case enOBJECTSCOLL::SeasonalsColl:
      return GetCollection(seasonal_indices_, collection);
    case enOBJECTSCOLL::DSTrendLineCoeffColl:
      return GetCollection(line_coefficients_, collection);
    case enOBJECTSCOLL::AuditUnitNameColl:
      return GetCollection(unit_names_, collection);
  }
  // Reached only for a type outside the four cases. A null pointer is then reported as such,
  // before the unknown type is.
  return collection ? E_UNEXPECTED : E_POINTER;
}

// The order of the transfers is the layout of the archive, so a moved or inserted field changes
// what existing archives mean.
HRESULT clPloverTimeSeriesResultCtrl::Serialize(Archive& archive) {
  TransferHead(archive);
  archive.Transfer(season_length_, forecast_number_, start_, increment_);
  TransferScaleAndField(archive);
  // When TransferUnits returns true, the whole-file collections and the MAPE are left out of the
  // archive.
  if (!TransferUnits(archive)) {
    TransferLazyCollection(archive, values_);
    TransferLazyCollection(archive, seasonal_indices_);
    TransferLazyCollection(archive, line_coefficients_);
    archive.Transfer(mape_);
  }
  return archive.status();
}

}  // namespace plover
