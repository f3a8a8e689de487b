/*
 * Drives the two team-finder pages of the social dialog: one assembles and manages the own team,
 * the other lists teams to join or leave. Both take the storage and the protocol handler from the
 * current session. Clicks turn into handler requests, and the pages refresh their models when the
 * storage signals a change. Showing a tab connects these signals, loads what the storage already
 * holds and asks for fresh data; hiding it disconnects them. The session and the map data
 * therefore have to be set before a tab is shown, or the page works without them.
 */
#include "teamfinderui/teampagecontrollers.h"

#include "creatures/creature.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "gameactionhandlers/partygameactionprovider.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "input/dialoggameactions.h"
#include "shared/logging/slotborder.h"
#include "staticdata/staticdata.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"
#include "teamfinder/teamfinderstorage.h"
#include "teamfinderui/teamfinderuilogging.h"

namespace orvan::gamewindow {
namespace {

using teamfinder::TTeamParameters;

std::shared_ptr<creatures::TCreature> playerOf(const std::shared_ptr<game::IGameSession>& pSession)
{
    // The creature is held weakly, so the result is null without a session and also once the
    // creature is gone. The returned pointer keeps it alive while the caller uses it.
    return pSession ? pSession->getPlayerCreature().lock() : nullptr;
}

// Fills the global context menu with entries that each run one reaction.
template <typename TEntries, typename TReaction>
void showMenu(const TEntries& entries, TReaction reaction)
{
    const std::shared_ptr<TContextMenuController> pMenu = globalContextMenu();
    if (!pMenu)
        return;
    // The menu is shared by the whole window, so entries left by an earlier user have to go first.
    pMenu->clearEntries();
    for (const auto& [textId, value] : entries) {
        TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(textId), QString());
        // The click comes after this function has returned, so the reaction and the value are
        // copied into the handler. The value is copied by an initialiser because a structured
        // binding cannot be captured by name before C++20.
        QObject::connect(pEntry, &TContextMenuEntryItem::triggered, [reaction, value = value] {
            ::shared::runLoggingExceptions(lcSocialDialog, "a team-finder menu entry", [&] { reaction(value); });
        });
    }
    // With no entries the menu is left cleared but is not opened.
    if (!entries.empty())
        pMenu->showMenu();
}

} // namespace

// ---- base ---------------------------------------------------------------------------

void TTeamPageBase::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    m_pSession = std::move(pSession);
}

void TTeamPageBase::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pStorage)
{
    // The old storage may live on elsewhere, so its connection is cut before the pointer is
    // replaced. Disconnecting a connection that was never made does no harm.
    disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage = std::move(pStorage);
    if (m_pPremiumTimeStorage)
        m_PremiumConnection = connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                                      &TTeamPageBase::premiumTimeChanged);
    // Sent for a null storage too, since hasPremium() then turns false and bindings have to read
    // it again.
    emit premiumTimeChanged();
}

void TTeamPageBase::setCyclopediaMapStaticDataStorage(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> p)
{
    m_pMapData = std::move(p);
}

bool TTeamPageBase::hasPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TTeamPageBase::getPremiumClicked()
{
    // The page only publishes the wish to open the store; whoever listens to the signal carries it
    // out.
    emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(store::TStoreOpenParameters(0, 0)));
}

std::shared_ptr<teamfinder::TTeamFinderProtocolMessageHandler> TTeamPageBase::handler() const
{
    // Looked up on each call and not kept, so a changed session takes effect at once. Callers have
    // to check for null.
    return m_pSession ? m_pSession->getTeamFinderProtocolMessageHandler() : nullptr;
}

// ---- assemble page ------------------------------------------------------------------

TTeamAssemblePageController::TTeamAssemblePageController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : TTeamPageBase(pParent)
    , m_MessageDialog(pEngine, pParentItem)
{
    // Styled text is needed because settingsHold() joins its errors with line-break markup.
    m_MessageDialog.setMessageDialogTextFormat(TMessageDialogController::STYLED_TEXT);
    m_MessageDialog.setCloseOnClick(true);
    // Its settings' error goes with the page, which the social dialog hides
    // as it closes, at a session's end too.
    m_MessageDialog.setOwner(this);
}

