// What the session does with each hunting analyser's storage besides saving
// it with the character: bring it up to every frame's time, and start its
// hunt anew when the player resets the analysers. The character
// configuration manager keeps them in frame order.
#pragma once

#include "shared/timeunits/timeunits.h"

#include <functional>
#include <memory>
#include <vector>

namespace orvan::appearances {
class TAppearanceInstanceFactory;
}
namespace orvan::config {
class ICharacterConfigurationBase;
class TClientOptions;
} // namespace orvan::config

namespace orvan::cyclopedia {

class IHuntingAnalyser
{
public:
    virtual ~IHuntingAnalyser() = default;

    virtual void advanceToFrame(::shared::TMilliseconds frameTime) = 0;
    virtual void resetHunt() = 0;
};

class TItemPriceStorage;
class TProgressStorage;

// What a session offers the analysers it makes.
struct THuntingAnalyserServices
{
    std::shared_ptr<TProgressStorage> pProgress;
    std::shared_ptr<TItemPriceStorage> pItemPrices;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pInstanceFactory;
    std::shared_ptr<config::TClientOptions> pClientOptions;
};

// One hunting analyser as a session makes it, after the progress: its
// label in the session's log of what it made, and its maker, whose part is
// a hunting analyser too. Adding an analyser is adding its row.
struct THuntingAnalyserKind
{
    const char* label;
    std::function<std::shared_ptr<config::ICharacterConfigurationBase>(const THuntingAnalyserServices&)> make;
};
// In the order a session makes them.
const std::vector<THuntingAnalyserKind>& huntingAnalyserKinds();

} // namespace orvan::cyclopedia
