/*
 * Supplies the German texts of the correlation as a table from string id to text. The task loads
 * them by id for messages, output columns, history and script, so a wording can change here
 * without a change to the code that uses it. Some entries are more than labels, and their form
 * matters.
 */
#include "correlation/strings.h"

namespace plover {

StringTable CorrelationStrings() {
  using namespace text;
  // The entries are static, so a table that refers to them stays valid after the return. %1 is a
  // placeholder that is filled in at run time, and a translation has to keep it. "FELDER" and
  // "FELD_MIT_EINHEITEN" become field names in the output file. The text of kScriptComment must
  // keep its leading apostrophe, which makes the first line of the generated script a comment. The
  // <br> in the tips is markup for a line break.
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

      {kFieldColumn, "Felder"},
      {kNoFieldChosen, "Wählen Sie einen Eintrag aus der Liste der verfügbaren Felder."},
      {kUnequalUnits, "Nicht alle Prüfungseinheiten enthalten die gleiche Anzahl an Datensätzen."},
      {kUnitColumn, "Prüfungseinheiten"},
      {kCountColumn, "Anzahl Datensätze"},
      {kUnitCount,
       "Es sind %1 Einheiten für das Prüfungsfeld in der Datei vorhanden. Wählen Sie die "
       "Einheiten, anhand derer die Korrelation berechnet werden soll."},
      {kAllFieldsTip,
       "Wählen Sie alle unten aufgelisteten Felder für die Berechnung der Korrelation."},
      {kFieldListTip,
       "Wählen Sie ein oder mehrere numerische Felder für die Berechnung der Korrelation "
       "aus.<br>Wird die Analyse anhand der Prüfungseinheiten ausgeführt, wählen<br>Sie nur zwei "
       "vergleichbare Felder."},
      {kCreateFileTip,
       "Es wird eine ORDO Datei erstellt, die die berechneten Korrelationswerte<br>enthält."},
  };
  return kStrings;
}

}  // namespace plover
