/*
 * Checks how createAppearanceType turns a protobuf appearance into a TAppearanceType: flags,
 * narrowed values, frame group layouts, market data and merged NPC offers. Most tests fill a
 * message, convert it through build() and read the accessors back. The NPC tests also depend on
 * the special ids held outside the tests, which their fixture replaces and later restores. A few
 * tests skip the conversion and exercise TAppearanceType, the creature placeholder and
 * TUpgradeableAppearanceType directly.
 */
#include "appearances/appearancetype.h"

#include "appearancestestsupport.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

namespace orvan::appearances {
namespace {

using namespace test;
namespace ps = ::orvan::protobuf::shared;

// Makes new metadata on each call, so types built here do not share a metadata manager.
TAppearanceType build(const pa::Appearance& appearance, EAppearanceKind kind = EAppearanceKind::Object)
{
    return createAppearanceType(kind, appearance, makeMetadata());
}

// Sets one field of the flags by name: a bool to the given value, a message
// field present (empty).
pa::Appearance withFlag(const char* field, bool value = true)
{
    // The flags are reached through protobuf reflection, which lets a table of field names drive
    // the test. MutableMessage creates the submessage and thereby marks it present. Only bool and
    // singular message fields fit the two branches, so a new table row must name one of these.
    pa::Appearance appearance = simpleAppearance(500);
    auto* pFlags = appearance.mutable_flags();
    const auto* pField = pFlags->GetDescriptor()->FindFieldByName(field);
    EXPECT_NE(pField, nullptr) << field;
    if (pField->type() == google::protobuf::FieldDescriptor::TYPE_BOOL)
        pFlags->GetReflection()->SetBool(pFlags, pField, value);
    else
        pFlags->GetReflection()->MutableMessage(pFlags, pField);
    return appearance;
}

TEST(AppearanceType, EachFlagComesFromItsField)
{
    using Accessor = bool (TAppearanceType::*)() const;
    struct Case
    {
        const char* field;
        Accessor accessor;
    };
    // Related flags do not imply each other: with only player_corpse set isCorpse must stay false,
    // and with only write_once set isWritable must. The single shared accessor is isExpire, which
    // both expire and clockexpire turn on.
    const Case cases[] = {
        {"bank", &TAppearanceType::isBank},
        {"clip", &TAppearanceType::isClip},
        {"bottom", &TAppearanceType::isBottom},
        {"top", &TAppearanceType::isTop},
        {"container", &TAppearanceType::isContainer},
        {"cumulative", &TAppearanceType::isCumulative},
        {"forceuse", &TAppearanceType::isForceUse},
        {"multiuse", &TAppearanceType::isMultiUse},
        {"write", &TAppearanceType::isWritable},
        {"write_once", &TAppearanceType::isWritableOnce},
        {"reportable", &TAppearanceType::isReportable},
        {"wrap", &TAppearanceType::isWrappable},
        {"unwrap", &TAppearanceType::isUnwrappable},
        {"topeffect", &TAppearanceType::isTopEffect},
        {"corpse", &TAppearanceType::isCorpse},
        {"player_corpse", &TAppearanceType::isPlayerCorpse},
        {"liquidpool", &TAppearanceType::isLiquidPool},
        {"liquidcontainer", &TAppearanceType::isLiquidContainer},
        {"unpass", &TAppearanceType::isUnpassable},
        {"unmove", &TAppearanceType::isUnmovable},
        {"unsight", &TAppearanceType::isUnsight},
        {"avoid", &TAppearanceType::isAvoid},
        {"no_movement_animation", &TAppearanceType::hasNoMovementAnimation},
        {"take", &TAppearanceType::isTakeable},
        {"hang", &TAppearanceType::isHangable},
        {"ammo", &TAppearanceType::isAmmo},
        {"rotate", &TAppearanceType::isRotatable},
        {"dont_hide", &TAppearanceType::isDontHide},
        {"translucent", &TAppearanceType::isTranslucent},
        {"lying_object", &TAppearanceType::isLyingObject},
        {"fullbank", &TAppearanceType::isFullBank},
        {"ignore_look", &TAppearanceType::isIgnoreLook},
        {"usable", &TAppearanceType::isUsable},
        {"show_off_socket", &TAppearanceType::isShowOffSocket},
        {"wearout", &TAppearanceType::isWearout},
        {"expire", &TAppearanceType::isExpire},
        {"clockexpire", &TAppearanceType::isExpire},
        {"expirestop", &TAppearanceType::isExpireStop},
        {"reverse_addons_east", &TAppearanceType::isReverseAddonsEast},
        {"reverse_addons_west", &TAppearanceType::isReverseAddonsWest},
        {"reverse_addons_north", &TAppearanceType::isReverseAddonsNorth},
        {"reverse_addons_south", &TAppearanceType::isReverseAddonsSouth},
        {"deco_item_kit", &TAppearanceType::isDecoItemKit},
    };
    // Every flag must follow its own field only: set one, check all.
    for (const auto& c : cases) {
        const TAppearanceType type = build(withFlag(c.field));
        for (const auto& other : cases) {
            // Comparing accessors instead of row positions handles the shared one: with
            // clockexpire set, the expire row also expects true, because both rows read isExpire.
            const bool expected = other.accessor == c.accessor;
            EXPECT_EQ((type.*other.accessor)(), expected) << "set " << c.field << ", read " << other.field;
        }
    }
    // Presence counts for the flags without a value of their own, even when
    // set to false; the others take their value.
    EXPECT_TRUE(build(withFlag("wrap", false)).isWrappable());
    EXPECT_TRUE(build(withFlag("unwrap", false)).isUnwrappable());
    EXPECT_TRUE(build(withFlag("deco_item_kit", false)).isDecoItemKit());
    EXPECT_FALSE(build(withFlag("cumulative", false)).isCumulative());
}

TEST(AppearanceType, ValuesFromTheFlags)
{
    // Ids are cut to their low 16 bits, so 0x12345 becomes 0x2345.
    pa::Appearance appearance = simpleAppearance(0x12345);
    // The two bytes are the UTF-8 form of U+00E9, so the name only matches if it is decoded as
    // UTF-8 and not as Latin-1.
    appearance.set_name("Lamp \xc3\xa9");
    appearance.set_description("bright");
    auto* pFlags = appearance.mutable_flags();
    // Several inputs are larger than what their accessor keeps, to show that values wrap and are
    // not clamped. The waypoints keep 16 bits, 70000 - 65536 = 4464. Brightness 263, elevation 300
    // and classification 259 keep 8 bits and give 7, 44 and 3.
    pFlags->mutable_bank()->set_waypoints(70000);
    pFlags->mutable_hook()->set_direction(ps::HOOK_TYPE_EAST);
    pFlags->mutable_light()->set_brightness(263);
    // Wraps to 206 in 8 bits. As 206 = 5 × 36 + 4 × 6 + 2, the digits 5, 4 and 2 give red, green
    // and blue. The automap color 5 has the digits 0, 0 and 5, hence pure blue.
    pFlags->mutable_light()->set_color(256 + 206);
    pFlags->mutable_height()->set_elevation(300);
    pFlags->mutable_shift()->set_x(4);
    // An unsigned field carrying a negative shift: 0xFFFFFFFE is -2 in two's complement.
    pFlags->mutable_shift()->set_y(0xFFFFFFFE);
    pFlags->mutable_automap()->set_color(5);
    pFlags->mutable_clothes()->set_slot(65536 + 9);
    pFlags->mutable_default_action()->set_action(ps::PLAYER_ACTION_OPEN);
    pFlags->mutable_upgradeclassification()->set_upgrade_classification(259);
    pFlags->mutable_changedtoexpire()->set_former_object_typeid(65536 + 77);
    pFlags->mutable_skillwheel_gem()->set_gem_quality_id(2);
    pFlags->mutable_skillwheel_gem()->set_vocation_id(3);

    const TAppearanceType type = build(appearance);
    EXPECT_EQ(type.id(), 0x2345);
    EXPECT_EQ(type.name(), QStringLiteral("Lamp \u00e9"));
    EXPECT_EQ(type.description(), QStringLiteral("bright"));
    EXPECT_EQ(type.bankWaypoints(), 70000 & 0xFFFF);
    EXPECT_EQ(type.hookDirection(), 2);
    EXPECT_EQ(type.lightBrightness(), 7);
    EXPECT_EQ(type.lightColor(), QColor(255, 204, 102)); // code 206: 5, 4, 2 steps of 51
    EXPECT_EQ(type.elevation(), 44);
    EXPECT_EQ(type.shiftX(), 4);
    EXPECT_EQ(type.shiftY(), -2);
    EXPECT_EQ(type.minimapColor(), QColor(0, 0, 255));
    EXPECT_EQ(type.clothesSlot(), std::optional<std::uint16_t>(9));
    EXPECT_EQ(type.defaultAction(), std::optional<std::int32_t>(3));
    EXPECT_EQ(type.upgradeClassification(), std::optional<std::uint8_t>(3));
    EXPECT_EQ(type.formerObjectType(), std::optional<std::uint16_t>(77));
    // changedtoexpire fills the former object only; the counterpart stays empty.
    EXPECT_FALSE(type.expireCounterpart());
    EXPECT_EQ(type.skillWheelGem(), (std::optional<std::pair<std::uint32_t, std::uint32_t>>({2, 3})));
    // Without a market or cyclopedia entry the category is None, which differs from the Unsorted
    // that MarketProperties expects.
    EXPECT_EQ(type.category(), EObjectCategory::None);

    // Absent fields must stay distinguishable from zero values: colors read as invalid and the
    // optionals as empty.
    const TAppearanceType bare = build(simpleAppearance(7));
    EXPECT_FALSE(bare.lightColor().isValid());
    EXPECT_FALSE(bare.minimapColor().isValid());
    EXPECT_FALSE(bare.clothesSlot() || bare.defaultAction() || bare.upgradeClassification() ||
                 bare.formerObjectType() || bare.skillWheelGem() || bare.cyclopediaType());
    EXPECT_TRUE(bare.name().isEmpty());
}

// The cases sit on both sides of each end of the range: 1100 and 1112 are kept as they are, while
// their neighbours 1099 and 1113 read as 0.
TEST(AppearanceType, LensHelpRange)
{
    const std::pair<std::uint32_t, std::int32_t> cases[] = {{1099, 0}, {1100, 1100}, {1112, 1112}, {1113, 0}};
    for (const auto& [value, expected] : cases) {
        pa::Appearance appearance = simpleAppearance(5);
        appearance.mutable_flags()->mutable_lenshelp()->set_id(value);
        EXPECT_EQ(build(appearance).lensHelpID(), expected) << value;
    }
}

TEST(AppearanceType, FrameGroups)
{
    const auto metadata = makeMetadata();
    {
        SCOPED_TRACE("an outfit with only a moving group");
        pa::Appearance outfit;
        outfit.set_id(128);
        addFrameGroup(outfit, pa::FIXED_FRAME_GROUP_OUTFIT_MOVING, 1, 1, 1, 1, {1000, 1001});
        const auto type = build(outfit, EAppearanceKind::Outfit);
        // The two stored groups are Moving and an Idle filled from it. Initial is not stored, and
        // asking for it yields Idle.
        ASSERT_EQ(type.frameGroups().size(), 2u);
        EXPECT_EQ(type.frameGroup(EFrameGroup::Idle), type.frameGroup(EFrameGroup::Moving));
        EXPECT_EQ(type.frameGroup(EFrameGroup::Initial), type.frameGroup(EFrameGroup::Idle));
        EXPECT_EQ(type.frameGroup(EFrameGroup::Idle).sprites().size(), 2u);
    }
    {
        SCOPED_TRACE("a group without a fixed group is the idle group");
        pa::Appearance object;
        object.set_id(100);
        // Built by hand because addFrameGroup always sets a fixed group. The four pattern sizes
        // must be set as well, since a pattern of 0 would be replaced by the fallback layout.
        object.add_frame_group()->mutable_sprite_info()->add_sprite_id(1000);
        object.mutable_frame_group(0)->mutable_sprite_info()->set_pattern_width(1);
        object.mutable_frame_group(0)->mutable_sprite_info()->set_pattern_height(1);
        object.mutable_frame_group(0)->mutable_sprite_info()->set_pattern_depth(1);
        object.mutable_frame_group(0)->mutable_sprite_info()->set_layers(1);
        const auto type = build(object);
        ASSERT_EQ(type.frameGroups().size(), 1u);
        EXPECT_EQ(type.frameGroups().begin()->first, EFrameGroup::Idle);
        // Only Idle is stored, so this lookup of Initial also shows the step from Initial to Idle.
        EXPECT_EQ(type.frameGroup(EFrameGroup::Initial).sprites()[0]->m_SpriteID, 1000u);
    }
    {
        SCOPED_TRACE("no frame group: the fallback under key 0");
        pa::Appearance object;
        object.set_id(100);
        const auto type = build(object);
        EXPECT_EQ(type.frameGroup(EFrameGroup::Initial), TAppearanceTypeSpritesInfo::fallback());
        // With no group in the message the type still reads as opaque, whereas a group rejected
        // for its pattern makes it not opaque, as PatternThatDoesNotFitGetsTheFallback checks.
        EXPECT_TRUE(type.isOpaque());
        // The substitution works in one direction only: Initial may resolve to Idle, but a missing
        // Idle throws even though Initial is present. The try block is used instead of
        // EXPECT_THROW so that the message text can be checked too.
        try {
            type.frameGroup(EFrameGroup::Idle);
            ADD_FAILURE() << "no throw";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "invalid frame group requested");
        }
    }
    {
        SCOPED_TRACE("a later group with the same key replaces the earlier");
        pa::Appearance object;
        object.set_id(100);
        addFrameGroup(object, pa::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, {1000});
        addFrameGroup(object, pa::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, {1001});
        EXPECT_EQ(build(object).frameGroup(EFrameGroup::Initial).sprites()[0]->m_SpriteID, 1001u);
    }
}

TEST(AppearanceType, SharedLayoutsOfCopiesAndChanges)
{
    pa::Appearance object;
    object.set_id(100);
    addFrameGroup(object, pa::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, {1000});
    // Declared outside the inner scope so that it outlives both the type and its copy.
    std::shared_ptr<const TAppearanceTypeSpritesInfo> pKept;
    {
        const auto type = build(object);
        TAppearanceType copy = type;
        pKept = type.frameGroupLayout(EFrameGroup::Initial);
        // Compares addresses, not contents: equal but separately allocated layouts would fail
        // here.
        EXPECT_EQ(copy.frameGroupLayout(EFrameGroup::Initial).get(), pKept.get()) << "copies share their layouts";
        EXPECT_EQ(type.frameGroupLayout(EFrameGroup::Initial).get(), pKept.get());

        // A change to a copy leaves the original and what was handed out.
        copy.addFrameGroup(EFrameGroup::Initial, TAppearanceTypeSpritesInfo());
        // A default layout has no sprites, so an empty list shows that the copy took the new
        // layout, while the original still has sprite 1000.
        EXPECT_TRUE(copy.frameGroup(EFrameGroup::Initial).sprites().empty());
        EXPECT_EQ(type.frameGroup(EFrameGroup::Initial).sprites()[0]->m_SpriteID, 1000u);
        // The shared-pointer accessor throws for a missing group just as frameGroup does, and does
        // not return null. A default-constructed type has no groups, so there even Initial throws.
        EXPECT_THROW(type.frameGroupLayout(EFrameGroup::Moving), std::invalid_argument);
    }
    // A layout handed out stays valid after its type is gone.
    ASSERT_EQ(pKept->sprites().size(), 1u);
    EXPECT_EQ(pKept->sprites()[0]->m_SpriteID, 1000u);
    EXPECT_THROW(TAppearanceType().frameGroupLayout(EFrameGroup::Initial), std::invalid_argument);
}

TEST(AppearanceType, PatternThatDoesNotFitGetsTheFallback)
{
    // One row per pattern: its four sizes, the sprite ids, and whether the layout must be replaced
    // by the fallback.
    struct Case
    {
        const char* why;
        std::uint32_t width, height, depth, layers;
        std::vector<std::uint32_t> ids;
        bool fallback;
    };
    // One phase needs width × height × depth × layers sprites, and the number of ids must be a
    // whole multiple of that. With a width of 2, four ids make two phases and are kept, while
    // three leave a remainder. No ids at all count as zero phases, so an empty 4 × 1 pattern is
    // kept.
    const Case cases[] = {
        {"3 sprites for a pattern of 2", 2, 1, 1, 1, {1000, 1001, 1002}, true},
        {"a pattern of 0", 0, 1, 1, 1, {1000}, true},
        {"no sprite_info at all", 0, 0, 0, 0, {}, true},
        {"2 phases of 2", 2, 1, 1, 1, {1000, 1001, 1002, 1003}, false},
        // 2^16 four times is 2^64: wrapped to 0 in plain 64-bit arithmetic.
        {"a product beyond 64 bits", 65536, 65536, 65536, 65536, {}, true},
        // 11 × 998724481 × 3358236963 is 1 modulo 2^64: wrapped, it would fit.
        {"a product that wraps to 1", 11, 998724481U, 3358236963U, 1, {1000, 1001, 1002}, true},
        {"no sprites in a small pattern", 4, 1, 1, 1, {}, false},
        // No sprites would fit it, but every reader walking its directions
        // would take billions of steps.
        {"a pattern far wider than any drawing", 4'000'000'000U, 1, 1, 1, {}, true},
    };
    for (const auto& c : cases) {
        pa::Appearance appearance;
        appearance.set_id(100);
        auto* pGroup = addFrameGroup(appearance, pa::FIXED_FRAME_GROUP_OBJECT_INITIAL, c.width, c.height, c.depth,
                                     c.layers, c.ids);
        pGroup->mutable_sprite_info()->set_is_opaque(true);
        // addFrameGroup always creates the sprite_info, so the row that tests its absence has to
        // remove it again. The row with a pattern of 0 has height 1 and therefore keeps it.
        if (c.width == 0 && c.height == 0)
            pGroup->clear_sprite_info();
        const auto type = build(appearance);
        // Compared by value, so a layout that merely equals the fallback counts as one.
        const bool isFallback = type.frameGroup(EFrameGroup::Initial) == TAppearanceTypeSpritesInfo::fallback();
        EXPECT_EQ(isFallback, c.fallback) << c.why;
        // The type is opaque only when every stored layout is.
        EXPECT_EQ(type.isOpaque(), !c.fallback) << c.why;
    }
}

TEST(AppearanceType, MarketProperties)
{
    {
        SCOPED_TRACE("market of the type itself");
        pa::Appearance appearance = simpleAppearance(700);
        auto* pMarket = appearance.mutable_flags()->mutable_market();
        // The market entry counts only if it names the appearance's own id; here both are 700.
        pMarket->set_trade_as_object_id(700);
        // Cut to 16 bits like the appearance id, which leaves 701.
        pMarket->set_show_as_object_id(65536 + 701);
        pMarket->set_minimum_level(20);
        // Vocations come out as numbers in the order they were added, druid as 4 and none as 0,
        // without sorting.
        pMarket->add_restrict_to_vocation(ps::VOCATION_DRUID);
        pMarket->add_restrict_to_vocation(ps::VOCATION_NONE);
        const auto type = build(appearance);
        const auto pProperties = type.marketProperties();
        ASSERT_TRUE(pProperties);
        EXPECT_EQ(pProperties->m_Name, QStringLiteral("dummy_unknown")); // untranslated text id
        EXPECT_EQ(pProperties->m_Category, EObjectCategory::Armors);     // absent reads as the first value
        EXPECT_EQ(type.category(), EObjectCategory::Armors);
        EXPECT_EQ(pProperties->m_ShowAsObjectID, 701);
        EXPECT_EQ(pProperties->m_MinimumLevel, 20);
        EXPECT_EQ(pProperties->m_Vocations, (std::vector<std::uint8_t>{4, 0}));
    }
    {
        SCOPED_TRACE("market naming another id, on a cyclopedia item");
        pa::Appearance appearance = simpleAppearance(700);
        appearance.set_name("Shield");
        appearance.mutable_flags()->mutable_market()->set_trade_as_object_id(701);
        appearance.mutable_flags()->mutable_market()->set_category(ps::ITEM_CATEGORY_SHIELDS);
        appearance.mutable_flags()->mutable_cyclopediaitem()->set_cyclopedia_type(700);
        const auto type = build(appearance);
        EXPECT_FALSE(type.marketProperties());
        // The entry trades as 701 while the type is 700, so its shields category is not taken over
        // either.
        EXPECT_EQ(type.category(), EObjectCategory::Unsorted);
        EXPECT_EQ(type.cyclopediaType(), std::optional<std::uint16_t>(700));
    }
    for (const auto vocation : {ps::VOCATION_PROMOTED, ps::VOCATION_ANY}) {
        pa::Appearance appearance = simpleAppearance(700);
        appearance.mutable_flags()->mutable_market()->set_trade_as_object_id(700);
        appearance.mutable_flags()->mutable_market()->add_restrict_to_vocation(vocation);
        // A restriction to one of these vocations is not skipped: it makes the whole conversion
        // throw, so no type is produced.
        try {
            build(appearance);
            ADD_FAILURE() << "vocation " << vocation << " accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "unhandled enum value");
        }
    }
}

// Fixes which object id means gold, because the merging of offers depends on it.
class NpcOffers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must be read before the replacement below. GoogleTest runs TearDown even when an ASSERT
        // ends the test body early, so the saved ids come back in that case too.
        m_Saved = specialMeaningAppearanceIDs();
        TSpecialMeaningAppearanceIDs ids;
        ids.m_GoldCoinID = 130;
        setSpecialMeaningAppearanceIDs(ids);
    }
    void TearDown() override { setSpecialMeaningAppearanceIDs(m_Saved); }

