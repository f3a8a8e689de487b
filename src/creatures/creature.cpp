/*
 * Holds a creature's state and turns steps, directions and marks into what is drawn. Setters store
 * values, and those for flags and position also emit signals; direction changes go through
 * pushDirections() into the outfit and mount. startMovement() decides whether a step is drawn
 * ahead or confirmed and feeds the movement tween, which update() then advances and from which the
 * subfield and draw positions are computed. Marks are stored per creature, but the switches
 * deciding whether they show are shared by all creatures.
 */
#include "creatures/creature.h"

#include "animation/creaturemovementtween.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creatureslogging.h"
#include "instances/outfitappearanceinstance.h"
#include "qmlservices/texthelperqmlservice.h"

#include <algorithm>
#include <limits>

namespace orvan::creatures {

namespace {

// One set of switches for the whole process; the static setters of TCreature write it and the mark
// queries read it at each call, so a change applies to existing creatures at once.
struct TDisplaySettings
{
    bool m_bTargetFramesShown = true;
    bool m_bPvpFramesShown = true;
    bool m_bTemporaryMarksShown = true;
    bool m_bMouseHighlighting = true;
    std::int64_t m_TemporaryMarkDuration = 1000;
};

TDisplaySettings& displaySettings()
{
    static TDisplaySettings settings;
    return settings;
}

// Creation order of creatures; renewals take a value too.
std::uint32_t takeSerialNumber()
{
    static std::uint32_t nextSerialNumber = 0;
    return nextSerialNumber++;
}

// The side an outfit shows for a step: diagonal steps show east or west.
std::uint8_t lookDirectionOfStep(std::int32_t stepCode, std::uint8_t current)
{
    // Codes 1 to 3 give east and 5 to 7 west, so code 3 shows EAST. A code outside 0 to 7 and 9 to
    // 12, such as 8, keeps the current direction.
    switch (stepCode) {
    case 0:
    case 9:
        return NORTH;
    case 1:
    case 2:
    case 3:
    case 10:
        return EAST;
    case 4:
    case 11:
        return SOUTH;
    case 5:
    case 6:
    case 7:
    case 12:
        return WEST;
    default:
        return current;
    }
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    // Tests before adding, since signed overflow is undefined behaviour. With a = max - 500 and b
    // = 1000, a is greater than max - 1000, so the result is max.
    if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b)
        return std::numeric_limits<std::int64_t>::max();
    if (b < 0 && a < std::numeric_limits<std::int64_t>::min() - b)
        return std::numeric_limits<std::int64_t>::min();
    return a + b;
}

bool isVisible(const QColor& color)
{
    // Alpha 0 stands for "no mark"; the clear methods rely on this.
    return color.alpha() > 0;
}

} // namespace

std::shared_ptr<TCreature> TCreature::create(std::uint32_t id)
{
    // positionWasUpdated may cross threads through queued connections.
    static const int positionTypeId = qRegisterMetaType<worldmap::TWorldMapCoordinate>();
    Q_UNUSED(positionTypeId)
    auto pCreature = std::make_shared<TCreature>(TConstructionKey{}, id);
    // Set only after make_shared, because a weak pointer needs an existing shared owner. It is
    // weak since the creature owns the placeholder, and two strong pointers would keep both alive
    // forever.
    pCreature->m_pPlaceholderInstance =
        std::make_shared<appearances::TCreaturePlaceholderAppearanceInstance>(std::weak_ptr<TCreature>(pCreature));
    return pCreature;
}

// The tween is made here and only ever replaced by a new one, so the other methods use it without
// a null check. A default tween stands for "no step".
TCreature::TCreature(TConstructionKey, std::uint32_t id)
    : m_ID(id)
    , m_SerialNumber(takeSerialNumber())
    , m_pMovementTween(std::make_shared<TCreatureMovementTween>())
{
}

TCreature::~TCreature() = default;

void TCreature::setTargetFramesShown(bool shown)
{
    displaySettings().m_bTargetFramesShown = shown;
}

bool TCreature::targetFramesShown()
{
    return displaySettings().m_bTargetFramesShown;
}

void TCreature::setPvpFramesShown(bool shown)
{
    displaySettings().m_bPvpFramesShown = shown;
}

