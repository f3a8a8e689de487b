// Opens the operator's web pages in the system browser, each address taken
// from the configuration. An address that comes with the action (from chat,
// say) opens only as an http or https address with a host.
#pragma once

#include <QObject>
#include <QUrl>

#include <memory>

namespace orvan::config {
class TOrvanConfig;
}

namespace orvan::input {

class IGameAction;
class TGameActionOpenGetPremiumUrl;
class TGameActionOpenSurveyUrl;

class TOpenWebsiteGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TOpenWebsiteGameActionHandler(std::shared_ptr<orvan::config::TOrvanConfig> pConfig,
                                           QObject* pParent = nullptr);
    ~TOpenWebsiteGameActionHandler() override;

    // The address an action opens; empty for an action that opens nothing.
    QUrl addressFor(const orvan::input::IGameAction& gameAction) const;

public slots:
    // 171 to 184; others are ignored. The page opens from the event loop.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void handleOpenGetPremiumUrlGameAction(std::shared_ptr<orvan::input::TGameActionOpenGetPremiumUrl> pGameAction);
    void handleOpenSurveyUrlGameAction(std::shared_ptr<orvan::input::TGameActionOpenSurveyUrl> pGameAction);

private:
    void openLater(const QUrl& address) const;
    // Opens the address of an open-page action, logging a failure.
    void openPageOf(const orvan::input::IGameAction& gameAction) const;

    std::shared_ptr<orvan::config::TOrvanConfig> m_pConfig;
};

} // namespace orvan::input
