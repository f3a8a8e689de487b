// One visible slot of a container window or of the inventory panel as QML
// binds to it: the slot's object, its text and flags, notifying each change
// once; and the tooltip of a managed (loot or obtain) container.
#pragma once

#include "appearances/appearancetype.h"
#include "input/tutorialmarkerid.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <set>

namespace orvan::appearances {
class TObjectAppearanceInstance;
}

namespace orvan::container {

// The record a slot object shows; the render provider and the inventory
// panel fill it.
struct TContainerSlotData
{
    std::uint32_t m_SlotId = 0;
    std::shared_ptr<appearances::TObjectAppearanceInstance> m_pObject;
    QString m_Text;
    bool m_AcceptsDrop = false;
    bool m_Occupied = false;
    bool m_IsUpdatable = false;
    tutorial::TTutorialMarkerID m_TutorialMarkerId = 0;
    QString m_ManagedContainerTooltip;

    bool operator==(const TContainerSlotData& other) const;
    bool operator!=(const TContainerSlotData& other) const { return !(*this == other); }
};

using TObjectCategories = std::set<appearances::EObjectCategory>;

// The loot categories' names under their caption, then the obtain
// categories' under theirs, an empty line between; each list sorted
// case-sensitively and joined with "<br>". Empty for two empty sets.
QString createManagedContainerTooltip(const TObjectCategories& obtainCategories,
                                      const TObjectCategories& lootCategories);
// The tooltip of a container object with managed categories, else empty.
QString managedContainerTooltipOf(const std::shared_ptr<appearances::TObjectAppearanceInstance>& pObject);

class TContainerSlotQmlInformation : public QObject
{
    Q_OBJECT
    using TQmlInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
    Q_PROPERTY(uint slotID READ slotID NOTIFY slotIDChanged)
    Q_PROPERTY(uint objectID READ objectID NOTIFY appearanceChanged)
    Q_PROPERTY(uint objectCount READ objectCount NOTIFY appearanceChanged)
    Q_PROPERTY(uint upgradeTier READ upgradeTier NOTIFY appearanceChanged)
    Q_PROPERTY(orvan::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType NOTIFY
                   appearanceChanged)
    Q_PROPERTY(orvan::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   hookDirection NOTIFY appearanceChanged)
    Q_PROPERTY(uint decoItemObjectID READ decoItemObjectID NOTIFY appearanceChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool acceptsDrop READ acceptsDrop NOTIFY acceptsDropChanged)
    Q_PROPERTY(bool isUpdatable READ isUpdatable NOTIFY isUpdatableChanged)
    Q_PROPERTY(QString backgroundImage READ backgroundImage NOTIFY backgroundImageChanged)
    Q_PROPERTY(int tutorialMarkerID READ tutorialMarkerID NOTIFY tutorialMarkerIDChanged)
    Q_PROPERTY(QString managedContainerTooltip READ managedContainerTooltip NOTIFY managedContainerTooltipChanged)

public:
    explicit TContainerSlotQmlInformation(QString backgroundImage = {}, QObject* pParent = nullptr);
    ~TContainerSlotQmlInformation() override;

    uint slotID() const { return m_Data.m_SlotId; }
    uint objectID() const;
    uint objectCount() const;
    uint upgradeTier() const;
    TQmlInfo::ELiquidType liquidType() const;
    TQmlInfo::EHookDirection hookDirection() const;
    uint decoItemObjectID() const;
    QString text() const { return m_Data.m_Text; }
    bool acceptsDrop() const { return m_Data.m_AcceptsDrop; }
    bool isUpdatable() const { return m_Data.m_IsUpdatable; }
    QString backgroundImage() const { return m_BackgroundImage; }
    int tutorialMarkerID() const { return m_Data.m_TutorialMarkerId; }
    QString managedContainerTooltip() const { return m_Data.m_ManagedContainerTooltip; }
    const TContainerSlotData& slotData() const { return m_Data; }

    // Stores the record and emits the signal of each field that changed.
    void setSlotData(const TContainerSlotData& data);
    void setBackgroundImage(const QString& backgroundImage);
    // Slots whose text counts down (expiring objects) follow the frames.
    void setTimedText(bool timedText) { m_TimedText = timedText; }
    // Each frame: an expiring object's visible change renews its text.
    void updateTimedText(std::int64_t time);
    void setShowTimeInDetail(bool detail);

signals:
    void slotIDChanged();
    void textChanged();
    void appearanceChanged();
    void acceptsDropChanged();
    void backgroundImageChanged();
    void isUpdatableChanged();
    void tutorialMarkerIDChanged();
    void managedContainerTooltipChanged();

private:
    TContainerSlotData m_Data;
    QString m_BackgroundImage;
    bool m_TimedText = false;
    bool m_ShowTimeInDetail = false;
};

} // namespace orvan::container
