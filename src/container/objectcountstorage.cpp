/*
 * Keeps a table of counts by type and tier and signals when its content really changes; a separate
 * helper formats decimal numbers. Setting and clearing both compare first, so listeners are not
 * woken for nothing.
 */
#include "container/objectcountstorage.h"

#include <QLocale>
#include <QRegularExpression>

namespace shared {

QString formatDecimalTrimmed(double value)
{
    QLocale locale(QLocale::English, QLocale::AnyCountry);
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    QString text = locale.toString(value, 'f', 2);
    // Zeros go before the point: 2.00 becomes "2." and then "2". The point also ends the run of
    // zeros, so 100.00 gives "100" and not "1".
    if (text.contains(QLatin1Char('.'))) {
        static const QRegularExpression trailingZeros(QStringLiteral("0+$"));
        static const QRegularExpression trailingPoint(QStringLiteral("\\.$"));
        text.remove(trailingZeros);
        text.remove(trailingPoint);
    }
    return text;
}

} // namespace shared

namespace orvan::container {

TObjectCountStorage::TObjectCountStorage() = default;

TObjectCountStorage::~TObjectCountStorage() = default;

void TObjectCountStorage::setObjectCounts(const TObjectCountMap& counts)
{
    // std::map's equality walks both in key order, comparing keys and counts.
    if (&counts == &m_Counts || counts == m_Counts)
        return;
    m_Counts = counts;
    emit objectCountsChanged();
}

void TObjectCountStorage::clearObjectCounts()
{
    if (m_Counts.empty())
        return;
    m_Counts.clear();
    emit objectCountsChanged();
}

const TObjectCountMap& TObjectCountStorage::getObjectCounts() const
{
    return m_Counts;
}

std::uint32_t TObjectCountStorage::getObjectCount(std::uint16_t typeId, std::uint8_t tier) const
{
    // A search with find, unlike operator[], adds no entry for an unknown key.
    const auto it = m_Counts.find({typeId, tier});
    return it == m_Counts.end() ? 0 : it->second;
}

std::uint32_t TObjectCountStorage::getObjectCount(std::uint16_t typeId) const
{
    return getObjectCount(typeId, 0);
}

} // namespace orvan::container
