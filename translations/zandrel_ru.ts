<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>Это просто глупая игра, чтобы убить время.<byte value="xd"/>Ставьте не меньше трёх одинаковых фишек<byte value="xd"/>в вертикальные или горизонтальные ряды,<byte value="xd"/>меняя местами две соседние. Приятной игры!</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Сайт: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>Эл. почта: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2.<byte value="xd"/>Все права защищены.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>Об игре</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>пусто</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1, исчезнет</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1, выбрано</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>Строка %1, столбец %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>Использование: %1 [--help | --version | SAVED_GAME.zdl]  Головоломка «три в ряд»; клавиши и файлы описаны в man 6 zandrel.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: неизвестный параметр «%2»</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>Недопустимое имя набора.</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>«%1» не существует.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>«%1» не является корректным изображением BMP: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>Чтение за концом файла</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>Доступ к файлу запрещён (это папка)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Отказано в доступе</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файловая система только для чтения</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>не удалось создать папку %1: %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>Доступ к файлу запрещён (это не обычный файл)</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Файл слишком большой</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>фишка %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>красный круглый самоцвет</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>оранжевый камень изумрудной огранки</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>жёлтый треугольник</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>зелёный ромб</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>голубой шестиугольник</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>синий классический самоцвет</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>розовый овал</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>белый пятиугольник</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>красный круг</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>оранжевый квадрат</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>зелёный ромб</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>синяя звезда</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>розовый крест</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>белое сердце</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>Декодер MP3 (mpg123) не установлен</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>Не удаётся запустить декодер MP3</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>Файл не является музыкой MP3, которую можно воспроизвести</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Не удаётся открыть музыкальный файл %1: %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>Файл MIDI %1 повреждён</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>Уровень %1 пройден.<byte value="xd"/><byte value="xd"/>Убрано фишек: %2<byte value="xd"/>В среднем: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>Игра окончена<byte value="xd"/><byte value="xd"/>Поздравляем! Вы прошли последний уровень игры.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>Игра окончена<byte value="xd"/><byte value="xd"/>Ходов больше нет.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>Игра окончена<byte value="xd"/><byte value="xd"/>Вы сдались.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>Подсказка<byte value="xd"/><byte value="xd"/>Сдвиньте фишку в строке %1, столбце %2 влево.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>Подсказка<byte value="xd"/><byte value="xd"/>Сдвиньте фишку в строке %1, столбце %2 вправо.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>Подсказка<byte value="xd"/><byte value="xd"/>Сдвиньте фишку в строке %1, столбце %2 вверх.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>Подсказка<byte value="xd"/><byte value="xd"/>Сдвиньте фишку в строке %1, столбце %2 вниз.</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>Приготовьтесь к уровню %1.<byte value="xd"/><byte value="xd"/>Внимание: %n коварная атака.</numerusform>
            <numerusform>Приготовьтесь к уровню %1.<byte value="xd"/><byte value="xd"/>Внимание: %n коварные атаки.</numerusform>
            <numerusform>Приготовьтесь к уровню %1.<byte value="xd"/><byte value="xd"/>Внимание: %n коварных атак.</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>Приготовьтесь к уровню %1.<byte value="xd"/><byte value="xd"/>Внимание: появилась новая фишка!</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>Приготовьтесь к уровню %1.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>Игра окончена</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>Подсказок на этом уровне больше нет</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>Коварная замена</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>Попался!</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>Коварный обмен</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>Ха-ха-ха!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отмена хода</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Поздравляем</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>Игра загружена</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>Игра сохранена</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>Фишки должны быть рядом</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>Ряд не собран</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>ХОРОШО</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>КЛАССНО</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>ОТЛИЧНО</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>ЧУДЕСНО</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>ПРЕВОСХОДНО</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>ПОТРЯСАЮЩЕ</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>ФЕНОМЕНАЛЬНО</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Ходы: %1 - Подсказки: %2 - Виды: %3 - Атаки: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Ходы: %1 - Подсказки: %2 - Виды: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>Нажмите F2, чтобы начать</translation>
    </message>
</context>
<context>
    <name>UnwritableFiles</name>
    <message>
        <source>Zandrel cannot write to:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The game goes on; what belongs in the file is not saved, and the file stays as it was.</source>
        <extracomment>%1 is one line for each file: its path and why it cannot be written.</extracomment>
        <translation>Zandrel не может записать в:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Игра продолжается; то, что должно было попасть в файл, не сохранено, а файл остался прежним.</translation>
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
        <translation>Для Zandrel нужен графический сеанс рабочего стола (X11 или Wayland); он не найден.</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgFace</name>
    <message>
        <source>Face</source>
        <extracomment>Title of the dialog that chooses the face: the set of item pictures, not a person&apos;s face.</extracomment>
        <translation>Набор фишек</translation>
    </message>
    <message>
        <source>Face na&amp;me:</source>
        <translation>&amp;Название набора:</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>Название набора</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>&amp;Выбрать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>Добавить набор</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>Изменить набор</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>Удалить «%1»?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/время</translation>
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
        <translation>Новый рекорд</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>Введите своё &amp;имя:</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>Поздравляем!<byte value="xd"/>
<byte value="xd"/>
Новый рекорд: %1-е место.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>zandrel::TFormMain</name>
    <message>
        <source>Zandrel files (*.zdl)</source>
        <extracomment>File type filter of the Load and Save dialogs; keep &quot;(*.zdl)&quot;.</extracomment>
        <translation>Сохранённые игры Zandrel (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>Начать новую игру?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>ИГРА ОКОНЧЕНА</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>Сдаться и закончить игру?</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>Сдаться</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Загрузить игру</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>Загрузить игру из «%1»?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>«%1» не является сохранённой игрой.</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Сохранить игру как</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Выйти из игры?</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <extracomment>Command: start a new game.</extracomment>
        <translation>&amp;Начать</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>tooltip</comment>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Suicide</source>
        <comment>tooltip</comment>
        <translation>Сдаться</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Загрузить...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Сохранить...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Подсказка</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>З&amp;вук</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>&amp;Анимация ×2</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>Выход|Закрывает игру</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Об игре</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>Об игре</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>Отм&amp;ена хода</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>Отмена хода</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>Command: choose the face, i.e. the set of item pictures (a theme), not a person&apos;s face.</extracomment>
        <translation>Набор фишек</translation>
    </message>
    <message>
        <source>Face</source>
        <comment>tooltip</comment>
        <translation>Набор фишек</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>Option check box: background picture behind the board on or off.</extracomment>
        <translation>&amp;Фон</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>&amp;Музыка</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>Не удалось прочитать рекорды из «%1»: %2.</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>Ваш результат попадает в рекорды, но его нельзя сохранить:<byte value="xd"/><byte value="xd"/>«%1»: %2<byte value="xd"/><byte value="xd"/>Место будет показано до закрытия игры.</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Не удалось прочитать игру из «%1»: %2.</translation>
    </message>
</context>
</TS>
