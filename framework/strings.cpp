/*
 * Supplies the German messages and labels shared by the task plug-ins, as one constant table that
 * pairs each StringId with its text. Code elsewhere refers to a text by its id, so wording can
 * change here without touching callers, while placeholders and ids must stay in step with them.
 */
#include "framework/strings.h"

namespace plover {

// The table has no entry for kToolbarTip, which must come from the plug-in's own table.
StringTable FrameworkStrings() {
  using namespace text;
  // Entries stand in ascending order of their ids, as in the enum; keep new ones in that order.
  // "%1" marks where a caller's text, such as a file name, is inserted, so a rewording must retain
  // it. kForbiddenCharacters is a bare set of characters rather than a message. The same eleven
  // characters are spelled out in kForbiddenCharactersInFileName, so a change to one needs the
  // same change in the other.
  static constexpr StringEntry kStrings[] = {
      {kFileNameRequired, "Sie müssen einen gültigen Dateinamen angeben."},
      {kCannotDeleteFile,
       "%1 kann nicht gelöscht werden. Bitte stellen Sie sicher, dass die Datei existiert, nicht "
       "geöffnet und nicht schreibgeschützt ist."},
      {kOverwriteQuestion,
       "%1\r\nDiese Datei existiert bereits.\r\nBestehende Datei überschreiben?"},
      {kForbiddenCharactersInFileName,
       "Dateiname %1 enthält ungültige Zeichen. Folgende Zeichen \\/ : * ? \" < > [ ] | sind nicht "
       "erlaubt."},
      {kInvalidFileName, "Ungültiger Dateiname "},
      {kNoFileChosen, "Ungültige Datei, oder Datei wurde noch nicht gewählt."},
      {kCarryOverFailed,
       "Die neuen Informationen können nicht in die Ausgabedatei geschrieben werden"},
      {kCannotDelete, "Kann  %1 nicht löschen"},
      {kFileNameLabel, "Dateiname"},
      {kRecordCountLabel, "Anzahl Datensätze"},
      {kInternalError, "Interner Fehler.\r\nDieser Vorgang kann ungültige Ergebnisse liefern."},
      {kFileNotOpen, "Datei ist nicht geöffnet"},
      {kResultNameTaken,
       "Der vorgegebene Ergebnisname besteht bereits in der Datei. Bitte geben Sie einen neuen "
       "Ergebnisnamen ein."},
      {kResultNameRequired, "Sie müssen einen gültigen Ergebnisnamen eingeben"},
      {kUnknownFieldName, "Der angegebene Feldname ist nicht in der Datenbank enthalten."},
      {kInvalidFieldId, "Ungültige Feld ID."},
      {kNoSchema, "Es kann kein Schema in der Datei gefunden werden."},
      {kInvalidSortDirection,
       "Ungültige Indizierungs-Richtung.\r\nVerwenden Sie entweder ein \"A\" oder ein \"D\""},
      {kCannotCreateKey, "Interner Fehler. Kann gewünschten Schlüssel nicht erstellen."},
      {kInvalidInputFileName, "Der Name der Eingabedatei ist ungültig"},
      {kYes, "Ja"},
      {kNo, "Nein"},
      {kUnspecifiedError, "Ein nicht spezifizierter Fehler ist während des Vorgangs aufgetreten"},
      {kUnknownTagName,
       "Der vorgegebene Fenwick Skript Tag Name ist nicht in der Datei enthalten."},
      {kNoClientSite, "Der Projektbereich ist nicht verfügbar."},
      {kFileAlreadyLoaded, "Die Datei wurde bereits geladen."},
      {kNoRegistryEntry, "Eintrag in der Registrierung kann nicht gefunden werden."},
      {kForbiddenCharacters, "\\/:*?\"<>[]|"},
      {kFileNameTooLong,
       "Der Dateiname, inklusive des Pfades und der Dateinamenerweiterung, darf nicht mehr als 256 "
       "Zeichen umfassen."},
      {kNotSavedYet, "Objekt muss zuerst gespeichert werden."},
      {kNothingToCreate,
       "Sie müssen auswählen, ob ein Ergebnis oder eine Datei oder beides erstellt werden soll."},
      {kResultNameLabel, "Ergebnisname"},
  };
  // The array is static, so it outlives this call, and a table that merely refers to it stays
  // valid.
  return kStrings;
}

}  // namespace plover
