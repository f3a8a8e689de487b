/*
 * Connects the map panel built in QML to the running game session. The constructor finds the
 * panel's items by object name and wires their mouse signals; setGameSession then hands the
 * session to the overlays and keeps its camera, picker, render provider and action provider,
 * without which input is ignored. Mouse points arrive in item coordinates, go through the inverted
 * camera matrix into the projected plane, become candidate actions there, and leave through
 * publishGameAction. updateFrame is the per-frame entry: it rescales, repaints and, while the
 * pointer is over the map, refreshes cursor, highlight and lens help from candidates cached
 * between frames.
 */
#include "gamewindow/mapwindowcontroller.h"

#include "chatsession/speechbubbleoverlay.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "game/gamesession.h"
#include "gameactionhandlers/worldmapgameactionprovider.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/dialogstackcontroller.h"
#include "gamewindowbase/draganddropcontroller.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/gameactioncontext.h"
#include "input/gameactionlists.h"
#include "input/mapgameactions.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "input/objectgameactions.h"
#include "qmlcomponents/worldmapquickitem.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmappicker.h"
#include "renderer/worldmaprenderprovider.h"
#include "worldmap/lightmap.h"
#include "worldmap/worldmapstorage.h"
#include "worldmapoverlays/creaturehuditems.h"
#include "worldmapoverlays/lightmappainteditem.h"
#include "worldmapoverlays/numericaleffectoverlay.h"
#include "worldmapoverlays/tutorialmarkeroverlay.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>
#include <exception>

