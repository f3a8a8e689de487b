/*
 * Runs the map page of the cyclopedia: it turns pointer input on the map into game actions, keeps
 * one selected area, sub-area or passage, and asks for confirmation before exploration or donation
 * requests go to the server. A selection is held as a record with little more than an id; each
 * refresh fills it from the session's map storage and the static data, wraps it in an info object
 * for QML and passes the highlight to the renderer. The renderer item comes from QML and goes away
 * when the tab is hidden, while the selection stays and is applied again to the next item.
 * Session, static data and renderer may arrive in different orders, so most steps check for what
 * they need and do nothing without it.
 */
#include "cyclopediaui/cyclopediamapdialogcontroller.h"

#include "config/cyclopediamapconfiguration.h"
#include "creatures/creature.h"
#include "cyclopedia/cyclopediamapgameactions.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/minimaprenderinfostorage.h"
#include "cyclopediaui/minimaprendererquickitem.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/gameactiontype.h"
#include "input/mapgameactions.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "input/movementintent.h"
#include "minimap/minimapmarker.h"
#include "minimap/minimapmarkerstorage.h"
#include "qmlservices/texthelperqmlservice.h"
#include "renderer/worldmapcamera.h"
#include "shared/logging/slotborder.h"
#include "staticdata/staticdata.h"
#include "worldmap/ambientlightstorage.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLocale>
#include <QLoggingCategory>

#include <cmath>
#include <stdexcept>

namespace orvan::gamewindow {

namespace {

// Handed to runLoggingExceptions() by the handlers below. They are entered from Qt signals, timers
// or QML, and Qt does not support exceptions thrown through its event handling, so failures are
// logged instead.
Q_LOGGING_CATEGORY(lcCyclopediaMapDialog, "orvan.gamewindow.cyclopediamap")

using cyclopedia::TCyclopediaMapCharacterConfigurationStorage;
using input::EGameActionType;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapRenderInfo;

// Floors 0 to 7 are treated as the surface and what lies above it, larger numbers as below ground.
constexpr int surfaceFloor = 7;
// Subfields along one edge of a field. The view also shifts by this many for each floor, which
// fieldAtPixel() undoes.
constexpr int subfields = 32;
constexpr int tooltipDelayMs = 500;
constexpr int cursorIntervalMs = 50;
// Used as both the total and the found count of a finished sub-area, which therefore reads as 7 of
// 7.
constexpr std::uint8_t allViewpoints = 7;
// Selectors for TGameActionOpenCyclopedia. They must match what the receiver of that action
// expects.
constexpr qint32 bestiaryTab = 1;
constexpr qint32 housesTab = 5;

// Looks the configuration up anew on each call, so it follows a change of session or character.
// The result is null without a session, manager or storage; the getters then fall back to showing
// the panels and the setters do nothing.
std::shared_ptr<TCyclopediaMapCharacterConfigurationStorage>
configurationOf(const std::shared_ptr<game::IGameSession>& pSession)
{
    if (!pSession)
        return nullptr;
    const auto pManager = pSession->getCharacterConfigurationManager();
    return pManager ? pManager->cyclopediaMapCharacterConfigurationStorage() : nullptr;
}

} // namespace

TCyclopediaMapDialogController::TCyclopediaMapDialogController(
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMapper, QQmlEngine* pEngine, QQuickItem* pParentItem,
    QObject* pParent)
    : ICyclopediaDialogTab(pParent)
    , m_pMapper(std::move(pMapper))
    , m_pConfirmationDialog(std::make_shared<TMessageDialogController>(pEngine, pParentItem))
    , m_pGameActionProvider(std::make_unique<cyclopedia::TCyclopediaMapGameActionProvider>())
    , m_pEngine(pEngine)
{
    // One dialog serves all questions of this page. It does not know what was asked, so
    // m_ConfirmationTag and the pending members carry that until acceptClicked arrives.
    m_pConfirmationDialog->setTextCentered(true);
    m_pConfirmationDialog->setOwner(this);
    m_pConfirmationDialog->setCloseOnClick(true);
    connect(m_pConfirmationDialog.get(), &TMessageDialogController::acceptClicked, this,
            &TCyclopediaMapDialogController::onConfirmDialogAccepted);
    // Single shot and restarted on each hover, so the tooltip comes up only after the pointer has
    // rested for 500 ms.
    m_TooltipTimer.setSingleShot(true);
    m_TooltipTimer.setInterval(tooltipDelayMs);
    connect(&m_TooltipTimer, &QTimer::timeout, this, &TCyclopediaMapDialogController::showTooltip);
    // This one repeats. Hovering starts it, and it runs until onMouseExited() or
    // onDialogTabHidden() stops it.
    m_CursorTimer.setInterval(cursorIntervalMs);
    connect(&m_CursorTimer, &QTimer::timeout, this, &TCyclopediaMapDialogController::onMouseCursorTimerTimeout);
}

TCyclopediaMapDialogController::~TCyclopediaMapDialogController()
{
    // Cut before anything else goes away, so that a session signal cannot start a refresh during
    // destruction.
    m_Connections.disconnectAll();
    // The info objects are created without a parent, so the last one has to be deleted here. With
    // nothing selected this deletes null, which does nothing.
    delete m_pSelectedItem.data();
}

void TCyclopediaMapDialogController::setMinimapMarkerStorage(std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkers)
{
    m_pMarkers = std::move(pMarkers);
}

// The id of the player's area comes from the session but its name from this data, so the name has
// to be read again once the data is set.
void TCyclopediaMapDialogController::setStaticData(
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticData)
{
    m_pStaticData = std::move(pStaticData);
    emit currentPlayerAreaChanged();
}

void TCyclopediaMapDialogController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    // Only connections to the previous session's objects are collected in m_Connections. Those
    // made in the constructor and for the renderer item are not, and they survive a change of
    // session.
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
    m_pAmbientLight.reset();
    if (!m_pSession)
        return;
    // The stored selection and panel settings belong to a character, so the page is set up again
    // once that character's configuration has been loaded.
    if (const auto pManager = m_pSession->getCharacterConfigurationManager())
        m_Connections.add(connect(pManager.get(),
                                  &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                                  &TCyclopediaMapDialogController::showDialogTab));
    m_pAmbientLight = m_pSession->getAmbientLightStorage();
    if (m_pAmbientLight) {
        m_Connections.add(connect(m_pAmbientLight.get(),
                                  &worldmap::TAmbientLightStorage::normalizedOrvanTimeOfDayWasChanged, this,
                                  &TCyclopediaMapDialogController::updateTimeDisplay));
        m_Connections.add(connect(m_pAmbientLight.get(),
                                  &worldmap::TAmbientLightStorage::interpolatedOrvanTimeOfDayChanged, this,
                                  &TCyclopediaMapDialogController::updateTimeDisplay));
        // The signals report changes only; without this call the display would keep the old time
        // until the next one.
        updateTimeDisplay();
    }
    if (const auto pStorage = m_pSession->getCyclopediaMapStorage()) {
        using cyclopedia::TCyclopediaMapStorage;
        // The three signals share one signature, so a loop can connect them all. Each may alter
        // something shown for the current selection, which is why the whole record is filled again
        // instead of single fields.
        for (auto signal :
             {&TCyclopediaMapStorage::viewpointsChanged, &TCyclopediaMapStorage::areaAndSubAreaDataChanged,
              &TCyclopediaMapStorage::areaDonationsChanged})
            m_Connections.add(connect(pStorage.get(), signal, this, [this] {
                ::shared::runLoggingExceptions(lcCyclopediaMapDialog, "Refreshing the cyclopedia map selection",
                                               [this] { refreshSelectedItem(); });
            }));
        m_Connections.add(connect(pStorage.get(), &TCyclopediaMapStorage::playerAreaChanged, this,
                                  &TCyclopediaMapDialogController::currentPlayerAreaChanged));
    }
    if (const auto pPlayerData = m_pSession->getPlayerData())
        m_Connections.add(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                  &TCyclopediaMapDialogController::goldBalanceChanged));
    // The item may have been registered before the session was known.
    // setMinimapRendererQuickItem() covers the opposite order.
    if (m_pRendererItem)
        m_pRendererItem->setGameSession(m_pSession);
    // Area and balance are computed from the session on each read, so QML has to be told to read
    // them again.
    emit currentPlayerAreaChanged();
    emit goldBalanceChanged();
}

