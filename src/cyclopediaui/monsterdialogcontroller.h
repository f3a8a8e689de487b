// The monsters tab of the cyclopedia (the bestiary): pages of classifications,
// one classification's or one search's races, and one race's details with its
// charm and tracking. Every list is asked of the server and rebuilt from the
// session's race storage when the reply arrives.
#pragma once

#include "cyclopedia/monsterrace.h"
#include "gamewindowbase/cyclopediadialogtab.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QList>
#include <QString>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace orvan::config {
class TClientOptions;
}
namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TMessageDialogController;
class TQmlMonsterRace;

// Reads its data from the session's storages and hands it to QML as wrapper objects that it
// creates, replaces and deletes itself. Without a session the requests do nothing or show empty
// lists, so it can exist before a login.
class TMonsterDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT
    Q_PROPERTY(DialogState dialogState READ dialogState NOTIFY qmlDialogStateChanged)
    Q_PROPERTY(int monsterClassificationCurrentPage READ monsterClassificationCurrentPage NOTIFY
                   qmlMonsterClassificationPageChanged)
    Q_PROPERTY(int monsterClassificationTotalPages READ monsterClassificationTotalPages NOTIFY
                   qmlMonsterClassificationPageChanged)
    Q_PROPERTY(QList<QObject*> monsterClassificationSummary READ monsterClassificationSummary NOTIFY
                   qmlMonsterClassificationSummaryChanged)
    Q_PROPERTY(int monsterRacesCurrentPage READ monsterRacesCurrentPage NOTIFY qmlMonsterRacesPageChanged)
    Q_PROPERTY(int monsterRacesTotalPages READ monsterRacesTotalPages NOTIFY qmlMonsterRacesPageChanged)
    Q_PROPERTY(QList<QObject*> monsterRaceSummary READ monsterRaceSummary NOTIFY qmlMonsterRaceSummaryChanged)
    Q_PROPERTY(QObject* singleMonster READ singleMonsterObject NOTIFY qmlSingleMonsterChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)
    Q_PROPERTY(bool isMonsterTracked READ isMonsterTracked NOTIFY qmlIsMonsterTrackedChanged)
    Q_PROPERTY(bool canTrackMoreMonsters READ canTrackMoreMonsters NOTIFY qmlCanTrackMoreMonstersChanged)

public:
    // Registered with Q_ENUM, so QML can compare against these names and their numbers.
    enum DialogState {
        MonsterClassification = 0,
        MonsterRaces = 1,
        SingleMonster = 2
    };
    Q_ENUM(DialogState)

    static constexpr int entriesPerPage = 15;
    // Compared with a strict less-than: 49 tracked races leave room for one more, 50 do not. It
    // steers what the view offers; the toggle request itself does not test it.
    static constexpr std::size_t maxTrackedRaces = 50;
    // The bestiary tracker among the sidebar widgets.
    static constexpr qint32 bestiaryTrackerWidgetType = 11;

    TMonsterDialogController(std::shared_ptr<config::TClientOptions> pOptions, QQmlEngine* pEngine,
                             QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TMonsterDialogController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession) override;
    TCyclopediaDialogContext captureContext() const override;

    DialogState dialogState() const { return m_State; }
    int monsterClassificationCurrentPage() const { return m_ClassificationPage; }
    int monsterClassificationTotalPages() const { return m_ClassificationTotalPages; }
    // Copies the list but not the objects in it. They are released at the next page switch, so the
    // pointers must not be kept.
    QList<QObject*> monsterClassificationSummary() const { return m_Classifications; }
    int monsterRacesCurrentPage() const { return m_RacePage; }
    int monsterRacesTotalPages() const { return m_RaceTotalPages; }
    QList<QObject*> monsterRaceSummary() const { return m_Races; }
    // Null until the first details arrive, and replaced with each later delivery.
    TQmlMonsterRace* singleMonster() const { return m_pSingleMonster; }
    bool clientSettingSmoothFiltering() const;
    bool isMonsterTracked() const;
    bool canTrackMoreMonsters() const;
    std::uint8_t selectedBonusEffect() const { return m_SelectedBonusEffect; }
    const QString& classificationIdentifier() const { return m_ClassificationId; }
    TMessageDialogController& confirmationDialog() const { return *m_pConfirmationDialog; }

