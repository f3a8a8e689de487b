// The player trade widget: both sides' offered objects, looking at and
// inspecting each, accepting and rejecting the trade. The sidebar widgets
// manager makes a new one on every own offer and closes it when the server
// ends the trade or the widget asks to close.
#pragma once

#include "gamewindowbase/sidebarwidgetcontrollerbase.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"

#include <QList>
#include <QObject>

#include <memory>

namespace orvan::appearances {
// Appears here only inside a shared_ptr parameter, so the declaration is enough for this header.
class TAppearanceInstance;
}

namespace orvan::trade {

// One offered object as the page sees it.
class TPlayerTradeObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint slotID READ slotID NOTIFY itemChanged)
    Q_PROPERTY(uint appearanceID READ appearanceID NOTIFY itemChanged)
    Q_PROPERTY(uint objectCount READ objectCount NOTIFY itemChanged)
    Q_PROPERTY(uint objectUpgradeTier READ objectUpgradeTier NOTIFY itemChanged)
    Q_PROPERTY(orvan::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType NOTIFY
                   itemChanged)
    Q_PROPERTY(orvan::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   hookDirection NOTIFY itemChanged)

public:
    using ELiquidType = qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType;
    using EHookDirection = qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection;

    // The slot ID is set once and has no setter, so an object stands for one position of one offer
    // until the next rebuild replaces it.
    explicit TPlayerTradeObject(std::uint32_t slotId, QObject* pParent = nullptr);
    ~TPlayerTradeObject() override;

    uint slotID() const { return m_SlotId; }
    uint appearanceID() const { return m_AppearanceId; }
    uint objectCount() const { return m_ObjectCount; }
    uint objectUpgradeTier() const { return m_UpgradeTier; }
    ELiquidType liquidType() const { return m_LiquidType; }
    EHookDirection hookDirection() const { return m_HookDirection; }

    // Reads the instance; itemChanged once when anything changed.
    void setItem(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);

signals:
    // Every property names this signal, so one emission makes the page read them all again.
    void itemChanged();

private:
    std::uint32_t m_SlotId = 0;
    std::uint16_t m_AppearanceId = 0;
    // setItem compares against these starting values. A single object without tier, liquid or hook
    // and with appearance 0 equals them and so causes no signal.
    std::uint8_t m_ObjectCount = 1;
    std::uint8_t m_UpgradeTier = 0;
    ELiquidType m_LiquidType = static_cast<ELiquidType>(0);
    EHookDirection m_HookDirection = static_cast<EHookDirection>(0);
};

// Owns the row objects of both sides and shows them as two lists. The names have no signals of
// their own: ownName is read again with the own offer and tradePartnerName with the counter offer.
class TPlayerTradeController : public gamewindow::TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString ownName READ ownName NOTIFY ownOfferChanged)
    Q_PROPERTY(QString tradePartnerName READ tradePartnerName NOTIFY counterOfferChanged)
    Q_PROPERTY(QList<QObject*> ownOffer READ ownOffer NOTIFY ownOfferChanged)
    Q_PROPERTY(QList<QObject*> counterOffer READ counterOffer NOTIFY counterOfferChanged)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/playertrade.qml");

    TPlayerTradeController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine);
    ~TPlayerTradeController() override;

    // Accepts null, which leaves both lists empty. It may be called repeatedly, as the connections
    // to the former session are dropped each time.
    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;

    QString ownName() const;
    QString tradePartnerName() const;
    // The list is a copy but the pointers in it are the controller's. They are freed soon after
    // the next change of this offer, so callers must not keep them.
    QList<QObject*> ownOffer() const { return m_OwnOffer; }
    QList<QObject*> counterOffer() const { return m_CounterOffer; }

    Q_INVOKABLE void rejectTrade();
    Q_INVOKABLE void acceptTrade();
    // SlotIndex counts from 0 in the list the page shows. Values outside that list are ignored.
    Q_INVOKABLE void lookOwnTradeSide(int SlotIndex);
    Q_INVOKABLE void lookCounterOfferTradeSide(int SlotIndex);
    Q_INVOKABLE void showContextMenuOwnTradeSide(int SlotIndex);
    Q_INVOKABLE void showContextMenuCounterOfferTradeSide(int SlotIndex);

signals:
    void ownOfferChanged();
    void counterOfferChanged();

public slots:
    // The widget keeps no options of its own.
    void saveWidgetOptions() override;
    void onCloseClicked() override;
    void onRequestClose() override;
    // Also called directly by setGameSession to load what the storage already holds, so it must
    // work without a preceding signal.
    void onOwnOfferChanged();
    void onCounterOfferChanged();

protected slots:
    void onWidgetOptionsChanged() override;

private:
    // The list serves only for the range check and the side is what gets sent. The two must belong
    // together, or an index could be checked against the wrong offer.
    void look(int slotIndex, std::int32_t side, const QList<QObject*>& list);
    void showContextMenu(int slotIndex, std::int32_t side, const QList<QObject*>& list);
    // Safe to call on an empty list, which happens on the first rebuild and in the destructor
    // after an empty trade.
    static void deleteObjects(QList<QObject*>& list);
    // own selects the storage's offer to read and must match the list passed in. The caller has to
    // emit the change signal afterwards.
    void rebuild(QList<QObject*>& list, bool own);

    // These raw pointers own their objects. Remove entries through deleteObjects only, since a
    // plain clear would leak them. The element type is QObject* because QML can use such a list
    // directly as a model.
    QList<QObject*> m_OwnOffer;
    QList<QObject*> m_CounterOffer;
};

} // namespace orvan::trade
