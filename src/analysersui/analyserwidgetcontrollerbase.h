// What the analyser widgets share: the premium status that their gauges and
// graphs need, announced to the widget when it changes.
#pragma once

#include "gamewindowbase/sidebarwidgetcontrollerbase.h"

#include <memory>

namespace orvan::game {
class TPremiumTimeStorage;
}

namespace orvan::gamewindow {

class TAnalyserWidgetControllerBase : public TSidebarWidgetControllerBase
{
    Q_OBJECT

public:
    using TSidebarWidgetControllerBase::TSidebarWidgetControllerBase;
    ~TAnalyserWidgetControllerBase() override;

    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);

protected:
    bool hasPremium() const;
    bool hasPremiumTimeStorage() const { return m_pPremiumTimeStorage != nullptr; }
    // The widget's own announcement of a premium change.
    virtual void onPremiumStatusChanged() = 0;

private:
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_PremiumConnections;
};

} // namespace orvan::gamewindow
