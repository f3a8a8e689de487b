#include "chat/chatinputhistory.h"

#include <QtGlobal>

namespace orvan::chat {

TChatInputHistory::TChatInputHistory(qint32 maximumCount)
    : m_MaximumCount(qMax(1, maximumCount))
{
}

void TChatInputHistory::add(const QString& text)
{
    if (text.isEmpty())
        return;
    // The repeat is judged against the newest entry as it was before the
    // drop: with a maximum of 1 the drop removes that very entry.
    const bool repeatsNewest = !m_Entries.empty() && m_Entries.front() == text;
    if (m_Entries.size() >= static_cast<std::size_t>(m_MaximumCount))
        m_Entries.pop_back();
    if (!repeatsNewest)
        m_Entries.push_front(text);
    m_BrowsingPosition = 0;
}

QString TChatInputHistory::stepBack()
{
    if (m_BrowsingPosition < static_cast<qint32>(m_Entries.size()))
        ++m_BrowsingPosition;
    if (m_BrowsingPosition == 0)
        return {};
    return m_Entries[static_cast<std::size_t>(m_BrowsingPosition - 1)];
}

QString TChatInputHistory::stepForward()
{
    if (m_BrowsingPosition == 0)
        return {};
    --m_BrowsingPosition;
    if (m_BrowsingPosition == 0)
        return {};
    return m_Entries[static_cast<std::size_t>(m_BrowsingPosition - 1)];
}

void TChatInputHistory::clear()
{
    m_Entries.clear();
    m_BrowsingPosition = 0;
}

} // namespace orvan::chat
