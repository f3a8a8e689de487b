// A character's settings parts as the client reads them from their files,
// then writes them back: every part the character configuration manager
// keeps (the analysers', the item prices and tracking, the quest tracking,
// the skill wheel's presets, the sidebars and action bars, the status bar,
// the loot lists, the map and outfit dialog settings), each made as the
// session makes it and each given the same document, since a damaged file
// may hold any part's members. The item parts read over the generated small
// asset set, whose ids the seeds use.
#include "analysers/damageinputstorage.h"
#include "analysers/gainwastestorage.h"
#include "analysers/huntingsessionstorage.h"
#include "analysers/impactstorage.h"
#include "analysers/itempricestorage.h"
#include "analysers/itemtrackingstorage.h"
#include "analysers/progressstorage.h"
#include "config/actionbaroptions.h"
#include "config/clientoptions.h"
#include "config/cyclopediamapconfiguration.h"
#include "config/lootblackwhitelist.h"
#include "config/sidebaroptions.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/outfitdialogstorage.h"
#include "game/statusbarsettingsstorage.h"
#include "questlog/questlogstorage.h"
#include "skillwheel/skillwheelstorage.h"
#include "support/generatedappearances.h"

#include "../common/fuzzsupport.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void readAndWrite(orvan::config::ICharacterConfigurationBase& part, const QJsonObject& object)
{
    part.fromJson(object);
    part.toJson();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_characterparts";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    orvan::fuzz::quietLogging();
    static const auto& assets = orvan::test::TGeneratedAppearances::instance();
    if (!assets.error().isEmpty()) {
        std::fprintf(stderr, "the generated asset set did not load: %s\n", qPrintable(assets.error()));
        std::abort();
    }
    static const auto pFactory = std::make_shared<orvan::appearances::TAppearanceInstanceFactory>(assets.manager());

    const QJsonObject object = orvan::fuzz::parseJson(orvan::fuzz::bytesOf(data, size)).object();

    orvan::config::TSidebarOptions sidebars;
    readAndWrite(sidebars, object);
    orvan::config::TActionBarOptions actionBars;
    readAndWrite(actionBars, object);

    // The analysers, as the session makes them.
    auto pPrices = std::make_shared<orvan::cyclopedia::TItemPriceStorage>(assets.manager());
    readAndWrite(*pPrices, object);
    orvan::cyclopedia::TItemTrackingStorage tracking(pFactory, std::make_shared<orvan::config::TClientOptions>(),
                                                     pPrices);
    readAndWrite(tracking, object);
    orvan::cyclopedia::TGainWasteStorage gainWaste(pPrices, nullptr);
    readAndWrite(gainWaste, object);
    orvan::cyclopedia::TImpactStorage impact;
    readAndWrite(impact, object);
    orvan::cyclopedia::TDamageInputStorage damageInput;
    readAndWrite(damageInput, object);
    auto pProgress = std::make_shared<orvan::cyclopedia::TProgressStorage>();
    readAndWrite(*pProgress, object);
    orvan::cyclopedia::THuntingSessionStorage huntingSession(pProgress);
    readAndWrite(huntingSession, object);

    orvan::questlog::TQuestLogStorage questTracking;
    readAndWrite(questTracking, object);
    orvan::skillwheel::TSkillWheelStorage skillWheel;
    readAndWrite(skillWheel, object);
    orvan::quickloot::TQuickLootBlackWhitelistStorage lootLists;
    readAndWrite(lootLists, object);
    orvan::game::TStatusbarStorage statusbar;
    readAndWrite(statusbar, object);
    orvan::cyclopedia::TCyclopediaMapCharacterConfigurationStorage cyclopediaMap;
    readAndWrite(cyclopediaMap, object);
    orvan::game::TOutfitDialogStorage outfitDialog;
    readAndWrite(outfitDialog, object);

    // Timers the item parts started for their notifications.
    QCoreApplication::processEvents();
    return 0;
}
