// The storage look-up cache over a stored volume around (100, 100, 7): what
// it answers outside the sheared volume, which answers a changed field
// invalidates (also at the volume's edges), that none is ever stale, and a
// new or empty volume.
#include "worldmap/worldmapstoragelookupcache.h"

#include "animation/creaturemovementspeedcalculator.h"
#include "support/settableclockservice.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmaptestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace orvan::worldmap {
namespace {

class WorldMapStorageLookupCacheTest : public ::testing::Test
{
protected:
    void SetUp() override { m_pStorage->setStoredVolume(fullMapAreaForPosition({100, 100, 7})); }

    std::unique_ptr<TCacheForWorldmapStorageLookupMembers> openSkyStyleCache()
    {
        return std::make_unique<TCacheForWorldmapStorageLookupMembers>(
            m_pStorage,
            [this](const TWorldMapCoordinate& q) {
                ++m_Calls[q];
                return m_True.count(q) > 0;
            },
            TCacheForWorldmapStorageLookupMembers::openSkyLookupOffsets());
    }

    void changed(const TWorldMapCoordinate& q) { emit m_pStorage->informationAtWorldMapCoordinateHasChanged(q); }

    std::shared_ptr<TWorldMapStorage> m_pStorage =
        std::make_shared<TWorldMapStorage>(std::make_shared<creatures::TCreatureMovementSpeedCalculator>(),
                                           std::make_shared<orvan::testsupport::TSettableClockService>(0));
    std::map<TWorldMapCoordinate, int> m_Calls;
    std::set<TWorldMapCoordinate> m_True;
};

TEST_F(WorldMapStorageLookupCacheTest, OutsideTheShearedVolumeIsFalseWithoutAsking)
{
    auto pCache = openSkyStyleCache();
    // Floor 0 covers x 99..116, y 101..114; floor 7 the same moved by -7.
    for (const TWorldMapCoordinate q :
         {TWorldMapCoordinate(98, 101, 0), TWorldMapCoordinate(117, 101, 0), TWorldMapCoordinate(99, 100, 0),
          TWorldMapCoordinate(110, 94, 7), TWorldMapCoordinate(92, 94, 8), TWorldMapCoordinate(92, 94, -1)}) {
        m_True.insert(q);
        EXPECT_FALSE((*pCache)(q)) << q;
    }
    EXPECT_TRUE(m_Calls.empty());
    m_True.insert({92, 94, 7});
    EXPECT_TRUE((*pCache)({92, 94, 7}));
}

TEST_F(WorldMapStorageLookupCacheTest, AnswersOnceUntilAChangeThatAffectsThem)
{
    auto pCache = openSkyStyleCache();
    const TWorldMapCoordinate c(105, 105, 1);
    std::vector<TWorldMapCoordinate> dependents;
    for (qint32 k = 1; k <= 6; ++k)
        dependents.emplace_back(105, 105, 1 + k);
    for (qint32 k = 0; k <= 6; ++k)
        dependents.emplace_back(104, 104, 1 + k);
    const std::vector<TWorldMapCoordinate> unrelated = {{105, 105, 0}, {106, 106, 1}, {104, 105, 2}, {105, 104, 1}};

    const std::function<bool(const TWorldMapCoordinate&)>& asPredicate = *pCache;
    for (const auto& q : dependents)
        asPredicate(q);
    for (const auto& q : unrelated)
        pCache->lookup(q);
    pCache->lookup(c);
    pCache->lookup(c);
    EXPECT_EQ(m_Calls[c], 1);

    m_Calls.clear();
    m_True.insert(c);
    changed(c);
    // The changed field at once, its dependents at their next look-up.
    EXPECT_EQ(m_Calls, (std::map<TWorldMapCoordinate, int>{{c, 1}}));
    EXPECT_TRUE(pCache->lookup(c));
    for (const auto& q : dependents)
        pCache->lookup(q);
    for (const auto& q : unrelated)
        pCache->lookup(q);
    for (const auto& q : dependents)
        EXPECT_EQ(m_Calls[q], 1) << q;
    for (const auto& q : unrelated)
        EXPECT_EQ(m_Calls[q], 0) << q;
    EXPECT_EQ(m_Calls[c], 1);
}

TEST_F(WorldMapStorageLookupCacheTest, ASecondPassOfLookUpsAsksNothing)
{
    // A look-up that fills an answer changes nothing else: the frame after
    // the first asks the storage for no field again.
    auto pCache = openSkyStyleCache();
    const TWorldMapCuboid volume = m_pStorage->getStoredVolume();
    const TWorldMapCoordinate& o = volume.highestTopLeftCoordinate;
    const auto pass = [&] {
        for (qint32 z = o.getZ(); z < o.getZ() + volume.extent.getZ(); ++z)
            for (qint32 y = o.getY(); y < o.getY() + volume.extent.getY(); ++y)
                for (qint32 x = o.getX(); x < o.getX() + volume.extent.getX(); ++x)
                    pCache->lookup({x - (z - o.getZ()), y - (z - o.getZ()), z});
    };
    pass();
    for (const auto& [q, calls] : m_Calls)
        EXPECT_EQ(calls, 1) << q;
    m_Calls.clear();
    pass();
    EXPECT_TRUE(m_Calls.empty());
}

TEST_F(WorldMapStorageLookupCacheTest, ChangesAtTheVolumesEdgesInvalidateOnlyWhatExists)
{
    auto pCache = openSkyStyleCache();
    const TWorldMapCoordinate first(99, 101, 0);
    const TWorldMapCoordinate last(109, 107, 7);
    const TWorldMapCoordinate beforeLast(108, 106, 7);
    for (const auto& q : {first, last, beforeLast})
        pCache->lookup(q);
    m_Calls.clear();
    m_True.insert(first);
    m_True.insert(last);
    changed(first);
    changed(last);
    EXPECT_TRUE(pCache->lookup(first));
    EXPECT_TRUE(pCache->lookup(last));
    EXPECT_FALSE(pCache->lookup(beforeLast));
    EXPECT_EQ(m_Calls, (std::map<TWorldMapCoordinate, int>{{first, 1}, {last, 1}, {beforeLast, 1}}));
    // A change outside the volume asks nothing.
    changed({200, 200, 7});
    EXPECT_EQ(m_Calls.count({200, 200, 7}), 0u);
}

TEST_F(WorldMapStorageLookupCacheTest, NewVolumeInvalidatesEveryAnswerAndEmptyAnswersFalse)
{
    auto pCache = openSkyStyleCache();
    const TWorldMapCoordinate q(100, 105, 7);
    m_True.insert(q);
    EXPECT_TRUE(pCache->lookup(q));
    // The same size elsewhere: the vectors stay, the answers are asked again.
    m_pStorage->setStoredVolume(fullMapAreaForPosition({101, 100, 7}));
    EXPECT_TRUE(pCache->lookup(q));
    EXPECT_EQ(m_Calls[q], 2);
    // The field that now lies at q's old place is asked, not given q's answer.
    EXPECT_FALSE(pCache->lookup({101, 105, 7}));
    EXPECT_EQ(m_Calls[TWorldMapCoordinate(101, 105, 7)], 1);

    m_pStorage->setStoredVolume(TWorldMapCuboid(TWorldMapCoordinate(90, 90, 7), TWorldMapExtent(0, 5, 1)));
    EXPECT_FALSE(pCache->lookup({90, 90, 7}));
    changed({90, 90, 7});
    EXPECT_EQ(m_Calls.count({90, 90, 7}), 0u);
}

// A look-up that fills an invalid answer leaves the answers that depend on
// its field alone: they depend on the field's contents, which a look-up does
// not change, and every change of contents comes with its notice. Changes
// and look-ups in any order never leave an answer that differs from asking
// afresh, the first field of the volume included.
TEST_F(WorldMapStorageLookupCacheTest, NoAnswerIsStaleAfterChangesAndLookUpsInAnyOrder)
{
    const auto& offsets = TCacheForWorldmapStorageLookupMembers::openSkyLookupOffsets();
    std::set<TWorldMapCoordinate> covered;
    // Open where neither the field nor any field it looks up is covered.
    const auto open = [&](const TWorldMapCoordinate& q) {
        if (covered.count(q) > 0)
            return false;
        for (const TWorldMapExtent& e : offsets)
            if (covered.count(TWorldMapCoordinate(q.getX() - e.getX(), q.getY() - e.getY(), q.getZ() - e.getZ())) > 0)
                return false;
        return true;
    };
    TCacheForWorldmapStorageLookupMembers cache(m_pStorage, open, offsets);

    const TWorldMapCuboid volume = m_pStorage->getStoredVolume();
    const TWorldMapCoordinate& o = volume.highestTopLeftCoordinate;
    std::vector<TWorldMapCoordinate> fields;
    for (qint32 z = o.getZ(); z < o.getZ() + volume.extent.getZ(); ++z)
        for (qint32 y = o.getY(); y < o.getY() + volume.extent.getY(); ++y)
            for (qint32 x = o.getX(); x < o.getX() + volume.extent.getX(); ++x)
                fields.emplace_back(x - (z - o.getZ()), y - (z - o.getZ()), z);

    // The field whose change reaches the first field of the volume (one
    // south-east of it), the last field, then fields picked at random.
    std::vector<TWorldMapCoordinate> changes{{o.getX() + 1, o.getY() + 1, o.getZ()}, fields.back()};
    std::mt19937 random(11);
    std::uniform_int_distribution<std::size_t> pick(0, fields.size() - 1);
    for (int i = 0; i < 40; ++i)
        changes.push_back(fields[pick(random)]);

    std::vector<TWorldMapCoordinate> order = fields;
    for (const TWorldMapCoordinate& c : changes) {
        std::shuffle(order.begin(), order.end(), random);
        for (const TWorldMapCoordinate& q : order)
            ASSERT_EQ(cache.lookup(q), open(q)) << q << " before " << c << " changed";
        if (covered.count(c) > 0)
            covered.erase(c);
        else
            covered.insert(c);
        changed(c);
    }
    for (const TWorldMapCoordinate& q : fields)
        ASSERT_EQ(cache.lookup(q), open(q)) << q;
}

TEST_F(WorldMapStorageLookupCacheTest, OpenSkyOffsets)
{
    const auto& offsets = TCacheForWorldmapStorageLookupMembers::openSkyLookupOffsets();
    ASSERT_EQ(offsets.size(), 15u);
    EXPECT_EQ(offsets.front(), TWorldMapExtent(0, 0, 1));
    EXPECT_EQ(offsets[6], TWorldMapExtent(0, 0, 7));
    EXPECT_EQ(offsets[7], TWorldMapExtent(-1, -1, 0));
    EXPECT_EQ(offsets.back(), TWorldMapExtent(-1, -1, 7));
}

} // namespace
} // namespace orvan::worldmap
