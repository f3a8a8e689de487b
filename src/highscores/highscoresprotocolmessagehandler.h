// Builds the request for one highscore page and turns the server's answer
// into the session's highscores storage.
#pragma once

#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace orvan::highscores {

class THighscoresStorage;

class THighscoresProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit THighscoresProtocolMessageHandler(std::shared_ptr<THighscoresStorage> pStorage, QObject* parent = nullptr);
    ~THighscoresProtocolMessageHandler() override;

    // Throws, sending nothing, on a world type outside 0 to 4
    // (std::invalid_argument) or a vocation filter outside -1 to 4
    // (std::runtime_error).
    virtual void requestHighscores(std::int32_t requestType, std::uint32_t page, std::int32_t categoryId,
                                   const QString& worldName, std::int32_t vocationFilter,
                                   const std::vector<std::int32_t>& worldTypes);

signals:
    void sendHighscoresMessage(orvan::protobuf::protocol::GameclientMessageHighscores HighscoresMessage);

public slots:
    void handleHighscoresMessage(orvan::protobuf::protocol::GameserverMessageHighscores HighscoresMessage);

private:
    void storeAnswer(const orvan::protobuf::protocol::GameserverMessageHighscores& message);

    std::shared_ptr<THighscoresStorage> m_pStorage;
};

} // namespace orvan::highscores
