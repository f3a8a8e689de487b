// Every chat channel of a game session in opening order: creates channels on
// demand, routes each new line to its channel (or to the channels that
// listen to the server log when it has none), reopens and removes channels,
// and tells the chat views through four signals.
#pragma once

#include "chat/chatchannelidentifier.h"
#include "chat/chatentry.h"
#include "chatsession/chatchannel.h"
#include "chatsession/chatsound.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

namespace orvan::creatures {
class TCreature;
}

namespace orvan::chat {

class TClientChatEntryFactory;

// Local chat and server log exist from construction on and are never removed. Another channel is
// listed until removeChannel is called for it; being closed by the server does not take it out.
// Channels are handed out as shared pointers, so a caller may hold one that is no longer listed.
class TChatChannelStorage : public QObject
{
    Q_OBJECT

public:
    // Opens the local-chat and server-log channels. pSoundService may be
    // empty.
    TChatChannelStorage(quint32 maximumBacklogLength, std::shared_ptr<TClientChatEntryFactory> pEntryFactory,
                        std::shared_ptr<IChatSoundService> pSoundService = nullptr);
    ~TChatChannelStorage() override;

    virtual void addServerLogEntry(const QDateTime& time, const QColor& color, const QString& text);
    // Goes to the loot channel if there is one, otherwise to the server-log subscribers.
    virtual void addLootEntry(const QDateTime& time, const QColor& color, const QString& text);
    // speakerLevel 0 means a speaker without level; recentlyTraded and statementId are then
    // ignored.
    virtual void addLocalChatEntry(const QDateTime& time, const QColor& color, const QString& text,
                                   const QString& speakerName, quint16 speakerLevel, bool recentlyTraded,
                                   quint32 statementId);
    // Opens the NPC channel when needed and plays the arrival sound; addOwnNpcEntry does the same
    // silently.
    virtual void addNpcEntry(const QDateTime& time, const QColor& color, const QString& text,
                             const QString& speakerName);
    virtual void addOwnNpcEntry(const QDateTime& time, const QColor& color, const QString& text,
                                const QString& speakerName, quint16 speakerLevel);
    // Dropped when no open channel has this number.
    virtual void addChannelEntry(const QDateTime& time, const QColor& color, quint16 channelId, const QString& text,
                                 const QString& speakerName, quint16 speakerLevel, bool recentlyTraded,
                                 quint32 statementId);
    // Falls back to the server-log subscribers when the channel is not open, whereas
    // addChannelEntryIfOpen drops the line.
    virtual void addChannelOrServerLogEntry(const QDateTime& time, const QColor& color, quint16 channelId,
                                            const QString& text);
    virtual void addChannelEntryIfOpen(const QDateTime& time, const QColor& color, quint16 channelId,
                                       const QString& text);
    // partnerName selects the conversation, speakerName is shown as the author; they differ when
    // the player is the one writing.
    virtual void addPrivateEntry(const QDateTime& time, const QColor& color, const QString& partnerName,
                                 const QString& text, const QString& speakerName, quint16 speakerLevel,
                                 bool recentlyTraded, quint32 statementId);
    virtual void addServerLogStatementEntry(const QDateTime& time, const QColor& color, const QString& text,
                                            const QString& speakerName, quint16 speakerLevel, bool recentlyTraded,
                                            quint32 statementId);
    // The sound of new lines for every channel, open and to come; empty:
    // lines arrive silently.
    virtual void setSoundService(std::shared_ptr<IChatSoundService> pSoundService);
    // Never returns null. activate applies to a newly created channel only; a listed one is
    // reopened and reported through chatChannelReopend.
    virtual std::shared_ptr<TChatChannel> getOrOpenChannel(const TChatChannelIdentifierPtr& pIdentifier, bool activate);
    // secondNames is accepted but not used.
    virtual void openServerChannel(quint16 channelId, const QString& channelName, bool ownChannel,
                                   const QStringList& participants, const QStringList& secondNames,
                                   const QDateTime& time);
    virtual void openPrivateConversation(const QString& playerName, bool activate);
    // Adds a closing notice and marks the channel closed, but keeps it listed so its lines can
    // still be read.
    virtual void closeChannelByServer(quint16 channelId);
    virtual void clearAllChannels();
    // Ignores an empty identifier, one that is not listed, and the local-chat and server-log
    // channels.
    virtual void removeChannel(const TChatChannelIdentifierPtr& pIdentifier);
    virtual quint32 getChannelCount() const;
    // Finds closed channels as well; null when none matches or the identifier is empty.
    virtual std::shared_ptr<TChatChannel> findChannel(const TChatChannelIdentifierPtr& pIdentifier) const;
    virtual std::shared_ptr<TChatChannel> findOpenChannelById(quint16 channelId) const;
    virtual std::shared_ptr<TChatChannel> getLocalChatChannel() const;
    virtual std::shared_ptr<TChatChannel> getServerLogChannel() const;
    // Null while no loot channel is open.
    virtual std::shared_ptr<TChatChannel> getLootChannel() const;
    // The first open private channel owned by the player, or null.
    virtual std::shared_ptr<TChatChannel> findOwnPrivateChannel() const;
    virtual TChatChannelIdentifierList getChannelIdentifiers() const;
    virtual void setNpcKeywordTutorialMarker(tutorial::TTutorialMarkerID markerId, const QString& keyword);
    virtual void removeAllTutorialMarkers();

public slots:
    // Call this whenever the player's creature is set; until then the player's own channel and
    // private lines sound like those of others.
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<orvan::creatures::TCreature> pPlayer);

signals:
    // The channel is already listed when this is sent.
    void newChatChannelOpened(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier);
    // Also sent when getOrOpenChannel is asked for a channel that was open all along.
    void chatChannelReopend(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier);
    // Sent just before the channel leaves the list.
    void chatChannelRemoved(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier);
    void entryAddedToChatChannel(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier);

private:
    void addToSubscribers(const TChatEntry& entry);
    bool isOwnName(const QString& speakerName) const;

    const quint32 m_MaximumBacklogLength;
    std::shared_ptr<TClientChatEntryFactory> m_pEntryFactory;
    std::shared_ptr<IChatSoundService> m_pSoundService;
    // These two are set in the constructor and never reset, so they are used without a null test.
    std::shared_ptr<TChatChannel> m_pLocalChatChannel;
    std::shared_ptr<TChatChannel> m_pServerLogChannel;
    // A second reference to a channel that is also in m_Channels; set when it is created, reset
    // when it is removed.
    std::shared_ptr<TChatChannel> m_pLootChannel;
    // In order of opening, closed channels included, with no two equal identifiers.
    std::vector<std::shared_ptr<TChatChannel>> m_Channels;
    // Lower case; empty until the player's creature is known.
    QString m_OwnName;
};

} // namespace orvan::chat
