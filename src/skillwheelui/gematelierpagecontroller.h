// The gem atelier tab of the skill wheel dialog: the revealed gems, filtered
// and paged, socketed into and taken out of the wheel being edited, locked,
// moved to another domain, destroyed, and the unrevealed gems revealed. Gem
// data comes from the skill wheel storage; lasting changes go to the server
// through the skill wheel's protocol handler.
#pragma once

#include "gamewindowbase/dialogtabpage.h"
#include "shared/qtconnection/qtconnectionmanager.h"
#include "skillwheelui/skillwheelpagemodels.h"

#include <QPersistentModelIndex>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace shared {
class TPaginationProxyModel;
}

namespace orvan::game {
class IGameSession;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::skillwheel {
class TSkillWheelStorage;
class TQmlSocketedGem;
class TInventoryGemListModel;
class TInventoryGemSortFilterProxyModel;
} // namespace orvan::skillwheel

namespace orvan::gamewindow {

class TMessageDialogController;

// The skill wheel dialog creates this page, shows and hides it as its tabs change and deletes it
// at its own end. Actions leave through publishGameAction, which the dialog connects to its own
// publishing, and message dialogs that name this page as owner are closed by the dialog's
// closeSubDialogs.
class TGemAtelierPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QObject* topLeftSocket READ topLeftSocket NOTIFY vesselChanged)
    Q_PROPERTY(QObject* topRightSocket READ topRightSocket NOTIFY vesselChanged)
    Q_PROPERTY(QObject* bottomLeftSocket READ bottomLeftSocket NOTIFY vesselChanged)
    Q_PROPERTY(QObject* bottomRightSocket READ bottomRightSocket NOTIFY vesselChanged)
    Q_PROPERTY(QObject* gemInventory READ gemInventory CONSTANT)
    Q_PROPERTY(int gemsInInventory READ gemsInInventory NOTIFY gemInventoryChanged)
    Q_PROPERTY(int maxRevealedGems READ maxRevealedGems CONSTANT)
    Q_PROPERTY(int unrevealedLesserGems READ unrevealedLesserGems NOTIFY unrevealedGemsChanged)
    Q_PROPERTY(int unrevealedRegularGems READ unrevealedRegularGems NOTIFY unrevealedGemsChanged)
    Q_PROPERTY(int unrevealedGreaterGems READ unrevealedGreaterGems NOTIFY unrevealedGemsChanged)
    Q_PROPERTY(int revealLesserGemCost READ revealLesserGemCost CONSTANT)
    Q_PROPERTY(int revealRegularGemCost READ revealRegularGemCost CONSTANT)
    Q_PROPERTY(int revealGreaterGemCost READ revealGreaterGemCost CONSTANT)
    Q_PROPERTY(QString unrevealedLesserGemName READ unrevealedLesserGemName NOTIFY vesselChanged)
    Q_PROPERTY(QString unrevealedRegularGemName READ unrevealedRegularGemName NOTIFY vesselChanged)
    Q_PROPERTY(QString unrevealedGreaterGemName READ unrevealedGreaterGemName NOTIFY vesselChanged)
    Q_PROPERTY(int unrevealedLesserGemAppearanceType READ unrevealedLesserGemAppearanceType NOTIFY vesselChanged)
    Q_PROPERTY(int unrevealedRegularGemAppearanceType READ unrevealedRegularGemAppearanceType NOTIFY vesselChanged)
    Q_PROPERTY(int unrevealedGreaterGemAppearanceType READ unrevealedGreaterGemAppearanceType NOTIFY vesselChanged)
    Q_PROPERTY(QPersistentModelIndex selectedGemIndex READ selectedGemIndex WRITE setSelectedGemIndex NOTIFY
                   selectedGemIndexChanged)
    Q_PROPERTY(bool canBeChanged READ canBeChanged CONSTANT)
    Q_PROPERTY(int changeAffinityCost READ changeAffinityCost NOTIFY selectedGemIndexChanged)

public:
    static constexpr int maximumRevealedGems = 225;
    // With 15 gems a page, the maximum of 225 revealed gems fills exactly 15 pages.
    static constexpr int gemsPerPage = 15;
    // Indexed by gem quality: 0 lesser, 1 regular, 2 greater. The accessors below rely on that
    // order, so revealRegularGemCost gives revealCosts[1], which is 1000000.
    static constexpr std::array<int, 3> revealCosts = {125000, 1000000, 6000000};
    static constexpr std::array<int, 3> affinityCosts = {125000, 250000, 500000};

    TGemAtelierPageController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TGemAtelierPageController() override;

    virtual void setGameSession(std::shared_ptr<game::IGameSession> pSession);

