// The effect handler fed through the protocol message queue: the independent
// writer's effect messages and the stand-in's "effects" scenario read by the
// server translator, hand-built messages for the edge cases, a delayed
// effect on a settable clock, and a sound whose kind was not sent.
#include "worldfixture.h"

#include "effects/effectstorage.h"
#include "effects/soundstorage.h"
#include "instances/effectinstances.h"
#include "instances/objectappearanceinstances.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_effects.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "support/appearancetypebuilder.h"
#include "worldmap/effectprotocolmessagehandler.h"
#include "worldmap/worldmapstorage.h"

#include <gtest/gtest.h>

namespace orvan::effects {
namespace {

namespace pp = ::orvan::protobuf::protocol;
using test::TWorldFixture;
using TQueue = protocol::TProtocolMessageQueue;

void setEffectCoordinate(pp::Coordinate* pTarget, std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    pTarget->set_x(x);
    pTarget->set_y(y);
    pTarget->set_z(z);
}

class EffectProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(m_World.m_pQueue.get(), &TQueue::receivedGraphicalEffectsMessage, &m_Handler,
                         &TEffectProtocolMessageHandler::handleGraphicalEffectsMessage);
        QObject::connect(m_World.m_pQueue.get(), &TQueue::receivedRemoveGraphicalEffectMessage, &m_Handler,
                         &TEffectProtocolMessageHandler::handleRemoveGraphicalEffectMessage);
    }

    // One graphical-effects message of instances the function fills.
    void deliverEffects(const std::function<void(pp::GameserverMessageGraphicalEffects&)>& fill)
    {
        auto pMessage = std::make_shared<pp::GameserverMessage>();
        fill(*pMessage->MutableExtension(pp::gameserver_message_graphical_effects));
        m_World.deliver({pMessage});
    }
    void deliverRemoval(std::uint32_t typeId, std::uint32_t x, std::uint32_t y, std::uint32_t z)
    {
        auto pMessage = std::make_shared<pp::GameserverMessage>();
        auto* pEffect = pMessage->MutableExtension(pp::gameserver_message_remove_graphical_effect)->mutable_effect();
        pEffect->set_type_id(typeId);
        setEffectCoordinate(pEffect->MutableExtension(pp::graphical_effect_appearance_instance)->mutable_position(), x,
                            y, z);
        m_World.deliver({pMessage});
    }
    static void addFieldEffect(pp::GameserverMessageGraphicalEffects& message, std::uint32_t typeId, std::uint32_t x,
                               std::uint32_t y, std::uint32_t delay = 0)
    {
        auto* pInstance = message.add_effects();
        pInstance->set_type_id(typeId);
        auto* pEffect = pInstance->MutableExtension(pp::graphical_effect_appearance_instance);
        setEffectCoordinate(pEffect->mutable_position(), x, y, 7);
        pEffect->set_delay(delay);
    }
    // The kinds of the stored effects, in order: 'f' field, 'm' missile,
    // 'd' delayed.
    std::string kinds() const
    {
        std::string result;
        for (const auto& pEffect : m_World.m_pEffects->allEffects()) {
            if (dynamic_cast<const appearances::TDelayedEffectInstance*>(pEffect.get()))
                result += 'd';
            else if (dynamic_cast<const appearances::TMissileEffectInstance*>(pEffect.get()))
                result += 'm';
            else
                result += 'f';
        }
        return result;
    }
    std::uint16_t typeAt(std::size_t index) const
    {
        const auto pEffect = m_World.m_pEffects->effectAt(index);
        if (const auto* pDelayed = dynamic_cast<const appearances::TDelayedEffectInstance*>(pEffect.get()))
            return pDelayed->wrappedEffect()->appearanceType().id();
        return pEffect->appearanceType().id();
    }

    // Puts one object on the field that lifts what stands on it by the
    // elevation.
    void liftField(const worldmap::TWorldMapCoordinate& field, std::uint8_t elevation)
    {
        m_World.m_pMap->setStoredVolume(worldmap::fullMapAreaForPosition(field));
        test::TAppearanceTypeBuilder raised(appearances::EAppearanceKind::Object, 900);
        raised.flags().mutable_height()->set_elevation(elevation);
        m_LiftingType = raised.build();
        m_World.m_pMap->getOrCreateField(field)->setAppearanceInstances(
            {std::make_shared<appearances::TObjectAppearanceInstance>(m_LiftingType, appearances::TAnimationInfo{})});
        ASSERT_EQ(m_World.m_pMap->getElevationAt(field), elevation);
    }

