// The simple option pages: each property mirrors one client option, some
// converted (inverted flags, percentages, list positions). Pages do not clamp:
// what QML writes is stored as it is.
#pragma once

#include "config/clientoption.h"
#include "config/optionpagebase.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace orvan::config {

// The action bars, their buttons' decorations, and nine marks that ask for a
// bar's assignments to be cleared on apply.
class TActionBarsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool showBottomActionBar1 MEMBER m_ShowBottomActionBar1 NOTIFY changed)
    Q_PROPERTY(bool showBottomActionBar2 MEMBER m_ShowBottomActionBar2 NOTIFY changed)
    Q_PROPERTY(bool showBottomActionBar3 MEMBER m_ShowBottomActionBar3 NOTIFY changed)
    Q_PROPERTY(bool showBottomActionBars MEMBER m_ShowBottomActionBars NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBar1 MEMBER m_ShowLeftActionBar1 NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBar2 MEMBER m_ShowLeftActionBar2 NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBar3 MEMBER m_ShowLeftActionBar3 NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBars MEMBER m_ShowLeftActionBars NOTIFY changed)
    Q_PROPERTY(bool showRightActionBar1 MEMBER m_ShowRightActionBar1 NOTIFY changed)
    Q_PROPERTY(bool showRightActionBar2 MEMBER m_ShowRightActionBar2 NOTIFY changed)
    Q_PROPERTY(bool showRightActionBar3 MEMBER m_ShowRightActionBar3 NOTIFY changed)
    Q_PROPERTY(bool showRightActionBars MEMBER m_ShowRightActionBars NOTIFY changed)
    Q_PROPERTY(bool showHotkey MEMBER m_ShowHotkey NOTIFY changed)
    Q_PROPERTY(bool showAmount MEMBER m_ShowAmount NOTIFY changed)
    Q_PROPERTY(bool showSpellParameters MEMBER m_ShowSpellParameters NOTIFY changed)
    Q_PROPERTY(bool showCooldown MEMBER m_ShowCooldown NOTIFY changed)
    Q_PROPERTY(bool showCooldownNumber MEMBER m_ShowCooldownNumber NOTIFY changed)
    Q_PROPERTY(bool allowTooltip MEMBER m_AllowTooltip NOTIFY changed)
    Q_PROPERTY(bool clearBottomActionBar1 READ clearBottomActionBar1 NOTIFY changed)
    Q_PROPERTY(bool clearBottomActionBar2 READ clearBottomActionBar2 NOTIFY changed)
    Q_PROPERTY(bool clearBottomActionBar3 READ clearBottomActionBar3 NOTIFY changed)
    Q_PROPERTY(bool clearLeftActionBar1 READ clearLeftActionBar1 NOTIFY changed)
    Q_PROPERTY(bool clearLeftActionBar2 READ clearLeftActionBar2 NOTIFY changed)
    Q_PROPERTY(bool clearLeftActionBar3 READ clearLeftActionBar3 NOTIFY changed)
    Q_PROPERTY(bool clearRightActionBar1 READ clearRightActionBar1 NOTIFY changed)
    Q_PROPERTY(bool clearRightActionBar2 READ clearRightActionBar2 NOTIFY changed)
    Q_PROPERTY(bool clearRightActionBar3 READ clearRightActionBar3 NOTIFY changed)

public:
    // The show options of the nine bars, in the order of the clear marks.
    static constexpr std::array<EClientOption, 9> barShowOptions{
        actionBarShowBottom1, actionBarShowBottom2, actionBarShowBottom3, actionBarShowLeft1, actionBarShowLeft2,
        actionBarShowLeft3,   actionBarShowRight1,  actionBarShowRight2,  actionBarShowRight3};

    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    // Load has to run before the page is shown or stored. Until then the fields hold the
    // initialisers further down, and a store at that point would write those over the options the
    // user had set.
    void loadFromClientOptions(TClientOptions& options) override;
    // Clear marks are not options themselves. Code that applies the page gets them separately from
    // barsMarkedForClearing and withdraws them with resetClearMarks.
    void storeToClientOptions(TClientOptions& options) override;

    // The index is the only link between a mark and its bar: 0 to 2 are bottom, 3 to 5 left, 6 to
    // 8 right, as in barShowOptions. Mark 4, for instance, is left bar 2 and goes with
    // actionBarShowLeft2. These getters, the slots below and that array must keep the same order,
    // or the assignments of the wrong bar get cleared.
    bool clearBottomActionBar1() const { return m_ClearMarks[0]; }
    bool clearBottomActionBar2() const { return m_ClearMarks[1]; }
    bool clearBottomActionBar3() const { return m_ClearMarks[2]; }
    bool clearLeftActionBar1() const { return m_ClearMarks[3]; }
    bool clearLeftActionBar2() const { return m_ClearMarks[4]; }
    bool clearLeftActionBar3() const { return m_ClearMarks[5]; }
    bool clearRightActionBar1() const { return m_ClearMarks[6]; }
    bool clearRightActionBar2() const { return m_ClearMarks[7]; }
    bool clearRightActionBar3() const { return m_ClearMarks[8]; }

    // The show options of the bars marked for clearing, in mark order.
    std::vector<EClientOption> barsMarkedForClearing() const;
    // Withdraws every mark and emits changed once.
    void resetClearMarks();

