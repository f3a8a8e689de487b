// The entry that stands for a creature in a map field's stack: draws the
// creature's marks, mount and outfit where the creature currently walks.
// Holds only a weak pointer, so a removed creature simply stops being drawn.
#pragma once

#include "instances/appearanceinstance.h"

#include <QColor>

#include <cstdint>
#include <memory>
#include <vector>

namespace orvan::creatures {
class TCreature;
}

namespace orvan::appearances {

class TCreatureMarkAppearanceInstanceSpriteInfo;

class TCreaturePlaceholderAppearanceInstance : public TWorldMapAppearanceInstance
{
public:
    explicit TCreaturePlaceholderAppearanceInstance(std::weak_ptr<creatures::TCreature> pCreature);

    bool updateAnimation(std::int64_t time) override;
    worldmap::TWorldMapSubfieldExtent displacement() const override;
    bool isCreatureAppearance() const override;
    void appendDrawInfos(const worldmap::TWorldMapCoordinate& field,
                         std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const override;

    // Empty once the creature is gone.
    virtual std::shared_ptr<creatures::TCreature> creature() const;
    // While walking the elevation the step gives for the moment, else the
    // placeholder's own.
    virtual std::int32_t drawElevation() const;
    // The shift of the mount (when mounted) or outfit, and drawElevation.
    virtual worldmap::TWorldMapSubfieldExtent creatureShiftExtent() const;
    virtual void setWalkingAnimationHold(bool hold);
    virtual void setWalkingAnimationSuppressed(bool suppressed);

private:
    // Whether the own character shows its walking sprite between steps.
    bool showsWalkingAnimation(const creatures::TCreature& creature) const;

    std::weak_ptr<creatures::TCreature> m_pCreature;
    // The marks' colours of the last drawing and their sprite info, which
    // the next drawing reuses while the colours stay.
    mutable std::vector<QColor> m_MarkColors;
    mutable std::shared_ptr<TCreatureMarkAppearanceInstanceSpriteInfo> m_pMarkSpriteInfo;
    bool m_bWalkingAnimationHold = false;
    bool m_bWalkingAnimationSuppressed = false;
    std::int64_t m_LastUpdateTime = 0;
    std::int64_t m_LastWalkingTime = 0;
};

} // namespace orvan::appearances
