// What the cyclopedia map's selection panel shows of the selected area,
// sub-area or passage: names, exploration, viewpoints, donations and the
// creatures of the sub-areas, as QML objects built from plain records.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "qmlservices/orvanenums.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace orvan::gamewindow {

// One creature as a plain value, copied whole into the TCyclopediaCreatureInfo that shows it.
struct TCyclopediaCreatureEntry
{
    std::uint16_t raceId = 0;
    QString raceName;
    bool isUnknown = false;
};

// The creatures of one sub-area, grouped by how often they occur. The grouping key later picks the
// list in TCyclopediaCreatureOccurrencesInfo, which takes the keys 0 to 2 and skips higher ones.
struct TCyclopediaCreatureOccurrences
{
    std::uint16_t subAreaId = 0;
    QString subAreaName;
    // 0 common, 1 rare, 2 dynamic.
    std::map<std::uint8_t, std::vector<TCyclopediaCreatureEntry>> creatures;
};

struct TCyclopediaMapAreaRecord
{
    std::uint16_t areaId = 0;
    bool fullyExplored = false;
    QString areaName;
    // Reaches QML as percentExplored without scaling: 0.5 stays 0.5 and does not become 50.
    float exploredFraction = 0.0f;
    std::set<std::uint16_t> subAreaIds;
    std::uint64_t donatedAmount = 0;
    QString donationsTooltip;
    // Zero is allowed and makes percentUnlockedImprovedRespawn return 0.0 whatever the donated
    // amount is.
    std::uint64_t donationThreshold = 0;
    bool rejectsDonations = false;
};

// Carries the complete record of the surrounding area as well, because the sub-area's info object
// is also an area info object and fills its inherited part from it.
struct TCyclopediaMapSubAreaRecord
{
    std::uint16_t subAreaId = 0;
    QString subAreaName;
    TCyclopediaMapAreaRecord area;
    std::uint8_t viewpointCount = 0;
    std::uint8_t viewpointsFound = 0;
    bool unlockable = false;
    bool fullyExplored = false;
    TCyclopediaCreatureOccurrences occurrences;
};

struct TCyclopediaMapPassageRecord
{
    worldmap::TWorldMapCoordinate field{0, 0, 0};
    // An ordered map, so the list built from it for QML runs by ascending key. The key itself is
    // not passed on; each value brings its own sub-area id.
    std::map<std::uint16_t, TCyclopediaCreatureOccurrences> occurrences;
};

// QML view of one creature. The entry is copied in the constructor and has no setter, which is
// what allows the properties to be CONSTANT.
class TCyclopediaCreatureInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int raceID READ raceID CONSTANT)
    Q_PROPERTY(QString raceName READ raceName CONSTANT)
    Q_PROPERTY(bool isUnknown READ isUnknown CONSTANT)

public:
    TCyclopediaCreatureInfo(const TCyclopediaCreatureEntry& entry, QObject* pParent);
    int raceID() const { return m_Entry.raceId; }
    QString raceName() const { return m_Entry.raceName; }
    bool isUnknown() const { return m_Entry.isUnknown; }

private:
    TCyclopediaCreatureEntry m_Entry;
};

// QML view of one sub-area's creatures. The lists are filled once in the constructor; a changed
// record therefore needs a new object, not an update of this one.
class TCyclopediaCreatureOccurrencesInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int subAreaID READ subAreaID CONSTANT)
    Q_PROPERTY(QString subAreaName READ subAreaName CONSTANT)
    Q_PROPERTY(QList<QObject*> commonCreatures READ commonCreatures CONSTANT)
    Q_PROPERTY(QList<QObject*> rareCreatures READ rareCreatures CONSTANT)
    Q_PROPERTY(QList<QObject*> dynamicCreatures READ dynamicCreatures CONSTANT)

public:
    TCyclopediaCreatureOccurrencesInfo(const TCyclopediaCreatureOccurrences& record, QObject* pParent);
    int subAreaID() const { return m_SubAreaId; }
    QString subAreaName() const { return m_SubAreaName; }
    QList<QObject*> commonCreatures() const { return m_Lists[0]; }
    QList<QObject*> rareCreatures() const { return m_Lists[1]; }
    QList<QObject*> dynamicCreatures() const { return m_Lists[2]; }

private:
    std::uint16_t m_SubAreaId;
    QString m_SubAreaName;
    // Indexed by the occurrence key: 0 common, 1 rare, 2 dynamic. The elements are children of
    // this object and are deleted with it, so the lists themselves own nothing.
    QList<QObject*> m_Lists[3];
};

// Common base through which QML can hold any kind of selection; selectionType tells it which
// further properties the object has.
class ICyclopediaMapSelectionInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        orvan::qmlcomponents::TOrvanEnumsQmlType::ECyclopediaMapSelectionType selectionType READ selectionType CONSTANT)

public:
    using QObject::QObject;
    // Each concrete class must answer with its own value. The sub-area class overrides the area's
    // answer again, since it would otherwise present itself as a plain area.
    virtual qmlcomponents::TOrvanEnumsQmlType::ECyclopediaMapSelectionType selectionType() const = 0;
};

