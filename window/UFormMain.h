#pragma once
// The main window: a borderless window with its own caption bar, the status
// line, the board, the level, score and progress displays, the game's tool
// bar and the options. It owns the live game and shows it.

#include "window/BoardCursor.h"
#include "window/CellImage.h"
#include "dialogs/FaceNameList.h"
#include "rules/Game.h"
#include "dialogs/HighScoreTable.h"
#include "window/KindNames.h"
#include "window/UnwritableFiles.h"
#include "sound/MusicPlayer.h"
#include "rules/Presentation.h"
#include "dialogs/Settings.h"
#include "dialogs/SharedHighScores.h"
#include "sound/SoundEffects.h"
#include "platform/SystemBeep.h"
#include "resfolder/ResourceFolder.h"

#include <QAction>
#include <QEventLoop>
#include <QFrame>
#include <QPixmap>
#include <QPoint>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QProgressBar;
class QToolButton;

namespace zandrel {

class ClickableLabel;

// Where the game finds its resources and keeps its files, fixed before the
// main window exists.
struct GameFiles {
    QString ResourceHome;  // the folder holding ZandrelRes, with a trailing '/'
    QString HighScoreFile; // the .zsc file: beside the executable, or in the game's data folder
    QString SettingsFile;  // the shared Kestrum.ini

    // Face sets, sounds, music and pictures, with a trailing '/'.
    QString ResourceFolder() const {
        return ResourceHome + QLatin1String(resfolder::FolderName) + '/';
    }
};

enum class Option : std::uint8_t { Sound, Music, Background, FastMovement };

class TFormMain : public QWidget, public Presentation {
    Q_OBJECT
public:
    explicit TFormMain(GameFiles files);
    ~TFormMain() override;

    // Start-up once the window is on screen: settings, high scores, face set,
    // the empty board and "Press F2 to start".
    void FormShow();
    // After the window has closed: lets the exit sound play to its end (at
    // most its length and a little more) with no window on screen. Another
    // close request meanwhile ends it at once.
    void LetExitSoundEnd();

    // --- Presentation: how the window shows what the rules tell ---
    void ShowCell(int row, int column, std::uint8_t code) override;
    void SetBoardEnabled(bool enabled) override;
    void ClearBoardView() override;
    void UpdateControls() override;
    void ShowStatus(const GameText& text) override;
    void ShowGrade(std::uint8_t n) override;
    void ShowGauge(std::uint8_t progress) override;
    void ShowMessage(const GameText& text) override;
    void PlaySnd(Sound sound, bool wait) override;
    void Beep() override;
    void ShowBackground() override;
    void PlayMusic() override;
    void StopMusic() override;
    void Pause(PauseLength length) override;
    void ProcessMessages() override;
    void ShowLevelReport(const GameText& report) override;
    void LevelStarted() override;
    void ShowGameOver() override;
    void ShowHighScores(bool offerEntry) override;
    void StepEnded() override;

    // The player's options, as the tool bar's check boxes hold them.
    bool IsOptionOn(Option option) const;

    // --- The board view ---
    CellImage* FindCellImage(int row, int column) const;
    void RedrawBoard();
    void LoadFace(const QString& faceName);
    void LoadChosenFace();

    // --- Parts of the window that tests and the game's own code reach ---
    Game& LiveGame() { return game_; }
    const Game& LiveGame() const { return game_; }
    QAction* ActStart = nullptr;
    QAction* ActSuicide = nullptr;
    QAction* ActLoad = nullptr;
    QAction* ActSaveAs = nullptr;
    QAction* ActHint = nullptr;
    QAction* ActSound = nullptr;
    QAction* ActFastMovement = nullptr;
    QAction* ActHighScores = nullptr;
    QAction* ActExit = nullptr;
    QAction* ActAbout = nullptr;
    QAction* ActUndo = nullptr;
    QAction* ActFace = nullptr;
    QAction* ActBackground = nullptr;
    QAction* ActMusic = nullptr;
    QTimer Timer1;
    FaceNameList FaceNames = FaceNameList::BuiltIn();
    HighScoreTable HighScores{};
    // This game's own changes to HighScores since the file was last read.
    HighScoreChanges HighScoreChanged;
    int FaceIndex = 0;
    QStringList SoundFiles;
    QStringList MusicFiles;
    QStringList BackgroundFiles;
    QString LoadFileName; // the Load dialog's file name
    QString SaveFileName; // the Save dialog's file name

    QLabel* StatusLine() const { return txtStatus_; }
    QLabel* LevelDisplay() const { return txtLevel_; }
    QLabel* ScoreDisplay() const { return txtScore_; }
    QProgressBar* Gauge() const { return Gauge1_; }
    QWidget* BoardPanel() const { return PnlScreen_; }
    QLabel* BackgroundImage() const { return ImgGame_; }
    BoardCursor& Cursor() const { return *boardCursor_; }

