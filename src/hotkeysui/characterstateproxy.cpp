/*
 * Keeps a sorted and filtered list in step with the current player's vocation and level.
 * setGameSession attaches to the player data of the new session, and onPlayerDataChanged lets
 * takePlayerState compare the values and invalidates the proxy if needed. A free function reads a
 * cell by role name.
 */
#include "hotkeysui/characterstateproxy.h"

#include "game/gamesession.h"
#include "game/playerdata.h"

namespace orvan::gamewindow {

QVariant sourceDataWithRoleName(const QSortFilterProxyModel& proxy, int row, const QByteArray& roleName)
{
    const QAbstractItemModel* pSource = proxy.sourceModel();
    if (!pSource)
        return {};
    const QModelIndex sourceIndex = proxy.mapToSource(proxy.index(row, 0));
    if (!sourceIndex.isValid())
        return {};
    const QHash<int, QByteArray> roles = pSource->roleNames();
    // The value comes back as a string whatever its type; an unknown role name gives an invalid
    // QVariant.
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        if (it.value() == roleName)
            return QVariant(pSource->data(sourceIndex, it.key()).toString());
    return {};
}

TCharacterStateSortFilterProxy::TCharacterStateSortFilterProxy(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
}

TCharacterStateSortFilterProxy::~TCharacterStateSortFilterProxy()
{
    m_Connections.disconnectAll();
}

void TCharacterStateSortFilterProxy::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The old connections go first, so the previous player data can no longer trigger a refresh
    // here.
    m_Connections.disconnectAll();
    m_pPlayerData.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        m_pPlayerData = m_pGameSession->getPlayerData();
        if (m_pPlayerData)
            m_Connections.add(connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                      &TCharacterStateSortFilterProxy::onPlayerDataChanged));
    }
    // Called directly, since connecting emits nothing by itself.
    onPlayerDataChanged();
}

QVariant TCharacterStateSortFilterProxy::getDataWithRoleName(int row, const QByteArray& roleName) const
{
    return sourceDataWithRoleName(*this, row, roleName);
}

void TCharacterStateSortFilterProxy::onPlayerDataChanged()
{
    // Without player data the rows are filtered anew in any case.
    if (takePlayerState(m_pPlayerData.get()) || !m_pPlayerData)
        invalidate();
}

bool TCharacterStateSortFilterProxy::takePlayerState(const game::TPlayerData* pPlayer)
{
    const quint8 vocation = pPlayer ? pPlayer->getVocation() : 0;
    const quint16 level = pPlayer ? pPlayer->getLevel() : 0;
    // Without a player both values are 0, so going from level 8 to no player counts as a change.
    const bool changed = vocation != m_Vocation || level != m_Level;
    m_Vocation = vocation;
    m_Level = level;
    return changed;
}

} // namespace orvan::gamewindow
