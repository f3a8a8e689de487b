/*
 * Keeps two name lists and answers whether a sender's message is to be hidden. Changes go through
 * one helper that keeps names unique, then the list is sorted and, for most edits, the permanent
 * names are written to the client options. The filter questions combine the lists with the
 * switches, and the white list overrides every reason to hide. They know only the name, so a
 * caller must ask separately whether the message's mode is exempt.
 */
#include "chat/whiteblacklist.h"

#include "config/clientoptions.h"

#include <algorithm>

namespace orvan::chat {

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.toLower() == b.toLower();
}

// The newest entry wins with its spelling and its permanent flag. The entry goes to the end, so
// callers sort afterwards.
void addEntry(TWhiteBlacklistEntries& list, const TWhiteBlacklistEntry& entry)
{
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&entry](const TWhiteBlacklistEntry& kept) { return sameName(kept.name, entry.name); }),
               list.end());
    list.push_back(entry);
}

void sortEntries(TWhiteBlacklistEntries& list)
{
    // Sorts by the same lower-case form that decides equality; as names are unique in that form,
    // the order is unambiguous.
    std::sort(list.begin(), list.end(), [](const TWhiteBlacklistEntry& a, const TWhiteBlacklistEntry& b) {
        return a.name.toLower() < b.name.toLower();
    });
}

bool holds(const TWhiteBlacklistEntries& list, const QString& name)
{
    return std::any_of(list.begin(), list.end(),
                       [&name](const TWhiteBlacklistEntry& entry) { return sameName(entry.name, name); });
}

// Entries that are not permanent are left out here, which is why they do not outlast the session.
std::vector<QString> permanentNames(const TWhiteBlacklistEntries& list)
{
    std::vector<QString> names;
    for (const TWhiteBlacklistEntry& entry : list)
        if (entry.permanent)
            names.push_back(entry.name);
    return names;
}

} // namespace

TWhiteBlacklist::TWhiteBlacklist(std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
}

TWhiteBlacklist::~TWhiteBlacklist() = default;

void TWhiteBlacklist::setVipLookup(TVipLookup lookup)
{
    m_VipLookup = std::move(lookup);
}

void TWhiteBlacklist::addBlacklistEntry(const QString& name, bool permanent)
{
    // Adding "bob" as not permanent over a permanent "Bob" leaves one entry, and the save below
    // then drops the name from the options.
    addEntry(m_Blacklist, {name, permanent});
    sortEntries(m_Blacklist);
    saveToClientOptions();
}

void TWhiteBlacklist::removeBlacklistEntry(const QString& name)
{
    const auto before = m_Blacklist.size();
    m_Blacklist.erase(std::remove_if(m_Blacklist.begin(), m_Blacklist.end(),
                                     [&name](const TWhiteBlacklistEntry& entry) { return sameName(entry.name, name); }),
                      m_Blacklist.end());
    // An unknown name changes nothing, so the options are not written.
    if (m_Blacklist.size() != before)
        saveToClientOptions();
}

TWhiteBlacklistEntries TWhiteBlacklist::getBlacklistEntries() const
{
    return m_Blacklist;
}

void TWhiteBlacklist::addWhitelistEntry(const QString& name, bool permanent)
{
    addEntry(m_Whitelist, {name, permanent});
    sortEntries(m_Whitelist);
    saveToClientOptions();
}

TWhiteBlacklistEntries TWhiteBlacklist::getWhitelistEntries() const
{
    return m_Whitelist;
}

// Duplicates within a given list collapse to the last one. Both lists are complete before the
// single save, so the options never receive one new and one old list.
void TWhiteBlacklist::setEntries(const TWhiteBlacklistEntries& blacklist, const TWhiteBlacklistEntries& whitelist)
{
    m_Blacklist.clear();
    for (const TWhiteBlacklistEntry& entry : blacklist)
        addEntry(m_Blacklist, entry);
    sortEntries(m_Blacklist);
    m_Whitelist.clear();
    for (const TWhiteBlacklistEntry& entry : whitelist)
        addEntry(m_Whitelist, entry);
    sortEntries(m_Whitelist);
    saveToClientOptions();
}