public slots:
    // The clear properties have no WRITE accessor, so QML cannot assign them and changes a mark
    // through these slots instead. Each slot passes the index that the getter of the same bar
    // reads.
    void onClearBottomActionBar1Clicked() { toggleClearMark(0); }
    void onClearBottomActionBar2Clicked() { toggleClearMark(1); }
    void onClearBottomActionBar3Clicked() { toggleClearMark(2); }
    void onClearLeftActionBar1Clicked() { toggleClearMark(3); }
    void onClearLeftActionBar2Clicked() { toggleClearMark(4); }
    void onClearLeftActionBar3Clicked() { toggleClearMark(5); }
    void onClearRightActionBar1Clicked() { toggleClearMark(6); }
    void onClearRightActionBar2Clicked() { toggleClearMark(7); }
    void onClearRightActionBar3Clicked() { toggleClearMark(8); }

signals:
    // All properties of the page share this one signal. An emission therefore makes QML read every
    // bound property again, not just the one that differs, which is why several changes made
    // together are better announced once.
    void changed();

private:
    // The argument is the enclosing class. A page made by copying another one needs its own name
    // here.
    ORVAN_OPTION_PAGE_BOOL_ROWS(TActionBarsQMLOptionsPage)
    void toggleClearMark(std::size_t mark);

    // Of the nine single bars just this one starts visible, while the three group flags, such as
    // m_ShowBottomActionBars, all start true. Group and single flags are separate fields, and
    // writing one through its property leaves the others as they are.
    bool m_ShowBottomActionBar1 = true;
    bool m_ShowBottomActionBar2 = false;
    bool m_ShowBottomActionBar3 = false;
    bool m_ShowBottomActionBars = true;
    bool m_ShowLeftActionBar1 = false;
    bool m_ShowLeftActionBar2 = false;
    bool m_ShowLeftActionBar3 = false;
    bool m_ShowLeftActionBars = true;
    bool m_ShowRightActionBar1 = false;
    bool m_ShowRightActionBar2 = false;
    bool m_ShowRightActionBar3 = false;
    bool m_ShowRightActionBars = true;
    // The three lock flags have no Q_PROPERTY, so QML can neither read nor change them through
    // this page.
    bool m_BottomLocked = false;
    bool m_LeftLocked = false;
    bool m_RightLocked = false;
    // The decoration flags are independent too: m_ShowCooldownNumber keeps its value when
    // m_ShowCooldown is switched off, so the earlier choice is back when it is switched on again.
    bool m_ShowHotkey = true;
    bool m_ShowAmount = true;
    bool m_ShowSpellParameters = true;
    bool m_ShowCooldown = true;
    bool m_ShowCooldownNumber = true;
    bool m_AllowTooltip = true;
    // The empty braces set all nine marks to false. Without them the array would start with
    // indeterminate values and bars could be cleared that nobody had marked. The size must stay
    // equal to that of barShowOptions, since an index is valid for both or for neither.
    std::array<bool, 9> m_ClearMarks{};
};

// Every property of this page is a plain MEMBER. Qt generates the write: it compares the new value
// with the field, assigns it on a difference and then emits changed, so writing the same value
// again is silent. There is no setter in which a rule between two flags could be kept.
class TConsoleQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool showInfoMessages MEMBER m_ShowInfoMessages NOTIFY changed)
    Q_PROPERTY(bool showEventMessages MEMBER m_ShowEventMessages NOTIFY changed)
    Q_PROPERTY(bool showStatusMessages MEMBER m_ShowStatusMessages NOTIFY changed)
    Q_PROPERTY(bool showStatusMessagesOfOthers MEMBER m_ShowStatusMessagesOfOthers NOTIFY changed)
    Q_PROPERTY(bool showTimestamps MEMBER m_ShowTimestamps NOTIFY changed)
    Q_PROPERTY(bool showTimestampsSeconds MEMBER m_ShowTimestampsSeconds NOTIFY changed)
    Q_PROPERTY(bool showLevels MEMBER m_ShowLevels NOTIFY changed)
    Q_PROPERTY(bool openNewPrivateMessagesInNewTab MEMBER m_OpenNewPrivateMessagesInNewTab NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    // A write from QML reaches only the field of the page. The options take the value when this is
    // called, so a page that is dropped without a store leaves them as they were.
    void storeToClientOptions(TClientOptions& options) override;

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TConsoleQMLOptionsPage)
    bool m_ShowInfoMessages = true;
    bool m_ShowEventMessages = true;
    bool m_ShowStatusMessages = true;
    bool m_ShowStatusMessagesOfOthers = true;
    bool m_ShowTimestamps = true;
    // This does not follow m_ShowTimestamps. Seconds can be true while timestamps are off, and
    // whoever formats a message has to look at both.
    bool m_ShowTimestampsSeconds = false;
    bool m_ShowLevels = true;
    bool m_OpenNewPrivateMessagesInNewTab = false;
};

