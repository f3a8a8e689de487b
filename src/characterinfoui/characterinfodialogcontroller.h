// The character-information page: chooses a page (a dialog category), asks
// the server for it, waits for the character-information storage to report
// it and builds the value objects and models the page binds to. It shows the
// server's errors, pages through deaths and kills and hands the page's
// buttons (store, blessings, item information, outfit preview, titles, skill
// wheel) to other features. The cyclopedia shows it as a tab; the social
// dialog embeds its own instance for another character.
#pragma once

#include "cyclopedia/characterinfostorage.h"
#include "game/skillswidgetentry.h"
#include "gamewindowbase/cyclopediadialogtab.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>
#include <set>

class QQmlEngine;
class QQuickItem;

namespace orvan::config {
class TClientOptions;
}
namespace orvan::game {
class TPremiumTimeStorage;
}
namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TAchievementInfoController;
class TMessageDialogController;
class TCharacterBaseQmlInfo;
class TAccountInfoQmlData;
class TCombatStatsQmlData;
class TItemSummaryModelSortFilterProxy;
class TOutfitMountSummonSkinsListDataModelSortFilterProxy;
class TStorePurchasesQmlData;
class TCharacterTitlesInfoQmlData;

// QML reads the data properties, and the page data shares a single change signal: one
// dataModelChanged makes QML read every property bound to it again, whichever list or object was
// rebuilt. The chosen category and the loading flag have signals of their own, so they can change
// without the data being read again.
class TCharacterInfoDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT
    Q_PROPERTY(EDialogCategory dialogCategory READ dialogCategory NOTIFY dialogCategoryChanged)
    Q_PROPERTY(bool dataIsLoading READ dataIsLoading NOTIFY dataIsLoadingChanged)
    Q_PROPERTY(QObject* characterBaseInfo READ characterBaseInfo NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterStatsFirstBlock READ characterStatsFirstBlock NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterStatsSecondBlock READ characterStatsSecondBlock NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterConcoctionsBlock READ characterConcoctionsBlock NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* accountInfos READ accountInfos NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* combatStats READ combatStats NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterDeaths READ characterDeaths NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterKills READ characterKills NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* achievementsController READ achievementsController CONSTANT)
    Q_PROPERTY(QObject* itemSummary READ itemSummary NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* outfitMountModel READ outfitMountModel NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* storePurchases READ storePurchases NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* titlesInfo READ titlesInfo NOTIFY dataModelChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY dataModelChanged)
    Q_PROPERTY(int numberOfPages READ numberOfPages NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> inspectPlayerList READ inspectPlayerList NOTIFY dataModelChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)

