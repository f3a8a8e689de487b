// The team finder's models and pages: the team list's texts, filters and
// order, the activity and member tables, and the assemble and join pages over
// a fake session with a real storage and handler.
#include "graphicsdialogtest.h"
#include "socialtestsession.h"
#include "support/scopedtimezone.h"

#include "creatures/creature.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "minimap/minimapmarkerstorage.h"
#include "protobuf/assets/map.pb.h"
#include "qmlservices/imageproviders.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "support/settableclockservice.h"
#include "teamfinder/activitynames.h"
#include "teamfinderui/teamfindermodels.h"
#include "teamfinderui/teampagecontrollers.h"

#include <QQmlProperty>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <ctime>
#include <variant>

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;
using teamfinder::TTeamData;
using teamfinder::TTeamMember;

// Builds a team with a few fixed values so that a test sets just the fields it is about. Level
// bounds and vocations are left as TTeamData makes them, and the tests below treat such a team as
// open to any level and vocation.
TTeamData team(std::uint16_t id, teamfinder::TTeamActivity activity, std::uint32_t status = 0,
               const char* leader = "Leader")
{
    TTeamData data;
    data.teamId = id;
    data.leaderName = QString::fromUtf8(leader);
    data.parameters.activity = activity;
    // Without a size there is no total to show or to filter by: the size text is then the bare
    // number of spots, "3" rather than "3/5".
    data.parameters.teamSize = teamfinder::notGiven;
    // The list model reads this field as the taken spots: it comes back under the role name
    // "takenSlots" and stands before the slash in the size text.
    data.parameters.freeSlots = 3;
    // The start time 1 marks a team that starts at once. StartTimeFilterWithJitter relies on it:
    // its team 4 keeps this value and is the one left when the filter asks for an immediate start.
    data.parameters.startTime = 1;
    data.status = status;
    return data;
}

// A map storage that is never given map data. It serves tests that need a name resolver to exist
// but do not check the name of any hunting ground.
std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> emptyMapData()
{
    return std::make_shared<cyclopedia::TCyclopediaMapStaticDataStorage>(nullptr);
}

// Works on a source model and on a proxy alike, in the row order of the model passed in. An
// invalid value also turns into an empty string here, so tests that must tell the two apart call
// isValid() on the data instead.
QString roleText(const QAbstractItemModel& model, int row, int role)
{
    return model.data(model.index(row, 0), role).toString();
}

// Reads the ids in the order the proxy shows them, so a comparison with this result checks filter
// and sorting at once. Use shownIds where the order is not the point.
std::vector<int> proxyIds(const TTeamsListSortProxyModel& proxy)
{
    std::vector<int> ids;
    for (int row = 0; row < proxy.rowCount(); ++row)
        ids.push_back(proxy.data(proxy.index(row, 0), TTeamsListModel::TeamIdRole).toInt());
    return ids;
}

class TeamListModel : public ::testing::Test
{
protected:
    // The resolver has to be there before any cell is read: without one the model returns invalid
    // values, and proxyIds would then see 0 for each team.
    void SetUp() override
    {
        m_Proxy.teams().setActivityNameResolver(
            std::make_shared<teamfinder::TTeamfinderActivityNameResolver>(emptyMapData()));
    }
    // Holds its own source model, reached through teams(). Each test gets a new fixture and with
    // it a new proxy, so filters set in one test do not reach the next.
    TTeamsListSortProxyModel m_Proxy;
};

// A level bound of 0 means no bound. Both 0 give "any", 50 and 0 give "> 50", 0 and 80 give "<
// 80", and 50 and 80 give "50-80".
TEST_F(TeamListModel, LevelAndSizeTexts)
{
    struct TCase
    {
        std::uint16_t minLevel, maxLevel, teamSize, taken;
        QString levels, size;
    };
    // The first case joins the two open forms: no level bounds and no team size. The other three
    // keep size 5 and 3 taken spots, so their size text stays "3/5" while the level text changes.
    const TCase cases[] = {{0, 0, teamfinder::notGiven, 3, qtTrId("any"), QStringLiteral("3")},
                           {50, 0, 5, 3, QStringLiteral("> 50"), QStringLiteral("3/5")},
                           {0, 80, 5, 3, QStringLiteral("< 80"), QStringLiteral("3/5")},
                           {50, 80, 5, 3, QStringLiteral("50-80"), QStringLiteral("3/5")}};
    for (const TCase& c : cases) {
        TTeamData data = team(1, teamfinder::TOtherActivity{});
        data.parameters.minLevel = c.minLevel;
        data.parameters.maxLevel = c.maxLevel;
        data.parameters.teamSize = c.teamSize;
        data.parameters.freeSlots = c.taken;
        // The same id is set again in each round, and row 0 must then show the new values, so
        // setTeams has to replace the former list instead of adding to it.
        m_Proxy.setTeams({data});
        EXPECT_EQ(roleText(m_Proxy.teams(), 0, TTeamsListModel::LevelRangeRole), c.levels);
        EXPECT_EQ(roleText(m_Proxy.teams(), 0, TTeamsListModel::TeamSizeStringRole), c.size);
    }
}

// The raw values of a row, read by the names the pages bind to.
TEST_F(TeamListModel, EachRawRoleReadsItsOwnField)
{
    // The numbers given to the fields differ from one another (7, 2, 50, 80, 5, 3 and the start
    // time), so a role that reads a neighbour's field cannot pass by chance.
    TTeamData data = team(7, teamfinder::TOtherActivity{}, 2, "Lead");
    data.parameters.minLevel = 50;
    data.parameters.maxLevel = 80;
    data.parameters.teamSize = 5;
    data.parameters.freeSlots = 3;
    data.parameters.startTime = 1700000000;
    // The leader flag comes from comparing the leader's name with this name. It matches "Lead" at
    // first and is changed to "Other" at the end of the test.
    m_Proxy.teams().setOwnName(QStringLiteral("Lead"));
    m_Proxy.setTeams({data});
    const QHash<int, QByteArray> names = m_Proxy.teams().roleNames();
    const auto byName = [&](const char* name) {
        // Looks the role number up from its name, the reverse of what roleNames() is made for; -1
        // stands for a name that is not there. The check is an EXPECT because an ASSERT returns
        // without a value and so cannot be used in a lambda that returns one.
        const int role = names.key(QByteArray(name), -1);
        EXPECT_NE(role, -1) << name;
        return m_Proxy.teams().data(m_Proxy.teams().index(0, 0), role);
    };
    EXPECT_EQ(byName("teamId").toInt(), 7);
    EXPECT_EQ(byName("activityType").toUInt(), uint(data.parameters.activity.kind()));
    EXPECT_EQ(byName("minLevel").toInt(), 50);
    EXPECT_EQ(byName("maxLevel").toInt(), 80);
    EXPECT_EQ(byName("teamSize").toInt(), 5);
    EXPECT_EQ(byName("takenSlots").toInt(), 3);
    EXPECT_EQ(byName("startTime").toUInt(), 1700000000u);
    EXPECT_EQ(byName("leaderName").toString(), "Lead");
    EXPECT_EQ(byName("status").toInt(), 2);
    EXPECT_TRUE(byName("isLeader").toBool());
    // A new own name alone has to turn the flag; the teams are not set again.
    m_Proxy.teams().setOwnName(QStringLiteral("Other"));
    EXPECT_FALSE(byName("isLeader").toBool());
}

