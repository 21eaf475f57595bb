<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>Είναι απλώς ένα χαζό παιχνίδι για να περνάει η ώρα.<byte value="xd"/>Ανταλλάξτε δύο γειτονικά κομμάτια, ώστε τουλάχιστον τρία<byte value="xd"/>ίδια να μπουν σε κάθετη ή οριζόντια σειρά. Καλή διασκέδαση!</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Ιστότοπος: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>Email: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2.<byte value="xd"/>Όλα τα δικαιώματα διατηρούνται.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>Σχετικά με το Zandrel</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>κενό</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1, θα εξαφανιστεί</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1, επιλέχθηκε</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>Γραμμή %1, στήλη %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>Χρήση: %1 [--help | --version | SAVED_GAME.zdl]  Παιχνίδι γρίφων «τρία στη σειρά»· πλήκτρα και αρχεία στο man 6 zandrel.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: άγνωστη επιλογή «%2»</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>Μη έγκυρο όνομα θέματος.</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>Το «%1» δεν υπάρχει.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>Το «%1» δεν είναι έγκυρη εικόνα: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>Ανάγνωση πέρα από το τέλος του αρχείου</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Το αρχείο δεν βρέθηκε</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Δεν επιτρέπεται η πρόσβαση στο αρχείο</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Ο δίσκος είναι γεμάτος</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>Δεν επιτρέπεται η πρόσβαση στο αρχείο (είναι φάκελος)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Δεν επιτρέπεται η πρόσβαση</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Σύστημα αρχείων μόνο για ανάγνωση</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>αδύνατη η δημιουργία του φακέλου %1: %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>Δεν επιτρέπεται η πρόσβαση στο αρχείο (δεν είναι κανονικό αρχείο)</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Το αρχείο είναι πολύ μεγάλο</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>κομμάτι %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>κόκκινο στρογγυλό πετράδι</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>πορτοκαλί πετράδι σε κοπή σμαραγδιού</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>κίτρινο τρίγωνο</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>πράσινος ρόμβος</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>γαλάζιο εξάγωνο</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>μπλε μπριγιάν</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>ροζ οβάλ</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>λευκό πεντάγωνο</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>κόκκινος κύκλος</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>πορτοκαλί τετράγωνο</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>πράσινος ρόμβος</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>μπλε αστέρι</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>ροζ σταυρός</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>λευκή καρδιά</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>Ο αποκωδικοποιητής MP3 (mpg123) δεν είναι εγκατεστημένος</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>Ο αποκωδικοποιητής MP3 δεν μπορεί να ξεκινήσει</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>Το αρχείο δεν είναι μουσική MP3 που μπορεί να αναπαραχθεί</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Αδύνατο το άνοιγμα του αρχείου μουσικής %1: %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>Το αρχείο MIDI %1 είναι κατεστραμμένο</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>Το επίπεδο %1 ολοκληρώθηκε.<byte value="xd"/><byte value="xd"/>Κομμάτια που αφαιρέθηκαν: %2<byte value="xd"/>Μέσος όρος: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>Τέλος παιχνιδιού<byte value="xd"/><byte value="xd"/>Συγχαρητήρια! Μόλις ολοκληρώσατε το τελευταίο επίπεδο του παιχνιδιού.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>Τέλος παιχνιδιού<byte value="xd"/><byte value="xd"/>Δεν υπάρχει άλλη δυνατή κίνηση.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>Τέλος παιχνιδιού<byte value="xd"/><byte value="xd"/>Παραιτηθήκατε.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>Υπόδειξη<byte value="xd"/><byte value="xd"/>Μετακινήστε το κομμάτι της γραμμής %1, στήλης %2 προς τα αριστερά.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>Υπόδειξη<byte value="xd"/><byte value="xd"/>Μετακινήστε το κομμάτι της γραμμής %1, στήλης %2 προς τα δεξιά.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>Υπόδειξη<byte value="xd"/><byte value="xd"/>Μετακινήστε το κομμάτι της γραμμής %1, στήλης %2 προς τα πάνω.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>Υπόδειξη<byte value="xd"/><byte value="xd"/>Μετακινήστε το κομμάτι της γραμμής %1, στήλης %2 προς τα κάτω.</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>Ετοιμαστείτε για το επίπεδο %1.<byte value="xd"/><byte value="xd"/>Προσοχή: %n ύπουλο κόλπο!</numerusform>
            <numerusform>Ετοιμαστείτε για το επίπεδο %1.<byte value="xd"/><byte value="xd"/>Προσοχή: %n ύπουλα κόλπα!</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>Ετοιμαστείτε για το επίπεδο %1.<byte value="xd"/><byte value="xd"/>Προσοχή: ήρθε ένα νέο κομμάτι!</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>Ετοιμαστείτε για το επίπεδο %1.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>Τέλος παιχνιδιού</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>Οι υποδείξεις του επιπέδου τελείωσαν</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>Κόλπο: ένα κομμάτι άλλαξε</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>Την πάτησες!</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>Κόλπο: κομμάτια άλλαξαν θέση</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>Χα χα χα!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Η κίνηση αναιρέθηκε</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Συγχαρητήρια</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>Το παιχνίδι φορτώθηκε</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>Το παιχνίδι αποθηκεύτηκε</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>Τα κομμάτια πρέπει να είναι γειτονικά</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>Δεν σχηματίστηκε σειρά</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>ΚΑΛΑ</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>ΩΡΑΙΑ</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>ΤΕΛΕΙΑ</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>ΥΠΕΡΟΧΑ</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>ΕΞΑΙΡΕΤΙΚΑ</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>ΑΠΙΘΑΝΑ</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>ΘΕΑΜΑΤΙΚΑ</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Κινήσεις: %1 - Υποδείξεις: %2 - Είδη: %3 - Κόλπα: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Κινήσεις: %1 - Υποδείξεις: %2 - Είδη: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>Πατήστε F2 για να ξεκινήσετε</translation>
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
        <translation>Το Zandrel δεν μπορεί να γράψει στα εξής αρχεία:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Το παιχνίδι συνεχίζεται· ό,τι ανήκει στο αρχείο δεν αποθηκεύεται και το αρχείο μένει όπως ήταν.</translation>
    </message>
