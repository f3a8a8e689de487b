/*
 * Counts the drops of watched object types, keeps the recent drops for a while, and reports both.
 * A kill enters through handleKillDrops, which may park its drops until market prices arrive;
 * onMarketPricesAvailable then feeds them back kill by kill. Changes made by kills and by expiry
 * set flags that a coalescing timer later turns into signals, while stopping and clearing signal
 * at once. The per-frame update takes out expired drops and then the automatic entries left
 * without a recent drop. toJson and fromJson carry the threshold and the entries that are not
 * automatic.
 */
#include "analysers/itemtrackingstorage.h"

#include "analysers/analysernumbers.h"
#include "analysers/analyserslogging.h"
#include "analysers/itempricestorage.h"
#include "chat/chatcolors.h"
#include "chat/chatmessagemode.h"
#include "chat/htmlformattinghelper.h"
#include "config/clientoptions.h"
#include "config/jsonvalues.h"
#include "creatures/appearanceinstancefactory.h"
#include "input/dialoggameactions.h"
#include "shared/arithmetic/saturating.h"
#include "shared/logging/slotborder.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace orvan::cyclopedia {

namespace {

// These names are the stored format, shared by toJson and fromJson. After a rename, fromJson would
// pass over what was stored under the old name: an entry lacking one of its three members is
// skipped.
const QString keyTrackedItems = QStringLiteral("trackedItems");
const QString keyObjectType = QStringLiteral("objectType");
const QString keyStart = QStringLiteral("recordStartTimestamp");
const QString keyDropCount = QStringLiteral("dropCount");
const QString keyAutoTrack = QStringLiteral("autoTrackAboveValue");

} // namespace

// The type is read from the member, because pInstance has been moved from by then. This relies on
// appearanceInstance being declared before objectTypeId, as members are initialised in declaration
// order. A null instance gives type 0.
TTrackedItem::TTrackedItem(std::shared_ptr<appearances::TObjectAppearanceInstance> pInstance,
                           std::uint32_t startSeconds)
    : appearanceInstance(std::move(pInstance))
    , objectTypeId(appearanceInstance ? appearanceInstance->typeId() : 0)
    , trackingStart(startSeconds)
{
}

// Reads type and pieces from the instance and delegates, so the expiry is worked out in one place.
// A null instance gives type 0.
TDroppedLoot::TDroppedLoot(const QString& monsterName,
                           std::shared_ptr<appearances::TAppearanceInstance> pCreatureInstance,
                           const std::shared_ptr<appearances::TObjectAppearanceInstance>& pObjectInstance,
                           const QUuid& kill, ::shared::TMilliseconds killTime, std::uint32_t killTimeSeconds)
    : TDroppedLoot(monsterName, std::move(pCreatureInstance),
                   pObjectInstance ? static_cast<std::uint16_t>(pObjectInstance->typeId()) : std::uint16_t(0),
                   piecesOfInstance(pObjectInstance), kill, killTime, killTimeSeconds)
{
}

// The expiry is in the clock of killTime, so update must be given times of that same clock: a kill
// at 5000 ms expires at 65000. killTimeSeconds is kept as dropTime and plays no part in the
// expiry.
TDroppedLoot::TDroppedLoot(const QString& monsterName,
                           std::shared_ptr<appearances::TAppearanceInstance> pCreatureInstance,
                           std::uint16_t objectType, std::uint32_t pieces, const QUuid& kill,
                           ::shared::TMilliseconds killTime, std::uint32_t killTimeSeconds)
    : killId(kill)
    , objectTypeId(objectType)
    , count(pieces)
    , creatureName(monsterName)
    , creatureOutfitInstance(std::move(pCreatureInstance))
    , expiry(killTime + TItemTrackingStorage::recentDropLifetime)
    , dropTime(killTimeSeconds)
{
}

