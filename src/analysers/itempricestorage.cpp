/*
 * Combines NPC offers, per-world market prices and the player's own choices into loot and waste
 * values, then turns a loot value into a tier and a colour. NPC prices are read from the
 * appearances on demand, while the choices come in through fromJson and the setters. A market
 * lookup without prices for the current world returns 0 and emits a request; setMarketPrices later
 * files the answer under that world and announces it. The current world and the request flag
 * therefore belong together. Zero means "no price" throughout and sends a lookup on to its next
 * source.
 */
#include "analysers/itempricestorage.h"

#include "analysers/analyserslogging.h"
#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "config/jsonvalues.h"
#include "shared/logging/slotborder.h"

#include <QJsonObject>

#include <array>
#include <stdexcept>

namespace orvan::cyclopedia {

namespace {

// Both toJson and fromJson use these words, so changing one makes stored choices unreadable.
const QString keySources = QStringLiteral("primaryLootValueSources");
const QString keyCustomPrices = QStringLiteral("customSalePrices");
const QString sourceMarket = QStringLiteral("market");

// Upper bounds of the tiers 0 to 4; above the last is tier 5.
constexpr std::array<std::uint64_t, 5> tierBounds{0, 999, 9999, 99999, 999999};

const std::array<QColor, TItemPriceStorage::valueTierCount>& tierColors()
{
    // The index is the tier, so the order must match tierBounds, with one more entry for the open
    // top tier.
    static const std::array<QColor, TItemPriceStorage::valueTierCount> colors{
        QColor(240, 240, 240), QColor(170, 170, 170), QColor(0, 240, 0),
        QColor(32, 160, 255),  QColor(255, 104, 255), QColor(240, 240, 0)};
    return colors;
}

// The low 16 bits of a decimal member name, 0 when it does not parse.
std::uint16_t objectTypeOfName(const QString& name)
{
    bool ok = false;
    // "65537" gives 1 and "65536" gives 0; fromJson skips a 0 just like a name that is no number.
    const qlonglong value = name.toLongLong(&ok);
    return ok ? static_cast<std::uint16_t>(value & 0xffff) : 0;
}

} // namespace

TItemPriceStorage::TItemPriceStorage(std::shared_ptr<appearances::TAppearancesManager> pAppearances,
                                     TPremiumQuery premium, QObject* parent)
    : ICharacterConfigurationBase(parent)
    , m_pAppearances(std::move(pAppearances))
{
    // Goes through the setter so that m_HasPremium is already read when construction ends.
    setPremiumQuery(std::move(premium));
}

TItemPriceStorage::~TItemPriceStorage() = default;

QString TItemPriceStorage::configurationKey() const
{
    return QStringLiteral("itemprices");
}

QJsonObject TItemPriceStorage::toJson() const
{
    // NPC choices are left out because a missing entry already reads as NPC.
    QJsonObject sources;
    for (const auto& [id, source] : m_PrimaryLootValueSources)
        if (source == EPrimaryLootValueSource::MARKET)
            sources.insert(QString::number(id), sourceMarket);
    // Zero entries, left behind when a custom price is taken back, are not written. The 32-bit
    // price is widened to a signed 64-bit number, so 3000000000 stays positive.
    QJsonObject prices;
    for (auto it = m_CustomSalePrices.cbegin(); it != m_CustomSalePrices.cend(); ++it)
        if (it.value() != 0)
            prices.insert(QString::number(it.key()), static_cast<qint64>(static_cast<std::uint32_t>(it.value())));
    return QJsonObject{{keyCustomPrices, prices}, {keySources, sources}};
}

// Loading emits no change signal, unlike the setters. A missing section reads as an empty object
// and so leaves its map empty.
void TItemPriceStorage::fromJson(const QJsonObject& object)
{
    m_PrimaryLootValueSources.clear();
    const QJsonObject sources = object.value(keySources).toObject();
    for (auto it = sources.begin(); it != sources.end(); ++it) {
        if (!it.value().isString())
            noteUnreadMember(config::mistypedMemberText(keySources + QLatin1Char('.') + it.key(), it.value().type(),
                                                        QJsonValue::String));
        // A mistyped value has only been noted so far; toString() makes it an empty text, which
        // fails the comparison here.
        const std::uint16_t id = objectTypeOfName(it.key());
        if (id != 0 && it.value().toString() == sourceMarket)
            m_PrimaryLootValueSources[id] = EPrimaryLootValueSource::MARKET;
    }
    m_CustomSalePrices.clear();
    const QJsonObject prices = object.value(keyCustomPrices).toObject();
    for (auto it = prices.begin(); it != prices.end(); ++it) {
        if (!it.value().isDouble())
            noteUnreadMember(config::mistypedMemberText(keyCustomPrices + QLatin1Char('.') + it.key(),
                                                        it.value().type(), QJsonValue::Double));
        const std::uint16_t id = objectTypeOfName(it.key());
        // Fractions are cut off: 99.9 is kept as 99, and 0.5 becomes 0 and is dropped below.
        const auto price =
            it.value().isDouble() ? static_cast<std::uint32_t>(static_cast<qint64>(it.value().toDouble())) : 0U;
        if (id != 0 && price != 0)
            m_CustomSalePrices.insert(id, price);
    }
}

// The pointer refers into the appearances manager and is not the caller's to delete.
const appearances::TAppearanceType* TItemPriceStorage::objectType(std::uint16_t id) const
{
    // Type 0 is "no object" (an empty selection or slot): nothing to price, nothing to report.
    if (id == 0)
        return nullptr;
    if (!m_pAppearances)
        return nullptr;
    if (m_pAppearances->hasAppearanceType(appearances::EAppearanceKind::Object, id))
        return &m_pAppearances->getAppearanceType(appearances::EAppearanceKind::Object, id);
    // The manager's own text, asked for only the first time an id is missing.
    if (m_UnknownTypesLogged.insert(id).second) {
        // The id is known to be missing; the call is made for the exception's text, which goes
        // into the warning.
        try {
            m_pAppearances->getAppearanceType(appearances::EAppearanceKind::Object, id);
        } catch (const std::exception& error) {
            qCWarning(lcAnalysers).noquote() << "No price for the unknown object type" << id << "-" << error.what();
        }
    }
    return nullptr;
}

std::uint32_t TItemPriceStorage::getHighestNpcBuyPrice(std::uint16_t id) const
{
    const appearances::TSpecialMeaningAppearanceIDs& coins = appearances::specialMeaningAppearanceIDs();
    // Coins are answered before the type lookup, so they need no trade data. The check for 0 keeps
    // "no object" from matching a coin id that is itself 0.
    if (id != 0) {
        if (id == coins.m_GoldCoinID)
            return 1;
        if (id == coins.m_PlatinumCoinID)
            return 100;
        if (id == coins.m_CrystalCoinID)
            return 10000;
    }
    const appearances::TAppearanceType* pType = objectType(id);
    if (!pType || !pType->npcTradeData())
        return 0;
    std::uint32_t highest = 0;
    // Offers with a currency set don't count: 50, 80 and a 500 with a currency give 80.
    for (const appearances::TNpcTradeData& offer : *pType->npcTradeData())
        if (!offer.m_Currency && offer.m_BuyPrice > highest)
            highest = offer.m_BuyPrice;
    return highest;
}

std::uint32_t TItemPriceStorage::getHighestNpcSalePrice(std::uint16_t id) const
{
    // Coins get no fixed price here; their trade data decides.
    const appearances::TAppearanceType* pType = objectType(id);
    if (!pType || !pType->npcTradeData())
        return 0;
    std::uint32_t highest = 0;
    for (const appearances::TNpcTradeData& offer : *pType->npcTradeData())
        if (!offer.m_Currency && offer.m_SalePrice > highest)
            highest = offer.m_SalePrice;
    return highest;
}

std::uint64_t TItemPriceStorage::getMarketPrice(std::uint16_t id)
{
    // Once the world has a map, an id absent from it gives 0 without a new request.
    const auto world = m_MarketPricesByWorld.find(m_CurrentWorld);
    if (world == m_MarketPricesByWorld.end()) {
        requestMarketPricesIfMissing();
        return 0;
    }
    return world->second.value(id, 0);
}

bool TItemPriceStorage::setCustomSalePrice(std::uint16_t id, std::uint32_t price)
{
    const auto found = m_CustomSalePrices.constFind(id);
    if (found != m_CustomSalePrices.cend() && found.value() == price)
        return false;
    if (found == m_CustomSalePrices.cend() && price == 0)
        return false;
    // Taking a price back stores a 0 instead of removing the entry. Setting 500, then 0, then 0
    // again returns true, true, false.
    m_CustomSalePrices.insert(id, price);
    emit configurationChangedFromUserInput();
    return true;
}

std::uint32_t TItemPriceStorage::getCustomSalePrice(std::uint16_t id) const
{
    return static_cast<std::uint32_t>(m_CustomSalePrices.value(id, 0));
}

// With NPC price 100 and market price 250, the source NPC gives 100 and MARKET gives 250, or 100
// while the market price is unknown. A custom price beats both, but only with premium; otherwise
// it is kept and ignored. Not const, because the market lookup may emit a request.
std::uint64_t TItemPriceStorage::getLootValue(std::uint16_t id)
{
    if (m_HasPremium) {
        const std::uint32_t custom = getCustomSalePrice(id);
        if (custom != 0)
            return custom;
    }
    if (getPrimaryLootValueSource(id) == EPrimaryLootValueSource::MARKET) {
        const std::uint64_t market = getMarketPrice(id);
        return market != 0 ? market : getHighestNpcBuyPrice(id);
    }
    const std::uint32_t npc = getHighestNpcBuyPrice(id);
    return npc != 0 ? npc : getMarketPrice(id);
}

// Same order of sources as the loot value, but with the NPC sale price, and custom prices play no
// part.
std::uint64_t TItemPriceStorage::getWasteValue(std::uint16_t id)
{
    if (getPrimaryLootValueSource(id) == EPrimaryLootValueSource::MARKET) {
        const std::uint64_t market = getMarketPrice(id);
        return market != 0 ? market : getHighestNpcSalePrice(id);
    }
    const std::uint32_t npc = getHighestNpcSalePrice(id);
    return npc != 0 ? npc : getMarketPrice(id);
}

int TItemPriceStorage::valueTierOf(std::uint64_t lootValue)
{
    // Bounds are inclusive and ascending, so the first match is the tier: 999 gives 1, 1000 gives
    // 2, and 1000000 passes them all and gives 5.
    for (std::size_t tier = 0; tier < tierBounds.size(); ++tier)
        if (lootValue <= tierBounds[tier])
            return static_cast<int>(tier);
    return valueTierCount - 1;
}

int TItemPriceStorage::getValueTier(std::uint16_t id)
{
    return valueTierOf(getLootValue(id));
}

QColor TItemPriceStorage::getValueTierColor(int tier) const
{
    if (tier < 0 || tier >= valueTierCount)
        return QColor(Qt::black);
    return tierColors()[static_cast<std::size_t>(tier)];
}

QString TItemPriceStorage::getValueColoredText(std::uint16_t id, const QString& text)
{
    // Both arguments go into one arg() call, so a "%1" inside the text is not replaced.
    return QStringLiteral("{%1|%2}").arg(getValueTierColor(getValueTier(id)).name(), text);
}

bool TItemPriceStorage::setPrimaryLootValueSource(std::uint16_t id, EPrimaryLootValueSource source)
{
    const auto found = m_PrimaryLootValueSources.find(id);
    if (found != m_PrimaryLootValueSources.end() && found->second == source)
        return false;
    m_PrimaryLootValueSources[id] = source;
    emit configurationChangedFromUserInput();
    return true;
}

EPrimaryLootValueSource TItemPriceStorage::getPrimaryLootValueSource(std::uint16_t id) const
{
    const auto found = m_PrimaryLootValueSources.find(id);
    return found == m_PrimaryLootValueSources.end() ? EPrimaryLootValueSource::NPC : found->second;
}

void TItemPriceStorage::setCurrentWorld(const QString& worldName)
{
    if (worldName == m_CurrentWorld)
        return;
    // The flag speaks for the world being left; kept set, it would block the request for the new
    // one.
    m_MarketStatisticsRequested = false;
    m_CurrentWorld = worldName;
    if (hasMarketPricesForCurrentWorld())
        emit marketPricesAvailable();
}

bool TItemPriceStorage::hasMarketPricesForCurrentWorld() const
{
    // An empty map counts as having prices, so a world without any is not asked for again.
    return m_MarketPricesByWorld.count(m_CurrentWorld) != 0;
}

void TItemPriceStorage::requestMarketPricesIfMissing()
{
    if (hasMarketPricesForCurrentWorld() || m_MarketStatisticsRequested)
        return;
    // Set before the signal, so a directly connected slot that asks for a price again does not
    // emit a second request.
    m_MarketStatisticsRequested = true;
    emit requestMarketStatistics();
}

void TItemPriceStorage::setMarketPrices(const TMarketPrices& prices)
{
    // The prices carry no world name, so setCurrentWorld must have run before. emplace leaves an
    // existing map untouched, yet the signal is still emitted.
    m_MarketPricesByWorld.emplace(m_CurrentWorld, prices);
    m_MarketStatisticsRequested = false;
    emit marketPricesAvailable();
}

void TItemPriceStorage::setPremiumQuery(TPremiumQuery premium)
{
    m_Premium = std::move(premium);
    onPremiumTimeChanged();
}

// The answer is cached for getLootValue, so this must run whenever the premium state changes. An
// empty query is tested first because calling it would throw, and a query that throws counts as no
// premium.
void TItemPriceStorage::onPremiumTimeChanged()
{
    try {
        m_HasPremium = m_Premium && m_Premium();
    } catch (const std::exception& error) {
        m_HasPremium = false;
        qCCritical(lcAnalysers).noquote() << "Failed to handle the premium status change -" << error.what();
    }
}

} // namespace orvan::cyclopedia
