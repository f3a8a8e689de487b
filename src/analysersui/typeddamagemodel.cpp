/*
 * Lists damage per type through a private source model and a sorting proxy, the proxy being what
 * callers hold. setItems hands the rows to the source; its change signals then let the proxy place
 * them again by lessThan. The source answers each role with either a raw value, which the sorting
 * reads, or a text for display.
 */
#include "analysersui/typeddamagemodel.h"

#include "analysersui/analyserwidgetmenus.h"
#include "game/damagetypenames.h"
#include "game/monsterresisticon.h"
#include "shared/listmodel/partialupdatevectorabstractlistmodel.h"

#include <cmath>

namespace orvan::gamewindow {

using TDR = TSortedTypedDamageModel::ERole;

// Scales by 100 itself, so callers pass a plain fraction: 0.256 reads "25.6", without a percent
// sign.
QString percentageText(double fraction)
{
    return QString::number(std::isfinite(fraction) ? fraction * 100.0 : 0.0, 'f', 1);
}

class TTypedDamageModel : public ::shared::TPartialUpdateVectorAbstractListModel<TTypedDamage>
{
public:
    TTypedDamageModel(QByteArray valueRoleName, QByteArray valueStringRoleName)
        : m_ValueRoleName(std::move(valueRoleName))
        , m_ValueStringRoleName(std::move(valueStringRoleName))
    {
    }
    QHash<int, QByteArray> roleNames() const override
    {
        return {{TDR::TypeNameRole, "typeName"},
                {TDR::TypeImageRole, "typeImage"},
                {TDR::ValueRole, m_ValueRoleName},
                {TDR::ValueStringRole, m_ValueStringRoleName},
                {TDR::PercentageFromTotalStringRole, "percentageFromTotalString"},
                {TDR::TypeIdentifierRole, "typeIdentifier"}};
    }
    QVariant getItemData(const TTypedDamage& item, int role) const override
    {
        switch (role) {
        case TDR::TypeNameRole:
            return game::damageTypeName(static_cast<quint32>(item.type));
        case TDR::TypeImageRole:
            return game::monsterResistIconImageUrl(static_cast<quint32>(item.type));
        // lessThan reads this role back as a quint64, so it must carry the plain amount and not
        // the grouped text.
        case TDR::ValueRole:
            return QVariant::fromValue<quint64>(item.amount);
        case TDR::ValueStringRole:
            return groupedAmountText(item.amount);
        case TDR::PercentageFromTotalStringRole:
            return percentageText(item.fraction);
        case TDR::TypeIdentifierRole:
            return item.type;
        default:
            return {};
        }
    }

private:
    QByteArray m_ValueRoleName;
    QByteArray m_ValueStringRoleName;
};

TSortedTypedDamageModel::TSortedTypedDamageModel(QObject* pParent)
    : TSortedTypedDamageModel("value", "valueString", pParent)
{
}

TSortedTypedDamageModel::TSortedTypedDamageModel(QByteArray valueRoleName, QByteArray valueStringRoleName,
                                                 QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_pSource(std::make_unique<TTypedDamageModel>(std::move(valueRoleName), std::move(valueStringRoleName)))
{
    setSourceModel(m_pSource.get());
    // Ascending, although the largest amount comes first, because lessThan already turns the order
    // round. With the proxy's default dynamic sorting one call is enough for later rows too.
    sort(0, Qt::AscendingOrder);
}

void TSortedTypedDamageModel::setItems(const std::vector<TTypedDamage>& items)
{
    m_pSource->setItems(items);
}

TSortedTypedDamageModel::~TSortedTypedDamageModel()
{
    // Members go before the base class, so the source would be destroyed while the proxy still
    // refers to it; it is detached first.
    setSourceModel(nullptr);
}

// Amounts 50, 200 and 50 of types 4, 1 and 2 are listed as types 1, 2, 4. The type number settles
// equal amounts, so their order does not depend on the order of the source rows.
bool TSortedTypedDamageModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const quint64 leftValue = left.data(TDR::ValueRole).value<quint64>();
    const quint64 rightValue = right.data(TDR::ValueRole).value<quint64>();
    if (leftValue != rightValue)
        return leftValue > rightValue;
    return left.data(TDR::TypeIdentifierRole).toInt() < right.data(TDR::TypeIdentifierRole).toInt();
}

} // namespace orvan::gamewindow