// Serves both time signals and reads the interpolated value in either case, so the two cannot
// leave different times on display.
void TCyclopediaMapDialogController::updateTimeDisplay()
{
    if (!m_pAmbientLight)
        return;
    m_TimeOfDay = static_cast<double>(m_pAmbientLight->getInterpolatedTimeOfDay());
    emit timeOfDayChanged();
}

void TCyclopediaMapDialogController::showDialogTab()
{
    ::shared::runLoggingExceptions(lcCyclopediaMapDialog, "Showing the cyclopedia map", [this] {
        // Tells whether the configuration names a selection at all, not whether it could be
        // applied. If static data is missing, or the id is found in neither table, the current
        // selection stays as it is instead of being cleared.
        bool stored = false;
        if (const auto pConfiguration = configurationOf(m_pSession)) {
            const auto& selection = pConfiguration->selection();
            if (const auto* pField = std::get_if<TWorldMapCoordinate>(&selection)) {
                stored = true;
                if (m_pStaticData)
                    selectPassage(*pField);
            } else if (const auto* pArea =
                           std::get_if<TCyclopediaMapCharacterConfigurationStorage::TSelectedArea>(&selection)) {
                // Id 0 means that no area was stored.
                if (pArea->areaId != 0) {
                    stored = true;
                    if (m_pStaticData) {
                        // Areas and sub-areas are saved through the same setSelectedArea(), so the
                        // kind is lost and has to be found again by lookup. Areas are tried first
                        // and win if an id is in both tables.
                        if (m_pStaticData->getAreas().count(pArea->areaId))
                            selectArea(pArea->areaId);
                        else if (m_pStaticData->getSubareas().count(pArea->areaId))
                            selectSubArea(pArea->areaId);
                    }
                }
            }
        }
        if (!stored) {
            m_Selection = TNoSelection{};
            setSelectedItem(nullptr);
            onSelectedItemChanged();
            emit selectedItemChanged();
        }
    });
    // This also runs when a character's configuration has just been loaded, which can change both
    // panel flags without a setter being called.
    emit showMapMarkerPanelChanged();
    emit showNavigationPanelChanged();
}

// Lets go of the QML item and its render info. Until setMinimapRendererQuickItem() is called
// again, centring, highlighting and hit tests do nothing, while m_Selection is kept for the next
// item.
void TCyclopediaMapDialogController::onDialogTabHidden()
{
    m_pRendererItem = nullptr;
    m_pRenderInfoStorage.reset();
    m_TooltipTimer.stop();
    // Stopped before the region is left, so that no later tick enters the region again and leaves
    // the map's cursor behind.
    m_CursorTimer.stop();
    if (const auto pCursor = TMouseCursorController::instance())
        pCursor->onExitRegion(TMouseCursorController::EMouseCursorRegion::CYCLOPEDIA_MAP);
}

bool TCyclopediaMapDialogController::showMapMarkerPanel() const
{
    const auto pConfiguration = configurationOf(m_pSession);
    return !pConfiguration || pConfiguration->showDisplay;
}

// Reports a user change to the configuration only if the value differs, but notifies QML in either
// case, so a control that has already toggled itself reads the real state back.
void TCyclopediaMapDialogController::setShowMapMarkerPanel(bool show)
{
    const auto pConfiguration = configurationOf(m_pSession);
    if (!pConfiguration)
        return;
    if (pConfiguration->showDisplay != show) {
        pConfiguration->showDisplay = show;
        emit pConfiguration->configurationChangedFromUserInput();
    }
    emit showMapMarkerPanelChanged();
}

bool TCyclopediaMapDialogController::showNavigationPanel() const
{
    const auto pConfiguration = configurationOf(m_pSession);
    return !pConfiguration || pConfiguration->showNavigation;
}

// Follows the same rule as setShowMapMarkerPanel(): the configuration signal depends on a real
// change, the panel signal does not.
void TCyclopediaMapDialogController::setShowNavigationPanel(bool show)
{
    const auto pConfiguration = configurationOf(m_pSession);
    if (!pConfiguration)
        return;
    if (pConfiguration->showNavigation != show) {
        pConfiguration->showNavigation = show;
        emit pConfiguration->configurationChangedFromUserInput();
    }
    emit showNavigationPanelChanged();
}

