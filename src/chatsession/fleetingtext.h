// Texts shown over the game view for a while: the timed record, the queue
// that shows texts one after another, its bounded variant for server
// messages, and the speech bubbles of talking creatures and of NPCs. Times
// are milliseconds of the session clock.
#pragma once

#include "chat/chatmessagemode.h"
#include "coordinates/worldmapcoordinate.h"

#include <QColor>
#include <QString>

#include <deque>

namespace orvan::chat {

struct TFleetingText
{
    TFleetingText() = default;
    // A line of speech: shows from start for duration.
    TFleetingText(QString text, qint64 start, qint64 duration, QColor color);

    // Empty text, end time 0, not showing, white; the start time stays.
    void clear();

    QString text;
    qint64 endTime = 0;
    qint64 startTime = 0;
    bool showing = false;
    QColor color = Qt::white;
    // The text carries HTML markup.
    bool richText = false;
};

class TFleetingTextQueue
{
public:
    virtual ~TFleetingTextQueue();

    virtual void push(const QString& text, qint64 duration, const QColor& color);
    // Ends the current text at its end time and then takes the next pending
    // one.
    void update(qint64 now);

    const TFleetingText& current() const { return m_Current; }
    TFleetingText& current() { return m_Current; }
    std::size_t pendingCount() const { return m_Pending.size(); }

protected:
    struct TPendingText
    {
        QString text;
        qint64 duration = 0;
        QColor color;
    };

    std::deque<TPendingText> m_Pending;
    TFleetingText m_Current;
};

// Holds at most a given number of pending texts; a text pushed while
// nothing shows stays twice as long.
class TTextMessageQueue : public TFleetingTextQueue
{
public:
    explicit TTextMessageQueue(qint32 maximumPending);

    void push(const QString& text, qint64 duration, const QColor& color) override;

private:
    const qint32 m_MaximumPending;
};

class TNpcSpeechBubble : public TFleetingTextQueue
{
public:
    // Texts enter through addNpcText only.
    void push(const QString& text, qint64 duration, const QColor& color) override;
    virtual QString getDisplayText() const;

    void reset(const QString& name, const QColor& color, const worldmap::TWorldMapCoordinate& position);
    void addNpcText(const QString& name, const QString& text, qint64 duration);

    const QString& getName() const { return m_Name; }
    const QString& getHeader() const { return m_Header; }
    const QColor& getColor() const { return m_Color; }
    const worldmap::TWorldMapCoordinate& getPosition() const { return m_Position; }

private:
    QString m_Name;
    QString m_Header;
    QColor m_Color = Qt::transparent;
    worldmap::TWorldMapCoordinate m_Position;
};

class TPersonalizedSpeechBubble
{
public:
    static constexpr std::size_t maximumLines = 10;

    TPersonalizedSpeechBubble(QString speaker, ESpeechVolume volume, QColor color,
                              worldmap::TWorldMapCoordinate position);

    void addLine(const QString& text, qint64 now, qint64 duration);

    const QString& getSpeaker() const { return m_Speaker; }
    ESpeechVolume getVolume() const { return m_Volume; }
    const QColor& getColor() const { return m_Color; }
    const worldmap::TWorldMapCoordinate& getPosition() const { return m_Position; }
    const QString& getHeader() const { return m_Header; }
    const std::deque<TFleetingText>& getLines() const { return m_Lines; }
    std::deque<TFleetingText>& lines() { return m_Lines; }
    qint64 getExpiryTime() const { return m_ExpiryTime; }

private:
    QString m_Speaker;
    ESpeechVolume m_Volume;
    QColor m_Color;
    worldmap::TWorldMapCoordinate m_Position;
    QString m_Header;
    std::deque<TFleetingText> m_Lines;
    qint64 m_ExpiryTime = 0;
};

} // namespace orvan::chat