bool TCreature::pvpFramesShown()
{
    return displaySettings().m_bPvpFramesShown;
}

void TCreature::setTemporaryMarksShown(bool shown)
{
    displaySettings().m_bTemporaryMarksShown = shown;
}

bool TCreature::temporaryMarksShown()
{
    return displaySettings().m_bTemporaryMarksShown;
}

void TCreature::setMouseHighlighting(bool on)
{
    displaySettings().m_bMouseHighlighting = on;
}

bool TCreature::mouseHighlighting()
{
    return displaySettings().m_bMouseHighlighting;
}

void TCreature::setTemporaryMarkDuration(std::int64_t milliseconds)
{
    displaySettings().m_TemporaryMarkDuration = milliseconds;
}

std::int64_t TCreature::temporaryMarkDuration()
{
    return displaySettings().m_TemporaryMarkDuration;
}

std::uint32_t TCreature::id() const
{
    return m_ID;
}

bool TCreature::isOwnCharacter() const
{
    return m_bOwnCharacter;
}

QString TCreature::displayName() const
{
    // setName() prepares both forms, so type and name may arrive in either order.
    return isPlayer() ? m_Name : m_CapitalisedName;
}

void TCreature::setName(const QString& name)
{
    m_Name = name;
    m_CapitalisedName = qmlcomponents::TTextHelperQmlService::capitalizeEachWordInString(name);
}

worldmap::TWorldMapCoordinate TCreature::position() const
{
    return m_Position;
}

void TCreature::setPosition(qint32 x, qint32 y, qint32 z)
{
    // A step is not carried across floors. stopMovement() runs before the new position is stored,
    // so on a floor change listeners get the signal twice, first with the old position and then
    // with the new one.
    if (z != m_Position.getZ())
        stopMovement();
    m_Position = worldmap::TWorldMapCoordinate(x, y, z);
    emit positionWasUpdated(m_Position);
}

worldmap::TWorldMapSubfieldCoordinate TCreature::subfieldPosition() const
{
    // The tween contributes whole fields and a remainder in subfields. With n subfields per field,
    // x = 5, no field displacement and an offset of -3, the result is 5n - 3. The z value stays a
    // floor number and is not scaled.
    const worldmap::TWorldMapCoordinate field = m_Position + m_pMovementTween->fieldDisplacement();
    const worldmap::TWorldMapSubfieldExtent offset = movementSubfieldOffset();
    return worldmap::TWorldMapSubfieldCoordinate(field.getX() * worldmap::subfieldsPerField + offset.getX(),
                                                 field.getY() * worldmap::subfieldsPerField + offset.getY(),
                                                 field.getZ());
}

worldmap::TWorldMapSubfieldCoordinate TCreature::drawPosition() const
{
    const worldmap::TWorldMapSubfieldCoordinate position = subfieldPosition();
    Q_ASSERT(m_pPlaceholderInstance);
    // Q_ASSERT does nothing in release builds, so this still gives a usable position there.
    if (!m_pPlaceholderInstance)
        return position;
    const worldmap::TWorldMapSubfieldExtent shift = m_pPlaceholderInstance->creatureShiftExtent();
    // The shift's z part moves the picture along both axes: a shift of (2, 3, 4) takes 6 from x
    // and 7 from y, while the floor stays as it is.
    return worldmap::TWorldMapSubfieldCoordinate(position.getX() - (shift.getX() + shift.getZ()),
                                                 position.getY() - (shift.getY() + shift.getZ()), position.getZ());
}

std::uint8_t TCreature::type() const
{
    return m_Type;
}

std::uint32_t TCreature::summonerId() const
{
    return m_SummonerID;
}

void TCreature::setSummonerId(std::uint32_t summonerId)
{
    m_SummonerID = summonerId;
}

bool TCreature::isPlayer() const
{
    return m_Type == CREATURE_TYPE_PLAYER;
}

void TCreature::setType(std::uint8_t type)
{
    m_Type = type;
}

std::uint8_t TCreature::guildFlag() const
{
    return m_GuildFlag;
}

