/*
 * Translates between the friend system's protobuf messages and the client's own records. Outgoing,
 * each operation fills one action request and emits it as a signal; no storage is touched, so what
 * the client shows changes only when the server's data arrives. Incoming, a message passes from
 * the public slot to handleData, which picks the case by data type, builds a complete local list
 * and only then hands it to a storage. Because the conversions may throw halfway through a list,
 * that order keeps the former contents intact. Errors and notices leave as signals.
 */
#include "friends/friendsprotocolmessagehandler.h"

#include "friends/friendslogging.h"
#include "shared/arithmetic/saturating.h"
#include "shared/logging/slotborder.h"
#include "shared/outfitpalette/outfitpalette.h"

#include <stdexcept>
#include <unordered_set>

namespace orvan::friends {

namespace pp = orvan::protobuf::protocol;

namespace {

// Values of the message's data_type as handleData compares them. The enum is unscoped so that its
// names serve as case labels for an int; the numbers belong to the protocol and must not be
// renumbered.
enum EDataType {
    Error = 0,
    FriendInviteNotice = 1,
    FriendListData = 2,
    InviteListData = 3,
    BlacklistData = 4,
    AccountSearch = 5,
    BadgeList = 6,
    FriendshipNotice = 7,
    Settings = 8,
};

// Values of error_code for handleError, likewise fixed by the protocol.
enum EErrorKind {
    NoMainCharacter = 0,
    Other = 1,
    AccountSearchNoResults = 2,
};

// Passes the length explicitly, so a text with a zero byte inside is not cut off there.
QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// Values above 255 are all replaced by the palette size before the cast to int. Otherwise
// 4294967295 would become -1; this way normalizedPaletteIndex gets a number from 0 to 255 or the
// palette size itself.
std::uint8_t paletteIndex(std::uint32_t value)
{
    const int index = value > 255u ? shared::outfitPaletteSize : static_cast<int>(value);
    return static_cast<std::uint8_t>(shared::normalizedPaletteIndex(index));
}

// Serves both the friend list and the account search, which fill the record differently: the
// account id is taken only for friends, the online state only for search results.
TAccountCharacterListEntry characterOf(const pp::FriendCharacterData& data, bool fromSearch)
{
    TAccountCharacterListEntry entry;
    entry.isMainCharacter = data.is_main_character();
    // In a search the account id stands once in the result itself, so its characters carry 0.
    entry.accountId = fromSearch ? 0 : data.account_id();
    entry.characterId = data.character_id();
    entry.name = fromUtf8(data.character_name());
    entry.title = fromUtf8(data.title());
    entry.world = fromUtf8(data.world_name());
    entry.vocation = fromUtf8(data.vocation());
    // A level beyond the record's 16 bits stops at its largest value.
    entry.level = orvan::shared::saturatingNarrow<std::uint16_t>(data.level());
    const pp::Outfit& outfit = data.outfit();
    // Keeps the low 16 bits, so unlike the level an outfit id wraps: 65537 becomes 1.
    entry.outfitId = static_cast<std::uint16_t>(outfit.outfit_id() & 0xFFFFu);
    entry.headColor = paletteIndex(outfit.colors().head());
    entry.torsoColor = paletteIndex(outfit.colors().torso());
    entry.legsColor = paletteIndex(outfit.colors().legs());
    entry.detailColor = paletteIndex(outfit.colors().detail());
    // The add-ons are a bit mask: 1 sets the first, 2 the second, 3 both.
    entry.firstAddOn = (outfit.addons() & 1u) != 0;
    entry.secondAddOn = (outfit.addons() & 2u) != 0;
    entry.isOnline = fromSearch && data.is_online();
    return entry;
}

// An unset group reads as outside the table (a generated default is no
// received value).
template <class TMessage>
EFriendGroup groupOf(const TMessage& message, bool present, int value)
{
    Q_UNUSED(message);
    // The caller passes the field's has_ result, since the value alone cannot tell an unset group
    // from a received one.
    if (!present)
        throw std::runtime_error("unhandled enum value");
    return toClientFriendGroup(value);
}

} // namespace

EFriendGroup toClientFriendGroup(int protocolValue)
{
    // Checked before the cast, so that no EFriendGroup without a meaning gets into a storage: 3
    // passes, 4 and -1 throw.
    if (protocolValue < 0 || protocolValue > 3)
        throw std::runtime_error("unhandled enum value");
    return static_cast<EFriendGroup>(protocolValue);
}

// The same check for the outgoing direction. It throws while the request is still being filled, so
// a wrong group is never sent.
pp::EFriendSystemGroup toProtocolFriendGroup(EFriendGroup group)
{
    const int value = static_cast<int>(group);
    if (value < 0 || value > 3)
        throw std::runtime_error("unhandled enum value");
    return static_cast<pp::EFriendSystemGroup>(value);
}

// The storage must not be null: the handlers use it without asking.
// makeFriendsProtocolMessageHandlers creates this object only when the storage exists.
TFriendsProtocolMessageHandler::TFriendsProtocolMessageHandler(std::shared_ptr<TFriendsStorage> pStorage,
                                                               QObject* parent)
    : QObject(parent)
    , m_pStorage(std::move(pStorage))
{
}

TFriendsProtocolMessageHandler::~TFriendsProtocolMessageHandler() = default;

// For actions that need no argument. The request is a local object passed by reference, so a
// directly connected slot has to copy what it wants to keep beyond the call.
void TFriendsProtocolMessageHandler::sendAction(pp::EFriendSystemAction action)
{
    pp::GameclientMessageFriendSystemAction request;
    request.set_action(action);
    emit sendFriendSystemAction(request);
}

// For actions aimed at one account; the id is sent as given, without a look into the storages.
void TFriendsProtocolMessageHandler::sendAccountAction(pp::EFriendSystemAction action, std::uint32_t accountId)
{
    pp::GameclientMessageFriendSystemAction request;
    request.set_action(action);
    request.set_target_id(accountId);
    emit sendFriendSystemAction(request);
}

// Returns at once. The list comes back, if at all, as a message of type FriendListData, and
// handleData then replaces the stored list.
void TFriendsProtocolMessageHandler::requestFriendList()
{
    sendAction(pp::FRIENDSYSTEM_ACTION_LOADFRIENDLIST);
}

void TFriendsProtocolMessageHandler::requestInviteList()
{
    sendAction(pp::FRIENDSYSTEM_ACTION_LOADINVITELIST);
}

void TFriendsProtocolMessageHandler::requestBlacklist()
{
    sendAction(pp::FRIENDSYSTEM_ACTION_LOADBLACKLIST);
}

void TFriendsProtocolMessageHandler::requestBadges()
{
    sendAction(pp::FRIENDSYSTEM_ACTION_LOADBADGES);
}

void TFriendsProtocolMessageHandler::requestSettings()
{
    sendAction(pp::FRIENDSYSTEM_ACTION_LOADSETTINGS);
}

void TFriendsProtocolMessageHandler::sendInvite(std::uint32_t accountId)
{
    sendAccountAction(pp::FRIENDSYSTEM_ACTION_SENDINVITE, accountId);
}

void TFriendsProtocolMessageHandler::declineInvite(std::uint32_t accountId)
{
    sendAccountAction(pp::FRIENDSYSTEM_ACTION_DECLINEINVITE, accountId);
}

void TFriendsProtocolMessageHandler::cancelInvite(std::uint32_t accountId)
{
    sendAccountAction(pp::FRIENDSYSTEM_ACTION_CANCELINVITE, accountId);
}

// The stored blacklist stays as it is until a BlacklistData message brings a new one.
void TFriendsProtocolMessageHandler::addToBlacklist(std::uint32_t accountId)
{
    sendAccountAction(pp::FRIENDSYSTEM_ACTION_ADDTOBLACKLIST, accountId);
}

void TFriendsProtocolMessageHandler::removeFromBlacklist(std::uint32_t accountId)
{
    sendAccountAction(pp::FRIENDSYSTEM_ACTION_REMOVEFROMBLACKLIST, accountId);
}

void TFriendsProtocolMessageHandler::removeFriend(std::uint32_t accountId)
{
    sendAccountAction(pp::FRIENDSYSTEM_ACTION_REMOVEFRIEND, accountId);
}

// An unknown group throws out of this call to whoever asked for the action; only the handling of
// received messages is wrapped in exception logging.
void TFriendsProtocolMessageHandler::sendGroupAction(pp::EFriendSystemAction action, std::uint32_t accountId,
                                                     EFriendGroup group)
{
    pp::GameclientMessageFriendSystemAction request;
    request.set_action(action);
    request.set_target_id(accountId);
    request.set_group(toProtocolFriendGroup(group));
    emit sendFriendSystemAction(request);
}

void TFriendsProtocolMessageHandler::acceptInvite(std::uint32_t accountId, EFriendGroup group)
{
    sendGroupAction(pp::FRIENDSYSTEM_ACTION_ACCEPTINVITE, accountId, group);
}

void TFriendsProtocolMessageHandler::changeFriendGroup(std::uint32_t accountId, EFriendGroup group)
{
    sendGroupAction(pp::FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP, accountId, group);
}

// The text goes out as UTF-8 and unaltered: it is neither trimmed nor checked for being empty.
void TFriendsProtocolMessageHandler::searchAccount(const QString& text)
{
    pp::GameclientMessageFriendSystemAction request;
    request.set_action(pp::FRIENDSYSTEM_ACTION_SEARCHACCOUNT);
    request.set_search_text(text.toStdString());
    emit sendFriendSystemAction(request);
}

// Names the badge in its own field, not in the target id, which is for accounts.
void TFriendsProtocolMessageHandler::changeBadgeVisibility(std::uint32_t badgeId, bool visible)
{
    pp::GameclientMessageFriendSystemAction request;
    request.set_action(pp::FRIENDSYSTEM_ACTION_CHANGEBADGEVISIBILITY);
    request.set_badge_id(badgeId);
    request.set_badge_visible(visible);
    emit sendFriendSystemAction(request);
}

void TFriendsProtocolMessageHandler::setCharacterTitle(std::uint8_t titleId)
{
    pp::GameclientMessageFriendSystemAction request;
    request.set_action(pp::FRIENDSYSTEM_ACTION_SETCHARACTERTITLE);
    request.set_title_id(titleId);
    emit sendFriendSystemAction(request);
}

// Sends the whole entry of one friend group, so the caller must fill in all three switches,
// including those that did not change.
void TFriendsProtocolMessageHandler::changeSetting(const TVisibilitySetting& setting)
{
    pp::GameclientMessageFriendSystemAction request;
    request.set_action(pp::FRIENDSYSTEM_ACTION_CHANGESETTING);
    // Creates the nested entry inside the request, which keeps owning it; the pointer must not be
    // deleted or outlive the request.
    pp::FriendSettingsEntry* pEntry = request.mutable_setting();
    // The record holds the group as a plain integer; its range is checked in
    // toProtocolFriendGroup, after this cast.
    pEntry->set_friend_group(toProtocolFriendGroup(static_cast<EFriendGroup>(setting.friendGroup)));
    pEntry->set_show_character_info(setting.showCharacterInfo);
    pEntry->set_show_account_info(setting.showAccountInfo);
    pEntry->set_allow_inspect(setting.allowInspect);
    emit sendFriendSystemAction(request);
}

// The entry point for the server's message. An exception from handleData ends here in the log
// instead of passing into Qt's signal delivery, where exceptions must not go.
void TFriendsProtocolMessageHandler::handleFriendSystemDataMessage(const pp::GameserverMessageFriendSystemData& message)
{
    ::shared::runLoggingExceptions(lcFriends, "a FriendSystemData message", [&] { handleData(message); });
}

// Emits the signal of the particular kind first and errorReceived last. An unknown code also
// reaches errorReceived, so a listener of that signal learns of every error.
void TFriendsProtocolMessageHandler::handleError(const pp::FriendDataError& error)
{
    switch (static_cast<int>(error.error_code())) {
    case AccountSearchNoResults:
        // Clears the previous search's result before the notice goes out, so that its listeners do
        // not find the old account still stored.
        m_pStorage->accountSearchStorage()->setSearchResult(TAccountSearchResult());
        m_pStorage->accountSearchStorage()->notifyNoResultsFound();
        break;
    case NoMainCharacter:
        // An absent kind is no kind the client knows.
        if (error.has_error_code())
            emit cannotUseFriendSystemError();
        break;
    case Other:
        emit genericFriendSystemError(fromUtf8(error.message()));
        break;
    default:
        break;
    }
    emit errorReceived();
}

void TFriendsProtocolMessageHandler::handleData(const pp::GameserverMessageFriendSystemData& message)
{
    // Without this check an absent type would be read as the field's default and handled as if the
    // server had sent it.
    if (!message.has_data_type()) {
        qCWarning(lcFriends) << "A FriendSystemData message without its data type is ignored";
        return;
    }
    switch (static_cast<int>(message.data_type())) {
    case Error:
        handleError(message.error());
        break;
    case FriendInviteNotice:
        emit newFriendInviteReceived();
        break;
    case FriendListData: {
        TFriendList list;
        list.entries.reserve(static_cast<std::size_t>(message.friends_size()));
        // A friend is an account: the list's actions find the first entry of
        // an account, so a later one could never be acted on.
        std::unordered_set<std::uint32_t> accounts;
        int repeated = 0;
        for (const pp::FriendListEntry& entry : message.friends()) {
            // The group is checked before the account, so even a repeated entry with an invalid
            // group rejects the whole list.
            const auto group = static_cast<std::int32_t>(groupOf(entry, entry.has_group(), entry.group()));
            // insert reports false for an account already seen: accounts 7, 9, 7 give two entries
            // and a repeated count of 1.
            if (!accounts.insert(entry.character().account_id()).second) {
                ++repeated;
                continue;
            }
            list.entries.push_back({characterOf(entry.character(), false), group});
        }
        // Counted first and logged once, so a list with many repeats yields a single warning.
        if (repeated > 0)
            qCWarning(lcFriends) << "GameserverMessageFriendSystemData: the friend list repeats accounts in" << repeated
                                 << "of its" << message.friends_size()
                                 << "entries; the first entry of each account is shown";
        // Replaces the whole list; reached only when every entry was converted.
        m_pStorage->friendListStorage()->setFriendList(std::move(list));
        break;
    }
    // The server sends both directions in one list; the flag of each entry sorts it into sent or
    // received, keeping the order within each.
    case InviteListData: {
        TFriendsInviteStorage::TInvites sent;
        TFriendsInviteStorage::TInvites received;
        for (const pp::FriendInviteListEntry& entry : message.invites()) {
            const pp::FriendCharacterData& character = entry.character();
            TInviteList::TInviteListEntry invite{character.is_main_character(),        character.account_id(),
                                                 fromUtf8(character.character_name()), fromUtf8(character.title()),
                                                 fromUtf8(entry.inviter_name()),       entry.invite_date()};
            (entry.is_sent_invitation() ? sent : received).push_back(std::move(invite));
        }
        // Both lists are set together, so a direction without entries is passed on as empty.
        m_pStorage->inviteStorage()->setInviteLists(std::move(sent), std::move(received));
        break;
    }
    case BlacklistData: {
        TFriendsInviteStorage::TBlacklistEntries list;
        for (const pp::FriendBlacklistEntry& entry : message.blacklist()) {
            const pp::FriendCharacterData& character = entry.character();
            list.push_back({character.is_main_character(), character.account_id(), fromUtf8(character.character_name()),
                            entry.blacklist_date()});
        }
        m_pStorage->inviteStorage()->setBlacklist(std::move(list));
        break;
    }
    case AccountSearch: {
        const pp::FriendAccountSearchResults& found = message.account_search_results();
        TAccountSearchResult result;
        result.showAccountInformation = found.show_account_info();
        result.isFriendOrInvited = found.is_friend_or_invited();
        result.isOnBlacklist = found.is_on_blacklist();
        result.accountId = found.account_id();
        // Account details are copied only if the server says they may be shown; otherwise these
        // fields keep the record's defaults and the badges stay empty. The relation flags, the
        // account id and the characters are taken over either way.
        if (found.show_account_info()) {
            result.isOnline = found.is_online();
            result.isPremium = found.is_premium();
            result.lastGameLogin = found.last_game_login();
            result.loyaltyTitle = fromUtf8(found.loyalty_title());
            // A search result brings no badge description, so that stays empty, and both flags are
            // set to true.
            for (const pp::FriendAccountSearchBadgeInfo& badge : found.badges())
                result.badges.push_back({badge.badge_id(), fromUtf8(badge.badge_name()), QString(), true, true});
        }
        for (const pp::FriendCharacterData& character : found.characters())
            result.characters.push_back(characterOf(character, true));
        m_pStorage->accountSearchStorage()->setSearchResult(std::move(result));
        break;
    }
    case BadgeList: {
        std::vector<TAccountBadge> badges;
        // Field 4 is the unlocked flag, field 5 the visible one, whatever the
        // schema's names say.
        for (const pp::FriendBadgeEntry& badge : message.badges())
            badges.push_back({badge.badge_id(), fromUtf8(badge.badge_name()), fromUtf8(badge.badge_description()),
                              badge.is_visible(), badge.is_unlocked()});
        m_pStorage->setAccountBadges(std::move(badges));
        break;
    }
    case FriendshipNotice:
        emit newFriendshipReceived();
        break;
    // One entry with an unset or unknown group throws before the call to the storage, so the
    // former settings stay complete.
    case Settings: {
        std::vector<TVisibilitySetting> settings;
        for (const pp::FriendSettingsEntry& entry : message.settings())
            settings.push_back(
                {static_cast<std::int32_t>(groupOf(entry, entry.has_friend_group(), entry.friend_group())),
                 entry.show_character_info(), entry.show_account_info(), entry.allow_inspect()});
        m_pStorage->setVisibilitySettings(std::move(settings));
        break;
    }
    // A type the client does not know is skipped without a log line, unlike a missing one.
    default:
        break;
    }
}

} // namespace orvan::friends
