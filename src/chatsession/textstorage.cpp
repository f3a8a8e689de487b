/*
 * Keeps timed texts and decides which of them show at a given moment. Setters stamp a text with
 * the clock's time and a duration; update() then compares the end times with the time its caller
 * passes in, so both must count from the same origin. The status and information lines are
 * replaced at once, while centre and private messages wait in queues. Creature bubbles collect
 * lines until these expire, and NPC bubbles are found by name and also end when the player walks
 * away.
 */
#include "chatsession/textstorage.h"

#include "creatures/creature.h"
#include "shared/clock/clockservice.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace orvan::chat {

namespace {

constexpr qint64 statusTextDuration = 5000;

// Longer texts stay longer: 20 characters give 50 * 20 + 3000 = 4000 milliseconds.
qint64 readingDuration(const QString& text)
{
    return 50 * static_cast<qint64>(text.size()) + 3000;
}

} // namespace

TTextStorage::TTextStorage(std::shared_ptr<::shared::IClockService> pClock, qint32 maximumPersonalizedSpeechBubbles,
                           qint32 maximumPendingMessages)
    : m_pClock(std::move(pClock))
    , m_MaximumPersonalizedSpeechBubbles(maximumPersonalizedSpeechBubbles)
    , m_CentreQueue(maximumPendingMessages)
    , m_PrivateQueue(maximumPendingMessages)
{
}

TTextStorage::~TTextStorage() = default;

qint64 TTextStorage::now() const
{
    return m_pClock->getMilliseconds();
}

// The comparisons are strict, so a text whose end time equals the given time no longer shows.
void TTextStorage::update(qint64 time)
{
    m_StatusText.showing = time < m_StatusText.endTime;
    m_InfoText.showing = time < m_InfoText.endTime;
    m_CentreQueue.update(time);
    m_PrivateQueue.update(time);

    for (const auto& pBubble : m_PersonalizedSpeechBubbles) {
        auto& lines = pBubble->lines();
        for (TFleetingText& line : lines)
            line.showing = time < line.endTime;
        // Lines leave from the front only. An expired line behind one that still shows stays in
        // place, so the bubble's text shrinks from the top and never gets a gap in the middle.
        while (!lines.empty() && !lines.front().showing)
            lines.pop_front();
    }
    // This has to follow the trimming above, which is what empties a bubble. Whoever still holds a
    // shared pointer to an erased bubble can go on reading it.
    m_PersonalizedSpeechBubbles.erase(std::remove_if(m_PersonalizedSpeechBubbles.begin(),
                                                     m_PersonalizedSpeechBubbles.end(),
                                                     [](const auto& pBubble) { return pBubble->getLines().empty(); }),
                                      m_PersonalizedSpeechBubbles.end());

    // Without a living player there is no position to measure from, and the NPC bubbles then end
    // by time alone. A distance of 3 fields on either axis is still near, 4 is too far; the level
    // is not compared. Bubbles that show nothing are kept at any distance, so that addNpcText()
    // can still find them by name.
    if (const auto pPlayer = m_pPlayer.lock()) {
        const worldmap::TWorldMapCoordinate playerPosition = pPlayer->position();
        m_NpcSpeechBubbles.erase(
            std::remove_if(m_NpcSpeechBubbles.begin(), m_NpcSpeechBubbles.end(),
                           [&playerPosition](const TNpcSpeechBubble& bubble) {
                               // The answer is for someone standing by; walking away ends it.
                               return bubble.current().showing &&
                                      (std::abs(bubble.getPosition().getX() - playerPosition.getX()) > 3 ||
                                       std::abs(bubble.getPosition().getY() - playerPosition.getY()) > 3);
                           }),
            m_NpcSpeechBubbles.end());
    }
    for (TNpcSpeechBubble& bubble : m_NpcSpeechBubbles)
        bubble.update(time);
}

qint32 TTextStorage::getMaximumPersonalizedSpeechBubbles() const
{
    return m_MaximumPersonalizedSpeechBubbles;
}

