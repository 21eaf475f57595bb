<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>E doar un joc prostuț, ca să mai treacă timpul.<byte value="xd"/>Schimbați între ele două piese vecine, astfel încât cel puțin<byte value="xd"/>trei la fel să se alinieze vertical sau orizontal. Spor la joc!</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Site web: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2.<byte value="xd"/>Toate drepturile rezervate.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>Despre Zandrel</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>gol</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1, dispare</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1, selectat</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>Rândul %1, coloana %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>Utilizare: %1 [--help | --version | SAVED_GAME.zdl]  Joc de logică „trei în linie”; tastele și fișierele sunt descrise în man 6 zandrel.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: opțiune necunoscută „%2”</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>Nume de temă nevalid.</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>„%1” nu există.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>„%1” nu este o imagine validă: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>Citire dincolo de sfârșitul fișierului</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fișierul nu a fost găsit</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acces la fișier refuzat</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disc plin</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>Acces la fișier refuzat (este un dosar)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permisiune refuzată</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistem de fișiere doar în citire</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>dosarul %1 nu poate fi creat: %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>Acces la fișier refuzat (nu este un fișier obișnuit)</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fișierul este prea mare</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>piesa %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>nestemată rotundă roșie</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>piatră portocalie cu tăietură smarald</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>triunghi galben</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>romb verde</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>hexagon turcoaz</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>briliant albastru</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>oval roz</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>pentagon alb</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>cerc roșu</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>pătrat portocaliu</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>romb verde</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>stea albastră</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>cruce roz</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>inimă albă</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>Decodorul MP3 (mpg123) nu este instalat</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>Decodorul MP3 nu poate porni</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>Fișierul nu conține muzică MP3 care să poată fi redată</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Fișierul de muzică %1 nu poate fi deschis: %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>Fișierul MIDI %1 este deteriorat</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>Nivelul %1 este terminat.<byte value="xd"/><byte value="xd"/>Piese eliminate: %2<byte value="xd"/>Medie: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>Joc terminat<byte value="xd"/><byte value="xd"/>Felicitări! Tocmai ați terminat ultimul nivel al jocului.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>Joc terminat<byte value="xd"/><byte value="xd"/>Nu mai este posibilă nicio mutare.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>Joc terminat<byte value="xd"/><byte value="xd"/>Ați renunțat.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>Indiciu<byte value="xd"/><byte value="xd"/>Mutați piesa de pe rândul %1, coloana %2 spre stânga.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>Indiciu<byte value="xd"/><byte value="xd"/>Mutați piesa de pe rândul %1, coloana %2 spre dreapta.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>Indiciu<byte value="xd"/><byte value="xd"/>Mutați piesa de pe rândul %1, coloana %2 în sus.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>Indiciu<byte value="xd"/><byte value="xd"/>Mutați piesa de pe rândul %1, coloana %2 în jos.</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>Pregătiți-vă pentru nivelul %1.<byte value="xd"/><byte value="xd"/>Atenție: %n atac viclean!</numerusform>
            <numerusform>Pregătiți-vă pentru nivelul %1.<byte value="xd"/><byte value="xd"/>Atenție: %n atacuri viclene!</numerusform>
            <numerusform>Pregătiți-vă pentru nivelul %1.<byte value="xd"/><byte value="xd"/>Atenție: %n de atacuri viclene!</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>Pregătiți-vă pentru nivelul %1.<byte value="xd"/><byte value="xd"/>Atenție: a apărut o piesă nouă!</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>Pregătiți-vă pentru nivelul %1.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>Joc terminat</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>Nu mai aveți indicii la acest nivel</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>Atac: o piesă s-a schimbat</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>Te-am prins!</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>Atac: două piese s-au inversat</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>Ha ha ha!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Mutare anulată</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Felicitări</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>Joc încărcat</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>Joc salvat</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>Piesele trebuie să fie vecine</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>Nu s-a format nicio linie</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>BINE</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>FRUMOS</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>SUPER</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>MINUNAT</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>EXCELENT</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>INCREDIBIL</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>SPECTACULOS</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Mutări: %1 - Indicii: %2 - Tipuri: %3 - Atacuri: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Mutări: %1 - Indicii: %2 - Tipuri: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>Apăsați F2 pentru a începe</translation>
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
        <translation>Zandrel nu poate scrie în:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Jocul continuă; ce trebuia scris în fișier nu se salvează, iar fișierul rămâne cum era.</translation>
    </message>
</context>
<context>
    <name>Zandrel</name>
    <message>
        <source>Zandrel needs a graphical desktop session (X11 or Wayland); none was found.</source>
        <translation>Zandrel are nevoie de o sesiune grafică de desktop (X11 sau Wayland); nu a fost găsită niciuna.</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgFace</name>
    <message>
        <source>Face</source>
        <extracomment>Title of the dialog that chooses the face: the set of item pictures, not a person&apos;s face.</extracomment>
        <translation>Temă</translation>
    </message>
    <message>
        <source>Face na&amp;me:</source>
        <translation>&amp;Numele temei:</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>Numele temei</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adaugă</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifică</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Elimină</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>&amp;Folosește</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>Adaugă o temă</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nume:</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>Modifică tema</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>Eliminați „%1”?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmare</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation>Clasament</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Scor</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data și ora</translation>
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
        <translation>Record nou</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>Introduceți-vă &amp;numele:</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>Felicitări!<byte value="xd"/>
<byte value="xd"/>
Ați intrat în clasament pe locul&#xa0;%1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>zandrel::TFormMain</name>
    <message>
        <source>Zandrel files (*.zdl)</source>
        <extracomment>File type filter of the Load and Save dialogs; keep &quot;(*.zdl)&quot;.</extracomment>
        <translation>Jocuri Zandrel salvate (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>Sigur doriți să începeți un joc nou?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmare</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>JOC TERMINAT</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>Sigur doriți să renunțați și să opriți jocul?</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>Renunță</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Încarcă un joc</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>Sigur doriți să încărcați jocul din „%1”?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>„%1” nu este un joc salvat.</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Salvează jocul ca</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Sigur doriți să ieșiți?</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizează</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>Tabla de joc</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>Progres</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>Joc</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <extracomment>Command: start a new game.</extracomment>
        <translation>Î&amp;ncepe</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>tooltip</comment>
        <translation>Începe</translation>
    </message>
    <message>
        <source>Suicide</source>
        <comment>tooltip</comment>
        <translation>Renunță</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>Î&amp;ncarcă...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>Încarcă</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salvează...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indiciu</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>Indiciu</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>&amp;Efecte sonore</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>&amp;Animație rapidă</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Clasament</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>Clasament</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>Ieșire|Închide jocul</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ieș&amp;ire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Despre</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>Despre</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>&amp;Anulează mutarea</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>Anulează mutarea</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>Command: choose the face, i.e. the set of item pictures (a theme), not a person&apos;s face.</extracomment>
        <translation>Temă</translation>
    </message>
    <message>
        <source>Face</source>
        <comment>tooltip</comment>
        <translation>Temă</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>Option check box: background picture behind the board on or off.</extracomment>
        <translation>&amp;Fundal</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>&amp;Muzică</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>Clasamentul nu a putut fi citit din „%1”: %2.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Scor</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>Scorul dumneavoastră intră în clasament, dar nu poate fi păstrat:<byte value="xd"/><byte value="xd"/>„%1”: %2<byte value="xd"/><byte value="xd"/>Locul rămâne afișat până la închiderea jocului.</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Jocul nu a putut fi citit din „%1”: %2.</translation>
    </message>
</context>
</TS>
