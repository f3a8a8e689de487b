/*
 * Runs one battle list widget, known by its m_ID: its filters, sort order, name, layout, hover and
 * clicks. m_Options is the working copy of the settings; user changes edit it and call
 * saveWidgetOptions, and changes reported by the sidebar options come back through
 * onThisWidgetOptionsChanged, which updates the widget, the sorting and filtering proxy and QML.
 * Hovers and clicks fetch the creature's game actions from the session, pick one and publish it.
 * While a context menu is open, m_ContextMenuCreature holds hover handling on the clicked
 * creature. A session must be set before settings are stored or creatures respond.
 */
#include "sidebarwidgets/battlelistcontroller.h"

#include "config/sidebaroptionrecords.h"
#include "config/sidebaroptions.h"
#include "game/battlelistrenderprovider.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "game/premiumtimestorage.h"
#include "gameactionhandlers/genericobjectgameactionprovider.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/containergameactions.h"
#include "input/dialoggameactions.h"
#include "input/mouseinputmapping/mousebinding.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "shared/enummirror.h"
#include "sidebarwidgets/battlelistdatamodel.h"
#include "sidebarwidgets/battlelistfilterpictures.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <utility>

namespace orvan::gamewindow {

// TBattleListController::EBattleListWidgetFilterKey mirrors config::EBattleListWidgetFilterKey by number.
static_assert(::shared::sameNumber(TBattleListController::HIDE_PLAYERS,
                                   config::EBattleListWidgetFilterKey::HidePlayers));
// isFilterActive and toggleFilter cast QML's integers straight to the config enum, so differing
// numbers would switch the wrong filter. These checks turn that into a build error; a new key
// needs a check here as well.
static_assert(::shared::sameNumber(TBattleListController::HIDE_KNIGHTS,
                                   config::EBattleListWidgetFilterKey::HideKnights));
static_assert(::shared::sameNumber(TBattleListController::HIDE_PALADINS,
                                   config::EBattleListWidgetFilterKey::HidePaladins));
static_assert(::shared::sameNumber(TBattleListController::HIDE_DRUIDS, config::EBattleListWidgetFilterKey::HideDruids));
static_assert(::shared::sameNumber(TBattleListController::HIDE_SORCERERS,
                                   config::EBattleListWidgetFilterKey::HideSorcerers));
static_assert(::shared::sameNumber(TBattleListController::HIDE_NPCS, config::EBattleListWidgetFilterKey::HideNPCs));
static_assert(::shared::sameNumber(TBattleListController::HIDE_MONSTERS,
                                   config::EBattleListWidgetFilterKey::HideMonsters));
static_assert(::shared::sameNumber(TBattleListController::HIDE_NON_SKULLED_PLAYERS,
                                   config::EBattleListWidgetFilterKey::HideNonSkulledPlayers));
static_assert(::shared::sameNumber(TBattleListController::HIDE_PARTY_MEMBERS,
                                   config::EBattleListWidgetFilterKey::HidePartyMembers));
static_assert(::shared::sameNumber(TBattleListController::HIDE_PLAYER_SUMMONS,
                                   config::EBattleListWidgetFilterKey::HidePlayerSummons));
static_assert(::shared::sameNumber(TBattleListController::HIDE_MEMBERS_OF_OWN_GUILD,
                                   config::EBattleListWidgetFilterKey::HideMembersOfOwnGuild));

namespace {

using TRegion = TMouseCursorController::EMouseCursorRegion;

// The creature context menu's kinds, 1 a separator.
const std::vector<qint32> creatureMenuKinds = {70,  33,  34,  35, 36, 9,  10, 1,  44, 61,  123, 160, 161, 110, 111,
                                               112, 113, 109, 16, 14, 13, 15, 17, 1,  149, 150, 151, 1,   38};

// Pairs sort orders with translation ids, in the order in which the menu lists them.
const std::vector<std::pair<config::EBattleListSortOrder, const char*>>& battleListSortMenuEntries()
{
    using S = config::EBattleListSortOrder;
    static const std::vector<std::pair<S, const char*>> entries = {
        {S::ByAgeAscending, "battlelist_configure_menuentry_sortby_age_ascending"},
        {S::ByAgeDescending, "battlelist_configure_menuentry_sortby_age_descending"},
        {S::ByDistanceAscending, "battlelist_configure_menuentry_sortby_distance_ascending"},
        {S::ByDistanceDescending, "battlelist_configure_menuentry_sortby_distance_descending"},
        {S::ByHitpointsAscending, "battlelist_configure_menuentry_sortby_hitpoints_ascending"},
        {S::ByHitpointsDescending, "battlelist_configure_menuentry_sortby_hitpoints_descending"},
        {S::ByNameAscending, "battlelist_configure_menuentry_sortby_name_ascending"},
        {S::ByNameDescending, "battlelist_configure_menuentry_sortby_name_descending"},
    };
    return entries;
}

} // namespace

// Undoes the toHtmlEscaped() of onNewNameEntered, so the rename dialog shows what was typed: A&B
// is stored as A&amp;B and comes back as A&B. The entity for the apostrophe is accepted too,
// although toHtmlEscaped() does not produce it. Text without entities passes through unchanged.
QString unescapeBattleListName(const QString& stored)
{
    QString text = stored;
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    // Last, so that an escaped entity ("&amp;lt;") reads as its own text.
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// Leaves the widget without session, options or premium; those arrive through the setters. The
// rename dialog and the proxy exist from here on, so other methods use them without a null check.
TBattleListController::TBattleListController(TBattleListID id,
                                             std::shared_ptr<input::TMouseInputToGameActionMapper> pMapper,
                                             TBattleListDataModel* pSourceModel, QQuickItem* pGameWindowItem,
                                             QQmlEngine* pEngine)
    : TSidebarWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
    , m_ID(id)
    , m_pMapper(std::move(pMapper))
{
    m_pRenameDialog = std::make_shared<TGenericEnterTextDialogController>(pEngine, pGameWindowItem);
    m_pRenameDialog->setCaption(qtTrId("battlelist_rename"));
    m_pRenameDialog->setDescription(qtTrId("battlelist_rename_text"));
    // The limit is set on the typed text, before escaping. The stored name can be longer: 30
    // ampersands become 150 characters.
    m_pRenameDialog->setMaxInputLength(30);
    // An empty text is a valid answer and clears the name.
    m_pRenameDialog->setAcceptEmptyText(true);

    // Parented to this controller, so Qt deletes it along with the controller.
    m_pProxy = new TBattleListDataModelSortFilterProxy(this);
    if (QQuickItem* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
        // The item's signals are declared in QML, so they can be connected only by name at run
        // time. A signature that differs from the QML one still compiles and merely logs a
        // warning, so change both sides together.
        connect(pItem, SIGNAL(currentlyHoveredCreatureChanged(int)), this,
                SLOT(onCurrentlyHoveredCreatureChanged(int)));
        connect(pItem, SIGNAL(creatureClicked(int, int, int)), this, SLOT(onCreatureClicked(int, int, int)));
        connect(pItem, SIGNAL(creatureTargetSelected(int)), this, SLOT(onCreatureTargetSelected(int)));
    }
    connect(m_pRenameDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
            &TBattleListController::onNewNameEntered);
    // The proxy sorts and filters a view of the source model and does not take ownership of it.
    m_pProxy->setSourceModel(pSourceModel);
}

TBattleListController::~TBattleListController()
{
    // This connection is held outside the two connection managers, so it is dropped by hand.
    if (m_MenuClosedConnection)
        disconnect(m_MenuClosedConnection);
}

// Replaces the session and everything taken from it. Null leaves the last m_Options in place, but
// saving and creature handling stop.
void TBattleListController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pSidebarOptions.reset();
    if (m_pGameSession) {
        if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
            m_pSidebarOptions = pManager->sidebarOptions();
        if (m_pSidebarOptions) {
            m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                             &config::TSidebarOptions::battleListWidgetOptionsChanged, this,
                                             &TBattleListController::onThisWidgetOptionsChanged));
            // Applies the stored settings at once, as the signal reports only later changes. If
            // this list has no entry yet, the call creates one.
            onThisWidgetOptionsChanged(m_ID);
        }
    }
    // Outside the condition on purpose of the null case: the proxy must let go of the old session
    // too.
    m_pProxy->setGameSession(m_pGameSession);
}

