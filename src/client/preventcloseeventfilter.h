// Turns the close request of the client window into a signal while armed, so
// that the client can ask the player first; disarmed, it lets the close
// through.
#pragma once

#include <QObject>

namespace orvan::client {

class TPreventCloseEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit TPreventCloseEventFilter(QObject* pParent = nullptr);

    void setArmed(bool armed) { m_bArmed = armed; }
    [[nodiscard]] bool isArmed() const { return m_bArmed; }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    void preventedClose();

private:
    bool m_bArmed = true;
};

} // namespace orvan::client