    // A TQmlSocketedGem has constant properties and no setters, so QML sees another gem or vessel
    // level in a socket only when the object is replaced and vesselChanged makes it read these
    // four getters again.
    QObject* topLeftSocket() const;
    QObject* topRightSocket() const;
    QObject* bottomLeftSocket() const;
    QObject* bottomRightSocket() const;
    QObject* gemInventory() const;
    int gemsInInventory() const;
    int maxRevealedGems() const { return maximumRevealedGems; }
    int unrevealedLesserGems() const { return unrevealedGems(0); }
    int unrevealedRegularGems() const { return unrevealedGems(1); }
    int unrevealedGreaterGems() const { return unrevealedGems(2); }
    int revealLesserGemCost() const { return revealCosts[0]; }
    int revealRegularGemCost() const { return revealCosts[1]; }
    int revealGreaterGemCost() const { return revealCosts[2]; }
    // The names and appearance types are announced by vesselChanged, while the counts above have
    // unrevealedGemsChanged. A change that touches both groups needs both signals, or QML keeps
    // the old values of one.
    QString unrevealedLesserGemName() const { return unrevealedGemName(0); }
    QString unrevealedRegularGemName() const { return unrevealedGemName(1); }
    QString unrevealedGreaterGemName() const { return unrevealedGemName(2); }
    int unrevealedLesserGemAppearanceType() const { return unrevealedGemAppearanceType(0); }
    int unrevealedRegularGemAppearanceType() const { return unrevealedGemAppearanceType(1); }
    int unrevealedGreaterGemAppearanceType() const { return unrevealedGemAppearanceType(2); }
    // A persistent index follows its row when the model inserts, removes or moves rows, and turns
    // invalid once its row is gone. Check isValid() before reading through it.
    QPersistentModelIndex selectedGemIndex() const { return m_SelectedGemIndex; }
    void setSelectedGemIndex(const QPersistentModelIndex& index);
    bool canBeChanged() const;
    // QML reads the cost again on selectedGemIndexChanged, so the price shown follows the
    // selection.
    int changeAffinityCost() const;

    // May be null. The dialog's reset button tests for that before it clears the gems of the
    // current wheel through this storage.
    std::shared_ptr<skillwheel::TSkillWheelStorage> storage() const { return m_pStorage; }
    TMessageDialogController* messageDialog() const { return m_pMessageDialog; }
    skillwheel::TInventoryGemSortFilterProxyModel* filter() const { return m_pGemFilter; }
    ::shared::TPaginationProxyModel* pages() const { return m_pGemPages; }
    skillwheel::TQmlSocketedGem* socket(int domain) const;

signals:
    // The dialog is connected to this signal and passes the actions on; the page needs no
    // knowledge of who handles them.
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pAction);
    void vesselChanged();
    void gemInventoryChanged();
    void unrevealedGemsChanged();
    void selectedGemIndexChanged();

public slots:
    void showDialogTab() override;
    void onDialogTabHidden() override;

    void socketOrUnsocketGem(int GemId);
    // Destroying takes two steps: the gem's id is kept in m_DestroyQuestion while the question is
    // open, and the answer arrives in onDestroyAnswered.
    void destroyGem(int GemId);
    void revealGem(int GemQuality);
    // When a gem is asked for from outside, the dialog opens this tab first and calls selectGem
    // afterwards.
    void selectGem(int GemId);
    void changeAffinityOfGem(int GemId);
    void toggleGemLock(int GemId);

private slots:
    // The answer can come long after the question. The session kept beside the id tells whether
    // the answer still belongs to the session in which it was asked.
    void onDestroyAnswered(bool accepted);

private:
    // Quality runs from 0 to 2 here and in the two methods below, the same index as in
    // revealCosts.
    int unrevealedGems(int quality) const;
    QString unrevealedGemName(int quality) const;
    int unrevealedGemAppearanceType(int quality) const;
    const TGemObjectType* unrevealedGemType(int quality) const;
    void refreshSockets();
    void refillGemList();
    // The gem of the inventory with that id (its low 8 bits), if any.
    bool isInventoryGem(int gemId) const;

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<game::IGameSession> m_pSession;
    std::shared_ptr<skillwheel::TSkillWheelStorage> m_pStorage;
    TMessageDialogController* m_pMessageDialog = nullptr;
    // The braces make all four pointers null until sockets are assigned; without them they would
    // start with indeterminate values.
    std::array<skillwheel::TQmlSocketedGem*, 4> m_Sockets{};
    // This list has to be the direct source of the filter: filterAcceptsRow casts its source to
    // TInventoryGemListModel and rejects all rows of a model of another class. Paging belongs
    // behind the filter, since paging first would leave gaps in pages whose gems are filtered out.
    skillwheel::TInventoryGemListModel* m_pGemList = nullptr;
    skillwheel::TInventoryGemSortFilterProxyModel* m_pGemFilter = nullptr;
    ::shared::TPaginationProxyModel* m_pGemPages = nullptr;
    QPersistentModelIndex m_SelectedGemIndex;
    // The list model keeps its own copy, taken in setContext, so new types reach the gem names
    // only when the context is set again.
    std::vector<TGemObjectType> m_GemTypes;
    // The gem the open destroy question is about, with its session.
    std::optional<std::pair<std::uint8_t, std::shared_ptr<game::IGameSession>>> m_DestroyQuestion;
};

} // namespace orvan::gamewindow
