/*
 * Feeds server messages straight into the player message handler and checks where their content
 * ends up: in the player data, on the own creature, in cooldown calls, in the outfit storage or in
 * published actions. The fixture shares its stores and a clock set by hand with the handler, while
 * the cooldown storage is replaced by one that writes its calls down. Handling is immediate, but
 * playerDataChanged waits for the event loop, so tests count it with changesAfterPass. Near the
 * end, tests go the other way and check what is sent for walking, turning and paths.
 */
#include "game/playerprotocolmessagehandler.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/outfitdialogdata.h"
#include "game/outfitdialogstorage.h"
#include "game/playerdata.h"
#include "game/playermovementcontrol.h"
#include "input/dialoggameactions.h"
#include "shared/clock/clockservice.h"
#include "spells/cooldownstorage.h"
#include "spells/spellinfostorage.h"
#include "support/logcapture.h"

#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameserver_creatures.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_imbuing.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_outfits.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_quests.pb.h"
#include "protobuf/protocol/types_character.pb.h"
#include "protobuf/protocol/types_general.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "support/settableclockservice.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace orvan::game;
namespace pp = orvan::protobuf::protocol;
using orvan::creatures::ECreatureMoveDirection;

namespace {

// Writes down every timing the handler hands on, in call order.
class TRecordingCooldownStorage : public TCooldownStorage
{
public:
    using TCooldownStorage::TCooldownStorage;

    // The overrides only write text and never call the base class, so no cooldown is really
    // started and a test can compare the full list of calls with exact times.
    void startSpellCooldown(ESpell spellId, std::int64_t endTime) override
    {
        calls.push_back("start " + std::to_string(spellId) + " " + std::to_string(endTime));
    }
    void endSpellCooldown(ESpell spellId, std::int64_t time) override
    {
        calls.push_back("end " + std::to_string(spellId) + " " + std::to_string(time));
    }
    void setSpellGroupCooldown(std::uint8_t groupId, std::int64_t start, std::int64_t end) override
    {
        calls.push_back("group " + std::to_string(groupId) + " " + std::to_string(start) + " " + std::to_string(end));
    }
    void setMultiUseCooldown(std::int64_t start, std::int64_t end) override
    {
        calls.push_back("multiuse " + std::to_string(start) + " " + std::to_string(end));
    }
    void setPassiveAbilityCooldown(EPassiveAbility abilityId, std::int64_t remaining, std::int64_t total,
                                   bool running) override
    {
        calls.push_back("passive " + std::to_string(abilityId) + " " + std::to_string(remaining) + " " +
                        std::to_string(total) + " " + std::to_string(running));
    }
    void setPassiveAbilityCounter(EPassiveAbility abilityId, std::uint32_t count, std::uint32_t maximum) override
    {
        calls.push_back("counter " + std::to_string(abilityId) + " " + std::to_string(count) + " " +
                        std::to_string(maximum));
    }

    std::vector<std::string> calls;
};

class PlayerHandlerTest : public ::testing::Test
{
protected:
    static constexpr std::uint32_t ownId = 0x10000005;

    PlayerHandlerTest() { makeHandler(false); }

    void makeHandler(bool allowInspection)
    {
        // Replaces the handler but keeps the stores, so values set earlier remain. Connections
        // made on the old handler go with it, and a test that calls this must connect its own
        // slots afterwards.
        m_pHandler = std::make_shared<TPlayerProtocolMessageHandler>(m_pData, m_pCreatures, m_pCooldowns,
                                                                     m_pOutfitStorage, m_pClock, allowInspection);
        // Actions are kept twice: as a number among the other events, which gives the order, and
        // as objects whose content a test can look at.
        QObject::connect(m_pHandler.get(), &TPlayerProtocolMessageHandler::publishGameAction, m_pHandler.get(),
                         [this](std::shared_ptr<orvan::input::IGameAction> pAction) {
                             m_Events.push_back("action " + std::to_string(pAction->type()));
                             m_Actions.push_back(std::move(pAction));
                         });
    }

    // Until this runs the storage has no own creature, which several tests use as their first
    // case. The player id and the creature are both set up here, since the own creature is the one
    // with the player's id.
    std::shared_ptr<orvan::creatures::TCreature> addOwnCreature()
    {
        m_pCreatures->setPlayerId(ownId);
        return m_pCreatures->createCreature(ownId);
    }

    int changesAfterPass()
    {
        int changes = 0;
        // Counting starts here, so a signal delivered earlier is not seen, but one armed earlier
        // and still pending is. A test that wants a clean start calls this once and ignores the
        // result.
        const auto connection =
            QObject::connect(m_pData.get(), &TPlayerData::playerDataChanged, m_pData.get(), [&] { ++changes; });
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // The slot refers to the local counter, so it must be gone before the function returns.
        QObject::disconnect(connection);
        return changes;
    }

