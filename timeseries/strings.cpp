/*
 * Supplies the German wording for the ids of the time series analysis. The module's resources take
 * the table whole, and the other code names a text only by its id. The entries serve several
 * purposes: messages, dialog labels and tips, but also output field names and a line of the
 * generated script. A change of wording can therefore change the output files or the script, not
 * just what the user reads.
 */
#include "timeseries/strings.h"

namespace plover {

// A text may hold %1 and %2, which stand for values such as the ends of an allowed range, and a
// translation has to keep them. The long dialog tips break their lines with <br>, while the
// toolbar tip separates its two parts with a newline. The limits 65.536 and 2.099 are written out
// with the German thousands point and take no placeholder, so a change of either limit in the code
// needs an edit of the text as well.
StringTable TimeSeriesStrings() {
  using namespace text;
  // The array is static, so its entries are still there after the function has returned, even if
  // the table only refers to them. Long texts are split into adjacent literals, which the compiler
  // joins with nothing in between; the space at the end of a piece is therefore part of the
  // sentence. kFittedField, kMapeField, kPeriodField, kActualField, kForecastField and
  // kForecastPeriodField name output columns. kScriptComment begins with an apostrophe because
  // BuildScript puts it at the top of the script, where the apostrophe makes the line a comment.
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

      {kNoFieldChosen, "Es ist kein Feld ausgewählt."},
      {kUnitCount,
       "Es sind %1 Prüfungseinheiten für das ausgewählte Prüffeld verfügbar. Wählen Sie die "
       "Prüfungseinheiten, anhand derer Sie die Zeitreihenanalyse ausführen möchten"},
      {kUnitColumn, "Prüfungseinheiten"},
      {kCountColumn, "Anzahl Datensätze"},
      {kUnitFieldIsAnalysed,
       "Das Feld mit den Prüfungseinheiten und das Feld für die Zeitreihenanalyse dürfen nicht "
       "identisch sein."},
      {kNoUnitChosen, "Es wurde keine Prüfungseinheit ausgewählt."},
      {kUnitFieldRequired,
       "Um die Daten zu filtern, müssen Sie ein Feld mit Prüfungseinheiten auswählen."},
      {kNoCalendarUnit, "Das ausgewählte Kalenderelement ist ungültig."},
      {kNoClockUnit, "Das ausgewählte Uhrelement ist ungültig."},
      {kFieldTip,
       "Wählen Sie das numerische Feld für die Berechnung der Zeitreihenanalyse aus.<br>Dabei "
       "handelt es sich um das Feld, für dessen Werte eine Prognose anhand der<br>vorangegangenen "
       "Werte erstellt wird, wobei der Trend und die saisonalbedingten Schwankungen<br>in den "
       "Daten berücksichtigt werden."},
      {kSeasonTip,
       "Geben Sie die saisonale Länge ein. Dies ist die Periode für einen Zyklus.<br>Zum Beispiel "
       "Jahresdaten, die monatliche Werte umfassen,<br>haben eine saisonale Länge von 12 und "
       "wöchentliche Daten<br>mit Tageswerten haben eine saisonale Länge von 7.<br>Eine saisonale "
       "Länge von 1 würde die saisonalen Berechnungen<br>eliminieren und ein Ergebnis liefern, das "
       "nur auf dem<br>Trend basiert. Die saisonale Länge kann nicht die Anzahl<br>der Datensätze "
       "für die Prüfungseinheit überschreiten."},
      {kGenerateForecastTip,
       "Wählen Sie diese Option, um Prognosewerte für das Zeitreihenfeld zu erstellen."},
      {kCalendarUnitTip,
       "Wählen Sie die passende Kalenderperiode für die Prognose, basierend<br>auf den Daten im "
       "Feld für die Zeitreihen."},
      {kClockUnitTip,
       "Wählen Sie die passende Zeitperiode für die Prognose, basierend<br>auf den Daten im Feld "
       "für die Zeitreihen."},
      {kMapeFileTip,
       "Es wird eine ORDO Datei erstellt, die die MAPE Treffer für jede "
       "Prüfungseinheit<br>enthält. Eine größere Anzahl an MAPE Treffern deutet auf eine "
       "schwächere<br>Übereinstimmung zwischen den originalen Daten und der angeglichenen Geraden "
       "hin.<br>MAPE (Durchschnittlicher Absolutprozentsatz an Fehlern) steht für<br>Mean Absolute "
       "Percentage Error."},
      {kYearStepTooLarge, "Der ausgewählte Schrittwert der Zeitskala (Jahr) ist zu groß."},
      {kTooManyYearsInUnit,
       "Für die gewählte Zeitskala (Jahr) darf die Anzahl der Datensätze in jeder ausgewählten "
       "Prüfungseinheit 2.099 nicht überschreiten."},
      {kTooManyYearsInFile,
       "Für die ausgewählte Zeitskala (Jahr) darf die Anzahl der Datensätze in der Datei 2.099 "
       "nicht überschreiten."},
  };
  // The array converts to a StringTable here. A new text needs an id in the enum as well as an
  // entry above; the order of the entries does not follow the ids, as kNoFieldChosen with 104
  // comes after texts numbered above 200.
  return kStrings;
}

}  // namespace plover
