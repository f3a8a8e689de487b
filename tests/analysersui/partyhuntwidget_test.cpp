// The party-hunt analyser on its real page: the member order, the menus of
// a player outside a party and of a leader without premium, the leader's
// requests, leaving the party and the local reset.
#include "analyserwidgettest.h"

#include "analysers/partyhuntstorage.h"
#include "analysersui/analysersui.h"
#include "analysersui/partyhuntwidgetcontroller.h"
#include "charactersession.h"
#include "creatures/creature.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "protobuf/protocol/gameclient_stash.pb.h"
#include "qmlservices/imageproviders.h"
#include "support/settableclockservice.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

namespace orvan::gamewindow::test {

namespace {
using PR = TPartyHuntMembersListModelSortFilterProxy::ERole;
// Fixed start of the fixture's clock, in seconds. Session starts are derived by subtracting from
// it and narrowed to a 32-bit integer, which 1,700,000,000 still fits.
constexpr qint64 now = 1700000000;

// Damage and healing are derived as twice the gain and twice the waste, so one call fixes every
// figure of a member: member(2, 100, 1600) must show 200 damage and 3,200 healing in the summary.
// The displayed names come from the separate map passed to setMembers.
cyclopedia::TPartyMemberData member(std::uint32_t id, std::uint64_t gain, std::uint64_t waste, bool inParty = true)
{
    return {id, QString(), inParty, gain, waste, 0, gain * 2, waste * 2};
}
} // namespace

class PartyHuntWidget : public TAnalyserWidgetTest<TPartyHuntWidgetController>
{
protected:
    PartyHuntWidget()
        : TAnalyserWidgetTest(createPartyHuntWidget)
    {
    }
    // The session is filled with storage, handler and player before the widget receives it,
    // because no test sets the session a second time. Later changes go through these shared
    // objects.
    void SetUp() override
    {
        TAnalyserWidgetTest::SetUp();
        // The leader's flag: the members are only added by each test.
        orvan::shared::registerImageProviders(*m_pEngine);
        m_pSession->partyHuntStorage = m_pStorage;
        m_pSession->cyclopediaProtocolMessageHandler = m_pHandler;
        m_pSession->playerCreature = m_pPlayer;
        // The clock is read through the fixture at each call, so a test moves time simply by
        // adding to m_Now.
        m_pWidget->setNowSeconds([this] { return m_Now; });
        m_pWidget->setGameSession(m_pSession);
    }
    // Flattens the context menu last requested into texts, with "-" for each separator, so one
    // list comparison checks content, order and grouping. It reads the global menu, so the request
    // has to come first.
    QStringList menuTexts() const
    {
        QStringList texts;
        for (QObject* pEntry : globalContextMenu()->entries())
            texts << (pEntry->property("isSeparator").toBool() ? QStringLiteral("-")
                                                               : pEntry->property("text").toString());
        return texts;
    }
    // Emits the entry's signal directly, without a click on the page. The index counts separators
    // too and must lie within the current entries; in a menu of reset, "-" and copy, the copy is
    // index 2.
    void trigger(int index) const
    {
        emit static_cast<TContextMenuEntryItem*>(globalContextMenu()->entries()[index])->triggered();
    }

