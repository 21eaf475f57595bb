<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>這只是個幫你打發時間的無聊小遊戲。<byte value="xd"/>只要交換兩個相鄰的方塊，讓至少三個相同的方塊<byte value="xd"/>排成橫列或直行就行了。祝你玩得開心！</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>網站：%1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>電子郵件：%1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>版權所有 © %1 %2。保留一切權利。</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>關於</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>空格</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1，即將消除</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1，已選取</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>第 %1 列，第 %2 行：%3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>用法：%1 [--help | --version | SAVED_GAME.zdl]  三消益智遊戲；按鍵與檔案說明請見 man 6 zandrel。</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1：無法辨識的選項「%2」</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>圖案名稱無效。</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>「%1」不存在。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>「%1」不是有效的點陣圖：%2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>讀取超出檔案結尾</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到檔案</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>檔案存取遭拒</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>檔案存取遭拒（這是資料夾）</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>權限不足</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>唯讀檔案系統</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>無法建立資料夾 %1：%2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>檔案存取遭拒（這不是一般檔案）</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>檔案太大</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>方塊 %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>紅色圓形寶石</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>橙色祖母綠切割寶石</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>黃色三角形</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>綠色菱形寶石</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>青色六角形</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>藍色經典寶石</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>粉紅色橢圓形</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>白色五角形</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>紅色圓形</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>橙色正方形</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>綠色菱形</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>藍色星形</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>粉紅色十字</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>白色心形</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>未安裝 MP3 解碼器（mpg123）</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>無法啟動 MP3 解碼器</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>這個檔案不是可以播放的 MP3 音樂</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>無法開啟音樂檔案 %1：%2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>MIDI 檔案 %1 已損毀</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>第 %1 關完成！<byte value="xd"/><byte value="xd"/>消除方塊：%2<byte value="xd"/>平均：%3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>遊戲結束<byte value="xd"/><byte value="xd"/>恭喜！你已經通過這個遊戲的最後一關。</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>遊戲結束<byte value="xd"/><byte value="xd"/>已經無路可走了。</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>遊戲結束<byte value="xd"/><byte value="xd"/>你放棄了。</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>提示<byte value="xd"/><byte value="xd"/>把第 %1 列第 %2 行的方塊往左移。</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>提示<byte value="xd"/><byte value="xd"/>把第 %1 列第 %2 行的方塊往右移。</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>提示<byte value="xd"/><byte value="xd"/>把第 %1 列第 %2 行的方塊往上移。</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>提示<byte value="xd"/><byte value="xd"/>把第 %1 列第 %2 行的方塊往下移。</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>準備進入第 %1 關。<byte value="xd"/><byte value="xd"/>注意：這一關有 %n 次搗亂！</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>準備進入第 %1 關。<byte value="xd"/><byte value="xd"/>注意：新方塊登場了！</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>準備進入第 %1 關。</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>遊戲結束</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>這一關的提示已經用完了</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>搗亂：方塊變了</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>上當了吧！</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>搗亂：方塊對調</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>哈哈哈！</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>已復原</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>恭喜</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>已載入遊戲</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>已儲存遊戲</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>方塊必須相鄰</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>沒有湊成三連</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>不錯</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>漂亮</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>很棒</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>精彩</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>太強了</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>驚人</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>無敵</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>可走：%1 - 提示：%2 - 種類：%3 - 搗亂：%4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>可走：%1 - 提示：%2 - 種類：%3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>按 F2 開始</translation>
    </message>
</context>
<context>
    <name>UnwritableFiles</name>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>One line of the notice of files that cannot be written: %1 is the file&apos;s path, %2 why it cannot be written (&quot;File access denied&quot;).</extracomment>
        <translation>「%1」：%2</translation>
    </message>
    <message>
        <source>Zandrel cannot write to:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The game goes on; what belongs in the file is not saved, and the file stays as it was.</source>
        <extracomment>%1 is one line for each file: its path and why it cannot be written.</extracomment>
        <translation>Zandrel 無法寫入：<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>遊戲會繼續進行；原本要寫入檔案的內容不會儲存，檔案維持原樣。</translation>
    </message>
</context>
<context>
    <name>Zandrel</name>
    <message>
        <source>Zandrel needs a graphical desktop session (X11 or Wayland); none was found.</source>
        <translation>Zandrel 需要圖形桌面工作階段（X11 或 Wayland），但找不到任何工作階段。</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgFace</name>
    <message>
        <source>Face</source>
        <extracomment>Title of the dialog that chooses the face: the set of item pictures, not a person&apos;s face.</extracomment>
        <translation>圖案</translation>
    </message>
    <message>
        <source>Face na&amp;me:</source>
        <translation>圖案名稱(&amp;M)：</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>圖案名稱</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>新增(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>移除(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>選用(&amp;S)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>新增圖案</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>編輯圖案</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>要移除「%1」嗎？</translation>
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
        <translation>高分榜</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>關卡</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>分數</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日期/時間</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgNewHighScore</name>
    <message>
        <source>New High Score</source>
        <translation>新紀錄</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>請輸入你的名字(&amp;N)：</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>恭喜！<byte value="xd"/>
<byte value="xd"/>
你創下新紀錄，排名第 %1 名。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>zandrel::TFormMain</name>
    <message>
        <source>Zandrel files (*.zdl)</source>
        <extracomment>File type filter of the Load and Save dialogs; keep &quot;(*.zdl)&quot;.</extracomment>
        <translation>Zandrel 遊戲存檔 (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>確定要開始新遊戲嗎？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>遊戲結束</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>確定要放棄並結束這局遊戲嗎？</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>放棄</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>載入遊戲</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>確定要從「%1」載入遊戲嗎？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>「%1」不是遊戲存檔。</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>遊戲另存新檔</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>確定要結束嗎？</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>棋盤</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>進度</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>遊戲</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>選項</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <extracomment>Command: start a new game.</extracomment>
        <translation>開始(&amp;T)</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>tooltip</comment>
        <translation>開始</translation>
    </message>
    <message>
        <source>Suicide</source>
        <comment>tooltip</comment>
        <translation>放棄</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>載入(&amp;O)...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>載入</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>儲存(&amp;S)...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>儲存</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>提示</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>音效(&amp;S)</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>快速動畫(&amp;A)</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>結束|結束遊戲</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>關於</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>復原</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>Command: choose the face, i.e. the set of item pictures (a theme), not a person&apos;s face.</extracomment>
        <translation>圖案</translation>
    </message>
    <message>
        <source>Face</source>
        <comment>tooltip</comment>
        <translation>圖案</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>Option check box: background picture behind the board on or off.</extracomment>
        <translation>背景(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>音樂(&amp;M)</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>無法從「%1」讀取高分榜：%2。</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>狀態列</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>關卡</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>分數</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>你的分數可以登上高分榜，但無法儲存：<byte value="xd"/><byte value="xd"/>「%1」：%2<byte value="xd"/><byte value="xd"/>在關閉遊戲之前，這個名次會一直顯示。</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>無法從「%1」讀取遊戲：%2。</translation>
    </message>
</context>
</TS>
