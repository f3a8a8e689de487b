// The world-map render provider over a stored volume around (100, 100, 7):
// the drawing order (floors, classes, diagonals, layers, lying objects, large
// ground), hiding what higher floors cover, the distance table, highlights,
// the base plate on a fake clock, loot highlights, and the faults of wrapping sort positions,
// negative grid cells, type id 65535, hover by address and frames of more
// than 16,384 records.
#include "renderer/worldmaprenderprovider.h"

#include "animation/creaturemovementspeedcalculator.h"
#include "appearances/appearanceinstancespriteinfo.h"
#include "appearances/appearancetype.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "effects/effectstorage.h"
#include "instances/appearanceinstancetracker.h"
#include "instances/effectinstances.h"
#include "instances/objectappearanceinstances.h"
#include "instances/outfitappearanceinstance.h"
#include "renderer/rendervolumeprovider.h"
#include "support/appearancetypebuilder.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include "shared/clock/clockservice.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <deque>
#include <new>
#include <random>

using namespace orvan::worldmap;
using orvan::appearances::EAppearanceKind;
using orvan::appearances::IAppearanceInstanceSpriteInfo;
using orvan::appearances::TAppearanceInstanceDrawInfo;
using orvan::appearances::TAppearanceType;
using orvan::test::TAppearanceTypeBuilder;
namespace pa = ::orvan::protobuf::appearances;

namespace {

// A named sprite of a given size, to tell the records apart.
class TProbeSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    // The kind defaults to a plain spritesheet picture. The hover test passes CreatureMark
    // instead, to see how a mark is treated beside an ordinary part of the same instance.
    TProbeSpriteInfo(QString name, QSize size, std::int32_t spriteInfoKind = Spritesheet)
        : m_Name(std::move(name))
        , m_Size(size)
        , m_Kind(spriteInfoKind)
    {
    }
    // Copies name, size and kind, so a clone still answers to the same name in drawn() and
    // record().
    std::unique_ptr<orvan::sprites::ISpriteIdentifier> clone() const override
    {
        return std::make_unique<TProbeSpriteInfo>(*this);
    }
    bool equals(const orvan::sprites::ISpriteIdentifier& other) const override
    {
        // Two probes are equal when their names are, whatever their size or kind. The cast is
        // unchecked, so the other identifier has to be a TProbeSpriteInfo too.
        return static_cast<const TProbeSpriteInfo&>(other).m_Name == m_Name;
    }
    // Hashes the same member that equals() compares, so equal probes have equal hashes.
    std::uint32_t hash() const override { return qHash(m_Name); }
    std::int32_t spriteInfoKind() const override { return m_Kind; }
    // The picture starts at (0, 0), because no real sheet lies behind a probe; the size is what
    // the tests vary.
    QRect sourceRect() const override { return QRect(QPoint(0, 0), m_Size); }
    QSize spriteSize() const override { return m_Size; }

    QString m_Name;
    QSize m_Size;
    std::int32_t m_Kind;
};

// One sprite of a probe: the name the tests look for, its size, its offset within the field and
// whether it counts as part of a creature. The defaults make a plain 32 × 32 object part, exactly
// one field large.
struct TPart
{
    QString m_Name;
    QSize m_Size{32, 32};
    // The offset is handed on as a subfield extent, in units of which 32 make a field.
    std::int32_t m_Dx = 0;
    std::int32_t m_Dy = 0;
    // Turned into the last argument of the draw info, 1 for a creature's part and 0 for anything
    // else. This lets an ordinary object type stand in for a creature without building one.
    bool m_Creature = false;
    std::int32_t m_SpriteInfoKind = IAppearanceInstanceSpriteInfo::Spritesheet;
};

