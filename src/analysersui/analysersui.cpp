#include "analysersui/analysersui.h"

#include "analysersui/impactwidgetcontroller.h"
#include "analysersui/lootandwastewidgetcontroller.h"
#include "analysersui/progresswidgetcontroller.h"

namespace orvan::gamewindow {

void registerAnalysersQmlTypes()
{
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

std::unique_ptr<TProgressWidgetController> createProgressWidget(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
{
    return std::make_unique<TProgressWidgetController>(pGameWindowItem, pEngine);
}

} // namespace orvan::gamewindow
