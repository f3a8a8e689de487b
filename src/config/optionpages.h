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
    Q_PROPERTY(bool showBottomActionBar1 MEMBER m_showBottomActionBar1 NOTIFY changed)
    Q_PROPERTY(bool showBottomActionBar2 MEMBER m_showBottomActionBar2 NOTIFY changed)
    Q_PROPERTY(bool showBottomActionBar3 MEMBER m_showBottomActionBar3 NOTIFY changed)
    Q_PROPERTY(bool showBottomActionBars MEMBER m_showBottomActionBars NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBar1 MEMBER m_showLeftActionBar1 NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBar2 MEMBER m_showLeftActionBar2 NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBar3 MEMBER m_showLeftActionBar3 NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBars MEMBER m_showLeftActionBars NOTIFY changed)
    Q_PROPERTY(bool showRightActionBar1 MEMBER m_showRightActionBar1 NOTIFY changed)
    Q_PROPERTY(bool showRightActionBar2 MEMBER m_showRightActionBar2 NOTIFY changed)
    Q_PROPERTY(bool showRightActionBar3 MEMBER m_showRightActionBar3 NOTIFY changed)
    Q_PROPERTY(bool showRightActionBars MEMBER m_showRightActionBars NOTIFY changed)
    Q_PROPERTY(bool showHotkey MEMBER m_showHotkey NOTIFY changed)
    Q_PROPERTY(bool showAmount MEMBER m_showAmount NOTIFY changed)
    Q_PROPERTY(bool showSpellParameters MEMBER m_showSpellParameters NOTIFY changed)
    Q_PROPERTY(bool showCooldown MEMBER m_showCooldown NOTIFY changed)
    Q_PROPERTY(bool showCooldownNumber MEMBER m_showCooldownNumber NOTIFY changed)
    Q_PROPERTY(bool allowTooltip MEMBER m_allowTooltip NOTIFY changed)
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

    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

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
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TActionBarsQMLOptionsPage)
    void toggleClearMark(std::size_t mark);

    bool m_showBottomActionBar1 = true;
    bool m_showBottomActionBar2 = false;
    bool m_showBottomActionBar3 = false;
    bool m_showBottomActionBars = true;
    bool m_showLeftActionBar1 = false;
    bool m_showLeftActionBar2 = false;
    bool m_showLeftActionBar3 = false;
    bool m_showLeftActionBars = true;
    bool m_showRightActionBar1 = false;
    bool m_showRightActionBar2 = false;
    bool m_showRightActionBar3 = false;
    bool m_showRightActionBars = true;
    bool m_BottomLocked = false;
    bool m_LeftLocked = false;
    bool m_RightLocked = false;
    bool m_showHotkey = true;
    bool m_showAmount = true;
    bool m_showSpellParameters = true;
    bool m_showCooldown = true;
    bool m_showCooldownNumber = true;
    bool m_allowTooltip = true;
    std::array<bool, 9> m_ClearMarks{};
};

class TConsoleQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool showInfoMessages MEMBER m_showInfoMessages NOTIFY changed)
    Q_PROPERTY(bool showEventMessages MEMBER m_showEventMessages NOTIFY changed)
    Q_PROPERTY(bool showStatusMessages MEMBER m_showStatusMessages NOTIFY changed)
    Q_PROPERTY(bool showStatusMessagesOfOthers MEMBER m_showStatusMessagesOfOthers NOTIFY changed)
    Q_PROPERTY(bool showTimestamps MEMBER m_showTimestamps NOTIFY changed)
    Q_PROPERTY(bool showTimestampsSeconds MEMBER m_showTimestampsSeconds NOTIFY changed)
    Q_PROPERTY(bool showLevels MEMBER m_showLevels NOTIFY changed)
    Q_PROPERTY(bool openNewPrivateMessagesInNewTab MEMBER m_openNewPrivateMessagesInNewTab NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TConsoleQMLOptionsPage)
    bool m_showInfoMessages = true;
    bool m_showEventMessages = true;
    bool m_showStatusMessages = true;
    bool m_showStatusMessagesOfOthers = true;
    bool m_showTimestamps = true;
    bool m_showTimestampsSeconds = false;
    bool m_showLevels = true;
    bool m_openNewPrivateMessagesInNewTab = false;
};

class TInterfaceQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool highlightMouseTarget MEMBER m_highlightMouseTarget NOTIFY changed)
    Q_PROPERTY(bool systemCursor MEMBER m_systemCursor NOTIFY changed)
    Q_PROPERTY(bool animatedMouseCursor MEMBER m_animatedMouseCursor NOTIFY changed)
    Q_PROPERTY(bool bigMouseCursor MEMBER m_bigMouseCursor NOTIFY changed)
    Q_PROPERTY(bool showCooldownBar MEMBER m_showCooldownBar NOTIFY changed)
    Q_PROPERTY(bool showLinkCopyWarning MEMBER m_showLinkCopyWarning NOTIFY changed)
    Q_PROPERTY(uint colorizeLootStyleIndex READ colorizeLootStyleIndex WRITE setColorizeLootStyleIndex NOTIFY changed)
    Q_PROPERTY(QStringList colorizeLootStyleListModel READ colorizeLootStyleListModel NOTIFY changed)
    Q_PROPERTY(bool showExpireInInventory MEMBER m_showExpireInInventory NOTIFY changed)
    Q_PROPERTY(bool showExpireInContainers MEMBER m_showExpireInContainers NOTIFY changed)
    Q_PROPERTY(bool showExpireWhenUnused MEMBER m_showExpireWhenUnused NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

    uint colorizeLootStyleIndex() const;
    void setColorizeLootStyleIndex(uint index);
    QStringList colorizeLootStyleListModel() const;

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TInterfaceQMLOptionsPage)
    bool m_highlightMouseTarget = true;
    bool m_systemCursor = false;
    bool m_animatedMouseCursor = true;
    bool m_bigMouseCursor = false;
    bool m_showCooldownBar = true;
    bool m_showLinkCopyWarning = true;
    qint32 m_ColorizeLootStyle = 0;
    bool m_showExpireInInventory = true;
    bool m_showExpireInContainers = true;
    bool m_showExpireWhenUnused = true;
};

class TGameWindowQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool showTextualEffects MEMBER m_showTextualEffects NOTIFY changed)
    Q_PROPERTY(bool showMessages MEMBER m_showMessages NOTIFY changed)
    Q_PROPERTY(bool showPrivateMessages MEMBER m_showPrivateMessages NOTIFY changed)
    Q_PROPERTY(bool showBoostedCreatureMessages MEMBER m_showBoostedCreatureMessages NOTIFY changed)
    Q_PROPERTY(bool showOfflineTrainingMessages MEMBER m_showOfflineTrainingMessages NOTIFY changed)
    Q_PROPERTY(bool showStoreMessages MEMBER m_showStoreMessages NOTIFY changed)
    Q_PROPERTY(bool showPotionMessages MEMBER m_showPotionMessages NOTIFY changed)
    Q_PROPERTY(bool showHotkeyUsageMessages MEMBER m_showHotkeyUsageMessages NOTIFY changed)
    Q_PROPERTY(bool showLootMessages MEMBER m_showLootMessages NOTIFY changed)
    Q_PROPERTY(bool showLootHighlighting MEMBER m_showLootHighlighting NOTIFY changed)
    Q_PROPERTY(bool showOwnSpells MEMBER m_showOwnSpells NOTIFY changed)
    Q_PROPERTY(bool showOthersSpells MEMBER m_showOthersSpells NOTIFY changed)
    Q_PROPERTY(bool showFrames MEMBER m_showFrames NOTIFY changed)
    Q_PROPERTY(bool showFramesPvp MEMBER m_showFramesPvp NOTIFY changed)
    Q_PROPERTY(bool showTargetFrame MEMBER m_showTargetFrame NOTIFY changed)
    Q_PROPERTY(bool showTargetHighlight MEMBER m_showTargetHighlight NOTIFY changed)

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
    bool m_showTextualEffects = true;
    bool m_showMessages = true;
    bool m_showPrivateMessages = true;
    bool m_showBoostedCreatureMessages = true;
    bool m_showOfflineTrainingMessages = true;
    bool m_showStoreMessages = true;
    bool m_showPotionMessages = true;
    bool m_showHotkeyUsageMessages = true;
    bool m_showLootMessages = true;
    bool m_showLootHighlighting = true;
    bool m_showOwnSpells = true;
    bool m_showOthersSpells = true;
    bool m_showFrames = true;
    bool m_showFramesPvp = true;
    bool m_showTargetFrame = true;
    bool m_showTargetHighlight = true;
};

class THudQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool playerHudEnabled MEMBER m_playerHudEnabled NOTIFY changed)
    Q_PROPERTY(bool playerHudShowBars MEMBER m_playerHudShowBars NOTIFY changed)
    Q_PROPERTY(bool playerHudShowArcs MEMBER m_playerHudShowArcs NOTIFY changed)
    Q_PROPERTY(double playerHudArcOpacity MEMBER m_playerHudArcOpacity NOTIFY changed)
    Q_PROPERTY(double playerHudArcDistance MEMBER m_playerHudArcDistance NOTIFY changed)
    Q_PROPERTY(double playerHudArcHeight MEMBER m_playerHudArcHeight NOTIFY changed)
    Q_PROPERTY(uint playerHudArcWidth MEMBER m_playerHudArcWidth NOTIFY changed)
    Q_PROPERTY(bool playerShowName MEMBER m_playerShowName NOTIFY changed)
    Q_PROPERTY(bool playerShowHealth MEMBER m_playerShowHealth NOTIFY changed)
    Q_PROPERTY(bool playerShowMana MEMBER m_playerShowMana NOTIFY changed)
    Q_PROPERTY(bool playerShowMarks MEMBER m_playerShowMarks NOTIFY changed)
    Q_PROPERTY(bool creatureHudEnabled MEMBER m_creatureHudEnabled NOTIFY changed)
    Q_PROPERTY(bool creatureShowName MEMBER m_creatureShowName NOTIFY changed)
    Q_PROPERTY(bool creatureShowHealth MEMBER m_creatureShowHealth NOTIFY changed)
    Q_PROPERTY(bool creatureShowMarks MEMBER m_creatureShowMarks NOTIFY changed)
    Q_PROPERTY(bool creatureNpcShowIcon MEMBER m_creatureNpcShowIcon NOTIFY changed)
    Q_PROPERTY(bool statusBarEnabled MEMBER m_statusBarEnabled NOTIFY changed)
    Q_PROPERTY(bool statusPanelEnabled MEMBER m_statusPanelEnabled NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(THudQMLOptionsPage)
    bool m_playerHudEnabled = true;
    bool m_playerHudShowBars = true;
    bool m_playerHudShowArcs = true;
    double m_playerHudArcOpacity = 1.0;
    double m_playerHudArcDistance = 0.0;
    double m_playerHudArcHeight = 0.0;
    uint m_playerHudArcWidth = 0;
    bool m_playerShowName = true;
    bool m_playerShowHealth = true;
    bool m_playerShowMana = true;
    bool m_playerShowMarks = true;
    bool m_creatureHudEnabled = true;
    bool m_creatureShowName = true;
    bool m_creatureShowHealth = true;
    bool m_creatureShowMarks = true;
    bool m_creatureNpcShowIcon = true;
    bool m_statusBarEnabled = true;
    bool m_statusPanelEnabled = false;
};

class TMiscQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool askBeforeBuyingStoreProducts MEMBER m_askBeforeBuyingStoreProducts NOTIFY changed)
    Q_PROPERTY(bool askBeforeStowContainerContent MEMBER m_askBeforeStowContainerContent NOTIFY changed)
    Q_PROPERTY(bool stayLoggedInByDefault MEMBER m_stayLoggedInByDefault NOTIFY changed)
    Q_PROPERTY(bool optimizeConnectionStability MEMBER m_optimizeConnectionStability NOTIFY changed)
    Q_PROPERTY(bool quickLogin MEMBER m_quickLogin NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TMiscQMLOptionsPage)
    bool m_askBeforeBuyingStoreProducts = true;
    bool m_askBeforeStowContainerContent = true;
    bool m_stayLoggedInByDefault = false;
    bool m_optimizeConnectionStability = false;
    bool m_quickLogin = false;
};

class TGameplayQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool allowAllToInspectPlayer MEMBER m_allowAllToInspectPlayer NOTIFY changed)
    Q_PROPERTY(bool autoChaseOff READ autoChaseOff WRITE setAutoChaseOff NOTIFY changed)
    Q_PROPERTY(bool quickLootAllCorpsesOnCoordinate MEMBER m_quickLootAllCorpsesOnCoordinate NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

    bool allowAllToInspectPlayer() const { return m_allowAllToInspectPlayer; }
    bool autoChaseOff() const { return !m_AutoChaseEnabled; }
    void setAutoChaseOff(bool off);

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TGameplayQMLOptionsPage)
    bool m_allowAllToInspectPlayer = false;
    bool m_AutoChaseEnabled = true;
    bool m_quickLootAllCorpsesOnCoordinate = false;
};

class TGraphicsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool borderlessWindow MEMBER m_borderlessWindow NOTIFY changed)
    Q_PROPERTY(uint antialiasingModeIndex READ antialiasingModeIndex WRITE setAntialiasingModeIndex NOTIFY changed)
    Q_PROPERTY(QStringList antialiasingModeListModel READ antialiasingModeListModel NOTIFY changed)
    Q_PROPERTY(bool scaleOnlyByEvenMultiples MEMBER m_scaleOnlyByEvenMultiples NOTIFY changed)
    Q_PROPERTY(uint fpsLimit MEMBER m_fpsLimit NOTIFY changed)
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
    void setAntialiasingModeIndex(uint index);
    QStringList antialiasingModeListModel() const;
    bool vSync() const;
    void setVSync(bool enabled);
    bool noFpsLimitEnabled() const { return !m_FrameRateLimitEnabled; }
    void setNoFpsLimitEnabled(bool enabled);
    uint rendererIndex() const;
    void setRendererIndex(uint index);
    QStringList rendererListModel() const;
    QString tooltipTextDisabledRenderers() const;
    bool rendererLimitationsActive() const;
    bool canChangeFpsLimitCheckbox() const { return true; }

    // The page's values the dialog compares with the stored ones on apply.
    EQtRenderer renderer() const { return m_Renderer; }
    bool vSyncValue() const { return m_VSync; }
    bool borderlessWindow() const { return m_borderlessWindow; }
    void setBorderlessWindow(bool borderless);
    qint32 antialiasingMode() const { return m_AntialiasingMode; }
    void setAntialiasingMode(qint32 mode);

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TGraphicsQMLOptionsPage)
    bool m_borderlessWindow = false;
    qint32 m_AntialiasingMode = 1;
    bool m_scaleOnlyByEvenMultiples = false;
    uint m_fpsLimit = 0;
    bool m_VSync = true;
    bool m_FrameRateLimitEnabled = false;
    EQtRenderer m_Renderer = EQtRenderer::Automatic;
};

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
    uint ambientLightLevel() const;
    void setAmbientLightLevel(uint level);
    uint levelSeparatorLevel() const;
    void setLevelSeparatorLevel(uint level);
    uint lightAttenuationCloudsIndoor() const;
    void setLightAttenuationCloudsIndoor(uint level);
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

class TControlsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(QStringList controlSchemeListModel READ controlSchemeListModel CONSTANT)
    Q_PROPERTY(QStringList lootSchemeListModel READ lootSchemeListModel CONSTANT)
    Q_PROPERTY(uint defaultKeyboardDelayMillis READ defaultKeyboardDelayMillis CONSTANT)
    Q_PROPERTY(bool useDefaultKeyboardDelay MEMBER m_useDefaultKeyboardDelay NOTIFY changed)
    Q_PROPERTY(uint keyboardDelayMillis MEMBER m_keyboardDelayMillis NOTIFY changed)
    Q_PROPERTY(bool rotateWithAlt MEMBER m_rotateWithAlt NOTIFY changed)
    Q_PROPERTY(bool rotateWithCtrl MEMBER m_rotateWithCtrl NOTIFY changed)
    Q_PROPERTY(bool rotateWithShift MEMBER m_rotateWithShift NOTIFY changed)
    Q_PROPERTY(uint controlSchemeIndex READ controlSchemeIndex WRITE setControlSchemeIndex NOTIFY changed)
    Q_PROPERTY(uint lootSchemeIndex READ lootSchemeIndex WRITE setLootSchemeIndex NOTIFY changed)
    Q_PROPERTY(bool ctrlToDragStacks READ ctrlToDragStacks WRITE setCtrlToDragStacks NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

    QStringList controlSchemeListModel() const;
    QStringList lootSchemeListModel() const;
    uint defaultKeyboardDelayMillis() const { return 250; }
    // An index outside the list is ignored with a warning.
    uint controlSchemeIndex() const;
    void setControlSchemeIndex(uint index);
    uint lootSchemeIndex() const;
    void setLootSchemeIndex(uint index);
    bool ctrlToDragStacks() const { return !m_DragMovesAll; }
    void setCtrlToDragStacks(bool ctrl);

    bool rotateWithAlt() const { return m_rotateWithAlt; }
    bool rotateWithCtrl() const { return m_rotateWithCtrl; }
    bool rotateWithShift() const { return m_rotateWithShift; }
    qint32 controlScheme() const { return m_ControlScheme; }
    qint32 lootScheme() const { return m_LootScheme; }
    // The scheme values themselves; emit changed on a difference.
    void setControlScheme(qint32 scheme);
    void setLootScheme(qint32 scheme);

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TControlsQMLOptionsPage)
    bool m_useDefaultKeyboardDelay = true;
    uint m_keyboardDelayMillis = 250;
    bool m_rotateWithAlt = false;
    bool m_rotateWithCtrl = true;
    bool m_rotateWithShift = false;
    qint32 m_ControlScheme = defaultControlScheme;
    qint32 m_LootScheme = defaultLootScheme;
    bool m_DragMovesAll = false;
};

class TScreenshotsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool onlyGameWindow MEMBER m_onlyGameWindow NOTIFY changed)
    Q_PROPERTY(bool useBacklog MEMBER m_useBacklog NOTIFY changed)
    Q_PROPERTY(bool autoScreenshotsEnabled MEMBER m_autoScreenshotsEnabled NOTIFY changed)
    Q_PROPERTY(bool achievementEnabled MEMBER m_achievementEnabled NOTIFY changed)
    Q_PROPERTY(bool bestiaryFullEnabled MEMBER m_bestiaryFullEnabled NOTIFY changed)
    Q_PROPERTY(bool bestiaryPartlyEnabled MEMBER m_bestiaryPartlyEnabled NOTIFY changed)
    Q_PROPERTY(bool bossKillEnabled MEMBER m_bossKillEnabled NOTIFY changed)
    Q_PROPERTY(bool deathPvEEnabled MEMBER m_deathPvEEnabled NOTIFY changed)
    Q_PROPERTY(bool deathPvPEnabled MEMBER m_deathPvPEnabled NOTIFY changed)
    Q_PROPERTY(bool levelUpEnabled MEMBER m_levelUpEnabled NOTIFY changed)
    Q_PROPERTY(bool lowHitPointsEnabled MEMBER m_lowHitPointsEnabled NOTIFY changed)
    Q_PROPERTY(bool newMaxDamageEnabled MEMBER m_newMaxDamageEnabled NOTIFY changed)
    Q_PROPERTY(bool newMaxHealingEnabled MEMBER m_newMaxHealingEnabled NOTIFY changed)
    Q_PROPERTY(bool playerKillAssistEnabled MEMBER m_playerKillAssistEnabled NOTIFY changed)
    Q_PROPERTY(bool playerKillFullEnabled MEMBER m_playerKillFullEnabled NOTIFY changed)
    Q_PROPERTY(bool pvPAttackEnabled MEMBER m_pvPAttackEnabled NOTIFY changed)
    Q_PROPERTY(bool rewardChestEnabled MEMBER m_rewardChestEnabled NOTIFY changed)
    Q_PROPERTY(bool skillUpEnabled MEMBER m_skillUpEnabled NOTIFY changed)
    Q_PROPERTY(bool giftOfLifeEnabled MEMBER m_giftOfLifeEnabled NOTIFY changed)
    Q_PROPERTY(bool trackedLootEnabled MEMBER m_trackedLootEnabled NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TScreenshotsQMLOptionsPage)
    bool m_onlyGameWindow = false;
    bool m_useBacklog = false;
    bool m_autoScreenshotsEnabled = false;
    bool m_achievementEnabled = false;
    bool m_bestiaryFullEnabled = false;
    bool m_bestiaryPartlyEnabled = false;
    bool m_bossKillEnabled = false;
    bool m_deathPvEEnabled = false;
    bool m_deathPvPEnabled = false;
    bool m_levelUpEnabled = false;
    bool m_lowHitPointsEnabled = false;
    bool m_newMaxDamageEnabled = false;
    bool m_newMaxHealingEnabled = false;
    bool m_playerKillAssistEnabled = false;
    bool m_playerKillFullEnabled = false;
    bool m_pvPAttackEnabled = false;
    bool m_rewardChestEnabled = false;
    bool m_skillUpEnabled = false;
    bool m_giftOfLifeEnabled = false;
    bool m_trackedLootEnabled = false;
};

// Which buttons of the button bar show, and in which order. QML names a
// button by its translated name.
class TButtonBarQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(QStringList enabledButtons READ enabledButtons NOTIFY changed)
    Q_PROPERTY(QStringList disabledButtons READ disabledButtons NOTIFY changed)

public:
    static constexpr qint32 buttonCount = 24;

    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

    QStringList enabledButtons() const;
    QStringList disabledButtons() const;
    const std::vector<qint32>& enabledButtonIds() const { return m_Enabled; }
    const std::vector<qint32>& disabledButtonIds() const { return m_Disabled; }

    // Throws std::invalid_argument "Invalid button type" outside 0 to 23.
    static QString buttonName(qint32 button);
    // Throws std::invalid_argument "Invalid button type" for an unknown name.
    static qint32 buttonForName(const QString& name);

    // An empty or unknown name changes nothing (an unknown one is logged).
    Q_INVOKABLE void enableButton(const QString& ButtonName);
    Q_INVOKABLE void disableButton(const QString& ButtonName);
    Q_INVOKABLE void moveEnabledButtonUp(const QString& ButtonName);
    Q_INVOKABLE void moveEnabledButtonDown(const QString& ButtonName);

signals:
    void changed();

private:
    void normalise();
    void moveEnabledButton(const QString& name, int step);

    std::vector<qint32> m_Enabled;
    std::vector<qint32> m_Disabled;
};

} // namespace orvan::config
