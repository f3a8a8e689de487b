// The next-frame updater advances each session storage to the frame's time,
// one after the other in its fixed order, and skips a storage it was not
// given.
#include "chatsession/textstorage.h"
#include "effects/effectstorage.h"
#include "effects/soundstorage.h"
#include "gamesession/nextframeupdater.h"
#include "spells/cooldownstorage.h"
#include "spells/spellinfostorage.h"
#include "support/settableclockservice.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/worldmapstorage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using TCalls = std::vector<std::pair<std::string, std::int64_t>>;

// Each call makes a fresh clock, so no two recording storages share one. The times the test
// compares come from the argument of updateToNextFrame, not from these clocks.
std::shared_ptr<orvan::testsupport::TSettableClockService> clock()
{
    return std::make_shared<orvan::testsupport::TSettableClockService>();
}

// Like the recorders below, it replaces the storage's own update with a note of its name and the
// time, without calling the base. The storage can therefore stay empty, and the notes show just
// what the updater called.
class TRecordingWorldMap : public orvan::worldmap::TWorldMapStorage
{
public:
    explicit TRecordingWorldMap(TCalls& calls)
        : TWorldMapStorage(nullptr, clock())
        , m_Calls(calls)
    {
    }
    void updateAppearanceInstances(std::int64_t time) override { m_Calls.emplace_back("world map", time); }
    // A reference to the one list that every recorder writes to, which is what makes the order
    // across different storages visible. The list must outlive the recorder.
    TCalls& m_Calls;
};

class TRecordingEffects : public orvan::effects::TEffectStorage
{
public:
    explicit TRecordingEffects(TCalls& calls)
        : TEffectStorage(400)
        , m_Calls(calls)
    {
    }
    void update(std::int64_t time) override { m_Calls.emplace_back("effects", time); }
    TCalls& m_Calls;
};

class TRecordingTexts : public orvan::chat::TTextStorage
{
public:
    explicit TRecordingTexts(TCalls& calls)
        : TTextStorage(clock())
        , m_Calls(calls)
    {
    }
    void update(qint64 now) override { m_Calls.emplace_back("texts", now); }
    TCalls& m_Calls;
};

// A base made before the storage, which only keeps the spell table's
// address.
struct TSpellInfosHolder
{
    orvan::game::TSpellInfoStorage m_SpellInfos;
};

// C++ builds bases in the order they are listed here, so the spell table exists before its address
// goes to TCooldownStorage, and it is destroyed after it. As a plain member the table would be
// made too late.
class TRecordingCooldowns : private TSpellInfosHolder, public orvan::game::TCooldownStorage
{
public:
    explicit TRecordingCooldowns(TCalls& calls)
        : TCooldownStorage(&m_SpellInfos, clock())
        , m_Calls(calls)
    {
    }
    void updateCooldowns(std::int64_t now) override { m_Calls.emplace_back("cooldowns", now); }
    TCalls& m_Calls;
};

class TRecordingLight : public orvan::worldmap::TAmbientLightStorage
{
public:
    explicit TRecordingLight(TCalls& calls)
        : TAmbientLightStorage(10200)
        , m_Calls(calls)
    {
    }
    void advance(std::int64_t timeStamp) override { m_Calls.emplace_back("ambient light", timeStamp); }
    TCalls& m_Calls;
};

class TRecordingSounds : public orvan::sound::TSoundStorage
{
public:
    explicit TRecordingSounds(TCalls& calls)
        : TSoundStorage(150)
        , m_Calls(calls)
    {
    }
    void updateWithTimestamp(::shared::TMilliseconds now) override { m_Calls.emplace_back("sounds", now); }
    TCalls& m_Calls;
};

TEST(NextFrameUpdater, AdvancesEachStorageToTheFrameTimeInItsOrder)
{
    // Declared before the updater, so the list is destroyed after the recorders that refer to it.
    TCalls calls;
    // The sixth argument is null, so this call too has a gap: six recorders for seven places, and
    // the sounds after the gap must still be reached.
    orvan::renderer::TNextFrameUpdater updater(
        std::make_shared<TRecordingWorldMap>(calls), std::make_shared<TRecordingEffects>(calls),
        std::make_shared<TRecordingTexts>(calls), std::make_shared<TRecordingCooldowns>(calls),
        std::make_shared<TRecordingLight>(calls), nullptr, std::make_shared<TRecordingSounds>(calls));
    // The time does not fit into 32 bits, so a storage that got a shortened value would show up in
    // the comparison.
    updater.updateToNextFrame(123456789012);
    const TCalls expected = {{"world map", 123456789012}, {"effects", 123456789012},       {"texts", 123456789012},
                             {"cooldowns", 123456789012}, {"ambient light", 123456789012}, {"sounds", 123456789012}};
    // Comparing whole lists checks the order, the times and that no storage is updated twice.
    EXPECT_EQ(calls, expected);

    // A storage the session has not made yet is skipped.
    calls.clear();
    // Here the first and the last places are empty as well, with the texts in third place as the
    // only storage.
    orvan::renderer::TNextFrameUpdater partial(nullptr, nullptr, std::make_shared<TRecordingTexts>(calls), nullptr,
                                               nullptr, nullptr, nullptr);
    partial.updateToNextFrame(5);
    // The outer parentheses keep the macro from taking the comma inside the braces as the start of
    // another argument.
    EXPECT_EQ(calls, (TCalls{{"texts", 5}}));
}

} // namespace