    // One clock is handed to both the cooldown storage and the handler, so a test can move time by
    // hand and expect exact numbers.
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        std::make_shared<orvan::testsupport::TSettableClockService>(5000000);
    std::shared_ptr<TPlayerData> m_pData = std::make_shared<TPlayerData>();
    std::shared_ptr<orvan::creatures::TCreatureStorage> m_pCreatures =
        std::make_shared<orvan::creatures::TCreatureStorage>();
    std::shared_ptr<TSpellInfoStorage> m_pSpellInfo = std::make_shared<TSpellInfoStorage>();
    // This takes a raw pointer to the spell info, so m_pSpellInfo has to be declared above it:
    // members are built in that order and destroyed in reverse.
    std::shared_ptr<TRecordingCooldownStorage> m_pCooldowns =
        std::make_shared<TRecordingCooldownStorage>(m_pSpellInfo.get(), m_pClock);
    std::shared_ptr<TOutfitDialogStorage> m_pOutfitStorage = std::make_shared<TOutfitDialogStorage>();
    std::shared_ptr<TPlayerProtocolMessageHandler> m_pHandler;
    std::vector<std::string> m_Events;
    std::vector<std::shared_ptr<orvan::input::IGameAction>> m_Actions;
};

// Derives four different numbers from one, so a swapped field shows up: 10 gives level 10, base
// 11, base with loyalty 12 and progress 10.5. The function skill must follow the same pattern.
void setSkill(pp::SkillInfo* pInfo, quint32 first)
{
    pInfo->set_level(first);
    pInfo->set_base_level(first + 1);
    pInfo->set_base_level_with_loyalty(first + 2);
    pInfo->set_progress(float(first) + 0.5f);
}

// 1.5 gives value 1.5 and base value 1.75. The halves and quarters used here are exact in float,
// so the comparison with doubles needs no tolerance.
void setPercent(pp::PercentSkillInfo* pInfo, float first)
{
    pInfo->set_value(first);
    pInfo->set_base_value(first + 0.25f);
}

TPlayerSkillRecord skill(double first)
{
    return {first, first + 1, first + 2, first + 0.5};
}

// The message type has no loyalty or progress set, so the base value is expected in both base
// fields and progress is 0: 1.5 gives 1.5, 1.75, 1.75, 0.
TPlayerSkillRecord percent(double first)
{
    return {first, first + 0.25, first + 0.25, 0.0};
}

} // namespace

TEST_F(PlayerHandlerTest, BasicDataSetsVocationFlagsAndKnownSpells)
{
    pp::GameserverMessagePlayerDataBasic message;
    message.set_vocation(pp::VOCATION_SORCERER);
    message.set_is_promoted(true);
    message.set_has_reached_main(true);
    message.set_show_mana_shield(true);
    message.add_known_spell_ids(0x10017); // cut to 16 bits: 23
    message.add_known_spell_ids(200);
    // Stands for a spell from before the message; it must be missing afterwards, since the message
    // carries the full set and is not added to the old one.
    m_pData->addKnownSpell(999);
    m_pHandler->handlePlayerDataBasicMessage(message);
    EXPECT_EQ(m_pData->getVocation(), 3);
    EXPECT_TRUE(m_pData->isPromoted());
    EXPECT_TRUE(m_pData->hasReachedMain());
    EXPECT_TRUE(m_pData->getShowManaShield());
    EXPECT_EQ(m_pData->getKnownSpells(), (std::unordered_set<quint16>{23, 200})) << "the old set is cleared";

    // Each flag from its own field: one set among cleared ones, in turn.
    for (int set = 0; set < 3; ++set) {
        // Exactly one flag is true per round, so a flag read from a neighbour's field gives the
        // wrong answer in at least one round.
        message.set_is_promoted(set == 0);
        message.set_has_reached_main(set == 1);
        message.set_show_mana_shield(set == 2);
        m_pHandler->handlePlayerDataBasicMessage(message);
        EXPECT_EQ(m_pData->isPromoted(), set == 0) << "flag " << set;
        EXPECT_EQ(m_pData->hasReachedMain(), set == 1) << "flag " << set;
        EXPECT_EQ(m_pData->getShowManaShield(), set == 2) << "flag " << set;
    }
}

