/*
 * Drives the client options store from outside and checks its change signals, its JSON options
 * file and the readers and writers of single sections. A file test usually puts bytes into a
 * TUserFolder and builds TClientOptions on that folder's helper; the constructor loads at once, so
 * log captures and prepared files must exist before it. The results are then read through the
 * getters, from the saved document and from copies named ".broken-*" beside it. Failures come from
 * file-system helpers that throw in one operation and leave the others working. Area signals
 * arrive through the event loop, so signal tests process events before counting. Each test builds
 * its own store, and the order of the tests does not matter.
 */
#include "config/clientoptions.h"
#include "config/hotkeyoptionsjson.h"

#include "common/testtranslator.h"
#include "common/warningcapture.h"
#include "userfolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include <zlib.h>

using namespace orvan::config;
using orvan::config::test::TUserFolder;

namespace {

// Name relative to the user's conf folder. Kept copies carry the same name followed by ".broken-"
// and a suffix, which is why the tests look for them with a wildcard.
const QString optionsFile = QStringLiteral("clientoptions.json");

// Malformed text gives a null document, and its object() is empty. A slip in a literal therefore
// shows up as absent members, not as a parse error.
QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// Reads the file again on every call, so the result is what the last save left on disk. Text that
// is no JSON object comes back as an empty object; callers check a concrete member or size for
// that reason.
QJsonObject fileObject(const TUserFolder& folder)
{
    return QJsonDocument::fromJson(folder.read(optionsFile)).object();
}

// Renames always fail, as on a folder the user may not change.
class TNoRenameFileSystem : public ::shared::TFileSystemHelper
{
public:
    // Reading and writing are inherited and still work. A save that fails with this helper was
    // thus refused by the store itself and was not stopped by the disk.
    void renameFile(const QString&, const QString&) override { throw std::runtime_error("rename refused"); }
};

// Writes always fail, as on a full disk.
class TNoWriteFileSystem : public ::shared::TFileSystemHelper
{
public:
    // Only writing is replaced, so loading a missing or present file behaves as usual and the
    // failure first shows in the save.
    void writeFile(const QString& path, const QByteArray&) override
    {
        throw std::runtime_error("I/O error on file '" + path.toStdString() + "': write refused");
    }
};

// The tutorial's options document, or a read that fails.
class TTutorialOptionsFiles : public orvan::shared::TOrvanFileSystemHelper
{
public:
    // The base class gets a plain helper and a folder; the one call replaced here is the read of
    // the tutorial document, which does not touch that folder.
    TTutorialOptionsFiles(const QString& base, const char* document)
        : TOrvanFileSystemHelper(QDir(base), std::make_shared<::shared::TFileSystemHelper>())
        , m_Document(document)
    {
    }
    QJsonDocument readTutorialClientOptionsDocument() override
    {
        // A null document pointer selects the failing read. It has to be tested before fromJson,
        // which would turn it into a null document and no exception.
        if (!m_Document)
            throw std::runtime_error("tutorial options unreadable");
        return QJsonDocument::fromJson(m_Document);
    }

private:
    // Not owned and not copied: the text must outlive this object, as string literals do. Null
    // means that the read throws.
    const char* m_Document;
};

} // namespace

// Two kinds of signal are told apart here: optionChanged fires inside the setter, once per real
// change, while an area signal is held back and sent once for the whole burst.
TEST(ClientOptionsSignalsTest, OneAreaSignalPerBurstAfterTheEventLoop)
{
    TClientOptions options;
    QSignalSpy changed(&options, &TClientOptions::optionChanged);
    QSignalSpy actionBars(&options, &TClientOptions::actionBarsOptionsChanged);
    QSignalSpy gameWindow(&options, &TClientOptions::gameWindowControllerOptionsChanged);

    // Ids 0 to 10, eleven options that all belong to the action bars. Each is set to the opposite
    // of its current value, so each call is a real change.
    for (int id = actionBarBottomLocked; id <= actionBarsShowLeft; ++id)
        options.setBoolOption(static_cast<EClientOption>(id), !options.getBoolOption(static_cast<EClientOption>(id)));
    // Writes back the value the option already has. If the store announced that as well, the count
    // below would be 12 instead of 11.
    options.setBoolOption(actionBarShowBottom1, options.getBoolOption(actionBarShowBottom1)); // unchanged
    EXPECT_EQ(changed.count(), 11);
    // Still zero before the event loop runs: a listener to an area signal cannot count on being
    // called by the time the setter returns.
    EXPECT_EQ(actionBars.count(), 0);

    QCoreApplication::processEvents();
    EXPECT_EQ(actionBars.count(), 1);
    EXPECT_EQ(gameWindow.count(), 0);

    // A second pass with no change in between must add nothing, which shows that the pending
    // announcement was cleared when it was sent.
    QCoreApplication::processEvents();
    EXPECT_EQ(actionBars.count(), 1);
}

// Covers options that belong to several areas at once: the loot style is read by four areas and
// the antialiasing mode by two, and each area must be told exactly once.
TEST(ClientOptionsSignalsTest, OptionOfSeveralAreasReachesEachOnce)
{
    TClientOptions options;
    // Spies are QObjects and can be neither copied nor moved, so the vector holds pointers to
    // them.
    std::vector<std::unique_ptr<QSignalSpy>> lootSpies;
    for (auto signal :
         {&TClientOptions::chatProtocolMessageHandlerOptionsChanged, &TClientOptions::itemTrackingStorageOptionsChanged,
          &TClientOptions::containerStorageControllerOptionsChanged,
          &TClientOptions::appearanceTypeListModelOptionsChanged})
        lootSpies.push_back(std::make_unique<QSignalSpy>(&options, signal));
    QSignalSpy mapWindow(&options, &TClientOptions::mapWindowControllerOptionsChanged);
    QSignalSpy gameWindow(&options, &TClientOptions::gameWindowControllerOptionsChanged);
    QSignalSpy sound(&options, &TClientOptions::soundOptionsChanged);

    // The default style is 1, so 3 and then 0 are two real changes. They still make one signal per
    // area, because both happen before the event loop runs.
    options.setColorizeLootStyle(3);
    options.setColorizeLootStyle(0);
    options.setAntialiasingMode(EAntialiasingMode::None);
    // The key begins like the other sound options, but the sound area does not contain it. The
    // sound spy must therefore stay at zero, although the value changes from 100 to 7.
    options.setIntOption(soundMasterVolumeOld, 7); // in no area
    QCoreApplication::processEvents();

    for (const auto& spy : lootSpies)
        EXPECT_EQ(spy->count(), 1);
    EXPECT_EQ(mapWindow.count(), 1);
    EXPECT_EQ(gameWindow.count(), 1);
    EXPECT_EQ(sound.count(), 0);
}

