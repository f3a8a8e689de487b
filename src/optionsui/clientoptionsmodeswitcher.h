// Swaps the one client options object between the player's own options and
// the tutorial's fixed options when the tutorial asks (game action 206),
// fits the game-window layout and the sidebar control buttons to the mode,
// and then asks the sidebars to arrange themselves from the options again.
#pragma once

#include <QObject>

#include <memory>

namespace orvan::game {
class IGameSession;
}
namespace orvan::input {
class IGameAction;
}

namespace orvan::config {

class TClientOptions;

class TClientOptionsModeSwitcher : public QObject
{
    Q_OBJECT

public:
    explicit TClientOptionsModeSwitcher(std::shared_ptr<TClientOptions> pClientOptions, QObject* parent = nullptr);
    ~TClientOptionsModeSwitcher() override;

signals:
    void configureSidebarFromClientOptions();

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void connectToGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession);

private:
    void enterTutorial();
    void leaveTutorial();
    void setSidebarControlButtonsVisible(bool visible);

    std::shared_ptr<TClientOptions> m_pClientOptions;
    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
};

} // namespace orvan::config
