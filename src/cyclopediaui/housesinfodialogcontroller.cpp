/*
 * Drives the houses tab: it filters and sorts the house list, shows a preview of the selected
 * house and carries out auction, move-out and transfer actions. Houses come from the session's
 * storage into a proxy model, and a delayed timer asks the server for the data of the filtered
 * town. Selecting a house moves the page's camera, whose changes are copied to the preview's own
 * camera. A house action is first parked in the pending fields, then confirmed in a dialog, sent
 * through the protocol handler and cleared; the server's answer appears in a second dialog.
 */
#include "cyclopediaui/housesinfodialogcontroller.h"

#include "config/clientoptions.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "game/gamesession.h"
#include "game/gameworldvolumestorage.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/mapgameactions.h"
#include "qmlcomponents/worldmapcoordinateqmltypes.h"
#include "qmlcomponents/worldmapquickitem.h"
#include "qmlservices/calculationhelpers.h"
#include "renderer/worldmapcameraviewport.h"
#include "shared/logging/slotborder.h"
#include "shared/text/numberformatting.h"
#include "shared/text/textformatting.h"
#include "staticdata/staticdata.h"
#include "staticdata/staticmapdata.h"
#include "worldmap/ambientlightstorage.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QTimeZone>

#include <cmath>
#include <set>
#include <stdexcept>

namespace orvan::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcHousesPage, "orvan.gamewindow.houses")

using cyclopedia::EHouseAction;
using cyclopedia::THouseID;
using qmlcomponents::TOrvanEnumsQmlType;
using worldmap::subfieldsPerField;
using worldmap::TWorldMapSubfieldCoordinate;

constexpr qint32 mapTabSelector = 4;
// Shared by makeHouseVisible and showOnCyclopediaMap, so a house opens at the same zoom on this
// page and on the map.
constexpr float entranceScaleFactor = 0.5f;

// 25,000 as "25 k", 2,500,000 as "2 kk".
QString shortenedRent(quint32 rent)
{
    // Division drops the remainder, so 1,999,999 reads "1 kk" and 999,999 reads "999 k". Amounts
    // up to 9,999 are written in full.
    if (rent > 999999)
        return ::shared::formatUInt64WithDigitGrouping(rent / 1000000) + QStringLiteral(" kk");
    if (rent > 9999)
        return ::shared::formatUInt64WithDigitGrouping(rent / 1000) + QStringLiteral(" k");
    return ::shared::formatUInt64WithDigitGrouping(rent);
}

// The chosen day at the server save, 10:00 in the server's zone.
std::uint32_t serverSaveOfDay(const QDate& date)
{
    // The zone object applies the offset valid on that very date, so the result follows daylight
    // saving where the zone has it.
    const QDateTime moment(date, QTime(orvan::shared::serverDayStartHour, 0),
                           QTimeZone(QByteArray(orvan::shared::serverTimeZoneId)));
    // Unsigned 32-bit seconds reach into the year 2106.
    return static_cast<std::uint32_t>(moment.toSecsSinceEpoch());
}

// Cameras count in subfields while static data counts in fields, so x and y are scaled; the floor
// has no subdivision and stays as it is.
TWorldMapSubfieldCoordinate entranceInSubfields(const worldmap::TWorldMapCoordinate& entrance)
{
    return TWorldMapSubfieldCoordinate(entrance.getX() * subfieldsPerField, entrance.getY() * subfieldsPerField,
                                       entrance.getZ());
}

// The static record; an unlisted house is logged once.
cyclopedia::THouseInfo staticHouse(THouseID houseId)
{
    cyclopedia::THouseInfo info = staticdata::findHouseByID(houseId);
    static std::set<THouseID> logged;
    // insert reports true only for an id not yet in the set, and as the last condition it runs
    // only for a house that really is unlisted. The set is static, so it is shared by all
    // controllers for the whole run.
    if (info.houseId == houseId && info.name == qtTrId("dummy_unknown") && logged.insert(houseId).second)
        qCWarning(lcHousesPage) << "The houses tab names the house" << houseId << "that the static data lacks";
    return info;
}

} // namespace