// Each option's change reaches exactly the areas that read it, option by
// option over the whole table; an option in no area reaches none.
TEST(ClientOptionsSignalsTest, EveryOptionReachesExactlyItsAreas)
{
    // Builds the set of ids from first to last, both included, without the exceptions. For
    // example, range(136, 174, {161}) has 39 - 1 = 38 ids.
    const auto range = [](int first, int last, std::initializer_list<int> except = {}) {
        std::set<int> ids;
        for (int id = first; id <= last; ++id)
            ids.insert(id);
        for (const int id : except)
            ids.erase(id);
        return ids;
    };
    using TSignal = void (TClientOptions::*)();
    // The expected areas, written as plain ids so that the store's own mapping is checked against
    // a second source. An id may stand in several sets: 101 is in four, 65 and 76 in two each. Ids
    // such as 35 and 54 are in none and must stay silent. An option added to an area needs its id
    // here too.
    const std::pair<TSignal, std::set<int>> areas[] = {
        {&TClientOptions::actionBarsOptionsChanged, range(0, 20)},
        {&TClientOptions::chatProtocolMessageHandlerOptionsChanged,
         {25, 26, 27, 28, 30, 31, 50, 52, 53, 55, 56, 57, 58, 59, 60, 62, 65, 101}},
        {&TClientOptions::chatChannelControllerOptionsChanged, {29, 32, 33}},
        {&TClientOptions::mapWindowControllerOptionsChanged, {45, 49, 65, 76}},
        {&TClientOptions::creatureHUDRenderProviderOptionsChanged, range(81, 96)},
        {&TClientOptions::creatureMarksOptionsChanged, {51, 61, 63}},
        {&TClientOptions::controlOrLootSchemeOptionsChanged, {34, 37}},
        {&TClientOptions::rotateKeyOptionsChanged, {38, 39, 40}},
        {&TClientOptions::screenshotMangerOptionsChanged, {128, 135}},
        {&TClientOptions::statusBarEnabledChanged, {97}},
        {&TClientOptions::statusPanelEnabledChanged, {98}},
        {&TClientOptions::gameWindowControllerOptionsChanged, {46, 47, 48, 76, 103}},
        {&TClientOptions::itemTrackingStorageOptionsChanged, {101}},
        {&TClientOptions::containerStorageControllerOptionsChanged, {101, 105, 106}},
        {&TClientOptions::characterSelectionControllerOptionsChanged, {21, 22, 23, 24}},
        {&TClientOptions::appearanceTypeListModelOptionsChanged, {101, 104, 106}},
        {&TClientOptions::marketOtpionsChanged, {114}},
        {&TClientOptions::mouseCursorControllerOptionsChanged, {99, 100, 107}},
        {&TClientOptions::soundOptionsChanged, range(136, 174, {161})},
        {&TClientOptions::fpsLagIndicatorOptionsChanged, {73}},
    };
    TClientOptions options;
    // Filled in the order of the areas table; the loop below uses one index for both, so the two
    // must stay parallel.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto& area : areas)
        spies.push_back(std::make_unique<QSignalSpy>(&options, area.first));
    for (const TClientOptionInfo& info : clientOptionTable()) {
        const EClientOption option = info.m_Option;
        SCOPED_TRACE(info.m_Key);
        // Each branch must produce a value other than the current one, because setting an equal
        // value announces nothing and the expected count of 1 would not be reached.
        switch (info.m_Kind) {
        case EClientOptionKind::Bool:
            options.setBoolOption(option, !options.getBoolOption(option));
            break;
        case EClientOptionKind::Int:
            options.setIntOption(option, options.getIntOption(option) + 1);
            break;
        case EClientOptionKind::Float:
            options.setFloatOption(option, options.getFloatOption(option) + 0.5f);
            break;
        case EClientOptionKind::String:
            options.setStringOption(option, options.getStringOption(option) + QLatin1Char('x'));
            break;
        case EClientOptionKind::DateTime:
            // Any moment other than the option's default would do; the value only has to count as
            // a change.
            options.setDateTimeOption(option, QDateTime::fromSecsSinceEpoch(1700000000));
            break;
        }
        // Runs once per option. Were it left until after the loop, the changes would merge into
        // one signal per area and nothing would tell which option caused it.
        QCoreApplication::processEvents();
        for (std::size_t area = 0; area < spies.size(); ++area) {
            // A set's count() is 0 or 1, which is also the number of signals expected from one
            // change.
            const int expected = areas[area].second.count(static_cast<int>(option)) ? 1 : 0;
            EXPECT_EQ(spies[area]->count(), expected) << "area " << area + 1;
            // The spies live through the whole table, so each must start the next option from
            // zero.
            spies[area]->clear();
        }
    }
}

TEST(ClientOptionsFileTest, FirstStartHasDefaultsAndTheSaveWritesVersion7)
{
    TUserFolder folder;
    // The folder has no options file yet. A missing file is a normal first start and not a loading
    // failure, so defaults apply and no error is set.
    TClientOptions options(folder.helper());
    EXPECT_FALSE(options.hasLoadingFailed());
    EXPECT_EQ(options.getIntOption(frameRateLimit), 60);

    EXPECT_TRUE(options.saveToJsonFile());
    const QJsonObject written = fileObject(folder);
    EXPECT_EQ(written.value(QStringLiteral("clientOptionsVersion")), QJsonValue(7));
    // Ids run from 0 to 174, and the save writes all of them, including those still at their
    // defaults.
    EXPECT_EQ(written.value(QStringLiteral("options")).toObject().size(), 175);
    // A date-time nobody has set is saved as the number 0; it is neither left out nor written as
    // null.
    EXPECT_EQ(written.value(QStringLiteral("options")).toObject().value(QStringLiteral("nextOSWarningTimestamp")),
              QJsonValue(0));
}

