/*
 * Runs a parsed options document through a chain of seven steps, each taking the document by value
 * and returning the changed one. The driver at the end compares the stored version with each
 * step's index and writes the new version after each step it runs. Steps work on copies of
 * sections, so a change counts only once the section is inserted back. Their order matters,
 * because later steps read names that earlier ones wrote; the sixth folds most sections into one
 * flat object, which the seventh then edits. Two table-driven helpers, one copying booleans to
 * several names and one renaming with a type check, do most of the moving.
 */
#include "config/clientoptionsmigration.h"

#include "config/configkeys.h"
#include "config/defaulthotkeysets.h"
#include "config/hotkeyoptionsjson.h"
#include "config/jsonvalues.h"

#include <QJsonArray>
#include <QJsonValue>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace orvan::config {

namespace {

const QString keyVersion = QStringLiteral("clientOptionsVersion");
const QString keyGeneral = QStringLiteral("generalOptions");
const QString keyStatus = QStringLiteral("statusOptions");
const QString keyConsole = QStringLiteral("consoleOptions");
const QString keyMessages = QStringLiteral("messagesOptions");
const QString keyActionBars = QStringLiteral("actionBarsOptions");
const QString keyGraphics = QStringLiteral("graphicsOptions");
const QString keyGameWindow = QStringLiteral("gameWindowOptions");
const QString keySidebarWidgets = QStringLiteral("sidebarWidgetsMangerOptions");
// Step 6 creates this flat object and step 7 edits it; the steps before them work on separate
// sections.
const QString keyOptions = QStringLiteral("options");
const QString keyClientWindow = QStringLiteral("clientWindowOptions");
const QString keyHotkeyOptions = QStringLiteral("hotkeyOptions");
const QString keyHotkeySets = QStringLiteral("hotkeySets");
// Used both to read the default lists and to write the new sets, so the two share one shape.
const QString keyChatOff = QStringLiteral("chatOff");
const QString keyChatOn = QStringLiteral("chatOn");

// A member copied to one or more new names when it is a boolean, then
// removed; a missing or non-boolean member stays.
using TBoolFanOut = std::vector<std::pair<QString, std::vector<QString>>>;

// The fallback of -1 stands for "no version", which the driver turns into version 0 before its
// loop.
int documentVersion(const QJsonObject& document)
{
    return jsonToInt(document.value(keyVersion), -1);
}

// Returns an empty object when the member is missing or is not an object, so callers that must
// tell "absent" from "empty" test contains() first. The result is a copy: edits reach the document
// only through a later insert.
QJsonObject section(const QJsonObject& document, const QString& key)
{
    return document.value(key).toObject();
}

// Source and target may be the same object, as in step 7. In that case no new name may equal its
// own old name, or the final remove would delete the value just written. A value already in the
// target under a new name is overwritten.
void fanOutBools(QJsonObject& source, QJsonObject& target, const TBoolFanOut& table)
{
    for (const auto& [oldName, newNames] : table) {
        // Held as a value of its own, so inserting into the same object cannot disturb it.
        const QJsonValue value = source.value(oldName);
        if (!value.isBool())
            continue;
        for (const QString& newName : newNames)
            target.insert(newName, value.toBool());
        // Removed only after all copies are made. With showCreatureHealthBars true, step 3 writes
        // playerShowHealth and creatureShowHealth as true, then drops the old member.
        source.remove(oldName);
    }
}

// Shared loop behind the three typed movers. The converter both checks and converts: an empty
// optional means the wrong type, and the member then stays in the source with the target
// untouched. Several tables keep a name unchanged, which works because source and target are
// separate objects there; with one object the remove would delete the moved value.
void moveOptions(QJsonObject& source, QJsonObject& target, const TOptionRenameMap& renames,
                 const std::function<std::optional<QJsonValue>(const QJsonValue&)>& convert)
{
    for (const auto& [oldName, newName] : renames) {
        const auto it = source.constFind(oldName);
        if (it == source.constEnd())
            continue;
        // Converted before anything is inserted or removed, so the iterator is not used after a
        // change to either object.
        const std::optional<QJsonValue> converted = convert(it.value());
        if (!converted)
            continue;
        // Replaces a value the target already has under the new name.
        target.insert(newName, *converted);
        source.remove(oldName);
    }
}

// Appends to a copy, so the default lists passed as the first argument stay unchanged for the next
// hotkey set.
QJsonArray concatenated(const QJsonArray& first, const QJsonArray& second)
{
    QJsonArray result = first;
    for (const QJsonValue& value : second)
        result.append(value);
    return result;
}

} // namespace

