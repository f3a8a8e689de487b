/*
 * Connects the minimap panel with the visible area, the tile and marker storages, the player
 * creature and the mouse input. Buttons, drags, scroll actions and player steps first change the
 * shared visible area and then call onMinimapDataChanged, which prepares tiles, places the
 * crosshair, redraws and picks the cursor. Clicks are mapped to a field or marker, turned into
 * candidate actions and published through the input mapper. The panel item and the tile storage
 * may arrive in either order, but the marker overlay is built in setMinimap alone, which therefore
 * needs the panel item to be set already. Connections are grouped by item, storage and session so
 * that each can be replaced separately.
 */
#include "minimapui/minimapcontroller.h"

#include "creatures/creature.h"
#include "game/gamesession.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/dialogstackcontroller.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/gameaction.h"
#include "input/gameactionlists.h"
#include "input/mapgameactions.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "minimap/minimapgameactionprovider.h"
#include "minimap/minimapmarker.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptile.h"
#include "minimap/minimaptilestorage.h"
#include "minimap/minimapvisiblearea.h"
#include "minimapui/minimapmarkeroverlay.h"
#include "minimapui/minimapquickitem.h"
#include "worldmap/ambientlightstorage.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <cmath>

namespace orvan::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcMinimapController, "orvan.minimap.panel")

using input::EGameActionType;
using worldmap::TWorldMapCoordinate;

constexpr qint32 cyclopediaMapTab = 4;
constexpr float cyclopediaMapScale = 0.0625f;
constexpr qint32 tileSize = minimap::TMinimapTile::tileSize;

// lround takes halves away from zero in both directions: 1.5 becomes 2 and -1.5 becomes -2.
qint32 roundHalfAway(float value)
{
    return static_cast<qint32>(std::lround(value));
}

} // namespace

// Where the map is centred until a player position replaces it.
const TWorldMapCoordinate TMinimapController::initialCenter(32369, 32215, 7);

TMinimapController::TMinimapController(std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputMapper,
                                       QObject* pParent)
    : m_pMouseInputMapper(std::move(pMouseInputMapper))
    , m_pVisibleArea(std::make_shared<minimap::TMinimapVisibleArea>())
    , m_pGameActionProvider(std::make_shared<minimap::TMinimapGameActionProvider>())
{
    setParent(pParent);
    // The view is still 1 x 1 here. Later size changes keep the centre, so the panel opens around
    // this field whatever its size.
    m_pVisibleArea->centerOn(initialCenter);
}

TMinimapController::~TMinimapController()
{
    // Here, while the item's signals can still reach a whole controller.
    TMinimapController::releasePanelQuickItem();
}

// Can be called again with another item: the old item's connections and pointers go first, and a
// null item ends there, leaving the controller without one.
void TMinimapController::setPanelQuickItem(QQuickItem* pItem)
{
    m_ItemConnections.disconnectAll();
    m_pMinimapItem = nullptr;
    m_pTimeDisplayItem = nullptr;
    TSidebarPanelControllerBase::setPanelQuickItem(pItem);
    if (!pItem)
        return;
    // Found by object name and type. If the QML has no such child the pointer stays null, and the
    // code that uses it checks for that.
    m_pMinimapItem = pItem->findChild<minimap::TMinimapQuickItem*>(QStringLiteral("minimap"));
    m_pTimeDisplayItem = pItem->findChild<QQuickItem*>(QStringLiteral("timedisplay"));
    if (m_pMinimapItem) {
        m_ItemConnections.add(connect(m_pMinimapItem, &QQuickItem::widthChanged, this,
                                      &TMinimapController::updateMinimapVisibleAreaFromQuickitemSize));
        m_ItemConnections.add(connect(m_pMinimapItem, &QQuickItem::heightChanged, this,
                                      &TMinimapController::updateMinimapVisibleAreaFromQuickitemSize));
        // The provider exists only once setMinimap has received a tile storage. If the item comes
        // first, setMinimap does this hand-over instead.
        if (m_pRenderProvider)
            m_pMinimapItem->setRenderProviderAndVisibleArea(m_pRenderProvider, m_pVisibleArea);
    }
    updateMinimapVisibleAreaFromQuickitemSize();
}

