/*
 * Holds the widget's link to the premium storage and passes its changes to onPremiumStatusChanged.
 */
#include "analysersui/analyserwidgetcontrollerbase.h"

#include "game/premiumtimestorage.h"

namespace orvan::gamewindow {

TAnalyserWidgetControllerBase::~TAnalyserWidgetControllerBase()
{
    m_PremiumConnections.disconnectAll();
}

void TAnalyserWidgetControllerBase::setPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Dropped before the pointer changes, so the former storage can no longer announce to this
    // widget.
    m_PremiumConnections.disconnectAll();
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage)
        m_PremiumConnections.add(connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged,
                                         this, [this] { onPremiumStatusChanged(); }));
    // Runs for a null storage too, where hasPremium is false.
    onPremiumStatusChanged();
}

bool TAnalyserWidgetControllerBase::hasPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

} // namespace orvan::gamewindow