namespace orvan::gamewindow {

namespace {

using input::EGameActionType;
using input::TGameActionPtr;
using TRegion = TMouseCursorController::EMouseCursorRegion;

// Edge length of a field in the projected plane. A field's corner there is ((x + z) * 32, (y + z)
// * 32), so field (100, 50, 7) starts at (3424, 1824) before the camera matrix is applied.
constexpr qint32 subfieldsPerField = 32;

// Searches the whole object tree below the root. The result is null when the name is absent and
// also when the object bearing it is not a TItem, so users of the result must check it.
template <class TItem>
TItem* findItem(QQuickItem* pRoot, const char* objectName)
{
    if (!pRoot)
        return nullptr;
    return pRoot->findChild<TItem*>(QString::fromLatin1(objectName), Qt::FindChildrenRecursively);
}

// The order of the candidates decides between several of one type. Null entries are skipped, and
// null is returned when nothing matches, which callers treat as nothing to do.
TGameActionPtr firstOfType(const std::vector<TGameActionPtr>& actions, EGameActionType type)
{
    for (const TGameActionPtr& pAction : actions) {
        if (pAction && pAction->hasType(type))
            return pAction;
    }
    return nullptr;
}

// Compares the identity of the object, not its contents: an object that changed in place still
// counts as the same. Such changes reach the hover through m_HoverRevision instead.
bool sameCandidate(const worldmap::TWorldMapPickCandidate& a, const worldmap::TWorldMapPickCandidate& b)
{
    return a.stackPosition == b.stackPosition && a.object == b.object;
}

// Tells whether a cached pick still stands for the current one. Light level and walk state count
// as well as the six candidates, so a change of light alone is enough to have the actions gathered
// again. A new field in the pick result that influences the actions has to be added here.
bool samePick(const worldmap::TWorldMapPickResult& a, const worldmap::TWorldMapPickResult& b)
{
    return a.found == b.found && a.pickedField == b.pickedField && a.walkField == b.walkField &&
           a.lightLevel == b.lightLevel && a.walkState == b.walkState &&
           sameCandidate(a.topLookObject, b.topLookObject) && sameCandidate(a.topUseObject, b.topUseObject) &&
           sameCandidate(a.topMoveableObject, b.topMoveableObject) &&
           sameCandidate(a.topMultiUseObject, b.topMultiUseObject) &&
           sameCandidate(a.topCorpseContainer, b.topCorpseContainer) && sameCandidate(a.topCreature, b.topCreature);
}

// A missing stack counts as no open dialog.
bool dialogOnStack()
{
    const auto pStack = globalDialogStack();
    return pStack && !pStack->dialogs().empty();
}

} // namespace

// What the hover's candidates were made of, and the candidates. The objects
// are held, so that a new object at a freed one's address is never taken
// for it.
struct TMapWindowController::THoverCache
{
    // While false, the other members must not be relied on; m_Actions may still hold the previous
    // candidates.
    bool m_Valid = false;
    // In the projected plane, not in item coordinates, so a moved or rescaled camera changes it
    // even when the mouse rests.
    QPoint m_Point;
    worldmap::TWorldMapPickResult m_Pick;
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> m_pCreature;
    // Value of m_HoverRevision when the candidates were gathered. Any later increment makes the
    // entry stale.
    std::uint64_t m_Revision = 0;
    std::uint32_t m_AttackTarget = 0;
    std::uint32_t m_FollowTarget = 0;
    std::vector<TGameActionPtr> m_Actions;
};

// Built on the first call and returned by reference to a static, so the reference stays usable for
// the rest of the program.
const std::vector<qint32>& mapContextMenuTypes()
{
    static const std::vector<qint32> types{9,   11,  242, 3,   4,   27,  20,  21,  22,  23,  12, 300, 25, 1,   169,
                                           1,   144, 1,   255, 256, 1,   70,  33,  34,  35,  36, 1,   44, 61,  123,
                                           160, 161, 162, 110, 111, 112, 113, 109, 102, 221, 64, 65,  82, 115, 114,
                                           16,  14,  13,  15,  17,  1,   149, 150, 151, 153, 1,  38};
    return types;
}

// Throws std::invalid_argument without a panel item. Any other missing item only switches off its
// own part of the window. No session exists yet, so the camera and the providers stay null until
// setGameSession.
TMapWindowController::TMapWindowController(QQmlEngine* pEngine, QQuickItem* pPanelItem,
                                           std::shared_ptr<config::TClientOptions> pClientOptions,
                                           std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper)
    : m_pEngine(pEngine)
    , m_pPanelItem(pPanelItem)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_CursorPositionProvider([] { return QCursor::pos(); })
    , m_pHoverCache(std::make_unique<THoverCache>())
{
    // Has to come before the first use of the panel below.
    if (!pPanelItem)
        throw std::invalid_argument("the map window needs its panel item");
    // QML reaches this controller through the panel.
    pPanelItem->setProperty("mapWindowController", QVariant::fromValue(static_cast<QObject*>(this)));
    m_pWindow = pPanelItem->window();

    // The panel's items, looked up by object name.
    m_pMapWindowItem = findItem<QQuickItem>(pPanelItem, "mapWindow");
    m_pWorldMapItem = findItem<worldmap::TWorldMapQuickItem>(pPanelItem, "worldmap");
    m_pLightmapItem = findItem<worldmap::TLightmapPaintedItem>(pPanelItem, "lightmap");
    m_pNumericalEffectOverlay =
        findItem<worldmap::TNumericalEffectOverlayQuickItem>(pPanelItem, "numericalEffectOverlay");
    m_pSpeechBubbleOverlay = findItem<worldmap::TSpeechBubbleOvelayQuickItem>(pPanelItem, "speechBubbleOvelay");
    // A failing setUp is caught here, as otherwise it would leave the constructor and no
    // controller would exist at all.
    if (m_pSpeechBubbleOverlay) {
        // Without its template the map shows no texts over it, and works on.
        try {
            m_pSpeechBubbleOverlay->setUp();
        } catch (const std::exception& error) {
            qCCritical(lcGameWindowController) << "The texts over the map cannot be shown:" << error.what();
        }
    }

    // The overlay controllers.
    if (QQuickItem* pMarkerOverlay = findItem<QQuickItem>(pPanelItem, "tutorialMarkerOverlay"))
        m_pTutorialMarkerOverlayController =
            std::make_shared<worldmap::TWorldMapTutorialMarkerOverlayController>(pMarkerOverlay);
    if (QQuickItem* pHudOverlay = findItem<QQuickItem>(pPanelItem, "worldmapCreatureHUDOverlay"))
        m_pCreatureHUDOverlayController = std::make_shared<worldmap::TCreatureHUDOverlayController>(pHudOverlay);
    else
        qCWarning(lcGameWindowController) << "The map window has no creature HUD overlay.";

    // Apply the options now and follow their changes.
    onMapWindowControllerOptionsChanged();
    // Without options the render settings keep their initial values and the option-dependent
    // highlights stay off.
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &config::TClientOptions::mapWindowControllerOptionsChanged, this,
                &TMapWindowController::onMapWindowControllerOptionsChanged);
        // Options choose among the candidates (inspecting, loot lists).
        const auto stale = [this] { ++m_HoverRevision; };
        // Only counts the change. The candidates are gathered again at the next hover, so a burst
        // of option changes costs a single rebuild.
        m_Connections.add(connect(m_pClientOptions.get(), &config::TClientOptions::optionChanged, this, stale));
        m_Connections.add(
            connect(m_pClientOptions.get(), &config::TClientOptions::whiteBlacklistOptionsChanged, this, stale));
        m_Connections.add(
            connect(m_pClientOptions.get(), &config::TClientOptions::controlOrLootSchemeOptionsChanged, this, stale));
    }

    // The map window's mouse signals.
    if (m_pMapWindowItem) {
        // These signals are declared in QML, so they can only be connected by their text
        // signature. Qt checks it at run time: renaming a signal or slot, or changing a parameter
        // type, still compiles but leaves the connection unmade, with a warning in the log.
        connect(m_pMapWindowItem, SIGNAL(mapWindowClicked(int, int, int, int)), this,
                SLOT(onMapWindowClicked(int, int, int, int)));
        connect(m_pMapWindowItem, SIGNAL(mapWindowStartDrag(int, int, QObject*)), this,
                SLOT(onMapWindowStartDrag(int, int, QObject*)));
        connect(m_pMapWindowItem, SIGNAL(mapWindowDragDropped(int, int)), this, SLOT(onMapWindowDragDropped(int, int)));
        connect(m_pMapWindowItem, SIGNAL(mapWindowTargetSelected(int, int)), this,
                SLOT(onMapWindowTargetSelected(int, int)));
    } else {
        qCWarning(lcGameWindowController) << "The map window has no item \"mapWindow\": clicks do nothing.";
    }
    connect(pPanelItem, SIGNAL(unusedWidthChanged()), this, SLOT(onUnusedWidthChanged()));
    // Exceptions are caught because they must not travel through Qt's signal delivery.
    connect(pPanelItem, &QQuickItem::heightChanged, this, [this] {
        try {
            rescale();
        } catch (const std::exception& e) {
            qCWarning(lcGameWindowController) << "Rescaling the map window failed:" << e.what();
        }
    });
}

