// The owners of the golden and the token outfit by level, with each level's
// cost, as the server lists them. The dialog only shows them.
#pragma once

#include "game/gameprotocolmessagehandler.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <memory>

namespace orvan::game {
class IGameSession;
}

namespace orvan::gamewindow {

// Holds one memorial at a time and offers it to QML twice: as single values and as two finished
// texts. The properties are CONSTANT and have no change signal, so a QML item sees the data that
// was there when it read them; new data therefore comes with a new item.
class TOutfitMemorialDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int baseGoldenOutfitCost READ baseGoldenOutfitCost CONSTANT)
    Q_PROPERTY(int oneAddonGoldenOutfitCost READ oneAddonGoldenOutfitCost CONSTANT)
    Q_PROPERTY(int fullGoldenOutfitCost READ fullGoldenOutfitCost CONSTANT)
    Q_PROPERTY(QStringList baseGoldenOutfitOwners READ baseGoldenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList oneAddonGoldenOutfitOwners READ oneAddonGoldenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList fullGoldenOutfitOwners READ fullGoldenOutfitOwners CONSTANT)
    Q_PROPERTY(int baseTokenOutfitSilverToken READ baseTokenOutfitSilverToken CONSTANT)
    Q_PROPERTY(int baseTokenOutfitGoldToken READ baseTokenOutfitGoldToken CONSTANT)
    Q_PROPERTY(int oneAddonTokenOutfitSilverToken READ oneAddonTokenOutfitSilverToken CONSTANT)
    Q_PROPERTY(int oneAddonTokenOutfitGoldToken READ oneAddonTokenOutfitGoldToken CONSTANT)
    Q_PROPERTY(int fullTokenOutfitSilverToken READ fullTokenOutfitSilverToken CONSTANT)
    Q_PROPERTY(int fullTokenOutfitGoldToken READ fullTokenOutfitGoldToken CONSTANT)
    Q_PROPERTY(QStringList baseTokenOutfitOwners READ baseTokenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList oneAddonTokenOutfitOwners READ oneAddonTokenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList fullTokenOutfitOwners READ fullTokenOutfitOwners CONSTANT)

public:
    TOutfitMemorialDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TOutfitMemorialDialogController() override;

    // Called by showOutfitMemorialDialog once m_Data is filled, as the page reads the properties
    // while it is built.
    void createQmlObject() override;
    // Closes the dialog and follows the session's memorial messages.
    virtual void setGameSession(std::shared_ptr<game::IGameSession> pSession);

    // The costs are unsigned 32-bit values but the QML properties are int, so each cost getter
    // goes through saturated(). A cost above 2,147,483,647 reads as that limit here, while
    // goldenOutfitText() still shows the exact amount.
    [[nodiscard]] int baseGoldenOutfitCost() const { return saturated(m_Data.m_BaseGoldenOutfitCost); }
    [[nodiscard]] int oneAddonGoldenOutfitCost() const { return saturated(m_Data.m_OneAddonGoldenOutfitCost); }
    [[nodiscard]] int fullGoldenOutfitCost() const { return saturated(m_Data.m_FullGoldenOutfitCost); }
    // The owner getters return QStringList by value; Qt shares the contents until one side changes
    // them, so the copy is cheap and QML can't alter m_Data through it.
    [[nodiscard]] QStringList baseGoldenOutfitOwners() const { return m_Data.m_BaseGoldenOutfitOwners; }
    [[nodiscard]] QStringList oneAddonGoldenOutfitOwners() const { return m_Data.m_OneAddonGoldenOutfitOwners; }
    [[nodiscard]] QStringList fullGoldenOutfitOwners() const { return m_Data.m_FullGoldenOutfitOwners; }
    [[nodiscard]] int baseTokenOutfitSilverToken() const { return saturated(m_Data.m_BaseTokenOutfitSilverTokens); }
    [[nodiscard]] int baseTokenOutfitGoldToken() const { return saturated(m_Data.m_BaseTokenOutfitGoldTokens); }
    [[nodiscard]] int oneAddonTokenOutfitSilverToken() const
    {
        return saturated(m_Data.m_OneAddonTokenOutfitSilverTokens);
    }
    [[nodiscard]] int oneAddonTokenOutfitGoldToken() const { return saturated(m_Data.m_OneAddonTokenOutfitGoldTokens); }
    [[nodiscard]] int fullTokenOutfitSilverToken() const { return saturated(m_Data.m_FullTokenOutfitSilverTokens); }
    [[nodiscard]] int fullTokenOutfitGoldToken() const { return saturated(m_Data.m_FullTokenOutfitGoldTokens); }
    [[nodiscard]] QStringList baseTokenOutfitOwners() const { return m_Data.m_BaseTokenOutfitOwners; }
    [[nodiscard]] QStringList oneAddonTokenOutfitOwners() const { return m_Data.m_OneAddonTokenOutfitOwners; }
    [[nodiscard]] QStringList fullTokenOutfitOwners() const { return m_Data.m_FullTokenOutfitOwners; }

    // The two tabs' texts, full outfit first; owner names as sent (the page
    // shows them as plain text).
    Q_INVOKABLE QString goldenOutfitText() const;
    // Built anew from m_Data on each call, with two prices per level: silver tokens first, then
    // gold tokens.
    Q_INVOKABLE QString tokenOutfitText() const;
    Q_INVOKABLE void requestClose();

public slots:
    // The parameter is taken by value because the slot moves it into m_Data. Its type is spelled
    // with the full namespace, the same name that the constructor registers with Qt.
    void showOutfitMemorialDialog(orvan::game::TOutfitMemorialData OutfitMemorialData);

private:
    // Limits a value to the largest int, so that the cast can't yield a negative cost.
    static int saturated(std::uint32_t value);

    // Shared ownership keeps the session alive until setGameSession replaces it or the controller
    // is destroyed.
    std::shared_ptr<game::IGameSession> m_pSession;
    ::shared::TQtConnectionManager m_Connections;
    // Replaced as a whole by showOutfitMemorialDialog and by nothing else. The texts hold pointers
    // into its lists only while they are being built.
    game::TOutfitMemorialData m_Data;
};

} // namespace orvan::gamewindow
