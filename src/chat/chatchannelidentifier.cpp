/*
 * Gives chat channels an identity that is compared by value. isEqual in the base class reads kind
 * and display name through the virtual getters, so the subclasses bring no comparison of their
 * own. Channels with a translated label store an empty name and look their text up; the others
 * show the name they were built with. The create factories return shared pointers to the base
 * class.
 */
#include "chat/chatchannelidentifier.h"

#include <utility>

namespace orvan::chat {

TChatChannelIdentifierBase::TChatChannelIdentifierBase(QString name)
    : m_Name(std::move(name))
{
}

TChatChannelIdentifierBase::~TChatChannelIdentifierBase() = default;

bool TChatChannelIdentifierBase::isEqual(const TChatChannelIdentifierBase& other) const
{
    const EChatChannelKind kind = getKind();
    // Kinds are compared first, so a conversation with a player Anna never equals an unopened
    // private channel that is also named Anna.
    if (kind != other.getKind())
        return false;
    switch (kind) {
    case EChatChannelKind::CHANNEL_LOCAL_CHAT:
    case EChatChannelKind::CHANNEL_SERVER_LOG:
    case EChatChannelKind::CHANNEL_NPC:
    case EChatChannelKind::CHANNEL_LOOT:
        // There is only one channel of each of these kinds.
        return true;
    case EChatChannelKind::CHANNEL_ID: {
        // The casts guard the access to the number, since the kind alone does not prove the class.
        // The help channel derives from the numbered class, so both casts succeed for it. If its
        // translated label is "Help", a server channel 7 named "Help" equals it and one named
        // "Support" does not.
        const auto* pThis = dynamic_cast<const TChannelIDChatChannelIdentifier*>(this);
        const auto* pOther = dynamic_cast<const TChannelIDChatChannelIdentifier*>(&other);
        // The display name tells the help channel from a server channel 7.
        return pThis != nullptr && pOther != nullptr && pThis->getChannelId() == pOther->getChannelId() &&
               getDisplayName() == other.getDisplayName();
    }
    case EChatChannelKind::CHANNEL_MESSAGE_TO:
    case EChatChannelKind::CHANNEL_OWN_PRIVATE_TO_OPEN:
        return getDisplayName() == other.getDisplayName();
    }
    // Reached only by a value outside the enumeration. As the switch has no default label, a
    // compiler can warn about a new enumerator without a case.
    return false;
}

TLocalChatChannelIdentifier::TLocalChatChannelIdentifier()
    : TChatChannelIdentifierBase(QString())
{
}

TChatChannelIdentifierPtr TLocalChatChannelIdentifier::create()
{
    return std::make_shared<TLocalChatChannelIdentifier>();
}

QString TLocalChatChannelIdentifier::getDisplayName() const
{
    // qtTrId returns the id itself when it finds no translation, so the label would then read
    // chat_channel_name_local_chat.
    return qtTrId("chat_channel_name_local_chat");
}

EChatChannelKind TLocalChatChannelIdentifier::getKind() const
{
    return EChatChannelKind::CHANNEL_LOCAL_CHAT;
}

TServerLogChannelIdentifier::TServerLogChannelIdentifier()
    : TChatChannelIdentifierBase(QString())
{
}

TChatChannelIdentifierPtr TServerLogChannelIdentifier::create()
{
    return std::make_shared<TServerLogChannelIdentifier>();
}

QString TServerLogChannelIdentifier::getDisplayName() const
{
    return qtTrId("chat_channel_name_server_log");
}

EChatChannelKind TServerLogChannelIdentifier::getKind() const
{
    return EChatChannelKind::CHANNEL_SERVER_LOG;
}

TNpcChatChannelIdentifier::TNpcChatChannelIdentifier()
    : TChatChannelIdentifierBase(QString())
{
}

TChatChannelIdentifierPtr TNpcChatChannelIdentifier::create()
{
    return std::make_shared<TNpcChatChannelIdentifier>();
}

QString TNpcChatChannelIdentifier::getDisplayName() const
{
    return qtTrId("chat_channel_name_npcs");
}

EChatChannelKind TNpcChatChannelIdentifier::getKind() const
{
    return EChatChannelKind::CHANNEL_NPC;
}

TChannelIDChatChannelIdentifier::TChannelIDChatChannelIdentifier(quint16 channelId, QString name)
    : TChatChannelIdentifierBase(std::move(name))
    , m_ChannelId(channelId)
{
}

TChatChannelIdentifierPtr TChannelIDChatChannelIdentifier::create(quint16 channelId, const QString& name)
{
    return std::make_shared<TChannelIDChatChannelIdentifier>(channelId, name);
}

QString TChannelIDChatChannelIdentifier::getDisplayName() const
{
    return getName();
}

EChatChannelKind TChannelIDChatChannelIdentifier::getKind() const
{
    return EChatChannelKind::CHANNEL_ID;
}

// The stored name stays empty and the kind is inherited as CHANNEL_ID, so isEqual has to compare
// display names rather than getName.
THelpChannelIdentifier::THelpChannelIdentifier()
    : TChannelIDChatChannelIdentifier(helpChannelId, QString())
{
}

// Hides the two-argument create of the base class, so no other number can be passed through this
// class.
TChatChannelIdentifierPtr THelpChannelIdentifier::create()
{
    return std::make_shared<THelpChannelIdentifier>();
}

QString THelpChannelIdentifier::getDisplayName() const
{
    return qtTrId("chat_channel_name_help");
}

TMessageToChatChannelIdentifier::TMessageToChatChannelIdentifier(QString playerName)
    : TChatChannelIdentifierBase(std::move(playerName))
{
}

TChatChannelIdentifierPtr TMessageToChatChannelIdentifier::create(const QString& playerName)
{
    return std::make_shared<TMessageToChatChannelIdentifier>(playerName);
}

QString TMessageToChatChannelIdentifier::getDisplayName() const
{
    return getName();
}

EChatChannelKind TMessageToChatChannelIdentifier::getKind() const
{
    return EChatChannelKind::CHANNEL_MESSAGE_TO;
}

TOwnPrivateChannelToOpenIdentifier::TOwnPrivateChannelToOpenIdentifier(QString name)
    : TChatChannelIdentifierBase(std::move(name))
{
}

// An identifier of kind CHANNEL_ID never equals this one, even under the same name, so a match by
// isEqual does not carry over once the channel has a number.
TChatChannelIdentifierPtr TOwnPrivateChannelToOpenIdentifier::create(const QString& name)
{
    return std::make_shared<TOwnPrivateChannelToOpenIdentifier>(name);
}

QString TOwnPrivateChannelToOpenIdentifier::getDisplayName() const
{
    return getName();
}

EChatChannelKind TOwnPrivateChannelToOpenIdentifier::getKind() const
{
    return EChatChannelKind::CHANNEL_OWN_PRIVATE_TO_OPEN;
}

// Two loot identifiers are equal under isEqual although they are distinct objects; comparing the
// pointers would tell them apart.
TLootChannelIdentifier::TLootChannelIdentifier()
    : TChatChannelIdentifierBase(QString())
{
}

TChatChannelIdentifierPtr TLootChannelIdentifier::create()
{
    return std::make_shared<TLootChannelIdentifier>();
}

QString TLootChannelIdentifier::getDisplayName() const
{
    return qtTrId("chat_channel_name_loot");
}

EChatChannelKind TLootChannelIdentifier::getKind() const
{
    return EChatChannelKind::CHANNEL_LOOT;
}

} // namespace orvan::chat
