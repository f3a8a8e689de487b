// The wheel tab of the skill wheel dialog: the own or an inspected
// character's wheel, the points the player spends on its tiles, the named
// presets of whole wheels, the information panels and the summaries. The
// wheels themselves live in the session's skill wheel storage; every change
// is made on a copy of its current wheel and written back.
#pragma once

#include "gamewindowbase/dialogtabpage.h"
#include "qmlservices/orvanenums.h"
#include "shared/qtconnection/qtconnectionmanager.h"
#include "skillwheel/skillwheel.h"
#include "skillwheelui/skillwheelpagemodels.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Only pointers to these classes appear here, so a declaration is enough; code that calls into the
// engine or the item has to include the Qt headers itself.
class QQmlEngine;
class QQuickItem;

namespace orvan::game {
class IGameSession;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::skillwheel {
// Two namespaces share this name. Inside orvan, skillwheel:: finds this one with the storage, so
// the wheel type from the global namespace is written ::skillwheel::TSkillWheel with the leading
// colons. A std::shared_ptr can be declared over the incomplete class because its deleter is bound
// where the object is created.
class TSkillWheelStorage;
}

namespace orvan::gamewindow {

class TMessageDialogController;
class TSkillWheelPresetManagmentDialogController;

// QML reads the page through the properties and acts on it through the public slots. A binding is
// read again when the signal named in its property fires, so new state has to be announced by the
// right one: the tile lists follow dataChanged, while canBeIncreased follows initialDataChanged
// and keeps its old value in QML after a plain dataChanged.
class TSkillWheelPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(int totalSkillPoints READ totalSkillPoints NOTIFY initialDataChanged)
    Q_PROPERTY(int regularSkillPoints READ regularSkillPoints NOTIFY initialDataChanged)
    Q_PROPERTY(int specialSkillPoints READ specialSkillPoints NOTIFY initialDataChanged)
    Q_PROPERTY(int spentSkillPoints READ spentSkillPoints NOTIFY dataChanged)
    Q_PROPERTY(QString bonusPointItemNames READ bonusPointItemNames NOTIFY initialDataChanged)
    Q_PROPERTY(orvan::qmlcomponents::TOrvanEnumsQmlType::EVocation vocation READ vocation NOTIFY initialDataChanged)
    Q_PROPERTY(QList<QObject*> skillParameters READ skillParameters NOTIFY dataChanged)
    Q_PROPERTY(QList<QObject*> cornerParameters READ cornerParameters NOTIFY dataChanged)
    Q_PROPERTY(QObject* selectedTileInformation READ selectedTileInformation CONSTANT)
    Q_PROPERTY(QObject* hoveredTileInformation READ hoveredTileInformation CONSTANT)
    Q_PROPERTY(QObject* selectedLargePerkInformation READ selectedLargePerkInformation CONSTANT)
    Q_PROPERTY(QObject* hoveredLargePerkInformation READ hoveredLargePerkInformation CONSTANT)
    Q_PROPERTY(QObject* selectedVesselInformation READ selectedVesselInformation CONSTANT)
    Q_PROPERTY(QObject* hoveredVesselInformation READ hoveredVesselInformation CONSTANT)
    Q_PROPERTY(bool isWheelDirty READ isWheelDirty NOTIFY dataChanged)
    Q_PROPERTY(bool canBeDecreased READ canBeDecreased NOTIFY initialDataChanged)
    Q_PROPERTY(bool canBeIncreased READ canBeIncreased NOTIFY initialDataChanged)
    Q_PROPERTY(bool isLocalPlayer READ isLocalPlayer NOTIFY initialDataChanged)
    Q_PROPERTY(bool isPreview READ isPreview NOTIFY initialDataChanged)
    Q_PROPERTY(QString playerName READ playerName NOTIFY initialDataChanged)
    Q_PROPERTY(QObject* smallPerkSummaryModel READ smallPerkSummaryModel CONSTANT)
    Q_PROPERTY(QObject* largePerkSummaryModel READ largePerkSummaryModel CONSTANT)
    Q_PROPERTY(QObject* mediumPerkSummaryModel READ mediumPerkSummaryModel CONSTANT)
    Q_PROPERTY(QObject* vesselsSummaryModel READ vesselsSummaryModel CONSTANT)
    Q_PROPERTY(QObject* fullSummaryModel READ fullSummaryModel CONSTANT)
    Q_PROPERTY(bool showFullSummary READ showFullSummary NOTIFY summaryModeChanged)
    Q_PROPERTY(bool rendererSupportsGraphicEffects READ rendererSupportsGraphicEffects CONSTANT)
    Q_PROPERTY(QObject* presetsInfoModel READ presetsInfoModel CONSTANT)
    Q_PROPERTY(bool canManagePresets READ canManagePresets NOTIFY initialDataChanged)
    Q_PROPERTY(bool isPresetDirty READ isPresetDirty NOTIFY dataChanged)
    Q_PROPERTY(QString currentPresetName READ currentPresetName NOTIFY presetDataChanged)
    Q_PROPERTY(bool morePresetsPossible READ morePresetsPossible NOTIFY presetDataChanged)
    Q_PROPERTY(bool deletePresetsPossible READ deletePresetsPossible NOTIFY presetDataChanged)

public:
    // The questions the question dialog asks, stored in it as its purpose.
    enum EQuestion {
        // The numbering starts at 1, so 0 matches no question. The accept and discard slots take
        // no argument, so the stored purpose is what can tell them which question was answered.
        CloseWithoutSaving = 1,
        PresetsAdjusted = 2,
        SwitchPresetWithoutSaving = 3,
        DeletePreset = 4
    };