void moveBoolOptions(QJsonObject& source, QJsonObject& target, const TOptionRenameMap& renames)
{
    moveOptions(source, target, renames, [](const QJsonValue& value) -> std::optional<QJsonValue> {
        // Strict on type: a number such as 1 or a string such as "true" is not taken as a boolean.
        if (!value.isBool())
            return std::nullopt;
        return QJsonValue(value.toBool());
    });
}

void moveIntOptions(QJsonObject& source, QJsonObject& target, const TOptionRenameMap& renames)
{
    moveOptions(source, target, renames, [](const QJsonValue& value) -> std::optional<QJsonValue> {
        // Values the helper does not accept as a 32-bit integer stay in the source instead of
        // being rounded here.
        const std::optional<qint32> integer = jsonIntegral32(value);
        if (!integer)
            return std::nullopt;
        return QJsonValue(*integer);
    });
}

void moveRealOptions(QJsonObject& source, QJsonObject& target, const TOptionRenameMap& renames)
{
    moveOptions(source, target, renames, [](const QJsonValue& value) -> std::optional<QJsonValue> {
        // JSON has one number type, so whole numbers such as 1 pass here as well as fractions.
        if (!value.isDouble())
            return std::nullopt;
        return QJsonValue(value.toDouble());
    });
}

// Step 1 calls this before it changes anything. An exception from it passes through the step and
// the driver, neither of which catches it, so callers of the migration have to expect it.
QJsonObject defaultGlobalHotkeyLists()
{
    // The embedded defaults never change while the client runs; a failed
    // read throws and is tried again on the next call.
    static const QJsonObject lists =
        hotkeyTablesToJson(defaultHotkeyBindings(QString::fromLatin1(hotkeySetGlobalShortcuts)));
    return lists;
}

// Turns each hotkey set from an object keyed by key sequence into two lists, one per chat mode. An
// old set {"F1": {...}} becomes chatOff and chatOn lists that each start with their defaults and
// end with {"keysequence": "F1", "actionsetting": {...}}. It also replaces the classicControl flag
// with a numeric scheme.
QJsonObject migrateToVersion1(QJsonObject document)
{
    const QJsonObject defaults = defaultGlobalHotkeyLists();
    const QJsonArray defaultChatOff = defaults.value(keyChatOff).toArray();
    const QJsonArray defaultChatOn = defaults.value(keyChatOn).toArray();

    QJsonObject hotkeyOptions = section(document, keyHotkeyOptions);
    const QJsonObject oldSets = hotkeyOptions.value(keyHotkeySets).toObject();
    QJsonObject newSets;
    for (auto set = oldSets.constBegin(); set != oldSets.constEnd(); ++set) {
        // A set that is not an object reads as empty and ends up with the default shortcuts alone.
        const QJsonObject oldSet = set.value().toObject();
        QJsonArray entries;
        // QJsonObject iterates in key order, so the entries come out sorted by key sequence.
        for (auto hotkey = oldSet.constBegin(); hotkey != oldSet.constEnd(); ++hotkey)
            entries.append(QJsonObject{{QStringLiteral("keysequence"), hotkey.key()},
                                       {QStringLiteral("actionsetting"), hotkey.value().toObject()}});
        // The set keeps its name, and the same entries go into both lists because the old layout
        // had a single list for both modes.
        newSets.insert(set.key(), QJsonObject{{keyChatOff, concatenated(defaultChatOff, entries)},
                                              {keyChatOn, concatenated(defaultChatOn, entries)}});
    }
    // Only the sets are replaced; other members of the section survive. Both inserts run
    // unconditionally, so a document without the section gets one with an empty set object.
    hotkeyOptions.insert(keyHotkeySets, newSets);
    document.insert(keyHotkeyOptions, hotkeyOptions);

    QJsonObject general = section(document, keyGeneral);
    const QString keyClassicControl = QStringLiteral("classicControl");
    // The section is written back only when the flag was there, so this step does not create an
    // empty general section.
    if (general.contains(keyClassicControl)) {
        // A flag that is present but not boolean counts as false. True gives controlScheme 0;
        // false or a string gives 1. Step 6 later moves the number to controlSchemeIndex.
        const bool classic = general.value(keyClassicControl).toBool(false);
        general.insert(QStringLiteral("controlScheme"), classic ? 0 : 1);
        general.remove(keyClassicControl);
        document.insert(keyGeneral, general);
    }
    return document;
}

