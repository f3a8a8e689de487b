/*
 * Passes news messages between the game session and the news storage. Incoming handlers store the
 * login value or check a show request against the entries held before emitting it; the outgoing
 * call packs its arguments into a message and emits that. The storage may be unset: login values
 * are then dropped, and only Regular news can still be shown.
 */
#include "news/newsprotocolmessagehandler.h"

#include "news/newslogging.h"
#include "news/newsstorage.h"
#include "shared/logging/slotborder.h"

namespace orvan::news {

TNewsProtocolMessageHandler::TNewsProtocolMessageHandler()
{
    registerNewsMetaTypes();
}

TNewsProtocolMessageHandler::~TNewsProtocolMessageHandler() = default;

void TNewsProtocolMessageHandler::setNewsStorage(std::shared_ptr<TNewsStorage> pStorage)
{
    m_pStorage = std::move(pStorage);
}

void TNewsProtocolMessageHandler::markGameNewsAsRead(TNewsEntryID NewsEntryID, bool NewsSelectedActively)
{
    // Field 1 is the entry id, field 2 whether the player chose the entry.
    orvan::protobuf::protocol::GameclientMessageMarkGameNewsAsRead message;
    message.set_news_type(NewsEntryID);
    message.set_notification_only(NewsSelectedActively);
    emit sendMarkGameNewsAsRead(message);
}

void TNewsProtocolMessageHandler::handleLoginSuccessMessage(
    orvan::protobuf::protocol::GameserverMessageLoginSuccess LoginSuccessMessage)
{
    ::shared::runLoggingExceptions(lcNews, "LoginSuccess", [&] {
        if (m_pStorage)
            m_pStorage->setLoginNewsValue(LoginSuccessMessage.news_parameter());
    });
}

void TNewsProtocolMessageHandler::handleShowGameNewsMessage(
    orvan::protobuf::protocol::GameserverMessageShowGameNews ShowGameNewsMessage)
{
    ::shared::runLoggingExceptions(lcNews, "ShowGameNews", [&] {
        const quint32 type = ShowGameNewsMessage.news_type();
        // Checked before the cast, so that newsType always holds a declared enumerator: 3 passes
        // as Returner, 4 is logged and dropped.
        if (type > static_cast<quint32>(ENewsType::Returner)) {
            qCWarning(lcNews) << "ShowGameNews of unknown news type" << type << "dropped";
            return;
        }
        const auto newsType = static_cast<ENewsType>(type);
        // Regular news is announced without a lookup; the other types need a matching entry
        // already in the storage, otherwise the request ends here silently.
        if (newsType != ENewsType::Regular) {
            // Without the storage no entry of the type can be found.
            if (!m_pStorage || !m_pStorage->findEntryOfType(newsType))
                return;
        }
        emit showGameNewsMessage(newsType, ShowGameNewsMessage.notification_only());
    });
}

} // namespace orvan::news
