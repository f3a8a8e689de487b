/*
 * Builds the chat lines that the client writes itself: each public method picks a text ID and a
 * colour, and one private helper adds the time and the translated text.
 */
#include "chatsession/clientchatentryfactory.h"

#include "shared/clock/clockservice.h"

namespace orvan::chat {

TClientChatEntryFactory::TClientChatEntryFactory(std::shared_ptr<::shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
{
}

TClientChatEntryFactory::~TClientChatEntryFactory() = default;

// The text is translated and the time read at the call, so an entry keeps both afterwards. For an
// ID without a translation, qtTrId returns the ID itself.
TChatEntry TClientChatEntryFactory::makeEntry(const char* textId, const QColor& color) const
{
    return TChatEntry(EChatEntryKind::ENTRY_PLAIN, m_pClock->getCurrentDateTime(), color, qtTrId(textId));
}

TChatEntry TClientChatEntryFactory::makeChannelClosedEntry() const
{
    return makeEntry("chat_channel_closed_message", QColor(0xF8, 0x60, 0x60));
}

TChatEntry TClientChatEntryFactory::makeTeamFinderChannelClosedEntry() const
{
    return makeEntry("chat_team_finder_channel_closed_message", QColor(0xF8, 0x60, 0x60));
}

TChatEntry TClientChatEntryFactory::makeHelpChannelIntroductionEntry() const
{
    return makeEntry("chat_help_channel_introduction", QColor(0xF0, 0xF0, 0xF0));
}

TChatEntry TClientChatEntryFactory::makeAdvertisingChannelIntroductionEntry() const
{
    return makeEntry("chat_advertising_channel_introduction", QColor(0xF0, 0xF0, 0xF0));
}

} // namespace orvan::chat