void TBattleListController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_PremiumConnections.disconnectAll();
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage)
        m_PremiumConnections.add(connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged,
                                         this, &TBattleListController::premiumTimeChanged));
    // Also sent for a null storage, since hasPremiumStatus() then turns false.
    emit premiumTimeChanged();
}

bool TBattleListController::hasPremiumStatus() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

QVariant TBattleListController::battleListModel() const
{
    // QML gets the proxy, not the source model, so its rows are already filtered and sorted.
    return QVariant::fromValue<QObject*>(m_pProxy);
}

bool TBattleListController::isFilterActive(int key) const
{
    // A number that is not in the list simply gives false.
    return m_Options.filters.contains(static_cast<config::EBattleListWidgetFilterKey>(key));
}

QString TBattleListController::filterImage(int key) const
{
    // The pictures are indexed by key number, so a key added without a picture stops the build.
    // Their order must follow the enum.
    static_assert(battleListFilterPictures.size() == _EBattleListWidgetFilterKey_AfterLast,
                  "one picture for each filter key");
    // The key comes from outside as an integer; anything outside the table gives an empty string
    // instead of reading past its end.
    if (key < 0 || key >= static_cast<int>(battleListFilterPictures.size()))
        return {};
    return QStringLiteral("qrc:/") + QLatin1String(battleListFilterPictures[static_cast<std::size_t>(key)]);
}

