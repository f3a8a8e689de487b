// The option pages over the client options: load and store, conversions,
// list positions, the software renderer's gate, the button bar's lists and
// the sound pages.
#include "common/testtranslator.h"
#include "config/clientoptions.h"
#include "config/optionpages.h"
#include "config/soundoptionpages.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace orvan::config {
namespace {

// Restores the process-wide renderer facts a test changes.
class RendererFacts
{
public:
    // The values are read at construction, so an instance has to be declared before the test's
    // first call to a setter; declared later it would put back the test's own values.
    RendererFacts()
        : m_Mask(supportedRendererMask())
        , m_Renderer(activeRenderer())
    {
    }
    // Running in the destructor means the facts are put back on each way out of a test, including
    // the early return of a failed ASSERT, so the tests that follow in the same process start from
    // the old values.
    ~RendererFacts()
    {
        setSupportedRendererMask(m_Mask);
        setActiveRenderer(m_Renderer);
    }

private:
    quint32 m_Mask;
    EQtRenderer m_Renderer;
};

// Returning the base pointer gives the page types one common function signature, which lets the
// tests keep their factories in a single table. TPage must be default constructible.
template <typename TPage>
std::unique_ptr<TOptionPageQMLWrapperBase> makePage()
{
    return std::make_unique<TPage>();
}

// Loading and storing straight back must be a no-op for the options. A conversion that loses
// precision, a list position mapped to the wrong value or a lock that is not carried along would
// show up here as a change signal.
TEST(OptionPages, LoadThenStoreChangesNoOption)
{
    // The table holds factories and not pages, so that a page is built inside the loop, next to
    // the fresh options it is loaded from.
    const std::pair<const char*, std::function<std::unique_ptr<TOptionPageQMLWrapperBase>()>> pages[] = {
        {"ActionBars", makePage<TActionBarsQMLOptionsPage>},
        {"Console", makePage<TConsoleQMLOptionsPage>},
        {"Interface", makePage<TInterfaceQMLOptionsPage>},
        {"GameWindow", makePage<TGameWindowQMLOptionsPage>},
        {"Hud", makePage<THudQMLOptionsPage>},
        {"Misc", makePage<TMiscQMLOptionsPage>},
        {"Gameplay", makePage<TGameplayQMLOptionsPage>},
        {"Graphics", makePage<TGraphicsQMLOptionsPage>},
        {"Effects", makePage<TEffectsQMLOptionsPage>},
        {"Controls", makePage<TControlsQMLOptionsPage>},
        {"Screenshots", makePage<TScreenshotsQMLOptionsPage>},
        {"ButtonBar", makePage<TButtonBarQMLOptionsPage>},
        {"Sound", makePage<TSoundQMLOptionsPage>},
        {"BattleSounds", makePage<TBattleSoundsQMLOptionsPage>},
        {"UISounds", makePage<TUISoundsQMLOptionsPage>},
    };
    for (const auto& [name, make] : pages) {
        SCOPED_TRACE(name);
        // New options for each page keep whatever one page might store out of the next page's
        // counts.
        TClientOptions options;
        // Values off their defaults, so a page that swaps two rows is seen.
        options.setBoolOption(EClientOption::consoleShowTimestampsSeconds, true);
        // The gameplay page shows this flag negated, so it has to be negated twice on the way
        // through: true is shown as false and must be stored as true again.
        options.setBoolOption(EClientOption::autoChaseEnabled, true);
        // A float that does not survive the trip through a percentage: 0.8f shows as 80, but 80 *
        // 0.01f is the next float below 0.8f. A page that stored its shown number back could
        // therefore change the option; it has to keep the loaded float.
        options.setFloatOption(EClientOption::lightAmbientLevel, 0.8f);
        // A muted master volume is the special case of the sound page: storing 0 must leave
        // soundMasterVolumeOld alone, otherwise optionChanged would fire for it.
        options.setIntOption(EClientOption::soundMasterVolume, 0);
        // Both schemes get values their lists know, 1 to 3 for the control scheme and 0 to 2 for
        // the loot scheme.
        options.setControlScheme(1);
        options.setLootScheme(2);
        const std::unique_ptr<TOptionPageQMLWrapperBase> pPage = make();
        // The string form looks the signal up by name in the object's meta-object at run time, so
        // it works through the base pointer whichever class declares changed().
        QSignalSpy pageChanged(pPage.get(), SIGNAL(changed()));
        pPage->loadFromClientOptions(options);
        // One load is one signal, however many properties the page fills.
        EXPECT_EQ(pageChanged.count(), 1);
        // The option spies are attached after the setters and the load, so their counts start at
        // zero and record the store alone.
        QSignalSpy optionChanged(&options, &TClientOptions::optionChanged);
        QSignalSpy buttonsChanged(&options, &TClientOptions::buttonBarOptionsChanged);
        QSignalSpy windowChanged(&options, &TClientOptions::clientWindowOptionsChanged);
        pPage->storeToClientOptions(options);
        EXPECT_EQ(optionChanged.count(), 0);
        // Button bar and client window settings are reported by signals of their own, so a count
        // of optionChanged alone would miss a page that rewrites them.
        EXPECT_EQ(buttonsChanged.count() + windowChanged.count(), 0);
        // Still the one signal from the load: storing must not report a change of the page itself.
        EXPECT_EQ(pageChanged.count(), 1);
    }
}

// Every plain property of every page over its own option, row by row: an
// option off its default loads into that property alone, and a write of the
// property stores into that option alone, so two swapped rows or a wrong key
// show even where the options share a default.
TEST(OptionPages, EachPropertyLoadsAndStoresItsOwnOption)
{
    // One row drives both directions for one property. The names are plain strings resolved at run
    // time, so a renamed property or key is noticed when the test runs and not when it is built.
    struct TRow
    {
        // Must be a key of the pages map below; the lookup throws for a name that is not there.
        const char* page;
        const char* property;
        // Looked up as text, so it has to be written just as the options spell it, for example
        // gameWindowShowTragetFrame or ChatEnabled. It need not resemble the property's name.
        const char* key;
        // True where the property shows the opposite of the option, as autoChaseOff does for
        // autoChaseEnabled. It has a meaning for bool options only; the integer path does not look
        // at it.
        bool inverted;
    };
    // Rows fit options that are read and written as a bool or an int. List positions, percentages
    // and the button lists need conversions and have tests of their own further down. A new plain
    // property needs a new row here, since nothing derives the table from the pages.
    const TRow rows[] = {
        {"TActionBarsQMLOptionsPage", "showBottomActionBar1", "actionBarShowBottom1", false},
        {"TActionBarsQMLOptionsPage", "showBottomActionBar2", "actionBarShowBottom2", false},
        {"TActionBarsQMLOptionsPage", "showBottomActionBar3", "actionBarShowBottom3", false},
        {"TActionBarsQMLOptionsPage", "showBottomActionBars", "actionBarsShowBottom", false},
        {"TActionBarsQMLOptionsPage", "showLeftActionBar1", "actionBarShowLeft1", false},
        {"TActionBarsQMLOptionsPage", "showLeftActionBar2", "actionBarShowLeft2", false},
        {"TActionBarsQMLOptionsPage", "showLeftActionBar3", "actionBarShowLeft3", false},
        {"TActionBarsQMLOptionsPage", "showLeftActionBars", "actionBarsShowLeft", false},
        {"TActionBarsQMLOptionsPage", "showRightActionBar1", "actionBarShowRight1", false},
        {"TActionBarsQMLOptionsPage", "showRightActionBar2", "actionBarShowRight2", false},
        {"TActionBarsQMLOptionsPage", "showRightActionBar3", "actionBarShowRight3", false},
        {"TActionBarsQMLOptionsPage", "showRightActionBars", "actionBarsShowRight", false},
        {"TActionBarsQMLOptionsPage", "showHotkey", "actionButtonShowHotkey", false},
        {"TActionBarsQMLOptionsPage", "showAmount", "actionButtonShowAmount", false},
        {"TActionBarsQMLOptionsPage", "showSpellParameters", "actionButtonShowSpellParameters", false},
        {"TActionBarsQMLOptionsPage", "showCooldown", "actionButtonShowGraphicalCooldown", false},
        {"TActionBarsQMLOptionsPage", "showCooldownNumber", "actionButtonShowCooldownNumbers", false},
        {"TActionBarsQMLOptionsPage", "allowTooltip", "actionButtonAllowTooltip", false},
        {"TConsoleQMLOptionsPage", "showInfoMessages", "consoleShowInfoMessages", false},
        {"TConsoleQMLOptionsPage", "showEventMessages", "consoleShowEventMessages", false},
        {"TConsoleQMLOptionsPage", "showStatusMessages", "consoleShowStatusMessagesOwn", false},
        {"TConsoleQMLOptionsPage", "showStatusMessagesOfOthers", "consoleShowStatusMessagesOfOthers", false},
        {"TConsoleQMLOptionsPage", "showTimestamps", "consoleShowTimestamps", false},
        {"TConsoleQMLOptionsPage", "showTimestampsSeconds", "consoleShowTimestampsSeconds", false},
        {"TConsoleQMLOptionsPage", "showLevels", "consoleShowLevels", false},
        {"TConsoleQMLOptionsPage", "openNewPrivateMessagesInNewTab", "openNewPrivateMessagesInNewTab", false},
        {"TInterfaceQMLOptionsPage", "highlightMouseTarget", "mouseHighlightTarget", false},
        {"TInterfaceQMLOptionsPage", "systemCursor", "mouseSystemCursor", false},
        {"TInterfaceQMLOptionsPage", "animatedMouseCursor", "mouseAnimatedCursor", false},
        {"TInterfaceQMLOptionsPage", "bigMouseCursor", "mouseBigCursor", false},
        {"TInterfaceQMLOptionsPage", "showCooldownBar", "cooldownBarEnabled", false},
        {"TInterfaceQMLOptionsPage", "showLinkCopyWarning", "linkCopyWarningEnabled", false},
        {"TInterfaceQMLOptionsPage", "showExpireInInventory", "showExpireInInventory", false},
        {"TInterfaceQMLOptionsPage", "showExpireInContainers", "showExpireInContainers", false},
        {"TInterfaceQMLOptionsPage", "showExpireWhenUnused", "showExpireWhenUnused", false},
        {"TGameWindowQMLOptionsPage", "showTextualEffects", "gameWindowShowTextualEffects", false},
        {"TGameWindowQMLOptionsPage", "showMessages", "gameWindowShowMessages", false},
        {"TGameWindowQMLOptionsPage", "showPrivateMessages", "gameWindowShowPrivateMessages", false},
        {"TGameWindowQMLOptionsPage", "showBoostedCreatureMessages", "gameWindowShowBoostedCreatureMessages", false},
        {"TGameWindowQMLOptionsPage", "showOfflineTrainingMessages", "gameWindowShowOfflineTrainingMessages", false},
        {"TGameWindowQMLOptionsPage", "showStoreMessages", "gameWindowShowStoreMessages", false},
        {"TGameWindowQMLOptionsPage", "showPotionMessages", "gameWindowShowPotionMessages", false},
        {"TGameWindowQMLOptionsPage", "showHotkeyUsageMessages", "gameWindowShowHotkeyUsageMessages", false},
        {"TGameWindowQMLOptionsPage", "showLootMessages", "gameWindowShowLootMessages", false},
        {"TGameWindowQMLOptionsPage", "showLootHighlighting", "gameWindowShowLootHighlighting", false},
        {"TGameWindowQMLOptionsPage", "showOwnSpells", "gameWindowShowOwnSpells", false},
        {"TGameWindowQMLOptionsPage", "showOthersSpells", "gameWindowShowOthersSpells", false},
        {"TGameWindowQMLOptionsPage", "showFrames", "combatShowFrames", false},
        {"TGameWindowQMLOptionsPage", "showFramesPvp", "combatShowPvpFrames", false},
        {"TGameWindowQMLOptionsPage", "showTargetFrame", "gameWindowShowTragetFrame", false},
        {"TGameWindowQMLOptionsPage", "showTargetHighlight", "gameWindowShowTargetHighlight", false},
        {"THudQMLOptionsPage", "playerHudEnabled", "playerHudEnabled", false},
        {"THudQMLOptionsPage", "playerHudShowBars", "playerHudShowBars", false},
        {"THudQMLOptionsPage", "playerHudShowArcs", "playerHudShowArcs", false},
        {"THudQMLOptionsPage", "playerHudArcWidth", "playerHudArcWidth", false},
        {"THudQMLOptionsPage", "playerShowName", "playerShowName", false},
        {"THudQMLOptionsPage", "playerShowHealth", "playerShowHealth", false},
        {"THudQMLOptionsPage", "playerShowMana", "playerShowMana", false},
        {"THudQMLOptionsPage", "playerShowMarks", "playerShowMarks", false},
        {"THudQMLOptionsPage", "creatureHudEnabled", "creatureHudEnabled", false},
        {"THudQMLOptionsPage", "creatureShowName", "creatureShowName", false},
        {"THudQMLOptionsPage", "creatureShowHealth", "creatureShowHealth", false},
        {"THudQMLOptionsPage", "creatureShowMarks", "creatureShowMarks", false},
        {"THudQMLOptionsPage", "creatureNpcShowIcon", "creatueShowNpcIcon", false},
        {"THudQMLOptionsPage", "statusBarEnabled", "statusBarEnabled", false},
        {"THudQMLOptionsPage", "statusPanelEnabled", "statusPanelEnabled", false},
        {"TMiscQMLOptionsPage", "askBeforeBuyingStoreProducts", "storeAskBeforeBuyingProducts", false},
        {"TMiscQMLOptionsPage", "askBeforeStowContainerContent", "stashAskBeforeStowContainerContent", false},
        {"TMiscQMLOptionsPage", "stayLoggedInByDefault", "sessionRemainLoggedIn", false},
        {"TMiscQMLOptionsPage", "optimizeConnectionStability", "connectionStabilityOptimizationEnabled", false},
        {"TMiscQMLOptionsPage", "quickLogin", "quickLogin", false},
        {"TGameplayQMLOptionsPage", "allowAllToInspectPlayer", "inspectPlayerAllowAllEnabled", false},
        {"TGameplayQMLOptionsPage", "autoChaseOff", "autoChaseEnabled", true},
        {"TGameplayQMLOptionsPage", "quickLootAllCorpsesOnCoordinate", "quickLootAllCorpsesOnCoordinateEnabled", false},
        {"TGraphicsQMLOptionsPage", "scaleOnlyByEvenMultiples", "gameWindowScaleOnlyByEvenMultiples", false},
        {"TGraphicsQMLOptionsPage", "fpsLimit", "frameRateLimit", false},
        {"TGraphicsQMLOptionsPage", "vSync", "vSyncEnabled", false},
        {"TGraphicsQMLOptionsPage", "noFpsLimitEnabled", "frameRateLimitEnabled", true},
        {"TEffectsQMLOptionsPage", "lightEffects", "lightEffectsEnabled", false},
        {"TControlsQMLOptionsPage", "useDefaultKeyboardDelay", "keyboardDelayUseDefault", false},
        {"TControlsQMLOptionsPage", "keyboardDelayMillis", "keyboardDelayMs", false},
        {"TControlsQMLOptionsPage", "rotateWithAlt", "rotateWithAlt", false},
        {"TControlsQMLOptionsPage", "rotateWithCtrl", "rotateWithCtrl", false},
        {"TControlsQMLOptionsPage", "rotateWithShift", "rotateWithShift", false},
        {"TControlsQMLOptionsPage", "ctrlToDragStacks", "dragAndDropDefaultActionIsMoveAll", true},
        {"TScreenshotsQMLOptionsPage", "onlyGameWindow", "screnshotsOnlyGameWindow", false},
        {"TScreenshotsQMLOptionsPage", "useBacklog", "screenshotsUseBacklog", false},
        {"TScreenshotsQMLOptionsPage", "autoScreenshotsEnabled", "screenshotsAutoScreenshotsEnabled", false},
        {"TScreenshotsQMLOptionsPage", "achievementEnabled", "screenshotsAchievementEnabled", false},
        {"TScreenshotsQMLOptionsPage", "bestiaryFullEnabled", "screenshotsBestiaryFullEnabled", false},
        {"TScreenshotsQMLOptionsPage", "bestiaryPartlyEnabled", "screenshotsBestiaryPartlyEnabled", false},
        {"TScreenshotsQMLOptionsPage", "bossKillEnabled", "screenshotsBossKillEnabled", false},
        {"TScreenshotsQMLOptionsPage", "deathPvEEnabled", "screenshotsDeathPvEEnabled", false},
        {"TScreenshotsQMLOptionsPage", "deathPvPEnabled", "screenshotsDeathPvPEnabled", false},
        {"TScreenshotsQMLOptionsPage", "levelUpEnabled", "screenshotsLevelUpEnabled", false},
        {"TScreenshotsQMLOptionsPage", "lowHitPointsEnabled", "screenshotsLowHitPointsEnabled", false},
        {"TScreenshotsQMLOptionsPage", "newMaxDamageEnabled", "screenshotsNewMaxDamageEnabled", false},
        {"TScreenshotsQMLOptionsPage", "newMaxHealingEnabled", "screenshotsNewMaxHealingEnabled", false},
        {"TScreenshotsQMLOptionsPage", "playerKillAssistEnabled", "screenshotsPlayerKillAssistEnabled", false},
        {"TScreenshotsQMLOptionsPage", "playerKillFullEnabled", "screenshotsPlayerKillFullEnabled", false},
        {"TScreenshotsQMLOptionsPage", "pvPAttackEnabled", "screenshotsPvPAttackEnabled", false},
        {"TScreenshotsQMLOptionsPage", "rewardChestEnabled", "screenshotsRewardChestEnabled", false},
        {"TScreenshotsQMLOptionsPage", "skillUpEnabled", "screenshotsSkillUpEnabled", false},
        {"TScreenshotsQMLOptionsPage", "giftOfLifeEnabled", "screenshotsGiftOfLifeEnabled", false},
        {"TScreenshotsQMLOptionsPage", "trackedLootEnabled", "screenshotsTrackedLootEnabled", false},
        {"TSoundQMLOptionsPage", "masterVolume", "soundMasterVolume", false},
        {"TSoundQMLOptionsPage", "musicVolume", "soundMusicVolume", false},
        {"TSoundQMLOptionsPage", "anthemEnabled", "soundAnthemEnabled", false},
        {"TSoundQMLOptionsPage", "ambienceVolume", "soundAmbienceVolume", false},
        {"TSoundQMLOptionsPage", "itemsVolume", "soundItemsVolume", false},
        {"TSoundQMLOptionsPage", "eatingEnabled", "soundEatingEnabled", false},
        {"TSoundQMLOptionsPage", "moveItemEnabled", "soundMoveItemEnabled", false},
        {"TSoundQMLOptionsPage", "eventsVolume", "soundEventsVolume", false},
        {"TBattleSoundsQMLOptionsPage", "ownVolume", "soundBattleOwnVolume", false},
        {"TBattleSoundsQMLOptionsPage", "ownSpellsEnabled", "soundBattleOwnSpellsEnabled", false},
        {"TBattleSoundsQMLOptionsPage", "ownAttackSpellsEnabled", "soundBattleOwnAttackSpellsEnabled", false},
        {"TBattleSoundsQMLOptionsPage", "ownHealingSpellsEnabled", "soundBattleOwnHealingSpellsEnabled", false},
        {"TBattleSoundsQMLOptionsPage", "ownSupportSpellsEnabled", "soundBattleOwnSupportSpellsEnabled", false},
        {"TBattleSoundsQMLOptionsPage", "ownWeaponsEnabled", "soundBattleOwnWeaponsEnabled", false},
        {"TBattleSoundsQMLOptionsPage", "othersVolume", "soundBattleOthersVolume", false},
        {"TBattleSoundsQMLOptionsPage", "othersSpellsEnabled", "soundBattleOthersSpellsEnabled", false},
        {"TBattleSoundsQMLOptionsPage", "othersAttackSpellsEnabled", "soundBattleOthersAttackSpellsEnabled", false},
        {"TBattleSoundsQMLOptionsPage", "othersHealingSpellsEnabled", "soundBattleOthersHealingSpellsEnabled", false},
        {"TBattleSoundsQMLOptionsPage", "othersSupportSpellsEnabled", "soundBattleOthersSupportSpellsEnabled", false},
        {"TBattleSoundsQMLOptionsPage", "othersWeaponsEnabled", "soundBattleOthersWeaponsEnabled", false},
        {"TBattleSoundsQMLOptionsPage", "creaturesVolume", "soundBattleCreaturesVolume", false},
        {"TBattleSoundsQMLOptionsPage", "creaturesNoisesEnabled", "soundBattleCreaturesNoisesEnabled", false},
        {"TBattleSoundsQMLOptionsPage", "creaturesDeathEnabled", "soundBattleCreaturesDeathEnabled", false},
        {"TBattleSoundsQMLOptionsPage", "creaturesAttacksEnabled", "soundBattleCreaturesAttacksEnabled", false},
        {"TUISoundsQMLOptionsPage", "uiVolume", "soundUiVolume", false},
        {"TUISoundsQMLOptionsPage", "uiInteractionsEnabled", "soundUiInteractionsEnabled", false},
        {"TUISoundsQMLOptionsPage", "partyEnabled", "soundPartyEnabled", false},
        {"TUISoundsQMLOptionsPage", "vipEnabled", "soundVipEnabled", false},
        {"TUISoundsQMLOptionsPage", "chatEnabled", "ChatEnabled", false},
        {"TUISoundsQMLOptionsPage", "partyMessagesEnabled", "PartyMessagesEnabled", false},
        {"TUISoundsQMLOptionsPage", "guildMessagesEnabled", "GuildMessagesEnabled", false},
        {"TUISoundsQMLOptionsPage", "privateMessagesWithoutTabEnabled", "PrivateMessagesWithoutTabEnabled", false},
        {"TUISoundsQMLOptionsPage", "privateMessagesEnabled", "PrivateMessagesEnabled", false},
        {"TUISoundsQMLOptionsPage", "npcMessageseEnabled", "NpcMessageseEnabled", false},
        {"TUISoundsQMLOptionsPage", "globalMessagesEnabled", "GlobalMessagesEnabled", false},
        {"TUISoundsQMLOptionsPage", "teamFinderMessagesEnabled", "TeamFinderMessagesEnabled", false},
        {"TUISoundsQMLOptionsPage", "raidMessagesEnabled", "RaidMessagesEnabled", false},
        {"TUISoundsQMLOptionsPage", "systemMessagesEnabled", "SystemMessagesEnabled", false},
    };
    // Keyed by the names used in the rows. The button bar page has no entry because no row refers
    // to it.
    const std::map<std::string, std::function<std::unique_ptr<TOptionPageQMLWrapperBase>()>> pages{
        {"TActionBarsQMLOptionsPage", makePage<TActionBarsQMLOptionsPage>},
        {"TConsoleQMLOptionsPage", makePage<TConsoleQMLOptionsPage>},
        {"TInterfaceQMLOptionsPage", makePage<TInterfaceQMLOptionsPage>},
        {"TGameWindowQMLOptionsPage", makePage<TGameWindowQMLOptionsPage>},
        {"THudQMLOptionsPage", makePage<THudQMLOptionsPage>},
        {"TMiscQMLOptionsPage", makePage<TMiscQMLOptionsPage>},
        {"TGameplayQMLOptionsPage", makePage<TGameplayQMLOptionsPage>},
        {"TGraphicsQMLOptionsPage", makePage<TGraphicsQMLOptionsPage>},
        {"TEffectsQMLOptionsPage", makePage<TEffectsQMLOptionsPage>},
        {"TControlsQMLOptionsPage", makePage<TControlsQMLOptionsPage>},
        {"TScreenshotsQMLOptionsPage", makePage<TScreenshotsQMLOptionsPage>},
        {"TSoundQMLOptionsPage", makePage<TSoundQMLOptionsPage>},
        {"TBattleSoundsQMLOptionsPage", makePage<TBattleSoundsQMLOptionsPage>},
        {"TUISoundsQMLOptionsPage", makePage<TUISoundsQMLOptionsPage>},
    };
    // Saved before the renderer is changed on the next line.
    const RendererFacts keep;
    // With the software renderer active, vSync and lightEffects read as false whatever their
    // options hold, and their rows would fail. Automatic keeps that gate open.
    setActiveRenderer(EQtRenderer::Automatic);
    // The ASSERTs in this loop leave the whole test, so after one of them fails the remaining rows
    // are not checked, while a failed EXPECT lets the loop go on.
    for (const TRow& row : rows) {
        SCOPED_TRACE(std::string(row.page) + "." + row.property);
        const std::optional<EClientOption> option = clientOptionFromKey(QLatin1String(row.key));
        // Guards the dereferences below: without a value there is no option to set or to read.
        ASSERT_TRUE(option.has_value());
        // The option's own kind picks the path, not the row, so the table does not have to state
        // types. What is not a bool is handled as an int.
        const bool isBool = clientOptionInfo(*option).m_Kind == EClientOptionKind::Bool;
        TClientOptions options;
        QVariant stored;
        if (isBool) {
            // Flipping the default moves the option off it without the test knowing what the
            // default is, so a property wired to another option still shows that option's default
            // and is caught wherever the two values differ.
            options.setBoolOption(*option, !options.getBoolOption(*option));
            stored = options.getBoolOption(*option);
        } else {
            // An offset from the default serves the same purpose for numbers. Loading then sees
            // default + 7, and the write further down makes it default + 8.
            options.setIntOption(*option, options.getIntOption(*option) + 7);
            stored = options.getIntOption(*option);
        }
        // Built after the option was changed and loaded once, so what it shows comes from this
        // row's options and not from an earlier row.
        const std::unique_ptr<TOptionPageQMLWrapperBase> pPage = pages.at(row.page)();
        pPage->loadFromClientOptions(options);
        const QVariant shown = pPage->property(row.property);
        // property() answers an unknown name with an invalid QVariant, which would convert to
        // false or 0 and could pass for a real value.
        ASSERT_TRUE(shown.isValid());
        // The != works as an exclusive or. For autoChaseOff with the option stored as true, true
        // != true gives false, so the page must show false; for a plain row true != false gives
        // true.
        if (isBool)
            EXPECT_EQ(shown.toBool(), stored.toBool() != row.inverted);
        else
            EXPECT_EQ(shown.toInt(), stored.toInt());

        // The new value is derived from the shown one so that it is sure to differ; writing the
        // shown value again would change nothing and leave the store with nothing to do. Numbers
        // go in as unsigned.
        const QVariant written = isBool ? QVariant(!shown.toBool()) : QVariant(shown.toUInt() + 1);
        // setProperty() returns false when the class declares no such property, even though it
        // then attaches a dynamic one to the object, so the result has to be checked.
        ASSERT_TRUE(pPage->setProperty(row.property, written));
        // Attached after the test's own writes to the options, so that it records the store alone.
        QSignalSpy changed(&options, &TClientOptions::optionChanged);
        pPage->storeToClientOptions(options);
        // A set drops order and repeats: the check is about which options changed, not how often
        // each was reported.
        std::set<int> changedOptions;
        for (const QList<QVariant>& arguments : changed)
            changedOptions.insert(arguments.at(0).value<EClientOption>());
        // Equality with this set works both ways: the row's option must be reported and no other
        // may be.
        std::set<int> expected{*option};
        // The one option with a companion. The value written here is above 0, so storing it also
        // records it as the last audible volume.
        if (*option == EClientOption::soundMasterVolume)
            expected.insert(EClientOption::soundMasterVolumeOld);
        EXPECT_EQ(changedOptions, expected);
        // Holds for inverted rows too, because two negations cancel. For autoChaseOff: stored
        // true, shown false, written true, so the option ends as false, which is !stored.
        if (isBool)
            EXPECT_EQ(options.getBoolOption(*option), !stored.toBool());
        else
            EXPECT_EQ(options.getIntOption(*option), stored.toInt() + 1);
    }
}

// The light values are stored as fractions and shown as whole percentages. The numbers below pin
// down both conversions, including where float rounding makes a percentage read back one lower
// than it was written.
TEST(OptionPages, EffectsShowFractionsAsTruncatedPercentages)
{
    TClientOptions options;
    TEffectsQMLOptionsPage page;
    page.loadFromClientOptions(options);
    // The first three checks rely on the defaults of a new TClientOptions; a changed default has
    // to be followed here.
    EXPECT_EQ(page.ambientLightLevel(), 25u);
    EXPECT_EQ(page.levelSeparatorLevel(), 80u);
    EXPECT_EQ(page.lightAttenuationCloudsIndoor(), 50u);

    // 80 * 0.01f rounds to a float just below 0.8, about 0.79999995. Times 100 that is still below
    // 80, and cutting off the fraction leaves 79.
    page.setAmbientLightLevel(80);
    EXPECT_EQ(page.ambientLightLevel(), 79u);
    // Not each such value drops by one. 29 * 0.01f is also slightly below 0.29, but multiplied by
    // 100 in float arithmetic it rounds to exactly 29. Doing the product in double would give 28.
    page.setLevelSeparatorLevel(29);
    EXPECT_EQ(page.levelSeparatorLevel(), 29u);
    page.setLightAttenuationCloudsIndoor(100);
    page.storeToClientOptions(options);
    // Unlike the ambient level, 100 on the page does not mean 1.0 for this option: it is stored as
    // 0.5.
    EXPECT_FLOAT_EQ(options.getFloatOption(EClientOption::lightAttenuationCloudsIndoor), 0.5f);
    // The float made from the 80 that was written is stored, not one made from the 79 that is
    // shown, so the loss stays in the display. EXPECT_FLOAT_EQ allows for a few float steps.
    EXPECT_FLOAT_EQ(options.getFloatOption(EClientOption::lightAmbientLevel), 80 * 0.01f);

    // A write equal to what the field reads emits nothing.
    QSignalSpy changed(&page, &TEffectsQMLOptionsPage::changed);
    // The field holds about 0.8 and reads as 79. Because the setter compares with the reading, a
    // control that writes back the number it displays does not move the value to 0.79.
    page.setAmbientLightLevel(79);
    EXPECT_EQ(changed.count(), 0);
}

// Checks each direction by itself. A page that forgot the negation in both load and store would
// still pass a plain round trip, so the shown value is tested between the two.
TEST(OptionPages, InvertedFlagsReadAndWriteTheNegation)
{
    TClientOptions options;
    // All three options start as false, so that the pages must show true after loading.
    options.setBoolOption(EClientOption::autoChaseEnabled, false);
    options.setBoolOption(EClientOption::frameRateLimitEnabled, false);
    options.setBoolOption(EClientOption::dragAndDropDefaultActionIsMoveAll, false);
    TGameplayQMLOptionsPage gameplay;
    TGraphicsQMLOptionsPage graphics;
    TControlsQMLOptionsPage controls;
    gameplay.loadFromClientOptions(options);
    graphics.loadFromClientOptions(options);
    controls.loadFromClientOptions(options);
    EXPECT_TRUE(gameplay.autoChaseOff());
    EXPECT_TRUE(graphics.noFpsLimitEnabled());
    EXPECT_TRUE(controls.ctrlToDragStacks());

    // Writing false on the page has to come out as true in the option.
    gameplay.setAutoChaseOff(false);
    graphics.setNoFpsLimitEnabled(false);
    controls.setCtrlToDragStacks(false);
    gameplay.storeToClientOptions(options);
    graphics.storeToClientOptions(options);
    controls.storeToClientOptions(options);
    EXPECT_TRUE(options.getBoolOption(EClientOption::autoChaseEnabled));
    EXPECT_TRUE(options.getBoolOption(EClientOption::frameRateLimitEnabled));
    EXPECT_TRUE(options.getBoolOption(EClientOption::dragAndDropDefaultActionIsMoveAll));
}

// While the software renderer is active these two switches read as off, but the user's choice must
// survive underneath: opening and storing the pages may not turn the options off for good.
TEST(OptionPages, SoftwareRendererHoldsVSyncAndLightEffects)
{
    const RendererFacts keep;
    setActiveRenderer(EQtRenderer::Software);
    TClientOptions options;
    // Both options are on, so a false from the page can come only from the renderer's gate.
    options.setBoolOption(EClientOption::vSyncEnabled, true);
    options.setBoolOption(EClientOption::lightEffectsEnabled, true);
    TGraphicsQMLOptionsPage graphics;
    TEffectsQMLOptionsPage effects;
    graphics.loadFromClientOptions(options);
    effects.loadFromClientOptions(options);
    // The getters answer for the renderer and not for the loaded option, which is still true.
    EXPECT_FALSE(graphics.vSync());
    EXPECT_FALSE(effects.lightEffects());
    EXPECT_TRUE(graphics.rendererLimitationsActive());
    EXPECT_TRUE(effects.rendererLimitationsActive());
    // Writes the value the switch already shows, as a control bound to it might. This must not
    // reach the value held behind the gate.
    graphics.setVSync(false);
    effects.setLightEffects(false);
    graphics.storeToClientOptions(options);
    effects.storeToClientOptions(options);
    // Still true: the store passes on the loaded values and not the false that was shown.
    EXPECT_TRUE(options.getBoolOption(EClientOption::vSyncEnabled));
    EXPECT_TRUE(options.getBoolOption(EClientOption::lightEffectsEnabled));

    // Switched with no second load. The same page now shows the loaded value, so the gate has to
    // be consulted on each read and not once while loading.
    setActiveRenderer(EQtRenderer::OpenGL);
    EXPECT_TRUE(graphics.vSync());
    EXPECT_FALSE(graphics.rendererLimitationsActive());
}

// The list on the page grows and shrinks with the mask, so a renderer's position is not fixed.
// Each case checks the list, the position of one given renderer in it and the text naming those
// left out.
TEST(OptionPages, RendererListAndTooltipFollowTheMask)
{
    const RendererFacts keep;
    // The page will hold AngleCurrent, which differs from this active renderer, so the tooltip
    // opens with its auto paragraph in each case.
    setActiveRenderer(EQtRenderer::Automatic);
    struct TCase
    {
        // Bit 1 adds OpenGL; the automatic and the software entry are there even for mask 0.
        // Example: 5 is 1 + 4, which gives OpenGL and both ANGLE entries, hence the full list of
        // five.
        quint32 m_Mask;
        QStringList m_List;
        // In the order of the full list, since the tooltip joins them that way.
        QStringList m_Unavailable;
        uint m_Index; // of the page's AngleCurrent; outside the list it reads as the first entry
    };
    // Either ANGLE bit (2 or 4) alone makes both ANGLE renderers available.
    const TCase cases[] = {
        {0, {"renderer_auto", "renderer_software"}, {"renderer_opengl", "renderer_anglev2", "renderer_anglev1"}, 0},
        {1, {"renderer_auto", "renderer_opengl", "renderer_software"}, {"renderer_anglev2", "renderer_anglev1"}, 0},
        {2, {"renderer_auto", "renderer_anglev2", "renderer_anglev1", "renderer_software"}, {"renderer_opengl"}, 1},
        {4, {"renderer_auto", "renderer_anglev2", "renderer_anglev1", "renderer_software"}, {"renderer_opengl"}, 1},
        {5, {"renderer_auto", "renderer_opengl", "renderer_anglev2", "renderer_anglev1", "renderer_software"}, {}, 2},
        {6, {"renderer_auto", "renderer_anglev2", "renderer_anglev1", "renderer_software"}, {"renderer_opengl"}, 1},
        {7, {"renderer_auto", "renderer_opengl", "renderer_anglev2", "renderer_anglev1", "renderer_software"}, {}, 2},
    };
    // AngleCurrent is the renderer_anglev2 entry. With mask 4 it follows renderer_auto at position
    // 1; with mask 5 OpenGL comes between them and moves it to 2; with mask 0 or 1 it is absent
    // and the index reads 0.
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.m_Mask);
        // Set before the page is made and loaded, so that list, index and tooltip are all read
        // under this case's mask.
        setSupportedRendererMask(testCase.m_Mask);
        TClientOptions options;
        options.setRenderer(EQtRenderer::AngleCurrent);
        TGraphicsQMLOptionsPage page;
        page.loadFromClientOptions(options);
        EXPECT_EQ(page.rendererListModel(), testCase.m_List);
        EXPECT_EQ(page.rendererIndex(), testCase.m_Index);