TItemTrackingStorage::TItemTrackingStorage(std::shared_ptr<appearances::TAppearanceInstanceFactory> pInstanceFactory,
                                           std::shared_ptr<config::TClientOptions> pClientOptions,
                                           std::shared_ptr<TItemPriceStorage> pItemPrices, QObject* parent)
    : ICharacterConfigurationBase(parent)
    , m_pInstanceFactory(std::move(pInstanceFactory))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pItemPrices(std::move(pItemPrices))
    , m_WallClock([] { return QDateTime::currentMSecsSinceEpoch() / 1000; })
{
    // The static's initialiser runs at the first construction only. Queued connections need the
    // registration to copy these types as signal arguments.
    static const int registered = [] {
        qRegisterMetaType<TTrackedItem>("orvan::cyclopedia::TTrackedItem");
        qRegisterMetaType<TDroppedLoot>("orvan::cyclopedia::TDroppedLoot");
        return 0;
    }();
    Q_UNUSED(registered)
    m_UpdateTimer.setSingleShot(true);
    m_UpdateTimer.setInterval(updateInterval);
    // The timer is single shot; the slot starts it again itself when a later change has moved the
    // deadline.
    connect(&m_UpdateTimer, &QTimer::timeout, this, &TItemTrackingStorage::onUpdateTimerTimeout);
    if (m_pItemPrices)
        connect(m_pItemPrices.get(), &TItemPriceStorage::marketPricesAvailable, this,
                &TItemTrackingStorage::onMarketPricesAvailable);
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &config::TClientOptions::itemTrackingStorageOptionsChanged, this,
                &TItemTrackingStorage::onItemTrackingStorageOptionsChanged);
        // The signal tells of later changes, so the present value is fetched here. Kills then use
        // the cached copy.
        m_ColorizeStyle = m_pClientOptions->getColorizeLootStyle();
    }
}

TItemTrackingStorage::~TItemTrackingStorage() = default;

QString TItemTrackingStorage::configurationKey() const
{
    return QStringLiteral("itemtracking");
}

QJsonObject TItemTrackingStorage::toJson() const
{
    // Automatic entries are left out, so they do not outlive the session. The array keeps the
    // list's order, which fromJson restores by appending.
    QJsonArray items;
    for (const TTrackedItem& item : m_TrackedItems)
        if (!item.automatic)
            items.append(QJsonObject{{keyObjectType, item.objectTypeId},
                                     {keyStart, static_cast<qint64>(item.trackingStart)},
                                     {keyDropCount, static_cast<qint64>(item.dropCount)}});
    return QJsonObject{{keyTrackedItems, items}, {keyAutoTrack, static_cast<qint64>(m_AutoTrackAboveValue)}};
}

void TItemTrackingStorage::fromJson(const QJsonObject& object)
{
    // Cleared before the member is looked at: an object without the array leaves an empty list,
    // whereas a missing threshold below leaves the present value in place.
    m_TrackedItems.clear();
    const QJsonValue items = object.value(keyTrackedItems);
    if (items.isArray()) {
        const QJsonArray stored = items.toArray();
        for (int index = 0; index < stored.size(); ++index) {
            const QJsonObject entry = stored[index].toObject();
            const QString path = QStringLiteral("%1[%2]").arg(keyTrackedItems).arg(index);
            // An entry that is no object is noted by its place, such as trackedItems[2], and the
            // rest of the array is still read.
            if (!stored[index].isObject()) {
                noteUnreadMember(config::mistypedMemberText(path, stored[index].type(), QJsonValue::Object));
                continue;
            }
            if (!entry.contains(keyObjectType) || !entry.contains(keyStart) || !entry.contains(keyDropCount))
                continue;
            // A mistyped type drops the entry; a mistyped count reads as 0.
            for (const QString& key : {keyObjectType, keyStart, keyDropCount})
                if (!entry.value(key).isDouble())
                    noteUnreadMember(config::mistypedMemberText(path + QLatin1Char('.') + key, entry.value(key).type(),
                                                                QJsonValue::Double));
            // A mistyped type reads as 0, which makeInstance refuses. Of a type stored twice, the
            // first entry wins. The limit is not applied here: a longer list is kept whole, and
            // findTrackedItem ignores the surplus.
            const auto id = static_cast<std::uint16_t>(entry.value(keyObjectType).toInt());
            if (isTracked(id))
                continue;
            const auto pInstance = makeInstance(id);
            if (!pInstance)
                continue;
            TTrackedItem item(pInstance, static_cast<std::uint32_t>(entry.value(keyStart).toInt()));
            item.dropCount = static_cast<std::uint32_t>(entry.value(keyDropCount).toInt());
            m_TrackedItems.push_back(std::move(item));
        }
    }
    if (object.contains(keyAutoTrack))
        m_AutoTrackAboveValue = static_cast<std::uint32_t>(object.value(keyAutoTrack).toInt());
}