public:
    // These are the page numbers QML uses. The class keeps no member of this type: the current
    // page is held in m_CurrentPage as the storage's ECharacterInfoDataType, so dialogCategory()
    // and setDialogCategory() stand between the two enums. A new page needs a value in both.
    enum EDialogCategory {
        StatsMainMenu = 0,
        BattleMainMenu = 1,
        GeneralStats = 2,
        CombatStats = 3,
        Deaths = 4,
        Kills = 5,
        Achievements = 6,
        Items = 7,
        OutfitsMountsSummonSkins = 8,
        StorePurchases = 9,
        InspectCharacter = 10,
        Titles = 11
    };
    // Registers the enum with the meta-object system, which lets QML use the names. It must come
    // after the enum's definition.
    Q_ENUM(EDialogCategory)

    // Entries per page of every paged request.
    static constexpr std::uint32_t entriesPerPage = 23;

    // The options come in as a shared pointer, so this object holds them for as long as it needs
    // them, whatever the caller does with its own copy.
    TCharacterInfoDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                   std::shared_ptr<config::TClientOptions> pOptions, QObject* pParent = nullptr);
    // The body belongs in the source file: m_pErrorDialog is a unique_ptr to a class that is
    // merely declared in this header, and deleting it needs the complete class.
    ~TCharacterInfoDialogController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession) override;
    // The counterpart of restoreContext(): it returns the same type of context that
    // restoreContext() takes, so a change to what one writes has to be matched by what the other
    // reads.
    TCyclopediaDialogContext captureContext() const override;
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTime);

    // Gives the page in the storage's own enum, for native callers; QML gets the same choice
    // through dialogCategory().
    cyclopedia::ECharacterInfoDataType shownPage() const { return m_CurrentPage; }
    // The character the next shown page asks for; 0 is the player's own.
    std::uint32_t characterId() const { return m_CharacterId; }
    // Stores the id and does nothing else. No request goes out and no signal fires, so the call
    // has to come before the page is shown to have an effect on it.
    void setCharacterId(std::uint32_t characterId) { m_CharacterId = characterId; }
    EDialogCategory dialogCategory() const;
    bool dataIsLoading() const;
    // This getter, like the others that return a forward-declared class as QObject*, is defined in
    // the source file, because the conversion to the base class needs the complete type.
    QObject* characterBaseInfo() const;
    // The list is returned by value, which is cheap because QList shares its data until one copy
    // is changed. The entries are plain pointers, so a copy does not keep the row objects alive.
    QList<QObject*> characterStatsFirstBlock() const { return m_StatsFirstBlock; }
    QList<QObject*> characterStatsSecondBlock() const { return m_StatsSecondBlock; }
    QList<QObject*> characterConcoctionsBlock() const { return m_ConcoctionsBlock; }
    QObject* accountInfos() const;
    QObject* combatStats() const;
    QList<QObject*> characterDeaths() const { return m_Deaths; }
    QList<QObject*> characterKills() const { return m_Kills; }
    QObject* achievementsController() const;
    // Dereferences the pointer without a test, so m_pAchievements has to be set for as long as
    // this can be called. errorDialog() relies on m_pErrorDialog in the same way.
    TAchievementInfoController& achievements() const { return *m_pAchievements; }
    QObject* itemSummary() const;
    QObject* outfitMountModel() const;
    QObject* storePurchases() const;
    QObject* titlesInfo() const;
    int currentPage() const;
    int numberOfPages() const;
    QList<QObject*> inspectPlayerList() const { return m_InspectPlayerList; }
    bool clientSettingSmoothFiltering() const;
    TMessageDialogController& errorDialog() const { return *m_pErrorDialog; }

    // The parameter type is spelled out with its namespaces and class because the meta-object
    // system records type names as text and looks them up by that text.
    Q_INVOKABLE void setDialogCategory(orvan::gamewindow::TCharacterInfoDialogController::EDialogCategory Category);
    Q_INVOKABLE void openStoreWithXpBoostCategory();
    Q_INVOKABLE void openBlessingsDialog();
    Q_INVOKABLE void openItemInformation(int TypeID);
    Q_INVOKABLE void previousPaginatedPage();
    Q_INVOKABLE void nextPaginatedPage();
    Q_INVOKABLE void openOutfitDialog(int OutfitID, bool IsOutfit, bool IsMount, bool IsSummonSkin);
    Q_INVOKABLE void resetCharacterTitle();
    Q_INVOKABLE void showContextMenuForCharacterTitleID(uint CharacerTitleId);
    Q_INVOKABLE void openSkillWheelDialog();