    // Before the world: the map's instances point at it.
    appearances::TAppearanceType m_LiftingType;
    TWorldFixture m_World;
    TEffectProtocolMessageHandler m_Handler{m_World.m_pEffects, m_World.m_pMap, m_World.m_pFactory, m_World.m_pClock};
};

TEST_F(EffectProtocolMessageHandlerTest, TheWritersEffectMessages)
{
    const QJsonObject& document = test::serverBodies();
    ASSERT_FALSE(document.isEmpty());
    const auto steps = test::caseSteps(document, QStringLiteral("effects, light and time"));
    ASSERT_GE(steps.size(), 2U);
    test::TWireMessages wire(steps[0] + steps[1], test::categoriesOf(document));
    m_World.deliver({wire.next()});
    // A delayed effect, two missiles and a field effect; the two sounds show
    // nothing. (The small set lacks these type ids.)
    EXPECT_EQ(kinds(), "dmmf");
    EXPECT_EQ(m_World.m_pEffects->effectAt(3)->subfieldPosition(),
              worldmap::TWorldMapSubfieldCoordinate(32 * 52, 32 * 51, 7));
    // Removing a type that is not there changes nothing.
    m_World.deliver({wire.next()});
    EXPECT_EQ(kinds(), "dmmf");
}

TEST_F(EffectProtocolMessageHandlerTest, TheStandInsEffectsScenarioEndsAsEffectsAndAMissile)
{
    const QJsonObject& document = test::serverBodies();
    const auto steps = test::caseSteps(document, QStringLiteral("the stand-in's effects"));
    ASSERT_EQ(steps.size(), 2U);
    test::TWireMessages wire(steps[0] + steps[1], test::categoriesOf(document));
    m_World.deliver({wire.next()});
    // Effect 13 at once, effect 2 after 500 ms, missile 1, and a sound.
    EXPECT_EQ(kinds(), "fdm");
    EXPECT_EQ(typeAt(0), 13);
    EXPECT_EQ(typeAt(1), 2);
    EXPECT_EQ(typeAt(2), 1);
    // The removal ends effect 13 where it stands.
    m_World.deliver({wire.next()});
    EXPECT_EQ(kinds(), "dm");
}

TEST_F(EffectProtocolMessageHandlerTest, EdgeCasesOfOneInstance)
{
    deliverEffects([](pp::GameserverMessageGraphicalEffects& message) {
        // Both a field effect and a missile: only the field effect.
        auto* pBoth = message.add_effects();
        pBoth->set_type_id(5);
        setEffectCoordinate(pBoth->MutableExtension(pp::graphical_effect_appearance_instance)->mutable_position(), 50,
                            50, 7);
        auto* pMissile = pBoth->MutableExtension(pp::missile_effect_appearance_instance);
        setEffectCoordinate(pMissile->mutable_from_position(), 50, 50, 7);
        setEffectCoordinate(pMissile->mutable_to_position(), 52, 50, 7);
        // Only a sound: nothing to see.
        auto* pSound = message.add_effects()->MutableExtension(pp::sound_effect_appearance_instance);
        setEffectCoordinate(pSound->mutable_position(), 50, 50, 7);
        pSound->set_sound_effect_id(2500);
        pSound->set_effect_kind(pp::NONE);
        pSound->set_source(static_cast<pp::ESoundEffectSource>(0));
        // Only the low 16 bits of the type.
        addFieldEffect(message, 65537, 51, 50);
    });
    EXPECT_EQ(kinds(), "ff");
    EXPECT_EQ(typeAt(0), 5);
    EXPECT_EQ(typeAt(1), 1);
}

TEST_F(EffectProtocolMessageHandlerTest, RemovalEndsEveryEffectOfTheTypeAtThatFieldOnly)
{
    deliverEffects([](pp::GameserverMessageGraphicalEffects& message) {
        addFieldEffect(message, 5, 50, 50);
        addFieldEffect(message, 5, 50, 50);
        addFieldEffect(message, 5, 51, 50);
        addFieldEffect(message, 6, 50, 50);
    });
    ASSERT_EQ(kinds(), "ffff");
    deliverRemoval(9, 50, 50, 7);
    EXPECT_EQ(kinds(), "ffff");
    deliverRemoval(5, 50, 50, 7);
    ASSERT_EQ(kinds(), "ff");
    EXPECT_EQ(typeAt(0), 5);
    EXPECT_EQ(typeAt(1), 6);
    // The same field on another floor holds nothing of it.
    deliverRemoval(5, 51, 50, 6);
    EXPECT_EQ(kinds(), "ff");
}

