/*
 * Keeps one row object per watched item type, each with a nested list of drop objects, and hands
 * both to QML as raw QObject pointers. Setting a session connects the signals of the tracking,
 * price and option storages and then pulls the state once. After that a configuration signal
 * rebuilds all rows, a tracked drop changes only the count of its row, and a change in the recent
 * drops replaces the nested lists. Input from the dialog and the menu is written to the tracking
 * storage, not to the rows. Replaced lists follow one order: set the old one aside, fill the new
 * one, emit, then delete.
 */
#include "analysersui/loottrackingwidgetcontroller.h"

#include "analysers/itempricestorage.h"
#include "analysersui/analyserwidgetmenus.h"
#include "config/sidebaroptions.h"
#include "container/qmlitemslotdata.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "input/mapgameactions.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "shared/logging/slotborder.h"

#include <QDateTime>
#include <QQuickItem>

#include <algorithm>

namespace orvan::gamewindow {

namespace {

// Without a zone argument fromSecsSinceEpoch() gives local time: second 0 reads "1970-01-01,
// 01:00:00" where the offset is one hour ahead of UTC. The 64-bit parameter takes any unsigned
// 32-bit second unchanged.
QString localTime(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss"));
}

// The local time of a drop's second. The zone lookup behind it is dear, and
// the drops shown mostly share a few seconds: the last second's text is kept
// (the GUI thread's alone).
QString dropTimeText(std::uint32_t second)
{
    static std::uint32_t lastSecond = 0;
    static QString lastText;
    // The null test covers the first call: lastSecond starts at 0, so without it a first drop at
    // second 0 would count as known and get a null text.
    if (lastText.isNull() || second != lastSecond) {
        lastSecond = second;
        lastText = localTime(second);
    }
    return lastText;
}

// Deletes the rows once the list that replaced them is announced.
void deleteRows(QList<QObject*>& rows)
{
    // Deletes at once, not through deleteLater(), so a pointer still held elsewhere dangles from
    // here on. That is why the callers that replace a list emit its change signal first.
    for (QObject* pRow : rows)
        delete pRow;
    // The parameter is a reference, so this empties the caller's own list and leaves no dangling
    // pointers in it.
    rows.clear();
}

} // namespace

// Writes both texts for a single drop. Code that builds many rows uses the other constructor and
// passes in texts it has already written.
TQmlDroppedLoot::TQmlDroppedLoot(const cyclopedia::TDroppedLoot& drop, QObject* pParent)
    : TQmlDroppedLoot(drop, groupedAmountText(drop.count), localTime(drop.dropTime), pParent)
{
}

// The texts come by value and are moved in; rows given the same QString share its buffer through
// Qt's implicit sharing. The shared pointer keeps the outfit alive for as long as the row exists.
TQmlDroppedLoot::TQmlDroppedLoot(const cyclopedia::TDroppedLoot& drop, QString dropCountString, QString dropTimestamp,
                                 QObject* pParent)
    : QObject(pParent)
    , m_MonsterName(drop.creatureName)
    , m_DropCountString(std::move(dropCountString))
    , m_DropTimestamp(std::move(dropTimestamp))
    , m_pCreatureOutfit(drop.creatureOutfitInstance)
{
}

TQmlDroppedLoot::~TQmlDroppedLoot() = default;

// Like the colour and add-on getters below, this stores no result and asks a static helper on each
// read. The properties are CONSTANT, so QML bindings are not told if the outfit changes later.
uint TQmlDroppedLoot::creatureOutfitId() const
{
    return static_cast<uint>(qmlcomponents::TAppearanceInstanceInfoQmlType::getQmlTypeID(m_pCreatureOutfit));
}

QColor TQmlDroppedLoot::creatureHeadColor() const
{
    return qmlcomponents::TOutfitAppearanceInstanceQmlType::getQmlHeadColor(m_pCreatureOutfit);
}

QColor TQmlDroppedLoot::creatureTorsoColor() const
{
    return qmlcomponents::TOutfitAppearanceInstanceQmlType::getQmlTorsoColor(m_pCreatureOutfit);
}

QColor TQmlDroppedLoot::creatureLegsColor() const
{
    return qmlcomponents::TOutfitAppearanceInstanceQmlType::getQmlLegsColor(m_pCreatureOutfit);
}

QColor TQmlDroppedLoot::creatureDetailColor() const
{
    return qmlcomponents::TOutfitAppearanceInstanceQmlType::getQmlDetailColor(m_pCreatureOutfit);
}

bool TQmlDroppedLoot::creatureFirstAddOn() const
{
    return qmlcomponents::TOutfitAppearanceInstanceQmlType::getQmlFirstAddOn(m_pCreatureOutfit);
}

bool TQmlDroppedLoot::creatureSecondAddOn() const
{
    return qmlcomponents::TOutfitAppearanceInstanceQmlType::getQmlSecondAddOn(m_pCreatureOutfit);
}

// The tracking start is turned into text once, as its property is CONSTANT. The value stays 0
// until setItemValue() and the drop list stays empty until setLootDrops().
TQmlTrackedItem::TQmlTrackedItem(std::uint16_t objectType, QString itemName, std::uint32_t trackingStart, int dropCount,
                                 QObject* pParent)
    : QObject(pParent)
    , m_ObjectType(objectType)
    , m_ItemName(std::move(itemName))
    , m_DropCount(dropCount)
    , m_TrackingStart(localTime(trackingStart))
{
}

TQmlTrackedItem::~TQmlTrackedItem()
{
    // The drop rows have no QObject parent, so Qt does not delete them together with this row;
    // without this call they would leak.
    deleteRows(m_LootDrops);
}

QString TQmlTrackedItem::itemValueString() const
{
    return groupedAmountText(m_ItemValue);
}

QString TQmlTrackedItem::dropCountString() const
{
    // The property is a signed int while the text function gets an unsigned number: without the
    // lower bound, -1 would become 4,294,967,295.
    return ::shared::createNumberSearchAliases(static_cast<std::uint32_t>(std::max(0, m_DropCount)));
}

void TQmlTrackedItem::setDropCount(int count)
{
    // An unchanged count emits nothing, which spares QML from reading both the number and its text
    // again.
    if (count == m_DropCount)
        return;
    m_DropCount = count;
    emit dropCountChanged();
}

void TQmlTrackedItem::setItemValue(std::uint64_t value)
{
    // The value starts at 0, so a first price of 0 also returns here without a signal.
    if (value == m_ItemValue)
        return;
    m_ItemValue = value;
    emit itemValueChanged();
}

void TQmlTrackedItem::setLootDrops(const std::vector<cyclopedia::TDroppedLoot>& drops)
{
    // Takes the drops as they come, without filtering by type or sorting, so the caller must pass
    // only this row's drops, newest first.
    replaceLootDrops(drops.begin(), drops.end(), false);
}

void TQmlTrackedItem::setLootDrops(const cyclopedia::TItemTrackingStorage& storage)
{
    // The storage keeps its drops oldest first.
    const std::vector<cyclopedia::TDroppedLoot>& recent = storage.recentDrops();
    // Reverse iterators turn the order round without a copy: drops of seconds 10, 11, 12 are
    // listed as 12, 11, 10. The filter is on because the storage holds the drops of different
    // types in one list.
    replaceLootDrops(recent.rbegin(), recent.rend(), true);
}

// The template body is in this source, so only code here can instantiate it. It is used with
// forward iterators over a given vector and reverse iterators over the storage.
template <typename TIterator>
void TQmlTrackedItem::replaceLootDrops(TIterator begin, TIterator end, bool ownTypeOnly)
{
    // The copy holds the old pointers while the member is emptied and refilled, as the old rows
    // must live until the signal has gone out.
    QList<QObject*> old = m_LootDrops;
    m_LootDrops.clear();
    // The drops of a burst mostly share their second and their count: the
    // local time and the count are written once for a run of equal ones.
    std::uint32_t count = 0;
    // A null text means that no count has been written yet, so a first count of 0 is not mistaken
    // for the initial value. Only neighbours are compared: counts 5, 5, 3, 5 are written three
    // times.
    QString countText;
    for (TIterator it = begin; it != end; ++it) {
        const cyclopedia::TDroppedLoot& drop = *it;
        // A skipped drop leaves the kept count alone, so a run of equal counts continues across
        // drops of other types.
        if (ownTypeOnly && drop.objectTypeId != m_ObjectType)
            continue;
        if (countText.isNull() || drop.count != count) {
            count = drop.count;
            countText = groupedAmountText(count);
        }
        // No parent: the rows are deleted with the list that held them, and a
        // parent would only add a child event at each end of a row's life.
        m_LootDrops << new TQmlDroppedLoot(drop, countText, dropTimeText(drop.dropTime));
    }
    // QML reads the new list during this signal and lets go of the old rows. Deleting them first
    // would leave it with pointers to freed objects.
    emit lootDropsChanged();
    deleteRows(old);
}

TLootTrackingWidgetController::TLootTrackingWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
    : TSidebarWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
    , m_pValueDialog(std::make_shared<TGenericEnterTextDialogController>(qtTrId("loottracker_valueinput_caption"),
                                                                         qtTrId("loottracker_valueinput_description"),
                                                                         9, pEngine, pGameWindowItem))
{
    m_pValueDialog->setIntOnly(true);
    // The dialog belongs to the controller and not to a session, so this connection is made once,
    // outside m_SessionConnections. The handler looks up the current storage whenever text
    // arrives.
    connect(m_pValueDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
            &TLootTrackingWidgetController::onAutoTrackLootValueChanged);
    // The widget may have no QML item. The variant is made as a plain QObject pointer, a type QML
    // can use without knowing this class.
    if (widgetQuickItem())
        widgetQuickItem()->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

TLootTrackingWidgetController::~TLootTrackingWidgetController()
{
    // The rows are children of this object, and ~QObject would delete them too, but only after
    // this class's part is gone. Doing it here lets QML see the empty list first; a deleted child
    // leaves its parent's list, so nothing is deleted twice.
    QList<QObject*> old = m_TrackedItems;
    m_TrackedItems.clear();
    emit trackedItemsChanged();
    deleteRows(old);
}

// Returns null without a session or a manager, so callers test the result. It is looked up anew
// each time, which avoids holding on to a previous session's storage.
std::shared_ptr<cyclopedia::TItemTrackingStorage> TLootTrackingWidgetController::storage() const
{
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    return pManager ? pManager->itemTrackingStorage() : nullptr;
}

void TLootTrackingWidgetController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // Comes before the session is swapped, so signals of the old session's storages no longer
    // reach this controller, even when the new session is null.
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    m_pValueDialog->finish();
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    if (!pManager)
        return;
    using C = TLootTrackingWidgetController;
    const auto pStorage = pManager->itemTrackingStorage();
    m_SessionConnections.add(connect(pManager.get(),
                                     &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                                     &C::onCharacterConfigurationLoaded));
    m_SessionConnections.add(connect(pStorage.get(),
                                     &cyclopedia::TItemTrackingStorage::configurationChangedFromUserInput, this,
                                     &C::onCharacterConfigurationLoaded));
    // The rows take their values from the price storage, so a price changed by the user has to
    // rebuild them as well.
    m_SessionConnections.add(connect(pManager->itemPriceStorage().get(),
                                     &cyclopedia::TItemPriceStorage::configurationChangedFromUserInput, this,
                                     &C::onCharacterConfigurationLoaded));
    m_SessionConnections.add(
        connect(pStorage.get(), &cyclopedia::TItemTrackingStorage::itemDropTracked, this, &C::onItemDropTracked));
    m_SessionConnections.add(connect(pStorage.get(), &cyclopedia::TItemTrackingStorage::recentLootDropAddedOrRemoved,
                                     this, &C::onRecentLootDropsChanged));
    m_pSidebarOptions = pManager->sidebarOptions();
    m_SessionConnections.add(connect(m_pSidebarOptions.get(), &config::TSidebarOptions::lootTrackerWidgetOptionsChanged,
                                     this, &C::onWidgetOptionsChanged));
    // The connections report only later changes, so the present state is pulled once by hand.
    onWidgetOptionsChanged();
    onCharacterConfigurationLoaded();
}

void TLootTrackingWidgetController::onCharacterConfigurationLoaded()
{
    ::shared::runLoggingExceptions(lcSidebars, "the loot tracker's rows", [this] {
        const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
        // The session may be set before the character's configuration is loaded. The rows then
        // stay as they are, and configurationLoadedForCharacter calls this again.
        if (pManager && pManager->isConfigurationLoaded())
            rebuildTrackedItems();
    });
}

void TLootTrackingWidgetController::rebuildTrackedItems()
{
    QList<QObject*> old = m_TrackedItems;
    m_TrackedItems.clear();
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    if (pManager) {
        const auto pStorage = pManager->itemTrackingStorage();
        const auto pPrices = pManager->itemPriceStorage();
        const auto& entries = pStorage->trackedItems();
        // Shows at most limit() entries, from the front: 12 entries with a limit of 10 give rows
        // for entries 0 to 9.
        const auto count = std::min<std::size_t>(entries.size(), static_cast<std::size_t>(pStorage->limit()));
        for (std::size_t i = 0; i < count; ++i) {
            const cyclopedia::TTrackedItem& entry = entries[i];
            // The storage counts in unsigned 32 bits, the row in a signed int: 3,000,000,000 drops
            // are capped at 2,147,483,647 and do not turn negative.
            auto* pRow =
                new TQmlTrackedItem(entry.objectTypeId, pStorage->itemName(entry), entry.trackingStart,
                                    static_cast<int>(std::min<std::uint32_t>(entry.dropCount, INT32_MAX)), this);
            // Drops and value are set before the row joins the list, so QML first sees it
            // complete.
            pRow->setLootDrops(*pStorage);
            if (pPrices)
                pRow->setItemValue(pPrices->getLootValue(entry.objectTypeId));
            m_TrackedItems << pRow;
        }
    }
    emit trackedItemsChanged();
    // The old rows are also children of this controller; without this they would pile up until it
    // is destroyed. Each takes its own drop rows along in its destructor.
    deleteRows(old);
}

// The drop itself goes unused: the row's drop list is refreshed through
// recentLootDropAddedOrRemoved, and only the total is updated here.
void TLootTrackingWidgetController::onItemDropTracked(const cyclopedia::TTrackedItem& TrackedItem,
                                                      const cyclopedia::TDroppedLoot&)
{
    ::shared::runLoggingExceptions(lcSidebars, "the loot tracker's drop", [&] {
        for (QObject* pObject : m_TrackedItems) {
            // The unchecked cast holds because rebuildTrackedItems() is the only place that fills
            // the list, and it adds nothing but TQmlTrackedItem.
            auto* pRow = static_cast<TQmlTrackedItem*>(pObject);
            if (pRow->objectID() == TrackedItem.objectTypeId)
                pRow->setDropCount(static_cast<int>(std::min<std::uint32_t>(TrackedItem.dropCount, INT32_MAX)));
        }
        // Outside the loop, so the widget flashes even if the type has no row, for instance when
        // it lies beyond the limit. The method is found by name at run time, so renaming it in the
        // QML breaks the flash without a compile error.
        if (QQuickItem* pItem = widgetQuickItem())
            QMetaObject::invokeMethod(pItem, "highlightFlash");
    });
}

void TLootTrackingWidgetController::onRecentLootDropsChanged()
{
    ::shared::runLoggingExceptions(lcSidebars, "the loot tracker's drops", [this] {
        const auto pStorage = storage();
        if (!pStorage)
            return;
        // The signal names no type, so every row filters the recent drops again, at a cost of rows
        // times drops.
        for (QObject* pObject : m_TrackedItems) {
            auto* pRow = static_cast<TQmlTrackedItem*>(pObject);
            pRow->setLootDrops(*pStorage);
        }
    });
}

void TLootTrackingWidgetController::onAutoTrackLootValueChanged(QString LootValueInputString)
{
    ::shared::runLoggingExceptions(lcSidebars, "the loot tracker's threshold", [&] {
        bool ok = false;
        // Surrounding blanks are accepted, so " 500 " gives 500. Empty text or "abc" leaves ok
        // false, and the threshold stays as it was.
        const qlonglong value = LootValueInputString.trimmed().toLongLong(&ok, 10);
        const auto pStorage = storage();
        if (!ok || !pStorage)
            return;
        // The threshold is unsigned: a negative number switches it off.
        const auto threshold = static_cast<std::uint32_t>(std::clamp<qlonglong>(value, 0, UINT32_MAX));
        // The clamp works on the 64-bit value before it is narrowed: 5,000,000,000 becomes
        // 4,294,967,295, where a bare cast would give 705,032,704.
        pStorage->setAutoTrackAboveValue(threshold);
    });
}

void TLootTrackingWidgetController::requestConfigurationMenu()
{
    // Offers the present threshold for editing. QString::number() writes no group separators,
    // which toLongLong() would reject when the text comes back.
    if (const auto pStorage = storage())
        m_pValueDialog->showWithText(QString::number(pStorage->autoTrackAboveValue()));
}

void TLootTrackingWidgetController::requestOpenItemInfoDialog()
{
    // Only publishes the request as a game action; it uses no storage and so works without a
    // session.
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(0));
}