// Shown by default, like the other panels, as long as no configuration is available.
bool TCyclopediaMapDialogController::showAreaAndSubAreaInfoPanel() const
{
    const auto pConfiguration = configurationOf(m_pSession);
    return !pConfiguration || pConfiguration->showAreaAndSubAreaInfo;
}

void TCyclopediaMapDialogController::setShowAreaAndSubAreaInfoPanel(bool show)
{
    const auto pConfiguration = configurationOf(m_pSession);
    if (!pConfiguration)
        return;
    if (pConfiguration->showAreaAndSubAreaInfo != show) {
        pConfiguration->showAreaAndSubAreaInfo = show;
        emit pConfiguration->configurationChangedFromUserInput();
    }
    emit showAreaAndSubAreaInfoPanelChanged();
}

// Bank and inventory gold together. Without player data the result is 0, which makes
// donateMoneyForArea() refuse every amount.
qlonglong TCyclopediaMapDialogController::totalGoldBalance() const
{
    const auto pPlayerData = m_pSession ? m_pSession->getPlayerData() : nullptr;
    return pPlayerData ? pPlayerData->getBankGold() + pPlayerData->getInventoryGold() : 0;
}

// 0 stands for no known area; currentPlayerAreaName() turns it into an empty name.
int TCyclopediaMapDialogController::currentPlayerArea() const
{
    const auto pStorage = m_pSession ? m_pSession->getCyclopediaMapStorage() : nullptr;
    return pStorage ? pStorage->getPlayerArea() : 0;
}

QString TCyclopediaMapDialogController::currentPlayerAreaName() const
{
    const int area = currentPlayerArea();
    if (area == 0 || !m_pStaticData)
        return {};
    return m_pStaticData->getAreaName(static_cast<std::uint16_t>(area));
}

qmlcomponents::TMinimapRendererQuickItem* TCyclopediaMapDialogController::rendererItem() const
{
    return m_pRendererItem.data();
}

// Called from QML with the item that draws the map. Null, or an object of another type, fails the
// cast and leaves the page without a renderer.
void TCyclopediaMapDialogController::setMinimapRendererQuickItem(QObject* pItem)
{
    auto* pRenderer = qobject_cast<qmlcomponents::TMinimapRendererQuickItem*>(pItem);
    m_pRendererItem = pRenderer;
    m_pRenderInfoStorage.reset();
    if (!pRenderer)
        return;
    m_pRenderInfoStorage = pRenderer->renderInfoStorage();
    // The new item knows nothing of the current selection, so the highlight is sent again. This
    // has to come after m_pRenderInfoStorage is set, because onSelectedItemChanged() returns early
    // without it.
    if (m_pRenderInfoStorage)
        onSelectedItemChanged();
    // Registering the same item twice must not select an area twice per click.
    // Qt::UniqueConnection works with member functions but not with lambdas, so the slot has to
    // remain a member.
    connect(pRenderer, &qmlcomponents::TMinimapRendererQuickItem::areaClicked, this,
            &TCyclopediaMapDialogController::onAreaClicked, Qt::UniqueConnection);
    pRenderer->setGameSession(m_pSession);
    centerToPlayer();
}

void TCyclopediaMapDialogController::centerCameraLater(const worldmap::TWorldMapSubfieldCoordinate& position)
{
    if (!m_pRenderInfoStorage)
        return;
    // Held weakly, so that the queued call does not keep a camera alive after its item is gone.
    // The camera is also the timer's context object, which drops the call if the camera is
    // destroyed first.
    std::weak_ptr<renderer::TWorldMapCamera> pWeakCamera = m_pRenderInfoStorage->getCamera();
    // The item's size is settled on the next pass of the event loop.
    QTimer::singleShot(0, m_pRenderInfoStorage->getCamera().get(), [pWeakCamera, position] {
        if (const auto pCamera = pWeakCamera.lock())
            pCamera->centerAtSubfieldCoordinate(position);
    });
}

void TCyclopediaMapDialogController::centerAtWorldMapCoordinate(const TWorldMapCoordinate& field, float scaleFactor)
{
    if (!m_pRendererItem || !m_pRenderInfoStorage)
        return;
    // NaN means that the zoom is to stay as it is.
    if (!std::isnan(scaleFactor)) {
        // The signal lets listeners follow the new scale, while the next line applies it to the
        // camera at once, without depending on anyone being connected.
        emit requestSetScaleFactor(scaleFactor);
        m_pRenderInfoStorage->getCamera()->setScaleFactor(scaleFactor);
    }
    // Centred after scaling, so that the position is worked out with the new scale.
    centerCameraLater(worldmap::TWorldMapSubfieldCoordinate(field));
}

void TCyclopediaMapDialogController::centerToPlayer()
{
    if (!m_pSession)
        return;
    // The session hands out the player weakly. If there is no player creature, the view stays
    // where it is.
    if (const auto pPlayer = m_pSession->getPlayerCreature().lock())
        centerAtWorldMapCoordinate(pPlayer->position());
}

// Without a renderer the context keeps its default values. restoreContext() is the counterpart and
// relies on the same two fields.
TCyclopediaDialogContext TCyclopediaMapDialogController::captureContext() const
{
    TMapInfoCyclopediaContext context;
    if (m_pRendererItem && m_pRenderInfoStorage) {
        // In a viewport of 800 by 600 the point (400, 300) is converted. Saving the centre instead
        // of a corner keeps the same place in the middle even if the viewport has another size
        // when it is restored.
        const auto& pCamera = m_pRenderInfoStorage->getCamera();
        // The centre of the view, which restoring centres on again.
        context.cameraPosition = pCamera->viewPointToSubfieldCoordinate(
            QPoint(qRound(pCamera->getViewportWidth() * 0.5), qRound(pCamera->getViewportHeight() * 0.5)));
        context.scaleFactor = pCamera->getScaleFactor();
    }
    return context;
}

void TCyclopediaMapDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    // A context captured by another tab is a caller's error and throws; nothing here catches it,
    // so the caller has to pick the matching tab first.
    const auto* pContext = std::get_if<TMapInfoCyclopediaContext>(&CyclopediaContext);
    if (!pContext)
        throw std::invalid_argument("Invalid cyclopedia context type.");
    if (!m_pRendererItem || !m_pRenderInfoStorage)
        return;
    if (!std::isnan(pContext->scaleFactor)) {
        emit requestSetScaleFactor(pContext->scaleFactor);
        m_pRenderInfoStorage->getCamera()->setScaleFactor(pContext->scaleFactor);
    }
    const auto& p = pContext->cameraPosition;
    // The coordinate (0, 0, 0) counts as no saved position, and the player is shown instead.
    if (p.getX() == 0 && p.getY() == 0 && p.getZ() == 0)
        centerToPlayer();
    else
        centerCameraLater(p);
}

