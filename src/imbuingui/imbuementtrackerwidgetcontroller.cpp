/*
 * Connects the tracker widget to a game session: reports from the durations storage become rows of
 * the filtered list, and the sidebar options set both the widget's height and which rows show.
 * setGameSession makes these connections and then loads the current state once, as a signal only
 * tells of later changes. The options menu writes its flags back to the sidebar options, whose
 * change signal brings them to the filter. The countdown is passed straight on to the list, and a
 * click on an object opens a menu of actions for its inventory slot.
 */
#include "imbuingui/imbuementtrackerwidgetcontroller.h"

#include "config/sidebaroptions.h"
#include "container/containergameactionprovider.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "imbuing/imbuingstorage.h"
#include "imbuingui/imbuedobjectsmodel.h"
#include "input/gameactionlists.h"
#include "shared/logging/slotborder.h"

#include <QLoggingCategory>
#include <QQuickItem>
#include <QUrl>

Q_LOGGING_CATEGORY(lcImbuementTracker, "orvan.gamewindow.imbuementtracker")

namespace orvan::gamewindow {
namespace {

// Look, inspect, open in the cyclopedia, manage loot containers.
const std::vector<qint32> objectMenuKinds = {9, 11, 242, 246};

} // namespace

TImbuementTrackerWidgetController::TImbuementTrackerWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
    : TSidebarWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
    , m_pFilter(std::make_unique<TImbuedObjectsSortFilterProxyModel>())
{
    if (QQuickItem* pItem = widgetQuickItem())
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

// The session's signals are cut first, so that none of them can refill the list that the last step
// empties.
TImbuementTrackerWidgetController::~TImbuementTrackerWidgetController()
{
    m_SessionConnections.disconnectAll();
    QObject::disconnect(m_FilterConnection);
    m_pFilter->objectsModel().clear();
}

// Hands out the filter, not the list behind it, so QML sees only the rows that the options let
// through; listModel gives the full list.
QObject* TImbuementTrackerWidgetController::imbuedObjectsModel() const
{
    return m_pFilter.get();
}

TImbuedObjectsModel& TImbuementTrackerWidgetController::listModel() const
{
    return m_pFilter->objectsModel();
}

// Drops the former session's connections and options before taking the new one, so a null session
// ends with no options. The filter then rejects the rows still in the list, which hides them
// without clearing it.
void TImbuementTrackerWidgetController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    QObject::disconnect(m_FilterConnection);
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        if (const auto pDurations = m_pGameSession->getImbuementDurationsStorage())
            m_SessionConnections.add(connect(pDurations.get(),
                                             &imbuing::TImbuementDurationsStorage::imbuedObjectsChanged, this,
                                             &TImbuementTrackerWidgetController::onImbuedObjectsChanged));
        if (const auto pManager = m_pGameSession->getCharacterConfigurationManager()) {
            m_pSidebarOptions = pManager->sidebarOptions();
            m_SessionConnections.add(connect(pManager.get(),
                                             &config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                                             this, &TImbuementTrackerWidgetController::onWidgetOptionsChanged));
        }
        // The options' change signal is connected twice: here for the widget's height and
        // maximized state, and below to the filter for the rows.
        if (m_pSidebarOptions)
            m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                             &config::TSidebarOptions::imbuementTrackerWidgetOptionsChanged, this,
                                             &TImbuementTrackerWidgetController::onWidgetOptionsChanged));
        onWidgetOptionsChanged();
    }
    // Set even when null, so the filter does not keep the former character's options. It only
    // stores them, which is why onOptionsChanged has to follow.
    m_pFilter->setSidebarOptions(m_pSidebarOptions);
    if (m_pSidebarOptions)
        m_FilterConnection =
            connect(m_pSidebarOptions.get(), &config::TSidebarOptions::imbuementTrackerWidgetOptionsChanged,
                    m_pFilter.get(), &TImbuedObjectsSortFilterProxyModel::onOptionsChanged);
    m_pFilter->onOptionsChanged();
    onImbuedObjectsChanged();
}

