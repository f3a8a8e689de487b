// The texts the player entered into the chat input, newest first, bounded by
// a maximum count that the owner takes from the configuration.
#pragma once

#include <QString>
#include <QtGlobal>

#include <deque>

namespace orvan::chat {

class TChatInputHistory
{
public:
    // A maximum below 1 is taken as 1: the configuration guarantees at least
    // one entry.
    explicit TChatInputHistory(qint32 maximumCount);

    // Records an entered text: empty texts are ignored, a full history drops
    // its oldest entry, and a repeat of the newest entry is not stored twice.
    // The drop comes first, so a full history given its newest text again
    // shrinks by one. Browsing restarts at the newest entry.
    void add(const QString& text);
    // One step back (older): the entry stepped to, which stays the oldest
    // once reached; empty for an empty history.
    QString stepBack();
    // One step forward (newer): empty when not browsing or when the step
    // leaves the history.
    QString stepForward();
    // Forgets every entry and stops browsing.
    void clear();

    [[nodiscard]] qint32 maximumCount() const { return m_MaximumCount; }
    [[nodiscard]] const std::deque<QString>& entries() const { return m_Entries; }
    // How far the player has stepped back; 0 is the newest entry.
    [[nodiscard]] qint32 browsingPosition() const { return m_BrowsingPosition; }

private:
    qint32 m_MaximumCount;
    std::deque<QString> m_Entries;
    qint32 m_BrowsingPosition = 0;
};

} // namespace orvan::chat
