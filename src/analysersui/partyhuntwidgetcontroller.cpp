/*
 * Keeps the party hunt widget in step with the game session: figures are read from the party hunt
 * storage on demand, and signals tell the view when to read them again. setGameSession connects
 * the storage, the player and the sidebar options, then refreshes everything once. Member rows are
 * copied into a list model and reach the view through a proxy sorted by name. The player's party
 * flag drives the session clock, which runs inside a party and stands still at m_LastKnownTime
 * outside one. Menu entries act on the storage or send requests through the protocol message
 * handler.
 */
#include "analysersui/partyhuntwidgetcontroller.h"

#include "analysersui/analyserwidgetmenus.h"
#include "config/sidebaroptions.h"
#include "creatures/creature.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/chatgameactions.h"
#include "shared/listmodel/simplevectorabstractlistmodel.h"
#include "shared/logging/slotborder.h"
#include "shared/text/numberformatting.h"

#include <QDateTime>
#include <QQuickItem>
#include <QStringList>

#include <algorithm>

namespace orvan::gamewindow {

using PH = TPartyHuntMembersListModelSortFilterProxy::ERole;

// Holds a copy of the members in the order the storage gave them; sorting is left to the proxy.
// The leader is kept beside the rows as a single ID, so a change of leader needs no new member
// list.
class TPartyHuntMembersListModel : public ::shared::TSimpleVectorAbstractListModel<cyclopedia::TPartyMemberData>
{
public:
    // The view finds these names through the proxy, which takes them over from its source model,
    // so renaming one means renaming it in the QML too.
    QHash<int, QByteArray> roleNames() const override
    {
        return {{PH::CharacterIdRole, "characterID"},
                {PH::NameRole, "name"},
                {PH::IsInPartyRole, "isInParty"},
                {PH::GainRole, "gain"},
                {PH::WasteRole, "waste"},
                {PH::BalanceRole, "balance"},
                {PH::DamageRole, "damage"},
                {PH::HealingRole, "healing"},
                {PH::IsLeaderRole, "isLeader"}};
    }
    QVariant getItemData(const cyclopedia::TPartyMemberData& member, int role) const override
    {
        switch (role) {
        case PH::CharacterIdRole:
            return static_cast<uint>(member.characterID);
        case PH::NameRole:
            return member.name;
        case PH::IsInPartyRole:
            return member.isInParty;
        case PH::GainRole:
            // The explicit 64-bit types keep large amounts from being narrowed on their way into
            // the variant. Balance is the signed one among the amounts, since it can be negative.
            return QVariant::fromValue<qulonglong>(member.gain);
        case PH::WasteRole:
            return QVariant::fromValue<qulonglong>(member.waste);
        case PH::BalanceRole:
            return QVariant::fromValue<qlonglong>(member.balance);
        case PH::DamageRole:
            return QVariant::fromValue<qulonglong>(member.damage);
        case PH::HealingRole:
            return QVariant::fromValue<qulonglong>(member.healing);
        case PH::IsLeaderRole:
            // Worked out at each read from the current leader ID, which is why setLeaderID has to
            // announce the change itself.
            return member.characterID == m_LeaderID;
        default:
            return {};
        }
    }
    void setLeaderID(std::uint32_t leader)
    {
        if (leader == m_LeaderID)
            return;
        m_LeaderID = leader;
        // The old and the new leader's rows both change and their positions are not tracked, so
        // the whole range is announced, but for this role alone. With three rows that is 0 to 2;
        // an empty model would give a last row of -1, so nothing is sent.
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {PH::IsLeaderRole});
    }
    std::uint32_t leaderID() const { return m_LeaderID; }

private:
    std::uint32_t m_LeaderID = 0;
};

TPartyHuntMembersListModelSortFilterProxy::TPartyHuntMembersListModelSortFilterProxy(QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_pSource(std::make_unique<TPartyHuntMembersListModel>())
{
    setDynamicSortFilter(true);
    setSourceModel(m_pSource.get());
    // With dynamic sorting on, this one call is enough: rows are placed anew whenever the source
    // changes. Without it the proxy would keep the source order.
    sort(0, Qt::AscendingOrder);
}

TPartyHuntMembersListModelSortFilterProxy::~TPartyHuntMembersListModelSortFilterProxy()
{
    // Members are destroyed before the base class, so the source is detached while it still exists
    // and the base is not left pointing at a deleted model.
    setSourceModel(nullptr);
}

bool TPartyHuntMembersListModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Accepts each row the source really has, so members whose isInParty is false stay in the list
    // as well.
    return sourceModel()->index(sourceRow, 0, sourceParent).isValid();
}

bool TPartyHuntMembersListModelSortFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Ignores case, so "anna" comes before "Bert", where a plain comparison would put capitals
    // first. summaryText sorts by the same rule and should change together with this.
    return QString::compare(left.data(PH::NameRole).toString(), right.data(PH::NameRole).toString(),
                            Qt::CaseInsensitive) < 0;
}

namespace {

bool isInParty(std::uint8_t flag)
{
    // Both ends belong to the range: 3 and 10 count as being in a party, 2 and 11 do not.
    return flag >= 3 && flag <= 10;
}

} // namespace

TPartyHuntWidgetController::TPartyHuntWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
    : TAnalyserWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
    , m_pProxy(std::make_unique<TPartyHuntMembersListModelSortFilterProxy>())
    , m_NowSeconds([] { return QDateTime::currentSecsSinceEpoch(); })
{
    // The length is shown in whole minutes, so a refresh every 7 seconds lets the text lag by
    // about 7 seconds at most. The timer is only set up here; the party flag starts and stops it.
    m_Timer.setInterval(7000);
    connect(&m_Timer, &QTimer::timeout, this, &TPartyHuntWidgetController::sessionLengthChanged);
    if (widgetQuickItem())
        widgetQuickItem()->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

TPartyHuntWidgetController::~TPartyHuntWidgetController() = default;

// Moves the widget to another session, or to none when given null. Everything tied to the previous
// session is disconnected and released before the new one is stored, so no late signal from the
// old storage or player can reach this widget.
void TPartyHuntWidgetController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_PlayerConnection.disconnectAll();
    m_pSidebarOptions.reset();
    m_pStorage.reset();
    m_Timer.stop();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        using cyclopedia::TPartyHuntStorage;
        using C = TPartyHuntWidgetController;
        m_pStorage = m_pGameSession->getPartyHuntStorage();
        if (m_pStorage) {
            const auto* pStorage = m_pStorage.get();
            // The data signal is connected twice: this connection passes it on so that the totals
            // are read again, and the next one copies the member rows.
            m_SessionConnections.add(
                connect(pStorage, &TPartyHuntStorage::partyHuntDataChanged, this, &C::partyHuntDataChanged));
            m_SessionConnections.add(
                connect(pStorage, &TPartyHuntStorage::partyHuntDataChanged, this, &C::onPartyHuntDataChanged));
            m_SessionConnections.add(
                connect(pStorage, &TPartyHuntStorage::sessionStartChanged, this, &C::sessionLengthChanged));
            m_SessionConnections.add(connect(pStorage, &TPartyHuntStorage::lootTypeChanged, this, &C::lootTypeChanged));
            m_SessionConnections.add(
                connect(pStorage, &TPartyHuntStorage::partyLeaderIDChanged, this, &C::onPartyLeaderIDChanged));
        }
        // The player creature may appear after the session is set, so the attempt made just below
        // is repeated whenever one is added.
        m_SessionConnections.add(connect(m_pGameSession.get(),
                                         &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                                         &C::tryConnectToPlayerPartyStateSignal));
        tryConnectToPlayerPartyStateSignal();
        if (const auto pManager = m_pGameSession->getCharacterConfigurationManager()) {
            m_pSidebarOptions = pManager->sidebarOptions();
            m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                             &config::TSidebarOptions::partyHuntAnalyserhWidgetOptionsChanged, this,
                                             &C::onWidgetOptionsChanged));
            onWidgetOptionsChanged();
        }
    }
    // Runs for a null session too: the bindings then read zeros and default texts, and the member
    // list is emptied.
    emit partyHuntDataChanged();
    emit sessionLengthChanged();
    emit lootTypeChanged();
    onPartyHuntDataChanged();
    m_pProxy->members().setLeaderID(m_pStorage ? m_pStorage->leaderID() : 0);
}

void TPartyHuntWidgetController::onPartyHuntDataChanged()
{
    ::shared::runLoggingExceptions(lcSidebars, "the party hunt's members", [this] {
        // Replaces all rows with a fresh copy instead of working out differences; without a
        // storage the list becomes empty.
        m_pProxy->members().setItems(m_pStorage ? m_pStorage->copyMembers()
                                                : std::vector<cyclopedia::TPartyMemberData>{});
    });
}

void TPartyHuntWidgetController::onPartyLeaderIDChanged()
{
    m_pProxy->members().setLeaderID(m_pStorage ? m_pStorage->leaderID() : 0);
}