// Clears the connections, the raw item pointers and the overlay before the base class lets go of
// the panel, so nothing here still points into it afterwards.
void TMinimapController::releasePanelQuickItem()
{
    m_ItemConnections.disconnectAll();
    m_pMinimapItem = nullptr;
    m_pTimeDisplayItem = nullptr;
    m_pMarkerOverlay.reset();
    TSidebarPanelControllerBase::releasePanelQuickItem();
}

// The casts cut off fractions, so a width of 119.8 counts as 119 whole pixels. Without an item the
// last size stays in force.
void TMinimapController::setViewSizeFromItem()
{
    if (m_pMinimapItem)
        m_pVisibleArea->setViewSize(static_cast<qint32>(m_pMinimapItem->width()),
                                    static_cast<qint32>(m_pMinimapItem->height()));
}

void TMinimapController::updateMinimapVisibleAreaFromQuickitemSize()
{
    setViewSizeFromItem();
    onMinimapDataChanged();
}

// Drops the connections of both storages first. A null argument then skips its half, leaving the
// previous storage and provider in place without connecting them again.
void TMinimapController::setMinimap(std::shared_ptr<minimap::TMinimapTileStorage> pTileStorage,
                                    std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage)
{
    m_StorageConnections.disconnectAll();
    if (pTileStorage) {
        m_pTileStorage = std::move(pTileStorage);
        m_pRenderProvider = std::make_shared<minimap::TMinimapRenderProvider>(m_pVisibleArea, m_pTileStorage);
        if (m_pMinimapItem)
            m_pMinimapItem->setRenderProviderAndVisibleArea(m_pRenderProvider, m_pVisibleArea);
        m_StorageConnections.add(connect(m_pTileStorage.get(), &minimap::TMinimapTileStorage::minimapTileChanged, this,
                                         &TMinimapController::onMinimapDataChanged));
        m_StorageConnections.add(
            connect(m_pTileStorage.get(), &minimap::TMinimapTileStorage::reloadVisibleMinimap, this, [this] {
                try {
                    // The end corner passed here is exclusive, one past the last visible field on
                    // each axis.
                    m_pTileStorage->reloadTiles(m_pVisibleArea->getTopLeft(), m_pVisibleArea->getEnd());
                } catch (const std::exception& error) {
                    qCWarning(lcMinimapController) << "Reloading the visible minimap failed:" << error.what();
                }
            }));
    }
    if (pMarkerStorage) {
        m_pMarkerStorage = std::move(pMarkerStorage);
        m_pMarkerRenderProvider =
            std::make_shared<minimap::TMinimapMarkerRenderProvider>(m_pVisibleArea, m_pMarkerStorage);
        // Looked up in the current panel item, so without a panel no overlay is created here.
        QQuickItem* pOverlay = panelQuickItem()
                                   ? panelQuickItem()->findChild<QQuickItem*>(QStringLiteral("minimapMarkerOverlay"))
                                   : nullptr;
        if (pOverlay) {
            // A failing overlay is logged and the minimap carries on, since onMinimapDataChanged
            // updates the overlay only if there is one.
            try {
                m_pMarkerOverlay = std::make_shared<minimap::TMinimapMarkerOverlayController>(
                    pOverlay, m_pMarkerRenderProvider, m_pVisibleArea);
            } catch (const std::exception& error) {
                qCCritical(lcMinimapController) << "The minimap markers cannot be shown:" << error.what();
            }
        }
        m_StorageConnections.add(connect(m_pMarkerStorage.get(), &minimap::TMinimapMarkerStorage::markersChanged, this,
                                         &TMinimapController::onMinimapDataChanged));
    }
    // The area must know the item's size before the refresh below, which asks the storage to
    // prepare just that area.
    setViewSizeFromItem();
    onMinimapDataChanged();
    onMinimapDataChanged();
}

// A null creature clears the old one and connects nothing. The connection joins the session group,
// so the next setGameSession removes it.
void TMinimapController::takePlayerCreature(const std::shared_ptr<creatures::TCreature>& pPlayer)
{
    m_pPlayerCreature = pPlayer;
    if (m_pPlayerCreature)
        m_GameSessionConnections.add(connect(m_pPlayerCreature.get(), &creatures::TCreature::positionWasUpdated, this,
                                             &TMinimapController::onPlayerPositionChanged, Qt::QueuedConnection));
}