// The camera takes the new scale first, so that the HUDs are refreshed against it and not against
// the old one.
void TMapWindowController::rescale()
{
    updateScale();
    if (m_pCreatureHUDOverlayController)
        m_pCreatureHUDOverlayController->refreshCreatureHUDs();
}

// Defined here because the unique_ptr to THoverCache needs the complete type to delete it, and
// that type is only known in this source file.
TMapWindowController::~TMapWindowController() = default;

worldmap::TWorldMapQuickItem* TMapWindowController::worldMapItem() const
{
    return m_pWorldMapItem;
}

// The provider must return global screen coordinates, since updateHover maps them with
// mapFromGlobal. An empty function makes the hover behave as if the pointer were outside the map.
void TMapWindowController::setCursorPositionProvider(std::function<QPoint()> provider)
{
    m_CursorPositionProvider = std::move(provider);
}

// Moves the whole window to another session, or detaches it when the session is null. The overlays
// get the same pointer, null included, and the cached helpers become null with it, which the mouse
// handlers and the hover check before use.
void TMapWindowController::setGameSession(const std::shared_ptr<game::IGameSession>& pSession)
{
    // Stored first, as connectHoverInvalidation further down reads the member.
    m_pSession = pSession;
    if (m_pNumericalEffectOverlay)
        m_pNumericalEffectOverlay->setGameSession(pSession);
    if (m_pSpeechBubbleOverlay)
        m_pSpeechBubbleOverlay->setGameSession(pSession);
    if (m_pLightmapItem)
        m_pLightmapItem->setGameSession(pSession);
    if (m_pCreatureHUDOverlayController)
        m_pCreatureHUDOverlayController->setGameSession(pSession);
    if (m_pTutorialMarkerOverlayController)
        m_pTutorialMarkerOverlayController->setGameSession(pSession);

    // These come from one session and have to change together: a point mapped with one session's
    // camera means nothing to another's picker.
    m_pRenderProvider = pSession ? pSession->getWorldMapRenderProvider() : nullptr;
    m_pCamera = pSession ? pSession->getWorldMapCamera() : nullptr;
    m_pGameActionProvider = pSession ? pSession->getWorldMapGameActionProvider() : nullptr;
    m_pPicker = pSession ? pSession->getWorldMapPicker() : nullptr;
    // The render provider draws the hover highlight itself.
    m_pHighlightProvider = m_pRenderProvider;
    // The new session has shown no lens help, so there is nothing for the hover to close.
    m_bLensHelpShown = false;
    connectHoverInvalidation();

    if (m_pWorldMapItem) {
        // The render provider is handed over only together with a camera; otherwise the item gets
        // null for it.
        m_pWorldMapItem->setRenderProviderViewportAndCamera(
            m_pRenderProvider && m_pCamera && m_pHighlightProvider ? m_pRenderProvider : nullptr,
            pSession ? pSession->getWorldMapViewport() : nullptr, m_pCamera);
        m_pWorldMapItem->update();
    }
    // A new camera brings its own scale factor, which may differ from the panel's.
    updateScale();
}