// Every option by its number: its default through the getter of its kind
// and in the first saved file under its key, and values changed by number
// saved under that same key.
TEST(ClientOptionsFileTest, EveryOptionHasItsKeyKindAndDefault)
{
    // Short local names for the five kinds, so that each row of the table fits on one line.
    enum EKind {
        B,
        I,
        F,
        S,
        D
    };
    // The table is the written record of the file format: id, key, kind and default. It is kept
    // apart from the store's own table, so a renumbered option, a renamed key or a changed default
    // shows up as a difference between the two.
    const struct
    {
        int id;
        // Must match the stored key letter for letter, unusual spellings included. Under another
        // spelling, a value in an existing file would not be found and the option would fall back
        // to its default.
        const char* key;
        EKind kind;
        // One double serves every kind: 0 or 1 for booleans, the number itself for integers and
        // fractions. In the string and date-time rows it is a filler that the checks do not read.
        double fallback;
    } rows[] = {
        {0, "actionBarBottomLocked", B, 0},
        {1, "actionBarLeftLocked", B, 0},
        {2, "actionBarRightLocked", B, 0},
        {3, "actionBarShowBottom1", B, 1},
        {4, "actionBarShowBottom2", B, 0},
        {5, "actionBarShowBottom3", B, 0},
        {6, "actionBarsShowBottom", B, 1},
        {7, "actionBarShowLeft1", B, 0},
        {8, "actionBarShowLeft2", B, 0},
        {9, "actionBarShowLeft3", B, 0},
        {10, "actionBarsShowLeft", B, 1},
        {11, "actionBarShowRight1", B, 0},
        {12, "actionBarShowRight2", B, 0},
        {13, "actionBarShowRight3", B, 0},
        {14, "actionBarsShowRight", B, 1},
        {15, "actionButtonAllowTooltip", B, 1},
        {16, "actionButtonShowAmount", B, 1},
        {17, "actionButtonShowCooldownNumbers", B, 1},
        {18, "actionButtonShowGraphicalCooldown", B, 1},
        {19, "actionButtonShowHotkey", B, 1},
        {20, "actionButtonShowSpellParameters", B, 1},
        {21, "characterSelectionShowHidden", B, 1},
        {22, "characterSelectionShowOutfits", B, 1},
        {23, "characterSelectionSortAscendingOrder", B, 1},
        {24, "characterSelectionSortColumn", I, 1},
        {25, "openNewPrivateMessagesInNewTab", B, 0},
        {26, "consoleShowJoinLeaveMessages", B, 1},
        {27, "consoleShowEventMessages", B, 1},
        {28, "consoleShowInfoMessages", B, 1},
        {29, "consoleShowLevels", B, 1},
        {30, "consoleShowStatusMessagesOfOthers", B, 1},
        {31, "consoleShowStatusMessagesOwn", B, 1},
        {32, "consoleShowTimestamps", B, 1},
        {33, "consoleShowTimestampsSeconds", B, 0},
        {34, "controlSchemeIndex", I, 2},
        {35, "dragAndDropDefaultActionIsMoveAll", B, 1},
        {36, "keyboardDelayMs", I, 250},
        {37, "lootSchemeIndex", I, 0},
        {38, "rotateWithAlt", B, 0},
        {39, "rotateWithCtrl", B, 1},
        {40, "rotateWithShift", B, 0},
        {41, "keyboardDelayUseDefault", B, 1},
        {42, "lightAmbientLevel", F, 0.25},
        {43, "lightLevelSeparatorLevel", F, 0.8},
        {44, "lightAttenuationCloudsIndoor", F, 0.75},
        {45, "lightEffectsEnabled", B, 1},
        {46, "gameWindowUpperPaneHeight", I, 362},
        {47, "gameWindowLowerPaneHeight", I, 216},
        {48, "gameWindowResizingMode", I, 0},
        {49, "gameWindowScaleOnlyByEvenMultiples", B, 0},
        {50, "gameWindowShowBoostedCreatureMessages", B, 1},
        {51, "combatShowFrames", B, 1},
        {52, "gameWindowShowHotkeyUsageMessages", B, 1},
        {53, "gameWindowShowLootMessages", B, 1},
        {54, "gameWindowShowLootHighlighting", B, 1},
        {55, "gameWindowShowMessages", B, 1},
        {56, "gameWindowShowOfflineTrainingMessages", B, 1},
        {57, "gameWindowShowOthersSpells", B, 1},
        {58, "gameWindowShowOwnSpells", B, 1},
        {59, "gameWindowShowPotionMessages", B, 1},
        {60, "gameWindowShowPrivateMessages", B, 1},
        {61, "combatShowPvpFrames", B, 1},
        {62, "gameWindowShowStoreMessages", B, 1},
        {63, "gameWindowShowTragetFrame", B, 1},
        {64, "gameWindowShowTargetHighlight", B, 1},
        {65, "gameWindowShowTextualEffects", B, 1},
        {66, "inspectPlayerAllowAllEnabled", B, 0},
        {67, "autoChaseEnabled", B, 0},
        {68, "quickLootAllCorpsesOnCoordinateEnabled", B, 1},
        {69, "storeAskBeforeBuyingProducts", B, 1},
        {70, "stashAskBeforeStowContainerContent", B, 1},
        {71, "quickLogin", B, 1},
        {72, "connectionStabilityOptimizationEnabled", B, 1},
        {73, "showFpsLagIndicator", B, 0},
        {74, "linkCopyWarningEnabled", B, 1},
        {75, "nextOSWarningTimestamp", D, 0},
        {76, "antialiasingMode", I, 2},
        {77, "frameRateLimit", I, 60},
        {78, "frameRateLimitEnabled", B, 1},
        {79, "rendererIndex", I, 0},
        {80, "vSyncEnabled", B, 0},
        {81, "creatureHudEnabled", B, 1},
        {82, "creatureShowHealth", B, 1},
        {83, "creatureShowMarks", B, 1},
        {84, "creatureShowName", B, 1},
        {85, "creatueShowNpcIcon", B, 1},
        {86, "playerHudArcDistance", F, 0.25},
        {87, "playerHudArcHeight", F, 0.35},
        {88, "playerHudArcOpacity", F, 1.0},
        {89, "playerHudArcWidth", I, 10},
        {90, "playerHudEnabled", B, 1},
        {91, "playerHudShowArcs", B, 0},
        {92, "playerHudShowBars", B, 1},
        {93, "playerShowHealth", B, 1},
        {94, "playerShowMana", B, 1},
        {95, "playerShowMarks", B, 1},
        {96, "playerShowName", B, 1},
        {97, "statusBarEnabled", B, 1},
        {98, "statusPanelEnabled", B, 0},
        {99, "mouseAnimatedCursor", B, 1},
        {100, "mouseBigCursor", B, 0},
        {101, "colorizeLootStyle", I, 1},
        {102, "mouseHighlightTarget", B, 1},
        {103, "cooldownBarEnabled", B, 1},
        {104, "showExpireInContainers", B, 0},
        {105, "showExpireInInventory", B, 1},
        {106, "showExpireWhenUnused", B, 1},
        {107, "mouseSystemCursor", B, 0},
        {108, "charTradePaymentRemindAgain", I, 0},
        {109, "loginEmailAddress", S, 0},
        {110, "emergencyDialogVersion", I, 0},
        {111, "rememberLoginEmail", B, 0},
        {112, "showEMailAsPlainText", B, 1},
        {113, "sessionRemainLoggedIn", B, 1},
        {114, "marketShowLockerOnly", B, 0},
        {115, "optionsShowAdvanced", B, 0},
        {116, "screenshotsAchievementEnabled", B, 1},
        {117, "screenshotsAutoScreenshotsEnabled", B, 1},
        {118, "screenshotsBestiaryFullEnabled", B, 0},
        {119, "screenshotsBestiaryPartlyEnabled", B, 0},
        {120, "screenshotsBossKillEnabled", B, 0},
        {121, "screenshotsDeathPvEEnabled", B, 1},
        {122, "screenshotsDeathPvPEnabled", B, 1},
        {123, "screenshotsGiftOfLifeEnabled", B, 1},
        {124, "screenshotsLevelUpEnabled", B, 1},
        {125, "screenshotsLowHitPointsEnabled", B, 0},
        {126, "screenshotsNewMaxDamageEnabled", B, 0},
        {127, "screenshotsNewMaxHealingEnabled", B, 0},
        {128, "screnshotsOnlyGameWindow", B, 1},
        {129, "screenshotsPlayerKillAssistEnabled", B, 0},
        {130, "screenshotsPlayerKillFullEnabled", B, 0},
        {131, "screenshotsPvPAttackEnabled", B, 0},
        {132, "screenshotsRewardChestEnabled", B, 0},
        {133, "screenshotsSkillUpEnabled", B, 1},
        {134, "screenshotsTrackedLootEnabled", B, 0},
        {135, "screenshotsUseBacklog", B, 0},
        {136, "soundAmbienceVolume", I, 100},
        {137, "soundAnthemEnabled", B, 1},
        {138, "soundBattleCreaturesAttacksEnabled", B, 1},
        {139, "soundBattleCreaturesDeathEnabled", B, 1},
        {140, "soundBattleCreaturesNoisesEnabled", B, 1},
        {141, "soundBattleCreaturesVolume", I, 100},
        {142, "soundBattleOthersAttackSpellsEnabled", B, 1},
        {143, "soundBattleOthersHealingSpellsEnabled", B, 1},
        {144, "soundBattleOthersSpellsEnabled", B, 1},
        {145, "soundBattleOthersSupportSpellsEnabled", B, 1},
        {146, "soundBattleOthersVolume", I, 100},
        {147, "soundBattleOthersWeaponsEnabled", B, 1},
        {148, "soundBattleOwnAttackSpellsEnabled", B, 1},
        {149, "soundBattleOwnHealingSpellsEnabled", B, 1},
        {150, "soundBattleOwnSpellsEnabled", B, 1},
        {151, "soundBattleOwnSupportSpellsEnabled", B, 1},
        {152, "soundBattleOwnVolume", I, 100},
        {153, "soundBattleOwnWeaponsEnabled", B, 1},
        {154, "ChatEnabled", B, 1},
        {155, "soundEatingEnabled", B, 1},
        {156, "soundEventsVolume", I, 100},
        {157, "GlobalMessagesEnabled", B, 1},
        {158, "GuildMessagesEnabled", B, 1},
        {159, "soundItemsVolume", I, 100},
        {160, "soundMasterVolume", I, 100},
        {161, "soundMasterVolumeOld", I, 100},
        {162, "soundMoveItemEnabled", B, 1},
        {163, "soundMusicVolume", I, 50},
        {164, "NpcMessageseEnabled", B, 1},
        {165, "soundPartyEnabled", B, 1},
        {166, "PartyMessagesEnabled", B, 1},
        {167, "PrivateMessagesEnabled", B, 1},
        {168, "PrivateMessagesWithoutTabEnabled", B, 1},
        {169, "RaidMessagesEnabled", B, 1},
        {170, "SystemMessagesEnabled", B, 1},
        {171, "TeamFinderMessagesEnabled", B, 1},
        {172, "soundUiInteractionsEnabled", B, 1},
        {173, "soundUiVolume", I, 100},
        {174, "soundVipEnabled", B, 1},
    };
    // Catches a row lost or doubled in the table itself before anything is compared with it.
    ASSERT_EQ(std::size(rows), 175u);
    TUserFolder folder;
    TClientOptions options(folder.helper());
    // Saved before any setter runs, so the file holds the defaults and can be compared with the
    // rows.
    ASSERT_TRUE(options.saveToJsonFile());
    const QJsonObject defaults = fileObject(folder).value(QStringLiteral("options")).toObject();
    EXPECT_EQ(defaults.size(), 175);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        const auto option = static_cast<EClientOption>(row.id);
        const QString key = QLatin1String(row.key);
        ASSERT_TRUE(defaults.contains(key));
        switch (row.kind) {
        case B:
            EXPECT_EQ(options.getBoolOption(option), row.fallback != 0);
            EXPECT_EQ(defaults.value(key), QJsonValue(row.fallback != 0));
            break;
        case I:
            EXPECT_EQ(options.getIntOption(option), int(row.fallback));
            EXPECT_EQ(defaults.value(key).toDouble(), row.fallback);
            // Gives each integer option a value of its own, for later comparison: the frame rate
            // limit, id 77, becomes 60 + 1 + 77 = 138. Two integer keys exchanged in the save
            // would then show wrong numbers. setIntOption stores the number as given, even a
            // scheme position beyond its list.
            options.setIntOption(option, int(row.fallback) + 1 + row.id);
            break;
        case F:
            EXPECT_FLOAT_EQ(options.getFloatOption(option), float(row.fallback));
            // The store holds floats and JSON holds doubles, so 0.8 comes back as the double
            // nearest to 0.8f. Both sides are narrowed to float before they are compared.
            EXPECT_FLOAT_EQ(float(defaults.value(key).toDouble()), float(row.fallback));
            // Again a value derived from the id: option 42 becomes 0.042, and no two fractions are
            // equal.
            options.setFloatOption(option, float(row.id) / 1000);
            break;
        case S:
            EXPECT_TRUE(options.getStringOption(option).isEmpty());
            // The default is checked through the getter alone; a changed string is followed
            // through file and reload in SavedOptionsAndRecordsReadBackEqual.
            break;
        case D:
            EXPECT_EQ(defaults.value(key).toDouble(), 0.0);
            break;
        }
    }
    // Numbers and fractions changed each to its own value, the booleans by
    // the bits of their number: the saved files show each under its own key.
    for (int bit = 0; bit < 8; ++bit) {
        // A boolean has two values, so one file cannot tell all of them apart; eight files can,
        // since every id is below 256. An option leaves its default in the rounds where the
        // round's bit of its id is set. Id 39, binary 00100111 with default true, is saved as
        // false in rounds 0, 1, 2 and 5 and as true in the others. Two exchanged keys with the
        // same default differ in at least one round.
        for (const auto& row : rows) {
            if (row.kind == B)
                options.setBoolOption(static_cast<EClientOption>(row.id), ((row.id >> bit) & 1) != (row.fallback != 0));
        }
        ASSERT_TRUE(options.saveToJsonFile());
        const QJsonObject changed = fileObject(folder).value(QStringLiteral("options")).toObject();
        // Integers and fractions were changed once, in the loop over the defaults, so looking at
        // them in round 0 is enough. Booleans are compared in every round.
        for (const auto& row : rows) {
            const QJsonValue saved = changed.value(QLatin1String(row.key));
            if (row.kind == B)
                EXPECT_EQ(saved, QJsonValue(((row.id >> bit) & 1) != (row.fallback != 0))) << row.key << " bit " << bit;
            else if (row.kind == I && bit == 0)
                EXPECT_EQ(saved.toDouble(), row.fallback + 1 + row.id) << row.key;
            else if (row.kind == F && bit == 0)
                EXPECT_FLOAT_EQ(float(saved.toDouble()), float(row.id) / 1000) << row.key;
        }
    }
}

