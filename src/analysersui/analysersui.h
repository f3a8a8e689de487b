// The analysers' widgets: what the sidebar widgets manager calls to make
// them, and their QML types.
#pragma once

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace orvan::gamewindow {

class TImpactWidgetController;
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

// The progress analyser (widget kind 15).
std::unique_ptr<TProgressWidgetController> createProgressWidget(QQuickItem* pGameWindowItem, QQmlEngine* pEngine);

} // namespace orvan::gamewindow
