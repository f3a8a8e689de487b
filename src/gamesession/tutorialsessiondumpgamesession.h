// The tutorial: a replay of a recorded session with the player in the loop.
// The hints document of the dump publishes markers, bubbles, channel
// switches, jumps and progress reports as the replay reaches them, and a
// condition holds the replay until the player performs the action it
// expects. While the session runs, the client is in tutorial mode.
#pragma once

#include "gamesession/sessiondumpgamesession.h"

#include <QPointer>
#include <QUrl>

#include <chrono>

class QNetworkReply;

namespace orvan::effects {
class TEffectGameActionHandler;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::tutorial {
class TSessiondumpHints;
class TSessiondumpHintsProcessor;
class TTutorialProgressUploader;
class TTutorialSessiondumpGameActionHandler;
} // namespace orvan::tutorial

namespace orvan::game {

class TTutorialSessiondumpGameSessionMetaInfo;

class TTutorialSessiondumpGameSession : public TSessiondumpGameSession
{
    Q_OBJECT

public:
    // How long the hints document may take to arrive.
    static constexpr std::chrono::milliseconds defaultHintsTimeout{30000};

    using TSessiondumpGameSession::TSessiondumpGameSession;
    ~TTutorialSessiondumpGameSession() override;

    // Throws std::invalid_argument "wrong type of TGameSessionMetaInfo
    // submitted" for another kind of meta information, and the hints
    // document's errors when it cannot be fetched, read or validated.
    void initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo) override;
    void onStarted() override;
    // Also ends a hints fetch still waiting and leaves tutorial mode.
    void shutdown() override;

    void setHintsTimeout(std::chrono::milliseconds timeout) { m_HintsTimeout = timeout; }
    std::shared_ptr<tutorial::TSessiondumpHints> hints() const { return m_pHints; }
    std::shared_ptr<tutorial::TSessiondumpHintsProcessor> hintsProcessor() const { return m_pHintsProcessor; }
    // True while the hints document is being fetched.
    bool isFetchingHints() const { return !m_pHintsReply.isNull(); }

protected:
    void createGameActionHandlers() override;
    void replayStep() override;
    virtual void onPlayerDataBasicReceived();

protected slots:
    void onSessiondumpFinished() override;
    void onDisconnected();

private:
    std::shared_ptr<tutorial::TSessiondumpHints> fetchHints(const QUrl& url);
    void publish(const std::shared_ptr<input::IGameAction>& pGameAction);
    void leaveTutorialMode();

    std::shared_ptr<TTutorialSessiondumpGameSessionMetaInfo> m_pTutorialMetaInfo;
    std::shared_ptr<tutorial::TSessiondumpHintsProcessor> m_pHintsProcessor;
    std::shared_ptr<tutorial::TSessiondumpHints> m_pHints;
    std::shared_ptr<effects::TEffectGameActionHandler> m_pEffectGameActionHandler;
    std::shared_ptr<tutorial::TTutorialProgressUploader> m_pProgressUploader;
    std::shared_ptr<tutorial::TTutorialSessiondumpGameActionHandler> m_pTutorialGameActionHandler;
    std::chrono::milliseconds m_HintsTimeout = defaultHintsTimeout;
    QPointer<QNetworkReply> m_pHintsReply;
    bool m_bTutorialModeOn = false;
    bool m_bShutDown = false;
};

} // namespace orvan::game