TEST_F(TeamListModel, WithoutAResolverEveryCellIsEmpty)
{
    // A proxy of its own, since SetUp has already given the fixture's one a resolver. The team
    // does have a leader name, so an invalid value shows that the missing resolver blanks even
    // cells that need no activity name.
    TTeamsListSortProxyModel proxy;
    proxy.setTeams({team(1, teamfinder::TOtherActivity{})});
    EXPECT_FALSE(proxy.teams().data(proxy.teams().index(0, 0), TTeamsListModel::LeaderNameRole).isValid());
    EXPECT_FALSE(proxy.teams().data(proxy.teams().index(0, 0), TTeamsListModel::NameRole).isValid());
}

// The shown teams whatever their order.
std::vector<int> shownIds(const TTeamsListSortProxyModel& proxy)
{
    std::vector<int> ids = proxyIds(proxy);
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST_F(TeamListModel, FiltersByLevelVocationsSizeAndKind)
{
    TTeamData high = team(1, teamfinder::TOtherActivity{});
    // With the filter at level 60, this minimum of 70 shuts team 1 out, while team 2 with its
    // minimum of 50 passes, as do the teams without bounds.
    high.parameters.minLevel = 70;
    TTeamData low = team(2, teamfinder::TOtherActivity{});
    low.parameters.minLevel = 50;
    TTeamData druids = team(3, teamfinder::TOtherActivity{});
    // A team that names its vocations passes the knight filter only if the knight is among them.
    // Team 3 wants druids alone and drops out, team 4 lists 1 to 4 and stays, and the teams with
    // untouched vocations stay too.
    druids.parameters.vocations = {teamfinder::VocationDruid};
    TTeamData everyone = team(4, teamfinder::TOtherActivity{});
    everyone.parameters.vocations = {1, 2, 3, 4};
    TTeamData hunt = team(5, teamfinder::THuntActivity{});
    m_Proxy.setTeams({high, low, druids, everyone, hunt});

    m_Proxy.setFilterLevel(QStringLiteral("60"));
    EXPECT_EQ(shownIds(m_Proxy), (std::vector<int>{2, 3, 4, 5}));
    // An empty text takes the level filter away. Each filter is undone before the next is set, so
    // that each expected list shows the effect of one filter.
    m_Proxy.setFilterLevel(QString());
    m_Proxy.setKnightWanted(true);
    EXPECT_EQ(shownIds(m_Proxy), (std::vector<int>{1, 2, 4, 5}));
    m_Proxy.setKnightWanted(false);
    m_Proxy.setShowHunts(false);
    EXPECT_EQ(shownIds(m_Proxy), (std::vector<int>{1, 2, 3, 4}));
    m_Proxy.setShowHunts(true);
    // These teams give no size and have 3 taken spots. 3 lies below 4 and a size that is not given
    // does not count as large enough, so no team is left.
    m_Proxy.setMinTeamSize(QStringLiteral("4"));
    EXPECT_TRUE(shownIds(m_Proxy).empty());
    // The number of teams stays at what arrived.
    EXPECT_EQ(m_Proxy.numberOfTeams(), 5);
    // The minimum size of 4 is still set here and hides the whole list; the five rows come back
    // because the reset clears it.
    m_Proxy.resetFilters();
    EXPECT_EQ(m_Proxy.rowCount(), 5);

    // A team of exactly the filter level passes at both of its bounds.
    TTeamData exact = team(6, teamfinder::TOtherActivity{});
    // With both bounds at 60, a filter of 60 meets the lower and the upper one exactly, so a
    // strict comparison on either side would lose this team. Team 1 from above, with its minimum
    // of 70, is the counterexample.
    exact.parameters.minLevel = 60;
    exact.parameters.maxLevel = 60;
    m_Proxy.setTeams({exact, high});
    m_Proxy.setFilterLevel(QStringLiteral("60"));
    EXPECT_EQ(shownIds(m_Proxy), (std::vector<int>{6}));
}

// Each kind box hides its own kind of team and no other; the size range
// passes a team whose size or taken spots lie in it.
TEST_F(TeamListModel, EachKindBoxHidesItsKindAndTheSizeRangeHasAnUpperBound)
{
    // Size and taken spots per team for the range checks at the end: boss 3 and 3, hunt 8 and 7,
    // quest 5 and 1, other no size and 12. The boss keeps its 3 taken spots from team().
    TTeamData boss = team(1, teamfinder::TBossActivity{5});
    TTeamData hunt = team(2, teamfinder::THuntActivity{});
    TTeamData quest = team(3, teamfinder::TQuestActivity{9});
    TTeamData other = team(4, teamfinder::TOtherActivity{});
    boss.parameters.teamSize = 3;
    hunt.parameters.teamSize = 8;
    hunt.parameters.freeSlots = 7;
    quest.parameters.teamSize = 5;
    quest.parameters.freeSlots = 1;
    other.parameters.freeSlots = 12;
    m_Proxy.setTeams({boss, hunt, quest, other});
    ASSERT_EQ(shownIds(m_Proxy), (std::vector<int>{1, 2, 3, 4}));

    using TSetter = void (TTeamsListSortProxyModel::*)(bool);
    // Pairs each setter with the id of the team it must hide. The pair type is written out so that
    // all elements of the braced list have one type, which the loop needs to deduce it.
    for (const auto& [setter, hidden] : {std::pair<TSetter, int>{&TTeamsListSortProxyModel::setShowBosses, 1},
                                         std::pair<TSetter, int>{&TTeamsListSortProxyModel::setShowHunts, 2},
                                         std::pair<TSetter, int>{&TTeamsListSortProxyModel::setShowQuests, 3},
                                         std::pair<TSetter, int>{&TTeamsListSortProxyModel::setShowOther, 4}}) {
        // The spy is new in each round and is read before the box is switched on again, so it
        // counts the one signal of switching off.
        QSignalSpy changed(&m_Proxy, &TTeamsListSortProxyModel::filterChanged);
        (m_Proxy.*setter)(false);
        std::vector<int> expected{1, 2, 3, 4};
        // Erasing what find returns needs a hit, as erasing end() is undefined. The hidden ids run
        // from 1 to 4 and are all in the list.
        expected.erase(std::find(expected.begin(), expected.end(), hidden));
        EXPECT_EQ(shownIds(m_Proxy), expected) << hidden;
        EXPECT_EQ(changed.count(), 1) << hidden;
        (m_Proxy.*setter)(true);
        EXPECT_EQ(shownIds(m_Proxy).size(), 4u) << hidden;
    }

    // Up to 5: the boss passes with 3 and the quest with 5. The hunt lies above with both of its
    // numbers, 8 and 7, and the other team with its 12 taken spots.
    m_Proxy.setMaxTeamSize(QStringLiteral("5"));
    EXPECT_EQ(shownIds(m_Proxy), (std::vector<int>{1, 3}));
    // From 4 to 5: the boss falls out with 3 and 3. The quest stays through its size of 5,
    // although its 1 taken spot lies below the range.
    m_Proxy.setMinTeamSize(QStringLiteral("4"));
    EXPECT_EQ(shownIds(m_Proxy), (std::vector<int>{3}));
    // With the upper bound gone, 4 or more lets the hunt back in through its size and the other
    // team through its 12 taken spots, while the boss stays out.
    m_Proxy.setMaxTeamSize(QString());
    EXPECT_EQ(shownIds(m_Proxy), (std::vector<int>{2, 3, 4}));
}

TEST_F(TeamListModel, TwoWordNameFilterMatchesInAnyOrderAndCase)
{
    // The filter is split into words at the blanks, extra ones being dropped, and each word must
    // be found in the name whatever its case. "Aldo Vance" has both "vance" and "aldo", "Party
    // Lumen" has neither.
    m_Proxy.setTeams({team(1, teamfinder::TOtherActivity{}, 0, "Aldo Vance"),
                      team(2, teamfinder::TOtherActivity{}, 0, "Party Lumen")});
    m_Proxy.setNameFilter(QStringLiteral("  vance   aldo "));
    EXPECT_EQ(proxyIds(m_Proxy), (std::vector<int>{1}));
}

TEST_F(TeamListModel, StartTimeFilterWithJitter)
{
    // A QDateTime made from a date and a time alone is in local time, so the zone is fixed first.
    // The test then works with the same seconds on any machine.
    const orvan::testsupport::TScopedTimeZone zone("Asia/Tokyo");
    const QDateTime six(QDate(2026, 12, 15), QTime(18, 0));
    TTeamData atSix = team(1, teamfinder::TOtherActivity{});
    atSix.parameters.startTime = quint32(six.toSecsSinceEpoch());
    TTeamData atHalfPast = team(2, teamfinder::TOtherActivity{});
    atHalfPast.parameters.startTime = quint32(six.toSecsSinceEpoch() + 1800);
    TTeamData atEight = team(3, teamfinder::TOtherActivity{});
    atEight.parameters.startTime = quint32(six.toSecsSinceEpoch() + 7200);
    // Keeps the start time 1 from team(). It must not count as a clock time near 18:00, but has to
    // be the one match for an immediate start.
    TTeamData now = team(4, teamfinder::TOtherActivity{});
    TTeamData atSeven = team(5, teamfinder::TOtherActivity{});
    atSeven.parameters.startTime = quint32(six.toSecsSinceEpoch() + 3600);
    m_Proxy.setTeams({atSix, atHalfPast, atEight, now, atSeven});

    m_Proxy.startTime().setStartTime(quint32(six.toSecsSinceEpoch()));
    // The jitter is in minutes and the start times are in seconds: 60 reaches from 18:00 to 19:00.
    // The teams at 0, 1800 and 3600 seconds after six pass, the one at 7200 does not.
    m_Proxy.setJitterTime(60);
    EXPECT_EQ(proxyIds(m_Proxy), (std::vector<int>{1, 2, 5})) << "both ends of the hour pass";
    // The change is made on the start time object, not on the proxy, and the rows must follow it
    // without a further call. The jitter is still set but has no effect on an immediate start.
    m_Proxy.startTime().setStartImmediately(true);
    EXPECT_EQ(proxyIds(m_Proxy), (std::vector<int>{4}));
}

TEST_F(TeamListModel, RequestedTeamsFirstThenTypeNameAndStatusesOutsideLast)
{
    // Team 3 has been asked to join and comes first. Teams 1 and 2 have status 0 and are ordered
    // by their type's name. Status 9 is none of the known ones and puts team 4 at the end.
    m_Proxy.setTeams({team(1, teamfinder::TQuestActivity{}), team(2, teamfinder::THuntActivity{}),
                      team(3, teamfinder::TOtherActivity{}, teamfinder::StatusRequest),
                      team(4, teamfinder::TOtherActivity{}, 9)});
    // The type names are translated, so whether hunts come before quests depends on the language
    // loaded. The test works the order out from the same names instead of fixing one; the colon is
    // part of the compared text and matters if one name begins with the other.
    const bool huntsFirst = QStringLiteral("%1:").arg(teamfinder::activityTypeName(2)) <
                            QStringLiteral("%1:").arg(teamfinder::activityTypeName(3));
    EXPECT_EQ(proxyIds(m_Proxy), huntsFirst ? (std::vector<int>{3, 2, 1, 4}) : (std::vector<int>{3, 1, 2, 4}));
}

TEST(TeamFinderTables, ActivityFilterAndMemberOrderAndCounts)
{
    TActivitiesSortProxyModel activities;
    activities.activities().setItems(
        {{teamfinder::THuntActivity{}, QStringLiteral("Hunt"), QStringLiteral("Deep Caves"), QStringLiteral("north")},
         {teamfinder::TBossActivity{}, QStringLiteral("Boss"), QStringLiteral("Old King"), QString()},
         {teamfinder::TNoTeamActivity{}, QStringLiteral("None"), QString(), QString()}});
    // The items were put into the source model directly, so the proxy is told to filter and sort
    // anew before its rows are read.
    activities.refilter();
    // The two words may match in different fields: "north" is the alias of the hunt and "caves" is
    // in its name. Case and extra blanks do not count.
    activities.setNameFilter(QStringLiteral(" NORTH  caves "));
    EXPECT_EQ(activities.rowCount(), 1);
    activities.setNameFilter(QString());
    // The hunt goes; the boss and the entry without an activity stay, which makes 2.
    activities.setShowHunts(false);
    EXPECT_EQ(activities.rowCount(), 2);
    // The list has 2 rows here. A row beyond them throws instead of giving back some default
    // activity that could then be sent.
    EXPECT_THROW(activities.activityAt(7), std::runtime_error);
    // A row outside the list reads nothing; clearing empties the list and
    // the filtered rows with it.
    TActivitiesModel& source = activities.activities();
    EXPECT_FALSE(source.data(source.index(3, 0), TActivitiesModel::TypeRole).isValid());
    // Read from the source model, where row 1 is the boss as it was set. Neither the proxy's order
    // nor the hidden hunts change that.
    EXPECT_EQ(source.data(source.index(1, 0), TActivitiesModel::TypeRole).toInt(), 1);
    source.clear();
    EXPECT_EQ(source.rowCount(), 0);
    EXPECT_EQ(activities.rowCount(), 0);
    EXPECT_TRUE(source.getItems().empty());

    // Sorted by the type's name, then by the activity's own name.
    activities.activities().setItems(
        {{teamfinder::THuntActivity{}, QStringLiteral("Hunt"), QStringLiteral("Swamp"), QString()},
         {teamfinder::TBossActivity{}, QStringLiteral("Boss"), QStringLiteral("Old King"), QString()},
         {teamfinder::THuntActivity{}, QStringLiteral("Hunt"), QStringLiteral("Deep Caves"), QString()},
         {teamfinder::TBossActivity{}, QStringLiteral("Boss"), QStringLiteral("Ash Queen"), QString()},
         {teamfinder::THuntActivity{}, QStringLiteral("Hunt"), QStringLiteral("Moor"), QString()}});
    // Hunts are still hidden from the first part of the test; without this the three hunts set
    // above would be missing from the sorted names.
    activities.setShowHunts(true);
    activities.refilter();
    QStringList sorted;
    for (int row = 0; row < activities.rowCount(); ++row)
        sorted << activities.index(row, 0).data(TActivitiesModel::NameRole).toString();
    // "Boss" comes before "Hunt", so the two bosses lead although "Swamp" was set first; within
    // each type the names are in alphabetical order.
    EXPECT_EQ(sorted, (QStringList{"Ash Queen", "Old King", "Deep Caves", "Moor", "Swamp"}));

    TTeamMembersSortProxyModel members;
    // The last two numbers of each entry are the vocation and the status. The entries are given
    // out of their final order so that the sorting has work to do.
    members.members().setItems({{1, QStringLiteral("leader"), 100, 1, teamfinder::StatusAccepted},
                                {2, QStringLiteral("Druid"), 90, 4, teamfinder::StatusAccepted},
                                {3, QStringLiteral("Invited A"), 10, 2, teamfinder::StatusInvited},
                                {4, QStringLiteral("Invited B"), 10, 3, teamfinder::StatusInvited},
                                {5, QStringLiteral("Gone"), 10, 3, teamfinder::StatusRejected},
                                {6, QStringLiteral("Asking"), 10, 3, teamfinder::StatusRequest}});
    members.refilter();
    QStringList order;
    for (int row = 0; row < members.rowCount(); ++row)
        order << roleText(members, row, TTeamMembersModel::NameRole);
    // The status decides first: requests, then invited, accepted and rejected members. The name
    // decides within a status, which puts "Druid" before "leader" and "Invited A" before "Invited
    // B".
    EXPECT_EQ(order, (QStringList{"Asking", "Invited A", "Invited B", "Druid", "leader", "Gone"}));
    // Each of the six members falls under one status: 2 accepted, 2 invited, 1 rejected and 1
    // pending. The vocation counts come from the same rows: vocation 1 occurs once, and so does
    // vocation 4.
    EXPECT_EQ(members.countAccepted(), 2u);
    EXPECT_EQ(members.countKnight(), 1u);
    EXPECT_EQ(members.countDruid(), 1u);
    EXPECT_EQ(members.countInvited(), 2u);
    EXPECT_EQ(members.countRejected(), 1u);
    EXPECT_EQ(members.countPending(), 1u);
}

// Gives each page test a fake session with a real handler and storage. Clicks end in messages that
// are collected in two lists, and server messages are played in by calling the handler.
class TeamPages : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        // Has to come first: the lines after it use the engine and the root item of the base
        // fixture.
        TDialogTest::SetUp();
        orvan::shared::registerImageProviders(*m_pEngine);
        m_pSession->playerData = std::make_shared<game::TPlayerData>();
        m_pSession->playerCreature = creatures::TCreature::create(7);
        // The own name matters more than the id 7: the member list of the unlisting test has an
        // "Aldo Vance" with character id 1, and that row must count as the leader.
        m_pSession->playerCreature->setName(QStringLiteral("Aldo Vance"));
        // The handler's signal ends here in a list instead of a connection to a server. The
        // message is copied, as the reference need not outlive the signal.
        QObject::connect(m_pSession->teamFinderHandler.get(),
                         &teamfinder::TTeamFinderProtocolMessageHandler::sendTeamFinderAssembleTeam,
                         [this](const pp::GameclientMessageTeamFinderAssembleTeam& m) { m_Assemble.push_back(m); });
        QObject::connect(m_pSession->teamFinderHandler.get(),
                         &teamfinder::TTeamFinderProtocolMessageHandler::sendTeamFinderJoinTeam,
                         [this](const pp::GameclientMessageTeamFinderJoinTeam& m) { m_Join.push_back(m); });
        m_pPremium->setPremiumTime(true, 0);
        // The pages open their menus through the global controller, so each test sets one that is
        // bound to its own engine and root item. The tests fetch the same one with
        // globalContextMenu() to read and trigger its entries.
        setGlobalContextMenu(std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager));
    }

    // Declared before m_pPremium, whose initialiser uses it: members are initialised in the order
    // of their declaration.
    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        std::make_shared<testsupport::TSettableClockService>(1000);
    std::shared_ptr<TSocialTestSession> m_pSession = std::make_shared<TSocialTestSession>();
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremium = std::make_shared<game::TPremiumTimeStorage>(m_pClock);
    // The messages sent so far, oldest first. Tests compare the size to prove that nothing was
    // sent and look at back() for the latest one.
    std::vector<pp::GameclientMessageTeamFinderAssembleTeam> m_Assemble;
    std::vector<pp::GameclientMessageTeamFinderJoinTeam> m_Join;
};

