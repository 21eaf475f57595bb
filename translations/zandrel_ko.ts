<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>심심풀이로 시간을 때우는 별것 아닌 게임입니다.<byte value="xd"/>이웃한 블록 두 개를 맞바꿔서 같은 블록을 세 개 이상<byte value="xd"/>가로나 세로로 나란히 놓기만 하면 됩니다. 즐거운 시간 되세요!</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>웹사이트: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>이메일: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2. All rights reserved.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>Zandrel 정보</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>빈칸</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1, 곧 사라짐</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1, 선택됨</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>%1행 %2열: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>사용법: %1 [--help | --version | SAVED_GAME.zdl]  3매치 퍼즐 게임. 조작 키와 파일은 man 6 zandrel을 참고하세요.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: 알 수 없는 옵션 ‘%2’</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>테마 이름이 올바르지 않습니다.</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>‘%1’ 파일이 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>‘%1’ 파일은 올바른 비트맵이 아닙니다: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>파일 끝을 넘어서 읽으려 했습니다</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>파일 접근이 거부되었습니다</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>파일 접근이 거부되었습니다(폴더입니다)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>권한이 없습니다</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>읽기 전용 파일 시스템입니다</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>%1 폴더를 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>파일 접근이 거부되었습니다(일반 파일이 아닙니다)</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>파일이 너무 큽니다</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>블록 %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>빨간 둥근 보석</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>주황색 에메랄드 컷 보석</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>노란 삼각형</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>초록 마름모 보석</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>청록색 육각형</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>파란 클래식 보석</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>분홍 타원</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>하얀 오각형</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>빨간 원</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>주황색 정사각형</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>초록 마름모</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>파란 별</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>분홍 십자</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>하얀 하트</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>MP3 디코더(mpg123)가 설치되어 있지 않습니다</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>MP3 디코더를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>재생할 수 있는 MP3 음악 파일이 아닙니다</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>%1 음악 파일을 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>%1 MIDI 파일이 손상되었습니다</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>레벨 %1 완료!<byte value="xd"/><byte value="xd"/>없앤 블록: %2<byte value="xd"/>평균: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>게임 오버<byte value="xd"/><byte value="xd"/>축하합니다! 이 게임의 마지막 레벨을 클리어했습니다.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>게임 오버<byte value="xd"/><byte value="xd"/>더 이상 움직일 수 있는 블록이 없습니다.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>게임 오버<byte value="xd"/><byte value="xd"/>게임을 포기했습니다.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>힌트<byte value="xd"/><byte value="xd"/>%1행 %2열의 블록을 왼쪽으로 옮겨 보세요.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>힌트<byte value="xd"/><byte value="xd"/>%1행 %2열의 블록을 오른쪽으로 옮겨 보세요.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>힌트<byte value="xd"/><byte value="xd"/>%1행 %2열의 블록을 위로 옮겨 보세요.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>힌트<byte value="xd"/><byte value="xd"/>%1행 %2열의 블록을 아래로 옮겨 보세요.</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>레벨 %1, 준비하세요.<byte value="xd"/><byte value="xd"/>주의: 속임수가 %n번 있습니다!</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>레벨 %1, 준비하세요.<byte value="xd"/><byte value="xd"/>주의: 새 블록이 등장했습니다!</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>레벨 %1, 준비하세요.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>게임 오버</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>이번 레벨의 힌트를 다 썼습니다</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>속임수: 블록이 바뀜</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>속았지!</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>속임수: 블록이 뒤바뀜</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>하하하!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>되돌렸습니다</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>축하합니다</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>게임을 불러왔습니다</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>게임을 저장했습니다</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>이웃한 블록끼리만 바꿀 수 있습니다</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>세 개가 나란히 놓이지 않았습니다</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>좋아요</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>멋져요</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>훌륭해요</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>대단해요</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>최고예요</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>놀라워요</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>환상적이에요</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>가능한 수: %1 - 힌트: %2 - 종류: %3 - 속임수: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>가능한 수: %1 - 힌트: %2 - 종류: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>F2 키를 눌러 시작하세요</translation>
    </message>