void TCyclopediaMapDialogController::onAreaClicked(cyclopedia::TAreaData AreaData)
{
    ::shared::runLoggingExceptions(lcCyclopediaMapDialog, "Selecting a cyclopedia map area", [&] {
        // Without both sources a record could not be filled, so the shown item is dropped instead
        // of being replaced by an empty one.
        if (!m_pStaticData || !m_pSession) {
            setSelectedItem(nullptr);
            emit selectedItemChanged();
            return;
        }
        if (AreaData.isArea())
            selectArea(AreaData.id);
        else
            selectSubArea(AreaData.id);
        // Saved after selecting, so an id whose selection threw is not stored. Both kinds go into
        // the same setting, and showDialogTab() tells them apart again.
        if (const auto pConfiguration = configurationOf(m_pSession))
            pConfiguration->setSelectedArea(AreaData.id);
    });
}

void TCyclopediaMapDialogController::onCreatureClicked(int RaceIDRaw)
{
    // The id is cut to 16 bits before it is widened again, so 65537 would become 1 and -1 would
    // become 65535.
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(
        bestiaryTab, static_cast<qint32>(static_cast<std::uint16_t>(RaceIDRaw))));
}

void TCyclopediaMapDialogController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    // Has its own try block instead of runLoggingExceptions(), so that the type of the failed
    // action can be logged with the message.
    try {
        if (!pGameAction)
            return;
        // Concerns the drawing only: the renderer is told that commands are pending, and the
        // selection is left alone.
        if (pGameAction->hasType(EGameActionType::RemoveSpriteIdentifierFromCache)) {
            if (m_pRendererItem)
                m_pRendererItem->markCommandsPending();
            return;
        }
        if (!pGameAction->hasType(EGameActionType::CyclopediaMapSelectionItem))
            return;
        // The type number alone does not prove the class, so the cast is checked before the area
        // data is read.
        const auto* pSelection = dynamic_cast<const input::TGameActionCyclopediaMapSelectionItem*>(pGameAction.get());
        if (!pSelection)
            return;
        const auto& data = pSelection->getAreaData();
        // The record is filled and shown first and the choice is stored afterwards, as in
        // onAreaClicked().
        if (const auto* pPassage = std::get_if<worldmap::TPassageMapAreaData>(&data)) {
            selectPassage(pPassage->field);
            if (const auto pConfiguration = configurationOf(m_pSession))
                pConfiguration->setSelectedPassage(pPassage->field);
        } else if (const auto* pSubArea = std::get_if<worldmap::TSubAreaWorldMapAreaData>(&data)) {
            selectSubArea(pSubArea->subAreaId);
            if (const auto pConfiguration = configurationOf(m_pSession))
                pConfiguration->setSelectedArea(pSubArea->subAreaId);
        } else if (const auto* pHouse = std::get_if<worldmap::THouseMarkerWorldMapAreaData>(&data)) {
            // A house never becomes the map's selection; clicking its marker leads to the houses
            // tab instead.
            auto pOpen =
                std::make_shared<input::TGameActionOpenCyclopedia>(housesTab, static_cast<qint32>(pHouse->houseId));
            // Sent from the next pass of the event loop, so this handler has returned before a
            // receiver switches tabs. The lambda holds the action itself, and the controller as
            // context cancels the call if it is destroyed first.
            QTimer::singleShot(0, this, [this, pOpen] { emit publishGameAction(pOpen); });
        }
    } catch (const std::exception& error) {
        // The action can be used here because a null one has already returned before anything
        // could throw.
        qCWarning(lcCyclopediaMapDialog) << "Handling game action" << pGameAction->type() << "failed:" << error.what();
    }
}

// Callers set the tag and the pending values first, since the answer comes back later through
// onConfirmDialogAccepted() with no data of its own.
void TCyclopediaMapDialogController::showConfirmation(const QString& caption, const QString& text)
{
    m_pConfirmationDialog->showMessage(caption, text, TMessageDialogButton::yesNoButtons());
}

// Exploring a sub-area means having the viewpoints set anew, so each path leads to the same
// request and only the question differs. With sub-area 12 unfinished, asking for 12 warns of a
// reset, asking for 15 names both, and with nothing in progress the plain question is shown.
void TCyclopediaMapDialogController::startExploring(int SubAreaID)
{
    if (!m_pStaticData)
        return;
    ::shared::runLoggingExceptions(lcCyclopediaMapDialog, "Asking to explore a sub-area", [&] {
        m_PendingSubArea = static_cast<std::uint16_t>(SubAreaID);
        m_ConfirmationTag = ConfirmExploration;
        const QString name = m_pStaticData->getSubareaName(m_PendingSubArea);
        const QString caption = qtTrId("cyclopediamap_confirm_reset_viewpoints_caption");
        const auto pStorage = m_pSession ? m_pSession->getCyclopediaMapStorage() : nullptr;
        if (pStorage) {
            const std::uint16_t explored = pStorage->getExploredSubArea();
            // 0 means that no sub-area is being explored. A finished one has no progress to lose,
            // so it needs no warning either.
            if (explored != 0 && !pStorage->isSubAreaFullyExplored(explored)) {
                if (explored == m_PendingSubArea)
                    showConfirmation(caption, qtTrId("cyclopediamap_confirm_reset_viewpoints").arg(name));
                else
                    showConfirmation(caption, qtTrId("cyclopediamap_confirm_reset_viewpoints_other")
                                                  .arg(name, m_pStaticData->getSubareaName(explored)));
                return;
            }
        }
        showConfirmation(caption, qtTrId("cyclopediamap_confirm_generate_viewpoints").arg(name));
    });
}

// Takes no id: the question and the later request use the sub-area last passed to
// startExploring().
void TCyclopediaMapDialogController::requestResetViewpoints()
{
    if (!m_pStaticData)
        return;
    ::shared::runLoggingExceptions(lcCyclopediaMapDialog, "Asking to reset the viewpoints", [&] {
        m_ConfirmationTag = ConfirmExploration;
        showConfirmation(
            qtTrId("cyclopediamap_confirm_reset_viewpoints_caption"),
            qtTrId("cyclopediamap_confirm_reset_viewpoints").arg(m_pStaticData->getSubareaName(m_PendingSubArea)));
    });
}

