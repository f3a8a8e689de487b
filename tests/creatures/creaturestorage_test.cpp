// The creature storage: the hover, follow and attack marks as ids move
// between creatures, replacement of a creature object, the creatures in
// view, and that the signals go out only when asked.
#include "creatures/creaturestorage.h"

#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <optional>

namespace orvan::creatures {
namespace {

// Every test starts with the creatures 5, 7 and 9 stored, with no target and nothing under the
// mouse. Other ids, such as 12, are unknown until a test creates them.
class CreatureStorage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TCreature::setTargetFramesShown(true);
        TCreature::setPvpFramesShown(true);
        TCreature::setTemporaryMarksShown(true);
        for (const std::uint32_t id : {5u, 7u, 9u})
            m_Storage.createCreature(id);
    }

    // The target mark, or none when it is cleared.
    std::optional<QColor> markOf(std::uint32_t id) const
    {
        // The id must be stored, since the pointer is used unchecked. The target mark comes first
        // among the colours, and no test here sets a frame, so the front colour can only be that
        // mark.
        const auto colors = m_Storage.creature(id)->markColors();
        if (colors.empty())
            return std::nullopt;
        return colors.front();
    }

    TCreatureStorage m_Storage;
};

TEST_F(CreatureStorage, CreatedCreaturesCarryTheirPlaceholderAndAreStored)
{
    const auto pCreature = m_Storage.createCreature(42);
    ASSERT_TRUE(pCreature);
    EXPECT_EQ(pCreature->id(), 42u);
    EXPECT_EQ(m_Storage.creature(42), pCreature);
    ASSERT_TRUE(pCreature->placeholderInstance());
    // The link runs both ways: the creature owns up to its placeholder, and the placeholder finds
    // the same creature object again.
    EXPECT_EQ(pCreature->placeholderInstance()->creature(), pCreature);
    EXPECT_TRUE(pCreature->movementTween());
    EXPECT_FALSE(m_Storage.creature(43));

    // The result is the number of creatures removed, so removing an id twice is harmless and gives
    // 0 the second time.
    EXPECT_EQ(m_Storage.removeCreature(42), 1u);
    EXPECT_EQ(m_Storage.removeCreature(42), 0u);
    EXPECT_FALSE(m_Storage.creature(42));
    // Whoever still holds it keeps a working object.
    EXPECT_EQ(pCreature->id(), 42u);
}

TEST_F(CreatureStorage, AttackTargetUnderTheMouseTurnsRedWhenTheMouseLeaves)
{
    // White marks a creature that is only under the mouse. Attack and hover together give a pale
    // red, and attack alone gives full red.
    m_Storage.setHoverCreature(7);
    EXPECT_EQ(markOf(7), QColor(Qt::white));
    m_Storage.setAttackTarget(7);
    EXPECT_EQ(markOf(7), QColor(255, 128, 128));
    // Id 0 stands for no creature, here as well as for both targets.
    m_Storage.setHoverCreature(0);
    EXPECT_EQ(m_Storage.hoverCreatureId(), 0u);
    EXPECT_EQ(markOf(7), QColor(Qt::red));

    // The same for following, in green.
    m_Storage.setHoverCreature(5);
    // Following 5 also ends the attack on 7, which is why 7 has lost its red mark below.
    m_Storage.setFollowTarget(5);
    EXPECT_EQ(markOf(5), QColor(128, 255, 128));
    EXPECT_EQ(markOf(7), std::nullopt);
    // The mouse goes straight from 5 to 9 without passing 0, so one call must repaint both: 5 back
    // to full green and 9 to white.
    m_Storage.setHoverCreature(9);
    EXPECT_EQ(markOf(5), QColor(Qt::green));
    EXPECT_EQ(markOf(9), QColor(Qt::white));
}

// The other order: the mouse comes onto a creature that is already the
// target, so the hover itself has to pick the pale target colour.
TEST_F(CreatureStorage, HoveringATargetGivesItThePaleTargetMark)
{
    m_Storage.setAttackTarget(7);
    m_Storage.setHoverCreature(7);
    EXPECT_EQ(markOf(7), QColor(255, 128, 128));
    m_Storage.setHoverCreature(0);
    EXPECT_EQ(markOf(7), QColor(Qt::red));

    // Taking 5 as the follow target drops the attack on 7, so the second half starts from a single
    // target again.
    m_Storage.setFollowTarget(5);
    m_Storage.setHoverCreature(5);
    EXPECT_EQ(markOf(5), QColor(128, 255, 128));
    m_Storage.setHoverCreature(9);
    EXPECT_EQ(markOf(5), QColor(Qt::green));
}

