// Names a chat channel. Identifiers are made once through the factories,
// never changed, shared by pointer and compared by value with isEqual: which
// channel a server line lands in, and which request a tab sends, follow from it.
#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace orvan::chat {

enum class EChatChannelKind : qint32 {
    CHANNEL_LOCAL_CHAT = 0,
    CHANNEL_SERVER_LOG = 1,
    CHANNEL_NPC = 2,
    CHANNEL_ID = 3,
    CHANNEL_MESSAGE_TO = 4,
    CHANNEL_OWN_PRIVATE_TO_OPEN = 5,
    CHANNEL_LOOT = 6,
};

// Channel numbers whose meaning the chat relies on.
inline constexpr quint16 firstAdvertisingChannelId = 5;
inline constexpr quint16 lastAdvertisingChannelId = 6;
inline constexpr quint16 helpChannelId = 7;
inline constexpr quint16 firstPrivateChannelId = 10;
inline constexpr quint16 lastPrivateChannelId = 9999;
inline constexpr quint16 firstTeamFinderChannelId = 20000;
inline constexpr quint16 lastTeamFinderChannelId = 29999;
// In the server's channel list: the player's own private channel, not yet opened.
inline constexpr quint16 ownPrivateChannelToOpenId = 65535;

inline constexpr bool isAdvertisingChannelId(quint16 id)
{
    return id >= firstAdvertisingChannelId && id <= lastAdvertisingChannelId;
}
// A private channel owned by a player.
inline constexpr bool isPrivateChannelId(quint16 id)
{
    return id >= firstPrivateChannelId && id <= lastPrivateChannelId;
}
inline constexpr bool isTeamFinderChannelId(quint16 id)
{
    return id >= firstTeamFinderChannelId && id <= lastTeamFinderChannelId;
}

class TChatChannelIdentifierBase;
using TChatChannelIdentifierPtr = std::shared_ptr<TChatChannelIdentifierBase>;
using TChatChannelIdentifierList = std::vector<TChatChannelIdentifierPtr>;

class TChatChannelIdentifierBase
{
public:
    virtual ~TChatChannelIdentifierBase();

    // The text of the channel's tab; translated names are looked up on each call.
    virtual QString getDisplayName() const = 0;
    virtual EChatChannelKind getKind() const = 0;

    const QString& getName() const { return m_Name; }

    // Same kind, and for channels that can exist more than once the same
    // number and display name (kind 3) or the same display name (kinds 4
    // and 5, case-sensitive).
    bool isEqual(const TChatChannelIdentifierBase& other) const;

protected:
    explicit TChatChannelIdentifierBase(QString name);
    TChatChannelIdentifierBase(const TChatChannelIdentifierBase&) = delete;
    TChatChannelIdentifierBase& operator=(const TChatChannelIdentifierBase&) = delete;

private:
    const QString m_Name;
};

class TLocalChatChannelIdentifier final : public TChatChannelIdentifierBase
{
public:
    TLocalChatChannelIdentifier();
    static TChatChannelIdentifierPtr create();
    QString getDisplayName() const override;
    EChatChannelKind getKind() const override;
};

class TServerLogChannelIdentifier final : public TChatChannelIdentifierBase
{
public:
    TServerLogChannelIdentifier();
    static TChatChannelIdentifierPtr create();
    QString getDisplayName() const override;
    EChatChannelKind getKind() const override;
};

class TNpcChatChannelIdentifier final : public TChatChannelIdentifierBase
{
public:
    TNpcChatChannelIdentifier();
    static TChatChannelIdentifierPtr create();
    QString getDisplayName() const override;
    EChatChannelKind getKind() const override;
};

// A channel the server numbers; the name is the one the server gave.
class TChannelIDChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    TChannelIDChatChannelIdentifier(quint16 channelId, QString name);
    static TChatChannelIdentifierPtr create(quint16 channelId, const QString& name);
    QString getDisplayName() const override;
    EChatChannelKind getKind() const override;

    quint16 getChannelId() const { return m_ChannelId; }

private:
    const quint16 m_ChannelId;
};

// Channel 7 under the client's own translated name.
class THelpChannelIdentifier final : public TChannelIDChatChannelIdentifier
{
public:
    THelpChannelIdentifier();
    static TChatChannelIdentifierPtr create();
    QString getDisplayName() const override;
};

// A private conversation with one player, named by that player.
class TMessageToChatChannelIdentifier final : public TChatChannelIdentifierBase
{
public:
    explicit TMessageToChatChannelIdentifier(QString playerName);
    static TChatChannelIdentifierPtr create(const QString& playerName);
    QString getDisplayName() const override;
    EChatChannelKind getKind() const override;
};

// The player's own private channel as the channel list offers it before it
// is opened and has a number.
class TOwnPrivateChannelToOpenIdentifier final : public TChatChannelIdentifierBase
{
public:
    explicit TOwnPrivateChannelToOpenIdentifier(QString name);
    static TChatChannelIdentifierPtr create(const QString& name);
    QString getDisplayName() const override;
    EChatChannelKind getKind() const override;
};

class TLootChannelIdentifier final : public TChatChannelIdentifierBase
{
public:
    TLootChannelIdentifier();
    static TChatChannelIdentifierPtr create();
    QString getDisplayName() const override;
    EChatChannelKind getKind() const override;
};

} // namespace orvan::chat

Q_DECLARE_METATYPE(orvan::chat::TChatChannelIdentifierPtr)
Q_DECLARE_METATYPE(orvan::chat::TChatChannelIdentifierList)
