<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>Csak egy butácska kis játék, hogy elüsd vele az időt.<byte value="xd"/>Cserélj fel két szomszédos elemet, és rakj ki legalább<byte value="xd"/>három egyformát egy függőleges vagy vízszintes sorba.<byte value="xd"/>Jó szórakozást!</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Honlap: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2.<byte value="xd"/>Minden jog fenntartva.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>A Zandrel névjegye</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>üres</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1, eltűnik</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1, kijelölve</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>%1. sor, %2. oszlop: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>Használat: %1 [--help | --version | SAVED_GAME.zdl]  Hármas párosítós kirakós játék; a billentyűk és a fájlok leírása: man 6 zandrel.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: ismeretlen kapcsoló: „%2”</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>Érvénytelen témanév.</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>„%1” nem létezik.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>„%1” nem érvényes kép: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>Olvasási kísérlet a fájl végén túl</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>A fájl nem található</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>A fájlhoz való hozzáférés megtagadva</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>A lemez megtelt</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>A fájlhoz való hozzáférés megtagadva (ez egy mappa)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Nincs jogosultság</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Csak olvasható fájlrendszer</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>a mappa nem hozható létre (%1): %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>A fájlhoz való hozzáférés megtagadva (ez nem közönséges fájl)</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>A fájl túl nagy</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>%1. elem</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>piros kerek drágakő</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>narancssárga smaragdcsiszolású kő</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>sárga háromszög</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>zöld rombusz alakú drágakő</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>türkiz hatszög</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>kék briliáns</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>rózsaszín ovális</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>fehér ötszög</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>piros kör</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>narancssárga négyzet</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>zöld rombusz</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>kék csillag</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>rózsaszín kereszt</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>fehér szív</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>Az MP3-dekóder (mpg123) nincs telepítve</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>Az MP3-dekódert nem lehet elindítani</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>A fájl nem lejátszható MP3-zene</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>A zenefájl nem nyitható meg (%1): %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>A MIDI-fájl sérült: %1</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>%1. szint teljesítve!<byte value="xd"/><byte value="xd"/>Eltüntetett elemek: %2<byte value="xd"/>Átlag: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>Vége a játéknak<byte value="xd"/><byte value="xd"/>Gratulálunk! Teljesítetted a játék utolsó szintjét.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>Vége a játéknak<byte value="xd"/><byte value="xd"/>Nincs több lehetséges lépés.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>Vége a játéknak<byte value="xd"/><byte value="xd"/>Feladtad a játékot.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>Tipp<byte value="xd"/><byte value="xd"/>Told balra ezt az elemet: %1. sor, %2. oszlop.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>Tipp<byte value="xd"/><byte value="xd"/>Told jobbra ezt az elemet: %1. sor, %2. oszlop.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>Tipp<byte value="xd"/><byte value="xd"/>Told felfelé ezt az elemet: %1. sor, %2. oszlop.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>Tipp<byte value="xd"/><byte value="xd"/>Told lefelé ezt az elemet: %1. sor, %2. oszlop.</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>Készülj fel: %1. szint következik.<byte value="xd"/><byte value="xd"/>Figyelem: %n csel vár rád!</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>Készülj fel: %1. szint következik.<byte value="xd"/><byte value="xd"/>Figyelem: új elem érkezett!</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>Készülj fel: %1. szint következik.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>Vége a játéknak</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>Ezen a szinten elfogytak a tippek</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>Csel: egy elem átváltozott</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>Megvagy!</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>Csel: elemek helyet cseréltek</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>Ha-ha-ha!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Lépés visszavonva</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Gratulálunk</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>Játék betöltve</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>Játék mentve</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>Az elemeknek szomszédosnak kell lenniük</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>Nem jött létre sor</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>JÓ</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>SZÉP</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>SZUPER</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>CSODÁS</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>KIVÁLÓ</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>HIHETETLEN</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>FENOMENÁLIS</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Lépés: %1 - Tipp: %2 - Fajta: %3 - Csel: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Lépés: %1 - Tipp: %2 - Fajta: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>Kezdéshez nyomd meg az F2-t</translation>
    </message>
