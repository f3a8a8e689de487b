// The session's copy of the player's VIP list and its user-defined groups,
// filled from the server's three VIP messages. Removals and entry edits are
// also applied locally at once by the VIP game-action handler. A watched
// character's login is announced in the status line and the server log
// through game actions that an installed maker builds (the game actions sit
// above this area).
#pragma once

#include "creatures/vipdata.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace orvan::input {
class IGameAction;
}

namespace orvan::creatures {

// One user-defined group. The default record (id 255, empty name, flag
// false) is what a lookup that finds nothing returns.
struct TVipGroupData
{
    std::uint8_t id = 255;
    QString name;
    // Whether the player may rename or remove the group.
    bool flag = false;

    bool operator==(const TVipGroupData& other) const
    {
        return id == other.id && name == other.name && flag == other.flag;
    }
    bool operator!=(const TVipGroupData& other) const { return !(*this == other); }
};

using TVipGroupMap = std::map<std::uint8_t, TVipGroupData>;

class TVipStorage : public QObject
{
    Q_OBJECT

public:
    // Builds the announcement's game actions from its text, in publishing
    // order.
    using TAnnouncementMaker = std::function<std::vector<std::shared_ptr<input::IGameAction>>(const QString& text)>;

    explicit TVipStorage(QObject* parent = nullptr);
    ~TVipStorage() override;

    virtual int vipCount() const;
    // Exact and case-sensitive; the empty record when none matches.
    virtual TVipData findVipDataByName(const QString& name) const;
    virtual TVipData vipData(TCharacterID id) const;
    // In id order.
    virtual std::vector<TVipData> allVipData() const;
    // An icon id above 10 becomes 0. Group ids of groups never received are
    // dropped (each logged once); the entry stays.
    virtual void setVipDataFromServer(TCharacterID id, const QString& name, const QString& description,
                                      std::uint8_t iconId, bool notify, EVipState state,
                                      const std::vector<std::uint8_t>& groupIds);
    virtual void insertOrUpdateVipData(const TVipData& data);
    virtual void setVipState(TCharacterID id, EVipState state);
    virtual void removeVipData(TCharacterID id);
    virtual void setVipGroups(const std::vector<TVipGroupData>& groups, std::uint32_t remainingCount);
    virtual std::vector<TVipGroupData> vipGroups() const;
    virtual TVipGroupMap vipGroupMap() const;
    virtual TVipGroupData findVipGroupByName(const QString& name) const;
    virtual std::uint32_t remainingGroupCount() const;

    // Without a maker a login is not announced.
    void setAnnouncementMaker(TAnnouncementMaker maker);

signals:
    void vipDataChangedOrAdded(orvan::creatures::TVipData NewVipData);
    void vipStateChanged(orvan::creatures::TCharacterID CharacterID, orvan::creatures::EVipState State);
    void vipDataRemoved(orvan::creatures::TCharacterID CharacterID);
    void vipGroupDataChanged();
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void loginOrLogoutStateUpdate(orvan::creatures::EVipState State);

private:
    std::map<TCharacterID, TVipData> m_Vips;
    TVipGroupMap m_Groups;
    std::uint32_t m_RemainingGroupCount = 0;
    TAnnouncementMaker m_MakeAnnouncement;
    QSet<int> m_LoggedUnknownGroups;
};

// 0 and 5.
bool isOfflineVipState(EVipState state);
// 1 and 4.
bool isOnlineAfterLoginVipState(EVipState state);

} // namespace orvan::creatures

Q_DECLARE_METATYPE(orvan::creatures::TVipData)
Q_DECLARE_METATYPE(orvan::creatures::EVipState)