std::shared_ptr<appearances::TObjectAppearanceInstance> TItemTrackingStorage::makeInstance(std::uint16_t id) const
{
    // The factory makes a fallback for an id the appearances lack; such an
    // id is not tracked.
    if (!m_pInstanceFactory || id == 0)
        return nullptr;
    if (!m_pInstanceFactory->hasAppearanceType(appearances::EAppearanceKind::Object, id)) {
        qCWarning(lcAnalysers) << "An unknown object type is not tracked:" << id;
        return nullptr;
    }
    // A type the factory rejects costs its own entry only; uncaught, the exception would leave
    // fromJson with the list half read.
    try {
        return m_pInstanceFactory->createObject(id, {}, {});
    } catch (const std::invalid_argument& error) {
        qCWarning(lcAnalysers).noquote() << "An unknown object type is not tracked:" << id << "-" << error.what();
        return nullptr;
    }
}

bool TItemTrackingStorage::hasPremium() const
{
    // Without an installed query the answer is no. The query is asked anew on each call, so
    // limit() can drop while the list keeps its length.
    return m_Premium && m_Premium();
}

int TItemTrackingStorage::limit() const
{
    return hasPremium() ? premiumLimit : freeLimit;
}

bool TItemTrackingStorage::isTracked(std::uint16_t id) const
{
    // Searches the whole list, unlike findTrackedItem, so a type beyond the limit still counts as
    // tracked and cannot be added twice.
    return std::any_of(m_TrackedItems.begin(), m_TrackedItems.end(),
                       [id](const TTrackedItem& item) { return item.objectTypeId == id; });
}

int TItemTrackingStorage::findTrackedItem(std::uint16_t id) const
{
    // Entries beyond the limit stay in the list but collect no drops. With 8 entries and a limit
    // of 5, a type at index 6 gives -1; once the limit is 50 it is found again.
    const int end = std::min(limit(), trackedCount());
    for (int index = 0; index < end; ++index)
        if (m_TrackedItems[static_cast<std::size_t>(index)].objectTypeId == id)
            return index;
    return -1;
}

bool TItemTrackingStorage::startTracking(std::uint16_t id, bool automatic, bool announce)
{
    // The list can already be longer than the limit, after loading or when premium ends, hence the
    // comparison with >=. Automatic entries take up places as well.
    if (isTracked(id) || trackedCount() >= limit())
        return false;
    const qint64 start = m_WallClock ? m_WallClock() : 0;
    const auto pInstance = makeInstance(id);
    if (!pInstance)
        return false;
    TTrackedItem item(pInstance, static_cast<std::uint32_t>(start));
    item.automatic = automatic;
    // At the front the new entry has index 0 and so lies within limit(). The others move back by
    // one, which makes any index found earlier stale.
    m_TrackedItems.push_front(std::move(item));
    // handleKillDrops passes false here, because its timer signals the change for the whole burst.
    if (announce)
        emit configurationChangedFromUserInput();
    return true;
}