</context>
<context>
    <name>UnwritableFiles</name>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>One line of the notice of files that cannot be written: %1 is the file&apos;s path, %2 why it cannot be written (&quot;File access denied&quot;).</extracomment>
        <translation>„%1”: %2</translation>
    </message>
    <message>
        <source>Zandrel cannot write to:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The game goes on; what belongs in the file is not saved, and the file stays as it was.</source>
        <extracomment>%1 is one line for each file: its path and why it cannot be written.</extracomment>
        <translation>A Zandrel nem tud írni ide:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>A játék folytatódik; ami a fájlba kerülne, nem lesz elmentve, a fájl pedig változatlan marad.</translation>
    </message>
</context>
<context>
    <name>Zandrel</name>
    <message>
        <source>Zandrel needs a graphical desktop session (X11 or Wayland); none was found.</source>
        <translation>A Zandrelnek grafikus asztali munkamenetre (X11 vagy Wayland) van szüksége, de nem található ilyen.</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgFace</name>
    <message>
        <source>Face</source>
        <extracomment>Title of the dialog that chooses the face: the set of item pictures, not a person&apos;s face.</extracomment>
        <translation>Téma</translation>
    </message>
    <message>
        <source>Face na&amp;me:</source>
        <translation>Téma &amp;neve:</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>Téma neve</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hozzáadás</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Szerkesztés</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>&amp;Kiválasztás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>Téma hozzáadása</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>Téma szerkesztése</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>Törlöd ezt: „%1”?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Megerősítés</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation>Ranglista</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontszám</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Dátum/idő</translation>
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
        <translation>Új rekord</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>Add meg a &amp;neved:</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>Gratulálunk!<byte value="xd"/>
<byte value="xd"/>
Felkerültél a ranglistára: %1. hely.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>zandrel::TFormMain</name>
    <message>
        <source>Zandrel files (*.zdl)</source>
        <extracomment>File type filter of the Load and Save dialogs; keep &quot;(*.zdl)&quot;.</extracomment>
        <translation>Mentett Zandrel-játékok (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>Biztosan új játékot kezdesz?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Megerősítés</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>VÉGE A JÁTÉKNAK</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>Biztosan feladod, és befejezed a játékot?</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>Feladás</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Játék betöltése</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>Biztosan betöltöd a játékot innen: „%1”?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>„%1” nem mentett játék.</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Játék mentése másként</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Biztosan kilépsz?</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Kis méret</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>Játéktábla</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>Haladás</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>Játék</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <extracomment>Command: start a new game.</extracomment>
        <translation>&amp;Indítás</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>tooltip</comment>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Suicide</source>
        <comment>tooltip</comment>
        <translation>Feladás</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Betöltés...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>Betöltés</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Mentés...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>&amp;Hanghatások</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>&amp;Gyors animáció</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Ranglista</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>Ranglista</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>Kilépés|Kilép a játékból</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>Command: choose the face, i.e. the set of item pictures (a theme), not a person&apos;s face.</extracomment>
        <translation>Téma</translation>
    </message>
    <message>
        <source>Face</source>
        <comment>tooltip</comment>
        <translation>Téma</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>Option check box: background picture behind the board on or off.</extracomment>
        <translation>Hátt&amp;érkép</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>&amp;Zene</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>Nem sikerült beolvasni a ranglistát („%1”): %2.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>Állapotsor</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontszám</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>Az eredményed felkerülne a ranglistára, de nem menthető:<byte value="xd"/><byte value="xd"/>„%1”: %2<byte value="xd"/><byte value="xd"/>A helyezésed a játék bezárásáig látható.</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Nem sikerült beolvasni a játékot („%1”): %2.</translation>
    </message>
</context>
</TS>