    // Adds one offer without a currency, which stands for gold. The returned pointer belongs to
    // the appearance and lets the caller add a currency to that offer.
    static pa::AppearanceFlagNPC* offer(pa::Appearance& appearance, const char* npc, const char* location,
                                        std::uint32_t sale, std::uint32_t buy)
    {
        auto* pOffer = appearance.mutable_flags()->add_npcsaledata();
        pOffer->set_name(npc);
        pOffer->set_location(location);
        pOffer->set_sale_price(sale);
        pOffer->set_buy_price(buy);
        return pOffer;
    }

    TSpecialMeaningAppearanceIDs m_Saved;
};

// Offers merge when both name and currency agree, and the results keep the order in which each
// pair first appeared. The ten offers become five entries: Ysolde in gold, Mirelle in gold, in
// object 131 and in tokens, and the lower-case mirelle.
TEST_F(NpcOffers, OffersOfOneNpcAndCurrencyMerge)
{
    pa::Appearance appearance = simpleAppearance(800);
    offer(appearance, "Ysolde", "B", 0, 5);
    offer(appearance, "Ysolde", "A", 9, 7);
    offer(appearance, "Ysolde", "B", 4, 0); // a known location is not repeated
    offer(appearance, "Mirelle", "C", 4, 1);
    offer(appearance, "Mirelle", "C", 9, 1);
    // Paid in gold: the same as no currency.
    offer(appearance, "Mirelle", "D", 0, 0)->set_currency_object_type_id(130);
    offer(appearance, "Mirelle", "E", 1, 1)->set_currency_object_type_id(131);
    offer(appearance, "Mirelle", "F", 1, 1)->set_currency_quest_flag_display_name("tokens");
    offer(appearance, "Mirelle", "G", 2, 2)->set_currency_quest_flag_display_name("tokens");
    offer(appearance, "mirelle", "H", 1, 1);

    const auto pOffers = build(appearance).npcTradeData();
    ASSERT_TRUE(pOffers);
    ASSERT_EQ(pOffers->size(), 5u);
    const auto& ysolde = (*pOffers)[0];
    // Locations are sorted: B was added first but comes after A.
    EXPECT_EQ(ysolde.m_Locations, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // The highest buy price wins: 5, 7 and 0 give 7. For the sale price the lowest wins, but 0
    // means no price and is passed over.
    EXPECT_EQ(ysolde.m_BuyPrice, 7u);
    EXPECT_EQ(ysolde.m_SalePrice, 4u) << "0 then 9 gives 9, then 9 and 4 give 4";
    const auto& mirelle = (*pOffers)[1];
    EXPECT_EQ(mirelle.m_Locations, (QStringList{QStringLiteral("C"), QStringLiteral("D")}));
    // From 4, 9 and the 0 of the offer paid with object 130, which the fixture declares to be
    // gold; that offer also contributes location D.
    EXPECT_EQ(mirelle.m_SalePrice, 4u);
    EXPECT_FALSE(mirelle.m_Currency);
    // The explicit 16-bit type selects the object id form of the currency, as opposed to the text
    // form on the next line.
    EXPECT_EQ((*pOffers)[2].m_Currency, std::optional<TNpcTradeCurrency>(std::uint16_t{131}));
    EXPECT_EQ((*pOffers)[3].m_Currency, std::optional<TNpcTradeCurrency>(QStringLiteral("tokens")));
    EXPECT_EQ((*pOffers)[3].m_Locations, (QStringList{QStringLiteral("F"), QStringLiteral("G")}));
    // Names are compared with case, so this offer is not merged into Mirelle's gold entry.
    EXPECT_EQ((*pOffers)[4].m_NpcName, QStringLiteral("mirelle"));
}

TEST_F(NpcOffers, CurrencyEquality)
{
    using C = std::optional<TNpcTradeCurrency>;
    // Object id 0 counts as having no currency.
    EXPECT_TRUE(TNpcTradeData::isSameCurrency(C(), C(std::uint16_t{0})));
    EXPECT_FALSE(TNpcTradeData::isSameCurrency(C(), C(QString())));
    // An id and a text are different kinds of currency and are not converted: 1 and "1" do not
    // match.
    EXPECT_FALSE(TNpcTradeData::isSameCurrency(C(std::uint16_t{1}), C(QStringLiteral("1"))));
    EXPECT_TRUE(TNpcTradeData::isSameCurrency(C(QStringLiteral("x")), C(QStringLiteral("x"))));
}

TEST(AppearanceType, FinalizeAndPlaceholder)
{
    TAppearanceType type(5, EAppearanceKind::Outfit);
    type.addFrameGroup(EFrameGroup::Moving, TAppearanceTypeSpritesInfo::fallback());
    // finalize fills the missing Idle from Moving, as the conversion of an outfit does, and moves
    // the content out. The source is left with id 0 and no groups, so it must not be used as the
    // finished type afterwards.
    const TAppearanceType done = type.finalize();
    EXPECT_EQ(done.id(), 5);
    EXPECT_EQ(done.frameGroup(EFrameGroup::Idle), TAppearanceTypeSpritesInfo::fallback());
    EXPECT_EQ(type.id(), 0);
    EXPECT_TRUE(type.frameGroups().empty());

    const TAppearanceType& placeholder = creaturePlaceholderAppearanceType();
    EXPECT_EQ(placeholder.id(), 99);
    EXPECT_EQ(placeholder.kind(), EAppearanceKind::Outfit);
    // The placeholder stores three groups, each a default layout without sprites, so code that
    // walks its sprites finds nothing to draw.
    ASSERT_EQ(placeholder.frameGroups().size(), 3u);
    for (const auto& [group, layout] : placeholder.frameGroups()) {
        EXPECT_EQ(layout, TAppearanceTypeSpritesInfo()) << static_cast<int>(group);
        EXPECT_TRUE(layout.sprites().empty());
    }
}

// Identity consists of id, kind and tier, and each unequal pair below differs in just one of them.
TEST(AppearanceType, UpgradeableIdentity)
{
    const auto make = [](TAppearanceType::ID id, EAppearanceKind kind, std::optional<std::uint8_t> tier) {
        return TUpgradeableAppearanceType{TAppearanceType(id, kind), tier};
    };
    EXPECT_EQ(make(1, EAppearanceKind::Object, std::nullopt), make(1, EAppearanceKind::Object, std::nullopt));
    EXPECT_EQ(make(1, EAppearanceKind::Object, 2), make(1, EAppearanceKind::Object, 2));
    // Tier 0 is a tier of its own and not the same as having none.
    EXPECT_NE(make(1, EAppearanceKind::Object, 0), make(1, EAppearanceKind::Object, std::nullopt));
    EXPECT_NE(make(1, EAppearanceKind::Object, 2), make(1, EAppearanceKind::Outfit, 2));
    EXPECT_NE(make(1, EAppearanceKind::Object, 2), make(2, EAppearanceKind::Object, 2));
}

// The same message is changed step by step and converted again after each change, so that each
// condition is seen missing once while the other holds.
TEST(AppearanceType, StowableIsCumulativeOnTheMarket)
{
    pa::Appearance appearance = simpleAppearance(900);
    appearance.mutable_flags()->set_cumulative(true);
    EXPECT_FALSE(build(appearance).isStowable());
    // The id has to be the appearance's own, 900, for the market entry to count.
    appearance.mutable_flags()->mutable_market()->set_trade_as_object_id(900);
    EXPECT_TRUE(build(appearance).isStowable());
    // The market entry is still there, so it alone is shown not to be enough.
    appearance.mutable_flags()->set_cumulative(false);
    EXPECT_FALSE(build(appearance).isStowable());
}

} // namespace
} // namespace orvan::appearances
