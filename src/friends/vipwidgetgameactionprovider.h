// The candidate actions of the VIP widget: of its free list area, of a
// group heading and of one VIP row. The widget's controller asks it on every
// click; the session hands it the premium status and the world type.
#pragma once

#include "input/gameaction.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orvan::exivaoptions {
class TExivaOptionsStorage;
}

namespace orvan::game {
class IPremiumStatusProvider;
}

namespace orvan::creatures {

class TVipStorage;

class TVipWidgetGameActionProvider
{
public:
    // The world type on which the exiva whitelist entries are offered.
    static constexpr std::int32_t optionalPvpWorld = 1;

    TVipWidgetGameActionProvider(std::shared_ptr<TVipStorage> pVipStorage,
                                 std::shared_ptr<exivaoptions::TExivaOptionsStorage> pExivaOptionsStorage);
    virtual ~TVipWidgetGameActionProvider();

    // The two flags are the widget's current view; the opposite is offered.
    virtual void getVipListGameActions(std::vector<input::TGameActionPtr>& actions, bool offlineHidden,
                                       bool groupsHidden) const;
    virtual void getVipEntryGameActions(std::vector<input::TGameActionPtr>& actions, const QString& playerName,
                                        const QString& groupName, bool offlineHidden, bool groupsHidden) const;
    virtual void getVipGroupGameActions(std::vector<input::TGameActionPtr>& actions, const QString& groupName) const;
    virtual void setPremiumStatusProvider(std::shared_ptr<game::IPremiumStatusProvider> pProvider);
    virtual void setWorldType(std::int32_t worldType);

private:
    std::shared_ptr<TVipStorage> m_pVipStorage;
    std::shared_ptr<exivaoptions::TExivaOptionsStorage> m_pExivaOptionsStorage;
    std::shared_ptr<game::IPremiumStatusProvider> m_pPremiumStatusProvider;
    std::int32_t m_WorldType = -1;
};

} // namespace orvan::creatures