// Renames one flag. Unlike the table-driven moves, a value of the wrong type is not left behind:
// it becomes false under the new name.
QJsonObject migrateToVersion2(QJsonObject document)
{
    QJsonObject general = section(document, keyGeneral);
    const QString oldName = QStringLiteral("highlightObjectUnderMouse");
    if (general.contains(oldName)) {
        general.insert(QStringLiteral("highlightMouseTarget"), general.value(oldName).toBool(false));
        general.remove(oldName);
    }
    // Runs even when nothing was renamed, so a general section exists after this step. The early
    // returns of steps 3 and 4 therefore apply to documents that entered the chain at version 2 or
    // later, or to direct calls.
    document.insert(keyGeneral, general);
    return document;
}

// Moves the creature display flags from the general to the status section, splitting some into a
// player and a creature flag. The status section is created if it was missing.
QJsonObject migrateToVersion3(QJsonObject document)
{
    if (!document.contains(keyGeneral))
        return document;
    QJsonObject general = section(document, keyGeneral);
    QJsonObject status = section(document, keyStatus);
    // The new names must match those the status handler of step 6 looks up, since that handler
    // drops what it does not list.
    static const TBoolFanOut table{
        {QStringLiteral("showCreatureFrames"), {QStringLiteral("showFrames")}},
        {QStringLiteral("showCreaturePvpFrames"), {QStringLiteral("showFramesPvp")}},
        {QStringLiteral("showCreatureHealthBars"),
         {QStringLiteral("playerShowHealth"), QStringLiteral("creatureShowHealth")}},
        {QStringLiteral("showCreatureManaBars"), {QStringLiteral("playerShowMana")}},
        {QStringLiteral("showCreatureMarks"), {QStringLiteral("playerShowMarks"), QStringLiteral("creatureShowMarks")}},
        {QStringLiteral("showCreatureNames"), {QStringLiteral("playerShowName"), QStringLiteral("creatureShowName")}},
        {QStringLiteral("showNpcIcons"), {QStringLiteral("npcShowIcon")}},
    };
    // Flags that are not boolean remain in the general section, which is written back below with
    // all its other members.
    fanOutBools(general, status, table);
    document.insert(keyGeneral, general);
    document.insert(keyStatus, status);
    return document;
}

// Gathers message flags from the general and console sections into the messages section, creating
// that section if needed.
QJsonObject migrateToVersion4(QJsonObject document)
{
    if (!document.contains(keyGeneral))
        return document;
    QJsonObject general = section(document, keyGeneral);
    QJsonObject console = section(document, keyConsole);
    QJsonObject messages = section(document, keyMessages);
    static const TOptionRenameMap fromGeneral{
        {QStringLiteral("showTextualEffects"), QStringLiteral("showTextualEffects")},
        {QStringLiteral("showMessagesInGameWindow"), QStringLiteral("showMessagesInGameWindow")},
        {QStringLiteral("showPrivateMessagesInGameWindow"), QStringLiteral("showPrivateMessagesInGameWindow")},
    };
    // Most names gain an "InConsole" suffix, the form under which step 6 looks them up in the
    // messages section.
    static const TOptionRenameMap fromConsole{
        {QStringLiteral("showInfoMessages"), QStringLiteral("showInfoMessagesInConsole")},
        {QStringLiteral("showEventMessages"), QStringLiteral("showEventMessagesInConsole")},
        {QStringLiteral("showStatusMessages"), QStringLiteral("showStatusMessagesInConsole")},
        {QStringLiteral("showStatusMessagesOfOthers"), QStringLiteral("showStatusMessagesOfOthersInConsole")},
        {QStringLiteral("showTimestamps"), QStringLiteral("showTimestampsInConsole")},
        {QStringLiteral("showLevels"), QStringLiteral("showLevelsInConsole")},
        {QStringLiteral("showLinkCopyWarning"), QStringLiteral("showLinkCopyWarning")},
    };
    moveBoolOptions(general, messages, fromGeneral);
    moveBoolOptions(console, messages, fromConsole);
    document.insert(keyGeneral, general);
    // The console section goes away as a whole, including members not in the table or of the wrong
    // type, while the general section keeps its leftovers.
    document.remove(keyConsole);
    document.insert(keyMessages, messages);
    return document;
}