void TCreature::setGuildFlag(std::uint8_t flag)
{
    // An unchanged flag emits nothing. The new value is stored before the signal, so a slot that
    // reads the flag back sees it. The party, inspection and player killer setters follow the same
    // pattern.
    if (flag == m_GuildFlag)
        return;
    m_GuildFlag = flag;
    emit playerGuildFlagChanged();
}

std::uint8_t TCreature::partyFlag() const
{
    return m_PartyFlag;
}

void TCreature::setPartyFlag(std::uint8_t flag)
{
    if (flag == m_PartyFlag)
        return;
    m_PartyFlag = flag;
    emit playerPartyFlagChanged();
}

std::uint8_t TCreature::inspectionState() const
{
    return m_InspectionState;
}

void TCreature::setInspectionState(const std::uint8_t& state)
{
    if (state == m_InspectionState)
        return;
    m_InspectionState = state;
    emit inspectionStateChanged();
}

std::uint8_t TCreature::playerKillerFlag() const
{
    return m_PlayerKillerFlag;
}

void TCreature::setPlayerKillerFlag(std::uint8_t flag)
{
    if (flag == m_PlayerKillerFlag)
        return;
    m_PlayerKillerFlag = flag;
    emit playerKillerMarkChanged();
}

bool TCreature::isUnpassable() const
{
    return m_bUnpassable;
}

void TCreature::setUnpassable(bool unpassable)
{
    m_bUnpassable = unpassable;
}

const TCreatureLight& TCreature::light() const
{
    return m_Light;
}

void TCreature::setLight(const TCreatureLight& light)
{
    m_Light = light;
}

std::uint8_t TCreature::lookDirection() const
{
    return m_LookDirection;
}

std::uint8_t TCreature::walkDirection() const
{
    return m_WalkDirection;
}

void TCreature::setLookDirection(std::uint8_t direction)
{
    m_LookDirection = direction;
    // Turning passes no restart, unlike a new outfit or a stop.
    pushDirections(false);
}

void TCreature::setWalkDirection(std::uint8_t direction)
{
    m_WalkDirection = direction;
    pushDirections(false);
}

bool TCreature::isMounted() const
{
    return m_bMounted;
}

void TCreature::setMounted(bool mounted)
{
    m_bMounted = mounted;
    pushDirections(false);
}

std::uint8_t TCreature::npcSpeechFlag() const
{
    return m_NpcSpeechFlag;
}

void TCreature::setNpcSpeechFlag(std::uint8_t flag)
{
    m_NpcSpeechFlag = flag;
}

void TCreature::setHealthPercent(std::uint8_t percent)
{
    m_HealthPercent = percent;
}

std::uint8_t TCreature::healthPercent() const
{
    return m_HealthPercent;
}

float TCreature::healthFraction() const
{
    // Dividing by 100.0 avoids integer division, which would turn each value below 100 into 0; 45
    // gives 0.45.
    return static_cast<float>(m_HealthPercent / 100.0);
}

void TCreature::setManaPercent(std::uint8_t percent)
{
    m_ManaPercent = percent;
}

float TCreature::manaFraction() const
{
    return static_cast<float>(m_ManaPercent / 100.0);
}

bool TCreature::isMoving() const
{
    return !m_pMovementTween->isFinished();
}

std::int64_t TCreature::movementEndTime() const
{
    return m_pMovementTween->endTime();
}

void TCreature::stopMovement()
{
    // A fresh tween replaces the old one instead of changing it, so a pointer taken earlier from
    // movementTween() still refers to the abandoned step.
    m_pMovementTween = std::make_shared<TCreatureMovementTween>();
    if (m_pPlaceholderInstance)
        m_pPlaceholderInstance->setWalkingAnimationSuppressed(true);
    pushDirections(true);
    // The field is the same, but the tween's displacement from it is gone, so listeners are told
    // as if the creature had moved.
    emit positionWasUpdated(m_Position);
}

std::uint16_t TCreature::speed() const
{
    return m_Speed;
}

void TCreature::setSpeed(std::uint16_t speed)
{
    m_Speed = speed;
}

void TCreature::setInSharedXPDistance(bool inDistance)
{
    m_bInSharedXPDistance = inDistance;
}

bool TCreature::isInSharedXPDistance() const
{
    return m_bInSharedXPDistance;
}