// Flags go straight to their fields here, but the loot style needs accessors: QML works with an
// unsigned position in a list, while the page keeps a signed style value.
class TInterfaceQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool highlightMouseTarget MEMBER m_HighlightMouseTarget NOTIFY changed)
    Q_PROPERTY(bool systemCursor MEMBER m_SystemCursor NOTIFY changed)
    Q_PROPERTY(bool animatedMouseCursor MEMBER m_AnimatedMouseCursor NOTIFY changed)
    Q_PROPERTY(bool bigMouseCursor MEMBER m_BigMouseCursor NOTIFY changed)
    Q_PROPERTY(bool showCooldownBar MEMBER m_ShowCooldownBar NOTIFY changed)
    Q_PROPERTY(bool showLinkCopyWarning MEMBER m_ShowLinkCopyWarning NOTIFY changed)
    Q_PROPERTY(uint colorizeLootStyleIndex READ colorizeLootStyleIndex WRITE setColorizeLootStyleIndex NOTIFY changed)
    Q_PROPERTY(QStringList colorizeLootStyleListModel READ colorizeLootStyleListModel NOTIFY changed)
    Q_PROPERTY(bool showExpireInInventory MEMBER m_ShowExpireInInventory NOTIFY changed)
    Q_PROPERTY(bool showExpireInContainers MEMBER m_ShowExpireInContainers NOTIFY changed)
    Q_PROPERTY(bool showExpireWhenUnused MEMBER m_ShowExpireWhenUnused NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

    // The position has a meaning only together with colorizeLootStyleListModel. Reordering or
    // shortening that list changes which style an index selects, so the list and both index
    // accessors have to be changed together.
    uint colorizeLootStyleIndex() const;
    void setColorizeLootStyleIndex(uint index);
    // The list is announced through changed rather than being CONSTANT, so QML fetches it again
    // after each emission, even if just a flag of the page was switched.
    QStringList colorizeLootStyleListModel() const;

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TInterfaceQMLOptionsPage)
    bool m_HighlightMouseTarget = true;
    bool m_SystemCursor = false;
    bool m_AnimatedMouseCursor = true;
    bool m_BigMouseCursor = false;
    bool m_ShowCooldownBar = true;
    bool m_ShowLinkCopyWarning = true;
    // Holds the style value and not the unsigned index that QML sees. It is signed, so a
    // conversion to uint has to consider negative values, which would wrap to very large
    // positions.
    qint32 m_ColorizeLootStyle = 0;
    bool m_ShowExpireInInventory = true;
    bool m_ShowExpireInContainers = true;
    bool m_ShowExpireWhenUnused = true;
};

