/*
 * Holds outfit colours and presets as objects that QML can edit, compare, copy and turn into JSON
 * and back. A colour object stores four palette indices; colours written to it are first mapped to
 * an index, and numbers are cut to a byte and capped. A preset owns two such colour objects, one
 * for the outfit and one for the mount, next to its name, ids and flags. Reading JSON checks the
 * whole object before the first field is written, and copying a preset takes the same path. The
 * creator service at the end makes new objects for QML.
 */
#include "qmlcomponents/outfitqmltypes.h"

#include "qmlcomponents/javascriptownership.h"
#include "qmlcomponents/worldmapcoordinateqmltypes.h"
#include "shared/json/jsonvalidator.h"
#include "shared/outfitpalette/outfitpalette.h"

#include <QQmlEngine>
#include <QRandomGenerator64>

#include <algorithm>

namespace orvan::qmlcomponents {

namespace {

// Indices count from 0, so the last one is the palette's size less one.
constexpr int lastPaletteIndex = shared::outfitPaletteSize - 1;

// Writing, checking and reading all use these constants, so the JSON member names cannot drift
// apart.
const QString headKey = QStringLiteral("head");
const QString torsoKey = QStringLiteral("torso");
const QString legsKey = QStringLiteral("legs");
const QString detailKey = QStringLiteral("detail");

} // namespace

TOutfitColorQmlType::TOutfitColorQmlType(QObject* pParent)
    : QObject(pParent)
{
}

// The value is cut to its low byte first and capped second. 300 becomes 44, while -1 becomes 255
// and then the last palette index.
std::uint8_t TOutfitColorQmlType::limitedIndex(int value)
{
    return static_cast<std::uint8_t>(std::min<int>(static_cast<std::uint8_t>(value), lastPaletteIndex));
}

void TOutfitColorQmlType::applyIndexRule(std::uint8_t& index, int value)
{
    // The raw byte is compared, so a stored 133 written with 200 still
    // announces a change.
    const auto byte = static_cast<std::uint8_t>(value);
    if (byte == index)
        return;
    // limitedIndex cuts the value to the same byte as the comparison above, so both work on one
    // number.
    index = limitedIndex(value);
    emit colorChanged();
}

// The comparison is between indices, so a different colour that maps to the stored index changes
// nothing and emits nothing. Reading the property back gives the palette's colour, which need not
// be the exact one written.
void TOutfitColorQmlType::storeColor(std::uint8_t& index, const QColor& color)
{
    const auto newIndex = static_cast<std::uint8_t>(shared::paletteIndexOfColor(color));
    if (newIndex == index)
        return;
    index = newIndex;
    emit colorChanged();
}

QColor TOutfitColorQmlType::headColor() const
{
    return shared::colorFromPaletteIndex(m_Head);
}

void TOutfitColorQmlType::setHeadColor(const QColor& color)
{
    storeColor(m_Head, color);
}

QColor TOutfitColorQmlType::torsoColor() const
{
    return shared::colorFromPaletteIndex(m_Torso);
}

void TOutfitColorQmlType::setTorsoColor(const QColor& color)
{
    storeColor(m_Torso, color);
}

QColor TOutfitColorQmlType::legsColor() const
{
    return shared::colorFromPaletteIndex(m_Legs);
}

void TOutfitColorQmlType::setLegsColor(const QColor& color)
{
    storeColor(m_Legs, color);
}

QColor TOutfitColorQmlType::detailColor() const
{
    return shared::colorFromPaletteIndex(m_Detail);
}

void TOutfitColorQmlType::setDetailColor(const QColor& color)
{
    storeColor(m_Detail, color);
}

void TOutfitColorQmlType::setHeadColorIndex(int index)
{
    applyIndexRule(m_Head, index);
}

void TOutfitColorQmlType::setTorsoColorIndex(int index)
{
    applyIndexRule(m_Torso, index);
}

void TOutfitColorQmlType::setLegsColorIndex(int index)
{
    applyIndexRule(m_Legs, index);
}

void TOutfitColorQmlType::setDetailColorIndex(int index)
{
    applyIndexRule(m_Detail, index);
}

// Stores the bytes as given, without the cap, so callers must pass indices that are already
// limited. One signal covers all four parts, and it is emitted even when nothing differs.
void TOutfitColorQmlType::assignIndices(std::uint8_t head, std::uint8_t torso, std::uint8_t legs, std::uint8_t detail)
{
    m_Head = head;
    m_Torso = torso;
    m_Legs = legs;
    m_Detail = detail;
    emit colorChanged();
}

// Copies the values and keeps this object, so bindings to it stay valid. Null leaves it unchanged.
void TOutfitColorQmlType::copyFrom(TOutfitColorQmlType* pOther)
{
    if (!pOther)
        return;
    assignIndices(pOther->m_Head, pOther->m_Torso, pOther->m_Legs, pOther->m_Detail);
}

QJsonObject TOutfitColorQmlType::toJsonObject() const
{
    return QJsonObject{{headKey, m_Head}, {torsoKey, m_Torso}, {detailKey, m_Detail}, {legsKey, m_Legs}};
}

// Each of the four members must be present as an integer. Its range is not tested, because
// fromJsonObject limits the numbers while storing them.
bool TOutfitColorQmlType::canBeFilledFromJsonObject(const QJsonObject& object) const
{
    ::shared::TJsonObjectValidator validator(object);
    for (const QString& key : {headKey, torsoKey, detailKey, legsKey}) {
        if (!validator.member(key).isInt().isValid())
            return false;
    }
    return true;
}

// An object that fails the check changes nothing, not even the parts that are well formed. Each
// index announces its own change, so one call can emit colorChanged up to four times.
void TOutfitColorQmlType::fromJsonObject(const QJsonObject& object)
{
    if (!canBeFilledFromJsonObject(object))
        return;
    applyIndexRule(m_Head, object.value(headKey).toInt());
    applyIndexRule(m_Torso, object.value(torsoKey).toInt());
    applyIndexRule(m_Detail, object.value(detailKey).toInt());
    applyIndexRule(m_Legs, object.value(legsKey).toInt());
}

void TOutfitColorQmlType::randomizeColors()
{
    QRandomGenerator64* pGenerator = QRandomGenerator64::global();
    for (std::uint8_t* pIndex : {&m_Head, &m_Torso, &m_Legs, &m_Detail})
        *pIndex = static_cast<std::uint8_t>(static_cast<quint32>(pGenerator->generate()) %
                                            static_cast<quint32>(lastPaletteIndex));
    // Emitted once after all four parts are drawn, so a listener never sees a half-changed outfit.
    emit colorChanged();
}

bool TOutfitColorQmlType::isEqual(const TOutfitColorQmlType& other) const
{
    return m_Head == other.m_Head && m_Torso == other.m_Torso && m_Legs == other.m_Legs && m_Detail == other.m_Detail;
}

// Both colours are created here and not replaced by any method below, which is why those use them
// without a null check.
TOutfitPresetQmlType::TOutfitPresetQmlType(QObject* pParent)
    : QObject(pParent)
    , m_pOutfitColor(new TOutfitColorQmlType(this))
    , m_pMountColor(new TOutfitColorQmlType(this))
{
}

// The two colours are children: they go with the preset.
TOutfitPresetQmlType::~TOutfitPresetQmlType() = default;

void TOutfitPresetQmlType::setName(const QString& name)
{
    if (name == m_Name)
        return;
    m_Name = name;
    emit presetChanged();
}

// The id is cut to 16 bits before the comparison: 65537 is stored as 1, and writing it over a
// stored 1 emits nothing.
void TOutfitPresetQmlType::setOutfitID(int id)
{
    const auto stored = static_cast<std::uint16_t>(id);
    if (stored == m_OutfitID)
        return;
    m_OutfitID = stored;
    emit presetChanged();
}

void TOutfitPresetQmlType::setOutfitFirstAddOn(bool addOn)
{
    if (addOn == m_OutfitFirstAddOn)
        return;
    m_OutfitFirstAddOn = addOn;
    emit presetChanged();
}

void TOutfitPresetQmlType::setOutfitSecondAddOn(bool addOn)
{
    if (addOn == m_OutfitSecondAddOn)
        return;
    m_OutfitSecondAddOn = addOn;
    emit presetChanged();
}

// Follows the rule of setOutfitID: only the low 16 bits count, so -1 is stored as 65535.
void TOutfitPresetQmlType::setMountID(int id)
{
    const auto stored = static_cast<std::uint16_t>(id);
    if (stored == m_MountID)
        return;
    m_MountID = stored;
    emit presetChanged();
}

void TOutfitPresetQmlType::setSummonID(int id)
{
    const auto stored = static_cast<std::uint16_t>(id);
    if (stored == m_SummonID)
        return;
    m_SummonID = stored;
    emit presetChanged();
}

void TOutfitPresetQmlType::setIsObjectOutfit(bool isObjectOutfit)
{
    if (isObjectOutfit == m_IsObjectOutfit)
        return;
    m_IsObjectOutfit = isObjectOutfit;
    emit presetChanged();
}

// The nesting here is a contract with canBeFilledFromJsonObject and fromJsonObject. A member
// renamed here alone would make the check refuse the preset's own output, and copyFrom would then
// copy nothing.
QJsonObject TOutfitPresetQmlType::toJsonObject() const
{
    return QJsonObject{
        {QStringLiteral("name"), m_Name},
        {QStringLiteral("outfit"), QJsonObject{{QStringLiteral("id"), m_OutfitID},
                                               {QStringLiteral("firstAddOn"), m_OutfitFirstAddOn},
                                               {QStringLiteral("secondAddOn"), m_OutfitSecondAddOn},
                                               {QStringLiteral("color"), m_pOutfitColor->toJsonObject()}}},
        {QStringLiteral("mount"),
         QJsonObject{{QStringLiteral("id"), m_MountID}, {QStringLiteral("color"), m_pMountColor->toJsonObject()}}},
        {QStringLiteral("summon"), QJsonObject{{QStringLiteral("id"), m_SummonID}}},
    };
}

// Works from the outside in: a member is confirmed to be an object before its contents are
// examined. The colour parts are left to the colour objects, so their rules live in one place.
// Making a further member mandatory here would also refuse JSON saved without it.
bool TOutfitPresetQmlType::canBeFilledFromJsonObject(const QJsonObject& object) const
{
    ::shared::TJsonObjectValidator preset(object);
    if (!preset.member(QStringLiteral("name")).isType(QJsonValue::String).isValid())
        return false;
    if (!preset.member(QStringLiteral("outfit")).isType(QJsonValue::Object).isValid())
        return false;
    ::shared::TJsonObjectValidator outfit(object.value(QStringLiteral("outfit")).toObject());
    if (!outfit.member(QStringLiteral("id")).isInt().isValid() ||
        !outfit.member(QStringLiteral("firstAddOn")).isType(QJsonValue::Bool).isValid() ||
        !outfit.member(QStringLiteral("secondAddOn")).isType(QJsonValue::Bool).isValid() ||
        !outfit.member(QStringLiteral("color")).isType(QJsonValue::Object).isValid() ||
        !m_pOutfitColor->canBeFilledFromJsonObject(outfit.object().value(QStringLiteral("color")).toObject()))
        return false;
    if (!preset.member(QStringLiteral("mount")).isType(QJsonValue::Object).isValid())
        return false;
    ::shared::TJsonObjectValidator mount(object.value(QStringLiteral("mount")).toObject());
    if (!mount.member(QStringLiteral("id")).isInt().isValid() ||
        !mount.member(QStringLiteral("color")).isType(QJsonValue::Object).isValid() ||
        !m_pMountColor->canBeFilledFromJsonObject(mount.object().value(QStringLiteral("color")).toObject()))
        return false;
    if (!preset.member(QStringLiteral("summon")).isType(QJsonValue::Object).isValid())
        return false;
    ::shared::TJsonObjectValidator summon(object.value(QStringLiteral("summon")).toObject());
    return summon.member(QStringLiteral("id")).isInt().isValid();
}

// The fields are assigned directly, not through their setters, so presetChanged is not emitted
// here; the colour objects still announce their own changes.
void TOutfitPresetQmlType::fromJsonObject(const QJsonObject& object)
{
    if (!canBeFilledFromJsonObject(object))
        return;
    const QJsonObject outfit = object.value(QStringLiteral("outfit")).toObject();
    const QJsonObject mount = object.value(QStringLiteral("mount")).toObject();
    m_Name = object.value(QStringLiteral("name")).toString();
    // Cut to 16 bits just as in setOutfitID, since the check only asks for an integer.
    m_OutfitID = static_cast<std::uint16_t>(outfit.value(QStringLiteral("id")).toInt());
    m_OutfitFirstAddOn = outfit.value(QStringLiteral("firstAddOn")).toBool();
    m_OutfitSecondAddOn = outfit.value(QStringLiteral("secondAddOn")).toBool();
    // The colour object checks its part once more; that passes, as the same check has already
    // succeeded above.
    m_pOutfitColor->fromJsonObject(outfit.value(QStringLiteral("color")).toObject());
    m_MountID = static_cast<std::uint16_t>(mount.value(QStringLiteral("id")).toInt());
    m_pMountColor->fromJsonObject(mount.value(QStringLiteral("color")).toObject());
    m_SummonID = static_cast<std::uint16_t>(
        object.value(QStringLiteral("summon")).toObject().value(QStringLiteral("id")).toInt());
}

// Goes through JSON, which fills the existing colour objects instead of sharing the other
// preset's. The signal is emitted here once, after all fields are in place, and also when both
// presets were already alike.
void TOutfitPresetQmlType::copyFrom(TOutfitPresetQmlType* pOther)
{
    if (!pOther)
        return;
    fromJsonObject(pOther->toJsonObject());
    emit presetChanged();
}

bool TOutfitPresetQmlType::isEqual(TOutfitPresetQmlType* pOther) const
{
    if (!pOther)
        return false;
    // Compares colours by their indices, not by address: two nulls are equal, and a null never
    // equals an object.
    const auto colorsEqual = [](const TOutfitColorQmlType* pA, const TOutfitColorQmlType* pB) {
        return (!pA && !pB) || (pA && pB && pA->isEqual(*pB));
    };
    return m_Name == pOther->m_Name && colorsEqual(m_pOutfitColor, pOther->m_pOutfitColor) &&
           colorsEqual(m_pMountColor, pOther->m_pMountColor) && m_OutfitID == pOther->m_OutfitID &&
           m_MountID == pOther->m_MountID && m_SummonID == pOther->m_SummonID &&
           m_OutfitFirstAddOn == pOther->m_OutfitFirstAddOn && m_OutfitSecondAddOn == pOther->m_OutfitSecondAddOn &&
           m_IsObjectOutfit == pOther->m_IsObjectOutfit;
}

TOrvanObjectCreatorQmlService::TOrvanObjectCreatorQmlService(QObject* pParent)
    : QObject(pParent)
{
}

TWorldMapSubfieldCoordinateQmlType* TOrvanObjectCreatorQmlService::worldMapSubfieldCoordinate(int x, int y, int z) const
{
    // No ownership is set here; the object is passed on just as fromCoordinate returns it.
    return TWorldMapSubfieldCoordinateQmlType::fromCoordinate(worldmap::TWorldMapSubfieldCoordinate(x, y, z));
}

TWorldMapCoordinateQmlType* TOrvanObjectCreatorQmlService::worldMapCoordinate(int x, int y, int z) const
{
    return TWorldMapCoordinateQmlType::fromCoordinate(worldmap::TWorldMapCoordinate(x, y, z));
}

// The indices are limited here because assignIndices does not do it: 300, -1, 0 and 5 arrive as
// 44, the last index, 0 and 5.
TOutfitColorQmlType* TOrvanObjectCreatorQmlService::createOutfitColor(int head, int torso, int legs, int detail)
{
    // The object has no parent, so the QML garbage collector is what frees it; native code must
    // not keep the pointer.
    auto* pColor = withJavaScriptOwnership(new TOutfitColorQmlType());
    pColor->assignIndices(TOutfitColorQmlType::limitedIndex(head), TOutfitColorQmlType::limitedIndex(torso),
                          TOutfitColorQmlType::limitedIndex(legs), TOutfitColorQmlType::limitedIndex(detail));
    return pColor;
}

// Gives an unnamed preset, also owned by QML; its two colours are its children and are freed with
// it.
TOutfitPresetQmlType* TOrvanObjectCreatorQmlService::outfitPreset()
{
    return withJavaScriptOwnership(new TOutfitPresetQmlType());
}

} // namespace orvan::qmlcomponents
