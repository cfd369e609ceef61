<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>FeedAddresses</name>
    <message>
        <source>Score bug: %1/overlay/scorebug.html</source>
        <translation>Score-Bug: %1/overlay/scorebug.html</translation>
    </message>
    <message>
        <source>Board: %1/board.html</source>
        <translation>Anzeigetafel: %1/board.html</translation>
    </message>
</context>
<context>
    <name>FeedTab</name>
    <message>
        <source>&amp;Publish the match live</source>
        <translation>Kampf live &amp;veröffentlichen</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>(default %1)</source>
        <translation>(Standard: %1)</translation>
    </message>
    <message>
        <source>&amp;Allow other computers</source>
        <translation>&amp;Andere Computer zulassen</translation>
    </message>
    <message>
        <source>Off: only this computer can open the pages (127.0.0.1).</source>
        <translation>Aus: Nur dieser Computer kann die Seiten öffnen (127.0.0.1).</translation>
    </message>
    <message>
        <source>Addresses for OBS or a browser:</source>
        <translation>Adressen für OBS oder einen Browser:</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copies the selected address, or all of them.</source>
        <translation>Kopiert die gewählte Adresse oder alle.</translation>
    </message>
    <message>
        <source>Score bug: an OBS Browser source of 1920 × 1080. Board: any browser window, for a second screen or a lobby TV. The pages only show the match; nothing can change it through them.</source>
        <translation>Score-Bug: eine OBS-Browserquelle mit 1920 × 1080. Anzeigetafel: ein beliebiges Browserfenster, für einen zweiten Bildschirm oder einen Fernseher im Foyer. Die Seiten zeigen den Kampf nur an; über sie lässt sich nichts ändern.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The match journal was damaged and a new one cannot be written (%1). The scoreboard runs on without it: a crash would lose the match, and undo is off.</source>
        <translation>Das Kampfprotokoll war beschädigt, und ein neues kann nicht geschrieben werden (%1). Die Anzeige läuft ohne Protokoll weiter: Ein Absturz würde den Kampf verlieren, und Rückgängig ist aus.</translation>
    </message>
    <message>
        <source>The match journal was damaged (%1). It was moved aside as %2 and a new journal started from the match as it stands; undo cannot go back before this.</source>
        <translation>Das Kampfprotokoll war beschädigt (%1). Es wurde als %2 beiseitegelegt, und ein neues Protokoll beginnt mit dem aktuellen Kampfstand; Rückgängig kann nicht vor diesen Punkt zurück.</translation>
    </message>
    <message>
        <source>The match journal stopped: %1. The scoreboard runs on without it: a crash would lose the match, and undo is off.</source>
        <translation>Das Kampfprotokoll wurde angehalten: %1. Die Anzeige läuft ohne Protokoll weiter: Ein Absturz würde den Kampf verlieren, und Rückgängig ist aus.</translation>
    </message>
    <message>
        <source> The scoreboard runs without it: a crash would lose the match, and undo is off.</source>
        <translation> Die Anzeige läuft ohne Protokoll: Ein Absturz würde den Kampf verlieren, und Rückgängig ist aus.</translation>
    </message>
    <message>
        <source>The match journal cannot be kept: the folder %1 cannot be made.</source>
        <translation>Das Kampfprotokoll kann nicht geführt werden: Der Ordner %1 lässt sich nicht anlegen.</translation>
    </message>
    <message>
        <source>Another Tallymat is running and keeps the match journal.</source>
        <translation>Ein anderes Tallymat läuft bereits und führt das Kampfprotokoll.</translation>
    </message>
    <message>
        <source>The match journal cannot be kept: the folder %1 cannot be written, or the disk is full.</source>
        <translation>Das Kampfprotokoll kann nicht geführt werden: In den Ordner %1 kann nicht geschrieben werden, oder der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>it cannot be moved aside</source>
        <translation>es lässt sich nicht beiseitelegen</translation>
    </message>
    <message>
        <source>The match journal was damaged (%1). It was moved aside as %2 and a new journal started; the last match could not be restored.</source>
        <translation>Das Kampfprotokoll war beschädigt (%1). Es wurde als %2 beiseitegelegt, und ein neues Protokoll wurde begonnen; der letzte Kampf konnte nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>The file %1 was not a match journal of this Tallymat (%2). It was moved aside as %3 and a new journal started.</source>
        <translation>Die Datei %1 war kein Kampfprotokoll dieses Tallymat (%2). Sie wurde als %3 beiseitegelegt, und ein neues Protokoll wurde begonnen.</translation>
    </message>
    <message>
        <source>it was damaged (%1) and cannot be moved aside</source>
        <translation>es war beschädigt (%1) und lässt sich nicht beiseitelegen</translation>
    </message>
    <message>
        <source>The match journal %1 cannot be written (%2): the disk may be full or the folder read-only.</source>
        <translation>Das Kampfprotokoll %1 kann nicht geschrieben werden (%2): Der Datenträger ist vielleicht voll oder der Ordner schreibgeschützt.</translation>
    </message>
    <message>
        <source>it belongs to another program</source>
        <translation>sie gehört zu einem anderen Programm</translation>
    </message>
    <message>
        <source>it was written by another version of Tallymat</source>
        <translation>sie wurde von einer anderen Tallymat-Version geschrieben</translation>
    </message>
    <message>
        <source>the folder does not allow a write-ahead log</source>
        <translation>der Ordner erlaubt kein Write-Ahead-Log</translation>
    </message>
    <message>
        <source>The match in the journal could not be read (%1); the scoreboard starts on a fresh board.</source>
        <translation>Der Kampf im Protokoll konnte nicht gelesen werden (%1); die Anzeige beginnt mit einer leeren Tafel.</translation>
    </message>
    <message>
        <source>The match journal is no longer safe: it could not %1. Play goes on and a crash of the program loses nothing, but a power cut could lose the match, and the journal&apos;s log grows until this is put right.</source>
        <translation>Das Kampfprotokoll ist nicht mehr sicher: %1 war nicht möglich. Der Kampf geht weiter, und ein Absturz des Programms verliert nichts, aber ein Stromausfall könnte den Kampf verlieren, und das Log des Protokolls wächst, bis das behoben ist.</translation>
    </message>
    <message>
        <source>open the journal file</source>
        <translation>Das Öffnen der Protokolldatei</translation>
    </message>
    <message>
        <source>check the journal file&apos;s pages</source>
        <translation>Das Prüfen der Seiten der Protokolldatei</translation>
    </message>
    <message>
        <source>move the journal&apos;s log into the database</source>
        <translation>Das Übertragen des Logs in die Datenbank</translation>
    </message>
    <message>
        <source>write to the journal file</source>
        <translation>Das Schreiben in die Protokolldatei</translation>
    </message>
    <message>
        <source>Restored: match %1, period %2, %3</source>
        <extracomment>The splash&apos;s line on what a restart brought back: the match number, the period and the clock as the board shows them.</extracomment>
        <translation>Wiederhergestellt: Kampf %1, Runde %2, %3</translation>
    </message>
