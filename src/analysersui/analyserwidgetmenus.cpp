/*
 * Adds option entries to analyser menus, routing a toggle to the caller's store function or to the
 * premium store, and formats amounts.
 */
#include "analysersui/analyserwidgetmenus.h"

#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/sidebarwidgetcontrollerbase.h"
#include "input/dialoggameactions.h"
#include "input/storeopenparameters.h"
#include "shared/logging/slotborder.h"
#include "shared/text/numberformatting.h"

#include <algorithm>
#include <limits>

namespace orvan::gamewindow {

void addAnalyserToggle(TContextMenuController& menu, const QString& text, bool checked, bool allowed,
                       TSidebarWidgetControllerBase* pWidget, std::function<void(bool)> store)
{
    TContextMenuEntryItem* pEntry = menu.addEntry(text, allowed ? QString() : qtTrId("context_premium_feature"));
    pEntry->setCheckable(true);
    pEntry->setChecked(checked && allowed);
    // Connected after setChecked, so the initial state does not run the handler. pWidget is the
    // context object: once it is destroyed Qt drops the connection, and the raw pointer in the
    // lambda is not used again. allowed is captured by value, so the entry keeps the status from
    // when the menu was built.
    QObject::connect(pEntry, &TContextMenuEntryItem::toggled, pWidget,
                     [pWidget, allowed, store = std::move(store)](bool on) {
                         ::shared::runLoggingExceptions(lcSidebars, "an analyser option", [&] {
                             if (allowed)
                                 store(on);
                             else
                                 openPremiumStore(*pWidget);
                         });
                     });
}

void openPremiumStore(TSidebarWidgetControllerBase& widget)
{
    emit widget.publishGameAction(
        std::make_shared<input::TGameActionOpenStore>(orvan::store::TStoreOpenParameters(0, 0)));
}

QString groupedAmountText(std::uint64_t amount)
{
    return ::shared::formatUInt64WithDigitGrouping(amount);
}

QString abbreviatedAmountTexts(std::uint64_t amount)
{
    return ::shared::abbreviatedTextsForUInt64(amount);
}

} // namespace orvan::gamewindow
