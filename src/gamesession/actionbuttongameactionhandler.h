// Turns the press of an action-bar button into the game action assigned to
// it in the current hotkey set; a chat text that starts with a spell's words
// is marked as a spell.
#pragma once

#include <QObject>

#include <memory>

namespace orvan::config {
class TClientOptions;
}

namespace orvan::game {
class TSpellInfoStorage;
}

namespace orvan::input {

class IGameAction;
class TGameActionActionButtonTriggered;
class TKeyboardShortcutHandler;

class TActionButtonGameActionHandler : public QObject
{
    Q_OBJECT

public:
    // The spell storage belongs to the client and may be null.
    TActionButtonGameActionHandler(std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                                   std::shared_ptr<TKeyboardShortcutHandler> pKeyboardShortcutHandler,
                                   orvan::game::TSpellInfoStorage* pSpellInfoStorage, QObject* pParent = nullptr);
    ~TActionButtonGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    // 230 only; others are ignored.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void
    handleActionButtonTriggeredGameAction(std::shared_ptr<orvan::input::TGameActionActionButtonTriggered> pGameAction);

private:
    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TKeyboardShortcutHandler> m_pKeyboardShortcutHandler;
    orvan::game::TSpellInfoStorage* m_pSpellInfoStorage = nullptr;
};

} // namespace orvan::input
