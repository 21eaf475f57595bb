<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>Vakit öldürmek için küçük, saçma sapan bir oyun.<byte value="xd"/>Yan yana iki taşın yerini değiştirerek en az üç aynı taşı<byte value="xd"/>dikey ya da yatay olarak sıraya dizmen yeterli. İyi eğlenceler!</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Web sitesi: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-posta: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>Telif hakkı © %1 %2.<byte value="xd"/>Tüm hakları saklıdır.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>Hakkında</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>boş</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1, yok olacak</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1, seçili</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>Satır %1, sütun %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>Kullanım: %1 [--help | --version | SAVED_GAME.zdl]  Üçlü eşleştirme bulmaca oyunu; tuşlar ve dosyalar için: man 6 zandrel.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: bilinmeyen seçenek “%2”</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>Geçersiz tema adı.</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>“%1” bulunamadı.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>“%1” geçerli bir bit eşlem değil: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>Dosyanın sonundan öteye okunmaya çalışıldı</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Dosya bulunamadı</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Dosyaya erişim reddedildi</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk dolu</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>Dosyaya erişim reddedildi (bu bir klasör)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>İzin verilmedi</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Salt okunur dosya sistemi</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>%1 klasörü oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>Dosyaya erişim reddedildi (bu sıradan bir dosya değil)</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Dosya çok büyük</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>taş %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>kırmızı yuvarlak mücevher</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>turuncu zümrüt kesim taş</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>sarı üçgen</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>yeşil baklava taş</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>camgöbeği altıgen</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>mavi klasik mücevher</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>pembe oval</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>beyaz beşgen</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>kırmızı daire</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>turuncu kare</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>yeşil eşkenar dörtgen</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>mavi yıldız</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>pembe artı</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>beyaz kalp</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>MP3 çözücü (mpg123) kurulu değil</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>MP3 çözücü başlatılamıyor</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>Dosya, çalınabilecek bir MP3 müziği değil</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>%1 müzik dosyası açılamıyor: %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>%1 MIDI dosyası bozuk</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>%1. seviye tamamlandı!<byte value="xd"/><byte value="xd"/>Yok edilen taş: %2<byte value="xd"/>Ortalama: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>Oyun bitti<byte value="xd"/><byte value="xd"/>Tebrikler! Oyunun son seviyesini bitirdin.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>Oyun bitti<byte value="xd"/><byte value="xd"/>Yapılabilecek hamle kalmadı.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>Oyun bitti<byte value="xd"/><byte value="xd"/>Pes ettin.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>İpucu<byte value="xd"/><byte value="xd"/>%1. satır, %2. sütundaki taşı sola kaydır.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>İpucu<byte value="xd"/><byte value="xd"/>%1. satır, %2. sütundaki taşı sağa kaydır.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>İpucu<byte value="xd"/><byte value="xd"/>%1. satır, %2. sütundaki taşı yukarı kaydır.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>İpucu<byte value="xd"/><byte value="xd"/>%1. satır, %2. sütundaki taşı aşağı kaydır.</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>%1. seviyeye hazırlan.<byte value="xd"/><byte value="xd"/>Dikkat: %n tuzak seni bekliyor!</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>%1. seviyeye hazırlan.<byte value="xd"/><byte value="xd"/>Dikkat: Yeni bir taş geldi!</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>%1. seviyeye hazırlan.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>Oyun bitti</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>Bu seviyede ipucu kalmadı</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>Tuzak: taş değişti</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>Yakaladım!</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>Tuzak: taşların yeri değişti</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>Ha ha ha!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hamle geri alındı</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Tebrikler</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>Oyun yüklendi</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>Oyun kaydedildi</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>Taşlar yan yana olmalı</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>Üçlü dizi oluşmadı</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>İYİ</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>GÜZEL</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>SÜPER</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>HARİKA</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>MÜKEMMEL</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>İNANILMAZ</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>MUHTEŞEM</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Hamle: %1 - İpucu: %2 - Tür: %3 - Tuzak: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Hamle: %1 - İpucu: %2 - Tür: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>Başlamak için F2’ye bas</translation>
    </message>
</context>
<context>
    <name>UnwritableFiles</name>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>One line of the notice of files that cannot be written: %1 is the file&apos;s path, %2 why it cannot be written (&quot;File access denied&quot;).</extracomment>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>Zandrel cannot write to:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The game goes on; what belongs in the file is not saved, and the file stays as it was.</source>
        <extracomment>%1 is one line for each file: its path and why it cannot be written.</extracomment>
        <translation>Zandrel şuraya yazamıyor:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Oyun devam ediyor; dosyaya yazılacak olanlar kaydedilmiyor ve dosya olduğu gibi kalıyor.</translation>
    </message>
</context>
<context>
    <name>Zandrel</name>
    <message>
        <source>Zandrel needs a graphical desktop session (X11 or Wayland); none was found.</source>
        <translation>Zandrel için grafik bir masaüstü oturumu (X11 ya da Wayland) gerekli, ancak hiçbiri bulunamadı.</translation>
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
        <translation>Tema a&amp;dı:</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>Tema adı</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ekle</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Düzenle</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Kaldır</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>&amp;Seç</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>Tema Ekle</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>Temayı Düzenle</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>“%1” kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onay</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation>Rekorlar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Seviye</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Tarih/Saat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgNewHighScore</name>
    <message>
        <source>New High Score</source>
        <translation>Yeni Rekor</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>Lütfen &amp;adını gir:</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>Tebrikler!<byte value="xd"/>
<byte value="xd"/>
Rekorlar listesinde %1. sıraya girdin.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>zandrel::TFormMain</name>
    <message>
        <source>Zandrel files (*.zdl)</source>
        <extracomment>File type filter of the Load and Save dialogs; keep &quot;(*.zdl)&quot;.</extracomment>
        <translation>Kayıtlı Zandrel oyunları (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>Yeni bir oyuna başlamak istediğine emin misin?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>OYUN BİTTİ</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>Pes edip oyunu bitirmek istediğine emin misin?</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>Pes Et</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Oyun Yükle</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>Oyunu “%1” dosyasından yüklemek istediğine emin misin?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>“%1” kayıtlı bir oyun değil.</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Oyunu Farklı Kaydet</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Çıkmak istediğine emin misin?</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>Oyun tahtası</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>Oyun</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <extracomment>Command: start a new game.</extracomment>
        <translation>&amp;Başlat</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>tooltip</comment>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Suicide</source>
        <comment>tooltip</comment>
        <translation>Pes et</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Yükle...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Kaydet...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;İpucu</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>İpucu</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>&amp;Ses efektleri</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>&amp;Hızlı animasyon</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Rekorlar</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>Rekorlar</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>Çıkış|Oyundan çıkar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>Geri al</translation>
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
        <translation>&amp;Arka plan</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>&amp;Müzik</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>Rekorlar “%1” dosyasından okunamadı: %2.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>Durum çubuğu</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Seviye</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>Puanın rekorlar listesine girmeye yetiyor, ancak kaydedilemiyor:<byte value="xd"/><byte value="xd"/>“%1”: %2<byte value="xd"/><byte value="xd"/>Bu sıra, oyun kapanana kadar gösterilir.</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Oyun “%1” dosyasından okunamadı: %2.</translation>
    </message>
</context>
</TS>
