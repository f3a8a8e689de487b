// The rule-violation report: a three-step dialog in which the player picks
// the violated rule from the list of the report's kind, writes a comment and
// a translation, checks a summary and sends. A new report is refused for 600
// seconds after a report the server has not confirmed yet.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace orvan::game {
class IGameSession;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

// One row of a reason list, its texts already translated.
struct TReportReasonEntry
{
    QString m_Caption;
    QString m_Example;
    std::int32_t m_Reason = -1;
};

class TReportViolationController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString dialogType READ dialogType CONSTANT)
    Q_PROPERTY(QStringList ruleViolationReasons READ ruleViolationReasons CONSTANT)
    Q_PROPERTY(
        QString selectedReportReasonDescription READ selectedReportReasonDescription NOTIFY selectedReportReasonChanged)
    Q_PROPERTY(QString selectedReportReasonName READ selectedReportReasonName NOTIFY selectedReportReasonChanged)
    Q_PROPERTY(QString reportedCharacterName READ reportedCharacterName CONSTANT)
    Q_PROPERTY(QString reportedStatement READ reportedStatement CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/ReportViolationDialog.qml");
    // How long a sent, unconfirmed report blocks the next one.
    static constexpr qint64 secondsBetweenReports = 600;

    TReportViolationController(std::shared_ptr<::shared::IClockService> pClock, QQmlEngine* pEngine,
                               QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TReportViolationController() override;

    void createQmlObject() override;
    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession);
    // 148 to 152 open a report of their kind; 153 asks the server for the
    // reported object's text first.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

    // The reasons of a kind, in list order, with fresh translations; empty
    // for a kind outside 0..4.
    static std::vector<TReportReasonEntry> getRuleViolationReasons(std::int32_t kind);

    // Throws std::invalid_argument "Invalid enumeration value" for a kind
    // outside 0..4.
    [[nodiscard]] QString dialogType() const;
    [[nodiscard]] QStringList ruleViolationReasons() const;
    [[nodiscard]] QString selectedReportReasonDescription() const { return m_SelectedReasonExample; }
    [[nodiscard]] QString selectedReportReasonName() const { return m_SelectedReasonCaption; }
    [[nodiscard]] QString reportedCharacterName() const { return m_ReportedCharacterName; }
    [[nodiscard]] QString reportedStatement() const { return m_ReportedStatement; }
    [[nodiscard]] std::int32_t selectedReason() const { return m_SelectedReason; }
    [[nodiscard]] QDateTime lastReportTime() const { return m_LastReportTime; }

    Q_INVOKABLE void submitReport(QString Comment, QString Translation);
    Q_INVOKABLE void cancelReport();
    Q_INVOKABLE void selectReportReason(int ModelIndex);

signals:
    void selectedReportReasonChanged();

private slots:
    void onRuleViolationReportConfirmedByServer();

private:
    void showReportDialog(std::int32_t kind, const QString& name, const QString& statement, std::uint32_t statementId,
                          std::uint32_t hirelingId, std::uint32_t textId);

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    ::shared::TQtConnectionManager m_Connections;
    std::int32_t m_ReportKind = 0;
    QString m_ReportedCharacterName;
    QString m_ReportedStatement;
    std::uint32_t m_HirelingId = 0;
    std::uint32_t m_StatementId = 0;
    std::uint32_t m_TextId = 0;
    QString m_SelectedReasonCaption;
    QString m_SelectedReasonExample;
    std::int32_t m_SelectedReason = -1;
    QDateTime m_LastReportTime;
};

} // namespace orvan::gamewindow
