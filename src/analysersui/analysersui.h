// The analysers' widgets: what the sidebar widgets manager calls to make
// them, and their QML types.
#pragma once

#include <memory>

namespace orvan::shared {
class TOrvanFileSystemHelper;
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
std::unique_ptr<TDamageInputWidgetController> createDamageInputWidget(QQuickItem* pGameWindowItem,
                                                                      QQmlEngine* pEngine);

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