// Ties the hover cache to the current session. Has to run after m_pSession is set; with a null
// session it only drops the old connections and cache keys.
void TMapWindowController::connectHoverInvalidation()
{
    // The previous session's storages may live on, and their signals would go on making the hover
    // stale.
    m_HoverConnections.disconnectAll();
    ++m_HoverRevision;
    // Marked stale only: a frame's hover may be reading the candidates.
    m_pHoverCache->m_Valid = false;
    m_pHoverCache->m_Pick = {};
    // Lets go of the creature held for comparison, so the cache does not keep an object of the
    // former session alive.
    m_pHoverCache->m_pCreature.reset();
    m_pPublishedHover.reset();
    if (!m_pSession)
        return;
    // A changed field or creature may change what may be done with it even
    // where the same objects lie under the pointer.
    const auto stale = [this] { ++m_HoverRevision; };
    // Each change merely raises the counter, however many arrive between two frames. The cost of
    // gathering candidates is paid at most once per hover update.
    if (const auto pStorage = m_pSession->getWorldMapStorage()) {
        m_HoverConnections.add(connect(
            pStorage.get(), &worldmap::TWorldMapStorage::informationAtWorldMapCoordinateHasChanged, this, stale));
        m_HoverConnections.add(
            connect(pStorage.get(), &worldmap::TWorldMapStorage::storedVolumeHasChanged, this, stale));
    }
    if (const auto pCreatures = m_pSession->getCreatureStorage()) {
        m_HoverConnections.add(connect(pCreatures.get(), &creatures::TCreatureStorage::playerAdded, this, stale));
        m_HoverConnections.add(connect(pCreatures.get(), &creatures::TCreatureStorage::creatureUpdated, this, stale));
        m_HoverConnections.add(
            connect(pCreatures.get(), &creatures::TCreatureStorage::creatureAppearanceUpdated, this, stale));
    }
}

// Returns the candidates under the point, gathering them again only when something they depend on
// has changed. The pick itself runs on each call, as it is part of the comparison; a hit saves the
// call to getGameActions. The reference points into the cache, so its contents last only until the
// next call that refills it.
const std::vector<TGameActionPtr>& TMapWindowController::hoverActionsAt(const QPoint& itemPoint)
{
    THoverCache& cache = *m_pHoverCache;
    // Without a session nothing can be done at the point, and the stale mark keeps old candidates
    // from being returned once a session is back.
    if (!m_pSession || !m_pGameActionProvider || !m_pCamera) {
        cache.m_Valid = false;
        cache.m_Actions.clear();
        return cache.m_Actions;
    }
    // What the candidates are made of: the objects and the light at the
    // point (camera, map and light), the creature drawn there (its steps),
    // the targets, and the changes counted by the connections.
    const QPoint point = itemPointToProjectedPlane(itemPoint);
    worldmap::TWorldMapPickResult pick;
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> pCreature;
    if (m_pPicker) {
        pick = m_pPicker->pick(point.x(), point.y());
        pCreature = m_pPicker->creatureAt(point.x(), point.y());
    }
    // Zero stands in when there is no creature storage, matching the cache's initial values.
    std::uint32_t attackTarget = 0;
    std::uint32_t followTarget = 0;
    if (const auto pCreatures = m_pSession->getCreatureStorage()) {
        attackTarget = pCreatures->attackTargetId();
        followTarget = pCreatures->followTargetId();
    }
    // All keys must match. With revision 41 in the cache, one creatureUpdated signal raises the
    // counter to 42, and the actions are gathered again even though point and pick are equal. A
    // hit returns the very same action objects, which updateHover relies on when it compares
    // pointers.
    if (cache.m_Valid && cache.m_Point == point && cache.m_Revision == m_HoverRevision &&
        cache.m_AttackTarget == attackTarget && cache.m_FollowTarget == followTarget &&
        cache.m_pCreature == pCreature && samePick(cache.m_Pick, pick))
        return cache.m_Actions;
    // Done before any key is changed: if gathering throws, the entry keeps its old keys with the
    // old actions that belong to them.
    cache.m_Actions = m_pGameActionProvider->getGameActions(worldmap::TWorldMapGameActionRequest{point});
    cache.m_Valid = true;
    cache.m_Point = point;
    cache.m_Revision = m_HoverRevision;
    cache.m_AttackTarget = attackTarget;
    cache.m_FollowTarget = followTarget;
    // Moved only now, since the comparison above still needed it. Keeping the pointer also keeps
    // the creature's address from being reused while it is a key.
    cache.m_pCreature = std::move(pCreature);
    cache.m_Pick = std::move(pick);
    return cache.m_Actions;
}

