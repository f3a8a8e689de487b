/*
 * Checks the battle list's row model and the sort and filter proxy above it, without any QML. The
 * tests hand complete lists of draw commands to setEntries and watch with signal spies which rows
 * and roles the model reports, since it compares the new list with its old one and tells the
 * difference. The proxy tests add a creature storage: the model's entry and the storage's creature
 * meet through the same creature id, and the options decide what shows and in which order. A
 * QAbstractItemModelTester hangs on the model or the proxy in every fixture and stops the run when
 * a signal and the rows disagree.
 */
#include "animation/animationinfo.h"
#include "animation/outfitconfiguration.h"
#include "chat/chatcolors.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "instances/outfitappearanceinstance.h"
#include "qmlservices/colorhelperqmlservice.h"
#include "sidebarwidgets/battlelistdatamodel.h"
#include "support/appearancetypebuilder.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace orvan;
using namespace orvan::creatures;
using config::EBattleListSortOrder;
using config::EBattleListWidgetFilterKey;
using gamewindow::TBattleListDataModel;
using gamewindow::TBattleListDataModelSortFilterProxy;

namespace {

// Unset arguments give a valid entry that depends on the id alone, so two calls with the same id
// compare equal. An empty name becomes "c7" for id 7, and an order of 0 is replaced by the id,
// which means an entry with order 0 cannot be made here.
TBattleListDrawCommand makeEntry(std::uint32_t id, const QString& name = {}, float health = 1.0f,
                                 std::uint32_t order = 0, std::uint32_t distance = 0, bool inViewport = true)
{
    TBattleListDrawCommand entry;
    entry.m_CreatureID = id;
    entry.m_Name = name.isEmpty() ? QStringLiteral("c%1").arg(id) : name;
    entry.m_HealthFraction = health;
    // The colour follows from the health, so an entry made with another health differs in two
    // fields. That is why the health test expects two roles.
    entry.m_HealthColor = qmlcomponents::TColorHelperQmlService::createColorForHealthPercent(health);
    entry.m_BecomesVisibleOrder = order == 0 ? id : order;
    entry.m_Distance = distance;
    entry.m_InViewport = inViewport;
    // The icons are worked out from the status as it is now. A test that changes m_Status later
    // leaves them as they were, and the status case below still expects StatusIconsRole.
    entry.m_StatusIcons = battleListStatusIcons(entry.m_Status);
    return entry;
}

// Taking the abstract model lets the same helper read the source model and the proxy. The ids come
// in row order, so comparing the vectors checks sorting as well as content.
std::vector<std::uint32_t> rowIds(const QAbstractItemModel& model)
{
    std::vector<std::uint32_t> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.push_back(model.index(row, 0).data(TBattleListDataModel::CreatureIDRole).toUInt());
    return ids;
}

class BattleListModel : public ::testing::Test
{
protected:
    TBattleListDataModel m_Model;
    // Members are initialised in declaration order and destroyed in reverse, so the tester has to
    // stand below the model it watches. In Fatal mode a wrong signal ends the run at the call that
    // sent it.
    QAbstractItemModelTester m_Tester{&m_Model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(BattleListModel, equalEntriesEmitNothing)
{
    const TBattleListDrawCommands entries = {makeEntry(3), makeEntry(7), makeEntry(9)};
    m_Model.setEntries(entries);
    ASSERT_EQ(rowIds(m_Model), (std::vector<std::uint32_t>{3, 7, 9}));
    // The spies start after the first fill, otherwise its row insertions would be counted too.
    QSignalSpy changed(&m_Model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&m_Model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&m_Model, &QAbstractItemModel::rowsRemoved);
    m_Model.setEntries(entries);
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_TRUE(inserted.isEmpty());
    EXPECT_TRUE(removed.isEmpty());
}

TEST_F(BattleListModel, healthChangeReportsTwoRolesOnly)
{
    m_Model.setEntries({makeEntry(3), makeEntry(7)});
    QSignalSpy changed(&m_Model, &QAbstractItemModel::dataChanged);
    // The empty name argument gives "c7" again, which leaves the health as the one difference to
    // the entry before.
    m_Model.setEntries({makeEntry(3), makeEntry(7, {}, 0.5f)});
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
    // The vectors are compared with their order: the percentage stands before the colour in the
    // reported roles.
    EXPECT_EQ(changed[0][2].value<QVector<int>>(), (QVector<int>{TBattleListDataModel::HealthProgressbarPercentRole,
                                                                 TBattleListDataModel::HealthProgressbarColorRole}));
    EXPECT_FLOAT_EQ(m_Model.index(1, 0).data(TBattleListDataModel::HealthProgressbarPercentRole).toFloat(), 0.5f);
    EXPECT_EQ(m_Model.index(1, 0).data(TBattleListDataModel::HealthProgressbarColorRole).value<QColor>(),
              QColor(192, 192, 0));
}

// Each field of an entry reports its own role, and only that one.
TEST_F(BattleListModel, eachChangedFieldReportsItsRole)
{
    using M = TBattleListDataModel;
    // The change is applied to a plain entry 7 and touches a single field; roles is the complete
    // list the model may then report.
    struct TCase
    {
        const char* field;
        std::function<void(TBattleListDrawCommand&)> change;
        QVector<int> roles;
    };
    const TCase cases[] = {
        {"name", [](TBattleListDrawCommand& e) { e.m_Name = QStringLiteral("other"); }, {M::CreatureNameRole}},
        {"temporarily selected",
         [](TBattleListDrawCommand& e) { e.m_TemporarilySelected = true; },
         {M::IsTemporarySelectedRole}},
        {"mana", [](TBattleListDrawCommand& e) { e.m_ManaFraction = 0.5f; }, {M::ManaProgressbarPercentRole}},
        {"show mana", [](TBattleListDrawCommand& e) { e.m_ShowMana = true; }, {M::ShowManaRole}},
        {"frame colours",
         [](TBattleListDrawCommand& e) { e.m_FrameColors = {QColor(Qt::red)}; },
         {M::FrameColorsOuterToInnerRole}},
        {"status", [](TBattleListDrawCommand& e) { e.m_Status.m_Skull = 3; }, {M::StatusIconsRole}},
        {"tutorial marker", [](TBattleListDrawCommand& e) { e.m_TutorialMarker = 4; }, {M::TutorialMarkerIDRole}},
        {"becomes-visible order",
         [](TBattleListDrawCommand& e) { e.m_BecomesVisibleOrder = 99; },
         {M::CreatureBecomesVisibleOrderRole}},
        {"distance", [](TBattleListDrawCommand& e) { e.m_Distance = 5; }, {M::DistanceToPlayerRole}},
        {"in viewport", [](TBattleListDrawCommand& e) { e.m_InViewport = false; }, {M::IsInViewportRole}},
        {"shared experience",
         [](TBattleListDrawCommand& e) { e.m_InSharedXPDistance = true; },
         {M::IsInSharedXPDistanceRole}},
        {"fiendish", [](TBattleListDrawCommand& e) { e.m_Fiendish = true; }, {M::IsFiendishMonsterRole}},
        {"vocation", [](TBattleListDrawCommand& e) { e.m_Vocation = 2; }, {M::PlayerVocationRole}},
    };
    // The cases share one model, so each has to undo the one before it.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.field);
        // Both rows go back to their plain state before the spy exists. The dataChanged this reset
        // may send therefore does not count towards the case.
        m_Model.setEntries({makeEntry(3), makeEntry(7)});
        TBattleListDrawCommand changedEntry = makeEntry(7);
        c.change(changedEntry);
        QSignalSpy changed(&m_Model, &QAbstractItemModel::dataChanged);
        m_Model.setEntries({makeEntry(3), changedEntry});
        ASSERT_EQ(changed.count(), 1);
        // Entry 3 was handed over unchanged and keeps row 0, so the report has to name row 1.
        EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
        EXPECT_EQ(changed[0][2].value<QVector<int>>(), c.roles);
    }
}

TEST_F(BattleListModel, leaveAndEnterInIdentifierOrder)
{
    // The rows are 3, 5, 9 at first. With 5 gone from row 1 the rest is 3, 9, and 7 belongs
    // between them, again at row 1.
    m_Model.setEntries({makeEntry(3), makeEntry(5), makeEntry(9)});
    QSignalSpy inserted(&m_Model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&m_Model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&m_Model, &QAbstractItemModel::dataChanged);
    // 5 leaves, 7 enters; the update's own order does not matter.
    m_Model.setEntries({makeEntry(9), makeEntry(7), makeEntry(3)});
    EXPECT_EQ(rowIds(m_Model), (std::vector<std::uint32_t>{3, 7, 9}));
    ASSERT_EQ(removed.count(), 1);
    // The arguments of rowsRemoved are parent, first and last: 1 to 1 is a single row.
    EXPECT_EQ(removed[0][1].toInt(), 1);
    EXPECT_EQ(removed[0][2].toInt(), 1);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 1);
    // 3 and 9 stay with equal content, so they report nothing although the update lists them the
    // other way round.
    EXPECT_TRUE(changed.isEmpty());