</context>
<context>
    <name>LiveFeed</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Not listening on port %1: %2</source>
        <translation>Kein Empfang auf Port %1: %2</translation>
    </message>
    <message>
        <source>Listening on %1:%2</source>
        <translation>Empfangsbereit auf %1:%2</translation>
    </message>
</context>
<context>
    <name>MatPublisher</name>
    <message>
        <source>Password of %1 on the broker %2:</source>
        <translation>Passwort von %1 beim Broker %2:</translation>
    </message>
    <message>
        <source>The event name</source>
        <translation>Der Veranstaltungsname</translation>
    </message>
    <message>
        <source>The mat</source>
        <translation>Die Matte</translation>
    </message>
    <message>
        <source>Not publishing: %1</source>
        <translation>Keine Veröffentlichung: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Connected to %1: mat %2 of “%3”</source>
        <translation>Verbunden mit %1: Matte %2 von „%3“</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbinde mit %1 …</translation>
    </message>
    <message>
        <source>Not connected to %1: %2</source>
        <translation>Nicht verbunden mit %1: %2</translation>
    </message>
    <message>
        <source>The system keychain cannot be used (%1).</source>
        <translation>Der Schlüsselbund des Systems ist nicht nutzbar (%1).</translation>
    </message>
</context>
<context>
    <name>MatTile</name>
    <message>
        <source>No match yet</source>
        <translation>Noch kein Kampf</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Riding %1</source>
        <translation>Riding Time %1</translation>
    </message>
    <message>
        <source>Last: </source>
        <translation>Zuletzt: </translation>
    </message>
    <message>
        <source>Offline since </source>
        <translation>Offline seit </translation>
    </message>
    <message>
        <source>Mat </source>
        <translation>Matte </translation>
    </message>
    <message>
        <source>Period %1    Riding %2</source>
        <translation>Runde %1    Riding Time %2</translation>
    </message>
