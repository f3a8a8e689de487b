// The part that the spell list's and the passive-ability list's proxies
// share: they follow the session's player data and re-filter when what they
// show of it (vocation, level, and what a derived proxy adds) changes.
#pragma once

#include "shared/qtconnection/qtconnectionmanager.h"

#include <QSortFilterProxyModel>

#include <memory>

namespace orvan::game {
class IGameSession;
class TPlayerData;
} // namespace orvan::game

namespace orvan::gamewindow {

// The value of a source-model role read by its name through a proxy row, as
// a text (QML's detail views); invalid for an unknown row or name.
QVariant sourceDataWithRoleName(const QSortFilterProxyModel& proxy, int row, const QByteArray& roleName);

class TCharacterStateSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TCharacterStateSortFilterProxy(QObject* pParent = nullptr);
    ~TCharacterStateSortFilterProxy() override;

    // Follows the session's player data; an empty session forgets it.
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);

signals:
    void configChanged();

public slots:
    QVariant getDataWithRoleName(int row, const QByteArray& roleName) const;
    void onPlayerDataChanged();

protected:
    // Copies what the proxy shows of the player (null: forgets it); true
    // when anything changed.
    virtual bool takePlayerState(const game::TPlayerData* pPlayer);

    quint8 m_Vocation = 0;
    quint16 m_Level = 0;

private:
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace orvan::gamewindow
