// The one controller of the chat console at the bottom of the game window:
// tab bar, primary and secondary output, the input line with its history
// and password guard, the channel buttons and dialogs, saving a channel's
// text, and the open channels remembered in the options across logins.
#pragma once

#include "chat/chatchannelidentifier.h"
#include "chat/chatinputhistory.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace shared {
// Two namespaces end in shared. Inside orvan::gamewindow the bare name finds orvan::shared first,
// so this type has to be written ::shared::IClockService further down.
class IClockService;
}
namespace orvan::shared {
class TOrvanFileSystemHelper;
class TOrvanUrlTools;
} // namespace orvan::shared
namespace orvan::chat {
class TChatChannelStorage;
class TChatModeManager;
class TChatProtocolMessageHandler;
} // namespace orvan::chat
namespace orvan::config {
class TClientOptions;
}
namespace orvan::game {
class IGameSession;
}
namespace orvan::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace orvan::input

namespace orvan::gamewindow {

class TChatChannelController;
class TChatChannelTabController;
class TGenericEnterTextDialogController;
class TMessageDialogController;
class TOpenChatChannelDialogController;

// QML can read the four properties but not set them, as none has a WRITE function. Bindings
// re-read a value only after its NOTIFY signal, so a change without the matching signal leaves the
// old state on screen.
class TChatController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool messageIgnoredFlash READ messageIgnoredFlash NOTIFY messageIgnoredFlashChanged)
    Q_PROPERTY(bool exivaSuppressedFlash READ exivaSuppressedFlash NOTIFY exivaSuppressedFlashChanged)
    Q_PROPERTY(bool exivaOptionsAvailable READ exivaOptionsAvailable NOTIFY exivaOptionsAvailableChanged)
    Q_PROPERTY(int chatMode READ chatMode NOTIFY chatModeChanged)

public:
    static constexpr int activationDelayMilliseconds = 2000;
    static constexpr int flashMilliseconds = 1000;
    // Channels above this number are not remembered across logins.
    static constexpr quint16 highestRememberedChannelId = 9;
    static constexpr int playerNameMaximumLength = 29;

    // The dialog parent and the console item have the same pointer type, so swapping them still
    // compiles. No session is passed in; it arrives later through setGameSession.
    TChatController(qint32 historyCapacity, QQuickItem* pDialogParentItem, QQuickItem* pConsoleItem,
                    QQmlEngine* pEngine, std::shared_ptr<config::TClientOptions> pClientOptions,
                    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
                    std::shared_ptr<shared::TOrvanFileSystemHelper> pFileSystemHelper,
                    std::shared_ptr<::shared::IClockService> pClock, std::shared_ptr<shared::TOrvanUrlTools> pUrlTools,
                    std::shared_ptr<chat::TChatModeManager> pChatModeManager);
    // Has to be defined where the view, tab and dialog classes are complete. They are only
    // declared in this header, and a unique_ptr cannot delete an incomplete type, so an inline
    // destructor would not compile for includers that lack those classes.
    ~TChatController() override;

    void setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);

    bool messageIgnoredFlash() const { return m_bMessageIgnoredFlash; }
    bool exivaSuppressedFlash() const { return m_bExivaSuppressedFlash; }
    // No field here holds this value or the one of chatMode(), so both are worked out when asked
    // for.
    bool exivaOptionsAvailable() const;
    int chatMode() const;

    // This and the next four getters lend a pointer that a unique_ptr member still owns. Callers
    // must not delete it or keep it beyond the controller's life.
    TChatChannelController* primaryView() const { return m_pPrimaryView.get(); }
    TChatChannelController* secondaryView() const { return m_pSecondaryView.get(); }
    TChatChannelTabController* tabs() const { return m_pTabs.get(); }
    TMessageDialogController* messageDialog() const { return m_pMessageDialog.get(); }
    TGenericEnterTextDialogController* inviteDialog() const { return m_pInviteDialog.get(); }
    const chat::TChatInputHistory& inputHistory() const { return m_InputHistory; }
    bool channelsRestored() const { return m_bChannelsRestored; }

