// The object and player inspection dialogs: what the server tells of one or
// more inspected objects (picture, name, properties, imbuements) and of a
// player's equipment on a paper doll. Each inspected record becomes one QML
// value object.
#pragma once

#include "characterinfoui/inspectobjectqmldata.h"
#include "game/gameprotocolmessagehandler.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace orvan::config {
// Forward declarations are enough here, as std::shared_ptr accepts an incomplete type as a member
// or parameter.
class TClientOptions;
}

namespace orvan::game {
class IGameSession;
}

namespace orvan::input {
class IGameAction;
class IGameActionContext;
} // namespace orvan::input

namespace orvan::gamewindow {

// Has at most one reply connection at a time. handleGameAction makes it, and close(),
// setGameSession or the next inspect action ends it.
class TInspectObjectDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> inspectObjectList READ inspectObjectList NOTIFY inspectObjectListChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)

public:
    TInspectObjectDialogController(std::shared_ptr<config::TClientOptions> pOptions, QQmlEngine* pEngine,
                                   QQuickItem* pParentItem);
    ~TInspectObjectDialogController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pSession);
    // QML gets plain QObject pointers that the controller goes on owning. They are released when
    // the dialog closes, so the page must not keep one.
    QList<QObject*> inspectObjectList() const { return m_Objects; }
    // The property is CONSTANT, so bindings are not told when the option changes later.
    bool clientSettingSmoothFiltering() const;

    void close() override;
    void createQmlObject() override;

signals:
    void inspectObjectListChanged();

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    // Needs no request before it: whatever list it is given replaces the records shown so far.
    void showDialog(std::vector<orvan::game::TInspectObjectData> InspectObjectList);
    void closeDialog() { close(); }
    void okButtonClicked() { close(); }
    void copyToClipboarClicked();

private:
    void clearObjects();
    // Asks the server about the object at the context; false when nothing
    // was sent.
    bool requestInspection(game::TGameProtocolMessageHandler& gameHandler, const input::IGameActionContext& context);

    ::shared::TQtConnectionManager m_Connections;
    // May be null, which reads as no smoothing.
    std::shared_ptr<config::TClientOptions> m_pOptions;
    // While this is null, inspect actions are ignored.
    std::shared_ptr<game::IGameSession> m_pSession;
    QList<QObject*> m_Objects;
};

// Driven by the session rather than by an action. The connection made in setGameSession lasts
// until the next call of it or the destructor.
class TInspectPlayerDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> inspectObjectList READ inspectObjectList NOTIFY inspectObjectListChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)
    Q_PROPERTY(bool showCharacterInfoButton READ showCharacterInfoButton NOTIFY inspectObjectListChanged)

public:
    // The paper doll's entries: the ten equipment slots and the player.
    static constexpr int equipmentSlots = 10;
    // Far above the slot count, so a slot numbered from 0 or from 1 up to ten cannot collide with
    // it.
    static constexpr std::int32_t playerEntrySlot = 99;

    TInspectPlayerDialogController(std::shared_ptr<config::TClientOptions> pOptions, QQmlEngine* pEngine,
                                   QQuickItem* pParentItem);
    ~TInspectPlayerDialogController() override;

    // Shows the session's player inspections from now on.
    void setGameSession(std::shared_ptr<game::IGameSession> pSession);
    QList<QObject*> inspectObjectList() const { return m_Entries; }
    bool clientSettingSmoothFiltering() const;
    // The answer depends on the last entry, so it is announced together with the list and has no
    // signal of its own.
    bool showCharacterInfoButton() const;
    // Keeps the last inspected id after the dialog has closed, and is 0 before the first
    // inspection.
    std::uint32_t inspectedPlayerId() const { return m_PlayerId; }

    void close() override;
    void createQmlObject() override;

signals:
    void inspectObjectListChanged();

public slots:
    void showDialog(std::vector<orvan::game::TInspectObjectData> InspectObjectList, std::uint32_t InspectedPlayerId);
    void closeDialog() { close(); }
    void okButtonClicked() { close(); }
    void openCharacterInfoClicked();
    void copyToClipboarClicked(const QString& Text);
    void openSkillWheelDialog();

private:
    void clearEntries();

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<config::TClientOptions> m_pOptions;
    std::shared_ptr<game::IGameSession> m_pSession;
    std::uint32_t m_PlayerId = 0;
    // Set by the first inspection and not cleared again; needed because m_PlayerId has no value
    // reserved for "none".
    bool m_HasPlayerId = false;
    // The player's own record is expected at the end, where showCharacterInfoButton looks for it.
    QList<QObject*> m_Entries;
};

} // namespace orvan::gamewindow
