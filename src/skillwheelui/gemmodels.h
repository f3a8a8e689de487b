// The player's gems as QML sees them: one socket of the wheel with its gem
// and vessel, the list of revealed gems with their images, names, mod texts
// and state, and the gem atelier's filter over that list.
#pragma once

#include "shared/listmodel/simplevectorabstractlistmodel.h"
#include "skillwheel/skillwheel.h"
#include "skillwheelui/skillwheelpagemodels.h"

#include <QObject>
#include <QSortFilterProxyModel>
#include <QUrl>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace orvan::skillwheel {

using gamewindow::TGemObjectType;
using ::skillwheel::gems::TInventoryGem;

// 3 with a second and a supreme mod, 2 with a second mod alone, else 1.
int gemModCount(const TInventoryGem& gem);

class TQmlSocketedGem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int gemId READ gemId CONSTANT)
    Q_PROPERTY(QUrl gemImageSource READ gemImageSource CONSTANT)
    Q_PROPERTY(QUrl socketBezelSource READ socketBezelSource CONSTANT)

public:
    TQmlSocketedGem(int domain, int vesselLevel, int vocation, std::optional<TInventoryGem> gem,
                    QObject* parent = nullptr);

    int gemId() const { return m_Gem ? m_Gem->id : -1; }
    QUrl gemImageSource() const;
    QUrl socketBezelSource() const;
    int domain() const { return m_Domain; }

private:
    int m_Domain;
    int m_VesselLevel;
    int m_Vocation;
    std::optional<TInventoryGem> m_Gem;
};

class TInventoryGemListModel : public ::shared::TSimpleVectorAbstractListModel<TInventoryGem>
{
    Q_OBJECT

public:
    enum ERole {
        GemImageSourceRole = Qt::UserRole + 1,
        DomainAffinitySourceRole,
        GemNameRole,
        Mod1ImageSourceRole,
        Mod1EffectStringRole,
        Mod1ActiveRole,
        Mod2ImageSourceRole,
        Mod2EffectStringRole,
        Mod2ActiveRole,
        Mod3ImageSourceRole,
        Mod3EffectStringRole,
        Mod3ActiveRole,
        IsSocketedRole,
        GemIdRole,
        CanBeDestroyedRole,
        IsLastOfDomainAffinityRole,
        IsLockedRole,
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;
    QVariant getItemData(const TInventoryGem& item, int role) const override;

    // The wheel whose vessels decide the active mods and the socketed flag,
    // the sockets of the server's wheel (a gem socketed there cannot be
    // destroyed) and the gem object types that give the names.
    void setContext(const ::skillwheel::TSkillWheel& wheel, const ::skillwheel::TGemSockets& serverSockets,
                    const std::vector<TGemObjectType>& gemTypes);
    int vocation() const { return m_Wheel ? m_Wheel->vocation : 0; }

    Q_INVOKABLE QVariantMap rowData(const QModelIndex& Index) const;

private:
    std::optional<::skillwheel::TSkillWheel> m_Wheel;
    ::skillwheel::TGemSockets m_ServerSockets;
    std::vector<TGemObjectType> m_GemTypes;
};

// The mod texts of a gem, as the name filter searches them.
QStringList gemModTexts(const TInventoryGem& gem, int vocation);

class TInventoryGemSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filterModName READ filterModName WRITE setFilterModName NOTIFY filterChanged)
    Q_PROPERTY(int filterDomainAffinity READ filterDomainAffinity WRITE setFilterDomainAffinity NOTIFY filterChanged)
    Q_PROPERTY(int filterGemQuality READ filterGemQuality WRITE setFilterGemQuality NOTIFY filterChanged)
    Q_PROPERTY(bool showLockedOnly READ showLockedOnly WRITE setShowLockedOnly NOTIFY filterChanged)

public:
    explicit TInventoryGemSortFilterProxyModel(QObject* parent = nullptr);

    QString filterModName() const { return m_FilterModName; }
    void setFilterModName(const QString& text);
    int filterDomainAffinity() const { return m_FilterDomainAffinity; }
    void setFilterDomainAffinity(int domain);
    int filterGemQuality() const { return m_FilterGemQuality; }
    void setFilterGemQuality(int quality);
    bool showLockedOnly() const { return m_bShowLockedOnly; }
    void setShowLockedOnly(bool lockedOnly);
    // All four filters back to their start in one step: one filterChanged.
    void resetFilters();

    Q_INVOKABLE QVariantMap rowData(const QModelIndex& Index) const;
    // The first row of the gem, or an invalid index.
    QModelIndex indexOfGem(std::uint8_t gemId) const;

signals:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString m_FilterModName;
    int m_FilterDomainAffinity = -1;
    int m_FilterGemQuality = -1;
    bool m_bShowLockedOnly = false;
};

} // namespace orvan::skillwheel
