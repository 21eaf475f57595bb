<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>Det er bare et fjollete spill for å få tiden til å gå.<byte value="xd"/>Bytt ganske enkelt om to nabobrikker slik at minst tre<byte value="xd"/>like brikker står på rad, loddrett eller vannrett. Kos deg!</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Nettsted: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-post: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2.<byte value="xd"/>Alle rettigheter forbeholdt.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>Om Zandrel</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>tom</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1, forsvinner</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1, valgt</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>Rad %1, kolonne %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>Bruk: %1 [--help | --version | SAVED_GAME.zdl]  Tre-på-rad-puslespill; taster og filer i man 6 zandrel.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: ukjent valg «%2»</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>Ugyldig motivnavn.</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>«%1» finnes ikke.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>«%1» er ikke et gyldig bilde: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesing forbi slutten av filen</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fant ikke filen</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Ingen tilgang til filen</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disken er full</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>Ingen tilgang til filen (det er en mappe)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Ingen tilgang</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Skrivebeskyttet filsystem</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>kan ikke opprette mappen %1: %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>Ingen tilgang til filen (det er ikke en vanlig fil)</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Filen er for stor</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>brikke %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>rund rød edelstein</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>oransje stein med smaragdsliping</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>gul trekant</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>grønn rombe</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>turkis sekskant</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>blå briljant</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>rosa oval</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>hvit femkant</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>rød sirkel</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>oransje kvadrat</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>grønn ruter</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>blå stjerne</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>rosa kors</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>hvitt hjerte</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>MP3-dekoderen (mpg123) er ikke installert</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>MP3-dekoderen kan ikke starte</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>Filen er ikke MP3-musikk som kan spilles av</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Kan ikke åpne musikkfilen %1: %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>MIDI-filen %1 er skadet</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>Nivå %1 er fullført.<byte value="xd"/><byte value="xd"/>Fjernede brikker: %2<byte value="xd"/>Gjennomsnitt: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>Spillet er over<byte value="xd"/><byte value="xd"/>Gratulerer! Du har fullført spillets siste nivå.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>Spillet er over<byte value="xd"/><byte value="xd"/>Det finnes ingen flere mulige trekk.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>Spillet er over<byte value="xd"/><byte value="xd"/>Du ga opp.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>Tips<byte value="xd"/><byte value="xd"/>Flytt brikken i rad %1, kolonne %2 til venstre.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>Tips<byte value="xd"/><byte value="xd"/>Flytt brikken i rad %1, kolonne %2 til høyre.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>Tips<byte value="xd"/><byte value="xd"/>Flytt brikken i rad %1, kolonne %2 opp.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>Tips<byte value="xd"/><byte value="xd"/>Flytt brikken i rad %1, kolonne %2 ned.</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>Gjør deg klar for nivå %1.<byte value="xd"/><byte value="xd"/>Pass på: %n lumsk triks!</numerusform>
            <numerusform>Gjør deg klar for nivå %1.<byte value="xd"/><byte value="xd"/>Pass på: %n lumske triks!</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>Gjør deg klar for nivå %1.<byte value="xd"/><byte value="xd"/>Pass på: En ny brikke er kommet!</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>Gjør deg klar for nivå %1.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>Spillet er over</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>Ingen flere tips på dette nivået</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>Triks: brikke forvandlet</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>Lurte deg!</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>Triks: brikker byttet</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>Ha ha ha!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Trekk angret</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Gratulerer</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>Spill lastet inn</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>Spill lagret</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>Brikkene må ligge inntil hverandre</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>Ingen rad dannet</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>BRA</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>FINT</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>SUPERT</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>HERLIG</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>UTMERKET</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>UTROLIG</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>SPEKTAKULÆRT</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Trekk: %1 - Tips: %2 - Typer: %3 - Triks: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Trekk: %1 - Tips: %2 - Typer: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>Trykk F2 for å starte</translation>
    </message>
</context>
<context>
    <name>UnwritableFiles</name>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>One line of the notice of files that cannot be written: %1 is the file&apos;s path, %2 why it cannot be written (&quot;File access denied&quot;).</extracomment>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>Zandrel cannot write to:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The game goes on; what belongs in the file is not saved, and the file stays as it was.</source>
        <extracomment>%1 is one line for each file: its path and why it cannot be written.</extracomment>
        <translation>Zandrel kan ikke skrive til:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Spillet fortsetter; det som hører hjemme i filen, blir ikke lagret, og filen forblir som den var.</translation>
    </message>
</context>
<context>
    <name>Zandrel</name>
    <message>
        <source>Zandrel needs a graphical desktop session (X11 or Wayland); none was found.</source>
        <translation>Zandrel trenger en grafisk skrivebordsøkt (X11 eller Wayland); ingen ble funnet.</translation>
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
        <translation>&amp;Motivnavn:</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>Motivnavn</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Legg til</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Fjern</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>&amp;Velg</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>Legg til motiv</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>Rediger motiv</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>Fjerne «%1»?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekreft</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation>Toppliste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poeng</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Dato/tid</translation>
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
        <translation>Ny rekord</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>Skriv inn &amp;navnet ditt:</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>Gratulerer!<byte value="xd"/>
<byte value="xd"/>
Du har kommet inn på topplisten som nr.&#xa0;%1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>zandrel::TFormMain</name>
    <message>
        <source>Zandrel files (*.zdl)</source>
        <extracomment>File type filter of the Load and Save dialogs; keep &quot;(*.zdl)&quot;.</extracomment>
        <translation>Lagrede Zandrel-spill (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>Vil du starte et nytt spill?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekreft</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPILLET ER OVER</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>Vil du gi opp og avslutte spillet?</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>Gi opp</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Last inn spill</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>Vil du laste inn spillet fra «%1»?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>«%1» er ikke et lagret spill.</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Lagre spill som</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Vil du avslutte?</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>Spillebrett</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>Fremdrift</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>Spill</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <extracomment>Command: start a new game.</extracomment>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>tooltip</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Suicide</source>
        <comment>tooltip</comment>
        <translation>Gi opp</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Last inn...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>Last inn</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Lagre...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tips</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>Tips</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>&amp;Lydeffekter</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>Rask &amp;animasjon</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Toppliste</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>Toppliste</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>Avslutt|Avslutter spillet</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>Om</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>&amp;Angre</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>Angre</translation>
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
        <translation>&amp;Bakgrunn</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>&amp;Musikk</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>Topplisten kunne ikke leses fra «%1»: %2.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poeng</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>Resultatet ditt får en plass på topplisten, men kan ikke lagres:<byte value="xd"/><byte value="xd"/>«%1»: %2<byte value="xd"/><byte value="xd"/>Plassen vises til spillet lukkes.</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Spillet kunne ikke lastes inn fra «%1»: %2.</translation>
    </message>
</context>
</TS>