// An object that draws the given parts.
class TProbeInstance : public orvan::appearances::TObjectAppearanceInstance
{
public:
    // The part list decides how many records the instance can produce: one draw info per part, so
    // an instance with 20,000 parts offers 20,000 records from a single stack entry.
    TProbeInstance(const TAppearanceType& type, std::vector<TPart> parts)
        : TObjectAppearanceInstance(type, orvan::appearances::TAnimationInfo{})
        , m_Parts(std::move(parts))
    {
    }
    // Appends to the list and leaves earlier entries alone. The parts go in by their order in
    // m_Parts, which is the collection order that the test on equal keys relies on. A new sprite
    // info is made on each call, so probes have to be recognised by name and not by pointer.
    void appendDrawInfos(const TWorldMapCoordinate& field,
                         std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const override
    {
        for (const TPart& part : m_Parts) {
            drawInfos.emplace_back(&appearanceType(),
                                   std::make_shared<TProbeSpriteInfo>(part.m_Name, part.m_Size, part.m_SpriteInfoKind),
                                   field, TWorldMapSubfieldExtent(0, 0, 0),
                                   TWorldMapSubfieldExtent(part.m_Dx, part.m_Dy, 0), 0, part.m_Creature ? 1 : 0);
        }
    }

private:
    std::vector<TPart> m_Parts;
};

// Storage, render volume and provider around (100, 100, 7), with the camera and the optional
// collaborators left out. A test fills fields with put(), calls updateFrame() and then reads the
// records by probe name. Records describe the last updateFrame(), so a change made with put()
// shows only after another one.
class WorldMapRenderProviderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The render volume is taken from the stored volume, so the fields a test can fill are the
        // ones the provider goes through. Tests that move to another floor have to set both again,
        // in this order.
        m_pStorage->setStoredVolume(fullMapAreaForPosition({100, 100, 7}));
        m_pVolume->setRenderVolume(m_pStorage->getStoredVolume());
        // The lambda reads m_Epoch at call time, so a test moves the provider's clock by assigning
        // the member before updateFrame().
        m_Provider.setEpochMillisecondsSource([this] { return m_Epoch; });
    }

    // Builds an appearance type and keeps it alive in m_Types. An id of 0 means the next free one,
    // counted from 100 in the order of the calls; some tests rely on that order. Instances refer
    // to the returned type, so it has to outlive them.
    const TAppearanceType& type(const std::function<void(pa::AppearanceFlags&)>& setFlags, bool opaque = false,
                                EAppearanceKind kind = EAppearanceKind::Object, std::uint16_t id = 0)
    {
        TAppearanceTypeBuilder builder(kind, id != 0 ? id : m_NextId++);
        setFlags(builder.flags());
        pa::Appearance message = builder.message();
        // Opaqueness belongs to the sprite info of a frame group and not to the flags, so it is
        // set on a copy of the message before the type is created from it.
        for (auto& group : *message.mutable_frame_group())
            group.mutable_sprite_info()->set_is_opaque(opaque);
        m_Types.push_back(orvan::appearances::createAppearanceType(kind, message, orvan::test::builderMetadata()));
        return m_Types.back();
    }
    const TAppearanceType& ground(bool opaque = false)
    {
        // The bank flag is what makes a type ground; the waypoints value has no part in the
        // drawing order.
        return type([](pa::AppearanceFlags& f) { f.mutable_bank()->set_waypoints(100); }, opaque);
    }
    const TAppearanceType& common(bool opaque = false)
    {
        return type([](pa::AppearanceFlags&) {}, opaque);
    }
    const TAppearanceType& top()
    {
        return type([](pa::AppearanceFlags& f) { f.set_top(true); });
    }
    const TAppearanceType& lying()
    {
        return type([](pa::AppearanceFlags& f) { f.set_lying_object(true); });
    }
    std::shared_ptr<TProbeInstance> probe(const TAppearanceType& t, std::vector<TPart> parts)
    {
        return std::make_shared<TProbeInstance>(t, std::move(parts));
    }
    std::shared_ptr<TProbeInstance> probe(const TAppearanceType& t, const QString& name, QSize size = QSize(32, 32))
    {
        return probe(t, std::vector<TPart>{TPart{name, size}});
    }
    // Replaces the whole stack of the field, so an empty list clears it. A failed ASSERT_NE leaves
    // put() but not the calling test, which goes on with the failure recorded.
    void put(const TWorldMapCoordinate& q, const std::vector<TAppearanceInstancePointer>& instances)
    {
        auto pField = m_pStorage->getOrCreateField(q);
        ASSERT_NE(pField, nullptr) << q;
        pField->setAppearanceInstances(instances);
    }
    // The names of the last frame's records, first drawn first. The cast is unchecked, so this
    // suits frames made of probes alone; record() is the one to use when effects or base plates
    // may be among them.
    std::vector<QString> drawn()
    {
        std::vector<QString> names;
        for (const auto& record : *m_Provider.drawRecords())
            names.push_back(static_cast<const TProbeSpriteInfo&>(*record.m_pSpriteInfo).m_Name);
        return names;
    }
    // Finds the first record of that name and passes over records that are not probes. Null means
    // the probe was not drawn, which is how the hiding tests read it. The pointer leads into the
    // current record list, so fetch it again after the next updateFrame().
    const TWorldMapDrawRecord* record(const QString& name)
    {
        for (const auto& r : *m_Provider.drawRecords()) {
            const auto* pProbe = dynamic_cast<const TProbeSpriteInfo*>(r.m_pSpriteInfo.get());
            if (pProbe && pProbe->m_Name == name)
                return &r;
        }
        return nullptr;
    }
    // Whether a comes before b in the drawing order.
    bool before(const QString& a, const QString& b)
    {
        // Both names are looked up in one snapshot and must be there: a missing one fails the test
        // by itself, since the comparison with the end iterator could otherwise come out true by
        // accident.
        const auto names = drawn();
        const auto ia = std::find(names.begin(), names.end(), a);
        const auto ib = std::find(names.begin(), names.end(), b);
        EXPECT_NE(ia, names.end()) << a.toStdString();
        EXPECT_NE(ib, names.end()) << b.toStdString();
        return ia < ib;
    }

    // A deque, because push_back() leaves references to its elements valid. Tests hold several
    // types at once while they create more; a vector would move them.
    std::deque<TAppearanceType> m_Types;
    std::uint16_t m_NextId = 100;
    std::int64_t m_Epoch = 0;
    std::shared_ptr<TWorldMapStorage> m_pStorage =
        std::make_shared<TWorldMapStorage>(std::make_shared<orvan::creatures::TCreatureMovementSpeedCalculator>(),
                                           std::make_shared<orvan::testsupport::TSettableClockService>(0));
    std::shared_ptr<orvan::creatures::TCreatureStorage> m_pCreatures =
        std::make_shared<orvan::creatures::TCreatureStorage>();
    // There is no viewport, so the render volume is whatever the test sets by hand.
    std::shared_ptr<orvan::renderer::TRenderVolumeProvider> m_pVolume =
        std::make_shared<orvan::renderer::TRenderVolumeProvider>(nullptr, m_pStorage);
    // Declared after the members it is built from, as members are initialised in order of
    // declaration. Tests that need effects, options or a tracker build a local provider over the
    // same storage instead.
    TWorldMapRenderProvider m_Provider{m_pVolume, m_pStorage, m_pCreatures, nullptr, nullptr, nullptr, nullptr};
};

TEST_F(WorldMapRenderProviderTest, DrawingOrder)
{
    // One field: layers decide before the stack, same layer keeps the stack.
    put({100, 100, 7},
        {probe(ground(), "ground"), probe(top(), "top"), probe(common(), "common-1"), probe(common(), "common-2"),
         probe(common(), std::vector<TPart>{TPart{"creature", QSize(32, 32), 0, 0, true}})});
    // The ground south-east of a wall comes before the wall.
    put({101, 101, 7}, {probe(ground(), "ground-se")});
    // The wall's diagonal, 99 + 99 = 198, is smaller than the 202 of the ground at (101, 101).
    // That ground still has to come first, which shows that the class outweighs the diagonal.
    put({99, 99, 7}, {probe(ground(), "ground-nw"), probe(common(), "wall-nw")});
    // Floor 6 at the same view place as floor 7's (100, 100).
    put({101, 101, 6}, {probe(ground(), "ground-6")});
    // Ground whose picture reaches two fields sorts with the objects.
    put({98, 98, 7}, {probe(ground(), "big-ground", QSize(64, 64))});
    // One frame serves all the checks below, so the fields have to be filled before it.
    m_Provider.updateFrame();

    EXPECT_TRUE(before("ground", "common-1"));
    // Objects of one layer follow the field's draw order.
    const auto& order = m_pStorage->getField({100, 100, 7})->getAppearanceInstancesInDrawOrder();
    // Ids 102 and 103 are common-1 and common-2: the braced list is evaluated from left to right,
    // so ground() took 100 and top() took 101. Adding a type in front of them shifts these
    // numbers.
    const auto firstCommon = std::find_if(order.begin(), order.end(), [](const auto& pInstance) {
        return pInstance->appearanceType().id() == 102 || pInstance->appearanceType().id() == 103;
    });
    ASSERT_NE(firstCommon, order.end());
    // Compares with what the field itself reports instead of a fixed order, so the check holds
    // whichever way the field arranges objects of equal rank.
    EXPECT_EQ(before("common-1", "common-2"), (*firstCommon)->appearanceType().id() == 102);
    EXPECT_TRUE(before("common-2", "creature"));
    EXPECT_TRUE(before("creature", "top"));
    EXPECT_TRUE(before("ground-se", "wall-nw"));
    EXPECT_TRUE(before("ground-nw", "ground-se"));
    EXPECT_TRUE(before("top", "ground-6"));
    EXPECT_TRUE(before("ground-se", "big-ground"));
    EXPECT_TRUE(before("big-ground", "wall-nw"));

    // A sprite larger than a field reaches west and north from it. The field's own corner is at 32
    // × (98 + 7) = 3360, and the 64-unit picture starts one field earlier, at 3328.
    const TWorldMapDrawRecord* pBig = record("big-ground");
    ASSERT_NE(pBig, nullptr);
    EXPECT_EQ(pBig->m_ViewX, 32 * (98 + 7) - 32);
    EXPECT_EQ(pBig->m_ViewY, 32 * (98 + 7) - 32);
    EXPECT_EQ(pBig->m_Floor, 7);
}

