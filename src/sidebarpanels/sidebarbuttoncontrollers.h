// The five buttons of the button bar that open a feature dialog and light up
// when something new waits there: news, store, cyclopedia, bosstiary and
// social. Each is a small controller the button bar owns and shows to QML;
// the feature areas feed their notifications in through the slots.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "input/storeopenparameters.h"
#include "shared/qtconnection/qtconnectionmanager.h"
#include "uihelpers/highlighttimer.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <variant>

namespace orvan::game {
class IGameSession;
}
namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TDialogControllerBase;

// How long a news, store or cyclopedia notice lights its button.
inline constexpr int sidebarButtonHighlightMs = 600000;

class TSidebarButtonControllerBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ highlighted NOTIFY changed)

public:
    using QObject::QObject;
    // Computed from the subclass's own state and not stored here. A subclass has to see to it that
    // changed is emitted whenever the result may differ, or QML keeps showing the old value.
    virtual bool highlighted() const = 0;

signals:
    // The buttons open no dialog themselves. A click ends in this signal, and whoever is connected
    // to it carries the action out.
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    // Also the notify signal of the store button's newFlag and saleFlag, so one emission makes QML
    // read all the properties of a button again.
    void changed();
};

// A button lit by its own ten-minute highlight timer.
class TTimedSidebarButtonControllerBase : public TSidebarButtonControllerBase
{
    Q_OBJECT

public:
    explicit TTimedSidebarButtonControllerBase(QObject* pParent = nullptr);
    // Follows the timer alone. The store's sale and new flags do not count here until they have
    // started it.
    bool highlighted() const override { return m_HighlightTimer.isHighlighted(); }

protected:
    void startHighlight() { m_HighlightTimer.start(false); }
    // Ends the highlight unless it was started as protected.
    void endHighlight();
    // Each subclass drops its pending target here, so that a click after the timeout does not open
    // something the button no longer announces.
    virtual void onHighlightTimeout(bool Protected) = 0;

    ::shared::THighlightTimer m_HighlightTimer{sidebarButtonHighlightMs};
};

// Holds one pending news type at a time. If notifications for types 2 and 3 arrive one after the
// other, a click opens 3 and the 2 is forgotten.
class TNewsButtonController : public TTimedSidebarButtonControllerBase
{
    Q_OBJECT

public:
    using TTimedSidebarButtonControllerBase::TTimedSidebarButtonControllerBase;

public slots:
    // Runs for a click, and also from onShowGameNewsMessage for news that is to open without one.
    void onOpenNewsButtonClicked();
    void connectToGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession);
    // 0 is no particular news.
    void onShowGameNewsMessage(qint32 NewsType, bool NotificationOnly);
    void onHighlightNewsButtonEnds();

protected:
    void onHighlightTimeout(bool Protected) override;

private:
    qint32 m_PendingNewsType = 0;
    // Shared ownership keeps the session alive until connectToGameSession replaces it; passing
    // null gives this share up.
    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
    // The session's news handler's ShowGameNews (and the dialog's notice of
    // unread news).
    QMetaObject::Connection m_NewsHandlerConnection;
};

// Has two independent reasons to be lit. A deeplink starts an unprotected highlight and the sale
// and new flags a protected one, which lets a deeplink come and go without putting out the light
// of a sale.
class TStoreButtonController : public TTimedSidebarButtonControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool newFlag READ newFlag NOTIFY changed)
    Q_PROPERTY(bool saleFlag READ saleFlag NOTIFY changed)

public:
    using TTimedSidebarButtonControllerBase::TTimedSidebarButtonControllerBase;
    bool newFlag() const { return m_bNewFlag; }
    bool saleFlag() const { return m_bSaleFlag; }

public slots:
    void onOpenStoreButtonClicked();
    void connectToGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession);
    void onStoreDeeplinkChanged(orvan::store::TStoreOpenParameters StoreDeeplink);
    void onStoreButtonIndicatorsChanged(bool SaleFlag, bool NewFlag);
    void onHighlightStoreButtonEnds(bool Protected);
    void onRequestOpenStoreDialog();

protected:
    void onHighlightTimeout(bool Protected) override { onHighlightStoreButtonEnds(Protected); }

private:
    // Goes into the open action of each click, whatever lit the button.
    orvan::store::TStoreOpenParameters m_StoreDeeplink;
    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
    // The last values received, kept to emit changed only when one of them really differs.
    bool m_bNewFlag = false;
    bool m_bSaleFlag = false;
};

