/*
 * Builds the table from which a session makes its analysers' storages. The makers capture nothing
 * and get the services as an argument, so one table can serve several sessions and each call makes
 * a new storage.
 */
#include "analysers/huntinganalyser.h"

#include "analysers/damageinputstorage.h"
#include "analysers/gainwastestorage.h"
#include "analysers/huntingsessionstorage.h"
#include "analysers/impactstorage.h"
#include "analysers/itemtrackingstorage.h"

namespace orvan::cyclopedia {

const std::vector<THuntingAnalyserKind>& huntingAnalyserKinds()
{
    using S = THuntingAnalyserServices;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<THuntingAnalyserKind> kinds{
        {"THuntingSessionStorage", [](const S& s) { return std::make_shared<THuntingSessionStorage>(s.pProgress); }},
        {"TDamageInputStorage", [](const S&) { return std::make_shared<TDamageInputStorage>(); }},
        {"TImpactStorage", [](const S&) { return std::make_shared<TImpactStorage>(); }},
        // The object names join with the containers' session parts.
        {"TGainWasteStorage", [](const S& s) { return std::make_shared<TGainWasteStorage>(s.pItemPrices, nullptr); }},
        {"TItemTrackingStorage",
         [](const S& s) {
             return std::make_shared<TItemTrackingStorage>(s.pInstanceFactory, s.pClientOptions, s.pItemPrices);
         }},
    };
    return kinds;
}

} // namespace orvan::cyclopedia
