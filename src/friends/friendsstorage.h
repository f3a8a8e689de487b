// The friend system's client-side state: the last friend list, invitations,
// blacklist, account-search result, own badges and visibility settings the
// server sent. Passive storages: the friends protocol handler replaces whole
// lists, the friend-list page edits the friend list locally after a group
// change or a removal. Nothing is kept beyond the session.
#pragma once

#include "cyclopedia/accountbadge.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orvan::friends {

enum class EFriendGroup : std::int32_t {
    NoFriend = 0,
    Contact = 1,
    Friend = 2,
    CloseFriend = 3,
};

struct TAccountCharacterListEntry
{
    bool isMainCharacter = false;
    // 0 in account-search results.
    std::uint32_t accountId = 0;
    std::uint32_t characterId = 0;
    QString name;
    QString title;
    QString world;
    QString vocation;
    std::uint16_t level = 0;
    std::uint16_t outfitId = 0;
    // Palette indices 0 to 133.
    std::uint8_t headColor = 0;
    std::uint8_t torsoColor = 0;
    std::uint8_t legsColor = 0;
    std::uint8_t detailColor = 0;
    bool firstAddOn = false;
    bool secondAddOn = false;
    // Set only in account-search results.
    bool isOnline = false;
};

struct TFriendList
{
    struct TFriendEntry
    {
        TAccountCharacterListEntry character;
        std::int32_t friendGroup = 0;
    };

    std::vector<TFriendEntry> entries;

    // The first entry of the account only; nothing when there is none.
    void removeFriend(std::uint32_t accountId);
    void setFriendGroup(std::uint32_t accountId, std::int32_t group);
    // Empty for an unknown account.
    QString mainCharacterName(std::uint32_t accountId) const;
};

struct TInviteList
{
    struct TInviteListEntry
    {
        bool isMainCharacter = false;
        std::uint32_t accountId = 0;
        QString mainCharacterName;
        QString title;
        QString inviterName;
        // Unix seconds.
        std::uint32_t inviteDate = 0;
    };
};

struct TBlacklist
{
    struct TBlacklistEntry
    {
        bool isMainCharacter = false;
        std::uint32_t accountId = 0;
        QString mainCharacterName;
        // Unix seconds.
        std::uint32_t blacklistDate = 0;
    };
};

using TAccountBadge = cyclopedia::TAccountBadge;

struct TVisibilitySetting
{
    std::int32_t friendGroup = 0;
    bool showCharacterInfo = false;
    bool showAccountInfo = false;
    bool allowInspect = false;
};

struct TAccountSearchResult
{
    bool isOnline = false;
    bool isPremium = false;
    bool isFriendOrInvited = false;
    bool isOnBlacklist = false;
    bool showAccountInformation = false;
    bool hasMainCharacter = false;
    std::uint32_t accountId = 0;
    // Unix seconds.
    std::uint32_t lastGameLogin = 0;
    QString loyaltyTitle;
    std::vector<TAccountBadge> badges;
    std::vector<TAccountCharacterListEntry> characters;
};

class TFriendsFriendListStorage : public QObject
{
    Q_OBJECT

public:
    explicit TFriendsFriendListStorage(QObject* parent = nullptr);
    ~TFriendsFriendListStorage() override;

    const TFriendList& friendList() const { return m_FriendList; }
    void setFriendList(TFriendList list);
    // Both emit the change also when the account is not in the list.
    void removeFriend(std::uint32_t accountId);
    void setFriendGroup(std::uint32_t accountId, std::int32_t group);

signals:
    void friendListChanged();

private:
    TFriendList m_FriendList;
};

class TFriendsInviteStorage : public QObject
{
    Q_OBJECT

public:
    using TInvites = std::vector<TInviteList::TInviteListEntry>;
    using TBlacklistEntries = std::vector<TBlacklist::TBlacklistEntry>;

    explicit TFriendsInviteStorage(QObject* parent = nullptr);
    ~TFriendsInviteStorage() override;

    const TInvites& sentInvites() const { return m_Sent; }
    const TInvites& receivedInvites() const { return m_Received; }
    const TBlacklistEntries& blacklist() const { return m_Blacklist; }
    // One signal for both lists.
    void setInviteLists(TInvites sent, TInvites received);
    void setBlacklist(TBlacklistEntries list);

signals:
    void inviteListChanged();
    void blacklistChanged();

private:
    TInvites m_Sent;
    TInvites m_Received;
    TBlacklistEntries m_Blacklist;
};

class TFriendsAccountSearchStorage : public QObject
{
    Q_OBJECT

public:
    explicit TFriendsAccountSearchStorage(QObject* parent = nullptr);
    ~TFriendsAccountSearchStorage() override;

    const TAccountSearchResult& searchResult() const { return m_Result; }
    // Main characters first; sets the main-character flag when the first
    // character is one.
    void setSearchResult(TAccountSearchResult result);
    void notifyNoResultsFound();

signals:
    void receivedAccountSearchResults();
    void receivedNoResultsFound();

private:
    TAccountSearchResult m_Result;
};

class TFriendsStorage : public QObject
{
    Q_OBJECT

public:
    TFriendsStorage(std::shared_ptr<TFriendsFriendListStorage> pFriendListStorage,
                    std::shared_ptr<TFriendsAccountSearchStorage> pAccountSearchStorage,
                    std::shared_ptr<TFriendsInviteStorage> pInviteStorage, QObject* parent = nullptr);
    ~TFriendsStorage() override;

    const std::shared_ptr<TFriendsFriendListStorage>& friendListStorage() const { return m_pFriendListStorage; }
    const std::shared_ptr<TFriendsAccountSearchStorage>& accountSearchStorage() const
    {
        return m_pAccountSearchStorage;
    }
    const std::shared_ptr<TFriendsInviteStorage>& inviteStorage() const { return m_pInviteStorage; }

    const std::vector<TAccountBadge>& accountBadges() const { return m_Badges; }
    void setAccountBadges(std::vector<TAccountBadge> badges);
    // Four all-false entries for the groups 0 to 3 while none are stored.
    std::vector<TVisibilitySetting> visibilitySettings() const;
    void setVisibilitySettings(std::vector<TVisibilitySetting> settings);

signals:
    void accountBadgesChanged();
    void visibilitySettingsChanged();

private:
    std::shared_ptr<TFriendsFriendListStorage> m_pFriendListStorage;
    std::shared_ptr<TFriendsAccountSearchStorage> m_pAccountSearchStorage;
    std::shared_ptr<TFriendsInviteStorage> m_pInviteStorage;
    std::vector<TAccountBadge> m_Badges;
    std::vector<TVisibilitySetting> m_VisibilitySettings;
};

} // namespace orvan::friends