// Replaces everything that depends on the session: the light storage, the player and the options
// behind the zoom. A null session means the end of play and is the point at which the tiles are
// saved.
void TMinimapController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_GameSessionConnections.disconnectAll();
    m_pAmbientLightStorage.reset();
    if (pGameSession) {
        m_pAmbientLightStorage = pGameSession->getAmbientLightStorage();
        if (m_pAmbientLightStorage) {
            m_GameSessionConnections.add(connect(m_pAmbientLightStorage.get(),
                                                 &worldmap::TAmbientLightStorage::normalizedOrvanTimeOfDayWasChanged,
                                                 this, &TMinimapController::updateTimeDisplay));
            m_GameSessionConnections.add(connect(m_pAmbientLightStorage.get(),
                                                 &worldmap::TAmbientLightStorage::interpolatedOrvanTimeOfDayChanged,
                                                 this, &TMinimapController::updateTimeDisplay));
        }
        // The player may not exist yet when the session arrives. In that case the signal connected
        // below delivers it later through the same takePlayerCreature.
        const auto pPlayer = pGameSession->getPlayerCreature().lock();
        if (pPlayer) {
            takePlayerCreature(pPlayer);
        } else {
            m_pPlayerCreature.reset();
            m_GameSessionConnections.add(
                connect(pGameSession.get(), &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                        [this](std::weak_ptr<creatures::TCreature> pAdded) { takePlayerCreature(pAdded.lock()); }));
        }
    } else {
        if (m_pTileStorage)
            m_pTileStorage->saveAllTilesToDisk();
        m_pPlayerCreature.reset();
    }
    // Comes last because the move empties pGameSession, which the steps above still read.
    m_pVisibleArea->setGameSession(std::move(pGameSession));
}

// The common refresh after a change of area, data or player. It reads the current state instead of
// taking arguments, so callers must have changed the area before calling it.
void TMinimapController::onMinimapDataChanged()
{
    try {
        // Comes before the colour lookup and the redraw, both of which read the tiles of this
        // storage.
        if (m_pTileStorage)
            m_pTileStorage->prepareArea(m_pVisibleArea->getTopLeft(), m_pVisibleArea->getExtent());
        bool crosshairVisible = false;
        if (m_pPlayerCreature) {
            m_PlayerPosition = m_pPlayerCreature->position();
            // The crosshair belongs to the player's floor. Looking at another floor hides it, even
            // if the field lies inside the rectangle.
            crosshairVisible = m_PlayerPosition.getZ() == m_pVisibleArea->getFloor();
            if (crosshairVisible && m_pMinimapItem) {
                const QPoint p = m_pVisibleArea->mapToView(m_PlayerPosition.getX(), m_PlayerPosition.getY());
                m_pMinimapItem->setProperty("crosshairX", p.x());
                m_pMinimapItem->setProperty("crosshairY", p.y());
                bool dark = false;
                if (m_pTileStorage) {
                    // Tiles are keyed by their origin, so each coordinate is cut down to a
                    // multiple of tileSize. If tileSize were 256, x 32369 has remainder 113 and
                    // gives 32256.
                    const TWorldMapCoordinate origin(m_PlayerPosition.getX() - m_PlayerPosition.getX() % tileSize,
                                                     m_PlayerPosition.getY() - m_PlayerPosition.getY() % tileSize,
                                                     m_PlayerPosition.getZ());
                    const auto& tiles = m_pTileStorage->getTiles();
                    const auto found = tiles.find(origin);
                    // Looks at the map colour under the player: full blue asks for the dark
                    // crosshair. The order of the tests matters, as the tile may be looked at only
                    // after it was found and its colour only once it is loaded. A missing tile
                    // gives false.
                    dark = found != tiles.end() && found->second->isLoaded() &&
                           found->second->getColorAt(m_PlayerPosition).blue() == 255;
                }
                m_pMinimapItem->setProperty("crosshairIsDark", dark);
            }
        }
        if (m_pMinimapItem) {
            // Written even without a player, so that a crosshair from an earlier session
            // disappears.
            m_pMinimapItem->setProperty("crosshairVisible", crosshairVisible);
            m_pMinimapItem->update();
        }
        if (m_pMarkerOverlay)
            m_pMarkerOverlay->update();
        // The mouse may rest while the map moves beneath it, which puts another field under the
        // pointer.
        updateMouseCursor();
        // Emitted on each refresh that gets this far, whether or not the floor changed, so
        // listeners must cope with an unchanged value.
        emit currentLayerChanged();
    } catch (const std::exception& error) {
        qCWarning(lcMinimapController) << "Refreshing the minimap failed:" << error.what();
    }
}

