/*
 * Turns stored character records into the strings, colours, icon addresses and list models that
 * QML reads through constant properties. The constructors do the work that needs a decision: they
 * check combat types, format time stamps, sort rows and fill the models. The combat and store
 * objects also keep a shared pointer to their source and read plain numbers from it at each getter
 * call. Both replace a null source with a default-made one, so their getters need no null check.
 * In the list models, getItemData and roleNames must agree on the role numbers.
 */
#include "characterinfoui/characterinfoqmldata.h"

#include "container/objectcountstorage.h"
#include "cyclopedia/playerstatisticsproviders.h"
#include "game/damagetypenames.h"
#include "game/monsterresisticon.h"
#include "qmlservices/imageproviders.h"
#include "shared/outfitpalette/outfitpalette.h"
#include "shared/text/textformatting.h"

#include <QDateTime>
#include <QLocale>
#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcCharacterInfoValues, "orvan.gamewindow.characterinfo.values")

namespace orvan::gamewindow {

namespace {

// The highest accepted type, itself included: 0 to 11 pass, 12 does not.
constexpr quint32 lastCombatType = 11;

QString englishNumber(qint64 value)
{
    // The locale is fixed, so the grouping does not follow the user's system: 1234567 becomes
    // "1,234,567".
    return QLocale(QLocale::English).toString(value);
}

// The combat type of a field, when it is one of the table's; a missing or
// unknown one is noted with what it belongs to.
std::optional<quint32> combatType(const std::optional<int>& sent, const char* what, QStringList& unknown)
{
    // The sign is tested before the cast, because a negative int would wrap to a large unsigned
    // number. Here -1 fails the second test and 12 the third.
    if (sent && *sent >= 0 && static_cast<quint32>(*sent) <= lastCombatType)
        return static_cast<quint32>(*sent);
    // Collected rather than logged, so that the caller can write one warning for all its fields.
    // An attack element of 12 adds "attack element (12)", a missing one "attack element (none)".
    unknown << QStringLiteral("%1 (%2)").arg(QLatin1String(what),
                                             sent ? QString::number(*sent) : QStringLiteral("none"));
    return std::nullopt;
}

QString typeName(const std::optional<quint32>& type)
{
    // Type 0 is a real type and gets its name; only nullopt gives the empty string.
    return type ? game::damageTypeName(*type) : QString();
}

QUrl typeIcon(const std::optional<quint32>& type)
{
    return type ? QUrl(game::monsterResistIconImageUrl(*type)) : QUrl();
}

} // namespace

QString accountBadgeIconUrl(std::uint32_t badgeId)
{
    return orvan::shared::friendBadgeIconImageUrl(badgeId);
}

const char* killStatusTextId(int status)
{
    // The index is the status number itself, so the order of the ids must not change.
    static const char* const ids[] = {"charinfo_kill_justified", "charinfo_kill_unjustified", "charinfo_kill_guildwar",
                                      "charinfo_kill_assisted", "charinfo_kill_arena"};
    // The bounds are tested before the array is read. The 4 is the last index and has to move
    // along with the array's length.
    return status >= 0 && status <= 4 ? ids[status] : "dummy_unknown";
}

QString characterInfoTimestamp(std::uint32_t secondsSinceEpoch)
{
    // Both toString calls below use this one value, so the seconds belong to the minute in front
    // of them. Where local time is UTC, second 0 reads "1970-01-01, 00:00:00".
    const QDateTime time = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).toLocalTime();
    return time.toString(QStringLiteral("yyyy-MM-dd, HH:mm")) + time.toString(QStringLiteral(":ss"));
}

// --- Base information ---

TCharacterBaseQmlInfo::TCharacterBaseQmlInfo(cyclopedia::TCharacterInfoBaseData data, QObject* pParent)
    : QObject(pParent)
    , m_Data(std::move(data))
{
}

QColor TCharacterBaseQmlInfo::headColor() const
{
    // The record holds a palette index, not a colour; the lookup happens at each read. The other
    // three body parts work the same way.
    return shared::colorFromPaletteIndex(m_Data.headColor);
}