TEST_F(WorldMapRenderProviderTest, CreatureOnAFieldTheLyingObjectReachesIsDrawnOverIt)
{
    // A 64 × 64 lying object at (101, 101) reaches (100, 100), (101, 100) and
    // (100, 101); creatures and top objects there sort just above it.
    put({101, 101, 7}, {probe(ground(), "ground-lying"), probe(lying(), "lying", QSize(64, 64))});
    // The object's own field is (101, 101), with diagonal 202. By its own place the creature, with
    // 201, would come before the object and be painted over by it; taking the object's place in
    // the order prevents that.
    put({101, 100, 7}, {probe(ground(), "ground-north"),
                        probe(common(), std::vector<TPart>{TPart{"creature-north", QSize(32, 32), 0, 0, true}})});
    // Three kinds of thing on one covered field: the top object moves above the lying one, while
    // the common object keeps its place below it.
    put({100, 100, 7}, {probe(ground(), "ground-nw"), probe(top(), "top-nw"), probe(common(), "common-nw")});
    m_Provider.updateFrame();
    EXPECT_TRUE(before("lying", "creature-north"));
    EXPECT_TRUE(before("lying", "top-nw"));
    // Other objects keep their own field.
    EXPECT_TRUE(before("common-nw", "lying"));
    // Drawn where it stands.
    EXPECT_EQ(record("creature-north")->m_ViewX, 32 * (101 + 7));
}

// Where two lying objects reach one field, the one found later counts; a
// field none reaches, on whatever floor, finds nothing.
TEST(LyingObjectNeighbourMap, LaterEntriesWinAndOthersFindNothing)
{
    // Used as in a frame: clear(), then set() for every reached field, then finish(), and find()
    // only after that.
    TLyingObjectNeighbourMap neighbours;
    // The second round repeats the first on the same map, so entries that survived clear() would
    // show up as a wrong size or a wrong hit.
    for (int frame = 0; frame < 2; ++frame) {
        neighbours.clear();
        neighbours.set({100, 100, 7}, {{101, 101, 7}, 1});
        neighbours.set({100, 101, 7}, {{101, 101, 7}, 1});
        // The second entry for (100, 100, 7). It replaces the first one, hence the size of 2 after
        // three calls of set().
        neighbours.set({100, 100, 7}, {{100, 101, 7}, 4});
        neighbours.finish();
        EXPECT_EQ(neighbours.size(), 2u);
        const auto* pLater = neighbours.find({100, 100, 7});
        ASSERT_NE(pLater, nullptr);
        // The whole value is compared, coordinate and number, so a mix of the two entries would
        // not pass.
        EXPECT_EQ(*pLater, (TLyingObjectNeighbourMap::TValue{{100, 101, 7}, 4}));
        ASSERT_NE(neighbours.find({100, 101, 7}), nullptr);
        EXPECT_EQ(neighbours.find({100, 101, 7})->second, 1);
        // Looks up 16 × 20 × 20 = 6,400 coordinates, of which two are set. The other floors matter
        // because a lookup that ignored z would find the same x and y there.
        for (int z = 0; z < 16; ++z) {
            for (int x = 90; x < 110; ++x) {
                for (int y = 90; y < 110; ++y) {
                    if (z != 7 || x != 100 || (y != 100 && y != 101))
                        ASSERT_EQ(neighbours.find({x, y, z}), nullptr) << x << ", " << y << ", " << z;
                }
            }
        }
    }
}

TEST_F(WorldMapRenderProviderTest, HidesWhatHigherFloorsCoverCompletely)
{
    // Floor 6's (101, 101) lies over floor 7's (100, 100) in the view.
    put({101, 101, 6}, {probe(ground(true), "roof")});
    // In the view a field lies at (x + z, y + z). (100, 101, 6) is therefore at (106, 107), the
    // place of (99, 100, 7), which the wide sprite on (100, 100, 7) reaches.
    put({100, 101, 6}, {probe(ground(true), "roof-west")});
    // Lies at (106, 108) in the view, over (99, 101, 7). That covers the western half of the
    // "half" sprite; its eastern half at (107, 108) has no roof.
    put({100, 102, 6}, {probe(ground(true), "roof-south-west")});
    // Four cases on one roofed field: a sprite that fits the cell, a creature shifted by 5 units
    // so that it no longer lines up with the cell, a sprite two cells wide, and one without any
    // extent, for which no record is expected at all.
    put({100, 100, 7},
        {probe(ground(), "covered"), probe(common(), std::vector<TPart>{TPart{"moving", QSize(32, 32), 5, 0, true}}),
         probe(common(), "wide", QSize(64, 32)), probe(common(), "nothing", QSize(0, 0))});
    // Half under the roof, half open.
    put({100, 101, 7}, {probe(common(), "half", QSize(64, 32))});
    // A roof that is not opaque hides nothing.
    put({103, 103, 6}, {probe(ground(false), "glass")});
    // The view place is (109, 109), the same as that of "glass" at (103, 103, 6), so the missing
    // opaque flag is what keeps this ground in the frame.
    put({102, 102, 7}, {probe(ground(), "under-glass")});
    m_Provider.updateFrame();

    EXPECT_EQ(record("covered"), nullptr);
    EXPECT_EQ(record("nothing"), nullptr);
    EXPECT_NE(record("moving"), nullptr);
    // One open cell is enough to keep a sprite; it is dropped only when each cell it touches is
    // covered.
    EXPECT_NE(record("half"), nullptr);
    EXPECT_NE(record("under-glass"), nullptr);
    // An opaque sprite must not hide itself: a cell counts as covered only for floors below the
    // one that marked it.
    EXPECT_NE(record("roof"), nullptr);
    // 64 × 32 at (100, 100) reaches west: both its cells lie under roofs.
    EXPECT_EQ(record("wide"), nullptr);
}

