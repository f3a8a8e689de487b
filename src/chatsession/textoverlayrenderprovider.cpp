/*
 * Polls the text storage and turns its state into plain records for drawing. Screen messages are
 * compared with the record reported last, which makes changedScreenMessages() stateful: a second
 * call with an unchanged storage returns an empty list, so two readers would take changes from
 * each other. Bubbles have no such memory and are rebuilt from the storage at every call. Without
 * a storage all three lists come back empty.
 */
#include "chatsession/textoverlayrenderprovider.h"

#include "chatsession/textstorage.h"

namespace orvan::chat {

// The remembered records begin hidden, empty and transparent, so the first call reports just the
// messages that already differ from that. The kinds are set here because a default record has kind
// 0.
TTextOverlayRenderProvider::TTextOverlayRenderProvider(std::shared_ptr<TTextStorage> pTextStorage)
    : m_pTextStorage(std::move(pTextStorage))
{
    for (qint32 kind = 0; kind < screenMessageCount; ++kind)
        m_ScreenMessages[static_cast<std::size_t>(kind)].kind = kind;
    m_ChangedScreenMessages.reserve(screenMessageCount);
}

TTextOverlayRenderProvider::~TTextOverlayRenderProvider() = default;

worldmap::TWorldMapSubfieldCoordinate TTextOverlayRenderProvider::anchorOf(const worldmap::TWorldMapCoordinate& field)
{
    // A field is 32 units wide and 16 more reach its middle: field (100, 50) gives (3216, 1600) on
    // the same level.
    return worldmap::TWorldMapSubfieldCoordinate(32 * field.getX() + 16, 32 * field.getY(), field.getZ());
}

TTextOverlayRecord TTextOverlayRenderProvider::currentScreenMessage(qint32 kind) const
{
    TTextOverlayRecord record;
    record.kind = kind;
    const TTextStorage& storage = *m_pTextStorage;
    switch (kind) {
    case 0:
        record.visible = storage.isStatusTextShowing();
        record.text = storage.getStatusText();
        record.color = storage.getStatusTextColor();
        record.richText = storage.isStatusTextRich();
        break;
    case 1:
        record.visible = storage.isInfoTextShowing();
        record.text = storage.getInfoText();
        record.color = storage.getInfoTextColor();
        record.richText = storage.isInfoTextRich();
        break;
    case 2:
        record.visible = storage.isCentreTextShowing();
        record.text = storage.getCentreText();
        record.color = storage.getCentreTextColor();
        break;
    // Centre and private texts have no rich flag in the storage, so their records keep the
    // default, false.
    default:
        record.visible = storage.isPrivateTextShowing();
        record.text = storage.getPrivateText();
        record.color = storage.getPrivateTextColor();
        break;
    }
    return record;
}

const TTextOverlayRecords& TTextOverlayRenderProvider::changedScreenMessages()
{
    TTextOverlayRecords& changed = m_ChangedScreenMessages;
    changed.clear();
    if (!m_pTextStorage)
        return changed;
    for (qint32 kind = 0; kind < screenMessageCount; ++kind) {
        TTextOverlayRecord current = currentScreenMessage(kind);
        TTextOverlayRecord& stored = m_ScreenMessages[static_cast<std::size_t>(kind)];
        if (current.visible == stored.visible && current.text == stored.text && current.color == stored.color &&
            current.anchor == stored.anchor)
            continue;
        // The copy is kept before the original is moved into the list, because the next call
        // compares against it.
        stored = current;
        changed.push_back(std::move(current));
    }
    return changed;
}

TTextOverlayRecords TTextOverlayRenderProvider::speechBubbles() const
{
    TTextOverlayRecords records;
    if (!m_pTextStorage || !m_pTextStorage->hasPersonalizedSpeechBubbles())
        return records;
    const qint32 count = m_pTextStorage->getPersonalizedSpeechBubbleCount();
    records.reserve(static_cast<std::size_t>(count));
    for (qint32 index = 0; index < count; ++index) {
        const auto pBubble = m_pTextStorage->getPersonalizedSpeechBubble(index);
        // Without this check a bubble with no lines would still yield a record, holding at most
        // its header.
        if (pBubble->getLines().empty())
            continue;
        TTextOverlayRecord record;
        record.kind = bubbleKind;
        record.visible = true;
        record.text = pBubble->getHeader();
        if (!record.text.isEmpty())
            record.text += QLatin1Char('\n');
        // Line breaks go between the lines and not after the last one: a header H with the lines a
        // and b gives three rows, and without a header the text starts at a.
        bool first = true;
        for (const TFleetingText& line : pBubble->getLines()) {
            if (!first)
                record.text += QLatin1Char('\n');
            record.text += line.text;
            first = false;
        }
        record.color = pBubble->getColor();
        record.anchor = anchorOf(pBubble->getPosition());
        records.push_back(std::move(record));
    }
    return records;
}

TTextOverlayRecords TTextOverlayRenderProvider::npcSpeechBubbles() const
{
    TTextOverlayRecords records;
    if (!m_pTextStorage || !m_pTextStorage->isAnyNpcSpeechBubbleShowing())
        return records;
    const qint32 count = m_pTextStorage->getNpcSpeechBubbleCount();
    for (qint32 index = 0; index < count; ++index) {
        const TNpcSpeechBubble& bubble = m_pTextStorage->getNpcSpeechBubble(index);
        // A bubble whose NPC has no current text stays in the storage and is passed over here, so
        // there can be fewer records than count.
        if (!bubble.current().showing)
            continue;
        TTextOverlayRecord record;
        record.kind = bubbleKind;
        record.visible = true;
        record.text = bubble.getDisplayText();
        record.color = bubble.getColor();
        record.anchor = anchorOf(bubble.getPosition());
        record.richText = true;
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace orvan::chat
