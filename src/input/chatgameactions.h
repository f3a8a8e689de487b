// Carrier classes of the chat and text actions: channels, messages, the
// chat input line, ignore lists, status line and clipboard.
#pragma once

#include "input/gameaction.h"

#include <QColor>
#include <QString>

#include <QtGlobal>
#include <functional>

#include <memory>

namespace orvan::chat {
// Named only through shared_ptr here, so a declaration is enough. A file that creates an
// identifier, as the .cpp does, includes chat/chatchannelidentifier.h, because the conversion to
// this base needs the full type.
class TChatChannelIdentifierBase;
}

namespace orvan::input {

using TChatChannelIdentifierPtr = std::shared_ptr<chat::TChatChannelIdentifierBase>;

// Numbers 43, 45 and 47 to 54.
class TGameActionChatChannel : public IGameAction
{
public:
    // Stores the number as given, with no check against the list above, so the caller has to pass
    // one whose handler expects this class.
    TGameActionChatChannel(qint32 type, TChatChannelIdentifierPtr pChannel)
        : m_Type(type)
        , m_pChannel(std::move(pChannel))
    {
    }
    TGameActionChatChannel(EGameActionType type, TChatChannelIdentifierPtr pChannel)
        : TGameActionChatChannel(toNumber(type), std::move(pChannel))
    {
    }
    qint32 type() const override { return m_Type; }
    // Returns another shared owner, so the identifier stays alive for a caller that keeps it
    // longer than the action.
    TChatChannelIdentifierPtr getChannel() const { return m_pChannel; }

private:
    qint32 m_Type;
    TChatChannelIdentifierPtr m_pChannel;
};

// Opens the message-to-player channel of the named player.
class TGameActionOpenMessageToChatChannel : public TGameActionChatChannel
{
public:
    // Takes only the name; the identifier is built in the .cpp, which keeps the chat headers out
    // of this one.
    explicit TGameActionOpenMessageToChatChannel(const QString& playerName);
};

// A player invited to or excluded from the own private channel.
class TGameActionChatChannelModeration : public IGameAction
{
public:
    quint16 getChannelId() const { return m_ChannelId; }
    QString getPlayerName() const { return m_PlayerName; }

protected:
    // Protected because this class holds the data but settles no action number; the derived
    // classes add theirs through TFixedTypeGameAction.
    TGameActionChatChannelModeration(quint16 channelId, QString playerName)
        : m_ChannelId(channelId)
        , m_PlayerName(std::move(playerName))
    {
    }

private:
    quint16 m_ChannelId;
    QString m_PlayerName;
};

// The private-channel invitation derives from this class, so a successful cast to it does not tell
// the two apart; type() does.
class TGameActionInvitePlayerToChatChannel
    : public TFixedTypeGameAction<EGameActionType::InvitePlayerToChatChannel, TGameActionChatChannelModeration>
{
public:
    // The arguments pass through the template to TGameActionChatChannelModeration, its second
    // template argument, which stores them.
    TGameActionInvitePlayerToChatChannel(quint16 channelId, QString playerName)
        : TFixedTypeGameAction(channelId, std::move(playerName))
    {
    }
};

// Casts to TGameActionInvitePlayerToChatChannel.
class TGameActionInvitePlayerToPrivateChatChannel
    : public TFixedTypeGameAction<EGameActionType::InvitePlayerToPrivateChatChannel,
                                  TGameActionInvitePlayerToChatChannel>
{
public:
    using TFixedTypeGameAction::TFixedTypeGameAction;
};

// A sibling of the invitation, not a subclass: a cast to the invitation fails, while a cast to
// TGameActionChatChannelModeration works for both and gives the same channel id and player name.
class TGameActionExcludePlayerFromChatChannel
    : public TFixedTypeGameAction<EGameActionType::ExcludePlayerFromChatChannel, TGameActionChatChannelModeration>
{
public:
    TGameActionExcludePlayerFromChatChannel(quint16 channelId, QString playerName)
        : TFixedTypeGameAction(channelId, std::move(playerName))
    {
    }
};

// Numbers 56, 57, 83 and 84; the byte is the chat provider's.
class TGameActionVisibleChatChannel : public IGameAction
{
public:
    // Neither the number nor the byte is checked. Actions with different numbers share this class,
    // so a reader needs type() to know which one it holds.
    TGameActionVisibleChatChannel(qint32 type, quint8 value)
        : m_Type(type)
        , m_Value(value)
    {
    }
    TGameActionVisibleChatChannel(EGameActionType type, quint8 value)
        : TGameActionVisibleChatChannel(toNumber(type), value)
    {
    }
    qint32 type() const override { return m_Type; }
    quint8 getValue() const { return m_Value; }

private:
    qint32 m_Type;
    quint8 m_Value;
};

// Number 196 as made directly (a broadcast); the subclasses carry the
// addressing of the other kinds of message.
class TGameActionSendChatMessage : public gameactions::TGameActionSimple
{
public:
    // Delegates to the protected constructor, so a broadcast plays the send sound too, once per
    // object made. Initialising m_Text here directly would leave it silent.
    explicit TGameActionSendChatMessage(QString text)
        : TGameActionSendChatMessage(EGameActionType::SendChatMessage, std::move(text))
    {
    }
    QString getText() const { return m_Text; }
    // What plays the send sound; the interface's sound service sits above
    // the game actions and installs it.
    static void setSendSound(std::function<void()> playSound);

protected:
    // Making the action plays the send sound.
    TGameActionSendChatMessage(EGameActionType type, QString text);

private:
    // Hands out a reference to the one stored callback, so that setSendSound() can assign through
    // it and the constructor can read the same object.
    static std::function<void()>& sendSound();

