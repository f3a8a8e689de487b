// Damage per damage type as the analyser widgets list it: the type's name
// and icon, the amount, its share of a total, sorted by amount (largest
// first) and then by type number. The impact and the damage-input widgets
// name the amount's roles differently.
#pragma once

#include <QByteArray>
#include <QSortFilterProxyModel>

#include <cstdint>
#include <memory>
#include <vector>

namespace orvan::gamewindow {

class TTypedDamageModel;

struct TTypedDamage
{
    int type = 0;
    std::uint64_t amount = 0;
    double fraction = 0.0;

    int getIdentifier() const { return type; }
    bool operator==(const TTypedDamage& other) const
    {
        return type == other.type && amount == other.amount && fraction == other.fraction;
    }
};

// A share in percent with one decimal; a share that is not a finite number
// (a total of 0) reads 0.0.
QString percentageText(double fraction);

class TSortedTypedDamageModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum ERole {
        TypeNameRole = Qt::UserRole + 1,
        TypeImageRole,
        ValueRole,
        ValueStringRole,
        PercentageFromTotalStringRole,
        TypeIdentifierRole,
    };

    // The amount's role names: "value" and "valueString" unless given.
    explicit TSortedTypedDamageModel(QObject* pParent = nullptr);
    TSortedTypedDamageModel(QByteArray valueRoleName, QByteArray valueStringRoleName, QObject* pParent = nullptr);
    ~TSortedTypedDamageModel() override;

    // The rows' partial update: unchanged rows stay, changed ones signal.
    void setItems(const std::vector<TTypedDamage>& items);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    std::unique_ptr<TTypedDamageModel> m_pSource;
};

} // namespace orvan::gamewindow
