#include "trendanalysis/strings.h"

namespace plover {

StringTable TrendStrings() {
  using namespace text;
  static constexpr StringEntry kStrings[] = {
      {kTaskName, "Trendanalyse"},
      {kWrongForecastStart,
       "Bei dem Startwert der Prognosen muss es sich um eine Ganzzahl zwischen %1 und %2 handeln."},
      {kWrongForecastNumber,
       "Bei der Anzahl der Prognosen muss es sich um eine Ganzzahl zwischen %1 und %2 handeln."},
      {kFieldNotNumeric, "Sie müssen ein numerisches Feld auswählen."},
      {kTrendField, "_TREND"},
      {kResidualField, "_GEGENTREND"},
      {kForecastField, "_PROGNOSE"},
      {kActualField, "_REFERENZ"},
      {kForecastPeriodField, "PROGNOSE_PERIODE"},
      {kQuarter1, "Quartal 1"},
      {kQuarter2, "Quartal 2"},
      {kQuarter3, "Quartal 3"},
      {kQuarter4, "Quartal 4"},
      {kScriptComment, "' Trendanalyse"},
      {kFieldLabel, "Trend Feld"},
      {kStartLabel, "Startwert Zeit"},
      {kIncrementLabel, "Schrittgröße"},
      {kWrongIncrement, "Die Schrittgröße der Zeit muss zwischen %1 und %2 liegen."},
      {kUnitsWithoutRecords,
       "Es sind keine Datensätze in der (den) ausgewählten Prüfungseinheit(en) verfügbar."},
      {kForecastsCut,
       "Die Anzahl der Prognosen kann nicht größer sein als die Anzahl der Datensätze in dem "
       "ausgewählten Feld für die Prüfungseinheiten."},
      {kNoUnitLeft,
       "Es ist kein Datensatz in der (den) ausgewählten Prüfungseinheit(en) vorhanden."},
      {kUnitSkipped, "Es ist kein Datensatz in der Einheit %1 vorhanden."},
      {kUnitFieldMissing, "Die Datei enthält nicht das ausgewählte Feld für die Prüfungseinheit."},
      {kMapeField, "_MAPE"},
      {kSlopeField, "_RICHTUNGSKOEFFIZIENT"},
      {kPeriodDescription, "Periode der Zeitskala"},
      {kActualDescription, "Originaldaten"},
      {kTrendDescription, "Daten auf der Trendlinie"},
      {kResidualDescription, "Differenz zwischen dem Originalwert und dem Wert auf der Trendlinie"},
      {kForecastPeriodDescription, "Prognose Periode"},
      {kForecastDescription, "Prognosewert"},
      {kSlopeDescription, "Richtung der Trendlinie"},
      {kMapeDescription,
       "Mean Absolute Percentage Error (MAPE - Durchschn. Absolutprozentsatz Fehler)"},
      {kWrongStart,
       "Der Startwert der Zeitskala ist ungültig. Es sollte sich um eine Ganzzahl zwischen %1 und "
       "%2 handeln."},
      {kAllUnitsLabel, "Alle Prüfungseinheiten einschließen"},
      {kUnitFieldLabel, "Ausgewähltes Prüfungsfeld"},
      {kSourceLabel, "Trendanalyse von"},
      {kForecastSuffix, " PROGNOSE"},
      {kMapeSuffix, " MAPE"},
      {kPeriodField, "Periode"},
      {kTooManyInFile,
       "Die Anzahl der Datensätze in der Eingabedatei überschreitet die Begrenzung von 65.536."},
      {kTooManyInUnits,
       "Die Gesamtanzahl der Datensätze in der (den) ausgewählten Prüfungseinheit(en) "
       "überschreitet die Begrenzung von 65.536."},
      {kForecastStartLabel, "Prognose Start"},
      {kForecastNumberLabel, "Prognosen"},
      {kToolbarTip, "Statistische Analyse\nTrendanalyse"},
  };
  return kStrings;
}

}  // namespace plover