// Sets up the dialogs, the request timer, the proxy and the filter options. Nothing here needs a
// session; setGameSession supplies the data later.
THousesInfoDialogController::THousesInfoDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : ICyclopediaDialogTab(pParent)
    , m_pResultDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pConfirmationDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_Now([] { return QDateTime::currentDateTimeUtc(); })
{
    m_pResultDialog->setMessageDialogTextFormat(TMessageDialogController::RICH_TEXT);
    m_pConfirmationDialog->setMessageDialogTextFormat(TMessageDialogController::RICH_TEXT);
    // Answered once: without this, neither yes, no nor OK takes the dialog away.
    m_pResultDialog->setOwner(this);
    m_pConfirmationDialog->setOwner(this);
    m_pResultDialog->setCloseOnClick(true);
    m_pConfirmationDialog->setCloseOnClick(true);
    connect(m_pConfirmationDialog.get(), &TMessageDialogController::acceptClicked, this,
            &THousesInfoDialogController::onHouseActionConfirmed);
    connect(m_pConfirmationDialog.get(), &TMessageDialogController::discardClicked, this,
            &THousesInfoDialogController::resetHouseActionData);
    // Single shot, and each start restarts the interval: clicking quickly through several towns
    // leads to one request, for the town chosen last.
    m_RequestTimer.setSingleShot(true);
    m_RequestTimer.setInterval(requestDelayMilliseconds);
    connect(&m_RequestTimer, &QTimer::timeout, this,
            &THousesInfoDialogController::onRequestDynamicDataForTownTimerTimeout);

    // Keeps the rows filtered and sorted by themselves as the source model changes.
    m_Proxy.setDynamicSortFilter(true);
    m_Proxy.sort(0, Qt::AscendingOrder);
    m_Proxy.setSourceModel(&m_Proxy.housesModel());
    // Relays a proxy signal as the controller's own and adds currentHouseIdChanged, because
    // currentHouseId depends on whether the new filter leaves any row.
    const auto forward = [this](void (THousesSortProxyModel::*proxySignal)(),
                                void (THousesInfoDialogController::*ownSignal)()) {
        connect(&m_Proxy, proxySignal, this, [this, ownSignal] {
            emit(this->*ownSignal)();
            emit currentHouseIdChanged();
        });
    };
    forward(&THousesSortProxyModel::townFilterChanged, &THousesInfoDialogController::townFilterChanged);
    forward(&THousesSortProxyModel::stateFilterChanged, &THousesInfoDialogController::stateFilterChanged);
    forward(&THousesSortProxyModel::houseTypeFilterChanged, &THousesInfoDialogController::houseTypeFilterChanged);
    forward(&THousesSortProxyModel::sortOrderChanged, &THousesInfoDialogController::sortOrderChanged);

    using EState = TOrvanEnumsQmlType::EHouseState;
    using EOrder = TOrvanEnumsQmlType::EHousSortOrder;
    // The order matters: stateFilterCurrentIndex returns a position in this list and falls back to
    // 0, the entry for all states.
    m_StateFilterOptions = {new THousStateFilterOption(qtTrId("houses_filter_all_states"), EState::HouseStateAllStates),
                            new THousStateFilterOption(qtTrId("houses_filter_auctioned"), EState::HouseStateAuctioned),
                            new THousStateFilterOption(qtTrId("houses_filter_rented"), EState::HouseStateRented)};
    // sortOrderCurrentIndex returns positions in this list, with sorting by name as the fallback
    // at 0.
    m_SortOptions = {new THousSortOption(qtTrId("houses_sort_by_name"), EOrder::HouseSortByName),
                     new THousSortOption(qtTrId("houses_sort_by_size"), EOrder::HouseSortBySize),
                     new THousSortOption(qtTrId("houses_sort_by_rent"), EOrder::HouseSortByRent),
                     new THousSortOption(qtTrId("houses_sort_by_bid"), EOrder::HouseSortByBid),
                     new THousSortOption(qtTrId("houses_sort_by_auction_end"), EOrder::HouseSortByAuctionEnd)};
    // The options have no parent, so the QML engine is told to leave them alone; the destructor
    // deletes them.
    for (QObject* pOption : m_StateFilterOptions + m_SortOptions)
        QQmlEngine::setObjectOwnership(pOption, QQmlEngine::CppOwnership);
}

THousesInfoDialogController::~THousesInfoDialogController()
{
    // Qt would cut these connections only in the QObject destructor, when the members the slots
    // use are already gone, so they are cut first.
    m_SessionConnections.disconnectAll();
    m_CameraConnections.disconnectAll();
    m_ItemConnections.disconnectAll();
    qDeleteAll(m_StateFilterOptions);
    qDeleteAll(m_SortOptions);
}

