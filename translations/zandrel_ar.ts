<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>إنها مجرد لعبة سخيفة لتمضية الوقت.<byte value="xd"/>بدّل ببساطة بين قطعتين متجاورتين لتصطف ثلاث قطع متماثلة<byte value="xd"/>على الأقل في صف عمودي أو أفقي. استمتع!</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>الموقع: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>البريد الإلكتروني: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>حقوق النشر © %1 %2.<byte value="xd"/>جميع الحقوق محفوظة.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>عن اللعبة</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>فارغة</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1، على وشك الاختفاء</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1، محدد</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>الصف %1، العمود %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>الاستخدام: %1 [--help | --version | SAVED_GAME.zdl]  لعبة ألغاز «ثلاثة في صف»؛ المفاتيح والملفات في man 6 zandrel.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: خيار غير معروف «%2»</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>اسم السمة غير صالح.</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>الملف «%1» غير موجود.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>الملف «%1» ليس صورة صالحة: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>قراءة بعد نهاية الملف</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>رُفض الوصول إلى الملف</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>رُفض الوصول إلى الملف (إنه مجلد)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>الإذن مرفوض</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>نظام ملفات للقراءة فقط</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>تعذّر إنشاء المجلد %1: %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>رُفض الوصول إلى الملف (ليس ملفًا عاديًا)</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>الملف كبير جدًا</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>القطعة %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>جوهرة حمراء مستديرة</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>حجر برتقالي بقطع الزمرد</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>مثلث أصفر</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>معيّن أخضر</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>مسدّس سماوي</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>ماسة زرقاء</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>بيضاوي وردي</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>مخمّس أبيض</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>دائرة حمراء</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>مربع برتقالي</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>معيّن أخضر</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>نجمة زرقاء</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>علامة زائد وردية</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>قلب أبيض</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>مفكّك ترميز MP3 (mpg123) غير مثبّت</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>تعذّر تشغيل مفكّك ترميز MP3</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>الملف ليس موسيقى MP3 يمكن تشغيلها</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>تعذّر فتح ملف الموسيقى %1: %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>ملف MIDI %1 تالف</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>اكتمل المستوى %1.<byte value="xd"/><byte value="xd"/>القطع المُزالة: %2<byte value="xd"/>المتوسط: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>انتهت اللعبة<byte value="xd"/><byte value="xd"/>تهانينا! لقد أنهيت للتو المستوى الأخير من اللعبة.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>انتهت اللعبة<byte value="xd"/><byte value="xd"/>لم تعد هناك أي حركة ممكنة.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>انتهت اللعبة<byte value="xd"/><byte value="xd"/>لقد استسلمت.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>تلميح<byte value="xd"/><byte value="xd"/>حرّك القطعة في الصف %1، العمود %2 إلى اليسار.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>تلميح<byte value="xd"/><byte value="xd"/>حرّك القطعة في الصف %1، العمود %2 إلى اليمين.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>تلميح<byte value="xd"/><byte value="xd"/>حرّك القطعة في الصف %1، العمود %2 إلى الأعلى.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>تلميح<byte value="xd"/><byte value="xd"/>حرّك القطعة في الصف %1، العمود %2 إلى الأسفل.</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>استعد للمستوى %1.<byte value="xd"/><byte value="xd"/>تحذير: %n هجمة ماكرة!</numerusform>
            <numerusform>استعد للمستوى %1.<byte value="xd"/><byte value="xd"/>تحذير: %n هجمة ماكرة!</numerusform>
            <numerusform>استعد للمستوى %1.<byte value="xd"/><byte value="xd"/>تحذير: %n هجمتان ماكرتان!</numerusform>
            <numerusform>استعد للمستوى %1.<byte value="xd"/><byte value="xd"/>تحذير: %n هجمات ماكرة!</numerusform>
            <numerusform>استعد للمستوى %1.<byte value="xd"/><byte value="xd"/>تحذير: %n هجمة ماكرة!</numerusform>
            <numerusform>استعد للمستوى %1.<byte value="xd"/><byte value="xd"/>تحذير: %n هجمة ماكرة!</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>استعد للمستوى %1.<byte value="xd"/><byte value="xd"/>تحذير: وصلت قطعة جديدة!</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>استعد للمستوى %1.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>انتهت اللعبة</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>لم تتبقَّ تلميحات في هذا المستوى</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>خدعة: تغيّرت قطعة</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>وقعت في الفخ!</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>خدعة: تبادلت قطعتان مكانيهما</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>ها ها ها!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تم التراجع عن الحركة</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>تهانينا</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>تم تحميل اللعبة</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>تم حفظ اللعبة</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>يجب أن تكون القطعتان متجاورتين</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>لم يتكوّن أي صف</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>جيد</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>جميل</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>رائع</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>بديع</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>ممتاز</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>مذهل</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>خارق</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>الحركات: %1 - التلميحات: %2 - الأنواع: %3 - الخدع: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>الحركات: %1 - التلميحات: %2 - الأنواع: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>اضغط F2 للبدء</translation>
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
        <translation>لا يستطيع Zandrel الكتابة إلى:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>تستمر اللعبة؛ لن يُحفظ ما يخص الملف، وسيبقى الملف كما كان.</translation>
    </message>
