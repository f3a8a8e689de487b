// Asks for a new name when the server offers to rename one of the player's
// hirelings, and sends the entered name as a game action.
#pragma once

#include "shared/qtconnection/qtconnectionmanager.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace orvan::game {
class IGameSession;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TGenericEnterTextDialogController;

class THirelingNameChangeController : public QObject
{
    Q_OBJECT

public:
    // Handed to the text dialog as its limit; onTextEntered does not measure the text again.
    static constexpr std::uint32_t maximumNameLength = 30;

    THirelingNameChangeController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~THirelingNameChangeController() override;

    [[nodiscard]] const std::shared_ptr<TGenericEnterTextDialogController>& dialog() const { return m_pDialog; }
    [[nodiscard]] QString lastEnteredName() const { return m_LastEnteredName; }

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    // Null is allowed: it drops the old session's connection and makes no new one, so no offer is
    // heard until the next session is set.
    virtual void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession);
    virtual void showNameChange(std::uint32_t CreatureID, std::uint32_t ObjectID);

private:
    void onTextEntered(const QString& text);

    std::shared_ptr<TGenericEnterTextDialogController> m_pDialog;
    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    ::shared::TQtConnectionManager m_Connections;
    // The ids of the latest offer, written together by showNameChange and sent together with the
    // entered name. An answer does not reset them.
    std::uint32_t m_CreatureID = 0;
    std::uint32_t m_ObjectID = 0;
    // Changes only when a non-empty name is entered.
    QString m_LastEnteredName;
};

} // namespace orvan::gamewindow
