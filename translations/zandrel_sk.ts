<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>Je to len hlúpa hra, pri ktorej zabijete čas.<byte value="xd"/>Jednoducho vymieňajte dva susedné dieliky tak, aby aspoň<byte value="xd"/>tri rovnaké stáli vo zvislom alebo vodorovnom rade. Bavte sa!</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Webová stránka: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2.<byte value="xd"/>Všetky práva vyhradené.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>O hre</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>prázdne</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1, zmizne</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1, vybraté</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>Riadok %1, stĺpec %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>Použitie: %1 [--help | --version | SAVED_GAME.zdl]  Logická hra „tri v rade“; klávesy a súbory v man 6 zandrel.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: neznáma voľba „%2“</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>Neplatný názov motívu.</translation>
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
        <translation>„%1“ nie je platný obrázok: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>Čítanie za koncom súboru</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Súbor sa nenašiel</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Prístup k súboru bol odmietnutý</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk je plný</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>Prístup k súboru bol odmietnutý (je to priečinok)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Prístup zamietnutý</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Súborový systém je len na čítanie</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>priečinok %1 sa nedá vytvoriť: %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>Prístup k súboru bol odmietnutý (nie je to obyčajný súbor)</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Súbor je príliš veľký</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>dielik %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>červený okrúhly drahokam</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>oranžový kameň so smaragdovým brúsom</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>žltý trojuholník</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>zelený kosoštvorec</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>tyrkysový šesťuholník</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>modrý briliant</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>ružový ovál</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>biely päťuholník</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>červený kruh</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>oranžový štvorec</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>zelené káro</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>modrá hviezda</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>ružový kríž</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>biele srdce</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>Dekodér MP3 (mpg123) nie je nainštalovaný</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>Dekodér MP3 sa nedá spustiť</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>Súbor nie je hudba MP3, ktorú možno prehrať</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Hudobný súbor %1 sa nedá otvoriť: %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>Súbor MIDI %1 je poškodený</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>Úroveň %1 je dokončená.<byte value="xd"/><byte value="xd"/>Odstránené dieliky: %2<byte value="xd"/>Priemer: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>Koniec hry<byte value="xd"/><byte value="xd"/>Gratulujeme! Práve ste dokončili poslednú úroveň hry.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>Koniec hry<byte value="xd"/><byte value="xd"/>Už nie je možný žiadny ťah.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>Koniec hry<byte value="xd"/><byte value="xd"/>Vzdali ste sa.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>Nápoveda<byte value="xd"/><byte value="xd"/>Presuňte dielik v riadku %1, stĺpci %2 doľava.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>Nápoveda<byte value="xd"/><byte value="xd"/>Presuňte dielik v riadku %1, stĺpci %2 doprava.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>Nápoveda<byte value="xd"/><byte value="xd"/>Presuňte dielik v riadku %1, stĺpci %2 nahor.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>Nápoveda<byte value="xd"/><byte value="xd"/>Presuňte dielik v riadku %1, stĺpci %2 nadol.</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>Pripravte sa na úroveň %1.<byte value="xd"/><byte value="xd"/>Pozor: %n zákerný trik!</numerusform>
            <numerusform>Pripravte sa na úroveň %1.<byte value="xd"/><byte value="xd"/>Pozor: %n zákerné triky!</numerusform>
            <numerusform>Pripravte sa na úroveň %1.<byte value="xd"/><byte value="xd"/>Pozor: %n zákerných trikov!</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>Pripravte sa na úroveň %1.<byte value="xd"/><byte value="xd"/>Pozor: pribudol nový dielik!</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>Pripravte sa na úroveň %1.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>Koniec hry</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>Nápovedy na túto úroveň sa minuli</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>Trik: dielik sa zmenil</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>Mám ťa!</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>Trik: dieliky sa vymenili</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>Cha cha cha!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ťah vrátený</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Gratulujeme</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>Hra načítaná</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>Hra uložená</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>Dieliky musia susediť</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>Nevznikol žiadny rad</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>DOBRE</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>PEKNE</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>SKVELE</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>NÁDHERNE</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>VÝBORNE</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>ÚŽASNE</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>VEĽKOLEPO</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Ťahy: %1 - Nápovedy: %2 - Druhy: %3 - Triky: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Ťahy: %1 - Nápovedy: %2 - Druhy: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>Stlačte F2 a začnite hrať</translation>
    </message>
