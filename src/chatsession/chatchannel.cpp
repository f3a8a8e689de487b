/*
 * Holds the latest entries of one chat channel and announces changes by signals. Entries are
 * addressed by running ids instead of positions: the first id grows as old entries leave, so an id
 * keeps meaning the same entry. The tutorial marker refers to such an id and is dropped once its
 * entry is gone. Whoever removes entries must therefore advance the first id and then check the
 * marker.
 */
#include "chatsession/chatchannel.h"

#include "input/gameaction.h"

namespace orvan::chat {

// Runs its registrations once per process, however many channels are constructed, because the
// static is initialised only on the first call.
void registerChatChannelMetaTypes()
{
    // Queued connections and signal spies copy the arguments by these names.
    static const bool registered = [] {
        qRegisterMetaType<TChatEntryID>("orvan::chat::TChatEntryID");
        qRegisterMetaType<TChatChannelIdentifierPtr>("std::shared_ptr<orvan::chat::TChatChannelIdentifierBase>");
        qRegisterMetaType<TChatChannelIdentifierList>("orvan::chat::TChatChannelIdentifierList");
        qRegisterMetaType<std::shared_ptr<input::IGameAction>>("std::shared_ptr<orvan::input::IGameAction>");
        return true;
    }();
    Q_UNUSED(registered);
}

// The subscription is initialised from m_pIdentifier, as the parameter has been moved from by
// then. This needs m_pIdentifier to be declared before m_SubscribedToServerLog.
TChatChannel::TChatChannel(quint32 maximumBacklogLength, TChatChannelIdentifierPtr pIdentifier,
                           std::shared_ptr<IChatSoundService> pSoundService)
    : m_MaximumBacklogLength(maximumBacklogLength)
    , m_pIdentifier(std::move(pIdentifier))
    , m_pSoundService(std::move(pSoundService))
    , m_SubscribedToServerLog(m_pIdentifier && m_pIdentifier->getKind() == EChatChannelKind::CHANNEL_SERVER_LOG)
{
    registerChatChannelMetaTypes();
}

TChatChannel::~TChatChannel() = default;

TChatChannelIdentifierPtr TChatChannel::getIdentifier() const
{
    return m_pIdentifier;
}

void TChatChannel::setSoundService(std::shared_ptr<IChatSoundService> pSoundService)
{
    m_pSoundService = std::move(pSoundService);
}

// The sound is optional and starts before the entry is stored; without a service the entry is
// added silently.
void TChatChannel::addEntryWithSound(const TChatEntry& entry, EChatSound sound)
{
    if (m_pSoundService)
        m_pSoundService->playChatSound(sound, m_pIdentifier);
    addEntry(entry);
}

void TChatChannel::addEntry(const TChatEntry& entry)
{
    // Makes room before adding. With a maximum of 3 and ids 10 to 12, entry 10 leaves, the first
    // id becomes 11 and the new entry gets 13. The empty test keeps pop_front off an empty
    // backlog, so a maximum of 0 still holds one entry.
    if (!m_Backlog.empty() && m_Backlog.size() >= m_MaximumBacklogLength) {
        m_Backlog.pop_front();
        ++m_FirstEntryId;
        dropMarkerBeforeFirstEntry();
    }
    m_Backlog.push_back(entry);
    // Emitted after the entry is stored, so a listener can fetch it at once under the id before
    // the end of the range.
    emit idRangeChanged(m_FirstEntryId, getAfterLastEntryId());
    emit chatEntryAdded(m_pIdentifier);
}

void TChatChannel::removeOldestEntry()
{
    if (m_Backlog.empty())
        return;
    m_Backlog.pop_front();
    ++m_FirstEntryId;
    emit idRangeChanged(m_FirstEntryId, getAfterLastEntryId());
    dropMarkerBeforeFirstEntry();
}

void TChatChannel::clear()
{
    // Must precede the clearing, because the end id is computed from the backlog's size. With ids
    // 5 to 7 the first id becomes 8, and the next entry gets 8 instead of reusing an old id.
    m_FirstEntryId = getAfterLastEntryId();
    m_Backlog.clear();
    emit idRangeChanged(m_FirstEntryId, m_FirstEntryId);
    dropMarkerBeforeFirstEntry();
}

TChatEntry TChatChannel::getEntry(TChatEntryID id) const
{
    // Turns the id into a position: with first id 10, id 12 is position 2. Valid ids run from the
    // first id up to, but not including, the after-last id.
    return m_Backlog.at(id - m_FirstEntryId);
}

quint32 TChatChannel::getEntryCount() const
{
    return static_cast<quint32>(m_Backlog.size());
}

TChatEntryID TChatChannel::getFirstEntryId() const
{
    return m_FirstEntryId;
}

TChatEntryID TChatChannel::getAfterLastEntryId() const
{
    // The end is exclusive, so an empty channel has equal first and after-last ids.
    return m_FirstEntryId + static_cast<TChatEntryID>(m_Backlog.size());
}

bool TChatChannel::isClosed() const
{
    return m_Closed;
}

void TChatChannel::setClosed(bool closed)
{
    if (m_Closed == closed)
        return;
    m_Closed = closed;
    emit isClosedChanged();
}

bool TChatChannel::isActivatedOnOpen() const
{
    return m_ActivatedOnOpen;
}

void TChatChannel::setActivatedOnOpen(bool activated)
{
    m_ActivatedOnOpen = activated;
}

bool TChatChannel::isSubscribedToServerLog() const
{
    // The server log channel counts as subscribed whatever the stored flag says, so clearing the
    // flag does not change its answer.
    return m_SubscribedToServerLog || m_pIdentifier->getKind() == EChatChannelKind::CHANNEL_SERVER_LOG;
}

void TChatChannel::setSubscribedToServerLog(bool subscribed)
{
    if (m_SubscribedToServerLog == subscribed)
        return;
    m_SubscribedToServerLog = subscribed;
    emit serverLogSubscriptionChanged();
}

bool TChatChannel::isOwnChannel() const
{
    return m_OwnChannel;
}

void TChatChannel::setOwnChannel(bool own)
{
    m_OwnChannel = own;
}

bool TChatChannel::isShownAsSecondary() const
{
    return m_ShownAsSecondary;
}

void TChatChannel::setShownAsSecondary(bool secondary)
{
    m_ShownAsSecondary = secondary;
}

bool TChatChannel::isMuted() const
{
    return m_Muted;
}

void TChatChannel::setMuted(bool muted)
{
    m_Muted = muted;
}

bool TChatChannel::setKeywordTutorialMarker(tutorial::TTutorialMarkerID markerId, const QString& keyword)
{
    if (m_Backlog.empty())
        return false;
    // Looks for the keyword with its braces, as the raw text holds it: "trade" finds "{trade}" but
    // neither "trade" nor "{Trade}".
    const QString pattern = QStringLiteral("{%1}").arg(keyword);
    // The loop runs on after a hit, so the newest entry with the keyword gets the marker.
    for (std::size_t index = 0; index < m_Backlog.size(); ++index) {
        if (m_Backlog[index].text.contains(pattern, Qt::CaseSensitive)) {
            // A new object is made for each hit, so a marker handed out earlier by
            // getTutorialMarker is not altered.
            auto pMarker = std::make_shared<TKeywordGuiTutorialMarkerInfo>();
            pMarker->markerId = markerId;
            pMarker->keyword = keyword;
            // Stores the id, not the position, so the marker stays right when older entries are
            // removed.
            pMarker->entryId = m_FirstEntryId + static_cast<TChatEntryID>(index);
            m_pTutorialMarker = pMarker;
        }
    }
    if (!m_pTutorialMarker)
        return false;
    emit tutorialMarkerChanged();
    return true;
}

void TChatChannel::removeTutorialMarker()
{
    m_pTutorialMarker.reset();
    emit tutorialMarkerChanged();
}

std::shared_ptr<TKeywordGuiTutorialMarkerInfo> TChatChannel::getTutorialMarker() const
{
    return m_pTutorialMarker;
}

void TChatChannel::dropMarkerBeforeFirstEntry()
{
    // An id below the first one belongs to a removed entry; a marker on the first remaining entry
    // stays.
    if (m_pTutorialMarker && m_pTutorialMarker->entryId < m_FirstEntryId)
        removeTutorialMarker();
}

} // namespace orvan::chat
