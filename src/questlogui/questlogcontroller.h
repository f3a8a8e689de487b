// The quest log dialog: the character's quest lines, the missions of the one
// the player opened, and the tracking of the selected mission. It asks the
// server for a fresh quest log at every opening and re-tracks the stored
// missions after each login.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QList>
#include <QObject>

#include <memory>

namespace orvan::game {
class IGameSession;
}
namespace orvan::input {
class IGameAction;
}
namespace orvan::questlog {
struct TQuestLine;
class TQuestLogStorage;
} // namespace orvan::questlog

namespace orvan::gamewindow {

// Owns the row objects behind both list properties and shares the session with its other holders.
// Data reaches QML only through the properties and their notify signals.
class TQuestLogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> questLines READ questLines NOTIFY questLinesChanged)
    Q_PROPERTY(QList<QObject*> selectedQuestLineParts READ selectedQuestLineParts NOTIFY selectedQuestLinePartsChanged)
    Q_PROPERTY(bool canTrackAdditionalQuestflags READ canTrackAdditionalQuestflags NOTIFY trackingChanged)
    Q_PROPERTY(bool isTracked READ isTracked NOTIFY trackingChanged)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/QuestlogDialog.qml");

    TQuestLogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TQuestLogController() override;

    void createQmlObject() override;

    // Hands out pointers the controller still owns. The rows of a replaced list are deleted right
    // after its change signal, so a caller must not keep them beyond that.
    QList<QObject*> questLines() const { return m_QuestLines; }
    QList<QObject*> selectedQuestLineParts() const { return m_SelectedQuestLineParts; }
    Q_INVOKABLE bool canTrackAdditionalQuestflags() const;
    // False without a session, and otherwise looked up in the storage at each call.
    bool isTracked() const;
    quint32 selectedQuestLineId() const { return m_SelectedQuestLineId; }

    Q_INVOKABLE void closeButtonPressed();
    Q_INVOKABLE void questLineDetailsRequest(int QuestLineID);
    Q_INVOKABLE void selectedQuestflag(int QuestflagID);
    Q_INVOKABLE void setTrackingOfQuestflag(bool IsTracked);
    Q_INVOKABLE void questTrackerButtonPressed();

    // Null is allowed and leaves the dialog without a session.
    virtual void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession);

signals:
    void questLinesChanged();
    void selectedQuestLinePartsChanged();
    // Shared by isTracked and canTrackAdditionalQuestflags, and also sent when only the selection
    // changes.
    void trackingChanged();

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void showDialog();
    void onQuestLinesChanged();
    void onQuestLinePartsChanged(const orvan::questlog::TQuestLine& questLine);
    void onTrackedQuestFlagsChanged();
    void onCharacterConfigurationLoaded();

private:
    // Null when there is no session or the session has no quest log.
    std::shared_ptr<questlog::TQuestLogStorage> storage() const;
    void clearSelectedQuestLineParts();

    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    ::shared::TQtConnectionManager m_Connections;
    // The quest line whose parts are accepted; 0 until one is opened.
    quint32 m_SelectedQuestLineId = 0;
    // Owned, like the list below; replaced as a whole and deleted in the destructor.
    QList<QObject*> m_QuestLines;
    QList<QObject*> m_SelectedQuestLineParts;
    // Kept as the int QML passes; only the low 16 bits serve as the flag id.
    int m_SelectedQuestflagId = 0;
};

} // namespace orvan::gamewindow