// Wraps the single widget order in an outer list, so ["a", "b"] becomes [["a", "b"]] with one
// inner list for the first sidebar. An order that is not an array is left under its old name.
QJsonObject migrateToVersion5(QJsonObject document)
{
    if (!document.contains(keySidebarWidgets))
        return document;
    QJsonObject sidebar = section(document, keySidebarWidgets);
    const QString oldName = QStringLiteral("openWidgetsOrder");
    // A copy, so it stays valid after the member is removed below. As a QJsonValue inside the
    // braces it becomes the one element of the new array.
    const QJsonValue order = sidebar.value(oldName);
    if (order.isArray()) {
        sidebar.remove(oldName);
        sidebar.insert(QStringLiteral("openWidgetsOrderPerSidebar"), QJsonArray{order});
    }
    document.insert(keySidebarWidgets, sidebar);
    return document;
}

// The general section's options, renamed and retyped into the flat options.
static void migrateGeneralSectionToVersion6(QJsonObject& source, QJsonObject& options)
{
    // The caller has already taken the section out of the document, so a member missing from these
    // tables, or of the wrong type, is lost.
    static const TOptionRenameMap bools{
        {QStringLiteral("useDefaultKeyboardDelay"), QStringLiteral("keyboardDelayUseDefault")},
        {QStringLiteral("rotateWithCtrl"), QStringLiteral("rotateWithCtrl")},
        {QStringLiteral("rotateWithShift"), QStringLiteral("rotateWithShift")},
        {QStringLiteral("rotateWithAlt"), QStringLiteral("rotateWithAlt")},
        {QStringLiteral("highlightMouseTarget"), QStringLiteral("mouseHighlightTarget")},
        {QStringLiteral("animatedMouseCursor"), QStringLiteral("mouseAnimatedCursor")},
        {QStringLiteral("systemCursor"), QStringLiteral("mouseSystemCursor")},
        {QStringLiteral("autoChase"), QStringLiteral("autoChaseEnabled")},
        {QStringLiteral("quickLootAllCorpsesOnCoordinate"), QStringLiteral("quickLootAllCorpsesOnCoordinateEnabled")},
        {QStringLiteral("showCooldownBar"), QStringLiteral("cooldownBarEnabled")},
        {QStringLiteral("askBeforeBuyingStoreProducts"), QStringLiteral("storeAskBeforeBuyingProducts")},
        {QStringLiteral("stayLoggedInByDefault"), QStringLiteral("sessionRemainLoggedIn")},
        {QStringLiteral("dragAndDropDefaultActionIsMoveAll"), QStringLiteral("dragAndDropDefaultActionIsMoveAll")},
        {QStringLiteral("allowAllToInspectPlayer"), QStringLiteral("inspectPlayerAllowAllEnabled")},
        {QStringLiteral("optimizeConnectionStability"), QStringLiteral("connectionStabilityOptimizationEnabled")},
    };
    // The controlScheme number read here is the one step 1 derives from the old flag.
    static const TOptionRenameMap ints{
        {QStringLiteral("controlScheme"), QStringLiteral("controlSchemeIndex")},
        {QStringLiteral("keyboardDelay"), QStringLiteral("keyboardDelayMs")},
    };
    moveBoolOptions(source, options, bools);
    moveIntOptions(source, options, ints);
    // Text becomes an index: "shiftright" gives 1, "left" gives 2 and any other string gives 0.
    // Without a string, no index is written.
    const QJsonValue lootScheme = source.value(QStringLiteral("lootScheme"));
    if (lootScheme.isString()) {
        const QString text = lootScheme.toString();
        int index = 0;
        if (text == QLatin1String("shiftright"))
            index = 1;
        else if (text == QLatin1String("left"))
            index = 2;
        options.insert(QStringLiteral("lootSchemeIndex"), index);
    }
}