// Fills every section with values unlike the defaults, saves, and loads the file into a second
// store. Some values are compared one by one, the rest through the whole document at the end.
TEST(ClientOptionsFileTest, SavedOptionsAndRecordsReadBackEqual)
{
    TUserFolder folder;
    {
        // The inner scope ends this store before the file is read again, so the second store can
        // get its values from nowhere but the disk.
        TClientOptions options(folder.helper());
        options.setBoolOption(vSyncEnabled, true);
        options.setIntOption(frameRateLimit, 144);
        // 0.3f has no exact decimal form. The reload compares it with plain equality, so the file
        // must carry enough digits to give back the same float.
        options.setFloatOption(lightLevelSeparatorLevel, 0.3f);
        options.setStringOption(loginEmailAddress, QStringLiteral("player@example.org"));
        options.setDateTimeOption(nextOSWarningTimestamp, QDateTime::fromSecsSinceEpoch(1700000000));
        options.setRendererChangeConfirmationRequired(true);
        options.setClientWindowOptions({QStringLiteral("HDMI-1"), QRect(100, 50, 800, 600), true, false});
        options.setControlButtonsOptions(controlButtonsOptionsFromJson(parse(R"({"disabledButtons": ["vipWidget"]})")));
        options.setHotkeyOptions(hotkeyOptionsFromJson(parse(R"({"currentHotkeySetName": "Mine",
            "hotkeySets": {"Mine": {"chatOff": [{"keysequence": "F1", "actionsetting": {"action": "Logout"}}]}}})")));
        // Completed as a load would, so the reload below adds nothing.
        options.completeHotkeySets();
        // The members are given by position: open channels 7 and 9, then chat mode off.
        options.setChatOptions({{7, 9}, false, true});
        options.setWhiteBlacklistOptions({{QStringLiteral("Pest")}, {QStringLiteral("Friend")}});
        // Above 2147483647, the largest signed 32-bit number, so a path through a signed int would
        // show up as another id.
        options.setSurveyInvitationOptions({4000000000u, 1});
        // The first key begins with a zero byte, so it would be cut to nothing if it were handled
        // as a C string anywhere on the way.
        options.setPinnedCharacters({QByteArray::fromHex("00ff10"), QByteArray("\x0a\xff", 2)});
        ASSERT_TRUE(options.saveToJsonFile());
    }
    const QJsonObject window = fileObject(folder).value(QStringLiteral("clientWindowOptions")).toObject();
    // The file holds width and height, not the lower right corner: 800 and not 899.
    EXPECT_EQ(window.value(QStringLiteral("clientWindowWidth")), QJsonValue(800));
    EXPECT_EQ(window.value(QStringLiteral("clientWindowHeight")), QJsonValue(600));
    // Keys are stored as lower-case hex with two digits for each byte, so 0x0a keeps its leading
    // zero.
    EXPECT_EQ(fileObject(folder).value(QStringLiteral("pinnedCharacters")).toArray(),
              (QJsonArray{QStringLiteral("00ff10"), QStringLiteral("0aff")}));

    TClientOptions reloaded(folder.helper());
    EXPECT_FALSE(reloaded.hasLoadingFailed());
    EXPECT_TRUE(reloaded.getBoolOption(vSyncEnabled));
    EXPECT_EQ(reloaded.getIntOption(frameRateLimit), 144);
    EXPECT_EQ(reloaded.getFloatOption(lightLevelSeparatorLevel), 0.3f);
    EXPECT_EQ(reloaded.getStringOption(loginEmailAddress), QStringLiteral("player@example.org"));
    EXPECT_EQ(reloaded.getDateTimeOption(nextOSWarningTimestamp).toSecsSinceEpoch(), 1700000000);
    EXPECT_TRUE(reloaded.isRendererChangeConfirmationRequired());
    // QRect counts its corner points as inside, so the lower right one is 100 + 800 - 1 = 899 and
    // 50 + 600 - 1 = 649.
    EXPECT_EQ(reloaded.getClientWindowOptions().geometry, QRect(QPoint(100, 50), QPoint(899, 649)));
    EXPECT_EQ(reloaded.getHotkeyOptions().currentHotkeySetName, QStringLiteral("Mine"));
    EXPECT_EQ(reloaded.getSurveyInvitationOptions().id, 4000000000u);
    EXPECT_EQ(reloaded.getPinnedCharacters().count(QByteArray::fromHex("00ff10")), 1u);
    // Comparing whole documents also covers the sections with no check of their own above, such as
    // chat, control buttons and name lists. It holds only because the hotkey sets were completed
    // before the save; otherwise the load would add entries that the file lacks.
    EXPECT_EQ(reloaded.writeToJson(), QJsonDocument(fileObject(folder)));
}

// A load replaces the state and does not merge into it: whatever the file leaves out goes back to
// its default, even if it was set in memory before.
TEST(ClientOptionsFileTest, LoadResetsOptionsTheFileLacksAndClearsAbsentEmail)
{
    TUserFolder folder;
    folder.write(optionsFile, R"({"clientOptionsVersion": 7, "options": {"vSyncEnabled": true}})");
    TClientOptions options(folder.helper());
    // Set after the constructor's load, so these values exist in memory alone and the explicit
    // load below has something to reset.
    options.setIntOption(frameRateLimit, 30);
    options.setStringOption(loginEmailAddress, QStringLiteral("a@b.example"));
    options.loadFromJsonFile();
    EXPECT_TRUE(options.getBoolOption(vSyncEnabled));
    EXPECT_EQ(options.getIntOption(frameRateLimit), 60);
    EXPECT_EQ(options.getStringOption(loginEmailAddress), QString());
    // Absent from the file: the start of 1970, not the null date-time.
    EXPECT_EQ(options.getDateTimeOption(nextOSWarningTimestamp), QDateTime::fromSecsSinceEpoch(0));
}

// The document uses the older version number and keys that are not in the current table. Read
// without migration, those keys would be ignored and the defaults would win.
TEST(ClientOptionsFileTest, OlderDocumentIsMigratedBeforeReading)
{
    TUserFolder folder;
    folder.write(optionsFile, R"({"clientOptionsVersion": 6,
        "options": {"actionBarShowRight": false, "actionBarShowAction2": true}})");
    TClientOptions options(folder.helper());
    // The default is true and the old document has no entry under this key, so the false comes
    // from the migration step.
    EXPECT_FALSE(options.getBoolOption(actionBarsShowBottom));
    // Comes from the old key "actionBarShowRight"; the default would be true here as well.
    EXPECT_FALSE(options.getBoolOption(actionBarsShowRight));
    // Comes from the old key "actionBarShowAction2"; the default would be false.
    EXPECT_TRUE(options.getBoolOption(actionBarShowBottom2));
}

