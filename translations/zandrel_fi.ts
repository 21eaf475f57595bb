<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>Pelkkä hupsu pikkupeli ajan kuluksi.<byte value="xd"/>Vaihda kahden vierekkäisen palan paikkaa niin, että<byte value="xd"/>vähintään kolme samanlaista asettuu pysty- tai vaakariviin.<byte value="xd"/>Hauskoja hetkiä!</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Verkkosivusto: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>Sähköposti: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2.<byte value="xd"/>Kaikki oikeudet pidätetään.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>Tietoja Zandrelista</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>tyhjä</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1, katoamassa</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1, valittu</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>Rivi %1, sarake %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>Käyttö: %1 [--help | --version | SAVED_GAME.zdl]  Yhdistä kolme -pulmapeli; näppäimet ja tiedostot: man 6 zandrel.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: tuntematon valitsin ”%2”</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>Virheellinen teeman nimi.</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>”%1” ei ole olemassa.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>”%1” ei ole kelvollinen kuva: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lukuyritys tiedoston lopun yli</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Tiedostoa ei löydy</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Pääsy tiedostoon estetty</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Levy on täynnä</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>Pääsy tiedostoon estetty (se on kansio)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Ei käyttöoikeutta</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Vain luku -tiedostojärjestelmä</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>kansiota %1 ei voi luoda: %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>Pääsy tiedostoon estetty (se ei ole tavallinen tiedosto)</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Tiedosto on liian suuri</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>pala %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>punainen pyöreä jalokivi</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>oranssi smaragdihiottu kivi</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>keltainen kolmio</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>vihreä vinoneliön muotoinen jalokivi</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>turkoosi kuusikulmio</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>sininen briljantti</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>vaaleanpunainen soikio</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>valkoinen viisikulmio</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>punainen ympyrä</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>oranssi neliö</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>vihreä vinoneliö</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>sininen tähti</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>vaaleanpunainen risti</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>valkoinen sydän</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>MP3-purkuohjelmaa (mpg123) ei ole asennettu</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>MP3-purkuohjelma ei käynnisty</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>Tiedosto ei ole soitettavaa MP3-musiikkia</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Musiikkitiedostoa %1 ei voi avata: %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>MIDI-tiedosto %1 on vioittunut</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>Taso %1 läpäisty!<byte value="xd"/><byte value="xd"/>Poistetut palat: %2<byte value="xd"/>Keskiarvo: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>Peli päättyi<byte value="xd"/><byte value="xd"/>Onneksi olkoon! Läpäisit pelin viimeisen tason.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>Peli päättyi<byte value="xd"/><byte value="xd"/>Siirtoja ei ole enää jäljellä.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>Peli päättyi<byte value="xd"/><byte value="xd"/>Luovutit.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>Vihje<byte value="xd"/><byte value="xd"/>Siirrä rivin %1 sarakkeen %2 pala vasemmalle.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>Vihje<byte value="xd"/><byte value="xd"/>Siirrä rivin %1 sarakkeen %2 pala oikealle.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>Vihje<byte value="xd"/><byte value="xd"/>Siirrä rivin %1 sarakkeen %2 pala ylös.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>Vihje<byte value="xd"/><byte value="xd"/>Siirrä rivin %1 sarakkeen %2 pala alas.</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>Valmistaudu: taso %1.<byte value="xd"/><byte value="xd"/>Varoitus: %n ilkeä kepponen!</numerusform>
            <numerusform>Valmistaudu: taso %1.<byte value="xd"/><byte value="xd"/>Varoitus: %n ilkeää kepposta!</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>Valmistaudu: taso %1.<byte value="xd"/><byte value="xd"/>Varoitus: uusi pala on tullut peliin!</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>Valmistaudu: taso %1.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>Peli päättyi</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>Tämän tason vihjeet on käytetty</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>Kepponen: pala vaihtui</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>Jäit kiinni!</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>Kepponen: palat vaihtoivat paikkaa</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>Hah hah haa!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Siirto kumottu</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Onneksi olkoon</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>Peli ladattu</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>Peli tallennettu</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>Palojen on oltava vierekkäin</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>Riviä ei syntynyt</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>HYVÄ</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>HIENOA</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>MAHTAVAA</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>LOISTAVAA</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>ERINOMAISTA</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>USKOMATONTA</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>ILMIÖMÄISTÄ</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Siirrot: %1 - Vihjeet: %2 - Lajit: %3 - Kepposet: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Siirrot: %1 - Vihjeet: %2 - Lajit: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>Aloita painamalla F2</translation>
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
        <translation>Zandrel ei voi kirjoittaa kohteeseen:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Peli jatkuu; tiedostoon kuuluvaa ei tallenneta, ja tiedosto pysyy ennallaan.</translation>
    </message>
