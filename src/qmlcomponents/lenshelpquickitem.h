// "Lenshelp": an invisible hover area over a panel, widget or button with a
// caption and a help text, enabled and visible only while the lens-help mode
// is on; entering it shows the help beside it. The mode itself is the lens
// help manager's, which installs the show and hide hooks.
#pragma once

#include <QQuickItem>
#include <QRectF>
#include <QString>

#include <functional>
#include <set>

namespace orvan::qmlcomponents {

class TLenshelpQuickItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(QRectF triggerRect READ triggerRect WRITE setTriggerRect NOTIFY triggerRectChanged)

public:
    using TShowHook = std::function<void(const QString& caption, const QString& content, const QRectF& sceneRect)>;
    using THideHook = std::function<void()>;

    explicit TLenshelpQuickItem(QQuickItem* pParent = nullptr);
    ~TLenshelpQuickItem() override;

    // The process-wide mode, and every live item.
    static bool isLenshelpActive();
    static void setAllEnabled(bool enabled);
    static const std::set<TLenshelpQuickItem*>& registry();
    // Set by the manager while it exists; empty hooks ignore hovering.
    static void setHooks(TShowHook show, THideHook hide);

    QString caption() const { return m_Caption; }
    void setCaption(const QString& caption);
    QString content() const { return m_Content; }
    void setContent(const QString& content);
    QRectF triggerRect() const { return m_TriggerRect; }
    void setTriggerRect(const QRectF& rect);

signals:
    void captionChanged();
    void contentChanged();
    void triggerRectChanged();

protected:
    void hoverEnterEvent(QHoverEvent* pEvent) override;
    void hoverLeaveEvent(QHoverEvent* pEvent) override;

private:
    QString m_Caption;
    QString m_Content;
    QRectF m_TriggerRect;
};

// Reports the first input that is not a mouse move; clicks and wheel turns
// are swallowed, key presses and closes pass on.
class TNotMouseMoveEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    void notMouseMoveEventHappend();
};

} // namespace orvan::qmlcomponents