// All sixteen flags are written directly by QML. The frame and the highlight of the target also
// have a common setter, for a control that chooses both in one step.
class TGameWindowQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool showTextualEffects MEMBER m_ShowTextualEffects NOTIFY changed)
    Q_PROPERTY(bool showMessages MEMBER m_ShowMessages NOTIFY changed)
    Q_PROPERTY(bool showPrivateMessages MEMBER m_ShowPrivateMessages NOTIFY changed)
    Q_PROPERTY(bool showBoostedCreatureMessages MEMBER m_ShowBoostedCreatureMessages NOTIFY changed)
    Q_PROPERTY(bool showOfflineTrainingMessages MEMBER m_ShowOfflineTrainingMessages NOTIFY changed)
    Q_PROPERTY(bool showStoreMessages MEMBER m_ShowStoreMessages NOTIFY changed)
    Q_PROPERTY(bool showPotionMessages MEMBER m_ShowPotionMessages NOTIFY changed)
    Q_PROPERTY(bool showHotkeyUsageMessages MEMBER m_ShowHotkeyUsageMessages NOTIFY changed)
    Q_PROPERTY(bool showLootMessages MEMBER m_ShowLootMessages NOTIFY changed)
    Q_PROPERTY(bool showLootHighlighting MEMBER m_ShowLootHighlighting NOTIFY changed)
    Q_PROPERTY(bool showOwnSpells MEMBER m_ShowOwnSpells NOTIFY changed)
    Q_PROPERTY(bool showOthersSpells MEMBER m_ShowOthersSpells NOTIFY changed)
    Q_PROPERTY(bool showFrames MEMBER m_ShowFrames NOTIFY changed)
    Q_PROPERTY(bool showFramesPvp MEMBER m_ShowFramesPvp NOTIFY changed)
    Q_PROPERTY(bool showTargetFrame MEMBER m_ShowTargetFrame NOTIFY changed)
    Q_PROPERTY(bool showTargetHighlight MEMBER m_ShowTargetHighlight NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

    // Sets both target flags with at most one changed.
    Q_INVOKABLE void setShowTargetFrameHighlight(bool ShowFrame, bool ShowHighlight);

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TGameWindowQMLOptionsPage)
    bool m_ShowTextualEffects = true;
    bool m_ShowMessages = true;
    bool m_ShowPrivateMessages = true;
    bool m_ShowBoostedCreatureMessages = true;
    bool m_ShowOfflineTrainingMessages = true;
    bool m_ShowStoreMessages = true;
    bool m_ShowPotionMessages = true;
    bool m_ShowHotkeyUsageMessages = true;
    bool m_ShowLootMessages = true;
    bool m_ShowLootHighlighting = true;
    bool m_ShowOwnSpells = true;
    bool m_ShowOthersSpells = true;
    bool m_ShowFrames = true;
    bool m_ShowFramesPvp = true;
    // Writing this and m_ShowTargetHighlight as two properties can emit changed twice, and a
    // handler of the first emission would see one new and one old value. Going from true and true
    // to false and false would pass through false and true. setShowTargetFrameHighlight avoids
    // that state in between.
    bool m_ShowTargetFrame = true;
    bool m_ShowTargetHighlight = true;
};

// Besides flags this page holds numbers for the arcs. They are MEMBER properties as well, so no
// setter stands between QML and the field: a range has to be kept by the control that writes the
// value or by the code that uses it.
class THudQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool playerHudEnabled MEMBER m_PlayerHudEnabled NOTIFY changed)
    Q_PROPERTY(bool playerHudShowBars MEMBER m_PlayerHudShowBars NOTIFY changed)
    Q_PROPERTY(bool playerHudShowArcs MEMBER m_PlayerHudShowArcs NOTIFY changed)
    Q_PROPERTY(double playerHudArcOpacity MEMBER m_PlayerHudArcOpacity NOTIFY changed)
    Q_PROPERTY(double playerHudArcDistance MEMBER m_PlayerHudArcDistance NOTIFY changed)
    Q_PROPERTY(double playerHudArcHeight MEMBER m_PlayerHudArcHeight NOTIFY changed)
    Q_PROPERTY(uint playerHudArcWidth MEMBER m_PlayerHudArcWidth NOTIFY changed)
    Q_PROPERTY(bool playerShowName MEMBER m_PlayerShowName NOTIFY changed)
    Q_PROPERTY(bool playerShowHealth MEMBER m_PlayerShowHealth NOTIFY changed)
    Q_PROPERTY(bool playerShowMana MEMBER m_PlayerShowMana NOTIFY changed)
    Q_PROPERTY(bool playerShowMarks MEMBER m_PlayerShowMarks NOTIFY changed)
    Q_PROPERTY(bool creatureHudEnabled MEMBER m_CreatureHudEnabled NOTIFY changed)
    Q_PROPERTY(bool creatureShowName MEMBER m_CreatureShowName NOTIFY changed)
    Q_PROPERTY(bool creatureShowHealth MEMBER m_CreatureShowHealth NOTIFY changed)
    Q_PROPERTY(bool creatureShowMarks MEMBER m_CreatureShowMarks NOTIFY changed)
    Q_PROPERTY(bool creatureNpcShowIcon MEMBER m_CreatureNpcShowIcon NOTIFY changed)
    Q_PROPERTY(bool statusBarEnabled MEMBER m_StatusBarEnabled NOTIFY changed)
    Q_PROPERTY(bool statusPanelEnabled MEMBER m_StatusPanelEnabled NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(THudQMLOptionsPage)
    bool m_PlayerHudEnabled = true;
    bool m_PlayerHudShowBars = true;
    bool m_PlayerHudShowArcs = true;
    // The four arc numbers are starting values until the options are loaded. The width is a uint,
    // while opacity, distance and height are doubles and can hold fractions.
    double m_PlayerHudArcOpacity = 1.0;
    double m_PlayerHudArcDistance = 0.0;
    double m_PlayerHudArcHeight = 0.0;
    uint m_PlayerHudArcWidth = 0;
    bool m_PlayerShowName = true;
    bool m_PlayerShowHealth = true;
    bool m_PlayerShowMana = true;
    bool m_PlayerShowMarks = true;
    // Switching the creature display off does not reset the creature flags below. They keep the
    // choice for the time it is switched on again.
    bool m_CreatureHudEnabled = true;
    bool m_CreatureShowName = true;
    bool m_CreatureShowHealth = true;
    bool m_CreatureShowMarks = true;
    bool m_CreatureNpcShowIcon = true;
    bool m_StatusBarEnabled = true;
    // Separate from m_StatusBarEnabled: nothing in the page makes the two exclude each other, so
    // both can be shown or both hidden.
    bool m_StatusPanelEnabled = false;
};