// Hunting grounds are named after the sub-area when there is one, else the
// area, with the matching alias, both trimmed; unspecified activities and
// every other activity carry the translated "unspecified".
TEST(TeamFinderActivityNames, HuntsTakeTheSubareaOrTheAreaTrimmed)
{
    protobuf::map::Map map;
    // Returns the new area so that the caller can add sub-areas to it. The map owns the area; the
    // pointer must not be deleted.
    const auto addArea = [&map](int id, protobuf::map::AREA_TYPE type, const char* name, const char* alias) {
        auto* pArea = map.add_areas();
        pArea->set_area_id(std::uint32_t(id));
        pArea->set_area_type(type);
        pArea->set_name(name);
        pArea->set_alias(alias);
        return pArea;
    };
    // The blanks around the names and aliases are there on purpose, as the test is about trimming.
    // Area 12 refers to sub-area 40, which is an entry of its own in the same map.
    addArea(12, protobuf::map::AREA_TYPE_AREA, "  Deep Caves ", " north ")->add_subarea_ids(40);
    addArea(40, protobuf::map::AREA_TYPE_SUBAREA, " Lower Hall", "south  ");
    const std::string bytes = map.SerializeAsString();
    auto pMapData = std::make_shared<cyclopedia::TCyclopediaMapStaticDataStorage>(
        std::make_shared<minimap::TMinimapMarkerStorage>());
    // The storage takes the map in serialised form. The length is passed along because serialised
    // data may contain zero bytes, at which a plain C string would end.
    pMapData->setStaticMapData(QByteArray(bytes.data(), int(bytes.size())));
    const teamfinder::TTeamfinderActivityNameResolver resolver(pMapData);
    // A sub-area of 0 means none, so the hunt 12 and 0 is named after area 12, "Deep Caves". With
    // sub-area 40 the name and the alias both come from that entry, "Lower Hall" and "south".
    EXPECT_EQ(resolver.activityName(teamfinder::THuntActivity{12, 0}), QStringLiteral("Deep Caves"));
    EXPECT_EQ(resolver.activityAlias(teamfinder::THuntActivity{12, 0}), QStringLiteral("north"));
    EXPECT_EQ(resolver.activityName(teamfinder::THuntActivity{12, 40}), QStringLiteral("Lower Hall"));
    EXPECT_EQ(resolver.activityAlias(teamfinder::THuntActivity{12, 40}), QStringLiteral("south"));
    const QString unspecified = qtTrId("teamfinder_unspecified_activity");
    // Each activity is wrapped in TTeamActivity so that the braced list has a single type to loop
    // over.
    for (const teamfinder::TTeamActivity& activity : {teamfinder::TTeamActivity(teamfinder::THuntActivity{0, 0}),
                                                      teamfinder::TTeamActivity(teamfinder::TBossActivity{0}),
                                                      teamfinder::TTeamActivity(teamfinder::TQuestActivity{0}),
                                                      teamfinder::TTeamActivity(teamfinder::TOtherActivity{})}) {
        EXPECT_EQ(resolver.activityName(activity), unspecified) << activity.kind();
        EXPECT_TRUE(resolver.activityAlias(activity).isEmpty()) << activity.kind();
    }
    // No activity at all differs from an unspecified one: its name stays empty.
    EXPECT_TRUE(resolver.activityName(teamfinder::TNoTeamActivity{}).isEmpty());
    // qtTrId gives the id itself back when it has no translation, so comparing with its result
    // holds with and without a loaded language.
    EXPECT_EQ(teamfinder::activityTypeName(2), qtTrId("teamfinder_activty_hunt"));
    EXPECT_EQ(teamfinder::activityTypeName(0), qtTrId("dummy_unknown"));
}