        // No translator is installed here, so the texts are their own ids. Paragraphs are
        // separated by a blank line, and the auto and help paragraphs appear for each mask.
        QString expected = QStringLiteral("optionsmenu_engine_tooltip_auto\n\noptionsmenu_engine_tooltip_help");
        // The paragraph on disabled renderers, heading included, is left out when nothing is
        // unavailable, as with masks 5 and 7.
        if (!testCase.m_Unavailable.isEmpty())
            expected += QStringLiteral("\n\noptionsmenu_engine_tooltip_disabled\n\n") +
                        testCase.m_Unavailable.join(QLatin1Char('\n'));
        EXPECT_EQ(page.tooltipTextDisabledRenderers(), expected);
    }
}

// Every list a page shows beside a value: the text at each position is the
// text of the value that position stands for, in both directions, so a
// value table whose texts or order are swapped shows here.
TEST(OptionPages, ListPositionsStandForTheirValuesBothWays)
{
    const RendererFacts keep;
    // With all three bits set the list has its five entries, so each renderer in the rows has a
    // position to be tested.
    setSupportedRendererMask(7);
    // The two functions hide the differing pages, setters and enum types behind plain numbers, so
    // that one loop can check lists that have nothing else in common.
    struct TList
    {
        const char* m_Name;
        // The page's list and position after loading options holding the value.
        std::function<std::pair<QStringList, uint>(qint32)> m_Load;
        // The value stored after writing the position.
        std::function<qint32(uint)> m_Store;
        // The position is the index in this vector and is not written out, so the order of the
        // rows is part of what is tested.
        std::vector<std::pair<qint32, const char*>> m_Rows; // value and text id, in list order
    };
    // Value and position agree in some lists only. The renderers sit in the order 0, 1, 5, 4, 3,
    // so position 2 stands for value 5, and the control schemes start at 1, so position 0 stands
    // for value 1. Passing one number for the other would go unnoticed in the lists that count
    // from 0.
    const TList lists[] = {
        {"colorizeLootStyle",
         [](qint32 value) {
             // Options and page live only for the call; the list and the index are returned as a
             // pair, so nothing of one row is left for the next.
             TClientOptions options;
             options.setColorizeLootStyle(value);
             TInterfaceQMLOptionsPage page;
             page.loadFromClientOptions(options);
             return std::make_pair(page.colorizeLootStyleListModel(), page.colorizeLootStyleIndex());
         },
         [](uint position) {
             // The store direction starts from default options and not from those of the load
             // function, so a wrong position in one direction cannot be cancelled by the same
             // mistake in the other.
             TClientOptions options;
             TInterfaceQMLOptionsPage page;
             page.loadFromClientOptions(options);
             page.setColorizeLootStyleIndex(position);
             page.storeToClientOptions(options);
             return options.getColorizeLootStyle();
         },
         {{0, "colorizelootstyle_none"}, {1, "colorizelootstyle_normal"}, {2, "colorizelootstyle_compact"}}},
        {"antialiasingMode",
         [](qint32 value) {
             TClientOptions options;
             // The table holds plain numbers while this option is an enum, so the value is cast on
             // the way in and cast back after the store.
             options.setAntialiasingMode(static_cast<EAntialiasingMode>(value));
             TGraphicsQMLOptionsPage page;
             page.loadFromClientOptions(options);
             return std::make_pair(page.antialiasingModeListModel(), page.antialiasingModeIndex());
         },
         [](uint position) {
             TClientOptions options;
             TGraphicsQMLOptionsPage page;
             page.loadFromClientOptions(options);
             page.setAntialiasingModeIndex(position);
             page.storeToClientOptions(options);
             return static_cast<qint32>(options.getAntialiasingMode());
         },
         {{0, "antialiasingmode_none"}, {1, "antialiasingmode_antialiasing"}, {2, "antialiasingmode_retro"}}},
        {"renderer",
         [](qint32 value) {
             TClientOptions options;
             // The number is the enum's value, which is not the position shown in the list.
             options.setRenderer(static_cast<EQtRenderer>(value));
             TGraphicsQMLOptionsPage page;
             page.loadFromClientOptions(options);
             return std::make_pair(page.rendererListModel(), page.rendererIndex());
         },
         [](uint position) {
             TClientOptions options;
             TGraphicsQMLOptionsPage page;
             page.loadFromClientOptions(options);
             // The position is resolved against the list for the current mask, which is why the
             // test fixes the mask first.
             page.setRendererIndex(position);
             page.storeToClientOptions(options);
             return static_cast<qint32>(options.getRenderer());
         },
         {{0, "renderer_auto"},
          {1, "renderer_opengl"},
          {5, "renderer_anglev2"},
          {4, "renderer_anglev1"},
          {3, "renderer_software"}}},
        {"controlScheme",
         [](qint32 value) {
             TClientOptions options;
             // This setter takes the scheme's number directly, counted from 1; the page turns it
             // into a position counted from 0.
             options.setControlScheme(value);
             TControlsQMLOptionsPage page;
             page.loadFromClientOptions(options);
             return std::make_pair(page.controlSchemeListModel(), page.controlSchemeIndex());
         },
         [](uint position) {
             TClientOptions options;
             TControlsQMLOptionsPage page;
             page.loadFromClientOptions(options);
             page.setControlSchemeIndex(position);
             page.storeToClientOptions(options);
             return options.getControlScheme();
         },
         {{1, "optionsmenu_controlscheme_classic"},
          {2, "optionsmenu_controlscheme_legacy"},
          {3, "optionsmenu_controlscheme_leftsmartclick"}}},
        {"lootScheme",
         [](qint32 value) {
             TClientOptions options;
             // Loot schemes are counted from 0, so value and position agree here, unlike the
             // control schemes on the same page.
             options.setLootScheme(value);
             TControlsQMLOptionsPage page;
             page.loadFromClientOptions(options);
             return std::make_pair(page.lootSchemeListModel(), page.lootSchemeIndex());
         },
         [](uint position) {
             TClientOptions options;
             TControlsQMLOptionsPage page;
             page.loadFromClientOptions(options);
             page.setLootSchemeIndex(position);
             page.storeToClientOptions(options);
             return options.getLootScheme();
         },
         {{0, "optionsmenu_lootscheme_right"},
          {1, "optionsmenu_lootscheme_shift_right"},
          {2, "optionsmenu_lootscheme_left"}}},
    };
    for (const TList& list : lists) {
        SCOPED_TRACE(list.m_Name);
        // The expected texts in list order. The whole list is compared, so an extra or a missing
        // entry fails as well.
        QStringList texts;
        for (const auto& row : list.m_Rows)
            texts << QString::fromLatin1(row.second);
        // Example for the renderers at position 2: the value is 5, loading it must show index 2,
        // and writing position 2 must store 5.
        for (uint position = 0; position < list.m_Rows.size(); ++position) {
            const qint32 value = list.m_Rows[position].first;
            // Adds the value to the trace, since the list's name alone would not tell which row
            // failed.
            SCOPED_TRACE(value);
            const auto [shown, index] = list.m_Load(value);
            EXPECT_EQ(shown, texts);
            EXPECT_EQ(index, position);
            // Runs on new options and a new page, so this check does not depend on the load above
            // having worked.
            EXPECT_EQ(list.m_Store(position), value);
        }
    }
}