</context>
<context>
    <name>Zandrel</name>
    <message>
        <source>Zandrel needs a graphical desktop session (X11 or Wayland); none was found.</source>
        <translation>يحتاج Zandrel إلى جلسة سطح مكتب رسومية (X11 أو Wayland)؛ ولم يُعثر على أي منها.</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgFace</name>
    <message>
        <source>Face</source>
        <extracomment>Title of the dialog that chooses the face: the set of item pictures, not a person&apos;s face.</extracomment>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Face na&amp;me:</source>
        <translation>اسم السمة:</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>اسم السمة</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;إضافة</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>إ&amp;زالة</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>&amp;استخدام</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>إضافة سمة</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>تعديل السمة</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>هل تريد إزالة «%1»؟</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation>أفضل النتائج</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>النقاط</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgNewHighScore</name>
    <message>
        <source>New High Score</source>
        <translation>رقم قياسي جديد</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>أدخل &amp;اسمك:</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>تهانينا!<byte value="xd"/>
<byte value="xd"/>
دخلت قائمة أفضل النتائج في المركز&#xa0;%1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>zandrel::TFormMain</name>
    <message>
        <source>Zandrel files (*.zdl)</source>
        <extracomment>File type filter of the Load and Save dialogs; keep &quot;(*.zdl)&quot;.</extracomment>
        <translation>ألعاب Zandrel المحفوظة (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>هل تريد حقًا بدء لعبة جديدة؟</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>انتهت اللعبة</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>هل تريد حقًا الاستسلام وإيقاف اللعبة؟</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>استسلام</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>تحميل لعبة</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>هل تريد حقًا تحميل اللعبة من «%1»؟</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>الملف «%1» ليس لعبة محفوظة.</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>حفظ اللعبة باسم</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>هل تريد حقًا الخروج؟</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>رقعة اللعب</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>التقدّم</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>اللعبة</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <extracomment>Command: start a new game.</extracomment>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>tooltip</comment>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Suicide</source>
        <comment>tooltip</comment>
        <translation>استسلام</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>تحميل...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>تحميل</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>حفظ...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>تلميح</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>تلميح</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>&amp;الأصوات</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>حركة سريعة</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>أفضل النتائج</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>أفضل النتائج</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>خروج|يغلق اللعبة</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>عن اللعبة</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>عن اللعبة</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>Command: choose the face, i.e. the set of item pictures (a theme), not a person&apos;s face.</extracomment>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Face</source>
        <comment>tooltip</comment>
        <translation>السمة</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>Option check box: background picture behind the board on or off.</extracomment>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>الموسيقى</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>تعذّرت قراءة أفضل النتائج من «%1»: %2.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>النقاط</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>نتيجتك تستحق مكانًا بين أفضل النتائج، لكن تعذّر حفظها:<byte value="xd"/><byte value="xd"/>«%1»: %2<byte value="xd"/><byte value="xd"/>سيظل المركز معروضًا حتى إغلاق اللعبة.</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>تعذّرت قراءة اللعبة من «%1»: %2.</translation>
    </message>
</context>
</TS>