// The graphics section's options; the borderless flag moves into the game
// window section and the renderer confirmation to the top level.
static void migrateGraphicsSectionToVersion6(QJsonObject& source, QJsonObject& options, QJsonObject& document)
{
    static const TOptionRenameMap bools{
        {QStringLiteral("antialiasing"), QStringLiteral("antialiasingEnabled")},
        {QStringLiteral("gameWindowFixedSize"), QStringLiteral("gameWindowScaleOnlyByEvenMultiples")},
        {QStringLiteral("lightEffects"), QStringLiteral("lightEffectsEnabled")},
        {QStringLiteral("quickLogin"), QStringLiteral("quickLogin")},
        {QStringLiteral("vSync"), QStringLiteral("vSyncEnabled")},
    };
    static const TOptionRenameMap ints{
        {QStringLiteral("frameRateLimit"), QStringLiteral("frameRateLimit")},
        {QStringLiteral("renderer"), QStringLiteral("rendererIndex")},
    };
    // Both names lead to one option. The map visits "Clouds" before "Indoor", so with 0.3 and 0.7
    // stored, 0.7 remains; if the second is missing or not a number, 0.3 stays.
    static const TOptionRenameMap reals{
        {QStringLiteral("lightAttenuationClouds"), QStringLiteral("lightAttenuationCloudsIndoor")},
        {QStringLiteral("lightAttenuationIndoor"), QStringLiteral("lightAttenuationCloudsIndoor")},
    };
    moveBoolOptions(source, options, bools);
    moveIntOptions(source, options, ints);
    moveRealOptions(source, options, reals);

    // The meaning flips with the name: noFrameRateLimit true is stored as frameRateLimitEnabled
    // false. With no boolean present, the option is left out.
    const QJsonValue noLimit = source.value(QStringLiteral("noFrameRateLimit"));
    if (noLimit.isBool())
        options.insert(QStringLiteral("frameRateLimitEnabled"), !noLimit.toBool());
    // A whole percentage becomes a fraction, so 25 is stored as 0.25. No range is enforced: 150
    // gives 1.5.
    if (const auto ambient = jsonIntegral32(source.value(QStringLiteral("ambientLight"))))
        options.insert(QStringLiteral("lightAmbientLevel"), *ambient * 0.01);
    // The old percentage of the level separator feeds the option that
    // took its place.
    if (const auto separator = jsonIntegral32(source.value(QStringLiteral("levelSeparator"))))
        options.insert(QStringLiteral("lightLevelSeparatorLevel"), *separator * 0.01);
    // Needs the game window section to be still in the document, so the graphics section must be
    // flattened first. Without that section the flag is dropped.
    const QJsonValue borderless = source.value(QStringLiteral("borderlessWindow"));
    if (borderless.isBool() && document.contains(keyGameWindow)) {
        QJsonObject gameWindow = section(document, keyGameWindow);
        gameWindow.insert(QStringLiteral("clientWindowIsBorderless"), borderless.toBool());
        document.insert(keyGameWindow, gameWindow);
    }
    // Written beside the sections, not into the flat options, and under its old name.
    const QString keyConfirmation = QStringLiteral("rendererChangeConfirmationRequired");
    const QJsonValue confirmation = source.value(keyConfirmation);
    if (confirmation.isBool())
        document.insert(keyConfirmation, confirmation.toBool());
}