</context>
<context>
    <name>UnwritableFiles</name>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>One line of the notice of files that cannot be written: %1 is the file&apos;s path, %2 why it cannot be written (&quot;File access denied&quot;).</extracomment>
        <translation>‘%1’: %2</translation>
    </message>
    <message>
        <source>Zandrel cannot write to:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The game goes on; what belongs in the file is not saved, and the file stays as it was.</source>
        <extracomment>%1 is one line for each file: its path and why it cannot be written.</extracomment>
        <translation>Zandrel이 다음 파일에 쓸 수 없습니다:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>게임은 계속됩니다. 파일에 들어갈 내용은 저장되지 않으며 파일은 그대로 남습니다.</translation>
    </message>
</context>
<context>
    <name>Zandrel</name>
    <message>
        <source>Zandrel needs a graphical desktop session (X11 or Wayland); none was found.</source>
        <translation>Zandrel을 실행하려면 그래픽 데스크톱 세션(X11 또는 Wayland)이 필요하지만 찾지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgFace</name>
    <message>
        <source>Face</source>
        <extracomment>Title of the dialog that chooses the face: the set of item pictures, not a person&apos;s face.</extracomment>
        <translation>테마</translation>
    </message>
    <message>
        <source>Face na&amp;me:</source>
        <translation>테마 이름(&amp;M):</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>테마 이름</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>추가(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>삭제(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>선택(&amp;S)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>테마 추가</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>테마 편집</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>‘%1’ 테마를 삭제할까요?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation>최고 기록</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>레벨</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>점수</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>날짜/시간</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgNewHighScore</name>
    <message>
        <source>New High Score</source>
        <translation>새 최고 기록</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>이름을 입력하세요(&amp;N):</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>축하합니다!<byte value="xd"/>
<byte value="xd"/>
최고 기록 %1위에 올랐습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>zandrel::TFormMain</name>
    <message>
        <source>Zandrel files (*.zdl)</source>
        <extracomment>File type filter of the Load and Save dialogs; keep &quot;(*.zdl)&quot;.</extracomment>
        <translation>Zandrel 저장 게임 (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>새 게임을 시작할까요?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>게임 오버</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>게임을 포기하고 끝낼까요?</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>포기</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>게임 불러오기</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>‘%1’에서 게임을 불러올까요?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>‘%1’ 파일은 저장된 게임이 아닙니다.</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>다른 이름으로 게임 저장</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>게임을 종료할까요?</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>게임판</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>진행도</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>게임</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>옵션</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <extracomment>Command: start a new game.</extracomment>
        <translation>시작(&amp;T)</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>tooltip</comment>
        <translation>시작</translation>
    </message>
    <message>
        <source>Suicide</source>
        <comment>tooltip</comment>
        <translation>포기</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>불러오기(&amp;O)...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>저장(&amp;S)...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>저장</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>힌트(&amp;H)</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>힌트</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>효과음(&amp;S)</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>빠른 애니메이션(&amp;A)</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>최고 기록</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>최고 기록</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>종료|게임을 끝냅니다</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>종료(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>정보</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>되돌리기(&amp;U)</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>되돌리기</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>Command: choose the face, i.e. the set of item pictures (a theme), not a person&apos;s face.</extracomment>
        <translation>테마</translation>
    </message>
    <message>
        <source>Face</source>
        <comment>tooltip</comment>
        <translation>테마</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>Option check box: background picture behind the board on or off.</extracomment>
        <translation>배경(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>음악(&amp;M)</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>‘%1’에서 최고 기록을 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>상태 표시줄</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>레벨</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>점수</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>최고 기록에 오를 점수이지만 저장할 수 없습니다:<byte value="xd"/><byte value="xd"/>‘%1’: %2<byte value="xd"/><byte value="xd"/>이 순위는 게임을 닫을 때까지 표시됩니다.</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>‘%1’에서 게임을 읽을 수 없습니다: %2.</translation>
    </message>
</context>
</TS>