// The tooltip names the renderer in use only when the page's differs from
// it; the mask leaves nothing unavailable here.
TEST(OptionPages, RendererTooltipNamesTheRendererInUseWhenThePageDiffers)
{
    const RendererFacts keep;
    // Gives the auto text a %1 to fill, without which the renderer's name could not be seen in the
    // result. It must stay in scope while the tooltips are read. The other texts have no entry and
    // appear as their ids.
    const orvan::testsupport::TScopedTranslator translator(
        {{{"", "optionsmenu_engine_tooltip_auto"}, QStringLiteral("In use: %1")}});
    setSupportedRendererMask(7);
    // The renderer in use, which the first case must name and the second case matches.
    setActiveRenderer(EQtRenderer::OpenGL);
    TClientOptions options;
    TGraphicsQMLOptionsPage page;
    // With Software on the page the first paragraph names OpenGL, the renderer in use, and not the
    // page's own. With OpenGL on the page the two agree, the paragraph is dropped and the help
    // text stands alone.
    for (const auto& [renderer, expected] :
         {std::make_pair(EQtRenderer::Software,
                         QStringLiteral("In use: renderer_opengl\n\noptionsmenu_engine_tooltip_help")),
          std::make_pair(EQtRenderer::OpenGL, QStringLiteral("optionsmenu_engine_tooltip_help"))}) {
        options.setRenderer(renderer);
        // The same page is loaded again for the second case, so the tooltip must follow the new
        // options and keep nothing of the first.
        page.loadFromClientOptions(options);
        EXPECT_EQ(page.tooltipTextDisabledRenderers(), expected) << static_cast<int>(renderer);
    }
}

