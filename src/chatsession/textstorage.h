// Every text shown over the game view for a while: the status and
// information lines, the queues of centre and private messages, and the
// speech bubbles of creatures and NPCs. The protocol handler puts texts in,
// the speech-bubble overlay reads them each frame, and the next-frame
// updater advances them with the frame time.
#pragma once

#include "chatsession/fleetingtext.h"

#include <QObject>

#include <deque>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace orvan::creatures {
class TCreature;
}

namespace orvan::chat {

class TTextStorage : public QObject
{
    Q_OBJECT

public:
    TTextStorage(std::shared_ptr<::shared::IClockService> pClock, qint32 maximumPersonalizedSpeechBubbles = 10,
                 qint32 maximumPendingMessages = 9);
    ~TTextStorage() override;

    virtual void update(qint64 now);
    virtual qint32 getMaximumPersonalizedSpeechBubbles() const;
    virtual void removeOldestText();

    virtual bool isStatusTextShowing() const;
    virtual void setStatusText(const QString& text, const QColor& color, bool rich);
    virtual QString getStatusText() const;
    virtual QColor getStatusTextColor() const;
    virtual bool isStatusTextRich() const;

    virtual bool isInfoTextShowing() const;
    virtual void setInfoText(const QString& text, const QColor& color, bool rich);
    virtual QString getInfoText() const;
    virtual QColor getInfoTextColor() const;
    virtual bool isInfoTextRich() const;

    virtual bool isCentreTextShowing() const;
    virtual void addCentreText(const QString& text, const QColor& color);
    virtual void addCentreTextFromSpeaker(const QString& speaker, const QString& text, const QColor& color);
    virtual QString getCentreText() const;
    virtual QColor getCentreTextColor() const;

    virtual bool isPrivateTextShowing() const;
    virtual void addPrivateText(const QString& speaker, const QString& text, const QColor& color);
    virtual QString getPrivateText() const;
    virtual QColor getPrivateTextColor() const;

    virtual bool hasPersonalizedSpeechBubbles() const;
    virtual void addOnMapText(const QString& speaker, ESpeechVolume volume, const QString& text, const QColor& color,
                              const worldmap::TWorldMapCoordinate& position);
    virtual qint32 getPersonalizedSpeechBubbleCount() const;
    // Throws std::out_of_range outside [0, count).
    virtual std::shared_ptr<TPersonalizedSpeechBubble> getPersonalizedSpeechBubble(qint32 index) const;

    virtual bool isAnyNpcSpeechBubbleShowing() const;
    virtual void setNpcSpeechBubble(const QString& name, const QColor& color,
                                    const worldmap::TWorldMapCoordinate& position);
    virtual void addNpcText(const QString& name, const QString& text);
    virtual qint32 getNpcSpeechBubbleCount() const;
    // Throws std::out_of_range outside [0, count).
    virtual const TNpcSpeechBubble& getNpcSpeechBubble(qint32 index) const;

public slots:
    void onPlayerCreatureAddedToGameSession(std::weak_ptr<orvan::creatures::TCreature> pPlayer);

private:
    qint64 now() const;

    static constexpr qint32 maximumNpcSpeechBubbles = 10;

    std::shared_ptr<::shared::IClockService> m_pClock;
    const qint32 m_MaximumPersonalizedSpeechBubbles;
    std::weak_ptr<creatures::TCreature> m_pPlayer;
    TFleetingText m_StatusText;
    TFleetingText m_InfoText;
    TTextMessageQueue m_CentreQueue;
    TTextMessageQueue m_PrivateQueue;
    // Most recently addressed first.
    std::deque<TNpcSpeechBubble> m_NpcSpeechBubbles;
    // Oldest first.
    std::vector<std::shared_ptr<TPersonalizedSpeechBubble>> m_PersonalizedSpeechBubbles;
};

} // namespace orvan::chat
