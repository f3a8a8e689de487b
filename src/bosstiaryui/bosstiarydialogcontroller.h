// The cyclopedia's bosstiary tab: every boss with the character's kills, its
// rarity and progress towards the three grades, eight to a page, filtered by
// rarity, progress and name; it tracks a boss and shows the podium notice.
#pragma once

#include "cyclopedia/bosstiarytypes.h"
#include "gamewindowbase/cyclopediadialogtab.h"
#include "shared/listmodel/simplevectorabstractlistmodel.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QString>

#include <cstdint>
#include <memory>

// Declared only, as this header handles these types through pointers; the source file includes
// what it needs.
class QQmlEngine;
class QQuickItem;

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

// Left incomplete here, though a unique_ptr to it is a member. The destructor must therefore be
// defined in the source file, where the full type is known.
class TMessageDialogController;

// The icon of a rarity, empty outside the three.
QString bossRaritySource(int rarity);
// The tooltip of a rarity with the boss points of its row.
QString bossRarityTooltip(int rarity, const bossbestiary::TBossGradeTable& bossPoints);

// Holds the rows of the current page, not the whole bosstiary, so a row number here is no position
// in the filtered list. Thresholds and points are kept once for the model and looked up by a row's
// rarity.
class TBossesModel : public ::shared::TSimpleVectorAbstractListModel<bossbestiary::TBosstiaryEntry>
{
    Q_OBJECT

public:
    enum ERole {
        // The numbers run on from Qt::UserRole (256): 257 here up to 265 for TrackedRole. QML goes
        // by the names in roleNames(), C++ by these values.
        BossRaceIdRole = Qt::UserRole + 1,
        NameRole,
        KillsRole,
        KillsForProwessRole,
        KillsForExpertiseRole,
        KillsForMasteryRole,
        BossRaritySourceRole,
        BossRarityTooltipRole,
        TrackedRole,
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;
    QVariant getItemData(const bossbestiary::TBosstiaryEntry& entry, int role) const override;

    // Each announces the roles that read it for every row.
    void setUnlockKills(const bossbestiary::TBossGradeTable& table);
    // Separate from the unlock kills because the two tables arrive by different signals and touch
    // different roles.
    void setBossPoints(const bossbestiary::TBossGradeTable& table);

private:
    // Starts with defined values, so rows read before the storage's table arrives don't show
    // random thresholds.
    bossbestiary::TBossGradeTable m_UnlockKills{};
    bossbestiary::TBossGradeTable m_BossPoints{};
};

// Filter properties have no copy here: getters and setters go to the session's storage. A write
// from QML doesn't emit filterChanged itself; the signal comes at the end of restoreContext, once
// the storage's news has led to a rebuild.
class TBosstiaryDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT
    Q_PROPERTY(int currentPage READ currentPage NOTIFY pagesChanged)
    Q_PROPERTY(int numberOfPages READ numberOfPages NOTIFY pagesChanged)
    Q_PROPERTY(QObject* bosses READ bosses CONSTANT)
    Q_PROPERTY(QString searchString READ searchString WRITE setSearchString NOTIFY filterChanged)
    Q_PROPERTY(bool showBaneBosses READ showBaneBosses WRITE setShowBaneBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showArchfoeBosses READ showArchfoeBosses WRITE setShowArchfoeBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showNemesisBosses READ showNemesisBosses WRITE setShowNemesisBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showNoKillBosses READ showNoKillBosses WRITE setShowNoKillBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showFewKillsBosses READ showFewKillsBosses WRITE setShowFewKillsBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showProwessBosses READ showProwessBosses WRITE setShowProwessBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showExpertiseBosses READ showExpertiseBosses WRITE setShowExpertiseBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showMasteryBosses READ showMasteryBosses WRITE setShowMasteryBosses NOTIFY filterChanged)
    Q_PROPERTY(QString baneTooltip READ baneTooltip CONSTANT)
    Q_PROPERTY(QString archfoeTooltip READ archfoeTooltip CONSTANT)
    Q_PROPERTY(QString nemesisTooltip READ nemesisTooltip CONSTANT)
    Q_PROPERTY(bool canTrackMoreBosses READ canTrackMoreBosses NOTIFY canTrackMoreBossesChanged)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/BosstiaryDialog.qml");

    // The engine and the parent item are passed on to the message dialog and not kept. The page
    // stays empty until a session is set.
    TBosstiaryDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TBosstiaryDialogController() override;