QColor TCharacterBaseQmlInfo::torsoColor() const
{
    return shared::colorFromPaletteIndex(m_Data.torsoColor);
}

QColor TCharacterBaseQmlInfo::legsColor() const
{
    return shared::colorFromPaletteIndex(m_Data.legsColor);
}

QColor TCharacterBaseQmlInfo::detailColor() const
{
    return shared::colorFromPaletteIndex(m_Data.detailColor);
}

// --- Combat statistics ---

TDamageReductionQmlData::TDamageReductionQmlData(std::optional<quint32> damageType, std::int32_t hundredthsOfPercent,
                                                 QObject* pParent)
    : QObject(pParent)
    , m_Name(typeName(damageType))
    , m_Percent(damageType ? hundredthsOfPercent * 0.01 : 0.0)
    , m_Icon(typeIcon(damageType))
{
}

QString TDamageReductionQmlData::reductionPercentString() const
{
    // The number comes from m_Percent, which the constructor scaled from hundredths: a stored 1250
    // is 12.5 here.
    const QString number = ::shared::formatDecimalTrimmed(m_Percent);
    // Only a value above zero gets a plus sign; zero and negative values get no sign added here.
    return m_Percent > 0 ? QStringLiteral("+%1%").arg(number) : QStringLiteral("%1%").arg(number);
}

TCombatStatsQmlData::TCombatStatsQmlData(std::shared_ptr<cyclopedia::TCombatPlayerStatisticsProvider> pProvider,
                                         QObject* pParent)
    : QObject(pParent)
    , m_pProvider(pProvider ? std::move(pProvider) : std::make_shared<cyclopedia::TCombatPlayerStatisticsProvider>())
{
    // Filled by each combatType call below and logged once at the end, so one message covers the
    // whole record.
    QStringList unknown;
    m_AttackType = combatType(m_pProvider->attackDamageType(), "attack element", unknown);
    const std::optional<int> specialType = m_pProvider->specialAttackDamageType();
    // A type is checked when there is a conversion or when one was sent anyway. With 0 percent and
    // no type nothing is wrong, so type 0 is taken without a warning; with 20 percent and no type,
    // "converted element (none)" is noted.
    if (m_pProvider->specialAttackConversionPercent() > 0 || specialType)
        m_SpecialAttackType = combatType(specialType, "converted element", unknown);
    else
        m_SpecialAttackType = quint32{0};
    // Each row is paired with its name, which serves as the sort key, so the comparison need not
    // go through the object.
    std::vector<std::pair<QString, TDamageReductionQmlData*>> rows;
    for (const cyclopedia::TDamageReductionEntry& reduction : m_pProvider->getDamageReductions()) {
        const auto type = combatType(reduction.damageType, "damage reduction", unknown);
        // Passing this as parent gives the row its owner; the vector and the list hold plain
        // pointers. A row is made even for an unknown type, with an empty name.
        auto* pRow = new TDamageReductionQmlData(type, reduction.hundredthsOfPercent, this);
        rows.emplace_back(pRow->damageTypeName(), pRow);
    }
    if (!unknown.isEmpty())
        qCWarning(lcCharacterInfoValues).noquote() << "The combat statistics name no known combat type for"
                                                   << unknown.join(QStringLiteral(", ")) << "- shown empty";
    // Sorts by QString's own comparison, which goes by character code and not by language rules.
    // Rows without a name come first, and rows with equal names keep the provider's order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& row : rows)
        m_DamageReductions << row.second;
}

TCombatStatsQmlData::~TCombatStatsQmlData() = default;

QString TCombatStatsQmlData::attackValueString() const
{
    // The value passes through a signed 32-bit number before it is widened for formatting, as do
    // defense and armor below.
    return englishNumber(static_cast<std::int32_t>(m_pProvider->attackValue()));
}

QString TCombatStatsQmlData::attackTypeName() const
{
    return typeName(m_AttackType);
}

QUrl TCombatStatsQmlData::attackTypeImageSource() const
{
    return typeIcon(m_AttackType);
}

