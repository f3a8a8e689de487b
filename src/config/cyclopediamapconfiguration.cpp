/*
 * Saves and loads one character's cyclopedia map settings as a JSON object. toJson writes the
 * present values, and fromJson applies the keys it finds with the expected type, so a missing or
 * mistyped key leaves its member as it was. The selection is one variant that holds either an area
 * or a map field, so choosing one kind drops the other. The two setters announce each new
 * selection through configurationChangedFromUserInput.
 */
#include "config/cyclopediamapconfiguration.h"

#include "config/jsonvalues.h"

#include <QJsonArray>

namespace orvan::cyclopedia {

namespace {

// A component for which jsonIntegral32 yields no value counts as 0, so fromJson still gets a whole
// coordinate to test.
qint32 passageComponent(const QJsonObject& passage, const char* key)
{
    return orvan::config::jsonIntegral32(passage.value(QLatin1String(key))).value_or(0);
}

} // namespace

TCyclopediaMapCharacterConfigurationStorage::TCyclopediaMapCharacterConfigurationStorage(QObject* parent)
    : ICharacterConfigurationBase(parent)
{
}

TCyclopediaMapCharacterConfigurationStorage::~TCyclopediaMapCharacterConfigurationStorage() = default;

QString TCyclopediaMapCharacterConfigurationStorage::configurationKey() const
{
    return QStringLiteral("cyclopediaMapConfiguration");
}

QJsonObject TCyclopediaMapCharacterConfigurationStorage::toJson() const
{
    // The set has no fixed order, so the same markers may be written in another order at the next
    // save.
    QJsonArray markers;
    for (const qint32 marker : selectedMarkers) {
        markers.append(marker);
    }
    QJsonObject object{
        {QStringLiteral("selectedMarkers"), markers},
        {QStringLiteral("surfaceView"), surfaceView},
        {QStringLiteral("showNPCMarker"), showNpcMarkers},
        {QStringLiteral("showPassageMarker"), showPassageMarkers},
        {QStringLiteral("showHouseMarker"), showHouseMarkers},
        {QStringLiteral("showNavigation"), showNavigation},
        {QStringLiteral("showDisplay"), showDisplay},
        {QStringLiteral("showAreaAndSubAreaInfo"), showAreaAndSubAreaInfo},
        {QStringLiteral("shadingValue"), static_cast<double>(shadingValue)},
    };
    // Only the kind held is written. With nothing selected that is area 0, so "areaID" 0 is stored
    // and loads back as no selection.
    if (const auto* area = std::get_if<TSelectedArea>(&m_Selection)) {
        object.insert(QStringLiteral("areaID"), area->areaId);
    } else {
        const auto& field = std::get<orvan::worldmap::TWorldMapCoordinate>(m_Selection);
        object.insert(QStringLiteral("passage"), QJsonObject{{QStringLiteral("x"), field.getX()},
                                                             {QStringLiteral("y"), field.getY()},
                                                             {QStringLiteral("z"), field.getZ()}});
    }
    return object;
}

void TCyclopediaMapCharacterConfigurationStorage::fromJson(const QJsonObject& object)
{
    const QJsonValue markers = object.value(QStringLiteral("selectedMarkers"));
    if (markers.isArray()) {
        for (const QJsonValue& marker : markers.toArray()) {
            if (marker.isDouble()) {
                selectedMarkers.insert(marker.toInt(0));
            }
        }
    }
    // These keys must match the ones toJson writes; some differ from their member, such as
    // "showNPCMarker" for showNpcMarkers.
    const std::pair<const char*, bool*> flags[] = {
        {"surfaceView", &surfaceView},
        {"showNPCMarker", &showNpcMarkers},
        {"showPassageMarker", &showPassageMarkers},
        {"showHouseMarker", &showHouseMarkers},
        {"showNavigation", &showNavigation},
        {"showDisplay", &showDisplay},
        {"showAreaAndSubAreaInfo", &showAreaAndSubAreaInfo},
    };
    for (const auto& [key, member] : flags) {
        const QJsonValue value = object.value(QLatin1String(key));
        // Only a JSON boolean counts: 1 or "true" leaves the member unchanged.
        if (value.isBool()) {
            *member = value.toBool();
            emit configurationChangedFromUserInput();
        }
    }
    const QJsonValue shading = object.value(QStringLiteral("shadingValue"));
    if (shading.isDouble()) {
        // toJson widened the float to a double without loss, so narrowing it here restores the
        // same value.
        shadingValue = static_cast<float>(shading.toDouble());
        emit configurationChangedFromUserInput();
    }
    const QJsonValue area = object.value(QStringLiteral("areaID"));
    if (area.isDouble()) {
        m_Selection = TSelectedArea{static_cast<quint16>(area.toInt(0))};
        emit configurationChangedFromUserInput();
    }
    // Read after "areaID", so an object that holds both ends with the passage selected.
    const QJsonValue passage = object.value(QStringLiteral("passage"));
    if (passage.isObject()) {
        const QJsonObject field = passage.toObject();
        const orvan::worldmap::TWorldMapCoordinate coordinate(
            passageComponent(field, "x"), passageComponent(field, "y"), passageComponent(field, "z"));
        // Three zeros stand for no field and leave the selection alone. One other value is enough:
        // 0, 0, 7 is accepted.
        if (coordinate.getX() != 0 || coordinate.getY() != 0 || coordinate.getZ() != 0) {
            setSelectedPassage(coordinate);
        }
    }
}

void TCyclopediaMapCharacterConfigurationStorage::setSelectedArea(quint16 areaId)
{
    m_Selection = TSelectedArea{areaId};
    emit configurationChangedFromUserInput();
}

void TCyclopediaMapCharacterConfigurationStorage::setSelectedPassage(const orvan::worldmap::TWorldMapCoordinate& field)
{
    m_Selection = field;
    emit configurationChangedFromUserInput();
}

} // namespace orvan::cyclopedia