// Picks the showing text with the earliest start time and clears that one alone. The status text
// is left out of the choice. On equal start times the text considered first wins, in the order
// information, centre, private, NPC, creature. The pointer refers to the stored text itself, which
// holds because no container changes in between.
void TTextStorage::removeOldestText()
{
    TFleetingText* pOldest = nullptr;
    const auto consider = [&pOldest](TFleetingText& text) {
        if (pOldest == nullptr || text.startTime < pOldest->startTime)
            pOldest = &text;
    };
    if (m_InfoText.showing)
        consider(m_InfoText);
    if (m_CentreQueue.current().showing)
        consider(m_CentreQueue.current());
    if (m_PrivateQueue.current().showing)
        consider(m_PrivateQueue.current());
    for (TNpcSpeechBubble& bubble : m_NpcSpeechBubbles)
        if (bubble.current().showing)
            consider(bubble.current());
    // The front line stands for its whole bubble, as addOnMapText() adds lines in the order they
    // are spoken.
    for (const auto& pBubble : m_PersonalizedSpeechBubbles)
        if (!pBubble->lines().empty())
            consider(pBubble->lines().front());
    if (pOldest != nullptr)
        pOldest->clear();
}

bool TTextStorage::isStatusTextShowing() const
{
    return m_StatusText.showing;
}

void TTextStorage::setStatusText(const QString& text, const QColor& color, bool rich)
{
    // The status line has a fixed duration whatever its length, and a new one replaces the old
    // without waiting.
    m_StatusText = TFleetingText(text, now(), statusTextDuration, color);
    m_StatusText.richText = rich;
}

QString TTextStorage::getStatusText() const
{
    return m_StatusText.text;
}

QColor TTextStorage::getStatusTextColor() const
{
    return m_StatusText.color;
}

bool TTextStorage::isStatusTextRich() const
{
    return m_StatusText.richText;
}

bool TTextStorage::isInfoTextShowing() const
{
    return m_InfoText.showing;
}

void TTextStorage::setInfoText(const QString& text, const QColor& color, bool rich)
{
    m_InfoText = TFleetingText(text, now(), readingDuration(text), color);
    m_InfoText.richText = rich;
}

QString TTextStorage::getInfoText() const
{
    return m_InfoText.text;
}

QColor TTextStorage::getInfoTextColor() const
{
    return m_InfoText.color;
}

bool TTextStorage::isInfoTextRich() const
{
    return m_InfoText.richText;
}

bool TTextStorage::isCentreTextShowing() const
{
    return m_CentreQueue.current().showing;
}

void TTextStorage::addCentreText(const QString& text, const QColor& color)
{
    m_CentreQueue.push(text, readingDuration(text), color);
    // Updating right after the push lets the queue react to the new message now instead of at the
    // next frame.
    m_CentreQueue.update(now());
}

void TTextStorage::addCentreTextFromSpeaker(const QString& speaker, const QString& text, const QColor& color)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside a speaker's name is
    // not replaced by the text. The duration counts the message without the name.
    m_CentreQueue.push(QStringLiteral("%1:\n%2").arg(speaker, text), readingDuration(text), color);
    m_CentreQueue.update(now());
}

QString TTextStorage::getCentreText() const
{
    return m_CentreQueue.current().text;
}

QColor TTextStorage::getCentreTextColor() const
{
    return m_CentreQueue.current().color;
}

bool TTextStorage::isPrivateTextShowing() const
{
    return m_PrivateQueue.current().showing;
}

void TTextStorage::addPrivateText(const QString& speaker, const QString& text, const QColor& color)
{
    // Half the reading time of a centre message: 20 characters give 25 * 20 + 1500 = 2000
    // milliseconds instead of 4000. The speaker's name is not counted here either.
    m_PrivateQueue.push(QStringLiteral("%1:\n%2").arg(speaker, text), 25 * static_cast<qint64>(text.size()) + 1500,
                        color);
    m_PrivateQueue.update(now());
}

QString TTextStorage::getPrivateText() const
{
    return m_PrivateQueue.current().text;
}

QColor TTextStorage::getPrivateTextColor() const
{
    return m_PrivateQueue.current().color;
}

bool TTextStorage::hasPersonalizedSpeechBubbles() const
{
    return !m_PersonalizedSpeechBubbles.empty();
}