void TBattleListController::toggleFilter(int key)
{
    const auto filter = static_cast<config::EBattleListWidgetFilterKey>(key);
    // removeOne() returns false when the filter was absent, and only then is it added. With
    // HIDE_NPCS active, one call removes it and the next appends it again.
    if (!m_Options.filters.removeOne(filter))
        m_Options.filters.append(filter);
    saveWidgetOptions();
}

void TBattleListController::onFilterButtonsVisibleClicked()
{
    m_Options.showFilters = !m_Options.showFilters;
    saveWidgetOptions();
}

// Writes the whole working copy, not just the field that changed. Without sidebar options the
// change stays in m_Options alone.
void TBattleListController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    // Layout is read from the widget at each save, so a filter or name change also stores the
    // current height and maximized state.
    m_Options.contentMaximized = isMaximized();
    m_Options.contentHeight = maximizedContentHeight();
    m_pSidebarOptions->setBattleListWidgetOptions(m_ID, m_Options);
}

// The base class slot carries no id, so it is passed on for this list.
void TBattleListController::onWidgetOptionsChanged()
{
    onThisWidgetOptionsChanged(m_ID);
}

void TBattleListController::onThisWidgetOptionsChanged(orvan::config::TBattleListID id)
{
    // The signal is shared by all battle lists, so changes to other lists are ignored here.
    if (!m_pSidebarOptions || id != m_ID)
        return;
    const auto& all = m_pSidebarOptions->getBattleListsOptions();
    const auto found = all.find(m_ID);
    if (found == all.end()) {
        m_Options = config::TBattleListWidgetOptions();
        // Stores the defaults so that the list has an entry from now on. Should the save signal a
        // change at once, this slot runs again inside the call and finds that entry; the iterator
        // is not used after this point.
        saveWidgetOptions();
    } else {
        m_Options = found->second;
    }
    setMaximizedWithInitialContentHeight(m_Options.contentHeight, m_Options.contentMaximized);
    // Unchanged options are not handed to the proxy again, which spares it needless work when only
    // this slot is triggered.
    if (m_pProxy->options() != m_Options)
        m_pProxy->setOptions(m_Options);
    emit optionsChanged();
}

// Available to everyone, but without premium the request turns into opening the store.
void TBattleListController::requestOpenSecondaryBattleList()
{
    if (hasPremiumStatus())
        emit publishGameAction(std::make_shared<input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(255, 255));
    else
        emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(store::TStoreOpenParameters(0, 0)));
}

void TBattleListController::requestEditName()
{
    m_pRenameDialog->showWithText(unescapeBattleListName(m_Options.name));
}

void TBattleListController::onNewNameEntered(const QString& text)
{
    // Stored escaped, so markup typed into a name is kept as text. Code that edits the name has to
    // unescape it first, as requestEditName does.
    m_Options.name = text.toHtmlEscaped();
    saveWidgetOptions();
}

void TBattleListController::requestMakePrimary()
{
    // Only asks for the change; m_Options.isPrimary is not altered here.
    emit publishGameAction(std::make_shared<input::TGameActionMakeBattleListPrimary>(m_ID));
}