// Positions come from outside the page, so each setter needs an answer for one past the end of its
// list. Two answers exist: some settings go to a default value, the schemes keep what they have.
TEST(OptionPages, IndexesOutsideTheirListsFallBackOrAreIgnored)
{
    const RendererFacts keep;
    // Leaves three entries, automatic, OpenGL and software, so OpenGL is at position 1.
    setSupportedRendererMask(1);
    TClientOptions options;
    // The starting values are not the fallback values, and the schemes are not at their first
    // position, so a fallback can be told from a write that did nothing.
    options.setRenderer(EQtRenderer::OpenGL);
    options.setColorizeLootStyle(2);
    options.setAntialiasingMode(EAntialiasingMode::Retro);
    options.setControlScheme(2);
    options.setLootScheme(1);
    TGraphicsQMLOptionsPage graphics;
    TInterfaceQMLOptionsPage interfacePage;
    TControlsQMLOptionsPage controls;
    graphics.loadFromClientOptions(options);
    interfacePage.loadFromClientOptions(options);
    controls.loadFromClientOptions(options);
    EXPECT_EQ(graphics.rendererIndex(), 1u);
    // Scheme 2 is at position 1, because control schemes are counted from 1 and positions from 0.
    EXPECT_EQ(controls.controlSchemeIndex(), 1u);
    EXPECT_EQ(controls.lootSchemeIndex(), 1u);

    // Renderer, antialiasing and loot colours fall back to their value 0.
    graphics.setRendererIndex(9);
    // Three entries take the positions 0 to 2, so 3 is the first one outside; it catches a bounds
    // check that is off by one.
    graphics.setAntialiasingModeIndex(3);
    interfacePage.setColorizeLootStyleIndex(3);
    EXPECT_EQ(graphics.renderer(), EQtRenderer::Automatic);
    EXPECT_EQ(graphics.antialiasingMode(), 0);
    EXPECT_EQ(interfacePage.colorizeLootStyleIndex(), 0u);

    // The schemes have no value 0: the write is ignored.
    QSignalSpy changed(&controls, &TControlsQMLOptionsPage::changed);
    // Again the first position past the end, while the 7 on the next line is well outside. Neither
    // may emit a signal.
    controls.setControlSchemeIndex(3);
    controls.setLootSchemeIndex(7);
    EXPECT_EQ(changed.count(), 0);
    // Unchanged from the value that was loaded.
    EXPECT_EQ(controls.controlScheme(), 2);
    // A valid position is still accepted after the refused ones, and it gives scheme 1.
    controls.setControlSchemeIndex(0);
    EXPECT_EQ(controls.controlScheme(), 1);
}