// Switches to another session, or to none when the pointer is null. Everything from the old
// session is dropped before the new one is read, and the handlers called at the end run in both
// cases, so a null session empties the list.
void THousesInfoDialogController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    m_SessionConnections.disconnectAll();
    m_pStorage.reset();
    m_pHandler.reset();
    m_pAmbientLight.reset();
    m_pVolumeStorage.reset();
    m_Towns.clear();
    m_pSession = std::move(pSession);
    if (m_pSession) {
        m_pStorage = m_pSession->getHousesStorage();
        m_pHandler = m_pSession->getCyclopediaProtocolMessageHandler();
        m_pAmbientLight = m_pSession->getAmbientLightStorage();
        if (m_pStorage)
            m_Towns = m_pStorage->getTowns();
        if (m_pAmbientLight) {
            m_SessionConnections.add(connect(m_pAmbientLight.get(),
                                             &worldmap::TAmbientLightStorage::normalizedOrvanTimeOfDayWasChanged, this,
                                             &THousesInfoDialogController::updateTimeDisplay));
            m_SessionConnections.add(connect(m_pAmbientLight.get(),
                                             &worldmap::TAmbientLightStorage::interpolatedOrvanTimeOfDayChanged, this,
                                             &THousesInfoDialogController::updateTimeDisplay));
            // The signals report later changes only, so the current time is fetched once by hand.
            updateTimeDisplay();
        }
        if (m_pStorage) {
            m_SessionConnections.add(connect(m_pStorage.get(), &cyclopedia::THousesStorage::houseInformationChanged,
                                             this, &THousesInfoDialogController::onHouseInformationChanged));
            m_SessionConnections.add(connect(m_pStorage.get(), &cyclopedia::THousesStorage::characterHousesInfoChanged,
                                             this, &THousesInfoDialogController::onCharacterHousesInfoChanged));
            m_SessionConnections.add(connect(m_pStorage.get(), &cyclopedia::THousesStorage::housesLimitsChanged, this,
                                             &THousesInfoDialogController::onHousesLimitsChanged));
        }
        if (m_pHandler)
            m_SessionConnections.add(connect(
                m_pHandler.get(), &cyclopedia::TCyclopediaProtocolMessageHandler::requestHouseActionResultDialog, this,
                &THousesInfoDialogController::onRequestHouseActionResultDialog));
        // The preview has a world storage of its own, built with fresh default options, so filling
        // it with a house leaves the session's world alone.
        m_pVolumeStorage = std::make_shared<game::TGameWorldVolumeStorage>(
            m_pSession->getAppearancesManager(), m_pSession->getAppearanceInstanceFactory(),
            std::make_shared<config::TClientOptions>(), m_pSession->getClockService());
        // The item may have been set before the session; handHouseViewToItem covers the opposite
        // order.
        if (m_pHouseView)
            m_pHouseView->setRenderProviderAndCameraViewport(m_pVolumeStorage->getWorldMapRenderProvider(),
                                                             m_pVolumeStorage->getCameraViewport());
        emit currentHouseIdChanged();
    }
    std::sort(m_Towns.begin(), m_Towns.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // Added after sorting so that the entry for the player's own houses stays at index 0, whatever
    // the towns are called.
    m_Towns.prepend(qtTrId("houses_my_houses_town_name"));
    emit staticDataChanged();
    // Called directly because the storage may already hold data that no signal will announce
    // again.
    onHouseInformationChanged();
    onCharacterHousesInfoChanged();
    onHousesLimitsChanged();
}

void THousesInfoDialogController::onHouseInformationChanged()
{
    m_Proxy.housesModel().setItems(m_pStorage ? m_pStorage->getHouses() : std::vector<cyclopedia::THouseInformation>{});
    // Filters and sorts anew, as the fresh items may differ in state, bid or auction end.
    m_Proxy.invalidate();
    emit currentHouseIdChanged();
}

void THousesInfoDialogController::onCharacterHousesInfoChanged()
{
    m_Proxy.housesModel().setCharacterHousesInfo(m_pStorage ? m_pStorage->getCharacterHousesInfo()
                                                            : cyclopedia::TCharacterHousesInfo{});
}

void THousesInfoDialogController::onHousesLimitsChanged()
{
    m_Proxy.housesModel().setHousesLimits(m_pStorage ? m_pStorage->getHousesLimits() : cyclopedia::THousesLimits{});
}

int THousesInfoDialogController::townFilterCurrentIndex() const
{
    // indexOf gives -1 for a town that is not listed, which max turns into 0, the entry for the
    // player's own houses.
    return std::max(0, m_Towns.indexOf(m_Proxy.townFilter()));
}

int THousesInfoDialogController::stateFilterCurrentIndex() const
{
    for (int i = 0; i < m_StateFilterOptions.size(); ++i)
        if (static_cast<qint32>(static_cast<THousStateFilterOption*>(m_StateFilterOptions[i])->state()) ==
            m_Proxy.stateFilter())
            return i;
    return 0;
}

int THousesInfoDialogController::sortOrderCurrentIndex() const
{
    for (int i = 0; i < m_SortOptions.size(); ++i)
        if (static_cast<qint32>(static_cast<THousSortOption*>(m_SortOptions[i])->sortOrder()) == m_Proxy.sortOrder())
            return i;
    return 0;
}

