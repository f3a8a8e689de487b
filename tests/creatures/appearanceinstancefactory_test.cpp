// The instance factory on the generated small set: the rows and extensions
// that make objects and effects, the fallback for unknown ids, and the sheets
// the tracker asks for.
#include "creatures/appearanceinstancefactory.h"
#include "instances/appearanceinstancetracker.h"
#include "instances/effectinstances.h"
#include "instances/outfitappearanceinstance.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "support/generatedappearances.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <thread>

namespace orvan::appearances {
namespace {

namespace pp = ::orvan::protobuf::protocol;
using test::TGeneratedAppearances;

class AppearanceInstanceFactory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(set().error().isEmpty()) << set().error().toStdString();
        m_pFactory = std::make_shared<TAppearanceInstanceFactory>(set().manager());
    }

    static const TGeneratedAppearances& set() { return TGeneratedAppearances::instance(); }
    static TAppearanceType::ID idOf(const char* role) { return set().role(QString::fromLatin1(role)).second; }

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
    EXPECT_EQ(m_pFactory->createCumulativeObject(idOf("orvan_coin"), 0, anim)->count(), 0);
    const auto pContainer =
        m_pFactory->createContainerObject(idOf("reward_chest"), {EObjectCategory::Armors}, {}, true, 3, true, anim);
    ASSERT_TRUE(pContainer->attachedEffect());
    EXPECT_EQ(pContainer->attachedEffect()->typeId(), 252);
    EXPECT_FALSE(
        m_pFactory->createContainerObject(idOf("reward_chest"), {}, {}, false, 0, false, anim)->attachedEffect());

