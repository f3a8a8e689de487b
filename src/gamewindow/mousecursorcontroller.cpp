/*
 * Decides which mouse cursor the application shows and installs it as Qt's override cursor. State
 * flags and a stack of the regions the pointer has entered feed chooseKind(); updateCursor() turns
 * the chosen kind into one of the frames made by loadCursors() and hands it to showCursor().
 * Entering or leaving a region and setting a flag lead there directly, and a timer repeats the
 * update, which moves animations on and picks up kinds set by setRegionCursor(). Over the window
 * frame the override is withdrawn instead. The client options choose between system shapes and
 * images, and a change of them rebuilds all frames.
 */
#include "gamewindow/mousecursorcontroller.h"

#include "config/clientoptions.h"
#include "gamewindow/gamewindowlogging.h"
#include "input/gameaction.h"
#include "input/objectgameactions.h"
#include "shared/clock/clockservice.h"
#include "shared/names/qmlcontextnames.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>
#include <array>
#include <exception>

namespace orvan::gamewindow {

namespace {

// How one cursor kind is made, either from its image or from a system shape. The hot spot is given
// in pixels of the unscaled image.
struct TCursorKindInfo
{
    EMouseCursorKind kind;
    const char* image;
    int hotSpotX;
    int hotSpotY;
    // Zero marks an image that is used whole as a single frame; any other rate means a horizontal
    // strip of square frames.
    int framesPerSecond;
    // Drawn from the image only while animated cursors are on; a copy of
    // the default arrow otherwise.
    bool animatedOnly;
    // Used for every kind when the system cursor option is on; the image is not read then.
    Qt::CursorShape systemShape;
};

// clang-format off
const std::array<TCursorKindInfo, 16> cursorKindInfos{{
    {EMouseCursorKind::ATTACK, ":/cursors/cursor-attack.png", 0, 0, 10, true, Qt::ArrowCursor},
    {EMouseCursorKind::CROSSHAIR, ":/cursors/cursor-crosshair.png", 9, 9, 0, false, Qt::CrossCursor},
    {EMouseCursorKind::CROSSHAIR_REJECT, ":/cursors/cursor-crosshair-reject.png", 9, 9, 0, false, Qt::ForbiddenCursor},
    {EMouseCursorKind::DEFAULT, ":/cursors/cursor-default.png", 0, 0, 0, false, Qt::ArrowCursor},
    {EMouseCursorKind::DEFAULT_REJECT, ":/cursors/cursor-default-reject.png", 0, 0, 0, false, Qt::ForbiddenCursor},
    {EMouseCursorKind::LOOK, ":/cursors/cursor-look.png", 0, 0, 6, true, Qt::WhatsThisCursor},
    {EMouseCursorKind::OPEN, ":/cursors/cursor-open.png", 0, 0, 8, true, Qt::OpenHandCursor},
    {EMouseCursorKind::REJECT, ":/cursors/cursor-reject.png", 0, 0, 0, false, Qt::ForbiddenCursor},
    {EMouseCursorKind::RESIZE_HORIZONTAL, ":/cursors/cursor-resize-horizontal.png", 9, 4, 0, false, Qt::SizeHorCursor},
    {EMouseCursorKind::RESIZE_VERTICAL, ":/cursors/cursor-resize-vertical.png", 4, 9, 0, false, Qt::SizeVerCursor},
    {EMouseCursorKind::TALK, ":/cursors/cursor-talk.png", 0, 0, 6, true, Qt::ArrowCursor},
    {EMouseCursorKind::USE, ":/cursors/cursor-use.png", 0, 0, 8, true, Qt::OpenHandCursor},
    {EMouseCursorKind::WALK, ":/cursors/cursor-walk.png", 0, 0, 10, true, Qt::ArrowCursor},
    {EMouseCursorKind::LENS_HELP, ":/cursors/cursor-lenshelp.png", 6, 6, 0, false, Qt::WhatsThisCursor},
    {EMouseCursorKind::POINTING_HAND, ":/cursors/cursor-pointinghand.png", 0, 0, 0, false, Qt::PointingHandCursor},
    {EMouseCursorKind::QUICK_LOOT, ":/cursors/cursor-quick-loot.png", 0, 0, 10, true, Qt::OpenHandCursor},
}};
// clang-format on

const TCursorKindInfo& kindInfo(EMouseCursorKind kind)
{
    // The enum's number is the index, so the rows have to stay in the order of EMouseCursorKind. A
    // kind added to the enum without a row makes at() throw std::out_of_range.
    return cursorKindInfos.at(static_cast<std::size_t>(kind));
}

std::shared_ptr<TMouseCursorController>& processInstance()
{
    // Created on first use, so it does not depend on the order in which static objects of
    // different source files are set up.
    static std::shared_ptr<TMouseCursorController> pInstance;
    return pInstance;
}

const QString contextPropertyName = QString::fromLatin1(orvan::shared::qmlMouseCursorController);

} // namespace

// The engine, the options and the clock may each be null. Without an engine no context property is
// set, without options the animated images are used at normal size, and without a clock the
// controller makes its own.
TMouseCursorController::TMouseCursorController(QQmlEngine* pEngine,
                                               std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                                               std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : QObject(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClock(pClock ? std::move(pClock) : std::make_shared<::shared::TClockService>())
    , m_pEngine(pEngine)
{
    // Comes before the timer starts and before pages can reach the controller, so the first update
    // already finds frames.
    loadCursors();
    if (m_pEngine)
        m_pEngine->rootContext()->setContextProperty(contextPropertyName, this);
    if (m_pClientOptions)
        connect(m_pClientOptions.get(), &orvan::config::TClientOptions::mouseCursorControllerOptionsChanged, this,
                &TMouseCursorController::onOptionsChanged);
    m_RefreshTimer.setInterval(refreshIntervalMilliseconds);
    connect(&m_RefreshTimer, &QTimer::timeout, this, &TMouseCursorController::onRefreshTimer);
    m_RefreshTimer.start();
}

TMouseCursorController::~TMouseCursorController()
{
    m_RefreshTimer.stop();
    // Pages still loaded must not reach a destroyed controller.
    if (m_pEngine && m_pEngine->rootContext()->contextProperty(contextPropertyName).value<QObject*>() == this)
        m_pEngine->rootContext()->setContextProperty(contextPropertyName, nullptr);
    // An override cursor installed by other code is left in place; only one that showCursor()
    // pushed itself is taken back.
    if (m_bOwnsOverrideCursor && QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

std::shared_ptr<TMouseCursorController> TMouseCursorController::instance()
{
    return processInstance();
}

// The process shares ownership of the controller. Replacing it, or passing null, gives up the
// former one, which is destroyed here if nobody else holds it.
void TMouseCursorController::setInstance(std::shared_ptr<TMouseCursorController> pController)
{
    processInstance() = std::move(pController);
}

// The flags are independent of each other and may be on together; chooseKind() settles which one
// shows. Clearing this one therefore uncovers whatever else is still active.
void TMouseCursorController::setResizeHorizontal(bool enabled)
{
    m_bResizeHorizontal = enabled;
    updateCursor();
}

void TMouseCursorController::setResizeVertical(bool enabled)
{
    m_bResizeVertical = enabled;
    updateCursor();
}

void TMouseCursorController::setPointingHand(bool enabled)
{
    m_bPointingHand = enabled;
    updateCursor();
}

void TMouseCursorController::setOpenContainer(bool enabled)
{
    m_bOpenContainer = enabled;
    updateCursor();
}

// Resets the flags only. The region stack stays, so over a region with a cursor of its own that
// cursor appears and not the default arrow.
void TMouseCursorController::setDefaultCursor()
{
    m_bLensHelp = false;
    m_bDragInProgress = false;
    m_bResizeHorizontal = false;
    m_bResizeVertical = false;
    m_bPointingHand = false;
    m_bOpenContainer = false;
    updateCursor();
}

void TMouseCursorController::onEnterRegion(EMouseCursorRegion region)
{
    enterRegion(region);
}

void TMouseCursorController::onExitRegion(EMouseCursorRegion region)
{
    exitRegion(region);
}

// This and the following slots do the same as onEnterRegion() and onExitRegion() for one fixed
// region each, for callers that pass no argument.
void TMouseCursorController::onMapWindowEntered()
{
    enterRegion(EMouseCursorRegion::MAP_WINDOW);
}

void TMouseCursorController::onMapWindowExited()
{
    exitRegion(EMouseCursorRegion::MAP_WINDOW);
}

void TMouseCursorController::onBattleListEntered()
{
    enterRegion(EMouseCursorRegion::BATTLE_LIST);
}

void TMouseCursorController::onBattleListExited()
{
    exitRegion(EMouseCursorRegion::BATTLE_LIST);
}

void TMouseCursorController::onContainerEntered()
{
    enterRegion(EMouseCursorRegion::CONTAINER);
}

void TMouseCursorController::onContainerExited()
{
    exitRegion(EMouseCursorRegion::CONTAINER);
}

void TMouseCursorController::onContainerNoDropEntered()
{
    enterRegion(EMouseCursorRegion::CONTAINER_NO_DROP);
}

void TMouseCursorController::onContainerNoDropExited()
{
    exitRegion(EMouseCursorRegion::CONTAINER_NO_DROP);
}

void TMouseCursorController::onMinimapEntered()
{
    enterRegion(EMouseCursorRegion::MINIMAP);
}

void TMouseCursorController::onMinimapExited()
{
    exitRegion(EMouseCursorRegion::MINIMAP);
}

void TMouseCursorController::onTutorialOverlayEntered()
{
    enterRegion(EMouseCursorRegion::TUTORIAL_OVERLAY);
}

void TMouseCursorController::onTutorialOverlayExited()
{
    exitRegion(EMouseCursorRegion::TUTORIAL_OVERLAY);
}

void TMouseCursorController::onCyclopediaMapEntered()
{
    enterRegion(EMouseCursorRegion::CYCLOPEDIA_MAP);
}

void TMouseCursorController::onCyclopediaMapExited()
{
    exitRegion(EMouseCursorRegion::CYCLOPEDIA_MAP);
}

// Only remembered here: the next refresh shows it, and only if the region is then on top of the
// stack. A kind set for NONE applies while no region is entered.
void TMouseCursorController::setRegionCursor(EMouseCursorRegion region, EMouseCursorKind kind)
{
    m_RegionCursors[region] = kind;
}

void TMouseCursorController::setDragInProgress(bool enabled)
{
    m_bDragInProgress = enabled;
    updateCursor();
}

void TMouseCursorController::setLensHelpActive(bool enabled)
{
    m_bLensHelp = enabled;
    updateCursor();
}

// Reporting the same state again does nothing. When the pointer leaves the frame, the update
// installs the override again.
void TMouseCursorController::setMouseOverWindowFrame(bool over)
{
    if (m_bMouseOverWindowFrame == over)
        return;
    m_bMouseOverWindowFrame = over;
    updateCursor();
}

void TMouseCursorController::updateCursor()
{
    if (m_bMouseOverWindowFrame) {
        // The system shows its own frame cursors only without an override.
        if (QGuiApplication::overrideCursor()) {
            QGuiApplication::restoreOverrideCursor();
            m_bOwnsOverrideCursor = false;
        }
        // Flags and regions are still recorded while the pointer is over the frame, so the first
        // update after leaving it chooses from the current state.
        return;
    }
    m_CurrentKind = chooseKind();
    m_CurrentFrameIndex = 0;
    const auto found = m_CursorFrames.find(m_CurrentKind);
    // A kind has no frames if its image could not be read or was too narrow for one frame.
    if (found == m_CursorFrames.end() || found->second.frames.empty()) {
        showCursor(m_FallbackCursor);
        return;
    }
    const TCursorFrames& cursorFrames = found->second;
    const auto frameCount = static_cast<qint64>(cursorFrames.frames.size());
    if (frameCount > 1 && cursorFrames.framesPerSecond > 0) {
        // With 10 frames per second, 8 frames and a clock at 1250 milliseconds this gives 12500 /
        // 1000 = 12, and 12 % 8 = frame 4. The product is formed in 64 bits because the
        // milliseconds of a wall clock do not fit into 32.
        const qint64 nowMilliseconds = m_pClock->getMilliseconds();
        // The frame follows the wall clock, so every cursor steps in time.
        qint64 frame = (static_cast<qint64>(cursorFrames.framesPerSecond) * nowMilliseconds / 1000) % frameCount;
        // The remainder takes the sign of the clock value: at -300 milliseconds the example gives
        // -3, which becomes frame 5 and so a valid index.
        if (frame < 0)
            frame += frameCount;
        m_CurrentFrameIndex = static_cast<int>(frame);
    }
    showCursor(cursorFrames.frames[static_cast<std::size_t>(m_CurrentFrameIndex)]);
}

// Maps the number of an action's type to the cursor that announces it. A smart click has no cursor
// of its own; the loop goes on with the action it wraps. No action, an unlisted type and a chain
// of more than 16 steps all end at the default cursor.
EMouseCursorKind
TMouseCursorController::cursorShapeForGameAction(const std::shared_ptr<orvan::input::IGameAction>& pAction)
{
    // A smart click may wrap another smart click; a cycle would be a
    // programming error, so the depth is bounded rather than trusted.
    std::shared_ptr<orvan::input::IGameAction> pCurrent = pAction;
    for (int depth = 0; pCurrent && depth < 16; ++depth) {
        switch (pCurrent->type()) {
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 20:
        case 21:
            return EMouseCursorKind::USE;
        case 9:
        case 10:
            return EMouseCursorKind::LOOK;
        case 12:
            return EMouseCursorKind::QUICK_LOOT;
        case 26:
        case 27:
            return EMouseCursorKind::OPEN;
        case 33:
        case 34:
            return EMouseCursorKind::ATTACK;
        case 39:
        case 77:
        case 78:
        case 79:
            return EMouseCursorKind::CROSSHAIR;
        case 41:
        case 164:
            return EMouseCursorKind::WALK;
        case 70:
            return EMouseCursorKind::TALK;
        case orvan::input::TGameActionSmartClick::fixedType: {
            const auto* pSmartClick = dynamic_cast<const orvan::input::TGameActionSmartClick*>(pCurrent.get());
            // The type number alone does not prove the class, so an action that reports this
            // number but is of another class ends here instead of being dereferenced.
            if (!pSmartClick)
                return EMouseCursorKind::DEFAULT;
            // The break leaves only the switch, and the loop then looks at the wrapped action. If
            // that is null, the loop ends and the default cursor is returned.
            pCurrent = pSmartClick->getWrappedAction();
            break;
        }
        default:
            return EMouseCursorKind::DEFAULT;
        }
    }
    return EMouseCursorKind::DEFAULT;
}

// The region entered last among those not yet left, or NONE when the stack is empty.
EMouseCursorRegion TMouseCursorController::topRegion() const
{
    return m_RegionStack.empty() ? EMouseCursorRegion::NONE : m_RegionStack.back();
}

// Returns a copy, so the caller's frames outlast a reload. A kind without an entry gives an empty
// list.
std::vector<QCursor> TMouseCursorController::cursorFrames(EMouseCursorKind kind) const
{
    const auto found = m_CursorFrames.find(kind);
    return found == m_CursorFrames.end() ? std::vector<QCursor>{} : found->second.frames;
}

int TMouseCursorController::framesPerSecond(EMouseCursorKind kind) const
{
    const auto found = m_CursorFrames.find(kind);
    return found == m_CursorFrames.end() ? 0 : found->second.framesPerSecond;
}

// The frames have to be rebuilt before the update, or the old cursor would stay until the next
// refresh. Qt does not support exceptions leaving a slot, so they end here. If the loading stops
// halfway, the kinds not reached have no frames and show the fallback cursor.
void TMouseCursorController::onOptionsChanged()
{
    try {
        loadCursors();
        updateCursor();
    } catch (const std::exception& error) {
        qCWarning(lcMouseCursor) << "Reloading the cursors after an options change failed:" << error.what();
    }
}

// Rebuilds the frames of all kinds from the three cursor options. The system cursor option
// overrides the other two: its shapes are neither enlarged nor animated.
void TMouseCursorController::loadCursors()
{
    m_CursorFrames.clear();
    const bool systemCursor =
        m_pClientOptions && m_pClientOptions->getBoolOption(orvan::config::EClientOption::mouseSystemCursor);
    // Without options animation is on, whereas the system cursor and the big cursor are off.
    const bool animatedCursor =
        !m_pClientOptions || m_pClientOptions->getBoolOption(orvan::config::EClientOption::mouseAnimatedCursor);
    const bool bigCursor =
        m_pClientOptions && m_pClientOptions->getBoolOption(orvan::config::EClientOption::mouseBigCursor);

    if (systemCursor) {
        // One frame at rate 0, so updateCursor() leaves the animation out and shows frame 0.
        for (const TCursorKindInfo& info : cursorKindInfos)
            m_CursorFrames[info.kind] = TCursorFrames{{QCursor(info.systemShape)}, 0};
        return;
    }
    const int scale = bigCursor ? 2 : 1;
    for (const TCursorKindInfo& info : cursorKindInfos) {
        if (!info.animatedOnly || animatedCursor)
            loadCursorImage(info.kind, scale);
    }
    if (!animatedCursor) {
        // The default arrow is not an animated kind, so the loop above has already loaded it. If
        // its image failed, the copy is empty and these kinds show the fallback cursor as well.
        const TCursorFrames defaultArrow = m_CursorFrames[EMouseCursorKind::DEFAULT];
        for (const TCursorKindInfo& info : cursorKindInfos) {
            if (info.animatedOnly)
                m_CursorFrames[info.kind] = defaultArrow;
        }
    }
}

void TMouseCursorController::loadCursorImage(EMouseCursorKind kind, int scale)
{
    const TCursorKindInfo& info = kindInfo(kind);
    TCursorFrames& cursorFrames = m_CursorFrames[kind];
    // Emptied before the image is read, so that a failure leaves a kind without frames.
    cursorFrames = TCursorFrames{};
    QPixmap pixmap(QString::fromLatin1(info.image));
    if (pixmap.isNull()) {
        // The kind stays without frames and shows the system arrow.
        qCWarning(lcMouseCursor) << "Cannot read the cursor image" << QString::fromLatin1(info.image);
        return;
    }
    // The fast transformation repeats pixels without blending them, which keeps the edges of the
    // drawn cursor sharp.
    if (scale != 1)
        pixmap = pixmap.scaled(pixmap.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The hot spot has to grow with the image or clicks would land beside the tip: the crosshair's
    // 9, 9 becomes 18, 18 at double size.
    const int hotSpotX = info.hotSpotX * scale;
    const int hotSpotY = info.hotSpotY * scale;
    if (info.framesPerSecond == 0) {
        cursorFrames.frames.emplace_back(pixmap, hotSpotX, hotSpotY);
        return;
    }
    const int side = frameSize * scale;
    // Cuts the strip from left to right. A rest narrower than a full frame is dropped, so a strip
    // three and a half sides wide gives three frames.
    for (int left = 0; left + side <= pixmap.width(); left += side)
        cursorFrames.frames.emplace_back(pixmap.copy(left, 0, side, side), hotSpotX, hotSpotY);
    if (cursorFrames.frames.empty())
        qCWarning(lcMouseCursor) << "The animated cursor image" << QString::fromLatin1(info.image)
                                 << "is narrower than one frame";
    cursorFrames.framesPerSecond = info.framesPerSecond;
}

// Moves the region to the top and keeps it on the stack only once, so that a repeated enter needs
// just one exit. With the map window below and a container on top, entering the map window again
// leaves the container below and the map window on top.
void TMouseCursorController::enterRegion(EMouseCursorRegion region)
{
    const auto found = std::find(m_RegionStack.begin(), m_RegionStack.end(), region);
    if (found != m_RegionStack.end())
        m_RegionStack.erase(found);
    m_RegionStack.push_back(region);
    updateCursor();
}

// Removes the region wherever it stands, because the exit of the old region may arrive after the
// enter of the new one: enter container, then exit map window, leaves the container on top.
// Leaving a region that is not on the stack changes nothing but still updates the cursor.
void TMouseCursorController::exitRegion(EMouseCursorRegion region)
{
    const auto found = std::find(m_RegionStack.begin(), m_RegionStack.end(), region);
    if (found != m_RegionStack.end())
        m_RegionStack.erase(found);
    updateCursor();
}

// The order of the tests is the order of precedence: a drag hides everything else, the flags come
// next, and the region's own cursor shows only if no flag is set.
EMouseCursorKind TMouseCursorController::chooseKind() const
{
    if (m_bDragInProgress)
        return topRegion() == EMouseCursorRegion::CONTAINER_NO_DROP ? EMouseCursorKind::CROSSHAIR_REJECT
                                                                    : EMouseCursorKind::CROSSHAIR;
    if (m_bLensHelp)
        return EMouseCursorKind::LENS_HELP;
    if (m_bResizeHorizontal)
        return EMouseCursorKind::RESIZE_HORIZONTAL;
    if (m_bResizeVertical)
        return EMouseCursorKind::RESIZE_VERTICAL;
    if (m_bPointingHand)
        return EMouseCursorKind::POINTING_HAND;
    if (m_bOpenContainer)
        return EMouseCursorKind::OPEN;
    const auto found = m_RegionCursors.find(topRegion());
    // A region for which setRegionCursor() was not called shows the default cursor.
    return found == m_RegionCursors.end() ? EMouseCursorKind::DEFAULT : found->second;
}

void TMouseCursorController::showCursor(const QCursor& cursor)
{
    // Qt keeps override cursors on a stack. Changing the top one instead of pushing another keeps
    // the stack from growing with each refresh, and a single restore is enough to undo it.
    if (QGuiApplication::overrideCursor()) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        // Set only where a cursor was really pushed, since the destructor goes by it when deciding
        // whether to restore.
        m_bOwnsOverrideCursor = true;
    }
}

// Repeats the whole choice and not just the frame step, so it also catches up with changes that
// did not ask for an update. As in onOptionsChanged(), exceptions must not leave the slot.
void TMouseCursorController::onRefreshTimer()
{
    try {
        updateCursor();
    } catch (const std::exception& error) {
        qCWarning(lcMouseCursor) << "Refreshing the cursor failed:" << error.what();
    }
}

} // namespace orvan::gamewindow
