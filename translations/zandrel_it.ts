<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>È solo uno stupido giochino per ammazzare il tempo.<byte value="xd"/>Basta scambiare due tessere vicine per allinearne almeno<byte value="xd"/>tre uguali in verticale o in orizzontale. Buon divertimento!</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Sito web: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2.<byte value="xd"/>Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>vuota</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1, da eliminare</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1, da scambiare</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>Riga %1, colonna %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>Uso: %1 [--help | --version | SAVED_GAME.zdl]  Rompicapo in cui allineare tre tessere uguali; tasti e file in man 6 zandrel.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: opzione sconosciuta «%2»</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>Nome del tema non valido.</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>«%1» non esiste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>«%1» non è un’immagine valida: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lettura oltre la fine del file</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>Accesso al file negato (è una cartella)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>File system di sola lettura</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>Accesso al file negato (non è un file normale)</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File troppo grande</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>tessera %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>gemma rotonda rossa</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>gemma arancione a taglio smeraldo</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>triangolo giallo</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>losanga verde</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>esagono ciano</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>brillante blu</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>ovale rosa</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>pentagono bianco</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>cerchio rosso</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>quadrato arancione</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>rombo verde</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>stella blu</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>croce rosa</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>cuore bianco</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>Il decodificatore MP3 (mpg123) non è installato</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>Il decodificatore MP3 non riesce ad avviarsi</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>Il file non è musica MP3 riproducibile</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Impossibile aprire il file musicale %1: %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>Il file MIDI %1 è danneggiato</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>Livello %1 completato!<byte value="xd"/><byte value="xd"/>Tessere eliminate: %2<byte value="xd"/>Media: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>Fine partita<byte value="xd"/><byte value="xd"/>Complimenti! Hai finito l’ultimo livello del gioco.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>Fine partita<byte value="xd"/><byte value="xd"/>Non ci sono più mosse possibili.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>Fine partita<byte value="xd"/><byte value="xd"/>Hai abbandonato la partita.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>Suggerimento<byte value="xd"/><byte value="xd"/>Sposta la tessera in riga %1, colonna %2 verso sinistra.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>Suggerimento<byte value="xd"/><byte value="xd"/>Sposta la tessera in riga %1, colonna %2 verso destra.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>Suggerimento<byte value="xd"/><byte value="xd"/>Sposta la tessera in riga %1, colonna %2 verso l’alto.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>Suggerimento<byte value="xd"/><byte value="xd"/>Sposta la tessera in riga %1, colonna %2 verso il basso.</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>Preparati per il livello %1.<byte value="xd"/><byte value="xd"/>Attenzione: %n scherzo!</numerusform>
            <numerusform>Preparati per il livello %1.<byte value="xd"/><byte value="xd"/>Attenzione: %n scherzi!</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>Preparati per il livello %1.<byte value="xd"/><byte value="xd"/>Attenzione: è arrivata una nuova tessera!</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>Preparati per il livello %1.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>Fine partita</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>Suggerimenti finiti per questo livello</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>Scherzo: tessera cambiata</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>Beccato!</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>Scherzo: tessere scambiate</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>Ah ah ah!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Mossa annullata</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Complimenti</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>Partita caricata</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>Partita salvata</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>Le tessere devono essere vicine</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>Nessuna fila formata</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>BENE</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>BRAVO</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>OTTIMO</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>MERAVIGLIOSO</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>ECCELLENTE</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>INCREDIBILE</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>SPETTACOLARE</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Mosse: %1 - Suggerimenti: %2 - Tipi: %3 - Scherzi: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Mosse: %1 - Suggerimenti: %2 - Tipi: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>Premi F2 per iniziare</translation>
    </message>
</context>
<context>
    <name>UnwritableFiles</name>
    <message>
        <source>Zandrel cannot write to:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The game goes on; what belongs in the file is not saved, and the file stays as it was.</source>
        <extracomment>%1 is one line for each file: its path and why it cannot be written.</extracomment>
        <translation>Zandrel non può scrivere in:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Il gioco continua; ciò che andava nel file non viene salvato e il file resta com’era.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>One line of the notice of files that cannot be written: %1 is the file&apos;s path, %2 why it cannot be written (&quot;File access denied&quot;).</extracomment>
        <translation>«%1»: %2</translation>
    </message>
</context>
<context>
    <name>Zandrel</name>
    <message>
        <source>Zandrel needs a graphical desktop session (X11 or Wayland); none was found.</source>
        <translation>Zandrel ha bisogno di una sessione desktop grafica (X11 o Wayland); non ne è stata trovata nessuna.</translation>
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
        <translation>&amp;Nome del tema:</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>Nome del tema</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>&amp;Usa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>Aggiungi tema</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>Modifica tema</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>Rimuovere «%1»?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Ora</translation>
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
        <translation>Nuovo record</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>Inserisci il tuo &amp;nome:</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>Complimenti!<byte value="xd"/>
<byte value="xd"/>
Hai stabilito un nuovo record: sei&#xa0;al&#xa0;%1º&#xa0;posto.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>zandrel::TFormMain</name>
    <message>
        <source>Zandrel files (*.zdl)</source>
        <extracomment>File type filter of the Load and Save dialogs; keep &quot;(*.zdl)&quot;.</extracomment>
        <translation>Partite di Zandrel (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>Vuoi davvero iniziare una nuova partita?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FINE PARTITA</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>Vuoi davvero abbandonare la partita?</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>Abbandona</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Carica partita</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>Vuoi davvero caricare la partita da «%1»?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>«%1» non è una partita salvata.</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Salva partita con nome</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <extracomment>Command: start a new game.</extracomment>
        <translation>&amp;Inizia</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>tooltip</comment>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Suicide</source>
        <comment>tooltip</comment>
        <translation>Abbandona</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Carica...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>Carica</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>Sal&amp;va...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Su&amp;ggerimento</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>&amp;Suoni</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>Velocità &amp;doppia</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>Record</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>Esci|Chiude il gioco</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>I&amp;nformazioni</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>Annulla</translation>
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
        <translation>S&amp;fondo</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>&amp;Musica</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>Impossibile leggere i record da «%1»: %2.</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>Il tuo punteggio merita un posto nei record, ma non può essere conservato:<byte value="xd"/><byte value="xd"/>«%1»: %2<byte value="xd"/><byte value="xd"/>Il posto resta visibile finché il gioco non viene chiuso.</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Impossibile leggere la partita da «%1»: %2.</translation>
    </message>
</context>
</TS>
