// The few lines the client itself writes into chat channels, stamped with
// the session clock.
#pragma once

#include "chat/chatentry.h"

#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::chat {

class TClientChatEntryFactory
{
public:
    explicit TClientChatEntryFactory(std::shared_ptr<::shared::IClockService> pClock);
    virtual ~TClientChatEntryFactory();

    virtual TChatEntry makeChannelClosedEntry() const;
    virtual TChatEntry makeTeamFinderChannelClosedEntry() const;
    virtual TChatEntry makeHelpChannelIntroductionEntry() const;
    virtual TChatEntry makeAdvertisingChannelIntroductionEntry() const;

private:
    TChatEntry makeEntry(const char* textId, const QColor& color) const;

    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace orvan::chat
