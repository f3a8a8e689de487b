/*
 * Turns the state of a creature into draw entries and follows its walk. updateAnimation advances
 * the creature and records the times from which appendDrawInfos later picks walking or idle
 * sprites for the own character. Both lock the weak pointer anew on each call, so a creature that
 * is gone is neither updated nor drawn. Marks, mount and outfit share one base field, shift and
 * offset, which keeps them aligned.
 */
#include "creatures/creatureplaceholderappearanceinstance.h"

#include "animation/creaturemovementtween.h"
#include "appearances/appearanceinstancespriteinfo.h"
#include "appearances/appearancetype.h"
#include "creatures/creature.h"
#include "instances/outfitappearanceinstance.h"

#include <algorithm>

namespace orvan::appearances {

namespace {

// How long after its last step the own character may keep the walking
// sprite while the walking animation is held.
constexpr std::int64_t walkingAnimationHoldTime = 75;

// A part keeps its number when others are absent: an unmounted creature without marks adds just
// part 2.
constexpr std::uint8_t drawnPartMarks = 0;
constexpr std::uint8_t drawnPartMount = 1;
constexpr std::uint8_t drawnPartOutfit = 2;
constexpr std::uint8_t partOfCreature = 1;

} // namespace

TCreaturePlaceholderAppearanceInstance::TCreaturePlaceholderAppearanceInstance(
    std::weak_ptr<creatures::TCreature> pCreature)
    : TWorldMapAppearanceInstance(creaturePlaceholderAppearanceType(), TAnimationInfo{})
    , m_pCreature(std::move(pCreature))
{
}

bool TCreaturePlaceholderAppearanceInstance::updateAnimation(std::int64_t time)
{
    // The lock keeps the creature alive to the end of the call, even if its last other owner lets
    // go meanwhile.
    const std::shared_ptr<creatures::TCreature> pCreature = m_pCreature.lock();
    if (pCreature) {
        // The update comes before isMoving so that the answer belongs to this time and not to the
        // previous frame.
        pCreature->update(time);
        m_LastUpdateTime = time;
        if (pCreature->isMoving()) {
            m_LastWalkingTime = time;
            // A suppression lasts only until an update finds the creature moving; the next walk
            // then shows its animation again.
            m_bWalkingAnimationSuppressed = false;
        }
    }
    // The creature's position changes every frame while it walks.
    return true;
}

worldmap::TWorldMapSubfieldExtent TCreaturePlaceholderAppearanceInstance::displacement() const
{
    const std::shared_ptr<creatures::TCreature> pCreature = m_pCreature.lock();
    return pCreature ? pCreature->movementSubfieldOffset() : worldmap::TWorldMapSubfieldExtent();
}

bool TCreaturePlaceholderAppearanceInstance::isCreatureAppearance() const
{
    return true;
}

void TCreaturePlaceholderAppearanceInstance::appendDrawInfos(const worldmap::TWorldMapCoordinate& field,
                                                             std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const
{
    const std::shared_ptr<creatures::TCreature> pCreature = m_pCreature.lock();
    if (!pCreature)
        return;

    // Draw from the field the creature is nearest to, with a sub-field
    // offset that never points right or down.
    const worldmap::TWorldMapCoordinate moved = field + pCreature->movementTween()->fieldDisplacement();
    const worldmap::TWorldMapSubfieldExtent movement = pCreature->movementSubfieldOffset();
    qint32 baseX = moved.getX();
    qint32 baseY = moved.getY();
    qint32 offsetX = movement.getX();
    qint32 offsetY = movement.getY();
    // Moving the base one field on and the offset one field back leaves the drawn place unchanged.
    // An offset of a quarter field to the right becomes the next field with three quarters to the
    // left. An offset of 0 or less stays as it is, and z is not adjusted.
    if (offsetX > 0) {
        offsetX -= worldmap::subfieldsPerField;
        ++baseX;
    }
    if (offsetY > 0) {
        offsetY -= worldmap::subfieldsPerField;
        ++baseY;
    }
    const worldmap::TWorldMapCoordinate base(baseX, baseY, moved.getZ());
    const worldmap::TWorldMapSubfieldExtent offset(offsetX, offsetY, movement.getZ());
    const worldmap::TWorldMapSubfieldExtent shift = creatureShiftExtent();
    const TAppearanceType* pType = &appearanceType();

    // Although the method is const, this block writes the mutable colour list and sprite info, so
    // drawings of one placeholder must not overlap. The sprite info is replaced only when the
    // collected colours no longer match it.
    if (pCreature->hasVisibleMarks()) {
        pCreature->collectMarkColors(m_MarkColors);
        if (!m_pMarkSpriteInfo || !m_pMarkSpriteInfo->hasColors(m_MarkColors))
            m_pMarkSpriteInfo = std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(m_MarkColors);
        drawInfos.emplace_back(pType, m_pMarkSpriteInfo, base, shift, offset, drawnPartMarks, partOfCreature);
    }

    // Hold and suppression apply to the own character alone; other creatures switch to the idle
    // sprite as soon as they stop moving.
    const bool walking = pCreature->isOwnCharacter() ? showsWalkingAnimation(*pCreature) : pCreature->isMoving();
    const std::shared_ptr<TOutfitAppearanceInstance> pMount = pCreature->mountInstance();
    // A mounted creature whose mount instance is missing is drawn with its outfit alone.
    // creatureShiftExtent makes the same test, so the shift then comes from the outfit too.
    if (pCreature->isMounted() && pMount) {
        drawInfos.emplace_back(pType, walking ? pMount->movingSpriteInfo() : pMount->idleSpriteInfo(), base, shift,
                               offset, drawnPartMount, partOfCreature);
    }
    const std::shared_ptr<TOutfitAppearanceInstance> pOutfit = pCreature->outfitInstance();
    if (pOutfit) {
        drawInfos.emplace_back(pType, walking ? pOutfit->movingSpriteInfo() : pOutfit->idleSpriteInfo(), base, shift,
                               offset, drawnPartOutfit, partOfCreature);
    }
}

std::shared_ptr<creatures::TCreature> TCreaturePlaceholderAppearanceInstance::creature() const
{
    return m_pCreature.lock();
}

std::int32_t TCreaturePlaceholderAppearanceInstance::drawElevation() const
{
    // The tween's elevation is asked for only during a step; a standing or vanished creature falls
    // back to the elevation of this entry.
    const std::shared_ptr<creatures::TCreature> pCreature = m_pCreature.lock();
    if (pCreature && pCreature->isMoving())
        return pCreature->movementTween()->currentElevation();
    return elevation();
}

worldmap::TWorldMapSubfieldExtent TCreaturePlaceholderAppearanceInstance::creatureShiftExtent() const
{
    const std::shared_ptr<creatures::TCreature> pCreature = m_pCreature.lock();
    if (!pCreature)
        return worldmap::TWorldMapSubfieldExtent();
    std::shared_ptr<TOutfitAppearanceInstance> pShifted = pCreature->outfitInstance();
    if (pCreature->isMounted() && pCreature->mountInstance())
        pShifted = pCreature->mountInstance();
    const worldmap::TWorldMapSubfieldExtent shift =
        pShifted ? pShifted->shiftExtent() : worldmap::TWorldMapSubfieldExtent();
    // Only x and y come from the mount or outfit; its own z is dropped in favour of the elevation.
    return worldmap::TWorldMapSubfieldExtent(shift.getX(), shift.getY(), drawElevation());
}

void TCreaturePlaceholderAppearanceInstance::setWalkingAnimationHold(bool hold)
{
    m_bWalkingAnimationHold = hold;
}

void TCreaturePlaceholderAppearanceInstance::setWalkingAnimationSuppressed(bool suppressed)
{
    m_bWalkingAnimationSuppressed = suppressed;
}

bool TCreaturePlaceholderAppearanceInstance::showsWalkingAnimation(const creatures::TCreature& creature) const
{
    if (creature.isMoving())
        return !m_bWalkingAnimationSuppressed;
    // The gap is measured between updates, not against the clock. With the last walking update at
    // 1000, an update at 1075 still shows the walking sprite if hold is set, and one at 1076 does
    // not.
    return m_LastUpdateTime - m_LastWalkingTime <= walkingAnimationHoldTime && m_bWalkingAnimationHold &&
           !m_bWalkingAnimationSuppressed;
}

} // namespace orvan::appearances
