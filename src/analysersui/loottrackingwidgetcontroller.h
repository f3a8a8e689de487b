// The loot tracker widget: the watched item types of the item tracking
// storage with their value, drop count and tracking start, the drops of the
// last minute below each, a flash on every watched drop, removing entries,
// picking new ones in the cyclopedia and the automatic-tracking threshold.
#pragma once

#include "analysers/itemtrackingstorage.h"
#include "gamewindowbase/sidebarwidgetcontrollerbase.h"

#include <QColor>
#include <QList>
#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace orvan::gamewindow {

class TGenericEnterTextDialogController;

// One drop of a watched type, with the look of the creature that dropped
// it; the look is read from the creature's outfit instance when QML asks.
class TQmlDroppedLoot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString monsterName READ monsterName CONSTANT)
    Q_PROPERTY(QString dropCountString READ dropCountString CONSTANT)
    Q_PROPERTY(QString dropTimestamp READ dropTimestamp CONSTANT)
    Q_PROPERTY(uint creatureOutfitId READ creatureOutfitId CONSTANT)
    Q_PROPERTY(QColor creatureHeadColor READ creatureHeadColor CONSTANT)
    Q_PROPERTY(QColor creatureTorsoColor READ creatureTorsoColor CONSTANT)
    Q_PROPERTY(QColor creatureLegsColor READ creatureLegsColor CONSTANT)
    Q_PROPERTY(QColor creatureDetailColor READ creatureDetailColor CONSTANT)
    Q_PROPERTY(bool creatureFirstAddOn READ creatureFirstAddOn CONSTANT)
    Q_PROPERTY(bool creatureSecondAddOn READ creatureSecondAddOn CONSTANT)

public:
    TQmlDroppedLoot(const cyclopedia::TDroppedLoot& drop, QObject* pParent = nullptr);
    // With the count and the drop time (as local time) already written.
    TQmlDroppedLoot(const cyclopedia::TDroppedLoot& drop, QString dropCountString, QString dropTimestamp,
                    QObject* pParent = nullptr);
    ~TQmlDroppedLoot() override;

    QString monsterName() const { return m_MonsterName; }
    QString dropCountString() const { return m_DropCountString; }
    QString dropTimestamp() const { return m_DropTimestamp; }
    uint creatureOutfitId() const;
    QColor creatureHeadColor() const;
    QColor creatureTorsoColor() const;
    QColor creatureLegsColor() const;
    QColor creatureDetailColor() const;
    bool creatureFirstAddOn() const;
    bool creatureSecondAddOn() const;

private:
    QString m_MonsterName;
    QString m_DropCountString;
    QString m_DropTimestamp;
    std::shared_ptr<appearances::TAppearanceInstance> m_pCreatureOutfit;
};

// One watched type.
class TQmlTrackedItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int appearanceTypeID READ appearanceTypeID CONSTANT)
    Q_PROPERTY(QString itemName READ itemName CONSTANT)
    Q_PROPERTY(uint objectID READ objectID CONSTANT)
    Q_PROPERTY(QString trackingStartTime READ trackingStartTime CONSTANT)
    Q_PROPERTY(QString itemValueString READ itemValueString NOTIFY itemValueChanged)
    Q_PROPERTY(int dropCount READ dropCount NOTIFY dropCountChanged)
    Q_PROPERTY(QString dropCountString READ dropCountString NOTIFY dropCountChanged)
    Q_PROPERTY(QList<QObject*> lootDrops READ lootDrops NOTIFY lootDropsChanged)

public:
    TQmlTrackedItem(std::uint16_t objectType, QString itemName, std::uint32_t trackingStart, int dropCount,
                    QObject* pParent = nullptr);
    ~TQmlTrackedItem() override;

    int appearanceTypeID() const { return m_ObjectType; }
    QString itemName() const { return m_ItemName; }
    uint objectID() const { return m_ObjectType; }
    QString trackingStartTime() const { return m_TrackingStart; }
    QString itemValueString() const;
    int dropCount() const { return m_DropCount; }
    QString dropCountString() const;
    QList<QObject*> lootDrops() const { return m_LootDrops; }

    void setDropCount(int count);
    void setItemValue(std::uint64_t value);
    // Newest first; the old rows go after the new ones are announced.
    void setLootDrops(const std::vector<cyclopedia::TDroppedLoot>& drops);
    // The same with the storage's recent drops of this row's type (its
    // `dropsOfItem`), read where they are.
    void setLootDrops(const cyclopedia::TItemTrackingStorage& storage);

signals:
    void dropCountChanged();
    void lootDropsChanged();
    void itemValueChanged();

private:
    template <typename TIterator>
    void replaceLootDrops(TIterator begin, TIterator end, bool ownTypeOnly);

    std::uint16_t m_ObjectType;
    QString m_ItemName;
    std::uint64_t m_ItemValue = 0;
    int m_DropCount;
    QString m_TrackingStart;
    QList<QObject*> m_LootDrops;
};

class TLootTrackingWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> trackedItems READ trackedItems NOTIFY trackedItemsChanged)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/LootTrackingWidget.qml");

    TLootTrackingWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine);
    ~TLootTrackingWidgetController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;
    QList<QObject*> trackedItems() const { return m_TrackedItems; }
    TGenericEnterTextDialogController& valueDialog() const { return *m_pValueDialog; }

    Q_INVOKABLE void requestOpenItemInfoDialog();
    Q_INVOKABLE void requestContextMenu(int TrackedItemIndex);
    Q_INVOKABLE void requestConfigurationMenu();

signals:
    void trackedItemsChanged();

public slots:
    void saveWidgetOptions() override;
    void onAutoTrackLootValueChanged(QString LootValueInputString);

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onCharacterConfigurationLoaded();
    void onItemDropTracked(const orvan::cyclopedia::TTrackedItem& TrackedItem,
                           const orvan::cyclopedia::TDroppedLoot& Loot);
    void onRecentLootDropsChanged();

private:
    std::shared_ptr<cyclopedia::TItemTrackingStorage> storage() const;
    void rebuildTrackedItems();

    std::shared_ptr<TGenericEnterTextDialogController> m_pValueDialog;
    QList<QObject*> m_TrackedItems;
};

} // namespace orvan::gamewindow