// Compares the four settings that affect rendering with the last known ones and signals only a
// real difference. The constructor calls this as well, so a receiver connected after construction
// has missed that first signal and must read the current values itself.
void TMapWindowController::onMapWindowControllerOptionsChanged()
{
    if (!m_pClientOptions)
        return;
    const bool showNumbers = m_pClientOptions->getBoolOption(config::EClientOption::gameWindowShowTextualEffects);
    const int antialiasing = static_cast<int>(m_pClientOptions->getAntialiasingMode());
    const bool evenOnly = m_pClientOptions->getBoolOption(config::EClientOption::gameWindowScaleOnlyByEvenMultiples);
    // The software renderer cannot blend the light map over the map.
    const bool light = m_pClientOptions->getBoolOption(config::EClientOption::lightEffectsEnabled) &&
                       config::activeRenderer() != config::EQtRenderer::Software;
    // The signal that leads here covers more than one option, so it can arrive with these four
    // unchanged.
    if (showNumbers == m_bShowNumericalEffects && antialiasing == m_AntialiasingMode &&
        evenOnly == m_bScaleOnlyByEvenMultiples && light == m_bUseLightMap)
        return;
    // Stored before the signal, so receivers that ask back see the new values.
    m_bShowNumericalEffects = showNumbers;
    m_AntialiasingMode = antialiasing;
    m_bScaleOnlyByEvenMultiples = evenOnly;
    m_bUseLightMap = light;
    emit renderOptionsChanged();
}

// A missing or non-numeric property converts to 0, which is then passed on as the unused width.
void TMapWindowController::onUnusedWidthChanged()
{
    if (m_pPanelItem)
        emit unusedWidthChanged(m_pPanelItem->property("unusedWidth").toInt());
}

// Repeats what the height and width signals would trigger, so scale and unused width are brought
// up to date on entering the mode whether or not those signals fire.
void TMapWindowController::onFullscreenModeEntered()
{
    try {
        rescale();
        onUnusedWidthChanged();
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "Following the full screen failed:" << e.what();
    }
}

// Passes the action to the tutorial marker overlay alone. An exception there is logged, so the
// publisher and its other receivers are not disturbed.
void TMapWindowController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    try {
        if (m_pTutorialMarkerOverlayController)
            m_pTutorialMarkerOverlayController->handleGameAction(pGameAction);
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "The map window could not handle an action:" << e.what();
    }
}

// Undoes the camera's scaling and shift. If the matrix did nothing but scale by 2, item point (64,
// 32) would become (32, 16), and fractions are rounded to whole points. Without a camera the point
// comes back unchanged.
QPoint TMapWindowController::itemPointToProjectedPlane(const QPoint& itemPoint) const
{
    if (!m_pCamera)
        return itemPoint;
    return m_pCamera->getScaledViewMatrix().inverted().map(itemPoint);
}

// Gathers afresh and bypasses the hover cache. The caller owns the returned vector, so it stays
// intact even when publishing an action leads to a change of session or a cache refill.
std::vector<std::shared_ptr<input::IGameAction>>
TMapWindowController::gameActionsAtItemPoint(const QPoint& itemPoint) const
{
    if (!m_pSession || !m_pGameActionProvider || !m_pCamera)
        return {};
    return m_pGameActionProvider->getGameActions(
        worldmap::TWorldMapGameActionRequest{itemPointToProjectedPlane(itemPoint)});
}

// Takes raw button and modifier numbers because they come from QML. Which candidate is chosen, or
// whether a context menu opens, is decided in actOnMouseClick; the result comes back through the
// callback and is published.
void TMapWindowController::onMapWindowClicked(int MouseX, int MouseY, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    try {
        if (!m_pMouseMapper)
            return;
        const auto candidates = gameActionsAtItemPoint(QPoint(MouseX, MouseY));
        // Nothing lies under the click that could be acted on, so the mapping is not consulted.
        if (candidates.empty())
            return;
        actOnMouseClick(*m_pMouseMapper, input::EMouseInputArea::MAP_WINDOW, MouseButtonRaw, KeyboardModifiersRaw,
                        candidates, mapContextMenuTypes(),
                        [this](TGameActionPtr pAction) { emit publishGameAction(pAction); });
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "A click on the map at" << MouseX << MouseY << "failed:" << e.what();
    }
}