TTeamAssemblePageController::~TTeamAssemblePageController()
{
    // QObject's own destructor would disconnect only after this class's members are gone. Doing it
    // here keeps a late signal from reaching a half-destroyed page.
    m_Connections.disconnectAll();
}

// Builds the complete activity list in one go and hands it to the source model. Without map data
// the list becomes empty, and showDialogTab() tries again the next time.
void TTeamAssemblePageController::fillActivityList()
{
    std::vector<TActivity> entries;
    if (m_pMapData) {
        const teamfinder::TTeamfinderActivityNameResolver resolver(m_pMapData);
        const auto add = [&](teamfinder::TTeamActivity activity) {
            entries.push_back({activity, teamfinder::activityTypeName(activity.kind()), resolver.activityName(activity),
                               resolver.activityAlias(activity)});
        };
        // One entry of each kind with zero ids comes ahead of the specific ones; the proxy decides
        // the order on screen.
        add(teamfinder::THuntActivity{0, 0});
        add(teamfinder::TBossActivity{0});
        add(teamfinder::TQuestActivity{0});
        add(teamfinder::TOtherActivity{});
        for (const std::uint16_t area : m_pMapData->getAllAreaIds()) {
            const std::set<std::uint16_t> subareas = m_pMapData->getSubareaIdsOfArea(area);
            // The entry for a whole area is added only where there are at least two subareas to
            // choose from. An area with three subareas gives four entries, an area with one gives
            // just that subarea, and an area with none gives nothing.
            if (subareas.size() >= 2)
                add(teamfinder::THuntActivity{area, 0});
            for (const std::uint16_t subarea : subareas)
                add(teamfinder::THuntActivity{area, subarea});
        }
        for (const std::uint16_t race : staticdata::getUnflaggedBossMonsterRaceIds())
            add(teamfinder::TBossActivity{race});
        for (const std::uint32_t quest : staticdata::getQuestIDs())
            add(teamfinder::TQuestActivity{quest});
    }
    m_Activities.activities().setItems(entries);
    m_Activities.refilter();
}

void TTeamAssemblePageController::showDialogTab()
{
    ::shared::runLoggingExceptions(lcSocialDialog, "showing the assemble page", [&] {
        if (m_Activities.rowCount() == 0)
            fillActivityList();
        // Showing the tab twice without hiding it would otherwise connect each slot twice. The
        // storage is dropped as well, so that without a session the page does not go on reading
        // the former one.
        m_Connections.disconnectAll();
        m_pStorage.reset();
        QString ownName;
        if (m_pSession) {
            m_pStorage = m_pSession->getTeamFinderStorage();
            const auto pHandler = handler();
            if (m_pStorage) {
                m_Connections.add(connect(m_pStorage.get(), &teamfinder::TTeamFinderStorage::teamParametersChanged,
                                          this, &TTeamAssemblePageController::onTeamParametersChanged));
                m_Connections.add(connect(m_pStorage.get(), &teamfinder::TTeamFinderStorage::membersChanged, this,
                                          &TTeamAssemblePageController::onTeamMembersChanged));
            }
            if (pHandler)
                m_Connections.add(connect(pHandler.get(),
                                          &teamfinder::TTeamFinderProtocolMessageHandler::ownTeamUpdateAvailable, this,
                                          &TTeamAssemblePageController::onOwnTeamUpdateAvailable));
            if (const auto pPlayer = playerOf(m_pSession))
                ownName = pPlayer->displayName();
        }
        // The signals report later changes only, so the present state is loaded by hand. Both
        // slots clear m_bTeamDataAsked, which is why the request has to follow them: asked
        // earlier, its mark would be lost and a notice in reply would trigger another request.
        onTeamParametersChanged();
        onTeamMembersChanged();
        askForTeamData();
        m_Members.members().setOwnName(ownName);
    });
}

void TTeamAssemblePageController::onDialogTabHidden()
{
    m_Connections.disconnectAll();
}

