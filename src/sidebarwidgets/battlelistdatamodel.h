// The one list model of battle-list entries, which every open battle list
// shows through its own sort-filter proxy. An update applies the new entries
// as the fewest row insertions, removals and data changes, so unchanged rows
// cost the QML views nothing.
#pragma once

#include "config/sidebaroptionrecords.h"
#include "game/battlelistrenderprovider.h"

#include <QAbstractListModel>
#include <QSortFilterProxyModel>
#include <QVector>

#include <memory>

namespace orvan::creatures {
class TCreatureStorage;
}

namespace orvan::game {
class IGameSession;
}

namespace orvan::gamewindow {

class TBattleListDataModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ERole {
        CreatureIDRole = Qt::UserRole + 1,
        CreatureNameRole,
        HealthProgressbarPercentRole,
        HealthProgressbarColorRole,
        ManaProgressbarPercentRole,
        ShowManaRole,
        FrameColorsOuterToInnerRole,
        StatusIconsRole,
        CreatureOutfitIdRole,
        CreatureOutfitIsObjectRole,
        CreatureHeadColorRole,
        CreatureTorsoColorRole,
        CreatureLegsColorRole,
        CreatureDetailColorRole,
        CreatureFirstAddOnRole,
        CreatureSecondAddOnRole,
        TutorialMarkerIDRole,
        CreatureBecomesVisibleOrderRole,
        DistanceToPlayerRole,
        IsTemporarySelectedRole,
        IsInViewportRole,
        IsInSharedXPDistanceRole,
        IsFiendishMonsterRole,
        PlayerVocationRole,
    };

    explicit TBattleListDataModel(QObject* pParent = nullptr);
    ~TBattleListDataModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    virtual void setEntries(const creatures::TBattleListDrawCommands& entries);
    const creatures::TBattleListDrawCommands& entries() const { return m_Rows; }

    // The roles whose values differ between two entries of one creature.
    static QVector<int> changedRoles(const creatures::TBattleListDrawCommand& before,
                                     const creatures::TBattleListDrawCommand& after);

private:
    creatures::TBattleListDrawCommands m_Rows;
    std::vector<std::size_t> m_Order;
};

class TBattleListDataModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TBattleListDataModelSortFilterProxy(QObject* pParent = nullptr);
    ~TBattleListDataModelSortFilterProxy() override;

    const config::TBattleListWidgetOptions& options() const { return m_Options; }
    void setOptions(const config::TBattleListWidgetOptions& options);
    // Takes the session's creature storage, or none, then filters again.
    void setGameSession(const std::shared_ptr<game::IGameSession>& pSession);
    void setCreatureStorage(std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    config::TBattleListWidgetOptions m_Options;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
};

} // namespace orvan::gamewindow
