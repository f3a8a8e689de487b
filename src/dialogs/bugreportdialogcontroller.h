// The bug report dialog: a map bug at a field, a typing error in a said
// text, a technical problem or anything else, each with a comment, sent
// through the session's bug-report handler while the server allows reports.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

namespace orvan::game {
class IGameSession;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TBugReportDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int preselectedClassificationIndex READ preselectedClassificationIndex CONSTANT)
    Q_PROPERTY(QStringList classifications READ classifications CONSTANT)
    Q_PROPERTY(QString notAllowedReason READ notAllowedReason CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/BugReportDialog.qml");
    // The classifications offered, in the order of the dialog's rows.
    static constexpr std::array<std::int32_t, 4> offeredClassifications = {0, 1, 2, 3};
    static constexpr int maximumCommentLength = 1024;

    TBugReportDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TBugReportDialogController() override;

    void createQmlObject() override;
    // Destroys the dialog, emits dialogClosed and resets the report's data.
    void close() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession);
    // 168 opens an other-bug report, 169 a map bug, 170 a typo report.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

    [[nodiscard]] int preselectedClassificationIndex() const;
    [[nodiscard]] QStringList classifications() const;
    [[nodiscard]] QString notAllowedReason() const;

    [[nodiscard]] std::int32_t classification() const { return m_Classification; }

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void requestSendBugReport(int ClassificationIndex, QString Comment);

signals:

public slots:
    void showReportOtherDialog();
    void showReportMapBugDialog(orvan::worldmap::TWorldMapCoordinate ReportedCoordinate);
    void showReportTypoDialog(QString SpeakerName, QString Text);
    void closeDialog();

private:
    void showNow();

    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    std::int32_t m_Classification = 3;
    orvan::worldmap::TWorldMapCoordinate m_ReportedCoordinate;
    QString m_SpeakerName;
    QString m_ReportedText;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace orvan::gamewindow
