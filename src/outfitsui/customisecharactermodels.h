// The lists of the customise-character dialog: one entry type for outfits,
// mounts and summon skins, its list model, the proxy that sorts owned
// entries first and filters by ownership and name, and the model of the
// saved looks (presets).
#pragma once

#include "qmlservices/orvanenums.h"
#include "shared/listmodel/simplevectorabstractlistmodel.h"

#include <QJsonObject>
#include <QSortFilterProxyModel>
#include <QString>

#include <cstdint>

namespace orvan::gamewindow {

// Gender of an outfit id, as the dialog's controller names it.
enum class ECustomiseCharacterGender : int {
    // These numbers reach QML as plain ints through OutfitGenderRole, so changing one changes what
    // a page compares against.
    Male = 0,
    Female = 1,
    Unknown = 2,
};

// One row of a list. Mounts and summon skins use the same struct and leave addOns and the gender
// fields at their defaults.
struct TCustomiseCharacterOutfitData
{
    using EOutfitSource = qmlcomponents::TOrvanEnumsQmlType::EOutfitSource;
    using EOutfitType = qmlcomponents::TOrvanEnumsQmlType::EOutfitType;

    // The entry's look type, and the proxy's tie-breaker between rows of equal rank.
    std::uint16_t outfitID = 0;
    QString outfitName;
    // Bit 0 first add-on, bit 1 second (outfits only).
    std::uint8_t addOns = 0;
    EOutfitSource outfitSource = EOutfitSource::OutfitSourceStandard;
    EOutfitType outfitType = EOutfitType::OutfitTypeOwned;
    // Filled for entries sold in the store; 0 for the rest.
    std::int32_t offerID = 0;
    bool canBeColorized = false;
    // Stays Unknown for an outfit that appears in no gender pair.
    ECustomiseCharacterGender outfitGender = ECustomiseCharacterGender::Unknown;
    // The partner in the gender pair, or the outfit's own id when it has no pair. It stays 0 for
    // mounts and summon skins.
    std::uint16_t otherGenderOutfitID = 0;
};

// Holds the unfiltered rows. QML and the proxy read them through roles, so a new field needs a
// role, a name in roleNames() and a case in getItemData() before it can be seen.
class TCustomiseCharacterModel : public ::shared::TSimpleVectorAbstractListModel<TCustomiseCharacterOutfitData>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERole {
        // Starts above Qt::UserRole, where Qt leaves the values to applications, so no role
        // collides with a built-in one.
        OutfitIDRole = Qt::UserRole + 1,
        OutfitNameRole,
        OutfitSourceRole,
        OutfitTypeRole,
        FirstAddOnRole,
        SecondAddOnRole,
        CanBeColorizedRole,
        OfferIDRole,
        OutfitGenderRole,
        OtherGenderOutfitIDRole,
    };

    explicit TCustomiseCharacterModel(QObject* parent = nullptr);
    ~TCustomiseCharacterModel() override;

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;
    QVariant getItemData(const TCustomiseCharacterOutfitData& item, int role) const override;

signals:
    // Emitted through the connections made in the constructor, since rowCount() by itself gives
    // QML nothing to watch.
    void rowCountChanged();
};

// Owns its source model, so entries are handed over through fill() and the source stays hidden.
// The filter and the sort order both depend on the source returning the outfit type as an int.
class TCustomizeCharacterSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool showOnlyOwnOutfits READ showOnlyOwnOutfits WRITE setShowOnlyOwnOutfits NOTIFY filterChanged)
    Q_PROPERTY(QString outfitNameFilter READ outfitNameFilter WRITE setOutfitNameFilter NOTIFY filterChanged)
    Q_PROPERTY(int numberOfOwnedOutfits READ numberOfOwnedOutfits NOTIFY countChanged)
    // The rows shown, for the page.
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit TCustomizeCharacterSortProxyModel(QObject* parent = nullptr);
    ~TCustomizeCharacterSortProxyModel() override;

    bool showOnlyOwnOutfits() const { return m_bShowOnlyOwnOutfits; }
    void setShowOnlyOwnOutfits(bool value);
    QString outfitNameFilter() const { return m_OutfitNameFilter; }
    void setOutfitNameFilter(const QString& value);
    int numberOfOwnedOutfits() const;
    int count() const { return rowCount(); }
    Q_INVOKABLE void resetFilter();

    // New entries; both filters cleared, filter and order renewed.
    void fill(const std::vector<TCustomiseCharacterOutfitData>& items);

signals:
    void filterChanged();
    // Serves both count and numberOfOwnedOutfits, so it can arrive although one of them has kept
    // its value.
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // Row numbers here differ from the proxy's once sorting or filtering applies, so a row index
    // from the page must be mapped before it is used on this model.
    TCustomiseCharacterModel m_Source;
    bool m_bShowOnlyOwnOutfits = false;
    QString m_OutfitNameFilter;
};

// Rows keep the order of the vector given to setItems(), with no sorting on top. The controller
// relies on this: the index passed to save, rename or delete is used directly as the index into
// the stored presets.
class TOutfitPresetsModel : public ::shared::TSimpleVectorAbstractListModel<QJsonObject>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERole {
        JsonDataRole = Qt::UserRole + 1,
        // Worked out by the controller from the owned ids each time the presets are listed,
        // because ownership can change after a preset was saved.
        EverythingOwnedRole,
    };

    explicit TOutfitPresetsModel(QObject* parent = nullptr);
    ~TOutfitPresetsModel() override;

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;
    QVariant getItemData(const QJsonObject& item, int role) const override;

signals:
    void rowCountChanged();
};

} // namespace orvan::gamewindow