void TCyclopediaMapDialogController::donateMoneyForArea(int AreaID, int Value)
{
    if (!m_pStaticData)
        return;
    // A value below 1 would turn into an enormous unsigned amount on the wire.
    if (Value < 1 || static_cast<qlonglong>(Value) > totalGoldBalance()) {
        qCWarning(lcCyclopediaMapDialog) << "Refused a donation of" << Value << "to area" << AreaID
                                         << "with a gold balance of" << totalGoldBalance();
        return;
    }
    ::shared::runLoggingExceptions(lcCyclopediaMapDialog, "Asking to donate", [&] {
        m_PendingDonationArea = static_cast<std::uint16_t>(AreaID);
        m_PendingDonationAmount = static_cast<qint64>(Value);
        m_ConfirmationTag = ConfirmDonation;
        // Remains empty for an id that is not an area; the question is then asked without a name.
        QString name;
        if (m_pStaticData->getAreas().count(m_PendingDonationArea))
            name = m_pStaticData->getAreaName(m_PendingDonationArea);
        // English grouping is used whatever the system's locale, so 1000000 reads 1,000,000.
        // Passing both texts to one arg() call replaces them in a single pass, so a percent sign
        // with a digit inside the name is not taken for a placeholder.
        showConfirmation(qtTrId("cyclopediamap_confirm_donate_caption"),
                         qtTrId("cyclopediamap_confirm_donate_area")
                             .arg(name, QLocale(QLocale::English).toString(m_PendingDonationAmount)));
    });
}

void TCyclopediaMapDialogController::onConfirmDialogAccepted()
{
    ::shared::runLoggingExceptions(lcCyclopediaMapDialog, "Sending the cyclopedia map request", [this] {
        // Fetched when the answer arrives, not when the question was asked, because the session
        // may have changed in between. Without a handler the request is dropped.
        const auto pHandler = m_pSession ? m_pSession->getCyclopediaProtocolMessageHandler() : nullptr;
        if (!pHandler)
            return;
        // The amount is checked once more before the cast to an unsigned type, where a negative
        // value would turn into a huge one.
        if (m_ConfirmationTag == ConfirmExploration)
            pHandler->resetCyclopediaMapViewpoints(m_PendingSubArea);
        else if (m_ConfirmationTag == ConfirmDonation && m_PendingDonationAmount > 0)
            pHandler->donateForCyclopediaMapArea(m_PendingDonationArea,
                                                 static_cast<std::uint64_t>(m_PendingDonationAmount));
    });
}

// Selection.

void TCyclopediaMapDialogController::setSelectedItem(ICyclopediaMapSelectionInfo* pItem)
{
    // infoForSelection() often returns the present object with new contents. Without this check
    // that object would be scheduled for deletion while still in use.
    if (m_pSelectedItem == pItem)
        return;
    // Deleted later because QML may still be evaluating bindings on the old object. They move on
    // once selectedItemChanged() is emitted.
    if (m_pSelectedItem)
        m_pSelectedItem->deleteLater();
    m_pSelectedItem = pItem;
}

// Only the id is set here; names, fractions and donations are filled in by the refresh. An id that
// is unknown to the data is not rejected at this point.
void TCyclopediaMapDialogController::selectArea(std::uint16_t areaId)
{
    TCyclopediaMapAreaRecord record;
    record.areaId = areaId;
    m_Selection = record;
    refreshSelectedItem();
}

void TCyclopediaMapDialogController::selectSubArea(std::uint16_t subAreaId)
{
    TCyclopediaMapSubAreaRecord record;
    record.subAreaId = subAreaId;
    m_Selection = record;
    refreshSelectedItem();
}

void TCyclopediaMapDialogController::selectPassage(const TWorldMapCoordinate& field)
{
    TCyclopediaMapPassageRecord record;
    record.field = field;
    m_Selection = record;
    refreshSelectedItem();
}

// The order matters: infoForSelection() fills the record inside m_Selection,
// onSelectedItemChanged() reads the sub-area ids from it, and QML is told last, when object and
// highlight agree.
void TCyclopediaMapDialogController::refreshSelectedItem()
{
    setSelectedItem(infoForSelection());
    onSelectedItemChanged();
    emit selectedItemChanged();
}

// Fills the selected record in place and returns an info object for it, reusing the present one if
// its kind fits, so that QML keeps its object across refreshes. A new object belongs to
// setSelectedItem(), which must be called with the result.
ICyclopediaMapSelectionInfo* TCyclopediaMapDialogController::infoForSelection()
{
    const auto pStorage = m_pSession ? m_pSession->getCyclopediaMapStorage() : nullptr;
    if (auto* pArea = std::get_if<TCyclopediaMapAreaRecord>(&m_Selection)) {
        fillAreaRecord(*pArea);
        if (pStorage)
            pStorage->setClickedArea(pArea->areaId);
        // A sub-area info is no area info here, though it derives from one.
        auto* pInfo =
            m_pSelectedItem && m_pSelectedItem->metaObject() == &TCyclopediaMapSelectionInfoArea::staticMetaObject
                ? static_cast<TCyclopediaMapSelectionInfoArea*>(m_pSelectedItem.data())
                : new TCyclopediaMapSelectionInfoArea();
        pInfo->setAreaRecord(*pArea);
        return pInfo;
    }
    if (auto* pSubArea = std::get_if<TCyclopediaMapSubAreaRecord>(&m_Selection)) {
        fillSubAreaRecord(*pSubArea);
        if (pStorage)
            pStorage->setClickedArea(pSubArea->subAreaId);
        // The cast gives null both for no object and for one of another kind, so either case leads
        // to a new object.
        auto* pInfo = qobject_cast<TCyclopediaMapSelectionInfoSubArea*>(m_pSelectedItem.data());
        if (!pInfo)
            pInfo = new TCyclopediaMapSelectionInfoSubArea();
        pInfo->setSubAreaRecord(*pSubArea);
        return pInfo;
    }
    if (auto* pPassage = std::get_if<TCyclopediaMapPassageRecord>(&m_Selection)) {
        fillPassageRecord(*pPassage);
        auto* pInfo = qobject_cast<TCyclopediaMapSelectionInfoPassage*>(m_pSelectedItem.data());
        if (!pInfo)
            pInfo = new TCyclopediaMapSelectionInfoPassage();
        pInfo->setPassageRecord(*pPassage);
        return pInfo;
    }
    // Nothing is selected; passing this null on to setSelectedItem() drops the old object.
    return nullptr;
}

