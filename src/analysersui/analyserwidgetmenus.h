// What the analyser widgets share: a checkable show entry that stores its
// flag, or, for a premium feature without premium status, opens the store
// instead; and their texts of unsigned amounts.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace orvan::gamewindow {

class TContextMenuController;
class TSidebarWidgetControllerBase;

// Without `allowed` the entry is unchecked, carries "context_premium_feature"
// and opens the store through the widget when toggled.
void addAnalyserToggle(TContextMenuController& menu, const QString& text, bool checked, bool allowed,
                       TSidebarWidgetControllerBase* pWidget, std::function<void(bool)> store);

// Publishes, through the widget, the action that opens the store: what a
// premium switch does for an account without premium status.
void openPremiumStore(TSidebarWidgetControllerBase& widget);

// The amount with English digit grouping, and as the length variants of
// ever shorter forms; amounts beyond the signed range show its largest.
QString groupedAmountText(std::uint64_t amount);
QString abbreviatedAmountTexts(std::uint64_t amount);

} // namespace orvan::gamewindow
