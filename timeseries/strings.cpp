#include "timeseries/strings.h"

namespace plover {

StringTable TimeSeriesStrings() {
  using namespace text;
  static constexpr StringEntry kStrings[] = {
      {kTaskName, "Zeitreihen"},
      {kWrongForecastNumber,
       "Die Anzahl der Prognosen ist zu groß. Es muss eine Ganzzahl zwischen %1 und %2 sein."},
      {kWrongIncrement,
       "Die Schrittweite für die Zeit ist ungültig. Es sollte sich um eine Ganzzahl zwischen %1 "
       "und %2 handeln."},
      {kWrongStart,
       "Der Startwert der Zeit ist ungültig. Es sollte eine Ganzzahl zwischen %1 und %2 sein."},
      {kUnequalUnits, "Nicht alle Prüfungseinheiten enthalten die gleiche Anzahl an Datensätzen."},
      {kFittedField, "_AUSGLEICH"},
      {kMapeField, "_MAPE"},
      {kFieldLabel, "Zeitreihen Feld"},
      {kForecastNumberLabel, "Prognose"},
      {kStartLabel, "Startwert Zeit"},
      {kIncrementLabel, "Schrittgröße"},
      {kScriptComment, "' Zeitreihen"},
      {kSeasonLabel, "Länge der Saison"},
      {kSeasonDoesNotDivide,
       "Die Länge der Saison ist ungültig. Die Datensatzanzahl einer Prüfungseinheit sollte durch "
       "diese teilbar sein."},
      {kSeasonTooLong,
       "Die Länge der Saison ist ungültig. Die Datensatzanzahl in einer Prüfungseinheit sollte "
       "zumindest das doppelte der Länge der Saison betragen."},
      {kNegativeValues,
       "Die Quelldaten enthalten negative Werte. Methodische Problemlösungen wurden angewandt, um "
       "diesen Fall zu lösen."},
      {kNoUnitLeft,
       "Es sind keine Datensätze in der (den) ausgewählten Prüfungseinheit(en) verfügbar."},
      {kForecastsCut,
       "Die Anzahl der Prognosen ist größer als die Anzahl der Datensätzen. Die Ausgabedatei kann "
       "nur die Prognosen entsprechend der Anzahl der Datensätze enthalten."},
      {kUnitSkipped, "Es ist kein Datensatz in der Einheit %1 vorhanden."},
      {kUnitsWithoutRecords,
       "Es sind keine Datensätze in der Datei vorhanden, die mit der (den) Prüfungseinheit(en) "
       "übereinstimmen."},
      {kUnitFieldMissing,
       "Die Datei enthält nicht das ausgewählte Feld mit den Prüfungseinheiten."},
      {kSourceLabel, "Zeitreihenanalysen von"},
      {kPeriodField, "Periode"},
      {kMapeSuffix, " MAPE"},
      {kForecastSuffix, " PROGNOSE"},
      {kTooManyInUnits,
       "Die Gesamtanzahl der Datensätze in der (den) ausgewählten Prüfungseinheit(en) "
       "überschreitet die Begrenzung von 65.536."},
      {kTooManyInFile,
       "Die Anzahl der Datensätze in der Eingabedatei überschreitet die Begrenzung von 65.536."},
      {kFieldNotNumeric, "Sie müssen ein numerisches Feld auswählen."},
      {kQuarter1, "Quartal 1"},
      {kQuarter2, "Quartal 2"},
      {kQuarter3, "Quartal 3"},
      {kQuarter4, "Quartal 4"},
      {kForecastField, "_PROGNOSE"},
      {kActualField, "_REFERENZ"},
      {kForecastPeriodField, "PROGNOSE_PERIODE"},
      {kPeriodDescription, "Periode der Zeitskala"},
      {kActualDescription, "Originaldaten"},
      {kFittedDescription, "Angeglichene Werte"},
      {kMapeDescription,
       "Mean Absolute Percentage Error (MAPE - Durchschn. Absolutprozentsatz Fehler)"},
      {kForecastPeriodDescription, "Prognose Periode"},
      {kForecastDescription, "Prognosewert"},
      {kUnitFieldLabel, "Ausgewähltes Prüffeld"},
      {kAllUnitsLabel, "Alle Prüfungseinheiten einschließen"},
      {kToolbarTip, "Statistische Analyse\nZeitreihen"},
  };
  return kStrings;
}

}  // namespace plover
