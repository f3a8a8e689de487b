/*
 * Keeps what QML asks to have drawn and turns each real change into signals. The public setters
 * compare first, store and then emit, and their notifications are forwarded to
 * appearanceInstancePropertyChanged, the one signal that makes a renderer look at the description
 * again. In the base type the store functions run the other way: a renderer writes back sprite
 * size, bounding rectangle, shift and elevation, and their signals update QML bindings without
 * asking for a new picture. The static getQml functions read a native instance, touch no object
 * state and fall back to a default for a null or unsuitable instance.
 */
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"

#include "instances/objectappearanceinstances.h"
#include "instances/outfitappearanceinstance.h"
#include "shared/outfitpalette/outfitpalette.h"

#include <algorithm>
#include <stdexcept>

namespace orvan::qmlcomponents {

using appearances::TAppearanceInstance;

// shiftChanged, elevationChanged and spriteSizeChanged stay unconnected on purpose: the renderer
// causes them itself during a refresh, and forwarding them would make each refresh ask for the
// next.
TAppearanceInstanceInfoQmlType::TAppearanceInstanceInfoQmlType(QObject* pParent)
    : QObject(pParent)
{
    // The renderers listen to one signal: whatever picks the picture tells
    // them to make it again.
    connect(this, &TAppearanceInstanceInfoQmlType::typeIDChanged, this,
            &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged);
    connect(this, &TAppearanceInstanceInfoQmlType::positionChanged, this,
            &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged);
    connect(this, &TAppearanceInstanceInfoQmlType::currentElevationChanged, this,
            &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged);
}

// The comparison keeps a QML binding that evaluates to the same ID from starting a refresh; the
// value is stored before the signal, so a slot already reads the new one.
void TAppearanceInstanceInfoQmlType::setTypeID(int typeID)
{
    if (typeID == m_TypeID)
        return;
    m_TypeID = typeID;
    emit typeIDChanged();
}

// Pixels, not fields. The renderer divides by 32 to get the field, so a small move can leave the
// native instance as it is and change just where it is drawn.
void TAppearanceInstanceInfoQmlType::setPosition(const QPoint& position)
{
    if (position == m_Position)
        return;
    m_Position = position;
    emit positionChanged();
}

// Any int is kept here; the renderer narrows it to eight bits when it builds the instance.
void TAppearanceInstanceInfoQmlType::setCurrentElevation(int elevation)
{
    if (elevation == m_CurrentElevation)
        return;
    m_CurrentElevation = elevation;
    emit currentElevationChanged();
}

// The largest factor at which the bounding rectangle still fits the sprite size in both
// directions. A 64x64 sprite whose bounding rectangle is 32x40 gives min(64/40, 64/32) = 1.6.
float TAppearanceInstanceInfoQmlType::calculatedScaleFactorForZoom() const
{
    const int w = m_BoundingRect.width();
    const int h = m_BoundingRect.height();
    // Before the first drawing the rectangle is empty; 0 is returned instead of dividing by zero.
    if (w == 0 || h == 0)
        return 0.0f;
    return std::min(static_cast<float>(m_SpriteSize.height()) / static_cast<float>(h),
                    static_cast<float>(m_SpriteSize.width()) / static_cast<float>(w));
}

bool TAppearanceInstanceInfoQmlType::storeShift(const QPoint& shift)
{
    if (shift == m_Shift)
        return false;
    m_Shift = shift;
    emit shiftChanged();
    return true;
}

bool TAppearanceInstanceInfoQmlType::storeElevation(int elevation)
{
    if (elevation == m_Elevation)
        return false;
    m_Elevation = elevation;
    emit elevationChanged();
    return true;
}

// Size and rectangle are stored together before the single signal, because
// calculatedScaleFactorForZoom() reads both and must not see a new size with an old rectangle.
bool TAppearanceInstanceInfoQmlType::storeSpriteSize(const QSize& size, const QRect& boundingRect)
{
    if (size == m_SpriteSize && boundingRect == m_BoundingRect)
        return false;
    m_SpriteSize = size;
    m_BoundingRect = boundingRect;
    emit spriteSizeChanged();
    return true;
}

// A null instance gives 0, so controllers can publish an empty place without a check of their own.
int TAppearanceInstanceInfoQmlType::getQmlTypeID(const std::shared_ptr<TAppearanceInstance>& pInstance)
{
    return pInstance ? static_cast<int>(static_cast<std::uint16_t>(pInstance->typeId())) : 0;
}

TObjectAppearanceInstanceInfoQmlType::TObjectAppearanceInstanceInfoQmlType(QObject* pParent)
    : TAppearanceInstanceInfoQmlType(pParent)
{
}

// Two signals for two audiences: propertyChanged updates the QML bindings of the four object
// properties, and the base's signal makes the renderer refresh.
void TObjectAppearanceInstanceInfoQmlType::announce()
{
    emit propertyChanged();
    emit appearanceInstancePropertyChanged();
}

// The count is stored as given, even when negative; the renderer clamps it to 0..255 when it makes
// a cumulative object.
void TObjectAppearanceInstanceInfoQmlType::setCumulativeCount(int count)
{
    if (count == m_CumulativeCount)
        return;
    m_CumulativeCount = count;
    announce();
}

void TObjectAppearanceInstanceInfoQmlType::setLiquidType(ELiquidType liquidType)
{
    const auto stored = static_cast<ELiquidType>(static_cast<std::uint8_t>(liquidType));
    if (stored == m_LiquidType)
        return;
    m_LiquidType = stored;
    announce();
}

void TObjectAppearanceInstanceInfoQmlType::setHookDirection(EHookDirection hookDirection)
{
    if (hookDirection == m_HookDirection)
        return;
    m_HookDirection = hookDirection;
    announce();
}

// Narrowed to 16 bits before the comparison, so 65541 is stored as 5 and setting it again counts
// as no change.
void TObjectAppearanceInstanceInfoQmlType::setDecoItemObjectID(uint objectID)
{
    const auto stored = static_cast<std::uint16_t>(objectID);
    if (stored == m_DecoItemObjectID)
        return;
    m_DecoItemObjectID = stored;
    announce();
}

// Instances that are not cumulative, and null, count as a single object. The cast works on null
// because dynamic_cast of a null pointer yields null.
int TObjectAppearanceInstanceInfoQmlType::getQmlCumulativeCount(const std::shared_ptr<TAppearanceInstance>& pInstance)
{
    const auto* pCumulative = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(pInstance.get());
    return pCumulative ? pCumulative->count() : 1;
}

int TObjectAppearanceInstanceInfoQmlType::getQmlUpgradeTier(const std::shared_ptr<TAppearanceInstance>& pInstance)
{
    const auto* pUpgradeable = dynamic_cast<const appearances::TUpgradeableObjectAppearanceInstance*>(pInstance.get());
    return pUpgradeable ? pUpgradeable->tier() : 0;
}

// Unlike setLiquidType(), this checks the range: the native number is cast straight to the QML
// enumeration, so both must number the liquids alike. A null or non-liquid instance is EMPTY
// rather than an error.
TObjectAppearanceInstanceInfoQmlType::ELiquidType
TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(const std::shared_ptr<TAppearanceInstance>& pInstance)
{
    const auto* pLiquid = dynamic_cast<const appearances::TLiquidObjectAppearanceInstance*>(pInstance.get());
    if (!pLiquid)
        return EMPTY;
    const auto value = static_cast<std::uint8_t>(pLiquid->liquidType());
    // Allowed are 0 to 18; 19, the AfterLast marker, already throws.
    if (value >= _ELiquidType_AfterLast)
        throw std::invalid_argument("ObjectAppearanceInstanceInfoQmlType::getQmlLiquidType called with unhandeld enum "
                                    "value");
    return static_cast<ELiquidType>(value);
}

TObjectAppearanceInstanceInfoQmlType::EHookDirection
TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(const std::shared_ptr<TAppearanceInstance>& pInstance)
{
    const auto* pHangable = dynamic_cast<const appearances::THangableObjectAppearanceInstance*>(pInstance.get());
    if (!pHangable)
        return NONE;
    // Read into a signed type so that a negative direction is caught as well as one of 3 or more.
    const std::int32_t value = pHangable->hookDirection();
    if (value < 0 || value >= _EHookDirection_AfterLast)
        throw std::invalid_argument("ObjectAppearanceInstanceInfoQmlType::getQmlHookDirection called with unhandeld "
                                    "enum value");
    return static_cast<EHookDirection>(value);
}

TOutfitAppearanceInstanceQmlType::TOutfitAppearanceInstanceQmlType(QObject* pParent)
    : TAppearanceInstanceInfoQmlType(pParent)
{
    // Colours, add-ons, direction, mount and walk change the picture too.
    connect(this, &TOutfitAppearanceInstanceQmlType::outfitConfigurationChanged, this,
            &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged);
    connect(this, &TOutfitAppearanceInstanceQmlType::movingChanged, this,
            &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged);
    connect(this, &TOutfitAppearanceInstanceQmlType::mountedChanged, this,
            &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged);
}

// The caller passes the member to change by reference, so the four colour setters share one
// comparison and one signal. The colour itself is not kept: the getter returns the palette's
// colour for the stored index, which may differ from the colour that was set. Two colours that map
// to the same index cause no signal.
void TOutfitAppearanceInstanceQmlType::storeColorIndex(std::uint8_t& index, const QColor& color)
{
    const auto newIndex = static_cast<std::uint8_t>(shared::paletteIndexOfColor(color));
    if (newIndex == index)
        return;
    index = newIndex;
    emit outfitConfigurationChanged();
}

QColor TOutfitAppearanceInstanceQmlType::headColor() const
{
    return shared::colorFromPaletteIndex(m_Head);
}

void TOutfitAppearanceInstanceQmlType::setHeadColor(const QColor& color)
{
    storeColorIndex(m_Head, color);
}

QColor TOutfitAppearanceInstanceQmlType::torsoColor() const
{
    return shared::colorFromPaletteIndex(m_Torso);
}

void TOutfitAppearanceInstanceQmlType::setTorsoColor(const QColor& color)
{
    storeColorIndex(m_Torso, color);
}

QColor TOutfitAppearanceInstanceQmlType::legsColor() const
{
    return shared::colorFromPaletteIndex(m_Legs);
}

void TOutfitAppearanceInstanceQmlType::setLegsColor(const QColor& color)
{
    storeColorIndex(m_Legs, color);
}

QColor TOutfitAppearanceInstanceQmlType::detailColor() const
{
    return shared::colorFromPaletteIndex(m_Detail);
}

void TOutfitAppearanceInstanceQmlType::setDetailColor(const QColor& color)
{
    storeColorIndex(m_Detail, color);
}

void TOutfitAppearanceInstanceQmlType::setFirstAddOn(bool addOn)
{
    if (addOn == m_FirstAddOn)
        return;
    m_FirstAddOn = addOn;
    emit outfitConfigurationChanged();
}

void TOutfitAppearanceInstanceQmlType::setSecondAddOn(bool addOn)
{
    if (addOn == m_SecondAddOn)
        return;
    m_SecondAddOn = addOn;
    emit outfitConfigurationChanged();
}

// The double cast keeps the low eight bits and checks no range, so a number beyond WEST is stored
// as it comes.
void TOutfitAppearanceInstanceQmlType::setLookDirection(ECreatureLookDirection direction)
{
    const auto stored = static_cast<ECreatureLookDirection>(static_cast<std::uint8_t>(direction));
    if (stored == m_LookDirection)
        return;
    m_LookDirection = stored;
    emit outfitConfigurationChanged();
}

// Walking is announced by its own signal, yet the constructor forwards it too: the layout picks
// another sprite info while the native instance stays.
void TOutfitAppearanceInstanceQmlType::setMoving(bool moving)
{
    if (moving == m_Moving)
        return;
    m_Moving = moving;
    emit movingChanged();
}

void TOutfitAppearanceInstanceQmlType::setMounted(bool mounted)
{
    if (mounted == m_Mounted)
        return;
    m_Mounted = mounted;
    emit mountedChanged();
}

// Shares movingChanged with the moving flag because both properties name it as their NOTIFY
// signal.
void TOutfitAppearanceInstanceQmlType::setMovementSpeedInMillisecondsPerField(int milliseconds)
{
    if (milliseconds == m_MovementSpeed)
        return;
    m_MovementSpeed = milliseconds;
    emit movingChanged();
}

// Emits nothing, so bindings and renderers keep the old colours until outfitConfigurationChanged
// is emitted by whoever called this.
void TOutfitAppearanceInstanceQmlType::storeColorIndices(std::uint8_t head, std::uint8_t torso, std::uint8_t legs,
                                                         std::uint8_t detail)
{
    m_Head = head;
    m_Torso = torso;
    m_Legs = legs;
    m_Detail = detail;
}

namespace {

// Null for a null pointer and for outfits without a configuration; the callers below rely on that
// single test.
const appearances::TCustomizableOutfitAppearanceInstance*
customizableOutfitOf(const std::shared_ptr<TAppearanceInstance>& pInstance)
{
    return dynamic_cast<const appearances::TCustomizableOutfitAppearanceInstance*>(pInstance.get());
}

// The member pointer chooses which of the four colour indices is read, so the null handling is
// written once. Black stands in when there is no configuration to read.
QColor paletteColorOr(const std::shared_ptr<TAppearanceInstance>& pInstance,
                      std::uint8_t appearances::TOutfitConfiguration::*member)
{
    const auto* pOutfit = customizableOutfitOf(pInstance);
    return pOutfit ? shared::colorFromPaletteIndex(pOutfit->outfitConfiguration().*member) : QColor(Qt::black);
}

} // namespace

QColor TOutfitAppearanceInstanceQmlType::getQmlHeadColor(const std::shared_ptr<TAppearanceInstance>& pInstance)
{
    return paletteColorOr(pInstance, &appearances::TOutfitConfiguration::m_Head);
}

QColor TOutfitAppearanceInstanceQmlType::getQmlTorsoColor(const std::shared_ptr<TAppearanceInstance>& pInstance)
{
    return paletteColorOr(pInstance, &appearances::TOutfitConfiguration::m_Torso);
}

QColor TOutfitAppearanceInstanceQmlType::getQmlLegsColor(const std::shared_ptr<TAppearanceInstance>& pInstance)
{
    return paletteColorOr(pInstance, &appearances::TOutfitConfiguration::m_Legs);
}

QColor TOutfitAppearanceInstanceQmlType::getQmlDetailColor(const std::shared_ptr<TAppearanceInstance>& pInstance)
{
    return paletteColorOr(pInstance, &appearances::TOutfitConfiguration::m_Detail);
}

// The null test comes first and short-circuits, so an instance without a configuration simply has
// no add-on.
bool TOutfitAppearanceInstanceQmlType::getQmlFirstAddOn(const std::shared_ptr<TAppearanceInstance>& pInstance)
{
    const auto* pOutfit = customizableOutfitOf(pInstance);
    return pOutfit && pOutfit->outfitConfiguration().m_FirstAddon;
}

bool TOutfitAppearanceInstanceQmlType::getQmlSecondAddOn(const std::shared_ptr<TAppearanceInstance>& pInstance)
{
    const auto* pOutfit = customizableOutfitOf(pInstance);
    return pOutfit && pOutfit->outfitConfiguration().m_SecondAddon;
}

} // namespace orvan::qmlcomponents