TEST_F(PlayerHandlerTest, CurrentDataPutsEveryFieldInItsPlace)
{
    pp::GameserverMessagePlayerDataCurrent message;
    message.set_hit_points(101);
    message.set_max_hit_points(202);
    message.set_free_capacity(303);
    message.set_experience(0x123456789AB);
    message.set_level(0x10000 + 505);      // low 16 bits
    message.set_level_percent(0x100 + 66); // low 8 bits
    // Rates come as whole hundredths and are stored as factors: 100, 50, 0 and 150 become 1.0,
    // 0.5, 0.0 and 1.5.
    message.set_base_xp_gain(100);
    message.set_low_level_bonus(50);
    message.set_xp_boost(0);
    message.set_stamina_multiplier(150);
    message.set_mana(707);
    message.set_max_mana(808);
    message.set_soul_points(0x100 + 99);
    message.set_stamina_minutes(2520);
    message.set_base_speed(0x10000 + 220);
    // Above 2147483647, the largest signed 32-bit value, so passing through a signed int would
    // turn it negative.
    message.set_food_seconds(4000000000u);
    message.set_offline_training_minutes(720);
    message.set_xp_boost_remaining_seconds(3600);
    message.set_can_buy_xp_boost(true);
    message.set_mana_shield(111);
    message.set_max_mana_shield(222);
    // The message has no current speed. 180 must stay, while the base speed of 1 is replaced by
    // 220, the low 16 bits of the value sent.
    m_pData->setSpeedInfo(180, 1);

    m_pHandler->handlePlayerDataCurrentMessage(message);

    EXPECT_EQ(m_pData->getHitpoints(), 101u);
    EXPECT_EQ(m_pData->getMaxHitpoints(), 202u);
    EXPECT_EQ(m_pData->getFreeCapacity(), 303u);
    EXPECT_EQ(m_pData->getExperience(), 0x123456789AB);
    EXPECT_EQ(m_pData->getLevel(), 505);
    EXPECT_EQ(m_pData->getLevelPercent(), 66);
    EXPECT_EQ(m_pData->getExperienceGainInfo(), (TExperienceGainInfo{1.0, 0.5, 0.0, 1.5}));
    EXPECT_EQ(m_pData->getMana(), 707u);
    EXPECT_EQ(m_pData->getMaxMana(), 808u);
    EXPECT_EQ(m_pData->getSoulpoints(), 99);
    EXPECT_EQ(m_pData->getStaminaMinutes(), 2520u);
    EXPECT_EQ(m_pData->getSpeedInfo(), (TPlayerSpeedInfo{180, 220, 220, 0.0})) << "only the base speed changes";
    EXPECT_EQ(m_pData->getFoodTime(), std::chrono::seconds(4000000000LL)) << "widened, not signed";
    EXPECT_EQ(m_pData->getOfflineTrainingTime(), std::chrono::minutes(720));
    EXPECT_EQ(m_pData->getExperienceBoostTimeLeft(), std::chrono::seconds(3600));
    EXPECT_TRUE(m_pData->isXpBoostOffered());
    EXPECT_EQ(m_pData->getManaShield(), 111u);
    EXPECT_EQ(m_pData->getMaxManaShield(), 222u);

    EXPECT_EQ(changesAfterPass(), 1);
    m_pHandler->handlePlayerDataCurrentMessage(message);
    EXPECT_EQ(changesAfterPass(), 0) << "an unchanged message notifies nothing";
}

// Other writers change single values between two current-data messages; a
// repeated message must then still store its values again.
TEST_F(PlayerHandlerTest, AnUnchangedMessageIsJudgedByTheStoredValues)
{
    pp::GameserverMessagePlayerDataCurrent message;
    message.set_hit_points(400);
    message.set_max_hit_points(800);
    message.set_base_xp_gain(100);
    message.set_stamina_multiplier(150);
    message.set_mana(50);
    message.set_base_speed(220);
    message.set_mana_shield(9);
    m_pHandler->handlePlayerDataCurrentMessage(message);
    // Delivers the notification from the first message, so the counts in the loop belong to the
    // rows.
    changesAfterPass();

    // Each writer disturbs a different part of what the message set. If the handler compared with
    // its last message instead of the stored values, the repeated message would be skipped and the
    // disturbed value would stay.
    const std::vector<std::pair<const char*, std::function<void()>>> writers{
        {"hit points", [&] { m_pData->setHitpoints(1); }},
        {"experience-gain rates",
         [&] {
             m_pData->setExperienceGainInfo({1.0, 0.0, 0.0, 1.0});
         }},
        {"base speed", [&] { m_pData->setSpeedInfo(300, 310); }},
        {"mana shield", [&] { m_pData->setManaShield(0); }},
    };
    for (const auto& [what, write] : writers) {
        SCOPED_TRACE(what);
        write();
        // The writer's own notification is taken out first, so the 1 below comes from the repeated
        // message putting the value back.
        changesAfterPass();
        m_pHandler->handlePlayerDataCurrentMessage(message);
        EXPECT_EQ(changesAfterPass(), 1);
        EXPECT_EQ(m_pData->getHitpoints(), 400u);
        EXPECT_EQ(m_pData->getHitpointsPercent(), 50);
        EXPECT_EQ(m_pData->getExperienceGainInfo(), (TExperienceGainInfo{1.0, 0.0, 0.0, 1.5}));
        EXPECT_EQ(m_pData->getSpeedInfo().baseSpeed, 220);
        EXPECT_EQ(m_pData->getManaShield(), 9u);
    }

    // Changed rates are converted anew, also back to earlier ones.
    message.set_base_xp_gain(250);
    m_pHandler->handlePlayerDataCurrentMessage(message);
    EXPECT_EQ(m_pData->getExperienceGainInfo().baseRate, 2.5);
    message.set_base_xp_gain(100);
    m_pHandler->handlePlayerDataCurrentMessage(message);
    EXPECT_EQ(m_pData->getExperienceGainInfo().baseRate, 1.0);
    // The rate went from 1.0 to 2.5 and back within one pass. The change is still announced,
    // because a notification once armed is not withdrawn when the old value returns.
    EXPECT_EQ(changesAfterPass(), 1);
}

TEST_F(PlayerHandlerTest, PlayerStatesKeepTheServersOrder)
{
    pp::GameserverMessagePlayerState message;
    // The ids fall from 106 to 7 to 0, so sorting them in ascending order would be noticed;
    // fighting is found in the middle of the list.
    message.add_states(pp::PLAYER_STATE_ROTTEN_BLOOD_MORE_DAMAGE);
    message.add_states(pp::PLAYER_STATE_FIGHTING);
    message.add_states(pp::PLAYER_STATE_POISONED);
    m_pHandler->handlePlayerStateMessage(message);
    EXPECT_EQ(m_pData->getPlayerStates(), (std::vector<qint32>{106, 7, 0}));
    EXPECT_TRUE(m_pData->isFighting());
}