// Starts a drag only if the point offers an action that moves an object. The action itself becomes
// the drag data and is completed with its destination in onMapWindowDragDropped.
void TMapWindowController::onMapWindowStartDrag(int ScaledMouseX, int ScaledMouseY, QObject* pSource)
{
    try {
        // The cast is unchecked and relies on actions of type MoveObject being
        // TGameActionMoveObject. A null result of the search stays null through it.
        const auto pMove = std::static_pointer_cast<input::TGameActionMoveObject>(
            firstOfType(gameActionsAtItemPoint(QPoint(ScaledMouseX, ScaledMouseY)), EGameActionType::MoveObject));
        if (!pMove)
            return;
        TDragAndDropController* pDragAndDrop =
            m_pEngine ? TDragAndDropController::fromQmlContext(m_pEngine->rootContext()) : nullptr;
        if (pDragAndDrop)
            pDragAndDrop->startDrag(pSource, pMove);
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "A drag from the map failed:" << e.what();
    }
}

// Finishes a drag, which need not have begun on the map: the data come from the shared
// drag-and-drop controller. Only the destination is filled in here, the source is already in the
// action.
void TMapWindowController::onMapWindowDragDropped(int MouseX, int MouseY)
{
    try {
        if (!m_pSession || !m_pPicker || !m_pCamera || !m_pEngine)
            return;
        TDragAndDropController* pDragAndDrop = TDragAndDropController::fromQmlContext(m_pEngine->rootContext());
        if (!pDragAndDrop)
            return;
        // Asks for the modifiers held at the drop, before the drag data are taken out of the
        // controller.
        const Qt::KeyboardModifiers modifiers = pDragAndDrop->dropModifiers();
        const std::shared_ptr<input::TGameActionMoveObject> pMove = pDragAndDrop->takeDragData();
        if (!pMove)
            return;
        const QPoint point = itemPointToProjectedPlane(QPoint(MouseX, MouseY));
        // Needs just the field and not the objects on it. A drop that meets no field publishes
        // nothing.
        const worldmap::TWorldMapFieldPick pick = m_pPicker->pickField(point.x(), point.y());
        if (!pick.found)
            return;
        pMove->setDestinationLocation(std::make_shared<input::TLocationWorldMapCoordinateContext>(pick.coordinate));
        // Without options the whole stack is moved, the same as with the option switched on.
        const bool moveAll = !m_pClientOptions ||
                             m_pClientOptions->getBoolOption(config::EClientOption::dragAndDropDefaultActionIsMoveAll);
        // Publishes what the modifier rules make of the move, which need not be the action taken
        // from the drag.
        emit publishGameAction(applyStackModifiersToMoveAction(pMove, modifiers, moveAll));
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "A drop on the map at" << MouseX << MouseY << "failed:" << e.what();
    }
}

// Searches the candidates directly instead of asking the mouse mapper, so the player's mouse
// scheme has no say in choosing a target.
void TMapWindowController::onMapWindowTargetSelected(int MouseX, int MouseY)
{
    try {
        if (const TGameActionPtr pAction =
                firstOfType(gameActionsAtItemPoint(QPoint(MouseX, MouseY)), EGameActionType::TargetSelected))
            emit publishGameAction(pAction);
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "A target selection on the map failed:" << e.what();
    }
}

// Pairs with onMapWindowExited. updateFrame runs the hover only while this region is the topmost
// one.
void TMapWindowController::onMapWindowEntered()
{
    if (const auto pCursor = TMouseCursorController::instance())
        pCursor->onEnterRegion(TRegion::MAP_WINDOW);
}

void TMapWindowController::onMapWindowExited()
{
    // Forgotten so that coming back to the same creature publishes its highlight again.
    m_pPublishedHover.reset();
    if (const auto pCursor = TMouseCursorController::instance()) {
        // The region is left before the cursor is updated, so the update no longer sees the map as
        // entered.
        pCursor->onExitRegion(TRegion::MAP_WINDOW);
        pCursor->updateCursor();
    }
    // Has to happen here, as updateFrame stops calling updateHover once the pointer is off the map
    // and nothing else would remove the marks.
    clearHighlight();
}

