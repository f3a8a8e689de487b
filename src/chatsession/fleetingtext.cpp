/*
 * Times the texts shown over the game view. Queues hold waiting texts and hand them over one at a
 * time when update is called with the current time, whereas a personalized bubble stacks its
 * lines, each with its own end time. The NPC bubble is a queue that also filters by speaker and
 * turns the text into markup.
 */
#include "chatsession/fleetingtext.h"

namespace orvan::chat {

TFleetingText::TFleetingText(QString Text, qint64 start, qint64 duration, QColor Color)
    : text(std::move(Text))
    , endTime(start + duration)
    , startTime(start)
    , showing(true)
    , color(std::move(Color))
{
}

// The end time of 0 lets the next update take a pending text at once. The rich text flag keeps its
// value.
void TFleetingText::clear()
{
    text.clear();
    endTime = 0;
    showing = false;
    color = Qt::white;
}

TFleetingTextQueue::~TFleetingTextQueue() = default;

void TFleetingTextQueue::push(const QString& text, qint64 duration, const QColor& color)
{
    m_Pending.push_back({text, duration, color});
}

// The end time is exclusive: a text started at 1000 for 3000 shows at 3999 and gives way at 4000.
// The next one runs from now, so a late update does not shorten it.
void TFleetingTextQueue::update(qint64 now)
{
    if (now < m_Current.endTime) {
        m_Current.showing = true;
        return;
    }
    m_Current.showing = false;
    if (m_Pending.empty())
        return;
    const TPendingText next = std::move(m_Pending.front());
    m_Pending.pop_front();
    m_Current = TFleetingText(next.text, now, next.duration, next.color);
}

TTextMessageQueue::TTextMessageQueue(qint32 maximumPending)
    : m_MaximumPending(maximumPending)
{
}

void TTextMessageQueue::push(const QString& text, qint64 duration, const QColor& color)
{
    // When full, the oldest waiting text gives way to the new one; the text on show is not
    // touched.
    if (!m_Pending.empty() && static_cast<qint64>(m_Pending.size()) >= m_MaximumPending)
        m_Pending.pop_front();
    TFleetingTextQueue::push(text, m_Current.showing ? duration : 2 * duration, color);
}

void TNpcSpeechBubble::push(const QString& /*text*/, qint64 /*duration*/, const QColor& /*color*/)
{
}

QString TNpcSpeechBubble::getDisplayText() const
{
    return QStringLiteral("%1\n%2").arg(m_Header, m_Current.text);
}

void TNpcSpeechBubble::reset(const QString& name, const QColor& color, const worldmap::TWorldMapCoordinate& position)
{
    m_Name = name;
    m_Color = color;
    m_Position = position;
    // The bubble shows rich text: a name from the server must not become
    // markup.
    m_Header = qtTrId("speech_npc_header").arg(name.toHtmlEscaped());
    m_Pending.clear();
    m_Current.clear();
}

// Text from a speaker other than the one set by reset is dropped. Angle brackets are escaped
// before braces become font tags, because the reverse order would escape those tags too. The base
// push is called by name since this class's own push discards its text.
void TNpcSpeechBubble::addNpcText(const QString& name, const QString& text, qint64 duration)
{
    if (name != m_Name)
        return;
    static const QString keywordStart = QStringLiteral("<font color=\"%1\">").arg(QColor(0x20, 0xA0, 0xFF).name());
    QString html = text;
    html.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    html.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    html.replace(QLatin1Char('{'), keywordStart);
    html.replace(QLatin1Char('}'), QStringLiteral("</font>"));
    TFleetingTextQueue::push(html, duration, m_Color);
}

namespace {

QString speechHeader(ESpeechVolume volume, const QString& speaker)
{
    switch (volume) {
    case ESpeechVolume::SPEECH_WHISPER:
        return qtTrId("speech_bubble_volume_whisper").arg(speaker);
    case ESpeechVolume::SPEECH_SAY:
        return qtTrId("speech_bubble_volume_say").arg(speaker);
    case ESpeechVolume::SPEECH_YELL:
        return qtTrId("speech_bubble_volume_yell").arg(speaker);
    case ESpeechVolume::SPEECH_SPELL:
        return qtTrId("speech_bubble_volume_cast").arg(speaker);
    case ESpeechVolume::SPEECH_BARK:
        break;
    }
    return {};
}

} // namespace

// The header is built from the members because the speaker parameter has already been moved from;
// this relies on m_Header being declared after m_Speaker and m_Volume.
TPersonalizedSpeechBubble::TPersonalizedSpeechBubble(QString speaker, ESpeechVolume volume, QColor color,
                                                     worldmap::TWorldMapCoordinate position)
    : m_Speaker(std::move(speaker))
    , m_Volume(volume)
    , m_Color(std::move(color))
    , m_Position(position)
    , m_Header(speechHeader(m_Volume, m_Speaker))
{
}

void TPersonalizedSpeechBubble::addLine(const QString& text, qint64 now, qint64 duration)
{
    m_Lines.emplace_back(m_Volume == ESpeechVolume::SPEECH_YELL ? text.toUpper() : text, now, duration, m_Color);
    while (m_Lines.size() > maximumLines)
        m_Lines.pop_front();
    // A short line cannot bring the expiry forward: after 1000 + 5000 = 6000, a line ending at
    // 3000 leaves it at 6000.
    m_ExpiryTime = std::max(m_ExpiryTime, now + duration);
}

} // namespace orvan::chat