TEST_F(PlayerHandlerTest, SpeedOfOwnCreatureOnly)
{
    pp::GameserverMessageCreatureSpeed message;
    message.mutable_creature()->set_creature_id(ownId);
    // Both speeds are cut to their low 16 bits, giving 310 and 250.
    message.mutable_creature()->set_speed(0x10000 + 310);
    message.set_base_speed(0x10000 + 250);
    // The id in the message is already the right one, but without an own creature there is nothing
    // to match it with.
    m_pHandler->handleCreatureSpeedMessage(message);
    EXPECT_EQ(m_pData->getSpeedInfo(), TPlayerSpeedInfo{}) << "no own creature yet";

    addOwnCreature();
    // Creature 77 exists in the storage, so it is the comparison with the own creature that keeps
    // its speed out, not a failed lookup.
    m_pCreatures->createCreature(77);
    message.mutable_creature()->set_creature_id(77);
    m_pHandler->handleCreatureSpeedMessage(message);
    EXPECT_EQ(m_pData->getSpeedInfo(), TPlayerSpeedInfo{}) << "another creature's speed";

    message.mutable_creature()->set_creature_id(ownId);
    m_pHandler->handleCreatureSpeedMessage(message);
    EXPECT_EQ(m_pData->getSpeedInfo(), (TPlayerSpeedInfo{310, 250, 250, 0.0}));
}

TEST_F(PlayerHandlerTest, SnapBackAndStopActOnTheOwnCreature)
{
    // Without an own creature both are harmless.
    m_pHandler->handleSnapBackMessage(pp::GameserverMessageSnapBack());
    m_pHandler->handleStopMessage(pp::GameserverMessageStop());

    const auto pCreature = addOwnCreature();
    pCreature->setPosition(100, 100, 7);
    const orvan::worldmap::TWorldMapCoordinate origin(100, 100, 7);
    pCreature->startMovement(0, 1000, origin, 1, 0, 0);
    ASSERT_TRUE(pCreature->isMoving());

    pp::GameserverMessageSnapBack snapBack;
    snapBack.set_direction(pp::CREATURE_DIRECTION_WEST);
    m_pHandler->handleSnapBackMessage(snapBack);
    EXPECT_FALSE(pCreature->isMoving());
    // West is look direction 3; the snap back turns the creature as well as stopping it.
    EXPECT_EQ(pCreature->lookDirection(), 3);

    // The snap back ended the first movement, so a new one is needed to see what the stop does.
    pCreature->startMovement(2000, 3000, origin, 1, 0, 0);
    ASSERT_TRUE(pCreature->isMoving());
    m_pHandler->handleStopMessage(pp::GameserverMessageStop());
    EXPECT_FALSE(pCreature->isMoving());
}

// The walking of a live session, as the handler sees it.
class TRecordingMovementControl : public orvan::game::IPlayerMovementControl
{
public:
    // The direction is recorded as a number. clearPath is recorded as well, so that an unexpected
    // call to it would break the comparisons.
    void onStepRefused(quint8 direction) override { calls.push_back("refused " + std::to_string(direction)); }
    void clearPath() override { calls.push_back("clear"); }
    void onWalkStoppedByServer() override { calls.push_back("stopped"); }

    std::vector<std::string> calls;
};

TEST_F(PlayerHandlerTest, WithTheWalkingSetSnapBackAndStopGoToIt)
{
    const auto pCreature = addOwnCreature();
    pCreature->setPosition(100, 100, 7);
    const orvan::worldmap::TWorldMapCoordinate origin(100, 100, 7);
    const auto pWalking = std::make_shared<TRecordingMovementControl>();
    // From here on the handler passes snap back and stop to this object; in the test above, with
    // none set, it acted on the creature itself.
    m_pHandler->setMovementIntentHandler(pWalking);

    pCreature->startMovement(0, 1000, origin, 1, 0, 0);
    pp::GameserverMessageSnapBack snapBack;
    snapBack.set_direction(pp::CREATURE_DIRECTION_WEST);
    m_pHandler->handleSnapBackMessage(snapBack);
    EXPECT_EQ(pWalking->calls, (std::vector<std::string>{"refused 3"}));
    EXPECT_TRUE(pCreature->isMoving()) << "the walking puts the character back, not the handler";

    // The walking's stop only ends its path; the character's drawn step
    // ends here too, or it would walk on past the server's stop.
    m_pHandler->handleStopMessage(pp::GameserverMessageStop());
    EXPECT_EQ(pWalking->calls, (std::vector<std::string>{"refused 3", "stopped"}));
    EXPECT_FALSE(pCreature->isMoving());
}

TEST_F(PlayerHandlerTest, TacticsAreStoredFieldByField)
{
    pp::GameserverMessageSetTactics message;
    // These four values differ from the defaults 2, on, on and 0, so a field that was not stored
    // would be noticed.
    message.set_attack_mode(pp::ATTACK_MODE_OFFENSIVE);
    message.set_chase_opponents(false);
    message.set_secure_mode(false);
    message.set_pvp_mode(pp::TACTICS_PVP_MODE_RED_FIST);
    m_pHandler->handleSetTacticsMessage(message);
    EXPECT_EQ(m_pData->getAttackMode(), 1);
    EXPECT_FALSE(m_pData->getChaseMode());
    EXPECT_FALSE(m_pData->getSecureMode());
    EXPECT_EQ(m_pData->getPvpMode(), 3);
}

