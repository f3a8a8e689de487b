/*
 * Keeps the session's chat channels in one list and turns each incoming line into an entry for one
 * or more of them. The add methods find their target in the list, use the remembered local-chat or
 * loot channel, or fan out to the channels subscribed to the server log. New channels come from
 * getOrOpenChannel alone, which also sets up the loot shortcut and the signal relay; removeChannel
 * undoes both. A channel the server closed stays listed: findOpenChannelById skips it, findChannel
 * still returns it. The player's own name decides whether channel and private lines arrive with a
 * sound.
 */
#include "chatsession/chatchannelstorage.h"

#include "chatsession/clientchatentryfactory.h"
#include "creatures/creature.h"

#include <algorithm>

namespace orvan::chat {

namespace {

// Light grey, 240 of 255 in each component, for the participants line that openServerChannel
// writes itself; other lines bring their colour along.
const QColor plainLineColor(0xF0, 0xF0, 0xF0);

// Gives null for an empty identifier, for one of another kind and for one whose class does not
// match its kind, so callers need a single null test. The pointer is borrowed and lives as long as
// the identifier.
const TChannelIDChatChannelIdentifier* asChannelId(const TChatChannelIdentifierPtr& pIdentifier)
{
    if (!pIdentifier || pIdentifier->getKind() != EChatChannelKind::CHANNEL_ID)
        return nullptr;
    return dynamic_cast<const TChannelIDChatChannelIdentifier*>(pIdentifier.get());
}

// Level 0 selects the entry form without level, trade flag and statement id. With speakerLevel 0
// and statementId 55 the entry carries speaker and text but not the 55; with level 20 all of them
// are kept.
TChatEntry statementOrSpeaker(const QDateTime& time, const QColor& color, const QString& text,
                              const QString& speakerName, quint16 speakerLevel, bool recentlyTraded,
                              quint32 statementId)
{
    if (speakerLevel == 0)
        return TChatEntry(time, color, speakerName, text);
    return TChatEntry(time, color, speakerName, speakerLevel, recentlyTraded, text, statementId);
}

} // namespace

// The two permanent channels are opened last because getOrOpenChannel reads the backlog length and
// the sound service. Local chat comes first, so it heads the list and the server log follows. The
// signals sent meanwhile reach no outside receiver, as nobody can have connected yet.
TChatChannelStorage::TChatChannelStorage(quint32 maximumBacklogLength,
                                         std::shared_ptr<TClientChatEntryFactory> pEntryFactory,
                                         std::shared_ptr<IChatSoundService> pSoundService)
    : m_MaximumBacklogLength(maximumBacklogLength)
    , m_pEntryFactory(std::move(pEntryFactory))
    , m_pSoundService(std::move(pSoundService))
{
    m_pLocalChatChannel = getOrOpenChannel(TLocalChatChannelIdentifier::create(), true);
    m_pServerLogChannel = getOrOpenChannel(TServerLogChannelIdentifier::create(), true);
}

TChatChannelStorage::~TChatChannelStorage() = default;

// The server-log channel counts as subscribed whatever its flag says and removeChannel refuses to
// drop it, so an entry passed here lands in at least one channel. The closed flag is not looked
// at.
void TChatChannelStorage::addToSubscribers(const TChatEntry& entry)
{
    // A copy: adding a line may not change the list, but a view reacting to
    // a signal might.
    const auto channels = m_Channels;
    for (const auto& pChannel : channels)
        if (pChannel->isSubscribedToServerLog())
            pChannel->addEntry(entry);
}

bool TChatChannelStorage::isOwnName(const QString& speakerName) const
{
    // m_OwnName is already in lower case, so only the speaker's side is converted: "ANN" matches a
    // stored "ann". Until the player's creature is known the name is empty and no speaker counts
    // as the player, not even an empty one.
    return !m_OwnName.isEmpty() && speakerName.toLower() == m_OwnName;
}

void TChatChannelStorage::addServerLogEntry(const QDateTime& time, const QColor& color, const QString& text)
{
    addToSubscribers(TChatEntry(EChatEntryKind::ENTRY_PLAIN, time, color, text));
}

void TChatChannelStorage::addLootEntry(const QDateTime& time, const QColor& color, const QString& text)
{
    const TChatEntry entry(EChatEntryKind::ENTRY_LOOT, time, color, text);
    // An open loot channel takes the line for itself; the server-log subscribers see loot only
    // while there is none.
    if (m_pLootChannel)
        m_pLootChannel->addEntry(entry);
    else
        addToSubscribers(entry);
}

void TChatChannelStorage::addLocalChatEntry(const QDateTime& time, const QColor& color, const QString& text,
                                            const QString& speakerName, quint16 speakerLevel, bool recentlyTraded,
                                            quint32 statementId)
{
    m_pLocalChatChannel->addEntry(
        statementOrSpeaker(time, color, text, speakerName, speakerLevel, recentlyTraded, statementId));
}

void TChatChannelStorage::addNpcEntry(const QDateTime& time, const QColor& color, const QString& text,
                                      const QString& speakerName)
{
    // The first line of a conversation creates the channel. With later lines getOrOpenChannel
    // finds it listed and emits chatChannelReopend again before the entry is added.
    const auto pChannel = getOrOpenChannel(TNpcChatChannelIdentifier::create(), true);
    pChannel->addEntryWithSound(TChatEntry(time, color, speakerName, text), EChatSound::CHAT_MESSAGE_ARRIVED);
}

void TChatChannelStorage::addOwnNpcEntry(const QDateTime& time, const QColor& color, const QString& text,
                                         const QString& speakerName, quint16 speakerLevel)
{
    const auto pChannel = getOrOpenChannel(TNpcChatChannelIdentifier::create(), true);
    // The player's own line is added without a sound. It has no trade flag and carries statement
    // id 0.
    pChannel->addEntry(TChatEntry(time, color, speakerName, speakerLevel, false, text, 0));
}

void TChatChannelStorage::addChannelEntry(const QDateTime& time, const QColor& color, quint16 channelId,
                                          const QString& text, const QString& speakerName, quint16 speakerLevel,
                                          bool recentlyTraded, quint32 statementId)
{
    // Without an open channel of this number the line is dropped; it does not fall back to the
    // server log as addChannelOrServerLogEntry does.
    const auto pChannel = findOpenChannelById(channelId);
    if (!pChannel)
        return;
    const TChatEntry entry(time, color, speakerName, speakerLevel, recentlyTraded, text, statementId);
    // The player's own lines come back through here too and must not trigger the arrival sound.
    if (isOwnName(speakerName))
        pChannel->addEntry(entry);
    else
        pChannel->addEntryWithSound(entry, EChatSound::CHAT_MESSAGE_ARRIVED);
}

void TChatChannelStorage::addChannelOrServerLogEntry(const QDateTime& time, const QColor& color, quint16 channelId,
                                                     const QString& text)
{
    const TChatEntry entry(EChatEntryKind::ENTRY_PLAIN, time, color, text);
    if (const auto pChannel = findOpenChannelById(channelId))
        pChannel->addEntry(entry);
    else
        addToSubscribers(entry);
}

void TChatChannelStorage::addChannelEntryIfOpen(const QDateTime& time, const QColor& color, quint16 channelId,
                                                const QString& text)
{
    if (const auto pChannel = findOpenChannelById(channelId))
        pChannel->addEntry(TChatEntry(EChatEntryKind::ENTRY_PLAIN, time, color, text));
}

void TChatChannelStorage::addPrivateEntry(const QDateTime& time, const QColor& color, const QString& partnerName,
                                          const QString& text, const QString& speakerName, quint16 speakerLevel,
                                          bool recentlyTraded, quint32 statementId)
{
    // The conversation is looked up by partner, not by speaker: for a line the player sends, the
    // partner is the recipient while the speaker is the player. It is not opened here; without one
    // the line goes to local chat.
    auto pTarget = findChannel(TMessageToChatChannelIdentifier::create(partnerName));
    EChatSound sound = EChatSound::CHAT_MESSAGE_ARRIVED;
    if (!pTarget) {
        pTarget = m_pLocalChatChannel;
        // The fallback has its own sound, so a private message landing in local chat can be told
        // from one landing in its conversation.
        sound = EChatSound::PRIVATE_MESSAGE_IN_LOCAL_CHAT;
    }
    const TChatEntry entry(time, color, speakerName, speakerLevel, recentlyTraded, text, statementId);
    if (isOwnName(speakerName))
        pTarget->addEntry(entry);
    else
        pTarget->addEntryWithSound(entry, sound);
}

void TChatChannelStorage::addServerLogStatementEntry(const QDateTime& time, const QColor& color, const QString& text,
                                                     const QString& speakerName, quint16 speakerLevel,
                                                     bool recentlyTraded, quint32 statementId)
{
    addToSubscribers(TChatEntry(time, color, speakerName, speakerLevel, recentlyTraded, text, statementId));
}

void TChatChannelStorage::setSoundService(std::shared_ptr<IChatSoundService> pSoundService)
{
    // Stored as well as passed on, since channels created later take the service from this member.
    m_pSoundService = std::move(pSoundService);
    for (const auto& pChannel : m_Channels)
        pChannel->setSoundService(m_pSoundService);
}

// pIdentifier must not be empty: the lookup tolerates that, but the kind is read from it
// afterwards. For a listed channel activate is not used, and the channel keeps the identifier it
// was created with.
std::shared_ptr<TChatChannel> TChatChannelStorage::getOrOpenChannel(const TChatChannelIdentifierPtr& pIdentifier,
                                                                    bool activate)
{
    if (auto pFound = findChannel(pIdentifier)) {
        // Cleared before the signal, so its receivers already see an open channel. The signal
        // follows even when the channel was not closed.
        if (pFound->isClosed())
            pFound->setClosed(false);
        emit chatChannelReopend(pIdentifier);
        if (pIdentifier->getKind() == EChatChannelKind::CHANNEL_MESSAGE_TO)
            pFound->setActivatedOnOpen(true);
        return pFound;
    }
    auto pChannel = std::make_shared<TChatChannel>(m_MaximumBacklogLength, pIdentifier, m_pSoundService);
    pChannel->setActivatedOnOpen(activate);
    // The introduction goes in before the relay is connected, so it raises no
    // entryAddedToChatChannel; views find it in the backlog when they hear of the new channel.
    // Channel 7 gets the help text, advertising channels theirs, other numbers start empty. The
    // entry factory must be set for the first two.
    if (const auto* pChannelId = asChannelId(pIdentifier)) {
        if (pChannelId->getChannelId() == 7)
            pChannel->addEntry(m_pEntryFactory->makeHelpChannelIntroductionEntry());
        else if (isAdvertisingChannelId(pChannelId->getChannelId()))
            pChannel->addEntry(m_pEntryFactory->makeAdvertisingChannelIntroductionEntry());
    }
    if (pIdentifier->getKind() == EChatChannelKind::CHANNEL_LOOT)
        m_pLootChannel = pChannel;
    // Listed before newChatChannelOpened is emitted, so that a receiver calling findChannel with
    // the identifier gets this channel.
    m_Channels.push_back(pChannel);
    // Signal to signal: views can follow new entries of all channels at the storage instead of
    // connecting to each one.
    connect(pChannel.get(), &TChatChannel::chatEntryAdded, this, &TChatChannelStorage::entryAddedToChatChannel);
    emit newChatChannelOpened(pIdentifier);
    return pChannel;
}

void TChatChannelStorage::openServerChannel(quint16 channelId, const QString& channelName, bool ownChannel,
                                            const QStringList& participants, const QStringList& /*secondNames*/,
                                            const QDateTime& time)
{
    const auto pChannel = getOrOpenChannel(TChannelIDChatChannelIdentifier::create(channelId, channelName), true);
    pChannel->setOwnChannel(ownChannel);
    // The names end up in one line, for example "A, B" for two participants; an empty list adds no
    // line. A reopened channel gets a new line below its old backlog.
    if (!participants.isEmpty())
        pChannel->addEntry(
            TChatEntry(EChatEntryKind::ENTRY_PLAIN, time, plainLineColor,
                       qtTrId("chat_channel_participants").arg(participants.join(QStringLiteral(", ")))));
}

void TChatChannelStorage::openPrivateConversation(const QString& playerName, bool activate)
{
    getOrOpenChannel(TMessageToChatChannelIdentifier::create(playerName), activate);
}

void TChatChannelStorage::closeChannelByServer(quint16 channelId)
{
    const auto pChannel = findOpenChannelById(channelId);
    if (!pChannel)
        return;
    // The notice is added while the channel is still open, then the flag is set. The channel stays
    // listed with its backlog, and a second close for the same number finds nothing open and does
    // nothing.
    pChannel->addEntry(isTeamFinderChannelId(channelId) ? m_pEntryFactory->makeTeamFinderChannelClosedEntry()
                                                        : m_pEntryFactory->makeChannelClosedEntry());
    pChannel->setClosed(true);
}

void TChatChannelStorage::clearAllChannels()
{
    // Only the backlogs are emptied; the channels, their flags and their order stay.
    for (const auto& pChannel : m_Channels)
        pChannel->clear();
}

void TChatChannelStorage::removeChannel(const TChatChannelIdentifierPtr& pIdentifier)
{
    if (!pIdentifier)
        return;
    const EChatChannelKind kind = pIdentifier->getKind();
    // Both are held in members that are used without a null test, so they have to exist as long as
    // the storage.
    if (kind == EChatChannelKind::CHANNEL_LOCAL_CHAT || kind == EChatChannelKind::CHANNEL_SERVER_LOG)
        return;
    for (auto it = m_Channels.begin(); it != m_Channels.end(); ++it) {
        if (!(*it)->getIdentifier()->isEqual(*pIdentifier))
            continue;
        // An own reference keeps the channel alive through the erase below, even if the list held
        // the last one, so that it can still be disconnected.
        const auto pChannel = *it;
        // Sent while the channel is still listed, so receivers can look it up one last time.
        emit chatChannelRemoved(pChannel->getIdentifier());
        if (kind == EChatChannelKind::CHANNEL_LOOT)
            m_pLootChannel.reset();
        // The signal's receivers may have changed the list: erase by value.
        m_Channels.erase(std::remove(m_Channels.begin(), m_Channels.end(), pChannel), m_Channels.end());
        // Someone else may still hold the channel; its later entries must no longer be relayed as
        // belonging to the storage.
        disconnect(pChannel.get(), nullptr, this, nullptr);
        // The erase has invalidated the iterator, so the loop must not go on.
        return;
    }
}

quint32 TChatChannelStorage::getChannelCount() const
{
    return static_cast<quint32>(m_Channels.size());
}

std::shared_ptr<TChatChannel> TChatChannelStorage::findChannel(const TChatChannelIdentifierPtr& pIdentifier) const
{
    if (!pIdentifier)
        return nullptr;
    // Closed channels are returned too. That is how getOrOpenChannel revives one instead of
    // listing a second with an equal identifier.
    for (const auto& pChannel : m_Channels)
        if (pChannel->getIdentifier()->isEqual(*pIdentifier))
            return pChannel;
    return nullptr;
}

bool TChatChannelStorage::isChannelMuted(const TChatChannelIdentifierBase& identifier) const
{
    for (const auto& pChannel : m_Channels)
        if (pChannel->getIdentifier()->isEqual(identifier))
            return pChannel->isMuted();
    return false;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::findOpenChannelById(quint16 channelId) const
{
    for (const auto& pChannel : m_Channels) {
        const auto* pChannelId = asChannelId(pChannel->getIdentifier());
        if (pChannelId != nullptr && pChannelId->getChannelId() == channelId && !pChannel->isClosed())
            return pChannel;
    }
    return nullptr;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::getLocalChatChannel() const
{
    return m_pLocalChatChannel;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::getServerLogChannel() const
{
    return m_pServerLogChannel;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::getLootChannel() const
{
    return m_pLootChannel;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::findOwnPrivateChannel() const
{
    for (const auto& pChannel : m_Channels) {
        const auto* pChannelId = asChannelId(pChannel->getIdentifier());
        // A channel the server closed stays listed; an open one further on is
        // the one the player can still invite to.
        if (pChannelId != nullptr && pChannel->isOwnChannel() && !pChannel->isClosed() &&
            isPrivateChannelId(pChannelId->getChannelId()))
            return pChannel;
    }
    return nullptr;
}

TChatChannelIdentifierList TChatChannelStorage::getChannelIdentifiers() const
{
    TChatChannelIdentifierList identifiers;
    identifiers.reserve(m_Channels.size());
    for (const auto& pChannel : m_Channels)
        identifiers.push_back(pChannel->getIdentifier());
    return identifiers;
}

void TChatChannelStorage::setNpcKeywordTutorialMarker(tutorial::TTutorialMarkerID markerId, const QString& keyword)
{
    // Looks the channel up without opening it: with no NPC conversation listed, the marker request
    // has no effect.
    if (const auto pChannel = findChannel(TNpcChatChannelIdentifier::create()))
        pChannel->setKeywordTutorialMarker(markerId, keyword);
}

void TChatChannelStorage::removeAllTutorialMarkers()
{
    for (const auto& pChannel : m_Channels)
        pChannel->removeTutorialMarker();
}

void TChatChannelStorage::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<orvan::creatures::TCreature> pPlayer)
{
    // An expired pointer leaves the earlier name in place. The name is stored in lower case
    // because isOwnName compares it that way.
    if (const auto pCreature = pPlayer.lock())
        m_OwnName = pCreature->displayName().toLower();
}

} // namespace orvan::chat
