// The dialogs the store shows for purchases that need the player's input or
// for the details of a coin transaction: the world transfer, the change of
// the main character and the coin transaction details. The store dialog
// creates them through this area's entry points, connects their signals and
// calls their show slots.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"
#include "store/storetypes.h"

#include <QList>
#include <QString>

#include <vector>

namespace orvan::gamewindow {

// One line of the transfer page's condition list. Both properties are CONSTANT, so QML gets no
// change signal: the values are settled at construction, and a changed condition needs a new
// object.
class TQmlWorldTransferCondition : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool meetsCondition MEMBER m_MeetsCondition CONSTANT)
    Q_PROPERTY(QString conditionText MEMBER m_ConditionText CONSTANT)

public:
    TQmlWorldTransferCondition(bool meetsCondition, QString text);

private:
    // Exposed through MEMBER, so the meta-object code reads the field directly and there is no
    // getter. Renaming the field means changing its Q_PROPERTY line as well.
    bool m_MeetsCondition;
    QString m_ConditionText;
};

// Gives QML read access to one possible target world. The store's struct is held by value, so the
// object doesn't depend on the list it was made from.
class TQmlTargetWorld : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString worldName READ worldName CONSTANT)
    Q_PROPERTY(QString detailedWorldName READ detailedWorldName CONSTANT)
    Q_PROPERTY(bool premiumOnly READ premiumOnly CONSTANT)
    Q_PROPERTY(bool lockedForTransfer READ lockedForTransfer CONSTANT)

public:
    explicit TQmlTargetWorld(store::TWorldTransferTargetWorld world);

    QString worldName() const { return m_World.worldName; }
    // The name with the world's PvP type and, when it has any, its
    // premium and lock marks.
    QString detailedWorldName() const;
    bool premiumOnly() const { return m_World.premiumOnly; }
    bool lockedForTransfer() const { return m_World.lockedForTransfer; }

private:
    store::TWorldTransferTargetWorld m_World;
};

// Every property is CONSTANT, so bindings read the values when the page is created and hear of no
// later change. The members therefore have to be filled before the page is made, and new transfer
// data needs a new page.
class TCharacterWorldTransferDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString characterName READ characterName CONSTANT)
    Q_PROPERTY(bool isExpressWorldTransfer READ isExpressWorldTransfer CONSTANT)
    Q_PROPERTY(QList<QObject*> conditions READ conditions CONSTANT)
    Q_PROPERTY(QList<QObject*> worlds READ worlds CONSTANT)
    Q_PROPERTY(bool canTransfer READ canTransfer CONSTANT)

public:
    // An inline static member can be defined here in the header, and all units that include it
    // share the one string.
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/CharacterWorldTransferDialog.qml");

    TCharacterWorldTransferDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TCharacterWorldTransferDialogController() override;

    void createQmlObject() override;
    // Also deletes the condition and world objects.
    void close() override;

    QString characterName() const { return m_CharacterName; }
    bool isExpressWorldTransfer() const { return m_Information.isExpressTransfer; }
    // Hands out raw pointers to objects that close() deletes, so a copy of this list must not be
    // used after the page has closed. The same holds for worlds().
    QList<QObject*> conditions() const { return m_Conditions; }
    QList<QObject*> worlds() const { return m_Worlds; }
    bool canTransfer() const;

public slots:
    // Closes an open page first: every call shows a fresh one.
    void showDialog(orvan::store::TOfferID OfferIDForWorldChange, QString CharacterName,
                    orvan::store::TWorldTransferInformation WorldTransferInfo);
    void closeDialog();
    void requestClose();
    // An empty name does nothing.
    void requestWorldTransfer(QString TargetWorld);

signals:
    // Repeats the offer id beside the chosen world, so the receiver can tell which purchase to
    // continue. The parameter type is written with its full namespace because moc records it as
    // spelled, and string-based connections compare that spelling.
    void targetWorldConfirmed(orvan::store::TOfferID OfferIDForWorldChange, QString WorldName);