// The activity list offers a whole area beside its sub-areas only when it
// has two or more of them.
TEST_F(TeamPages, TheActivityListOffersAWholeAreaOnlyBesideTwoSubareasOrMore)
{
    protobuf::map::Map map;
    const auto addArea = [&map](int id, protobuf::map::AREA_TYPE type, std::vector<int> subareas) {
        auto* pArea = map.add_areas();
        pArea->set_area_id(std::uint32_t(id));
        pArea->set_area_type(type);
        pArea->set_name("Area " + std::to_string(id));
        for (const int subarea : subareas)
            pArea->add_subarea_ids(std::uint32_t(subarea));
    };
    // Area 1 has a single sub-area and is offered through that alone, as 1 and 10. Areas 2 and 3
    // have two and three and also get an entry with sub-area 0.
    addArea(1, protobuf::map::AREA_TYPE_AREA, {10});
    addArea(2, protobuf::map::AREA_TYPE_AREA, {20, 21});
    addArea(3, protobuf::map::AREA_TYPE_AREA, {30, 31, 32});
    // An area without sub-areas gets no entry: area 4 does not occur in the expected list.
    addArea(4, protobuf::map::AREA_TYPE_AREA, {});
    for (const int subarea : {10, 20, 21, 30, 31, 32})
        addArea(subarea, protobuf::map::AREA_TYPE_SUBAREA, {});
    const std::string bytes = map.SerializeAsString();
    auto pMapData = std::make_shared<cyclopedia::TCyclopediaMapStaticDataStorage>(
        std::make_shared<minimap::TMinimapMarkerStorage>());
    pMapData->setStaticMapData(QByteArray(bytes.data(), int(bytes.size())));

    TTeamAssemblePageController page(m_pEngine.get(), root());
    page.setCyclopediaMapStaticDataStorage(pMapData);
    // Showing the page is what fills the activity list, so the map data has to be set before. No
    // game session is needed for it.
    page.showDialogTab();
    std::vector<std::pair<int, int>> hunts;
    // Read from the source model, so the proxy's filters and sorting play no part and the expected
    // order is the one in which the entries were built. The pair 0 and 0 at its head is the
    // unspecified hunt.
    for (const TActivity& entry : page.activities().activities().getItems()) {
        if (const auto* pHunt = std::get_if<teamfinder::THuntActivity>(&entry.activity.value()))
            hunts.emplace_back(pHunt->areaId, pHunt->subareaId);
    }
    EXPECT_EQ(hunts, (std::vector<std::pair<int, int>>{
                         {0, 0}, {1, 10}, {2, 0}, {2, 20}, {2, 21}, {3, 0}, {3, 30}, {3, 31}, {3, 32}}));
}