// Reports 0 while the filters leave no row, but keeps the stored id, so the house is current again
// as soon as a row returns.
uint THousesInfoDialogController::currentHouseId() const
{
    return m_Proxy.rowCount() == 0 ? 0U : m_CurrentHouseId;
}

// Takes the time from m_Now and not directly from the system clock, so whatever that function
// returns decides the day.
QDateTime THousesInfoDialogController::lastServerSave() const
{
    return orvan::shared::serverDayStartAt(m_Now());
}

QDateTime THousesInfoDialogController::in30DaysServerSave() const
{
    return lastServerSave().addDays(30);
}

void THousesInfoDialogController::showDialogTab()
{
}

// Puts the tab back to its starting state. Clearing the id also matters for the next visit:
// selectHouse ignores an id equal to the stored one.
void THousesInfoDialogController::onDialogTabHidden()
{
    m_Proxy.resetFiltersSilently();
    if (m_pStorage)
        m_pStorage->resetHouseStates();
    m_CurrentHouseId = 0;
    emit currentHouseIdChanged();
}

// Records what restoreContext needs to bring the page back. It saves the stored id, not
// currentHouseId(), so a selection survives even when the filters show no row. Without a page
// camera the centre and scale keep their defaults.
TCyclopediaDialogContext THousesInfoDialogController::captureContext() const
{
    THousesInfoCyclopediaContext context;
    context.townFilter = m_Proxy.townFilter();
    context.stateFilter = m_Proxy.stateFilter();
    context.houseTypeFilter = m_Proxy.houseTypeFilter();
    context.sortOrder = m_Proxy.sortOrder();
    context.houseIdentifier = m_CurrentHouseId;
    if (m_pPageCamera) {
        context.cameraCentre = m_pPageCamera->viewport().center();
        context.scaleFactor = m_pPageCamera->viewport().scaleFactor();
    }
    return context;
}

void THousesInfoDialogController::setDisableQmlSelect(bool disable)
{
    if (disable == m_DisableQmlSelect)
        return;
    m_DisableQmlSelect = disable;
    emit disableQmlSelectChanged();
}

// Applies a saved state to the page. A context of another tab's type is refused with an exception
// before anything has changed.
void THousesInfoDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    const auto* pContext = std::get_if<THousesInfoCyclopediaContext>(&CyclopediaContext);
    if (!pContext)
        throw std::invalid_argument("Invalid cyclopedia context type.");
    // Raised while filters and selection change, so that QML can tell these steps from a choice by
    // the user and hold back its own selection.
    setDisableQmlSelect(true);
    // Goes through the controller and not straight to the proxy, because this also starts the
    // timer that requests the town's data.
    setTownFilter(pContext->townFilter);
    m_Proxy.setStateFilter(pContext->stateFilter);
    m_Proxy.setHouseTypeFilter(pContext->houseTypeFilter);
    m_Proxy.setSortOrder(pContext->sortOrder);
    selectHouse(pContext->houseIdentifier);
    // Has to follow selectHouse, which centres the camera on the entrance and would overwrite the
    // saved position.
    if (m_pPageCamera) {
        m_pPageCamera->viewport().setCenter(pContext->cameraCentre);
        m_pPageCamera->viewport().setScaleFactor(pContext->scaleFactor);
    }
    setDisableQmlSelect(false);
}

void THousesInfoDialogController::requestDynamicDataForTown()
{
    m_RequestTimer.start();
}

void THousesInfoDialogController::setTownFilter(QString Town)
{
    m_RequestTimer.start();
    m_Proxy.setTownFilter(Town);
}

void THousesInfoDialogController::setStateFilter(int State)
{
    m_Proxy.setStateFilter(State);
}

void THousesInfoDialogController::setHouseTypeFilter(int HouseType)
{
    m_Proxy.setHouseTypeFilter(HouseType);
}

void THousesInfoDialogController::setSortOrder(int SortOrder)
{
    m_Proxy.setSortOrder(SortOrder);
}

// Discards the known states first and then requests them again after the usual delay, so repeated
// refreshes also merge into one request.
void THousesInfoDialogController::refresh()
{
    if (m_pStorage)
        m_pStorage->resetHouseStates();
    m_RequestTimer.start();
}

void THousesInfoDialogController::onRequestDynamicDataForTownTimerTimeout()
{
    ::shared::runLoggingExceptions(lcHousesPage, "house data request", [&] {
        // Reads the filter now, when the delay is over, and not when the timer was started.
        if (m_pHandler)
            m_pHandler->requestHouseData(m_Proxy.townFilter());
    });
}

