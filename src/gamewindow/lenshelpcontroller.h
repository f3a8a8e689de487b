// Lens help: the help panel beside what the lens points at (the controller,
// bound to "LenshelpTemplate.qml"), and the manager of the mode, which
// switches it on and off and reacts to the lens-help game actions.
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace orvan::input {
class IGameAction;
}

namespace orvan::qmlcomponents {
class TNotMouseMoveEventFilter;
}

namespace orvan::gamewindow {

// Where a popup of the size goes beside the target inside the area (all in
// scene coordinates): the first of eight sides that fits, three fallbacks,
// else the area's corner.
QPointF lenshelpPopupPosition(const QSizeF& size, const QRectF& area, const QRectF& target);

class TLenshelpController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool lenshelpVisible READ lenshelpVisible NOTIFY lenshelpVisibleChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY contentChanged)
    Q_PROPERTY(QString content READ content NOTIFY contentChanged)

public:
    TLenshelpController(QQmlEngine* pEngine, QQuickItem* pContainerItem);
    ~TLenshelpController() override;

    bool lenshelpVisible() const { return m_bVisible; }
    QString caption() const { return m_Caption; }
    QString content() const { return m_Content; }
    const QRectF& targetRectangle() const { return m_TargetRectangle; }
    QQuickItem* popupItem() const { return m_pPopupItem; }
    // Owned from here on.
    void setPopupItem(QQuickItem* pItem);
    void deletePopupItem();

    void showLenshelp(const QString& caption, const QString& content, const QRectF& targetRectangle);
    void hideLenshelp();

public slots:
    void updatePosition();

signals:
    void lenshelpVisibleChanged();
    void contentChanged();

private:
    QQmlEngine* m_pEngine;
    QPointer<QQuickItem> m_pPopupItem;
    QPointer<QQuickItem> m_pContainerItem;
    bool m_bVisible = false;
    QString m_Caption;
    QString m_Content;
    QRectF m_TargetRectangle;
};

} // namespace orvan::gamewindow

namespace orvan::qmlcomponents {

class TLenshelpManager : public QObject
{
    Q_OBJECT

public:
    inline static const QString templateUrl = QStringLiteral("qrc:/qmlcomponents/LenshelpTemplate.qml");

    // Over the main frame item; the one instance while it lives.
    TLenshelpManager(QQmlEngine* pEngine, QQuickItem* pMainFrame);
    ~TLenshelpManager() override;
    static TLenshelpManager* instance();

    gamewindow::TLenshelpController& controller() { return m_Controller; }
    // Shows the kind of the action (191) unless the same is shown already.
    void showLenshelpForAction(const std::shared_ptr<input::IGameAction>& pAction);

public slots:
    void enableLenshelp();
    void disableLenshelp();
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    TNotMouseMoveEventFilter* m_pFilter;
    gamewindow::TLenshelpController m_Controller;
    QQmlEngine* m_pEngine;
    QPointer<QQuickItem> m_pMainFrame;
};

} // namespace orvan::qmlcomponents