</context>
<context>
    <name>Zandrel</name>
    <message>
        <source>Zandrel needs a graphical desktop session (X11 or Wayland); none was found.</source>
        <translation>Το Zandrel χρειάζεται γραφική συνεδρία επιφάνειας εργασίας (X11 ή Wayland)· δεν βρέθηκε καμία.</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgFace</name>
    <message>
        <source>Face</source>
        <extracomment>Title of the dialog that chooses the face: the set of item pictures, not a person&apos;s face.</extracomment>
        <translation>Θέμα</translation>
    </message>
    <message>
        <source>Face na&amp;me:</source>
        <translation>Όνομα &amp;θέματος:</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>Όνομα θέματος</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Προσθήκη</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Επεξεργασία</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Αφαίρεση</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>&amp;Χρήση</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>Προσθήκη θέματος</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>Επεξεργασία θέματος</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>Να αφαιρεθεί το «%1»;</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation>Ρεκόρ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Επίπεδο</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Σκορ</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Ημερομηνία/ώρα</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgNewHighScore</name>
    <message>
        <source>New High Score</source>
        <translation>Νέο ρεκόρ</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>Πληκτρολογήστε το &amp;όνομά σας:</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>Συγχαρητήρια!<byte value="xd"/>
<byte value="xd"/>
Μπήκατε στον πίνακα με τα ρεκόρ στη θέση&#xa0;%1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>zandrel::TFormMain</name>
    <message>
        <source>Zandrel files (*.zdl)</source>
        <extracomment>File type filter of the Load and Save dialogs; keep &quot;(*.zdl)&quot;.</extracomment>
        <translation>Αποθηκευμένα παιχνίδια Zandrel (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>Να ξεκινήσει νέο παιχνίδι;</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>ΤΕΛΟΣ ΠΑΙΧΝΙΔΙΟΥ</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>Θέλετε σίγουρα να παραιτηθείτε και να σταματήσετε το παιχνίδι;</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>Παραίτηση</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Φόρτωση παιχνιδιού</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>Να φορτωθεί το παιχνίδι από το «%1»;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>Το «%1» δεν είναι αποθηκευμένο παιχνίδι.</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Αποθήκευση παιχνιδιού ως</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Θέλετε σίγουρα να βγείτε;</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Ελαχιστοποίηση</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>Ταμπλό</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>Πρόοδος</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>Παιχνίδι</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <extracomment>Command: start a new game.</extracomment>
        <translation>&amp;Έναρξη</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>tooltip</comment>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Suicide</source>
        <comment>tooltip</comment>
        <translation>Παραίτηση</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Φόρτωση...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>Φόρτωση</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Αποθήκευση...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Υπόδειξη</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>Υπόδειξη</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>&amp;Ήχοι</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>Γρήγορη &amp;κίνηση</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Ρεκόρ</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>Ρεκόρ</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>Έξοδος|Κλείνει το παιχνίδι</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Σχετικά</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>&amp;Αναίρεση</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>Command: choose the face, i.e. the set of item pictures (a theme), not a person&apos;s face.</extracomment>
        <translation>Θέμα</translation>
    </message>
    <message>
        <source>Face</source>
        <comment>tooltip</comment>
        <translation>Θέμα</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>Option check box: background picture behind the board on or off.</extracomment>
        <translation>&amp;Φόντο</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>&amp;Μουσική</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>Αδύνατη η ανάγνωση των ρεκόρ από το «%1»: %2.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Επίπεδο</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Σκορ</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>Το σκορ σας μπαίνει στα ρεκόρ, αλλά δεν μπορεί να αποθηκευτεί:<byte value="xd"/><byte value="xd"/>«%1»: %2<byte value="xd"/><byte value="xd"/>Η θέση θα εμφανίζεται μέχρι να κλείσει το παιχνίδι.</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Αδύνατη η ανάγνωση του παιχνιδιού από το «%1»: %2.</translation>
    </message>
</context>
</TS>