private:
    // Kept while the page is open, because requestWorldTransfer() gets only a world name while the
    // confirmation also carries the offer. It is 0 before the first show.
    store::TOfferID m_OfferID = 0;
    store::TWorldTransferInformation m_Information;
    QString m_CharacterName;
    // Typed as QObject pointers because QML can take a QList<QObject*> as a model without the
    // element classes being registered as list types.
    QList<QObject*> m_Conditions;
    QList<QObject*> m_Worlds;
};

// One character the player can choose as the new main character. The members are own copies of
// plain values, so QML never touches the store's struct.
class TQmlPossibleMainChar : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString characterName MEMBER m_CharacterName CONSTANT)
    Q_PROPERTY(QString worldName MEMBER m_WorldName CONSTANT)
    Q_PROPERTY(QString vocation MEMBER m_Vocation CONSTANT)
    Q_PROPERTY(int level MEMBER m_Level CONSTANT)

public:
    explicit TQmlPossibleMainChar(const store::TPossibleMainCharacterInformation& information);

private:
    QString m_CharacterName;
    QString m_WorldName;
    QString m_Vocation;
    int m_Level = 0;
};

// Works like the world transfer dialog: one list is fixed when the page is created, the page
// answers with a name only, and the controller adds the offer id to the confirmation.
class TMainCharacterChangeDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> mainCharInfos READ mainCharInfos CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/MainCharacterChangeDialog.qml");

    TMainCharacterChangeDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TMainCharacterChangeDialogController() override;

    void createQmlObject() override;
    // Deletes the candidate objects; the candidates stay until the next show.
    void close() override;

    // CONSTANT for QML, so the list has to be complete before the page is created. The pointers
    // end with close().
    QList<QObject*> mainCharInfos() const { return m_MainCharInfos; }

public slots:
    void showDialog(orvan::store::TOfferID OfferIDForMainCharChange,
                    std::vector<orvan::store::TPossibleMainCharacterInformation> PossibleMainCharInfo);
    void closeDialog();
    // Closing without a choice emits nothing: the store drops the purchase.
    void requestClose();
    // An empty name does nothing.
    void requestMainCharChange(QString ChosenCharacter);

signals:
    void mainCharChangeConfirmed(orvan::store::TOfferID OfferIDForMainCharChange, QString ChosenMainChar);

private:
    store::TOfferID m_OfferID = 0;
    // Plain store data beside the QObjects in m_MainCharInfos, so the candidates don't depend on
    // the lifetime of a page's objects.
    std::vector<store::TPossibleMainCharacterInformation> m_Candidates;
    QList<QObject*> m_MainCharInfos;
};

// One row of a multi transaction's child list, fixed at construction like the other row objects. A
// different set of rows means new objects and a dataChanged signal.
class TQmlChildTransaction : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dateString MEMBER m_DateString CONSTANT)
    Q_PROPERTY(QString description MEMBER m_Description CONSTANT)
    Q_PROPERTY(int currency MEMBER m_Currency CONSTANT)
    Q_PROPERTY(qlonglong balanceChange MEMBER m_BalanceChange CONSTANT)

public:
    explicit TQmlChildTransaction(const store::TChildTransactionDetailsData& child);

private:
    QString m_DateString;
    QString m_Description;
    int m_Currency = 0;
    // A signed 64-bit value, so a change can be negative. QML numbers are doubles, which hold
    // integers exactly up to 2 to the power of 53.
    qlonglong m_BalanceChange = 0;
};

