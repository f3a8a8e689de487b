// An object (a podium) that shows an outfit and a mount on top of itself;
// both are fixed when the socket is made.
#pragma once

#include "instances/appearanceinstance.h"

#include <memory>
#include <vector>

namespace orvan::appearances {

class TOutfitAppearanceInstance;

class TShowOffSocketAppearanceInstance : public TObjectAppearanceInstance
{
public:
    // Without showSocket only the outfit and mount are drawn.
    TShowOffSocketAppearanceInstance(const TAppearanceType& appearanceType, bool showSocket,
                                     std::shared_ptr<TOutfitAppearanceInstance> pOutfit,
                                     std::shared_ptr<TOutfitAppearanceInstance> pMount);

    // Stops at the first of socket, outfit and mount that changes.
    bool updateAnimation(std::int64_t time) override;
    void appendDrawInfos(const worldmap::TWorldMapCoordinate& field,
                         std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const override;

    // The mount's shift (else the outfit's) and the socket's elevation;
    // zero without an outfit.
    virtual worldmap::TWorldMapSubfieldExtent creatureShiftExtent() const;

    bool showsSocket() const { return m_bShowSocket; }
    const std::shared_ptr<TOutfitAppearanceInstance>& outfit() const { return m_pOutfit; }
    const std::shared_ptr<TOutfitAppearanceInstance>& mount() const { return m_pMount; }

private:
    bool m_bShowSocket;
    std::shared_ptr<TOutfitAppearanceInstance> m_pOutfit;
    std::shared_ptr<TOutfitAppearanceInstance> m_pMount;
};

} // namespace orvan::appearances
