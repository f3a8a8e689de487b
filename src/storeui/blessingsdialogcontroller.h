// The blessings the character holds with their charges, the promotion's loss
// reduction, the death penalties and the history of blessings gained and
// used; from here the store opens at a blessing's offer or at premium time.
#pragma once

#include "game/blessingsprotocolmessagehandler.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace orvan::game {

class IGameSession;
class TPremiumTimeStorage;

// The blessings' table: picture index and the store's offer deep link (none
// for the adventurer's blessing and values outside the table).
int blessingImageIndex(qint32 blessing);
std::optional<qint32> blessingStoreOfferDeepLink(qint32 blessing);

class TQmlBlessingWithCharges : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int blessingId READ blessingId CONSTANT)
    Q_PROPERTY(QString blessingName READ blessingName CONSTANT)
    Q_PROPERTY(QString blessingImage READ blessingImage CONSTANT)
    Q_PROPERTY(int blessingCharges READ blessingCharges CONSTANT)
    Q_PROPERTY(int blessingChargesFromStore READ blessingChargesFromStore CONSTANT)

public:
    explicit TQmlBlessingWithCharges(const TBlessingCharges& blessing);
    ~TQmlBlessingWithCharges() override;

    [[nodiscard]] int blessingId() const { return m_Blessing.blessing; }
    [[nodiscard]] QString blessingName() const;
    [[nodiscard]] QString blessingImage() const;
    [[nodiscard]] int blessingCharges() const { return m_Blessing.charges; }
    [[nodiscard]] int blessingChargesFromStore() const { return m_Blessing.storeCharges; }

private:
    TBlessingCharges m_Blessing;
};

class TQmlBlessingHistoryEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ timestamp CONSTANT)
    Q_PROPERTY(bool blessingWasGained READ blessingWasGained CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)

public:
    explicit TQmlBlessingHistoryEntry(TBlessingHistoryEntry entry);
    ~TQmlBlessingHistoryEntry() override;

    [[nodiscard]] QString timestamp() const;
    [[nodiscard]] bool blessingWasGained() const { return m_Entry.usageKind != 0 && m_Entry.usageKind != 5; }
    [[nodiscard]] QString description() const { return m_Entry.description; }

private:
    TBlessingHistoryEntry m_Entry;
};

class TQmlBlessingDialogData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> blessingsWithCharges READ blessingsWithCharges CONSTANT)
    Q_PROPERTY(QList<QObject*> blessingHistory READ blessingHistory CONSTANT)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(QString promotionLossReductionText READ promotionLossReductionText NOTIFY premiumStatusChanged)
    Q_PROPERTY(QStringList deathPenaltyText READ deathPenaltyText CONSTANT)

public:
    TQmlBlessingDialogData(TBlessingDialogData data, bool isPremium);
    ~TQmlBlessingDialogData() override;

    [[nodiscard]] QList<QObject*> blessingsWithCharges() const { return m_Blessings; }
    [[nodiscard]] QList<QObject*> blessingHistory() const { return m_History; }
    [[nodiscard]] bool isPremium() const { return m_bIsPremium; }
    // Stores and signals a change only.
    void setPremium(bool isPremium);
    [[nodiscard]] QString promotionLossReductionText() const;
    [[nodiscard]] QStringList deathPenaltyText() const;

signals:
    void premiumStatusChanged();

private:
    TBlessingDialogData m_Data;
    bool m_bIsPremium;
    QList<QObject*> m_Blessings;
    QList<QObject*> m_History;
};

} // namespace orvan::game

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TBlessingsDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* blessingsData READ blessingsData CONSTANT)

public:
    TBlessingsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TBlessingsDialogController() override;

    void createQmlObject() override;
    void close() override;
    [[nodiscard]] QObject* blessingsData() const { return m_pData.get(); }
    [[nodiscard]] game::TQmlBlessingDialogData* dialogData() const { return m_pData.get(); }

    // Closes the dialog and follows the session's blessings answers.
    virtual void setGameSession(std::shared_ptr<game::IGameSession> pSession);
    // The premium link: the client hands the session's storage and joins
    // its premiumTimeChanged to onPremiumStatusChanged.
    virtual void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pStorage);

signals:

public slots:
    void showDialog(orvan::game::TBlessingDialogData BlessingDialogData);
    void closeDialog();
    void onPremiumStatusChanged();
    void requestOpenStoreWithPremiumCategory();
    // A value without a store offer does nothing, the dialog stays.
    void requestOpenStoreWithBlessingOffer(int BlessingId);
    void requestClose();

private:
    [[nodiscard]] bool premium() const;

    std::shared_ptr<game::IGameSession> m_pSession;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_Connections;
    ::shared::TQtConnectionManager m_PremiumConnection;
    std::unique_ptr<game::TQmlBlessingDialogData> m_pData;
};

} // namespace orvan::gamewindow