TEST_F(TeamPages, StartingWithTooFewSpotsShowsTheErrorAndSendsNothing)
{
    TTeamAssemblePageController page(m_pEngine.get(), root());
    page.setCyclopediaMapStaticDataStorage(emptyMapData());
    page.setGameSession(m_pSession);
    page.showDialogTab();
    ASSERT_EQ(m_Assemble.size(), 1u); // the own team's data is asked for
    // A fresh storage: no vocation ticked, no party.
    EXPECT_FALSE(page.settings().druidNeeded() || page.settings().knightNeeded());
    EXPECT_FALSE(page.settings().includeParty());

    // 4 free spots in a team of 4 leave no room for the leader, so this is refused; 3 of 4 is
    // accepted below. Nothing else is changed between the two attempts, so the spots alone decide.
    page.settings().setTeamSize(QStringLiteral("4"));
    page.settings().setFreeSlots(QStringLiteral("4"));
    page.settings().startTime().setStartImmediately(true);
    page.onStartAssembleTeamClicked(0);
    // Checked right after the click, as messages are sent within the call. The dialog may take a
    // few rounds of the event loop to appear and is therefore waited for.
    EXPECT_EQ(m_Assemble.size(), 1u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.messageDialog().isShown(); }));

    // The error dialog has not been answered at this point; the second attempt goes through all
    // the same.
    page.settings().setFreeSlots(QStringLiteral("3"));
    page.onStartAssembleTeamClicked(0);
    ASSERT_EQ(m_Assemble.size(), 2u);
    EXPECT_EQ(m_Assemble.back().action(), pp::ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM);
    EXPECT_TRUE(page.assemblyStarted());
}

