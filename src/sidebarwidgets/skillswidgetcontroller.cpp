/*
 * Turns one fixed table of rows into the list that QML shows, and keeps the rows current from the
 * session's player data. The table is read once to build the rows; from then on the row objects
 * stay the same and only their contents change. Changes of the player data, the premium time or
 * the experience rate, and a tooltip about to show, all end in one refresh that lets a shared
 * updater fill the rows. Which bars are hidden is held in a local copy of the character's options,
 * written back when it changes. Until a session with player data is set, the rows exist but are
 * not filled.
 */
#include "sidebarwidgets/skillswidgetcontroller.h"

#include "analysers/progressstorage.h"
#include "config/sidebaroptions.h"
#include "creatures/creature.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "input/dialoggameactions.h"
#include "shared/experience/experiencetracking.h"

#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "shared/logging/slotborder.h"

#include <QQuickItem>
#include <QUrl>

#include <exception>

namespace orvan::gamewindow {

using orvan::game::TSkillsWidgetEntryData;
namespace row = orvan::game::skillsrow;

const TSkillsWidgetController::TRowLayout& TSkillsWidgetController::rowLayout()
{
    using E = TSkillsWidgetEntryData;
    // The order here is the order on screen. A type may come twice, as experienceGain does with
    // its boost button and criticalHitChance with its caption, but only once with NONE: plain rows
    // are stored by type.
    static const TRowLayout layout = {
        {row::level, E::NONE},
        {row::experience, E::NONE},
        {row::experienceGain, E::NONE},
        {row::experienceGain, E::XP_BOOST_BUTTON},
        {row::hitpoints, E::NONE},
        {row::mana, E::NONE},
        {row::soulPoints, E::NONE},
        {row::capacity, E::NONE},
        {row::speed, E::NONE},
        {row::food, E::NONE},
        {row::stamina, E::NONE},
        {row::offlineTraining, E::NONE},
        {row::noSkill, E::SEPARATOR},
        {row::magicLevel, E::NONE},
        {row::fistFighting, E::NONE},
        {row::clubFighting, E::NONE},
        {row::swordFighting, E::NONE},
        {row::axeFighting, E::NONE},
        {row::distanceFighting, E::NONE},
        {row::shielding, E::NONE},
        {row::fishing, E::NONE},
        {row::noSkill, E::SEPARATOR},
        {row::criticalHitChance, E::CAPTION},
        {row::criticalHitChance, E::NONE},
        {row::criticalHitExtraDamage, E::NONE},
        {row::lifeLeech, E::NONE},
        {row::manaLeech, E::NONE},
        {row::noSkill, E::BIGGER_SPACE},
        {row::onslaught, E::NONE},
        {row::ruse, E::NONE},
        {row::momentum, E::NONE},
        {row::transcendence, E::NONE},
    };
    return layout;
}

TSkillsWidgetController::TSkillsWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pEngine)
    : TSidebarWidgetControllerBase(QUrl(widgetUrl), pGameWindowQuickItem, pEngine)
{
    // The tracker stays for the widget's whole life; setGameSession exchanges only the updater's
    // player data and rate source.
    m_Updater.pChangeTracker = std::make_shared<orvan::shared::TExperienceGainChangeTracker>();
    m_Updater.preciseProgressTooltip = true;
    QQuickItem* pItem = widgetQuickItem();
    // Set before the model is built, so the item already knows its controller when
    // skillsModelChanged is emitted.
    if (pItem)
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    buildModel();
    if (pItem) {
        // These signals are looked up by name on the QML item, so a name that differs from the QML
        // shows only at run time as a failed connect, not as a build error.
        m_ItemConnections.add(connect(pItem, SIGNAL(requestContextMenu()), this, SLOT(onRequestContextMenu())));
        m_ItemConnections.add(connect(pItem, SIGNAL(beforeTooltipShow()), this, SLOT(onBeforeTooltipShow())));
        m_ItemConnections.add(
            connect(pItem, SIGNAL(openStoreWithXpBoost()), this, SLOT(onStoreXpBoostButtonClicked())));
    }
}

