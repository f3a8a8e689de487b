/*
 * Translates a tutorial hint message from the game server into game actions and publishes them by
 * signal. The hint id alone decides what is sent, and no state is kept between messages.
 */
#include "tutorial/tutorialprotocolmessagehandler.h"

#include "input/dialoggameactions.h"

#include <QLoggingCategory>

#include <exception>

namespace orvan::tutorial {

namespace {

Q_LOGGING_CATEGORY(lcTutorialProtocol, "orvan.tutorial.protocol")

constexpr quint32 lastPictureHint = 6;
// Hints 7 to 10 greet the character on the main continent, one per vocation.
constexpr quint32 lastArrivalHint = 10;

} // namespace

void TTutorialProtocolMessageHandler::handleTutorialHintMessage(
    orvan::protobuf::protocol::GameserverMessageTutorialHint TutorialHintMessage)
{
    try {
        const quint32 hint = TutorialHintMessage.hint_id();
        // Ids outside 1 to 10 are dropped without a log entry.
        if (hint == 0 || hint > lastArrivalHint)
            return;
        // Arrival hints publish the minimap load before the hint itself: id 8 gives two actions in
        // that order, id 3 only the second.
        if (hint > lastPictureHint)
            emit publishGameAction(std::make_shared<input::TGameActionLoadDefaultMinimapTilesFromResources>(
                QStringLiteral(":/minimap/default")));
        emit publishGameAction(std::make_shared<input::TGameActionShowTutorialHint>(static_cast<qint32>(hint)));
    } catch (const std::exception& e) {
        qCWarning(lcTutorialProtocol) << "Handling the tutorial hint message failed:" << e.what();
    }
}

} // namespace orvan::tutorial