    static inline const QString defaultPresetName = QStringLiteral("Default-Preset");
    static constexpr int maximumPresets = 10;
    static constexpr int maximumPresetNameLength = 29;

    TSkillWheelPageController(QString plannerLinkPrefix, QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TSkillWheelPageController() override;

    // A call made from this class's constructor would run this version and not an override,
    // because the derived part does not exist yet at that time.
    virtual void setGameSession(std::shared_ptr<game::IGameSession> pSession);

    int totalSkillPoints() const;
    int regularSkillPoints() const;
    int specialSkillPoints() const;
    int spentSkillPoints() const;
    // Not declared as a property or a slot, so C++ can call it but QML cannot read it.
    int availableSkillPoints() const;
    QString bonusPointItemNames() const;
    qmlcomponents::TOrvanEnumsQmlType::EVocation vocation() const;
    // The returned list is a cheap, implicitly shared copy, but its pointers name the same objects
    // the page holds. The tile and corner description types have CONSTANT properties, so QML takes
    // new values from them only when dataChanged makes it read the list again.
    QList<QObject*> skillParameters() const { return m_TileParameters; }
    QList<QObject*> cornerParameters() const { return m_CornerParameters; }
    // The property is CONSTANT, so QML may keep the first pointer it gets: the object must not be
    // replaced later. Its values change in place and are announced by the object's own changed
    // signal.
    QObject* selectedTileInformation() const { return m_pSelectedTileInformation; }
    QObject* hoveredTileInformation() const { return m_pHoveredTileInformation; }
    QObject* selectedLargePerkInformation() const { return m_pSelectedLargePerkInformation; }
    QObject* hoveredLargePerkInformation() const { return m_pHoveredLargePerkInformation; }
    QObject* selectedVesselInformation() const { return m_pSelectedVesselInformation; }
    QObject* hoveredVesselInformation() const { return m_pHoveredVesselInformation; }
    bool isWheelDirty() const;
    // A permission for the page as a whole. The tile panels have properties of the same names,
    // which are computed for one tile with canDecreaseTile and canIncreaseTile.
    bool canBeDecreased() const;
    bool canBeIncreased() const;
    bool isLocalPlayer() const;
    // Derived from the total instead of being stored: 0 points give a preview, 1 point does not.
    // Both properties therefore share initialDataChanged.
    bool isPreview() const { return totalSkillPoints() == 0; }
    QString playerName() const;
    QObject* smallPerkSummaryModel() const { return m_pSmallPerkSummary; }
    QObject* largePerkSummaryModel() const { return m_pLargePerkSummary; }
    QObject* mediumPerkSummaryModel() const { return m_pMediumPerkSummary; }
    QObject* vesselsSummaryModel() const { return m_pVesselsSummary; }
    QObject* fullSummaryModel() const { return m_pFullSummary; }
    bool showFullSummary() const { return m_bShowFullSummary; }
    // Read by QML as a CONSTANT, so an answer that changed while the page is open would go
    // unnoticed.
    bool rendererSupportsGraphicEffects() const;
    QObject* presetsInfoModel() const { return m_pPresetsModel; }
    bool canManagePresets() const;
    // Separate from isWheelDirty, though dataChanged announces both.
    bool isPresetDirty() const;
    QString currentPresetName() const { return m_CurrentPresetName; }
    bool morePresetsPossible() const;
    bool deletePresetsPossible() const;

    // Returns shared ownership, so the storage outlives the page for as long as a caller keeps the
    // result. The pointer starts out null.
    std::shared_ptr<skillwheel::TSkillWheelStorage> storage() const { return m_pStorage; }
    TMessageDialogController* questionDialog() const { return m_pQuestionDialog; }
    TMessageDialogController* exportDialog() const { return m_pExportDialog; }
    TSkillWheelPresetManagmentDialogController* presetDialog() const { return m_pPresetDialog; }
    TPresetInfoModel* presets() const { return m_pPresetsModel; }
    const TPerkInfoModel& summary(int which) const;
    // Set by the dialog when it switches from the gem atelier back to this
    // tab: the wheel being edited is not re-synchronised then.
    void setSkipNextRefresh(bool skip) { m_bSkipNextRefresh = skip; }
    // Reading leaves the flag set; it has to be lowered separately once the skipped refresh is
    // over.
    bool skipNextRefresh() const { return m_bSkipNextRefresh; }
    // 1,000 for Control and Shift, 100 for Control, 10 for Shift, else 1.
    static int stepSizeForModifiers(int modifiers);

signals:
    // The action is shared, so a receiver can keep it after the emit has returned.
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pAction);
    // Covers what follows from the points on the wheel: the spent points, the tile and corner
    // lists and both dirty flags.
    void dataChanged();
    // Covers what holds for the whole wheel view: the point totals, the vocation, the player and
    // what may be edited or managed.
    void initialDataChanged();
    // Covers the current name and the two limits on adding and deleting. isPresetDirty and
    // canManagePresets belong to the preset controls too but are announced by dataChanged and
    // initialDataChanged.
    void presetDataChanged();
    void summaryModeChanged();
    void closeConfirmed();
    void preapareToSkipNextOpenForOwnPlayer();
    // The optional lets the request go out without a particular gem; 0 would be an ordinary value
    // and not a sign for none.
    void requestShowGemAtelier(std::optional<int> GemId);

public slots:
    void showDialogTab() override;
    void onDialogTabHidden() override;

