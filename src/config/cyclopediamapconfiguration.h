// How the player left the cyclopedia map, per character: the marker kinds it
// shows, the picture kind, the floor shading, the expanded side panels and
// the last selection. Stored under "cyclopediaMapConfiguration"; the map's
// dialog and renderer change the members directly and then announce the
// change themselves.
#pragma once

#include "config/characterconfigurationbase.h"
#include "coordinates/worldmapcoordinate.h"

#include <unordered_set>
#include <variant>

namespace orvan::cyclopedia {

class TCyclopediaMapCharacterConfigurationStorage : public orvan::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    // An area's or a sub-area's id; 0 means nothing is selected.
    struct TSelectedArea
    {
        quint16 areaId = 0;
    };
    using TSelection = std::variant<TSelectedArea, orvan::worldmap::TWorldMapCoordinate>;

    explicit TCyclopediaMapCharacterConfigurationStorage(QObject* parent = nullptr);
    ~TCyclopediaMapCharacterConfigurationStorage() override;

    QString configurationKey() const override;
    QJsonObject toJson() const override;
    // Applies each key on its own; a key a load applies counts as a change,
    // so the loaded values are written back at the next save.
    void fromJson(const QJsonObject& object) override;

    void setSelectedArea(quint16 areaId);
    void setSelectedPassage(const orvan::worldmap::TWorldMapCoordinate& field);
    const TSelection& selection() const { return m_Selection; }

    std::unordered_set<qint32> selectedMarkers;
    bool surfaceView = true;
    bool showNpcMarkers = false;
    bool showPassageMarkers = false;
    bool showHouseMarkers = false;
    bool showNavigation = true;
    bool showAreaAndSubAreaInfo = true;
    bool showDisplay = true;
    float shadingValue = 0.0F;

private:
    TSelection m_Selection{TSelectedArea{0}};
};

} // namespace orvan::cyclopedia