TEST_F(PlayerHandlerTest, WorldEnteredPublishesInspectionSettingThenEmits)
{
    for (const bool allow : {false, true}) {
        SCOPED_TRACE(allow);
        m_Events.clear();
        // The new handler comes first, as the slot below must sit on it; the event list is emptied
        // so the rounds do not mix.
        makeHandler(allow);
        QObject::connect(m_pHandler.get(), &TPlayerProtocolMessageHandler::worldEntered, m_pHandler.get(),
                         [this] { m_Events.push_back("worldEntered"); });
        m_pHandler->handleWorldEnteredMessage(pp::GameserverMessageWorldEntered());
        // Action 18 is published when inspection is allowed and 19 when not, before worldEntered,
        // so listeners of that signal find the setting already sent.
        EXPECT_EQ(m_Events, (std::vector<std::string>{allow ? "action 18" : "action 19", "worldEntered"}));
    }
}

TEST_F(PlayerHandlerTest, OutfitAndPodiumOffersAreStoredThenShown)
{
    QObject::connect(
        m_pHandler.get(), &TPlayerProtocolMessageHandler::showSelectOutfitDialog, m_pHandler.get(), [this] {
            // The slots run while the message is being handled and read the storage at once, so
            // data stored only after the signal would be missing or stale here.
            ASSERT_TRUE(m_pOutfitStorage->outfitDialogData());
            m_Events.push_back("outfit " + std::to_string(m_pOutfitStorage->outfitDialogData()->m_HirelingID));
        });
    QObject::connect(
        m_pHandler.get(), &TPlayerProtocolMessageHandler::showConfigureCreaturePodiumDialog, m_pHandler.get(), [this] {
            ASSERT_TRUE(m_pOutfitStorage->podiumDialogData());
            m_Events.push_back("podium " + std::to_string(m_pOutfitStorage->podiumDialogData()->m_PodiumRaceID));
        });
    pp::GameserverMessageOutfit outfit;
    outfit.set_hireling_id(128);
    m_pHandler->handleOutfitMessage(outfit);
    // A second offer shows that the data is replaced: with the old one kept, the event would read
    // 128 again.
    outfit.set_hireling_id(136);
    m_pHandler->handleOutfitMessage(outfit);
    pp::GameserverMessageConfigureCreaturePodium podium;
    podium.set_chosen_race_id(42);
    m_pHandler->handleConfigureCreaturePodiumMessage(podium);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"outfit 128", "outfit 136", "podium 42"}));
}

TEST_F(PlayerHandlerTest, SkillsGoToTheirSkillTypes)
{
    pp::GameserverMessagePlayerSkills message;
    // A distinct first number per field shows a field going to the wrong skill.
    setSkill(message.mutable_magic_level(), 10);
    setSkill(message.mutable_fist_fighting(), 20);
    setSkill(message.mutable_club_fighting(), 30);
    setSkill(message.mutable_sword_fighting(), 40);
    setSkill(message.mutable_axe_fighting(), 50);
    setSkill(message.mutable_distance_fighting(), 60);
    setSkill(message.mutable_shielding(), 70);
    setSkill(message.mutable_fishing(), 80);
    setPercent(message.mutable_critical_hit_chance(), 1.5f);
    setPercent(message.mutable_critical_extra_damage(), 2.5f);
    setPercent(message.mutable_life_leech(), 3.5f);
    setPercent(message.mutable_mana_leech(), 4.5f);
    // Capacity comes as a skill but is stored apart: level 90 becomes the total and base level 91
    // the base capacity, while its loyalty and progress values are not checked.
    setSkill(message.mutable_capacity(), 90);
    setPercent(message.mutable_onslaught(), 5.5f);
    setPercent(message.mutable_ruse(), 6.5f);
    setPercent(message.mutable_momentum(), 7.5f);
    setPercent(message.mutable_transcendence(), 8.5f);
    // Ice is sent first with a negative boost: the sign must survive, and the boosts are keyed by
    // damage type, ice as 4 and fire as 1.
    auto* pBoost = message.add_magic_boosts();
    pBoost->set_damage_type(pp::TYPE_ICE);
    pBoost->set_boost(-2);
    pBoost = message.add_magic_boosts();
    pBoost->set_damage_type(pp::TYPE_FIRE);
    pBoost->set_boost(3);

    m_pHandler->handlePlayerSkillsMessage(message);

    // Pairs the stored type numbers with the records. The numbers do not follow the order in which
    // the fields were filled: fist fighting, second above, is 15.
    const std::vector<std::pair<qint32, TPlayerSkillRecord>> expected = {
        {4, skill(10)},     {15, skill(20)},    {12, skill(30)},    {13, skill(40)},
        {14, skill(50)},    {11, skill(60)},    {10, skill(70)},    {16, skill(80)},
        {21, percent(1.5)}, {22, percent(2.5)}, {23, percent(3.5)}, {24, percent(4.5)},
    };
    for (const auto& [type, record] : expected)
        EXPECT_EQ(m_pData->getSkill(type), record) << "skill type " << type;
    EXPECT_EQ(m_pData->getOnslaught(), percent(5.5));
    EXPECT_EQ(m_pData->getRuse(), percent(6.5));
    EXPECT_EQ(m_pData->getMomentum(), percent(7.5));
    EXPECT_EQ(m_pData->getTranscendence(), percent(8.5));
    EXPECT_EQ(m_pData->getTotalCapacity(), 90u);
    EXPECT_EQ(m_pData->getBaseCapacity(), 91u);
    EXPECT_EQ(m_pData->getSpecialMagicSkillBoosts(), (TSpecialMagicSkillBoosts{{4, -2}, {1, 3}}));

    EXPECT_EQ(changesAfterPass(), 1);
    m_pHandler->handlePlayerSkillsMessage(message);
    EXPECT_EQ(changesAfterPass(), 0) << "an unchanged skills message notifies nothing";
}