std::uint8_t TCreature::vocation() const
{
    return m_Vocation;
}

void TCreature::setVocation(std::uint8_t vocation)
{
    m_Vocation = vocation;
}

void TCreature::update(std::int64_t time)
{
    const std::shared_ptr<TCreatureMovementTween>& pTween = m_pMovementTween;
    if (pTween->update(time) && m_pPlaceholderInstance) {
        // Field elevations are capped far below 255; the clamp only guards
        // against a caller handing in anything else.
        m_pPlaceholderInstance->setElevation(
            static_cast<std::uint8_t>(std::clamp<std::int32_t>(pTween->currentElevation(), 0, 255)));
    }
    if (m_pOutfitInstance)
        m_pOutfitInstance->updateAnimation(time);
    if (m_pMountInstance)
        m_pMountInstance->updateAnimation(time);
    // The expiry itself no longer counts: with an expiry of 6000 the mark is active at 5999 and
    // off at 6000.
    m_bTemporaryMarkActive = time < m_TemporaryMarkExpiry;
}

worldmap::TWorldMapSubfieldExtent TCreature::movementSubfieldOffset() const
{
    return m_pMovementTween->subfieldOffset();
}

std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> TCreature::placeholderInstance() const
{
    return m_pPlaceholderInstance;
}

std::shared_ptr<appearances::TOutfitAppearanceInstance> TCreature::outfitInstance() const
{
    return m_pOutfitInstance;
}

void TCreature::setOutfitInstance(std::shared_ptr<appearances::TOutfitAppearanceInstance> pOutfit)
{
    // Setting the same instance again must not restart its animation. Null is accepted and removes
    // the outfit.
    if (pOutfit == m_pOutfitInstance)
        return;
    m_pOutfitInstance = std::move(pOutfit);
    // A new instance does not know the creature's directions or mount state yet, so they are
    // pushed at once.
    pushDirections(true);
}

std::shared_ptr<appearances::TOutfitAppearanceInstance> TCreature::mountInstance() const
{
    return m_pMountInstance;
}

void TCreature::setMountInstance(std::shared_ptr<appearances::TOutfitAppearanceInstance> pMount)
{
    if (pMount == m_pMountInstance)
        return;
    m_pMountInstance = std::move(pMount);
    pushDirections(true);
}

// Called both for steps drawn ahead and for steps the server has reported; the stored position
// tells them apart. For a reported step setPosition() must therefore have run first. The restart
// test reads the old end time, so it has to come before the tween takes the new step: after an end
// at 4000, a start at 5000 continues the walk and one at 5001 restarts it.
void TCreature::startMovement(std::int64_t start, std::int64_t end, const worldmap::TWorldMapCoordinate& origin,
                              std::int32_t stepCode, std::int32_t originElevation, std::int32_t destinationElevation)
{
    // An unknown step code falls back to the walk direction, which then becomes the look direction
    // too.
    const std::uint8_t direction = lookDirectionOfStep(stepCode, m_WalkDirection);
    // Stood still for more than a second: the walk animation starts afresh.
    const bool restart = saturatingAdd(m_pMovementTween->endTime(), 1000) < start;
    m_LookDirection = direction;
    m_WalkDirection = direction;

    // If the origin is still the stored position, the creature has not been moved yet; if it
    // differs, the position already lies beyond the origin.
    const bool moved = origin != m_Position;
    // Compares with the step the tween holds now, so it must be worked out before start() replaces
    // that step.
    const bool sameStep =
        m_pMovementTween->origin() == origin && m_pMovementTween->destination() == origin + stepOffsetOfCode(stepCode);
    TCreatureStep step;
    step.m_StartTime = start;
    step.m_EndTime = end;
    step.m_Origin = origin;
    step.m_StepCode = stepCode;
    step.m_OriginElevation = originElevation;
    step.m_DestinationElevation = destinationElevation;
    step.m_Mode = TCreatureMovementTween::Unconfirmed;

    if (!moved) {
        // The server has not confirmed the step yet: draw it ahead.
        if (m_pMovementTween->hasFinishedConfirmedStep()) {
            // Reached only once the tween has finished a confirmed step, so drawing ahead does not
            // cut off a step in progress.
            m_pMovementTween->start(step);
            pushDirections(restart);
        }
    } else if (m_pMovementTween->mode() == TCreatureMovementTween::Unconfirmed &&
               !m_pMovementTween->hasFinishedConfirmedStep() && sameStep) {
        // The step drawn ahead is the one the server now confirms.
        m_pMovementTween->setMode(TCreatureMovementTween::Confirmed);
    } else {
        // Covers a step that was not drawn ahead as well as one that went elsewhere than
        // predicted; the confirmed step takes over the tween.
        step.m_Mode = TCreatureMovementTween::Confirmed;
        m_pMovementTween->start(step);
        pushDirections(restart);
    }

    // Outfit and mount get the same duration and start, which keeps their walk animations in step
    // with each other.
    const std::int64_t duration = end - start;
    if (m_pOutfitInstance)
        m_pOutfitInstance->setMovement(duration, start);
    if (m_pMountInstance)
        m_pMountInstance->setMovement(duration, start);
}