    std::shared_ptr<cyclopedia::TPartyHuntStorage> m_pStorage = std::make_shared<cyclopedia::TPartyHuntStorage>();
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> m_pHandler =
        std::make_shared<cyclopedia::TCyclopediaProtocolMessageHandler>(nullptr);
    // The id 7 is what makes this player the leader once a test calls setLeaderID(7).
    std::shared_ptr<creatures::TCreature> m_pPlayer = creatures::TCreature::create(7);
    qint64 m_Now = now;
};

// The party's gold totals stand beside the coin; the session length does not.
TEST_F(PartyHuntWidget, TheGoldTotalsShowTheCoin)
{
    for (const char* row : {"partyHuntGain", "partyHuntWaste", "partyHuntBalance"}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(showsGoldCoin(itemNamed(m_pWidget->widgetQuickItem(), QString::fromLatin1(row))));
    }
    // The counter-check: without it the loop above would also pass if the helper found a coin
    // beside everything.
    EXPECT_FALSE(showsGoldCoin(itemNamed(m_pWidget->widgetQuickItem(), QStringLiteral("partyHuntSession"))));
}

TEST_F(PartyHuntWidget, MembersAreListedByNameIgnoringCase)
{
    m_pStorage->setLeaderID(2);
    // The ids are deliberately out of name order. A case-sensitive sort would give Alice, Others,
    // bob, carl, because capitals come before small letters, so the order expected below proves
    // that case is ignored.
    m_pStorage->setMembers({member(1, 10, 0), member(2, 100, 1600), member(3, 5, 5), member(0, 1, 0)},
                           {{1, "bob"}, {2, "Alice"}, {3, "carl"}, {0, "Others"}});
    const auto& model = m_pWidget->memberModel();
    ASSERT_EQ(model.rowCount(), 4);
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, 0).data(PR::NameRole).toString();
    EXPECT_EQ(names, QStringList({"Alice", "bob", "carl", "Others"}));
    EXPECT_TRUE(model.index(0, 0).data(PR::IsLeaderRole).toBool());
    EXPECT_EQ(model.index(0, 0).data(PR::BalanceRole).toLongLong(), -1500);
    EXPECT_EQ(model.index(3, 0).data(PR::CharacterIdRole).toUInt(), 0u);
    // carl's 5 - 5 adds nothing and the entry with id 0 counts with its 1, which makes -1,489.
    EXPECT_EQ(m_pWidget->totalBalance(), -1500 + 10 + 1);
    // Past the rows there is no member, not even the others' id 0 or a leader.
    for (int role : {int(PR::CharacterIdRole), int(PR::NameRole), int(PR::IsLeaderRole), int(PR::BalanceRole)})
        EXPECT_FALSE(model.data(QModelIndex(), role).isValid()) << role;
    // On the page: the leader's flag, and each balance's details on hover.
    const auto visibleNamed = [this](const char* name) {
        std::vector<QQuickItem*> found;
        // Walks the whole item tree and keeps only visible matches, so a flag that exists but is
        // hidden on a member's row is not counted. It is a std::function because the lambda has to
        // call itself.
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* pItem) {
            if (pItem->objectName() == QLatin1String(name) && pItem->isVisible())
                found.push_back(pItem);
            for (QQuickItem* pChild : pItem->childItems())
                visit(pChild);
        };
        visit(m_pWidget->widgetQuickItem());
        return found;
    };
    // The rows may appear only after events have been processed, so this waits for all four
    // balances before the flags are counted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return visibleNamed("partyHuntMemberBalance").size() == 4; }));
    // One flag for four members. The assertion also guards the access to the first element that
    // follows.
    ASSERT_EQ(visibleNamed("partyHuntLeaderFlag").size(), 1u);
    EXPECT_EQ(visibleNamed("partyHuntLeaderFlag")[0]->property("source").toUrl(),
              QUrl("image://creaturestateflags-party/3"));
    // All tooltips are gathered and searched, so the check does not depend on the order in which
    // the items are found in the tree.
    QStringList details;
    for (QQuickItem* pBalance : visibleNamed("partyHuntMemberBalance"))
        details << pBalance->property("tooltipText").toString();
    EXPECT_TRUE(details.contains(qtTrId("partyhunt_balance_details_tooltip").arg("100", "1,600", "-1,500")))
        << details.join(" | ").toStdString();
    // A new leader changes only the leader role.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Moves the leadership from Alice to carl, who has id 3 and stands in row 2. The signal's
    // third argument is the list of changed roles; at least one signal is required, as the old and
    // the new leader may be reported together or apart.
    m_pStorage->setLeaderID(3);
    ASSERT_GE(changed.count(), 1);
    EXPECT_EQ(changed.last()[2].value<QVector<int>>(), QVector<int>({PR::IsLeaderRole}));
    EXPECT_TRUE(model.index(2, 0).data(PR::IsLeaderRole).toBool());
    EXPECT_TRUE(m_pWidget->summaryText().contains("carl (Leader)"));
}