TEST_F(PlayerHandlerTest, DelaysOnTheClock)
{
    m_pClock->set(1000000);
    pp::GameserverMessageSpellDelay spell;
    // Spell ids are cut to 16 bits, so this is spell 23. With the clock at 1000000, a delay of
    // 2000 gives the end time 1002000.
    spell.set_spell_id(0x10000 + 23);
    spell.set_delay(2000);
    m_pHandler->handleSpellDelayMessage(spell);
    m_pClock->advance(500);
    // A delay of 0 ends the cooldown at the current time, 1000500, instead of starting one of no
    // length.
    spell.set_delay(0);
    m_pHandler->handleSpellDelayMessage(spell);

    pp::GameserverMessageSpellGroupDelay group;
    group.set_spell_group(pp::SPELL_GROUP_HEALING);
    // Group and multi-use delays have a start and an end: from 1000500, 1000 leads to 1001500 and
    // 1500 to 1002000.
    group.set_delay(1000);
    m_pHandler->handleSpellGroupDelayMessage(group);

    pp::GameserverMessageMultiUseDelay multiUse;
    multiUse.set_delay(1500);
    m_pHandler->handleMultiUseDelayMessage(multiUse);

    pp::GameserverMessagePassiveAbilityData passive;
    passive.set_passive_ability(pp::GIFT_OF_LIFE);
    passive.set_data_type(pp::INTERRUPTEDCOOLDOWN);
    // Remaining and total are multiplied by 1000 and passed on as durations, without the clock's
    // time: 30 is recorded as 30000.
    passive.set_cooldown_remaining(30);
    passive.set_cooldown_total(4294968); // times 1000 wraps in 32 bits to 704
    passive.set_cooldown_flag(true);
    // The data type decides which fields count. A cooldown message ignores this 9, and the counter
    // message below ignores the cooldown fields still set from before.
    passive.set_counter(9);
    m_pHandler->handlePassiveAbilityDataMessage(passive);
    passive.set_data_type(pp::COUNTER);
    passive.set_counter(2);
    passive.set_counter_limit(3);
    m_pHandler->handlePassiveAbilityDataMessage(passive);

    EXPECT_EQ(m_pCooldowns->calls, (std::vector<std::string>{
                                       "start 23 1002000",
                                       "end 23 1000500",
                                       "group 2 1000500 1001500",
                                       "multiuse 1000500 1002000",
                                       "passive 1 30000 704 1",
                                       "counter 1 2 3",
                                   }));
}

TEST_F(PlayerHandlerTest, Blessings)
{
    orvan::testsupport::TLogCapture log;
    pp::GameserverMessageBlessings message;
    message.add_active_blessings(pp::BLESSING_WISDOM_OF_SOLITUDE);
    message.add_active_blessings(pp::BLESSING_ADVENTURER);
    message.set_completion(pp::BLESSING_COMPLETION_PARTIAL_BLESSINGS);
    m_pHandler->handleBlessingsMessage(message);
    EXPECT_EQ(m_pData->getBlessings(), (std::set<qint32>{1, 4}));
    EXPECT_EQ(m_pData->getBlessingCompletion(), 1);
    EXPECT_TRUE(m_pData->hasAdventurersBlessing());
    EXPECT_TRUE(log.messages().isEmpty());

    pp::GameserverMessageBlessings withNone;
    withNone.add_active_blessings(pp::BLESSING_FIRE_OF_SUNS);
    withNone.add_active_blessings(pp::BLESSING_NONE);
    // One bad entry refuses the message as a whole: neither the valid blessing next to it nor this
    // completion is taken over, so the values from the first message remain.
    withNone.set_completion(pp::BLESSING_COMPLETION_FULL_BLESSINGS);
    m_pHandler->handleBlessingsMessage(withNone);
    EXPECT_EQ(m_pData->getBlessings(), (std::set<qint32>{1, 4})) << "the set is kept";
    EXPECT_EQ(m_pData->getBlessingCompletion(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("Blessings")));
    EXPECT_TRUE(log.contains(QStringLiteral("Invalid enum value")));
}

