// Feeds key presses and releases into the keyboard status storage that
// drives walking. Installed as an application-wide event filter by the event
// filter manager; it never consumes an event.
#pragma once

#include <QObject>

#include <memory>

namespace orvan::input {

class TKeyboardStatusStorage;

class TKeyEventHandler : public QObject
{
    Q_OBJECT

public:
    explicit TKeyEventHandler(std::shared_ptr<TKeyboardStatusStorage> pStorage, QObject* pParent = nullptr);
    ~TKeyEventHandler() override;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    std::shared_ptr<TKeyboardStatusStorage> getStorage() const { return m_pStorage; }

private:
    std::shared_ptr<TKeyboardStatusStorage> m_pStorage;
};

} // namespace orvan::input
