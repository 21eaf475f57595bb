<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Alias</source>
        <translation>כינוי</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>כונן</translation>
    </message>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>תיקיית קבצים</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>קיצור דרך</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>מה זה?</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ספרייה לא נמצאה.
אנא ודא כי ניתן שם ספרייה מדויק.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
הקובץ לא נמצא.
אנא ודא כי שם הקובץ הנכון הוזן.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>‏%1 כבר קיים.
האם ברצונך להחליף אותו?</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>בח&amp;ר</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;מחק</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>תיקייה &amp;חדשה</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;פתח</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>ש&amp;נה שם</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;שמור</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>%1 מוגן בפני כתיבה.
האם ברצונך למחוק אותו בכל זאת?</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>כל הקבצים (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+שמאלה</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+ימינה</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+למעלה</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>האם אתה בטוח כי ברצונך למחוק את &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>אחורה</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>החלף למצב תצוגת פרטים</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>החלף למצב תצוגת רשימה</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>אין אפשרות למחוק ספרייה.</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>צור תיקייה חדשה</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>צור תיקייה חדשה</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחק</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>תצוגת פרטים</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>ספריות</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ספרייה:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;שם קובץ:</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>קבצים</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>קבצים מסוג:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>חפש ספרייה</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>קדימה</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>לך אחורה</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>לך קדימה</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>לך אל ספרייה מעלה</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>תצוגת רשימה</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>רשימת מיקומים וסימניות</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>חפש בתוך:</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>תיקייה חדשה</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>ספרייה מעלה</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>מיקומים אחרונים</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסר</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>שמירה בשם</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>הצג </translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>ה&amp;צג קבצים מוסתרים</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>סרגל צד</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>מחשב</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>תאריך שינוי</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>המחשב שלי</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגור</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;שמור</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>סגור ללא שמירה</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>No space left on device</source>
        <translation>לא נשאר מקום בהתקן</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>לא קיים קובץ או ספרייה</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>הרשאה נדחתה</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>יותר מדי קבצים פתוחים</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>שגיאה לא מוכרת</translation>
    </message>
    <message>
        <source>file to open is a directory</source>
        <translation>קובץ לפתיחה הוא ספרייה</translation>
    </message>
</context>
<context>
    <name>QImageReader</name>
    <message>
        <source>File not found</source>
        <translation>קובץ לא נמצא</translation>
    </message>
    <message>
        <source>Invalid device</source>
        <translation>התקן לא תקין</translation>
    </message>
    <message>
        <source>Unable to read image data</source>
        <translation>לא ניתן לקרוא מידע תמונה</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>שגיאה לא מוכרת</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>פורמט תמונה לא נתמך</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>הכנס ערך:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>הע&amp;תק</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ה&amp;דבק</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>בצע &amp;שוב</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;בטל</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;גזור</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחק</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>בחר הכל</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>הסתר פרטים...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>הצג פרטים...</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;No</source>
        <translation>&amp;לא</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;כן</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>בטל</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>החל</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>שכח</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>התעלם</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>ל&amp;א להכל</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>אפס</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>שחזר ברירות מחדל</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>נסה שוב</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמור</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>שמור הכל</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>כן ל&amp;הכל</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Bottom</source>
        <translation>קצה תחתון</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>קצה שמאלי</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>עמוד מטה</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>עמוד שמאלה</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>עמוד ימינה</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>עמוד מעלה</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>קצה ימני</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>גלול מטה</translation>
    </message>
    <message>
        <source>Scroll here</source>
        <translation>גלול לכאן</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>גלול שמאלה</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>גלול ימינה</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>גלול מעלה</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>קצה עליון</translation>
    </message>
</context>
<context>
    <name>QUnicodeControlCharacterMenu</name>
    <message>
        <source>FSI First strong isolate</source>
        <translation>FSI בידוד לפי התו החזק הראשון</translation>
    </message>
    <message>
        <source>Insert Unicode control character</source>
        <translation>הוסף תו בקרה של Unicode</translation>
    </message>
    <message>
        <source>LRE Start of left-to-right embedding</source>
        <translation>LRE תחילת הטבעה משמאל לימין</translation>
    </message>
    <message>
        <source>LRI Left-to-right isolate</source>
        <translation>LRI בידוד משמאל לימין</translation>
    </message>
    <message>
        <source>LRM Left-to-right mark</source>
        <translation>LRM סימון משמאל לימין</translation>
    </message>
    <message>
        <source>LRO Start of left-to-right override</source>
        <translation>LRO תחילת עקיפה משמאל לימין</translation>
    </message>
    <message>
        <source>PDF Pop directional formatting</source>
        <translation>PDF סיום עיצוב כיווני</translation>
    </message>
    <message>
        <source>PDI Pop directional isolate</source>
        <translation>PDI סיום בידוד כיווני</translation>
    </message>
    <message>
        <source>RLE Start of right-to-left embedding</source>
        <translation>RLE תחילת הטבעה מימין לשמאל</translation>
    </message>
    <message>
        <source>RLI Right-to-left isolate</source>
        <translation>RLI בידוד מימין לשמאל</translation>
    </message>
    <message>
        <source>RLM Right-to-left mark</source>
        <translation>RLM סימון מימין לשמאל</translation>
    </message>
    <message>
        <source>RLO Start of right-to-left override</source>
        <translation>RLO תחילת עקיפה מימין לשמאל</translation>
    </message>
    <message>
        <source>ZWJ Zero width joiner</source>
        <translation>ZWJ מחבר ברוחב אפס</translation>
    </message>
    <message>
        <source>ZWNJ Zero width non-joiner</source>
        <translation>ZWNJ מפריד ברוחב אפס</translation>
    </message>
    <message>
        <source>ZWSP Zero width space</source>
        <translation>ZWSP רווח ברוחב אפס</translation>
    </message>
</context>
<context>
    <name>QWhatsThisAction</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>מה זה?</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>הע&amp;תק</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ה&amp;דבק</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>בצע &amp;שוב</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;בטל</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>העתק כתובת &amp;קישור</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;גזור</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחק</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>בחר הכל</translation>
    </message>
</context>
</TS>