    // An empty update removes every row at once.
    removed.clear();
    m_Model.setEntries({});
    EXPECT_EQ(m_Model.rowCount(), 0);
    // Three rows go in one rowsRemoved signal, not in one signal for each row.
    EXPECT_EQ(removed.count(), 1);
}

TEST_F(BattleListModel, rolesNamesAndInvalidValues)
{
    m_Model.setEntries({makeEntry(3)});
    // QML delegates bind to these names, while C++ code uses the numbers. Qt::UserRole is 256, so
    // the first role of the model's own is 257.
    const auto names = m_Model.roleNames();
    EXPECT_EQ(names.value(257), "creatureID");
    EXPECT_EQ(names.value(273), "tutorialMarkerID");
    EXPECT_EQ(names.value(280), "playerVocation");
    // The entry has had no vocation set, and the role then answers with an invalid QVariant
    // instead of a number.
    EXPECT_FALSE(m_Model.index(0, 0).data(280).isValid());
    EXPECT_FALSE(m_Model.index(0, 0).data(Qt::DisplayRole).isValid());
    // The model holds a single row, so row 5 lies outside it; data has to return an invalid value
    // for such an index.
    EXPECT_FALSE(m_Model.data(m_Model.index(0, 0).sibling(5, 0), 257).isValid());
}

// The outfit roles read the entry's outfit instance: a customizable one gives
// its colours and add-ons, an object one says so, none gives zero and black.
TEST_F(BattleListModel, outfitRolesFollowTheOutfitInstance)
{
    using appearances::EAppearanceKind;
    using appearances::EFrameGroup;
    using M = TBattleListDataModel;
    test::TAppearanceTypeBuilder plainBuilder(EAppearanceKind::Outfit, 128);
    plainBuilder.group(EFrameGroup::Idle).pattern(4, 1).firstSprite(100);
    plainBuilder.group(EFrameGroup::Moving).pattern(4, 1).firstSprite(150);
    const appearances::TAppearanceType plainType = plainBuilder.build();
    test::TAppearanceTypeBuilder customBuilder(EAppearanceKind::Outfit, 130);
    customBuilder.group(EFrameGroup::Idle).pattern(4, 1).layers(2).firstSprite(200);
    customBuilder.group(EFrameGroup::Moving).pattern(4, 1).layers(2).firstSprite(250);
    const appearances::TAppearanceType customType = customBuilder.build();
    test::TAppearanceTypeBuilder objectBuilder(EAppearanceKind::Object, 3031);
    objectBuilder.pattern(1, 1).firstSprite(300);
    const appearances::TAppearanceType objectType = objectBuilder.build();

    // Four different colour indices make a swap of head, torso, legs and detail visible. One
    // add-on is on and the other off for the same reason.
    const appearances::TOutfitConfiguration dressed{10, 20, 30, 40, true, false};
    // customType is captured by reference, so the lambda is good only while this test's locals
    // live. Each call makes a new instance, which the comparison of equal outfits further down
    // depends on.
    const auto custom = [&customType](const appearances::TOutfitConfiguration& configuration) {
        return std::make_shared<appearances::TCustomizableOutfitAppearanceInstance>(customType, 2, configuration,
                                                                                    appearances::TAnimationInfo{});
    };
    struct TCase
    {
        const char* name;
        std::shared_ptr<appearances::TOutfitAppearanceInstance> pOutfit;
        uint id;
        bool isObject;
        // The order is head, torso, legs, detail, as the loop reads it.
        std::array<QColor, 4> colours;
        bool firstAddOn;
    };
    const QColor black(Qt::black);
    const TCase cases[] = {
        {"none", nullptr, 0, false, {black, black, black, black}, false},
        {"plain",
         std::make_shared<appearances::TOutfitAppearanceInstance>(plainType, 2, appearances::TAnimationInfo{}),
         128,
         false,
         {black, black, black, black},
         false},
        {"customizable",
         custom(dressed),
         130,
         false,
         {chat::outfitColorFromIndex(10), chat::outfitColorFromIndex(20), chat::outfitColorFromIndex(30),
          chat::outfitColorFromIndex(40)},
         true},
        {"object",
         std::make_shared<appearances::TObjectOutfitAppearanceInstance>(objectType, appearances::TAnimationInfo{}),
         3031,
         true,
         {black, black, black, black},
         false},
    };
    // Each case uses id 4 again, so from the second case on the model updates an existing row and
    // has to exchange the outfit in it. The case without an outfit comes first, on the newly
    // inserted row.
    for (const TCase& c : cases) {
        TBattleListDrawCommand entry = makeEntry(4);
        entry.m_pOutfit = c.pOutfit;
        m_Model.setEntries({entry});
        const QModelIndex row = m_Model.index(0, 0);
        EXPECT_EQ(row.data(M::CreatureOutfitIdRole).toUInt(), c.id) << c.name;
        EXPECT_EQ(row.data(M::CreatureOutfitIsObjectRole).toBool(), c.isObject) << c.name;
        EXPECT_EQ(row.data(M::CreatureHeadColorRole).value<QColor>(), c.colours[0]) << c.name;
        EXPECT_EQ(row.data(M::CreatureTorsoColorRole).value<QColor>(), c.colours[1]) << c.name;
        EXPECT_EQ(row.data(M::CreatureLegsColorRole).value<QColor>(), c.colours[2]) << c.name;
        EXPECT_EQ(row.data(M::CreatureDetailColorRole).value<QColor>(), c.colours[3]) << c.name;
        EXPECT_EQ(row.data(M::CreatureFirstAddOnRole).toBool(), c.firstAddOn) << c.name;
        // No case of the table sets the second add-on; its true value is checked at the end of
        // this test.
        EXPECT_FALSE(row.data(M::CreatureSecondAddOnRole).toBool()) << c.name;
    }

    // A new instance that differs in one field reports that field's role only.
    TBattleListDrawCommand entry = makeEntry(4);
    entry.m_pOutfit = custom(dressed);
    m_Model.setEntries({entry});
    QSignalSpy changed(&m_Model, &QAbstractItemModel::dataChanged);
    // This is a second object with the same type and configuration. Comparing the pointers would
    // report a change here, so the model has to compare what the outfits contain.
    entry.m_pOutfit = custom(dressed);
    m_Model.setEntries({entry});
    EXPECT_EQ(changed.count(), 0) << "an equal outfit in a new instance changes nothing";
    // Legs go from 30 to 50 and the second add-on from off to on, while id, other colours and
    // first add-on stay. Two differing fields give two roles in one signal.
    appearances::TOutfitConfiguration second = dressed;
    second.m_Legs = 50;
    second.m_SecondAddon = true;
    entry.m_pOutfit = custom(second);
    m_Model.setEntries({entry});
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(2).value<QVector<int>>(),
              (QVector<int>{M::CreatureLegsColorRole, M::CreatureSecondAddOnRole}));
    EXPECT_TRUE(m_Model.index(0, 0).data(M::CreatureSecondAddOnRole).toBool());
}