// A text joins an existing bubble only when speaker, volume, colour and position all match. A
// creature that has moved a field therefore gets a second bubble, and the first stays over the old
// field until its lines expire.
void TTextStorage::addOnMapText(const QString& speaker, ESpeechVolume volume, const QString& text, const QColor& color,
                                const worldmap::TWorldMapCoordinate& position)
{
    const qint64 duration = readingDuration(text);
    const qint64 time = now();
    for (const auto& pBubble : m_PersonalizedSpeechBubbles) {
        if (pBubble->getSpeaker() == speaker && pBubble->getVolume() == volume && pBubble->getColor() == color &&
            pBubble->getPosition() == position) {
            pBubble->addLine(text, time, duration);
            return;
        }
    }
    // The check for an empty list matters when the maximum is 0: min_element() would return end(),
    // which must not be erased. With the default maximum of 10, an eleventh bubble pushes out the
    // one that expires first, which need not be the one added first.
    if (!m_PersonalizedSpeechBubbles.empty() &&
        static_cast<qint32>(m_PersonalizedSpeechBubbles.size()) >= m_MaximumPersonalizedSpeechBubbles) {
        const auto earliest =
            std::min_element(m_PersonalizedSpeechBubbles.begin(), m_PersonalizedSpeechBubbles.end(),
                             [](const auto& pA, const auto& pB) { return pA->getExpiryTime() < pB->getExpiryTime(); });
        m_PersonalizedSpeechBubbles.erase(earliest);
    }
    auto pBubble = std::make_shared<TPersonalizedSpeechBubble>(speaker, volume, color, position);
    pBubble->addLine(text, time, duration);
    m_PersonalizedSpeechBubbles.push_back(std::move(pBubble));
}

qint32 TTextStorage::getPersonalizedSpeechBubbleCount() const
{
    return static_cast<qint32>(m_PersonalizedSpeechBubbles.size());
}

std::shared_ptr<TPersonalizedSpeechBubble> TTextStorage::getPersonalizedSpeechBubble(qint32 index) const
{
    if (index < 0 || index >= getPersonalizedSpeechBubbleCount())
        throw std::out_of_range("invalid vector subscript");
    return m_PersonalizedSpeechBubbles[static_cast<std::size_t>(index)];
}

bool TTextStorage::isAnyNpcSpeechBubbleShowing() const
{
    return std::any_of(m_NpcSpeechBubbles.begin(), m_NpcSpeechBubbles.end(),
                       [](const TNpcSpeechBubble& bubble) { return bubble.current().showing; });
}

void TTextStorage::setNpcSpeechBubble(const QString& name, const QColor& color,
                                      const worldmap::TWorldMapCoordinate& position)
{
    const auto found = std::find_if(m_NpcSpeechBubbles.begin(), m_NpcSpeechBubbles.end(),
                                    [&name](const TNpcSpeechBubble& bubble) { return bubble.getName() == name; });
    if (found != m_NpcSpeechBubbles.end()) {
        // The bubble is moved out before the erase, since both the erase and the push to the front
        // make the iterator found unusable. Reusing the entry keeps one bubble per name.
        TNpcSpeechBubble bubble = std::move(*found);
        m_NpcSpeechBubbles.erase(found);
        bubble.reset(name, color, position);
        m_NpcSpeechBubbles.push_front(std::move(bubble));
        return;
    }
    m_NpcSpeechBubbles.emplace_front();
    m_NpcSpeechBubbles.front().reset(name, color, position);
    // New names go to the front, so the back holds the NPC addressed longest ago, and that one is
    // dropped.
    while (static_cast<qint32>(m_NpcSpeechBubbles.size()) > maximumNpcSpeechBubbles)
        m_NpcSpeechBubbles.pop_back();
}

// The text is dropped when no bubble has this name, so setNpcSpeechBubble() must come first.
void TTextStorage::addNpcText(const QString& name, const QString& text)
{
    // Multiplying before dividing keeps the share of short texts, which whole-number division
    // would otherwise turn into 0: 64 characters give 256000 / 256 + 4000 = 5000 milliseconds.
    const quint32 duration = (4000u * static_cast<quint32>(text.size())) / 256u + 4000u;
    for (TNpcSpeechBubble& bubble : m_NpcSpeechBubbles) {
        if (bubble.getName() == name) {
            bubble.addNpcText(name, text, duration);
            bubble.update(now());
            return;
        }
    }
}

qint32 TTextStorage::getNpcSpeechBubbleCount() const
{
    return static_cast<qint32>(m_NpcSpeechBubbles.size());
}

const TNpcSpeechBubble& TTextStorage::getNpcSpeechBubble(qint32 index) const
{
    if (index < 0 || index >= getNpcSpeechBubbleCount())
        throw std::out_of_range("invalid vector subscript");
    // The reference points into the deque; setNpcSpeechBubble() and update() can move or remove
    // the bubble, so it should not be kept across them.
    return m_NpcSpeechBubbles[static_cast<std::size_t>(index)];
}

void TTextStorage::onPlayerCreatureAddedToGameSession(std::weak_ptr<orvan::creatures::TCreature> pPlayer)
{
    // Held weakly, so the storage does not keep the creature alive; update() tries the lock every
    // time.
    m_pPlayer = std::move(pPlayer);
}

} // namespace orvan::chat