// Without storage or static data the record is left untouched, so a record that was filled earlier
// keeps its last known values.
void TCyclopediaMapDialogController::fillAreaRecord(TCyclopediaMapAreaRecord& record) const
{
    const auto pStorage = m_pSession ? m_pSession->getCyclopediaMapStorage() : nullptr;
    if (!pStorage || !m_pStaticData)
        return;
    record.fullyExplored = pStorage->isAreaFullyExplored(record.areaId);
    record.areaName = m_pStaticData->getAreaName(record.areaId);
    record.exploredFraction = pStorage->getAreaExploredFraction(record.areaId);
    record.subAreaIds = m_pStaticData->getSubareaIdsOfArea(record.areaId);
    record.donatedAmount = pStorage->getAreaDonation(record.areaId);
    record.donationsTooltip = pStorage->getAreaDonationsTooltip();
    record.donationThreshold = pStorage->getDonationThreshold();
    const auto& areas = m_pStaticData->getAreas();
    // An area that is missing from the static data counts as one that accepts donations.
    const auto it = areas.find(record.areaId);
    record.rejectsDonations = it != areas.end() && it->second.rejectDonations;
}

void TCyclopediaMapDialogController::fillSubAreaRecord(TCyclopediaMapSubAreaRecord& record) const
{
    const auto pStorage = m_pSession ? m_pSession->getCyclopediaMapStorage() : nullptr;
    if (!pStorage || !m_pStaticData)
        return;
    // The parent area is filled first because its explored state decides the viewpoint counts
    // below.
    record.area.areaId = m_pStaticData->getAreaIdOfSubarea(record.subAreaId);
    fillAreaRecord(record.area);
    record.subAreaName = m_pStaticData->getSubareaName(record.subAreaId);
    record.unlockable = pStorage->isSubAreaUnlockable(record.subAreaId);
    record.fullyExplored = pStorage->isSubAreaFullyExplored(record.subAreaId);
    // A finished sub-area, or one in a finished area, shows full counts without asking for live
    // viewpoints. The one being explored shows real numbers, such as 2 of 5 when two of five
    // entries are reached. The others show 0 of 0.
    if (record.area.fullyExplored || record.fullyExplored) {
        record.viewpointCount = allViewpoints;
        record.viewpointsFound = allViewpoints;
    } else if (record.subAreaId == pStorage->getExploredSubArea()) {
        record.viewpointCount = pStorage->getViewpointCount();
        std::uint8_t found = 0;
        for (const auto& entry : pStorage->getViewpoints())
            if (entry.second == cyclopedia::TCyclopediaMapStorage::EViewpointType::VIEWPOINT_TYPE_REACHED)
                ++found;
        record.viewpointsFound = found;
    } else {
        record.viewpointCount = 0;
        record.viewpointsFound = 0;
    }
    record.occurrences = occurrencesOf(record.subAreaId);
}

// Groups the creatures by how often they occur. Without storage or static data the result has no
// creatures, and neither its id nor its name is set.
TCyclopediaCreatureOccurrences TCyclopediaMapDialogController::occurrencesOf(std::uint16_t subAreaId) const
{
    TCyclopediaCreatureOccurrences result;
    const auto pStorage = m_pSession ? m_pSession->getCyclopediaMapStorage() : nullptr;
    if (!pStorage || !m_pStaticData)
        return result;
    result.subAreaId = subAreaId;
    result.subAreaName = m_pStaticData->getSubareaName(subAreaId);
    for (const auto& creature : pStorage->getSubAreaCreatures(subAreaId)) {
        TCyclopediaCreatureEntry entry;
        entry.raceId = creature.raceId;
        // A race the player does not know yet keeps its id, but its name is replaced by a
        // translated placeholder.
        const bool known = pStorage->isRaceKnown(creature.raceId);
        entry.raceName = known ? qmlcomponents::TTextHelperQmlService::capitalizeEachWordInString(
                                     staticdata::getMonsterName(creature.raceId))
                               : qtTrId("monsters_unknown_name");
        entry.isUnknown = !known;
        result.creatures[creature.occurrence].push_back(entry);
    }
    return result;
}

void TCyclopediaMapDialogController::fillPassageRecord(TCyclopediaMapPassageRecord& record) const
{
    const auto pStorage = m_pSession ? m_pSession->getCyclopediaMapStorage() : nullptr;
    if (!pStorage || !m_pStaticData)
        return;
    // The record lives on between refreshes, so sub-areas from an earlier pass have to go first. A
    // field that is no longer listed as a passage then ends up with no occurrences.
    record.occurrences.clear();
    const auto& passages = pStorage->getPassages();
    const auto it = passages.find(record.field);
    if (it == passages.end())
        return;
    for (std::uint16_t subAreaId : it->second)
        record.occurrences[subAreaId] = occurrencesOf(subAreaId);
}

// Keeps the two kinds of highlight exclusive: choosing a passage clears the area ids, and choosing
// an area or sub-area resets the passage to (0, 0, 0). An area lights up all its sub-areas, a
// sub-area only itself.
void TCyclopediaMapDialogController::onSelectedItemChanged()
{
    if (!m_pRenderInfoStorage)
        return;
    if (const auto* pPassage = std::get_if<TCyclopediaMapPassageRecord>(&m_Selection)) {
        m_pRenderInfoStorage->setClickedAreaIds({});
        m_pRenderInfoStorage->setSelectedPassage(pPassage->field);
    } else if (const auto* pArea = std::get_if<TCyclopediaMapAreaRecord>(&m_Selection)) {
        m_pRenderInfoStorage->setClickedAreaIds(pArea->subAreaIds);
        m_pRenderInfoStorage->setSelectedPassage(TWorldMapCoordinate(0, 0, 0));
    } else if (const auto* pSubArea = std::get_if<TCyclopediaMapSubAreaRecord>(&m_Selection)) {
        m_pRenderInfoStorage->setClickedAreaIds({pSubArea->subAreaId});
        m_pRenderInfoStorage->setSelectedPassage(TWorldMapCoordinate(0, 0, 0));
    }
}