// Showing the page asks for the own team's data once. An update notice that
// answers that request (a server's "no team") asks nothing more; a later
// notice, and one after the data came, asks again.
TEST_F(TeamPages, AnUpdateAnsweringTheOwnRequestAsksNoMore)
{
    TTeamAssemblePageController page(m_pEngine.get(), root());
    page.setCyclopediaMapStaticDataStorage(emptyMapData());
    page.setGameSession(m_pSession);
    page.showDialogTab();
    ASSERT_EQ(m_Assemble.size(), 1u);
    EXPECT_EQ(m_Assemble.back().action(), pp::ASSEMBLE_TEAM_ACTION_REQUESTTEAMDATA);
    pp::GameserverMessageTeamFinderTeamLeader update;
    update.set_info_type(pp::TEAM_FINDER_SEVER_INFO_UPDATE);
    // This notice uses up the pending request, so the count stays at 1. The same notice once more
    // finds nothing pending and brings the second request.
    m_pSession->teamFinderHandler->handleTeamFinderTeamLeaderMessage(update);
    EXPECT_EQ(m_Assemble.size(), 1u) << "the answer to the page's own request";
    m_pSession->teamFinderHandler->handleTeamFinderTeamLeaderMessage(update);
    ASSERT_EQ(m_Assemble.size(), 2u) << "a notice of its own";
    EXPECT_EQ(m_Assemble.back().action(), pp::ASSEMBLE_TEAM_ACTION_REQUESTTEAMDATA);

    pp::GameserverMessageTeamFinderTeamLeader data;
    data.set_info_type(pp::TEAM_FINDER_SEVER_INFO_DATA);
    // The data settles the second request without sending anything. The notice after it therefore
    // counts as news and brings the count to 3.
    m_pSession->teamFinderHandler->handleTeamFinderTeamLeaderMessage(data);
    m_pSession->teamFinderHandler->handleTeamFinderTeamLeaderMessage(update);
    EXPECT_EQ(m_Assemble.size(), 3u) << "a notice after the data came";
}

// Updating a listed team sends its stored activity with the page's settings;
// settings that do not hold show the error and send nothing.
TEST_F(TeamPages, UpdatingSettingsKeepsTheListedActivityAndChecksTheSettingsFirst)
{
    TTeamAssemblePageController page(m_pEngine.get(), root());
    page.setCyclopediaMapStaticDataStorage(emptyMapData());
    page.setGameSession(m_pSession);
    page.showDialogTab();
    teamfinder::TTeamParameters listed;
    listed.activity = teamfinder::TBossActivity{77};
    listed.minLevel = 10;
    listed.maxLevel = 90;
    listed.teamSize = 5;
    listed.freeSlots = 2;
    listed.startTime = 1;
    listed.vocations = {teamfinder::VocationKnight};
    // The listed team is written to the storage after the page is shown, and the page's settings
    // must follow it by themselves. The check on the knight box ends the test early if they do
    // not.
    m_pSession->teamFinderStorage->setTeamParameters(listed);
    ASSERT_TRUE(page.settings().knightNeeded());
    // Taken here so that the checks below do not depend on how many requests the steps above have
    // sent.
    const std::size_t sentBefore = m_Assemble.size();

    // Free spots, vocations and the party are changed on the page. Size 5 and levels 10 to 90 are
    // left alone and must arrive in the message as the listed team had them.
    page.settings().setFreeSlots(QStringLiteral("3"));
    page.settings().setKnightNeeded(false);
    page.settings().setDruidNeeded(true);
    page.settings().setIncludeParty(true);
    page.onUpdateTeamSettingsClicked();
    ASSERT_EQ(m_Assemble.size(), sentBefore + 1);
    const pp::GameclientMessageTeamFinderAssembleTeam& update = m_Assemble.back();
    EXPECT_EQ(update.action(), pp::ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM);
    // The 77 can come from nowhere but the stored team, as no activity is chosen on the page.
    EXPECT_EQ(update.settings().activity().boss_race_id(), 77u);
    EXPECT_EQ(update.settings().free_slots(), 3u);
    EXPECT_EQ(update.settings().team_size(), 5u);
    EXPECT_EQ(update.settings().min_level(), 10u);
    EXPECT_EQ(update.settings().max_level(), 90u);
    // The mask has one bit per vocation, at the place of the vocation's number. Comparing the
    // whole value also shows that the knight's bit is gone.
    EXPECT_EQ(update.settings().vocation_mask(), 1u << teamfinder::VocationDruid);
    EXPECT_EQ(update.settings().include_party(), 1u);
    EXPECT_FALSE(page.messageDialog().isShown());

    // 5 free spots in a team of 5 break the same rule as 4 of 4 when starting a team.
    page.settings().setFreeSlots(QStringLiteral("5"));
    page.onUpdateTeamSettingsClicked();
    EXPECT_EQ(m_Assemble.size(), sentBefore + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.messageDialog().isShown(); }));
}

TEST_F(TeamPages, TheSettingsErrorGoesWithThePage)
{
    TTeamAssemblePageController page(m_pEngine.get(), root());
    page.setCyclopediaMapStaticDataStorage(emptyMapData());
    page.setGameSession(m_pSession);
    page.showDialogTab();
    page.settings().setTeamSize(QStringLiteral("4"));
    page.settings().setFreeSlots(QStringLiteral("4"));
    page.settings().startTime().setStartImmediately(true);
    page.onStartAssembleTeamClicked(0);
    // Waits until the dialog is really up; otherwise the checks after hiding would hold without
    // anything having been closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.messageDialog().isShown(); }));

    // The dialog has to be gone when this call returns: the checks after it follow at once, with
    // no wait for the event loop.
    page.hideDialogTab();
    EXPECT_FALSE(page.messageDialog().isShown());
    EXPECT_EQ(page.messageDialog().dialogItem(), nullptr);
    // Closed as its page's, by the one rule: a late OK counts no more.
    EXPECT_FALSE(page.messageDialog().answerCounts());
}

