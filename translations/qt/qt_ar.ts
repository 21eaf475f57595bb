<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Alias</source>
        <translation>اسم مستعار</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>محرّك أقراص</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>مجلد ملفات</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>اختصار</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>ما هذا؟</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
لم يُعثر على الدّليل.
رجاءً تحقّق من إعطائك الاسم الصحيح للدّليل.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
لم يُعثر على الملفّ.
رجاءً تحقّق من إعطائك الاسم الصحيح للملفّ.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>‏%1 موجود بالفعل.
أتريد استبداله؟</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;اختر</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;احذف</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>مجلّد جديد</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;افتح</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;أعد التّسمية</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;احفظ</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>‏’%1‘ محميّ ضدّ الكتابة.
أتريد حذفه بأيّ حال؟</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>كلّ الملفّات (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كلّ الملفّات (*)</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>أتريد حقًّا حذف ’%1‘؟</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ارجع</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>غيّر إلى وضع المنظور التّفصيليّ</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>غيّر إلى وضع المنظور القائميّ</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>تعذّر حذف الدّليل.</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>أنشئ مجلّدًا جديدًا</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>أنشئ مجلّدًا جديدًا</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>منظور تفصيليّ</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>الأدّلة</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>الدّليل:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>اسم الملفّ:</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفّات</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>الملفّات من النّوع:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>اعثر على دليل</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>اذهب للخلف</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>اذهب للأمام</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>اذهب إلى الدّليل الأمّ</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>منظور قائميّ</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>قائمة الأماكن والعلامات</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>اعثر في:</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>مجلّد جديد</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>افتح</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>الدّليل الأمّ</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>الأماكن الحديثة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>أزل</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>احفظ كَ‍</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>أظهر </translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;أظهر الملفّات المخفيّة</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>الشّريط الجانبيّ</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>الحاسوب</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>تاريخ التّعديل</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>النّوع</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>حاسوبي</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النّوع</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ألغِ</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;أغلق</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;احفظ</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>أغلق بلا حفظ</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>No space left on device</source>
        <translation>لا مساحة متبقّية في الجهاز</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>لا ملفّ أو دليل كهذا</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>رُفض التّصريح</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>الكثير من الملفّات المفتوحة</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>خطأ مجهول</translation>
    </message>
    <message>
        <source>file to open is a directory</source>
        <translation>الملفّ لفتحه ما هو إلّا دليل</translation>
    </message>
</context>
<context>
    <name>QImageReader</name>
    <message>
        <source>File not found</source>
        <translation>لم يُعثر على الملفّ</translation>
    </message>
    <message>
        <source>Invalid device</source>
        <translation>الجهاز غير صالح</translation>
    </message>
    <message>
        <source>Unable to read image data</source>
        <translation>تعذّرت قراءة بيانات الصّورة</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>خطأ مجهول</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>نسق الصّورة غير مدعوم</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>أدخل قيمة:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;انسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;ألصق</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>أعد</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>قصّ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>حدّد الكلّ</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>أخفِ التّفاصيل...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>أظهر التّفاصيل...</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>أجهض</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>طبّق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>ارفض</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>لا للكلّ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>افتح</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>صفّر</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>استعد الافتراضيّات</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>حاول مجدّدًا</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>احفظ</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>احفظ الكلّ</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>نعم للكلّ</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Bottom</source>
        <translation>الأسفل</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>الحافّة اليسرى</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>الصّفحة السّفلى</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>الصّفحة اليسرى</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>الصّفحة اليمنى</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>الصّفحة العليا</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>الحافّة اليمنى</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>مرّر للأسفل</translation>
    </message>
    <message>
        <source>Scroll here</source>
        <translation>مرّر إلى هنا</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>مرّر لليسار</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>مرّر لليمين</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>مرّر للأعلى</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>الأعلى</translation>
    </message>
</context>
<context>
    <name>QUnicodeControlCharacterMenu</name>
    <message>
        <source>FSI First strong isolate</source>
        <translation>عزل أول محرف قويّ (FSI)</translation>
    </message>
    <message>
        <source>Insert Unicode control character</source>
        <translation>أدرج محرف يونيكود تحكّميّ</translation>
    </message>
    <message>
        <source>LRE Start of left-to-right embedding</source>
        <translation>بداية غرس يسار إلى يمين (LRE)</translation>
    </message>
    <message>
        <source>LRI Left-to-right isolate</source>
        <translation>عزل يسار إلى يمين (LRI)</translation>
    </message>
    <message>
        <source>LRM Left-to-right mark</source>
        <translation>علامة يسار إلى يمين (LRM)</translation>
    </message>
    <message>
        <source>LRO Start of left-to-right override</source>
        <translation>بداية تخطّي يسار إلى يمين (LRO)</translation>
    </message>
    <message>
        <source>PDF Pop directional formatting</source>
        <translation>أزل التّنسيق ثنائيّ الاتّجاه (PDF)</translation>
    </message>
    <message>
        <source>PDI Pop directional isolate</source>
        <translation>أزل العزل ثنائيّ الاتّجاه (PDF)</translation>
    </message>
    <message>
        <source>RLE Start of right-to-left embedding</source>
        <translation>بداية غرس يمين إلى يسار (RLE)</translation>
    </message>
    <message>
        <source>RLI Right-to-left isolate</source>
        <translation>عزل يمين إلى يسار (RLI)</translation>
    </message>
    <message>
        <source>RLM Right-to-left mark</source>
        <translation>علامة يمين إلى يسار (RLM)</translation>
    </message>
    <message>
        <source>RLO Start of right-to-left override</source>
        <translation>بداية تخطّي يمين إلى يسار (RLO)</translation>
    </message>
    <message>
        <source>ZWJ Zero width joiner</source>
        <translation>واصل صفريّ العرض (ZWJ)</translation>
    </message>
    <message>
        <source>ZWNJ Zero width non-joiner</source>
        <translation>فاصل صفريّ العرض (ZWNJ)</translation>
    </message>
    <message>
        <source>ZWSP Zero width space</source>
        <translation>مسافة صفريّة العرض (ZWSP)</translation>
    </message>
</context>
<context>
    <name>QWhatsThisAction</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>ما هذا؟</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;انسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;ألصق</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>أعد</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>&amp;انسخ وصلة المكان</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>قصّ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>حدّد الكلّ</translation>
    </message>
</context>
</TS>