// Replaces the separate sections with one flat options object plus a client window section. The
// handlers share that object by reference, and it enters the document only at the end.
QJsonObject migrateToVersion6(QJsonObject document)
{
    QJsonObject options;
    // Runs the handler on a present section, then drops the section with
    // whatever it still holds.
    auto flatten = [&document](const QString& key, const std::function<void(QJsonObject&)>& handle) {
        if (!document.contains(key))
            return;
        QJsonObject source = section(document, key);
        document.remove(key);
        handle(source);
    };

    // The names actionBarShowAction1 and actionBarShowAction2 are intermediate: step 7 renames
    // them again.
    flatten(keyActionBars, [&](QJsonObject& source) {
        static const TOptionRenameMap bools{
            {QStringLiteral("showActionBar1"), QStringLiteral("actionBarShowAction1")},
            {QStringLiteral("showActionBar2"), QStringLiteral("actionBarShowAction2")},
            {QStringLiteral("lockActionBars"), QStringLiteral("actionBarLocked")},
            {QStringLiteral("showHotkey"), QStringLiteral("actionButtonShowHotkey")},
            {QStringLiteral("showAmount"), QStringLiteral("actionButtonShowAmount")},
            {QStringLiteral("showSpellParameters"), QStringLiteral("actionButtonShowSpellParameters")},
            {QStringLiteral("showCooldown"), QStringLiteral("actionButtonShowGraphicalCooldown")},
            {QStringLiteral("showCooldownNumber"), QStringLiteral("actionButtonShowCooldownNumbers")},
            {QStringLiteral("allowTooltip"), QStringLiteral("actionButtonAllowTooltip")},
        };
        moveBoolOptions(source, options, bools);
    });

    // Expects the names step 4 produced, such as showLevelsInConsole, not the older console names.
    flatten(keyMessages, [&](QJsonObject& source) {
        static const TOptionRenameMap bools{
            {QStringLiteral("showInfoMessagesInConsole"), QStringLiteral("consoleShowInfoMessages")},
            {QStringLiteral("showEventMessagesInConsole"), QStringLiteral("consoleShowEventMessages")},
            {QStringLiteral("showStatusMessagesInConsole"), QStringLiteral("consoleShowStatusMessagesOwn")},
            {QStringLiteral("showStatusMessagesOfOthersInConsole"),
             QStringLiteral("consoleShowStatusMessagesOfOthers")},
            {QStringLiteral("showTimestampsInConsole"), QStringLiteral("consoleShowTimestamps")},
            {QStringLiteral("showLevelsInConsole"), QStringLiteral("consoleShowLevels")},
            {QStringLiteral("gameWindowShowTextualEffects"), QStringLiteral("gameWindowShowTextualEffects")},
            {QStringLiteral("gameWindowShowMessagesInGameWindow"), QStringLiteral("gameWindowShowMessages")},
            {QStringLiteral("gameWindowShowPrivateMessagesInGameWindow"),
             QStringLiteral("gameWindowShowPrivateMessages")},
            {QStringLiteral("gameWindowShowOwnSpellsInGameWindow"), QStringLiteral("gameWindowShowOwnSpells")},
            {QStringLiteral("gameWindowShowOthersSpellsInGameWindow"), QStringLiteral("gameWindowShowOthersSpells")},
            {QStringLiteral("showLinkCopyWarning"), QStringLiteral("linkCopyWarningEnabled")},
        };
        moveBoolOptions(source, options, bools);
    });

    // Includes the flags step 3 moved here, among them showFrames and npcShowIcon.
    flatten(keyStatus, [&](QJsonObject& source) {
        static const TOptionRenameMap bools{
            {QStringLiteral("playerHudEnabled"), QStringLiteral("playerHudEnabled")},
            {QStringLiteral("playerShowName"), QStringLiteral("playerShowName")},
            {QStringLiteral("playerShowHealth"), QStringLiteral("playerShowHealth")},
            {QStringLiteral("playerShowMana"), QStringLiteral("playerShowMana")},
            {QStringLiteral("playerShowMarks"), QStringLiteral("playerShowMarks")},
            {QStringLiteral("creatureHudEnabled"), QStringLiteral("creatureHudEnabled")},
            {QStringLiteral("creatureShowName"), QStringLiteral("creatureShowName")},
            {QStringLiteral("creatureShowHealth"), QStringLiteral("creatureShowHealth")},
            {QStringLiteral("creatureShowMarks"), QStringLiteral("creatureShowMarks")},
            {QStringLiteral("npcShowIcon"), QStringLiteral("creatueShowNpcIcon")},
            {QStringLiteral("showFramesPvp"), QStringLiteral("combatShowPvpFrames")},
            {QStringLiteral("showFrames"), QStringLiteral("combatShowFrames")},
        };
        moveBoolOptions(source, options, bools);
        // A style name shrinks to a flag: "bar" gives true, any other string false, and a value
        // that is not a string writes nothing.
        const QJsonValue hudStyle = source.value(QStringLiteral("playerHudStyle"));
        if (hudStyle.isString())
            options.insert(QStringLiteral("playerHudShowBars"), hudStyle.toString() == QLatin1String("bar"));
    });

    flatten(keyGeneral, [&](QJsonObject& source) { migrateGeneralSectionToVersion6(source, options); });

    // Must stay ahead of the game window handler below, which removes the section this one writes
    // the borderless flag into.
    flatten(keyGraphics, [&](QJsonObject& source) { migrateGraphicsSectionToVersion6(source, options, document); });

    // The height moves to the flat options; everything else, including a borderless flag just
    // added, carries on under the client window key.
    flatten(keyGameWindow, [&](QJsonObject& source) {
        const QString keyHeight = QStringLiteral("mapWindowHeight");
        if (const auto height = jsonIntegral32(source.value(keyHeight))) {
            options.insert(keyHeight, *height);
            // Without this the height would be stored twice. One that is not accepted as an
            // integer stays and moves along with the section.
            source.remove(keyHeight);
        }
        document.insert(keyClientWindow, source);
    });

    // Inserted even when empty, and in place of any options member already present, so step 7
    // finds an object after this step.
    document.insert(keyOptions, options);
    return document;
}

