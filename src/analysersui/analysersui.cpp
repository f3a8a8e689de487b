#include "analysersui/analysersui.h"

#include "analysersui/damageinputwidgetcontroller.h"
#include "analysersui/huntingsessionwidgetcontroller.h"
#include "analysersui/impactwidgetcontroller.h"
#include "analysersui/lootandwastewidgetcontroller.h"
#include "analysersui/loottrackingwidgetcontroller.h"
#include "analysersui/partyhuntwidgetcontroller.h"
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

std::unique_ptr<TDamageInputWidgetController> createDamageInputWidget(QQuickItem* pGameWindowItem,
                                                                      QQmlEngine* pEngine)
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

} // namespace orvan::gamewindow
