<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>To po prostu głupia gra do zabijania czasu.<byte value="xd"/>Ułóż co najmniej trzy takie same elementy w pionowe lub <byte value="xd"/>poziome rzędy, zamieniając dwa sąsiednie. Miłej zabawy!</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Strona WWW: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2.<byte value="xd"/>Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>O grze</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>puste</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1, zaraz zniknie</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1, wybrano</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>Wiersz %1, kolumna %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>Użycie: %1 [--help | --version | SAVED_GAME.zdl]  Gra logiczna typu „trzy w rzędzie”; klawisze i pliki w man 6 zandrel.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: nieznana opcja „%2”</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>Nieprawidłowa nazwa motywu.</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>„%1” nie istnieje.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>„%1” nie jest prawidłową bitmapą: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>Odczyt poza końcem pliku</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk jest pełny</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>Odmowa dostępu do pliku (to jest katalog)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Brak uprawnień</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>System plików tylko do odczytu</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>nie można utworzyć katalogu %1: %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>Odmowa dostępu do pliku (to nie jest zwykły plik)</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Plik jest za duży</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>element %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>czerwony okrągły klejnot</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>pomarańczowy szlif szmaragdowy</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>żółty trójkąt</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>zielony romb</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>błękitny sześciokąt</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>niebieski klasyczny klejnot</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>różowy owal</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>biały pięciokąt</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>czerwone koło</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>pomarańczowy kwadrat</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>zielone karo</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>niebieska gwiazda</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>różowy krzyż</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>białe serce</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>Dekoder MP3 (mpg123) nie jest zainstalowany</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>Nie można uruchomić dekodera MP3</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>Ten plik nie jest muzyką MP3, którą da się odtworzyć</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Nie można otworzyć pliku muzycznego %1: %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>Plik MIDI %1 jest uszkodzony</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>Poziom %1 ukończony.<byte value="xd"/><byte value="xd"/>Usunięte elementy: %2<byte value="xd"/>Średnio: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>Koniec gry<byte value="xd"/><byte value="xd"/>Gratulacje! Ostatni poziom gry ukończony.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>Koniec gry<byte value="xd"/><byte value="xd"/>Brak możliwych ruchów.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>Koniec gry<byte value="xd"/><byte value="xd"/>Gra przerwana przez gracza.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>Podpowiedź<byte value="xd"/><byte value="xd"/>Przesuń element z wiersza %1, kolumny %2 w lewo.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>Podpowiedź<byte value="xd"/><byte value="xd"/>Przesuń element z wiersza %1, kolumny %2 w prawo.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>Podpowiedź<byte value="xd"/><byte value="xd"/>Przesuń element z wiersza %1, kolumny %2 w górę.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>Podpowiedź<byte value="xd"/><byte value="xd"/>Przesuń element z wiersza %1, kolumny %2 w dół.</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>Przygotuj się do poziomu %1.<byte value="xd"/><byte value="xd"/>Uwaga: %n podstępny atak.</numerusform>
            <numerusform>Przygotuj się do poziomu %1.<byte value="xd"/><byte value="xd"/>Uwaga: %n podstępne ataki.</numerusform>
            <numerusform>Przygotuj się do poziomu %1.<byte value="xd"/><byte value="xd"/>Uwaga: %n podstępnych ataków.</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>Przygotuj się do poziomu %1.<byte value="xd"/><byte value="xd"/>Uwaga: pojawił się nowy element!</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>Przygotuj się do poziomu %1.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>Nie ma już podpowiedzi na tym poziomie</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>Podstępna zmiana</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>Mam cię!</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>Podstępna zamiana</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>Ha ha ha!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnięto</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Brawo</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>Gra wczytana</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>Gra zapisana</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>Elementy muszą sąsiadować</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>Nie powstał żaden rząd</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>DOBRZE</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>ŁADNIE</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>ŚWIETNIE</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>WSPANIALE</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>ZNAKOMICIE</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>NIESAMOWICIE</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>FENOMENALNIE</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Ruchy: %1 - Podpowiedzi: %2 - Rodzaje: %3 - Ataki: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Ruchy: %1 - Podpowiedzi: %2 - Rodzaje: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>Naciśnij F2, aby zacząć</translation>
    </message>
</context>
<context>
    <name>UnwritableFiles</name>
    <message>
        <source>Zandrel cannot write to:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The game goes on; what belongs in the file is not saved, and the file stays as it was.</source>
        <extracomment>%1 is one line for each file: its path and why it cannot be written.</extracomment>
        <translation>Zandrel nie może zapisać do:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Gra toczy się dalej; to, co miało trafić do pliku, nie zostanie zapisane, a plik pozostanie bez zmian.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>One line of the notice of files that cannot be written: %1 is the file&apos;s path, %2 why it cannot be written (&quot;File access denied&quot;).</extracomment>
        <translation>„%1”: %2</translation>
    </message>
</context>
<context>
    <name>Zandrel</name>
    <message>
        <source>Zandrel needs a graphical desktop session (X11 or Wayland); none was found.</source>
        <translation>Zandrel wymaga graficznej sesji pulpitu (X11 lub Wayland); nie znaleziono żadnej.</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgFace</name>
    <message>
        <source>Face</source>
        <extracomment>Title of the dialog that chooses the face: the set of item pictures, not a person&apos;s face.</extracomment>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Face na&amp;me:</source>
        <translation>Nazwa &amp;motywu:</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>Nazwa motywu</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edytuj</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>U&amp;żyj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>Dodaj motyw</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>Edytuj motyw</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>Usunąć „%1”?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/godzina</translation>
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
        <translation>Nowy rekord</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>Podaj swoje &amp;imię:</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>Gratulacje!<byte value="xd"/>
<byte value="xd"/>
Twój wynik zajął %1.&#xa0;miejsce.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>zandrel::TFormMain</name>
    <message>
        <source>Zandrel files (*.zdl)</source>
        <extracomment>File type filter of the Load and Save dialogs; keep &quot;(*.zdl)&quot;.</extracomment>
        <translation>Zapisane gry Zandrel (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>Czy na pewno rozpocząć nową grę?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>KONIEC GRY</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>Czy na pewno poddać się i zakończyć grę?</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>Poddaj się</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Wczytaj grę</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>Czy na pewno wczytać grę z „%1”?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>„%1” nie jest zapisaną grą.</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Zapisz grę jako</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Czy na pewno zakończyć?</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>Opcje</translation>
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
        <translation>Poddaj się</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Wczytaj...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Zapisz...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Podpowiedź</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>&amp;Dźwięk</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>Szybka &amp;animacja</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>Zakończ|Zamyka program</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O grze</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>O grze</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>Command: choose the face, i.e. the set of item pictures (a theme), not a person&apos;s face.</extracomment>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Face</source>
        <comment>tooltip</comment>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>Option check box: background picture behind the board on or off.</extracomment>
        <translation>&amp;Tło</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>&amp;Muzyka</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>Nie można odczytać najlepszych wyników z „%1”: %2.</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>Twój wynik zajmuje miejsce wśród najlepszych, ale nie można go zachować:<byte value="xd"/><byte value="xd"/>„%1”: %2<byte value="xd"/><byte value="xd"/>Miejsce będzie widoczne do zamknięcia gry.</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Nie można odczytać gry z „%1”: %2.</translation>
    </message>
</context>
</TS>