    // Game commands, as their actions run them.
    void ActStartExecute();
    void ActSuicideExecute();
    void ActUndoExecute();
    void ActHintExecute();
    void ActLoadExecute();
    void ActLoadAccept(const QString& path);
    // Opens the saved game at `file` (the path's bytes, as the command line
    // gave them) as Load does once the file is chosen: the same question,
    // checks, messages and "Game Loaded". The game named on the command
    // line is opened this way.
    void OpenSavedGame(const std::string& file);
    void ActSaveAsExecute();
    void ActSaveAsAccept(const QString& path);
    void ActFastMovementExecute();
    void ActHighScoresExecute();
    void ActFaceExecute();
    void ActAboutExecute();
    void ActSoundExecute();
    void ActMusicExecute();
    void ActBackgroundExecute();
    void MediaPlayer1Notify(bool endedNormally);
    sound::MusicPlayer& MediaPlayer1() { return music_; }
    sound::AudioDevice& SoundDevice() { return audio_; }
    void GameItem11Click(CellImage* cell);
    void CellDragStarted(CellImage* from);
    void CellDragReleased(CellImage* from, QPoint point);
    void Timer1Timer();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FormCreate();
    void BuildCaption();
    void BuildStatusAndBoard();
    void BuildDisplays();
    void BuildActions();
    void BuildToolBarAndOptions();
    static QString ZdlFilter();
    QAction* MakeAction(const QString& caption, const QString& hint, const QKeySequence& shortcut,
                        int image, bool enabled);
    bool FormCloseQuery();
    void FormClose();
    SettingsValues CurrentSettings() const;
    void ReadSettings();
    void KeepOnScreen();
    void SaveSettings();
    void ReadHighScoresAtStart();
    void OfferHighScore();
    void LoadChosenFile(const QString& path);
    // Load once the file is known: `path` as the player reads it, `file` its bytes.
    void LoadSavedGame(const QString& path, const std::string& file);
    // Arms audioRest_.
    void LookForSilenceLater();
    void RestSilentAudio();
    // Loads the faces on screen again, and the picture, for the window's
    // present device pixel ratio when it changed since they were made.
    void FollowDevicePixelRatio();

    // The titles the status line and the displays are read with.
    //: What the screen reader calls the status line.
    static constexpr const char* StatusTitle = QT_TR_NOOP("Status");
    static constexpr const char* LevelTitle = QT_TR_NOOP("Level");
    static constexpr const char* ScoreTitle = QT_TR_NOOP("Score");

    GameFiles files_;
    // The audio device outlives the effects and the music player.
    sound::AudioDevice audio_;
    sound::SoundEffects effects_{audio_};
    sound::MusicPlayer music_{audio_};
    // Runs as the effect sounding ends, and a second after a sound started
    // while a game runs or music plays; rests the device when all is silent.
    QTimer audioRest_;
    // The system beep is the effects' tone while the window lives.
    platform::BeepSound beepSound_{[this] {
        effects_.Beep();
        LookForSilenceLater();
    }};
    // Timer1's interval before Fast Movement halved it.
    int intervalBeforeFast_ = std::numeric_limits<int>::max();
    QEventLoop* exitSoundLoop_ = nullptr; // while the exit sound plays on
    bool closeDeferred_ = false; // a close request waits for the turn's end
    UnwritableFiles unwritable_;
    Game game_{*this};
    std::vector<QPixmap> ilItem;
    std::array<CellImage*, CellCount> cells_{};
    const KindNameTable* kindNames_ = &KindNamesOf({}); // of the face set on screen
    QString shownFace_; // the name of the face set on screen, empty before one loaded
    int faceDevicePixels_ = 0; // across each face on screen, as loaded
    BoardCursor* boardCursor_ = nullptr;

    QFrame* Bevel2_ = nullptr;
    QFrame* PnlCaption_ = nullptr;
    QLabel* txtStatus_ = nullptr;
    QFrame* PnlScreen_ = nullptr;
    QLabel* ImgGame_ = nullptr;
    QLabel* txtLevel_ = nullptr;
    QLabel* txtScore_ = nullptr;
    ClickableLabel* PnlProgressTitle_ = nullptr;
    QProgressBar* Gauge1_ = nullptr;
    QFrame* PnlGame_ = nullptr;
    QFrame* PnlOptions_ = nullptr;

    bool dragging_ = false;
    QPoint dragOffset_;
    // Where the settings placed the window, kept as read where the window
    // system places windows itself (Wayland) and written back as it was.
    std::optional<QPoint> positionKept_;
};

} // namespace zandrel
