<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>Це просто дурна гра, щоб згаяти час.<byte value="xd"/>Ставте щонайменше три однакові фішки<byte value="xd"/>у вертикальні або горизонтальні ряди,<byte value="xd"/>міняючи місцями дві сусідні. Приємної гри!</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Сайт: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>Ел. пошта: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2.<byte value="xd"/>Усі права захищено.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>Про гру</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1, зникне</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1, вибрано</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>Рядок %1, стовпець %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>Використання: %1 [--help | --version | SAVED_GAME.zdl]  Головоломка «три в ряд»; клавіші та файли описано в man 6 zandrel.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: невідомий параметр «%2»</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>Неприпустима назва набору.</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>«%1» не існує.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>«%1» не є коректним зображенням BMP: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>Читання за кінцем файлу</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не знайдено</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ до файлу заборонено</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заповнено</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>Доступ до файлу заборонено (це тека)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ заборонено</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файлова система лише для читання</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>не вдалося створити теку %1: %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>Доступ до файлу заборонено (це не звичайний файл)</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Файл завеликий</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>фішка %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>червоний круглий самоцвіт</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>помаранчевий камінь смарагдової огранки</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>жовтий трикутник</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>зелений ромб</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>блакитний шестикутник</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>синій класичний самоцвіт</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>рожевий овал</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>білий п’ятикутник</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>червоне коло</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>помаранчевий квадрат</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>зелений ромб</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>синя зірка</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>рожевий хрест</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>біле серце</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>Декодер MP3 (mpg123) не встановлено</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>Не вдається запустити декодер MP3</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>Файл не є музикою MP3, яку можна відтворити</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Не вдається відкрити музичний файл %1: %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>Файл MIDI %1 пошкоджено</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>Рівень %1 пройдено.<byte value="xd"/><byte value="xd"/>Прибрано фішок: %2<byte value="xd"/>У середньому: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>Гру закінчено<byte value="xd"/><byte value="xd"/>Вітаємо! Ви пройшли останній рівень гри.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>Гру закінчено<byte value="xd"/><byte value="xd"/>Ходів більше немає.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>Гру закінчено<byte value="xd"/><byte value="xd"/>Ви здалися.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>Підказка<byte value="xd"/><byte value="xd"/>Посуньте фішку в рядку %1, стовпці %2 ліворуч.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>Підказка<byte value="xd"/><byte value="xd"/>Посуньте фішку в рядку %1, стовпці %2 праворуч.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>Підказка<byte value="xd"/><byte value="xd"/>Посуньте фішку в рядку %1, стовпці %2 вгору.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>Підказка<byte value="xd"/><byte value="xd"/>Посуньте фішку в рядку %1, стовпці %2 вниз.</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>Приготуйтеся до рівня %1.<byte value="xd"/><byte value="xd"/>Увага: %n підступна атака.</numerusform>
            <numerusform>Приготуйтеся до рівня %1.<byte value="xd"/><byte value="xd"/>Увага: %n підступні атаки.</numerusform>
            <numerusform>Приготуйтеся до рівня %1.<byte value="xd"/><byte value="xd"/>Увага: %n підступних атак.</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>Приготуйтеся до рівня %1.<byte value="xd"/><byte value="xd"/>Увага: з’явилася нова фішка!</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>Приготуйтеся до рівня %1.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>Гру закінчено</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>Підказок на цьому рівні більше немає</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>Підступна заміна</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>Попався!</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>Підступний обмін</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>Ха-ха-ха!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Хід скасовано</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Вітаємо</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>Гру завантажено</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>Гру збережено</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>Фішки мають бути поруч</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>Ряд не складено</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>ДОБРЕ</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>ГАРНО</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>ЧУДОВО</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>ЧУДЕСНО</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>ВІДМІННО</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>НЕЙМОВІРНО</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>ФЕНОМЕНАЛЬНО</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Ходи: %1 - Підказки: %2 - Види: %3 - Атаки: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Ходи: %1 - Підказки: %2 - Види: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>Натисніть F2, щоб почати</translation>
    </message>
</context>
<context>
    <name>UnwritableFiles</name>
    <message>
        <source>Zandrel cannot write to:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The game goes on; what belongs in the file is not saved, and the file stays as it was.</source>
        <extracomment>%1 is one line for each file: its path and why it cannot be written.</extracomment>
        <translation>Zandrel не може записати до:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Гра триває; те, що мало потрапити до файлу, не збережено, а файл лишився таким, як був.</translation>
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
        <translation>Для Zandrel потрібен графічний сеанс робочого столу (X11 або Wayland); його не знайдено.</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgFace</name>
    <message>
        <source>Face</source>
        <extracomment>Title of the dialog that chooses the face: the set of item pictures, not a person&apos;s face.</extracomment>
        <translation>Набір фішок</translation>
    </message>
    <message>
        <source>Face na&amp;me:</source>
        <translation>&amp;Назва набору:</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>Назва набору</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Додати</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Змінити</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>В&amp;илучити</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>&amp;Вибрати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>Додати набір</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>Змінити набір</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>Вилучити «%1»?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердження</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/час</translation>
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
        <translation>Новий рекорд</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>Введіть своє &amp;ім’я:</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>Вітаємо!<byte value="xd"/>
<byte value="xd"/>
Новий рекорд: %1-е місце.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>zandrel::TFormMain</name>
    <message>
        <source>Zandrel files (*.zdl)</source>
        <extracomment>File type filter of the Load and Save dialogs; keep &quot;(*.zdl)&quot;.</extracomment>
        <translation>Збережені ігри Zandrel (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>Почати нову гру?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>ГРУ ЗАКІНЧЕНО</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>Здатися й закінчити гру?</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>Здатися</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Завантажити гру</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>Завантажити гру з «%1»?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>«%1» не є збереженою грою.</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Зберегти гру як</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Вийти з гри?</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>Поступ</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>Гра</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <extracomment>Command: start a new game.</extracomment>
        <translation>&amp;Почати</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>tooltip</comment>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Suicide</source>
        <comment>tooltip</comment>
        <translation>Здатися</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Завантажити...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>З&amp;берегти...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>П&amp;ідказка</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>З&amp;вук</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>&amp;Швидка анімація</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>Вихід|Закриває гру</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;хід</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>П&amp;ро гру</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>Про гру</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>&amp;Скасувати хід</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>Скасувати хід</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>Command: choose the face, i.e. the set of item pictures (a theme), not a person&apos;s face.</extracomment>
        <translation>Набір фішок</translation>
    </message>
    <message>
        <source>Face</source>
        <comment>tooltip</comment>
        <translation>Набір фішок</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>Option check box: background picture behind the board on or off.</extracomment>
        <translation>&amp;Тло</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>&amp;Музика</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>Не вдалося прочитати рекорди з «%1»: %2.</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>Ваш результат потрапляє до рекордів, але його не можна зберегти:<byte value="xd"/><byte value="xd"/>«%1»: %2<byte value="xd"/><byte value="xd"/>Місце буде показано до закриття гри.</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Не вдалося прочитати гру з «%1»: %2.</translation>
    </message>
</context>
</TS>