// The proxy over a hand-made creature storage.
class BattleListProxy : public ::testing::Test
{
protected:
    // The source model and the storage are connected while both are empty; the tests fill them
    // afterwards, the storage first where they use it.
    void SetUp() override
    {
        m_pStorage = std::make_shared<TCreatureStorage>();
        m_Proxy.setSourceModel(&m_Model);
        m_Proxy.setCreatureStorage(m_pStorage);
    }

    // Type, party, guild and skull are put on the creature, not on the list's entry, so the proxy
    // can learn them only by looking up the id in the storage. A test has to add an entry with the
    // same id for the creature to show up as a row.
    void addCreature(std::uint32_t id, std::uint8_t type, std::uint8_t vocation = 0, std::uint8_t party = 0,
                     std::uint8_t guild = 0, std::uint8_t skull = 0)
    {
        auto pCreature = m_pStorage->createCreature(id);
        pCreature->setType(type);
        pCreature->setVocation(vocation);
        pCreature->setPartyFlag(party);
        pCreature->setGuildFlag(guild);
        pCreature->setPlayerKillerFlag(skull);
    }

    std::shared_ptr<TCreatureStorage> m_pStorage;
    TBattleListDataModel m_Model;
    TBattleListDataModelSortFilterProxy m_Proxy;
    // The tester watches the proxy here, hence its place after both models.
    QAbstractItemModelTester m_Tester{&m_Proxy, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(BattleListProxy, filterKeysAndBaseCondition)
{
    addCreature(1, CREATURE_TYPE_PLAYER, 1);          // knight
    addCreature(2, CREATURE_TYPE_PLAYER, 2);          // paladin
    addCreature(3, CREATURE_TYPE_PLAYER, 4);          // druid
    addCreature(4, CREATURE_TYPE_PLAYER, 3, 0, 0, 4); // sorcerer with a skull
    addCreature(5, CREATURE_TYPE_NPC);
    // HideKnights must leave this one in the list: the vocation filters look at players, and 6
    // stays shown in that case.
    addCreature(6, CREATURE_TYPE_MONSTER, 1);   // vocation on a monster
    addCreature(7, CREATURE_TYPE_PLAYER, 0, 5); // party member
    addCreature(8, CREATURE_TYPE_PLAYERSUMMON);
    addCreature(9, CREATURE_TYPE_PLAYER, 0, 0, GUILD_FLAG_MEMBER);
    addCreature(10, CREATURE_TYPE_PLAYER, 0, 0, GUILD_FLAG_WAR_ALLY);
    addCreature(11, CREATURE_TYPE_PLAYER, 0, 3); // party member far away
    // Far away too: party values 10, the last of a member's, and 2 and 11,
    // just outside them.
    addCreature(13, CREATURE_TYPE_PLAYER, 0, 10);
    addCreature(14, CREATURE_TYPE_PLAYER, 0, 2);
    addCreature(15, CREATURE_TYPE_PLAYER, 0, 11);
    TBattleListDrawCommands entries;
    // Entry 11 is the one of this loop outside the viewport, which keeps it out of the ordinary
    // list but not out of the party view.
    for (std::uint32_t id = 1; id <= 11; ++id)
        entries.push_back(makeEntry(id, {}, 1.0f, 0, 0, id != 11));
    entries.push_back(makeEntry(12)); // unknown to the storage: shown
    for (std::uint32_t id = 13; id <= 15; ++id)
        entries.push_back(makeEntry(id, {}, 1.0f, 0, 0, false));
    m_Model.setEntries(entries);

    using K = EBattleListWidgetFilterKey;
    // Without filters the ordinary list drops 11, 13, 14 and 15, which are outside the viewport.
    // The party view ignores the viewport and goes by the party value: 7, 11 and 13 carry 5, 3 and
    // 10 and stay, 14 and 15 carry 2 and 11 and go. Entry 12, which has no creature, passes in
    // every case, and the unknown key 42 hides nothing.
    const struct
    {
        QList<K> filters;
        bool party;
        std::vector<std::uint32_t> shown;
    } cases[] = {
        {{}, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}},
        {{}, true, {7, 11, 12, 13}},
        {{K::HidePlayers}, false, {5, 6, 8, 12}},
        {{K::HideKnights}, false, {2, 3, 4, 5, 6, 7, 8, 9, 10, 12}},
        {{K::HidePaladins, K::HideDruids, K::HideSorcerers}, false, {1, 5, 6, 7, 8, 9, 10, 12}},
        {{K::HideNPCs, K::HideMonsters}, false, {1, 2, 3, 4, 7, 8, 9, 10, 12}},
        {{K::HideNonSkulledPlayers}, false, {4, 5, 6, 8, 12}},
        {{K::HidePartyMembers}, true, {12}},
        {{K::HidePlayerSummons, K::HideMembersOfOwnGuild}, false, {1, 2, 3, 4, 5, 6, 7, 12}},
        {{static_cast<K>(42)}, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}},
    };
    for (const auto& c : cases) {
        config::TBattleListWidgetOptions options;
        options.filters = c.filters;
        options.isPartyView = c.party;
        // Without sort keys the rows keep the source model's order, so the expected ids can be
        // written in ascending order.
        options.sortOrder = {};
        m_Proxy.setOptions(options);
        EXPECT_EQ(rowIds(m_Proxy), c.shown) << "filters " << c.filters.size() << " party " << c.party;
    }