// Pointer input.

TWorldMapCoordinate TCyclopediaMapDialogController::fieldAtPixel(int x, int y) const
{
    if (!m_pRenderInfoStorage)
        return TWorldMapCoordinate(0, 0, 0);
    const auto& pCamera = m_pRenderInfoStorage->getCamera();
    // The inverted view matrix turns the pixel into subfields. Each floor is drawn shifted by 32
    // subfields, so that shift comes off before dividing. On floor 7 the shift is 224, and the
    // point (3424, 6624) gives (3200, 6400) and thus field (100, 200).
    const QPoint s = pCamera->getScaledViewMatrix().inverted().map(QPointF(x, y)).toPoint();
    const int z = pCamera->getTopLeftSubfieldCoordinate().getZ();
    return TWorldMapCoordinate((s.x() - subfields * z) / subfields, (s.y() - subfields * z) / subfields, z);
}

// Picks the floor that is given to the action provider. While both the view and the player are at
// or above the surface, the player's floor is used: view 7 and player 5 give 5. View 7 with the
// player on 9 gives 7, and a view on 8 gives 8 in any case. Without a renderer the view counts as
// 7.
int TCyclopediaMapDialogController::referenceFloor() const
{
    const int cameraFloor =
        m_pRenderInfoStorage ? m_pRenderInfoStorage->getCamera()->getTopLeftSubfieldCoordinate().getZ() : surfaceFloor;
    if (cameraFloor <= surfaceFloor && m_pSession) {
        if (const auto pPlayer = m_pSession->getPlayerCreature().lock()) {
            const int playerFloor = pPlayer->position().getZ();
            if (playerFloor <= surfaceFloor)
                return playerFloor;
        }
    }
    return cameraFloor;
}

// Collects what a click at this pixel could mean. Passages, houses or a sub-area come first,
// followed by the actions of a marker or, failing that, of the field. Clicks and the cursor timer
// both use this list, so the cursor shape matches what a click would choose.
std::vector<std::shared_ptr<input::IGameAction>> TCyclopediaMapDialogController::gameActionsAtPixel(int x, int y) const
{
    std::vector<std::shared_ptr<input::IGameAction>> selections;
    std::vector<std::shared_ptr<input::IGameAction>> actions;
    if (!m_pRenderInfoStorage)
        return selections;
    const TWorldMapCoordinate field = fieldAtPixel(x, y);
    for (const TWorldMapRenderInfo& info : m_pRenderInfoStorage->getRenderInfosAt(field)) {
        const TWorldMapCoordinate at = info.first.highestTopLeftCoordinate;
        if (std::holds_alternative<worldmap::TMinimapMarkerWorldMapAreaData>(info.second)) {
            // The first marker that yields actions wins; further markers on the spot are skipped.
            // One that is no longer in the marker storage yields none, and the field's actions
            // take its place.
            if (actions.empty() && m_pMarkers)
                if (const auto pMarker = m_pMarkers->getMarker(at))
                    actions = m_pGameActionProvider->getGameActionsForMarker(*pMarker, referenceFloor());
        } else if (std::holds_alternative<worldmap::TPassageMapAreaData>(info.second) ||
                   std::holds_alternative<worldmap::THouseMarkerWorldMapAreaData>(info.second)) {
            selections.push_back(std::make_shared<input::TGameActionCyclopediaMapSelectionItem>(at, info.second));
        }
    }
    if (actions.empty())
        actions = m_pGameActionProvider->getGameActionsForField(field, referenceFloor());
    const int z = field.getZ();
    // Sub-areas are offered only where no passage or house was hit, and only at or above the
    // surface.
    if (selections.empty() && z <= surfaceFloor) {
        // Sub-areas are looked up on the surface floor, so a higher field is moved to the surface
        // field drawn at the same spot. Field (100, 200, 5) becomes (98, 198, 7).
        const TWorldMapCoordinate surface(field.getX() + z - surfaceFloor, field.getY() + z - surfaceFloor,
                                          surfaceFloor);
        for (const TWorldMapRenderInfo& info : m_pRenderInfoStorage->getRenderInfosAt(surface)) {
            const auto* pSubArea = std::get_if<worldmap::TSubAreaWorldMapAreaData>(&info.second);
            // A render info found at the field does not prove that the field belongs to the
            // sub-area, so the static data has the last word. The search ends at the first
            // sub-area that passes.
            if (pSubArea && m_pStaticData && m_pStaticData->subareaContainsField(pSubArea->subAreaId, surface)) {
                selections.push_back(std::make_shared<input::TGameActionCyclopediaMapSelectionItem>(
                    info.first.highestTopLeftCoordinate, info.second));
                break;
            }
        }
    }
    selections.insert(selections.end(), actions.begin(), actions.end());
    return selections;
}

// Gives an empty text for kinds that have no tooltip, which makes hoverAtPixelCoordinate() go on
// to the next info at the same field.
QString TCyclopediaMapDialogController::tooltipForRenderInfo(const TWorldMapRenderInfo& info) const
{
    // Tooltips detect rich text; names and descriptions come from players
    // and the server.
    const auto plain = [](const QString& text) { return text.toHtmlEscaped(); };
    if (const auto* pNpc = std::get_if<worldmap::TNPCMarkerWorldMapAreaData>(&info.second))
        return plain(pNpc->name);
    if (const auto* pMarker = std::get_if<worldmap::TMinimapMarkerWorldMapAreaData>(&info.second))
        return plain(pMarker->description);
    if (const auto* pPassage = std::get_if<worldmap::TPassageMapAreaData>(&info.second)) {
        // The names are joined first and escaped once as a whole. Without static data each name is
        // empty, so no separator is added either.
        QString names;
        for (std::uint16_t id : pPassage->subAreaIds) {
            if (!names.isEmpty())
                names += QStringLiteral(", ");
            names += m_pStaticData ? m_pStaticData->getSubareaName(id) : QString();
        }
        return qtTrId("passage_tooltip").arg(plain(names));
    }
    if (std::holds_alternative<worldmap::TViewpointMapAreaData>(info.second))
        return qtTrId("viewpoint_tooltip");
    if (std::holds_alternative<worldmap::TActiveRaidMapAreaData>(info.second))
        return qtTrId("active_raid_tooltip");
    if (std::holds_alternative<worldmap::TPlayerPositionMapAreaData>(info.second))
        return qtTrId("player_position_tooltip");
    if (const auto* pHouse = std::get_if<worldmap::THouseMarkerWorldMapAreaData>(&info.second)) {
        QString state;
        switch (pHouse->state) {
        case 0:
            state = qtTrId("house_owned_tooltip");
            break;
        case 1:
            state = qtTrId("house_auctioned_tooltip");
            break;
        case 2:
            state = qtTrId("house_not_auctionable_tooltip");
            break;
        // An unknown state leaves the second line empty, but the house name is still shown.
        default:
            break;
        }
        // Name and state go in through one arg() call, so a house name that contains a placeholder
        // is shown as it is.
        return QStringLiteral("%1\n%2").arg(plain(staticdata::findHouseByID(pHouse->houseId).name), state);
    }
    return {};
}

