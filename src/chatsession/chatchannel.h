// One open chat channel: its identifier, a bounded backlog of entries
// numbered consecutively, its presentation flags and at most one tutorial
// marker on a keyword of one entry. The channel storage creates and owns
// channels; views read entries by id and follow the signals.
#pragma once

#include "chat/chatchannelidentifier.h"
#include "chat/chatentry.h"
#include "chatsession/chatsound.h"
#include "input/tutorialmarkerid.h"

#include <QObject>

#include <deque>
#include <memory>

namespace orvan::chat {

struct TKeywordGuiTutorialMarkerInfo
{
    tutorial::TTutorialMarkerID markerId = 0;
    QString keyword;
    TChatEntryID entryId = 0;
};

// Registers the types of the chat signals' arguments; every channel does it.
void registerChatChannelMetaTypes();

class TChatChannel : public QObject
{
    Q_OBJECT

public:
    // pSoundService may be empty: then lines arrive silently.
    TChatChannel(quint32 maximumBacklogLength, TChatChannelIdentifierPtr pIdentifier,
                 std::shared_ptr<IChatSoundService> pSoundService = nullptr);
    ~TChatChannel() override;

    virtual TChatChannelIdentifierPtr getIdentifier() const;
    // Empty: lines arrive silently.
    virtual void setSoundService(std::shared_ptr<IChatSoundService> pSoundService);
    virtual void addEntryWithSound(const TChatEntry& entry, EChatSound sound);
    virtual void addEntry(const TChatEntry& entry);
    virtual void removeOldestEntry();
    virtual void clear();
    // id must lie in [first id, after-last id).
    virtual TChatEntry getEntry(TChatEntryID id) const;
    virtual quint32 getEntryCount() const;
    virtual TChatEntryID getFirstEntryId() const;
    virtual TChatEntryID getAfterLastEntryId() const;
    virtual bool isClosed() const;
    virtual void setClosed(bool closed);
    virtual bool isActivatedOnOpen() const;
    virtual void setActivatedOnOpen(bool activated);
    // The server-log channel is always subscribed, whatever its flag says.
    virtual bool isSubscribedToServerLog() const;
    virtual void setSubscribedToServerLog(bool subscribed);
    virtual bool isOwnChannel() const;
    virtual void setOwnChannel(bool own);
    virtual bool isShownAsSecondary() const;
    virtual void setShownAsSecondary(bool secondary);
    virtual bool isMuted() const;
    virtual void setMuted(bool muted);
    // Marks the newest entry that shows "{keyword}"; false when no marker
    // exists afterwards.
    virtual bool setKeywordTutorialMarker(tutorial::TTutorialMarkerID markerId, const QString& keyword);
    virtual void removeTutorialMarker();
    virtual std::shared_ptr<TKeywordGuiTutorialMarkerInfo> getTutorialMarker() const;

signals:
    void idRangeChanged(orvan::chat::TChatEntryID firstId, orvan::chat::TChatEntryID afterLastId);
    void serverLogSubscriptionChanged();
    void isClosedChanged();
    void chatEntryAdded(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier);
    void tutorialMarkerChanged();

private:
    void dropMarkerBeforeFirstEntry();

    const quint32 m_MaximumBacklogLength;
    const TChatChannelIdentifierPtr m_pIdentifier;
    std::shared_ptr<IChatSoundService> m_pSoundService;
    std::deque<TChatEntry> m_Backlog;
    TChatEntryID m_FirstEntryId = 0;
    bool m_Closed = false;
    bool m_ActivatedOnOpen = true;
    bool m_SubscribedToServerLog = false;
    bool m_OwnChannel = false;
    bool m_ShownAsSecondary = false;
    bool m_Muted = false;
    std::shared_ptr<TKeywordGuiTutorialMarkerInfo> m_pTutorialMarker;
};

} // namespace orvan::chat