bool TCombatStatsQmlData::hasSpecialAttackConversion() const
{
    // Looks at the percentage alone, so it can be true while the type is unknown and its name
    // empty.
    return m_pProvider->specialAttackConversionPercent() > 0;
}

QString TCombatStatsQmlData::specialAttackConversionString() const
{
    return QStringLiteral("%1%").arg(m_pProvider->specialAttackConversionPercent());
}

QString TCombatStatsQmlData::specialAttackTypeName() const
{
    return typeName(m_SpecialAttackType);
}

QUrl TCombatStatsQmlData::specialAttackTypeImageSource() const
{
    return typeIcon(m_SpecialAttackType);
}

QString TCombatStatsQmlData::defenseValueString() const
{
    return englishNumber(static_cast<std::int32_t>(m_pProvider->defenseValue()));
}

QString TCombatStatsQmlData::armorValueString() const
{
    return englishNumber(static_cast<std::int32_t>(m_pProvider->armorValue()));
}

QString TCombatStatsQmlData::mitigationPercentString() const
{
    const double mitigation = m_pProvider->mitigationPercent();
    // Exactly zero is written without decimals, anything else with two: 0.0 gives "0%" and 1.5
    // gives "1.50%".
    return QStringLiteral("%1%").arg(QLocale(QLocale::English).toString(mitigation, 'f', mitigation == 0.0 ? 0 : 2));
}

int TCombatStatsQmlData::currentBlessings() const
{
    return static_cast<int>(m_pProvider->currentBlessings());
}

int TCombatStatsQmlData::maxBlessings() const
{
    return static_cast<int>(m_pProvider->maxBlessings());
}

QString TCombatStatsQmlData::blessingButtonColor() const
{
    // Equality is tested first, otherwise a full set would end as gold. With a maximum of 7,
    // having 7 gives green, 3 gives gold and 0 gives grey.
    if (currentBlessings() == maxBlessings())
        return QStringLiteral("green");
    return currentBlessings() > 0 ? QStringLiteral("gold") : QStringLiteral("grey");
}

// --- Concoctions, deaths and kills ---

TConcoctionQmlData::TConcoctionQmlData(std::uint16_t typeId, QString name, qint64 secondsRemaining, QObject* pParent)
    : QObject(pParent)
    , m_TypeId(typeId)
    , m_Name(std::move(name))
    , m_SecondsRemaining(secondsRemaining)
{
}

TDeathQmlData::TDeathQmlData(const cyclopedia::TCharacterInfoDeathData& data, QObject* pParent)
    : QObject(pParent)
    , m_Timestamp(characterInfoTimestamp(data.time))
    , m_Description(data.description)
{
}

TKillQmlData::TKillQmlData(const cyclopedia::TCharacterInfoKillData& data, QObject* pParent)
    : QObject(pParent)
    , m_Timestamp(characterInfoTimestamp(data.time))
    , m_Description(data.description)
    , m_Status(data.status)
{
}

QString TKillQmlData::unjustified() const
{
    // Translated at each read, with the translation installed at that moment. A status outside the
    // table goes through the same lookup with the fallback id.
    return qtTrId(killStatusTextId(m_Status));
}

// --- Account information ---