void THousesInfoDialogController::updateTimeDisplay()
{
    if (!m_pAmbientLight)
        return;
    const double timeOfDay = static_cast<double>(m_pAmbientLight->getInterpolatedTimeOfDay());
    // Keeps the fraction of the day only: 1.25 becomes 0.25, and -0.25 becomes 0.75 because floor
    // rounds down.
    m_TimeOfDay = timeOfDay - std::floor(timeOfDay);
    emit timeOfDayChanged();
}

// Connects the preview storage with the item once both exist, and does nothing before that.
void THousesInfoDialogController::handHouseViewToItem()
{
    if (m_pHouseView && m_pVolumeStorage) {
        m_pVolumeStorage->refreshView();
        m_pHouseView->setRenderProviderAndCameraViewport(m_pVolumeStorage->getWorldMapRenderProvider(),
                                                         m_pVolumeStorage->getCameraViewport());
    }
}

void THousesInfoDialogController::setHouseWorldMapQuickItem(worldmap::TWorldMapQuickItem* pWorldMapQuickItem)
{
    m_pHouseView = pWorldMapQuickItem;
    // Must come before the new connection: otherwise the destruction of the former item would
    // clear the pointer to the new one.
    m_ItemConnections.disconnectAll();
    if (!m_pHouseView)
        return;
    handHouseViewToItem();
    // The item belongs to the page, so its end is watched and the raw pointer cleared instead of
    // being left dangling.
    m_ItemConnections.add(connect(m_pHouseView, &QObject::destroyed, this, [this] {
        m_pHouseView = nullptr;
        m_ItemConnections.disconnectAll();
    }));
}

// Follows the page's camera object in the same way as the preview item: old connections go first,
// null just detaches, and destruction clears the pointer.
void THousesInfoDialogController::setHouseCameraViewport(qmlcomponents::TWorldMapCameraViewportQmlType* pCameraViewport)
{
    m_pPageCamera = pCameraViewport;
    m_CameraConnections.disconnectAll();
    if (!m_pPageCamera)
        return;
    m_CameraConnections.add(connect(&m_pPageCamera->viewport(), &renderer::TWorldMapCameraViewport::viewportChanged,
                                    this, &THousesInfoDialogController::onHouseViewportChanged));
    m_CameraConnections.add(connect(m_pPageCamera, &QObject::destroyed, this, [this] {
        m_pPageCamera = nullptr;
        m_CameraConnections.disconnectAll();
    }));
}

// Copies size, zoom, floors and centre from the page's camera to the preview's. Item, storage and
// camera are set independently of each other, so it waits until all three are there.
void THousesInfoDialogController::onHouseViewportChanged()
{
    if (!m_pHouseView || !m_pVolumeStorage || !m_pPageCamera)
        return;
    const renderer::TWorldMapCameraViewport& page = m_pPageCamera->viewport();
    const std::shared_ptr<renderer::TWorldMapCameraViewport> pCamera = m_pVolumeStorage->getCameraViewport();
    pCamera->setSize(page.size().width(), page.size().height());
    pCamera->setScaleFactor(page.scaleFactor());
    // Shows either the floors from 0 to highestGroundFloor or those below it, never a mix,
    // depending on the floor of the camera's centre.
    if (page.center().getZ() <= worldmap::highestGroundFloor)
        pCamera->setLayersSilently(0, worldmap::highestGroundFloor);
    else
        pCamera->setLayersSilently(worldmap::highestGroundFloor + 1, worldmap::deepestFloor);
    pCamera->setCenter(pCamera->center());
    // The layers went in through the silent setter, so the change is announced by hand.
    emit pCamera->viewportChanged();
    pCamera->setCenter(page.center());
    m_pHouseView->setRenderScaleFactor(page.scaleFactor());
    m_pVolumeStorage->refreshView();
    m_pHouseView->update();
}

void THousesInfoDialogController::selectHouse(uint HouseId)
{
    // QML calls it: nothing of it may throw into the page.
    ::shared::runLoggingExceptions(lcHousesPage, "house selection", [&] { selectHouseUnguarded(HouseId); });
}

