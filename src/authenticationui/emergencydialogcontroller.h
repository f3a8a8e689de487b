// The notice about recent game-balance changes shown after a login: it reads
// the notice from its resource file, hands it to its page and, when the
// player ticks "Don't show again", remembers the notice's identifier in the
// client options so that the login flow does not show it again.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"

#include <QJsonDocument>
#include <QString>
#include <QVariant>

#include <memory>

namespace orvan::config {
class TClientOptions;
}

namespace orvan::gamewindow {

class TEmergencyDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showAgain READ showAgain WRITE setShowAgain NOTIFY showAgainChanged)
    Q_PROPERTY(QVariant dialogData READ dialogData NOTIFY dialogDataChanged)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/ImportantBalancingMessageDialog.qml");
    inline static const QString noticeFile = QStringLiteral(":/data/ImportantBalancingMessageData.json");

    // Reads the notice from noticeFile; an unreadable file gives an empty
    // notice with the identifier 0.
    TEmergencyDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                               std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                               QObject* pParent = nullptr);
    // The same with the notice read from another file (tests).
    TEmergencyDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                               std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                               const QString& noticeFilePath, QObject* pParent = nullptr);
    ~TEmergencyDialogController() override;

    void createQmlObject() override;

    // The login flow's decision (the reply's show-balancing-notice flag):
    // shows the notice with the check box unticked; false when not due.
    bool showWhenDue(bool showBalancingNotice);

    [[nodiscard]] bool showAgain() const { return m_bShowAgain; }
    void setShowAgain(bool showAgain);
    [[nodiscard]] QVariant dialogData() const;
    [[nodiscard]] int noticeIdentifier() const { return m_NoticeIdentifier; }

signals:
    void showAgainChanged();
    void dialogDataChanged();

public slots:
    // Closes; when the player asked not to see it again, the notice's
    // identifier becomes the option "emergencyDialogVersion".
    void onOKClicked();

private:
    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    bool m_bShowAgain = true;
    QJsonDocument m_NoticeDocument;
    int m_NoticeIdentifier = 0;
};

} // namespace orvan::gamewindow
