/*
 * Counts looted and used-up pieces per object type and prices them into totals, hourly rates and
 * graph points. The add methods put pieces into the newest minute of an entry and refresh that
 * side's metrics at once, while update opens a new minute on both sides when at least 60000 ms
 * have passed. Price changes write new unit values and set m_MetricsDirty, so the metrics follow
 * at the next update. A wasted entry may start without a name; requestGetObjectInfo asks for it
 * and onObjectInfosChanged fills it in.
 */
#include "analysers/gainwastestorage.h"

#include "analysers/analysernumbers.h"
#include "analysers/analyserslogging.h"
#include "analysers/itempricestorage.h"
#include "analysers/objectnames.h"
#include "instances/objectappearanceinstances.h"
#include "qmlservices/calculationhelpers.h"
#include "shared/arithmetic/saturating.h"
#include "shared/json/jsonvalidator.h"
#include "shared/logging/slotborder.h"

#include <QJsonObject>

#include <algorithm>
#include <array>

namespace orvan::cyclopedia {

using orvan::shared::saturatingAdd;
using orvan::shared::saturatingMultiply;

namespace {

// toJson and fromJson share these names, so writing and reading agree. Renaming one leaves the
// value in already saved data unread.
const QString keyGainGaugeVisible = QStringLiteral("gainGaugeVisible");
const QString keyWasteGaugeVisible = QStringLiteral("wasteGaugeVisible");
const QString keyGainGraphVisible = QStringLiteral("gainGraphVisible");
const QString keyWasteGraphVisible = QStringLiteral("wasteGraphVisible");
const QString keyGainGaugeTarget = QStringLiteral("gainGaugeTarget");
const QString keyWasteGaugeTarget = QStringLiteral("wasteGaugeTarget");

// Tied to leadingMinutes because computeMetrics reads this many minutes back from the newest, and
// a fresh entry must already hold them.
constexpr std::size_t weightCount = TGainWasteItem::leadingMinutes;
constexpr std::size_t minuteSlots = TGainWasteItem::minuteCapacity;

// The value an item's count of one minute stands for per hour.
double hourlyRate(std::uint32_t count, std::uint64_t unitValue)
{
    // Two pieces worth 50 each in one minute give 2 * 60 * 50 = 6000 per hour. The products
    // saturate, so a huge price gives a capped rate instead of wrapping to a small one.
    return static_cast<double>(saturatingMultiply(saturatingMultiply(count, 60), unitValue));
}

} // namespace

TGainWasteItem::TGainWasteItem(std::shared_ptr<appearances::TObjectAppearanceInstance> pInstance, QString itemName)
    : objectInstance(std::move(pInstance))
    , name(std::move(itemName))
{
    // With these the ring is 16 long from the start, so fromNewest(14), the furthest
    // computeMetrics reaches, already exists.
    for (std::size_t minute = 0; minute < leadingMinutes; ++minute)
        minuteCounts.push_back(0);
    // The total and the newest minute start equal. When the type already has an entry, the add
    // methods take over this total and drop the new ring.
    totalCount = piecesOfInstance(objectInstance);
    minuteCounts.push_back(totalCount);
    // Without an instance the id is 0, so such items share the entry under that key.
    objectTypeId = objectInstance ? objectInstance->typeId() : 0;
}

TGainWasteStorage::TGainWasteStorage(std::shared_ptr<TItemPriceStorage> pItemPrices,
                                     std::shared_ptr<IObjectNames> pObjectNames, QObject* parent)
    : ICharacterConfigurationBase(parent)
    , m_pItemPrices(std::move(pItemPrices))
    , m_pObjectNames(std::move(pObjectNames))
    , m_Weights(makeLinearWeights(weightCount))
{
    // The parameter has been moved from, so the member is what must be tested. Both signals can
    // share one slot because it rereads the unit values whatever the cause.
    if (m_pItemPrices) {
        connect(m_pItemPrices.get(), &TItemPriceStorage::configurationChangedFromUserInput, this,
                &TGainWasteStorage::onItemPriceConfigurationChanged);
        connect(m_pItemPrices.get(), &TItemPriceStorage::marketPricesAvailable, this,
                &TGainWasteStorage::onItemPriceConfigurationChanged);
    }
}

TGainWasteStorage::~TGainWasteStorage() = default;

QString TGainWasteStorage::configurationKey() const
{
    return QStringLiteral("gainandwaste");
}

QJsonObject TGainWasteStorage::toJson() const
{
    return QJsonObject{{keyGainGaugeVisible, m_GainGaugeVisible}, {keyWasteGaugeVisible, m_WasteGaugeVisible},
                       {keyGainGraphVisible, m_GainGraphVisible}, {keyWasteGraphVisible, m_WasteGraphVisible},
                       {keyGainGaugeTarget, m_GainGaugeTarget},   {keyWasteGaugeTarget, m_WasteGaugeTarget}};
}

// Writes the members directly, so loading does not go through setStoredChoice as a choice made
// with the setters does.
void TGainWasteStorage::fromJson(const QJsonObject& object)
{
    m_GainGaugeVisible = ::shared::readJsonBool(object, keyGainGaugeVisible, false);
    m_WasteGaugeVisible = ::shared::readJsonBool(object, keyWasteGaugeVisible, false);
    m_GainGraphVisible = ::shared::readJsonBool(object, keyGainGraphVisible, false);
    m_WasteGraphVisible = ::shared::readJsonBool(object, keyWasteGraphVisible, false);
    m_GainGaugeTarget = ::shared::readJsonDouble(object, keyGainGaugeTarget, 0.0, gaugeTargetMaximum, 0.0);
    m_WasteGaugeTarget = ::shared::readJsonDouble(object, keyWasteGaugeTarget, 0.0, gaugeTargetMaximum, 0.0);
}

void TGainWasteStorage::setObjectNames(std::shared_ptr<IObjectNames> pObjectNames)
{
    m_pObjectNames = std::move(pObjectNames);
}

// The total covers the pieces since the entry began, the rate just the newest 15 minutes. With no
// new pieces the rate therefore fades to 0 while the total stays.
TGainWasteMetrics TGainWasteStorage::computeMetrics(const TEntries& entries) const
{
    TGainWasteMetrics metrics;
    if (entries.empty())
        return metrics;
    std::array<double, weightCount> rates{};
    for (const auto& [id, item] : entries) {
        // The present unit value applies to earlier pieces too: 10 pieces entered at 5 and
        // repriced to 8 count as 80.
        metrics.totalValue = saturatingAdd(metrics.totalValue, saturatingMultiply(item.unitValue, item.totalCount));
        // Minute m (1 oldest .. 15 current) lies 15 - m places before the last.
        for (std::size_t m = 1; m <= weightCount; ++m)
            rates[m - 1] += hourlyRate(item.minuteCounts.fromNewest(weightCount - m), item.unitValue);
    }
    // The last weight falls on the current minute, the first on the one 14 minutes before it.
    for (std::size_t m = 0; m < weightCount; ++m)
        metrics.valuePerHour += m_Weights[m] * rates[m];
    return metrics;
}

void TGainWasteStorage::recomputeLooted()
{
    m_LootedMetrics = computeMetrics(m_LootedEntries);
}

void TGainWasteStorage::recomputeWasted()
{
    m_WastedMetrics = computeMetrics(m_WastedEntries);
}

void TGainWasteStorage::addLootedItem(TGainWasteItem item)
{
    const auto found = m_LootedEntries.find(item.objectTypeId);
    if (found == m_LootedEntries.end()) {
        // Priced on the first piece; later pieces keep this value until
        // onItemPriceConfigurationChanged rewrites it.
        item.unitValue = m_pItemPrices ? m_pItemPrices->getLootValue(item.objectTypeId) : 0;
        // Loot that arrives with a name passes it on, under the same kind of identifier that
        // addWastedItem looks up.
        if (!item.name.isEmpty() && m_pObjectNames && item.objectInstance)
            m_pObjectNames->learnObjectName(appearances::makeObjectIdentifier(item.objectInstance), item.name);
        // The key is a plain integer, which keeps its value when the item is moved from.
        m_LootedEntries.emplace(item.objectTypeId, std::move(item));
    } else {
        // The sum is narrowed with saturation, so a count stops at 4294967295 instead of wrapping.
        // Minute and total grow by the same amount: 3 more pieces raise both by 3.
        found->second.minuteCounts.back() = orvan::shared::saturatingNarrow<std::uint32_t>(
            saturatingAdd(found->second.minuteCounts.back(), item.totalCount));
        found->second.totalCount =
            orvan::shared::saturatingNarrow<std::uint32_t>(saturatingAdd(found->second.totalCount, item.totalCount));
    }
    recomputeLooted();
    emit lootedItemsMetricsChanged();
    emit lootedItemsChanged();
}

void TGainWasteStorage::addWastedItem(TGainWasteItem item)
{
    const auto found = m_WastedEntries.find(item.objectTypeId);
    if (found == m_WastedEntries.end()) {
        if (item.objectInstance) {
            const appearances::TObjectAppearanceInstanceTypeID identifier =
                appearances::makeObjectIdentifier(item.objectInstance);
            // Without a known name the item keeps the one it came with and its info is requested.
            // That happens once per entry, because further pieces of the type take the other
            // branch.
            const QString known = m_pObjectNames ? m_pObjectNames->objectName(identifier) : QString();
            if (!known.isEmpty())
                item.name = known;
            else
                emit requestGetObjectInfo(identifier);
        }
        item.unitValue = m_pItemPrices ? m_pItemPrices->getWasteValue(item.objectTypeId) : 0;
        m_WastedEntries.emplace(item.objectTypeId, std::move(item));
    } else {
        found->second.minuteCounts.back() = orvan::shared::saturatingNarrow<std::uint32_t>(
            saturatingAdd(found->second.minuteCounts.back(), item.totalCount));
        found->second.totalCount =
            orvan::shared::saturatingNarrow<std::uint32_t>(saturatingAdd(found->second.totalCount, item.totalCount));
    }
    recomputeWasted();
    emit wastedItemsMetricsChanged();
    emit wastedItemsChanged();
}

// The minute clock m_NextHistoryStepTime is left alone, because the wasted side still counts by
// it.
void TGainWasteStorage::resetLootedItems()
{
    m_LootedEntries.clear();
    m_LootedMetrics = {};
    emit lootedItemsChanged();
    emit lootedItemsMetricsChanged();
}

void TGainWasteStorage::resetWastedItems()
{
    m_WastedEntries.clear();
    m_WastedMetrics = {};
    emit wastedItemsChanged();
    emit wastedItemsMetricsChanged();
}

void TGainWasteStorage::update(const ::shared::TMilliseconds& now)
{
    // The step time starts at 0, so the first frame passes and sets the first boundary.
    if (now < m_NextHistoryStepTime && !m_MetricsDirty)
        return;
    updateChanged(now);
}

// Apart from update so that the frame's quick return saves no registers.
Q_NEVER_INLINE void TGainWasteStorage::updateChanged(const ::shared::TMilliseconds& now)
{
    // The metrics are computed before a new minute opens, so the last weight meets the minute just
    // finished and not an empty slot.
    recomputeLooted();
    emit lootedItemsMetricsChanged();
    emit lootedItemsChanged();
    recomputeWasted();
    emit wastedItemsMetricsChanged();
    emit wastedItemsChanged();
    m_MetricsDirty = false;
    // A price change alone can lead here in the middle of a minute and must not open a new slot.
    if (now < m_NextHistoryStepTime)
        return;
    // Counted from this frame, so a late frame adds one slot and two steps lie at least 60000 ms
    // apart.
    m_NextHistoryStepTime = now + 60000;
    for (auto& [id, item] : m_LootedEntries)
        item.minuteCounts.push_back(0);
    for (auto& [id, item] : m_WastedEntries)
        item.minuteCounts.push_back(0);
}

std::vector<TGainWasteItemRow> TGainWasteStorage::lootedItems() const
{
    std::vector<TGainWasteItemRow> rows;
    for (const auto& [id, item] : m_LootedEntries)
        if (item.totalCount != 0)
            rows.push_back({id, item.name, item.totalCount, item.unitValue, item.objectInstance});
    return rows;
}

std::vector<TGainWasteItemRow> TGainWasteStorage::recentItems(EGainWasteSide side) const
{
    const TEntries& entries = side == EGainWasteSide::Looted ? m_LootedEntries : m_WastedEntries;
    std::vector<TGainWasteItemRow> rows;
    for (const auto& [id, item] : entries) {
        std::uint64_t recent = 0;
        const std::size_t size = item.minuteCounts.size();
        // Leaves out the 15 oldest places: a new ring of 16 gives place 0 alone, a full one of 75
        // gives places 0 to 59.
        for (std::size_t place = 0; place + TGainWasteItem::leadingMinutes < size; ++place)
            recent = saturatingAdd(recent, item.minuteCounts.fromNewest(place));
        // An item whose pieces have aged out is missing here, though lootedItems still lists it by
        // its total.
        if (recent != 0)
            rows.push_back({id, item.name, orvan::shared::saturatingNarrow<std::uint32_t>(recent), item.unitValue,
                            item.objectInstance});
    }
    return rows;
}

// graphMaximum comes in as the chart's present maximum and goes out adapted to the largest point,
// so the caller has to keep it between calls.
std::vector<double> TGainWasteStorage::computeValueHistory(EGainWasteSide side, double& graphMaximum) const
{
    const TEntries& entries = side == EGainWasteSide::Looted ? m_LootedEntries : m_WastedEntries;
    // V(74 - i): the value rate of the minute i places before the newest.
    std::array<double, minuteSlots> rates{};
    for (const auto& [id, item] : entries) {
        const std::size_t size = item.minuteCounts.size();
        // The newest minute goes to rates[74], so entries of different age line up at their newest
        // end. A ring longer than 75 would make this index wrap.
        for (std::size_t place = 0; place < size; ++place)
            rates[minuteSlots - 1 - place] += hourlyRate(item.minuteCounts.fromNewest(place), item.unitValue);
    }
    std::vector<double> points(historyPoints, 0.0);
    double largest = 0.0;
    for (std::size_t k = 0; k < historyPoints; ++k) {
        double value = 0.0;
        // Point 59 reads rates[60] to rates[74], the same minutes and weights as valuePerHour;
        // point 0 reads rates[1] to rates[15]. This reach is why 60 points need 75 minutes.
        for (std::size_t j = 1; j <= weightCount; ++j)
            value += m_Weights[j - 1] * rates[k + j];
        points[k] = value;
        largest = std::max(largest, value);
    }
    graphMaximum = orvan::shared::adaptChartMaximum(graphMaximum, largest);
    return points;
}

void TGainWasteStorage::onItemPriceConfigurationChanged()
{
    ::shared::runLoggingExceptions(lcAnalysers, "a change of item prices", [this] {
        if (!m_pItemPrices)
            return;
        for (auto& [id, item] : m_LootedEntries)
            item.unitValue = m_pItemPrices->getLootValue(id);
        for (auto& [id, item] : m_WastedEntries)
            item.unitValue = m_pItemPrices->getWasteValue(id);
        // No signal is sent here: several price changes before the next update cost one
        // recomputation, and until then the metrics rest on the old prices.
        m_MetricsDirty = true;
    });
}

// Fills names that are still empty and reports whether it found one, so that the caller announces
// real changes. m_pObjectNames must be set, which the caller checks.
bool TGainWasteStorage::takeKnownNames(TEntries& entries)
{
    bool taken = false;
    for (auto& [id, item] : entries) {
        if (!item.name.isEmpty() || !item.objectInstance)
            continue;
        const QString known = m_pObjectNames->objectName(appearances::makeObjectIdentifier(item.objectInstance));
        if (!known.isEmpty()) {
            item.name = known;
            taken = true;
        }
    }
    return taken;
}

void TGainWasteStorage::onObjectInfosChanged()
{
    ::shared::runLoggingExceptions(lcAnalysers, "learned object names", [this] {
        if (!m_pObjectNames)
            return;
        if (takeKnownNames(m_WastedEntries))
            emit wastedItemsChanged();
        if (takeKnownNames(m_LootedEntries))
            emit lootedItemsChanged();
    });
}

// Visibility concerns the display alone; counting and the minute steps go on while a gauge or
// graph is hidden.
void TGainWasteStorage::setGainGaugeVisible(bool visible)
{
    setStoredChoice(m_GainGaugeVisible, visible);
}

void TGainWasteStorage::setWasteGaugeVisible(bool visible)
{
    setStoredChoice(m_WasteGaugeVisible, visible);
}

void TGainWasteStorage::setGainGraphVisible(bool visible)
{
    setStoredChoice(m_GainGraphVisible, visible);
}

void TGainWasteStorage::setWasteGraphVisible(bool visible)
{
    setStoredChoice(m_WasteGraphVisible, visible);
}

// computeMetrics does not read the targets, so a new one leaves the metrics as they are.
void TGainWasteStorage::setGainGaugeTarget(double target)
{
    setStoredChoice(m_GainGaugeTarget, target);
}

void TGainWasteStorage::setWasteGaugeTarget(double target)
{
    setStoredChoice(m_WasteGaugeTarget, target);
}

} // namespace orvan::cyclopedia
