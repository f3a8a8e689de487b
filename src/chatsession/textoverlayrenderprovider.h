// Reads the text storage into the records the speech-bubble overlay shows:
// the four screen messages (only when they change) and the bubbles of
// talking creatures and NPCs with their anchors over the map.
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <QColor>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace orvan::chat {

class TTextStorage;

struct TTextOverlayRecord
{
    // 0 status, 1 information, 2 centre and 3 private message; 4 a bubble.
    qint32 kind = 0;
    bool visible = false;
    QString text;
    QColor color = Qt::transparent;
    // In sub-field units: the middle of the field's upper edge for bubbles.
    worldmap::TWorldMapSubfieldCoordinate anchor;
    // The text is HTML already.
    bool richText = false;
};

using TTextOverlayRecords = std::vector<TTextOverlayRecord>;

class TTextOverlayRenderProvider
{
public:
    static constexpr qint32 screenMessageCount = 4;
    static constexpr qint32 bubbleKind = 4;

    explicit TTextOverlayRenderProvider(std::shared_ptr<TTextStorage> pTextStorage);
    virtual ~TTextOverlayRenderProvider();

    // The screen messages that changed since the last call, in kind order;
    // valid until the next call, whose list takes the same storage, so that
    // the frames in which one changes allocate nothing.
    virtual const TTextOverlayRecords& changedScreenMessages();
    // One record per creature bubble with lines, in the storage's order.
    virtual TTextOverlayRecords speechBubbles() const;
    // One record per NPC bubble showing a text; empty when none shows.
    virtual TTextOverlayRecords npcSpeechBubbles() const;

    static worldmap::TWorldMapSubfieldCoordinate anchorOf(const worldmap::TWorldMapCoordinate& field);

private:
    TTextOverlayRecord currentScreenMessage(qint32 kind) const;

    std::shared_ptr<TTextStorage> m_pTextStorage;
    std::array<TTextOverlayRecord, screenMessageCount> m_ScreenMessages;
    TTextOverlayRecords m_ChangedScreenMessages;
};

} // namespace orvan::chat
