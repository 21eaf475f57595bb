<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>Det er bare et fjollet spil, der får tiden til at gå.<byte value="xd"/>Byt ganske enkelt om på to nabobrikker, så mindst tre ens<byte value="xd"/>brikker står på række, lodret eller vandret. God fornøjelse!</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Hjemmeside: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2.<byte value="xd"/>Alle rettigheder forbeholdes.</translation>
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
        <translation>%1, forsvinder</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1, valgt</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>Række %1, kolonne %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>Brug: %1 [--help | --version | SAVED_GAME.zdl]  Tre-på-stribe-puslespil; taster og filer i man 6 zandrel.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: ukendt tilvalg »%2«</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>Ugyldigt motivnavn.</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>»%1« findes ikke.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>»%1« er ikke et gyldigt billede: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>Læsning ud over filens slutning</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Filen blev ikke fundet</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Adgang til filen nægtet</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disken er fuld</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>Adgang til filen nægtet (det er en mappe)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Adgang nægtet</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Skrivebeskyttet filsystem</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>mappen %1 kan ikke oprettes: %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>Adgang til filen nægtet (det er ikke en almindelig fil)</translation>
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
        <translation>brik %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>rund rød ædelsten</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>orange sten i smaragdslibning</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>gul trekant</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>grøn rombe</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>turkis sekskant</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>blå brillant</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>lyserød oval</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>hvid femkant</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>rød cirkel</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>orange kvadrat</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>grøn ruder</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>blå stjerne</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>lyserødt kors</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>hvidt hjerte</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>MP3-dekoderen (mpg123) er ikke installeret</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>MP3-dekoderen kan ikke starte</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>Filen er ikke MP3-musik, der kan afspilles</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Musikfilen %1 kan ikke åbnes: %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>MIDI-filen %1 er beskadiget</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>Niveau %1 er klaret.<byte value="xd"/><byte value="xd"/>Fjernede brikker: %2<byte value="xd"/>Gennemsnit: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>Spillet er slut<byte value="xd"/><byte value="xd"/>Tillykke! Du har klaret spillets sidste niveau.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>Spillet er slut<byte value="xd"/><byte value="xd"/>Der er ikke flere mulige træk.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>Spillet er slut<byte value="xd"/><byte value="xd"/>Du gav op.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>Tip<byte value="xd"/><byte value="xd"/>Flyt brikken i række %1, kolonne %2 til venstre.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>Tip<byte value="xd"/><byte value="xd"/>Flyt brikken i række %1, kolonne %2 til højre.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>Tip<byte value="xd"/><byte value="xd"/>Flyt brikken i række %1, kolonne %2 op.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>Tip<byte value="xd"/><byte value="xd"/>Flyt brikken i række %1, kolonne %2 ned.</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>Gør dig klar til niveau %1.<byte value="xd"/><byte value="xd"/>Pas på: %n lumsk trick!</numerusform>
            <numerusform>Gør dig klar til niveau %1.<byte value="xd"/><byte value="xd"/>Pas på: %n lumske tricks!</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>Gør dig klar til niveau %1.<byte value="xd"/><byte value="xd"/>Pas på: En ny brik er kommet til!</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>Gør dig klar til niveau %1.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>Spillet er slut</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>Ikke flere tip på dette niveau</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>Trick: brik forvandlet</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>Snydt!</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>Trick: brikker byttet</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>Ha ha ha!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Træk fortrudt</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Tillykke</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>Spil indlæst</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>Spil gemt</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>Brikkerne skal være naboer</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>Ingen række dannet</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>GODT</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>FLOT</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>SUPER</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>VIDUNDERLIGT</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>FREMRAGENDE</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>UTROLIGT</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>SPEKTAKULÆRT</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Træk: %1 - Tip: %2 - Slags: %3 - Tricks: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Træk: %1 - Tip: %2 - Slags: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>Tryk på F2 for at starte</translation>
    </message>
</context>
<context>
    <name>UnwritableFiles</name>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>One line of the notice of files that cannot be written: %1 is the file&apos;s path, %2 why it cannot be written (&quot;File access denied&quot;).</extracomment>
        <translation>»%1«: %2</translation>
    </message>
    <message>
        <source>Zandrel cannot write to:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The game goes on; what belongs in the file is not saved, and the file stays as it was.</source>
        <extracomment>%1 is one line for each file: its path and why it cannot be written.</extracomment>
        <translation>Zandrel kan ikke skrive til:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Spillet fortsætter; det, der hører til i filen, bliver ikke gemt, og filen forbliver, som den var.</translation>
    </message>
</context>
<context>
    <name>Zandrel</name>
    <message>
        <source>Zandrel needs a graphical desktop session (X11 or Wayland); none was found.</source>
        <translation>Zandrel kræver en grafisk skrivebordssession (X11 eller Wayland); der blev ikke fundet nogen.</translation>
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
        <translation>&amp;Tilføj</translation>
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
        <translation>&amp;Vælg</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>Tilføj motiv</translation>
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
        <translation>Fjern »%1«?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekræft</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation>Topliste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Point</translation>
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
        <translation>Skriv dit &amp;navn:</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>Tillykke!<byte value="xd"/>
<byte value="xd"/>
Du er kommet ind på toplisten som nr.&#xa0;%1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>zandrel::TFormMain</name>
    <message>
        <source>Zandrel files (*.zdl)</source>
        <extracomment>File type filter of the Load and Save dialogs; keep &quot;(*.zdl)&quot;.</extracomment>
        <translation>Gemte Zandrel-spil (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>Vil du starte et nyt spil?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekræft</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPILLET ER SLUT</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>Vil du give op og afslutte spillet?</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>Giv op</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Indlæs spil</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>Vil du indlæse spillet fra »%1«?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>»%1« er ikke et gemt spil.</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Gem spil som</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Vil du afslutte?</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>Spilleplade</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>Fremskridt</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>Spil</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>Indstillinger</translation>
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
        <translation>Giv op</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Indlæs...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>Indlæs</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Gem...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>Gem</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>Tip</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>&amp;Lydeffekter</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>Hurtig &amp;animation</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Topliste</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>Topliste</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>Afslut|Afslutter spillet</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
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
        <translation>&amp;Fortryd</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>Fortryd</translation>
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
        <translation>&amp;Baggrund</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>Toplisten kunne ikke læses fra »%1«: %2.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>Dit resultat får en plads på toplisten, men kan ikke gemmes:<byte value="xd"/><byte value="xd"/>»%1«: %2<byte value="xd"/><byte value="xd"/>Pladsen vises, indtil spillet lukkes.</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Spillet kunne ikke indlæses fra »%1«: %2.</translation>
    </message>
</context>
</TS>
