// A screenshot whose grab was started and whose picture may not be there
// yet: it relays the grab result's ready signal with its own id, so that the
// manager finds it among the others still waiting.
#pragma once

#include <QObject>
#include <QSharedPointer>

class QQuickItemGrabResult;

namespace orvan::screenshot {

class TOutstandingScreenshot : public QObject
{
    Q_OBJECT

public:
    // The id comes from a program-wide counter that starts at 0.
    TOutstandingScreenshot(QSharedPointer<QQuickItemGrabResult> pGrabResult, int eventKind);
    ~TOutstandingScreenshot() override;

    uint getId() const { return m_Id; }
    const QSharedPointer<QQuickItemGrabResult>& getGrabResult() const { return m_pGrabResult; }
    int getEventKind() const { return m_EventKind; }
    // Stops relaying the grab result's ready signal.
    void disconnectReady();

signals:
    void ready(uint id);

private:
    uint m_Id;
    QSharedPointer<QQuickItemGrabResult> m_pGrabResult;
    int m_EventKind;
    QMetaObject::Connection m_ReadyConnection;
};

} // namespace orvan::screenshot