    // Without a creature storage every row shows.
    m_Proxy.setCreatureStorage(nullptr);
    // 11 entries from the first loop, entry 12 and 3 from the second make 15. Those outside the
    // viewport are among them, so without a storage the base condition is off as well.
    EXPECT_EQ(m_Proxy.rowCount(), 15);
}

// The storage stays empty here and all entries are in the viewport, so nothing is filtered out and
// every case shows five rows.
TEST_F(BattleListProxy, sortKeysBreakTiesInOrder)
{
    // id, name, health, order, distance
    m_Model.setEntries({
        makeEntry(1, "b", 0.5f, 40, 3),
        makeEntry(2, "B", 0.5f, 10, 1),
        makeEntry(3, "a", 1.0f, 30, 3),
        makeEntry(4, "a", 0.2f, 20, 2),
        makeEntry(5, "a", 0.2f, 20, 2),
    });
    using S = EBattleListSortOrder;
    // Entries 4 and 5 are equal in every key and have to keep the order 4, 5 whichever way a key
    // sorts. Names compare by character code, so "B" comes before "a" and "a" before "b":
    // ascending by name gives 2, then the three "a" rows, then 1. Among those three the second key
    // decides, with order 30 before the two of 20, which gives 3, 4, 5. An unknown key leaves the
    // source order.
    const struct
    {
        QList<S> keys;
        std::vector<std::uint32_t> order;
    } cases[] = {
        {{S::ByAgeAscending}, {2, 4, 5, 3, 1}},
        {{S::ByAgeDescending}, {1, 3, 4, 5, 2}},
        {{S::ByDistanceAscending, S::ByAgeAscending}, {2, 4, 5, 3, 1}},
        {{S::ByDistanceDescending, S::ByAgeDescending}, {1, 3, 4, 5, 2}},
        {{S::ByHitpointsAscending, S::ByAgeAscending}, {4, 5, 2, 1, 3}},
        {{S::ByHitpointsDescending, S::ByAgeAscending}, {3, 2, 1, 4, 5}},
        {{S::ByNameAscending, S::ByAgeDescending}, {2, 3, 4, 5, 1}},
        {{S::ByNameDescending}, {1, 3, 4, 5, 2}},
        {{static_cast<S>(9)}, {1, 2, 3, 4, 5}},
        {{}, {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        config::TBattleListWidgetOptions options;
        options.sortOrder = c.keys;
        m_Proxy.setOptions(options);
        // The first key names the failing case in the output, with -1 for the case that has no
        // key.
        EXPECT_EQ(rowIds(m_Proxy), c.order) << "first key " << (c.keys.isEmpty() ? -1 : int(c.keys.front()));
    }
}

} // namespace