    void requestClose();
    void requestSaveCurrentPreset();
    void onGridTileRightClicked(int Tile, int Modifiers);
    // Tile is a QML identifier. tileIndexForQmlTile accepts 0 to 35 and throws for others, for
    // example 36, which is the id a tile description has before one is assigned.
    void fillSkill(int Tile);
    void addToSkill(int Tile, int Modifiers);
    void clearSkill(int Tile);
    void removeFromSkill(int Tile, int Modifiers);
    void changedGem(int Quarter);
    void onGridTileSelected(int Tile);
    void onGridTileHovered(int Tile);
    void onLargePerkSelected(int Quarter);
    void onLargePerkHovered(int Quarter);
    void onVesselSelected(int Quarter);
    void onVesselHovered(int Quarter);
    void restSkillGrid();
    void requestCopyExportCodeToClipboard();
    void requestCopyExportCodeOrUrlToClipboardClicked(int ButtonIdentifier, bool CheckBoxIsChecked);
    void selectPresetByName(const QString& PresetName, bool IgnoreChanges);
    void requestDeletePresetClicked();
    void requestRenamePresetClicked();
    void requestNewPresetClicked();
    void requestImportPresetClicked();
    void requestExportPresetClicked();
    void setShowFullSummary(bool Show);
    void useServerSkillWheelAsCurrent();
    void clearSelection();
    void clearData();
    void onNewPresetName(const QString& PresetName);

private slots:
    // QML does not see private slots, so this one is reached through a signal connection or from
    // within the class.
    void onMessageDialogAcceptClicked();
    void onMessageDialogDiscardClicked();
    void updatePresetsInfoModelIfNeeded();
    // Neither this slot nor the discarding one below takes a preset name, so the target of the
    // swap has to be held by the page before either runs.
    void savePresetChangesThanSwapPreset();
    void discardPresetChangesThanSwapPreset();

private:
    using TWheel = ::skillwheel::TSkillWheel;