void TPartyHuntWidgetController::tryConnectToPlayerPartyStateSignal()
{
    ::shared::runLoggingExceptions(lcSidebars, "the party hunt's player", [this] {
        if (!m_pGameSession)
            return;
        const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
        if (!pPlayer)
            return;
        // The player has its own connection group, because the creature can be replaced within a
        // session while the storage connections must stay.
        m_PlayerConnection.disconnectAll();
        m_PlayerConnection.add(connect(pPlayer.get(), &creatures::TCreature::playerPartyFlagChanged, this,
                                       &TPartyHuntWidgetController::onPlayerPartyFlagChagned));
        // The flag may have been set before the connection existed, so its present value is
        // applied at once.
        onPlayerPartyFlagChagned();
    });
}

bool TPartyHuntWidgetController::playerIsInParty() const
{
    if (!m_pGameSession)
        return false;
    // The session hands out a weak pointer, so the creature may be gone; that counts as not being
    // in a party.
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    return pPlayer && isInParty(pPlayer->partyFlag());
}

void TPartyHuntWidgetController::onPlayerPartyFlagChagned()
{
    // Without a player nothing is known about the party, so the timer and the last known time are
    // left as they are.
    if (!m_pGameSession || !m_pGameSession->getPlayerCreature().lock())
        return;
    if (playerIsInParty())
        m_Timer.start();
    else
        m_Timer.stop();
    // Taken on leaving as well as on joining: after leaving, now() returns this value and the
    // session length stops growing.
    m_LastKnownTime = static_cast<std::int32_t>(m_NowSeconds());
    emit sessionLengthChanged();
}

qint64 TPartyHuntWidgetController::now() const
{
    // A session started at 1000 and left at 4700 keeps reporting 4700, however much later it is
    // read.
    return playerIsInParty() ? m_NowSeconds() : m_LastKnownTime;
}