// Follows one page through loading, edits that must do nothing, edits that work, and the store.
// The calls build on each other, so their order matters for the expected lists.
TEST(OptionPages, ButtonBarNormalisesMovesAndRefusesUnknownNames)
{
    TClientOptions options;
    TControlButtonsOptions buttons;
    // Button 4 is in both lists and 2 is hidden twice, which the page has to sort out while
    // loading.
    buttons.enabledButtons = {0, 1, 4};
    buttons.disabledButtons = {4, 2, 2};
    options.setControlButtonsOptions(buttons);
    TButtonBarQMLOptionsPage page;
    page.loadFromClientOptions(options);
    // Button 4 leaves the shown list because it is also hidden. The shown list keeps its order, as
    // that is the order of the bar.
    EXPECT_EQ(page.enabledButtonIds(), (std::vector<qint32>{0, 1}));
    // The hidden list comes out without repeats and in ascending order: {4, 2, 2} becomes {2, 4}.
    EXPECT_EQ(page.disabledButtonIds(), (std::vector<qint32>{2, 4}));

    QSignalSpy changed(&page, &TButtonBarQMLOptionsPage::changed);
    // Button 0 is first and cannot go up, 1 is last and cannot go down, and the two names after
    // them belong to no button. None of the four calls may change the lists or emit a signal.
    page.moveEnabledButtonUp(TButtonBarQMLOptionsPage::buttonName(0));
    page.moveEnabledButtonDown(TButtonBarQMLOptionsPage::buttonName(1));
    page.enableButton(QString());
    page.enableButton(QStringLiteral("no such button"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(page.enabledButtonIds(), (std::vector<qint32>{0, 1}));

    // Step by step: moving 0 down gives {1, 0}; showing 4 appends it, {1, 0, 4}, and leaves {2}
    // hidden; hiding 1 gives {0, 4}.
    page.moveEnabledButtonDown(TButtonBarQMLOptionsPage::buttonName(0));
    page.enableButton(TButtonBarQMLOptionsPage::buttonName(4));
    page.disableButton(TButtonBarQMLOptionsPage::buttonName(1));
    EXPECT_EQ(page.enabledButtonIds(), (std::vector<qint32>{0, 4}));
    // Button 1 was hidden last but stands first, so a newly hidden button is put in its sorted
    // place and not at the end.
    EXPECT_EQ(page.disabledButtonIds(), (std::vector<qint32>{1, 2}));
    // Ids run from 0 to 23, so 24 is the first one without a name. An id with no button throws,
    // whereas an unknown name passed to the page is ignored.
    EXPECT_THROW(TButtonBarQMLOptionsPage::buttonName(24), std::invalid_argument);

    page.storeToClientOptions(options);
    // The order on the page is the order that is stored.
    EXPECT_EQ(options.getControlButtonsOptions().enabledButtons, (std::vector<qint32>{0, 4}));
}

// No list holds a button twice, however the lists were stored or edited.
// The page names each button by its own text, id by id, and reads a name
// back as that id.
TEST(OptionPages, ButtonBarNamesEachButtonByItsText)
{
    // The index in this array is the button's id, so the entries must stay in id order. A new
    // button needs an entry here as well as a higher limit in the loop below.
    const char* const ids[] = {"optionsmenu_buttonbar_button_skills",
                               "optionsmenu_buttonbar_button_battle",
                               "optionsmenu_buttonbar_button_party",
                               "optionsmenu_buttonbar_button_vip",
                               "optionsmenu_buttonbar_button_spells",
                               "optionsmenu_buttonbar_button_skill_wheel_dialog",
                               "optionsmenu_buttonbar_button_quests",
                               "optionsmenu_buttonbar_button_questtracker",
                               "optionsmenu_buttonbar_button_unjustified",
                               "optionsmenu_buttonbar_button_prey",
                               "optionsmenu_buttonbar_button_preywidget",
                               "optionsmenu_buttonbar_button_dailyreward",
                               "optionsmenu_buttonbar_button_analytics",
                               "optionsmenu_buttonbar_button_compendium",
                               "optionsmenu_buttonbar_button_cyclopedia",
                               "optionsmenu_buttonbar_button_bosstiary_dialog",
                               "optionsmenu_buttonbar_button_bossslots_dialog",
                               "optionsmenu_buttonbar_button_bosstiarytracker",
                               "optionsmenu_buttonbar_button_bestiarytracker",
                               "optionsmenu_buttonbar_button_imbuement_tracker_widget",
                               "optionsmenu_buttonbar_button_exaltation_forge_dialog",
                               "optionsmenu_buttonbar_button_social",
                               "optionsmenu_buttonbar_button_lenshelp",
                               "optionsmenu_buttonbar_button_highscores"};
    TClientOptions options;
    TControlButtonsOptions buttons;
    // Shows the 24 buttons in id order, which makes the page's list of names directly comparable
    // with the array above.
    for (qint32 id = 0; id < 24; ++id)
        buttons.enabledButtons.push_back(id);
    options.setControlButtonsOptions(buttons);
    TButtonBarQMLOptionsPage page;
    page.loadFromClientOptions(options);
    QStringList texts;
    for (const char* id : ids)
        texts << QString::fromLatin1(id);
    // Compares position by position, so two buttons with exchanged texts fail although the same
    // set of texts is shown.
    EXPECT_EQ(page.enabledButtons(), texts);
    // The other direction, from name to id: this text is the array's entry 10. Its neighbour at 9
    // is the same text without the last word, so a match on the beginning of a name would pick the
    // wrong button.
    page.disableButton(QStringLiteral("optionsmenu_buttonbar_button_preywidget"));
    EXPECT_EQ(page.disabledButtonIds(), std::vector<qint32>{10});
}

TEST(OptionPages, ButtonBarListsHoldEachButtonOnce)
{
    struct TCase
    {
        const char* why;
        std::vector<qint32> enabled;
        std::vector<qint32> disabled;
        // The button to show after loading. With -1 the case checks what loading alone makes of
        // the lists.
        qint32 shown; // -1: none
        std::vector<qint32> expectedEnabled;
        std::vector<qint32> expectedDisabled;
    };
    const TCase cases[] = {
        {"a button shown again keeps its place", {0, 1, 4}, {2}, 1, {0, 1, 4}, {2}},
        {"a hidden button shown twice comes once", {0, 1}, {2, 10}, 10, {0, 1, 10}, {2}},
        {"a file listing a shown button twice keeps its first place", {3, 0, 3, 1, 0}, {2}, -1, {3, 0, 1}, {2}},
        {"a button both shown and hidden stays hidden", {0, 2, 2}, {2, 2}, -1, {0}, {2}},
    };
    // The lists are compared in order. {3, 0, 3, 1, 0} must become {3, 0, 1}: later repeats are
    // dropped and the rest is not sorted.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.why);
        TClientOptions options;
        TControlButtonsOptions buttons;
        buttons.enabledButtons = c.enabled;
        buttons.disabledButtons = c.disabled;
        options.setControlButtonsOptions(buttons);
        TButtonBarQMLOptionsPage page;
        page.loadFromClientOptions(options);
        if (c.shown >= 0) {
            // Asked for twice on purpose: for a hidden button the first call moves it over and the
            // second meets it already shown. In the second case 10 is appended once, giving {0, 1,
            // 10}.
            page.enableButton(TButtonBarQMLOptionsPage::buttonName(c.shown));
            page.enableButton(TButtonBarQMLOptionsPage::buttonName(c.shown));
        }
        EXPECT_EQ(page.enabledButtonIds(), c.expectedEnabled);
        EXPECT_EQ(page.disabledButtonIds(), c.expectedDisabled);
        // removeDuplicates() returns how many entries it took out, so 0 means that the names, too,
        // are distinct.
        EXPECT_EQ(page.enabledButtons().removeDuplicates(), 0);
    }
}

TEST(OptionPages, ActionBarClearMarksToggleAndLocksAreKept)
{
    TClientOptions options;
    // Set before loading, so the page picks up a locked left side; the page has to carry this
    // value although the test never sets it there.
    options.setBoolOption(EClientOption::actionBarLeftLocked, true);
    TActionBarsQMLOptionsPage page;
    page.loadFromClientOptions(options);
    page.onClearLeftActionBar2Clicked();
    // Right bar 3 is pressed twice, which sets its mark and takes it away again, so only left bar
    // 2 remains marked.
    page.onClearRightActionBar3Clicked();
    page.onClearRightActionBar3Clicked();
    EXPECT_EQ(page.barsMarkedForClearing(), std::vector<EClientOption>{EClientOption::actionBarShowLeft2});
    // Changes the option behind the page's back. The store must bring back the true that was
    // loaded, which shows that the page writes the lock out and does not merely leave it alone.
    options.setBoolOption(EClientOption::actionBarLeftLocked, false);
    page.storeToClientOptions(options);
    EXPECT_TRUE(options.getBoolOption(EClientOption::actionBarLeftLocked));
    // Loading starts afresh and drops the marks, so barsMarkedForClearing() has to be read before
    // the page is loaded again.
    page.loadFromClientOptions(options);
    EXPECT_TRUE(page.barsMarkedForClearing().empty());
}

// Each of the nine buttons toggles its own bar's mark, named by the bar's show
// option, and tells the page once per press.
TEST(OptionPages, EachClearButtonTogglesItsOwnBar)
{
    using TPage = TActionBarsQMLOptionsPage;
    // Member function pointers let one loop call nine differently named handlers and getters.
    struct TCase
    {
        void (TPage::*press)();
        bool (TPage::*mark)() const;
        // A bar has no identifier of its own here; the option that shows it stands for it in
        // barsMarkedForClearing().
        EClientOption bar;
    };
    const TCase cases[] = {
        {&TPage::onClearBottomActionBar1Clicked, &TPage::clearBottomActionBar1, EClientOption::actionBarShowBottom1},
        {&TPage::onClearBottomActionBar2Clicked, &TPage::clearBottomActionBar2, EClientOption::actionBarShowBottom2},
        {&TPage::onClearBottomActionBar3Clicked, &TPage::clearBottomActionBar3, EClientOption::actionBarShowBottom3},
        {&TPage::onClearLeftActionBar1Clicked, &TPage::clearLeftActionBar1, EClientOption::actionBarShowLeft1},
        {&TPage::onClearLeftActionBar2Clicked, &TPage::clearLeftActionBar2, EClientOption::actionBarShowLeft2},
        {&TPage::onClearLeftActionBar3Clicked, &TPage::clearLeftActionBar3, EClientOption::actionBarShowLeft3},
        {&TPage::onClearRightActionBar1Clicked, &TPage::clearRightActionBar1, EClientOption::actionBarShowRight1},
        {&TPage::onClearRightActionBar2Clicked, &TPage::clearRightActionBar2, EClientOption::actionBarShowRight2},
        {&TPage::onClearRightActionBar3Clicked, &TPage::clearRightActionBar3, EClientOption::actionBarShowRight3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.bar));
        // A new page per case, so no mark from an earlier button can be counted with this one.
        TClientOptions options;
        TPage page;
        page.loadFromClientOptions(options);
        QSignalSpy changed(&page, &TPage::changed);
        (page.*c.press)();
        EXPECT_EQ(changed.count(), 1);
        EXPECT_TRUE((page.*c.mark)());
        EXPECT_EQ(page.barsMarkedForClearing(), std::vector<EClientOption>{c.bar});
        // Compares addresses, which works because both loops take references into the same array.
        // The pressed button's getter must say true and the other eight false, so a handler wired
        // to a neighbour's mark is found.
        for (const TCase& other : cases)
            EXPECT_EQ((page.*other.mark)(), &other == &c);
        (page.*c.press)();
        // The count runs on from the first press, hence 2.
        EXPECT_EQ(changed.count(), 2);
        EXPECT_FALSE((page.*c.mark)()) << "a second press withdraws the mark";
        EXPECT_TRUE(page.barsMarkedForClearing().empty());
    }
}