void TImbuementTrackerWidgetController::onImbuedObjectsChanged()
{
    ::shared::runLoggingExceptions(lcImbuementTracker, "new imbuement durations", [this] {
        const auto pDurations = m_pGameSession ? m_pGameSession->getImbuementDurationsStorage() : nullptr;
        if (!pDurations)
            return;
        m_pFilter->objectsModel().setItems(pDurations->imbuedObjects());
    });
}

void TImbuementTrackerWidgetController::updateRemainingTimes(std::int64_t nowMs)
{
    m_pFilter->objectsModel().updateRemainingTimes(nowMs);
}

void TImbuementTrackerWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    const auto& options = m_pSidebarOptions->getImbuementTrackerWidgetOptions();
    setMaximizedWithInitialContentHeight(options.contentHeight, options.contentMaximized);
}

void TImbuementTrackerWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    // Works on a copy of the current options and replaces two fields, so the filter flags chosen
    // in the menu are kept.
    auto options = m_pSidebarOptions->getImbuementTrackerWidgetOptions();
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    m_pSidebarOptions->setImbuementTrackerWidgetOptions(options);
}

void TImbuementTrackerWidgetController::optionsContextMenu()
{
    ::shared::runLoggingExceptions(lcImbuementTracker, "the tracker's options menu", [this] {
        const auto pMenu = globalContextMenu();
        if (!pMenu || !m_pSidebarOptions)
            return;
        // The context menu is shared, so entries left from its last use would otherwise show up
        // here.
        pMenu->clearEntries();
        using TOptions = config::TImbuementTrackerWidgetOptions;
        // Each text is paired with the option field it switches. The numbers filled in are hours
        // and have to agree with oneHourMs and threeHoursMs, which filterAcceptsRow compares
        // against.
        const std::pair<QString, bool TOptions::*> entries[] = {
            {qtTrId("imbuementtrackerwidget_show_almoste_gone").arg(1), &TOptions::showAlmostGone},
            {qtTrId("imbuementtrackerwidget_show_used").arg(1).arg(3), &TOptions::showUsed},
            {qtTrId("imbuementtrackerwidget_show_almost_new").arg(3), &TOptions::showAlmostNew},
            {qtTrId("imbuementtrackerwidget_show_without_imbuements"), &TOptions::showEmptySlots},
        };
        // The handlers hold their own reference, so an entry clicked after a session change still
        // acts on the options the menu was opened for.
        const auto pOptions = m_pSidebarOptions;
        for (const auto& [text, flag] : entries) {
            TContextMenuEntryItem* pEntry = pMenu->addEntry(text, QString());
            pEntry->setCheckable(true);
            pEntry->setChecked(pOptions->getImbuementTrackerWidgetOptions().*flag);
            // A plain copy, because a structured binding cannot be captured by a lambda in C++17.
            const auto member = flag;
            connect(pEntry, &TContextMenuEntryItem::triggered, this, [pOptions, member] {
                // Read again at the click, not when the menu opens, so changes made in between to
                // other fields are not overwritten.
                auto options = pOptions->getImbuementTrackerWidgetOptions();
                options.*member = !(options.*member);
                pOptions->setImbuementTrackerWidgetOptions(options);
            });
        }
        pMenu->showMenu();
    });
}

void TImbuementTrackerWidgetController::onObjectClicked(int SlotIDRaw, int, int)
{
    ::shared::runLoggingExceptions(lcImbuementTracker, "a click on a tracked object", [&] {
        const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
        const auto pMenu = globalContextMenu();
        if (!pProvider || !pMenu)
            return;
        const auto actions =
            input::createGameActions(pProvider->getInventorySlotGameActions(SlotIDRaw), objectMenuKinds);
        // With no action of the listed kinds left, no empty menu is opened.
        if (actions.empty())
            return;
        pMenu->showGameActions(actions, {}, {}, {});
    });
}

} // namespace orvan::gamewindow