// Five independent flags without conversion. The two confirmation questions start switched on and
// the three connection and login flags start switched off, which is the state of a page that has
// not been loaded.
class TMiscQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool askBeforeBuyingStoreProducts MEMBER m_AskBeforeBuyingStoreProducts NOTIFY changed)
    Q_PROPERTY(bool askBeforeStowContainerContent MEMBER m_AskBeforeStowContainerContent NOTIFY changed)
    Q_PROPERTY(bool stayLoggedInByDefault MEMBER m_StayLoggedInByDefault NOTIFY changed)
    Q_PROPERTY(bool optimizeConnectionStability MEMBER m_OptimizeConnectionStability NOTIFY changed)
    Q_PROPERTY(bool quickLogin MEMBER m_QuickLogin NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TMiscQMLOptionsPage)
    bool m_AskBeforeBuyingStoreProducts = true;
    bool m_AskBeforeStowContainerContent = true;
    bool m_StayLoggedInByDefault = false;
    bool m_OptimizeConnectionStability = false;
    bool m_QuickLogin = false;
};

// Two flags are passed through, and the auto chase flag is shown to QML inverted: the control says
// off where the field says enabled.
class TGameplayQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool allowAllToInspectPlayer MEMBER m_AllowAllToInspectPlayer NOTIFY changed)
    Q_PROPERTY(bool autoChaseOff READ autoChaseOff WRITE setAutoChaseOff NOTIFY changed)
    Q_PROPERTY(bool quickLootAllCorpsesOnCoordinate MEMBER m_QuickLootAllCorpsesOnCoordinate NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

    // For C++ callers. QML reads the field directly through MEMBER, so logic added here would not
    // show in the dialog.
    bool allowAllToInspectPlayer() const { return m_AllowAllToInspectPlayer; }
    // With the initial m_AutoChaseEnabled of true this returns false, so the off control starts
    // unselected. The inversion must happen exactly once in each direction.
    bool autoChaseOff() const { return !m_AutoChaseEnabled; }
    // Has to keep the opposite of its argument: after setAutoChaseOff(true) the field must be
    // false for autoChaseOff to return what was written. Load and store work with the field, which
    // has the enabled sense.
    void setAutoChaseOff(bool off);

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TGameplayQMLOptionsPage)
    bool m_AllowAllToInspectPlayer = false;
    bool m_AutoChaseEnabled = true;
    bool m_QuickLootAllCorpsesOnCoordinate = false;
};