void TLootTrackingWidgetController::requestContextMenu(int TrackedItemIndex)
{
    ::shared::runLoggingExceptions(lcSidebars, "the loot tracker's menu", [&] {
        const auto pMenu = globalContextMenu();
        const auto pStorage = storage();
        if (!pMenu || !pStorage)
            return;
        // The menu is a global one, so entries from its last use have to go before new ones are
        // added.
        pMenu->clearEntries();
        // The entries' handlers hold the storage weakly: an open menu does not keep it alive after
        // a session ends, and a click then does nothing.
        std::weak_ptr<cyclopedia::TItemTrackingStorage> pWeak = pStorage;
        // Despite its name, the argument is used as an object type id and not as a position in the
        // list, so QML has to pass the row's objectID.
        const auto type = static_cast<std::uint16_t>(TrackedItemIndex);
        connect(pMenu->addEntry(qtTrId("loottracker_remove_tracked"), {}), &TContextMenuEntryItem::triggered, this,
                [pWeak, type] {
                    if (const auto p = pWeak.lock())
                        p->stopTracking(type);
                });
        connect(pMenu->addEntry(qtTrId("loottracker_remove_all_tracked"), {}), &TContextMenuEntryItem::triggered, this,
                [pWeak] {
                    if (const auto p = pWeak.lock())
                        p->clearTrackedItems();
                });
        pMenu->showMenu();
    });
}

void TLootTrackingWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    // Works on a copy and changes two fields, so the other widget options are written back as they
    // were.
    config::TWidgetOptions options = m_pSidebarOptions->getLootTrackerWidgetOptions();
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    m_pSidebarOptions->setLootTrackerWidgetOptions(options);
}

void TLootTrackingWidgetController::onWidgetOptionsChanged()
{
    // Without a session that has a manager there are no options, and the widget keeps its present
    // size.
    if (!m_pSidebarOptions)
        return;
    const config::TWidgetOptions& options = m_pSidebarOptions->getLootTrackerWidgetOptions();
    setMaximizedWithInitialContentHeight(options.contentHeight, options.contentMaximized);
}

} // namespace orvan::gamewindow
