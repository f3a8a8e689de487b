// Tooltips of the QML interface: an area that shows a tooltip built from a
// QML component when QML asks ("ManualTooltipArea"), a hover area that shows
// it after the mouse rested for a delay ("TooltipArea"), and a hover area
// with the ready-made text tooltip ("Tooltip"). At most one automatic tooltip
// shows at a time: before showing, an area tells all others to close theirs
// through the one process-wide global object.
//
// The text tooltip detects rich text by itself unless told; pages that show
// server or player text in it escape that text first.
#pragma once

#include "shared/qtconnection/qtconnectionmanager.h"

#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTimer>

namespace orvan::qmlcomponents {

class TTooltipAreaGlobal : public QObject
{
    Q_OBJECT

public:
    static TTooltipAreaGlobal& instance();

signals:
    void closeTooltips();
};

class TManualTooltipAreaQuickItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool tooltipVisible READ tooltipVisible NOTIFY tooltipVisibleChanged)
    Q_PROPERTY(QQmlComponent* delegate READ delegate WRITE setDelegate NOTIFY delegateChanged)
    Q_PROPERTY(QJSValue positionCallback READ positionCallback WRITE setPositionCallback NOTIFY positionCallbackChanged)
    Q_PROPERTY(bool showAbovePosition READ showAbovePosition WRITE setShowAbovePosition NOTIFY showAbovePositionChanged)

public:
    explicit TManualTooltipAreaQuickItem(QQuickItem* pParent = nullptr);
    ~TManualTooltipAreaQuickItem() override;

    Q_INVOKABLE virtual void showTooltip();
    Q_INVOKABLE virtual void hideTooltip();
    Q_INVOKABLE virtual void recalculateTooltipPosition();

    bool tooltipVisible() const { return m_pTooltipItem != nullptr; }
    QQmlComponent* delegate() const { return m_pDelegate; }
    void setDelegate(QQmlComponent* pDelegate);
    const QJSValue& positionCallback() const { return m_PositionCallback; }
    void setPositionCallback(const QJSValue& callback);
    bool showAbovePosition() const { return m_ShowAbovePosition; }
    void setShowAbovePosition(bool above);

    QQuickItem* tooltipItem() const { return m_pTooltipItem; }
    // The point the tooltip keeps to, in the window's coordinates.
    QPoint tooltipReferencePoint() const;

signals:
    void showTooltipDelayMsChanged();
    void tooltipVisibleChanged();
    void delegateChanged();
    void positionCallbackChanged();
    void showAbovePositionChanged();
    // The tooltip item exists but is not complete: handlers may still set
    // its properties.
    void beforeTooltipShow();

public slots:
    bool calculateTooltipPositionAndReturnsIfItContainsCursor();
    void onTimerTimeout();
    virtual void internalHideTooltip();
    void onTooltipComponentResized();

protected:
    bool holdsMouseGrab() const { return m_MouseGrab; }
    // An area taken out of its window (a widget closed for room, a dialog
    // closing) gets no hover leave: its tooltip goes with it.
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void logComponentErrors() const;

    QQuickItem* m_pTooltipItem = nullptr;
    ::shared::TQtConnectionManager m_TooltipConnections;
    bool m_MouseGrab = false;
    bool m_ShowAbovePosition = true;
    QPointer<QQmlComponent> m_pDelegate;
    QJSValue m_PositionCallback;
};

class TTooltipAreaQuickItem : public TManualTooltipAreaQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int delayInMs READ delayInMs WRITE setDelayInMs NOTIFY showTooltipDelayMsChanged)
    Q_PROPERTY(bool autoShow READ autoShow WRITE setAutoShow NOTIFY autoShowChanged)

public:
    explicit TTooltipAreaQuickItem(QQuickItem* pParent = nullptr);
    ~TTooltipAreaQuickItem() override;

    void showTooltip() override;

    int delayInMs() const { return m_DelayTimer.interval(); }
    void setDelayInMs(int milliseconds);
    bool autoShow() const { return m_AutoShow; }
    void setAutoShow(bool autoShow);
    bool isDelayRunning() const { return m_DelayTimer.isActive(); }

signals:
    void hoverEnter();
    void hoverLeave();
    void autoShowChanged();

public slots:
    void internalHideTooltip() override { internalHideTooltip(false); }
    void internalHideTooltip(bool ThroughGlobalSignal);
    void onHideTooltipThroughSignal();

protected:
    bool event(QEvent* pEvent) override;
    void hoverEnterEvent(QHoverEvent* pEvent) override;
    void hoverMoveEvent(QHoverEvent* pEvent) override;
    void hoverLeaveEvent(QHoverEvent* pEvent) override;
    // An empty text keeps the area from showing.
    void setSuppressed(bool suppressed) { m_Suppressed = suppressed; }

private:
    void trackMouse(bool track);

    bool m_Suppressed = false;
    ::shared::TQtConnectionManager m_Connections;
    QTimer m_DelayTimer;
    bool m_AutoShow = true;
};

class TTooltipQuickItem : public TTooltipAreaQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int maxWidth READ maxWidth WRITE setMaxWidth NOTIFY maxWidthChanged)
    Q_PROPERTY(bool useRichText READ useRichText WRITE setUseRichText NOTIFY useRichTextChanged)

public:
    explicit TTooltipQuickItem(QQuickItem* pParent = nullptr);

    const QString& text() const { return m_Text; }
    void setText(const QString& text);
    int maxWidth() const { return m_MaxWidth; }
    void setMaxWidth(int maxWidth);
    bool useRichText() const { return m_UseRichText; }
    void setUseRichText(bool useRichText);

    static QUrl templateUrl();
    // The default maxWidth: the style's reading width, which the template
    // knows. 0 sets no limit.
    static constexpr int styleReadingWidth = -1;

signals:
    void textChanged();
    void maxWidthChanged();
    void useRichTextChanged();

public slots:
    void onBeforeTooltipShow();

protected:
    void componentComplete() override;

private:
    void copyOntoTooltip(const char* pProperty, const QVariant& value);

    QString m_Text;
    int m_MaxWidth = styleReadingWidth;
    bool m_UseRichText = false;
    QQmlComponent* m_pTemplate = nullptr;
};

} // namespace orvan::qmlcomponents
