// The dialog that edits the chat's ignore list (black list), the list of
// players always let through (white list) and the five switches of those
// lists. It works on copies and writes them back only on OK.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"

#include <QList>

#include <memory>

namespace orvan::chat {
class TWhiteBlacklist;
}
namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TWhiteBlacklistQmlEntry;

// The five switches share one change signal, so a change of one makes the bindings on all five
// read again. The row lists are not properties of this class; they are pushed into the dialog item
// instead.
class TWhiteBlacklistDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool blacklistActive READ blacklistActive WRITE setBlacklistActive NOTIFY displayDataChanged)
    Q_PROPERTY(bool whitelistActive READ whitelistActive WRITE setWhitelistActive NOTIFY displayDataChanged)
    Q_PROPERTY(bool ignoreYelling READ ignoreYelling WRITE setIgnoreYelling NOTIFY displayDataChanged)
    Q_PROPERTY(
        bool ignorePrivateMessages READ ignorePrivateMessages WRITE setIgnorePrivateMessages NOTIFY displayDataChanged)
    Q_PROPERTY(bool allowVips READ allowVips WRITE setAllowVips NOTIFY displayDataChanged)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/WhiteBlacklistDialog.qml");
    // What a new row is called until the player names it; never stored.
    inline static const QString newEntryName = QStringLiteral("new entry");

    // The list object may be null; openDialog then returns without showing anything, and OK stores
    // nothing.
    TWhiteBlacklistDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                    std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist);
    ~TWhiteBlacklistDialogController() override;

    void createQmlObject() override;
    void close() override;
    // Starts from the stored state each time, so edits left from an earlier opening are lost.
    virtual void openDialog();
    virtual void finish();

    bool blacklistActive() const { return m_bBlacklistActive; }
    void setBlacklistActive(bool active);
    bool whitelistActive() const { return m_bWhitelistActive; }
    void setWhitelistActive(bool active);
    bool ignoreYelling() const { return m_bIgnoreYelling; }
    void setIgnoreYelling(bool ignore);
    bool ignorePrivateMessages() const { return m_bIgnorePrivateMessages; }
    void setIgnorePrivateMessages(bool ignore);
    bool allowVips() const { return m_bAllowVips; }
    void setAllowVips(bool allow);

    // Refers to the live list. Its row pointers hold only until the row is removed or the dialog
    // closes or is opened again.
    const QList<QObject*>& blacklistRows() const { return m_BlacklistRows; }

    Q_INVOKABLE void addNewBlacklistEntry();
    Q_INVOKABLE void addNewWhitelistEntry();
    // The index counts rows as they stand in the list now, including unnamed new ones; one out of
    // range is logged and ignored.
    Q_INVOKABLE void removeEntryAtIndexFromBlacklist(int RowIndex);
    Q_INVOKABLE void removeEntryAtIndexFromWhitelist(int RowIndex);

public slots:
    void onCancelClicked();
    void onOkClicked();
    void onControllerFinished();
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

signals:
    void displayDataChanged();

private:
    // Takes the switch by reference, so one compare, assign and signal sequence serves all five
    // setters.
    void setSwitch(bool& member, bool value);
    void deleteRows();
    void publishRows();
    static void addRow(QList<QObject*>& rows);
    static void removeRow(QList<QObject*>& rows, int rowIndex);

    std::shared_ptr<chat::TWhiteBlacklist> m_pWhiteBlacklist;
    // These starting values count only until openDialog overwrites them with the stored ones.
    bool m_bBlacklistActive = true;
    bool m_bWhitelistActive = true;
    bool m_bIgnoreYelling = false;
    bool m_bIgnorePrivateMessages = false;
    bool m_bAllowVips = false;
    // Owned here: the rows have no QObject parent, so a pointer taken out of either list must also
    // be deleted.
    QList<QObject*> m_BlacklistRows;
    QList<QObject*> m_WhitelistRows;
};

} // namespace orvan::gamewindow