    const auto pHung =
        m_pFactory->createObjectFromIdentifier(TObjectAppearanceInstanceTypeID::hangable(idOf("hangable"), 2), anim);
    ASSERT_TRUE(std::dynamic_pointer_cast<THangableObjectAppearanceInstance>(pHung));
    EXPECT_EQ(std::dynamic_pointer_cast<THangableObjectAppearanceInstance>(pHung)->hookDirection(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<TLiquidObjectAppearanceInstance>(m_pFactory->createObjectFromIdentifier(
        TObjectAppearanceInstanceTypeID::liquid(idOf("liquid_pool"), ELiquidType::WINE), anim)));
    const auto pKit = m_pFactory->createObjectFromIdentifier(
        TObjectAppearanceInstanceTypeID::decorationKit(idOf("deco_kit"), 0), anim);
    EXPECT_EQ(makeObjectIdentifier(pKit), TObjectAppearanceInstanceTypeID::decorationKit(idOf("deco_kit"), 0));
}

TEST_F(AppearanceInstanceFactory, UnknownIdsGiveTheFallbackType)
{
    const TAnimationInfo anim{0};
    const auto pObject = m_pFactory->createObject(999, {1, 1, 7}, anim);
    EXPECT_EQ(pObject->typeId(), 0);
    EXPECT_EQ(pObject->currentSpriteInfo(), nullptr);
    const auto pEffect = m_pFactory->createFieldEffect(9999, {1, 1, 7}, 0, anim);
    EXPECT_EQ(pEffect->typeId(), 0);
    EXPECT_TRUE(pEffect->isFinished());
    const auto pMissile = m_pFactory->createMissileEffect(9999, {1, 1, 7}, 0, {5, 1, 7}, 0, anim);
    EXPECT_EQ(pMissile->typeId(), 0);
    EXPECT_FALSE(pMissile->isFinished());
    EXPECT_FALSE(m_pFactory->hasAppearanceType(EAppearanceKind::Effect, 9999));
}

TEST_F(AppearanceInstanceFactory, MessageExtensionsInTheirOrder)
{
    const TAnimationInfo anim{0};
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
    EXPECT_EQ(pStack->count(), 44);
    EXPECT_EQ(pStack->typeId(), idOf("orvan_coin"));

    pp::AppearanceInstance expire;
    expire.set_type_id(idOf("expire"));
    expire.MutableExtension(pp::expire_object)->set_remaining_seconds(90);
    const auto pExpire = std::dynamic_pointer_cast<TExpireObjectAppearanceInstance>(
        m_pFactory->createObjectFromMessage(expire, {1, 1, 7}, anim));
    ASSERT_TRUE(pExpire);
    EXPECT_EQ(pExpire->remainingLifetime().count(), 90000);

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
    plain.set_type_id(idOf("counted_loop"));
    EXPECT_TRUE(std::dynamic_pointer_cast<TPatternObjectAppearanceInstance>(
        m_pFactory->createObjectFromMessage(plain, {1, 1, 7}, anim)));
}

TEST_F(AppearanceInstanceFactory, OutfitsAreCustomizableByTheirLayout)
{
    // "table:citizen" has two layers and three pattern rows, "mount" one of
    // each, so the add-ons decide only where rows exist.
    const TAnimationInfo anim{0};
    TOutfitConfiguration addons;
    addons.m_Head = 7;
    addons.m_FirstAddon = true;
    TOutfitConfiguration plainColours;
    plainColours.m_Head = 7;
    struct TCase
    {
        const char* m_Role;
        TOutfitConfiguration m_Configuration;
        bool m_Customizable;
    };
    for (const TCase& c : std::vector<TCase>{{"table:citizen", plainColours, true},
                                             {"table:citizen", addons, true},
                                             {"mount", addons, false},
                                             {"mount", plainColours, false}}) {
        const auto pOutfit = m_pFactory->createOutfit(idOf(c.m_Role), creatures::SOUTH, c.m_Configuration, anim);
        ASSERT_TRUE(pOutfit) << c.m_Role;
        const auto pCustomizable = std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(pOutfit);
        EXPECT_EQ(pCustomizable != nullptr, c.m_Customizable) << c.m_Role;
        if (pCustomizable)
            EXPECT_EQ(pCustomizable->outfitConfiguration(), c.m_Configuration) << c.m_Role;
        EXPECT_EQ(pOutfit->idleDirection(), creatures::SOUTH) << c.m_Role;
    }
    // An unknown outfit id falls back to the empty type: plain, never a throw.
    EXPECT_FALSE(std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(
        m_pFactory->createOutfit(9999, creatures::NORTH, addons, anim)));
    EXPECT_TRUE(std::dynamic_pointer_cast<TObjectOutfitAppearanceInstance>(
        m_pFactory->createObjectOutfit(idOf("counted_loop"), anim)));
}

TEST_F(AppearanceInstanceFactory, OutfitMessages)
{
    pp::Outfit outfit;
    outfit.set_outfit_id(idOf("table:citizen") | 0x10000u); // the low 16 bits are the id
    outfit.mutable_colors()->set_head(134);                 // past the palette: white, index 0
    outfit.mutable_colors()->set_torso(21);
    outfit.mutable_colors()->set_legs(133);
    outfit.set_addons(2);
    const auto pCustomizable = std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(
        m_pFactory->createOutfitFromMessage(outfit, creatures::WEST));
    ASSERT_TRUE(pCustomizable);
    EXPECT_EQ(pCustomizable->typeId(), idOf("table:citizen"));
    const TOutfitConfiguration configuration = pCustomizable->outfitConfiguration();
    EXPECT_EQ(configuration.m_Head, 0);
    EXPECT_EQ(configuration.m_Torso, 21);
    EXPECT_EQ(configuration.m_Legs, 133);
    EXPECT_FALSE(configuration.m_FirstAddon);
    EXPECT_TRUE(configuration.m_SecondAddon);
    EXPECT_EQ(pCustomizable->idleDirection(), creatures::WEST);

    pp::Outfit object;
    object.set_object_type_id(idOf("counted_loop"));
    const auto pObject = m_pFactory->createOutfitFromMessage(object, creatures::NORTH);
    ASSERT_TRUE(std::dynamic_pointer_cast<TObjectOutfitAppearanceInstance>(pObject));
    EXPECT_EQ(pObject->typeId(), idOf("counted_loop"));

    EXPECT_EQ(m_pFactory->createOutfitFromMessage(pp::Outfit(), creatures::NORTH), nullptr);
}

TEST_F(AppearanceInstanceFactory, TutorialMarkers)
{
    EXPECT_EQ(m_pFactory->createTutorialFieldEffect(0, {1, 1, 7})->typeId(), 56);
    EXPECT_EQ(m_pFactory->createTutorialFieldEffect(1, {1, 1, 7})->typeId(), 57);
    EXPECT_EQ(m_pFactory->createTutorialFieldEffect(2, {1, 1, 7}), nullptr);
}

TEST_F(AppearanceInstanceFactory, FirstInstanceLoadsTheSheetsTheManifestLists)
{
    QSignalSpy spy(m_pFactory->tracker().get(), &TAppearanceInstanceTracker::loadSpritesheetWithID);
    const auto [kind, id] = set().role(QStringLiteral("two_sheets"));
    const std::set<QString> expected = set().sheetsOf(kind, id);
    ASSERT_EQ(expected.size(), 2u);
    auto pFirst = m_pFactory->createObject(id, {1, 1, 7}, {0});
    auto pSecond = m_pFactory->createObject(id, {1, 1, 7}, {0});
    QStringList sheets;
    for (const auto& arguments : spy)
        sheets << arguments.at(0).toString();
    EXPECT_EQ(sheets, QStringList(expected.begin(), expected.end()));
    const TAppearanceType& type = m_pFactory->getAppearanceType(kind, id);
    EXPECT_EQ(m_pFactory->tracker()->instanceCount(type), 2);

    // Released on a worker thread: counts return to zero.
    std::thread worker([first = std::move(pFirst), second = std::move(pSecond)]() mutable {
        first.reset();
        second.reset();
    });
    worker.join();
    EXPECT_EQ(m_pFactory->tracker()->instanceCount(type), 0);
    for (const QString& sheet : expected)
        EXPECT_EQ(m_pFactory->tracker()->spritesheetCount(sheet), 0) << sheet.toStdString();
}

TEST_F(AppearanceInstanceFactory, ReleaseAfterTheFactoryIsGone)
{
    // As a QML value owned by the JavaScript engine may: the factory, its
    // tracker and its fallback types are gone first.
    auto pUnknown = m_pFactory->createObject(999, {1, 1, 7}, {0});
    auto pKnown = m_pFactory->createFieldEffect(idOf("effect_13"), {1, 1, 7}, 0, {0});
    m_pFactory.reset();
    pUnknown.reset();
    pKnown.reset();
    SUCCEED();
}

} // namespace
} // namespace orvan::appearances
