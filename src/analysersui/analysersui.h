// The analysers' widgets: what the sidebar widgets manager calls to make
// them, and their QML types.
#pragma once

#include "config/sidebaroptionrecords.h"

#include <functional>
#include <memory>
#include <vector>

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::game {
class TPremiumTimeStorage;
}

class QQmlEngine;
class QQuickItem;

namespace orvan::gamewindow {

class TDamageInputWidgetController;
class THuntingSessionWidgetController;
class TPartyHuntWidgetController;
class TImpactWidgetController;
class TLootTrackingWidgetController;
class TLootAndWasteWidgetController;
class TProgressWidgetController;
class TSidebarWidgetControllerBase;

// What the sidebars hand a widget of this area when it opens.
struct TAnalyserWidgetContext
{
    QQuickItem* pGameWindowItem = nullptr;
    QQmlEngine* pEngine = nullptr;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper;
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage;
};

// One widget of this area as the sidebars open it and the analytics selector
// offers it: adding an analyser's widget is adding its row.
struct TAnalyserWidgetKind
{
    config::EWidgetType type;
    // The analytics selector's button; the rows stand in the selector's order.
    const char* selectorText;
    // Opens only for premium accounts; otherwise the sidebars say why not.
    bool premiumOnly;
    std::function<std::unique_ptr<TSidebarWidgetControllerBase>(const TAnalyserWidgetContext&)> create;
};
const std::vector<TAnalyserWidgetKind>& analyserWidgetKinds();
// The row of a kind, or null for a kind of another area.
const TAnalyserWidgetKind* analyserWidgetKind(config::EWidgetType type);

// The analysers' widgets need no QML types of their own: their controllers
// reach the pages as the "widgetController" property.
void registerAnalysersQmlTypes();

// The loot analyser (widget kind 16) or, with `waste`, the waste analyser
// (17).
std::unique_ptr<TLootAndWasteWidgetController> createLootAndWasteWidget(bool waste, QQuickItem* pGameWindowItem,
                                                                        QQmlEngine* pEngine);

// The impact analyser (widget kind 18).
std::unique_ptr<TImpactWidgetController> createImpactWidget(QQuickItem* pGameWindowItem, QQmlEngine* pEngine);

// The damage-input analyser (widget kind 19).
std::unique_ptr<TDamageInputWidgetController> createDamageInputWidget(QQuickItem* pGameWindowItem, QQmlEngine* pEngine);

// The hunting-session analyser (widget kind 20); its exports go to the
// helper's "log" folder.
std::unique_ptr<THuntingSessionWidgetController>
createHuntingSessionWidget(std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper,
                           QQuickItem* pGameWindowItem, QQmlEngine* pEngine);

// The party-hunt analyser (widget kind 22).
std::unique_ptr<TPartyHuntWidgetController> createPartyHuntWidget(QQuickItem* pGameWindowItem, QQmlEngine* pEngine);

// The loot tracker (widget kind 14).
std::unique_ptr<TLootTrackingWidgetController> createLootTrackingWidget(QQuickItem* pGameWindowItem,
                                                                        QQmlEngine* pEngine);

// The progress analyser (widget kind 15).
std::unique_ptr<TProgressWidgetController> createProgressWidget(QQuickItem* pGameWindowItem, QQmlEngine* pEngine);

} // namespace orvan::gamewindow
