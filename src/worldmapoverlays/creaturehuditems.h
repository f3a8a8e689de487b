// The native side of the creature HUDs over the map view: one QML item per
// creature shown ("CreatureHUD.qml"), created asynchronously, positioned every
// frame and removed when its creature is no longer listed; each binds to a
// render info that announces only what changed.
#pragma once

#include "shared/listmodel/partialupdatevectorabstractlistmodel.h"
#include "worldmapoverlays/creaturehudrenderprovider.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class QQmlComponent;
class QQmlIncubator;
class QQuickItem;

namespace orvan::game {
class IGameSession;
}
namespace orvan::renderer {
class TWorldMapCamera;
}

namespace orvan::worldmap {

// The image alone identifies an item, while equality also covers the value and whether it is
// shown. Two items with one image and the values 3 and 4 are thus the same entry, changed, and not
// two entries.
struct TCreatureOtherIconItem
{
    QString m_Image;
    std::uint16_t m_Value = 0;
    bool m_ShowValue = false;

    // Returns a reference into the item, so it must not be kept longer than the item itself.
    const QString& getIdentifier() const { return m_Image; }
    bool operator==(const TCreatureOtherIconItem& other) const
    {
        return m_Image == other.m_Image && m_Value == other.m_Value && m_ShowValue == other.m_ShowValue;
    }
};

class TCreatureOtherIconModel : public ::shared::TPartialUpdateVectorAbstractListModel<TCreatureOtherIconItem>
{
    Q_OBJECT

public:
    // The numbers lie above Qt::UserRole, which is 256, so none of them collides with a role that
    // Qt defines itself.
    enum ERole : int {
        ImageRole = 257,
        ValueRole = 258,
        ShowValueRole = 259,
    };

    explicit TCreatureOtherIconModel(QObject* pParent = nullptr);

    QVariant getItemData(const TCreatureOtherIconItem& item, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Rows stay ordered by image text, whatever the order given.
    void setItems(const TItems& items) override;
};

// QML reads this object through its properties and reads a value again only after that property's
// notify signal. The four arc measures have no signal of their own: a change of distance, opacity,
// width or height has to be announced by showArcsChanged, even when the arcs stay visible.
class TCreatureHUDQmlRenderInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(double healthPercent READ healthPercent NOTIFY healthPercentChanged)
    Q_PROPERTY(double manaPercent READ manaPercent NOTIFY manaPercentChanged)
    Q_PROPERTY(double manaShieldPercent READ manaShieldPercent NOTIFY manaShieldPercentChanged)
    Q_PROPERTY(QColor healthColor READ healthColor NOTIFY healthColorChanged)
    Q_PROPERTY(bool showCreatureName READ showCreatureName NOTIFY showCreatureNameChanged)
    Q_PROPERTY(bool showHealthBar READ showHealthBar NOTIFY showHealthBarChanged)
    Q_PROPERTY(bool showManaBar READ showManaBar NOTIFY showManaBarChanged)
    Q_PROPERTY(bool showManaShieldBar READ showManaShieldBar NOTIFY showManaShieldBarChanged)
    Q_PROPERTY(bool showBars READ showBars NOTIFY showBarsChanged)
    Q_PROPERTY(bool showArcs READ showArcs NOTIFY showArcsChanged)
    Q_PROPERTY(double arcDistance READ arcDistance NOTIFY showArcsChanged)
    Q_PROPERTY(double arcOpacity READ arcOpacity NOTIFY showArcsChanged)
    Q_PROPERTY(uint arcWidth READ arcWidth NOTIFY showArcsChanged)
    Q_PROPERTY(double arcHeight READ arcHeight NOTIFY showArcsChanged)
    Q_PROPERTY(float scaleFactor READ scaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(QStringList horizontalCreatureIcons READ horizontalCreatureIcons NOTIFY horizontalCreatureIconsChanged)
    Q_PROPERTY(QStringList verticalCreatureIcons READ verticalCreatureIcons NOTIFY verticalCreatureIconsChanged)
    Q_PROPERTY(QObject* creatureOtherIcons READ creatureOtherIcons CONSTANT)
    Q_PROPERTY(bool isFiendishMonster READ isFiendishMonster NOTIFY fiendishMonsterChanged)

public:
    explicit TCreatureHUDQmlRenderInfo(QObject* pParent = nullptr);
    ~TCreatureHUDQmlRenderInfo() override;

    void setRecord(const TCreatureHUDRecord& record);
    // A reference to the stored record, so its contents change with the next record set; copy it
    // to compare old with new.
    const TCreatureHUDRecord& record() const { return m_Record; }

    QString name() const;
    double healthPercent() const;
    double manaPercent() const;
    double manaShieldPercent() const;
    QColor healthColor() const;
    bool showCreatureName() const;
    bool showHealthBar() const;
    bool showManaBar() const;
    bool showManaShieldBar() const;
    bool showBars() const;
    bool showArcs() const;
    double arcDistance() const;
    double arcOpacity() const;
    uint arcWidth() const;
    double arcHeight() const;
    float scaleFactor() const;
    QStringList horizontalCreatureIcons() const;
    QStringList verticalCreatureIcons() const;
    QObject* creatureOtherIcons() const;
    bool isFiendishMonster() const;

signals:
    void nameChanged();
    void healthPercentChanged();
    void manaPercentChanged();
    void manaShieldPercentChanged();
    void healthColorChanged();
    void showCreatureNameChanged();
    void showHealthBarChanged();
    void showManaBarChanged();
    void showManaShieldBarChanged();
    void horizontalCreatureIconsChanged();
    void verticalCreatureIconsChanged();
    void fiendishMonsterChanged();
    void showBarsChanged();
    void showArcsChanged();
    void scaleFactorChanged();

private:
    void rebuildIconModel();

    TCreatureHUDRecord m_Record;
    // Exposed to QML as a CONSTANT property, which has no notify signal: the model's rows may
    // change, but the pointer must stay the same for the life of this object, or bindings would
    // keep the old model.
    TCreatureOtherIconModel* m_pIconModel;
};

// Joins one creature's record to its QML item. The inline setters only store what they are given
// and touch neither the item nor the render info, so a new record or rectangle shows nothing by
// itself.
class TCreatureHUDController : public QObject
{
public:
    TCreatureHUDController(std::shared_ptr<QQmlIncubator> pIncubator, QQuickItem* pParentItem);
    ~TCreatureHUDController() override;

