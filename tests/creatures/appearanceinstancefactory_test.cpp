// The instance factory on the generated small set: the rows and extensions
// that make objects, outfits, sockets and effects, the fallback for unknown
// ids, and the sheets the tracker asks for.
#include "animation/appearanceinstancespritesequence.h"
#include "creatures/appearanceinstancefactory.h"
#include "instances/appearanceinstancetracker.h"
#include "instances/effectinstances.h"
#include "instances/outfitappearanceinstance.h"
#include "instances/showoffsocketappearanceinstance.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "support/appearancetypebuilder.h"
#include "support/generatedappearances.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <thread>

namespace orvan::appearances {
namespace {

namespace pp = ::orvan::protobuf::protocol;
using creatures::ECreatureLookDirection;
using test::TGeneratedAppearances;

// False also covers a null pointer and an object outfit, so callers that need an outfit to exist
// must check that separately.
bool isCustomizable(const std::shared_ptr<TOutfitAppearanceInstance>& pOutfit)
{
    return std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(pOutfit) != nullptr;
}

// Each test gets a fresh factory and with it a fresh tracker, so instance counts start at zero,
// while the generated set is one shared instance. Tests must therefore not change the set.
class AppearanceInstanceFactory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes the test framework skip the test body, so no test runs with a
        // null factory.
        ASSERT_TRUE(set().error().isEmpty()) << set().error().toStdString();
        m_pFactory = std::make_shared<TAppearanceInstanceFactory>(set().manager());
    }

    static const TGeneratedAppearances& set() { return TGeneratedAppearances::instance(); }
    // A role resolves to a kind and an id, and the kind is dropped here. The caller has to pass
    // the id to a create method of the matching kind, since ids are looked up per kind.
    static TAppearanceType::ID idOf(const char* role) { return set().role(QString::fromLatin1(role)).second; }

    // The factory is held by a shared pointer so that a test can drop it before the instances it
    // made.
    std::shared_ptr<TAppearanceInstanceFactory> m_pFactory;
};