TEST_F(WorldMapRenderProviderTest, EqualKeysKeepCollectionOrderBeyondFourteenBits)
{
    // 20,000 is more than 2^14 = 16,384, and far more than the 8 bits the sort key has for the
    // order. The parts share field, class and layer, so beyond those bits nothing but the order of
    // collection can keep them apart.
    std::vector<TPart> parts;
    for (int i = 0; i < 20000; ++i)
        parts.push_back(TPart{QString::number(i)});
    put({100, 100, 7}, {probe(common(), parts)});
    m_Provider.updateFrame();
    const auto names = drawn();
    ASSERT_EQ(names.size(), 20000u);
    // Stops at the first wrong record, since one displaced record would usually shift thousands
    // after it.
    for (int i = 0; i < 20000; ++i) {
        if (names[static_cast<std::size_t>(i)] != QString::number(i)) {
            ADD_FAILURE() << "record " << i << " is " << names[static_cast<std::size_t>(i)].toStdString();
            break;
        }
    }
}

// Every floor and class in a mixed volume: the frame comes out in key order
// with every record, frame after frame.
TEST_F(WorldMapRenderProviderTest, MixedFramesComeOutInKeyOrder)
{
    // Pointers into m_Types, which stay valid while the list is being built because a deque does
    // not move its elements on push_back().
    const std::vector<const TAppearanceType*> kinds = {&ground(), &common(), &top(), &lying(),
                                                       &type([](pa::AppearanceFlags& f) { f.set_bottom(true); })};
    const TWorldMapCuboid volume = m_pStorage->getStoredVolume();
    // The fixed seed gives the same sequence of numbers in each run, so a failure can be repeated.
    std::mt19937 random(5);
    std::size_t parts = 0;
    // Every third of the 18 × 14 × 8 = 2,016 indexes, which makes 672 fields spread over all eight
    // floors.
    for (qint64 index = 0; index < 18 * 14 * 8; index += 3) {
        const TWorldMapCoordinate c =
            volume.calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(index);
        std::vector<TAppearanceInstancePointer> stack;
        // Between 0 and 5 instances, so some fields get an empty stack.
        for (std::uint32_t i = random() % 6; i > 0; --i) {
            const bool creature = random() % 4 == 0;
            // One part for each instance, so the counter is also the number of records to expect.
            // The language leaves open in which order the arguments of probe() are evaluated, so
            // the mix may differ between compilers; the checks hold for any mix.
            stack.push_back(probe(*kinds[random() % kinds.size()],
                                  std::vector<TPart>{TPart{QString::number(parts), QSize(32, 32),
                                                           static_cast<std::int32_t>(random() % 3), 0, creature}}));
            ++parts;
        }
        put(c, stack);
    }
    // Nothing changes between the frames. Repeating them shows that lists or buffers kept from the
    // previous frame neither add records nor disturb the order.
    for (int frame = 0; frame < 3; ++frame) {
        m_Provider.updateFrame();
        const auto& records = *m_Provider.drawRecords();
        // None of these types is opaque, so nothing is hidden and each part has to appear exactly
        // once.
        ASSERT_EQ(records.size(), parts);
        // Equal keys are allowed here, as is_sorted() only objects to a key smaller than the one
        // before it.
        EXPECT_TRUE(std::is_sorted(
            records.begin(), records.end(),
            [](const TWorldMapDrawRecord& a, const TWorldMapDrawRecord& b) { return a.m_SortKey < b.m_SortKey; }))
            << "frame " << frame;
    }
}

TEST_F(WorldMapRenderProviderTest, SortPositionsDoNotWrapInsideTheVolume)
{
    // Fields on either side of x = 3200 (and y = 2304) keep the diagonal
    // order wherever the volume lies.
    const auto pInfo = std::make_shared<TProbeSpriteInfo>("g", QSize(32, 32));
    // The first origin puts x = 3200 at an offset of 5 and y = 2304 at an offset of 4. The second
    // is the first moved by 4,096 both ways, the range of the 12 bits the key has for x. The third
    // starts at zero, where fields north-west of the origin get negative coordinates.
    for (const TWorldMapCoordinate origin :
         {TWorldMapCoordinate(3195, 2300, 7), TWorldMapCoordinate(7291, 6396, 7), TWorldMapCoordinate(0, 0, 7)}) {
        // Everything but the field is the same in these entries, so the comparison depends on the
        // position relative to the origin alone.
        const auto at = [&](qint32 dx, qint32 dy) {
            return TWorldMapRenderProvider::sortKey(
                TWorldMapRenderProvider::makeEntry(
                    pInfo, TWorldMapCoordinate(origin.getX() + dx, origin.getY() + dy, 7), 0, 0, 0, DrawKindGround, 0),
                origin);
        };
        EXPECT_LT(at(4, 4), at(5, 4)) << origin;
        EXPECT_LT(at(4, 4), at(4, 5)) << origin;
        // Diagonal 17 against 18: the sum decides, although the first field has the larger x.
        EXPECT_LT(at(17, 0), at(0, 18)) << origin;
        // Deeper floors of a sheared volume lie north-west of its origin.
        EXPECT_LT(at(-8, -8), at(-7, -8)) << origin;
    }
}