// Follows the player: a map scrolled away by hand jumps back at the next step, floor included. If
// the position is already the centre there is nothing to move or redraw.
void TMinimapController::onPlayerPositionChanged(TWorldMapCoordinate position)
{
    if (!m_pPlayerCreature || position == m_pVisibleArea->getCenter())
        return;
    m_PlayerPosition = position;
    m_pVisibleArea->centerOn(position);
    onMinimapDataChanged();
}

void TMinimapController::onCenterButtonClicked()
{
    if (!m_pPlayerCreature)
        return;
    m_PlayerPosition = m_pPlayerCreature->position();
    if (m_PlayerPosition != m_pVisibleArea->getCenter())
        m_pVisibleArea->centerOn(m_PlayerPosition);
    // Refreshes even when the centre was already right.
    onMinimapDataChanged();
}

void TMinimapController::onZoomOutButtonClicked()
{
    m_pVisibleArea->zoomOut();
    onMinimapDataChanged();
}

void TMinimapController::onZoomInButtonClicked()
{
    m_pVisibleArea->zoomIn();
    onMinimapDataChanged();
}

void TMinimapController::onMoveUpButtonClicked()
{
    // Smaller floor numbers lie higher, so up is -1. The area clamps the result to 0 to 15.
    m_pVisibleArea->changeFloor(-1);
    onMinimapDataChanged();
}

void TMinimapController::onMoveDownButtonClicked()
{
    m_pVisibleArea->changeFloor(+1);
    onMinimapDataChanged();
}

void TMinimapController::emulateClickOnAutomapRose()
{
    // No position of the rose is kept: there is nothing to click.
    onMinimapDataChanged();
}

// Gives a step of about 12 pixels on screen at any zoom, expressed in fields: 24 at scale 0.5, 12
// at 1, 6 at 2 and 3 at 4.
qint32 TMinimapController::roseStep() const
{
    return roundHalfAway(12.0f / m_pVisibleArea->getScaleFactor());
}

// The offsets are directions multiplied by the step, and both zero means the middle of the rose.
// At scale 2, the offsets 1 and -1 move the area 6 fields east and 6 north, as y grows southwards.
void TMinimapController::onMinimapRoseButtonClicked(int offsetX, int offsetY)
{
    if (offsetX == 0 && offsetY == 0) {
        onCenterButtonClicked();
        return;
    }
    const qint32 step = roseStep();
    if (offsetX != 0)
        m_pVisibleArea->scrollHorizontally(offsetX * step);
    if (offsetY != 0)
        m_pVisibleArea->scrollVertically(offsetY * step);
    onMinimapDataChanged();
}

void TMinimapController::onMinimapDragged(int DeltaX, int DeltaY)
{
    const float scale = m_pVisibleArea->getScaleFactor();
    // The area moves in whole fields, so the part lost by rounding is carried into the next drag
    // event. At scale 4, four drags of one pixel give 0.25, 0.5, -0.25 and 0 after adding the
    // remainder. They round to 0, 1, 0 and 0: one field for four pixels. Without the remainder,
    // each 0.25 would round to 0 and a slow drag would not move the map.
    const float fx = static_cast<float>(DeltaX) / scale + m_DragRemainderX;
    const float fy = static_cast<float>(DeltaY) / scale + m_DragRemainderY;
    const float rx = std::round(fx);
    const float ry = std::round(fy);
    m_DragRemainderX = fx - rx;
    m_DragRemainderY = fy - ry;
    m_pVisibleArea->scrollHorizontally(static_cast<qint32>(rx));
    m_pVisibleArea->scrollVertically(static_cast<qint32>(ry));
    onMinimapDataChanged();
}