    // Can be called again with another session or with null; each call cuts the links to the
    // former one first.
    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession) override;
    TCyclopediaDialogContext captureContext() const override;

    int currentPage() const { return m_CurrentPage; }
    int numberOfPages() const;
    // The model is made once in the constructor and never replaced, which is what CONSTANT
    // promises QML. Paging changes its rows, not the pointer.
    QObject* bosses() const { return m_pModel.get(); }
    TBossesModel& bossesModel() const { return *m_pModel; }
    TMessageDialogController& messageDialog() const { return *m_pMessageDialog; }

    QString searchString() const;
    // The getters and setters for the eight boxes differ only in the field they name. A new box
    // needs a getter, a setter, a property and a place in both flag lists of the context.
    bool showBaneBosses() const { return flag(&bossbestiary::TBosstiaryFilter::showBaneBosses); }
    bool showArchfoeBosses() const { return flag(&bossbestiary::TBosstiaryFilter::showArchfoeBosses); }
    bool showNemesisBosses() const { return flag(&bossbestiary::TBosstiaryFilter::showNemesisBosses); }
    bool showNoKillBosses() const { return flag(&bossbestiary::TBosstiaryFilter::showNoKillBosses); }
    bool showFewKillsBosses() const { return flag(&bossbestiary::TBosstiaryFilter::showFewKillsBosses); }
    bool showProwessBosses() const { return flag(&bossbestiary::TBosstiaryFilter::showProwessBosses); }
    bool showExpertiseBosses() const { return flag(&bossbestiary::TBosstiaryFilter::showExpertiseBosses); }
    bool showMasteryBosses() const { return flag(&bossbestiary::TBosstiaryFilter::showMasteryBosses); }
    void setSearchString(const QString& text);
    void setShowBaneBosses(bool on) { setFlag(&bossbestiary::TBosstiaryFilter::showBaneBosses, on); }
    void setShowArchfoeBosses(bool on) { setFlag(&bossbestiary::TBosstiaryFilter::showArchfoeBosses, on); }
    void setShowNemesisBosses(bool on) { setFlag(&bossbestiary::TBosstiaryFilter::showNemesisBosses, on); }
    void setShowNoKillBosses(bool on) { setFlag(&bossbestiary::TBosstiaryFilter::showNoKillBosses, on); }
    void setShowFewKillsBosses(bool on) { setFlag(&bossbestiary::TBosstiaryFilter::showFewKillsBosses, on); }
    void setShowProwessBosses(bool on) { setFlag(&bossbestiary::TBosstiaryFilter::showProwessBosses, on); }
    void setShowExpertiseBosses(bool on) { setFlag(&bossbestiary::TBosstiaryFilter::showExpertiseBosses, on); }
    void setShowMasteryBosses(bool on) { setFlag(&bossbestiary::TBosstiaryFilter::showMasteryBosses, on); }
    // 0, 1 and 2 are the rarity numbers for bane, archfoe and nemesis, in the same order as the
    // words used for the tooltip.
    QString baneTooltip() const { return rarityTooltip(0); }
    QString archfoeTooltip() const { return rarityTooltip(1); }
    QString nemesisTooltip() const { return rarityTooltip(2); }
    bool canTrackMoreBosses() const;

    // The open-cyclopedia action for one boss: searches for its name with
    // every class shown. An unknown race leaves the filter as it is.
    void showBoss(cyclopedia::TMonsterRaceID raceId);

    Q_INVOKABLE void requestPreviousPage();
    Q_INVOKABLE void requestNextPage();
    Q_INVOKABLE void requestToggleBosstiaryTracking(int RaceID, bool ShouldTrack);

signals:
    // Covers the page number and the page count together, since a new filter can change both at
    // once.
    void pagesChanged();
    void filterChanged();
    void canTrackMoreBossesChanged();

public slots:
    // Takes the pointer by value and so keeps the action alive while its text is read. Actions of
    // other types are ignored.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void showDialogTab() override;
    // Empties more than the page: the storage's entries and filter are cleared too, so the next
    // showing has to ask for them again. A context worth keeping must be captured before this.
    void onDialogTabHidden() override;
    // Throws std::invalid_argument for another tab's context.
    void restoreContext(orvan::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;

private slots:
    void onBosstiaryEntriesChanged();
    void onUnlockKillRequirementsChanged();
    void onBossPointsGrantedChanged();

private:
    bool flag(bool bossbestiary::TBosstiaryFilter::*pFlag) const;
    // Does nothing without a storage, while flag() then reads false; a box switched on in that
    // state doesn't stay on.
    void setFlag(bool bossbestiary::TBosstiaryFilter::*pFlag, bool on);
    void changeFilter(const bossbestiary::TBosstiaryFilter& filter);
    QString rarityTooltip(int rarity) const;
    // Can move the page number back to 1 but emits nothing, so the caller has to emit pagesChanged
    // afterwards.
    void refreshPage();
    void rebuildKeepingContext();
    // Only stores the two numbers; the rows stay as they were until refreshPage runs.
    void setPage(int page, int bossesPerPage);

    std::unique_ptr<TMessageDialogController> m_pMessageDialog;
    // Shared, so the storage and handlers reached through it can be used as long as the controller
    // holds it. It may be null, and methods check it before each use.
    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    ::shared::TQtConnectionManager m_Connections;
    std::unique_ptr<TBossesModel> m_pModel;
    // Counts from 1 and must not be 0, as the offset of the first row is worked out from the
    // number minus one.
    std::uint16_t m_CurrentPage = 1;
    // Eight unless a restored context brings another size. It must not be 0, or a page could hold
    // no rows.
    std::uint8_t m_BossesPerPage = 8;
    // True only while restoreContext is at work. In that time entry signals and setGameSession
    // leave the rebuild to it.
    bool m_Restoring = false;
};

} // namespace orvan::gamewindow
