// The session's chat fed through its real protocol message queue: talk in
// the local chat and over the map, the white/black list the client hands
// over filtering an ignored player, and the chat's talk request and status
// line through the session's router.
#include "testsession.h"

#include "chat/chatmodeconverters.h"
#include "chat/whiteblacklist.h"
#include "chatsession/chatchannelstorage.h"
#include "chatsession/chatgameactionhandler.h"
#include "chatsession/textoverlayrenderprovider.h"
#include "chatsession/textstorage.h"
#include "creatures/vipstorage.h"
#include "input/chatgameactions.h"
#include "input/gameactionrouter.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace orvan::game {
namespace {

namespace pp = ::orvan::protobuf::protocol;

std::shared_ptr<pp::GameserverMessage> say(const std::string& speaker, const std::string& text)
{
    auto pMessage = std::make_shared<pp::GameserverMessage>();
    auto* pTalk = pMessage->MutableExtension(pp::gameserver_message_talk);
    pTalk->set_mode(chat::toProtobufChatmessageMode(chat::EChatmessageMode::SAY));
    pTalk->set_speaker_name(speaker);
    pTalk->set_speaker_level(12);
    pTalk->set_text(text);
    pTalk->mutable_position()->set_x(100);
    pTalk->mutable_position()->set_y(100);
    pTalk->mutable_position()->set_z(7);
    return pMessage;
}

class ChatInTheSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pSession = m_Services.makeSession();
        m_pSession->initialize(test::makeMetaInfo());
        m_pSession->setWhiteBlacklist(m_pList);
    }

    void deliver(const std::vector<std::shared_ptr<pp::GameserverMessage>>& messages)
    {
        test::deliver(*m_pSession->getProtocolMessageQueue(), messages);
    }

    void publish(const std::shared_ptr<input::IGameAction>& pAction)
    {
        m_pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(pAction);
    }

    test::TSessionServices m_Services;
    std::shared_ptr<test::TTestSession> m_pSession;
    std::shared_ptr<chat::TWhiteBlacklist> m_pList = std::make_shared<chat::TWhiteBlacklist>();
};

TEST_F(ChatInTheSession, OthersTalkReachesTheLocalChatAndTheMapUntilIgnored)
{
    const auto pLocal = m_pSession->getChatChannelStorage()->getLocalChatChannel();
    deliver({say("Ann", "hello")});
    ASSERT_EQ(pLocal->getEntryCount(), 1u);
    EXPECT_EQ(pLocal->getEntry(0).speakerName, QStringLiteral("Ann"));
    EXPECT_EQ(m_pSession->getTextStorage()->getPersonalizedSpeechBubbleCount(), 1);
    // The overlay's provider, through the session interface, reads the same
    // bubble.
    const IGameSession& session = *m_pSession;
    ASSERT_TRUE(session.getTextOverlayRenderProvider());
    EXPECT_EQ(session.getTextOverlayRenderProvider()->speechBubbles().size(), 1u);

    QSignalSpy filtered(m_pList.get(), &chat::TWhiteBlacklist::messageFiltered);
    publish(std::make_shared<input::TGameActionIgnoreName>(QStringLiteral("ann")));
    deliver({say("Ann", "still here")});
    EXPECT_EQ(pLocal->getEntryCount(), 1u);
    EXPECT_EQ(filtered.count(), 1);

    publish(std::make_shared<input::TGameActionUnignoreName>(QStringLiteral("Ann")));
    deliver({say("Ann", "back")});
    EXPECT_EQ(pLocal->getEntryCount(), 2u);

    // Without the list nothing is filtered.
    m_pSession->setWhiteBlacklist(nullptr);
    m_pList->addBlacklistEntry(QStringLiteral("Ann"), false);
    deliver({say("Ann", "unfiltered")});
    EXPECT_EQ(pLocal->getEntryCount(), 3u);
}

// The list's VIP rule asks this session's VIP list, names compared without
// letter case; a VIP removed from the list is filtered again.
TEST_F(ChatInTheSession, AllowedVipsOfTheSessionPassTheBlacklist)
{
    const auto pLocal = m_pSession->getChatChannelStorage()->getLocalChatChannel();
    m_pList->setBlacklistActive(true);
    m_pList->setWhitelistActive(true);
    m_pList->setAllowVips(true);
    m_pList->addBlacklistEntry(QStringLiteral("Mira"), false);
    creatures::TVipData vip;
    vip.id = 7;
    vip.name = QStringLiteral("MIRA");
    m_pSession->getVipStorage()->insertOrUpdateVipData(vip);

    deliver({say("Mira", "a VIP")});
    EXPECT_EQ(pLocal->getEntryCount(), 1u);
    m_pSession->getVipStorage()->removeVipData(7);
    deliver({say("Mira", "no longer one")});
    EXPECT_EQ(pLocal->getEntryCount(), 1u);
}

TEST_F(ChatInTheSession, TheStatusLineActionAndTheTalkRequestGoThroughTheRouter)
{
    publish(std::make_shared<input::TGameActionSetStatusLine>(QStringLiteral("You are too far away."), Qt::white));
    EXPECT_EQ(m_pSession->getTextStorage()->getStatusText(), QStringLiteral("You are too far away."));

    // The live session connects the request to the queue; here it stops at
    // the handler's signal.
    std::vector<pp::GameclientMessageTalk> sent;
    QObject::connect(m_pSession->getChatGameActionHandler().get(), &chat::TChatGameActionHandler::sendTalkMessage,
                     m_pSession.get(), [&](const pp::GameclientMessageTalk& message) { sent.push_back(message); });
    publish(std::make_shared<input::TGameActionSendChatMessageWithSpeechVolume>(QStringLiteral("hi"), 1));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].text(), "hi");
    EXPECT_EQ(sent[0].mode(), chat::toProtobufChatmessageMode(chat::EChatmessageMode::SAY));
}

} // namespace
} // namespace orvan::game
