// The party-hunt analyser widget: the server's shared analysis of the
// player's party (session length, how loot is valued, the party's gain,
// waste and balance, and each member's figures), with a menu to reset the
// shared or the local copy, switch the loot valuation and copy a summary.
#pragma once

#include "analysers/partyhuntstorage.h"
#include "analysersui/analyserwidgetcontrollerbase.h"

#include <QSortFilterProxyModel>
#include <QTimer>
#include <QVariant>

#include <memory>

namespace orvan::gamewindow {

// Defined in the source file only, so code that includes this header can pass the model around but
// not call it.
class TPartyHuntMembersListModel;

// Owns the member model and presents it sorted by name. The rows are changed through members(),
// and the view should be given the proxy, not the source.
class TPartyHuntMembersListModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // Starts above Qt::UserRole to stay clear of Qt's own roles. The source model answers to the
    // same values.
    enum ERole {
        CharacterIdRole = Qt::UserRole + 1,
        NameRole,
        IsInPartyRole,
        GainRole,
        WasteRole,
        BalanceRole,
        DamageRole,
        HealingRole,
        IsLeaderRole,
    };

    explicit TPartyHuntMembersListModelSortFilterProxy(QObject* pParent = nullptr);
    // Has to be defined where the member model is a complete type, because the unique_ptr deletes
    // it there.
    ~TPartyHuntMembersListModelSortFilterProxy() override;

    // The reference is valid for as long as the proxy lives.
    TPartyHuntMembersListModel& members() const { return *m_pSource; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    std::unique_ptr<TPartyHuntMembersListModel> m_pSource;
};

// Owns the proxy and the refresh timer, and shares the storage with the session. It may exist
// without a session, and the getters then return zeros or default texts.
class TPartyHuntWidgetController : public TAnalyserWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString sessionLengthString READ sessionLengthString NOTIFY sessionLengthChanged)
    Q_PROPERTY(QString lootTypeString READ lootTypeString NOTIFY lootTypeChanged)
    Q_PROPERTY(qulonglong totalGain READ totalGain NOTIFY partyHuntDataChanged)
    Q_PROPERTY(qulonglong totalWaste READ totalWaste NOTIFY partyHuntDataChanged)
    Q_PROPERTY(qlonglong totalBalance READ totalBalance NOTIFY partyHuntDataChanged)
    Q_PROPERTY(QVariant partyMemberModel READ partyMemberModel CONSTANT)

public:
    // Seconds since the epoch now.
    using TNowSeconds = std::function<qint64()>;

    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/PartyHuntWidget.qml");

    TPartyHuntWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine);
    ~TPartyHuntWidgetController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;
    // The system clock unless a test sets another.
    void setNowSeconds(TNowSeconds now) { m_NowSeconds = std::move(now); }

    QString sessionLengthString() const;
    QString lootTypeString() const;
    // The totals come straight from the storage and are not cached, so partyHuntDataChanged has to
    // follow each change for the view to notice.
    qulonglong totalGain() const { return m_pStorage ? m_pStorage->totalGain() : 0; }
    qulonglong totalWaste() const { return m_pStorage ? m_pStorage->totalWaste() : 0; }
    qlonglong totalBalance() const { return m_pStorage ? m_pStorage->totalBalance() : 0; }
    // The proxy object stays the same across sessions and only its rows change, which is why the
    // property can be CONSTANT.
    QVariant partyMemberModel() const { return QVariant::fromValue<QObject*>(m_pProxy.get()); }
    TPartyHuntMembersListModelSortFilterProxy& memberModel() const { return *m_pProxy; }
    QString summaryText() const;
    bool isTimerActive() const { return m_Timer.isActive(); }

signals:
    void sessionLengthChanged();
    void partyHuntDataChanged();
    void lootTypeChanged();

public slots:
    void requestConfigurationContextMenu();
    void saveWidgetOptions() override;
    void onPartyHuntDataChanged();
    void onPartyLeaderIDChanged();

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void tryConnectToPlayerPartyStateSignal();
    void onPlayerPartyFlagChagned();

protected:
    void onPremiumStatusChanged() override {}

private:
    bool playerIsInParty() const;
    // The present time while in a party, otherwise the time kept in m_LastKnownTime.
    qint64 now() const;

    QTimer m_Timer;
    std::unique_ptr<TPartyHuntMembersListModelSortFilterProxy> m_pProxy;
    std::shared_ptr<cyclopedia::TPartyHuntStorage> m_pStorage;
    // Seconds since the epoch, taken at each change of the party flag; 0 until then and after a
    // local reset.
    std::int32_t m_LastKnownTime = 0;
    // Called without a check, so it must not be set to an empty function.
    TNowSeconds m_NowSeconds;
    ::shared::TQtConnectionManager m_PlayerConnection;
};

} // namespace orvan::gamewindow
