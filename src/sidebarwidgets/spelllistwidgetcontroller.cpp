/*
 * Ties a sidebar widget to a proxy of spell filters and keeps those filters in step with the
 * record in the session's sidebar options. Stored options enter the proxy through
 * onWidgetOptionsChanged; a filter toggled in the context menu is set on the proxy, whose
 * configChanged signal leads to saveWidgetOptions and so back to the record. m_bApplyingOptions
 * keeps the two directions apart while a record is being applied. Without sidebar options nothing
 * is loaded or saved.
 */
#include "sidebarwidgets/spelllistwidgetcontroller.h"

#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include <array>
#include <vector>

namespace orvan::gamewindow {

namespace {

using P = TSpellListDataModelSortFilterProxy;

// The record's flags in the proxy's order.
std::array<bool config::TSpellListWidgetOptions::*, P::FilterCount> recordFlags()
{
    using R = config::TSpellListWidgetOptions;
    // Position carries the meaning: entry i is the record field of the filter whose EFilter value
    // is i, and both the load and the save loop index by it. A new filter needs its field at the
    // same position, or flags end up in the wrong field.
    return {&R::showOnlyCurrentVocation, &R::showOnlyCurrentLevel,  &R::showUnknownSpells,     &R::showDruidSpells,
            &R::showKnightSpells,        &R::showPaladinSpells,     &R::showSorcererSpells,    &R::showAttackSpellGroup,
            &R::showHealingSpellGroup,   &R::showSupportSpellGroup, &R::showPremiumOnlySpells, &R::showFreeSpells};
}

} // namespace

TSpellListWidgetController::TSpellListWidgetController(const game::TSpellInfoStorage* pSpellInfoStorage,
                                                       QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
    : TSidebarWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
    , m_Proxy(pSpellInfoStorage)
{
    if (QQuickItem* pItem = widgetQuickItem())
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    // Until a session supplies sidebar options, the connected slot returns without writing.
    m_ProxyConnections.add(connect(&m_Proxy, &TSpellListDataModelSortFilterProxy::configChanged, this,
                                   &TSpellListWidgetController::saveWidgetOptions));
}

TSpellListWidgetController::~TSpellListWidgetController()
{
    // Cut while m_Proxy and the other members still exist, so no late signal reaches a
    // half-destroyed controller.
    m_ProxyConnections.disconnectAll();
    m_SessionConnections.disconnectAll();
}

QVariant TSpellListWidgetController::spellListModel() const
{
    // QML gets a pointer to the member itself, so the model lives as long as this controller and
    // keeps its address across sessions, as a CONSTANT property requires. The cast is needed
    // because the getter is const.
    return QVariant::fromValue<QObject*>(const_cast<TSpellListDataModelSortFilterProxy*>(&m_Proxy));
}

void TSpellListWidgetController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // The old session's signals are cut before its pointers are replaced, so they cannot act on
    // the new session's state.
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
            m_pSidebarOptions = pManager->sidebarOptions();
        if (m_pSidebarOptions) {
            m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                             &config::TSidebarOptions::spellListWidgetOptionsChanged, this,
                                             &TSpellListWidgetController::onWidgetOptionsChanged));
            // The signal reports later changes only, so the options already stored are applied by
            // hand.
            onWidgetOptionsChanged();
        }
    }
    // Also runs for a null session, and comes after the stored flags have been applied.
    m_Proxy.setGameSession(m_pGameSession);
}

void TSpellListWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    // A copy: each changed flag announces itself, and the save it causes
    // must not overwrite a stored flag that is still to be applied.
    const config::TSpellListWidgetOptions stored = m_pSidebarOptions->getSpellListWidgetOptions();
    setMaximizedWithInitialContentHeight(stored.contentHeight, stored.contentMaximized);
    bool changed = false;
    const auto flags = recordFlags();
    // storeFilter stands left of the || so that it runs for every filter; the other way round, the
    // first difference would short-circuit the rest and leave them unapplied.
    for (int filter = 0; filter < P::FilterCount; ++filter)
        changed = m_Proxy.storeFilter(static_cast<P::EFilter>(filter), stored.*flags[filter]) || changed;
    // Ends the round trip: if the save below triggers this slot again, the flags already match and
    // nothing more is written.
    if (!changed)
        return;
    // configChanged is connected to saveWidgetOptions, so the guard turns that call into a no-op;
    // the single save follows once the guard is down.
    m_bApplyingOptions = true;
    m_Proxy.invalidate();
    emit m_Proxy.configChanged();
    m_bApplyingOptions = false;
    saveWidgetOptions();
}

void TSpellListWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions || m_bApplyingOptions)
        return;
    // Starting from the stored record preserves any field that is not set below.
    config::TSpellListWidgetOptions options = m_pSidebarOptions->getSpellListWidgetOptions();
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    const auto flags = recordFlags();
    for (int filter = 0; filter < P::FilterCount; ++filter)
        options.*flags[filter] = m_Proxy.filter(static_cast<P::EFilter>(filter));
    m_pSidebarOptions->setSpellListWidgetOptions(options);
}

void TSpellListWidgetController::onShowContextMenu()
{
    const std::shared_ptr<TContextMenuController> pMenu = globalContextMenu();
    if (!pMenu)
        return;
    pMenu->clearEntries();
    QPointer<TSpellListWidgetController> pSelf(this);
    // Each entry sets its filters to the toggled state (or its opposite).
    const auto add = [&](const char* id, bool checked, std::vector<P::EFilter> filters, bool inverted) {
        TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(id), QString());
        pEntry->setCheckable(true);
        // The check mark is set before the handler is connected, so presetting it cannot change a
        // filter.
        pEntry->setChecked(checked);
        // filters and inverted are captured by value because the handler runs long after add has
        // returned.
        connect(pEntry, &TContextMenuEntryItem::toggled, this, [pSelf, filters, inverted](bool state) {
            if (!pSelf)
                return;
            for (const P::EFilter filter : filters)
                pSelf->m_Proxy.setFilter(filter, inverted ? !state : state);
        });
    };
    const auto on = [this](P::EFilter filter) { return m_Proxy.filter(filter); };
    add("spelllist_only_current_vocation", on(P::ShowOnlyCurrentVocation), {P::ShowOnlyCurrentVocation}, false);
    add("spelllist_only_current_level", on(P::ShowOnlyCurrentLevel), {P::ShowOnlyCurrentLevel}, false);
    // The entry reads the opposite of its flag: with ShowUnknownSpells off it is checked, and
    // unchecking it passes false, which is inverted to turn the flag on.
    add("spelllist_show_only_known_spells", !on(P::ShowUnknownSpells), {P::ShowUnknownSpells}, true);
    pMenu->addSeparator();
    add("druid", on(P::ShowDruidSpells), {P::ShowDruidSpells}, false);
    add("knight", on(P::ShowKnightSpells), {P::ShowKnightSpells}, false);
    add("paladin", on(P::ShowPaladinSpells), {P::ShowPaladinSpells}, false);
    add("sorcerer", on(P::ShowSorcererSpells), {P::ShowSorcererSpells}, false);
    // Checked only when all four are on. With three on it appears unchecked, and toggling it turns
    // on all four; toggling it off clears all four.
    add("spelllist_all_vocations",
        on(P::ShowDruidSpells) && on(P::ShowKnightSpells) && on(P::ShowPaladinSpells) && on(P::ShowSorcererSpells),
        {P::ShowDruidSpells, P::ShowKnightSpells, P::ShowPaladinSpells, P::ShowSorcererSpells}, false);
    pMenu->addSeparator();
    add("spell_attack", on(P::ShowAttackSpellGroup), {P::ShowAttackSpellGroup}, false);
    add("spell_healing", on(P::ShowHealingSpellGroup), {P::ShowHealingSpellGroup}, false);
    add("spell_support", on(P::ShowSupportSpellGroup), {P::ShowSupportSpellGroup}, false);
    add("spelllist_all_spell_groups",
        on(P::ShowAttackSpellGroup) && on(P::ShowHealingSpellGroup) && on(P::ShowSupportSpellGroup),
        {P::ShowAttackSpellGroup, P::ShowHealingSpellGroup, P::ShowSupportSpellGroup}, false);
    pMenu->addSeparator();
    add("spelllist_premium_only", on(P::ShowPremiumOnlySpells), {P::ShowPremiumOnlySpells}, false);
    add("spelllist_free_account", on(P::ShowFreeSpells), {P::ShowFreeSpells}, false);
    pMenu->showMenu();
}

} // namespace orvan::gamewindow