// Each part of the sort key in its own bits: one entry changes one part
// from a base entry, and the key changes by that part's bits alone.
TEST_F(WorldMapRenderProviderTest, EachPartOfTheSortKeyLiesInItsOwnBits)
{
    // Unequal x and y, so that swapping the two in the key would not go unnoticed.
    const TWorldMapCoordinate origin(1000, 2000, 7);
    const auto plain = std::make_shared<TProbeSpriteInfo>("plain", QSize(32, 32));
    const auto wide = std::make_shared<TProbeSpriteInfo>("wide", QSize(64, 32));
    const auto tall = std::make_shared<TProbeSpriteInfo>("tall", QSize(32, 64));
    // Starts from a fresh base entry for each case and applies one change, so cases cannot
    // influence one another.
    const auto entry = [&](const std::function<void(TFieldObjectDrawEntry&)>& change) {
        TFieldObjectDrawEntry e;
        e.m_pSpriteInfo = plain;
        e.m_Coordinate = origin;
        e.m_Class = 2;
        change(e);
        return TWorldMapRenderProvider::sortKey(e, origin);
    };
    // The base: floor 7 (15 - 7 = 8), class 2, the origin's field.
    const std::uint64_t room = 32;
    // Positions are taken relative to the origin and raised by 32, so fields up to 32 west or
    // north of it do not go below zero. At the origin this gives x = 32 and the diagonal 32 + 32 =
    // 64.
    const std::uint64_t base = (8ULL << 46) | (2ULL << 43) | ((room + room) << 30) | (room << 18);
    EXPECT_EQ(entry([](TFieldObjectDrawEntry&) {}), base);
    // Clears one part of the base, so a case can put the new value there without repeating the
    // others.
    const auto without = [&](std::uint64_t mask) { return base & ~mask; };
    // From the top: 4 bits of floor, 3 of class, 13 of diagonal and 12 of x. Below them follow 4
    // bits of layer from bit 14, 8 of order from bit 6, 4 of secondary order from bit 2 and 2 of
    // part flag. The parts touch without gaps, so widening one means moving those above it.
    const std::uint64_t floorBits = 15ULL << 46, classBits = 7ULL << 43, diagonalBits = 0x1FFFULL << 30,
                        xBits = 0xFFFULL << 18;
    struct TCase
    {
        const char* why;
        std::function<void(TFieldObjectDrawEntry&)> change;
        std::uint64_t key;
    };
    // Values too large for their part are cut to its low bits and do not spill over: floor 19
    // becomes 3 and gives 15 - 3 = 12, class 13 becomes 5, and order 0x1A5 becomes 0xA5. Class 4
    // inverts the order, 255 - 0xA5 = 0x5A, so that a later entry sorts first. Class 1 becomes 2
    // as soon as the sprite is wider or taller than one field.
    const std::vector<TCase> cases = {
        {"floor 3", [](auto& e) { e.m_Coordinate = TWorldMapCoordinate(1000, 2000, 3); },
         without(floorBits) | (12ULL << 46)},
        {"floor 19 counts as 3", [](auto& e) { e.m_Coordinate = TWorldMapCoordinate(1000, 2000, 19); },
         without(floorBits) | (12ULL << 46)},
        {"class 1", [](auto& e) { e.m_Class = 1; }, without(classBits) | (1ULL << 43)},
        {"class 1 reaching west", [&](auto& e) { e.m_Class = 1, e.m_pSpriteInfo = wide; },
         without(classBits) | (2ULL << 43)},
        {"class 1 reaching north", [&](auto& e) { e.m_Class = 1, e.m_pSpriteInfo = tall; },
         without(classBits) | (2ULL << 43)},
        {"class 2 reaching west", [&](auto& e) { e.m_pSpriteInfo = wide; }, base},
        {"class 13 counts as 5", [](auto& e) { e.m_Class = 13; }, without(classBits) | (5ULL << 43)},
        {"5 east, 9 south", [](auto& e) { e.m_Coordinate = TWorldMapCoordinate(1005, 2009, 7); },
         without(diagonalBits | xBits) | ((room + 5 + room + 9) << 30) | ((room + 5) << 18)},
        {"layer", [](auto& e) { e.m_Layer = 0x1B; }, base | (0xBULL << 14)},
        {"order", [](auto& e) { e.m_Order = 0x1A5; }, base | (0xA5ULL << 6)},
        {"order of class 4 inverted", [](auto& e) { e.m_Class = 4, e.m_Order = 0x1A5; },
         without(classBits) | (4ULL << 43) | (0x5AULL << 6)},
        {"secondary order", [](auto& e) { e.m_SecondaryOrder = 0x1D; }, base | (0xDULL << 2)},
        {"part flag", [](auto& e) { e.m_PartFlag = 6; }, base | 2ULL},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(entry(c.change), c.key) << c.why << std::hex << " got " << entry(c.change) << " want " << c.key;
}

TEST_F(WorldMapRenderProviderTest, OcclusionGridCellsWrapPositively)
{
    // Cells are addressed modulo the size. The C++ remainder of -1 by 20 is -1, so negative cells
    // need their own correction to reach 19.
    TOcclusionGrid grid;
    grid.reset(20, 16);
    grid.at(-1, -1) = 3;
    // (-1, -1), (19, 15) and (39, 31) are the same cell in a 20 × 16 grid: 39 - 20 = 19 and 31 -
    // 16 = 15.
    EXPECT_EQ(grid.at(19, 15), 3);
    EXPECT_EQ(grid.at(39, 31), 3);
    // A cell nobody marked reads 15 after reset(), so marking by a floor above ground lowers the
    // value.
    EXPECT_EQ(grid.at(0, 0), 15);
}

TEST_F(WorldMapRenderProviderTest, DistanceTable)
{
    // Distances are measured from the player, whom the provider finds through the creature
    // storage. That takes the creature itself as well as the player id.
    auto pPlayer = orvan::creatures::TCreature::create(7);
    pPlayer->setPosition(100, 100, 7);
    m_pCreatures->addCreature(pPlayer);
    m_pCreatures->setPlayerId(7);
    const TAppearanceType& counted = common();
    // The largest id that fits 16 bits, to show that the last row of the table exists and is
    // counted in.
    const TAppearanceType& highest = type([](pa::AppearanceFlags&) {}, false, EAppearanceKind::Object, 65535);
    put({100, 100, 7}, {probe(counted, "here"), probe(highest, "highest-id")});
    // 3 fields east and 2 north count as 3: the larger of the two differences is the distance, not
    // their sum.
    put({103, 98, 7}, {probe(counted, "three-away")});
    put({101, 101, 6}, {probe(counted, "one-up")}); // 1 + one floor
    put({109, 100, 7}, {probe(counted, "nine-away")});
    put({92, 100, 7}, {probe(counted, "eight-away")});
    put({103, 101, 0}, {probe(counted, "too-far")}); // 3 + seven floors
    m_Provider.updateFrame();
    const auto& row = m_Provider.appearanceDistanceTable()[counted.id()];
    // The index is the distance. Here that is 0, "one-up" 1 + 1 = 2, then 3, 8 and 9. "too-far"
    // would be 3 + 7 = 10, one past the last counter, and is left out.
    EXPECT_EQ(row, (TAppearanceDistanceCounters{1, 0, 1, 1, 0, 0, 0, 0, 1, 1}));
    // One row for each possible 16-bit id, 0 to 65535, so a type id can be used as the index
    // directly.
    EXPECT_EQ(m_Provider.appearanceDistanceTable().size(), 65536u);
    EXPECT_EQ(m_Provider.appearanceDistanceTable()[65535][0], 1u);

    // Underground only the own floor counts.
    m_pStorage->setStoredVolume(fullMapAreaForPosition({100, 100, 10}));
    // The render volume does not follow the storage by itself here; without this line the provider
    // would still look at the old area.
    m_pVolume->setRenderVolume(m_pStorage->getStoredVolume());
    pPlayer->setPosition(100, 100, 10);
    put({100, 100, 10}, {probe(counted, "here")});
    // The same offset counted as distance 2 above ground, in "one-up". Here it must leave no trace
    // in the row.
    put({101, 101, 9}, {probe(counted, "above")});
    m_Provider.updateFrame();
    EXPECT_EQ(m_Provider.appearanceDistanceTable()[counted.id()], (TAppearanceDistanceCounters{1}));
    // A row counted in before and not now is empty again.
    EXPECT_EQ(m_Provider.appearanceDistanceTable()[65535], TAppearanceDistanceCounters{});

    // From the first floor below ground on: floor 9 would lie at distance 4.
    m_pStorage->setStoredVolume(fullMapAreaForPosition({100, 100, 8}));
    // Floor 8 is the boundary case: the first one on which other floors no longer count.
    m_pVolume->setRenderVolume(m_pStorage->getStoredVolume());
    pPlayer->setPosition(100, 100, 8);
    put({100, 100, 8}, {probe(counted, "first underground")});
    put({101, 101, 9}, {probe(counted, "below")});
    m_Provider.updateFrame();
    EXPECT_EQ(m_Provider.appearanceDistanceTable()[counted.id()], (TAppearanceDistanceCounters{1}));
}

TEST_F(WorldMapRenderProviderTest, HoverHighlightFollowsTheInstanceNotItsAddress)
{
    const TAppearanceType& t = common();
    // Raw storage in which two instances can be built one after the other at the same address. A
    // normal allocation might return that address again, but nothing guarantees it.
    alignas(TProbeInstance) unsigned char place[sizeof(TProbeInstance)];
    // The hovered instance has two parts, one of them a creature mark, because the highlight is
    // decided for each part.
    auto* pFirst = new (place) TProbeInstance(
        t, {TPart{"first"}, TPart{"mark", QSize(32, 32), 0, 0, false, IAppearanceInstanceSpriteInfo::CreatureMark}});
    // The buffer lies on the stack and the test calls the destructors itself, so the shared
    // pointer must not delete anything.
    const auto noDelete = [](TProbeInstance*) {};
    put({100, 100, 7}, {std::shared_ptr<TProbeInstance>(pFirst, noDelete)});
    m_Provider.setHoveredObject(pFirst);
    m_Provider.updateFrame();
    EXPECT_EQ(record("first")->m_Highlight, 1);
    // A mark belongs to the hovered instance too, but keeps highlight 0.
    EXPECT_EQ(record("mark")->m_Highlight, 0);

    // A new object at the freed address is not the hovered one.
    put({100, 100, 7}, {});
    // The field was emptied just before, so the storage no longer refers to the instance when it
    // is destroyed.
    pFirst->~TProbeInstance();
    // Same address and same type as the hovered instance. Comparing raw pointers would light it
    // up.
    auto* pSecond = new (place) TProbeInstance(t, {TPart{"second"}});
    put({100, 100, 7}, {std::shared_ptr<TProbeInstance>(pSecond, noDelete)});
    m_Provider.updateFrame();
    EXPECT_EQ(record("second")->m_Highlight, 0);

    // While the context menu is open the hovered object stays.
    bool menuOpen = true;
    // The query is static and shared by all providers. This one captures a local by reference, so
    // it has to be removed again before the test ends.
    TWorldMapRenderProvider::setContextMenuOpenQuery([&] { return menuOpen; });
    m_Provider.setHoveredObject(pSecond);
    m_Provider.updateFrame();
    // The new hover was refused while the menu was open, so the second object stays plain.
    EXPECT_EQ(record("second")->m_Highlight, 0);
    menuOpen = false;
    m_Provider.setHoveredObject(pSecond);
    m_Provider.updateFrame();
    EXPECT_EQ(record("second")->m_Highlight, 1);
    // Removes the query, which would otherwise refer to a dead local and carry over into later
    // tests.
    TWorldMapRenderProvider::setContextMenuOpenQuery(nullptr);
    // The order matters once more: first take the instance out of the field, then destroy it, as
    // the fixture's storage outlives the local buffer.
    put({100, 100, 7}, {});
    pSecond->~TProbeInstance();
}

// A creature's part whose type is a top object draws as a top object, after
// the plain creature parts of its field.
TEST_F(WorldMapRenderProviderTest, ATopTypeDrawsAsTopEvenAsACreaturesPart)
{
    // Both parts carry the creature flag, so the type's top flag is the one thing that sets them
    // apart.
    put({100, 100, 7},
        {probe(ground(), "ground"), probe(common(), std::vector<TPart>{TPart{"creature", QSize(32, 32), 0, 0, true}}),
         probe(top(), std::vector<TPart>{TPart{"top-part", QSize(32, 32), 0, 0, true}})});
    m_Provider.updateFrame();
    EXPECT_TRUE(before("creature", "top-part"));
}

// A cell covered by a higher floor stays covered when a lower floor's large
// sprite marks it later in the frame.
TEST_F(WorldMapRenderProviderTest, TheHighestCoveringFloorOfACellCounts)
{
    put({100, 100, 7}, {probe(ground(), "covered")});
    // Lies at (107, 107) in the view, exactly over "covered". It is a common object, so covering
    // is not a matter of ground alone.
    put({101, 101, 6}, {probe(common(true), "roof")});
    // Collected after the roof, it reaches over (100, 100, 7) from the south-east.
    put({101, 101, 7}, {probe(common(true), "big", QSize(64, 64))});
    m_Provider.updateFrame();
    EXPECT_NE(record("roof"), nullptr);
    EXPECT_NE(record("big"), nullptr);
    // The cell was marked 6 by the roof and is touched again by "big" on floor 7. If the later
    // mark replaced the 6, ground on floor 7 would no longer count as lying below it and would be
    // drawn.
    EXPECT_EQ(record("covered"), nullptr);
}

// Among the top effects of a field the later ones are drawn first.
TEST_F(WorldMapRenderProviderTest, LaterTopEffectsAreDrawnFirst)
{
    using orvan::appearances::TFieldEffectInstance;
    auto pEffects = std::make_shared<orvan::effects::TEffectStorage>(10);
    // A local provider that shares volume, storage and creatures with the fixture and adds the
    // effect storage.
    TWorldMapRenderProvider provider{m_pVolume, m_pStorage, m_pCreatures, nullptr, pEffects, nullptr, nullptr};
    std::vector<std::shared_ptr<TFieldEffectInstance>> added;
    for (const std::uint16_t id : {300, 301, 302}) {
        // The ids are given by hand, outside the run of ids the fixture hands out by itself.
        const TAppearanceType& effectType =
            type([](pa::AppearanceFlags& f) { f.set_topeffect(true); }, false, EAppearanceKind::Effect, id);
        added.push_back(std::make_shared<TFieldEffectInstance>(effectType, TWorldMapCoordinate(100, 100, 7), 0,
                                                               orvan::appearances::TAnimationInfo{}));
        pEffects->addEffect(added.back());
    }
    provider.updateFrame();
    std::vector<std::size_t> order;
    for (const auto& r : *provider.drawRecords()) {
        // Effects have no probe name, so a record is traced back by the sprite info pointer it
        // shares with the effect.
        for (std::size_t i = 0; i < added.size(); ++i) {
            if (r.m_pSpriteInfo == added[i]->currentSpriteInfo())
                order.push_back(i);
        }
    }
    // The effect added last is drawn first, so the one added first ends up on top.
    EXPECT_EQ(order, (std::vector<std::size_t>{2, 1, 0}));
}

// With target highlighting on, the attack target is drawn red (2) and the
// follow target green (3); with it off, neither.
TEST_F(WorldMapRenderProviderTest, TargetHighlightsFollowTheTargets)
{
    auto pOptions = std::make_shared<orvan::config::TClientOptions>();
    pOptions->setBoolOption(orvan::config::EClientOption::gameWindowShowTargetHighlight, true);
    TWorldMapRenderProvider provider{m_pVolume, m_pStorage, m_pCreatures, nullptr, nullptr, pOptions, nullptr};
    // The builder is used directly here, since type() is made for setting flags and this outfit
    // needs none.
    m_Types.push_back(TAppearanceTypeBuilder(EAppearanceKind::Outfit, 130).build());
    const TAppearanceType& outfit = m_Types.back();
    std::vector<std::shared_ptr<orvan::creatures::TCreature>> creatures;
    // The ids are chosen to match the highlight values expected below: creature 2 becomes the
    // attack target and creature 3 the follow target.
    for (const std::uint32_t id : {2u, 3u}) {
        auto pCreature = orvan::creatures::TCreature::create(id);
        // Gives the creature an appearance of its own, so that it has something to draw and to
        // highlight.
        pCreature->setOutfitInstance(std::make_shared<orvan::appearances::TOutfitAppearanceInstance>(
            outfit, orvan::creatures::NORTH, orvan::appearances::TAnimationInfo{}));
        const TWorldMapCoordinate q(100 + static_cast<qint32>(id), 100, 7);
        put(q, {probe(ground(), QStringLiteral("ground %1").arg(id))});
        // The creature has to be known in two places: on the field, so that it is drawn, and in
        // the creature storage, which keeps the targets.
        m_pStorage->placeCreature(pCreature->placeholderInstance(), q);
        m_pCreatures->addCreature(pCreature);
        creatures.push_back(pCreature);
    }
    // Draws a new frame before counting, so a change of target or option takes effect without a
    // separate updateFrame().
    const auto count = [&](std::int32_t highlight) {
        provider.updateFrame();
        return std::count_if(provider.drawRecords()->begin(), provider.drawRecords()->end(),
                             [highlight](const TWorldMapDrawRecord& r) { return r.m_Highlight == highlight; });
    };
    m_pCreatures->setAttackTarget(2);
    EXPECT_GE(count(2), 1);
    EXPECT_EQ(count(3), 0);
    // Following replaces attacking: the attack target is not cleared by hand, yet no record with
    // highlight 2 remains.
    m_pCreatures->setFollowTarget(3);
    EXPECT_GE(count(3), 1);
    EXPECT_EQ(count(2), 0);
    pOptions->setBoolOption(orvan::config::EClientOption::gameWindowShowTargetHighlight, false);
    // The follow target is still set, so it is the option alone that takes the highlight away.
    EXPECT_EQ(count(0), static_cast<std::ptrdiff_t>(provider.drawRecords()->size()));
}

TEST_F(WorldMapRenderProviderTest, BasePlateCyclesOnTheClock)
{
    // With empty fields and no highlighted field the frame is empty, which makes the single record
    // below certain to be the base plate.
    m_Provider.updateFrame();
    EXPECT_TRUE(m_Provider.drawRecords()->empty());
    m_Provider.setHighlightedField({100, 100, 7});
    std::vector<int> phases;
    // Eight phases share 500 ms, 62.5 ms each. The times sit on both sides of a change: 62 × 8 /
    // 500 is just under 1 and 63 × 8 / 500 just over it, and likewise 437 and 438 around 7. At 500
    // the cycle starts again.
    for (const std::int64_t ms : {0, 62, 63, 125, 437, 438, 500, 1000}) {
        // A time as large as a present-day clock value, which does not fit 32 bits. It is a
        // multiple of 500, so the phase depends on the added milliseconds alone.
        m_Epoch = 1'700'000'000'000 + ms;
        m_Provider.updateFrame();
        ASSERT_EQ(m_Provider.drawRecords()->size(), 1u);
        // The unchecked cast relies on the size check above: the one record there is has to be the
        // plate.
        const auto& info = static_cast<const orvan::appearances::TWorldmapHighlightBaseplateSpriteInfo&>(
            *m_Provider.drawRecords()->front().m_pSpriteInfo);
        phases.push_back(info.baseplateIndex());
        EXPECT_EQ(m_Provider.drawRecords()->front().m_ViewX, 32 * 107);
    }
    EXPECT_EQ(phases, (std::vector<int>{0, 0, 1, 2, 6, 7, 0, 0}));
    m_Provider.clearHighlightedField();
    m_Provider.updateFrame();
    EXPECT_TRUE(m_Provider.drawRecords()->empty());
}

TEST_F(WorldMapRenderProviderTest, InvalidRenderVolumeKeepsThePreviousFrame)
{
    put({100, 100, 7}, {probe(ground(), "ground")});
    m_Provider.updateFrame();
    ASSERT_EQ(drawn(), (std::vector<QString>{"ground"}));
    // An extent of zero makes the volume invalid. The field is emptied as well, so a frame that
    // was drawn after all would come out empty and could not be mistaken for the old one.
    m_pVolume->setRenderVolume(TWorldMapCuboid(TWorldMapCoordinate(0, 0, 0), TWorldMapExtent(0, 0, 0)));
    put({100, 100, 7}, {});
    m_Provider.updateFrame();
    EXPECT_EQ(drawn(), (std::vector<QString>{"ground"}));
}

// Remembers the ids of every set of types it is asked to load.
class TRecordingTracker : public orvan::appearances::TAppearanceInstanceTracker
{
public:
    // The base class gets no collaborator; the override of requestSpritesheets() below takes the
    // calls and loads nothing.
    TRecordingTracker()
        : TAppearanceInstanceTracker(nullptr)
    {
    }
    // Notes one list per call, so the number of lists is also the number of requests. The ids
    // stand in the set's own order of iteration.
    void requestSpritesheets(const TAppearanceTypeSet& types) override
    {
        std::vector<int> ids;
        for (const auto& type : types)
            ids.push_back(type.id());
        m_Requests.push_back(ids);
    }
    std::vector<std::vector<int>> m_Requests;
};

TEST_F(WorldMapRenderProviderTest, DrawnTypesGoToTheTrackerEveryFrame)
{
    auto pTracker = std::make_shared<TRecordingTracker>();
    TWorldMapRenderProvider provider{m_pVolume, m_pStorage, m_pCreatures, nullptr, nullptr, nullptr, pTracker};
    const TAppearanceType& g = ground();
    const TAppearanceType& c = common();
    put({100, 100, 7}, {probe(g, "g1"), probe(c, "c1"), probe(c, "c2")});
    put({101, 100, 7}, {probe(g, "g2")});
    // Two frames without a change in between: the second must ask again for the same types and not
    // just for new ones.
    provider.updateFrame();
    provider.updateFrame();
    const TAppearanceType& t = top();
    put({101, 100, 7}, {probe(g, "g2"), probe(t, "t")});
    provider.updateFrame();
    // Two ids for four drawn instances, as instances of one type are reported once.
    const std::vector<int> two = {g.id(), c.id()};
    const std::vector<int> three = {g.id(), c.id(), t.id()};
    EXPECT_EQ(pTracker->m_Requests, (std::vector<std::vector<int>>{two, two, three}));
}

// A container with a loot highlight gets it drawn over its field at its own
// draw position, once per field, while the option is on.
TEST_F(WorldMapRenderProviderTest, LootHighlightOverTheFirstMarkedContainer)
{
    using orvan::appearances::TContainerObjectAppearanceInstance;
    using orvan::appearances::TFieldEffectInstance;
    // The loot option is left at its default here, and the first part of the test shows that the
    // default is on.
    auto pOptions = std::make_shared<orvan::config::TClientOptions>();
    TWorldMapRenderProvider provider{m_pVolume, m_pStorage, m_pCreatures, nullptr, nullptr, pOptions, nullptr};
    const TAppearanceType& container = type([](pa::AppearanceFlags& f) { f.set_container(true); });
    // Drawn 4 pixels up and to the left of its field.
    const TAppearanceType& shifted = type([](pa::AppearanceFlags& f) {
        f.set_container(true);
        f.mutable_shift()->set_x(4);
        f.mutable_shift()->set_y(4);
    });
    const TAppearanceType& highlight = type([](pa::AppearanceFlags&) {}, false, EAppearanceKind::Effect, 252);
    // The effects are made for (0, 0, 0). As the records turn up over the containers, it is the
    // container's place that counts and not the effect's own.
    const auto effect = [&] {
        return std::make_shared<TFieldEffectInstance>(highlight, TWorldMapCoordinate(0, 0, 0), 0,
                                                      orvan::appearances::TAnimationInfo{});
    };
    // Passing null gives a container without a loot highlight, as on the eastern field.
    const auto containerWith = [&](const TAppearanceType& t, std::shared_ptr<TFieldEffectInstance> pEffect) {
        return std::make_shared<TContainerObjectAppearanceInstance>(
            t, TContainerObjectAppearanceInstance::TCategories{}, TContainerObjectAppearanceInstance::TCategories{},
            false, 0, std::move(pEffect), orvan::appearances::TAnimationInfo{});
    };
    const auto pFirst = effect();
    const auto pSecond = effect();
    const auto pAlone = effect();
    // In the draw order the shifted container comes first (the stack is
    // drawn from the top down).
    put({100, 100, 7}, {probe(ground(), "ground"), containerWith(container, pSecond), containerWith(shifted, pFirst),
                        probe(top(), "top")});
    put({101, 100, 7}, {probe(ground(), "ground-east"), containerWith(container, nullptr)});
    put({100, 101, 7}, {probe(ground(), "ground-south"), containerWith(container, pAlone)});
    // Finds the records by shared sprite info pointer. It returns them all, so the test can tell
    // one highlight from two.
    const auto recordsOf = [&](const std::shared_ptr<TFieldEffectInstance>& pEffect) {
        std::vector<const TWorldMapDrawRecord*> found;
        for (const auto& r : *provider.drawRecords()) {
            if (r.m_pSpriteInfo == pEffect->currentSpriteInfo())
                found.push_back(&r);
        }
        return found;
    };

    provider.updateFrame();
    // Checked first, because a null sprite info would make the pointer comparison in recordsOf()
    // meaningless.
    ASSERT_NE(pFirst->currentSpriteInfo(), nullptr);
    ASSERT_EQ(recordsOf(pFirst).size(), 1u);
    EXPECT_TRUE(recordsOf(pSecond).empty()) << "only the field's first marked container";
    ASSERT_EQ(recordsOf(pAlone).size(), 1u);
    // Refers into the current record list, so it is used up before the next updateFrame().
    const TWorldMapDrawRecord& shown = *recordsOf(pFirst).front();
    // 32 × (100 + 7) = 3424, less the container's shift of 4, gives 3420: the highlight moves with
    // the picture and not with the field.
    EXPECT_EQ(shown.m_ViewX, 32 * 107 - 4);
    EXPECT_EQ(shown.m_ViewY, 32 * 107 - 4);
    EXPECT_EQ(shown.m_Highlight, 0);
    // An effect: after every object of the floor, the top object included.
    const auto& records = *provider.drawRecords();
    // The index of a record, by pointer difference. This works only for pointers into this same
    // vector.
    const auto position = [&](const TWorldMapDrawRecord* pRecord) { return pRecord - records.data(); };
    for (const auto& r : records) {
        const auto* pProbe = dynamic_cast<const TProbeSpriteInfo*>(r.m_pSpriteInfo.get());
        if (pProbe && pProbe->m_Name == QLatin1String("top"))
            EXPECT_LT(position(&r), position(&shown));
    }

    // Neither fields nor effects change from here on, so the option alone has to account for the
    // missing highlights.
    pOptions->setBoolOption(orvan::config::EClientOption::gameWindowShowLootHighlighting, false);
    provider.updateFrame();
    EXPECT_TRUE(recordsOf(pFirst).empty());
    EXPECT_TRUE(recordsOf(pAlone).empty());
}

} // namespace