bool TTeamAssemblePageController::assemblyStarted() const
{
    // An activity of kind 0 stands for no team, so only another kind counts as started.
    return m_pStorage && m_pStorage->getTeamParameters().activity.kind() != 0;
}

QString TTeamAssemblePageController::activityName() const
{
    if (!m_pStorage || !m_pMapData)
        return {};
    const teamfinder::TTeamActivity activity = m_pStorage->getTeamParameters().activity;
    // Passing both texts in one call replaces the markers in a single pass, so a percent marker
    // inside a name stays as it is.
    return QStringLiteral("%1: %2").arg(teamfinder::activityTypeName(activity.kind()),
                                        teamfinder::TTeamfinderActivityNameResolver(m_pMapData).activityName(activity));
}

bool TTeamAssemblePageController::isInParty() const
{
    const auto pPlayer = playerOf(m_pSession);
    return pPlayer && creatures::isInParty(pPlayer->partyFlag());
}

void TTeamAssemblePageController::onTeamParametersChanged()
{
    // Data has arrived, so the request counts as answered and the next update notice may ask
    // again. The settings are then overwritten with the stored parameters, or with default ones
    // when there is no storage.
    m_bTeamDataAsked = false;
    m_Settings.loadFromTeamParameters(m_pStorage ? m_pStorage->getTeamParameters() : TTeamParameters());
    emit assemblyStartedChanged();
}

void TTeamAssemblePageController::onTeamMembersChanged()
{
    m_bTeamDataAsked = false;
    if (!m_pStorage)
        return;
    // The counters live in the source model and the proxy merely passes them on. The proxy's
    // change signal is therefore sent from here, after the new members are in, so that readers get
    // the new numbers. Without a storage the previous rows stay.
    m_Members.members().setItems(m_pStorage->getMembers());
    m_Members.refilter();
    emit m_Members.countChanged();
}

// An update notice asks for the own team's data, unless it is the answer to
// the page's own request: a server that answers "no team" with a notice
// would otherwise be asked again at once, without end.
void TTeamAssemblePageController::onOwnTeamUpdateAvailable()
{
    if (m_bTeamDataAsked) {
        m_bTeamDataAsked = false;
        return;
    }
    askForTeamData();
}

void TTeamAssemblePageController::askForTeamData()
{
    if (const auto pHandler = handler()) {
        // Marked before the request is sent, so that even a notice arriving during the call is
        // taken as its answer.
        m_bTeamDataAsked = true;
        pHandler->requestTeamData();
    }
}

// Checks the settings against the number of accepted members. On errors it shows them all in one
// message and returns false, which makes the callers stop before anything is sent.
bool TTeamAssemblePageController::settingsHold()
{
    const QStringList errors = m_Settings.validationErrors(m_Members.countAccepted());
    if (errors.isEmpty())
        return true;
    m_MessageDialog.showMessage(qtTrId("error"), errors.join(QStringLiteral("<br>\n")),
                                TMessageDialogButton::okButtons());
    return false;
}

void TTeamAssemblePageController::onStartAssembleTeamClicked(int ActivityRowIndex)
{
    ::shared::runLoggingExceptions(lcSocialDialog, "starting a team", [&] {
        const auto pHandler = handler();
        if (!pHandler || !m_pStorage || !settingsHold())
            return;
        TTeamParameters parameters;
        m_Settings.storeToTeamParameters(parameters);
        // The row counts in the filtered and sorted proxy, as the view shows it. For a row that
        // maps to no activity the call throws, which leaves the function before any request is
        // made.
        parameters.activity = m_Activities.activityAt(ActivityRowIndex);
        pHandler->createOrEditTeam(parameters);
    });
}

void TTeamAssemblePageController::onUpdateTeamSettingsClicked()
{
    ::shared::runLoggingExceptions(lcSocialDialog, "updating a team", [&] {
        const auto pHandler = handler();
        if (!pHandler || !m_pStorage || !settingsHold())
            return;
        // Starts from the stored parameters, unlike the creation of a team, so the activity and
        // whatever the settings do not write are kept.
        TTeamParameters parameters = m_pStorage->getTeamParameters();
        m_Settings.storeToTeamParameters(parameters);
        pHandler->updateTeamSettings(parameters);
    });
}

