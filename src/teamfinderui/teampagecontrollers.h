// The two team-finder pages of the social dialog: assembling (listing) the
// own team and managing its applicants, and browsing and joining the teams
// other players listed.
#pragma once

#include "gamewindowbase/messagedialogcontroller.h"
#include "gamewindowbase/sessiondialogtabpage.h"
#include "shared/qtconnection/qtconnectionmanager.h"
#include "teamfinder/teamsettings.h"
#include "teamfinderui/teamfindermodels.h"

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace orvan::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}
namespace orvan::game {
class TPremiumTimeStorage;
}
namespace orvan::teamfinder {
class TTeamFinderStorage;
class TTeamFinderProtocolMessageHandler;
} // namespace orvan::teamfinder

namespace orvan::gamewindow {

// What both pages share: the session, the premium time and the map's static
// data (for the activity names).
class TTeamPageBase : public ISessionDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(bool hasPremium READ hasPremium NOTIFY premiumTimeChanged)

public:
    using ISessionDialogTabPage::ISessionDialogTabPage;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession) override;
    // Relays the storage's changes and announces once.
    void setPremiumTimeStorage(std::shared_ptr<orvan::game::TPremiumTimeStorage> pStorage);
    void setCyclopediaMapStaticDataStorage(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStorage);
    bool hasPremium() const;

public slots:
    void getPremiumClicked();

signals:
    void premiumTimeChanged();

protected:
    std::shared_ptr<teamfinder::TTeamFinderProtocolMessageHandler> handler() const;

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    std::shared_ptr<orvan::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pMapData;
    std::shared_ptr<teamfinder::TTeamFinderStorage> m_pStorage;

private:
    QMetaObject::Connection m_PremiumConnection;
};

class TTeamAssemblePageController : public TTeamPageBase
{
    Q_OBJECT
    Q_PROPERTY(bool assemblyStarted READ assemblyStarted NOTIFY assemblyStartedChanged)
    Q_PROPERTY(QString activityName READ activityName NOTIFY assemblyStartedChanged)
    Q_PROPERTY(bool isInParty READ isInParty CONSTANT)
    Q_PROPERTY(QObject* teamSettings READ teamSettings CONSTANT)
    Q_PROPERTY(QObject* activityList READ activityList CONSTANT)
    Q_PROPERTY(QObject* teamMembers READ teamMembers CONSTANT)

public:
    TTeamAssemblePageController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TTeamAssemblePageController() override;

    void showDialogTab() override;
    void onDialogTabHidden() override;

    bool assemblyStarted() const;
    QString activityName() const;
    bool isInParty() const;
    QObject* teamSettings() { return &m_Settings; }
    QObject* activityList() { return &m_Activities; }
    QObject* teamMembers() { return &m_Members; }
    teamfinder::TTeamSettings& settings() { return m_Settings; }
    TActivitiesSortProxyModel& activities() { return m_Activities; }
    TTeamMembersSortProxyModel& members() { return m_Members; }
    TMessageDialogController& messageDialog() { return m_MessageDialog; }

    // Rebuilds the list of activities a team can be formed for.
    void fillActivityList();

public slots:
    void onStartAssembleTeamClicked(int ActivityRowIndex);
    void onUpdateTeamSettingsClicked();
    void onUnlistTeamClicked();
    void onEditMemberStatusClicked(uint CharacterIDRaw, uint CurrentStatusRaw);
    uint getLeaderlevel();
    void onTeamParametersChanged();
    void onTeamMembersChanged();
    void onOwnTeamUpdateAvailable();

signals:
    void assemblyStartedChanged();

private:
    // Shows the errors and answers false when the settings do not hold.
    bool settingsHold();
    void askForTeamData();

    TMessageDialogController m_MessageDialog;
    // The own team's data were asked for and neither they nor an update
    // notice have come since.
    bool m_bTeamDataAsked = false;
    teamfinder::TTeamSettings m_Settings;
    TActivitiesSortProxyModel m_Activities;
    TTeamMembersSortProxyModel m_Members;
};

class TTeamJoinPageController : public TTeamPageBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* teamsList READ teamsList CONSTANT)

public:
    explicit TTeamJoinPageController(QObject* pParent = nullptr);
    ~TTeamJoinPageController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession) override;
    void showDialogTab() override;
    void onDialogTabHidden() override;

    QObject* teamsList() { return &m_Teams; }
    TTeamsListSortProxyModel& teams() { return m_Teams; }

public slots:
    void onJoinLeaveTeamClicked(uint TeamIDRaw, uint CurrentStatusRaw);
    void onTeamLisUpdateAvailable();
    void onTeamsChanged();

private:
    void presetFromPlayer();

    TTeamsListSortProxyModel m_Teams;
};

} // namespace orvan::gamewindow