class TCyclopediaMapSelectionInfoArea : public ICyclopediaMapSelectionInfo
{
    Q_OBJECT
    Q_PROPERTY(QString areaName READ areaName CONSTANT)
    Q_PROPERTY(int areaID READ areaID CONSTANT)
    Q_PROPERTY(double percentExplored READ percentExplored NOTIFY infoChanged)
    Q_PROPERTY(QString areaDonationString READ areaDonationString NOTIFY infoChanged)
    Q_PROPERTY(QString areaDonationThreshold READ areaDonationThreshold NOTIFY infoChanged)
    Q_PROPERTY(QString areaDonationsTooltip READ areaDonationsTooltip NOTIFY infoChanged)
    Q_PROPERTY(double percentUnlockedImprovedRespawn READ percentUnlockedImprovedRespawn NOTIFY infoChanged)
    Q_PROPERTY(bool rejectDonations READ rejectDonations CONSTANT)

public:
    using ICyclopediaMapSelectionInfo::ICyclopediaMapSelectionInfo;
    qmlcomponents::TOrvanEnumsQmlType::ECyclopediaMapSelectionType selectionType() const override;

    // Replaces the whole record and emits infoChanged, even when the new record equals the old
    // one.
    void setAreaRecord(const TCyclopediaMapAreaRecord& record);

    QString areaName() const { return m_Area.areaName; }
    int areaID() const { return m_Area.areaId; }
    double percentExplored() const { return static_cast<double>(m_Area.exploredFraction); }
    QString areaDonationString() const;
    QString areaDonationThreshold() const;
    QString areaDonationsTooltip() const { return m_Area.donationsTooltip; }
    double percentUnlockedImprovedRespawn() const;
    bool rejectDonations() const { return m_Area.rejectsDonations; }

signals:
    // Also used by the sub-area class for its inherited area part, through setAreaRecord.
    void infoChanged();

private:
    TCyclopediaMapAreaRecord m_Area;
};

// An area selection with sub-area details on top. Changes to the inherited part are announced by
// infoChanged and changes to the viewpoints by subAreaInfoChanged, so a new record raises both.
class TCyclopediaMapSelectionInfoSubArea : public TCyclopediaMapSelectionInfoArea
{
    Q_OBJECT
    Q_PROPERTY(QString subAreaName READ subAreaName CONSTANT)
    Q_PROPERTY(int subAreaID READ subAreaID CONSTANT)
    Q_PROPERTY(int viewpointsCount READ viewpointsCount NOTIFY subAreaInfoChanged)
    Q_PROPERTY(int viewpointsFound READ viewpointsFound NOTIFY subAreaInfoChanged)
    Q_PROPERTY(bool unlockable READ unlockable CONSTANT)
    Q_PROPERTY(QObject* creatureOccurrences READ creatureOccurrences CONSTANT)

public:
    using TCyclopediaMapSelectionInfoArea::TCyclopediaMapSelectionInfoArea;
    qmlcomponents::TOrvanEnumsQmlType::ECyclopediaMapSelectionType selectionType() const override;

    // Stores the record, passes its area part to setAreaRecord and replaces the occurrences
    // object. A pointer taken from creatureOccurrences before the call must not be kept
    // afterwards.
    void setSubAreaRecord(const TCyclopediaMapSubAreaRecord& record);

    QString subAreaName() const { return m_SubArea.subAreaName; }
    int subAreaID() const { return m_SubArea.subAreaId; }
    int viewpointsCount() const { return m_SubArea.viewpointCount; }
    int viewpointsFound() const { return m_SubArea.viewpointsFound; }
    bool unlockable() const { return m_SubArea.unlockable; }
    QObject* creatureOccurrences() const { return m_pOccurrences; }

signals:
    void subAreaInfoChanged();

private:
    TCyclopediaMapSubAreaRecord m_SubArea;
    // Null until the first setSubAreaRecord. The object is a child of this one, so the parent
    // deletes it if no later record has replaced it.
    TCyclopediaCreatureOccurrencesInfo* m_pOccurrences = nullptr;
};

// A passage has no area of its own to describe; it lists the creatures of the sub-areas it leads
// to, one object for each entry of the record.
class TCyclopediaMapSelectionInfoPassage : public ICyclopediaMapSelectionInfo
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> reachableCreatureOccurrences READ reachableCreatureOccurrences NOTIFY infoChanged)

public:
    using ICyclopediaMapSelectionInfo::ICyclopediaMapSelectionInfo;
    qmlcomponents::TOrvanEnumsQmlType::ECyclopediaMapSelectionType selectionType() const override;

    // Builds a fresh object for each entry and schedules those of the previous call for deletion,
    // so list elements are valid only until the next call.
    void setPassageRecord(const TCyclopediaMapPassageRecord& record);
    QList<QObject*> reachableCreatureOccurrences() const { return m_Occurrences; }

signals:
    void infoChanged();

private:
    TCyclopediaMapPassageRecord m_Passage;
    // Holds TCyclopediaCreatureOccurrencesInfo objects as QObject pointers, the element type the
    // QML property exposes. This object is their parent.
    QList<QObject*> m_Occurrences;
};

} // namespace orvan::gamewindow