TEST(ClientOptionsFileTest, CorruptFileIsKeptAsideAndDefaultsStart)
{
    TUserFolder folder;
    // Cut off after a member, as an interrupted write might leave it. The 30 in it must not reach
    // the options, although it could be read from the fragment.
    const QByteArray corrupt = R"({"options": {"frameRateLimit": 30,)";
    folder.write(optionsFile, corrupt);

    TClientOptions options(folder.helper());
    EXPECT_TRUE(options.hasLoadingFailed());
    EXPECT_TRUE(options.getLoadingErrorString().contains(QStringLiteral("clientoptions.json")));
    EXPECT_EQ(options.getIntOption(frameRateLimit), 60);

    const QStringList backups = folder.confFolder().entryList({QStringLiteral("clientoptions.json.broken-*")});
    // An ASSERT, because first() on an empty list is not allowed and the checks below depend on
    // it.
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(folder.read(backups.first()), corrupt);
    // The store reports the full path of the file it moved aside, so a caller can name it without
    // searching the folder.
    EXPECT_EQ(folder.confPath(backups.first()), options.getBrokenFileBackupPath());

    // The start-up save then writes a fresh file beside the kept one.
    EXPECT_TRUE(options.saveToJsonFile());
    // Saving is allowed again because the unreadable file was moved away first; compare
    // CorruptFileThatCannotBeMovedIsNeverOverwritten, where that move fails.
    EXPECT_EQ(fileObject(folder).value(QStringLiteral("clientOptionsVersion")), QJsonValue(7));
    EXPECT_EQ(folder.read(backups.first()), corrupt);
}

// An empty file is what a save cut short leaves: read as a missing one, with
// one info line that names it; a missing file says nothing.
TEST(ClientOptionsFileTest, EmptyFileReadsAsAbsentWithOneInfoLine)
{
    // Both cases end in the same state, defaults and no failure; the log line is the one
    // difference between them.
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present ? "empty" : "missing");
        TUserFolder folder;
        if (present)
            folder.write(optionsFile, QByteArray());
        // Must be in place before the store is built, since the line is logged during the
        // constructor's load. Info level has to be asked for.
        orvan::testsupport::TWarningCapture infos(QtInfoMsg);
        TClientOptions options(folder.helper());
        EXPECT_FALSE(options.hasLoadingFailed());
        EXPECT_EQ(options.getIntOption(frameRateLimit), 60);
        // There is nothing in an empty file worth keeping, so no copy is made.
        EXPECT_TRUE(folder.confFolder().entryList({QStringLiteral("clientoptions.json.broken-*")}).isEmpty());
        // Other info messages may appear during the load, so only lines about an empty file are
        // counted.
        const QStringList lines = infos.warnings().filter(QStringLiteral("empty (0 bytes)"));
        if (!present) {
            EXPECT_TRUE(lines.isEmpty()) << lines.join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(lines.size(), 1) << infos.warnings().join('\n').toStdString();
        EXPECT_TRUE(lines.first().contains(folder.confPath(optionsFile))) << lines.first().toStdString();
        EXPECT_TRUE(lines.first().contains(QStringLiteral("defaults are used"))) << lines.first().toStdString();
        EXPECT_TRUE(options.saveToJsonFile());
        EXPECT_FALSE(folder.read(optionsFile).isEmpty());
    }
}

// QFile::readAll gives nothing for a file of 2 GiB or more; the file must
// not be taken for a missing one and replaced by the defaults.
TEST(ClientOptionsFileTest, FileTooLargeToReadIsKeptAside)
{
    TUserFolder folder;
    folder.write(optionsFile, R"({"options": {"frameRateLimit": 30}})");
    {
        // The inner scope closes the file before the store loads it, so the new size is on disk
        // and no open handle stands in the way of the rename.
        QFile huge(folder.confPath(optionsFile));
        ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
        // Growing a file by resize writes no data, so 3 GiB take little real space where sparse
        // files are supported. Elsewhere the test is skipped and does not fail.
        if (!huge.resize(qint64(3) * 1024 * 1024 * 1024))
            GTEST_SKIP() << "the file system cannot hold a sparse file of 3 GiB: " << huge.errorString().toStdString();
    }
    TClientOptions options(folder.helper());
    EXPECT_TRUE(options.hasLoadingFailed());
    const QStringList backups = folder.confFolder().entryList({QStringLiteral("clientoptions.json.broken-*")});
    ASSERT_EQ(backups.size(), 1);
    // Only the size is compared, since reading the content is the very thing that does not work
    // here.
    EXPECT_EQ(QFileInfo(folder.confPath(backups.first())).size(), qint64(3) * 1024 * 1024 * 1024);
    EXPECT_TRUE(options.saveToJsonFile());
    EXPECT_EQ(QFileInfo(folder.confPath(backups.first())).size(), qint64(3) * 1024 * 1024 * 1024);
}

// A folder in the file's place cannot be read: it is no missing file.
TEST(ClientOptionsFileTest, FolderInTheFilesPlaceIsAReadFailure)
{
    TUserFolder folder;
    // Creates a directory named like the options file with a child in it; the child serves below
    // to recognise the directory after it was moved.
    ASSERT_TRUE(QDir().mkpath(folder.confPath(optionsFile) + QStringLiteral("/inside")));
    TClientOptions options(folder.helper());
    EXPECT_TRUE(options.hasLoadingFailed());
    const QStringList backups = folder.confFolder().entryList({QStringLiteral("clientoptions.json.broken-*")});
    ASSERT_EQ(backups.size(), 1);
    // The rename moved the directory with its content, so this case is handled like a broken file
    // and nothing inside is lost.
    EXPECT_TRUE(QDir(folder.confPath(backups.first())).exists(QStringLiteral("inside")));
}

// The save error is shown to the player: its texts come from the catalogue.
orvan::testsupport::TScopedTranslator::TTexts saveErrorTexts(const QString& caption)
{
    // The first text is the frame and its %1 takes the reason; the other two are reasons whose %1
    // takes the file's path. Together they read, for example, "Not saved:", a line break, and
    // "'<path>/clientoptions.json' is unreadable". Each key is a pair of an empty context and the
    // text's id.
    return {{{"", "options_save_error"}, caption + QStringLiteral("\n%1")},
            {{"", "options_save_error_unreadable_file"}, QStringLiteral("'%1' is unreadable")},
            {{"", "options_save_error_partly_read_file"}, QStringLiteral("'%1' is read in part")}};
}

