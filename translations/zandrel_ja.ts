<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>ひまつぶしのための、ただのおバカなゲームです。<byte value="xd"/>隣り合う２つのアイテムを入れ替えて、同じアイテムを３つ以上<byte value="xd"/>縦か横に並べるだけ。楽しんでね！</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Webサイト: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>メール: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2. All rights reserved.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>このゲームについて</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>空き</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1（消えます）</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1（選択中）</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>%1行%2列: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>使い方: %1 [--help | --version | SAVED_GAME.zdl]  マッチ3パズルゲーム。キー操作とファイルは man 6 zandrel を参照。</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: 不明なオプション「%2」</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>絵柄の名前が正しくありません。</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>「%1」は存在しません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>「%1」は正しいビットマップではありません: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>ファイルの終わりを越えて読み込もうとしました</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>ファイルへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>ファイルへのアクセスが拒否されました（フォルダーです）</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>アクセス権がありません</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>読み取り専用のファイルシステムです</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>ファイルへのアクセスが拒否されました（通常のファイルではありません）</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>アイテム %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>赤い丸い宝石</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>オレンジのエメラルドカット</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>黄色い三角</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>緑のひし形</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>シアンの六角形</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>青いクラシックな宝石</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>ピンクの楕円</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>白い五角形</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>赤い円</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>オレンジの四角</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>緑のひし形</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>青い星</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>ピンクの十字</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>白いハート</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>MP3 デコーダー（mpg123）がインストールされていません</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>MP3 デコーダーを起動できません</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>このファイルは再生できる MP3 音楽ではありません</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>音楽ファイル %1 を開けません: %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>MIDI ファイル %1 は壊れています</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>レベル %1 クリア！<byte value="xd"/><byte value="xd"/>消したアイテム: %2<byte value="xd"/>平均: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>ゲームオーバー<byte value="xd"/><byte value="xd"/>おめでとう！最後のレベルをクリアしました。</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>ゲームオーバー<byte value="xd"/><byte value="xd"/>もう動かせる手がありません。</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>ゲームオーバー<byte value="xd"/><byte value="xd"/>降参しました。</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>ヒント<byte value="xd"/><byte value="xd"/>%1行%2列のアイテムを左へ動かそう。</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>ヒント<byte value="xd"/><byte value="xd"/>%1行%2列のアイテムを右へ動かそう。</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>ヒント<byte value="xd"/><byte value="xd"/>%1行%2列のアイテムを上へ動かそう。</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>ヒント<byte value="xd"/><byte value="xd"/>%1行%2列のアイテムを下へ動かそう。</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>レベル %1 の準備をしよう。<byte value="xd"/><byte value="xd"/>注意: いたずらが %n 回あります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>レベル %1 の準備をしよう。<byte value="xd"/><byte value="xd"/>注意: 新しいアイテムが登場！</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>レベル %1 の準備をしよう。</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>ゲームオーバー</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>このレベルのヒントはもうありません</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>いたずらチェンジ</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>ひっかかった！</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>いたずら入れ替え</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>あははは！</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻しました</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>おめでとう</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>ゲームを読み込みました</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>ゲームを保存しました</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>隣り合うアイテムを選んでください</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>3つそろいませんでした</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>グッド</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>ナイス</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>グレート</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>ワンダフル</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>エクセレント</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>アメイジング</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>スペクタクル！</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>候補手: %1 - ヒント: %2 - 種類: %3 - いたずら: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>候補手: %1 - ヒント: %2 - 種類: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>F2 キーでスタート</translation>
    </message>
</context>
<context>
    <name>UnwritableFiles</name>
    <message>
        <source>Zandrel cannot write to:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The game goes on; what belongs in the file is not saved, and the file stays as it was.</source>
        <extracomment>%1 is one line for each file: its path and why it cannot be written.</extracomment>
        <translation>Zandrel は次の場所に書き込めません:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>ゲームは続けられます。ファイルに入るはずの内容は保存されず、ファイルは元のままです。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>One line of the notice of files that cannot be written: %1 is the file&apos;s path, %2 why it cannot be written (&quot;File access denied&quot;).</extracomment>
        <translation>「%1」: %2</translation>
    </message>
</context>
<context>
    <name>Zandrel</name>
    <message>
        <source>Zandrel needs a graphical desktop session (X11 or Wayland); none was found.</source>
        <translation>Zandrel にはグラフィカルなデスクトップセッション（X11 または Wayland）が必要ですが、見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgFace</name>
    <message>
        <source>Face</source>
        <extracomment>Title of the dialog that chooses the face: the set of item pictures, not a person&apos;s face.</extracomment>
        <translation>絵柄</translation>
    </message>
    <message>
        <source>Face na&amp;me:</source>
        <translation>絵柄の名前(&amp;M):</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>絵柄の名前</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>削除(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>選択(&amp;S)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>絵柄の追加</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>絵柄の編集</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日時</translation>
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
        <translation>ハイスコア更新</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>名前を入力してください(&amp;N):</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>おめでとう！<byte value="xd"/>
<byte value="xd"/>
ハイスコアの %1 位に入りました。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>zandrel::TFormMain</name>
    <message>
        <source>Zandrel files (*.zdl)</source>
        <extracomment>File type filter of the Load and Save dialogs; keep &quot;(*.zdl)&quot;.</extracomment>
        <translation>Zandrel の保存ゲーム (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>新しいゲームを始めますか？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>ゲームオーバー</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>降参してゲームをやめますか？</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>降参</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>ゲームを読み込む</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>「%1」からゲームを読み込みますか？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>「%1」は保存されたゲームではありません。</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>名前を付けてゲームを保存</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>終了しますか？</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>盤面</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>進み具合</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>オプション</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <extracomment>Command: start a new game.</extracomment>
        <translation>スタート(&amp;T)</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>tooltip</comment>
        <translation>スタート</translation>
    </message>
    <message>
        <source>Suicide</source>
        <comment>tooltip</comment>
        <translation>降参</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>読み込み(&amp;O)...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>保存</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>ヒント(&amp;H)</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>効果音(&amp;S)</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>高速アニメ(&amp;A)</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>終了|ゲームを終了します</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>このゲームについて(&amp;A)</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>このゲームについて</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>Command: choose the face, i.e. the set of item pictures (a theme), not a person&apos;s face.</extracomment>
        <translation>絵柄</translation>
    </message>
    <message>
        <source>Face</source>
        <comment>tooltip</comment>
        <translation>絵柄</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>Option check box: background picture behind the board on or off.</extracomment>
        <translation>背景(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>音楽(&amp;M)</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>「%1」からハイスコアを読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>ハイスコアに入る得点ですが、保存できません:<byte value="xd"/><byte value="xd"/>「%1」: %2<byte value="xd"/><byte value="xd"/>この順位はゲームを閉じるまで表示されます。</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>「%1」からゲームを読み込めませんでした: %2。</translation>
    </message>
</context>
</TS>
