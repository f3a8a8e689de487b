// A tab page that shows what a game session holds: its dialog hands it every
// new session (or none) and shows and hides it as the tab changes.
#pragma once

#include "gamewindowbase/dialogtabpage.h"

#include <memory>

namespace orvan::game {
class IGameSession;
}
namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class ISessionDialogTabPage : public IDialogTabPage
{
    Q_OBJECT

public:
    using IDialogTabPage::IDialogTabPage;

    virtual void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession) = 0;

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
};

} // namespace orvan::gamewindow
