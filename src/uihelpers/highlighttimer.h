// Keeps a "highlighted" state for a fixed time, for buttons that draw
// attention after an event. Once started as protected, the flag stays set.
#pragma once

#include <QObject>
#include <QTimer>

namespace shared {

class THighlightTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ isHighlighted NOTIFY changed)

public:
    explicit THighlightTimer(int intervalMilliseconds);

    void start(bool isProtected);
    // Ends the highlight at once, protected or not, and clears the protection.
    void stop();
    [[nodiscard]] bool isHighlighted() const { return m_Timer.isActive(); }
    [[nodiscard]] bool isProtected() const { return m_Protected; }

signals:
    void changed();
    void timeout(bool Protected);

private:
    QTimer m_Timer;
    bool m_Protected = false;
};

} // namespace shared
