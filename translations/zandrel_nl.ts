<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>Het is maar een dom spelletje om de tijd te doden.<byte value="xd"/>Verwissel gewoon twee naburige stenen en zet zo minstens<byte value="xd"/>drie gelijke verticaal of horizontaal op een rij. Veel plezier!</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Website: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2.<byte value="xd"/>Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>Over Zandrel</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>leeg</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1, gemarkeerd</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1, geselecteerd</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>Rij %1, kolom %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>Gebruik: %1 [--help | --version | SAVED_GAME.zdl]  Puzzelspel met drie op een rij; toetsen en bestanden in man 6 zandrel.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: onbekende optie ‘%2’</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>Ongeldige themanaam.</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>‘%1’ bestaat niet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>‘%1’ is geen geldige afbeelding: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lezen voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Toegang tot bestand geweigerd</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>Toegang tot bestand geweigerd (het is een map)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Alleen-lezen bestandssysteem</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>kan de map %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>Toegang tot bestand geweigerd (het is geen gewoon bestand)</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Bestand te groot</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>steen %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>rode ronde edelsteen</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>oranje smaragdgeslepen steen</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>gele driehoek</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>groene ruitvormige steen</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>cyaan zeshoek</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>blauwe briljant</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>roze ovaal</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>witte vijfhoek</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>rode cirkel</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>oranje vierkant</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>groene ruit</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>blauwe ster</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>roze kruis</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>wit hart</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>De MP3-decoder (mpg123) is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>De MP3-decoder kan niet starten</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>Het bestand is geen afspeelbare MP3-muziek</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Kan het muziekbestand %1 niet openen: %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>Het MIDI-bestand %1 is beschadigd</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>Level %1 voltooid!<byte value="xd"/><byte value="xd"/>Weggespeelde stenen: %2<byte value="xd"/>Gemiddelde: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>Spel voorbij<byte value="xd"/><byte value="xd"/>Gefeliciteerd! Je hebt het laatste level van het spel gehaald.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>Spel voorbij<byte value="xd"/><byte value="xd"/>Er is geen zet meer mogelijk.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>Spel voorbij<byte value="xd"/><byte value="xd"/>Je hebt opgegeven.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>Tip<byte value="xd"/><byte value="xd"/>Verplaats de steen in rij %1, kolom %2 naar links.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>Tip<byte value="xd"/><byte value="xd"/>Verplaats de steen in rij %1, kolom %2 naar rechts.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>Tip<byte value="xd"/><byte value="xd"/>Verplaats de steen in rij %1, kolom %2 naar boven.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>Tip<byte value="xd"/><byte value="xd"/>Verplaats de steen in rij %1, kolom %2 naar beneden.</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>Maak je klaar voor level %1.<byte value="xd"/><byte value="xd"/>Let op: %n gemene streek!</numerusform>
            <numerusform>Maak je klaar voor level %1.<byte value="xd"/><byte value="xd"/>Let op: %n gemene streken!</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>Maak je klaar voor level %1.<byte value="xd"/><byte value="xd"/>Let op: er is een nieuwe steen bij!</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>Maak je klaar voor level %1.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>Spel voorbij</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>Geen tips meer in dit level</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>Streek: steen veranderd</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>Gefopt!</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>Streek: stenen verwisseld</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>Ha ha ha!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zet ongedaan gemaakt</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Gefeliciteerd</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>Spel geladen</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>Spel opgeslagen</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>Stenen moeten naast elkaar liggen</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>Geen rij gevormd</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>GOED</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>MOOI</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>SUPER</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>GEWELDIG</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>UITSTEKEND</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>FANTASTISCH</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>SPECTACULAIR</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Zetten: %1 - Tips: %2 - Soorten: %3 - Streken: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Zetten: %1 - Tips: %2 - Soorten: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>Druk op F2 om te beginnen</translation>
    </message>
</context>
<context>
    <name>UnwritableFiles</name>
    <message>
        <source>Zandrel cannot write to:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The game goes on; what belongs in the file is not saved, and the file stays as it was.</source>
        <extracomment>%1 is one line for each file: its path and why it cannot be written.</extracomment>
        <translation>Zandrel kan niet schrijven naar:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Het spel gaat door; wat in het bestand hoort, wordt niet opgeslagen en het bestand blijft zoals het was.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>One line of the notice of files that cannot be written: %1 is the file&apos;s path, %2 why it cannot be written (&quot;File access denied&quot;).</extracomment>
        <translation>‘%1’: %2</translation>
    </message>
</context>
<context>
    <name>Zandrel</name>
    <message>
        <source>Zandrel needs a graphical desktop session (X11 or Wayland); none was found.</source>
        <translation>Zandrel heeft een grafische bureaubladsessie nodig (X11 of Wayland); er is er geen gevonden.</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgFace</name>
    <message>
        <source>Face</source>
        <extracomment>Title of the dialog that chooses the face: the set of item pictures, not a person&apos;s face.</extracomment>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Face na&amp;me:</source>
        <translation>Thema&amp;naam:</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>Themanaam</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bewerken</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>&amp;Kiezen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>Thema toevoegen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>Thema bewerken</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>‘%1’ verwijderen?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/tijd</translation>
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
        <translation>Nieuwe topscore</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>Vul je &amp;naam in:</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>Gefeliciteerd!<byte value="xd"/>
<byte value="xd"/>
Je staat met een nieuwe topscore op&#xa0;plaats&#xa0;%1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>zandrel::TFormMain</name>
    <message>
        <source>Zandrel files (*.zdl)</source>
        <extracomment>File type filter of the Load and Save dialogs; keep &quot;(*.zdl)&quot;.</extracomment>
        <translation>Opgeslagen Zandrel-spellen (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>Wil je echt een nieuw spel beginnen?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPEL VOORBIJ</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>Wil je echt opgeven en het spel stoppen?</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>Opgeven</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spel laden</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>Wil je echt het spel uit ‘%1’ laden?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>‘%1’ is geen opgeslagen spel.</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Spel opslaan als</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Wil je echt afsluiten?</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>Opties</translation>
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
        <translation>Opgeven</translation>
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
        <translation>&amp;Opslaan...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>T&amp;ip</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>Tip</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>&amp;Snelle animatie</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>Afsluiten|Sluit het spel af</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ove&amp;r</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>Over</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>O&amp;ngedaan maken</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>Command: choose the face, i.e. the set of item pictures (a theme), not a person&apos;s face.</extracomment>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Face</source>
        <comment>tooltip</comment>
        <translation>Thema</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>Option check box: background picture behind the board on or off.</extracomment>
        <translation>&amp;Achtergrond</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>&amp;Muziek</translation>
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
        <translation>Score</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>De topscores konden niet worden gelezen uit ‘%1’: %2.</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>Je score verdient een plaats bij de topscores, maar kan niet worden bewaard:<byte value="xd"/><byte value="xd"/>‘%1’: %2<byte value="xd"/><byte value="xd"/>De plaats blijft zichtbaar tot het spel wordt gesloten.</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Het spel kon niet worden gelezen uit ‘%1’: %2.</translation>
    </message>
</context>
</TS>
