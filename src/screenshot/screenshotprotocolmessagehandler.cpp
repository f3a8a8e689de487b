/*
 * Translates the server's event value into the client's screenshot kind and publishes it as a game
 * action. Whether a picture follows is not decided here: the client options are not consulted.
 */
#include "screenshot/screenshotprotocolmessagehandler.h"

#include "input/dialoggameactions.h"
#include "screenshot/screenshotlogging.h"
#include "shared/logging/slotborder.h"
#include "shared/names/numbermaps.h"

#include "protobuf/protocol/gameserver_dialogs.pb.h"

namespace orvan::screenshot {

namespace pp = ::orvan::protobuf::protocol;

TScreenshotProtocolMessageHandler::TScreenshotProtocolMessageHandler(QObject* pParent)
    : QObject(pParent)
{
}

TScreenshotProtocolMessageHandler::~TScreenshotProtocolMessageHandler() = default;

void TScreenshotProtocolMessageHandler::handleScreenshotEventMessage(
    const pp::GameserverMessageScreenshotEvent& message)
{
    ::shared::runLoggingExceptions(lcScreenshotProtocolMessageHandler, "ScreenshotEvent", [&] {
        // An unset field would read as its default, an achievement.
        if (!message.has_event()) {
            qCWarning(lcScreenshotProtocolMessageHandler) << "ScreenshotEvent without a known event value dropped";
            return;
        }
        // The lookup throws for a value that has no client kind. It stands before the emit, so in
        // that case no action is published.
        const int kind = orvan::shared::screenshotEventKindMap().toLeftOrThrow(static_cast<int>(message.event()));
        emit publishGameAction(std::make_shared<input::TGameActionTakeAutomaticScreenshot>(kind));
    });
}

} // namespace orvan::screenshot