// Object and field are highlighted independently, so both have to be reset.
void TMapWindowController::clearHighlight()
{
    if (!m_pHighlightProvider)
        return;
    m_pHighlightProvider->setHoveredObject(nullptr);
    m_pHighlightProvider->clearHighlightedField();
}

// Copies the scale computed in QML to the camera. Called each frame, it returns early while the
// factor is unchanged.
void TMapWindowController::updateScale()
{
    if (!m_pPanelItem || !m_pCamera)
        return;
    bool ok = false;
    const float scale = m_pPanelItem->property("mapWindowScaleFactor").toFloat(&ok);
    // Written as a negated comparison so that NaN is refused along with zero and negative factors;
    // the camera matrix has to stay invertible for mapping mouse points.
    if (!ok || !(scale > 0.0f) || scale == m_pCamera->getScaleFactor())
        return;
    // The middle of the map item, set before the factor. At 641 by 480 it is (320, 240), the
    // fraction being cut off.
    if (m_pMapWindowItem)
        m_pCamera->setReferencePoint(
            QPoint(static_cast<int>(m_pMapWindowItem->width() / 2), static_cast<int>(m_pMapWindowItem->height() / 2)));
    m_pCamera->setScaleFactor(scale);
}

// The scale comes first because the light map, the overlays and the hover are all placed through
// the camera matrix. The hover comes last and so works with this frame's camera.
void TMapWindowController::updateFrame()
{
    updateScale();

    // Place and size the light map over the fields it covers.
    if (m_bUseLightMap && m_pLightmapItem && m_pRenderProvider) {
        if (const auto pLightMap = m_pRenderProvider->lightMap()) {
            const worldmap::TWorldMapCoordinate origin = pLightMap->coordinate();
            if (m_pCamera) {
                // Adding z to both coordinates takes account of the floor's diagonal shift in the
                // projected plane. The light map's first field thus lands exactly on the map field
                // it lights.
                const QPoint corner =
                    m_pCamera->getScaledViewMatrix().map(QPoint((origin.getX() + origin.getZ()) * subfieldsPerField,
                                                                (origin.getY() + origin.getZ()) * subfieldsPerField));
                m_pLightmapItem->setPosition(corner);
            }
            // An item without a size is never painted: it takes one pixel
            // per field of the light map.
            m_pLightmapItem->setSize(QSizeF(pLightMap->width(), pLightMap->height()));
        }
        m_pLightmapItem->update();
    }

    // Repaint the map and its overlays.
    if (m_pWorldMapItem)
        m_pWorldMapItem->update();
    if (m_pCreatureHUDOverlayController)
        m_pCreatureHUDOverlayController->update();
    if (m_pTutorialMarkerOverlayController)
        m_pTutorialMarkerOverlayController->update();
    if (m_pSpeechBubbleOverlay)
        m_pSpeechBubbleOverlay->triggerUpdate();
    // The option stops the updates only; the overlay keeps its session, so the numbers can be
    // switched on again at any time.
    if (m_bShowNumericalEffects && m_pNumericalEffectOverlay)
        m_pNumericalEffectOverlay->updateNumericalEffects();

    // The hover follows the frame only while the pointer is over the map.
    const auto pCursor = TMouseCursorController::instance();
    if (pCursor && pCursor->topRegion() == TRegion::MAP_WINDOW)
        updateHover();
}