// The entry under m_ID is removed in every case. For a primary or party view list the settings are
// then stored under that list's fixed id, so they outlast closing; primary wins if both flags are
// set.
void TBattleListController::removeThisBattleListOptionsIfNotSpecialBattleList()
{
    if (!m_pSidebarOptions)
        return;
    // Must come before the stores below: if m_ID is itself the fixed id, removing afterwards would
    // delete what was just saved.
    m_pSidebarOptions->removeBattleListWidgetOptions(m_ID);
    if (m_Options.isPrimary)
        m_pSidebarOptions->setBattleListWidgetOptions(config::primaryBattleListID, m_Options);
    else if (m_Options.isPartyView)
        m_pSidebarOptions->setBattleListWidgetOptions(config::partyViewBattleListID, m_Options);
}

void TBattleListController::onRequestClose()
{
    // Settled before the signals, so receivers already see the final stored options.
    removeThisBattleListOptionsIfNotSpecialBattleList();
    emit battleListClosed(m_ID);
    emit widgetClosed();
}

// The party view has its own input area, so the same click can be mapped differently there.
qint32 TBattleListController::mouseArea() const
{
    return static_cast<qint32>(m_Options.isPartyView ? input::EMouseInputArea::PARTY_BATTLE_LIST
                                                     : input::EMouseInputArea::BATTLE_LIST);
}

// No session or no provider gives an empty list, so callers need to handle only "no actions".
std::vector<std::shared_ptr<input::IGameAction>> TBattleListController::gameActionsFor(std::uint32_t creatureId) const
{
    if (!m_pGameSession)
        return {};
    const auto pProvider = m_pGameSession->getBattleListGameActionProvider();
    return pProvider ? pProvider->getBattleListGameActions(creatureId) : std::vector<input::TGameActionPtr>{};
}

void TBattleListController::onContextMenuControllerMenuClosed()
{
    // Cleared before handleHover(), which would otherwise go on using the menu's creature instead
    // of the one under the pointer.
    m_ContextMenuCreature = 0;
    if (m_MenuClosedConnection)
        disconnect(m_MenuClosedConnection);
    m_MenuClosedConnection = {};
    handleHover();
}

void TBattleListController::onCurrentlyHoveredCreatureChanged(int creatureId)
{
    try {
        // Ids are unsigned but QML passes a signed int. The cast restores large ones: -1 becomes
        // 4294967295. An id of 0 means no creature is hovered.
        m_HoveredCreature = static_cast<std::uint32_t>(creatureId);
        handleHover();
    } catch (const std::exception& error) {
        // Exceptions end here because Qt does not support them passing through signal and slot
        // calls.
        qCWarning(lcBattleList) << "Battle list: hovering creature" << creatureId << "failed:" << error.what();
    }
}

void TBattleListController::handleHover()
{
    if (!m_pGameSession)
        return;
    // An open menu takes priority. With the menu on creature 5 and the pointer over creature 7,
    // the actions are those of 5.
    const std::uint32_t shown = m_ContextMenuCreature != 0 ? m_ContextMenuCreature : m_HoveredCreature;
    const auto actions = gameActionsFor(shown);
    const auto pHover = creatures::findGameActionOfType(actions, 37);
    const auto pCursor = TMouseCursorController::instance();
    if (pCursor) {
        if (m_pMapper && !actions.empty()) {
            // A hover has no mouse event to supply modifiers, so the keyboard is asked directly.
            // The cursor then previews what a left click would do with the keys held now.
            if (const auto pLeftClick =
                    m_pMapper->gameActionFor(static_cast<input::EMouseInputArea>(mouseArea()), Qt::LeftButton,
                                             static_cast<int>(QGuiApplication::queryKeyboardModifiers()), actions))
                pCursor->setRegionCursor(TRegion::BATTLE_LIST,
                                         TMouseCursorController::cursorShapeForGameAction(pLeftClick));
        }
        // Decided by the creature really under the pointer, not by the menu's creature, because
        // the cursor region follows the pointer.
        if (m_HoveredCreature == 0)
            pCursor->onExitRegion(TRegion::BATTLE_LIST);
        else
            pCursor->onEnterRegion(TRegion::BATTLE_LIST);
    }
    if (pHover)
        emit publishGameAction(pHover);
}