bool TItemTrackingStorage::stopTracking(std::uint16_t id)
{
    const auto found = std::find_if(m_TrackedItems.begin(), m_TrackedItems.end(),
                                    [id](const TTrackedItem& item) { return item.objectTypeId == id; });
    if (found == m_TrackedItems.end())
        return false;
    m_TrackedItems.erase(found);
    emit configurationChangedFromUserInput();
    // The type's recent drops go with the entry; otherwise dropsOfItem would still return them,
    // also after tracking is started again.
    m_RecentDrops.erase(std::remove_if(m_RecentDrops.begin(), m_RecentDrops.end(),
                                       [id](const TDroppedLoot& drop) { return drop.objectTypeId == id; }),
                        m_RecentDrops.end());
    emit recentLootDropAddedOrRemoved();
    return true;
}

std::vector<TDroppedLoot> TItemTrackingStorage::dropsOfItem(std::uint16_t id) const
{
    std::vector<TDroppedLoot> drops;
    // Drops are appended as they are handled, so walking backwards returns the latest first.
    for (auto it = m_RecentDrops.rbegin(); it != m_RecentDrops.rend(); ++it)
        if (it->objectTypeId == id)
            drops.push_back(*it);
    return drops;
}

QString TItemTrackingStorage::itemName(const TTrackedItem& item) const
{
    const appearances::TSpecialMeaningAppearanceIDs& coins = appearances::specialMeaningAppearanceIDs();
    if (item.appearanceInstance) {
        const QString& own = item.appearanceInstance->appearanceType().name();
        if (!own.isEmpty())
            return own;
    }
    // Reached when the appearance has no name of its own. Type 0 is kept out of the comparisons,
    // as it would match a coin id of 0.
    if (item.objectTypeId != 0) {
        if (item.objectTypeId == coins.m_GoldCoinID)
            return qtTrId("gold_coin");
        if (item.objectTypeId == coins.m_PlatinumCoinID)
            return qtTrId("platinum_coin");
        if (item.objectTypeId == coins.m_CrystalCoinID)
            return qtTrId("crystal_coin");
    }
    return qtTrId("dummy_unknown");
}

void TItemTrackingStorage::handleKillDrops(const std::vector<TDroppedLoot>& drops)
{
    // Decided once for the whole kill. A threshold of 0 switches automatic tracking off.
    const bool automatic = hasPremium() && m_AutoTrackAboveValue > 0;
    // Loot values cannot be judged yet, so the whole kill waits, drops of watched types included.
    // They are neither counted nor announced until onMarketPricesAvailable hands them in again.
    if (automatic && m_pItemPrices && !m_pItemPrices->hasMarketPricesForCurrentWorld()) {
        m_pItemPrices->requestMarketPricesIfMissing();
        m_PendingDrops.insert(m_PendingDrops.end(), drops.begin(), drops.end());
        return;
    }
    const appearances::TSpecialMeaningAppearanceIDs& coins = appearances::specialMeaningAppearanceIDs();
    // The names are only wanted for a notification someone receives.
    QStringList names;
    bool anyTracked = false;
    bool addedAutomatically = false;
    for (const TDroppedLoot& drop : drops) {
        int index = findTrackedItem(drop.objectTypeId);
        // The threshold is inclusive: at 1000, a type worth 1000 is taken up and one worth 999 is
        // not. Gold and platinum coins never start automatic tracking, but they are counted when
        // the player watches them.
        if (index < 0 && automatic && m_pItemPrices && drop.objectTypeId != coins.m_GoldCoinID &&
            drop.objectTypeId != coins.m_PlatinumCoinID &&
            m_pItemPrices->getLootValue(drop.objectTypeId) >= m_AutoTrackAboveValue) {
            if (startTracking(drop.objectTypeId, true, false))
                addedAutomatically = true;
            // Looked up again because startTracking may have refused, for a full list or an
            // unknown type. The index is then still -1 and the drop is passed over.
            index = findTrackedItem(drop.objectTypeId);
        }
        if (index < 0)
            continue;
        TTrackedItem& item = m_TrackedItems[static_cast<std::size_t>(index)];
        anyTracked = true;
        if (m_Notifier) {
            const QString name = itemName(item);
            names << (m_ColorizeStyle != 0 && m_pItemPrices
                          ? m_pItemPrices->getValueColoredText(item.objectTypeId, name)
                          : name);
        }
        item.dropCount =
            orvan::shared::saturatingNarrow<std::uint32_t>(orvan::shared::saturatingAdd(item.dropCount, drop.count));
        // Sent with the new count, but before the drop joins m_RecentDrops. A directly connected
        // slot must not add or remove tracked entries, as index is still used below.
        emit itemDropTracked(item, drop);
        m_RecentDrops.push_back(drop);
        // Comes last in the pass: it moves entries between slots, after which item would refer to
        // another entry. The next drop looks its index up afresh.
        std::rotate(m_TrackedItems.begin(), m_TrackedItems.begin() + index, m_TrackedItems.end());
    }
    if (addedAutomatically) {
        m_ConfigurationChanged = true;
        restartUpdateTimer();
    }
    if (!anyTracked)
        return;
    // anyTracked implies at least one drop, so front() is valid. The creature is taken from the
    // first drop, which is why a call must hold the drops of one kill.
    if (m_Notifier)
        notifyDrops(names, drops.front().creatureName);
    // A flag rather than a request, so several kills within the wait ask for one screenshot.
    m_ScreenshotWanted = true;
    // The drop counts are saved with the list: a burst of kills marks the
    // part changed once, when the timer fires.
    m_ConfigurationChanged = true;
    if (!addedAutomatically) {
        m_RecentDropsChanged = true;
        restartUpdateTimer();
    }
}

