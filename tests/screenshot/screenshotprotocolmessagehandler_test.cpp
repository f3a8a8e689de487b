// The session's screenshot-event handler: a known event becomes the game
// action for an automatic screenshot; a message whose value was unknown on
// the wire (left unset) is dropped with a log line and publishes nothing.
#include "input/dialoggameactions.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "screenshot/screenshotprotocolmessagehandler.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvan::screenshot {
namespace {

namespace pp = ::orvan::protobuf::protocol;

class ScreenshotProtocolMessageHandler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&m_Handler, &TScreenshotProtocolMessageHandler::publishGameAction, &m_Handler,
                         [this](const input::TGameActionPtr& pAction) { m_Actions.push_back(pAction); });
    }

    TScreenshotProtocolMessageHandler m_Handler;
    std::vector<input::TGameActionPtr> m_Actions;
};

TEST_F(ScreenshotProtocolMessageHandler, AnEventBecomesAnAutomaticScreenshotOfItsKind)
{
    for (const auto event :
         {pp::SCREENSHOT_EVENT_ACHIEVEMENT, pp::SCREENSHOT_EVENT_LEVEL_UP, pp::SCREENSHOT_EVENT_GIFT_OF_LIFE}) {
        pp::GameserverMessageScreenshotEvent message;
        message.set_event(event);
        m_Handler.handleScreenshotEventMessage(message);
        ASSERT_FALSE(m_Actions.empty());
        ASSERT_EQ(m_Actions.back()->type(), 263);
        EXPECT_EQ(static_cast<const input::TGameActionTakeAutomaticScreenshot&>(*m_Actions.back()).getValue(),
                  static_cast<int>(event));
    }
    EXPECT_EQ(m_Actions.size(), 3u);
}

TEST_F(ScreenshotProtocolMessageHandler, AnUnsetEventIsDroppedWithALogLineNotTakenForAnAchievement)
{
    const testsupport::TLogCapture log;
    m_Handler.handleScreenshotEventMessage(pp::GameserverMessageScreenshotEvent());
    EXPECT_TRUE(m_Actions.empty());
    EXPECT_TRUE(log.contains(QStringLiteral("orvan.screenshot.protocolmessagehandler: ScreenshotEvent without")))
        << log.messages().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace orvan::screenshot