TEST_F(PlayerHandlerTest, PresetSwitchPublishesTheVocationsHotkeySet)
{
    const std::vector<std::pair<pp::EVocation, QString>> cases = {
        {pp::VOCATION_KNIGHT, QStringLiteral("Knight")},
        {pp::VOCATION_PALADIN, QStringLiteral("Paladin")},
        {pp::VOCATION_SORCERER, QStringLiteral("Sorcerer")},
        {pp::VOCATION_DRUID, QStringLiteral("Druid")},
    };
    pp::GameserverMessageSwitchPreset message;
    message.set_vocation(pp::VOCATION_NONE);
    m_pHandler->handleSwitchPresetMessage(message);
    EXPECT_TRUE(m_Actions.empty()) << "no vocation, no switch";
    for (const auto& [vocation, name] : cases) {
        m_Actions.clear();
        message.set_vocation(vocation);
        m_pHandler->handleSwitchPresetMessage(message);
        ASSERT_EQ(m_Actions.size(), 1u);
        // The type is asserted before the cast, because a static_cast to the wrong action class
        // would not be noticed and reading through it would be undefined.
        ASSERT_EQ(m_Actions[0]->type(), 185);
        const auto& action = static_cast<const orvan::input::TGameActionTryToSwitchHotkeySet&>(*m_Actions[0]);
        EXPECT_EQ(action.getHotkeySetName(), name);
        EXPECT_EQ(action.getReportOnStatusLine(), 1);
    }
}

TEST_F(PlayerHandlerTest, LoginSuccessSetsTheExpertModeButton)
{
    pp::GameserverMessageLoginSuccess message;
    // The other two flags are false, so the button can only be switched on by its own field.
    message.set_reserved_flag(false);
    message.set_can_change_pvp_frame_setting(false);
    message.set_expert_mode_button_enabled(true);
    m_pHandler->handleLoginSuccessMessage(message);
    EXPECT_TRUE(m_pData->isExpertModeButtonEnabled());
}

TEST_F(PlayerHandlerTest, ResourceBalancesByType)
{
    pp::GameserverMessageResourceBalance message;
    const auto send = [&](pp::EResource type, quint64 amount) {
        message.set_resource(type);
        message.set_balance(amount);
        m_pHandler->handleResourceBalanceMessage(message);
    };
    // Zero comes first: the guild amount counts as known once a balance has arrived, even when the
    // amount equals the default.
    send(pp::RESOURCE_GUILD_BANK_GOLD_BALANCE, 0);
    EXPECT_TRUE(m_pData->isGuildBankGoldKnown());
    send(pp::RESOURCE_BANK_GOLD_BALANCE, 1000000000000ULL);
    send(pp::RESOURCE_INVENTORY_GOLD_BALANCE, 5);
    send(pp::RESOURCE_GUILD_BANK_GOLD_BALANCE, 77);
    send(pp::RESOURCE_PREY_WILDCARDS, 3);
    EXPECT_EQ(m_pData->getBankGold(), 1000000000000LL);
    EXPECT_EQ(m_pData->getInventoryGold(), 5);
    EXPECT_EQ(m_pData->getGuildBankGold(), 77);
    // The total is bank plus inventory, 1000000000000 and 5; neither the guild's 77 nor the 3
    // wildcards are in it.
    EXPECT_EQ(m_pData->getTotalGold(), 1000000000005LL) << "other resources leave the gold alone";
}

TEST_F(PlayerHandlerTest, HirelingNameChangeNamesCreatureAndObject)
{
    std::uint32_t creatureId = 0;
    std::uint32_t objectId = 0;
    QObject::connect(m_pHandler.get(), &TPlayerProtocolMessageHandler::showHirelingNameChangeConfiguration,
                     m_pHandler.get(), [&](std::uint32_t creature, std::uint32_t object) {
                         creatureId = creature;
                         objectId = object;
                     });
    pp::GameserverMessageHirelingNameChange message;
    message.set_creature_id(0x40000001);
    message.set_object_id(31337);
    m_pHandler->handleHirelingNameChangeMessage(message);
    EXPECT_EQ(creatureId, 0x40000001u);
    EXPECT_EQ(objectId, 31337u);
}

TEST_F(PlayerHandlerTest, RequestsSendTheirMessages)
{
    std::vector<std::string> sent;
    // The returned slot takes a message of whatever type, so one helper fits signals with
    // different messages. The name is copied into it, as record has returned by the time the slot
    // runs; the list is shared by reference.
    const auto record = [&](const char* name) { return [&sent, name](const auto&) { sent.push_back(name); }; };
    auto* pHandler = m_pHandler.get();
    using H = TPlayerProtocolMessageHandler;
    QObject::connect(pHandler, &H::sendGoNorth, pHandler, record("GoNorth"));
    QObject::connect(pHandler, &H::sendGoEast, pHandler, record("GoEast"));
    QObject::connect(pHandler, &H::sendGoSouth, pHandler, record("GoSouth"));
    QObject::connect(pHandler, &H::sendGoWest, pHandler, record("GoWest"));
    QObject::connect(pHandler, &H::sendStop, pHandler, record("Stop"));
    QObject::connect(pHandler, &H::sendCancel, pHandler, record("Cancel"));
    QObject::connect(pHandler, &H::sendGoNorthEast, pHandler, record("GoNorthEast"));
    QObject::connect(pHandler, &H::sendGoSouthEast, pHandler, record("GoSouthEast"));
    QObject::connect(pHandler, &H::sendGoSouthWest, pHandler, record("GoSouthWest"));
    QObject::connect(pHandler, &H::sendGoNorthWest, pHandler, record("GoNorthWest"));
    QObject::connect(pHandler, &H::sendRotateNorth, pHandler, record("RotateNorth"));
    QObject::connect(pHandler, &H::sendRotateEast, pHandler, record("RotateEast"));
    QObject::connect(pHandler, &H::sendRotateSouth, pHandler, record("RotateSouth"));
    QObject::connect(pHandler, &H::sendRotateWest, pHandler, record("RotateWest"));
    pHandler->goNorth();
    pHandler->goEast();
    pHandler->goSouth();
    pHandler->goWest();
    pHandler->stop();
    pHandler->cancel();
    pHandler->goNorthEast();
    pHandler->goSouthEast();
    pHandler->goSouthWest();
    pHandler->goNorthWest();
    pHandler->rotateNorth();
    pHandler->rotateEast();
    pHandler->rotateSouth();
    pHandler->rotateWest();
    EXPECT_EQ(sent, (std::vector<std::string>{"GoNorth", "GoEast", "GoSouth", "GoWest", "Stop", "Cancel", "GoNorthEast",
                                              "GoSouthEast", "GoSouthWest", "GoNorthWest", "RotateNorth", "RotateEast",
                                              "RotateSouth", "RotateWest"}));
}

