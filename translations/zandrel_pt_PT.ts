<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>É só um joguinho parvo para ajudar a passar o tempo.<byte value="xd"/>Basta trocar duas peças vizinhas para alinhar pelo menos<byte value="xd"/>três iguais na vertical ou na horizontal. Divirta-se!</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Sítio web: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2.<byte value="xd"/>Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>Acerca do Zandrel</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>vazia</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1, prestes a desaparecer</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1, para trocar</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>Linha %1, coluna %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>Utilização: %1 [--help | --version | SAVED_GAME.zdl]  Jogo de puzzle de alinhar três peças; teclas e ficheiros em man 6 zandrel.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: opção desconhecida «%2»</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>Nome de tema inválido.</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>«%1» não existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>«%1» não é uma imagem válida: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>Leitura para lá do fim do ficheiro</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Ficheiro não encontrado</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao ficheiro negado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>Acesso ao ficheiro negado (é uma pasta)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de ficheiros só de leitura</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>Acesso ao ficheiro negado (não é um ficheiro normal)</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Ficheiro demasiado grande</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>peça %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>gema redonda vermelha</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>gema cor de laranja de lapidação esmeralda</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>triângulo amarelo</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>gema verde em losango</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>hexágono ciano</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>brilhante azul</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>oval cor-de-rosa</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>pentágono branco</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>círculo vermelho</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>quadrado cor de laranja</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>losango verde</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>estrela azul</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>cruz cor-de-rosa</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>coração branco</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>O descodificador de MP3 (mpg123) não está instalado</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>Não é possível iniciar o descodificador de MP3</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>O ficheiro não é uma música MP3 que se possa reproduzir</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Não é possível abrir o ficheiro de música %1: %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>O ficheiro MIDI %1 está danificado</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>Nível %1 concluído!<byte value="xd"/><byte value="xd"/>Peças eliminadas: %2<byte value="xd"/>Média: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>Fim do jogo<byte value="xd"/><byte value="xd"/>Parabéns! Concluiu o último nível do jogo.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>Fim do jogo<byte value="xd"/><byte value="xd"/>Já não há jogadas possíveis.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>Fim do jogo<byte value="xd"/><byte value="xd"/>Desistiu.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>Dica<byte value="xd"/><byte value="xd"/>Mova a peça da linha %1, coluna %2 para a esquerda.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>Dica<byte value="xd"/><byte value="xd"/>Mova a peça da linha %1, coluna %2 para a direita.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>Dica<byte value="xd"/><byte value="xd"/>Mova a peça da linha %1, coluna %2 para cima.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>Dica<byte value="xd"/><byte value="xd"/>Mova a peça da linha %1, coluna %2 para baixo.</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>Prepare-se para o nível %1.<byte value="xd"/><byte value="xd"/>Atenção: %n armadilha!</numerusform>
            <numerusform>Prepare-se para o nível %1.<byte value="xd"/><byte value="xd"/>Atenção: %n armadilhas!</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>Prepare-se para o nível %1.<byte value="xd"/><byte value="xd"/>Atenção: chegou uma peça nova!</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>Prepare-se para o nível %1.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>Fim do jogo</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>Já não há dicas neste nível</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>Armadilha: peça mudada</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>Apanhei-te!</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>Armadilha: peças trocadas</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>Ah ah ah!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Jogada anulada</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Parabéns</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>Jogo carregado</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>Jogo guardado</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>As peças têm de ser vizinhas</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>Nenhuma linha formada</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>BOM</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>MUITO BEM</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>ÓTIMO</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>MARAVILHOSO</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>EXCELENTE</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>INCRÍVEL</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>ESPETACULAR</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Jogadas: %1 - Dicas: %2 - Tipos: %3 - Armadilhas: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Jogadas: %1 - Dicas: %2 - Tipos: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>Prima F2 para começar</translation>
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
        <translation>O Zandrel não consegue escrever em:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>O jogo continua; o que devia ir para o ficheiro não é guardado, e o ficheiro fica como estava.</translation>
    </message>
</context>
<context>
    <name>Zandrel</name>
    <message>
        <source>Zandrel needs a graphical desktop session (X11 or Wayland); none was found.</source>
        <translation>O Zandrel precisa de uma sessão gráfica de ambiente de trabalho (X11 ou Wayland); não foi encontrada nenhuma.</translation>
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
        <translation>&amp;Nome do tema:</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>Nome do tema</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>&amp;Usar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>Adicionar tema</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>Editar tema</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>Remover «%1»?</translation>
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
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Hora</translation>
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
        <translation>Novo recorde</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>Escreva o seu &amp;nome:</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>Parabéns!<byte value="xd"/>
<byte value="xd"/>
Bateu um recorde e ficou em %1.º lugar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Jogos guardados do Zandrel (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>Tem a certeza de que quer começar um jogo novo?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIM DO JOGO</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>Tem a certeza de que quer desistir e terminar o jogo?</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>Desistir</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Carregar jogo</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>Tem a certeza de que quer carregar o jogo de «%1»?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>«%1» não é um jogo guardado.</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Guardar jogo como</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Tem a certeza de que quer sair?</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>Opções</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <extracomment>Command: start a new game.</extracomment>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>tooltip</comment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Suicide</source>
        <comment>tooltip</comment>
        <translation>Desistir</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Carregar...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>Carregar</translation>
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
        <translation>&amp;Dica</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>Dica</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>Animação rá&amp;pida</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>Sair|Fecha o jogo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ace&amp;rca</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>Acerca</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>Anular</translation>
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
        <translation>Imagem de &amp;fundo</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>&amp;Música</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>Não foi possível ler os recordes de «%1»: %2.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>A sua pontuação merece um lugar nos recordes, mas não é possível guardá-la:<byte value="xd"/><byte value="xd"/>«%1»: %2<byte value="xd"/><byte value="xd"/>O lugar fica à vista até fechar o jogo.</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Não foi possível ler o jogo de «%1»: %2.</translation>
    </message>
</context>
</TS>