TEST_F(AppearanceInstanceFactory, ObjectRowsChooseTheirClass)
{
    const TAnimationInfo anim{0};
    EXPECT_TRUE(std::dynamic_pointer_cast<THangableObjectAppearanceInstance>(
        m_pFactory->createObject(idOf("hangable"), {1, 1, 7}, anim)));
    EXPECT_TRUE(std::dynamic_pointer_cast<TPatternObjectAppearanceInstance>(
        m_pFactory->createObject(idOf("counted_loop"), {1, 1, 7}, anim)));
    const auto pCoins = m_pFactory->createCumulativeObject(idOf("orvan_coin"), 50, anim);
    EXPECT_EQ(pCoins->count(), 50);
    // A count of 0 is kept as given and is not raised to 1.
    EXPECT_EQ(m_pFactory->createCumulativeObject(idOf("orvan_coin"), 0, anim)->count(), 0);
    const auto pContainer =
        m_pFactory->createContainerObject(idOf("reward_chest"), {EObjectCategory::Armors}, {}, true, 3, true, anim);
    // The last flag passed before the animation asks for the attached effect; with false, as in
    // the next call, the pointer stays null. The assertion must come first because the type id is
    // read through that pointer.
    ASSERT_TRUE(pContainer->attachedEffect());
    EXPECT_EQ(pContainer->attachedEffect()->typeId(), 252);
    EXPECT_FALSE(
        m_pFactory->createContainerObject(idOf("reward_chest"), {}, {}, false, 0, false, anim)->attachedEffect());

    // An identifier carries more than the type id: the hook direction 2 packed into it must arrive
    // in the instance, or a hung object would be recreated facing differently.
    const auto pHung =
        m_pFactory->createObjectFromIdentifier(TObjectAppearanceInstanceTypeID::hangable(idOf("hangable"), 2), anim);
    ASSERT_TRUE(std::dynamic_pointer_cast<THangableObjectAppearanceInstance>(pHung));
    EXPECT_EQ(std::dynamic_pointer_cast<THangableObjectAppearanceInstance>(pHung)->hookDirection(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<TLiquidObjectAppearanceInstance>(m_pFactory->createObjectFromIdentifier(
        TObjectAppearanceInstanceTypeID::liquid(idOf("liquid_pool"), ELiquidType::WINE), anim)));
    const auto pKit = m_pFactory->createObjectFromIdentifier(
        TObjectAppearanceInstanceTypeID::decorationKit(idOf("deco_kit"), 0), anim);
    // Round trip: the identifier read back from the instance equals the one it was made from, so
    // it can be stored and used to recreate the object.
    EXPECT_EQ(makeObjectIdentifier(pKit), TObjectAppearanceInstanceTypeID::decorationKit(idOf("deco_kit"), 0));
}

TEST_F(AppearanceInstanceFactory, UnknownIdsGiveTheFallbackType)
{
    const TAnimationInfo anim{0};
    // An unknown id yields a real instance of type 0 without a sprite rather than null, so callers
    // can use the result without a check.
    const auto pObject = m_pFactory->createObject(999, {1, 1, 7}, anim);
    EXPECT_EQ(pObject->typeId(), 0);
    EXPECT_EQ(pObject->currentSpriteInfo(), nullptr);
    const auto pEffect = m_pFactory->createFieldEffect(9999, {1, 1, 7}, 0, anim);
    EXPECT_EQ(pEffect->typeId(), 0);
    // The fallback field effect is finished from the start, whereas the fallback missile below is
    // not: it still has its way from x 1 to x 5 ahead of it.
    EXPECT_TRUE(pEffect->isFinished());
    const auto pMissile = m_pFactory->createMissileEffect(9999, {1, 1, 7}, 0, {5, 1, 7}, 0, anim);
    EXPECT_EQ(pMissile->typeId(), 0);
    EXPECT_FALSE(pMissile->isFinished());
    // Handing out fallbacks does not register the unknown id; asking for the type still says no.
    EXPECT_FALSE(m_pFactory->hasAppearanceType(EAppearanceKind::Effect, 9999));
}

TEST_F(AppearanceInstanceFactory, MessageExtensionsInTheirOrder)
{
    const TAnimationInfo anim{0};
    // The message carries two extensions at once. The liquid one is tested first and decides the
    // class, so the amount has no effect on the choice.
    pp::AppearanceInstance both;
    both.set_type_id(idOf("orvan_coin"));
    both.MutableExtension(pp::liquid_object)->set_liquid_type(10);
    both.MutableExtension(pp::cumulative_object)->set_amount(300);
    EXPECT_TRUE(std::dynamic_pointer_cast<TLiquidObjectAppearanceInstance>(
        m_pFactory->createObjectFromMessage(both, {1, 1, 7}, anim)));

    pp::AppearanceInstance stack;
    stack.set_type_id(idOf("orvan_coin") | 0x10000u); // the low 16 bits are the id
    stack.MutableExtension(pp::cumulative_object)->set_amount(300);
    const auto pStack = std::dynamic_pointer_cast<TCumulativeObjectAppearanceInstance>(
        m_pFactory->createObjectFromMessage(stack, {1, 1, 7}, anim));
    ASSERT_TRUE(pStack);
    // The amount is cut to its low 8 bits: 300 - 256 = 44.
    EXPECT_EQ(pStack->count(), 44);
    EXPECT_EQ(pStack->typeId(), idOf("orvan_coin"));

    pp::AppearanceInstance expire;
    expire.set_type_id(idOf("expire"));
    expire.MutableExtension(pp::expire_object)->set_remaining_seconds(90);
    const auto pExpire = std::dynamic_pointer_cast<TExpireObjectAppearanceInstance>(
        m_pFactory->createObjectFromMessage(expire, {1, 1, 7}, anim));
    ASSERT_TRUE(pExpire);
    // The message counts seconds and the instance milliseconds: 90 * 1000 = 90000.
    EXPECT_EQ(pExpire->remainingLifetime().count(), 90000);

    // One row per value of the special data. Bits 1 and 8 each let the loot categories through, 2
    // the content count and 4 the attached effect.
    struct TCase
    {
        std::uint32_t m_Flags;
        std::set<EObjectCategory> m_Loot;
        bool m_HasAmount;
        bool m_WithEffect;
    };
    for (const TCase& c : std::vector<TCase>{{0, {}, false, false},
                                             {1, {EObjectCategory::Armors, EObjectCategory::Amulets}, false, false},
                                             {8, {EObjectCategory::Armors, EObjectCategory::Amulets}, false, false},
                                             {2, {}, true, false},
                                             {4, {}, false, true}}) {
        pp::AppearanceInstance container;
        container.set_type_id(idOf("reward_chest"));
        pp::ContainerObject* pData = container.MutableExtension(pp::container_object);
        // Each row sends the same categories and content count, so a field that stays empty shows
        // that its flag is missing, not its data. With flags 0 the count of 12 is dropped and the
        // amount reads 0.
        pData->set_special_data(c.m_Flags);
        pData->set_loot_categories(7); // bit 0 ignored: categories 1 and 2
        pData->set_content_count(12);
        const auto pContainer = std::dynamic_pointer_cast<TContainerObjectAppearanceInstance>(
            m_pFactory->createObjectFromMessage(container, {1, 1, 7}, anim));
        ASSERT_TRUE(pContainer) << c.m_Flags;
        EXPECT_EQ(pContainer->lootCategories(), c.m_Loot) << c.m_Flags;
        EXPECT_EQ(pContainer->hasAmount(), c.m_HasAmount) << c.m_Flags;
        EXPECT_EQ(pContainer->amount(), c.m_HasAmount ? 12u : 0u) << c.m_Flags;
        EXPECT_EQ(pContainer->attachedEffect() != nullptr, c.m_WithEffect) << c.m_Flags;
    }

    pp::AppearanceInstance plain;
    // Without an extension the appearance type alone picks the class, as in a direct call to
    // createObject.
    plain.set_type_id(idOf("counted_loop"));
    EXPECT_TRUE(std::dynamic_pointer_cast<TPatternObjectAppearanceInstance>(
        m_pFactory->createObjectFromMessage(plain, {1, 1, 7}, anim)));
}

TEST_F(AppearanceInstanceFactory, OutfitRowsChooseTheirClass)
{
    const TAnimationInfo anim{40};
    // The values are head, torso, legs and detail colour, then the first and second add-on; they
    // differ so that a swapped field would show up.
    const TOutfitConfiguration addons{1, 2, 3, 4, true, true};
    const auto pLayered = m_pFactory->createOutfit(idOf("table:citizen"), ECreatureLookDirection::EAST, {}, anim);
    ASSERT_TRUE(isCustomizable(pLayered)) << "colour layers make an outfit customizable without add-ons";
    EXPECT_EQ(pLayered->idleDirection(), ECreatureLookDirection::EAST);
    EXPECT_EQ(pLayered->animationInfo().m_StartTime, 40);
    EXPECT_EQ(std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(
                  m_pFactory->createOutfit(idOf("table:citizen"), ECreatureLookDirection::SOUTH, addons, anim))
                  ->outfitConfiguration(),
              addons);
    // One layer and one pattern row: add-ons have nothing to show.
    EXPECT_FALSE(isCustomizable(m_pFactory->createOutfit(idOf("mount"), ECreatureLookDirection::NORTH, addons, anim)));
    // The plain variant ignores the colour layers that make the same type customizable through
    // createOutfit.
    EXPECT_FALSE(
        isCustomizable(m_pFactory->createPlainOutfit(idOf("table:citizen"), ECreatureLookDirection::WEST, anim)));
    // This type has frames for moving only, yet the idle pose must still have a sprite, or a
    // standing creature would vanish.
    const auto pMovingOnly =
        m_pFactory->createOutfit(idOf("outfit_moving_only"), ECreatureLookDirection::NORTH, {}, anim);
    EXPECT_TRUE(pMovingOnly->idleSpriteInfo());

    // The fallback outfit is plain even though add-ons were requested, has no sprite in either
    // pose, and reports no change when its animation is advanced.
    const auto pUnknown = m_pFactory->createOutfit(9999, ECreatureLookDirection::SOUTH, addons, anim);
    EXPECT_EQ(pUnknown->typeId(), 0);
    EXPECT_FALSE(isCustomizable(pUnknown));
    EXPECT_EQ(pUnknown->idleSpriteInfo(), nullptr);
    EXPECT_EQ(pUnknown->movingSpriteInfo(), nullptr);
    EXPECT_FALSE(pUnknown->updateAnimation(5000));

    // An object worn as an outfit keeps its object type and kind, so the same id can be told apart
    // from an outfit's. An unknown object id falls back to type 0 in the same way as an outfit.
    const auto pStatue = m_pFactory->createObjectOutfit(idOf("big_statue"), anim);
    ASSERT_TRUE(pStatue);
    EXPECT_EQ(pStatue->typeId(), idOf("big_statue"));
    EXPECT_EQ(pStatue->appearanceType().kind(), EAppearanceKind::Object);
    EXPECT_TRUE(pStatue->idleSpriteInfo());
    EXPECT_EQ(m_pFactory->createObjectOutfit(9999, anim)->typeId(), 0);
}

TEST(AppearanceInstanceFactoryOutfits, OneLayerWithAddonRowsIsCustomizableOnlyWithAnAddon)
{
    // One layer: an add-on asked for makes the outfit customizable once the
    // pattern has a second row, whichever add-on it is.
    auto pManager = std::make_shared<TAppearancesManager>();
    // Three types are built by hand, ids 701 to 703, which differ in the number of pattern rows
    // and nothing else, so the row count alone explains a different result.
    for (const std::uint32_t rows : {1u, 2u, 3u}) {
        const auto id = static_cast<TAppearanceType::ID>(700 + rows);
        test::TAppearanceTypeBuilder builder(EAppearanceKind::Outfit, id);
        builder.group(EFrameGroup::Idle)
            .pattern(4, rows)
            .layers(1)
            .group(EFrameGroup::Moving)
            .pattern(4, rows)
            .layers(1)
            .phases({{100, 100}, {100, 100}});
        pManager->addAppearanceType(EAppearanceKind::Outfit, id, builder.build());
    }
    TAppearanceInstanceFactory factory(pManager);
    struct TCase
    {
        bool m_First;
        bool m_Second;
    };
    for (const std::uint32_t rows : {1u, 2u, 3u}) {
        const auto id = static_cast<TAppearanceType::ID>(700 + rows);
        for (const TCase& c : {TCase{false, false}, TCase{true, false}, TCase{false, true}, TCase{true, true}}) {
            TOutfitConfiguration configuration;
            configuration.m_FirstAddon = c.m_First;
            configuration.m_SecondAddon = c.m_Second;
            const auto pOutfit = factory.createOutfit(id, ECreatureLookDirection::SOUTH, configuration, {0});
            ASSERT_TRUE(pOutfit);
            EXPECT_EQ(pOutfit->typeId(), id);
            // With 1 row the result is plain even when both add-ons are set; with 2 rows the
            // second add-on alone is enough, although a third row would be needed to give each
            // add-on its own.
            EXPECT_EQ(isCustomizable(pOutfit), rows > 1 && (c.m_First || c.m_Second))
                << rows << " rows, add-ons " << c.m_First << c.m_Second;
        }
    }
}

TEST_F(AppearanceInstanceFactory, OutfitFromMessage)
{
    pp::Outfit outfit;
    outfit.set_outfit_id(idOf("table:citizen") | 0x10000u); // the low 16 bits are the id
    outfit.mutable_colors()->set_head(300);                 // low 8 bits: 44
    outfit.mutable_colors()->set_torso(200);                // beyond the palette: 0
    outfit.mutable_colors()->set_legs(5);
    outfit.mutable_colors()->set_detail(133);
    outfit.set_addons(2);
    outfit.set_object_type_id(idOf("big_statue")); // the outfit id wins
    const auto pOutfit = std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(
        m_pFactory->createOutfitFromMessage(outfit, ECreatureLookDirection::WEST));
    ASSERT_TRUE(pOutfit);
    EXPECT_EQ(pOutfit->typeId(), idOf("table:citizen"));
    // The add-ons value is a bit mask: 2 sets the second add-on and leaves the first off. Colour
    // 133 is kept, being the last index in the palette, while 200 lies past it and becomes 0.
    EXPECT_EQ(pOutfit->outfitConfiguration(), (TOutfitConfiguration{44, 0, 5, 133, false, true}));
    EXPECT_EQ(pOutfit->idleDirection(), ECreatureLookDirection::WEST);
    // The message call takes no animation information, so the animation starts at 0.
    EXPECT_EQ(pOutfit->animationInfo().m_StartTime, 0);

    // A message without colours is still valid: the four colours read as 0, and add-on bit 1
    // selects the first add-on.
    pp::Outfit plain;
    plain.set_outfit_id(idOf("table:citizen"));
    plain.set_addons(1);
    const auto pPlainColours = std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(
        m_pFactory->createOutfitFromMessage(plain, ECreatureLookDirection::NORTH));
    ASSERT_TRUE(pPlainColours);
    EXPECT_EQ(pPlainColours->outfitConfiguration(), (TOutfitConfiguration{0, 0, 0, 0, true, false}));

    pp::Outfit object;
    object.set_object_type_id(idOf("big_statue"));
    const auto pObject = std::dynamic_pointer_cast<TObjectOutfitAppearanceInstance>(
        m_pFactory->createOutfitFromMessage(object, ECreatureLookDirection::NORTH));
    ASSERT_TRUE(pObject);
    EXPECT_EQ(pObject->typeId(), idOf("big_statue"));

    // With neither an outfit id nor an object id there is nothing to show, so the result is null
    // and not the type 0 fallback that an unknown id gets.
    EXPECT_EQ(m_pFactory->createOutfitFromMessage(pp::Outfit(), ECreatureLookDirection::NORTH), nullptr);
}

// A view that shows an instance made from a message keeps it when the same
// look arrives again: the check answers by what would be drawn (type, kind,
// colours after the palette, add-ons where drawn, direction), not by bytes.
TEST_F(AppearanceInstanceFactory, AnOutfitMessageLooksLikeTheInstanceItWouldMake)
{
    using D = ECreatureLookDirection;
    pp::Outfit citizen;
    citizen.set_outfit_id(idOf("table:citizen"));
    citizen.mutable_colors()->set_head(44);
    citizen.mutable_colors()->set_legs(5);
    citizen.set_addons(2);
    pp::Outfit plain;
    plain.set_outfit_id(idOf("mount"));
    pp::Outfit statue;
    statue.set_object_type_id(idOf("big_statue"));
    const auto pCitizen = m_pFactory->createOutfitFromMessage(citizen, D::SOUTH);
    const auto pPlain = m_pFactory->createOutfitFromMessage(plain, D::SOUTH);
    const auto pStatue = m_pFactory->createOutfitFromMessage(statue, D::SOUTH);
    ASSERT_TRUE(pCitizen && pPlain && pStatue);

    // The message is taken by value and the changed copy returned, so every row starts from an
    // untouched base and differs from it by one change.
    const auto with = [](pp::Outfit message, const std::function<void(pp::Outfit&)>& change) {
        change(message);
        return message;
    };
    // The shown instance is a raw pointer; the shared pointers above own it and must outlive the
    // loop. Head colour 300 matches because its low 8 bits are 44, the colour already shown, and a
    // null instance matches a message that would create nothing.
    const struct
    {
        const char* name;
        pp::Outfit message;
        D direction;
        const TAppearanceInstance* pShown;
        bool looksLike;
    } cases[] = {
        {"the same outfit", citizen, D::SOUTH, pCitizen.get(), true},
        {"the same colour by another number", with(citizen, [](pp::Outfit& m) { m.mutable_colors()->set_head(300); }),
         D::SOUTH, pCitizen.get(), true},
        {"another colour", with(citizen, [](pp::Outfit& m) { m.mutable_colors()->set_torso(9); }), D::SOUTH,
         pCitizen.get(), false},
        {"other add-ons", with(citizen, [](pp::Outfit& m) { m.set_addons(1); }), D::SOUTH, pCitizen.get(), false},
        {"another direction", citizen, D::WEST, pCitizen.get(), false},
        {"another outfit", plain, D::SOUTH, pCitizen.get(), false},
        {"a plain outfit", plain, D::SOUTH, pPlain.get(), true},
        {"a plain outfit's colours are not drawn", with(plain, [](pp::Outfit& m) { m.mutable_colors()->set_head(12); }),
         D::SOUTH, pPlain.get(), true},
        {"the same object outfit", statue, D::SOUTH, pStatue.get(), true},
        {"another object outfit", with(statue, [](pp::Outfit& m) { m.set_object_type_id(idOf("hangable")); }), D::SOUTH,
         pStatue.get(), false},
        {"an outfit for an object outfit", citizen, D::SOUTH, pStatue.get(), false},
        {"an object outfit for an outfit", statue, D::SOUTH, pPlain.get(), false},
        {"none for none", pp::Outfit(), D::SOUTH, nullptr, true},
        {"none for an outfit", pp::Outfit(), D::SOUTH, pCitizen.get(), false},
        {"an outfit for none", citizen, D::SOUTH, nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_pFactory->outfitFromMessageLooksLike(c.message, c.direction, c.pShown), c.looksLike) << c.name;
}

TEST_F(AppearanceInstanceFactory, ShowOffSocketFromMessage)
{
    // The start time is deliberately not 0, so that the check for 0 further down proves the socket
    // does not take it over.
    const TAnimationInfo anim{700};
    const TAppearanceType::ID socketID = idOf("show_off_socket");
    pp::AppearanceInstance message;
    message.set_type_id(socketID);
    pp::ShowOffSocketObject* pSocket = message.MutableExtension(pp::show_off_socket_object);
    pSocket->mutable_outfit()->set_outfit_id(idOf("table:wanderer"));
    pSocket->mutable_mount_outfit()->set_outfit_id(idOf("mount"));
    // One direction serves the outfit and the mount. It has to reach the idle and the moving pose,
    // otherwise the figure would turn when its display switches between them.
    pSocket->set_direction(pp::CREATURE_DIRECTION_WEST);
    pSocket->set_display_flag(true);
    // The socket is tested before the upgradeable extension.
    message.MutableExtension(pp::upgradeable_object)->set_tier(2);

    // Not const, because the test later releases this instance itself to watch the mount's count
    // fall.
    auto pShown = std::dynamic_pointer_cast<TShowOffSocketAppearanceInstance>(
        m_pFactory->createObjectFromMessage(message, {1, 1, 7}, anim));
    ASSERT_TRUE(pShown);
    EXPECT_EQ(pShown->typeId(), socketID);
    EXPECT_TRUE(pShown->showsSocket());
    EXPECT_EQ(pShown->animationInfo().m_StartTime, 0) << "the socket's own animation starts at 0";
    ASSERT_TRUE(pShown->outfit());
    ASSERT_TRUE(pShown->mount());
    EXPECT_EQ(pShown->outfit()->typeId(), idOf("table:wanderer"));
    EXPECT_EQ(pShown->mount()->typeId(), idOf("mount"));
    EXPECT_EQ(pShown->outfit()->patternZ(), 1) << "an outfit with a mount rides";
    EXPECT_EQ(pShown->outfit()->idleDirection(), ECreatureLookDirection::WEST);
    EXPECT_EQ(pShown->outfit()->movingDirection(), ECreatureLookDirection::WEST);
    EXPECT_EQ(pShown->mount()->idleDirection(), ECreatureLookDirection::WEST);
    // The socket is not counted; what stands on it is.
    const auto pTracker = m_pFactory->tracker();
    EXPECT_EQ(pTracker->instanceCount(m_pFactory->getAppearanceType(EAppearanceKind::Object, socketID)), 0);
    EXPECT_EQ(pTracker->instanceCount(m_pFactory->getAppearanceType(EAppearanceKind::Outfit, idOf("mount"))), 1);

    // The same message is reused with the mount removed, so the rider's pattern going from 1 to 0
    // can come from nothing else.
    pSocket->clear_mount_outfit();
    const auto pWithoutMount = std::dynamic_pointer_cast<TShowOffSocketAppearanceInstance>(
        m_pFactory->createObjectFromMessage(message, {1, 1, 7}, anim));
    ASSERT_TRUE(pWithoutMount && pWithoutMount->outfit());
    EXPECT_EQ(pWithoutMount->outfit()->patternZ(), 0);
    EXPECT_FALSE(pWithoutMount->mount());

    pp::AppearanceInstance empty;
    empty.set_type_id(socketID);
    // Merely touching the extension marks it as present. That is enough to choose the socket
    // class, with the socket hidden and nothing standing on it.
    empty.MutableExtension(pp::show_off_socket_object);
    const auto pEmpty = std::dynamic_pointer_cast<TShowOffSocketAppearanceInstance>(
        m_pFactory->createObjectFromMessage(empty, {1, 1, 7}, anim));
    ASSERT_TRUE(pEmpty);
    EXPECT_FALSE(pEmpty->showsSocket());
    EXPECT_FALSE(pEmpty->outfit());
    EXPECT_FALSE(pEmpty->mount());

    // This was the one instance with a mount, as the second socket was made without it. Releasing
    // the socket must release the mount too, which takes its count from 1 to 0.
    pShown.reset();
    EXPECT_EQ(pTracker->instanceCount(m_pFactory->getAppearanceType(EAppearanceKind::Outfit, idOf("mount"))), 0);
}

TEST_F(AppearanceInstanceFactory, OutfitsFromMessages)
{
    // A layered outfit is customizable; its colours pass through the
    // palette, so an index past it becomes 0.
    pp::Outfit message;
    message.set_outfit_id(idOf("table:citizen"));
    message.mutable_colors()->set_head(10);
    message.mutable_colors()->set_torso(133);
    message.mutable_colors()->set_legs(134);
    // The cut to 8 bits comes before the palette check: 263 becomes 7, which is valid. In the
    // opposite order it would count as past the palette and give 0.
    message.mutable_colors()->set_detail(256 + 7);
    message.set_addons(2);
    const auto pCustom = std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(
        m_pFactory->createOutfitFromMessage(message, static_cast<orvan::creatures::ECreatureLookDirection>(3)));
    ASSERT_TRUE(pCustom);
    EXPECT_EQ(pCustom->typeId(), idOf("table:citizen"));
    EXPECT_EQ(pCustom->idleDirection(), 3);
    const TOutfitConfiguration configuration = pCustom->outfitConfiguration();
    EXPECT_EQ(configuration.m_Head, 10);
    EXPECT_EQ(configuration.m_Torso, 133);
    EXPECT_EQ(configuration.m_Legs, 0);
    EXPECT_EQ(configuration.m_Detail, 7);
    EXPECT_FALSE(configuration.m_FirstAddon);
    EXPECT_TRUE(configuration.m_SecondAddon);

    // One layer without add-on rows: plain, whatever the add-ons say.
    message.set_outfit_id(idOf("mount"));
    message.set_addons(3);
    const auto pPlain =
        m_pFactory->createOutfitFromMessage(message, static_cast<orvan::creatures::ECreatureLookDirection>(2));
    ASSERT_TRUE(pPlain);
    EXPECT_FALSE(std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(pPlain));
    EXPECT_FALSE(std::dynamic_pointer_cast<TObjectOutfitAppearanceInstance>(pPlain));

    // The outfit id wins over the object id; the object id alone shows an
    // object; neither gives nothing.
    message.set_object_type_id(idOf("orvan_coin"));
    EXPECT_FALSE(std::dynamic_pointer_cast<TObjectOutfitAppearanceInstance>(
        m_pFactory->createOutfitFromMessage(message, static_cast<orvan::creatures::ECreatureLookDirection>(2))));
    message.clear_outfit_id();
    const auto pObject =
        m_pFactory->createOutfitFromMessage(message, static_cast<orvan::creatures::ECreatureLookDirection>(2));
    ASSERT_TRUE(std::dynamic_pointer_cast<TObjectOutfitAppearanceInstance>(pObject));
    EXPECT_EQ(pObject->typeId(), idOf("orvan_coin"));
    EXPECT_FALSE(
        m_pFactory->createOutfitFromMessage(pp::Outfit(), static_cast<orvan::creatures::ECreatureLookDirection>(2)));

    // An unknown outfit id draws nothing but is still an outfit.
    message.set_outfit_id(0x10000 + 9999);
    const auto pUnknown =
        m_pFactory->createOutfitFromMessage(message, static_cast<orvan::creatures::ECreatureLookDirection>(2));
    ASSERT_TRUE(pUnknown);
    EXPECT_EQ(pUnknown->typeId(), 0);
}

TEST_F(AppearanceInstanceFactory, TutorialMarkers)
{
    EXPECT_EQ(m_pFactory->createTutorialFieldEffect(0, {1, 1, 7})->typeId(), 56);
    EXPECT_EQ(m_pFactory->createTutorialFieldEffect(1, {1, 1, 7})->typeId(), 57);
    // A marker number other than the two known ones gives null instead of the fallback effect, so
    // callers must check this result.
    EXPECT_EQ(m_pFactory->createTutorialFieldEffect(2, {1, 1, 7}), nullptr);
}

TEST_F(AppearanceInstanceFactory, FirstInstanceLoadsTheSheetsTheManifestLists)
{
    // The spy has to be connected before the first instance exists, because creating that instance
    // is what requests the sheets.
    QSignalSpy spy(m_pFactory->tracker().get(), &TAppearanceInstanceTracker::loadSpritesheetWithID);
    const auto [kind, id] = set().role(QStringLiteral("two_sheets"));
    const std::set<QString> expected = set().sheetsOf(kind, id);
    ASSERT_EQ(expected.size(), 2u);
    auto pFirst = m_pFactory->createObject(id, {1, 1, 7}, {0});
    // A second instance of the same type raises the count but must not request the sheets again;
    // the exact list comparison below would show duplicates.
    auto pSecond = m_pFactory->createObject(id, {1, 1, 7}, {0});
    QStringList sheets;
    for (const auto& arguments : spy)
        sheets << arguments.at(0).toString();
    // The set iterates in sorted order, so this also fixes the order in which the sheets are
    // requested.
    EXPECT_EQ(sheets, QStringList(expected.begin(), expected.end()));
    const TAppearanceType& type = m_pFactory->getAppearanceType(kind, id);
    EXPECT_EQ(m_pFactory->tracker()->instanceCount(type), 2);

    // Released on a worker thread: counts return to zero.
    std::thread worker([first = std::move(pFirst), second = std::move(pSecond)]() mutable {
        first.reset();
        second.reset();
    });
    // Joining before the counts are read ensures both releases are complete and visible to this
    // thread.
    worker.join();
    EXPECT_EQ(m_pFactory->tracker()->instanceCount(type), 0);
    for (const QString& sheet : expected)
        EXPECT_EQ(m_pFactory->tracker()->spritesheetCount(sheet), 0) << sheet.toStdString();
}

TEST_F(AppearanceInstanceFactory, ReleaseAfterTheFactoryIsGone)
{
    // As a QML value owned by the JavaScript engine may: the factory, its
    // tracker and its fallback types are gone first.
    std::vector<std::shared_ptr<TAppearanceInstance>> instances{
        m_pFactory->createObject(999, {1, 1, 7}, {0}),
        m_pFactory->createFieldEffect(idOf("effect_13"), {1, 1, 7}, 0, {0}),
        m_pFactory->createOutfit(9999, ECreatureLookDirection::SOUTH, {}, {0}),
        m_pFactory->createOutfit(idOf("table:citizen"), ECreatureLookDirection::SOUTH, {0, 0, 0, 0, true, true}, {0}),
        m_pFactory->createObjectOutfit(999, {0}),
    };
    // Both the socket's id and the id of the outfit on it are unknown, so nested fallback
    // instances are covered as well.
    pp::AppearanceInstance socket;
    socket.set_type_id(999);
    socket.MutableExtension(pp::show_off_socket_object)->mutable_outfit()->set_outfit_id(9999);
    instances.push_back(m_pFactory->createObjectFromMessage(socket, {1, 1, 7}, {0}));
    // Weak pointers observe the tracker, the layouts and the instances without extending their
    // lives; a shared pointer here would make the expiry checks meaningless.
    const std::weak_ptr<TAppearanceInstanceTracker> pTracker = m_pFactory->tracker();
    std::vector<std::weak_ptr<const TAppearanceTypeSpritesInfo>> layouts;
    std::vector<std::weak_ptr<TAppearanceInstance>> released;
    for (const auto& pInstance : instances) {
        layouts.push_back(pInstance->spriteSequence()->layout());
        released.push_back(pInstance);
    }

    // The fixture holds the factory's last owner, so this destroys it while the instances are
    // still alive.
    m_pFactory.reset();
    EXPECT_TRUE(pTracker.expired()) << "live instances must not keep the factory's tracker";
    // Still usable: the layouts they draw from outlive the fallback types.
    for (std::size_t i = 0; i < instances.size(); ++i) {
        // The instance itself must hold the layout, since the factory that supplied the fallback
        // type is gone. Advancing the animation then reads through that layout.
        EXPECT_FALSE(layouts[i].expired()) << "instance " << i;
        instances[i]->updateAnimation(10000);
    }
    // The vector has the last owning pointers, so clearing it runs the destructors, which have to
    // cope with a tracker that no longer exists.
    instances.clear();
    for (std::size_t i = 0; i < released.size(); ++i)
        EXPECT_TRUE(released[i].expired()) << "instance " << i << " deleted at its release";
}

} // namespace
} // namespace orvan::appearances