// The page serves two readers: QML, which sees list positions and an inverted limit flag, and the
// dialog, which needs the values behind them to find out what differs from the stored options.
class TGraphicsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool borderlessWindow READ borderlessWindow MEMBER m_BorderlessWindow NOTIFY changed)
    Q_PROPERTY(uint antialiasingModeIndex READ antialiasingModeIndex WRITE setAntialiasingModeIndex NOTIFY changed)
    Q_PROPERTY(QStringList antialiasingModeListModel READ antialiasingModeListModel NOTIFY changed)
    Q_PROPERTY(bool scaleOnlyByEvenMultiples MEMBER m_ScaleOnlyByEvenMultiples NOTIFY changed)
    Q_PROPERTY(uint fpsLimit MEMBER m_FpsLimit NOTIFY changed)
    Q_PROPERTY(bool vSync READ vSync WRITE setVSync NOTIFY changed)
    Q_PROPERTY(bool noFpsLimitEnabled READ noFpsLimitEnabled WRITE setNoFpsLimitEnabled NOTIFY changed)
    Q_PROPERTY(uint rendererIndex READ rendererIndex WRITE setRendererIndex NOTIFY changed)
    Q_PROPERTY(QStringList rendererListModel READ rendererListModel NOTIFY changed)
    Q_PROPERTY(QString tooltipTextDisabledRenderers READ tooltipTextDisabledRenderers NOTIFY changed)
    Q_PROPERTY(bool rendererLimitationsActive READ rendererLimitationsActive NOTIFY changed)
    Q_PROPERTY(bool canChangeFpsLimitCheckbox READ canChangeFpsLimitCheckbox CONSTANT)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

    uint antialiasingModeIndex() const;
    // Takes a position in antialiasingModeListModel, not a mode. Both are plain integers and
    // convert to each other silently, so the compiler does not notice when this and
    // setAntialiasingMode are mixed up.
    void setAntialiasingModeIndex(uint index);
    QStringList antialiasingModeListModel() const;
    bool vSync() const;
    void setVSync(bool enabled);
    // Inverted like the auto chase flag: m_FrameRateLimitEnabled starts false, so this returns
    // true and the page starts without a limit.
    bool noFpsLimitEnabled() const { return !m_FrameRateLimitEnabled; }
    void setNoFpsLimitEnabled(bool enabled);
    uint rendererIndex() const;
    // The list, the tooltip and the limitation flag all have changed as their notify signal. A new
    // renderer must therefore be followed by an emission, or QML keeps showing the texts of the
    // previous one.
    void setRendererIndex(uint index);
    QStringList rendererListModel() const;
    QString tooltipTextDisabledRenderers() const;
    bool rendererLimitationsActive() const;
    // The property is CONSTANT, so QML does not watch it for changes. Should the answer ever
    // depend on state, the property needs a NOTIFY signal as well, otherwise bindings stay at the
    // first value they read.
    bool canChangeFpsLimitCheckbox() const { return true; }

    // The page's values the dialog compares with the stored ones on apply.
    EQtRenderer renderer() const { return m_Renderer; }
    // Returns the bare field, while the QML property goes through vSync(). A comparison with the
    // stored option belongs here, because it concerns the value the page holds and not the one it
    // displays.
    bool vSyncValue() const { return m_VSync; }
    bool borderlessWindow() const { return m_BorderlessWindow; }
    // For C++ callers. The property combines READ with MEMBER, so QML reads through
    // borderlessWindow() but writes the field directly, and code added to this setter would not
    // run for a change made in the dialog.
    void setBorderlessWindow(bool borderless);
    qint32 antialiasingMode() const { return m_AntialiasingMode; }
    void setAntialiasingMode(qint32 mode);

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TGraphicsQMLOptionsPage)
    bool m_BorderlessWindow = false;
    qint32 m_AntialiasingMode = 1;
    bool m_ScaleOnlyByEvenMultiples = false;
    // The number and the switch m_FrameRateLimitEnabled are separate fields, so a chosen limit can
    // be kept while no limit is in force. A reader has to check the switch before using the
    // number.
    uint m_FpsLimit = 0;
    bool m_VSync = true;
    bool m_FrameRateLimitEnabled = false;
    EQtRenderer m_Renderer = EQtRenderer::Automatic;
};

// The levels are kept as float fractions, but QML gets and sets whole numbers, so each level needs
// a pair of accessors that scale in opposite directions.
class TEffectsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool lightEffects READ lightEffects WRITE setLightEffects NOTIFY changed)
    Q_PROPERTY(uint ambientLightLevel READ ambientLightLevel WRITE setAmbientLightLevel NOTIFY changed)
    Q_PROPERTY(uint levelSeparatorLevel READ levelSeparatorLevel WRITE setLevelSeparatorLevel NOTIFY changed)
    Q_PROPERTY(uint lightAttenuationCloudsIndoor READ lightAttenuationCloudsIndoor WRITE setLightAttenuationCloudsIndoor
                   NOTIFY changed)
    Q_PROPERTY(bool rendererLimitationsActive READ rendererLimitationsActive NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

    bool lightEffects() const;
    void setLightEffects(bool enabled);
    // The scaling has to come before the conversion to uint, which drops the fraction: the initial
    // 0.25 would otherwise become 0, while as a percentage it is 25. The two other levels start at
    // 0.8 and 0.75, or 80 and 75 percent.
    uint ambientLightLevel() const;
    // Must undo the scaling of the getter, so that a level of 50 becomes the fraction 0.5. Keeping
    // the number unscaled would make the light fifty times full strength.
    void setAmbientLightLevel(uint level);
    uint levelSeparatorLevel() const;
    void setLevelSeparatorLevel(uint level);
    uint lightAttenuationCloudsIndoor() const;
    void setLightAttenuationCloudsIndoor(uint level);
    // The notify signal is the one of this page. A renderer chosen on the graphics page emits the
    // signal of that page, which does not by itself make QML read this value again.
    bool rendererLimitationsActive() const;

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TEffectsQMLOptionsPage)
    bool m_LightEffects = true;
    float m_AmbientLightLevel = 0.25f;
    float m_LevelSeparatorLevel = 0.8f;
    float m_LightAttenuationCloudsIndoor = 0.75f;
};