</context>
<context>
    <name>MatView</name>
    <message>
        <source>Match %1</source>
        <extracomment>The overview tile&apos;s last bout: &quot;Match 12 · 125 · Lions 5 – 3 Bears&quot;.</extracomment>
        <translation>Kampf %1</translation>
    </message>
    <message>
        <source>Injury</source>
        <translation>Verletzung</translation>
    </message>
    <message>
        <source>Blood</source>
        <translation>Blut</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Erholung</translation>
    </message>
    <message>
        <source>Head/Neck</source>
        <translation>Kopf/Nacken</translation>
    </message>
</context>
<context>
    <name>MqttBox</name>
    <message>
        <source>Tournament broker (MQTT)</source>
        <translation>Turnier-Broker (MQTT)</translation>
    </message>
    <message>
        <source>Publish this mat to the &amp;broker</source>
        <translation>Diese Matte an den &amp;Broker senden</translation>
    </message>
    <message>
        <source>&amp;TLS</source>
        <translation>&amp;TLS</translation>
    </message>
    <message>
        <source>the system&apos;s CA store</source>
        <translation>CA-Speicher des Systems</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>e.g. State Open 2026</source>
        <translation>z. B. Landesmeisterschaft 2026</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>CA &amp;file:</source>
        <translation>CA-&amp;Datei:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>Ben&amp;utzer:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>&amp;Veranstaltung:</translation>
    </message>
    <message>
        <source>&amp;Mat:</source>
        <translation>&amp;Matte:</translation>
    </message>
    <message>
        <source>Connection: Off</source>
        <translation>Verbindung: Aus</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Verbindung: %1</translation>
    </message>
    <message>
        <source>Kept in the system keychain, never in the settings.</source>
        <translation>Im Schlüsselbund des Systems gespeichert, nie in den Einstellungen.</translation>
    </message>
    <message>
        <source>Kept in the system keychain.</source>
        <translation>Im Schlüsselbund des Systems gespeichert.</translation>
    </message>
    <message>
        <source>The event name</source>
        <translation>Der Veranstaltungsname</translation>
    </message>
    <message>
        <source>The mat</source>
        <translation>Die Matte</translation>
    </message>
    <message>
        <source>The system keychain cannot be used (%1): the password is asked for at each start and kept nowhere.</source>
        <translation>Der Schlüsselbund des Systems ist nicht nutzbar (%1): Das Passwort wird bei jedem Start abgefragt und nirgends gespeichert.</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>Tournament broker</source>
        <translation>Turnier-Broker</translation>
    </message>
    <message>
        <source>Password of %1 on %2:</source>
        <translation>Passwort von %1 auf %2:</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Verbunden mit %1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbinde mit %1 …</translation>
    </message>
    <message>
        <source>Not connected to %1: %2</source>
        <translation>Nicht verbunden mit %1: %2</translation>
    </message>