TSkillsWidgetController::~TSkillsWidgetController()
{
    // First of all, so that the item cannot call a slot while the members are being taken down.
    m_ItemConnections.disconnectAll();
    // QML drops its delegates before the rows go.
    m_SkillsModel.clear();
    // Bindings read the now empty list here, while the object is still whole. The rows themselves
    // are freed with m_RowsByType and m_SeparatorRows, after this body.
    emit skillsModelChanged();
    QObject::disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage.reset();
    m_pGameSession.reset();
}

void TSkillsWidgetController::buildModel()
{
    m_SkillsModel.reserve(int(rowLayout().size()));
    for (const auto& [type, separator] : rowLayout()) {
        auto pRow = std::make_shared<TSkillsWidgetEntryData>(type, separator);
        // The model holds bare pointers; the map or the separator list below owns the row.
        // Appending before that split keeps every kind of row at its place in the layout.
        m_SkillsModel.append(pRow.get());
        if (separator != TSkillsWidgetEntryData::NONE) {
            m_SeparatorRows.push_back(pRow);
            continue;
        }
        // Uses the default options, as no session is set yet; onWidgetOptionsChanged applies the
        // stored ones later.
        pRow->setProgressBarShown(m_Options.hiddenProgressBars.count(type) == 0);
        // A second plain row of the same type would replace the first here and leave a dangling
        // pointer in the model.
        m_RowsByType[type] = pRow;
    }
    emit skillsModelChanged();
}

TSkillsWidgetEntryData* TSkillsWidgetController::row(int type) const
{
    const auto found = m_RowsByType.find(type);
    return found == m_RowsByType.end() ? nullptr : found->second.get();
}

std::vector<int> TSkillsWidgetController::progressBarTypes() const
{
    // Walks the layout rather than the map to get the display order. The caption of
    // criticalHitChance is passed over, so that type can come only once, from its plain row.
    std::vector<int> types;
    for (const auto& [type, separator] : rowLayout()) {
        const TSkillsWidgetEntryData* pRow = separator == TSkillsWidgetEntryData::NONE ? row(type) : nullptr;
        if (pRow && pRow->hasProgressBar())
            types.push_back(type);
    }
    return types;
}

void TSkillsWidgetController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // The old session's signals are cut before its objects are let go. A null session is allowed:
    // everything is released, and the final refresh returns at once, so the rows keep their last
    // contents.
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_Updater.pPlayerData.reset();
    m_Updater.pExperiencePerHour.reset();
    m_pProgressStorage.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
            m_pSidebarOptions = pManager->sidebarOptions();
        const std::shared_ptr<orvan::game::TPlayerData> pPlayerData = m_pGameSession->getPlayerData();
        m_Updater.pPlayerData = pPlayerData;
        // The session's progress analyser gives the rate; without one the
        // time to the next level shows without a rate.
        const auto pManager = m_pGameSession->getCharacterConfigurationManager();
        m_pProgressStorage = pManager ? pManager->progressStorage() : nullptr;
        if (m_pProgressStorage) {
            m_Updater.pExperiencePerHour = m_pProgressStorage->actualExperienceTracker();
            m_SessionConnections.add(connect(m_pProgressStorage.get(),
                                             &orvan::cyclopedia::TProgressStorage::experienceDataChanged, this,
                                             &TSkillsWidgetController::onExperienceDataChanged));
        } else {
            m_Updater.pExperiencePerHour = std::make_shared<orvan::shared::TNullExperiencePerHourProvider>();
        }
        if (pPlayerData)
            m_SessionConnections.add(connect(pPlayerData.get(), &orvan::game::TPlayerData::playerDataChanged, this,
                                             &TSkillsWidgetController::onPlayerDataChanged));
        if (m_pSidebarOptions)
            m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                             &orvan::config::TSidebarOptions::skillsWidgetOptionsChanged, this,
                                             &TSkillsWidgetController::onWidgetOptionsChanged));
        // The connection reports only later changes, so the stored options are applied once by
        // hand, before the rows are filled.
        onWidgetOptionsChanged();
    }
    refresh();
}

