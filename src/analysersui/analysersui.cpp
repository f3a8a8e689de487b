/*
 * Builds the analysers' sidebar widgets and lists them in one table that maps a widget type to its
 * selector text, its premium rule and a function that makes it. A caller looks a type up with
 * analyserWidgetKind and passes the row's create function a TAnalyserWidgetContext; the function
 * picks the parts its widget takes and hands back ownership through the base type. Some rows also
 * give their widget the premium storage on the way out. The creature tracker has no row here; only
 * its enumeration is registered for QML.
 */
#include "analysersui/analysersui.h"

#include "analysersui/creaturetrackerwidgetcontroller.h"
#include "analysersui/damageinputwidgetcontroller.h"
#include "analysersui/huntingsessionwidgetcontroller.h"
#include "analysersui/impactwidgetcontroller.h"
#include "analysersui/lootandwastewidgetcontroller.h"
#include "analysersui/loottrackingwidgetcontroller.h"
#include "analysersui/partyhuntwidgetcontroller.h"
#include "analysersui/progresswidgetcontroller.h"
#include "qmlservices/qmlmodule.h"

#include <QQmlEngine>

#include <algorithm>

namespace orvan::gamewindow {

// Registered as uncreatable, so QML can read the enumeration while an attempt to make a controller
// there fails with the given text. It has to run before a page that names the type is loaded.
void registerAnalysersQmlTypes()
{
    // QML compares the tracker's mode against its enumeration.
    qmlRegisterUncreatableType<TCreatureTrackerWidgetController>(
        qmlcomponents::qmlModuleUri, qmlcomponents::qmlModuleVersionMajor, qmlcomponents::qmlModuleVersionMinor,
        "CreatureTrackerWidgetController", QStringLiteral("Only exported for enum values"));
}

std::unique_ptr<TLootAndWasteWidgetController> createLootAndWasteWidget(bool waste, QQuickItem* pGameWindowItem,
                                                                        QQmlEngine* pEngine)
{
    return std::make_unique<TLootAndWasteWidgetController>(waste, pGameWindowItem, pEngine);
}

std::unique_ptr<TImpactWidgetController> createImpactWidget(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
{
    return std::make_unique<TImpactWidgetController>(pGameWindowItem, pEngine);
}

std::unique_ptr<TDamageInputWidgetController> createDamageInputWidget(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
{
    return std::make_unique<TDamageInputWidgetController>(pGameWindowItem, pEngine);
}

std::unique_ptr<THuntingSessionWidgetController>
createHuntingSessionWidget(std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper,
                           QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
{
    return std::make_unique<THuntingSessionWidgetController>(std::move(pFileSystemHelper), pGameWindowItem, pEngine);
}

std::unique_ptr<TPartyHuntWidgetController> createPartyHuntWidget(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
{
    return std::make_unique<TPartyHuntWidgetController>(pGameWindowItem, pEngine);
}

std::unique_ptr<TLootTrackingWidgetController> createLootTrackingWidget(QQuickItem* pGameWindowItem,
                                                                        QQmlEngine* pEngine)
{
    return std::make_unique<TLootTrackingWidgetController>(pGameWindowItem, pEngine);
}

std::unique_ptr<TProgressWidgetController> createProgressWidget(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
{
    return std::make_unique<TProgressWidgetController>(pGameWindowItem, pEngine);
}

namespace {

// Works on the concrete type and converts to the base pointer only on return, so TController needs
// a setPremiumTimeStorage and must derive from TSidebarWidgetControllerBase. The storage pointer
// is handed on even when it is null.
template <typename TController>
std::unique_ptr<TSidebarWidgetControllerBase> withPremium(std::unique_ptr<TController> pWidget,
                                                          const TAnalyserWidgetContext& context)
{
    pWidget->setPremiumTimeStorage(context.pPremiumTimeStorage);
    return pWidget;
}

} // namespace

const std::vector<TAnalyserWidgetKind>& analyserWidgetKinds()
{
    using W = config::EWidgetType;
    using C = TAnalyserWidgetContext;
    // Built on the first call and kept for the rest of the program, so rows can be handed out by
    // address. QT_TRID_NOOP only marks the text ID for translation and leaves it as it is; whoever
    // shows the text must translate it. Loot and waste share one controller and differ only in the
    // flag passed. The hunting session, damage input and loot tracker rows skip withPremium, so
    // the context's premium storage does not reach those widgets from here.
    static const std::vector<TAnalyserWidgetKind> kinds{
        {W::HuntingSessionAnalyser, QT_TRID_NOOP("cyclopedia_open_hunting_session_analyser"), true,
         [](const C& c) { return createHuntingSessionWidget(c.pFileSystemHelper, c.pGameWindowItem, c.pEngine); }},
        {W::LootAnalyser, QT_TRID_NOOP("cyclopedia_open_loot_analyser"), false,
         [](const C& c) { return withPremium(createLootAndWasteWidget(false, c.pGameWindowItem, c.pEngine), c); }},
        {W::WasteAnalyser, QT_TRID_NOOP("cyclopedia_open_waste_analyser"), false,
         [](const C& c) { return withPremium(createLootAndWasteWidget(true, c.pGameWindowItem, c.pEngine), c); }},
        {W::ImpactAnalyser, QT_TRID_NOOP("cyclopedia_open_impact_analyser"), false,
         [](const C& c) { return withPremium(createImpactWidget(c.pGameWindowItem, c.pEngine), c); }},
        {W::DamageInputAnalyser, QT_TRID_NOOP("cyclopedia_open_damageinput_analyser"), false,
         [](const C& c) { return createDamageInputWidget(c.pGameWindowItem, c.pEngine); }},
        {W::XpAnalyser, QT_TRID_NOOP("cyclopedia_open_progress_analyser"), false,
         [](const C& c) { return withPremium(createProgressWidget(c.pGameWindowItem, c.pEngine), c); }},
        {W::LootTracker, QT_TRID_NOOP("cyclopedia_open_loot_tracker"), false,
         [](const C& c) { return createLootTrackingWidget(c.pGameWindowItem, c.pEngine); }},
        {W::PartyHuntAnalyser, QT_TRID_NOOP("cyclopedia_open_party_hunt_analyser"), false,
         [](const C& c) { return withPremium(createPartyHuntWidget(c.pGameWindowItem, c.pEngine), c); }},
    };
    return kinds;
}

const TAnalyserWidgetKind* analyserWidgetKind(config::EWidgetType type)
{
    const auto& kinds = analyserWidgetKinds();
    const auto found =
        std::find_if(kinds.begin(), kinds.end(), [type](const TAnalyserWidgetKind& kind) { return kind.type == type; });
    // Points into the static table: it stays valid while the program runs and must not be deleted.
    return found != kinds.end() ? &*found : nullptr;
}

} // namespace orvan::gamewindow