// The schemes exist in two forms, as a list position for QML and as a scheme value for C++ and the
// options. The rest are plain fields, apart from one inverted flag.
class TControlsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(QStringList controlSchemeListModel READ controlSchemeListModel CONSTANT)
    Q_PROPERTY(QStringList lootSchemeListModel READ lootSchemeListModel CONSTANT)
    Q_PROPERTY(uint defaultKeyboardDelayMillis READ defaultKeyboardDelayMillis CONSTANT)
    Q_PROPERTY(bool useDefaultKeyboardDelay MEMBER m_UseDefaultKeyboardDelay NOTIFY changed)
    Q_PROPERTY(uint keyboardDelayMillis MEMBER m_KeyboardDelayMillis NOTIFY changed)
    Q_PROPERTY(bool rotateWithAlt MEMBER m_RotateWithAlt NOTIFY changed)
    Q_PROPERTY(bool rotateWithCtrl MEMBER m_RotateWithCtrl NOTIFY changed)
    Q_PROPERTY(bool rotateWithShift MEMBER m_RotateWithShift NOTIFY changed)
    Q_PROPERTY(uint controlSchemeIndex READ controlSchemeIndex WRITE setControlSchemeIndex NOTIFY changed)
    Q_PROPERTY(uint lootSchemeIndex READ lootSchemeIndex WRITE setLootSchemeIndex NOTIFY changed)
    Q_PROPERTY(bool ctrlToDragStacks READ ctrlToDragStacks WRITE setCtrlToDragStacks NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

    // Both scheme lists are CONSTANT, so their content and order must not change while the page is
    // in use. QML would keep the old list, and the indices it sends would be looked up in the new
    // one.
    QStringList controlSchemeListModel() const;
    QStringList lootSchemeListModel() const;
    // The same number as the initial m_KeyboardDelayMillis, so change both together.
    uint defaultKeyboardDelayMillis() const { return 250; }
    // An index outside the list is ignored with a warning.
    uint controlSchemeIndex() const;
    void setControlSchemeIndex(uint index);
    uint lootSchemeIndex() const;
    // Takes a position in lootSchemeListModel. A caller that already has a scheme value uses
    // setLootScheme, since the two numbers need not agree.
    void setLootSchemeIndex(uint index);
    // Inverted: dragging moves the whole stack without Ctrl when m_DragMovesAll is set. It starts
    // false, so this returns true.
    bool ctrlToDragStacks() const { return !m_DragMovesAll; }
    void setCtrlToDragStacks(bool ctrl);

    bool rotateWithAlt() const { return m_RotateWithAlt; }
    bool rotateWithCtrl() const { return m_RotateWithCtrl; }
    bool rotateWithShift() const { return m_RotateWithShift; }
    // Gives the scheme value as the options know it. It must not be used to select a list entry,
    // for which controlSchemeIndex is there.
    qint32 controlScheme() const { return m_ControlScheme; }
    qint32 lootScheme() const { return m_LootScheme; }
    // The scheme values themselves; emit changed on a difference.
    void setControlScheme(qint32 scheme);
    void setLootScheme(qint32 scheme);

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TControlsQMLOptionsPage)
    bool m_UseDefaultKeyboardDelay = true;
    uint m_KeyboardDelayMillis = 250;
    // The three modifier flags are independent, so any combination can be set, including none.
    // Nothing in the page insists that one of them stays on.
    bool m_RotateWithAlt = false;
    bool m_RotateWithCtrl = true;
    bool m_RotateWithShift = false;
    // Both schemes start from named constants holding scheme values. A list position would be
    // wrong here, even if the two happen to be equal.
    qint32 m_ControlScheme = defaultControlScheme;
    qint32 m_LootScheme = defaultLootScheme;
    bool m_DragMovesAll = false;
};