void TSkillsWidgetController::setPremiumTimeStorage(std::shared_ptr<orvan::game::TPremiumTimeStorage> pStorage)
{
    // Cuts the link to the previous storage, which others may keep alive. A null storage is passed
    // on to the updater too, but does not refresh the rows.
    QObject::disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage = std::move(pStorage);
    m_Updater.pPremiumStatus = m_pPremiumTimeStorage;
    if (m_pPremiumTimeStorage) {
        m_PremiumConnection =
            connect(m_pPremiumTimeStorage.get(), &orvan::game::TPremiumTimeStorage::premiumTimeChanged, this,
                    &TSkillsWidgetController::refresh);
        refresh();
    }
}

void TSkillsWidgetController::refresh()
{
    if (!m_pGameSession || !m_Updater.pPlayerData)
        return;
    const std::shared_ptr<orvan::game::TPlayerData> pPlayerData = m_pGameSession->getPlayerData();
    // The speed comes from the creature, not the player data, and must be copied over before the
    // updater reads it. Without a creature the last speed stays.
    if (const std::shared_ptr<orvan::creatures::TCreature> pCreature = m_pGameSession->getPlayerCreature().lock();
        pCreature && pPlayerData)
        pPlayerData->setCurrentSpeed(pCreature->speed());
    // Ascending row type: the map's order.
    for (const auto& entry : m_RowsByType)
        m_Updater.update(*entry.second);
    const orvan::game::IPlayerDataProvider& playerData = *m_Updater.pPlayerData;
    for (const auto& pRow : m_SeparatorRows) {
        // Among the separator rows only the boost button has this type; the plain experienceGain
        // row is in m_RowsByType.
        const bool button = pRow->type() == row::experienceGain;
        QString tooltip;
        // Meant for the critical-hit caption, which the loop over the plain rows does not reach.
        // The other separators get an empty tooltip.
        if (pRow->type() >= row::criticalHitChance && pRow->type() <= row::manaLeech) {
            // The same text as the plain row of that type.
            TSkillsWidgetEntryData plain(pRow->type(), TSkillsWidgetEntryData::NONE);
            m_Updater.update(plain);
            tooltip = plain.tooltip();
        }
        pRow->setTooltip(tooltip);
        pRow->setShowButton(button && playerData.isXpBoostOffered());
    }
}

void TSkillsWidgetController::onPlayerDataChanged()
{
    // Runs as a slot, and an exception must not travel through Qt's signal delivery. After a
    // failure the rows not yet reached keep their old contents until the next refresh.
    try {
        refresh();
    } catch (const std::exception& e) {
        qCWarning(lcSidebars) << "Skills widget: refreshing after a player data change failed:" << e.what();
    }
}

void TSkillsWidgetController::onBeforeTooltipShow()
{
    // Computes the rows anew, so the tooltip is as fresh as the moment it opens.
    onPlayerDataChanged();
}

void TSkillsWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    // Must come before the loop. setProgressBarShown compares with m_Options, so with the new set
    // in place nothing differs and nothing is saved: a type in hiddenProgressBars gets shown =
    // false, and inserting it again leaves the set equal. With the old set still there, loading
    // would write options back.
    m_Options = m_pSidebarOptions->getSkillsWidgetOptions();
    setMaximizedWithInitialContentHeight(m_Options.contentHeight, m_Options.contentMaximized);
    for (const int type : progressBarTypes())
        setProgressBarShown(type, m_Options.hiddenProgressBars.count(type) == 0);
}

void TSkillsWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    // Height and state are read from the widget only now; the hidden bars are already up to date
    // in m_Options.
    m_Options.contentMaximized = isMaximized();
    m_Options.contentHeight = maximizedContentHeight();
    m_pSidebarOptions->setSkillsWidgetOptions(m_Options);
}