void THousesInfoDialogController::selectHouseUnguarded(uint houseId)
{
    // Choosing the same house again keeps the camera where the user moved it. centerHouse gets
    // around this on purpose.
    if (houseId == m_CurrentHouseId)
        return;
    // Set before the preview is filled, since fillPreview names the house by this id in its
    // warning.
    m_CurrentHouseId = houseId;
    const cyclopedia::THouseInfo info = staticHouse(houseId);
    const staticdata::THouseMapArea area = staticdata::findHouseMapAreaByHouseID(houseId);
    if (area.area.isValid()) {
        m_MinimumHouseLayer = area.area.highestTopLeftCoordinate.getZ();
        // The lower corner lies one floor beyond the house: a cuboid from floor 5 to floor 8 gives
        // the layers 5 to 7.
        m_MaximumHouseLayer = area.area.lowestBottomRightCoordinate.getZ() - 1;
    } else {
        // Without a valid map area both limits fall back to floor 0, so no limits of the previous
        // house remain.
        m_MinimumHouseLayer = 0;
        m_MaximumHouseLayer = 0;
    }
    emit restrictingLayersChanged();
    if (m_pPageCamera)
        m_pPageCamera->viewport().setCenter(entranceInSubfields(info.position));
    if (m_pVolumeStorage)
        fillPreview(area.area, area.fieldData);
    emit currentHouseIdChanged();
}

void THousesInfoDialogController::fillPreview(const worldmap::TWorldMapCuboid& area, const QByteArray& packedFields)
{
    // Only runtime errors are handled here; any other exception leaves the function and ends in
    // the guard of selectHouse.
    try {
        m_pVolumeStorage->fillFromHouseArea(area, packedFields);
    } catch (const std::runtime_error& error) {
        // The fields read so far stay: the preview shows them.
        qCWarning(lcHousesPage).noquote() << QStringLiteral("The preview of house %1 is incomplete: %2")
                                                 .arg(m_CurrentHouseId)
                                                 .arg(QString::fromUtf8(error.what()));
    }
    m_pVolumeStorage->refreshView();
}

void THousesInfoDialogController::centerHouse()
{
    const THouseID houseId = m_CurrentHouseId;
    // Forgetting the id makes selectHouse treat the house as new and centre the camera again. If
    // none is selected, 0 meets 0 and nothing happens.
    m_CurrentHouseId = 0;
    selectHouse(houseId);
}

// Jumps to a house from elsewhere by building a context from static data and restoring it, so it
// takes the same path as returning to a saved page.
void THousesInfoDialogController::makeHouseVisible(THouseID HouseID)
{
    if (HouseID == 0)
        return;
    ::shared::runLoggingExceptions(lcHousesPage, "showing a house", [&] {
        const cyclopedia::THouseInfo info = staticHouse(HouseID);
        THousesInfoCyclopediaContext context;
        context.townFilter = info.town;
        // The filters are chosen to match the house itself: its town, its kind and all states, so
        // that none of them hides it.
        context.stateFilter = cyclopedia::housestate::allStates;
        context.houseTypeFilter = info.isGuildHall ? 1 : 0;
        context.sortOrder = 0;
        context.houseIdentifier = HouseID;
        context.cameraCentre = entranceInSubfields(info.position);
        context.scaleFactor = entranceScaleFactor;
        restoreContext(context);
    });
}

void THousesInfoDialogController::showOnCyclopediaMap()
{
    if (!m_pStorage)
        return;
    // Passed on in whole fields, unlike the camera centre used on this page, which is in
    // subfields.
    const worldmap::TWorldMapCoordinate entrance = staticHouse(m_CurrentHouseId).position;
    emit publishGameAction(
        std::make_shared<input::TGameActionOpenCyclopedia>(mapTabSelector, 0, entrance, entranceScaleFactor));
}

// Prefers the name in the storage and falls back to the static data when that is empty or there is
// no storage. The result is already HTML-escaped for the rich-text dialogs, so callers must not
// escape it again.
QString THousesInfoDialogController::houseName(THouseID houseId) const
{
    QString name = m_pStorage ? m_pStorage->getHouse(houseId).staticInfo().name : QString();
    if (name.isEmpty())
        name = staticHouse(houseId).name;
    return name.toHtmlEscaped();
}

// Parks the action and asks the user. The caller must have filled in date, amount or new owner
// before; yes leads to onHouseActionConfirmed and no to resetHouseActionData.
void THousesInfoDialogController::confirmHouseAction(EHouseAction action, const QString& message)
{
    m_PendingAction = action;
    // The id is copied so that a selection changed while the question is open does not redirect
    // the action to another house.
    m_PendingHouseId = m_CurrentHouseId;
    m_pConfirmationDialog->showMessage(qtTrId("houses_action_confirm_caption"), message,
                                       TMessageDialogButton::yesNoButtons());
}

void THousesInfoDialogController::onActionBidClicked(qulonglong Limit)
{
    const quint32 rent = m_pStorage ? static_cast<quint32>(m_pStorage->getHouse(m_CurrentHouseId).staticInfo().rent)
                                    : static_cast<quint32>(staticHouse(m_CurrentHouseId).rent);
    m_PendingAmount = Limit;
    confirmHouseAction(
        EHouseAction::Bid,
        qtTrId("houses_action_confirm_bid_message")
            .arg(houseName(m_CurrentHouseId), ::shared::formatUInt64WithDigitGrouping(Limit), shortenedRent(rent)));
}

