// A current-data message that changes nothing, the commonest message of a
// fight, through the player handler into the player data: it must not
// allocate, and should cost little more than storing the same values.
#include "creatures/creaturestorage.h"
#include "game/outfitdialogstorage.h"
#include "game/playerdata.h"
#include "game/playerprotocolmessagehandler.h"
#include "shared/clock/clockservice.h"
#include "spells/cooldownstorage.h"
#include "spells/spellinfostorage.h"

#include "protobuf/protocol/gameserver_player.pb.h"

#include "common/allocationcounter.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

namespace pp = orvan::protobuf::protocol;

// Both benchmarks read this message, so the handler and the plain struct work on equal values.
// They fit the struct's narrow fields: 100 soul points in 8 bits, a base speed of 360 in 16.
pp::GameserverMessagePlayerDataCurrent currentDataMessage()
{
    pp::GameserverMessagePlayerDataCurrent message;
    message.set_hit_points(1450);
    message.set_max_hit_points(1900);
    message.set_free_capacity(245000);
    message.set_experience(123456789);
    message.set_level(142);
    message.set_level_percent(37);
    message.set_base_xp_gain(100);
    message.set_low_level_bonus(0);
    message.set_xp_boost(50);
    message.set_stamina_multiplier(150);
    message.set_mana(800);
    message.set_max_mana(900);
    message.set_soul_points(100);
    message.set_stamina_minutes(2520);
    message.set_base_speed(360);
    message.set_food_seconds(600);
    message.set_offline_training_minutes(720);
    message.set_xp_boost_remaining_seconds(3600);
    message.set_can_buy_xp_boost(true);
    message.set_mana_shield(0);
    message.set_max_mana_shield(0);
    return message;
}

void BM_UnchangedCurrentDataThroughHandler(benchmark::State& state)
{
    auto pData = std::make_shared<orvan::game::TPlayerData>();
    // The cooldown storage gets a raw pointer to this object. Declared before the handler, it is
    // destroyed after it.
    orvan::game::TSpellInfoStorage spellInfo;
    const auto pClock = std::make_shared<::shared::TClockService>();
    orvan::game::TPlayerProtocolMessageHandler handler(
        pData, std::make_shared<orvan::creatures::TCreatureStorage>(),
        std::make_shared<orvan::game::TCooldownStorage>(&spellInfo, pClock),
        std::make_shared<orvan::game::TOutfitDialogStorage>(), pClock, false);
    const auto message = currentDataMessage();
    // The first call brings the player data from its initial state to the message's values, so the
    // calls in the loop change nothing. Without it the first timed call would be a real change,
    // and its allocations would count. The library may run this function several times, and each
    // run starts with new player data.
    handler.handlePlayerDataCurrentMessage(message);

    // Read after the first call and converted to a signed type before subtracting. The difference
    // is the total of the whole loop, not a figure per call.
    const long long before = static_cast<long long>(orvan::bench::allocationCount());
    for (auto _ : state) {
        handler.handlePlayerDataCurrentMessage(message);
        benchmark::ClobberMemory();
    }
    const long long allocations = static_cast<long long>(orvan::bench::allocationCount()) - before;
    state.counters["allocations"] = double(allocations);
    // A single allocation in all iterations is enough to mark the run as failed; an average per
    // call could round it away.
    if (allocations != 0)
        state.SkipWithError("an unchanged message allocated");
}
BENCHMARK(BM_UnchangedCurrentDataThroughHandler);

// The floor: the same eighteen values stored into a plain struct.
struct TPlainPlayerValues
{
    quint32 hitpoints, maxHitpoints, freeCapacity;
    qint64 experience;
    quint16 level;
    quint8 levelPercent;
    // In order: base gain, low level bonus, boost and stamina multiplier, each as a factor rather
    // than a percentage.
    double gain[4];
    quint32 mana, maxMana;
    quint8 soulpoints;
    quint16 baseSpeed;
    quint32 stamina;
    qint64 food;
    quint32 training;
    qint64 boost;
    bool boostOffered;
    quint32 manaShield, maxManaShield;
};

void BM_SameValuesIntoPlainStruct(benchmark::State& state)
{
    const auto message = currentDataMessage();
    TPlainPlayerValues values{};
    for (auto _ : state) {
        // Passing the address to the barrier exposes the message, so its fields are not simply
        // folded into constants; otherwise the loop could end up timing the stores alone.
        benchmark::DoNotOptimize(&message);
        values.hitpoints = message.hit_points();
        values.maxHitpoints = message.max_hit_points();
        values.freeCapacity = message.free_capacity();
        values.experience = qint64(message.experience());
        values.level = quint16(message.level());
        values.levelPercent = quint8(message.level_percent());
        // Dividing by 100.0 and not by 100 keeps the fraction: a stamina multiplier of 150 becomes
        // 1.5, where integer division would give 1.
        values.gain[0] = message.base_xp_gain() / 100.0;
        values.gain[1] = message.low_level_bonus() / 100.0;
        values.gain[2] = message.xp_boost() / 100.0;
        values.gain[3] = message.stamina_multiplier() / 100.0;
        values.mana = message.mana();
        values.maxMana = message.max_mana();
        // The cast keeps the low 8 bits, so a value above 255 would wrap; the message's 100 passes
        // unchanged.
        values.soulpoints = quint8(message.soul_points());
        values.baseSpeed = quint16(message.base_speed());
        values.stamina = message.stamina_minutes();
        values.food = qint64(message.food_seconds());
        values.training = message.offline_training_minutes();
        values.boost = qint64(message.xp_boost_remaining_seconds());
        values.boostOffered = message.can_buy_xp_boost();
        values.manaShield = message.mana_shield();
        values.maxManaShield = message.max_mana_shield();
        // Marks the whole struct as used. Without this the stores would be dead, since nothing
        // reads the values later, and the compiler could remove them.
        benchmark::DoNotOptimize(values);
        benchmark::ClobberMemory();
    }
}
// No unit is set here or on the handler's benchmark, so both report in the library's default and
// can be compared directly.
BENCHMARK(BM_SameValuesIntoPlainStruct);

} // namespace
