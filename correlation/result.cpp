/*
 * Ties the result to the frame that displays it, and passes its state through an archive in one
 * fixed order.
 */
#include "correlation/result.h"

namespace plover {

clPloverCorrResultCtrl::clPloverCorrResultCtrl()
    : clResultCtrl(
          kClass,
          "PloverCorrelationResult.dll#Ordo.Results.PloverCorrelationResult.CorrelationsFrame") {}

HRESULT clPloverCorrResultCtrl::Serialize(Archive& archive) {
  TransferHead(archive);
  archive.Transfer(database_title_);
  TransferCollections(archive, field_names_, coefficients_);
  archive.Transfer(per_unit_);
  // The flag goes ahead of the units, so a reader of the archive knows whether they follow.
  if (per_unit_) {
    archive.Transfer(all_units_);
    TransferCollections(archive, units_);
  }
  return archive.status();
}

}  // namespace plover