signals:
    // Carries the cyclopedia type of the item, not the id that QML passed in.
    void itemInfoDialogRequested(std::uint16_t AppearanceTypeID);
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void qmlDialogStateChanged();
    void qmlMonsterClassificationSummaryChanged();
    void qmlMonsterClassificationPageChanged();
    void qmlMonsterRacesPageChanged();
    void qmlMonsterRaceSummaryChanged();
    void qmlSingleMonsterChanged();
    void qmlIsMonsterTrackedChanged();
    void qmlCanTrackMoreMonstersChanged();

public slots:
    void showDialogTab() override;
    void onDialogTabHidden() override;
    void restoreContext(orvan::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;
    void requestClassificationSelection(const QString& ClassificationIdentifier);
    void requestMonsterSearch(const QString& SearchText);
    void requestClassificationPageSwitch(int Page);
    void requestMonsterPageSwitch(int Page);
    void onMonsterRaceClicked(uint RaceIdentifier);
    void requestSwitchBackToClassificationSummary();
    void requestSwitchBackToRaceSummary();
    void requestSwitchToItemInfo(uint AppearanceTypeID);
    void requestContextMenuForItem(uint AppearanceTypeID);
    void requestBonusEffectSwitch(int Index);
    void requestAssignBonusEffect();
    void requestUnassignBonusEffect();
    void requestOpenBestiaryTrackerWidget();
    void requestToggleBestiaryTracking();

private slots:
    void onMonsterClassificationSummaryChanged();
    void onMonsterRacesChanged(const orvan::cyclopedia::TMonsterClassificationID& Classification);
    void onMonsterRaceDetailsChanged(const orvan::cyclopedia::TMonsterRace& Race);
    void onConfirmDialogAccepted();

private:
    // Which of the two charm questions the shared confirmation dialog is asking.
    enum class EPendingAction {
        Assign = 0,
        Unassign = 1
    };

    // The property needs a QObject pointer, and that conversion needs the full TQmlMonsterRace. It
    // is just forward declared here, so the body has to stay in the source file.
    QObject* singleMonsterObject() const;
    void setState(DialogState state);
    void applyLootValueImages(TQmlMonsterRace& race) const;
    // The first page of a list that holds the position, or 1 for none; or
    // the pending page, clamped to the pages there are.
    static int pageToShow(int& pendingPage, int totalPages, int position);
    void restoreMonsterContext(const TMonsterInfoCyclopediaContext& context);

    // May be null; the readers then fall back to plain loot slots and no smooth filtering.
    std::shared_ptr<config::TClientOptions> m_pOptions;
    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<TMessageDialogController> m_pConfirmationDialog;
    EPendingAction m_PendingAction = EPendingAction::Assign;
    // The classification of the list or race shown last. It is emptied by a search and on hiding
    // the tab, and set again from the replies.
    QString m_ClassificationId;
    // Set on a click and corrected by the reply. It outlives the details view so that the race
    // list can reopen on the right page; 0 means none.
    cyclopedia::TMonsterRaceID m_RaceId = 0;
    // An effect id, not an index into the assignable list; 0 means nothing is selected.
    std::uint8_t m_SelectedBonusEffect = 0;
    // Holds text while the race list comes from a search, and is cleared as soon as a
    // classification is requested.
    QString m_SearchText;
    // Both pending pages come from a restored context and are used up by the next rebuild of their
    // list. 0 means that none is waiting.
    int m_PendingClassificationPage = 0;
    int m_PendingRacePage = 0;
    DialogState m_State = MonsterClassification;
    // Pages count from 1. The value is 0 before a page has been built and for a moment during each
    // rebuild.
    int m_ClassificationPage = 0;
    int m_ClassificationTotalPages = 0;
    int m_RacePage = 0;
    int m_RaceTotalPages = 0;
    // The wrappers of the current page alone, owned by the controller although QML uses them.
    QList<QObject*> m_Classifications;
    QList<QObject*> m_Races;
    TQmlMonsterRace* m_pSingleMonster = nullptr;
};

} // namespace orvan::gamewindow
