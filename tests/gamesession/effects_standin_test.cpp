// The stand-in's scenario "effects" through a live session: after the world
// is entered its effects message and the removal of one effect end as a
// delayed effect and a missile in the session's effect storage.
#include "standinlivesession.h"

#include "effects/effectstorage.h"
#include "gamesession/gameserversession.h"
#include "instances/effectinstances.h"

#include <gtest/gtest.h>

namespace orvan::test {
namespace {

TEST(EffectsStandinTest, TheEffectsScenarioEndsAsADelayedEffectAndAMissile)
{
    TStandinLiveSession live("effects");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    live.session().connectToGameserver();
    const auto pEffects = live.session().getEffectStorage();
    ASSERT_NE(pEffects, nullptr);
    // Ticks only: no frame ages the effects while the test waits.
    ASSERT_TRUE(live.tickUntil([&] { return !live.events(QStringLiteral("effects_sent")).empty(); }));
    ASSERT_TRUE(live.tickUntil([&] {
        if (pEffects->effectCount() != 2)
            return false;
        const auto pDelayed = std::dynamic_pointer_cast<appearances::TDelayedEffectInstance>(pEffects->effectAt(0));
        const auto pMissile = std::dynamic_pointer_cast<appearances::TMissileEffectInstance>(pEffects->effectAt(1));
        return pDelayed && pMissile && pDelayed->wrappedEffect()->appearanceType().id() == 2 &&
               pMissile->appearanceType().id() == 1;
    }));
}

} // namespace
} // namespace orvan::test