TEST_F(PartyHuntWidget, OutsideAPartyOnlyTheLocalResetAndTheCopy)
{
    m_pWidget->requestConfigurationContextMenu();
    EXPECT_EQ(menuTexts(), QStringList({qtTrId("partyhunt_rest_local"), "-", qtTrId("copy_to_clipboard")}));
    // Two minutes of session and one member give the reset something to clear. The menu was opened
    // before they existed, so its entry has to act on the storage as it is when triggered.
    m_pStorage->setSessionStart(static_cast<std::int32_t>(now - 120));
    m_pStorage->setMembers({member(1, 10, 0)}, {{1, "bob"}});
    trigger(0);
    EXPECT_TRUE(m_pStorage->members().empty());
    EXPECT_EQ(m_pWidget->sessionLengthString(), "00:00h");

    // In a party are the flags 3 to 10; an invitation (2) or another party
    // (11) is not.
    for (const std::uint8_t flag : {2, 3, 10, 11}) {
        m_pPlayer->setPartyFlag(flag);
        m_pWidget->requestConfigurationContextMenu();
        const bool inParty = flag >= 3 && flag <= 10;
        EXPECT_EQ(menuTexts().contains(qtTrId("partyhunt_rest_local")), !inParty) << int(flag);
    }
}

// The summary: the session time only once a session runs, the totals and
// every member by name ignoring case, each figure on its own line.
TEST_F(PartyHuntWidget, TheSummaryListsTheTotalsAndEveryMember)
{
    m_pStorage->setLeaderID(2);
    // "Bob" comes first both by id and in a case-sensitive order, so finding "alice" ahead of him
    // proves the sorting by name without case.
    m_pStorage->setMembers({member(1, 10, 0), member(2, 100, 1600)}, {{1, "Bob"}, {2, "alice"}});
    const auto line = [](const char* id, const char* value) { return qtTrId(id) + ": " + value; };
    const auto detail = [](const char* id, const char* value) { return "\t" + qtTrId(id) + ": " + value; };
    // The totals are the sums over both members: 100 + 10 = 110 gain, 1,600 + 0 waste, and 110 -
    // 1,600 = -1,490. The members' own figures follow their name, indented by a tab.
    const QStringList expected{line("huntinganalyser_sessionlength", "00:00h"),
                               qtTrId("partyhunt_loot_type_label") + ": " + qtTrId("partyhunt_loot_type_market"),
                               line("huntinganalyser_gain", "110"),
                               line("huntinganalyser_waste", "1,600"),
                               line("huntinganalyser_gain_waste_sum", "-1,490"),
                               "alice (Leader)",
                               detail("huntinganalyser_gain", "100"),
                               detail("huntinganalyser_waste", "1,600"),
                               detail("huntinganalyser_gain_waste_sum", "-1,500"),
                               detail("damage", "200"),
                               detail("healing", "3,200"),
                               "Bob",
                               detail("huntinganalyser_gain", "10"),
                               detail("huntinganalyser_waste", "0"),
                               detail("huntinganalyser_gain_waste_sum", "10"),
                               detail("damage", "20"),
                               detail("healing", "0")};
    // Comparing the split text as a whole also rules out a trailing line break, which would add an
    // empty last element.
    EXPECT_EQ(m_pWidget->summaryText().split('\n'), expected);
    m_pStorage->setSessionStart(static_cast<std::int32_t>(now - 60));
    const QStringList withSession = m_pWidget->summaryText().split('\n');
    ASSERT_EQ(withSession.size(), expected.size() + 1);
    // Only the text before the placeholder is compared, so the check holds whatever form the
    // inserted time takes.
    EXPECT_TRUE(withSession.front().startsWith(qtTrId("huntinganalyser_session_time").section("%1", 0, 0)));
}