public slots:
    // The argument type is spelled with its full namespace because Qt's meta-object system records
    // it as written, and string-based lookups compare that text.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void openChannelsFromConfig();
    // createChatController connects this to the messageFiltered signal of the white and black
    // list, if it is given one.
    void onMessageFiltered();
    void onExivaSuppressed();
    QString sendChatMessage(QString ChatMessage, int ChatVolume);
    void sendKeyword(QString Keyword);
    QString getOlderChatInputHistoryEntry();
    QString getNewerChatInputHistoryEntry();
    void addEntryToChatInputHistory(QString ChatInputText);
    void requestChannelList();
    void openWhiteBlacklistDialog();
    void openExivaOptionsDialog();
    void onChatModeButtonClicked();
    void onChatInputClicked();
    // Button and modifiers come as plain integers, while onChatChannelTabClicked gets the Qt
    // types. Modifiers are bit flags: Shift (0x02000000) with Ctrl (0x04000000) arrives as
    // 0x06000000, so test single bits instead of comparing the whole value.
    void onSecondaryChannelClicked(int MouseButtonRaw, int KeyboardModifiersRaw);
    void onSelectTabAsSecondaryChannel(int RowId);

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void selectAllChatInput();
    void messageIgnoredFlashChanged();
    void exivaSuppressedFlashChanged();
    void exivaOptionsAvailableChanged();
    void chatModeChanged();

private slots:
    void closeMessageDialog();
    void onRequestOpenChanel(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier);
    void onRequestCloseChannel(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier);
    void onRequestSubscribeToServerLog(bool Subscribe,
                                       std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier);
    void onChatChannelTabClicked(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier,
                                 Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers);
    // Only a name arrives here and in the exclude slot, so the channel meant has to come from the
    // controller's own state; m_pModerationTarget is the one channel identifier it keeps as a
    // field.
    void onPlayerNameToInviteToChatChannelReceived(QString PlayerName);
    void onPlayerNameToExcludeFromChatChannelReceived(QString PlayerName);
    void onChatChannelRemoved(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier);

private:
    // Returns the text that stays in the input line.
    QString sendChatInput(const QString& text, int volume, bool sayInLocalChat);
    // Latin-1 ends at U+00FF: é (U+00E9) lies inside it, the euro sign (U+20AC) outside.
    void noticeCharactersOutsideLatin1(const QString& text);
    void showSecondaryChannel(const chat::TChatChannelIdentifierPtr& pIdentifier);
    void hideSecondaryChannel();
    void saveOpenChannels();
    void saveChannelContents(bool secondary);
    void dispatchGameAction(const input::IGameAction& action);
    // Two flags of the same type stand side by side, so a call with them swapped compiles and
    // means another dialog and another view.
    void openModerationDialog(bool exclude, bool secondary);
    // Properties, and the functions of invokeConsole, are named by strings, so the compiler does
    // not notice when the QML side renames one.
    void setConsoleProperty(const char* name, const QVariant& value);
    QVariant consoleProperty(const char* name) const;
    void invokeConsole(const char* function);
    // One routine can serve both flashes because flag, timer and signal are all passed in. The
    // three must belong together, as m_bMessageIgnoredFlash, m_IgnoreFlashTimer and
    // messageIgnoredFlashChanged do.
    void setFlash(bool& flash, QTimer& timer, void (TChatController::*changed)());

    // Members are destroyed in reverse order: timers and session members go first, then dialogs,
    // tabs and views, and the shared services last. Moving a service below the views would release
    // the controller's hold on it before they are gone.
    chat::TChatInputHistory m_InputHistory;
    // The controller does not own this item. The QPointer turns null once the item is destroyed,
    // so it needs a test before each use.
    QPointer<QQuickItem> m_pConsoleItem;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::shared_ptr<shared::TOrvanFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<shared::TOrvanUrlTools> m_pUrlTools;
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager;
    std::unique_ptr<TChatChannelController> m_pPrimaryView;
    std::unique_ptr<TChatChannelController> m_pSecondaryView;
    std::unique_ptr<TChatChannelTabController> m_pTabs;
    std::unique_ptr<TOpenChatChannelDialogController> m_pOpenChannelDialog;
    std::unique_ptr<TGenericEnterTextDialogController> m_pInviteDialog;
    std::unique_ptr<TGenericEnterTextDialogController> m_pExcludeDialog;
    std::unique_ptr<TMessageDialogController> m_pMessageDialog;
    chat::TChatChannelIdentifierPtr m_pModerationTarget;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<chat::TChatProtocolMessageHandler> m_pChatProtocolMessageHandler;
    std::shared_ptr<chat::TChatChannelStorage> m_pStorage;
    ::shared::TQtConnectionManager m_SessionConnections;
    QTimer m_ActivationTimer;
    bool m_bChannelsRestored = false;
    QTimer m_IgnoreFlashTimer;
    bool m_bMessageIgnoredFlash = false;
    QTimer m_ExivaFlashTimer;
    bool m_bExivaSuppressedFlash = false;
    bool m_bLatin1NoticeShown = false;
};

} // namespace orvan::gamewindow