TAccountBadgesModel::TAccountBadgesModel(bool pageRoles, QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
    , m_PageRoles(pageRoles)
{
}

QVariant TAccountBadgesModel::getItemData(const cyclopedia::TAccountBadge& item, int role) const
{
    // The two role sets use the same numbers for different fields, so the flag has to be tested
    // before the role. Qt::UserRole + 3 is the icon in the short set but the description in the
    // page set.
    if (!m_PageRoles) {
        switch (role) {
        case BadgeId:
            return static_cast<uint>(item.badgeId);
        case BadgeName:
            return item.name;
        case BadgeIcon:
            return accountBadgeIconUrl(item.badgeId);
        default:
            return {};
        }
    }
    switch (role) {
    case PageBadgeId:
        return static_cast<uint>(item.badgeId);
    case PageBadgeName:
        return item.name;
    case PageBadgeDescription:
        return item.description;
    case PageBadgeIcon:
        return accountBadgeIconUrl(item.badgeId);
    case PageIsBadgeVisible:
        return item.isVisible;
    case PageIsBadgeUnlocked:
        return item.isUnlocked;
    default:
        return {};
    }
}

QHash<int, QByteArray> TAccountBadgesModel::roleNames() const
{
    // A field has the same QML name in both sets, so a delegate written for the short set also
    // finds its names in the page set, though the icon's number differs.
    if (!m_PageRoles)
        return {{BadgeId, "badgeID"}, {BadgeName, "badgeName"}, {BadgeIcon, "badgeIcon"}};
    return {{PageBadgeId, "badgeID"},
            {PageBadgeName, "badgeName"},
            {PageBadgeDescription, "badgeDescription"},
            {PageBadgeIcon, "badgeIcon"},
            {PageIsBadgeVisible, "isBadgeVisible"},
            {PageIsBadgeUnlocked, "isBadgeUnlocked"}};
}

TAccountInfoQmlData::TAccountInfoQmlData(const cyclopedia::TAccountInfosStorage& infos, QObject* pParent)
    : QObject(pParent)
    , m_bCanShow(infos.mayShowAccountInfo)
    , m_bOnline(infos.online)
    , m_bPremium(infos.premium)
    , m_LoyaltyTitle(infos.loyaltyTitle)
{
    // The model is a member made with the short role set, so only its rows have to be supplied
    // here.
    m_Badges.setItems(infos.badges);
}

// --- Store purchases ---

QVariant TSimpleNameAndCountModel::getItemData(const cyclopedia::TNameAndCount& item, int role) const
{
    // These numbers are repeated in roleNames below; changing one side alone would give a QML name
    // the wrong field or none.
    switch (role) {
    case Qt::UserRole + 1:
        return item.name;
    case Qt::UserRole + 2:
        return item.count;
    default:
        return {};
    }
}

QHash<int, QByteArray> TSimpleNameAndCountModel::roleNames() const
{
    return {{Qt::UserRole + 1, "name"}, {Qt::UserRole + 2, "count"}};
}

QVariant THouseItemModel::getItemData(const cyclopedia::THouseItem& item, int role) const
{
    // The object type takes the first role, so name and count sit one number higher than in
    // TSimpleNameAndCountModel.
    switch (role) {
    case Qt::UserRole + 1:
        return static_cast<int>(item.objectType);
    case Qt::UserRole + 2:
        return item.name;
    case Qt::UserRole + 3:
        return item.count;
    default:
        return {};
    }
}

QHash<int, QByteArray> THouseItemModel::roleNames() const
{
    return {{Qt::UserRole + 1, "appearanceTypeID"}, {Qt::UserRole + 2, "name"}, {Qt::UserRole + 3, "count"}};
}

TStorePurchasesQmlData::TStorePurchasesQmlData(std::shared_ptr<cyclopedia::TStorePurchasesStorage> pPurchases,
                                               QObject* pParent)
    : QObject(pParent)
    , m_pPurchases(pPurchases ? std::move(pPurchases) : std::make_shared<cyclopedia::TStorePurchasesStorage>())
{
    // The three lists are handed over once, here. A later change to the shared storage is not
    // passed on to the models by this class, while the plain getters would read it.
    m_Blessings.setItems(m_pPurchases->storeBlessings);
    m_HirelingOutfits.setItems(m_pPurchases->hirelingOutfits);
    m_HouseItems.setItems(m_pPurchases->houseItems);
}

QString TStorePurchasesQmlData::remainingStoreXpBoost() const
{
    // The stored value is a count of seconds and is turned into text at each read.
    return shared::formatSecondsAsHoursAndMinutes(m_pPurchases->remainingStoreXpBoost);
}

QString TStorePurchasesQmlData::remainingDailyRewardXpBoost() const
{
    return shared::formatSecondsAsHoursAndMinutes(m_pPurchases->remainingDailyRewardXpBoost);
}

} // namespace orvan::gamewindow