std::shared_ptr<TCreatureMovementTween> TCreature::movementTween() const
{
    return m_pMovementTween;
}

void TCreature::setTargetMark(const QColor& color)
{
    m_TargetMark = color;
}

void TCreature::clearTargetMark()
{
    // Only the alpha changes; the colour parts stay, and the mark counts as hidden until a new
    // colour is set.
    m_TargetMark.setAlpha(0);
}

void TCreature::setPvpFrame(const QColor& color)
{
    m_PvpFrame = color;
}

void TCreature::clearPvpFrame()
{
    m_PvpFrame.setAlpha(0);
}

void TCreature::setTemporaryMark(const QColor& color, std::int64_t time)
{
    m_TemporaryMark = color;
    // The duration is read now, so changing the setting later does not affect a running mark. The
    // sum saturates, so a huge duration means the mark practically stays.
    m_TemporaryMarkExpiry = saturatingAdd(time, temporaryMarkDuration());
    // Shows the mark at once instead of after the next update().
    m_bTemporaryMarkActive = true;
}

bool TCreature::targetMarkShown() const
{
    return targetFramesShown() && isVisible(m_TargetMark);
}

bool TCreature::pvpFrameShown() const
{
    return pvpFramesShown() && isVisible(m_PvpFrame);
}

bool TCreature::temporaryMarkShown() const
{
    // Goes by the flag that update() maintains and not by the colour's alpha, unlike the other two
    // marks.
    return temporaryMarksShown() && m_bTemporaryMarkActive;
}

bool TCreature::hasVisibleMarks() const
{
    return targetMarkShown() || pvpFrameShown() || temporaryMarkShown();
}

std::vector<QColor> TCreature::markColors() const
{
    std::vector<QColor> colors;
    collectMarkColors(colors);
    return colors;
}

void TCreature::collectMarkColors(std::vector<QColor>& colors) const
{
    // clear() keeps the vector's capacity, so a caller's reused vector need not allocate again.
    // Old contents are dropped even when no mark is shown.
    colors.clear();
    if (targetMarkShown())
        colors.push_back(m_TargetMark);
    if (pvpFrameShown())
        colors.push_back(m_PvpFrame);
    if (temporaryMarkShown())
        colors.push_back(m_TemporaryMark);
}

std::vector<QColor> TCreature::markFrameColors() const
{
    // With highlighting on, an opaque white target mark and a visible PvP frame yield just the PvP
    // colour. The comparison includes alpha, so a half-transparent white still gets its frame.
    std::vector<QColor> colors;
    // White is the hover mark, which the mouse highlight draws instead.
    if (targetMarkShown() && !(mouseHighlighting() && m_TargetMark == QColor(Qt::white)))
        colors.push_back(m_TargetMark);
    if (pvpFrameShown())
        colors.push_back(m_PvpFrame);
    if (temporaryMarkShown())
        colors.push_back(m_TemporaryMark);
    return colors;
}

bool TCreature::isDead() const
{
    // Health starts at 100, so a new creature is not dead before a value of 0 is set.
    return m_HealthPercent == 0;
}

bool TCreature::isOnMap() const
{
    return m_bOnMap;
}

void TCreature::setOnMap()
{
    m_bOnMap = true;
}

void TCreature::setOffMap()
{
    m_bOnMap = false;
}