void THousesInfoDialogController::onActionMoveOutClicked(QDate Date)
{
    // The dialog shows the same moment that is later sent, so what the user confirms is what the
    // server receives.
    m_PendingDate = serverSaveOfDay(Date);
    confirmHouseAction(EHouseAction::MoveOut, qtTrId("houses_action_confirm_move_out_message")
                                                  .arg(houseName(m_CurrentHouseId), houseDateText(m_PendingDate)));
}

void THousesInfoDialogController::onActionTransferClicked(QDate Date, QString NewOwner, qulonglong Price)
{
    m_PendingDate = serverSaveOfDay(Date);
    // Stored as typed, because it goes to the server; only the copy in the message is escaped.
    m_PendingNewOwner = NewOwner;
    m_PendingAmount = Price;
    confirmHouseAction(EHouseAction::Transfer,
                       qtTrId("houses_action_confirm_transfer_message")
                           .arg(houseName(m_CurrentHouseId), NewOwner.toHtmlEscaped(), houseDateText(m_PendingDate),
                                ::shared::formatUInt64WithDigitGrouping(Price)));
}

// The date comes from the house's current move-out data and serves the message only; the request
// itself needs just the house id. Without a storage a default house stands in for it.
void THousesInfoDialogController::onActionCancelMoveOutClicked()
{
    const cyclopedia::THouseInformation house =
        m_pStorage ? m_pStorage->getHouse(m_CurrentHouseId) : cyclopedia::THouseInformation();
    confirmHouseAction(EHouseAction::CancelMoveOut,
                       qtTrId("houses_action_confirm_cancel_move_out_message")
                           .arg(houseName(m_CurrentHouseId), houseDateText(house.moveOut().moveOutTime)));
}

// Names the planned date and receiver from the storage, so the user sees which transfer ends.
void THousesInfoDialogController::onActionCancelTransferClicked()
{
    const cyclopedia::THouseInformation house =
        m_pStorage ? m_pStorage->getHouse(m_CurrentHouseId) : cyclopedia::THouseInformation();
    confirmHouseAction(EHouseAction::CancelTransfer,
                       qtTrId("houses_action_confirm_cancel_transfer_message")
                           .arg(houseName(m_CurrentHouseId), houseDateText(house.transfer().transferTime),
                                house.transfer().newOwnerName.toHtmlEscaped()));
}

// The message names the present renter as the other side of the transfer, with date and price,
// since accepting commits the player to both.
void THousesInfoDialogController::onActionAcceptTransferClicked()
{
    const cyclopedia::THouseInformation house =
        m_pStorage ? m_pStorage->getHouse(m_CurrentHouseId) : cyclopedia::THouseInformation();
    confirmHouseAction(EHouseAction::AcceptTransfer,
                       qtTrId("houses_action_confirm_accept_transfer_message")
                           .arg(houseName(m_CurrentHouseId), house.rental().renterName.toHtmlEscaped(),
                                houseDateText(house.transfer().transferTime),
                                ::shared::formatUInt64WithDigitGrouping(house.transfer().transferPrice)));
}

void THousesInfoDialogController::onActionRejectTransferClicked()
{
    const cyclopedia::THouseInformation house =
        m_pStorage ? m_pStorage->getHouse(m_CurrentHouseId) : cyclopedia::THouseInformation();
    confirmHouseAction(EHouseAction::RejectTransfer,
                       qtTrId("houses_action_confirm_reject_transfer_message")
                           .arg(houseName(m_CurrentHouseId), house.rental().renterName.toHtmlEscaped()));
}

// Sends the parked action with the parameters its kind needs. A return inside the lambda leaves
// only the lambda, so the reset and the signal below follow in every case.
void THousesInfoDialogController::onHouseActionConfirmed()
{
    ::shared::runLoggingExceptions(lcHousesPage, "house action", [&] {
        if (!m_pHandler)
            return;
        switch (m_PendingAction) {
        case EHouseAction::Bid:
            m_pHandler->bidForHouse(m_PendingHouseId, m_PendingAmount);
            break;
        case EHouseAction::MoveOut:
            m_pHandler->moveOutOfHouse(m_PendingHouseId, m_PendingDate);
            break;
        case EHouseAction::Transfer:
            m_pHandler->transferHouse(m_PendingHouseId, m_PendingDate, m_PendingNewOwner, m_PendingAmount);
            break;
        case EHouseAction::CancelMoveOut:
            m_pHandler->cancelHouseMoveOut(m_PendingHouseId);
            break;
        case EHouseAction::CancelTransfer:
            m_pHandler->cancelHouseTransfer(m_PendingHouseId);
            break;
        case EHouseAction::AcceptTransfer:
            m_pHandler->acceptHouseTransfer(m_PendingHouseId);
            break;
        case EHouseAction::RejectTransfer:
            m_pHandler->rejectHouseTransfer(m_PendingHouseId);
            break;
        // Nothing is pending, for instance after a reset, so nothing is sent.
        case EHouseAction::None:
            break;
        }
    });
    // Cleared after sending so that no amount, date or name carries over into the next action.
    resetHouseActionData();
    emit houseActionConfirmed();
}

