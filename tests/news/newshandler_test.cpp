/*
 * Checks how the protocol handler turns server messages into a signal or a storage change, and a
 * read mark into an outgoing client message. The protobuf messages are built in memory and handed
 * straight to the handler, so no connection is needed. The storage is given to the handler but
 * stays shared with the test, which fills it between messages and reads the result from it.
 */
#include "news/newsprotocolmessagehandler.h"
#include "news/newsstorage.h"

#include "support/settableclockservice.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace orvan::news;
namespace proto = orvan::protobuf::protocol;

namespace {

proto::GameserverMessageShowGameNews showGameNews(quint32 type, bool notificationOnly)
{
    proto::GameserverMessageShowGameNews message;
    message.set_news_type(type);
    message.set_notification_only(notificationOnly);
    return message;
}

} // namespace

TEST(NewsProtocolMessageHandler, ShowGameNewsOfATypeNeedsAStoredEntryOfIt)
{
    TNewsProtocolMessageHandler handler;
    auto pStorage = std::make_shared<TNewsStorage>(orvan::testsupport::TSettableClockService::atSeconds(0));
    handler.setNewsStorage(pStorage);
    QSignalSpy shown(&handler, &TNewsProtocolMessageHandler::showGameNewsMessage);
    handler.handleShowGameNewsMessage(showGameNews(3, false));
    // Neither type 3, which is Returner, nor type 9 has a stored entry here, so both messages are
    // dropped without a signal.
    handler.handleShowGameNewsMessage(showGameNews(9, false));
    EXPECT_EQ(shown.count(), 0);
    // Type 0 is Regular and passes although the storage is empty. The notification flag is handed
    // on as the second signal argument.
    handler.handleShowGameNewsMessage(showGameNews(0, true));
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).value<ENewsType>(), ENewsType::Regular);
    EXPECT_TRUE(shown.at(0).at(1).toBool());
    auto pData = std::make_shared<TNewsData>();
    pData->entries.push_back(std::make_shared<TNewsEntry>(5, 0, ENewsCategory::Support, ENewsType::Returner, QString(),
                                                          QString(), QDateTime(), 0));
    pStorage->mergeServerNewsData(pData);
    // The same message that was dropped above now passes, because the storage is asked anew for
    // each message.
    handler.handleShowGameNewsMessage(showGameNews(3, false));
    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(shown.at(1).at(0).value<ENewsType>(), ENewsType::Returner);
    EXPECT_FALSE(shown.at(1).at(1).toBool());
}

TEST(NewsProtocolMessageHandler, MarkAsReadFillsBothFieldsAndLoginKeepsTheNewsValue)
{
    TNewsProtocolMessageHandler handler;
    std::vector<proto::GameclientMessageMarkGameNewsAsRead> sent;
    // The message is copied, as the reference is only good for the duration of the signal.
    QObject::connect(&handler, &TNewsProtocolMessageHandler::sendMarkGameNewsAsRead,
                     [&sent](const proto::GameclientMessageMarkGameNewsAsRead& m) { sent.push_back(m); });
    handler.markGameNewsAsRead(77, false);
    ASSERT_EQ(sent.size(), 1u);
    const auto& message = sent.front();
    EXPECT_TRUE(message.has_news_type());
    // A false value must still be set explicitly; the has_ check tells it from a field that was
    // left out.
    EXPECT_TRUE(message.has_notification_only());
    EXPECT_EQ(message.news_type(), 77u);
    EXPECT_FALSE(message.notification_only());

    proto::GameserverMessageLoginSuccess login;
    login.set_news_parameter(12);
    handler.handleLoginSuccessMessage(login); // without a storage: nothing
    auto pStorage = std::make_shared<TNewsStorage>(orvan::testsupport::TSettableClockService::atSeconds(0));
    handler.setNewsStorage(pStorage);
    handler.handleLoginSuccessMessage(login);
    EXPECT_EQ(pStorage->loginNewsValue(), 12u);
}
