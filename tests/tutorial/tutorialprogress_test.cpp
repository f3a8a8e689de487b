#include "input/dialoggameactions.h"
#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"
#include "tutorial/tutorialprogressuploader.h"
#include "tutorial/tutorialprotocolmessagehandler.h"
#include "tutorial/tutorialsessiondumpgameactionhandler.h"

#include "support/logcapture.h"

#include "protobuf/protocol/gameserver_dialogs.pb.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <stdexcept>
#include <vector>

namespace orvan::tutorial::test {

namespace {

// Records each post and answers it at once with the reply it was given.
class TAnsweringPostSender : public ::shared::TJsonDocumentHttpPostSender
{
public:
    // Stores the request before it emits finished, so whoever handles the reply finds it already
    // recorded. The emit happens inside post(), which means the reply has been handled by the time
    // the caller gets control back.
    void post(const QUrl& url, const QJsonDocument& document) override
    {
        m_Urls.push_back(url);
        m_Bodies.push_back(document);
        // The network error is NoError even for a refusal. The uploader can recognise a refused
        // report by the body alone.
        emit finished(QNetworkReply::NoError, QString(), m_Reply);
    }
    // May be changed between two posts: "{}" counts as success, and an object with errorCode 1 as
    // a refusal.
    QByteArray m_Reply = "{}";
    std::vector<QUrl> m_Urls;
    std::vector<QJsonDocument> m_Bodies;
};

// The two handlers each declare their own publishGameAction signal, so the source is cast to find
// out which one to connect. For a source of another class nothing is connected and the result is
// empty.
std::vector<std::shared_ptr<input::IGameAction>> published(QObject* pSource, const std::function<void()>& trigger)
{
    std::vector<std::shared_ptr<input::IGameAction>> actions;
    QMetaObject::Connection connection;
    if (auto* pHandler = qobject_cast<TTutorialSessiondumpGameActionHandler*>(pSource))
        connection = QObject::connect(pHandler, &TTutorialSessiondumpGameActionHandler::publishGameAction,
                                      [&actions](auto pAction) { actions.push_back(pAction); });
    else if (auto* pProtocol = qobject_cast<TTutorialProtocolMessageHandler*>(pSource))
        connection = QObject::connect(pProtocol, &TTutorialProtocolMessageHandler::publishGameAction,
                                      [&actions](auto pAction) { actions.push_back(pAction); });
    trigger();
    // The lambda refers to the local vector. Left connected, the next publish of the same handler
    // would write to a vector that no longer exists.
    QObject::disconnect(connection);
    return actions;
}

// Reduces the actions to their type numbers, so that kind, count and order can be compared in one
// step.
std::vector<qint32> typesOf(const std::vector<std::shared_ptr<input::IGameAction>>& actions)
{
    std::vector<qint32> types;
    for (const auto& pAction : actions)
        types.push_back(pAction->type());
    return types;
}

} // namespace

TEST(TutorialProgressUploader, PostsOneReportPerMilestoneAndSignalsRefusals)
{
    auto pSender = std::make_shared<TAnsweringPostSender>();
    const QUrl service(QStringLiteral("http://127.0.0.1:1/clientservices/tutorialprogress.php"));
    TTutorialProgressUploader uploader(service, QStringLiteral("k3y"), QStringLiteral("Ærwen Þórsdóttir"), nullptr,
                                       pSender);
    // Has to exist before the first send, because a spy counts only what is emitted after its
    // construction.
    QSignalSpy errors(&uploader, &TTutorialProgressUploader::onTutorialProgressError);

    uploader.sendTutorialProgress(QStringLiteral("walked"));
    uploader.sendTutorialProgress(QString());
    EXPECT_EQ(errors.count(), 0) << "the reply {} is a success";
    pSender->m_Reply = R"({"errorCode": 1})";
    uploader.sendTutorialProgress(QStringLiteral("TutorialEnd"));
    EXPECT_EQ(errors.count(), 1);

    ASSERT_EQ(pSender->m_Bodies.size(), 3U);
    EXPECT_EQ(pSender->m_Urls[0], service);
    const QJsonObject first = pSender->m_Bodies[0].object();
    // The exact size makes sure that nothing besides the three fields below is sent.
    EXPECT_EQ(first.size(), 3);
    EXPECT_EQ(first.value("clientsessionid").toString(), QStringLiteral("k3y"));
    EXPECT_EQ(first.value("charactername").toString(), QStringLiteral("Ærwen Þórsdóttir"));
    EXPECT_EQ(first.value("progress").toString(), QStringLiteral("walked"));
    // toString() gives an empty string for a missing or null member too, so isString() is needed
    // to prove that the field is really there.
    EXPECT_TRUE(pSender->m_Bodies[1].object().value("progress").isString()) << "an empty milestone is still sent";
    EXPECT_EQ(pSender->m_Bodies[1].object().value("progress").toString(), QString());
}

TEST(TutorialSessiondumpGameActionHandler, ReportsMilestonesAndFinishesOnlyOnTutorialEnd)
{
    auto pSender = std::make_shared<TAnsweringPostSender>();
    auto pUploader = std::make_shared<TTutorialProgressUploader>(
        QUrl(QStringLiteral("http://127.0.0.1:1/p")), QStringLiteral("k"), QStringLiteral("Ann"), nullptr, pSender);
    TTutorialSessiondumpGameActionHandler handler(pUploader, QStringLiteral("Ann"));
    // Sends one milestone through the handler and returns what it published in response. The
    // reports themselves go to the sender and are counted there.
    const auto progress = [&handler](const char* milestone) {
        return published(&handler, [&] {
            handler.handleGameAction(
                std::make_shared<input::TGameActionTutorialProgress>(QString::fromUtf8(milestone)));
        });
    };
    EXPECT_TRUE(progress("walked").empty());
    // The comparison respects case: "tutorialend" is reported like any other milestone but does
    // not finish the tutorial.
    EXPECT_TRUE(progress("tutorialend").empty());
    const auto finish = progress("TutorialEnd");
    ASSERT_EQ(finish.size(), 1U);
    const auto pFinish = std::dynamic_pointer_cast<input::TGameActionFinishedTutorialForCharacter>(finish[0]);
    ASSERT_TRUE(pFinish);
    EXPECT_EQ(pFinish->getValue(), QStringLiteral("Ann"));
    EXPECT_EQ(pSender->m_Bodies.size(), 3U) << "every milestone is reported, whatever its case";

    // A failed report still finishes the tutorial.
    pSender->m_Reply = R"({"errorCode": 1})";
    EXPECT_EQ(progress("TutorialEnd").size(), 1U);
}

TEST(TutorialSessiondumpGameActionHandler, TutorialModeSwitchesOptionsAndContextMenuInOrder)
{
    // No uploader is needed here, as switching the mode reports nothing.
    TTutorialSessiondumpGameActionHandler handler(nullptr, QStringLiteral("Ann"));
    const auto mode = [&handler](bool enabled) {
        return published(&handler, [&] {
            handler.handleGameAction(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(enabled));
        });
    };
    const auto on = mode(true);
    // Switching on publishes the client options (206) and then the context menu (217); switching
    // off publishes them in reverse. The context menu's value is the opposite of the mode: it is
    // disabled while the tutorial runs.
    EXPECT_EQ(typesOf(on), (std::vector<qint32>{206, 217}));
    EXPECT_EQ(std::static_pointer_cast<input::TGameActionSwitchClientOptions>(on[0])->getValue(), 1);
    EXPECT_FALSE(std::static_pointer_cast<input::TGameActionChangeContextMenuEnabled>(on[1])->getValue());
    const auto off = mode(false);
    EXPECT_EQ(typesOf(off), (std::vector<qint32>{217, 206}));
    EXPECT_TRUE(std::static_pointer_cast<input::TGameActionChangeContextMenuEnabled>(off[0])->getValue());
    EXPECT_EQ(std::static_pointer_cast<input::TGameActionSwitchClientOptions>(off[1])->getValue(), 0);
    // An action that the handler has no use for publishes nothing.
    EXPECT_TRUE(published(&handler, [&] {
                    handler.handleGameAction(std::make_shared<input::TGameActionRemoveAllTutorialMarkers>());
                }).empty());
}

TEST(TutorialProtocolMessageHandler, HintNumbersGiveThePictureAndTheMinimap)
{
    // The edges of the ranges: 1 to 6 publish the hint alone, 7 to 10 load the minimap tiles
    // first, and 0 and 11 publish nothing.
    const struct
    {
        quint32 hint;
        std::vector<qint32> types;
    } cases[] = {
        {0, {}}, {1, {193}}, {6, {193}}, {7, {308, 193}}, {10, {308, 193}}, {11, {}},
    };
    TTutorialProtocolMessageHandler handler;
    for (const auto& c : cases) {
        protobuf::protocol::GameserverMessageTutorialHint message;
        message.set_hint_id(c.hint);
        const auto actions = published(&handler, [&] { handler.handleTutorialHintMessage(message); });
        EXPECT_EQ(typesOf(actions), c.types) << c.hint;
        // The hint comes last in both ranges, so back() finds it with or without the tiles in
        // front. The guard keeps back() from being called on an empty list.
        if (!actions.empty())
            EXPECT_EQ(std::static_pointer_cast<input::TGameActionShowTutorialHint>(actions.back())->getValue(),
                      static_cast<qint32>(c.hint));
        if (actions.size() == 2)
            EXPECT_EQ(std::static_pointer_cast<input::TGameActionLoadDefaultMinimapTilesFromResources>(actions[0])
                          ->getValue(),
                      QStringLiteral(":/minimap/default"));
    }
}

// A receiver that fails on a published action does not escape either
// handler's slot: the failure is logged under the handler's category and
// the next message is handled as before.
TEST(TutorialHandlers, AFailingReceiverIsLoggedAndTheSlotGoesOn)
{
    TTutorialProtocolMessageHandler protocol;
    TTutorialSessiondumpGameActionHandler actions(nullptr, QStringLiteral("Ann"));
    int received = 0;
    bool fail = true;
    // Counts before it throws, so failed deliveries are included in the total.
    const auto receiver = [&](const std::shared_ptr<input::IGameAction>&) {
        ++received;
        if (fail)
            throw std::runtime_error("receiver broke");
    };
    QObject::connect(&protocol, &TTutorialProtocolMessageHandler::publishGameAction, receiver);
    QObject::connect(&actions, &TTutorialSessiondumpGameActionHandler::publishGameAction, receiver);
    protobuf::protocol::GameserverMessageTutorialHint hint;
    hint.set_hint_id(7);
    {
        // Each handler gets a capture of its own, so the second check cannot be met by the first
        // handler's log lines.
        testsupport::TLogCapture log;
        EXPECT_NO_THROW(protocol.handleTutorialHintMessage(hint));
        EXPECT_TRUE(log.contains(QStringLiteral("orvan.tutorial.protocol")));
        EXPECT_TRUE(log.contains(QStringLiteral("receiver broke")));
    }
    {
        testsupport::TLogCapture log;
        EXPECT_NO_THROW(actions.handleGameAction(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(true)));
        EXPECT_TRUE(log.contains(QStringLiteral("orvan.tutorial.actions")));
        EXPECT_TRUE(log.contains(QStringLiteral("receiver broke")));
    }
    // Hint 7 and switching the mode on would publish two actions each. The exception ends each
    // sequence after its first, which gives 1 + 1 = 2.
    EXPECT_EQ(received, 2) << "each stops at its first failing publish";
    fail = false;
    protocol.handleTutorialHintMessage(hint);
    // With the receiver working again, hint 7 delivers both of its actions: 2 + 2 = 4.
    EXPECT_EQ(received, 4) << "the minimap's tiles, then the hint";
}

} // namespace orvan::tutorial::test