// On a field whose objects lift it, the removal finds the effects made there
// at the same height; the type is read by its low 16 bits.
TEST_F(EffectProtocolMessageHandlerTest, RemovalOnALiftedFieldByTheLowBitsOfTheType)
{
    liftField({50, 50, 7}, 8);
    deliverEffects([](pp::GameserverMessageGraphicalEffects& message) {
        addFieldEffect(message, 5, 50, 50);
        addFieldEffect(message, 5, 51, 50);
    });
    ASSERT_EQ(kinds(), "ff");
    deliverRemoval(0x100 + 5, 50, 50, 7);
    EXPECT_EQ(kinds(), "ff");
    deliverRemoval(0x10000 + 5, 50, 50, 7);
    EXPECT_EQ(kinds(), "f");
    m_World.m_pMap->setField({50, 50, 7}, nullptr);
}

// A missile starts at its source's height and lands at its target's: one
// from a lifted field down to a flat one and one back up (8 units off
// either way when a height is taken from the wrong field).
TEST_F(EffectProtocolMessageHandlerTest, AMissileFliesFromTheSourcesHeightToTheTargets)
{
    liftField({50, 50, 7}, 8);
    m_World.m_pClock->set(1000);
    const auto addMissile = [](pp::GameserverMessageGraphicalEffects& message, std::uint32_t fromX, std::uint32_t toX) {
        auto* pInstance = message.add_effects();
        pInstance->set_type_id(1);
        auto* pMissile = pInstance->MutableExtension(pp::missile_effect_appearance_instance);
        setEffectCoordinate(pMissile->mutable_from_position(), fromX, 50, 7);
        setEffectCoordinate(pMissile->mutable_to_position(), toX, 50, 7);
    };
    deliverEffects([&](pp::GameserverMessageGraphicalEffects& message) {
        addMissile(message, 50, 52);
        addMissile(message, 52, 50);
    });
    ASSERT_EQ(kinds(), "mm");
    const struct
    {
        worldmap::TWorldMapSubfieldCoordinate start;
        worldmap::TWorldMapSubfieldCoordinate end;
    } flights[] = {
        {{32 * 50 - 8, 32 * 50 - 8, 7}, {32 * 52, 32 * 50, 7}},
        {{32 * 52, 32 * 50, 7}, {32 * 50 - 8, 32 * 50 - 8, 7}},
    };
    for (std::size_t index = 0; index < std::size(flights); ++index) {
        SCOPED_TRACE(index);
        const auto pMissile = m_World.m_pEffects->effectAt(index);
        pMissile->updateAnimation(1000);
        EXPECT_EQ(pMissile->subfieldPosition(), flights[index].start);
        pMissile->updateAnimation(1000 + 60000);
        ASSERT_TRUE(pMissile->isFinished());
        // The flight rounds a move up or left one unit short.
        const worldmap::TWorldMapSubfieldCoordinate landed = pMissile->subfieldPosition();
        EXPECT_NEAR(landed.getX(), flights[index].end.getX(), 1);
        EXPECT_NEAR(landed.getY(), flights[index].end.getY(), 1);
        EXPECT_EQ(landed.getZ(), 7);
    }
    m_World.m_pMap->setField({50, 50, 7}, nullptr);
}

TEST_F(EffectProtocolMessageHandlerTest, ADelayedEffectIsStoredAtOnceAndShowsAfterItsDelay)
{
    m_World.m_pClock->set(10000);
    deliverEffects([](pp::GameserverMessageGraphicalEffects& message) {
        addFieldEffect(message, 5, 50, 50, 0);
        addFieldEffect(message, 6, 51, 50, 500);
    });
    ASSERT_EQ(kinds(), "fd");
    const auto pDelayed =
        std::dynamic_pointer_cast<appearances::TDelayedEffectInstance>(m_World.m_pEffects->effectAt(1));
    ASSERT_NE(pDelayed, nullptr);
    m_World.m_pEffects->update(10500);
    EXPECT_FALSE(pDelayed->isActive());
    m_World.m_pEffects->update(10501);
    EXPECT_TRUE(pDelayed->isActive());
    EXPECT_EQ(pDelayed->appearanceType().id(), 6);
}

