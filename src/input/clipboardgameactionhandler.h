// Copies texts to the system clipboard: a text from other players that holds
// a link asks the player first (while the option says so); creature names
// and confirmed texts are copied at once.
#pragma once

#include <QObject>

#include <memory>

namespace orvan::shared {
class TOrvanClipboardHelper;
class TOrvanUrlTools;
} // namespace orvan::shared

namespace orvan::config {
class TClientOptions;
}

namespace orvan::input {

class IGameAction;
class TGameActionCopyTextToClipboard;

class TClipboardGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TClipboardGameActionHandler(std::shared_ptr<orvan::shared::TOrvanClipboardHelper> pClipboardHelper,
                                std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                                std::shared_ptr<orvan::shared::TOrvanUrlTools> pUrlTools, QObject* pParent = nullptr);
    ~TClipboardGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    // 58 and 141 are untrusted, 59 and 142 trusted; others are ignored.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void handleCopyTextToClipboardGameAction(std::shared_ptr<orvan::input::TGameActionCopyTextToClipboard> pGameAction);
    void handleCopyTrustedTextToClipboardGameAction(
        std::shared_ptr<orvan::input::TGameActionCopyTextToClipboard> pGameAction);

private:
    std::shared_ptr<orvan::shared::TOrvanClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<orvan::shared::TOrvanUrlTools> m_pUrlTools;
};

} // namespace orvan::input