// Lit for ten minutes by new details of a monster race or by a raid on the
// cyclopedia map; a click opens what lit it.
class TCyclopediaButtonController : public TTimedSidebarButtonControllerBase
{
    Q_OBJECT

public:
    // Separate from TImminentRaid although both carry a coordinate: the type held in the variant
    // tells the click which kind of raid lit the button.
    struct TActiveRaid
    {
        worldmap::TWorldMapCoordinate at{0, 0, 0};
    };
    struct TImminentRaid
    {
        worldmap::TWorldMapCoordinate at{0, 0, 0};
        // Comes with the announcement and is handed on unchanged in the action that opens the map.
        float scaleFactor = 0.0f;
    };
    using THighlightReason = std::variant<std::monostate, std::uint16_t, TActiveRaid, TImminentRaid>;

    using TTimedSidebarButtonControllerBase::TTimedSidebarButtonControllerBase;
    ~TCyclopediaButtonController() override;
    // Refers to the member itself, so its content changes with the next highlight or click. A
    // caller that needs it longer has to copy it.
    const THighlightReason& highlightReason() const { return m_Reason; }

public slots:
    void onCyclopediaButtonClicked();
    void connectToGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession);
    void onMonsterCyclopediaNewDetailsMessage(std::uint16_t MonsterRaceID);
    void onCyclopediaMapActiveRaidAdded(orvan::worldmap::TWorldMapCoordinate WorldMapCoordinate);
    void onCyclopediaMapImminentRaidsChanged(orvan::worldmap::TWorldMapCoordinate WorldMapCoordinate,
                                             float MapScaleFactor);
    void onHighlightCyclopediaButtonEnds();

protected:
    void onHighlightTimeout(bool Protected) override;

private:
    // Together with stopHighlight the only place that writes m_Reason, which keeps the reason and
    // the timer in step. New kinds of notice should come in through here.
    void highlightFor(THighlightReason reason);
    void stopHighlight();

    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    THighlightReason m_Reason;
};

// Has no timer: the button stays lit until a click, a session change or a request for race 0.
class TBosstiaryButtonController : public TSidebarButtonControllerBase
{
    Q_OBJECT

public:
    using TSidebarButtonControllerBase::TSidebarButtonControllerBase;
    bool highlighted() const override { return m_HighlightedBossRace != 0; }

public slots:
    void onOpenBosstiaryButtonClicked();
    void connectToGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession);

private slots:
    void onHighlightRequested(quint16 BossRaceID);

private:
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
    // Serves as both the lit state and the target of the click, so 0 is reserved for an unlit
    // button.
    quint16 m_HighlightedBossRace = 0;
};

class TSocialButtonController : public TSidebarButtonControllerBase
{
    Q_OBJECT

public:
    // The values are used as an index into the table of tabs in onSocialButtonClicked. A new or
    // renumbered reason needs a matching entry there, or the lookup reads the wrong tab or runs
    // past the end.
    enum EReason : int {
        NoReason = 0,
        FriendInviteReceived = 1,
        FriendshipEstablished = 2,
        OwnTeamUpdate = 3,
        TeamListUpdate = 4
    };

    explicit TSocialButtonController(std::shared_ptr<TDialogControllerBase> pSocialDialog, QObject* pParent = nullptr);
    ~TSocialButtonController() override;
    bool highlighted() const override { return m_Reason != NoReason; }
    // Not declared as a slot, unlike in the other buttons, so it can be called or connected by
    // member pointer but not by name through SLOT().
    void connectToGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession);

public slots:
    void onSocialButtonClicked();
    // This slot and the three below only name their reason; noteReason decides whether it lights
    // the button.
    void onFriendsInviteReceived() { noteReason(FriendInviteReceived); }
    void onFriendshipEstablishedReceived() { noteReason(FriendshipEstablished); }
    void onOwnTeamUpdateAvailable() { noteReason(OwnTeamUpdate); }
    void onTeamLisUpdateAvailable() { noteReason(TeamListUpdate); }

private:
    bool socialDialogShown() const;
    void noteReason(EReason reason);

    // May be null. It is asked only whether the dialog is shown; opening goes through the
    // published action.
    std::shared_ptr<TDialogControllerBase> m_pSocialDialog;
    EReason m_Reason = NoReason;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace orvan::gamewindow
