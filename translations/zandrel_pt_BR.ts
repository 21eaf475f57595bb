<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options and &quot;man 6 zandrel&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white heart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No row created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgFace</name>
    <message>
        <source>Face</source>
        <extracomment>Title of the dialog that chooses the face: the set of item pictures, not a person&apos;s face.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face na&amp;me:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgNewHighScore</name>
    <message>
        <source>New High Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::TFormMain</name>
    <message>
        <source>Zandrel files (*.zdl)</source>
        <extracomment>File type filter of the Load and Save dialogs; keep &quot;(*.zdl)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <extracomment>Command: start a new game.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <comment>tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suicide</source>
        <comment>tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>Command: choose the face, i.e. the set of item pictures (a theme), not a person&apos;s face.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face</source>
        <comment>tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>Option check box: background picture behind the board on or off.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
