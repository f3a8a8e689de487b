// The exiva options dialog: who may locate the character. The page edits a
// working copy of the six switches and the two whitelists as text, one name
// per line; applying publishes the wanted options, and the properties follow
// the server's answer. Other worlds than optional PvP get a notice instead.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QObject>
#include <QString>

#include <memory>

namespace orvan::game {
class IGameSession;
}
namespace orvan::input {
class IGameAction;
}
namespace orvan::exivaoptions {
class TExivaOptionsStorage;
}

namespace orvan::gamewindow {

class TMessageDialogController;

class TExivaOptionsDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool allowEveryone READ allowEveryone WRITE setAllowEveryone NOTIFY allowEveryoneChanged)
    Q_PROPERTY(bool allowGuild READ allowGuild WRITE setAllowGuild NOTIFY allowedGroupsChanged)
    Q_PROPERTY(bool allowParty READ allowParty WRITE setAllowParty NOTIFY allowedGroupsChanged)
    Q_PROPERTY(bool allowVIPs READ allowVIPs WRITE setAllowVIPs NOTIFY allowedGroupsChanged)
    Q_PROPERTY(bool allowCharacterWhitelist READ allowCharacterWhitelist WRITE setAllowCharacterWhitelist NOTIFY
                   allowedGroupsChanged)
    Q_PROPERTY(
        bool allowGuildWhitelist READ allowGuildWhitelist WRITE setAllowGuildWhitelist NOTIFY allowedGroupsChanged)
    Q_PROPERTY(QString characterWhitelist READ characterWhitelist NOTIFY characterWhitelistChanged)
    Q_PROPERTY(QString guildWhitelist READ guildWhitelist NOTIFY guildWhitelistChanged)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/ExivaOptionsDialog.qml");
    // The world type whose characters choose who may locate them.
    static constexpr std::int32_t optionalPvpWorldType = 1;

    TExivaOptionsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TExivaOptionsDialogController() override;

    void createQmlObject() override;
    virtual void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession);

    bool allowEveryone() const { return m_AllowEveryone; }
    bool allowGuild() const { return m_AllowGuild; }
    bool allowParty() const { return m_AllowParty; }
    bool allowVIPs() const { return m_AllowVIPs; }
    bool allowCharacterWhitelist() const { return m_AllowCharacterWhitelist; }
    bool allowGuildWhitelist() const { return m_AllowGuildWhitelist; }
    void setAllowEveryone(bool value);
    void setAllowGuild(bool value);
    void setAllowParty(bool value);
    void setAllowVIPs(bool value);
    void setAllowCharacterWhitelist(bool value);
    void setAllowGuildWhitelist(bool value);
    // The server's whitelist in ascending order, each name ending in a line
    // break; one line break for none; empty without a storage.
    QString characterWhitelist() const;
    QString guildWhitelist() const;

    TMessageDialogController& noticeDialog() { return *m_pNoticeDialog; }

signals:
    void allowEveryoneChanged();
    void allowedGroupsChanged();
    void characterWhitelistChanged();
    void guildWhitelistChanged();

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void showDialog();
    void closeDialog();
    void closeButtonClicked();
    void applyButtonClicked(QString CharacterWhitelistString, QString GuildWhitelistString);
    void onAllowEveryoneChanged();
    void onAllowedGroupsChanged();

private:
    void setGroupSwitch(bool& member, bool value);

    std::unique_ptr<TMessageDialogController> m_pNoticeDialog;
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    std::shared_ptr<exivaoptions::TExivaOptionsStorage> m_pStorage;
    bool m_AllowEveryone = false;
    bool m_AllowGuild = true;
    bool m_AllowParty = true;
    bool m_AllowVIPs = false;
    bool m_AllowCharacterWhitelist = false;
    bool m_AllowGuildWhitelist = false;
};

} // namespace orvan::gamewindow