// Renames the action bar flags inside the flat options. One of them feeds two: actionBarShowRight
// true sets both actionBarsShowBottom and actionBarsShowRight.
QJsonObject migrateToVersion7(QJsonObject document)
{
    if (!document.contains(keyOptions))
        return document;
    QJsonObject options = section(document, keyOptions);
    // Of these old names, step 6 writes just actionBarShowAction1 and actionBarShowAction2; the
    // other rows act on options already stored at version 6.
    static const TBoolFanOut table{
        {QStringLiteral("actionBarShowRight"),
         {QStringLiteral("actionBarsShowBottom"), QStringLiteral("actionBarsShowRight")}},
        {QStringLiteral("actionBarShowLeft"), {QStringLiteral("actionBarsShowLeft")}},
        {QStringLiteral("actionBarShowAction1"), {QStringLiteral("actionBarShowBottom1")}},
        {QStringLiteral("actionBarShowAction2"), {QStringLiteral("actionBarShowBottom2")}},
        {QStringLiteral("actionBarShowAction3"), {QStringLiteral("actionBarShowBottom3")}},
    };
    // Reads and writes the same object, which works because no new name in the table is also an
    // old one.
    fanOutBools(options, options, table);
    document.insert(keyOptions, options);
    return document;
}

// A document at version 4 skips the first four passes, runs steps 5, 6 and 7 and ends at version
// 7. A version that matches no index, such as 7 or 9, comes back unchanged.
QJsonObject migrateClientOptionsDocument(QJsonObject document)
{
    using TStep = QJsonObject (*)(QJsonObject);
    // Entry n takes a document from version n to n + 1. The table must have as many entries as
    // currentClientOptionsVersion, since the loop indexes it up to that bound.
    static constexpr TStep steps[] = {migrateToVersion1, migrateToVersion2, migrateToVersion3, migrateToVersion4,
                                      migrateToVersion5, migrateToVersion6, migrateToVersion7};
    // A document without a version is taken as the oldest layout. Without this no index would
    // match and it would pass through unmigrated.
    if (documentVersion(document) == -1)
        document.insert(keyVersion, 0);
    for (int step = 0; step < currentClientOptionsVersion; ++step) {
        // Read again on each pass, so the version stamped by one step is what lets the next one
        // run.
        if (documentVersion(document) != step)
            continue;
        document = steps[step](document);
        // The steps themselves leave the version alone, so it has to be raised here, after the
        // step has returned.
        document.insert(keyVersion, step + 1);
    }
    return document;
}

} // namespace orvan::config
