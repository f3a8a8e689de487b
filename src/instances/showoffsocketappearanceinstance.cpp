/*
 * Draws a socket object together with the mount and outfit that stand on it, and animates them
 * with it. appendDrawInfos adds one entry for each part present, in the order socket, mount,
 * outfit, and places both creatures at one common extent based on creatureShiftExtent. Outfit and
 * mount may each be null and are then skipped.
 */
#include "instances/showoffsocketappearanceinstance.h"

#include "appearances/appearancetype.h"
#include "instances/outfitappearanceinstance.h"

namespace orvan::appearances {

namespace {

// The part numbers rise in the order in which appendDrawInfos adds the entries.
constexpr std::uint8_t drawnPartSocket = 0;
constexpr std::uint8_t drawnPartMount = 1;
constexpr std::uint8_t drawnPartOutfit = 2;
// What stands on a socket is drawn as part of an object, not a creature.
constexpr std::uint8_t partOfCreature = 0;

} // namespace

TShowOffSocketAppearanceInstance::TShowOffSocketAppearanceInstance(const TAppearanceType& appearanceType,
                                                                   bool showSocket,
                                                                   std::shared_ptr<TOutfitAppearanceInstance> pOutfit,
                                                                   std::shared_ptr<TOutfitAppearanceInstance> pMount)
    : TObjectAppearanceInstance(appearanceType, TAnimationInfo{})
    , m_bShowSocket(showSocket)
    , m_pOutfit(std::move(pOutfit))
    , m_pMount(std::move(pMount))
{
}

bool TShowOffSocketAppearanceInstance::updateAnimation(std::int64_t time)
{
    if (TObjectAppearanceInstance::updateAnimation(time))
        return true;
    if (m_pOutfit && m_pOutfit->updateAnimation(time))
        return true;
    return m_pMount && m_pMount->updateAnimation(time);
}

void TShowOffSocketAppearanceInstance::appendDrawInfos(const worldmap::TWorldMapCoordinate& field,
                                                       std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const
{
    std::int32_t lift = 0;
    if (m_bShowSocket) {
        drawInfos.emplace_back(&appearanceType(), currentSpriteInfo(), field, shiftExtent(), displacement(),
                               drawnPartSocket, partOfCreature);
        lift = appearanceType().elevation();
    }
    const worldmap::TWorldMapSubfieldExtent shift = creatureShiftExtent();
    // With a shift of (3, 4) and a type elevation of 8, a shown socket gives x 11 and y 12; a
    // hidden one leaves lift at 0 and gives 3 and 4. The z part comes from elevation() in
    // creatureShiftExtent, so lift is not added to it.
    const worldmap::TWorldMapSubfieldExtent creatureExtent(shift.getX() + lift, shift.getY() + lift, shift.getZ());
    if (m_pMount) {
        // The entry carries the socket's appearance type but the creature's idle sprite info,
        // because what stands here does not walk.
        drawInfos.emplace_back(&appearanceType(), m_pMount->idleSpriteInfo(), field, creatureExtent,
                               worldmap::TWorldMapSubfieldExtent(), drawnPartMount, partOfCreature);
    }
    if (m_pOutfit) {
        drawInfos.emplace_back(&appearanceType(), m_pOutfit->idleSpriteInfo(), field, creatureExtent,
                               worldmap::TWorldMapSubfieldExtent(), drawnPartOutfit, partOfCreature);
    }
}

worldmap::TWorldMapSubfieldExtent TShowOffSocketAppearanceInstance::creatureShiftExtent() const
{
    if (!m_pOutfit)
        return worldmap::TWorldMapSubfieldExtent();
    // The mount's shift is used for both, so that the outfit stays aligned with the mount it sits
    // on.
    const worldmap::TWorldMapSubfieldExtent shift = m_pMount ? m_pMount->shiftExtent() : m_pOutfit->shiftExtent();
    return worldmap::TWorldMapSubfieldExtent(shift.getX(), shift.getY(), elevation());
}

} // namespace orvan::appearances