// Finds the action bound to this button and these modifiers. Type 2 opens the context menu here;
// other actions are published as they are, and a click without a match does nothing.
void TBattleListController::onCreatureClicked(int creatureId, int button, int modifiers)
{
    if (!m_pGameSession || !m_pMapper)
        return;
    try {
        const auto id = static_cast<std::uint32_t>(creatureId);
        const auto actions = gameActionsFor(id);
        const auto pAction =
            m_pMapper->gameActionFor(static_cast<input::EMouseInputArea>(mouseArea()), button, modifiers, actions);
        if (!pAction)
            return;
        if (pAction->type() != 2) {
            emit publishGameAction(pAction);
            return;
        }
        // Set before handleHover(), so that hover handling switches to the clicked creature before
        // the menu appears.
        m_ContextMenuCreature = id;
        handleHover();
        const auto pMenu = globalContextMenu();
        if (!pMenu)
            return;
        // Drops the link from an earlier menu; otherwise closing would call the slot more than
        // once.
        if (m_MenuClosedConnection)
            disconnect(m_MenuClosedConnection);
        // Connected before the menu is shown, so its closing cannot be missed.
        m_MenuClosedConnection = connect(pMenu.get(), &TContextMenuController::contextMenuClosed, this,
                                         &TBattleListController::onContextMenuControllerMenuClosed);
        pMenu->showGameActionsWithModifierShortcuts(creatures::createContextMenuGameActions(actions, creatureMenuKinds),
                                                    input::EMouseInputArea::BATTLE_LIST, *m_pMapper);
    } catch (const std::exception& error) {
        qCWarning(lcBattleList) << "Battle list: clicking creature" << creatureId << "failed:" << error.what();
    }
}

// Unlike a click this needs no mapper, as the wanted action type is fixed. A creature without that
// action is ignored.
void TBattleListController::onCreatureTargetSelected(int creatureId)
{
    if (!m_pGameSession)
        return;
    if (const auto pAction =
            creatures::findGameActionOfType(gameActionsFor(static_cast<std::uint32_t>(creatureId)), 78))
        emit publishGameAction(pAction);
}

// Fills the shared context menu anew on each call, so the entries reflect the current options and
// premium state.
void TBattleListController::onShowConfigurationMenu()
{
    const auto pMenu = globalContextMenu();
    if (!pMenu)
        return;
    // The menu object is not this controller's own, so entries left from its last use go first.
    pMenu->clearEntries();
    emit pMenu->entriesChanged();
    connect(pMenu->addEntry(qtTrId("battlelist_rename"), QString()), &TContextMenuEntryItem::triggered, this,
            &TBattleListController::requestEditName);
    // The party view gets neither the secondary list entry nor the make-primary entry below.
    if (!m_Options.isPartyView) {
        // Without premium the entry stays usable and only carries a note; choosing it leads to the
        // store.
        const QString premiumText = hasPremiumStatus() ? QString() : qtTrId("context_premium_feature");
        connect(pMenu->addEntry(qtTrId("battlelist_open_secondary"), premiumText), &TContextMenuEntryItem::triggered,
                this, &TBattleListController::requestOpenSecondaryBattleList);
    }
    if (!m_Options.isPrimary && !m_Options.isPartyView)
        connect(pMenu->addEntry(qtTrId("battlelist_make_primary"), QString()), &TContextMenuEntryItem::triggered, this,
                &TBattleListController::requestMakePrimary);
    pMenu->addSeparator();
    const auto first =
        m_Options.sortOrder.isEmpty() ? static_cast<config::EBattleListSortOrder>(-1) : m_Options.sortOrder.front();
    for (const auto& [order, textId] : battleListSortMenuEntries()) {
        TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(textId), QString());
        pEntry->setCheckable(true);
        // Only the first sort key is marked; the second one is not shown in the menu.
        pEntry->setChecked(order == first);
        // A plain copy, because before C++20 a lambda cannot capture a structured binding. The
        // lambda also runs long after this loop has ended.
        const auto chosen = order;
        connect(pEntry, &TContextMenuEntryItem::triggered, this, [this, chosen] {
            // The choice becomes the first key and age ascending the second. Choosing age
            // ascending itself puts it in both places, which leaves the order the same.
            m_Options.sortOrder = {chosen, config::EBattleListSortOrder::ByAgeAscending};
            saveWidgetOptions();
        });
    }
    // The second entriesChanged announces the filled list; the first one only announced the
    // clearing. A disabled menu is filled but not shown.
    if (pMenu->isEnabled() && !pMenu->entries().isEmpty()) {
        emit pMenu->entriesChanged();
        pMenu->showMenu();
    }
}

} // namespace orvan::gamewindow
