// The session's receiver of the server's screenshot event: it turns the
// event into the game action that asks the screenshot manager for an
// automatic screenshot. Keeps nothing between messages.
#pragma once

#include <QObject>

#include <memory>

namespace orvan::protobuf::protocol {
class GameserverMessageScreenshotEvent;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::screenshot {

class TScreenshotProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TScreenshotProtocolMessageHandler(QObject* pParent = nullptr);
    ~TScreenshotProtocolMessageHandler() override;

    // The queue's receiver, connected by member pointer. A message whose
    // event value was unknown on the wire arrives without one and is dropped
    // with a log line, as is a value without a client kind; nothing leaves.
    virtual void
    handleScreenshotEventMessage(const orvan::protobuf::protocol::GameserverMessageScreenshotEvent& message);

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
};

} // namespace orvan::screenshot
