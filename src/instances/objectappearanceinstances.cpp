/*
 * Turns what an object shows into a sprite pattern cell and carries the values shown with it.
 * Position and liquid variants compute their cell in a static function before the base is built,
 * whereas hook side and stack size are applied later through setHookDirection and setCount.
 * Containers and expiring objects extend updateAnimation, so attached effects and lifetimes
 * advance with the animation tick. makeObjectIdentifier reduces an instance to its type id plus at
 * most one distinguishing value.
 */
#include "instances/objectappearanceinstances.h"

#include "instances/effectinstances.h"
#include "qmlservices/texthelperqmlservice.h"
#include "shared/text/numberformatting.h"
#include "shared/text/textformatting.h"

#include <algorithm>

namespace orvan::appearances {

namespace {

// The pattern sizes of frame group 0 (the idle group for types without one).
std::shared_ptr<const TAppearanceTypeSpritesInfo> patternLayoutOf(const TAppearanceType& type)
{
    return type.frameGroupLayout(EFrameGroup::Initial);
}

} // namespace

TPatternObjectAppearanceInstance::TPatternObjectAppearanceInstance(const TAppearanceType& appearanceType,
                                                                   const worldmap::TWorldMapCoordinate& coordinate,
                                                                   const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo, patternAt(appearanceType, coordinate))
{
}

TPatternObjectAppearanceInstance::TPatternObjectAppearanceInstance(const TAppearanceType& appearanceType,
                                                                   const TAnimationInfo& animationInfo,
                                                                   const TPattern& pattern)
    : TObjectAppearanceInstance(appearanceType, animationInfo, pattern)
{
}

// Repeats the pattern across the map: with a width of 4, x 1001 gives column 1 and x 1004 column
// 0. A negative coordinate wraps through unsigned, -1 becoming 4294967295, so the remainder still
// lies inside the pattern.
TAppearanceInstance::TPattern
TPatternObjectAppearanceInstance::patternAt(const TAppearanceType& appearanceType,
                                            const worldmap::TWorldMapCoordinate& coordinate)
{
    // Keeps the layout alive for as long as the reference below is used.
    const auto pLayout = patternLayoutOf(appearanceType);
    const TAppearanceTypeSpritesInfo& layout = *pLayout;
    // Pattern sizes are at least 1: unfit layouts were replaced when the type
    // was built. Held at 1 all the same, so that no data divides by zero.
    const std::uint32_t width = std::max<std::uint32_t>(layout.patternWidth(), 1);
    const std::uint32_t height = std::max<std::uint32_t>(layout.patternHeight(), 1);
    const std::uint32_t depth = std::max<std::uint32_t>(layout.patternDepth(), 1);
    return TPattern{static_cast<std::uint32_t>(coordinate.getX()) % width,
                    static_cast<std::uint32_t>(coordinate.getY()) % height,
                    static_cast<std::uint32_t>(coordinate.getZ()) % depth};
}

void TPatternObjectAppearanceInstance::setPatternFromCoordinate(const worldmap::TWorldMapCoordinate& coordinate)
{
    const TPattern pattern = patternAt(*m_pAppearanceType, coordinate);
    TAppearanceInstance::setPattern(pattern.m_X, pattern.m_Y, pattern.m_Z);
}

THangableObjectAppearanceInstance::THangableObjectAppearanceInstance(const TAppearanceType& appearanceType,
                                                                     const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
{
    // Hook direction 0 is pattern (0, 0, 0), the one the base built.
}

// Shows the column of the hook side, held to the last one the type has: direction 2 shows column 2
// at a width of 3 and column 1 at a width of 2. The member keeps the value as passed, while the
// pattern uses its low 8 bits, so -1 counts as 255 and ends in the last column.
void THangableObjectAppearanceInstance::setHookDirection(std::int32_t hookDirection)
{
    m_HookDirection = hookDirection;
    // In 8 bits, as the hook has always been placed.
    const auto width = static_cast<std::uint8_t>(m_pSpriteSequence->layout()->patternWidth());
    const auto direction = static_cast<std::uint8_t>(hookDirection);
    // Without the test a width of 0 would give 255 here, and the limit would no longer hold
    // anything back.
    const std::uint8_t last = width == 0 ? 0 : static_cast<std::uint8_t>(width - 1);
    setPattern(std::min(direction, last), 0, 0);
}

TCumulativeObjectAppearanceInstance::TCumulativeObjectAppearanceInstance(const TAppearanceType& appearanceType,
                                                                         std::uint8_t count,
                                                                         const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
    , m_Count(count)
{
}

// Counts 2, 3 and 4 have an index each, then the ranges 5 to 9, 10 to 24, 25 to 49 and 50 to 255
// share one. The tests rise, so each relies on the ones before it having failed.
std::uint32_t TCumulativeObjectAppearanceInstance::countPattern(const TAppearanceType& appearanceType,
                                                                std::uint8_t count)
{
    const auto pLayout = patternLayoutOf(appearanceType);
    const TAppearanceTypeSpritesInfo& layout = *pLayout;
    // A type with a single position has no stack pictures to choose from, so it stays at 0
    // whatever the count.
    if (layout.patternWidth() <= 1 && layout.patternHeight() <= 1 && layout.patternDepth() <= 1)
        return 0;
    if (count <= 1)
        return 0;
    if (count <= 4)
        return count - 1u;
    if (count < 10)
        return 4;
    if (count < 25)
        return 5;
    if (count < 50)
        return 6;
    return 7;
}

// Splits the index over rows of four: a count of 30 has index 6, hence column 2 in row 1. The
// pattern is set on each call, so a shrinking count moves the picture back as well.
void TCumulativeObjectAppearanceInstance::setCount(std::uint8_t count)
{
    m_Count = count;
    const std::uint32_t index = countPattern(*m_pAppearanceType, count);
    setPattern(index % 4, index / 4, 0);
}

TLiquidObjectAppearanceInstance::TLiquidObjectAppearanceInstance(const TAppearanceType& appearanceType,
                                                                 ELiquidType liquidType,
                                                                 const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo, liquidPattern(appearanceType, liquidType))
    , m_LiquidType(liquidType)
{
}

// Folds the cell into the type's grid, so a smaller grid still gets a cell of its own: wine at (3,
// 1) becomes (1, 0) on a grid of 2 × 1. Static, because it runs before m_LiquidType is set.
TAppearanceInstance::TPattern TLiquidObjectAppearanceInstance::liquidPattern(const TAppearanceType& appearanceType,
                                                                             ELiquidType liquidType)
{
    const auto [column, row] = liquidCell(liquidType);
    const auto pLayout = patternLayoutOf(appearanceType);
    return TPattern{column % std::max<std::uint32_t>(pLayout->patternWidth(), 1),
                    row % std::max<std::uint32_t>(pLayout->patternHeight(), 1), 0};
}

// Several liquids share a cell, so the liquid cannot be read back from the pattern; m_LiquidType
// keeps it. Without a default label, a compiler that checks enum switches can point out an
// enumerator missing here.
std::pair<std::uint32_t, std::uint32_t> TLiquidObjectAppearanceInstance::liquidCell(ELiquidType liquidType)
{
    switch (liquidType) {
    case ELiquidType::EMPTY:
        return {0, 0};
    case ELiquidType::BLOOD:
    case ELiquidType::LIFEFLUID:
        return {2, 0};
    case ELiquidType::BEER:
    case ELiquidType::MUD:
    case ELiquidType::OIL:
    case ELiquidType::RUM:
    case ELiquidType::MEAD:
    case ELiquidType::TEA:
        return {3, 0};
    case ELiquidType::SLIME:
        return {0, 1};
    case ELiquidType::URINE:
    case ELiquidType::LEMONADE:
    case ELiquidType::FRUIT_JUICE:
        return {1, 1};
    case ELiquidType::MILK:
    case ELiquidType::COCONUT_MILK:
        return {2, 1};
    case ELiquidType::WINE:
    case ELiquidType::MANAFLUID:
        return {3, 1};
    case ELiquidType::INK:
        return {0, 2};
    case ELiquidType::WATER:
        break;
    }
    // Water, and every value the table does not know.
    return {1, 0};
}

TContainerObjectAppearanceInstance::TContainerObjectAppearanceInstance(
    const TAppearanceType& appearanceType, TCategories lootCategories, TCategories obtainCategories, bool hasAmount,
    std::uint32_t amount, std::shared_ptr<TFieldEffectInstance> pAttachedEffect, const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
    , m_LootCategories(std::move(lootCategories))
    , m_ObtainCategories(std::move(obtainCategories))
    , m_HasAmount(hasAmount)
    , m_Amount(amount)
    , m_pAttachedEffect(std::move(pAttachedEffect))
{
}

TContainerObjectAppearanceInstance::~TContainerObjectAppearanceInstance() = default;

bool TContainerObjectAppearanceInstance::updateAnimation(std::int64_t time)
{
    const bool ownChanged = TObjectAppearanceInstance::updateAnimation(time);
    // Evaluated ahead of the || below: written inside it, the call would be skipped whenever the
    // object itself had changed, and the effect would miss that update. No attached effect counts
    // as unchanged.
    const bool effectChanged = m_pAttachedEffect && m_pAttachedEffect->updateAnimation(time);
    return ownChanged || effectChanged;
}

// The tier does not choose a pattern here; it is carried along and told apart in
// makeObjectIdentifier.
TUpgradeableObjectAppearanceInstance::TUpgradeableObjectAppearanceInstance(const TAppearanceType& appearanceType,
                                                                           std::uint8_t tier,
                                                                           const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
    , m_Tier(tier)
{
}

TWearoutObjectAppearanceInstance::TWearoutObjectAppearanceInstance(const TAppearanceType& appearanceType,
                                                                   std::uint32_t charges, bool isUnused,
                                                                   const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
    , m_Charges(charges)
    , m_IsUnused(isUnused)
{
}

// Pairs the full figure with one of at most four characters: 999 charges give "999" in both
// places, 1000 give the grouped number and ">999".
QString TWearoutObjectAppearanceInstance::countText(bool showWhenUnused) const
{
    if (m_IsUnused && !showWhenUnused)
        return QString();
    const QString compact = m_Charges < 1000 ? QString::number(m_Charges) : QStringLiteral(">999");
    return ::shared::formatInt64WithDigitGrouping(m_Charges) + orvan::shared::multiStringSeparator() + compact;
}

// The countdown runs from the start time of the animation, so the first deduction covers what has
// passed since then.
TExpireObjectAppearanceInstance::TExpireObjectAppearanceInstance(const TAppearanceType& appearanceType,
                                                                 std::chrono::milliseconds remainingLifetime,
                                                                 bool isUnused, bool isStopped,
                                                                 const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
    , m_LastCountdownTime(animationInfo.m_StartTime)
    , m_RemainingLifetime(remainingLifetime)
    , m_IsUnused(isUnused)
    , m_IsStopped(isStopped)
{
}

// Short ticks add up, because the last countdown time moves only on a deduction. Starting at 5000
// with 60000 ms left, an update at 5999 deducts nothing, and one at 6300 deducts the full 1300 and
// leaves 58700.
bool TExpireObjectAppearanceInstance::updateAnimation(std::int64_t time)
{
    // Comes before the early returns, so a stopped or expired object still animates.
    const bool changed = TObjectAppearanceInstance::updateAnimation(time);
    if (m_IsStopped)
        return changed;
    const std::int64_t elapsed = time - m_LastCountdownTime;
    if (elapsed < 1000)
        return changed;
    if (m_RemainingLifetime.count() <= 0)
        return changed;
    // Held at 0 when the step exceeds the rest: 700 ms left and 1000 elapsed give 0, not -300.
    m_RemainingLifetime =
        std::max(m_RemainingLifetime - std::chrono::milliseconds(elapsed), std::chrono::milliseconds(0));
    m_LastCountdownTime = time;
    return true;
}

QString TExpireObjectAppearanceInstance::remainingTimeText(bool showWhenUnused) const
{
    // Tested in milliseconds, before the division: with 999 ms left the object still gets a text,
    // for 0 seconds.
    if (m_RemainingLifetime.count() <= 0)
        return QString();
    if (m_IsUnused && !showWhenUnused)
        return QString();
    const qint64 seconds = m_RemainingLifetime.count() / 1000;
    return qmlcomponents::TTextHelperQmlService::
               formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(seconds) +
           orvan::shared::multiStringSeparator() + orvan::shared::formatSecondsAsDaysHoursMinutes(seconds);
}

TDecoItemKitAppearanceInstance::TDecoItemKitAppearanceInstance(const TAppearanceType& appearanceType,
                                                               std::uint16_t decorationObjectID,
                                                               const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
    , m_DecorationObjectID(decorationObjectID)
{
}

// Tells objects of one type apart by liquid, count, hook side, tier or decoration. These variants
// are siblings, so the order of the tests does not matter among them, but a class derived from one
// would be caught by its parent's test. Containers, charges and lifetimes add nothing to the
// identifier: such objects come out as plain.
TObjectAppearanceInstanceTypeID makeObjectIdentifier(const std::shared_ptr<TObjectAppearanceInstance>& pInstance)
{
    if (!pInstance)
        return TObjectAppearanceInstanceTypeID::plain(0);
    const TAppearanceType::ID typeID = pInstance->typeId();
    if (auto* pLiquid = dynamic_cast<const TLiquidObjectAppearanceInstance*>(pInstance.get()))
        return TObjectAppearanceInstanceTypeID::liquid(typeID, pLiquid->liquidType());
    if (auto* pCumulative = dynamic_cast<const TCumulativeObjectAppearanceInstance*>(pInstance.get()))
        return TObjectAppearanceInstanceTypeID::cumulative(typeID, pCumulative->count());
    if (auto* pHangable = dynamic_cast<const THangableObjectAppearanceInstance*>(pInstance.get()))
        return TObjectAppearanceInstanceTypeID::hangable(typeID, pHangable->hookDirection());
    if (auto* pUpgradeable = dynamic_cast<const TUpgradeableObjectAppearanceInstance*>(pInstance.get()))
        return TObjectAppearanceInstanceTypeID::upgradeable(typeID, pUpgradeable->tier());
    if (auto* pKit = dynamic_cast<const TDecoItemKitAppearanceInstance*>(pInstance.get()))
        return TObjectAppearanceInstanceTypeID::decorationKit(typeID, pKit->decorationObjectID());
    return TObjectAppearanceInstanceTypeID::plain(typeID);
}

} // namespace orvan::appearances