TEST_F(TeamPages, UnlistingEmptiesTheMembersAtOnceAndTheMenuOfAnInvitedCharacter)
{
    TTeamAssemblePageController page(m_pEngine.get(), root());
    page.setGameSession(m_pSession);
    page.showDialogTab();
    teamfinder::TTeamParameters listed;
    listed.activity = teamfinder::TOtherActivity{};
    // Having parameters in the storage makes the team a listed one. The members are set after
    // that, and the page picks them up without being shown again.
    m_pSession->teamFinderStorage->setTeamParameters(listed);
    m_pSession->teamFinderStorage->setMembers({{1, QStringLiteral("Aldo Vance"), 9, 1, teamfinder::StatusAccepted},
                                               {2, QStringLiteral("Party Lumen"), 30, 4, teamfinder::StatusInvited}});
    EXPECT_EQ(page.members().rowCount(), 2);
    // The rows are sorted by status and name, so the test asks both and does not fix which of them
    // is the leader's.
    EXPECT_TRUE(page.members().data(page.members().index(0, 0), TTeamMembersModel::IsLeaderRole).toBool() ||
                page.members().data(page.members().index(1, 0), TTeamMembersModel::IsLeaderRole).toBool());

    const auto pMenu = globalContextMenu();
    ASSERT_TRUE(pMenu);
    const auto menuTexts = [&pMenu] {
        QStringList texts;
        // The menu hands out its entries as plain QObjects. The unchecked cast is right as long as
        // this menu holds nothing but TContextMenuEntryItem.
        for (QObject* pEntry : pMenu->entries())
            texts << static_cast<TContextMenuEntryItem*>(pEntry)->text();
        return texts;
    };
    // Each status offers the other two it can move to; an applicant all three.
    const QString accept = qtTrId("accept");
    const QString invite = qtTrId("temfinder_invite");
    const QString reject = qtTrId("temfinder_reject");
    for (const auto& [status, texts] :
         {std::make_pair(teamfinder::StatusAccepted, QStringList{invite, reject}),
          std::make_pair(teamfinder::StatusRejected, QStringList{accept, invite}),
          std::make_pair(teamfinder::StatusRequest, QStringList{accept, invite, reject})}) {
        // The menu is not closed between the rounds. Comparing the full list each time shows that
        // a click replaces the former entries instead of adding to them.
        page.onEditMemberStatusClicked(2, status);
        EXPECT_EQ(menuTexts(), texts) << status;
    }
    page.onEditMemberStatusClicked(2, teamfinder::StatusInvited);
    EXPECT_EQ(menuTexts(), (QStringList{accept, reject}));
    // Stands in for a click on the entry. Index 1 is "reject" in the list just checked, accept and
    // reject.
    emit static_cast<TContextMenuEntryItem*>(pMenu->entries().at(1))->triggered();
    ASSERT_FALSE(m_Assemble.empty());
    EXPECT_EQ(m_Assemble.back().member_status(), pp::TEAM_FINDER_STATUS_REJECTED);
    // The member's status changes on the page as soon as the message is sent: no server answer is
    // played in between.
    EXPECT_EQ(page.members().countRejected(), 1u);

    // Here too nothing is answered; rows, counts and the started state are reset by the click
    // itself.
    page.onUnlistTeamClicked();
    EXPECT_EQ(page.members().rowCount(), 0);
    EXPECT_EQ(page.members().countAccepted(), 0u);
    EXPECT_FALSE(page.assemblyStarted());
    EXPECT_EQ(m_Assemble.back().action(), pp::ASSEMBLE_TEAM_ACTION_UNLISTTEAM);
}

// Members come and go one row at a time at their character id's place, so
// the list keeps its scroll position; the counts follow the rows.
TEST_F(TeamPages, AJoiningOrLeavingMemberMovesItsRowAlone)
{
    TTeamAssemblePageController page(m_pEngine.get(), root());
    page.setGameSession(m_pSession);
    page.showDialogTab();
    teamfinder::TTeamParameters listed;
    listed.activity = teamfinder::TOtherActivity{};
    m_pSession->teamFinderStorage->setTeamParameters(listed);
    // The source model, not the sorted proxy: it keeps its rows by character id, so a change of
    // status does not move a row there.
    auto& rows = page.members().members();
    const auto member = [](std::uint32_t id, const char* name, std::uint32_t status) {
        return teamfinder::TTeamMember{id, QLatin1String(name), 20, 1, status};
    };
    // Set before the spies exist, so that the first two rows are not counted as insertions.
    m_pSession->teamFinderStorage->setMembers(
        {member(10, "Aldo", teamfinder::StatusAccepted), member(30, "Cora", teamfinder::StatusAccepted)});
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
    // rowsInserted and rowsRemoved carry the parent, the first row and the last row; this takes
    // the last two. A pair of 1 and 1 is thus a single row at place 1.
    const auto span = [](const QSignalSpy& spy, int at) {
        return std::make_pair(spy.at(at).at(1).toInt(), spy.at(at).at(2).toInt());
    };
    const auto names = [&rows] {
        QStringList list;
        for (int row = 0; row < rows.rowCount(); ++row)
            list << rows.index(row, 0).data(TTeamMembersModel::NameRole).toString();
        return list;
    };
    // The members arrive in the order 30, 20, 10. The rows must still read 10, 20, 30, with the
    // new member 20 inserted once at row 1 and the other two rows left where they are.
    m_pSession->teamFinderStorage->setMembers({member(30, "Cora", teamfinder::StatusAccepted),
                                               member(20, "Bryn", teamfinder::StatusRequest),
                                               member(10, "Aldo", teamfinder::StatusAccepted)});
    EXPECT_EQ(names(), (QStringList{"Aldo", "Bryn", "Cora"}));
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(span(inserted, 0), std::make_pair(1, 1));
    EXPECT_EQ(rows.index(1, 0).data(TTeamMembersModel::CharacterIdRole).toUInt(), 20u);
    EXPECT_EQ(page.members().countPending(), 1u);

    // Two changes in one update: Aldo leaves and Bryn goes from requesting to accepted. Only
    // Aldo's row 0 is removed; Bryn's new status must show in the counts without her row being
    // taken out and put back.
    m_pSession->teamFinderStorage->setMembers(
        {member(20, "Bryn", teamfinder::StatusAccepted), member(30, "Cora", teamfinder::StatusAccepted)});
    EXPECT_EQ(names(), (QStringList{"Bryn", "Cora"}));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(span(removed, 0), std::make_pair(0, 0));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(page.members().countPending(), 0u);
    EXPECT_EQ(page.members().countAccepted(), 2u);
    // Past the rows there is no member, not even character 0 or a leader.
    for (int role = TTeamMembersModel::CharacterIdRole; role <= TTeamMembersModel::IsLeaderRole; ++role)
        EXPECT_FALSE(rows.data(rows.index(2, 0), role).isValid()) << role;
}