</context>
<context>
    <name>UnwritableFiles</name>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>One line of the notice of files that cannot be written: %1 is the file&apos;s path, %2 why it cannot be written (&quot;File access denied&quot;).</extracomment>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>Zandrel cannot write to:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The game goes on; what belongs in the file is not saved, and the file stays as it was.</source>
        <extracomment>%1 is one line for each file: its path and why it cannot be written.</extracomment>
        <translation>Zandrel nemôže zapisovať do:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Hra pokračuje; čo patrí do súboru, sa neuloží a súbor zostane taký, aký bol.</translation>
    </message>
</context>
<context>
    <name>Zandrel</name>
    <message>
        <source>Zandrel needs a graphical desktop session (X11 or Wayland); none was found.</source>
        <translation>Zandrel potrebuje grafickú reláciu pracovnej plochy (X11 alebo Wayland); žiadna sa nenašla.</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgFace</name>
    <message>
        <source>Face</source>
        <extracomment>Title of the dialog that chooses the face: the set of item pictures, not a person&apos;s face.</extracomment>
        <translation>Motív</translation>
    </message>
    <message>
        <source>Face na&amp;me:</source>
        <translation>Názov &amp;motívu:</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>Názov motívu</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>P&amp;ridať</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Upraviť</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Odstrániť</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>&amp;Použiť</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>Pridať motív</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Názov:</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>Upraviť motív</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>Odstrániť „%1“?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdenie</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation>Najlepšie výsledky</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Meno</translation>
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
        <translation>Dátum a čas</translation>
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
        <translation>Zadajte svoje &amp;meno:</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>Gratulujeme!<byte value="xd"/>
<byte value="xd"/>
Dostali ste sa do rebríčka na&#xa0;%1.&#xa0;miesto.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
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
        <translation>Naozaj začať novú hru?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdenie</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>KONIEC HRY</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>Naozaj sa vzdať a ukončiť hru?</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>Vzdať sa</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Načítať hru</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>Naozaj načítať hru z „%1“?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>„%1“ nie je uložená hra.</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Uložiť hru ako</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Naozaj skončiť?</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovať</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>Hracia plocha</translation>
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
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <extracomment>Command: start a new game.</extracomment>
        <translation>&amp;Začať</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>tooltip</comment>
        <translation>Začať</translation>
    </message>
    <message>
        <source>Suicide</source>
        <comment>tooltip</comment>
        <translation>Vzdať sa</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Načítať...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>Načítať</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Uložiť...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Nápoveda</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>Nápoveda</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>&amp;Zvuky</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>Rýchla &amp;animácia</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Najlepšie výsledky</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>Najlepšie výsledky</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>Koniec|Ukončí hru</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O hre</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>O hre</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>Vrátiť &amp;ťah</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>Vrátiť ťah</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>Command: choose the face, i.e. the set of item pictures (a theme), not a person&apos;s face.</extracomment>
        <translation>Motív</translation>
    </message>
    <message>
        <source>Face</source>
        <comment>tooltip</comment>
        <translation>Motív</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>Option check box: background picture behind the board on or off.</extracomment>
        <translation>&amp;Pozadie</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>&amp;Hudba</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>Najlepšie výsledky sa nepodarilo načítať z „%1“: %2.</translation>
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
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>Váš výsledok patrí medzi najlepšie, no nedá sa uložiť:<byte value="xd"/><byte value="xd"/>„%1“: %2<byte value="xd"/><byte value="xd"/>Miesto v rebríčku zostane zobrazené, kým hru nezavriete.</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Hru sa nepodarilo načítať z „%1“: %2.</translation>
    </message>
</context>
</TS>