void TItemTrackingStorage::notifyDrops(QStringList names, const QString& creature) const
{
    const QColor color = chat::chatMessageModeColor(chat::EChatmessageMode::CHANNEL_HIGHLIGHT);
    std::reverse(names.begin(), names.end());
    // With colouring on, the separator carries its own colour in the chat markup, as {#f0f0f0|, };
    // otherwise it is a plain comma and space.
    const QString separator = m_ColorizeStyle != 0
                                  ? QStringLiteral("{%1|%2}").arg(QColor(240, 240, 240).name(), QStringLiteral(", "))
                                  : QStringLiteral(", ");
    // The two-argument arg fills both places in one pass, so a %1 or %2 within a name is not taken
    // for a place marker.
    const QString text = qtTrId("loottracker_itemdrop_notification").arg(names.join(separator), creature);
    // The conversion works in place, so it gets a copy and the chat text keeps its colour markup.
    QString html = text;
    chat::THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(html);
    // An empty std::function would throw here; handleKillDrops tests m_Notifier before it calls.
    m_Notifier(text, html, color);
}

void TItemTrackingStorage::onMarketPricesAvailable()
{
    ::shared::runLoggingExceptions(lcAnalysers, "market prices for pending drops", [this] {
        // The queue is emptied before the loop, because handleKillDrops appends to m_PendingDrops
        // again if prices are still missing. Looping over the member itself would then invalidate
        // the iterators.
        std::vector<TDroppedLoot> pending;
        pending.swap(m_PendingDrops);
        auto runStart = pending.begin();
        // Splits the queue into runs of equal killId, so each kill gets its own message. Drops of
        // kills A, A, B lead to two calls, with two drops and one. This works because a kill's
        // drops are queued side by side.
        while (runStart != pending.end()) {
            const QUuid kill = runStart->killId;
            const auto runEnd = std::find_if(runStart, pending.end(),
                                             [&kill](const TDroppedLoot& drop) { return drop.killId != kill; });
            handleKillDrops(std::vector<TDroppedLoot>(runStart, runEnd));
            runStart = runEnd;
        }
    });
}

void TItemTrackingStorage::update(const ::shared::TMilliseconds& now)
{
    // Testing the front alone is enough as long as kills are handled in time order, since each
    // drop lives equally long. A drop expiring at 65000 is still kept at 65000 and goes at 65001.
    if (m_RecentDrops.empty() || !(m_RecentDrops.front().expiry < now))
        return;
    removeExpiredDrops(now);
}

