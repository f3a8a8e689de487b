// The one mouse cursor of the client. Areas of the game window enter and
// leave cursor regions and tell each region which cursor a left click there
// stands for; fixed states (a drag, lens help, resizing, a link, an openable
// object) override the regions. The choice is shown as the application's
// override cursor and refreshed every 60 ms, which also runs the animation.
#pragma once

#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtGlobal>

#include <map>
#include <memory>
#include <vector>

class QQmlEngine;

namespace shared {
class IClockService;
}

namespace orvan::config {
class TClientOptions;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TMouseCursorController : public QObject
{
    Q_OBJECT

public:
    // Where the mouse is; 0 (NONE) is the top of an empty region stack.
    enum class EMouseCursorRegion : qint32 {
        NONE = 0,
        MAP_WINDOW = 1,
        BATTLE_LIST = 2,
        CONTAINER = 3,
        CONTAINER_NO_DROP = 4,
        MINIMAP = 5,
        TUTORIAL_OVERLAY = 6,
        CYCLOPEDIA_MAP = 7,
    };
    Q_ENUM(EMouseCursorRegion)

    enum class EMouseCursorKind : qint32 {
        ATTACK = 0,
        CROSSHAIR = 1,
        CROSSHAIR_REJECT = 2,
        DEFAULT = 3,
        DEFAULT_REJECT = 4,
        LOOK = 5,
        OPEN = 6,
        REJECT = 7,
        RESIZE_HORIZONTAL = 8,
        RESIZE_VERTICAL = 9,
        TALK = 10,
        USE = 11,
        WALK = 12,
        LENS_HELP = 13,
        POINTING_HAND = 14,
        QUICK_LOOT = 15,
    };
    Q_ENUM(EMouseCursorKind)

    static constexpr int refreshIntervalMilliseconds = 60;
    // Width of one frame of an animated strip at normal size.
    static constexpr int frameSize = 32;

    // Loads the cursors, publishes itself as the root context property
    // "orvanMouseCursorController" of the engine (none without an engine),
    // follows the options' cursor settings and starts the refresh timer.
    // Without a clock the system's real-time clock is used.
    TMouseCursorController(QQmlEngine* pEngine, std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                           std::shared_ptr<::shared::IClockService> pClock = nullptr, QObject* pParent = nullptr);
    ~TMouseCursorController() override;

    // The process-wide controller; null until the client object sets one.
    // Callers that find none do nothing.
    static std::shared_ptr<TMouseCursorController> instance();
    static void setInstance(std::shared_ptr<TMouseCursorController> pController);

    // Every invokable updates the cursor afterwards.
    Q_INVOKABLE void setResizeHorizontal(bool enabled);
    Q_INVOKABLE void setResizeVertical(bool enabled);
    Q_INVOKABLE void setPointingHand(bool enabled);
    Q_INVOKABLE void setOpenContainer(bool enabled);
    // Clears lens help, drag, both resize states, pointing hand and open
    // container.
    Q_INVOKABLE void setDefaultCursor();
    Q_INVOKABLE void onEnterRegion(orvan::gamewindow::TMouseCursorController::EMouseCursorRegion region);
    Q_INVOKABLE void onExitRegion(orvan::gamewindow::TMouseCursorController::EMouseCursorRegion region);
    Q_INVOKABLE void onMapWindowEntered();
    Q_INVOKABLE void onMapWindowExited();
    Q_INVOKABLE void onBattleListEntered();
    Q_INVOKABLE void onBattleListExited();
    Q_INVOKABLE void onContainerEntered();
    Q_INVOKABLE void onContainerExited();
    Q_INVOKABLE void onContainerNoDropEntered();
    Q_INVOKABLE void onContainerNoDropExited();
    Q_INVOKABLE void onMinimapEntered();
    Q_INVOKABLE void onMinimapExited();
    Q_INVOKABLE void onTutorialOverlayEntered();
    Q_INVOKABLE void onTutorialOverlayExited();
    Q_INVOKABLE void onCyclopediaMapEntered();
    Q_INVOKABLE void onCyclopediaMapExited();

