<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>זה סתם משחק טיפשי להעביר בו את הזמן.<byte value="xd"/>פשוט מחליפים בין שני כלים סמוכים, כך שלפחות שלושה<byte value="xd"/>כלים זהים יסתדרו בשורה אנכית או אופקית. תיהנו!</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>אתר: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>דוא״ל: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>זכויות יוצרים © %1 %2.<byte value="xd"/>כל הזכויות שמורות.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>על המשחק</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>ריקה</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1, עומד להיעלם</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1, נבחר</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>שורה %1, עמודה %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>שימוש: %1 [--help | --version | SAVED_GAME.zdl]  משחק פאזל &quot;שלוש בשורה&quot;; מקשים וקבצים ב־man 6 zandrel.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: אפשרות לא מוכרת &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>שם ערכה לא תקין.</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>הקובץ &quot;%1&quot; לא קיים.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>הקובץ &quot;%1&quot; אינו תמונה תקינה: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>קריאה מעבר לסוף הקובץ</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>הקובץ לא נמצא</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>הגישה לקובץ נדחתה</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>הדיסק מלא</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>הגישה לקובץ נדחתה (זוהי תיקייה)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>ההרשאה נדחתה</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>מערכת קבצים לקריאה בלבד</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>לא ניתן ליצור את התיקייה %1: %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>הגישה לקובץ נדחתה (זה אינו קובץ רגיל)</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>הקובץ גדול מדי</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>כלי %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>אבן חן עגולה אדומה</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>אבן כתומה בליטוש אמרלד</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>משולש צהוב</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>מעוין ירוק</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>משושה טורקיז</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>יהלום כחול</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>אליפסה ורודה</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>מחומש לבן</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>עיגול אדום</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>ריבוע כתום</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>מעוין ירוק</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>כוכב כחול</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>פלוס ורוד</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>לב לבן</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>מפענח ה־MP3 (mpg123) אינו מותקן</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>לא ניתן להפעיל את מפענח ה־MP3</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>הקובץ אינו מוזיקת MP3 שאפשר לנגן</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>לא ניתן לפתוח את קובץ המוזיקה %1: %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>קובץ ה־MIDI %1 פגום</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>שלב %1 הושלם.<byte value="xd"/><byte value="xd"/>כלים שהוסרו: %2<byte value="xd"/>ממוצע: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>המשחק נגמר<byte value="xd"/><byte value="xd"/>כל הכבוד! סיימת את השלב האחרון של המשחק.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>המשחק נגמר<byte value="xd"/><byte value="xd"/>אין עוד מהלכים אפשריים.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>המשחק נגמר<byte value="xd"/><byte value="xd"/>נכנעת.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>רמז<byte value="xd"/><byte value="xd"/>הזיזו את הכלי שבשורה %1, עמודה %2 שמאלה.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>רמז<byte value="xd"/><byte value="xd"/>הזיזו את הכלי שבשורה %1, עמודה %2 ימינה.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>רמז<byte value="xd"/><byte value="xd"/>הזיזו את הכלי שבשורה %1, עמודה %2 למעלה.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>רמז<byte value="xd"/><byte value="xd"/>הזיזו את הכלי שבשורה %1, עמודה %2 למטה.</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>היכונו לשלב %1.<byte value="xd"/><byte value="xd"/>זהירות: %n תעלול ערמומי!</numerusform>
            <numerusform>היכונו לשלב %1.<byte value="xd"/><byte value="xd"/>זהירות: %n תעלולים ערמומיים!</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>היכונו לשלב %1.<byte value="xd"/><byte value="xd"/>זהירות: הגיע כלי חדש!</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>היכונו לשלב %1.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>המשחק נגמר</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>לא נותרו רמזים בשלב הזה</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>תעלול: כלי השתנה</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>תפסתי אותך!</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>תעלול: כלים הוחלפו</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>חה חה חה!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>המהלך בוטל</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>כל הכבוד</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>המשחק נטען</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>המשחק נשמר</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>הכלים חייבים להיות סמוכים</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>לא נוצרה שורה</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>טוב</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>יפה</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>מעולה</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>נפלא</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>מצוין</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>מדהים</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>מרהיב</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>מהלכים: %1 - רמזים: %2 - סוגים: %3 - תעלולים: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>מהלכים: %1 - רמזים: %2 - סוגים: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>לחצו על F2 כדי להתחיל</translation>
    </message>