</context>
<context>
    <name>Zandrel</name>
    <message>
        <source>Zandrel needs a graphical desktop session (X11 or Wayland); none was found.</source>
        <translation>Zandrel tarvitsee graafisen työpöytäistunnon (X11 tai Wayland), mutta sellaista ei löytynyt.</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgFace</name>
    <message>
        <source>Face</source>
        <extracomment>Title of the dialog that chooses the face: the set of item pictures, not a person&apos;s face.</extracomment>
        <translation>Teema</translation>
    </message>
    <message>
        <source>Face na&amp;me:</source>
        <translation>Teeman &amp;nimi:</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>Teeman nimi</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Lisää</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>&amp;Valitse</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>Lisää teema</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>Muokkaa teemaa</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>Poistetaanko ”%1”?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Vahvista</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation>Ennätyslista</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Taso</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pisteet</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Päivämäärä/aika</translation>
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
        <translation>Uusi ennätys</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>Kirjoita &amp;nimesi:</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>Onneksi olkoon!<byte value="xd"/>
<byte value="xd"/>
Pääsit ennätyslistalle sijalle %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
</context>
<context>
    <name>zandrel::TFormMain</name>
    <message>
        <source>Zandrel files (*.zdl)</source>
        <extracomment>File type filter of the Load and Save dialogs; keep &quot;(*.zdl)&quot;.</extracomment>
        <translation>Tallennetut Zandrel-pelit (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>Aloitetaanko uusi peli?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Vahvista</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>PELI PÄÄTTYI</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>Haluatko varmasti luovuttaa ja lopettaa pelin?</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>Luovuta</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Lataa peli</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>Ladataanko peli tiedostosta ”%1”?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>”%1” ei ole tallennettu peli.</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Tallenna peli nimellä</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Haluatko varmasti lopettaa?</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Pienennä</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>Pelilauta</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>Eteneminen</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>Peli</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <extracomment>Command: start a new game.</extracomment>
        <translation>&amp;Aloita</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>tooltip</comment>
        <translation>Aloita</translation>
    </message>
    <message>
        <source>Suicide</source>
        <comment>tooltip</comment>
        <translation>Luovuta</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Lataa...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Tallenna...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Vihje</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>Vihje</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>&amp;Ääniefektit</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>&amp;Nopea animaatio</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Ennätyslista</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>Ennätyslista</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>Lopeta|Lopettaa pelin</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>L&amp;opeta</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>T&amp;ietoja</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>&amp;Kumoa</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>Command: choose the face, i.e. the set of item pictures (a theme), not a person&apos;s face.</extracomment>
        <translation>Teema</translation>
    </message>
    <message>
        <source>Face</source>
        <comment>tooltip</comment>
        <translation>Teema</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>Option check box: background picture behind the board on or off.</extracomment>
        <translation>&amp;Taustakuva</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>&amp;Musiikki</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>Ennätyslistaa ei voitu lukea tiedostosta ”%1”: %2.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>Tilarivi</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Taso</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pisteet</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>Pisteesi riittävät ennätyslistalle, mutta sijoitusta ei voi tallentaa:<byte value="xd"/><byte value="xd"/>”%1”: %2<byte value="xd"/><byte value="xd"/>Sijoitus näkyy, kunnes peli suljetaan.</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Peliä ei voitu lukea tiedostosta ”%1”: %2.</translation>
    </message>
</context>
</TS>