    // Stores the kind a region wants (replacing an earlier one); the caller
    // then updates the cursor or enters the region.
    void setRegionCursor(EMouseCursorRegion region, EMouseCursorKind kind);
    // Each followed by updateCursor.
    void setDragInProgress(bool enabled);
    void setLensHelpActive(bool enabled);
    // Only a platform whose client draws its own window frame sets this; on
    // Linux the window manager draws it and the flag stays false.
    void setMouseOverWindowFrame(bool over);
    // Chooses the cursor and shows it as the application's override cursor.
    void updateCursor();

    // The kind that a left click running the action stands for; a smart
    // click stands for its inner action; DEFAULT without an action.
    static EMouseCursorKind cursorShapeForGameAction(const std::shared_ptr<orvan::input::IGameAction>& pAction);

    // The state, for the areas and for tests.
    [[nodiscard]] EMouseCursorRegion topRegion() const;
    [[nodiscard]] const std::vector<EMouseCursorRegion>& regionStack() const { return m_RegionStack; }
    [[nodiscard]] bool lenshelpMode() const { return m_bLensHelp; }
    [[nodiscard]] bool isDragInProgress() const { return m_bDragInProgress; }
    [[nodiscard]] bool isPointingHand() const { return m_bPointingHand; }
    // The kind and frame chosen by the last updateCursor (DEFAULT and 0
    // before the first; unchanged while over the window frame).
    [[nodiscard]] EMouseCursorKind currentKind() const { return m_CurrentKind; }
    [[nodiscard]] int currentFrameIndex() const { return m_CurrentFrameIndex; }
    // The loaded frames of a kind (empty when its image could not be read)
    // and its animation speed (0 for a single image).
    [[nodiscard]] std::vector<QCursor> cursorFrames(EMouseCursorKind kind) const;
    [[nodiscard]] int framesPerSecond(EMouseCursorKind kind) const;

public slots:
    // Reloads the cursors after a change of the cursor options.
    void onOptionsChanged();

private:
    struct TCursorFrames
    {
        std::vector<QCursor> frames;
        int framesPerSecond = 0;
    };

    void loadCursors();
    void loadCursorImage(EMouseCursorKind kind, int scale);
    void enterRegion(EMouseCursorRegion region);
    void exitRegion(EMouseCursorRegion region);
    EMouseCursorKind chooseKind() const;
    void showCursor(const QCursor& cursor);
    void onRefreshTimer();

    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    QTimer m_RefreshTimer;
    std::vector<EMouseCursorRegion> m_RegionStack;
    std::map<EMouseCursorRegion, EMouseCursorKind> m_RegionCursors;
    std::map<EMouseCursorKind, TCursorFrames> m_CursorFrames;
    bool m_bLensHelp = false;
    bool m_bDragInProgress = false;
    bool m_bResizeHorizontal = false;
    bool m_bResizeVertical = false;
    bool m_bPointingHand = false;
    bool m_bOpenContainer = false;
    bool m_bMouseOverWindowFrame = false;

    std::shared_ptr<::shared::IClockService> m_pClock;
    QPointer<QQmlEngine> m_pEngine;
    // Whether the override cursor on the application's stack is ours, so
    // that the destructor takes back only what it pushed.
    bool m_bOwnsOverrideCursor = false;
    EMouseCursorKind m_CurrentKind = EMouseCursorKind::DEFAULT;
    int m_CurrentFrameIndex = 0;
    QCursor m_FallbackCursor{Qt::ArrowCursor};
};

using EMouseCursorRegion = TMouseCursorController::EMouseCursorRegion;
using EMouseCursorKind = TMouseCursorController::EMouseCursorKind;

} // namespace orvan::gamewindow