// A new target while the old one is under the mouse: the old one loses its
// mark; only clearing the target leaves it highlighted.
TEST_F(CreatureStorage, ANewTargetClearsTheOldOneEvenUnderTheMouse)
{
    m_Storage.setHoverCreature(7);
    m_Storage.setAttackTarget(7);
    // The mouse is still on 7, yet it gets no white mark: moving the target elsewhere wipes the
    // old mark completely.
    m_Storage.setAttackTarget(9);
    EXPECT_EQ(markOf(7), std::nullopt);
    EXPECT_EQ(markOf(9), QColor(Qt::red));

    m_Storage.setHoverCreature(5);
    m_Storage.setFollowTarget(5);
    m_Storage.setFollowTarget(7);
    EXPECT_EQ(markOf(5), std::nullopt);
    EXPECT_EQ(markOf(7), QColor(Qt::green));
}

TEST_F(CreatureStorage, FollowingAndAttackingExcludeEachOther)
{
    m_Storage.setAttackTarget(9);
    m_Storage.setFollowTarget(5);
    // The exclusion covers both the stored id and the mark, and it is tried in both directions. An
    // id left behind would make the storage report two targets.
    EXPECT_EQ(m_Storage.attackTargetId(), 0u);
    EXPECT_EQ(markOf(9), std::nullopt);
    EXPECT_EQ(m_Storage.followTargetId(), 5u);
    EXPECT_EQ(markOf(5), QColor(Qt::green));

    m_Storage.setAttackTarget(7);
    EXPECT_EQ(m_Storage.followTargetId(), 0u);
    EXPECT_EQ(markOf(5), std::nullopt);
    EXPECT_EQ(markOf(7), QColor(Qt::red));
}

TEST_F(CreatureStorage, ClearingATargetUnderTheMouseLeavesItHighlighted)
{
    struct TCase
    {
        const char* name;
        // A pointer to the setter lets the same checks run for attacking and for following.
        void (TCreatureStorage::*set)(std::uint32_t);
    };
    for (const TCase& testCase :
         {TCase{"attack", &TCreatureStorage::setAttackTarget}, TCase{"follow", &TCreatureStorage::setFollowTarget}}) {
        SCOPED_TRACE(testCase.name);
        m_Storage.setHoverCreature(7);
        (m_Storage.*testCase.set)(7);
        (m_Storage.*testCase.set)(0);
        // Creature 7 is still under the mouse, so clearing the target turns its mark white instead
        // of removing it.
        EXPECT_EQ(markOf(7), QColor(Qt::white));
        // Not under the mouse: cleared.
        (m_Storage.*testCase.set)(9);
        (m_Storage.*testCase.set)(0);
        EXPECT_EQ(markOf(9), std::nullopt);
        // Takes the mouse off 7 so that the second round starts from the same state as the first.
        m_Storage.setHoverCreature(0);
    }
}

TEST_F(CreatureStorage, UnknownIdsAreStoredAsZero)
{
    m_Storage.setAttackTarget(9);
    // An unknown id does not leave the old target in place: it acts like 0, so 9 loses its mark as
    // well.
    m_Storage.setAttackTarget(12);
    EXPECT_EQ(m_Storage.attackTargetId(), 0u);
    EXPECT_EQ(markOf(9), std::nullopt);
    m_Storage.setFollowTarget(12);
    EXPECT_EQ(m_Storage.followTargetId(), 0u);
    m_Storage.setHoverCreature(12);
    EXPECT_EQ(m_Storage.hoverCreatureId(), 0u);
    // On-map operations on unknown ids do nothing.
    m_Storage.setCreatureOnMap(12);
    m_Storage.setCreatureOffMap(12);
    // No player id was set, so there is no own character to return.
    EXPECT_FALSE(m_Storage.player());
}

