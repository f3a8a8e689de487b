// The tutorial's picture dialogs: at fixed points of the tutorial the game
// server asks for a hint (game action 193), and this controller shows the
// hint's picture under its caption, or for hint 2 the three-page welcome
// popup.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"

#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TTutorialHintDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY displayDataChanged)
    Q_PROPERTY(QString imagePath READ imagePath WRITE setImagePath NOTIFY displayDataChanged)

public:
    inline static const QString hintDialogUrl = QStringLiteral("qrc:/qml/TutorialHintDialog.qml");
    inline static const QString welcomePopupUrl = QStringLiteral("qrc:/qml/GullhaveTutorialPopup.qml");

    // pMapWindowPane: the item the dialog centres itself on.
    TTutorialHintDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QQuickItem* pMapWindowPane);
    ~TTutorialHintDialogController() override;

    void createQmlObject() override;
    // Hints 1 to 10 set caption, picture and the QML file; any other number
    // empties both texts, so nothing is shown.
    void setHint(qint32 hint);

    QString caption() const { return m_Caption; }
    void setCaption(const QString& caption);
    QString imagePath() const { return m_ImagePath; }
    void setImagePath(const QString& imagePath);
    const QUrl& dialogUrl() const { return m_DialogUrl; }

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE QQuickItem* mapWindowPane() const { return m_pMapWindowPane.data(); }

signals:
    void displayDataChanged();

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    QPointer<QQuickItem> m_pMapWindowPane;
    QString m_Caption;
    QString m_ImagePath;
    QUrl m_DialogUrl;
};

} // namespace orvan::gamewindow