TEST_F(PlayerHandlerTest, PathStepsInProtocolDirections)
{
    std::vector<std::vector<int>> paths;
    QObject::connect(m_pHandler.get(), &TPlayerProtocolMessageHandler::sendGoPath, m_pHandler.get(),
                     [&](const pp::GameclientMessageGoPath& message) {
                         paths.emplace_back(message.steps().begin(), message.steps().end());
                     });
    using D = ECreatureMoveDirection;
    m_pHandler->goPath({D::North, D::East, D::SouthWest});
    // Goes once round clockwise from north: the numbers count down from 3 to 1 and then go on from
    // 8 to 4. South-west, for one, is 6 in both paths.
    m_pHandler->goPath({D::North, D::NorthEast, D::East, D::SouthEast, D::South, D::SouthWest, D::West, D::NorthWest});
    // An empty path still sends a message, with no steps in it.
    m_pHandler->goPath({});
    EXPECT_EQ(paths, (std::vector<std::vector<int>>{{3, 1, 6}, {3, 2, 1, 8, 7, 6, 5, 4}, {}}));

    orvan::testsupport::TLogCapture log;
    // The valid first step must not go out alone. goPath logs the bad direction and returns
    // normally, while toStepDirection called directly throws.
    m_pHandler->goPath({D::North, static_cast<D>(8)});
    EXPECT_EQ(paths.size(), 3u) << "nothing is sent for a path with a bad step";
    EXPECT_TRUE(log.contains(QStringLiteral("Invalid direction")));
    EXPECT_THROW(TPlayerProtocolMessageHandler::toStepDirection(static_cast<D>(8)), std::invalid_argument);
}

TEST_F(PlayerHandlerTest, CurrentDataRecordsThePreviousHitpointsLikeTheSetter)
{
    int requests = 0;
    QObject::connect(m_pData.get(), &TPlayerData::publishGameAction, m_pData.get(),
                     [&](const std::shared_ptr<orvan::input::IGameAction>& pAction) {
                         EXPECT_EQ(pAction->type(), 263);
                         ++requests;
                     });
    pp::GameserverMessagePlayerDataCurrent message;
    message.set_max_hit_points(1000);
    message.set_hit_points(500);
    // The maximum was 0 before, so this first message gives no request; it only sets the starting
    // 50 percent.
    m_pHandler->handlePlayerDataCurrentMessage(message);
    changesAfterPass();
    message.set_hit_points(30);
    m_pHandler->handlePlayerDataCurrentMessage(message);
    EXPECT_EQ(changesAfterPass(), 1);
    EXPECT_EQ(requests, 1) << "50 percent fell to 3";

    // A first message that sets both: the maximum was 0, so no fall is seen.
    auto pFresh = std::make_shared<TPlayerData>();
    // A second handler with its own player data, sharing the other stores; its requests go into
    // the same counter, which must stay at 1.
    TPlayerProtocolMessageHandler fresh(pFresh, m_pCreatures, m_pCooldowns, m_pOutfitStorage, m_pClock, false);
    QObject::connect(pFresh.get(), &TPlayerData::publishGameAction, pFresh.get(),
                     [&](const std::shared_ptr<orvan::input::IGameAction>&) { ++requests; });
    fresh.handlePlayerDataCurrentMessage(message);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(requests, 1);

    // An unchanged message in the same pass records the fallen percentage as
    // the previous one, as setCurrentData does: no fall is left to report.
    message.set_hit_points(500);
    m_pHandler->handlePlayerDataCurrentMessage(message);
    changesAfterPass();
    message.set_hit_points(30);
    // The first message records 50 as previous and 3 as current, the second records 3 as previous.
    // When the loop runs, 3 to 3 is no fall: one change signal for the hit points, but the count
    // of requests stays at 1.
    m_pHandler->handlePlayerDataCurrentMessage(message);
    m_pHandler->handlePlayerDataCurrentMessage(message);
    EXPECT_EQ(changesAfterPass(), 1);
    EXPECT_EQ(requests, 1);
}
