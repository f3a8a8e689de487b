/*
 * Holds received friend data in member fields and announces replacements through Qt signals. A
 * setter moves the new value in first and emits afterwards, so a directly connected slot that
 * reads the getter sees the new state. The three specialised storages work independently of each
 * other; TFriendsStorage shares ownership of them and adds badges and visibility settings of its
 * own. Lookups by account run through one helper that stops at the first match.
 */
#include "friends/friendsstorage.h"

#include <algorithm>

namespace orvan::friends {

namespace {

// TEntries is deduced as const or non-const from the caller, so the same search yields an iterator
// that can erase or modify for the two editing methods and a read-only one for mainCharacterName.
template <class TEntries>
auto firstOfAccount(TEntries& entries, std::uint32_t accountId)
{
    return std::find_if(entries.begin(), entries.end(),
                        [accountId](const auto& entry) { return entry.character.accountId == accountId; });
}

} // namespace

void TFriendList::removeFriend(std::uint32_t accountId)
{
    const auto it = firstOfAccount(entries, accountId);
    if (it != entries.end())
        entries.erase(it);
}

void TFriendList::setFriendGroup(std::uint32_t accountId, std::int32_t group)
{
    const auto it = firstOfAccount(entries, accountId);
    if (it != entries.end())
        it->friendGroup = group;
}

QString TFriendList::mainCharacterName(std::uint32_t accountId) const
{
    const auto it = firstOfAccount(entries, accountId);
    return it == entries.end() ? QString() : it->character.name;
}

TFriendsFriendListStorage::TFriendsFriendListStorage(QObject* parent)
    : QObject(parent)
{
}

TFriendsFriendListStorage::~TFriendsFriendListStorage() = default;

void TFriendsFriendListStorage::setFriendList(TFriendList list)
{
    m_FriendList = std::move(list);
    emit friendListChanged();
}

void TFriendsFriendListStorage::removeFriend(std::uint32_t accountId)
{
    m_FriendList.removeFriend(accountId);
    emit friendListChanged();
}

void TFriendsFriendListStorage::setFriendGroup(std::uint32_t accountId, std::int32_t group)
{
    m_FriendList.setFriendGroup(accountId, group);
    emit friendListChanged();
}

TFriendsInviteStorage::TFriendsInviteStorage(QObject* parent)
    : QObject(parent)
{
}

TFriendsInviteStorage::~TFriendsInviteStorage() = default;

void TFriendsInviteStorage::setInviteLists(TInvites sent, TInvites received)
{
    // Both lists are replaced before the single signal, so a slot does not see new sent
    // invitations next to old received ones.
    m_Sent = std::move(sent);
    m_Received = std::move(received);
    emit inviteListChanged();
}

void TFriendsInviteStorage::setBlacklist(TBlacklistEntries list)
{
    m_Blacklist = std::move(list);
    emit blacklistChanged();
}

TFriendsAccountSearchStorage::TFriendsAccountSearchStorage(QObject* parent)
    : QObject(parent)
{
}

TFriendsAccountSearchStorage::~TFriendsAccountSearchStorage() = default;

void TFriendsAccountSearchStorage::setSearchResult(TAccountSearchResult result)
{
    auto& characters = result.characters;
    // Calling front() on an empty vector is undefined, so a result without characters skips the
    // whole step and keeps the flag it came with.
    if (!characters.empty()) {
        // std::partition is not stable: main characters come first, but the order inside either
        // part may differ from the one received.
        std::partition(characters.begin(), characters.end(),
                       [](const TAccountCharacterListEntry& c) { return c.isMainCharacter; });
        // After the partition a main character exists exactly when the first entry is one. The
        // flag is only ever raised here; a true set by the caller stays.
        if (characters.front().isMainCharacter)
            result.hasMainCharacter = true;
    }
    m_Result = std::move(result);
    emit receivedAccountSearchResults();
}

// The stored result is left alone, so searchResult() still returns the previous search after this
// signal.
void TFriendsAccountSearchStorage::notifyNoResultsFound()
{
    emit receivedNoResultsFound();
}

TFriendsStorage::TFriendsStorage(std::shared_ptr<TFriendsFriendListStorage> pFriendListStorage,
                                 std::shared_ptr<TFriendsAccountSearchStorage> pAccountSearchStorage,
                                 std::shared_ptr<TFriendsInviteStorage> pInviteStorage, QObject* parent)
    : QObject(parent)
    , m_pFriendListStorage(std::move(pFriendListStorage))
    , m_pAccountSearchStorage(std::move(pAccountSearchStorage))
    , m_pInviteStorage(std::move(pInviteStorage))
{
}

TFriendsStorage::~TFriendsStorage() = default;

void TFriendsStorage::setAccountBadges(std::vector<TAccountBadge> badges)
{
    m_Badges = std::move(badges);
    emit accountBadgesChanged();
}

// Returns by value because the defaults exist only for the call. They are not stored, and storing
// an empty list brings them back.
std::vector<TVisibilitySetting> TFriendsStorage::visibilitySettings() const
{
    if (!m_VisibilitySettings.empty())
        return m_VisibilitySettings;
    std::vector<TVisibilitySetting> defaults;
    for (std::int32_t group = 0; group <= 3; ++group)
        defaults.push_back({group, false, false, false});
    return defaults;
}

void TFriendsStorage::setVisibilitySettings(std::vector<TVisibilitySetting> settings)
{
    m_VisibilitySettings = std::move(settings);
    emit visibilitySettingsChanged();
}

} // namespace orvan::friends