TEST_F(CreatureStorage, AReplacingObjectTakesOverTargetAndOwnCharacterButNotHover)
{
    m_Storage.setAttackTarget(9);
    // The new object comes from outside the storage and carries no mark. Adding it under the id of
    // the attack target has to paint it red, while the stored target id stays 9.
    auto pReplacement = TCreature::create(9);
    m_Storage.addCreature(pReplacement);
    EXPECT_EQ(m_Storage.creature(9), pReplacement);
    EXPECT_EQ(markOf(9), QColor(Qt::red));
    EXPECT_EQ(m_Storage.attackTargetId(), 9u);

    m_Storage.setFollowTarget(5);
    m_Storage.addCreature(TCreature::create(5));
    EXPECT_EQ(markOf(5), QColor(Qt::green));

    m_Storage.setHoverCreature(7);
    m_Storage.addCreature(TCreature::create(7));
    // Unlike a target mark, the white hover mark is not passed on to the new object.
    EXPECT_EQ(markOf(7), std::nullopt);

    // The id may be set before the creature exists. The creature made later under that id becomes
    // the own character, while its neighbour 31 does not.
    m_Storage.setPlayerId(30);
    EXPECT_FALSE(m_Storage.createCreature(31)->isOwnCharacter());
    const auto pPlayer = m_Storage.createCreature(30);
    EXPECT_TRUE(pPlayer->isOwnCharacter());
    EXPECT_EQ(m_Storage.player(), pPlayer);
}

TEST_F(CreatureStorage, CreaturesInViewIncludeShearingAndTheOwnParty)
{
    using worldmap::TWorldMapCoordinate;
    using worldmap::TWorldMapCuboid;
    using worldmap::TWorldMapExtent;
    // Floors 6 to 8; on floor 8, k = 2.
    const TWorldMapCuboid volume(TWorldMapCoordinate(95, 95, 6), TWorldMapExtent(8, 8, 3));
    // The ids given to it leave out 5, 7 and 9, which the fixture has already stored.
    const auto place = [this](std::uint32_t id, qint32 x, qint32 y, qint32 z) {
        const auto pCreature = m_Storage.createCreature(id);
        pCreature->setPosition(x, y, z);
        pCreature->setOnMap();
        return pCreature;
    };
    place(1, 100, 100, 8);                      // (102, 102) on the volume's grid: inside
    place(2, 101, 101, 8);                      // (103, 103): past the end
    place(3, 94, 94, 8);                        // (96, 96): inside only through the shearing
    place(4, 100, 100, 9);                      // below the volume
    place(6, 100, 100, 6)->setHealthPercent(0); // dead
    place(8, 100, 100, 6)->setOffMap();         // not on the map
    place(10, 500, 500, 7)->setPartyFlag(PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_OFF); // party, far away
    place(11, 500, 500, 7)->setPartyFlag(PARTY_FLAG_MEMBER);                       // not in the own party
    m_Storage.setPlayerId(12);
    // The own character lies inside the volume but is missing from the expected ids, so the view
    // leaves it out.
    place(12, 100, 100, 7);

    std::vector<std::uint32_t> ids;
    for (const auto& entry : m_Storage.creaturesInView(volume))
        ids.push_back(entry.first);
    // The comparison covers the order too: the ids must come out ascending.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 3, 10}));

    m_Storage.setAllCreaturesOffMap();
    ids.clear();
    for (const auto& entry : m_Storage.creaturesInView(volume))
        ids.push_back(entry.first);
    // Party member 10 stays listed although it is now off the map as well as far away; its party
    // flag outweighs both conditions.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{10}));
}

TEST_F(CreatureStorage, SignalsGoOutOnlyWhenNotified)
{
    // The spies are connected before anything happens, so a signal sent by creating, removing or
    // targeting a creature would be counted.
    QSignalSpy added(&m_Storage, &TCreatureStorage::playerAdded);
    QSignalSpy updated(&m_Storage, &TCreatureStorage::creatureUpdated);
    QSignalSpy appearance(&m_Storage, &TCreatureStorage::creatureAppearanceUpdated);
    const auto pCreature = m_Storage.createCreature(20);
    m_Storage.removeCreature(5);
    m_Storage.setAttackTarget(20);
    EXPECT_EQ(added.count() + updated.count() + appearance.count(), 0);

    m_Storage.notifyPlayerAdded(pCreature);
    m_Storage.notifyCreatureUpdated(pCreature);
    m_Storage.notifyCreatureAppearanceUpdated(pCreature, CREATURE_UPDATE_APPEARANCE_MOUNT);
    // These have to stop the test on failure, since reading the first entry of an empty spy would
    // be out of range.
    ASSERT_EQ(added.count(), 1);
    ASSERT_EQ(updated.count(), 1);
    ASSERT_EQ(appearance.count(), 1);
    // The signal carries a weak pointer, which must be locked before the creature can be compared.
    EXPECT_EQ(added.at(0).at(0).value<std::weak_ptr<TCreature>>().lock(), pCreature);
    EXPECT_EQ(appearance.at(0).at(1).value<ECreatureUpdateAppearanceType>(), CREATURE_UPDATE_APPEARANCE_MOUNT);
}

} // namespace
} // namespace orvan::creatures
