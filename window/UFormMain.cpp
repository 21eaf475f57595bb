// The main window's creation and layout, and its start-up and shut-down.

#include "window/UFormMain.h"

#include "window/CellAccessible.h"
#include "fileio/FileIO.h"
#include "window/Readout.h"

#include "window/ClickableLabel.h"
#include "window/DragSwap.h"
#include "window/GaugeBar.h"
#include "platform/HandlerGuard.h"
#include "platform/MediaLists.h"
#include "window/Pictures.h"
#include "window/SystemColours.h"
#include "dialogs/MirroredLayout.h"
#include "dialogs/UKestrum.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QUrl>

#include <utility>

namespace zandrel {

namespace {

// FormShow moves the window here before ReadSettings runs, so this is the position CurrentSettings
// hands over along with the other starting values.
constexpr int DesignedLeft = 191;
constexpr int DesignedTop = 105;
const QString Caption = QStringLiteral("Zandrel 2.0");
const QString ContactAddress = QString::fromLatin1(KestrumContactEmail);
const QString OwnershipNotice = QStringLiteral("\u00A9 2002-2003 ") + KestrumHolder;

// The size is in pixels because the layout is in fixed pixels too. On the status line it holds
// only until SetPointSize replaces it with a point size.
QFont Tahoma(int pixelHeight, bool bold = false) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void Paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    // A child widget does not fill its own background by default, so a Window colour would stay
    // unseen without this. Text roles need no fill.
    if (role == QPalette::Window)
        widget->setAutoFillBackground(true);
}

QFrame* LoweredPanel(QWidget* parent, const QRect& geometry, const QString& name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(geometry);
    return panel;
}

// A check box that shows and drives an auto-check action: it takes the
// action's caption, checked state and enabling.
QCheckBox* BoundCheckBox(QAction* action, QWidget* parent, const QRect& geometry,
                         const QString& name) {
    // The caption is copied once; only the checked state and the enabling are followed afterwards.
    auto* box = new QCheckBox(action->text(), parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setCursor(Qt::PointingHandCursor);
    box->setChecked(action->isChecked());
    box->setEnabled(action->isEnabled());
    // clicked comes from the user alone, not from setChecked, so the toggled connection below
    // cannot start this handler again.
    QObject::connect(box, &QCheckBox::clicked, action, [box, action] {
        // The click has already flipped the box, so it is first put back. With both off, a click
        // turns the box on, this line turns it off, trigger() turns the action on, and toggled
        // sets the box on again. If the action does not change, the box still agrees with it.
        box->setChecked(action->isChecked()); // the action decides
        action->trigger();
    });
    // Also carries changes made in code, such as ReadSettings restoring the options, to the box.
    // They emit no triggered signal, so no option handler runs for them.
    QObject::connect(action, &QAction::toggled, box, &QCheckBox::setChecked);
    QObject::connect(action, &QAction::enabledChanged, box, &QCheckBox::setEnabled);
    return box;
}

} // namespace

TFormMain::TFormMain(GameFiles files) : files_(std::move(files)) {
    setObjectName(QStringLiteral("FormMain"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowSystemMenuHint);
    setWindowTitle(Caption);
    setWindowIcon(ProgramIcon());
    setFixedSize(501, 446);
    setFont(Tahoma(11));
    Paint(this, QPalette::Window, colours::BtnFace());
    // Comes last because it builds on the lines above: BuildCaption draws windowIcon(), and the
    // bevel takes its size from rect().
    FormCreate();
}

TFormMain::~TFormMain() = default;

void TFormMain::FormCreate() {
    platform::SetApplicationTitle(Caption);
    SetAppTitle(Caption);
    FaceNames = FaceNameList::BuiltIn();
    const platform::MediaLists media = platform::LoadResourceLists(files_.ResourceHome);
    SoundFiles = media.SoundFiles;
    MusicFiles = media.MusicFiles;
    BackgroundFiles = media.BackgroundFiles;
    InstallCellAccessibility();

    Bevel2_ = new QFrame(this);
    Bevel2_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Bevel2_->setGeometry(rect());
    Bevel2_->setAttribute(Qt::WA_TransparentForMouseEvents);

    BuildCaption();
    BuildStatusAndBoard();
    BuildDisplays();
    BuildActions();
    BuildToolBarAndOptions();

    Timer1.setInterval(3000);
    connect(&Timer1, &QTimer::timeout, this,
            [this] { platform::Guarded([this] { Timer1Timer(); }); });
    audioRest_.setSingleShot(true);
    connect(&audioRest_, &QTimer::timeout, this, [this] { RestSilentAudio(); });
    for (CellImage* cell : cells_)
        cell->SetTag(-1);
    // The board keeps its columns: they are the game's, not the language's.
    MirrorForRightToLeft(*this, {PnlScreen_});
}

void TFormMain::BuildCaption() {
    PnlCaption_ = LoweredPanel(this, {10, 10, 481, 49}, QStringLiteral("PnlCaption"));
    Paint(PnlCaption_, QPalette::Window, colours::ActiveCaption());

    auto* icon = new QLabel(PnlCaption_);
    icon->setObjectName(QStringLiteral("Image2"));
    icon->setPixmap(windowIcon().pixmap(32, 32)); // drawn once, for the window
    icon->setGeometry(8, 8, 32, 32);
    icon->setAccessibleName(Caption);

    // Fixed boxes, wide enough for a wider font than Tahoma: nothing here
    // measures text, so the fonts load with the first paint, not before the
    // window appears.
    auto captionLabel = [this](const QString& name, const QString& text, const QRect& box,
                               bool bold) {
        auto* label = new ClickableLabel(text, PnlCaption_);
        label->setObjectName(name);
        label->setFont(Tahoma(11, bold));
        Paint(label, QPalette::WindowText, colours::CaptionText());
        label->setGeometry(box);
        return label;
    };
    captionLabel(QStringLiteral("Label1"), Caption, {48, 11, 180, 14}, true);
    // The boxes on this line must not meet: the notice ends at 48 + 184 = 232, the contact label
    // runs from 234 to 444, and the minimize button starts at 447.
    captionLabel(QStringLiteral("Label3"), OwnershipNotice, {48, 23, 184, 14}, false);
    ClickableLabel* contact = captionLabel(QStringLiteral("Label2"), "(" + ContactAddress + ")",
                                           {234, 23, 210, 14}, false);
    contact->setCursor(Qt::PointingHandCursor);
    connect(contact, &ClickableLabel::Clicked, this, [] {
        // A link the desktop cannot open does nothing visible.
        QDesktopServices::openUrl(QUrl("mailto:" + ContactAddress));
    });

    auto captionButton = [this](const QString& name, const QIcon& glyph, const QString& hint,
                                int left) {
        auto* button = new QToolButton(PnlCaption_);
        button->setObjectName(name);
        button->setIcon(glyph);
        button->setIconSize({14, 14});
        button->setToolTip(hint);
        button->setAutoRaise(false);
        // At 15 pixels wide, minimize ends at 462, one pixel before close at 463, which ends at
        // 478 inside the 481 pixel panel.
        button->setGeometry(left, 3, 15, 14);
        return button;
    };
    QToolButton* minimize = captionButton(QStringLiteral("BtnMinimize"), MinimizeGlyph(),
                                          tr("Minimize"), 447);
    // The button shows only a glyph, so a screen reader gets its name from the tooltip.
    minimize->setAccessibleName(minimize->toolTip());
    connect(minimize, &QToolButton::clicked, this, [this] { showMinimized(); });
    QToolButton* close =
        captionButton(QStringLiteral("BtnClose"), CloseGlyph(), tr("Close"), 463);
    close->setAccessibleName(close->toolTip());
    // Goes through closeEvent like any other close request, so it too waits for a running turn and
    // asks FormCloseQuery.
    connect(close, &QToolButton::clicked, this, [this] { this->close(); });
}

void TFormMain::BuildStatusAndBoard() {
    txtStatus_ = new QLabel(this);
    txtStatus_->setObjectName(QStringLiteral("txtStatus"));
    txtStatus_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    txtStatus_->setGeometry(10, 68, 336, 22);
    txtStatus_->setAlignment(Qt::AlignCenter);
    txtStatus_->setTextFormat(Qt::PlainText);
    txtStatus_->setFont(Tahoma(11, true));
    Paint(txtStatus_, QPalette::Window, colours::InfoBk());
    Paint(txtStatus_, QPalette::WindowText, colours::InfoText());

    PnlScreen_ = LoweredPanel(this, {10, 99, 336, 336}, QStringLiteral("PnlScreen"));
    Paint(PnlScreen_, QPalette::Window, colours::AppWorkSpace());
    PnlScreen_->setEnabled(false);
    //: What the screen reader calls the board of 8 by 8 cells.
    PnlScreen_->setAccessibleName(tr("Board"));

    ImgGame_ = new QLabel(PnlScreen_);
    ImgGame_->setObjectName(QStringLiteral("ImgGame"));
    ImgGame_->setGeometry(4, 4, 328, 328);
    ImgGame_->setAlignment(Qt::AlignCenter);
    ImgGame_->hide();

    for (int row = 1; row <= BoardSide; ++row)
        for (int column = 1; column <= BoardSide; ++column) {
            auto* cell = new CellImage(row, column, PnlScreen_);
            cell->setGeometry(CellMargin + CellPitch * (column - 1),
                              CellMargin + CellPitch * (row - 1), CellSize, CellSize);
            connect(cell, &CellImage::Clicked, this, [this](CellImage* clicked) {
                platform::Guarded([this, clicked] { GameItem11Click(clicked); });
            });
            connect(cell, &CellImage::DragStarted, this, &TFormMain::CellDragStarted);
            connect(cell, &CellImage::DragReleased, this, &TFormMain::CellDragReleased);
            cells_[CellIndex(row, column)] = cell;
        }
    boardCursor_ = new BoardCursor(PnlScreen_, cells_);
}

void TFormMain::BuildDisplays() {
    auto display = [this](const QString& panelName, const QString& title, int top) {
        QFrame* panel = LoweredPanel(this, {358, top, 133, 47}, panelName);
        auto* heading = new ClickableLabel(title, panel);
        // The name is more than a label for tests: the progress heading is found again below by
        // "PnlProgress" + "Title". Changing the suffix would make that search return null.
        heading->setObjectName(panelName + QStringLiteral("Title"));
        heading->setFrameStyle(QFrame::Panel | QFrame::Raised);
        heading->setAlignment(Qt::AlignCenter);
        // The heading covers 1 to 23 and the value below it 23 to 46, which leaves a one pixel
        // edge in the 47 pixel panel.
        heading->setGeometry(1, 1, 131, 22);
        heading->setFont(Tahoma(11, true));
        return panel;
    };
    auto value = [](QFrame* panel, const QString& name) {
        auto* label = new QLabel(panel);
        label->setObjectName(name);
        label->setGeometry(1, 23, 131, 23);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(Tahoma(13, true));
        Paint(label, QPalette::Window, colours::Highlight());
        Paint(label, QPalette::WindowText, colours::HighlightText());
        return label;
    };
    txtLevel_ = value(display(QStringLiteral("PnlLevel"), tr(LevelTitle), 68),
                      QStringLiteral("txtLevel"));
    txtScore_ = value(display(QStringLiteral("PnlScore"), tr(ScoreTitle), 124),
                      QStringLiteral("txtScore"));

    //: Heading of the gauge that fills as the level's swaps are made.
    const QString progressTitle = tr("Progress");
    QFrame* progress = display(QStringLiteral("PnlProgress"), progressTitle, 180);
    Paint(progress, QPalette::Window, colours::Highlight());
    PnlProgressTitle_ = progress->findChild<ClickableLabel*>(QStringLiteral("PnlProgressTitle"));
    // Children inherit the colours set on their parent, so the heading gets its own here and does
    // not take on the panel's highlight.
    Paint(PnlProgressTitle_, QPalette::Window, colours::BtnFace());
    // The hidden reset of the high scores.
    connect(PnlProgressTitle_, &ClickableLabel::DoubleClicked, this, [this] {
        // SaveSettings passes the table and the record of its changes together to
        // SaveSharedHighScores, so the two are reset as a pair.
        ResetHighScores(HighScores);
        HighScoreChanged.Reset();
    });
    Gauge1_ = new GaugeBar(colours::Highlight(), colours::HighlightText(), progress);
    Gauge1_->setObjectName(QStringLiteral("Gauge1"));
    Gauge1_->setGeometry(4, 28, 123, 13);
    // ShowGauge uses the same limit: below GaugeMax the music is set to repeat, at GaugeMax it is
    // not.
    Gauge1_->setRange(0, GaugeMax);
    Gauge1_->setValue(0);
    Gauge1_->setAccessibleName(progressTitle);

    //: Heading of the panel with the game's command buttons.
    PnlGame_ = display(QStringLiteral("PnlGame"), tr("Game"), 236);
    // Stretches the common 47 pixel panel. Game now runs from 236 to 313, which keeps the 9 pixel
    // gap before Options at 322.
    PnlGame_->resize(133, 77);
    //: Heading of the panel with the option check boxes.
    PnlOptions_ = display(QStringLiteral("PnlOptions"), tr("Options"), 322);
    // Ends at 322 + 113 = 435, level with the bottom of the board at 99 + 336.
    PnlOptions_->resize(133, 113);
}

QAction* TFormMain::MakeAction(const QString& caption, const QString& hint,
                               const QKeySequence& shortcut, int image, bool enabled) {
    auto* action = new QAction(caption, this);
    // Only the part before the "|" becomes the tooltip: "Exit|Quits the application" gives "Exit",
    // and a hint without a bar is used whole. With no hint, Qt derives the tooltip from the
    // caption.
    if (!hint.isEmpty())
        action->setToolTip(hint.section('|', 0, 0));
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    // The option actions pass -1, meaning no icon; 0 is a valid picture and belongs to Load.
    if (image >= 0)
        action->setIcon(MenuIcon(image));
    action->setEnabled(enabled);
    // A shortcut works only for an action that belongs to a widget. Adding it to the window makes
    // the keys work wherever the focus is in it.
    addAction(action);
    return action;
}

void TFormMain::BuildActions() {
    // Each command has a caption ("&" marks its access key) and a tooltip
    // for its tool-bar button.
    //: Command: start a new game.
    ActStart = MakeAction(tr("S&tart"), tr("Start", "tooltip"), Qt::Key_F2, 3, false);
    //: Command: give up the running game.
    ActSuicide = MakeAction(tr("Suicide"), tr("Suicide", "tooltip"), Qt::Key_F3, 10, true);
    ActLoad = MakeAction(tr("L&oad..."), tr("Load", "tooltip"), QKeySequence(Qt::CTRL | Qt::Key_L),
                         0, false);
    ActSaveAs = MakeAction(tr("&Save..."), tr("Save", "tooltip"),
                           QKeySequence(Qt::CTRL | Qt::Key_S), 1, false);
    ActHint = MakeAction(tr("&Hint"), tr("Hint", "tooltip"), QKeySequence(Qt::CTRL | Qt::Key_F1),
                         4, false);
    //: Option check box: sound effects on or off.
    ActSound = MakeAction(tr("&Sound"), {}, {}, -1, false);
    //: Option check box: animations at double speed.
    ActFastMovement = MakeAction(tr("F&ast Movement"), {}, {}, -1, false);
    ActHighScores = MakeAction(tr("High Scores"), tr("High Scores", "tooltip"), Qt::Key_F4, 6, false);
    //: Tooltip before the "|"; a longer hint after it. Keep the "|".
    const QString exitHint = tr("Exit|Quits the application", "tooltip");
    ActExit = MakeAction(tr("E&xit"), exitHint, {}, 7, false);
    ActAbout = MakeAction(tr("&About"), tr("About", "tooltip"), {}, 9, false);
    //: Command: take back the last swap.
    ActUndo = MakeAction(tr("&Undo"), tr("Undo", "tooltip"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                         11, true);
    //: Command: choose the face, i.e. the set of item pictures (a theme), not a person's face.
    ActFace = MakeAction(tr("Face"), tr("Face", "tooltip"), {}, 12, true);
    //: Option check box: background picture behind the board on or off.
    ActBackground = MakeAction(tr("&Background"), {}, {}, -1, true);
    //: Option check box: music on or off.
    ActMusic = MakeAction(tr("&Music"), {}, {}, -1, true);
    for (QAction* option : {ActSound, ActFastMovement, ActBackground, ActMusic})
        option->setCheckable(true);
    ActSound->setChecked(true);
    ActBackground->setChecked(true);
    ActMusic->setChecked(true);

    auto run = [this](QAction* action, void (TFormMain::*handler)()) {
        connect(action, &QAction::triggered, this,
                [this, handler] { platform::Guarded([this, handler] { (this->*handler)(); }); });
    };
    run(ActStart, &TFormMain::ActStartExecute);
    run(ActSuicide, &TFormMain::ActSuicideExecute);
    run(ActLoad, &TFormMain::ActLoadExecute);
    run(ActSaveAs, &TFormMain::ActSaveAsExecute);
    run(ActHint, &TFormMain::ActHintExecute);
    run(ActUndo, &TFormMain::ActUndoExecute);
    run(ActFastMovement, &TFormMain::ActFastMovementExecute);
    run(ActHighScores, &TFormMain::ActHighScoresExecute);
    run(ActFace, &TFormMain::ActFaceExecute);
    run(ActAbout, &TFormMain::ActAboutExecute);
    run(ActSound, &TFormMain::ActSoundExecute);
    run(ActMusic, &TFormMain::ActMusicExecute);
    run(ActBackground, &TFormMain::ActBackgroundExecute);
    connect(&music_, &sound::MusicPlayer::Notify, this, [this](bool endedNormally) {
        platform::Guarded([this, endedNormally] { MediaPlayer1Notify(endedNormally); });
    });
    connect(ActExit, &QAction::triggered, this, [this] { close(); });
}

void TFormMain::BuildToolBarAndOptions() {
    auto* toolBar = new QWidget(PnlGame_);
    toolBar->setObjectName(QStringLiteral("ActionToolBar2"));
    toolBar->setGeometry(1, 23, 131, 52);
    toolBar->setCursor(Qt::PointingHandCursor);
    Paint(toolBar, QPalette::Window, colours::ToolBarFace());
    auto* grid = new QGridLayout(toolBar);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    const QAction* items[] = {ActStart, ActSuicide, ActHighScores, ActLoad,  ActSaveAs,
                              ActUndo,  ActHint,    ActFace,       ActAbout, ActExit};
    int position = 0;
    for (const QAction* action : items) {
        auto* button = new QToolButton(toolBar);
        // The button takes icon, tooltip and enabling from the action and follows later changes,
        // so UpdateControls need not know the buttons.
        button->setDefaultAction(const_cast<QAction*>(action));
        button->setAutoRaise(true);
        button->setIconSize({16, 16});
        button->setFixedSize(26, 26);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // Five to a row: position 4 is the last in the first row, and position 7, Face, goes to
        // row 1, column 2. Two rows of 26 pixels fill the bar's height of 52, so an eleventh
        // button would need a taller bar.
        grid->addWidget(button, position / 5, position % 5);
        ++position;
    }

    // Wider than designed, so a font wider than Tahoma never cuts a caption.
    BoundCheckBox(ActFastMovement, PnlOptions_, {8, 28, 120, 17}, QStringLiteral("cbFastMovement"));
    // The boxes stand 20 pixels apart, and the last ends at 88 + 17 = 105, inside the 113 pixel
    // panel.
    BoundCheckBox(ActBackground, PnlOptions_, {8, 48, 120, 17}, QStringLiteral("cbBackground"));
    BoundCheckBox(ActSound, PnlOptions_, {8, 68, 120, 17}, QStringLiteral("cbSound"));
    BoundCheckBox(ActMusic, PnlOptions_, {8, 88, 120, 17}, QStringLiteral("CheckBox1"));
}

void TFormMain::FormShow() {
    move(DesignedLeft, DesignedTop);
    platform::Guarded([this] {
        ProcessMessages();
        // The sound libraries load and the device connects on the device's
        // own thread while the window paints; the start-up sound below waits
        // for it a moment in the mixer.
        audio_.Want();
        LookForSilenceLater();
        // Drawing the board lets events in: a command pressed meanwhile must
        // not start a game that the rest of the setting up would clear.
        game_.RunCommand([this] {
            for (QAction* action : {ActStart, ActBackground, ActSound, ActFastMovement,
                                    ActHighScores, ActLoad, ActExit, ActAbout})
                action->setEnabled(true);
            ReadSettings();
            PlaySnd(Sound::Startup, false);
            ReadHighScoresAtStart();
            if (ActFastMovement->isChecked())
                ActFastMovementExecute();
            LoadChosenFace();
            game_.ClearBoard();
            UpdateControls();
            ShowReadout(txtLevel_, LevelTitle, {});
            ShowReadout(txtScore_, ScoreTitle, {});
        });
    });
}

// A high-score file that cannot be read is told with its name; the window
// still sets itself up, so the game can be played.
void TFormMain::ReadHighScoresAtStart() {
    try {
        LoadHighScores(files_.HighScoreFile, HighScores);
    } catch (const FileError& error) {
        platform::ShowErrorBox(tr("The high scores could not be read from \"%1\": %2.")
                                   .arg(platform::PathInText(files_.HighScoreFile),
                                        platform::TranslatedError(QString::fromUtf8(error.what()))));
    }
}

void TFormMain::closeEvent(QCloseEvent* event) {
    // The first close has already been through the query and FormClose, so neither runs again;
    // ending the loop cuts the wait for the sound short.
    if (exitSoundLoop_ != nullptr) { // closed again while the exit sound plays
        exitSoundLoop_->quit();
        event->accept();
        return;
    }
    // A turn or a command (a load, a level's report) runs to its end before
    // the window may close; the request is answered as soon as it has.
    if (game_.Busy()) {
        // Only noted here. The cell clicks, the commands and FormShow call CloseIfDeferred when
        // they finish, and that closes the window.
        closeDeferred_ = true;
        event->ignore();
        return;
    }
    // Starts as true so that a query which fails before it answers does not keep the window open.
    bool canClose = true;
    platform::Guarded([&] { canClose = FormCloseQuery(); });
    if (!canClose) {
        event->ignore();
        return;
    }
    // Runs only once the close is certain, since a refusal has already returned above.
    platform::Guarded([this] { FormClose(); });
    event->accept();
}

// Every turn and command ends here, whichever handler began it, so a close
// asked meanwhile is answered now.
void TFormMain::StepEnded() {
    if (!closeDeferred_)
        return;
    closeDeferred_ = false;
    close();
}

} // namespace zandrel