</context>
<context>
    <name>RuleSet</name>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>NFHS (high school)</source>
        <translation>NFHS (High School)</translation>
    </message>
    <message>
        <source>red and green</source>
        <translation>Rot und Grün</translation>
    </message>
    <message>
        <source>NCAA (college)</source>
        <translation>NCAA (College)</translation>
    </message>
    <message>
        <source>UWW (freestyle, Greco-Roman, women)</source>
        <translation>UWW (Freistil, griechisch-römisch, Frauen)</translation>
    </message>
    <message>
        <source>red and blue</source>
        <translation>Rot und Blau</translation>
    </message>
    <message>
        <source>UWW, 2:00 periods (U15, U17, veterans)</source>
        <translation>UWW, Runden zu 2:00 (U15, U17, Veteranen)</translation>
    </message>
</context>
<context>
    <name>RuleSetSummary</name>
    <message>
        <source>injury</source>
        <translation>Verletzung</translation>
    </message>
    <message>
        <source>blood</source>
        <translation>Blut</translation>
    </message>
    <message>
        <source>recovery</source>
        <translation>Erholung</translation>
    </message>
    <message>
        <source>head/neck</source>
        <translation>Kopf/Nacken</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a sentence&apos;s full stop</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The period lengths as set below. Every medical timer counts up, without a limit.</source>
        <translation>Die Rundenlängen wie unten eingestellt. Jede medizinische Zeit zählt ohne Grenze aufwärts.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 per match</source>
        <translation>%1 pro Kampf</translation>
    </message>
    <message>
        <source>%1 per incident</source>
        <translation>%1 pro Vorfall</translation>
    </message>
    <message>
        <source>%1 counts up</source>
        <translation>%1 zählt aufwärts</translation>
    </message>
    <message>
        <source>%1 count up</source>
        <translation>%1 zählen aufwärts</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Riding-time point at %1 net.</source>
        <translation>Punkt für Riding Time ab %1 netto.</translation>
    </message>
    <message>
        <source>usual colours %1</source>
        <translation>übliche Farben %1</translation>
    </message>
    <message>
        <source> </source>
        <comment>between sentences</comment>
        <translation> </translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file
%1
is not an ordinary file, so Tallymat cannot save there.</source>
        <translation>Die Einstellungsdatei
%1
ist keine gewöhnliche Datei, daher kann Tallymat dort nicht speichern.</translation>
    </message>
    <message>
        <source>Tallymat could not save the settings to
%1
The folder may be read-only, or the disk full.</source>
        <translation>Tallymat konnte die Einstellungen nicht speichern in
%1
Der Ordner ist vielleicht schreibgeschützt oder der Datenträger voll.</translation>
    </message>
    <message>
        <source>The settings file
%1
is not an ordinary file. Tallymat starts with its default settings and cannot save changes there.</source>
        <translation>Die Einstellungsdatei
%1
ist keine gewöhnliche Datei. Tallymat startet mit den Standardeinstellungen und kann Änderungen dort nicht speichern.</translation>
    </message>
</context>
<context>
    <name>Tallymat</name>
    <message>
        <source>Tournament broker</source>
        <translation>Turnier-Broker</translation>
    </message>
    <message>
        <source>Tallymat</source>
        <translation>Tallymat</translation>
    </message>
</context>
<context>
    <name>TopicLevel</name>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 ist leer.</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters.</source>
        <translation>%1 ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <source>%1 begins or ends with a space.</source>
        <translation>%1 beginnt oder endet mit einem Leerzeichen.</translation>
    </message>
    <message>
        <source>%1 may not contain &apos;%2&apos;.</source>
        <translation>%1 darf „%2“ nicht enthalten.</translation>
    </message>
    <message>
        <source>%1 may not contain control characters.</source>
        <translation>%1 darf keine Steuerzeichen enthalten.</translation>
    </message>
