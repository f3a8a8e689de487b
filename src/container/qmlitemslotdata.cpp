/*
 * Builds the count texts of item entries and holds one entry's ids, count, name and images for
 * QML. Count string, tooltip and slot number are all derived from m_Count when read, so setCount
 * with its one signal refreshes the three together.
 */
#include "container/qmlitemslotdata.h"

#include "shared/text/numberformatting.h"

#include <QStringList>

namespace shared {

QString formatUIntWithDigitGrouping(std::uint32_t number)
{
    // Widening to 64 bits keeps counts above 2,147,483,647 positive.
    return formatInt64WithDigitGrouping(static_cast<qint64>(number));
}

QString createCountSearchAliases(std::uint32_t count)
{
    return orvan::shared::joinStringList({formatUIntWithDigitGrouping(count), QString::number(count),
                                          QString::number(count / 1000) + QLatin1Char('k'),
                                          QString::number(count / 1000000) + QLatin1String("kk")});
}

QString createNumberSearchAliases(std::uint32_t count)
{
    QStringList variants{formatUIntWithDigitGrouping(count)};
    // Must stay ascending, because the loop stops at the first divisor above the count. 1,500,000
    // yields "1,500,000", "1,500 k", "1,500k", "1 kk" and "1kk".
    const std::pair<std::uint32_t, const char*> steps[] = {{1000U, "k"}, {1000000U, "kk"}, {1000000000U, "kkk"}};
    for (const auto& [divisor, suffix] : steps) {
        if (count < divisor)
            break;
        const QString part = formatUIntWithDigitGrouping(count / divisor);
        variants << part + QLatin1Char(' ') + QLatin1String(suffix) << part + QLatin1String(suffix);
    }
    return orvan::shared::joinStringList(variants);
}

} // namespace shared

namespace orvan::container {

TQMLItemSlotData::TQMLItemSlotData(std::uint16_t typeId, std::uint16_t displayTypeId, std::uint32_t count, QString name,
                                   QString lootvalueImageUnder, QString lootvalueImageOver, QObject* pParent)
    : QObject(pParent)
    , m_TypeId(typeId)
    , m_DisplayTypeId(displayTypeId)
    , m_Count(count)
    , m_Name(std::move(name))
    , m_LootvalueImageUnder(std::move(lootvalueImageUnder))
    , m_LootvalueImageOver(std::move(lootvalueImageOver))
{
}

TQMLItemSlotData::~TQMLItemSlotData() = default;

int TQMLItemSlotData::cumulativeCount() const
{
    return m_Count >= 256 ? 255 : static_cast<int>(m_Count);
}

QString TQMLItemSlotData::countString() const
{
    return ::shared::createCountSearchAliases(m_Count);
}

QString TQMLItemSlotData::tooltipString() const
{
    if (m_Name.isEmpty())
        return {};
    // The two-argument arg fills both places in one pass, so a "%1" inside a name stays as it is.
    return QStringLiteral("%1x %2").arg(::shared::formatUIntWithDigitGrouping(m_Count), m_Name);
}

void TQMLItemSlotData::setCount(std::uint32_t count)
{
    if (count == m_Count)
        return;
    // Stored before the signal, so that listeners reading back get the new count.
    m_Count = count;
    emit countChanged();
}

bool lessThanByNameAndTypeID(const TQMLItemSlotData& a, const TQMLItemSlotData& b)
{
    const int byName = a.name().compare(b.name(), Qt::CaseInsensitive);
    if (byName != 0)
        return byName < 0;
    // The type id settles equal names, which keeps the sorted order of such entries definite.
    return a.typeID() < b.typeID();
}

} // namespace orvan::container
