// The supply stash dialog (the stash's counts as a grid of slots, filtered by
// category, buying trader and name) and the confirmation asked before objects
// go into the stash.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace orvan::appearances {
class TAppearancesManager;
}
namespace orvan::config {
class TClientOptions;
}
namespace orvan::container {
class TContainerGameActionProvider;
class TContainerProtocolMessageHandler;
class TQMLItemSlotData;
class TStashStorage;
} // namespace orvan::container
namespace orvan::game {
class IGameSession;
class TTraderStorage;
} // namespace orvan::game
namespace orvan::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace orvan::input

namespace orvan::gamewindow {

class IItemPriceSource;
class TMessageDialogController;
class TQmlObjectCategory;

// The controller outlives its pages: closing destroys the page and the slots, while the filters
// keep their values until setGameSession resets them.
class TStashDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(uint freeSlots READ freeSlots NOTIFY freeSlotsChanged)
    Q_PROPERTY(bool hasUnlimitedSize READ hasUnlimitedSize NOTIFY freeSlotsChanged)
    Q_PROPERTY(QList<QObject*> stashContent READ stashContent NOTIFY displaydStashContentChanged)
    Q_PROPERTY(QStringList categoryFilterModel READ categoryFilterModel NOTIFY categoryFilterModelChanged)
    Q_PROPERTY(QStringList traderFilterModel READ traderFilterModel NOTIFY traderFilterModelChanged)
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY nameFilterChanged)
    Q_PROPERTY(
        int categoryFilterIndex READ categoryFilterIndex WRITE setCategoryFilterIndex NOTIFY categoryFilterIndexChanged)
    Q_PROPERTY(int traderFilterIndex READ traderFilterIndex WRITE setTraderFilterIndex NOTIFY traderFilterIndexChanged)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/StashDialog.qml");
    // Shares its number range with the real market categories, so it has to differ from each of
    // them. It is the identifier of the first filter entry and the fallback for an invalid index.
    static constexpr int allCategories = 255;

    // The four shared objects may be null. Without the mapper clicks do nothing, without
    // appearances the grid stays empty, without traders a selected trader matches nothing, and
    // without options the loot style is 0.
    TStashDialogController(std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
                           std::shared_ptr<appearances::TAppearancesManager> pAppearances,
                           std::shared_ptr<game::TTraderStorage> pTraders,
                           std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pEngine,
                           QQuickItem* pParentItem);
    ~TStashDialogController() override;

    void createQmlObject() override;
    void close() override;
    // Accepts null to detach from the current session; the filters return to their defaults either
    // way.
    void setGameSession(const std::shared_ptr<game::IGameSession>& pSession);

    uint freeSlots() const;
    bool hasUnlimitedSize() const;
    // The objects stay owned by the controller and live only until the next refresh or close, so
    // the pointers must not be kept.
    QList<QObject*> stashContent() const { return m_StashContent; }
    QStringList categoryFilterModel() const { return m_CategoryFilterModel; }
    QStringList traderFilterModel() const { return m_TraderFilterModel; }
    QString nameFilter() const { return m_NameFilter; }
    int categoryFilterIndex() const { return m_CategoryFilterIndex; }
    int traderFilterIndex() const { return m_TraderFilterIndex; }
    void setNameFilter(const QString& nameFilter);
    void setCategoryFilterIndex(int index);
    void setTraderFilterIndex(int index);

    // The reference is valid as long as this controller lives, since the message dialog is owned
    // by it and not replaced.
    TMessageDialogController& messageDialog() { return *m_pMessageDialog; }

    // The loot containers' dialog that the stash's button opens: the stash
    // waits under it and comes back when it closes. Without one the button
    // closes the stash.
    void setManageContainersDialog(TDialogControllerBase* pDialog);
    // True from the button press until the other dialog closes, the stash itself is closed or
    // another dialog is registered.
    bool waitsForManageContainersDialog() const { return m_bWaitingForManageContainers; }

signals:
    void freeSlotsChanged();
    // Notify signal of stashContent; the property declaration uses the same spelling, so both have
    // to change together.
    void displaydStashContentChanged();
    void categoryFilterModelChanged();
    void traderFilterModelChanged();
    void nameFilterChanged();
    void categoryFilterIndexChanged();
    void traderFilterIndexChanged();