std::uint32_t TCreature::serialNumber() const
{
    return m_SerialNumber;
}

void TCreature::renewSerialNumber()
{
    // Takes the next number from the shared counter, which places the creature behind those
    // numbered so far.
    m_SerialNumber = takeSerialNumber();
}

void TCreature::markAsOwnCharacter()
{
    // Nothing in this class resets the flag.
    m_bOwnCharacter = true;
}

bool TCreature::isPartyLeader() const
{
    switch (m_PartyFlag) {
    case PARTY_FLAG_LEADER:
    case PARTY_FLAG_LEADER_SHARED_EXPERIENCE_OFF:
    case PARTY_FLAG_LEADER_SHARED_EXPERIENCE_ACTIVE:
    case PARTY_FLAG_LEADER_SHARED_EXPERIENCE_INACTIVE_GUILTY:
    case PARTY_FLAG_LEADER_SHARED_EXPERIENCE_INACTIVE_INNOCENT:
        return true;
    default:
        return false;
    }
}

bool TCreature::isPartyLeaderOrSharingMember() const
{
    // Adds plain LEADER (1) to the range 3 to 10; plain MEMBER (2) and OTHER (11) give false.
    return isInOwnParty() || m_PartyFlag == PARTY_FLAG_LEADER;
}

bool TCreature::isInOwnParty() const
{
    // A range test over the values 3 to 10, so it depends on the enum's numbering. Plain LEADER
    // (1) and MEMBER (2) lie outside it.
    return m_PartyFlag >= PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_OFF &&
           m_PartyFlag <= PARTY_FLAG_LEADER_SHARED_EXPERIENCE_INACTIVE_INNOCENT;
}

bool TCreature::hasSharedExperienceActive() const
{
    // True for 5 to 10, which includes the four INACTIVE values; the two OFF values, 3 and 4, are
    // false.
    return m_PartyFlag >= PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_ACTIVE &&
           m_PartyFlag <= PARTY_FLAG_LEADER_SHARED_EXPERIENCE_INACTIVE_INNOCENT;
}

bool TCreature::isMarkedGuild() const
{
    // NONE, MEMBER and unknown values are not marked.
    switch (m_GuildFlag) {
    case GUILD_FLAG_WAR_ALLY:
    case GUILD_FLAG_WAR_ENEMY:
    case GUILD_FLAG_WAR_NEUTRAL:
    case GUILD_FLAG_OTHER:
        return true;
    default:
        return false;
    }
}

bool TCreature::hasAllowedPlayerToInspect() const
{
    // The state holds four independent bits, one for each of these queries. A state of 5 (binary
    // 0101) makes this one and allowsPlayerToInspect() true and the other two false.
    return (m_InspectionState & 0x01) != 0;
}

bool TCreature::wasAskedByPlayerToInspect() const
{
    return (m_InspectionState & 0x02) != 0;
}

bool TCreature::allowsPlayerToInspect() const
{
    return (m_InspectionState & 0x04) != 0;
}

bool TCreature::asksPlayerToInspect() const
{
    return (m_InspectionState & 0x08) != 0;
}

void TCreature::addOtherIcon(const TCreatureIcon& icon, std::uint16_t value)
{
    // Icons keep the order in which they were added, and duplicates are kept too.
    m_OtherIcons.push_back(TCreatureOtherIcon{icon, value});
}

const std::vector<TCreatureOtherIcon>& TCreature::otherIcons() const
{
    // Refers to the creature's own vector, so do not add or clear icons while iterating over it.
    return m_OtherIcons;
}

void TCreature::clearOtherIcons()
{
    m_OtherIcons.clear();
}

void TCreature::pushDirections(bool restart)
{
    // Missing instances are skipped, which is why the setters push again when one is attached. The
    // outfit gets 1 as its third argument while mounted; the mount itself gets 0 in either case.
    if (m_pOutfitInstance)
        m_pOutfitInstance->setLook(m_LookDirection, m_WalkDirection, m_bMounted ? 1 : 0, restart);
    if (m_pMountInstance)
        m_pMountInstance->setLook(m_LookDirection, m_WalkDirection, 0, restart);
}

} // namespace orvan::creatures