// Derives all feedback under the pointer from one set of candidates: creature highlight, cursor,
// hovered object, highlighted field and lens help. It works from the pointer's current position
// rather than mouse events, so a creature walking under a resting pointer is noticed too.
void TMapWindowController::updateHover()
{
    const auto pCursor = TMouseCursorController::instance();
    // A lasting empty list for the reference below to bind to; a temporary in its place would
    // force a copy of the cached vector each frame.
    static const std::vector<TGameActionPtr> none;
    QPoint itemPoint;
    bool inside = false;
    if (m_pMapWindowItem && m_CursorPositionProvider) {
        itemPoint = m_pMapWindowItem->mapFromGlobal(m_CursorPositionProvider()).toPoint();
        inside = m_pMapWindowItem->contains(itemPoint);
    }
    // An open dialog makes the list empty even with the pointer over the map. The code below then
    // falls back by itself to the default cursor and no highlight.
    const std::vector<TGameActionPtr>& actions = inside && !dialogOnStack() ? hoverActionsAt(itemPoint) : none;
    const bool highlight =
        m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::mouseHighlightTarget);
    const bool animatedCursor =
        m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::mouseAnimatedCursor);

    // The hovered creature's highlight.
    // Published when it is new: a pointer resting over a world that stands
    // still has nothing new to say, and every publication runs through all
    // receivers.
    const TGameActionPtr pHover = highlight ? firstOfType(actions, EGameActionType::HighlightCreature) : nullptr;
    // Compares pointers, which works because an unchanged cache returns the same objects. Losing
    // the creature stores null without publishing, so hovering it again counts as new.
    if (pHover != m_pPublishedHover) {
        m_pPublishedHover = pHover;
        if (pHover)
            emit publishGameAction(pHover);
    }

    // The cursor and hovered object follow what a left click would do.
    const TGameActionPtr pLeftClick =
        m_pMouseMapper && !actions.empty()
            ? m_pMouseMapper->gameActionFor(input::EMouseInputArea::MAP_WINDOW, Qt::LeftButton,
                                            static_cast<int>(QGuiApplication::queryKeyboardModifiers()), actions)
            : nullptr;
    // The modifiers were queried from the keyboard for this frame, so pressing a key changes
    // cursor and highlight without any movement of the mouse.
    if (pLeftClick) {
        if (animatedCursor && pCursor)
            pCursor->setRegionCursor(TRegion::MAP_WINDOW, TMouseCursorController::cursorShapeForGameAction(pLeftClick));
        if (highlight && m_pHighlightProvider && m_pGameActionProvider && m_pSession) {
            const auto pStorage = m_pSession->getWorldMapStorage();
            // A missing storage passes null, which removes the mark from the object hovered
            // before.
            m_pHighlightProvider->setHoveredObject(
                pStorage ? m_pGameActionProvider->findAffectedObject(pLeftClick, *pStorage).get() : nullptr);
        }
    } else {
        if (pCursor)
            pCursor->setRegionCursor(TRegion::MAP_WINDOW, TMouseCursorController::EMouseCursorKind::DEFAULT);
        clearHighlight();
    }

    // The highlighted field: the one under the pointer, while a left click would act.
    if (highlight && m_pHighlightProvider) {
        // The coordinate (0, 0, 0) serves as the mark for no field. It remains in place when a
        // left click would do nothing or the pick finds nothing, and then the highlight is
        // cleared.
        worldmap::TWorldMapCoordinate field{0, 0, 0};
        if (pLeftClick && m_pPicker) {
            const QPoint point = itemPointToProjectedPlane(itemPoint);
            const worldmap::TWorldMapFieldPick pick = m_pPicker->pickField(point.x(), point.y());
            if (pick.found)
                field = pick.coordinate;
        }
        if (field == worldmap::TWorldMapCoordinate{0, 0, 0})
            m_pHighlightProvider->clearHighlightedField();
        else
            m_pHighlightProvider->setHighlightedField(field);
    }

    // Lens help: a frame around the hovered field's object.
    if (!m_pSession || !pCursor || !pCursor->lenshelpMode())
        return;
    const TGameActionPtr pLens = firstOfType(actions, EGameActionType::ShowLenshelp);
    if (pLens && m_pCamera && m_pMapWindowItem) {
        // The cast relies on the type found by the search above. The action is shared with the
        // hover cache, so the rectangle set below is written into the cached object.
        auto& lens = static_cast<input::TGameActionShowLenshelp&>(*pLens);
        const worldmap::TWorldMapCoordinate field = lens.getCoordinate();
        const QPoint corner = m_pCamera->getScaledViewMatrix().map(QPoint(
            (field.getX() + field.getZ()) * subfieldsPerField, (field.getY() + field.getZ()) * subfieldsPerField));
        // From the map item's coordinates into the scene's, which the help panel uses to place
        // itself.
        const QPointF scene = m_pMapWindowItem->mapToScene(QPointF(corner));
        // The field's edge on screen plus a margin of 2 on both sides. At scale 2 this gives 2 *
        // 32 + 4 = 68, and as the rectangle starts 2 to the left and above, it surrounds the 64
        // wide field evenly.
        const qreal size = static_cast<qreal>(m_pCamera->getScaleFactor()) * subfieldsPerField + 4;
        lens.setTargetRectangle(QRectF(scene.x() - 2, scene.y() - 2, size, size));
        // Published each frame while something is hovered, unlike the creature highlight, so the
        // rectangle follows a moving camera.
        emit publishGameAction(pLens);
        m_bLensHelpShown = true;
    } else if (m_bLensHelpShown) {
        // Sent once when the pointer leaves the last explained object; the flag keeps the
        // following frames from repeating it.
        emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::CloseLenshelp));
        m_bLensHelpShown = false;
    }
}

} // namespace orvan::gamewindow