</context>
<context>
    <name>UnwritableFiles</name>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>One line of the notice of files that cannot be written: %1 is the file&apos;s path, %2 why it cannot be written (&quot;File access denied&quot;).</extracomment>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Zandrel cannot write to:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The game goes on; what belongs in the file is not saved, and the file stays as it was.</source>
        <extracomment>%1 is one line for each file: its path and why it cannot be written.</extracomment>
        <translation>אין ל־Zandrel אפשרות לכתוב אל:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>המשחק ממשיך; מה שאמור להישמר בקובץ לא יישמר, והקובץ יישאר כפי שהיה.</translation>
    </message>
</context>
<context>
    <name>Zandrel</name>
    <message>
        <source>Zandrel needs a graphical desktop session (X11 or Wayland); none was found.</source>
        <translation>ל־Zandrel נדרשת הפעלה גרפית של שולחן עבודה (X11 או Wayland), ולא נמצאה כזו.</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgFace</name>
    <message>
        <source>Face</source>
        <extracomment>Title of the dialog that chooses the face: the set of item pictures, not a person&apos;s face.</extracomment>
        <translation>ערכת נושא</translation>
    </message>
    <message>
        <source>Face na&amp;me:</source>
        <translation>&amp;שם הערכה:</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>שם הערכה</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;הוספה</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>ע&amp;ריכה</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>ה&amp;סרה</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>&amp;בחירה</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>הוספת ערכה</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>עריכת ערכה</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>להסיר את &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation>טבלת שיאים</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>שלב</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>ניקוד</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>תאריך ושעה</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgNewHighScore</name>
    <message>
        <source>New High Score</source>
        <translation>שיא חדש</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>נא להזין את ה&amp;שם שלך:</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>כל הכבוד!<byte value="xd"/>
<byte value="xd"/>
נכנסת לטבלת השיאים במקום&#xa0;%1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>zandrel::TFormMain</name>
    <message>
        <source>Zandrel files (*.zdl)</source>
        <extracomment>File type filter of the Load and Save dialogs; keep &quot;(*.zdl)&quot;.</extracomment>
        <translation>משחקי Zandrel שמורים (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>להתחיל משחק חדש?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>המשחק נגמר</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>להיכנע ולסיים את המשחק?</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>כניעה</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>טעינת משחק</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>לטעון את המשחק מ־&quot;%1&quot;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>הקובץ &quot;%1&quot; אינו משחק שמור.</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>שמירת המשחק בשם</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>לצאת מהמשחק?</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>מזעור</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>לוח המשחק</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>התקדמות</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>משחק</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>אפשרויות</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <extracomment>Command: start a new game.</extracomment>
        <translation>ה&amp;תחלה</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>tooltip</comment>
        <translation>התחלה</translation>
    </message>
    <message>
        <source>Suicide</source>
        <comment>tooltip</comment>
        <translation>כניעה</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;טעינה...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>טעינה</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;שמירה...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;רמז</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>רמז</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>&amp;צלילים</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>תנועה &amp;מהירה</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>טבלת שיאים</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>טבלת שיאים</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>יציאה|סוגר את המשחק</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>י&amp;ציאה</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;על המשחק</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>על המשחק</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>&amp;ביטול מהלך</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>ביטול מהלך</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>Command: choose the face, i.e. the set of item pictures (a theme), not a person&apos;s face.</extracomment>
        <translation>ערכת נושא</translation>
    </message>
    <message>
        <source>Face</source>
        <comment>tooltip</comment>
        <translation>ערכת נושא</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>Option check box: background picture behind the board on or off.</extracomment>
        <translation>&amp;רקע</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>מו&amp;זיקה</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>לא ניתן לקרוא את טבלת השיאים מ־&quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>שלב</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>ניקוד</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>התוצאה שלך זוכה במקום בטבלת השיאים, אבל לא ניתן לשמור אותה:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>המקום יוצג עד לסגירת המשחק.</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>לא ניתן לקרוא את המשחק מ־&quot;%1&quot;: %2.</translation>
    </message>
</context>
</TS>