int TMinimapController::currentLayer() const
{
    return m_pVisibleArea->getFloor();
}

void TMinimapController::setCurrentLayer(int value)
{
    // Stops a loop as well as needless work: a listener that writes the layer back after
    // currentLayerChanged ends here.
    if (value == m_pVisibleArea->getFloor())
        return;
    m_pVisibleArea->setFloor(value);
    onMinimapDataChanged();
    emit currentLayerChanged();
}

// Maps keyboard and other game actions onto the same area calls that the buttons use. Cases that
// break out share the refresh after the switch.
void TMinimapController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    try {
        if (!pGameAction)
            return;
        const qint32 step = roseStep();
        switch (static_cast<EGameActionType>(pGameAction->type())) {
        case EGameActionType::MinimapFloorUp:
            m_pVisibleArea->changeFloor(-1);
            break;
        case EGameActionType::MinimapFloorDown:
            m_pVisibleArea->changeFloor(+1);
            break;
        case EGameActionType::MinimapZoomIn:
            m_pVisibleArea->zoomIn();
            break;
        case EGameActionType::MinimapZoomOut:
            m_pVisibleArea->zoomOut();
            break;
        case EGameActionType::MinimapScrollNorth:
            m_pVisibleArea->scrollVertically(-step);
            break;
        case EGameActionType::MinimapScrollEast:
            m_pVisibleArea->scrollHorizontally(step);
            break;
        case EGameActionType::MinimapScrollSouth:
            m_pVisibleArea->scrollVertically(step);
            break;
        case EGameActionType::MinimapScrollWest:
            m_pVisibleArea->scrollHorizontally(-step);
            break;
        case EGameActionType::MinimapCenter:
            // Returns directly because onCenterButtonClicked already does the refresh.
            onCenterButtonClicked();
            return;
        default:
            // Actions meant for others pass through here too and must not cause a redraw.
            return;
        }
        onMinimapDataChanged();
    } catch (const std::exception& error) {
        qCWarning(lcMinimapController) << "A minimap action of type" << pGameAction->type()
                                       << "failed:" << error.what();
    }
}

// Shared by clicks on fields and on markers. The callback publishes the action it is given, and
// without a mapper a click has no effect.
void TMinimapController::decideClick(const std::vector<std::shared_ptr<input::IGameAction>>& actions, int button,
                                     Qt::KeyboardModifiers modifiers, const std::vector<qint32>& menuKinds)
{
    if (!m_pMouseInputMapper)
        return;
    actOnMouseClick(*m_pMouseInputMapper, input::EMouseInputArea::MINIMAP, button, static_cast<qint32>(modifiers),
                    actions, menuKinds,
                    [this](std::shared_ptr<input::IGameAction> pAction) { emit publishGameAction(pAction); });
}

void TMinimapController::onMinimapClick(int x, int y, int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers)
{
    try {
        // Kept because updateMouseCursor works from the last known position, including on
        // refreshes without a mouse event.
        m_LastMousePosition = QPoint(x, y);
        const TWorldMapCoordinate field = m_pVisibleArea->mapFromView(x, y);
        decideClick(m_pGameActionProvider->getGameActionsForField(field), TriggeringMouseButton, Modifiers,
                    {input::toNumber(EGameActionType::ShowDialogCreateMinimapMarker)});
    } catch (const std::exception& error) {
        qCWarning(lcMinimapController) << "A click on the minimap failed:" << error.what();
    }
}

