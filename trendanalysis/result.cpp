/*
 * Creates and stores the figures of a trend result. `FinalConstruct` makes the collections before
 * anything fills them, and the order of the transfers in `Serialize` is the stored format, so it
 * must not change.
 */
#include "trendanalysis/result.h"

namespace plover {

clCPloverTrendAnalysisResultCtrl::clCPloverTrendAnalysisResultCtrl()
    : clSeriesResultCtrl(kClass,
                         "PloverTrendAnalysisResult.dll#Ordo.Results.PloverTrendAnalysisResult."
                         "TrendAnalysisFrame") {}

HRESULT clCPloverTrendAnalysisResultCtrl::FinalConstruct() {
  return CreateCollections(forecast_info_, time_info_, trend_line_, forecast_line_, values_,
                           reference_values_, value_range_);
}

HRESULT clCPloverTrendAnalysisResultCtrl::Serialize(Archive& archive) {
  TransferHead(archive);
  TransferCollections(archive, forecast_info_, time_info_);
  TransferScaleAndField(archive);
  archive.Transfer(reference_field_);
  // True when units were transferred; the whole-file collections then stay out of the archive.
  if (!TransferUnits(archive)) {
    TransferCollections(archive, trend_line_, forecast_line_, values_, value_range_,
                        reference_values_);
  }
  return archive.status();
}

}  // namespace plover
