<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>Solo es un jueguecillo tonto para matar el rato.<byte value="xd"/>Basta con intercambiar dos fichas vecinas para alinear<byte value="xd"/>al menos tres iguales en vertical o en horizontal. ¡Diviértete!</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Sitio web: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>Correo electrónico: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2.<byte value="xd"/>Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1, por eliminar</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1, para intercambiar</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>Fila %1, columna %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>Uso: %1 [--help | --version | SAVED_GAME.zdl]  Juego de puzle de alinear tres fichas; teclas y archivos en man 6 zandrel.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: opción desconocida «%2»</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>Nombre de tema no válido.</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>«%1» no existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>«%1» no es una imagen válida: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>Acceso al archivo denegado (es una carpeta)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>Acceso al archivo denegado (no es un archivo normal)</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>ficha %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>gema redonda roja</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>gema naranja de talla esmeralda</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>triángulo amarillo</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>rombo verde</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>hexágono cian</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>brillante azul</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>óvalo rosa</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>pentágono blanco</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>círculo rojo</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>cuadrado naranja</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>rombo verde</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>estrella azul</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>cruz rosa</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>corazón blanco</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>El decodificador de MP3 (mpg123) no está instalado</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>El decodificador de MP3 no puede iniciarse</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>El archivo no es música MP3 reproducible</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>No se puede abrir el archivo de música %1: %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>El archivo MIDI %1 está dañado</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>¡Nivel %1 completado!<byte value="xd"/><byte value="xd"/>Fichas eliminadas: %2<byte value="xd"/>Media: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>Fin de la partida<byte value="xd"/><byte value="xd"/>¡Enhorabuena! Has terminado el último nivel del juego.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>Fin de la partida<byte value="xd"/><byte value="xd"/>No quedan jugadas posibles.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>Fin de la partida<byte value="xd"/><byte value="xd"/>Te has rendido.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>Pista<byte value="xd"/><byte value="xd"/>Mueve la ficha de la fila %1, columna %2 hacia la izquierda.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>Pista<byte value="xd"/><byte value="xd"/>Mueve la ficha de la fila %1, columna %2 hacia la derecha.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>Pista<byte value="xd"/><byte value="xd"/>Mueve la ficha de la fila %1, columna %2 hacia arriba.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>Pista<byte value="xd"/><byte value="xd"/>Mueve la ficha de la fila %1, columna %2 hacia abajo.</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>Prepárate para el nivel %1.<byte value="xd"/><byte value="xd"/>Atención: ¡%n trampa!</numerusform>
            <numerusform>Prepárate para el nivel %1.<byte value="xd"/><byte value="xd"/>Atención: ¡%n trampas!</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>Prepárate para el nivel %1.<byte value="xd"/><byte value="xd"/>Atención: ¡ha llegado una ficha nueva!</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>Prepárate para el nivel %1.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>No quedan pistas en este nivel</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>Trampa: ficha cambiada</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>¡Te pillé!</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>Trampa: fichas intercambiadas</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>¡Ja, ja, ja!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Jugada deshecha</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Enhorabuena</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>Partida cargada</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>Partida guardada</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>Las fichas deben ser contiguas</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>No se ha formado ninguna línea</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>BIEN</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>BRAVO</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>GENIAL</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>MARAVILLOSO</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>EXCELENTE</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>ASOMBROSO</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>ESPECTACULAR</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Jugadas: %1 - Pistas: %2 - Tipos: %3 - Trampas: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Jugadas: %1 - Pistas: %2 - Tipos: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>Pulsa F2 para empezar</translation>
    </message>
</context>
<context>
    <name>UnwritableFiles</name>
    <message>
        <source>Zandrel cannot write to:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The game goes on; what belongs in the file is not saved, and the file stays as it was.</source>
        <extracomment>%1 is one line for each file: its path and why it cannot be written.</extracomment>
        <translation>Zandrel no puede escribir en:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>El juego continúa; lo que debía ir en el archivo no se guarda y el archivo queda como estaba.</translation>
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
        <translation>Zandrel necesita una sesión gráfica de escritorio (X11 o Wayland); no se encontró ninguna.</translation>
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
        <translation>&amp;Nombre del tema:</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>Nombre del tema</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>&amp;Usar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>Añadir tema</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>Editar tema</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>¿Eliminar «%1»?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgNewHighScore</name>
    <message>
        <source>New High Score</source>
        <translation>Nuevo récord</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>Escribe tu &amp;nombre:</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>¡Enhorabuena!<byte value="xd"/>
<byte value="xd"/>
Has logrado un nuevo récord: puesto&#xa0;n.º&#xa0;%1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>zandrel::TFormMain</name>
    <message>
        <source>Zandrel files (*.zdl)</source>
        <extracomment>File type filter of the Load and Save dialogs; keep &quot;(*.zdl)&quot;.</extracomment>
        <translation>Partidas de Zandrel (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>¿Seguro que quieres empezar una partida nueva?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIN DE LA PARTIDA</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>¿Seguro que quieres rendirte y terminar la partida?</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>Rendirse</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Cargar partida</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>¿Seguro que quieres cargar la partida de «%1»?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>«%1» no es una partida guardada.</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Guardar partida como</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <extracomment>Command: start a new game.</extracomment>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>tooltip</comment>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Suicide</source>
        <comment>tooltip</comment>
        <translation>Rendirse</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Cargar...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>Pista</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>Animación &amp;rápida</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>Salir|Cierra el juego</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>Deshacer</translation>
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
        <translation>&amp;Fondo</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>&amp;Música</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>No se pudieron leer los récords de «%1»: %2.</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>Tu puntuación gana un puesto en los récords, pero no se puede guardar:<byte value="xd"/><byte value="xd"/>«%1»: %2<byte value="xd"/><byte value="xd"/>El puesto se muestra hasta que se cierre el juego.</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>No se pudo leer la partida de «%1»: %2.</translation>
    </message>
</context>
</TS>