// If the broken file cannot be moved aside, it is the player's only copy. The store then refuses
// each save instead of writing defaults over it.
TEST(ClientOptionsFileTest, CorruptFileThatCannotBeMovedIsNeverOverwritten)
{
    // Has to live until the save, because the error text is looked up when the signal is sent.
    const orvan::testsupport::TScopedTranslator texts{saveErrorTexts(QStringLiteral("Not saved:"))};
    TUserFolder folder(std::make_shared<TNoRenameFileSystem>());
    const QByteArray corrupt = "not json at all";
    folder.write(optionsFile, corrupt);

    TClientOptions options(folder.helper());
    QSignalSpy failed(&options, &TClientOptions::failedToSaveClientOptions);
    EXPECT_TRUE(options.hasLoadingFailed());
    // Writing works with this helper, so the refusal comes from the store, which remembers the
    // failed move from the load.
    EXPECT_FALSE(options.saveToJsonFile());
    ASSERT_EQ(failed.count(), 1);
    // The first argument of the first emission, which is the finished text for the player.
    const QString text = failed.first().first().toString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Not saved:\n'"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("clientoptions.json' is unreadable"))) << text.toStdString();
    // The original bytes are still in place, which is the point of refusing.
    EXPECT_EQ(folder.read(optionsFile), corrupt);
}

// The load finds no file and succeeds, so the store does try to save; the error arises in the
// write itself and must come back as false plus one signal, not as an exception.
TEST(ClientOptionsFileTest, SaveThatCannotWriteReportsFailure)
{
    const orvan::testsupport::TScopedTranslator texts{saveErrorTexts(QStringLiteral("Not saved:"))};
    // Tests run as root, so permissions would not block the write.
    TUserFolder folder(std::make_shared<TNoWriteFileSystem>());
    TClientOptions options(folder.helper());
    QSignalSpy failed(&options, &TClientOptions::failedToSaveClientOptions);

    EXPECT_FALSE(options.saveToJsonFile());
    ASSERT_EQ(failed.count(), 1);
    const QString text = failed.first().first().toString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Not saved:\n"))) << text.toStdString();
    // The wording of the reason depends on the file-system error, so the test only demands that
    // some reason follows the caption.
    EXPECT_GT(text.size(), QStringLiteral("Not saved:\n").size());
}

// Valid JSON of another shape is treated like broken JSON: kept aside.
TEST(ClientOptionsFileTest, JsonThatIsNoObjectIsKeptAsideAndDefaultsStart)
{
    // One document that parses but is an array, and two bare scalars. All three must end the same
    // way: failure marked, bytes kept, defaults used.
    for (const QByteArray& bytes : {QByteArray("[1, 2, 3]"), QByteArray("\"text\""), QByteArray("7")}) {
        SCOPED_TRACE(bytes.toStdString());
        TUserFolder folder;
        folder.write(optionsFile, bytes);
        TClientOptions options(folder.helper());
        EXPECT_TRUE(options.hasLoadingFailed());
        // Qt reads a bare scalar as malformed JSON, an array as JSON.
        if (bytes.startsWith('['))
            EXPECT_TRUE(options.getLoadingErrorString().contains(QStringLiteral("not a JSON object")));
        const QStringList backups = folder.confFolder().entryList({QStringLiteral("clientoptions.json.broken-*")});
        ASSERT_EQ(backups.size(), 1);
        EXPECT_EQ(folder.read(backups.first()), bytes);
    }
}

// A value of the wrong type is not used, and the log says which.
TEST(ClientOptionsFileTest, ValuesOfTheWrongTypeAreLogged)
{
    TUserFolder folder;
    // Three misfits on different levels: a single option, a section that should be an object and a
    // section that should be an array.
    folder.write(optionsFile, R"({"clientOptionsVersion": 7, "options": {"frameRateLimit": "thirty"},
                                  "chatOptions": [1], "pinnedCharacters": {}})");
    orvan::testsupport::TWarningCapture capture;
    TClientOptions options(folder.helper());
    const QStringList warnings = capture.warnings();
    // A value of the wrong type costs that value alone. The load as a whole still counts as
    // successful, unlike one of a document that cannot be parsed.
    EXPECT_FALSE(options.hasLoadingFailed());
    EXPECT_EQ(options.getIntOption(frameRateLimit), 60);
    const QString log = warnings.join(QLatin1Char('\n'));
    for (const char* expected :
         {"frameRateLimit holds a string where a number belongs", "chatOptions holds an array where an object belongs",
          "pinnedCharacters holds an object where an array belongs"})
        EXPECT_TRUE(log.contains(QLatin1String(expected))) << expected << "\n" << log.toStdString();
}

namespace {

// Five mappings, one with a bar of text; the current set's name is no text.
constexpr char partlyReadHotkeys[] = R"({"clientOptionsVersion": 7, "hotkeyOptions": {
    "currentHotkeySetName": ["Mine"], "hotkeySets": {"Mine": {"actionBarOptions": {"mappings": [
    {"actionBar": 1, "actionButton": 1, "actionsetting": {"action": "Logout"}},
    {"actionBar": 1, "actionButton": 2, "actionsetting": {"action": "Logout"}},
    {"actionBar": 1, "actionButton": 3, "actionsetting": {"action": "Logout"}},
    {"actionBar": "one", "actionButton": 4, "actionsetting": {"action": "Logout"}},
    {"actionBar": 1, "actionButton": 5, "actionsetting": {"action": "Logout"}}]}},
    "Other": {}}}})";

// Mappings are grouped by bar and then by button, so the size of the outer map would give the
// number of bars. The sum over the bars gives the number of mappings.
std::size_t mappingCount(const THotkeySet& set)
{
    std::size_t count = 0;
    for (const auto& [bar, buttons] : set.mappings)
        count += buttons.size();
    return count;
}

// Copies beside the file fail, as on a folder that takes no new files.
class TNoCopyFileSystem : public ::shared::TFileSystemHelper
{
public:
    // Refuses the kept copies by their name and passes other paths on. An ordinary save of the
    // options file could therefore succeed, and a test that sees it fail knows that the store held
    // it back.
    void writeFile(const QString& path, const QByteArray& bytes) override
    {
        if (path.contains(QStringLiteral(".broken-")))
            throw std::runtime_error("I/O error on file '" + path.toStdString() + "': write refused");
        TFileSystemHelper::writeFile(path, bytes);
    }
};

} // namespace

// A member the load does not use is logged by its path, and the file as it
// was is kept beside it before the next save drops the member.
TEST(ClientOptionsFileTest, PartlyReadFileIsLoggedAndKeptBeforeTheSave)
{
    TUserFolder folder;
    folder.write(optionsFile, partlyReadHotkeys);
    orvan::testsupport::TWarningCapture capture;
    TClientOptions options(folder.helper());
    const QString log = capture.warnings().join(QLatin1Char('\n'));
    // Partly read is a state of its own: no loading failure, yet the file needs a copy before it
    // may be replaced.
    EXPECT_FALSE(options.hasLoadingFailed());
    EXPECT_TRUE(options.getBrokenFileBackupPath().isEmpty()) << "the file stays where it is";
    // Buttons 1, 2, 3 and 5 remain. The fourth entry is dropped because its bar is the text "one";
    // it does not stop the entry after it from being read.
    EXPECT_EQ(mappingCount(options.getHotkeyOptions().hotkeySets.at(QStringLiteral("Mine"))), 4u);
    // The file has an array in this place, so the name was not read from there; the store settled
    // on one of the two sets that the file does define.
    EXPECT_EQ(options.getHotkeyOptions().currentHotkeySetName, QStringLiteral("Mine"));
    for (const char* expected :
         {R"(hotkeyOptions.hotkeySets["Mine"].actionBarOptions.mappings[3].actionBar holds a string where a number)",
          "hotkeyOptions.currentHotkeySetName holds an array where a string belongs"})
        EXPECT_TRUE(log.contains(QLatin1String(expected))) << expected << "\n" << log.toStdString();

    // The copy is already there after the load, before any save, so a crash in between loses
    // nothing.
    const QStringList copies = folder.confFolder().entryList({QStringLiteral("clientoptions.json.broken-*")});
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(folder.read(copies.first()), QByteArray(partlyReadHotkeys));
    // The log names the copy, so that somebody reading the warnings can find the dropped values.
    EXPECT_TRUE(log.contains(folder.confPath(copies.first()))) << log.toStdString();

    // The save writes what was read; the copy keeps the fifth mapping.
    EXPECT_TRUE(options.saveToJsonFile());
    EXPECT_EQ(folder.read(copies.first()), QByteArray(partlyReadHotkeys));
    // The file now holds just the values that were understood, so this second load finds nothing
    // to complain about and makes no second copy.
    TClientOptions reread(folder.helper());
    EXPECT_EQ(mappingCount(reread.getHotkeyOptions().hotkeySets.at(QStringLiteral("Mine"))), 4u);
    EXPECT_EQ(folder.confFolder().entryList({QStringLiteral("clientoptions.json.broken-*")}).size(), 1)
        << "a file that reads whole gets no copy";
}