// Twenty independent flags, all off at the start, so a page that has not been loaded asks for no
// screenshots on any event.
class TScreenshotsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool onlyGameWindow MEMBER m_OnlyGameWindow NOTIFY changed)
    Q_PROPERTY(bool useBacklog MEMBER m_UseBacklog NOTIFY changed)
    Q_PROPERTY(bool autoScreenshotsEnabled MEMBER m_AutoScreenshotsEnabled NOTIFY changed)
    Q_PROPERTY(bool achievementEnabled MEMBER m_AchievementEnabled NOTIFY changed)
    Q_PROPERTY(bool bestiaryFullEnabled MEMBER m_BestiaryFullEnabled NOTIFY changed)
    Q_PROPERTY(bool bestiaryPartlyEnabled MEMBER m_BestiaryPartlyEnabled NOTIFY changed)
    Q_PROPERTY(bool bossKillEnabled MEMBER m_BossKillEnabled NOTIFY changed)
    Q_PROPERTY(bool deathPvEEnabled MEMBER m_DeathPvEEnabled NOTIFY changed)
    Q_PROPERTY(bool deathPvPEnabled MEMBER m_DeathPvPEnabled NOTIFY changed)
    Q_PROPERTY(bool levelUpEnabled MEMBER m_LevelUpEnabled NOTIFY changed)
    Q_PROPERTY(bool lowHitPointsEnabled MEMBER m_LowHitPointsEnabled NOTIFY changed)
    Q_PROPERTY(bool newMaxDamageEnabled MEMBER m_NewMaxDamageEnabled NOTIFY changed)
    Q_PROPERTY(bool newMaxHealingEnabled MEMBER m_NewMaxHealingEnabled NOTIFY changed)
    Q_PROPERTY(bool playerKillAssistEnabled MEMBER m_PlayerKillAssistEnabled NOTIFY changed)
    Q_PROPERTY(bool playerKillFullEnabled MEMBER m_PlayerKillFullEnabled NOTIFY changed)
    Q_PROPERTY(bool pvPAttackEnabled MEMBER m_PvPAttackEnabled NOTIFY changed)
    Q_PROPERTY(bool rewardChestEnabled MEMBER m_RewardChestEnabled NOTIFY changed)
    Q_PROPERTY(bool skillUpEnabled MEMBER m_SkillUpEnabled NOTIFY changed)
    Q_PROPERTY(bool giftOfLifeEnabled MEMBER m_GiftOfLifeEnabled NOTIFY changed)
    Q_PROPERTY(bool trackedLootEnabled MEMBER m_TrackedLootEnabled NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TScreenshotsQMLOptionsPage)
    bool m_OnlyGameWindow = false;
    bool m_UseBacklog = false;
    // Writing this leaves the event flags below untouched. The selection of events survives
    // switching it off, and code that takes a screenshot has to check this flag along with the one
    // of the event.
    bool m_AutoScreenshotsEnabled = false;
    bool m_AchievementEnabled = false;
    bool m_BestiaryFullEnabled = false;
    bool m_BestiaryPartlyEnabled = false;
    bool m_BossKillEnabled = false;
    bool m_DeathPvEEnabled = false;
    bool m_DeathPvPEnabled = false;
    bool m_LevelUpEnabled = false;
    bool m_LowHitPointsEnabled = false;
    bool m_NewMaxDamageEnabled = false;
    bool m_NewMaxHealingEnabled = false;
    bool m_PlayerKillAssistEnabled = false;
    bool m_PlayerKillFullEnabled = false;
    bool m_PvPAttackEnabled = false;
    bool m_RewardChestEnabled = false;
    bool m_SkillUpEnabled = false;
    bool m_GiftOfLifeEnabled = false;
    bool m_TrackedLootEnabled = false;
};

// Which buttons of the button bar show, and in which order. QML names a
// button by its translated name.
class TButtonBarQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(QStringList enabledButtons READ enabledButtons NOTIFY changed)
    Q_PROPERTY(QStringList disabledButtons READ disabledButtons NOTIFY changed)

public:
    // Button ids run from 0 to 23, the range buttonName accepts. A new button needs a higher count
    // and a name, or its id is rejected with an exception.
    static constexpr qint32 buttonCount = 24;

    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

    // Gives translated names in list order. A name is all that QML can hand back, so two buttons
    // with the same translation could not be told apart.
    QStringList enabledButtons() const;
    QStringList disabledButtons() const;
    // A reference to the page's own list, not a copy. It shows later changes and is valid only
    // while the page exists, so a caller that wants to compare before and after has to copy it.
    const std::vector<qint32>& enabledButtonIds() const { return m_Enabled; }
    const std::vector<qint32>& disabledButtonIds() const { return m_Disabled; }

    // Throws std::invalid_argument "Invalid button type" outside 0 to 23.
    static QString buttonName(qint32 button);
    // Throws std::invalid_argument "Invalid button type" for an unknown name.
    static qint32 buttonForName(const QString& name);

    // An empty or unknown name changes nothing (an unknown one is logged).
    Q_INVOKABLE void enableButton(const QString& ButtonName);
    // Works on the translated name, as enableButton does. buttonForName throws on an unknown one,
    // and an exception must not escape from a method called by QML, so it has to be caught and
    // logged inside.
    Q_INVOKABLE void disableButton(const QString& ButtonName);
    // Both move methods concern only the enabled list, since the order of the disabled buttons
    // does not affect the bar.
    Q_INVOKABLE void moveEnabledButtonUp(const QString& ButtonName);
    Q_INVOKABLE void moveEnabledButtonDown(const QString& ButtonName);

signals:
    void changed();

private:
    void normalise();
    // The signed step lets one method serve both directions. The first button has no place above
    // it and the last none below, so the target position has to be checked before anything is
    // exchanged.
    void moveEnabledButton(const QString& name, int step);

    // Ids are kept instead of names because names change with the language. The order of the
    // vector is the order of the buttons in the bar.
    std::vector<qint32> m_Enabled;
    // Both lists start empty, unlike the flags of the other pages, which have usable initial
    // values. Before a load the page offers no button at all.
    std::vector<qint32> m_Disabled;
};

} // namespace orvan::config
