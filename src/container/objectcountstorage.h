// How many objects of each type and upgrade tier the player has in a place
// the server reports as a list of counts: the depot search's totals, the
// supply stash, the market's locker counts, a forge page's own list. The
// appearance-type list models read it for their count columns and the
// "owned only" filters.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <tuple>

namespace shared {

// Two decimals with English digit grouping, trailing zeros and a trailing
// point removed: 1.50 gives "1.5", 2.00 "2", 1234.5 "1,234.5".
QString formatDecimalTrimmed(double value);

} // namespace shared

namespace orvan::container {

// Tier 0 stands for an object without tier.
struct TObjectTypeAndTier
{
    std::uint16_t m_TypeId = 0;
    std::uint8_t m_Tier = 0;

    bool operator<(const TObjectTypeAndTier& other) const
    {
        return std::tie(m_TypeId, m_Tier) < std::tie(other.m_TypeId, other.m_Tier);
    }
    bool operator==(const TObjectTypeAndTier& other) const
    {
        return m_TypeId == other.m_TypeId && m_Tier == other.m_Tier;
    }
};

// An absent key counts 0.
using TObjectCountMap = std::map<TObjectTypeAndTier, std::uint32_t>;

class TObjectCountStorage : public QObject
{
    Q_OBJECT

public:
    TObjectCountStorage();
    ~TObjectCountStorage() override;

    // Emits objectCountsChanged once unless the table equals the held one.
    virtual void setObjectCounts(const TObjectCountMap& counts);
    // Emits objectCountsChanged once unless the table is empty already.
    virtual void clearObjectCounts();
    virtual const TObjectCountMap& getObjectCounts() const;
    // The count under exactly this key; tiers are not summed.
    virtual std::uint32_t getObjectCount(std::uint16_t typeId, std::uint8_t tier) const;
    // The two-argument form with tier 0, so an override of it applies here too.
    virtual std::uint32_t getObjectCount(std::uint16_t typeId) const;

signals:
    void objectCountsChanged();

private:
    TObjectCountMap m_Counts;
};

} // namespace orvan::container