// Without the copy, saving would drop the only record of what was not used.
TEST(ClientOptionsFileTest, PartlyReadFileThatCannotBeCopiedIsNeverOverwritten)
{
    const orvan::testsupport::TScopedTranslator texts{saveErrorTexts(QStringLiteral("Not saved:"))};
    // The options file is written through the same helper and gets through, because its path lacks
    // the ".broken-" part.
    TUserFolder folder(std::make_shared<TNoCopyFileSystem>());
    folder.write(optionsFile, partlyReadHotkeys);
    TClientOptions options(folder.helper());
    EXPECT_FALSE(options.hasLoadingFailed());
    // The failed copy does not spoil the load: the readable mappings are in use, and only saving
    // is blocked.
    EXPECT_EQ(mappingCount(options.getHotkeyOptions().hotkeySets.at(QStringLiteral("Mine"))), 4u);
    QSignalSpy failed(&options, &TClientOptions::failedToSaveClientOptions);
    EXPECT_FALSE(options.saveToJsonFile());
    ASSERT_EQ(failed.count(), 1);
    const QString text = failed.first().first().toString();
    // Ends with the text for a partly read file, not the one for an unreadable file, so the player
    // learns which case it is.
    EXPECT_TRUE(text.endsWith(QStringLiteral("clientoptions.json' is read in part"))) << text.toStdString();
    EXPECT_EQ(folder.read(optionsFile), QByteArray(partlyReadHotkeys));
}

// In both cases the save has nothing to do and reports success. A result of true therefore does
// not prove that a file was written.
TEST(ClientOptionsFileTest, NothingIsSavedInTutorialModeOrWithoutAHelper)
{
    TUserFolder folder;
    TClientOptions options(folder.helper());
    QSignalSpy failed(&options, &TClientOptions::failedToSaveClientOptions);
    // Set after a normal load; the mode is looked at when saving, so switching it later is enough
    // to keep the player's file untouched.
    options.setOptionsMode(EClientOptionsMode::Tutorial);
    EXPECT_TRUE(options.saveToJsonFile());
    EXPECT_FALSE(folder.exists(optionsFile));
    EXPECT_EQ(failed.count(), 0);

    // A store without a file helper lives in memory only, which is how the signal and read tests
    // use it.
    TClientOptions temporary;
    EXPECT_TRUE(temporary.saveToJsonFile());
}

// The tutorial's load keeps the player's sound settings, gives every other
// option its default and reads the tutorial's document over them; it adds no
// hotkey sets of its own.
TEST(ClientOptionsFileTest, TutorialOptionsKeepTheSoundOptions)
{
    // Declared before the store, so the folder is removed after the store is gone.
    QTemporaryDir base;
    TClientOptions options(std::make_shared<TTutorialOptionsFiles>(
        base.path(), R"({"clientOptionsVersion": 7, "hotkeyOptions": {"hotkeySets": {}},
                         "options": {"frameRateLimit": 30}})"));
    // Sound values unlike their defaults of 100, true and 100, so that keeping them can be told
    // from resetting them.
    options.setIntOption(soundMasterVolume, 0);
    options.setBoolOption(soundVipEnabled, false);
    options.setIntOption(soundAmbienceVolume, 7);
    options.setFloatOption(lightAmbientLevel, 0.9f);
    // Neither the default 60 nor the 30 in the document, so the result below shows which of the
    // three won.
    options.setIntOption(frameRateLimit, 100);

    options.loadTutorialOptions();
    EXPECT_FALSE(options.hasLoadingFailed());
    EXPECT_EQ(options.getIntOption(soundMasterVolume), 0);
    EXPECT_FALSE(options.getBoolOption(soundVipEnabled));
    EXPECT_EQ(options.getIntOption(soundAmbienceVolume), 7);
    // Not a sound option and not in the document, so the 0.9 set before gives way to the default.
    EXPECT_FLOAT_EQ(options.getFloatOption(lightAmbientLevel), 0.25f);
    // The document is read after the defaults are set; in the other order this would be 60.
    EXPECT_EQ(options.getIntOption(frameRateLimit), 30);
    EXPECT_TRUE(options.getHotkeyOptions().hotkeySets.empty());
}

TEST(ClientOptionsFileTest, UnreadableTutorialOptionsOnlyMarkTheFailure)
{
    QTemporaryDir base;
    // The null document makes the helper throw when the tutorial's options are read.
    TClientOptions options(std::make_shared<TTutorialOptionsFiles>(base.path(), nullptr));
    options.setIntOption(frameRateLimit, 100);
    const auto sets = options.getHotkeyOptions().hotkeySets.size();

    options.loadTutorialOptions();
    EXPECT_TRUE(options.hasLoadingFailed());
    // The failure flag is set without a text here, so callers must ask hasLoadingFailed() and not
    // judge by an empty error string.
    EXPECT_TRUE(options.getLoadingErrorString().isEmpty());
    // The failed read leaves the options as they were: neither the reset to defaults nor any other
    // part of the tutorial load has taken effect.
    EXPECT_EQ(options.getIntOption(frameRateLimit), 100);
    EXPECT_EQ(options.getHotkeyOptions().hotkeySets.size(), sets);
}

// Every control button under the name stored files use, id by id, both ways;
// an id outside the table is left out of the file.
TEST(ClientOptionsReadTest, ControlButtonsKeepTheirStoredNames)
{
    // The position in this list is the button's id, so "vipWidget" is 3 and "highscoresDialog" is
    // 23. New names belong at the end; one put in between would shift the ids after it.
    const QStringList names{"skillsWidget",
                            "battleListWidget",
                            "partyWidget",
                            "vipWidget",
                            "spellListWidget",
                            "skillWheelDialog",
                            "questDialog",
                            "questTrackerWidget",
                            "unjustifiedPoinsWidget",
                            "preyDialog",
                            "preyWidget",
                            "rewardWallDialog",
                            "analyticsSelectorWidget",
                            "compendiumDialog",
                            "cyclopediaDialog",
                            "bosstiaryDialog",
                            "bossslotsDialog",
                            "bosstiaryTrackerWidget",
                            "bestiaryTrackerWidget",
                            "imbuementTrackerWidget",
                            "exaltationForgeDialog",
                            "friendsDialog",
                            "lenshelpFunction",
                            "highscoresDialog"};
    std::vector<qint32> ids;
    // Uses the store's own count. The comparison with the 24 names fails if a button is added
    // there and not here.
    for (qint32 id = 0; id < controlButtonCount; ++id)
        ids.push_back(id);
    EXPECT_EQ(controlButtonsToJson(ids), QJsonArray::fromStringList(names));
    EXPECT_EQ(controlButtonsFromJson(QJsonArray::fromStringList(names)), ids);
    // -1 and 24 lie just outside the two ends of the table; the valid id between them must still
    // be written.
    EXPECT_EQ(controlButtonsToJson({-1, 3, 24}), QJsonArray::fromStringList({"vipWidget"}));
}

// The survey's id and status are held to their ranges; a missing member
// reads as 0, not as the store's own initial status.
TEST(ClientOptionsReadTest, SurveyValuesAreHeldToTheirRanges)
{
    struct TCase
    {
        const char* json;
        quint32 id;
        qint32 status;
    };
    // In turn: values in range stay; a negative id becomes 0 and a status of 9 becomes 2; an id
    // above 32 bits stops at 4294967295 instead of wrapping, and a status of -1 becomes 0; a
    // number written as text counts as 0.
    const TCase cases[] = {
        {R"({"id": 7, "status": 1})", 7, 1},
        {R"({"id": -3, "status": 9})", 0, 2},
        {R"({"id": 5000000000, "status": -1})", 4294967295u, 0},
        {R"({"id": "7"})", 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.json);
        const TSurveyInvitationOptions read = surveyInvitationOptionsFromJson(parse(c.json));
        EXPECT_EQ(read.id, c.id);
        EXPECT_EQ(read.status, c.status);
    }
}