    // An empty result stands for having no wheel and must be tested before use. Otherwise the
    // caller gets its own copy, and changing that has no effect on the storage until it is passed
    // to writeWheel.
    std::optional<TWheel> currentWheel() const;
    void writeWheel(const TWheel& wheel);
    // A point slot's body: the tile converted, the change allowed by the edit
    // mode and the tile, the delta applied and written back when valid.
    void changeTile(const char* what, int qmlTile, bool increase, const std::function<int(const TWheel&, int)>& delta);
    // Fills an information object from the current wheel, or clears it
    // without a wheel or index, or when filling fails.
    template <class TInformation, class TUpdate>
    void refreshInformation(TInformation& information, const std::optional<int>& index, int count, const char* what,
                            TUpdate&& update);
    void updateFromStorage();
    void updateWheelParameters();
    void updateInformation();
    // One helper serves both panels of its kind: the caller pairs the object with its index, such
    // as m_pHoveredTileInformation with m_HoveredTile. Mixing the pairs would show the hovered
    // tile in the selected panel.
    void updateTileInformation(TTileInformation& information, const std::optional<int>& tile);
    void updateLargePerkInformation(TLargePerkInformation& information, const std::optional<int>& domain);
    void updateVesselInformation(TVesselInformation& information, const std::optional<int>& domain);
    void resetTileAndLargePerkSelection();
    // The vessel panel needs this list to name a gem, since a gem on the wheel yields a quality
    // but no name; quality and vocation together pick the entry.
    std::vector<TGemObjectType> gemTypes() const;

    void updateSmallPerkSummary();
    void updateLargePerkSummary();
    void updateMediumPerkSummary();
    void updateVesselsSummary();
    void updateFullSummary();

    void synchronizePresets();
    void validatePresets();
    void selectPresetMatchingWheel();
    void createDefaultPreset();
    void saveWheel();
    void setCurrentPresetName(const QString& name);
    void showPresetsAdjustedInfo();
    void askQuestion(EQuestion question, const QString& caption, const QString& message, bool yesNo);

    QString m_PlannerLinkPrefix;
    ::shared::TQtConnectionManager m_Connections;
    TMessageDialogController* m_pQuestionDialog = nullptr;
    TMessageDialogController* m_pExportDialog = nullptr;
    TSkillWheelPresetManagmentDialogController* m_pPresetDialog = nullptr;
    // Members are destroyed in reverse order, so what is still held at the end goes in the order
    // storage, session, connection manager.
    std::shared_ptr<game::IGameSession> m_pSession;
    std::shared_ptr<skillwheel::TSkillWheelStorage> m_pStorage;
    bool m_bSkipNextRefresh = false;
    bool m_bShowFullSummary = false;
    // A list of plain pointers frees nothing when it is cleared; the objects need a parent or an
    // explicit deletion.
    QList<QObject*> m_TileParameters;
    QList<QObject*> m_CornerParameters;
    // Optional because 0 is a real tile: an empty value means no selection, while 0 means the
    // first tile.
    std::optional<int> m_SelectedTile;
    std::optional<int> m_HoveredTile;
    // Holds a domain from 0 to 3, not a tile index, although the type is the same.
    std::optional<int> m_SelectedLargePerk;
    std::optional<int> m_HoveredLargePerk;
    std::optional<int> m_SelectedVessel;
    std::optional<int> m_HoveredVessel;
    // The selected and the hovered panel are separate objects, so moving the mouse does not
    // overwrite the details of the selection.
    TTileInformation* m_pSelectedTileInformation = nullptr;
    TTileInformation* m_pHoveredTileInformation = nullptr;
    TLargePerkInformation* m_pSelectedLargePerkInformation = nullptr;
    TLargePerkInformation* m_pHoveredLargePerkInformation = nullptr;
    TVesselInformation* m_pSelectedVesselInformation = nullptr;
    TVesselInformation* m_pHoveredVesselInformation = nullptr;
    TPerkInfoModel* m_pSmallPerkSummary = nullptr;
    TPerkInfoModel* m_pLargePerkSummary = nullptr;
    TPerkInfoModel* m_pMediumPerkSummary = nullptr;
    TPerkInfoModel* m_pVesselsSummary = nullptr;
    TPerkInfoModel* m_pFullSummary = nullptr;
    TPresetInfoModel* m_pPresetsModel = nullptr;
    // QML reads this through currentPresetName, so an assignment has to be followed by
    // presetDataChanged.
    QString m_CurrentPresetName;
    // A full wheel held by value, so later edits to the current wheel leave it as it was and the
    // two can be compared. Empty means there is nothing to compare with.
    std::optional<TWheel> m_PresetSnapshot;
    QString m_PendingPresetName;
};

} // namespace orvan::gamewindow

// Lets the optional travel in a QVariant, as a signal argument such as GemId may need. The macro
// has to stand outside the namespaces, and a second declaration for the same type in one source
// file would not compile.
Q_DECLARE_METATYPE(std::optional<int>)