void TCyclopediaMapDialogController::onClickAtPixelCoordinate(int x, int y, int TriggeringMouseButton,
                                                              Qt::KeyboardModifiers Modifiers)
{
    ::shared::runLoggingExceptions(lcCyclopediaMapDialog, "Handling a click on the cyclopedia map", [&] {
        if (!m_pMapper)
            return;
        // The selection is not changed here. The chosen action leaves through publishGameAction(),
        // and a map selection takes effect when handleGameAction() receives it.
        const auto candidates = gameActionsAtPixel(x, y);
        actOnMouseClick(*m_pMapper, input::EMouseInputArea::CYCLOPEDIA_MAP, TriggeringMouseButton,
                        static_cast<int>(Modifiers), candidates,
                        {input::toNumber(EGameActionType::ShowDialogCreateMinimapMarker),
                         input::toNumber(EGameActionType::ShowDialogEditMinimapMarker),
                         input::toNumber(EGameActionType::DeleteMinimapMarker)},
                        [this](std::shared_ptr<input::IGameAction> pAction) { emit publishGameAction(pAction); });
    });
}

void TCyclopediaMapDialogController::hoverAtPixelCoordinate(int x, int y)
{
    ::shared::runLoggingExceptions(lcCyclopediaMapDialog, "Hovering over the cyclopedia map", [&] {
        // Each move cancels the running wait, and a new one starts below only if there is
        // something to show.
        m_TooltipTimer.stop();
        QString tooltip;
        if (m_pRenderInfoStorage) {
            // Several things can share a field; the first one with a text decides.
            for (const TWorldMapRenderInfo& info : m_pRenderInfoStorage->getRenderInfosAt(fieldAtPixel(x, y))) {
                tooltip = tooltipForRenderInfo(info);
                if (!tooltip.isEmpty())
                    break;
            }
        }
        if (!tooltip.isEmpty())
            m_TooltipTimer.start();
        if (tooltip != m_CurrentTooltip) {
            m_CurrentTooltip = tooltip;
            emit currentTooltipChanged();
        }
        // An active timer is left running. Restarting it on each move would put its tick off for
        // as long as the pointer keeps moving.
        if (!m_CursorTimer.isActive())
            m_CursorTimer.start();
    });
}

// Leaves the cursor region and ends the polling that hovering started; the next hover starts it
// again.
void TCyclopediaMapDialogController::onMouseExited()
{
    m_TooltipTimer.stop();
    if (const auto pCursor = TMouseCursorController::instance())
        pCursor->onExitRegion(TMouseCursorController::EMouseCursorRegion::CYCLOPEDIA_MAP);
    m_CursorTimer.stop();
}

// Polls the pointer instead of waiting for moves, so that pressing or releasing a modifier key
// changes the cursor even while the mouse rests.
void TCyclopediaMapDialogController::onMouseCursorTimerTimeout()
{
    ::shared::runLoggingExceptions(lcCyclopediaMapDialog, "Updating the cyclopedia map's cursor", [this] {
        if (!m_pRendererItem || !m_pMapper)
            return;
        const QPointF local = m_pRendererItem->mapFromGlobal(QCursor::pos());
        // Outside the item a tick does nothing; the timer itself is not stopped here.
        if (!m_pRendererItem->boundingRect().contains(local))
            return;
        const auto pCursor = TMouseCursorController::instance();
        if (!pCursor)
            return;
        using ERegion = TMouseCursorController::EMouseCursorRegion;
        using EKind = TMouseCursorController::EMouseCursorKind;
        pCursor->onEnterRegion(ERegion::CYCLOPEDIA_MAP);
        EKind kind = EKind::DEFAULT;
        // Asks the mapper what a left click with the present modifier keys would do here, so the
        // cursor announces that action.
        const auto chosen =
            m_pMapper->gameActionFor(input::EMouseInputArea::CYCLOPEDIA_MAP, Qt::LeftButton,
                                     static_cast<qint32>(QGuiApplication::keyboardModifiers()),
                                     gameActionsAtPixel(static_cast<int>(local.x()), static_cast<int>(local.y())));
        if (chosen && chosen->hasType(EGameActionType::PlayerMovementIntent)) {
            // Walking starts out as refused and is cleared only when target and player are both
            // known and close enough. An intent without a target coordinate therefore keeps the
            // refusing cursor.
            kind = EKind::DEFAULT_REJECT;
            const auto* pWalk = dynamic_cast<const input::TGameActionPlayerMovementIntent*>(chosen.get());
            const auto pPlayer = m_pSession ? m_pSession->getPlayerCreature().lock() : nullptr;
            const auto* pTarget =
                pWalk ? dynamic_cast<const input::TMovementIntentTargetCoordinate*>(pWalk->getIntent().get()) : nullptr;
            if (pTarget && pPlayer) {
                const TWorldMapCoordinate target = pTarget->getTarget();
                const TWorldMapCoordinate player = pPlayer->position();
                // The target must be on the player's own floor, and each axis is measured by
                // itself, so the reach is a square that includes its border. A field one floor up
                // is refused however near it is.
                if (target.getZ() == player.getZ() && std::abs(target.getX() - player.getX()) <= walkCursorRange &&
                    std::abs(target.getY() - player.getY()) <= walkCursorRange)
                    kind = TMouseCursorController::cursorShapeForGameAction(chosen);
            }
        }
        pCursor->setRegionCursor(ERegion::CYCLOPEDIA_MAP, kind);
    });
}

} // namespace orvan::gamewindow