// Unlike the other two dialogs, this page can be open before its data is there, so its properties
// have NOTIFY signals. One dataChanged covers all the detail properties, and QML re-reads them
// together, so m_Details and the child list must both be complete before it is emitted. The loaded
// flag has a signal of its own.
class TMarketCoinTransactionDetailsDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int transactionType READ transactionType NOTIFY dataChanged)
    Q_PROPERTY(QString singleTransactionDate READ singleTransactionDate NOTIFY dataChanged)
    Q_PROPERTY(QString singleTransactionDescription READ singleTransactionDescription NOTIFY dataChanged)
    Q_PROPERTY(QString singleTransactionCharacterName READ singleTransactionCharacterName NOTIFY dataChanged)
    Q_PROPERTY(qlonglong singleTransactionCoinBalanceChange READ singleTransactionCoinBalanceChange NOTIFY dataChanged)
    Q_PROPERTY(qlonglong singleTransactionPiecePrice READ singleTransactionPiecePrice NOTIFY dataChanged)
    Q_PROPERTY(qlonglong singleTransactionGoldBalanceChange READ singleTransactionGoldBalanceChange NOTIFY dataChanged)
    Q_PROPERTY(QString multiTransactionCharacterName READ multiTransactionCharacterName NOTIFY dataChanged)
    Q_PROPERTY(int multiTransactionTotalCoins READ multiTransactionTotalCoins NOTIFY dataChanged)
    Q_PROPERTY(int multiTransactionSoldCoins READ multiTransactionSoldCoins NOTIFY dataChanged)
    Q_PROPERTY(int multiTransactionCoinsReainingInMarket READ multiTransactionCoinsReainingInMarket NOTIFY dataChanged)
    Q_PROPERTY(qlonglong multiTransactionPiecePrice READ multiTransactionPiecePrice NOTIFY dataChanged)
    Q_PROPERTY(qlonglong multiTransactionReceivedGold READ multiTransactionReceivedGold NOTIFY dataChanged)
    Q_PROPERTY(QList<QObject*> multiTransactionChildTransactionList READ multiTransactionChildTransactionList NOTIFY
                   dataChanged)
    Q_PROPERTY(bool transactionLoaded READ transactionLoaded NOTIFY transactionLoadedChanged)

public:
    // The numbers are written out because transactionType is an int property, so the page compares
    // plain numbers with these values.
    enum EMarketTransactionType {
        SingleTransaction = 0,
        MultiTransaction = 1
    };
    Q_ENUM(EMarketTransactionType)
    enum EMarketTransactionCurrency {
        OrvanCoins = 0,
        Gold = 1
    };
    // Q_ENUM puts the names into the meta object. The child rows carry their currency as an int,
    // so a change of these numbers also affects the code that reads them.
    Q_ENUM(EMarketTransactionCurrency)

    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/MarketCoinTransactionDetails.qml");

    TMarketCoinTransactionDetailsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TMarketCoinTransactionDetailsDialogController() override;

    void createQmlObject() override;
    // Back to the waiting state for the next opening.
    void close() override;

    // The store's answer: copies the details, rebuilds the child list and
    // marks the transaction as loaded.
    void setTransactionDetails(const store::TStoreTransactionDetailsData& details);

    int transactionType() const;
    QString singleTransactionDate() const;
    QString singleTransactionDescription() const { return m_Details.single.description; }
    QString singleTransactionCharacterName() const { return m_Details.single.characterName; }
    qlonglong singleTransactionCoinBalanceChange() const { return m_Details.single.coinBalanceChange; }
    qlonglong singleTransactionPiecePrice() const { return m_Details.single.piecePrice; }
    qlonglong singleTransactionGoldBalanceChange() const { return m_Details.single.goldBalanceChange; }
    QString multiTransactionCharacterName() const { return m_Details.multi.characterName; }
    int multiTransactionTotalCoins() const;
    int multiTransactionSoldCoins() const;
    int multiTransactionCoinsReainingInMarket() const;
    qlonglong multiTransactionPiecePrice() const;
    qlonglong multiTransactionReceivedGold() const;
    // QML keeps using the pointers it read until the next dataChanged, so replacing the list and
    // emitting that signal belong together.
    QList<QObject*> multiTransactionChildTransactionList() const { return m_Children; }
    bool transactionLoaded() const { return m_TransactionLoaded; }

public slots:
    // Creates and shows the page unless it exists.
    void showDialog();
    void closeDialog();
    void requestClose();

signals:
    void dataChanged();
    void transactionLoadedChanged();

private:
    void rebuildChildren();

    store::TStoreTransactionDetailsData m_Details;
    QList<QObject*> m_Children;
    // Tells a page that still waits for the store's answer from one with details. Without it, the
    // default values in m_Details would look like a real transaction.
    bool m_TransactionLoaded = false;
};

// "yyyy-MM-dd, HH:mm:ss" in local time.
QString formatLocalDateTimeWithSeconds(std::uint32_t timestamp);

} // namespace orvan::gamewindow