void TMinimapController::onMinimapMarkerClick(QObject* pMinimapMarkerQmlRenderInfo, int TriggeringMouseButton,
                                              Qt::KeyboardModifiers Modifiers)
{
    try {
        // QML hands any object here: only a live marker's info counts.
        const auto* pInfo = qobject_cast<minimap::TMinimapMarkerQmlRenderInfo*>(pMinimapMarkerQmlRenderInfo);
        if (!pInfo)
            return;
        // Rebuilds a marker by value from what the QML info carries, so the actions for it do not
        // depend on that object.
        minimap::TMinimapMarker marker;
        marker.coordinate = pInfo->coordinate();
        marker.symbol = pInfo->symbolId();
        marker.description = pInfo->tooltiptext();
        marker.lastModified = pInfo->lastModifiedTimestamp();
        decideClick(m_pGameActionProvider->getGameActionsForMarker(marker), TriggeringMouseButton, Modifiers,
                    {input::toNumber(EGameActionType::ShowDialogEditMinimapMarker),
                     input::toNumber(EGameActionType::DeleteMinimapMarker)});
    } catch (const std::exception& error) {
        qCWarning(lcMinimapController) << "A click on a minimap marker failed:" << error.what();
    }
}

void TMinimapController::onMinimapMouseMoved(int x, int y)
{
    m_LastMousePosition = QPoint(x, y);
    updateMouseCursor();
}

// Shows the cursor of the action that a left click would trigger at the last mouse position. It
// runs on mouse moves and at the end of each successful refresh.
void TMinimapController::updateMouseCursor()
{
    try {
        const auto pCursor = TMouseCursorController::instance();
        if (!pCursor)
            return;
        // Asks for the keys held right now; the modifiers from the last input event could be out
        // of date when a refresh comes without one.
        const Qt::KeyboardModifiers modifiers = QGuiApplication::queryKeyboardModifiers();
        const auto pDialogs = globalDialogStack();
        std::vector<std::shared_ptr<input::IGameAction>> candidates;
        // While a dialog is open the candidates stay empty, which leads to the default cursor over
        // the minimap.
        if (!pDialogs || pDialogs->dialogs().empty())
            candidates = m_pGameActionProvider->getGameActionsForField(
                m_pVisibleArea->mapFromView(m_LastMousePosition.x(), m_LastMousePosition.y()));
        // Without a mapper or candidates there is no action, and the region is set back to the
        // default rather than keeping its last shape.
        const auto pAction = m_pMouseInputMapper && !candidates.empty()
                                 ? m_pMouseInputMapper->gameActionFor(input::EMouseInputArea::MINIMAP, Qt::LeftButton,
                                                                      static_cast<qint32>(modifiers), candidates)
                                 : nullptr;
        pCursor->setRegionCursor(TMouseCursorController::EMouseCursorRegion::MINIMAP,
                                 pAction ? TMouseCursorController::cursorShapeForGameAction(pAction)
                                         : TMouseCursorController::EMouseCursorKind::DEFAULT);
        pCursor->updateCursor();
    } catch (const std::exception& error) {
        qCWarning(lcMinimapController) << "Choosing the cursor over the minimap failed:" << error.what();
    }
}

// With a player the action carries the current position and a map scale; without one it names just
// the tab.
void TMinimapController::onCyclopediaMapButtonClicked()
{
    try {
        std::shared_ptr<input::TGameActionOpenCyclopedia> pAction;
        if (m_pPlayerCreature) {
            m_PlayerPosition = m_pPlayerCreature->position();
            pAction = std::make_shared<input::TGameActionOpenCyclopedia>(cyclopediaMapTab, 0, m_PlayerPosition,
                                                                         cyclopediaMapScale);
        } else {
            pAction = std::make_shared<input::TGameActionOpenCyclopedia>(cyclopediaMapTab);
        }
        emit publishGameAction(pAction);
    } catch (const std::exception& error) {
        qCWarning(lcMinimapController) << "Opening the cyclopedia map failed:" << error.what();
    }
}

// Does nothing unless both the display item and the light storage are present. Both time signals
// lead here.
void TMinimapController::updateTimeDisplay()
{
    if (!m_pTimeDisplayItem || !m_pAmbientLightStorage)
        return;
    const double time = m_pAmbientLightStorage->getInterpolatedTimeOfDay();
    // Keeps the part of the day between 0 and 1: 3.25 becomes 0.25, and as floor rounds down,
    // -0.25 becomes 0.75.
    m_TimeOfDay = time - std::floor(time);
    emit timeOfDayChanged();
}

} // namespace orvan::gamewindow