    QString m_Text;
};

// The base constructor runs the sound callback before m_SpeechVolume is stored. The callback takes
// no arguments, so the volume has no influence on it.
class TGameActionSendChatMessageWithSpeechVolume : public TGameActionSendChatMessage
{
public:
    TGameActionSendChatMessageWithSpeechVolume(QString text, qint32 speechVolume)
        : TGameActionSendChatMessage(EGameActionType::SendChatMessageWithSpeechVolume, std::move(text))
        , m_SpeechVolume(speechVolume)
    {
    }
    qint32 getSpeechVolume() const { return m_SpeechVolume; }

private:
    qint32 m_SpeechVolume;
};

class TGameActionSendChatMessageWithChannelID : public TGameActionSendChatMessage
{
public:
    // The number is fixed here and the flag is kept as a plain byte, not a bool, so a reader gets
    // back the exact value given.
    TGameActionSendChatMessageWithChannelID(QString text, quint16 channelId, quint8 gamemasterFlag)
        : TGameActionSendChatMessage(EGameActionType::SendChatMessageWithChannelID, std::move(text))
        , m_ChannelId(channelId)
        , m_GamemasterFlag(gamemasterFlag)
    {
    }
    quint16 getChannelId() const { return m_ChannelId; }
    quint8 getGamemasterFlag() const { return m_GamemasterFlag; }

private:
    quint16 m_ChannelId;
    quint8 m_GamemasterFlag;
};

// Private-message kind 0 for a line addressed with asterisks, 1 (a
// gamemaster private message) for one addressed with at signs.
class TGameActionSendChatMessageWithRecipient : public TGameActionSendChatMessage
{
public:
    // Text, recipient and sender name are three neighbouring strings, and the compiler accepts
    // them in any order; keep to text first, then whom it goes to, then who sends it.
    TGameActionSendChatMessageWithRecipient(QString text, QString recipient, QString senderName, quint16 senderLevel,
                                            qint32 privateMessageKind)
        : TGameActionSendChatMessage(EGameActionType::SendChatMessageWithRecipient, std::move(text))
        , m_Recipient(std::move(recipient))
        , m_SenderName(std::move(senderName))
        , m_SenderLevel(senderLevel)
        , m_PrivateMessageKind(privateMessageKind)
    {
    }
    QString getRecipient() const { return m_Recipient; }
    QString getSenderName() const { return m_SenderName; }
    quint16 getSenderLevel() const { return m_SenderLevel; }
    qint32 getPrivateMessageKind() const { return m_PrivateMessageKind; }

private:
    QString m_Recipient;
    QString m_SenderName;
    quint16 m_SenderLevel;
    // Kept as a plain number and not checked against the two kinds named above.
    qint32 m_PrivateMessageKind;
};

// Holds the sender but no recipient, and is not derived from the recipient variant, so code that
// reads getRecipient() cannot be handed one of these.
class TGameActionSendChatMessageToNpc : public TGameActionSendChatMessage
{
public:
    TGameActionSendChatMessageToNpc(QString text, QString senderName, quint16 senderLevel)
        : TGameActionSendChatMessage(EGameActionType::SendChatMessageToNpc, std::move(text))
        , m_SenderName(std::move(senderName))
        , m_SenderLevel(senderLevel)
    {
    }
    QString getSenderName() const { return m_SenderName; }
    quint16 getSenderLevel() const { return m_SenderLevel; }

private:
    QString m_SenderName;
    quint16 m_SenderLevel;
};

class TGameActionSetCurrentChatChannelInputText
    : public TFixedTypeGameAction<EGameActionType::SetCurrentChatChannelInputText>
{
public:
    // Both flags are bytes next to each other, so swapping them compiles without complaint:
    // automatic sending comes first, the spell flag second.
    TGameActionSetCurrentChatChannelInputText(QString text, quint8 sendAutomatically, quint8 spell)
        : m_Text(std::move(text))
        , m_SendAutomatically(sendAutomatically)
        , m_Spell(spell)
    {
    }
    QString getText() const { return m_Text; }
    quint8 getSendAutomatically() const { return m_SendAutomatically; }
    quint8 getSpell() const { return m_Spell; }

private:
    QString m_Text;
    quint8 m_SendAutomatically;
    quint8 m_Spell;
};

// Each number gives a separate instantiation, and these have no common TNameGameAction base. A
// handler therefore casts to the concrete class, for instance TGameActionIgnoreName, to reach
// getName().
template <EGameActionType Type>
class TNameGameAction : public TFixedTypeGameAction<Type>
{
public:
    // Explicit, so a bare QString is never turned into an action by accident.
    explicit TNameGameAction(QString name)
        : m_Name(std::move(name))
    {
    }
    QString getName() const { return m_Name; }

private:
    QString m_Name;
};

// Inherits the constructor that takes a name. The named class adds no data; it gives handlers a
// type to cast to.
class TGameActionIgnoreName : public TNameGameAction<EGameActionType::IgnoreName>
{
public:
    using TNameGameAction::TNameGameAction;
};

class TGameActionUnignoreName : public TNameGameAction<EGameActionType::UnignoreName>
{
public:
    using TNameGameAction::TNameGameAction;
};

class TGameActionRecentlyTraded : public TNameGameAction<EGameActionType::RecentlyTraded>
{
public:
    using TNameGameAction::TNameGameAction;
};

// Has no members of its own, so its number is the whole message.
class TGameActionGetGuildMessage : public TNumberOnlyGameAction<EGameActionType::GetGuildMessage>
{};

class TGameActionCloseCurrentChatChannel : public TNumberOnlyGameAction<EGameActionType::CloseCurrentChatChannel>
{};

class TGameActionToggleServerLogSubscriptionInCurrentChatChannel
    : public TNumberOnlyGameAction<EGameActionType::ToggleServerLogSubscriptionInCurrentChatChannel>
{};

class TGameActionDisplayNextChatChannelTab : public TNumberOnlyGameAction<EGameActionType::DisplayNextChatChannelTab>
{};

class TGameActionDisplayPreviousChatChannelTab
    : public TNumberOnlyGameAction<EGameActionType::DisplayPreviousChatChannelTab>
{};

// Leaves out the template's second argument and so gets its default base; there is no payload to
// read.
class TGameActionGetChatChannelList : public TFixedTypeGameAction<EGameActionType::GetChatChannelList>
{};

// 156 a system chat message, 157 a message below the middle of the world view.
class TGameActionAddTextMessage : public gameactions::TGameActionSimple
{
public:
    // One class serves both places of display, so the number comes from the caller and a handler
    // must look at type() to learn where the text goes.
    TGameActionAddTextMessage(EGameActionType type, QString text, const QColor& color)
        : TGameActionSimple(type)
        , m_Text(std::move(text))
        , m_Color(color)
    {
    }
    QString getText() const { return m_Text; }
    QColor getColor() const { return m_Color; }

private:
    QString m_Text;
    QColor m_Color;
};

// Holds the same text and colour as TGameActionAddTextMessage but is unrelated to it by
// inheritance, so a cast from one to the other fails.
class TGameActionSetStatusLine : public TFixedTypeGameAction<EGameActionType::SetStatusLine>
{
public:
    TGameActionSetStatusLine(QString text, const QColor& color)
        : m_Text(std::move(text))
        , m_Color(color)
    {
    }
    QString getText() const { return m_Text; }
    QColor getColor() const { return m_Color; }

private:
    QString m_Text;
    QColor m_Color;
};

// Number 141; the subclasses store their own numbers here.
class TGameActionCopyTextToClipboard : public IGameAction
{
public:
    // The public way in can only produce the plain copy number; a different number needs a
    // subclass that calls the protected constructor.
    explicit TGameActionCopyTextToClipboard(QString text)
        : TGameActionCopyTextToClipboard(EGameActionType::CopyTextToClipboard, std::move(text))
    {
    }
    qint32 type() const override { return m_Type; }
    QString getText() const { return m_Text; }

protected:
    // Protected, so that outside code cannot give this class an arbitrary number. That matters
    // because the clipboard handler decides by the number whether a text is checked for links.
    TGameActionCopyTextToClipboard(EGameActionType type, QString text)
        : m_Type(toNumber(type))
        , m_Text(std::move(text))
    {
    }

private:
    // Stored per object instead of fixed by a template, which lets the copy actions share one base
    // that a single dynamic cast reaches.
    qint32 m_Type;
    QString m_Text;
};

// Fixes the number but, unlike TNameGameAction, sits below an ordinary class, so each
// instantiation still casts to TGameActionCopyTextToClipboard and offers getText().
template <EGameActionType Type>
class TCopyTextGameAction : public TGameActionCopyTextToClipboard
{
public:
    explicit TCopyTextGameAction(QString text)
        : TGameActionCopyTextToClipboard(Type, std::move(text))
    {
    }
};

// The clipboard handler copies this one without looking for links, so it suits only text that
// needs no question.
class TGameActionCopyTrustedTextToClipboard : public TCopyTextGameAction<EGameActionType::CopyTrustedTextToClipboard>
{
public:
    using TCopyTextGameAction::TCopyTextGameAction;
};

// Takes the same route as the plain copy: searched for links while the warning option is on.
class TGameActionCopyChatEntryToClipboard : public TCopyTextGameAction<EGameActionType::CopyChatEntryToClipboard>
{
public:
    using TCopyTextGameAction::TCopyTextGameAction;
};

// Copied at once by the clipboard handler, like the trusted text.
class TGameActionCopyCreatureNameToClipboard : public TCopyTextGameAction<EGameActionType::CopyCreatureNameToClipboard>
{
public:
    using TCopyTextGameAction::TCopyTextGameAction;
};

// Published by the clipboard handler in place of the copy, carrying the text to be confirmed. The
// handler ignores this number itself, so an action routed back to it does not start a loop.
class TGameActionRequestConformationForCopyingTextToClipboard
    : public TCopyTextGameAction<EGameActionType::RequestConformationForCopyingTextToClipboard>
{
public:
    using TCopyTextGameAction::TCopyTextGameAction;
};

class TGameActionSelectAllText : public TNumberOnlyGameAction<EGameActionType::SelectAllText>
{};

// Carries no text, so whoever handles it has to find the selection itself.
class TGameActionRequestCopySelectedTextToClipboard
    : public TNumberOnlyGameAction<EGameActionType::RequestCopySelectedTextToClipboard>
{};

// Does not say which message is meant; the handler determines the oldest one.
class TGameActionClearOldestMessageFromMapwindow
    : public TNumberOnlyGameAction<EGameActionType::ClearOldestMessageFromMapwindow>
{};

} // namespace orvan::input