void TWhiteBlacklist::loadFromClientOptions()
{
    // Cleared before the options are looked at, so without options both lists end up empty.
    m_Blacklist.clear();
    m_Whitelist.clear();
    if (!m_pClientOptions)
        return;
    const config::TWhiteBlacklistOptions& options = m_pClientOptions->getWhiteBlacklistOptions();
    for (const QString& name : options.blacklistedNames)
        if (!name.isEmpty())
            addEntry(m_Blacklist, {name, true});
    for (const QString& name : options.whitelistedNames)
        if (!name.isEmpty())
            addEntry(m_Whitelist, {name, true});
    sortEntries(m_Blacklist);
    sortEntries(m_Whitelist);
}

void TWhiteBlacklist::saveToClientOptions()
{
    if (!m_pClientOptions)
        return;
    // Both lists are filled in each time because the whole options object is handed over, even if
    // only one list changed.
    config::TWhiteBlacklistOptions options;
    options.blacklistedNames = permanentNames(m_Blacklist);
    options.whitelistedNames = permanentNames(m_Whitelist);
    m_pClientOptions->setWhiteBlacklistOptions(options);
}

// The filter questions pass their answer through here, so asking has a side effect: a repeated
// question about the same message emits the signal again.
bool TWhiteBlacklist::filtered(bool answer)
{
    if (answer)
        emit messageFiltered();
    return answer;
}

bool TWhiteBlacklist::isMessageFiltered(const QString& senderName)
{
    // The switch is tested first, so with the black list off neither list nor the VIP lookup is
    // consulted. A name on both lists is not filtered.
    return filtered(m_BlacklistActive && !isWhitelisted(senderName) && holds(m_Blacklist, senderName));
}

bool TWhiteBlacklist::isYellFiltered(const QString& senderName)
{
    // The black list's names play no part here: with the switch on, yells of everyone not on the
    // white list are hidden.
    return filtered(m_BlacklistActive && m_IgnoreYelling && !isWhitelisted(senderName));
}

bool TWhiteBlacklist::isPrivateMessageFiltered(const QString& senderName)
{
    return filtered(m_BlacklistActive && m_IgnorePrivateMessages && !isWhitelisted(senderName));
}

// Plain membership, whatever the black list switch says; isWhitelisted in contrast depends on its
// switch.
bool TWhiteBlacklist::isBlacklisted(const QString& name) const
{
    return holds(m_Blacklist, name);
}

bool TWhiteBlacklist::isWhitelisted(const QString& name) const
{
    // Switching the white list off also switches off the VIP rule below.
    if (!m_WhitelistActive)
        return false;
    if (holds(m_Whitelist, name))
        return true;
    // The lookup is tested before the call, since calling an empty std::function throws
    // std::bad_function_call.
    return m_AllowVips && m_VipLookup && m_VipLookup(name);
}

bool TWhiteBlacklist::isModeNeverFiltered(EChatmessageMode mode) const
{
    switch (mode) {
    case EChatmessageMode::NPC_FROM_START_BLOCK:
    case EChatmessageMode::NPC_FROM:
    case EChatmessageMode::GAMEMASTER_BROADCAST:
    case EChatmessageMode::GAMEMASTER_CHANNEL:
    case EChatmessageMode::GAMEMASTER_PRIVATE_FROM:
    case EChatmessageMode::BARK_LOW:
    case EChatmessageMode::BARK_LOUD:
    case EChatmessageMode::BARK_LOGGED:
        return true;
    default:
        return false;
    }
}

// The permanent entries are replaced too, so a later save on this object would write an empty
// black list to the options.
void TWhiteBlacklist::setBlacklistedNames(const QStringList& names)
{
    m_Blacklist.clear();
    for (const QString& name : names)
        addEntry(m_Blacklist, {name, false});
    sortEntries(m_Blacklist);
}

} // namespace orvan::chat