QString TPartyHuntWidgetController::sessionLengthString() const
{
    std::uint32_t elapsed = 0;
    // A session start of 0 means that no session is running, and the text is then "00:00h".
    if (m_pStorage && m_pStorage->sessionStart() != 0)
        elapsed = static_cast<std::uint32_t>(now() - m_pStorage->sessionStart());
    const std::uint32_t minutes = elapsed / 60;
    // Seconds are cut off: 3700 elapsed seconds are 61 whole minutes, shown as "01:01h". Two
    // digits are the minimum width, so 100 hours appear as "100:00h".
    return QStringLiteral("%1:%2h")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString TPartyHuntWidgetController::lootTypeString() const
{
    // Only the value 1 selects the leader text; any other value, and a missing storage, gives the
    // market text.
    return qtTrId(m_pStorage && m_pStorage->lootType() == 1 ? "partyhunt_loot_type_leader"
                                                            : "partyhunt_loot_type_market");
}

// Builds the menu anew at each request. The leader gets the shared reset and, with premium, the
// loot switch; a player outside a party gets the local reset; other party members get just the
// copy entry.
void TPartyHuntWidgetController::requestConfigurationContextMenu()
{
    ::shared::runLoggingExceptions(lcSidebars, "the party hunt's menu", [this] {
        const auto pMenu = globalContextMenu();
        if (!pMenu)
            return;
        pMenu->clearEntries();
        std::shared_ptr<creatures::TCreature> pPlayer;
        // The player is looked up only when there is a storage, so a true leader flag below also
        // guarantees that m_pStorage can be used.
        if (m_pGameSession && m_pStorage)
            pPlayer = m_pGameSession->getPlayerCreature().lock();
        const bool inParty = pPlayer && isInParty(pPlayer->partyFlag());
        const bool leader = inParty && pPlayer->id() == m_pStorage->leaderID();
        // Looked up when an entry is chosen, not when the menu is built, because the session may
        // have changed while the menu was open.
        const auto handler = [this] {
            return m_pGameSession ? m_pGameSession->getCyclopediaProtocolMessageHandler() : nullptr;
        };
        bool any = false;
        if (leader) {
            connect(pMenu->addEntry(qtTrId("partyhunt_rest_for_group"), {}), &TContextMenuEntryItem::triggered, this,
                    [handler] {
                        if (const auto pHandler = handler())
                            pHandler->resetPartyHuntAnalyser();
                    });
            if (hasPremium()) {
                // Captured by value, so the request matches the text the player saw: while the
                // menu offers market, choosing it sends 0, otherwise 1.
                const bool leaderPrices = m_pStorage->lootType() == 1;
                connect(
                    pMenu->addEntry(
                        qtTrId(leaderPrices ? "partyhunt_set_loot_type_market" : "partyhunt_set_loot_type_leader"), {}),
                    &TContextMenuEntryItem::triggered, this, [handler, leaderPrices] {
                        if (const auto pHandler = handler())
                            pHandler->setPartyHuntLootPriceMode(leaderPrices ? 0 : 1);
                    });
            }
            any = true;
        } else if (!inParty) {
            connect(pMenu->addEntry(qtTrId("partyhunt_rest_local"), {}), &TContextMenuEntryItem::triggered, this,
                    [this] {
                        if (m_pStorage)
                            m_pStorage->resetLocal();
                        m_LastKnownTime = 0;
                        emit sessionLengthChanged();
                    });
            any = true;
        }
        // Separates the copy entry only if something stands above it; for a party member who is
        // not the leader it is the first entry.
        if (any)
            pMenu->addSeparator();
        connect(pMenu->addEntry(qtTrId("copy_to_clipboard"), {}), &TContextMenuEntryItem::triggered, this, [this] {
            // The summary is made when the entry is chosen, so it holds the figures of that
            // moment.
            emit publishGameAction(std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(summaryText()));
        });
        pMenu->showMenu();
    });
}

// Builds the text line by line: the session first, then the party's totals, then each member's
// name followed by indented figures. Without a storage the result is empty.
QString TPartyHuntWidgetController::summaryText() const
{
    if (!m_pStorage)
        return {};
    QStringList lines;
    const auto dateTime = [](qint64 seconds) {
        return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss"));
    };
    // Left out while no session has started, since a start of 0 would print as a date in 1970. The
    // end is now(), so it stands still once the player has left the party.
    if (m_pStorage->sessionStart() != 0)
        lines << qtTrId("huntinganalyser_session_time").arg(dateTime(m_pStorage->sessionStart()), dateTime(now()));
    const auto line = [](const char* id, const QString& value) {
        // Both values go into one arg call, so a percent sign inside the first is not taken for a
        // placeholder of the second.
        return QStringLiteral("%1: %2").arg(qtTrId(id), value);
    };
    lines << line("huntinganalyser_sessionlength", sessionLengthString());
    lines << line("partyhunt_loot_type_label", lootTypeString());
    lines << line("huntinganalyser_gain", ::shared::formatUInt64WithDigitGrouping(m_pStorage->totalGain()));
    lines << line("huntinganalyser_waste", ::shared::formatUInt64WithDigitGrouping(m_pStorage->totalWaste()));
    lines << line("huntinganalyser_gain_waste_sum", ::shared::formatInt64WithDigitGrouping(m_pStorage->totalBalance()));
    std::vector<cyclopedia::TPartyMemberData> members = m_pStorage->copyMembers();
    // Sorts a copy, leaving the storage order alone. Names that differ only in case keep the order
    // in which the storage gave them.
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });
    for (const cyclopedia::TPartyMemberData& member : members) {
        lines << (member.characterID == m_pStorage->leaderID() ? QStringLiteral("%1 (Leader)").arg(member.name)
                                                               : member.name);
        const auto detail = [&lines](const char* id, const QString& value) {
            lines << QStringLiteral("\t%1: %2").arg(qtTrId(id), value);
        };
        detail("huntinganalyser_gain", ::shared::formatUInt64WithDigitGrouping(member.gain));
        detail("huntinganalyser_waste", ::shared::formatUInt64WithDigitGrouping(member.waste));
        detail("huntinganalyser_gain_waste_sum", ::shared::formatInt64WithDigitGrouping(member.balance));
        detail("damage", ::shared::formatUInt64WithDigitGrouping(member.damage));
        detail("healing", ::shared::formatUInt64WithDigitGrouping(member.healing));
    }
    return lines.join(QLatin1Char('\n'));
}

void TPartyHuntWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    // Starts from the stored options and changes two fields, so that the others keep their values.
    config::TWidgetOptions options = m_pSidebarOptions->getPartyHuntAnalyserhWidgetOptions();
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    m_pSidebarOptions->setPartyHuntAnalyserhWidgetOptions(options);
}

void TPartyHuntWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    // Applies the stored height and state to the widget; setGameSession also calls this once,
    // since no change signal comes for options already loaded.
    const config::TWidgetOptions& options = m_pSidebarOptions->getPartyHuntAnalyserhWidgetOptions();
    setMaximizedWithInitialContentHeight(options.contentHeight, options.contentMaximized);
}

} // namespace orvan::gamewindow