TEST_F(PartyHuntWidget, ALeaderWithoutPremiumMayResetButNotChangeTheLootType)
{
    std::vector<std::string> sent;
    // The requests are caught at the handler's signal. A functor connected without a context
    // object runs directly inside the emit, so the list is complete as soon as trigger returns.
    // Serialising keeps a copy that outlives the message reference.
    QObject::connect(m_pHandler.get(), &cyclopedia::TCyclopediaProtocolMessageHandler::sendPartyHuntAnalyser,
                     [&sent](const orvan::protobuf::protocol::GameclientMessagePartyHuntAnalyser& message) {
                         sent.push_back(message.SerializeAsString());
                     });
    m_pPlayer->setPartyFlag(creatures::PARTY_FLAG_LEADER_SHARED_EXPERIENCE_ACTIVE);
    m_pStorage->setLeaderID(7);
    m_pWidget->requestConfigurationContextMenu();
    EXPECT_EQ(menuTexts(), QStringList({qtTrId("partyhunt_rest_for_group"), "-", qtTrId("copy_to_clipboard")}));
    trigger(0);
    ASSERT_EQ(sent.size(), 1u);
    orvan::protobuf::protocol::GameclientMessagePartyHuntAnalyser reset;
    ASSERT_TRUE(reset.ParseFromString(sent[0]));
    EXPECT_EQ(reset.action(), 0);
    // Checks presence, not value: a reset must leave the price mode unset instead of sending a
    // default.
    EXPECT_FALSE(reset.has_price_mode());

    // With premium the loot type can change.
    auto pPremium = std::make_shared<game::TPremiumTimeStorage>(testsupport::TSettableClockService::atSeconds(now));
    pPremium->setPremiumTime(true, 0);
    m_pWidget->setPremiumTimeStorage(pPremium);
    // The menu has to be opened again for the premium status to show. Index 1, a separator before,
    // is now the loot type entry.
    m_pWidget->requestConfigurationContextMenu();
    EXPECT_EQ(menuTexts(), QStringList({qtTrId("partyhunt_rest_for_group"), qtTrId("partyhunt_set_loot_type_leader"),
                                        "-", qtTrId("copy_to_clipboard")}));
    trigger(1);
    ASSERT_EQ(sent.size(), 2u);
    orvan::protobuf::protocol::GameclientMessagePartyHuntAnalyser mode;
    ASSERT_TRUE(mode.ParseFromString(sent[1]));
    EXPECT_EQ(mode.action(), 1);
    EXPECT_EQ(mode.price_mode(), 1);

    // A member who is not the leader gets no reset entry.
    m_pStorage->setLeaderID(8);
    m_pWidget->requestConfigurationContextMenu();
    EXPECT_EQ(menuTexts(), QStringList({qtTrId("copy_to_clipboard")}));
}

TEST_F(PartyHuntWidget, LeavingThePartyStopsTheSessionLength)
{
    // 65 minutes before the clock's start, hence the 01:05h expected once the player is in a
    // party.
    m_pStorage->setSessionStart(static_cast<std::int32_t>(now - 65 * 60));
    m_pPlayer->setPartyFlag(creatures::PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_ACTIVE);
    EXPECT_TRUE(m_pWidget->isTimerActive());
    EXPECT_EQ(m_pWidget->sessionLengthString(), "01:05h");
    // The clock moves before the party is left, so the length must stop at the moment of leaving,
    // 65 + 10 = 75 minutes, and not at the 01:05h read last.
    m_Now += 10 * 60;
    m_pPlayer->setPartyFlag(creatures::PARTY_FLAG_NONE);
    EXPECT_FALSE(m_pWidget->isTimerActive());
    EXPECT_EQ(m_pWidget->sessionLengthString(), "01:15h");
    // Another hour would give 02:15h if the length still followed the clock.
    m_Now += 60 * 60;
    EXPECT_EQ(m_pWidget->sessionLengthString(), "01:15h");
}

} // namespace orvan::gamewindow::test