// Apart from update so that the frame's quick return saves no registers.
Q_NEVER_INLINE void TItemTrackingStorage::removeExpiredDrops(const ::shared::TMilliseconds& now)
{
    m_RecentDrops.erase(std::remove_if(m_RecentDrops.begin(), m_RecentDrops.end(),
                                       [now](const TDroppedLoot& drop) { return drop.expiry < now; }),
                        m_RecentDrops.end());
    // Must follow the removal of drops, as an automatic entry stays while any recent drop has its
    // type. Entries that are not automatic stay without drops.
    m_TrackedItems.erase(std::remove_if(m_TrackedItems.begin(), m_TrackedItems.end(),
                                        [this](const TTrackedItem& item) {
                                            return item.automatic &&
                                                   std::none_of(m_RecentDrops.begin(), m_RecentDrops.end(),
                                                                [&item](const TDroppedLoot& drop) {
                                                                    return drop.objectTypeId == item.objectTypeId;
                                                                });
                                        }),
                         m_TrackedItems.end());
    m_ConfigurationChanged = true;
    restartUpdateTimer();
}

void TItemTrackingStorage::restartUpdateTimer()
{
    // Restarting a running QTimer registers it anew with the event loop,
    // which a burst of kills would pay for every kill: the restart moves a
    // deadline instead, which the timer's expiry honours.
    m_SinceRestart.start();
    if (!m_UpdateTimer.isActive())
        m_UpdateTimer.start(updateInterval);
}

void TItemTrackingStorage::onUpdateTimerTimeout()
{
    ::shared::runLoggingExceptions(lcAnalysers, "the item tracker's timer", [this] {
        // The wait counts from the last restart, not from the timer's start. With changes at 0 and
        // 60 ms the timer fires at 100, finds 40 ms elapsed, waits another 60 and sends the
        // signals at about 160.
        const qint64 remaining = updateInterval - m_SinceRestart.elapsed();
        if (remaining > 0) {
            m_UpdateTimer.start(static_cast<int>(remaining));
            return;
        }
        onUpdateSignalTimerExpired();
    });
}

void TItemTrackingStorage::onUpdateSignalTimerExpired()
{
    ::shared::runLoggingExceptions(lcAnalysers, "the item tracker's notifications", [this] {
        if (m_ConfigurationChanged) {
            // Each flag is cleared before its signal goes out, so a change made by a slot sets it
            // again and is not lost.
            m_ConfigurationChanged = false;
            emit configurationChangedFromUserInput();
        }
        if (m_RecentDropsChanged) {
            m_RecentDropsChanged = false;
            emit recentLootDropAddedOrRemoved();
        }
        if (m_ScreenshotWanted) {
            m_ScreenshotWanted = false;
            emit publishGameAction(std::make_shared<input::TGameActionTakeAutomaticScreenshot>(screenshotEvent));
        }
    });
}

void TItemTrackingStorage::onItemTrackingStorageOptionsChanged()
{
    ::shared::runLoggingExceptions(lcAnalysers, "the loot colouring option", [this] {
        if (m_pClientOptions)
            m_ColorizeStyle = m_pClientOptions->getColorizeLootStyle();
    });
}

void TItemTrackingStorage::clearTrackedItems()
{
    // Takes automatic entries too and leaves the threshold alone. Both signals go out even if the
    // lists were empty.
    m_TrackedItems.clear();
    m_RecentDrops.clear();
    emit configurationChangedFromUserInput();
    emit recentLootDropAddedOrRemoved();
}

void TItemTrackingStorage::clearRecentDrops()
{
    // Nothing is signalled when there is nothing to clear. The watched types and their counts
    // stay, so a hunt reset does not touch them.
    if (m_RecentDrops.empty())
        return;
    m_RecentDrops.clear();
    emit recentLootDropAddedOrRemoved();
}

void TItemTrackingStorage::setAutoTrackAboveValue(std::uint32_t value)
{
    // The value is compared when the next kill is handled; types already tracked are not judged
    // again.
    setStoredChoice(m_AutoTrackAboveValue, value);
}

} // namespace orvan::cyclopedia