public slots:
    // Shares its name with the slot without parameters that implements the tab interface. A
    // connection by function pointer therefore has to pick one of them, for example with
    // qOverload.
    void showDialogTab(orvan::cyclopedia::ECharacterInfoDataType Category);
    void showDialogTab() override;
    void onDialogTabHidden() override;
    // Throws std::invalid_argument "Invalid cyclopedia context type." for
    // another tab's context; only native callers reach it.
    void restoreContext(orvan::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;

signals:
    // The action leaves as a shared pointer, so each receiver that keeps a copy also keeps the
    // action alive.
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void dialogCategoryChanged();
    void dataIsLoadingChanged();
    void dataModelChanged();
    void errorLoadingCharacter();
    void noPermissionsToViewCharacter();
    void noPermissionsToInspectCharacter();

private slots:
    void onCharacterInfoUpdated(orvan::cyclopedia::ECharacterInfoDataType DataType);
    void onErrorReceived(orvan::cyclopedia::ECharacterInfoDataType DataType,
                         orvan::cyclopedia::ECharacterInfoErrorType Error);
    void onErrorMessageOkClicked();

private:
    using EPage = cyclopedia::ECharacterInfoDataType;

    // Returned by value: the caller's copy keeps the storage alive while it works with it, even if
    // the owner lets go in the meantime.
    std::shared_ptr<cyclopedia::TCharacterInfoStorage> storage() const;
    void requestPage(EPage page, std::int32_t pageNumber);
    void selectPage(EPage page, bool forced);
    void showPage(EPage page);
    // Takes a set, so a page named twice counts once and the order of naming has no effect.
    void clearPages(const std::set<EPage>& pages);
    void buildPage(EPage page);
    void buildBaseInformation();
    void buildGeneralStatistics();
    void buildAccountInformation();
    void buildCombatStatistics();
    void buildDeaths();
    void buildKills();
    void buildItemSummary();
    void buildOutfitsMountsSummonSkins();
    void buildStorePurchases();
    void buildInspectedCharacter();
    void buildCharacterTitles();
    // A new row of the skills rows, filled from the current statistics
    // unless told otherwise.
    game::TSkillsWidgetEntryData* makeRow(int type, game::TSkillsWidgetEntryData::ESeparatorType separator,
                                          bool filled = true);
    // The id is a single byte here, 0 to 255, which is narrower than the uint that QML passes to
    // showContextMenuForCharacterTitleID().
    void sendCharacterTitle(std::uint8_t titleId);
    // The new object becomes the member; the old one goes once the page has
    // let go of it.
    template <class T>
    void replace(QPointer<T>& member, T* pObject);

    std::shared_ptr<config::TClientOptions> m_pOptions;
    // Empty until a session is stored, so code that reaches through it has to allow for there
    // being none.
    std::shared_ptr<game::IGameSession> m_pSession;
    ::shared::TQtConnectionManager m_Connections;
    // Holds a valid page from the start, so shownPage() has an answer before anything was chosen.
    EPage m_CurrentPage = EPage::InspectCharacter;
    game::TSkillsWidgetEntryUpdater m_RowFormatter;
    // A shared_ptr remembers how to delete its object from the moment it is filled, so the forward
    // declaration is enough here, unlike for the unique_ptr below.
    std::shared_ptr<TAchievementInfoController> m_pAchievements;
    std::unique_ptr<TMessageDialogController> m_pErrorDialog;
    cyclopedia::ECharacterInfoErrorType m_LastError = cyclopedia::ECharacterInfoErrorType::NoError;
    std::uint32_t m_CharacterId = 0;

    // The QPointer members turn null by themselves when their object is deleted, whoever deletes
    // it. A getter can then return null, and the QML side must cope with that.
    QPointer<TCharacterBaseQmlInfo> m_pBaseInfo;
    // Unlike the QPointer members, these lists hold bare pointers that do not turn null. An object
    // has to leave its list before it is deleted, or QML could be handed a dangling pointer.
    QList<QObject*> m_StatsFirstBlock;
    QList<QObject*> m_StatsSecondBlock;
    QList<QObject*> m_ConcoctionsBlock;
    QPointer<TAccountInfoQmlData> m_pAccountInfos;
    QPointer<TCombatStatsQmlData> m_pCombatStats;
    QList<QObject*> m_Deaths;
    QList<QObject*> m_Kills;
    QPointer<TItemSummaryModelSortFilterProxy> m_pItemSummary;
    QPointer<TOutfitMountSummonSkinsListDataModelSortFilterProxy> m_pOutfitMountModel;
    QPointer<TStorePurchasesQmlData> m_pStorePurchases;
    QPointer<TCharacterTitlesInfoQmlData> m_pTitlesInfo;
    QList<QObject*> m_InspectPlayerList;
};

} // namespace orvan::gamewindow
