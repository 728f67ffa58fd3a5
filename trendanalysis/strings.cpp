/*
 * Supplies the German texts of the trend analysis, keyed by string id. The table covers messages,
 * names and descriptions of output fields, labels, and the texts of the setup dialog.
 * `ModuleResources` places it among the module's resources, and the task then refers to the texts
 * by id through `kTexts`, `LoadString` and `MessageHResult`. A new id in `text` therefore needs an
 * entry here as well.
 */
#include "trendanalysis/strings.h"

namespace plover {

// Several texts are more than display text and have to keep their form. `kScriptComment` starts
// with an apostrophe since `BuildScript` puts it on the first line of a script, where the
// apostrophe makes it a comment; without it the line would run as a statement. The suffixes
// `kForecastSuffix` and `kMapeSuffix` begin with a space, which separates them from the name in
// front. Field names such as `_TREND` end up in the output, so changing one affects whatever reads
// those columns by name.
StringTable TrendStrings() {
  using namespace text;
  // `%1` and `%2` stand for values inserted later: with 1 and 12, `kWrongForecastStart` asks for a
  // whole number between 1 and 12. The limits 65.536 and 2.099 are typed into the texts with the
  // German thousands point, so a change of a limit in the code has to be made here too. `<br>`
  // breaks lines in the dialog tips, whereas `kToolbarTip` has a newline between its two parts.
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

      {kNoFieldChosen, "Es ist kein Feld ausgewählt."},
      {kUnequalUnits, "Nicht alle Prüfungseinheiten haben die gleiche Anzahl an Datensätzen."},
      {kReferenceIsTrendField,
       "Bei dem Trendfeld und dem Referenzfeld darf es sich nicht um das gleiche Feld handeln."},
      {kUnitColumn, "Prüfungseinheiten"},
      {kCountColumn, "Anzahl Datensätze"},
      {kUnitCount,
       "Es gibt %1 Prüfungseinheiten für das ausgewählten Prüfungsfeld. Wählen Sie die "
       "Prüfungseinheiten, anhand derer Sie die Trendanalyse ausführen möchten."},
      {kUnitFieldIsAnalysed,
       "Das Feld mit den Prüfungseinheiten darf nicht mit dem Feld für die Trendanalyse identisch "
       "sein."},
      {kNoUnitChosen, "Die Prüfungseinheit wurde nicht ausgewählt."},
      {kUnitFieldRequired,
       "Um die Daten zu filtern, muss der Name des Prüfungsfeldes ausgewählt sein."},
      {kNoCalendarUnit, "Das ausgewählte Kalenderelement ist ungültig."},
      {kNoClockUnit, "Das ausgewählte Uhrelement ist ungültig."},
      {kFieldTip,
       "Wählen Sie das numerische Feld für die Berechnung der Trendanalyse aus.<br>Durch seine "
       "Werte wird die Trendlinie gelegt, aus der sich<br>auch die Prognosen ergeben."},
      {kReferenceTip,
       "Wählen Sie bei Bedarf ein zweites numerisches Feld. Seine Werte werden<br>im Ergebnis zum "
       "Vergleich neben denen des Trendfeldes gezeigt."},
      {kGenerateForecastTip,
       "Wählen Sie diese Option, um Prognosewerte für das Trendfeld zu erstellen."},
      {kCalendarUnitTip,
       "Wählen Sie die passende Kalenderperiode für die Prognose, basierend<br>auf den Daten im "
       "Trendfeld."},
      {kTwoRecordsRequired,
       "Es müssen zumindest zwei Datensätze vorhanden sein, um eine Prognose für eine "
       "Prüfungseinheit zu erstellen."},
      {kClockUnitTip,
       "Wählen Sie die passende Zeitperiode für die Prognose, basierend<br>auf den Daten im "
       "Trendfeld."},
      {kMapeFileTip,
       "Es wird eine ORDO Datei erstellt, die für jede Prüfungseinheit den MAPE und<br>die "
       "Richtung der Trendlinie enthält. Je größer der MAPE (Mean Absolute<br>Percentage Error), "
       "desto weiter liegen die originalen Daten von der Trendlinie entfernt."},
      {kYearStepTooLarge, "Der ausgewählte Schrittwert der Zeitskala (Jahr) ist zu groß."},
      {kTooManyYearsInUnit,
       "Für die gewählte Zeitskala (Jahr) darf die Anzahl der Datensätze in jeder ausgewählten "
       "Prüfungseinheit 2.099 nicht überschreiten."},
      {kTooManyYearsInFile,
       "Für die ausgewählte Zeitskala (Jahr) darf die Anzahl der Datensätze in der Datei 2.099 "
       "nicht überschreiten."},
  };
  // The array is static, so the entries outlive the call and the returned table may refer to them
  // without a copy.
  return kStrings;
}

}  // namespace plover