    void refresh();
    void setRecord(const TCreatureHUDRecord& record) { m_Record = record; }
    // Gives write access to the stored record, so a caller can change it in place without copying
    // the name and the icon list.
    TCreatureHUDRecord& record() { return m_Record; }
    void setFieldRect(const QRectF& rect) { m_FieldRect = rect; }
    // Null as long as no item has been made, and null again once the item was deleted elsewhere,
    // so callers have to test it each time.
    QQuickItem* item() const { return m_pItem; }
    const std::shared_ptr<TCreatureHUDQmlRenderInfo>& renderInfo() const { return m_pRenderInfo; }

private:
    // Held for as long as the item is pending, because destroying a QQmlIncubator aborts its
    // incubation.
    std::shared_ptr<QQmlIncubator> m_pIncubator;
    QQuickItem* m_pParentItem;
    std::shared_ptr<TCreatureHUDQmlRenderInfo> m_pRenderInfo;
    TCreatureHUDRecord m_Record;
    QRectF m_FieldRect;
    // Guarded: the overlay may delete its children before the controller goes.
    QPointer<QQuickItem> m_pItem;
    bool m_OnTop = false;
};

// FNV-1a over the four bytes of a creature id.
struct TCreatureIdHash
{
    std::size_t operator()(std::uint32_t id) const;
};

// Holds one controller per creature id and lends the overlay item to them as a plain pointer
// without owning it. The record and id lists are members so that their buffers survive from one
// update to the next.
class TCreatureHUDOverlayController : public QObject
{
    Q_OBJECT

public:
    explicit TCreatureHUDOverlayController(QQuickItem* pOverlayItem);
    ~TCreatureHUDOverlayController() override;

    // With a session: its HUD provider, viewport and camera, and the QML
    // component made once (one in error throws std::runtime_error with its
    // error text). Without: every HUD item goes.
    void setGameSession(const std::shared_ptr<game::IGameSession>& pSession);
    // Refers to the live map, so an update that adds or removes creatures can invalidate iterators
    // into it. The const covers the map alone; the controllers it points to can still be changed.
    const std::unordered_map<std::uint32_t, std::shared_ptr<TCreatureHUDController>, TCreatureIdHash>&
    controllers() const
    {
        return m_Controllers;
    }

public slots:
    void refreshCreatureHUDs();
    void update();

private:
    void updateHUDs();

    std::shared_ptr<TCreatureHUDRenderProvider> m_pRenderProvider;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    QQuickItem* m_pOverlayItem;
    // An unordered map: its iteration order says nothing about creature order or stacking.
    std::unordered_map<std::uint32_t, std::shared_ptr<TCreatureHUDController>, TCreatureIdHash> m_Controllers;
    // The creatures of the last update's records, kept for its capacity.
    std::vector<std::uint32_t> m_ShownIds;
    // The frame's records, kept for their storage.
    std::vector<TCreatureHUDRecord> m_Records;
    std::shared_ptr<QQmlComponent> m_pComponent;
};

} // namespace orvan::worldmap
