#include "correlation/strings.h"

namespace plover {

StringTable CorrelationStrings() {
  using namespace text;
  static constexpr StringEntry kStrings[] = {
      {kTitle, "Korrelation"},
      {kTwoFieldsRequired,
       "Sie müssen zumindest zwei Felder auswählen, um den Vorgang auszuführen."},
      {kTaskName, "Korrelation"},
      {kScriptComment, "' Korrelation"},
      {kFieldNotNumeric, "Sie müssen ein numerisches Feld auswählen"},
      {kNoUnitChosen, "Die Prüfungseinheit wurde nicht ausgewählt."},
      {kFieldsField, "FELDER"},
      {kFieldWithUnitField, "FELD_MIT_EINHEITEN"},
      {kUnitFieldIsCorrelated,
       "Das Feld mit den Prüfungseinheiten darf nicht identisch mit dem ausgewählten Feld für die "
       "Korrelation sein."},
      {kUnitFieldRequired,
       "Um die Daten zu filtern, müssen Sie ein Feld mit Prüfungseinheiten auswählen."},
      {kOnlyTwoFieldsPerUnit,
       "Wird ein Filter zugewiesen, können nur zwei Felder für die Korrelation ausgewählt werden."},
      {kFieldsDescription, "Feldname"},
      {kFieldWithUnitDescription, "Feldname mit Prüfungseinheit"},
      {kFieldsLabel, "Korrelations auf Felder"},
      {kUnitFieldLabel, "Prüfungsfeld wählen"},
      {kAllUnitsLabel, "Alle Prüfungseinheiten einschließen"},
      {kTooManyRecords,
       "Die Gesamtanzahl der Datensätze in der (den) ausgewählten Prüfungseinheit(en) "
       "überschreitet die Begrenzung von %1."},
      {kUnitFieldMissing,
       "Die Datei enthält nicht das ausgewählte Feld mit den Prüfungseinheiten."},
      {kUnitsWithoutRecords,
       "Es sind keine Datensätze in der Datei vorhanden, die mit der (den) Prüfungseinheit(en) "
       "übereinstimmen."},
      {kToolbarTip, "Statistische Analyse\nKorrelation"},
  };
  return kStrings;
}

}  // namespace plover