void TTeamAssemblePageController::onUnlistTeamClicked()
{
    ::shared::runLoggingExceptions(lcSocialDialog, "unlisting a team", [&] {
        const auto pHandler = handler();
        if (!pHandler || !m_pStorage)
            return;
        // This calls the storage's own reset; the page keeps its pointer, unlike the places that
        // reset the pointer itself.
        m_pStorage->reset();
        pHandler->unlistTeam();
    });
}

void TTeamAssemblePageController::onEditMemberStatusClicked(uint CharacterIDRaw, uint CurrentStatusRaw)
{
    ::shared::runLoggingExceptions(lcSocialDialog, "a member's menu", [&] {
        if (!m_pSession)
            return;
        using TEntries = std::vector<std::pair<const char*, std::uint32_t>>;
        TEntries entries;
        // Offers each status except the current one: 2 invites, 3 accepts and 4 rejects. For an
        // accepted member the menu holds 2 and 4; a status not named here, such as a pending
        // request, gets all three.
        switch (CurrentStatusRaw) {
        case teamfinder::StatusAccepted:
            entries = {{"temfinder_invite", 2}, {"temfinder_reject", 4}};
            break;
        case teamfinder::StatusInvited:
            entries = {{"accept", 3}, {"temfinder_reject", 4}};
            break;
        case teamfinder::StatusRejected:
            entries = {{"accept", 3}, {"temfinder_invite", 2}};
            break;
        default:
            entries = {{"accept", 3}, {"temfinder_invite", 2}, {"temfinder_reject", 4}};
            break;
        }
        // The menu can stay open beyond the session's end. A weak reference does not prolong the
        // session, and a click after its end does nothing.
        std::weak_ptr<game::IGameSession> pWeakSession = m_pSession;
        showMenu(entries, [pWeakSession, CharacterIDRaw](std::uint32_t status) {
            const auto pSession = pWeakSession.lock();
            if (const auto pHandler = pSession ? pSession->getTeamFinderProtocolMessageHandler() : nullptr)
                pHandler->changeMemberStatus(CharacterIDRaw, status);
        });
    });
}

uint TTeamAssemblePageController::getLeaderlevel()
{
    const auto pData = m_pSession ? m_pSession->getPlayerData() : nullptr;
    // Falls back to level 2 while there is no player data.
    return pData ? pData->getLevel() : 2;
}

// ---- join page ----------------------------------------------------------------------

TTeamJoinPageController::TTeamJoinPageController(QObject* pParent)
    : TTeamPageBase(pParent)
{
}

TTeamJoinPageController::~TTeamJoinPageController()
{
    // Needed for the same reason as in the assemble page: no slot may run once the members are
    // being destroyed.
    m_Connections.disconnectAll();
}

void TTeamJoinPageController::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    TTeamPageBase::setGameSession(std::move(pSession));
    // Filters belong to one session's player, so they are reset on each change of session, a
    // change to none included.
    m_Teams.resetFilters();
}

void TTeamJoinPageController::showDialogTab()
{
    ::shared::runLoggingExceptions(lcSocialDialog, "showing the join page", [&] {
        m_Connections.disconnectAll();
        m_pStorage.reset();
        if (m_pSession) {
            m_pStorage = m_pSession->getTeamFinderStorage();
            if (m_pStorage)
                m_Connections.add(connect(m_pStorage.get(), &teamfinder::TTeamFinderStorage::teamsChanged, this,
                                          &TTeamJoinPageController::onTeamsChanged));
            if (const auto pHandler = handler())
                m_Connections.add(connect(pHandler.get(),
                                          &teamfinder::TTeamFinderProtocolMessageHandler::teamLisUpdateAvailable, this,
                                          &TTeamJoinPageController::onTeamLisUpdateAvailable));
            // The filters are preset once and then left to the user. If the player is not there
            // yet, the preset waits for a later showing of the tab.
            if (!m_Teams.presetDone() && playerOf(m_pSession))
                presetFromPlayer();
        }
        // The resolver goes in before the teams, because rows have no texts to filter and sort by
        // without one.
        if (m_pMapData)
            m_Teams.teams().setActivityNameResolver(
                std::make_shared<teamfinder::TTeamfinderActivityNameResolver>(m_pMapData));
        // Shows the teams already stored, then requests a fresh list, whose arrival is reported
        // through teamsChanged.
        onTeamsChanged();
        onTeamLisUpdateAvailable();
    });
}

