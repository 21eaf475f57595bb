<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>Nur ein albernes Spielchen, um die Zeit totzuschlagen.<byte value="xd"/>Tausche einfach zwei benachbarte Steine, sodass mindestens<byte value="xd"/>drei gleiche senkrecht oder waagerecht in einer Reihe liegen.<byte value="xd"/>Viel Spaß!</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Website: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2.<byte value="xd"/>Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>Über Zandrel</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1, markiert</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1, ausgewählt</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>Reihe %1, Spalte %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>Aufruf: %1 [--help | --version | SAVED_GAME.zdl]  Drei-gewinnt-Puzzlespiel; Tasten und Dateien in man 6 zandrel.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: unbekannte Option „%2“</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>Ungültiger Motivname.</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>„%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>„%1“ ist kein gültiges Bild: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>Zugriff auf die Datei verweigert (es ist ein Ordner)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>Zugriff auf die Datei verweigert (es ist keine gewöhnliche Datei)</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>Stein %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>runder roter Edelstein</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>orangefarbener Stein im Smaragdschliff</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>gelbes Dreieck</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>grüne Raute</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>türkises Sechseck</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>blauer Brillant</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>rosa Oval</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>weißes Fünfeck</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>roter Kreis</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>orangefarbenes Quadrat</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>grünes Karo</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>blauer Stern</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>rosa Kreuz</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>weißes Herz</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>Der MP3-Decoder (mpg123) ist nicht installiert</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>Der MP3-Decoder lässt sich nicht starten</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>Die Datei ist keine abspielbare MP3-Musik</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Die Musikdatei %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>Die MIDI-Datei %1 ist beschädigt</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>Level %1 geschafft!<byte value="xd"/><byte value="xd"/>Entfernte Steine: %2<byte value="xd"/>Durchschnitt: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>Spiel vorbei<byte value="xd"/><byte value="xd"/>Glückwunsch! Du hast das letzte Level des Spiels geschafft.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>Spiel vorbei<byte value="xd"/><byte value="xd"/>Es ist kein Zug mehr möglich.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>Spiel vorbei<byte value="xd"/><byte value="xd"/>Du hast aufgegeben.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>Tipp<byte value="xd"/><byte value="xd"/>Zieh den Stein in Reihe %1, Spalte %2 nach links.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>Tipp<byte value="xd"/><byte value="xd"/>Zieh den Stein in Reihe %1, Spalte %2 nach rechts.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>Tipp<byte value="xd"/><byte value="xd"/>Zieh den Stein in Reihe %1, Spalte %2 nach oben.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>Tipp<byte value="xd"/><byte value="xd"/>Zieh den Stein in Reihe %1, Spalte %2 nach unten.</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>Mach dich bereit für Level %1.<byte value="xd"/><byte value="xd"/>Achtung: %n fieser Trick!</numerusform>
            <numerusform>Mach dich bereit für Level %1.<byte value="xd"/><byte value="xd"/>Achtung: %n fiese Tricks!</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>Mach dich bereit für Level %1.<byte value="xd"/><byte value="xd"/>Achtung: Ein neuer Stein ist dabei!</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>Mach dich bereit für Level %1.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>Keine Tipps mehr in diesem Level</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>Trick: Stein verwandelt</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>Reingelegt!</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>Trick: Steine vertauscht</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>Ha ha ha!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig gemacht</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Glückwunsch</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>Spiel geladen</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>Spiel gespeichert</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>Steine müssen benachbart sein</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>Keine Reihe gebildet</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>GUT</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>SCHÖN</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>SUPER</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>WUNDERBAR</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>HERVORRAGEND</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>FANTASTISCH</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>SPEKTAKULÄR</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Züge: %1 - Tipps: %2 - Steinsorten: %3 - Tricks: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Züge: %1 - Tipps: %2 - Steinsorten: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>Drück F2 zum Starten</translation>
    </message>
</context>
<context>
    <name>UnwritableFiles</name>
    <message>
        <source>Zandrel cannot write to:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The game goes on; what belongs in the file is not saved, and the file stays as it was.</source>
        <extracomment>%1 is one line for each file: its path and why it cannot be written.</extracomment>
        <translation>Zandrel kann nicht schreiben in:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Das Spiel geht weiter; was in die Datei gehört, wird nicht gespeichert, und die Datei bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>One line of the notice of files that cannot be written: %1 is the file&apos;s path, %2 why it cannot be written (&quot;File access denied&quot;).</extracomment>
        <translation>„%1“: %2</translation>
    </message>
</context>
<context>
    <name>Zandrel</name>
    <message>
        <source>Zandrel needs a graphical desktop session (X11 or Wayland); none was found.</source>
        <translation>Zandrel braucht eine grafische Desktop-Sitzung (X11 oder Wayland); es wurde keine gefunden.</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgFace</name>
    <message>
        <source>Face</source>
        <extracomment>Title of the dialog that chooses the face: the set of item pictures, not a person&apos;s face.</extracomment>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Face na&amp;me:</source>
        <translation>&amp;Motivname:</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>Motivname</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Än&amp;dern</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>&amp;Wählen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>Neues Motiv</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>Motiv ändern</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>„%1“ entfernen?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgNewHighScore</name>
    <message>
        <source>New High Score</source>
        <translation>Neu in der Bestenliste</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>Gib bitte deinen &amp;Namen ein:</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>Glückwunsch!<byte value="xd"/>
<byte value="xd"/>
Du stehst auf Platz %1 der Bestenliste.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>zandrel::TFormMain</name>
    <message>
        <source>Zandrel files (*.zdl)</source>
        <extracomment>File type filter of the Load and Save dialogs; keep &quot;(*.zdl)&quot;.</extracomment>
        <translation>Zandrel-Spielstände (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>Wirklich ein neues Spiel starten?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPIEL VORBEI</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>Wirklich aufgeben und das Spiel beenden?</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>Wirklich das Spiel aus „%1“ laden?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>„%1“ ist kein gespeichertes Spiel.</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Spiel speichern unter</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Wirklich beenden?</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <extracomment>Command: start a new game.</extracomment>
        <translation>S&amp;tarten</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>tooltip</comment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Suicide</source>
        <comment>tooltip</comment>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>Laden</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>T&amp;ipp</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>&amp;Soundeffekte</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>Doppeltes &amp;Tempo</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>Beenden|Beendet das Spiel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>Command: choose the face, i.e. the set of item pictures (a theme), not a person&apos;s face.</extracomment>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Face</source>
        <comment>tooltip</comment>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>Option check box: background picture behind the board on or off.</extracomment>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>Die Bestenliste konnte nicht aus „%1“ gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>Dein Ergebnis erreicht einen Platz in der Bestenliste, kann aber nicht gespeichert werden:<byte value="xd"/><byte value="xd"/>„%1“: %2<byte value="xd"/><byte value="xd"/>Der Platz wird angezeigt, bis das Spiel beendet wird.</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Das Spiel konnte nicht aus „%1“ gelesen werden: %2.</translation>
    </message>
</context>
</TS>
