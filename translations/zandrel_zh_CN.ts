<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>这只是一个帮你打发时间的无聊小游戏。<byte value="xd"/>只需交换两个相邻的方块，把至少三个相同的方块<byte value="xd"/>排成横行或竖列。祝你玩得开心！</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>网站：%1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>电子邮件：%1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>版权所有 © %1 %2。保留所有权利。</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>空</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1，即将消除</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1，已选中</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>第 %1 行，第 %2 列：%3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>用法：%1 [--help | --version | SAVED_GAME.zdl]  三消益智游戏；按键和文件说明见 man 6 zandrel。</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1：未知选项“%2”</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>图案名称无效。</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>“%1”不存在。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>“%1”不是有效的位图：%2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>读取超出文件末尾</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>文件访问被拒绝</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>文件访问被拒绝（这是一个文件夹）</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>只读文件系统</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>文件访问被拒绝（这不是普通文件）</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>文件过大</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>方块 %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>红色圆宝石</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>橙色祖母绿切割宝石</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>黄色三角形</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>绿色菱形宝石</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>青色六边形</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>蓝色经典宝石</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>粉色椭圆</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>白色五边形</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>红色圆形</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>橙色正方形</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>绿色菱形</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>蓝色星形</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>粉色十字</translation>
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
        <translation>未安装 MP3 解码器（mpg123）</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>无法启动 MP3 解码器</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>该文件不是可播放的 MP3 音乐</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>无法打开音乐文件 %1：%2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>MIDI 文件 %1 已损坏</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>第 %1 关完成。<byte value="xd"/><byte value="xd"/>消除方块：%2<byte value="xd"/>平均：%3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>游戏结束<byte value="xd"/><byte value="xd"/>恭喜！你已通过本游戏的最后一关。</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>游戏结束<byte value="xd"/><byte value="xd"/>已经无棋可走了。</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>游戏结束<byte value="xd"/><byte value="xd"/>你放弃了游戏。</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>提示<byte value="xd"/><byte value="xd"/>把第 %1 行第 %2 列的方块向左移动。</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>提示<byte value="xd"/><byte value="xd"/>把第 %1 行第 %2 列的方块向右移动。</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>提示<byte value="xd"/><byte value="xd"/>把第 %1 行第 %2 列的方块向上移动。</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>提示<byte value="xd"/><byte value="xd"/>把第 %1 行第 %2 列的方块向下移动。</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>准备进入第 %1 关。<byte value="xd"/><byte value="xd"/>警告：本关有 %n 次捣乱攻击。</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>准备进入第 %1 关。<byte value="xd"/><byte value="xd"/>警告：新方块出现了！</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>准备进入第 %1 关。</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>游戏结束</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>本关已没有提示</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>捣乱变换</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>上当了吧！</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>捣乱交换</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>哈哈哈！</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>已撤销</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>恭喜</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>游戏已读取</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>游戏已保存</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>方块必须相邻</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>没有形成三连</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>不错</translation>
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
        <translation>出色</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>惊人</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>无敌</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>可走：%1 - 提示：%2 - 种类：%3 - 捣乱：%4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>可走：%1 - 提示：%2 - 种类：%3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>按 F2 开始</translation>
    </message>
</context>
<context>
    <name>UnwritableFiles</name>
    <message>
        <source>Zandrel cannot write to:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The game goes on; what belongs in the file is not saved, and the file stays as it was.</source>
        <extracomment>%1 is one line for each file: its path and why it cannot be written.</extracomment>
        <translation>Zandrel 无法写入：<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>游戏继续进行；本应写入文件的内容不会保存，文件保持原样。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>One line of the notice of files that cannot be written: %1 is the file&apos;s path, %2 why it cannot be written (&quot;File access denied&quot;).</extracomment>
        <translation>“%1”：%2</translation>
    </message>
</context>
<context>
    <name>Zandrel</name>
    <message>
        <source>Zandrel needs a graphical desktop session (X11 or Wayland); none was found.</source>
        <translation>Zandrel 需要图形桌面会话（X11 或 Wayland），但没有找到。</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgFace</name>
    <message>
        <source>Face</source>
        <extracomment>Title of the dialog that chooses the face: the set of item pictures, not a person&apos;s face.</extracomment>
        <translation>图案</translation>
    </message>
    <message>
        <source>Face na&amp;me:</source>
        <translation>图案名称(&amp;M)：</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>图案名称</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>删除(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>选用(&amp;S)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>添加图案</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>编辑图案</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>删除“%1”？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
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
        <translation>关卡</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgNewHighScore</name>
    <message>
        <source>New High Score</source>
        <translation>新纪录</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>请输入你的名字(&amp;N)：</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>恭喜！<byte value="xd"/>
<byte value="xd"/>
你创造了新的高分，排名第 %1 位。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>Zandrel 存档 (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>确定要开始新游戏吗？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>游戏结束</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>确定要放弃并结束游戏吗？</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>读取游戏</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>确定要从“%1”读取游戏吗？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>“%1”不是游戏存档。</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>游戏另存为</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>进度</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>选项</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <extracomment>Command: start a new game.</extracomment>
        <translation>开始(&amp;T)</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>tooltip</comment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Suicide</source>
        <comment>tooltip</comment>
        <translation>放弃</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>读取(&amp;O)...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>读取</translation>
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
        <translation>快速动画(&amp;A)</translation>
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
        <translation>退出|退出程序</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>关于</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>Command: choose the face, i.e. the set of item pictures (a theme), not a person&apos;s face.</extracomment>
        <translation>图案</translation>
    </message>
    <message>
        <source>Face</source>
        <comment>tooltip</comment>
        <translation>图案</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>Option check box: background picture behind the board on or off.</extracomment>
        <translation>背景(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>音乐(&amp;M)</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>状态</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>关卡</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>无法从“%1”读取高分榜：%2。</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>你的得分可以进入高分榜，但无法保存：<byte value="xd"/><byte value="xd"/>“%1”：%2<byte value="xd"/><byte value="xd"/>该名次会一直显示，直到游戏关闭。</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>无法从“%1”读取游戏：%2。</translation>
    </message>
</context>
</TS>
