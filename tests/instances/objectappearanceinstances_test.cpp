// The instance base and the object variants: ids, sequences, draw records,
// the patterns each variant computes, the countdown of expiring objects,
// their texts and the object identifiers.
#include "animation/animator.h"
#include "instances/effectinstances.h"
#include "instances/objectappearanceinstances.h"
#include "support/appearancetypebuilder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <stdexcept>
#include <vector>

namespace orvan::appearances {
namespace {

using test::TAppearanceTypeBuilder;

// The pattern position an instance shows, read back from its first sprite.
struct TPattern
{
    // Column, row and depth of the pattern cell, each counted from 0.
    std::uint32_t x, y, z;
    bool operator==(const TPattern& other) const { return x == other.x && y == other.y && z == other.z; }
};

// Lets the test framework print a readable position on failure. It has to stay in the namespace of
// TPattern to be found there.
std::ostream& operator<<(std::ostream& stream, const TPattern& pattern)
{
    return stream << "(" << pattern.x << ", " << pattern.y << ", " << pattern.z << ")";
}

// Types of one still phase whose sprite ids start at 1001: the id tells the
// position.
TPattern patternOf(const TAppearanceInstance& instance)
{
    // Gives null unless the instance shows a sprite from a spritesheet, so the helper only suits
    // such instances.
    const auto* pInfo = dynamic_cast<const TSpritesheetAppearanceInstanceSpriteInfo*>(instance.firstSpriteInfo().get());
    const TAppearanceTypeSpritesInfo& layout = *instance.spriteSequence()->layout();
    const std::uint32_t index = pInfo->spriteId() - 1001;
    const std::uint32_t w = layout.patternWidth();
    const std::uint32_t h = layout.patternHeight();
    // Undoes the numbering in which x runs fastest, then y, then z. With a 4 × 4 pattern, sprite
    // 1026 has index 25 and gives {1, 2, 1}.
    return {index % w, (index / w) % h, index / w / h};
}

TAppearanceType objectType(std::uint16_t id, std::uint32_t width, std::uint32_t height, std::uint32_t depth = 1)
{
    // Sprite ids run without gaps from 1001 up, which patternOf relies on to turn an id back into
    // a cell.
    return TAppearanceTypeBuilder(EAppearanceKind::Object, id).pattern(width, height, depth).firstSprite(1001).build();
}

TEST(AppearanceInstance, IdsComeFromOneCounter)
{
    const TAppearanceType type = objectType(100, 1, 1);
    TAppearanceInstance first(type, {});
    TAppearanceInstance second(type, {});
    // Not an exact value, because other tests in the same process may already have drawn ids from
    // the counter.
    EXPECT_GE(first.instanceId(), 1u);
    // Holds only while nothing else creates an instance between the two lines.
    EXPECT_EQ(second.instanceId(), first.instanceId() + 1);
}

TEST(AppearanceInstance, SequenceOverGroupZeroOrTheIdleGroup)
{
    const TAppearanceType outfit = TAppearanceTypeBuilder(EAppearanceKind::Outfit, 300).pattern(4, 1).build();
    TAppearanceInstance instance(outfit, {});
    // An outfit has no plain group 0 meaning of its own here; its instance starts out on the
    // layout of the idle group.
    EXPECT_EQ(*instance.spriteSequence()->layout(), outfit.frameGroup(EFrameGroup::Idle));
    EXPECT_TRUE(instance.currentSpriteInfo());

    // An object whose data names nothing but a moving group.
    const TAppearanceType movingOnly =
        TAppearanceTypeBuilder(EAppearanceKind::Object, 101).group(EFrameGroup::Moving).build();
    // The constructor refuses a type that offers no group to start with, rather than leaving the
    // instance without a sequence.
    EXPECT_THROW(TAppearanceInstance(movingOnly, {}), std::invalid_argument);
}

TEST(AppearanceInstance, DrawRecordCarriesShiftAndElevation)
{
    TAppearanceTypeBuilder builder(EAppearanceKind::Object, 102);
    builder.flags().mutable_shift()->set_x(2);
    builder.flags().mutable_shift()->set_y(3);
    const TAppearanceType type = builder.build();
    TPatternObjectAppearanceInstance instance(type, {5, 6, 7}, {});
    instance.setElevation(8);
    std::vector<TAppearanceInstanceDrawInfo> records;
    instance.appendDrawInfos({5, 6, 7}, records);
    ASSERT_EQ(records.size(), 1u);
    // Compares addresses: the record points to the caller's type, so the type has to outlive both
    // the instance and its records.
    EXPECT_EQ(records[0].m_pAppearanceType, &type);
    EXPECT_EQ(records[0].m_pSpriteInfo, instance.currentSpriteInfo());
    // Shift and elevation travel together in one extent: x and y from the type's flags, the third
    // value from setElevation.
    EXPECT_EQ(records[0].m_FirstExtent, worldmap::TWorldMapSubfieldExtent(2, 3, 8));
    // The elevation moves the picture along both axes on top of the shift: -(2 + 8) = -10 and -(3
    // + 8) = -11.
    EXPECT_EQ(records[0].getDrawOffset().second, worldmap::TWorldMapSubfieldExtent(-10, -11, 0));
    EXPECT_EQ(records[0].m_DrawnPart, 0);
    EXPECT_EQ(records[0].m_PartOfCreature, 0);
}

TEST(ObjectVariants, PatternFollowsTheMapPosition)
{
    const TAppearanceType type = objectType(103, 4, 4, 1);
    // 1001 mod 4 is 1 and 1002 mod 4 is 2. The pattern is one deep, so floor 7 still gives 0.
    EXPECT_EQ(patternOf(TPatternObjectAppearanceInstance(type, {1001, 1002, 7}, {})), (TPattern{1, 2, 0}));
    // Components are taken as unsigned: -1 is 2^32 − 1, which is 3 mod 4.
    EXPECT_EQ(patternOf(TPatternObjectAppearanceInstance(type, {-1, -2, 7}, {})), (TPattern{3, 2, 0}));
    // The floor picks the depth: 7 mod 3 is 1.
    const TAppearanceType deep = objectType(104, 4, 4, 3);
    // The same x and y as the first case, so only the depth differs.
    EXPECT_EQ(patternOf(TPatternObjectAppearanceInstance(deep, {1001, 1002, 7}, {})), (TPattern{1, 2, 1}));
}

TEST(ObjectVariants, CumulativeStackSizes)
{
    struct TCase
    {
        std::uint8_t m_Count;
        TPattern m_Pattern;
    };
    const TAppearanceType stack = objectType(104, 4, 2);
    // Counts 1 to 4 have a cell each; after that a cell covers a range: 5 to 9, 10 to 24, 25 to
    // 49, and 50 upwards. The cases sit on both ends of these ranges.
    const std::vector<TCase> cases{{0, {0, 0, 0}},  {1, {0, 0, 0}},  {2, {1, 0, 0}},  {3, {2, 0, 0}},  {4, {3, 0, 0}},
                                   {5, {0, 1, 0}},  {9, {0, 1, 0}},  {10, {1, 1, 0}}, {24, {1, 1, 0}}, {25, {2, 1, 0}},
                                   {49, {2, 1, 0}}, {50, {3, 1, 0}}, {255, {3, 1, 0}}};
    for (const TCase& c : cases) {
        TCumulativeObjectAppearanceInstance instance(stack, 0, {});
        // For 0 the setter is skipped, so that case checks the state of a new instance, which
        // shows the first cell.
        if (c.m_Count != 0)
            instance.setCount(c.m_Count);
        EXPECT_EQ(patternOf(instance), c.m_Pattern) << int(c.m_Count);
        // The count is kept exactly, even though many counts share one picture.
        EXPECT_EQ(instance.count(), c.m_Count);
    }
    const TAppearanceType single = objectType(105, 1, 1);
    // A type with a single cell has no pictures to tell sizes apart, so each of these counts must
    // give index 0 and not run past the pattern.
    for (const std::uint8_t count : {0, 2, 50, 255})
        EXPECT_EQ(TCumulativeObjectAppearanceInstance::countPattern(single, count), 0u) << int(count);
}

TEST(ObjectVariants, LiquidColourCells)
{
    struct TCase
    {
        // A plain number instead of the enumeration, so that the table can hold values that name
        // no liquid.
        std::uint8_t m_Liquid;
        std::uint32_t m_Width;
        TPattern m_Pattern;
    };
    // Every liquid type 0 to 18 by its cell, then values past the last type.
    const std::vector<TCase> cases{
        {0, 4, {0, 0, 0}},  {1, 4, {1, 0, 0}},   {2, 4, {3, 1, 0}},  {3, 4, {3, 0, 0}},  {4, 4, {3, 0, 0}},
        {5, 4, {2, 0, 0}},  {6, 4, {0, 1, 0}},   {7, 4, {3, 0, 0}},  {8, 4, {1, 1, 0}},  {9, 4, {2, 1, 0}},
        {10, 4, {3, 1, 0}}, {11, 4, {2, 0, 0}},  {12, 4, {1, 1, 0}}, {13, 4, {3, 0, 0}}, {14, 4, {1, 1, 0}},
        {15, 4, {2, 1, 0}}, {16, 4, {3, 0, 0}},  {17, 4, {3, 0, 0}}, {18, 4, {0, 2, 0}}, {19, 4, {1, 0, 0}},
        {25, 4, {1, 0, 0}}, {255, 4, {1, 0, 0}}, {10, 2, {1, 1, 0}},
    };
    for (const TCase& c : cases) {
        // Three rows are needed because liquid 18 lies in row 2.
        const TAppearanceType type = objectType(106, c.m_Width, 3);
        TLiquidObjectAppearanceInstance instance(type, static_cast<ELiquidType>(c.m_Liquid), {});
        EXPECT_EQ(patternOf(instance), c.m_Pattern) << int(c.m_Liquid) << " width " << c.m_Width;
    }
}

TEST(ObjectVariants, HookDirectionIsHeldBelowThePatternWidth)
{
    const TAppearanceType two = objectType(107, 2, 1);
    const TAppearanceType three = objectType(108, 3, 1);
    THangableObjectAppearanceInstance onTwo(two, {});
    // Without a direction set, the object shows the first column.
    EXPECT_EQ(patternOf(onTwo), (TPattern{0, 0, 0}));
    onTwo.setHookDirection(2);
    // Direction 2 is past the last column of a pattern two wide and is held at 1. Wrapping around
    // would give 0, the picture for no hook.
    EXPECT_EQ(patternOf(onTwo), (TPattern{1, 0, 0}));
    // Only the picture is limited; the direction itself is stored as it was set.
    EXPECT_EQ(onTwo.hookDirection(), 2);
    THangableObjectAppearanceInstance onThree(three, {});
    onThree.setHookDirection(2);
    EXPECT_EQ(patternOf(onThree), (TPattern{2, 0, 0}));
}

TEST(ObjectVariants, ExpireCountdown)
{
    const TAppearanceType type = objectType(109, 1, 1);
    // The countdown starts from the animation time passed in, here 10000, not from 0.
    TExpireObjectAppearanceInstance instance(type, std::chrono::milliseconds(500), false, false, {10000});
    EXPECT_EQ(instance.lastCountdownTime(), 10000);
    // Only 999 ms have passed. Below a full second nothing is taken off, and the time is not lost,
    // as the next update counts from 10000 again.
    EXPECT_FALSE(instance.updateAnimation(10999));
    EXPECT_EQ(instance.remainingLifetime().count(), 500);
    // 1200 elapsed from 500 left: held at 0.
    EXPECT_TRUE(instance.updateAnimation(11200));
    EXPECT_EQ(instance.remainingLifetime().count(), 0);
    // Moves to the time of the update that counted, from which the next second is measured.
    EXPECT_EQ(instance.lastCountdownTime(), 11200);
    // At 0 there is nothing left to take off, so no change is reported although far more than a
    // second has gone by.
    EXPECT_FALSE(instance.updateAnimation(20000));
    EXPECT_EQ(instance.remainingLifetime().count(), 0);

    TExpireObjectAppearanceInstance steps(type, std::chrono::milliseconds(90000), false, false, {0});
    EXPECT_TRUE(steps.updateAnimation(1000));
    EXPECT_EQ(steps.remainingLifetime().count(), 89000);
    // 999 ms since the update at 1000, so this one is skipped.
    EXPECT_FALSE(steps.updateAnimation(1999));
    EXPECT_TRUE(steps.updateAnimation(3500));
    // The update at 3500 takes off everything since 1000, not just the whole seconds: 89000 - 2500
    // = 86500.
    EXPECT_EQ(steps.remainingLifetime().count(), 86500);

    // The second flag stops the countdown, so even 100 seconds change nothing and report nothing.
    TExpireObjectAppearanceInstance stopped(type, std::chrono::milliseconds(90000), false, true, {0});
    EXPECT_FALSE(stopped.updateAnimation(100000));
    EXPECT_EQ(stopped.remainingLifetime().count(), 90000);
}

TEST(ObjectVariants, WearoutCountText)
{
    // The character U+009C, with which Qt separates the longer from the shorter variants of one
    // text, so that a view can pick the one that fits.
    const QString separator = QString::fromUtf8("\xC2\x9C");
    const TAppearanceType type = objectType(110, 1, 1);
    // The long form groups the digits, while the short form stops at three digits and shows >999
    // for anything above.
    EXPECT_EQ(TWearoutObjectAppearanceInstance(type, 1234, false, {}).countText(false),
              QStringLiteral("1,234") + separator + QStringLiteral(">999"));
    // The largest count that still fits the short form, so both variants are equal.
    EXPECT_EQ(TWearoutObjectAppearanceInstance(type, 999, false, {}).countText(false),
              QStringLiteral("999") + separator + QStringLiteral("999"));
    // The flag given at construction hides the text; passing true to countText brings it back, as
    // the next check shows.
    EXPECT_EQ(TWearoutObjectAppearanceInstance(type, 1000, true, {}).countText(false), QString());
    EXPECT_EQ(TWearoutObjectAppearanceInstance(type, 1000, true, {}).countText(true),
              QStringLiteral("1,000") + separator + QStringLiteral(">999"));
}

// Translates every id to the id with its arguments, e.g. "id(%1,%2)".
class TArgumentTranslator : public QTranslator
{
public:
    // The translator last installed is asked first, so this one takes precedence for as long as
    // the object lives.
    TArgumentTranslator() { QCoreApplication::installTranslator(this); }
    ~TArgumentTranslator() override { QCoreApplication::removeTranslator(this); }
    // No translation file is loaded, so the base class would call itself empty.
    bool isEmpty() const override { return false; }
    // For texts looked up by id, Qt passes the id as the source text. The placeholders in the
    // result are filled in by the caller, which makes its arguments visible to the test.
    QString translate(const char*, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        const QString id = QString::fromUtf8(sourceText);
        if (id == QLatin1String("time_minutes_and_seconds_short"))
            return id + QStringLiteral("(%1,%2)");
        if (id == QLatin1String("time_second_short"))
            return id + QStringLiteral("(%1)");
        // A null string tells Qt that this translator has no answer, so other ids are looked up as
        // usual.
        return QString();
    }
};

TEST(ObjectVariants, ExpireRemainingTimeText)
{
    TArgumentTranslator translator;
    const QString separator = QString::fromUtf8("\xC2\x9C");
    const TAppearanceType type = objectType(111, 1, 1);
    // 65999 ms are cut to 65 seconds, which is 1 minute and 5 seconds. The translated form gets
    // the bare 5, the short form pads it to 05.
    EXPECT_EQ(TExpireObjectAppearanceInstance(type, std::chrono::milliseconds(65999), false, false, {})
                  .remainingTimeText(false),
              QStringLiteral("time_minutes_and_seconds_short(1,5)") + separator + QStringLiteral("1m05"));
    // Under a minute the text has seconds only, and less than a second left reads as 0 rather than
    // as nothing.
    EXPECT_EQ(TExpireObjectAppearanceInstance(type, std::chrono::milliseconds(999), false, false, {})
                  .remainingTimeText(false),
              QStringLiteral("time_second_short(0)") + separator + QStringLiteral("0s"));
    // With no lifetime left there is no text, even when it is asked for with true.
    EXPECT_EQ(
        TExpireObjectAppearanceInstance(type, std::chrono::milliseconds(0), false, false, {}).remainingTimeText(true),
        QString());
    // The first flag hides the time unless true is passed, as with the wear-out count.
    EXPECT_EQ(TExpireObjectAppearanceInstance(type, std::chrono::milliseconds(5000), true, false, {})
                  .remainingTimeText(false),
              QString());
    EXPECT_FALSE(TExpireObjectAppearanceInstance(type, std::chrono::milliseconds(5000), true, false, {})
                     .remainingTimeText(true)
                     .isEmpty());
}

TEST(ObjectVariants, IdentifiersNameWhatTheObjectShows)
{
    const TAppearanceType type = objectType(112, 4, 3);
    using TID = TObjectAppearanceInstanceTypeID;
    // Made ahead of the table, because the hook direction and the count are set after
    // construction.
    auto hangable = std::make_shared<THangableObjectAppearanceInstance>(type, TAnimationInfo{});
    hangable->setHookDirection(1);
    // Starts with a count of 0, so the 30 in the expected identifier can only come from setCount.
    auto cumulative = std::make_shared<TCumulativeObjectAppearanceInstance>(type, 0, TAnimationInfo{});
    cumulative->setCount(30);
    struct TCase
    {
        const char* m_Name;
        std::shared_ptr<TObjectAppearanceInstance> m_pInstance;
        TID m_Expected;
    };
    const std::vector<TCase> cases{
        {"plain",
         std::make_shared<TPatternObjectAppearanceInstance>(type, worldmap::TWorldMapCoordinate(1, 1, 7),
                                                            TAnimationInfo{}),
         TID::plain(112)},
        {"liquid", std::make_shared<TLiquidObjectAppearanceInstance>(type, ELiquidType::MILK, TAnimationInfo{}),
         TID::liquid(112, ELiquidType::MILK)},
        {"cumulative", cumulative, TID::cumulative(112, 30)},
        {"hangable", hangable, TID::hangable(112, 1)},
        {"upgradeable", std::make_shared<TUpgradeableObjectAppearanceInstance>(type, 3, TAnimationInfo{}),
         TID::upgradeable(112, 3)},
        {"kit without decoration", std::make_shared<TDecoItemKitAppearanceInstance>(type, 0, TAnimationInfo{}),
         TID::decorationKit(112, 0)},
        {"kit with decoration", std::make_shared<TDecoItemKitAppearanceInstance>(type, 4321, TAnimationInfo{}),
         TID::decorationKit(112, 4321)},
        {"wear-out is plain", std::make_shared<TWearoutObjectAppearanceInstance>(type, 5, false, TAnimationInfo{}),
         TID::plain(112)},
    };
    // Goes through the base pointer, so makeObjectIdentifier has to find out by itself which
    // variant it was given.
    for (const TCase& c : cases)
        EXPECT_TRUE(makeObjectIdentifier(c.m_pInstance) == c.m_Expected) << c.m_Name;
    // A kit without a decoration is identified by its own type. With one, the decoration's id
    // takes the place of the type id, so 112 no longer appears there.
    EXPECT_EQ(TID::decorationKit(112, 0).m_TypeID, 112);
    EXPECT_EQ(TID::decorationKit(112, 4321).m_TypeID, 4321);
    EXPECT_EQ(TID::decorationKit(112, 4321).m_DecorationObjectID, 4321);
    EXPECT_EQ(TID::hangable(112, 1).m_DetailKind, TID::Hangable);
    // Details that do not belong to the identifier's kind stay 0, so they cannot make two equal
    // objects differ.
    EXPECT_EQ(TID::cumulative(112, 30).m_LiquidType, 0);
}

TEST(ObjectVariants, ContainerAdvancesItselfAndItsEffect)
{
    // The container's own type has no animation, so a change reported below can only come from the
    // effect.
    const TAppearanceType still = objectType(113, 1, 1);
    const TAppearanceType effectType =
        TAppearanceTypeBuilder(EAppearanceKind::Effect, 252).phases({{100, 100}, {100, 100}}).build();
    auto pEffect = std::make_shared<TFieldEffectInstance>(effectType, worldmap::TWorldMapCoordinate(0, 0, 0), 0,
                                                          TAnimationInfo{0});
    TContainerObjectAppearanceInstance container(still, {EObjectCategory::Armors}, {}, true, 7, pEffect, {0});
    EXPECT_FALSE(container.updateAnimation(50));
    // The effect's second phase begins at 100, and the container passes that change on as its own.
    EXPECT_TRUE(container.updateAnimation(100));
    EXPECT_EQ(pEffect->spriteSequence()->animator()->phase(), 1);
    EXPECT_EQ(container.amount(), 7u);
    EXPECT_TRUE(container.hasAmount());
    EXPECT_EQ(container.lootCategories().count(EObjectCategory::Armors), 1u);

    // The effect is optional: with a null pointer only the container itself is advanced, and a
    // still type never changes.
    TContainerObjectAppearanceInstance bare(still, {}, {}, false, 0, nullptr, {0});
    EXPECT_FALSE(bare.updateAnimation(1000));
}

} // namespace
} // namespace orvan::appearances