TEST_F(TeamPages, JoinPagePresetsOncePerSessionAndJoiningMovesTheTeamUp)
{
    TTeamJoinPageController page;
    page.setCyclopediaMapStaticDataStorage(emptyMapData());
    // Level and vocation are set before the page gets the session and is shown, as the presets of
    // the filters are taken from them.
    m_pSession->playerData->setLevel(45);
    m_pSession->playerData->setVocation(teamfinder::VocationPaladin);
    page.setGameSession(m_pSession);
    page.showDialogTab();
    EXPECT_EQ(page.teams().filterLevel(), QStringLiteral("45"));
    EXPECT_TRUE(page.teams().paladinWanted());
    EXPECT_FALSE(page.teams().knightWanted() || page.teams().druidWanted() || page.teams().sorcererWanted());
    ASSERT_EQ(m_Join.size(), 1u);
    EXPECT_EQ(m_Join.back().action(), pp::JOIN_TEAM_ACTION_REQUESTTEAMLIST);

    // Clears the presets the way a player would. Hiding and showing the page must then leave the
    // filters as they are.
    page.teams().setFilterLevel(QString());
    page.teams().setPaladinWanted(false);
    page.hideDialogTab();
    page.showDialogTab();
    EXPECT_EQ(page.teams().filterLevel(), QString());
    EXPECT_FALSE(page.teams().paladinWanted());
    // Setting the session starts anew even if it is the same object: the next showing fills in
    // level 45 again.
    page.setGameSession(m_pSession);
    page.showDialogTab();
    EXPECT_EQ(page.teams().filterLevel(), QStringLiteral("45"));
    // Drops the presets so that they have no say in which teams the rest of the test sees.
    page.teams().resetFilters();

    m_pSession->teamFinderStorage->setTeams(
        {team(5000, teamfinder::TOtherActivity{}, 0, "A"), team(5001, teamfinder::TOtherActivity{}, 0, "B")});
    EXPECT_EQ(proxyIds(page.teams()), (std::vector<int>{5000, 5001}));
    page.onJoinLeaveTeamClicked(5001, teamfinder::StatusNotInTeam);
    const auto pMenu = globalContextMenu();
    ASSERT_EQ(pMenu->entries().size(), 1);
    emit static_cast<TContextMenuEntryItem*>(pMenu->entries().at(0))->triggered();
    EXPECT_EQ(m_Join.back().action(), pp::JOIN_TEAM_ACTION_REQUESTJOINTEAM);
    EXPECT_EQ(m_Join.back().team_id(), 5001u);
    // Team 5001 moves to the front without any server answer: sending the request gives it the
    // requested status, and requested teams are sorted first.
    EXPECT_EQ(proxyIds(page.teams()), (std::vector<int>{5001, 5000}));
    // A requested, invited or accepted team offers one entry, which leaves it.
    for (const uint status : {teamfinder::StatusRequest, teamfinder::StatusInvited, teamfinder::StatusAccepted}) {
        SCOPED_TRACE(status);
        // The menu goes by the status passed in with the click; the test never stores these
        // statuses for team 5000.
        page.onJoinLeaveTeamClicked(5000, status);
        ASSERT_EQ(pMenu->entries().size(), 1);
        emit static_cast<TContextMenuEntryItem*>(pMenu->entries().at(0))->triggered();
        EXPECT_EQ(m_Join.back().action(), pp::JOIN_TEAM_ACTION_REQUESTLEAVETEAM);
        EXPECT_EQ(m_Join.back().team_id(), 5000u);
    }
    // A rejected team offers nothing.
    const auto sentBefore = m_Join.size();
    page.onJoinLeaveTeamClicked(5000, teamfinder::StatusRejected);
    EXPECT_TRUE(pMenu->entries().isEmpty());
    EXPECT_EQ(m_Join.size(), sentBefore);
}

// The status icon of a member or a team: each status its picture and its
// tooltip; no relation and an unknown number show nothing.
TEST_F(TeamPages, EachStatusShowsItsIconAndTooltip)
{
    // One expected state of the icon. A null image stands for an icon that is not shown, and a
    // null tooltip id for an empty tooltip.
    struct TRow
    {
        int status;
        const char* image;
        const char* tooltipId;
    };
    const TRow rows[] = {
        {1, "/images/icon-pending.png", "teamfinder_state_pending"},
        {2, "/images/icon-invite.png", "teamfinder_state_invited"},
        {3, "/images/icon-yes.png", "teamfinder_state_accepted"},
        {4, "/images/icon-no.png", "teamfinder_state_rejected"},
        {0, nullptr, nullptr},
        {5, nullptr, nullptr},
        {-1, nullptr, nullptr},
    };
    std::unique_ptr<QQuickItem> pIcon(qmlcomponents::createQuickItemFromUrl(
        QUrl(QStringLiteral("qrc:/qml/OrvanTeamFinderStatus.qml")), m_pEngine.get(), root(), nullptr));
    ASSERT_TRUE(pIcon);
    // The tooltip is found by its place as the single child, so another child in the QML item
    // would make front() ambiguous; the test stops in that case.
    ASSERT_EQ(pIcon->childItems().size(), 1);
    QQuickItem* pTip = pIcon->childItems().front();
    for (const TRow& row : rows) {
        pIcon->setProperty("status", row.status);
        // path() leaves out the scheme of the URL, so the expected values begin with the slash.
        // Without an image the source must be empty.
        EXPECT_EQ(pIcon->property("source").toUrl().path(), QString::fromLatin1(row.image ? row.image : ""))
            << row.status;
        // isVisible() also takes the parents into account, so a shown icon needs a visible root
        // item.
        EXPECT_EQ(pIcon->isVisible(), row.image != nullptr) << row.status;
        EXPECT_EQ(pTip->property("text").toString(), row.tooltipId ? qtTrId(row.tooltipId) : QString()) << row.status;
    }
    // The item is destroyed before the warnings are checked, so that warnings given while it is
    // taken down count as well.
    pIcon.reset();
    EXPECT_TRUE(noQmlWarnings());
}

} // namespace
} // namespace orvan::gamewindow::test