TEST_F(EffectProtocolMessageHandlerTest, ASoundWithoutItsKindDropsTheWholeMessage)
{
    test::TLogCapture log("orvan.worldmap.effectprotocolmessagehandler");
    deliverEffects([](pp::GameserverMessageGraphicalEffects& message) {
        addFieldEffect(message, 5, 50, 50);
        auto* pSound = message.add_effects()->MutableExtension(pp::sound_effect_appearance_instance);
        setEffectCoordinate(pSound->mutable_position(), 50, 50, 7);
        pSound->set_sound_effect_id(2500);
        pSound->set_source(static_cast<pp::ESoundEffectSource>(1));
    });
    EXPECT_EQ(kinds(), "");
    const QStringList critical = log.messages(QtCriticalMsg);
    ASSERT_EQ(critical.size(), 1);
    EXPECT_TRUE(critical.first().contains(QStringLiteral("GraphicalEffects")));
    EXPECT_TRUE(critical.first().contains(QStringLiteral("unhandled enum value")));
}

// Positioned sounds go to the session's sound storage: kind 0 replaces the
// batch not yet taken, kinds 1 and 2 wait the storage's delay on the clock.
TEST_F(EffectProtocolMessageHandlerTest, PositionedSoundsFillTheSoundStorage)
{
    auto pSounds = std::make_shared<sound::TSoundStorage>(250);
    TEffectProtocolMessageHandler handler(m_World.m_pEffects, m_World.m_pMap, m_World.m_pFactory, m_World.m_pClock,
                                          pSounds);
    QObject::connect(m_World.m_pQueue.get(), &TQueue::receivedGraphicalEffectsMessage, &handler,
                     &TEffectProtocolMessageHandler::handleGraphicalEffectsMessage);
    const auto addSound = [](pp::GameserverMessageGraphicalEffects& message, std::uint32_t id, std::uint32_t x,
                             int kind, int source) {
        auto* pSound = message.add_effects()->MutableExtension(pp::sound_effect_appearance_instance);
        setEffectCoordinate(pSound->mutable_position(), x, 50, 7);
        pSound->set_sound_effect_id(id);
        pSound->set_effect_kind(static_cast<pp::ESoundEffectKind>(kind));
        pSound->set_source(static_cast<pp::ESoundEffectSource>(source));
    };
    m_World.m_pClock->set(1000);
    deliverEffects([&](pp::GameserverMessageGraphicalEffects& message) {
        addSound(message, 101, 51, 0, 0);
        addSound(message, 0x10000 + 102, 52, 1, 2);
        addSound(message, 100, 53, 2, 1);
    });
    ASSERT_EQ(pSounds->soundsToPlay().size(), 1U);
    EXPECT_EQ(pSounds->soundsToPlay()[0].numericSoundEffectId, 101);
    EXPECT_EQ(pSounds->soundsToPlay()[0].position, worldmap::TWorldMapCoordinate(51, 50, 7));
    ASSERT_EQ(pSounds->futureSounds().size(), 2U);
    EXPECT_EQ(pSounds->futureSounds()[0].numericSoundEffectId, 102);
    EXPECT_EQ(pSounds->futureSounds()[0].sourceKind, 2);
    EXPECT_EQ(pSounds->futureSounds()[1].dueTime, 1250);

    // A second batch replaces the one not yet taken.
    deliverEffects([&](pp::GameserverMessageGraphicalEffects& message) { addSound(message, 103, 54, 0, 3); });
    ASSERT_EQ(pSounds->soundsToPlay().size(), 1U);
    EXPECT_EQ(pSounds->soundsToPlay()[0].numericSoundEffectId, 103);

    // Due at 1250: not at 1249, both at 1250, in arrival order.
    pSounds->updateWithTimestamp(1249);
    EXPECT_EQ(pSounds->soundsToPlay().size(), 1U);
    pSounds->updateWithTimestamp(1250);
    ASSERT_EQ(pSounds->soundsToPlay().size(), 3U);
    EXPECT_EQ(pSounds->soundsToPlay()[1].numericSoundEffectId, 102);
    EXPECT_EQ(pSounds->soundsToPlay()[2].numericSoundEffectId, 100);
    EXPECT_TRUE(pSounds->futureSounds().empty());
}

} // namespace
} // namespace orvan::effects