// One document with a fault in nearly every section. It shows that readers treat each element by
// itself, and that a list may drop a bad element or keep its place, depending on the section.
TEST(ClientOptionsReadTest, SectionsTakeWhatHasTheExpectedType)
{
    TClientOptions options;
    QSignalSpy windowChanged(&options, &TClientOptions::clientWindowOptionsChanged);
    options.readFromJson(QJsonDocument(parse(R"({
        "clientWindowOptions": {"clientWindowPositionX": 100, "clientWindowPositionY": 50,
                                "clientWindowWidth": 800, "clientWindowHeight": 600, "clientWindowIsMaximized": "yes"},
        "controlButtonsOptions": {"enabledButtons": ["vipWidget", "VipWidget", "nothing"]},
        "chatOptions": {"openChannels": [7, "x", 65543], "chatModeOn": "no"},
        "whiteBlacklistOptions": {"blacklistedNames": ["Pest", 5]},
        "survey": {"id": -3},
        "pinnedCharacters": ["00FF10"],
        "hotkeyOptions": "not an object"})")));

    EXPECT_EQ(options.getClientWindowOptions().geometry, QRect(QPoint(100, 50), QPoint(899, 649)));
    // The text "yes" is not converted to true; only a JSON boolean counts.
    EXPECT_FALSE(options.getClientWindowOptions().isMaximized);
    // Reading sets the window options without announcing them, unlike the setters of the options.
    // Code that loads a document must not wait for this signal.
    EXPECT_EQ(windowChanged.count(), 0);
    // The button named in the file comes first, then the buttons it does not mention, in order of
    // their ids: 3, 0, 1, 2, 4 and so on. "VipWidget" and "nothing" are dropped, since names are
    // matched with regard to case.
    std::vector<qint32> enabled{3, 0, 1, 2};
    for (qint32 button = 4; button < controlButtonCount; ++button)
        enabled.push_back(button);
    EXPECT_EQ(options.getControlButtonsOptions().enabledButtons, enabled);
    EXPECT_TRUE(options.getControlButtonsOptions().disabledButtons.empty());
    // Bad channels keep their place: the text "x" becomes 0, and 65543 is cut to 16 bits, 65543 -
    // 65536 = 7. The duplicate this creates is not removed.
    EXPECT_EQ(options.getChatOptions().openChannels, (std::vector<quint16>{7, 0, 7}));
    // The text "no" is not a boolean, so the member stays at true.
    EXPECT_TRUE(options.getChatOptions().chatModeOn);
    // The number 5 is no name, yet it leaves an empty string behind and the list keeps its length.
    EXPECT_EQ(options.getWhiteBlacklistOptions().blacklistedNames,
              (std::vector<QString>{QStringLiteral("Pest"), QString()}));
    EXPECT_EQ(options.getSurveyInvitationOptions().id, 0u);
    EXPECT_EQ(options.getSurveyInvitationOptions().status, 0); // the store's own initial status is 2
    // Upper-case hex is accepted when reading. The length 3 is given explicitly because the key
    // begins with a zero byte.
    EXPECT_EQ(options.getPinnedCharacters(), (TPinnedCharacters{QByteArray("\x00\xff\x10", 3)}));
    // A section of the wrong type leaves the default record. Reading a document directly also adds
    // no hotkey sets.
    EXPECT_EQ(options.getHotkeyOptions(), THotkeyOptions());
}

// The file stores a position in the list of schemes, while getControlScheme and setControlScheme
// work with the scheme's own number. The two must not be mixed.
TEST(ClientOptionsReadTest, StoredSchemePositionOutsideTheListReadsAsDefault)
{
    TClientOptions options;
    options.readFromJson(QJsonDocument(parse(R"({"options": {"controlSchemeIndex": 7, "lootSchemeIndex": 2}})")));
    // Position 7 is beyond the list, so the default position 2 is used, and the scheme there is
    // number 3.
    EXPECT_EQ(options.getControlScheme(), 3);
    EXPECT_EQ(options.getLootScheme(), 2);
    options.setControlScheme(1);
    // Scheme number 1 stands at position 0, which is what gets stored.
    EXPECT_EQ(options.getIntOption(controlSchemeIndex), 0);
    // Bad input from a file is tolerated, but an unknown scheme passed by code is a programming
    // error and throws.
    EXPECT_THROW(options.setLootScheme(5), std::logic_error);
}

// Comparing and copying do not cover the same ground: date-times are ignored by the comparison but
// carried over by the copy, and records such as the chat options are touched by neither.
TEST(ClientOptionsReadTest, CompareAndCopyCoverOnlyTheOptionMaps)
{
    TClientOptions first;
    TClientOptions second;
    second.setDateTimeOption(nextOSWarningTimestamp, QDateTime::currentDateTime());
    second.setChatOptions({{1}, false, false});
    // The two stores differ in a date-time and in the chat options, yet count as equal.
    EXPECT_TRUE(first.hasEqualOptions(second));

    second.setIntOption(frameRateLimit, 30);
    EXPECT_FALSE(first.hasEqualOptions(second));
    first.copyOptionsFrom(second);
    EXPECT_TRUE(first.hasEqualOptions(second));
    // Copied along although hasEqualOptions does not look at it, so equal options do not prove
    // that a copy has nothing to change.
    EXPECT_EQ(first.getDateTimeOption(nextOSWarningTimestamp), second.getDateTimeOption(nextOSWarningTimestamp));
    // Still the default record, although the other store's chat options were changed.
    EXPECT_EQ(first.getChatOptions(), TChatOptions());
}

TEST(ClientOptionsReadTest, CompressedFormIsTheCompactDocumentAtZlibLevel6)
{
    TClientOptions options;
    options.setIntOption(frameRateLimit, 30);
    const QByteArray base64 = options.toCompressedBase64();
    const QByteArray compressed = QByteArray::fromBase64(base64);
    // The header takes two bytes; without this check at(0) and at(1) could read past the end.
    ASSERT_GE(compressed.size(), 2);
    // Converted to unsigned because char may be signed, and 0x9c, for one, would then turn
    // negative and spoil the arithmetic below.
    const auto cmf = static_cast<unsigned char>(compressed.at(0));
    const auto flg = static_cast<unsigned char>(compressed.at(1));
    // The low four bits, 8, name deflate; the high four, 7, give the window as 2 to the power of 7
    // + 8, that is 32768 bytes.
    EXPECT_EQ(cmf, 0x78) << "deflate with a 32 KiB window";
    // A zlib header read as a big-endian number must be divisible by 31. For the bytes 78 9c that
    // is 30876 = 31 * 996.
    EXPECT_EQ((cmf * 256 + flg) % 31, 0) << "header check bits";
    EXPECT_EQ(flg >> 6, 2) << "compression level field of level 6";

    // Byte for byte what zlib itself writes at level 6.
    const QByteArray compact = options.writeToJson().toJson(QJsonDocument::Compact);
    // Compresses the same text directly with zlib. compressBound gives the largest size the result
    // can have; compress2 then puts the real size into the same variable, and the buffer is cut to
    // it.
    auto zlibAtLevel = [&compact](int level) {
        uLongf size = compressBound(static_cast<uLong>(compact.size()));
        QByteArray bytes(static_cast<int>(size), '\0');
        const int result =
            compress2(reinterpret_cast<Bytef*>(bytes.data()), &size,
                      reinterpret_cast<const Bytef*>(compact.constData()), static_cast<uLong>(compact.size()), level);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a lambda that
        // returns bytes cannot do.
        EXPECT_EQ(result, Z_OK);
        bytes.resize(static_cast<int>(size));
        return bytes;
    };
    EXPECT_EQ(compressed, zlibAtLevel(6));
    EXPECT_EQ(base64, zlibAtLevel(6).toBase64()) << "standard alphabet with padding";

    // qUncompress wants the unpacked length in front of the zlib stream, as four big-endian bytes.
    // The stored form has no such prefix, so whoever unpacks it with Qt must add one first, as
    // done here.
    QByteArray sized(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(compact.size()), sized.data());
    EXPECT_EQ(qUncompress(sized + compressed), compact);
}
