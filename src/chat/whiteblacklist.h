// The players whose messages the player does not want to see (the black
// list) and those always shown (the white list), with the switches that the
// white/black list dialog edits. One object lives for the whole run of the
// client; it reads and writes the permanent names in the client options and
// answers the chat handlers' filter questions. Names compare without regard
// to case, as the server treats character names.
#pragma once

#include "chat/chatmessagemode.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace orvan::config {
class TClientOptions;
}

namespace orvan::chat {

struct TWhiteBlacklistEntry
{
    QString name;
    bool permanent = false;

    bool operator==(const TWhiteBlacklistEntry& other) const
    {
        return name == other.name && permanent == other.permanent;
    }
};

using TWhiteBlacklistEntries = std::vector<TWhiteBlacklistEntry>;

class TWhiteBlacklist : public QObject
{
    Q_OBJECT

public:
    // Answers whether a name is on the current session's VIP list.
    using TVipLookup = std::function<bool(const QString& name)>;

    // Without options nothing is loaded or saved.
    explicit TWhiteBlacklist(std::shared_ptr<config::TClientOptions> pClientOptions = nullptr);
    ~TWhiteBlacklist() override;

    // The VIP rule asks the session through this; an empty lookup (no
    // session) answers no.
    virtual void setVipLookup(TVipLookup lookup);

    virtual void addBlacklistEntry(const QString& name, bool permanent);
    virtual void removeBlacklistEntry(const QString& name);
    virtual TWhiteBlacklistEntries getBlacklistEntries() const;
    virtual void addWhitelistEntry(const QString& name, bool permanent);
    virtual TWhiteBlacklistEntries getWhitelistEntries() const;
    virtual void setEntries(const TWhiteBlacklistEntries& blacklist, const TWhiteBlacklistEntries& whitelist);
    // Replaces both lists by the options' names, as permanent entries; saves
    // nothing.
    virtual void loadFromClientOptions();
    virtual void saveToClientOptions();

    // Each question that answers true emits messageFiltered once.
    virtual bool isMessageFiltered(const QString& senderName);
    // A character name, as the team finder asks about its applicants: the
    // same rule as a message's sender.
    bool isNameFiltered(const QString& name) { return isMessageFiltered(name); }
    virtual bool isYellFiltered(const QString& senderName);
    virtual bool isPrivateMessageFiltered(const QString& senderName);
    virtual bool isBlacklisted(const QString& name) const;
    virtual bool isWhitelisted(const QString& name) const;
    virtual bool isModeNeverFiltered(EChatmessageMode mode) const;

    virtual bool isBlacklistActive() const { return m_BlacklistActive; }
    virtual void setBlacklistActive(bool active) { m_BlacklistActive = active; }
    virtual bool isWhitelistActive() const { return m_WhitelistActive; }
    virtual void setWhitelistActive(bool active) { m_WhitelistActive = active; }
    virtual bool isIgnoreYelling() const { return m_IgnoreYelling; }
    virtual void setIgnoreYelling(bool ignore) { m_IgnoreYelling = ignore; }
    virtual bool isIgnorePrivateMessages() const { return m_IgnorePrivateMessages; }
    virtual void setIgnorePrivateMessages(bool ignore) { m_IgnorePrivateMessages = ignore; }
    virtual bool isAllowVips() const { return m_AllowVips; }
    virtual void setAllowVips(bool allow) { m_AllowVips = allow; }

    // Replaces the black list by these names, each not permanent; saves
    // nothing. For the name offers that only need a plain list.
    virtual void setBlacklistedNames(const QStringList& names);

signals:
    void messageFiltered();

private:
    bool filtered(bool answer);

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    TVipLookup m_VipLookup;
    TWhiteBlacklistEntries m_Blacklist;
    TWhiteBlacklistEntries m_Whitelist;
    bool m_BlacklistActive = true;
    bool m_WhitelistActive = true;
    bool m_IgnoreYelling = false;
    bool m_IgnorePrivateMessages = false;
    bool m_AllowVips = false;
};

} // namespace orvan::chat
