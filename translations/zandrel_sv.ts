<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>Bara ett fånigt litet spel att fördriva tiden med.<byte value="xd"/>Byt plats på två intilliggande bitar så att minst tre likadana<byte value="xd"/>hamnar i en lodrät eller vågrät rad. Ha det så kul!</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Webbplats: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-post: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2. Med ensamrätt.</translation>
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
        <translation>%1, försvinner</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1, vald</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>Rad %1, kolumn %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>Användning: %1 [--help | --version | SAVED_GAME.zdl]  Pusselspel med tre i rad; tangenter och filer i man 6 zandrel.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: okänd flagga ”%2”</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>Ogiltigt temanamn.</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>”%1” finns inte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>”%1” är ingen giltig bild: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>Läsning bortom filens slut</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Filen hittades inte</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Åtkomst till filen nekades</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disken är full</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>Åtkomst till filen nekades (det är en mapp)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Åtkomst nekad</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Skrivskyddat filsystem</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>mappen %1 kan inte skapas: %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>Åtkomst till filen nekades (det är ingen vanlig fil)</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Filen är för stor</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>bit %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>röd rund ädelsten</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>orange smaragdslipad sten</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>gul triangel</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>grön rombformad ädelsten</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>turkos sexhörning</translation>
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
        <translation>vit femhörning</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>röd cirkel</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>orange kvadrat</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>grön romb</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>blå stjärna</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>rosa kors</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>vitt hjärta</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>MP3-avkodaren (mpg123) är inte installerad</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>MP3-avkodaren kan inte starta</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>Filen är ingen MP3-musik som kan spelas</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Kan inte öppna musikfilen %1: %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>MIDI-filen %1 är skadad</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>Nivå %1 klar!<byte value="xd"/><byte value="xd"/>Bortplockade bitar: %2<byte value="xd"/>Genomsnitt: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>Spelet är slut<byte value="xd"/><byte value="xd"/>Grattis! Du har klarat spelets sista nivå.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>Spelet är slut<byte value="xd"/><byte value="xd"/>Det finns inga fler möjliga drag.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>Spelet är slut<byte value="xd"/><byte value="xd"/>Du gav upp.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>Tips<byte value="xd"/><byte value="xd"/>Flytta biten på rad %1, kolumn %2 åt vänster.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>Tips<byte value="xd"/><byte value="xd"/>Flytta biten på rad %1, kolumn %2 åt höger.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>Tips<byte value="xd"/><byte value="xd"/>Flytta biten på rad %1, kolumn %2 uppåt.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>Tips<byte value="xd"/><byte value="xd"/>Flytta biten på rad %1, kolumn %2 nedåt.</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>Gör dig redo för nivå %1.<byte value="xd"/><byte value="xd"/>Varning: %n fult trick!</numerusform>
            <numerusform>Gör dig redo för nivå %1.<byte value="xd"/><byte value="xd"/>Varning: %n fula trick!</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>Gör dig redo för nivå %1.<byte value="xd"/><byte value="xd"/>Varning: En ny sorts bit har dykt upp!</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>Gör dig redo för nivå %1.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>Spelet är slut</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>Inga tips kvar på den här nivån</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>Trick: en bit bytte sort</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>Lurad!</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>Trick: bitar bytte plats</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>Ha ha ha!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Draget ångrat</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Grattis</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>Spelet har lästs in</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>Spelet har sparats</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>Bitarna måste ligga intill varandra</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>Ingen rad bildades</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>BRA</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>SNYGGT</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>JÄTTEBRA</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>UNDERBART</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>UTMÄRKT</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>OTROLIGT</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>FANTASTISKT</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Drag: %1 - Tips: %2 - Sorter: %3 - Trick: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Drag: %1 - Tips: %2 - Sorter: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>Tryck på F2 för att börja</translation>
    </message>
</context>
<context>
    <name>UnwritableFiles</name>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>One line of the notice of files that cannot be written: %1 is the file&apos;s path, %2 why it cannot be written (&quot;File access denied&quot;).</extracomment>
        <translation>”%1”: %2</translation>
    </message>
    <message>
        <source>Zandrel cannot write to:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The game goes on; what belongs in the file is not saved, and the file stays as it was.</source>
        <extracomment>%1 is one line for each file: its path and why it cannot be written.</extracomment>
        <translation>Zandrel kan inte skriva till:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Spelet fortsätter; det som hör hemma i filen sparas inte, och filen förblir som den var.</translation>
    </message>
</context>
<context>
    <name>Zandrel</name>
    <message>
        <source>Zandrel needs a graphical desktop session (X11 or Wayland); none was found.</source>
        <translation>Zandrel behöver en grafisk skrivbordssession (X11 eller Wayland), men ingen hittades.</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgFace</name>
    <message>
        <source>Face</source>
        <extracomment>Title of the dialog that chooses the face: the set of item pictures, not a person&apos;s face.</extracomment>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Face na&amp;me:</source>
        <translation>Tema&amp;namn:</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>Temanamn</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Lägg till</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>&amp;Välj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>Lägg till tema</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>Redigera tema</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>Ta bort ”%1”?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation>Topplista</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/tid</translation>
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
        <translation>Nytt rekord</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>Skriv ditt &amp;namn:</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>Grattis!<byte value="xd"/>
<byte value="xd"/>
Du har tagit plats %1 på topplistan.</translation>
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
        <translation>Sparade Zandrel-spel (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>Vill du verkligen starta ett nytt spel?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPELET ÄR SLUT</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>Vill du verkligen ge upp och avsluta spelet?</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>Ge upp</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Läs in spel</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>Vill du verkligen läsa in spelet från ”%1”?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>”%1” är inget sparat spel.</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Spara spelet som</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Vill du verkligen avsluta?</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>Spelplan</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>Framsteg</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <extracomment>Command: start a new game.</extracomment>
        <translation>S&amp;tarta</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>tooltip</comment>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Suicide</source>
        <comment>tooltip</comment>
        <translation>Ge upp</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Läs in...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>Läs in</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Spara...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>Spara</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>T&amp;ips</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>Tips</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>&amp;Ljudeffekter</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>Snabb &amp;animering</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Topplista</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>Topplista</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>Avsluta|Avslutar spelet</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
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
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>Command: choose the face, i.e. the set of item pictures (a theme), not a person&apos;s face.</extracomment>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Face</source>
        <comment>tooltip</comment>
        <translation>Tema</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>Option check box: background picture behind the board on or off.</extracomment>
        <translation>&amp;Bakgrund</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>Topplistan kunde inte läsas från ”%1”: %2.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>Statusrad</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>Dina poäng räcker till en plats på topplistan, men den kan inte sparas:<byte value="xd"/><byte value="xd"/>”%1”: %2<byte value="xd"/><byte value="xd"/>Platsen visas tills spelet stängs.</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Spelet kunde inte läsas in från ”%1”: %2.</translation>
    </message>
</context>
</TS>