void TSkillsWidgetController::setProgressBarShown(int type, bool shown)
{
    if (TSkillsWidgetEntryData* pRow = row(type))
        pRow->setProgressBarShown(shown);
    // Works on a copy to find out whether anything changes: hiding a hidden bar saves nothing. A
    // type without a row is still recorded.
    std::set<qint32> hidden = m_Options.hiddenProgressBars;
    if (shown)
        hidden.erase(type);
    else
        hidden.insert(type);
    if (hidden != m_Options.hiddenProgressBars) {
        m_Options.hiddenProgressBars = std::move(hidden);
        saveWidgetOptions();
    }
}

void TSkillsWidgetController::setAllProgressBarsShown(bool shown)
{
    // Each bar that really changes saves on its own: with three bars hidden, showing all saves
    // three times, and a repeat not at all.
    for (const int type : progressBarTypes())
        setProgressBarShown(type, shown);
}

void TSkillsWidgetController::onExperienceDataChanged()
{
    ::shared::runLoggingExceptions(lcSidebars, "the experience per hour", [this] {
        const auto perHour =
            m_pProgressStorage
                ? static_cast<qint64>(m_pProgressStorage->actualExperienceTracker()->getExperiencePerHour())
                : 0;
        if (perHour == m_ShownExperiencePerHour)
            return;
        // Noted before the refresh, so a refresh that fails is not tried again every frame for the
        // same rate.
        m_ShownExperiencePerHour = perHour;
        onPlayerDataChanged();
    });
}

void TSkillsWidgetController::onRequestContextMenu()
{
    const std::shared_ptr<TContextMenuController> pMenu = globalContextMenu();
    if (!pMenu)
        return;
    // The menu is shared, so entries left from its last use go first.
    pMenu->clearEntries();
    // Resets the progress analyser's counter.
    TContextMenuEntryItem* pReset = pMenu->addEntry(qtTrId("rest_exp_counter"), QString());
    // With this widget as context, the connection ends when the widget is destroyed, even if the
    // menu entry lives longer.
    connect(pReset, &TContextMenuEntryItem::triggered, this, [this] {
        ::shared::runLoggingExceptions(lcSidebars, "resetting the experience counter", [this] {
            if (m_pProgressStorage)
                m_pProgressStorage->reset();
            // Refreshes directly, without waiting for the next report of the progress storage.
            onPlayerDataChanged();
        });
    });
    pMenu->addSeparator();
    bool allChecked = true;
    for (const int type : progressBarTypes()) {
        TContextMenuEntryItem* pEntry = pMenu->addEntry(TSkillsWidgetEntryData::captionForType(type), QString());
        pEntry->setCheckable(true);
        // row() cannot be null here, as progressBarTypes returns only types that have a plain row.
        const bool checked = row(type)->progressBarVisible();
        // Set before toggled is connected, so filling in the menu does not count as a click.
        pEntry->setChecked(checked);
        allChecked = allChecked && checked;
        connect(pEntry, &TContextMenuEntryItem::toggled, this,
                [this, type](bool checked) { setProgressBarShown(type, checked); });
    }
    pMenu->addSeparator();
    TContextMenuEntryItem* pAll = pMenu->addEntry(qtTrId("show_all_skill_bars"), QString());
    pAll->setCheckable(true);
    // One hidden bar is enough to leave this unchecked, and a click then shows all bars; when all
    // are shown, a click hides them all.
    pAll->setChecked(allChecked);
    connect(pAll, &TContextMenuEntryItem::toggled, this, [this](bool checked) { setAllProgressBarsShown(checked); });
    pMenu->showMenu();
}

void TSkillsWidgetController::onStoreXpBoostButtonClicked()
{
    orvan::store::TStoreOpenParameters parameters(0, 1);
    // Only asks for the store; opening it is up to whoever receives publishGameAction.
    emit publishGameAction(std::make_shared<orvan::input::TGameActionOpenStore>(parameters));
}

std::unique_ptr<TSkillsWidgetController> createSkillsWidget(QQuickItem* pGameWindowQuickItem, QQmlEngine* pEngine)
{
    // The caller owns the widget. A failure in the constructor reaches the caller as its
    // exception, never as a null pointer.
    return std::make_unique<TSkillsWidgetController>(pGameWindowQuickItem, pEngine);
}

} // namespace orvan::gamewindow