void THousesInfoDialogController::resetHouseActionData()
{
    m_PendingAction = EHouseAction::None;
    m_PendingHouseId = 0;
    m_PendingAmount = 0;
    m_PendingDate = 0;
    m_PendingNewOwner.clear();
}

// Builds the dialog text for an answer: code 0 means success, any other code gives a failure line
// followed by its reason. The storage must exist, because the reason for a failed bid is worked
// out from it; the caller checks that.
QString THousesInfoDialogController::resultMessage(THouseID houseId, EHouseAction action,
                                                   cyclopedia::THouseActionErrorCode errorCode,
                                                   bool hasBeenOutbidden) const
{
    if (errorCode == 0) {
        switch (action) {
        case EHouseAction::Bid:
            // A bid can be accepted and still be below another one at once, so this success has
            // two texts. The flag is not looked at for other actions or for failures.
            return hasBeenOutbidden ? qtTrId("houses_actions_bid_success_outbidden")
                                    : qtTrId("houses_actions_bid_success");
        case EHouseAction::MoveOut:
            return qtTrId("houses_actions_move_out_success");
        case EHouseAction::Transfer:
            return qtTrId("houses_actions_transfer_success");
        case EHouseAction::CancelMoveOut:
            return qtTrId("houses_actions_cancel_move_out_success");
        case EHouseAction::CancelTransfer:
            return qtTrId("houses_actions_cancel_transfer_success");
        case EHouseAction::AcceptTransfer:
            return qtTrId("houses_actions_accept_transfer_success");
        case EHouseAction::RejectTransfer:
            return qtTrId("houses_actions_reject_transfer_success");
        default:
            return {};
        }
    }
    const QString br = QStringLiteral("<br>");
    switch (action) {
    case EHouseAction::Bid: {
        // The reason for a failed bid depends on the player's houses, the limits and whether the
        // house is a guild hall, so it needs more than the code.
        const bool guildHall = m_pStorage->getHouse(houseId).staticInfo().isGuildHall;
        return qtTrId("houses_actions_bid_failed") + br +
               houseBidReasonText(errorCode, m_pStorage->getCharacterHousesInfo(), m_pStorage->getHousesLimits(),
                                  guildHall);
    }
    case EHouseAction::MoveOut:
        // Moving out, transferring and cancelling either share one set of reasons; accepting and
        // rejecting a transfer use the set for incoming transfers.
        return qtTrId("houses_actions_move_out_failed") + br + ownHouseReasonText(errorCode);
    case EHouseAction::Transfer:
        return qtTrId("houses_actions_transfer_failed") + br + ownHouseReasonText(errorCode);
    case EHouseAction::CancelMoveOut:
        return qtTrId("houses_actions_cancel_move_out_failed") + br + ownHouseReasonText(errorCode);
    case EHouseAction::CancelTransfer:
        return qtTrId("houses_actions_cancel_transfer_failed") + br + ownHouseReasonText(errorCode);
    case EHouseAction::AcceptTransfer:
        return qtTrId("houses_actions_accept_transfer_failed") + br + incomingTransferReasonText(errorCode);
    case EHouseAction::RejectTransfer:
        return qtTrId("houses_actions_reject_transfer_failed") + br + incomingTransferReasonText(errorCode);
    default:
        // An action without texts of its own still gives the user a general internal error.
        return br + qtTrId("error_code_internal");
    }
}

void THousesInfoDialogController::onRequestHouseActionResultDialog(THouseID HouseID, EHouseAction Action,
                                                                   cyclopedia::THouseActionErrorCode ErrorCode,
                                                                   bool HasBeenOutbidden)
{
    ::shared::runLoggingExceptions(lcHousesPage, "house action result", [&] {
        // An answer that arrives after the session is gone is dropped, which also keeps
        // resultMessage from using a null storage.
        if (!m_pStorage)
            return;
        m_pResultDialog->showMessage(qtTrId("houses_actions_result_caption"),
                                     resultMessage(HouseID, Action, ErrorCode, HasBeenOutbidden),
                                     TMessageDialogButton::okButtons());
    });
}

} // namespace orvan::gamewindow