public slots:
    void showDialog();
    void closeDialog();
    void closeButtonClicked();
    void slotClicked(int TypeID, int MouseButtonRaw, int KeyboardModifiersRaw);
    void requestOpenManageQuickLootDialog();
    void onRequestShowStashMessageDialog(QString Message);
    void onStashContentChanged();
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private slots:
    void refreshStashContent();
    void onManageContainersDialogClosed();

private:
    // Keeps the selected category if it is still in the set, otherwise falls back to "all"; does
    // not refresh the grid.
    void updateCategoryFilter(const std::set<int>& categories);
    void updateTraderFilter(const std::set<QString>& traders);
    int selectedCategory() const;
    QString selectedTrader() const;
    // Empties the content and deletes the old slot objects after QML has
    // been told.
    void replaceContent(QList<QObject*> content);

    ::shared::TQtConnectionManager m_Connections;
    std::unique_ptr<TMessageDialogController> m_pMessageDialog;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearances;
    std::shared_ptr<game::TTraderStorage> m_pTraders;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    // Shared ownership keeps the session alive until setGameSession replaces it.
    std::shared_ptr<game::IGameSession> m_pSession;
    std::shared_ptr<container::TStashStorage> m_pStash;
    std::shared_ptr<container::TContainerProtocolMessageHandler> m_pProtocolHandler;
    std::shared_ptr<container::TContainerGameActionProvider> m_pActionProvider;
    // The player's loot values, which frame the stash slots.
    std::shared_ptr<IItemPriceSource> m_pPrices;
    // Owning raw pointers. Exchange the list through replaceContent only, or the old objects leak
    // or vanish while a page shows them.
    QList<QObject*> m_StashContent;
    // Entry n is the text shown for m_Categories[n]; both are rebuilt together.
    QStringList m_CategoryFilterModel;
    QStringList m_TraderFilterModel;
    std::vector<std::shared_ptr<TQmlObjectCategory>> m_Categories;
    // Entry n is the bare name behind m_TraderFilterModel[n]; entry 0 is the text for all traders.
    QStringList m_TraderNames;
    QString m_NameFilter;
    // Position in m_Categories, worked out again from the category's number after each rebuild,
    // because positions shift when categories come and go.
    int m_CategoryFilterIndex = 0;
    int m_TraderFilterIndex = 0;
    // Not owned. QPointer turns null when the dialog is destroyed, and the stash's button then
    // closes the stash instead of hiding it.
    QPointer<TDialogControllerBase> m_pManageContainersDialog;
    // Kept apart from m_Connections, which is emptied at each session change while this link has
    // to last.
    QMetaObject::Connection m_ManageContainersClosedConnection;
    bool m_bWaitingForManageContainers = false;
};

// Holds one action at a time back from publication until the player answers. The page is destroyed
// after each answer and created anew for the next question.
class TConfirmMoveObjectToStashDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showThisDialogAgain READ showThisDialogAgain CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/ConfirmMoveObjectToStashDialog.qml");

    TConfirmMoveObjectToStashDialogController(std::shared_ptr<config::TClientOptions> pClientOptions,
                                              QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TConfirmMoveObjectToStashDialogController() override;

    void createQmlObject() override;
    void close() override;
    // False without options. The property is CONSTANT, which suffices because each question gets a
    // new page that reads the option afresh.
    bool showThisDialogAgain() const;
    // Null while nothing waits for an answer. This refers to the member itself, so copy the
    // pointer to keep the action beyond the answer.
    const std::shared_ptr<input::IGameAction>& heldAction() const { return m_pHeldAction; }

signals:

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void showDialog();
    // ShowDialogAgain is written to the option as it is, not inverted: true means the question is
    // to be asked again.
    void onYesClicked(bool ShowDialogAgain);
    void onNoClicked();

private:
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    // Set by handleGameAction and released by any answer; stays null when showDialog is called on
    // its own.
    std::shared_ptr<input::IGameAction> m_pHeldAction;
};

} // namespace orvan::gamewindow
