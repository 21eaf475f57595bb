<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>Je to jen hloupá hra na zabití času.<byte value="xd"/>Stačí seřadit aspoň tři stejné prvky do svislých nebo <byte value="xd"/>vodorovných řad výměnou dvou sousedních. Bavte se!</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Webové stránky: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2.<byte value="xd"/>Všechna práva vyhrazena.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>O hře</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>prázdné</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1, zmizí</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1, vybráno</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>Řádek %1, sloupec %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>Použití: %1 [--help | --version | SAVED_GAME.zdl]  Logická hra „tři v řadě“; klávesy a soubory v man 6 zandrel.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: neznámá volba „%2“</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>Neplatný název motivu.</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>„%1“ neexistuje.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>„%1“ není platná bitmapa: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>Čtení za koncem souboru</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Soubor nenalezen</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Přístup k souboru odepřen</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk je plný</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>Přístup k souboru odepřen (je to složka)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Souborový systém jen pro čtení</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>nelze vytvořit složku %1: %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>Přístup k souboru odepřen (není to obyčejný soubor)</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Soubor je příliš velký</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>prvek %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>červený kulatý drahokam</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>oranžový smaragdový brus</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>žlutý trojúhelník</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>zelený kosočtverec</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>azurový šestiúhelník</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>modrý klasický klenot</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>růžový ovál</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>bílý pětiúhelník</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>červený kruh</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>oranžový čtverec</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>zelené káro</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>modrá hvězda</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>růžový kříž</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>bílé srdce</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>Dekodér MP3 (mpg123) není nainstalován</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>Dekodér MP3 nelze spustit</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>Soubor není hudba MP3, kterou lze přehrát</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Nelze otevřít hudební soubor %1: %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>Soubor MIDI %1 je poškozen</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>Úroveň %1 je dokončena.<byte value="xd"/><byte value="xd"/>Odstraněno prvků: %2<byte value="xd"/>Průměr: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>Konec hry<byte value="xd"/><byte value="xd"/>Gratulujeme! Dokončili jste poslední úroveň hry.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>Konec hry<byte value="xd"/><byte value="xd"/>Žádný další tah není možný.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>Konec hry<byte value="xd"/><byte value="xd"/>Vzdali jste hru.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>Nápověda<byte value="xd"/><byte value="xd"/>Posuňte prvek v řádku %1, sloupci %2 doleva.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>Nápověda<byte value="xd"/><byte value="xd"/>Posuňte prvek v řádku %1, sloupci %2 doprava.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>Nápověda<byte value="xd"/><byte value="xd"/>Posuňte prvek v řádku %1, sloupci %2 nahoru.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>Nápověda<byte value="xd"/><byte value="xd"/>Posuňte prvek v řádku %1, sloupci %2 dolů.</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>Připravte se na úroveň %1.<byte value="xd"/><byte value="xd"/>Pozor: %n záludný útok.</numerusform>
            <numerusform>Připravte se na úroveň %1.<byte value="xd"/><byte value="xd"/>Pozor: %n záludné útoky.</numerusform>
            <numerusform>Připravte se na úroveň %1.<byte value="xd"/><byte value="xd"/>Pozor: %n záludných útoků.</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>Připravte se na úroveň %1.<byte value="xd"/><byte value="xd"/>Pozor: přibyl nový prvek!</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>Připravte se na úroveň %1.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>Konec hry</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>V této úrovni už nápověda není</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>Záludná změna</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>Mám tě!</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>Záludná výměna</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>Cha cha cha!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Tah vrácen</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Gratulace</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>Hra načtena</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>Hra uložena</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>Prvky musí sousedit</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>Nevznikla žádná řada</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>DOBŘE</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>PĚKNĚ</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>SKVĚLE</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>NÁDHERNĚ</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>VÝBORNĚ</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>ÚŽASNĚ</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>FANTASTICKY</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Tahy: %1 - Nápověda: %2 - Druhy: %3 - Útoky: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Tahy: %1 - Nápověda: %2 - Druhy: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>Stiskněte F2 a začněte</translation>
    </message>
</context>
<context>
    <name>UnwritableFiles</name>
    <message>
        <source>Zandrel cannot write to:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The game goes on; what belongs in the file is not saved, and the file stays as it was.</source>
        <extracomment>%1 is one line for each file: its path and why it cannot be written.</extracomment>
        <translation>Zandrel nemůže zapisovat do:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Hra pokračuje; co patří do souboru, se neuloží a soubor zůstane, jak byl.</translation>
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
        <translation>Zandrel potřebuje grafickou relaci pracovní plochy (X11 nebo Wayland); žádná nebyla nalezena.</translation>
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
        <translation>Název &amp;motivu:</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>Název motivu</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Přidat</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Up&amp;ravit</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Odebrat</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>Po&amp;užít</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>Přidat motiv</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>Upravit motiv</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>Odebrat „%1“?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrzení</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation>Nejlepší výsledky</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/čas</translation>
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
        <translation>Nový rekord</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>Zadejte své &amp;jméno:</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>Gratulujeme!<byte value="xd"/>
<byte value="xd"/>
Nový rekord na %1. místě.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>zandrel::TFormMain</name>
    <message>
        <source>Zandrel files (*.zdl)</source>
        <extracomment>File type filter of the Load and Save dialogs; keep &quot;(*.zdl)&quot;.</extracomment>
        <translation>Uložené hry Zandrel (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>Opravdu začít novou hru?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrzení</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>KONEC HRY</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>Opravdu se vzdát a ukončit hru?</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>Vzdát se</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Načíst hru</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>Opravdu načíst hru z „%1“?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>„%1“ není uložená hra.</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Uložit hru jako</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Opravdu skončit?</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>Hrací plocha</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>Postup</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>Hra</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>Volby</translation>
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
        <translation>Vzdát se</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Načíst...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Uložit...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Ná&amp;pověda</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>Z&amp;vuk</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>R&amp;ychlý pohyb</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Nejlepší výsledky</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>Nejlepší výsledky</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>Konec|Ukončí program</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O hře</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>O hře</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>Zpět</translation>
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
        <translation>Poza&amp;dí</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>&amp;Hudba</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>Nejlepší výsledky nelze načíst z „%1“: %2.</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>Váš výsledek patří mezi nejlepší, ale nelze jej uložit:<byte value="xd"/><byte value="xd"/>„%1“: %2<byte value="xd"/><byte value="xd"/>Místo zůstane zobrazeno, dokud hru nezavřete.</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Hru nelze načíst z „%1“: %2.</translation>
    </message>
</context>
</TS>