</context>
<context>
    <name>frmChooseKey</name>
    <message>
        <source>Choose Key</source>
        <translation>Taste wählen</translation>
    </message>
    <message>
        <source>This key is already in use, please choose another.</source>
        <translation>Diese Taste ist schon belegt, bitte wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Press the key you would like to %1.</source>
        <translation>Drücken Sie die Taste, mit der Sie %1 möchten.</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Help file has been moved from its normal location.  Please reinstall the program.</source>
        <translation>Die Hilfedatei ist nicht an ihrem gewohnten Ort. Bitte installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <source>Tallymat Help</source>
        <translation>Tallymat-Hilfe</translation>
    </message>
    <message>
        <source>tallymathelpfile.rtf</source>
        <comment>file name</comment>
        <extracomment>The file name of the help document in this language, beside the English one.</extracomment>
        <translation>tallymathelpfile.de.rtf</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>[No File Selected]</source>
        <translation>[Keine Datei gewählt]</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Text Color:</source>
        <translation>Textfarbe:</translation>
    </message>
    <message>
        <source>LED Back Color:</source>
        <translation>LED-Hintergrund:</translation>
    </message>
    <message>
        <source>LED Match Color:</source>
        <translation>LED-Kampffarbe:</translation>
    </message>
    <message>
        <source>LED Time Color:</source>
        <translation>LED-Zeitfarbe:</translation>
    </message>
    <message>
        <source>Home Color:</source>
        <translation>Heimfarbe:</translation>
    </message>
    <message>
        <source>Visitor Color:</source>
        <translation>Gastfarbe:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>The changes apply until Tallymat closes.</source>
        <translation>Die Änderungen gelten, bis Tallymat beendet wird.</translation>
    </message>
    <message>
        <source>%1 bouts written.</source>
        <translation>%1 Kämpfe geschrieben.</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Live feed</source>
        <translation>Live-Übertragung</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Export bouts…</source>
        <translation>Kämpfe exportieren …</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Buzzer Sound</source>
        <translation>Summerton</translation>
    </message>
    <message>
        <source>Not a playable WAV file: the buzzer stays silent.</source>
        <translation>Keine abspielbare WAV-Datei: Der Summer bleibt stumm.</translation>
    </message>
    <message>
        <source>Reset Keys</source>
        <translation>Tasten zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Colors</source>
        <translation>Farben zurücksetzen</translation>
    </message>
    <message>
        <source>Home Team Name:</source>
        <translation>Name der Heimmannschaft:</translation>
    </message>
    <message>
        <source>Guest Team Name:</source>
        <translation>Name der Gastmannschaft:</translation>
    </message>
    <message>
        <source>Period Durations:</source>
        <translation>Rundenlängen:</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Digit Type:</source>
        <translation>Ziffernart:</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>Takes effect at the next start of Tallymat.</source>
        <translation>Gilt ab dem nächsten Start von Tallymat.</translation>
    </message>
    <message>
        <source>Rule Set:</source>
        <translation>Regelwerk:</translation>
    </message>
    <message>
        <source>Start / Stop Key:</source>
        <translation>Start / Stopp:</translation>
    </message>
    <message>
        <source>start / stop the clock</source>
        <translation>die Uhr starten / stoppen</translation>
    </message>
    <message>
        <source>Reset Clock Key:</source>
        <translation>Uhr zurücksetzen:</translation>
    </message>
    <message>
        <source>reset the clock</source>
        <translation>die Uhr zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Match Key:</source>
        <translation>Kampf zurücksetzen:</translation>
    </message>
    <message>
        <source>reset the match</source>
        <translation>den Kampf zurücksetzen</translation>
    </message>
    <message>
        <source>Increment Period Key:</source>
        <translation>Nächste Runde:</translation>
    </message>
    <message>
        <source>reset to next period</source>
        <translation>zur nächsten Runde schalten</translation>
    </message>
    <message>
        <source># Clear Key:</source>
        <translation># Löschen:</translation>
    </message>
    <message>
        <source>clear a number</source>
        <translation>eine Zahl löschen</translation>
    </message>
    <message>
        <source>Home Score +1:</source>
        <translation>Heim +1:</translation>
    </message>
    <message>
        <source>increment home score</source>
        <translation>die Heimwertung um eins erhöhen</translation>
    </message>
    <message>
        <source>Visitor Score + 1:</source>
        <translation>Gast +1:</translation>
    </message>
    <message>
        <source>increment visitor score</source>
        <translation>die Gastwertung um eins erhöhen</translation>
    </message>
    <message>
        <source>Buzzer Key:</source>
        <translation>Summer:</translation>
    </message>
    <message>
        <source>sound the buzzer</source>
        <translation>den Summer auslösen</translation>
    </message>
    <message>
        <source>Home Injury Time:</source>
        <translation>Verletzungszeit Heim:</translation>
    </message>
    <message>
        <source>start / stop the home injury time</source>
        <translation>die Verletzungszeit Heim starten / stoppen</translation>
    </message>
    <message>
        <source>Guest Injury Time:</source>
        <translation>Verletzungszeit Gast:</translation>
    </message>
    <message>
        <source>start / stop the guest injury time</source>
        <translation>die Verletzungszeit Gast starten / stoppen</translation>
    </message>
    <message>
        <source>Home Blood Time:</source>
        <translation>Blutzeit Heim:</translation>
    </message>
    <message>
        <source>start / stop the home blood time</source>
        <translation>die Blutzeit Heim starten / stoppen</translation>
    </message>
    <message>
        <source>Guest Blood Time:</source>
        <translation>Blutzeit Gast:</translation>
    </message>
    <message>
        <source>start / stop the guest blood time</source>
        <translation>die Blutzeit Gast starten / stoppen</translation>
    </message>
    <message>
        <source>Home Recovery Time:</source>
        <translation>Erholungszeit Heim:</translation>
    </message>
    <message>
        <source>start / stop the home recovery time</source>
        <translation>die Erholungszeit Heim starten / stoppen</translation>
    </message>
    <message>
        <source>Guest Recovery Time:</source>
        <translation>Erholungszeit Gast:</translation>
    </message>
    <message>
        <source>start / stop the guest recovery time</source>
        <translation>die Erholungszeit Gast starten / stoppen</translation>
    </message>
    <message>
        <source>Home Head/Neck Time:</source>
        <translation>Kopf/Nacken Heim:</translation>
    </message>
    <message>
        <source>start / stop the home head and neck time</source>
        <translation>die Kopf-/Nackenzeit Heim starten / stoppen</translation>
    </message>
    <message>
        <source>Guest Head/Neck Time:</source>
        <translation>Kopf/Nacken Gast:</translation>
    </message>
    <message>
        <source>start / stop the guest head and neck time</source>
        <translation>die Kopf-/Nackenzeit Gast starten / stoppen</translation>
    </message>
</context>
<context>
    <name>frmOverview</name>
    <message>
        <source>Tallymat overview – %1</source>
        <translation>Tallymat-Übersicht – %1</translation>
    </message>
</context>
<context>
    <name>frmScoreboard</name>
    <message>
        <source>Match #</source>
        <translation>Kampf-Nr.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Time Advantage</source>
        <translation>Zeitvorteil</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Match Time</source>
        <translation>Kampfzeit</translation>
    </message>
    <message>
        <source>Injury</source>
        <translation>Verletzung</translation>
    </message>
    <message>
        <source>Blood</source>
        <translation>Blut</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Erholung</translation>
    </message>
    <message>
        <source>Head/Neck</source>
        <translation>Kopf/Nacken</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Click to continue.</source>
        <translation>Zum Fortfahren klicken.</translation>
    </message>
    <message>
        <source>Press &apos; h &apos; on the scoreboard to view help.</source>
        <translation>Drücken Sie auf der Anzeige &apos; h &apos; für die Hilfe.</translation>
    </message>
    <message>
        <source>By the Tallymat developers</source>
        <translation>Von den Tallymat-Entwicklern</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
</TS>
