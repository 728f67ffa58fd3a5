/*
 * Supplies the German texts of the tips that the setup dialogs share, each paired with the id
 * under which the panels and dialogs ask for it.
 */
#include "analysis/setup/strings.h"

namespace plover {

// A text changed here changes in each dialog that uses the panel concerned: the unit panel takes
// the first three tips, the time scale panel those on scales, start and increment. Tips that
// differ between analyses do not belong here; they reach the shared code as ids in structures such
// as SeriesDialogTexts.
StringTable SetupStrings() {
  using namespace text;
  // The array is static, so a table that merely refers to it stays valid after the return.
  // Neighbouring literals are joined without a gap: the blank at the end of "Bei " is what keeps
  // it apart from the next word. Where a line ends in <br>, that mark separates the words instead.
  static constexpr StringEntry kStrings[] = {
      {kPerUnitTip,
       "Wählen Sie diese Option, um eine Analyse nach Prüfungseinheit durchzuführen.<br>Bei "
       "Prüfungseinheiten kann es sich um beliebige Datengruppierungen wie z.B.<br>Niederlassung, "
       "Sparte oder Franchisenehmer."},
      {kUnitFieldTip, "Wählen Sie das Feld, das eine Gruppe von der anderen unterscheidet."},
      {kUnitListTip,
       "Die Analyse aller Einheiten ist die erwartete Auswahl. Wählen Sie die "
       "gewünschten<br>Einheiten nur, wenn Ihre Analyse zum Beispiel explizit auf "
       "neue<br>Niederlassungen oder ausländische Kunden abzielt."},
      {kForecastNumberTip, "Die Prognosezahl für Perioden kann eine beliebige Ganzzahl sein."},
      {kTimeScaleTip,
       "Für die Diagramme, die die zurückliegenden und die zukünftigen Daten anzeigen,<br>wird die "
       "Zeitskala auf der X-Achse (der horizontalen Achse) abgebildet."},
      {kIndexScaleTip,
       "Die X-Achse wird von 1 bis n numeriert, wobei n die Anzahl der Datensätze<br>in den "
       "originalen Daten ist, plus die Anzahl der Prognosen."},
      {kCalendarScaleTip,
       "Diese Option stellt Kalenderwerte auf der X-Achse des Diagramms dar und<br>kann daher für "
       "Daten, die täglich, monatlich, im Quartal oder jährlich<br>auftreten, einsetzt werden."},
      {kClockScaleTip,
       "Diese Option stellt Zeitwerte auf der X-Achse des Diagramms dar und ist daher<br>für Daten "
       "geeignet, die in Stunden, Minuten oder Sekunden<br>gruppiert sind."},
      {kStartTip,
       "Geben Sie den Wert an, mit dem auf der X-Achse gestartet werden soll.<br>Diese Zahl darf "
       "nicht größer als der maximale Wert für die ausgewählte<br>Skala sein."},
      {kIncrementTip, "Geben Sie die Schrittgröße für die X-Achse ein."},
      {kMainFileTip,
       "Es wird eine ORDO Datei erstellt, die die originalen Daten, die in <br>Kurven "
       "dargestellten saisonale Werte, die mit den Daten zusammengeführt<br>wurden und die "
       "Prognosewerte enthält."},
      {kForecastFileTip,
       "Es wird eine ORDO Datei erstellt, die die originalen Daten und<br>die Prognosewerte "
       "enthält."},
      {kCreateResultTip,
       "Auf das Ergebnis kann über den Ergebnisbereich im<br>Eigenschaften-Fenster zugegriffen "
       "werden."},
      {kFileNameTip,
       "Geben Sie einen kurzen Namen ein, der die Ergebnisdatei beschreibt<br>oder übernehmen Sie "
       "den von ORDO vorgeschlagenen Standardnamen."},
      {kResultNameTip, "Geben Sie einen kurzen Namen ein, der die Ergebnisse beschreibt."},
  };
  // The size of the array is deduced, so a new entry needs only its id in strings.h and no count
  // to adjust.
  return kStrings;
}

}  // namespace plover