// Requires a session and a player, which the caller has checked; both are used here without a
// test. The player data may be missing: the level filter is then empty and the vocation counts as
// 0.
void TTeamJoinPageController::presetFromPlayer()
{
    m_Teams.setPresetDone(true);
    const auto pPlayer = playerOf(m_pSession);
    const auto pData = m_pSession->getPlayerData();
    m_Teams.teams().setOwnName(pPlayer->displayName());
    const quint8 vocation = pData ? pData->getVocation() : 0;
    // Holds back the signals of the five setters below, so that listeners hear of one change
    // instead of up to five. For a druid of level 100 they leave the filter at "100" with only
    // druids wanted.
    const QSignalBlocker blocker(&m_Teams);
    m_Teams.setFilterLevel(pData ? QString::number(pData->getLevel()) : QString());
    m_Teams.setDruidWanted(vocation == teamfinder::VocationDruid);
    m_Teams.setKnightWanted(vocation == teamfinder::VocationKnight);
    m_Teams.setPaladinWanted(vocation == teamfinder::VocationPaladin);
    m_Teams.setSorcererWanted(vocation == teamfinder::VocationSorcerer);
    // The blocker lasts until the end of the function, so signals are released by hand first;
    // otherwise the announcement would be swallowed.
    m_Teams.blockSignals(false);
    m_Teams.announceFilterChanged();
}

void TTeamJoinPageController::onDialogTabHidden()
{
    m_Connections.disconnectAll();
}

void TTeamJoinPageController::onTeamsChanged()
{
    if (m_pStorage)
        m_Teams.setTeams(m_pStorage->getTeams());
}

void TTeamJoinPageController::onTeamLisUpdateAvailable()
{
    // Used both for the server's notice and for the first request when the tab is shown.
    if (const auto pHandler = handler())
        pHandler->requestTeamList();
}

void TTeamJoinPageController::onJoinLeaveTeamClicked(uint TeamIDRaw, uint CurrentStatusRaw)
{
    ::shared::runLoggingExceptions(lcSocialDialog, "a team's menu", [&] {
        if (!m_pSession)
            return;
        // The flag tells joining from leaving. A status outside both cases leaves the list empty,
        // and showMenu() then opens nothing.
        std::vector<std::pair<const char*, bool>> entries;
        if (CurrentStatusRaw == teamfinder::StatusNotInTeam)
            entries = {{"temfinder_join", true}};
        else if (CurrentStatusRaw >= teamfinder::StatusRequest && CurrentStatusRaw <= teamfinder::StatusAccepted)
            entries = {{"temfinder_leave", false}};
        // Team ids have 16 bits in the requests, so only the low half of the value from QML is
        // kept: 65537 would become 1.
        const auto teamId = static_cast<std::uint16_t>(TeamIDRaw & 0xFFFF);
        // Held weakly, as in the member menu, so a click after the session's end is ignored.
        std::weak_ptr<game::IGameSession> pWeakSession = m_pSession;
        showMenu(entries, [pWeakSession, teamId](bool join) {
            const auto pSession = pWeakSession.lock();
            const auto pHandler = pSession ? pSession->getTeamFinderProtocolMessageHandler() : nullptr;
            if (!pHandler)
                return;
            if (join)
                pHandler->requestJoinTeam(teamId);
            else
                pHandler->requestLeaveTeam(teamId);
        });
    });
}

} // namespace orvan::gamewindow