// The frame and the highlight are set by one call, so that a choice covering both is reported once
// and no listener sees one flag changed and the other still old.
TEST(OptionPages, TargetFrameAndHighlightChangeTogether)
{
    TClientOptions options;
    TGameWindowQMLOptionsPage page;
    page.loadFromClientOptions(options);
    QSignalSpy changed(&page, &TGameWindowQMLOptionsPage::changed);
    // Both flags load as true by default, so this write changes nothing and must stay silent.
    page.setShowTargetFrameHighlight(true, true);
    EXPECT_EQ(changed.count(), 0);
    // Both flags change here, and still one signal is expected, not one for each.
    page.setShowTargetFrameHighlight(false, false);
    EXPECT_EQ(changed.count(), 1);
}

// Muting must not lose the volume to return to. The page therefore stores the master volume and,
// when it is above 0, a second copy of it that a later 0 leaves untouched.
TEST(SoundOptionPages, MasterVolumeKeepsTheLastAudibleValue)
{
    // Captured by reference, so the test can switch the engine's state while the page exists. It
    // is declared before the page and so outlives it.
    bool engine = false;
    TClientOptions options;
    // A value known to the test, so that it can be recognised after the volume was muted.
    options.setIntOption(EClientOption::soundMasterVolumeOld, 60);
    TSoundQMLOptionsPage page([&engine] { return engine; });
    page.loadFromClientOptions(options);
    // The loaded volume is above 0, as the check after the switch shows, so the false comes from
    // the engine alone.
    EXPECT_FALSE(page.soundEnabled());
    engine = true;
    // No load in between: the page has to ask the function on each call and may not remember the
    // answer from its construction.
    EXPECT_TRUE(page.soundEnabled());

    page.setMasterVolume(0);
    // The engine is still on, so a volume of 0 is enough by itself to count as no sound.
    EXPECT_FALSE(page.soundEnabled());
    page.storeToClientOptions(options);
    EXPECT_EQ(options.getIntOption(EClientOption::soundMasterVolume), 0);
    // Storing 0 leaves the 60 in place.
    EXPECT_EQ(options.getIntOption(EClientOption::soundMasterVolumeOld), 60);

    page.setMasterVolume(35);
    // 35 is audible, so this store replaces the 60 as the value to return to.
    page.storeToClientOptions(options);
    EXPECT_EQ(options.getIntOption(EClientOption::soundMasterVolumeOld), 35);

    // No clamping: a volume above 100 is stored as given.
    TBattleSoundsQMLOptionsPage battle;
    battle.loadFromClientOptions(options);
    // Set by name with an unsigned literal, the type the volume properties are written with in the
    // row test above.
    battle.setProperty("ownVolume", 150u);
    battle.storeToClientOptions(options);
    EXPECT_EQ(options.getIntOption(EClientOption::soundBattleOwnVolume), 150);
}

} // namespace
} // namespace orvan::config
