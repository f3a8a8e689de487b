/*
 * Keeps the options in memory, one map per kind beside several structured sections, and moves them
 * to and from one JSON document. Loading migrates the document, resets to the defaults, reads the
 * members of the expected type and then announces the options. Setters store and signal only a
 * real change; optionChanged starts zero-interval timers, so that an area hears once about a burst
 * of changes. A file that is unreadable or only partly used is moved or copied aside before a save
 * can replace it, and saving is blocked when that fails.
 */
#include "config/clientoptions.h"

#include "config/brokenfile.h"
#include "config/clientoptionsmigration.h"
#include "config/configkeys.h"
#include "config/configlogging.h"
#include "config/defaulthotkeysets.h"
#include "config/hotkeyoptionsjson.h"
#include "config/jsonvalues.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/names/filenames.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include <bitset>
#include <initializer_list>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>

namespace orvan::config {

namespace {

// These names are the document's root members, shared by readFromJson() and writeToJson(). After a
// change of spelling, a section in a file already written is no longer found.
const QString keyClientWindowOptions = QStringLiteral("clientWindowOptions");
const QString keyControlButtonsOptions = QStringLiteral("controlButtonsOptions");
const QString keyHotkeyOptions = QStringLiteral("hotkeyOptions");
const QString keyChatOptions = QStringLiteral("chatOptions");
const QString keyWhiteBlacklistOptions = QStringLiteral("whiteBlacklistOptions");
const QString keySurvey = QStringLiteral("survey");
const QString keyPinnedCharacters = QStringLiteral("pinnedCharacters");
const QString keyOptions = QStringLiteral("options");
const QString keyRendererChangeConfirmationRequired = QStringLiteral("rendererChangeConfirmationRequired");
const QString keyClientOptionsVersion = QStringLiteral("clientOptionsVersion");

using TOptionSet = std::bitset<clientOptionCount>;
using TAreaSignal = void (TClientOptions::*)();

TOptionSet optionSet(std::initializer_list<EClientOption> options)
{
    TOptionSet set;
    for (const EClientOption option : options)
        set.set(static_cast<std::size_t>(option));
    return set;
}

// Every option from first to last in the list's numbering, both included.
TOptionSet optionRange(EClientOption first, EClientOption last)
{
    TOptionSet set;
    // Counts in an int because the enumeration has no increment. The result follows the numbering,
    // so an option inserted between the two ends in the list joins the range by itself.
    for (int option = first; option <= last; ++option)
        set.set(static_cast<std::size_t>(option));
    return set;
}

// Pairs an area's signal with the options that set it off. A group's index in
// consolidationGroups() is also the index of its timer, so both sides must walk the same table.
struct TConsolidationGroup
{
    TAreaSignal m_Signal;
    TOptionSet m_Options;
};

// Which area hears about which options; an option may concern several areas.
const std::array<TConsolidationGroup, 20>& consolidationGroups()
{
    // Built on first use. The sets overlap on purpose of the lookup: a change of colorizeLootStyle
    // starts the timers of four groups, one of antialiasingMode those of two. The sound range
    // leaves out soundMasterVolumeOld, so a change of that option alone does not emit
    // soundOptionsChanged. The array's size has to match the rows, since a missing row would leave
    // a group with a null signal.
    static const std::array<TConsolidationGroup, 20> groups{{
        {&TClientOptions::actionBarsOptionsChanged,
         optionRange(actionBarBottomLocked, actionButtonShowSpellParameters)},
        {&TClientOptions::chatProtocolMessageHandlerOptionsChanged,
         optionSet({openNewPrivateMessagesInNewTab, consoleShowJoinLeaveMessages, consoleShowEventMessages,
                    consoleShowInfoMessages, consoleShowStatusMessagesOfOthers, consoleShowStatusMessagesOwn,
                    gameWindowShowBoostedCreatureMessages, gameWindowShowHotkeyUsageMessages,
                    gameWindowShowLootMessages, gameWindowShowMessages, gameWindowShowOfflineTrainingMessages,
                    gameWindowShowOthersSpells, gameWindowShowOwnSpells, gameWindowShowPotionMessages,
                    gameWindowShowPrivateMessages, gameWindowShowStoreMessages, gameWindowShowTextualEffects,
                    colorizeLootStyle})},
        {&TClientOptions::chatChannelControllerOptionsChanged,
         optionSet({consoleShowLevels, consoleShowTimestamps, consoleShowTimestampsSeconds})},
        {&TClientOptions::mapWindowControllerOptionsChanged,
         optionSet({lightEffectsEnabled, gameWindowScaleOnlyByEvenMultiples, gameWindowShowTextualEffects,
                    antialiasingMode})},
        {&TClientOptions::creatureHUDRenderProviderOptionsChanged, optionRange(creatureHudEnabled, playerShowName)},
        {&TClientOptions::creatureMarksOptionsChanged,
         optionSet({combatShowFrames, combatShowPvpFrames, gameWindowShowTragetFrame})},
        {&TClientOptions::controlOrLootSchemeOptionsChanged, optionSet({controlSchemeIndex, lootSchemeIndex})},
        {&TClientOptions::rotateKeyOptionsChanged, optionSet({rotateWithAlt, rotateWithCtrl, rotateWithShift})},
        {&TClientOptions::screenshotMangerOptionsChanged, optionSet({screnshotsOnlyGameWindow, screenshotsUseBacklog})},
        {&TClientOptions::statusBarEnabledChanged, optionSet({statusBarEnabled})},
        {&TClientOptions::statusPanelEnabledChanged, optionSet({statusPanelEnabled})},
        {&TClientOptions::gameWindowControllerOptionsChanged,
         optionSet({gameWindowUpperPaneHeight, gameWindowLowerPaneHeight, gameWindowResizingMode, antialiasingMode,
                    cooldownBarEnabled})},
        {&TClientOptions::itemTrackingStorageOptionsChanged, optionSet({colorizeLootStyle})},
        {&TClientOptions::containerStorageControllerOptionsChanged,
         optionSet({colorizeLootStyle, showExpireInInventory, showExpireWhenUnused})},
        {&TClientOptions::characterSelectionControllerOptionsChanged,
         optionSet({characterSelectionShowHidden, characterSelectionShowOutfits, characterSelectionSortAscendingOrder,
                    characterSelectionSortColumn})},
        {&TClientOptions::appearanceTypeListModelOptionsChanged,
         optionSet({colorizeLootStyle, showExpireInContainers, showExpireWhenUnused})},
        {&TClientOptions::marketOtpionsChanged, optionSet({marketShowLockerOnly})},
        {&TClientOptions::mouseCursorControllerOptionsChanged,
         optionSet({mouseAnimatedCursor, mouseBigCursor, mouseSystemCursor})},
        {&TClientOptions::soundOptionsChanged,
         optionRange(soundAmbienceVolume, soundVipEnabled).reset(soundMasterVolumeOld)},
        {&TClientOptions::fpsLagIndicatorOptionsChanged, optionSet({showFpsLagIndicator})},
    }};
    return groups;
}

// Finds an option in the map of one kind, for const and non-const maps alike; the constness of the
// map carries over to the returned reference.
template <typename TMap>
auto& checkedAt(TMap& map, EClientOption option)
{
    // find() is used because operator[] would add an entry for an option of another kind. Asking
    // the bool map for an int option therefore throws and leaves the map as it was.
    const auto it = map.find(option);
    if (it == map.end())
        throw std::out_of_range(invalidOptionKeyError);
    return it->second;
}

// Takes a plain function pointer, from which TValue is deduced. A lambda does not convert during
// deduction, which is why the callers put a plus sign in front of theirs.
template <typename TMap, typename TValue>
void writeEachOption(const TMap& map, QJsonObject& options, TValue (*toJson)(const typename TMap::mapped_type&))
{
    for (const auto& [option, value] : map)
        options.insert(clientOptionKey(option), QJsonValue(toJson(value)));
}

template <typename TMap, typename TRead>
void readEachOption(TMap& map, const QJsonObject& options, QJsonValue::Type expected, QStringList& unread, TRead read)
{
    // Walks the options already in the map, not the document's members. An unknown key in the
    // document is thus passed over here, and a map without its defaults would read nothing.
    for (auto& [option, value] : map) {
        const QString key = clientOptionKey(option);
        // A missing key gives an undefined value, which goes to the reader like any other.
        const QJsonValue stored = options.value(key);
        // A value of another type is not used, and the next save replaces it.
        TReadTrail(&unread, keyOptions + QLatin1Char('.') + key).expect(stored, expected);
        // The reader runs even for a missing or mistyped value and decides on the fallback itself:
        // the held value for bools, ints and floats, a fixed one for strings and date-times.
        value = read(option, stored, value);
    }
}

} // namespace

TClientOptions::TClientOptions(std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> fileSystemHelper)
    : m_pFileSystemHelper(std::move(fileSystemHelper))
{
    // Has to come before loading: it fills the maps that reading walks through and connects the
    // timers that the load's notifications start.
    setUpConsolidation();
    // The area signals set off here wait for the event loop, so a receiver connected before it
    // next runs still gets them. The direct optionChanged signals of the load are over when the
    // constructor returns.
    loadFromJsonFile();
}

// A store without a file helper: it holds the defaults, loads nothing, and saveToJsonFile()
// reports success without writing.
TClientOptions::TClientOptions()
{
    setUpConsolidation();
}

TClientOptions::~TClientOptions() = default;

void TClientOptions::setUpConsolidation()
{
    // The registered name lets EClientOption travel through queued connections, where Qt has to
    // copy the argument.
    qRegisterMetaType<orvan::config::EClientOption>("orvan::config::EClientOption");
    // Gives each option its entry before any getter or setter can ask for it; they throw for an
    // option that has none.
    applyDefaults(true);
    const auto& groups = consolidationGroups();
    for (std::size_t index = 0; index < groups.size(); ++index) {
        // The store is the timer's parent and deletes it.
        auto* pTimer = new QTimer(this);
        pTimer->setSingleShot(true);
        // A zero interval fires on the next pass of the event loop, after the code that is
        // changing options has returned.
        pTimer->setInterval(0);
        // Connects signal to signal: the timeout emits the group's signal with no slot in between.
        connect(pTimer, &QTimer::timeout, this, groups[index].m_Signal);
        m_pConsolidationTimers[index] = pTimer;
    }
    // Direct, so the timers are already running when the setter that emitted the signal returns.
    connect(this, &TClientOptions::optionChanged, this,
            &TClientOptions::consolidateSignalsAndEnqueueOptionSetSignalsForEmit, Qt::DirectConnection);
}

void TClientOptions::consolidateSignalsAndEnqueueOptionSetSignalsForEmit(EClientOption OptionID)
{
    // A number outside the table is dropped here, because test() below would throw for it.
    if (OptionID < 0 || static_cast<std::size_t>(OptionID) >= clientOptionCount)
        return;
    const auto& groups = consolidationGroups();
    // Starting a timer that is already running restarts it. Three changes to rotateWithAlt,
    // rotateWithCtrl and rotateWithShift in a row thus end in one rotateKeyOptionsChanged.
    for (std::size_t index = 0; index < groups.size(); ++index)
        if (groups[index].m_Options.test(static_cast<std::size_t>(OptionID)))
            m_pConsolidationTimers[index]->start();
}

// Writes straight into the maps without emitting anything; loadDocument() announces the options
// afterwards. Besides the maps only the control buttons are reset, while the hotkey, chat, window
// and other sections stay as they are.
void TClientOptions::applyDefaults(bool includeSoundOptions)
{
    for (const TClientOptionInfo& info : clientOptionTable()) {
        // With false the sound options keep their present values, which is how the tutorial's
        // options are loaded.
        if (!includeSoundOptions && isSoundOption(info.m_Option))
            continue;
        switch (info.m_Kind) {
        case EClientOptionKind::Bool:
            // The table holds each default as a double, so any number but zero means true.
            m_BoolOptions[info.m_Option] = info.m_Default != 0.0;
            break;
        case EClientOptionKind::Int:
            m_IntOptions[info.m_Option] = static_cast<qint32>(info.m_Default);
            break;
        case EClientOptionKind::Float:
            m_FloatOptions[info.m_Option] = static_cast<float>(info.m_Default);
            break;
        case EClientOptionKind::String:
            // The table's number is not used for strings and date-times; their defaults are the
            // empty and the null value.
            m_StringOptions[info.m_Option] = QString();
            break;
        case EClientOptionKind::DateTime:
            m_DateTimeOptions[info.m_Option] = QDateTime();
            break;
        }
    }
    // Happens whatever includeSoundOptions says, and without buttonBarOptionsChanged.
    m_ControlButtonsOptions = defaultControlButtonsOptions();
}

// Announces each option, changed or not, for use after the maps were filled without signals. The
// sections have their own signals and are not covered.
void TClientOptions::notifyAllOptionsChanged()
{
    // A slot may call the setters during these loops: they change values but never add entries, so
    // the iteration stays valid.
    for (const auto& entry : m_BoolOptions)
        emit optionChanged(entry.first);
    for (const auto& entry : m_IntOptions)
        emit optionChanged(entry.first);
    for (const auto& entry : m_FloatOptions)
        emit optionChanged(entry.first);
    for (const auto& entry : m_StringOptions)
        emit optionChanged(entry.first);
    for (const auto& entry : m_DateTimeOptions)
        emit optionChanged(entry.first);
}

bool TClientOptions::getBoolOption(EClientOption option) const
{
    // Each getter looks only in the map of its kind, so an option of another kind throws
    // std::out_of_range.
    return checkedAt(m_BoolOptions, option);
}

qint32 TClientOptions::getIntOption(EClientOption option) const
{
    return checkedAt(m_IntOptions, option);
}

float TClientOptions::getFloatOption(EClientOption option) const
{
    return checkedAt(m_FloatOptions, option);
}

QString TClientOptions::getStringOption(EClientOption option) const
{
    return checkedAt(m_StringOptions, option);
}

QDateTime TClientOptions::getDateTimeOption(EClientOption option) const
{
    return checkedAt(m_DateTimeOptions, option);
}

// Shared body of the five setters. The return leaves the setter itself, so an equal value emits
// nothing. The value is stored before the signal goes out, so a slot that asks the getter sees the
// new one.
#define ORVAN_COMPARE_AND_SET(map, option, value)                                                                      \
    do {                                                                                                               \
        auto& stored = checkedAt(map, option);                                                                         \
        if (stored == (value))                                                                                         \
            return;                                                                                                    \
        stored = (value);                                                                                              \
        emit optionChanged(option);                                                                                    \
    } while (false)

void TClientOptions::setBoolOption(EClientOption option, bool value)
{
    ORVAN_COMPARE_AND_SET(m_BoolOptions, option, value);
}

void TClientOptions::setIntOption(EClientOption option, qint32 value)
{
    // Stores the number as given; the clamps belong to reading a document, so a frameRateLimit of
    // 500 set here stays 500 until it is saved and read again as 200.
    ORVAN_COMPARE_AND_SET(m_IntOptions, option, value);
}

void TClientOptions::setFloatOption(EClientOption option, float value)
{
    ORVAN_COMPARE_AND_SET(m_FloatOptions, option, value);
}

void TClientOptions::setStringOption(EClientOption option, const QString& value)
{
    ORVAN_COMPARE_AND_SET(m_StringOptions, option, value);
}

void TClientOptions::setDateTimeOption(EClientOption option, const QDateTime& value)
{
    ORVAN_COMPARE_AND_SET(m_DateTimeOptions, option, value);
}

#undef ORVAN_COMPARE_AND_SET

bool TClientOptions::isRendererChangeConfirmationRequired() const
{
    return m_RendererChangeConfirmationRequired;
}

void TClientOptions::setRendererChangeConfirmationRequired(bool required)
{
    // Emits nothing; the flag is written with the next save under its own root member, outside
    // "options".
    m_RendererChangeConfirmationRequired = required;
}

EQtRenderer TClientOptions::getRenderer() const
{
    // The cast does not check the number, so the result may lie outside the enumerators.
    // rendererDisplayName() accepts such a value, isRendererSupported() throws for it.
    return static_cast<EQtRenderer>(getIntOption(rendererIndex));
}

void TClientOptions::setRenderer(EQtRenderer renderer)
{
    setIntOption(rendererIndex, static_cast<qint32>(renderer));
}

EAntialiasingMode TClientOptions::getAntialiasingMode() const
{
    return static_cast<EAntialiasingMode>(getIntOption(antialiasingMode));
}

void TClientOptions::setAntialiasingMode(EAntialiasingMode mode)
{
    setIntOption(antialiasingMode, static_cast<qint32>(mode));
}

qint32 TClientOptions::getControlScheme() const
{
    // The option holds a position in controlSchemeList: position 2 stands for scheme 3.
    const qint32 position = getIntOption(controlSchemeIndex);
    // Tested first because the conversion throws std::logic_error for a position the list lacks,
    // and this one may come from a file.
    if (isSchemeListPosition(position, controlSchemeList.size()))
        return FindControlSchemeForListModelIndex(static_cast<quint32>(position));
    qCWarning(lcClientOptions) << "Stored control scheme position" << position
                               << "is not in the list; using the default";
    // Only the answer falls back; the stored position stays, so the warning comes again on the
    // next call.
    return defaultControlScheme;
}

void TClientOptions::setControlScheme(qint32 scheme)
{
    // A scheme that is not in the list throws std::logic_error before anything is stored.
    setIntOption(controlSchemeIndex, static_cast<qint32>(FindControlSchemeListModelIndex(scheme)));
}

void TClientOptions::resetControlScheme()
{
    // Goes through the setter, so optionChanged is emitted only if another scheme was in force.
    setControlScheme(defaultControlScheme);
}

qint32 TClientOptions::getLootScheme() const
{
    const qint32 position = getIntOption(lootSchemeIndex);
    // In this list values and positions are the same numbers, yet the conversion still goes by the
    // texts, as for the control schemes.
    if (isSchemeListPosition(position, lootSchemeList.size()))
        return FindLootSchemeForListModelIndex(static_cast<quint32>(position));
    qCWarning(lcClientOptions) << "Stored loot scheme position" << position << "is not in the list; using the default";
    return defaultLootScheme;
}

void TClientOptions::setLootScheme(qint32 scheme)
{
    setIntOption(lootSchemeIndex, static_cast<qint32>(FindLootSchemeListModelIndex(scheme)));
}

const TClientWindowOptions& TClientOptions::getClientWindowOptions() const
{
    return m_ClientWindowOptions;
}

void TClientOptions::setClientWindowOptions(const TClientWindowOptions& options)
{
    // The section setters follow one pattern: equal settings return early without a signal, and
    // others are stored before it is emitted. These signals go out at once, not through the
    // timers.
    if (m_ClientWindowOptions == options)
        return;
    m_ClientWindowOptions = options;
    emit clientWindowOptionsChanged();
}

const TControlButtonsOptions& TClientOptions::getControlButtonsOptions() const
{
    return m_ControlButtonsOptions;
}

void TClientOptions::setControlButtonsOptions(const TControlButtonsOptions& options)
{
    if (m_ControlButtonsOptions == options)
        return;
    // From here on the buttons differ from before, so the signal below also fires when
    // readFromJson() brings in another layout.
    m_ControlButtonsOptions = options;
    emit buttonBarOptionsChanged();
}

void TClientOptions::setHotkeyOptions(const THotkeyOptions& options)
{
    if (m_HotkeyOptions == options)
        return;
    // Replaces all sets together with the name of the current one; setCurrentHotkeySet() changes a
    // single set.
    m_HotkeyOptions = options;
    emit hotkeyOptionsChanged();
}

const THotkeyOptions& TClientOptions::getHotkeyOptions() const
{
    return m_HotkeyOptions;
}

void TClientOptions::setCurrentHotkeySet(const THotkeySet& set)
{
    // The set is stored under the name that is current now; the name itself does not change.
    const QString& name = m_HotkeyOptions.currentHotkeySetName;
    const auto it = m_HotkeyOptions.hotkeySets.find(name);
    // find() keeps the comparison from creating an entry. A name without a set counts as a change,
    // even if the given set is empty.
    if (it != m_HotkeyOptions.hotkeySets.end() && it->second == set)
        return;
    // Adds the set if the current name has none yet, and replaces it otherwise.
    m_HotkeyOptions.hotkeySets[name] = set;
    emit hotkeyOptionsChanged();
}

THotkeySet TClientOptions::getCurrentHotkeySet() const
{
    // Returned by value, so editing the result changes nothing until it is passed to
    // setCurrentHotkeySet().
    return m_HotkeyOptions.hotkeySet(m_HotkeyOptions.currentHotkeySetName);
}

void TClientOptions::setChatOptions(const TChatOptions& options)
{
    if (m_ChatOptions == options)
        return;
    m_ChatOptions = options;
    emit chatOptionsChanged();
}

const TChatOptions& TClientOptions::getChatOptions() const
{
    return m_ChatOptions;
}

void TClientOptions::setWhiteBlacklistOptions(const TWhiteBlacklistOptions& options)
{
    if (m_WhiteBlacklistOptions == options)
        return;
    m_WhiteBlacklistOptions = options;
    emit whiteBlacklistOptionsChanged();
}

const TWhiteBlacklistOptions& TClientOptions::getWhiteBlacklistOptions() const
{
    return m_WhiteBlacklistOptions;
}

void TClientOptions::setSurveyInvitationOptions(const TSurveyInvitationOptions& options)
{
    if (m_SurveyInvitationOptions == options)
        return;
    m_SurveyInvitationOptions = options;
    emit surveyInvitationOptionsChanged();
}

const TSurveyInvitationOptions& TClientOptions::getSurveyInvitationOptions() const
{
    return m_SurveyInvitationOptions;
}

void TClientOptions::setPinnedCharacters(const TPinnedCharacters& characters)
{
    if (m_PinnedCharacters == characters)
        return;
    m_PinnedCharacters = characters;
    // The pins share this signal with the character selection group but emit it directly. Changing
    // the pins and a selection option together can therefore emit it twice.
    emit characterSelectionControllerOptionsChanged();
}

const TPinnedCharacters& TClientOptions::getPinnedCharacters() const
{
    return m_PinnedCharacters;
}

// Takes over the five option maps and the renderer confirmation flag, and nothing else: hotkeys,
// chat, window and the other sections stay. No signal is emitted, so listeners do not hear of the
// new values from here.
void TClientOptions::copyOptionsFrom(const TClientOptions& other)
{
    if (&other == this)
        return;
    m_BoolOptions = other.m_BoolOptions;
    m_IntOptions = other.m_IntOptions;
    m_FloatOptions = other.m_FloatOptions;
    m_StringOptions = other.m_StringOptions;
    m_DateTimeOptions = other.m_DateTimeOptions;
    m_RendererChangeConfirmationRequired = other.m_RendererChangeConfirmationRequired;
}

void TClientOptions::loadDocument(const QJsonDocument& document, bool includeSoundOptions)
{
    // Migration comes before the reset, so if it throws, the options held so far are still in
    // place. A null document counts as an empty object.
    const QJsonObject migrated = migrateClientOptionsDocument(document.object());
    // Without this reset, an option absent from the document would keep the value of the previous
    // one instead of its default.
    applyDefaults(includeSoundOptions);
    readFromJson(QJsonDocument(migrated));
    // The maps were filled without signals, so each option is announced once everything has been
    // read.
    notifyAllOptionsChanged();
}

void TClientOptions::loadFromJsonFile()
{
    if (!m_pFileSystemHelper)
        return;
    // Forgets the path of an earlier load, so that the getter speaks only of this one.
    m_BrokenFileBackupPath.clear();
    try {
        const QJsonDocument document = m_pFileSystemHelper->readClientOptionsDocument();
        // Valid JSON of another shape is as unreadable as broken JSON.
        if (!document.isNull() && !document.isObject())
            throw std::runtime_error(QStringLiteral("'%1' is not a JSON object").arg(optionsFilePath()).toStdString());
        // Null for a missing file and for an empty one, which a save cut
        // short leaves: both start from the defaults.
        if (document.isNull() && m_pFileSystemHelper->getFileSystemHelper()->fileExists(optionsFilePath()))
            noteEmptyUserFile(optionsFilePath());
        // The user's own document covers the sound options as well, so they are reset along with
        // the others.
        loadDocument(document, true);
        // Reading has listed the members it could not use. The next save would drop them, so the
        // file is copied first.
        if (!m_UnreadMembers.isEmpty())
            keepCopyOfPartlyReadFile();
    } catch (const std::runtime_error& error) {
        // Kept for hasLoadingFailed() and getLoadingErrorString(), which report the failure after
        // the constructor has returned.
        m_LoadingFailed = true;
        m_LoadingErrorString = QString::fromLocal8Bit(error.what());
        qCCritical(lcClientOptions).noquote() << "Loading the client options failed:" << m_LoadingErrorString;
        // The next save would replace the file; keep the user's bytes.
        moveUnreadableFileAside();
        // An empty document clears the list of unread members. Bools, ints and floats keep what
        // they hold, while strings become empty and date-times the start of 1970, as for any
        // missing member.
        readFromJson(QJsonDocument());
    }
    // Stands outside the try block, so hotkey sets are completed after a failed load too.
    completeHotkeySets();
}

void TClientOptions::moveUnreadableFileAside()
{
    const QString path = optionsFilePath();
    try {
        const QString backupPath = moveBrokenFileAside(*m_pFileSystemHelper->getFileSystemHelper(), path);
        // An empty path means that no backup was made; saving stays allowed.
        if (backupPath.isEmpty())
            return;
        // Set only once the move has succeeded, so a path from getBrokenFileBackupPath() names a
        // backup that was made.
        m_BrokenFileBackupPath = backupPath;
        qCWarning(lcClientOptions).noquote()
            << "The unreadable client options file was moved to" << backupPath << "; starting from the default options";
    } catch (const std::runtime_error& error) {
        // With the file still in place, a save would overwrite it. This flag makes
        // saveToJsonFile() refuse for as long as the store lives, as nothing here clears it.
        m_SavingBlocked = true;
        qCCritical(lcClientOptions).noquote()
            << "The unreadable client options file could not be moved aside;"
            << "it is left untouched and options are not saved this run:" << error.what();
    }
}

// Unlike moveUnreadableFileAside(), this leaves the file where it is, since most of it may have
// been read, and does not set the backup path.
void TClientOptions::keepCopyOfPartlyReadFile()
{
    const QString path = optionsFilePath();
    ::shared::TFileSystemHelper& files = *m_pFileSystemHelper->getFileSystemHelper();
    try {
        // Reads the raw bytes again, because the migrated and parsed document no longer shows the
        // file as it was.
        const QByteArray bytes = files.readFileIfPresent(path);
        if (bytes.isEmpty())
            return;
        const QString copyPath = keepBrokenFileCopy(files, path, bytes);
        qCWarning(lcClientOptions).noquote()
            << "The client options file was copied to" << copyPath << "before its unused members are replaced";
    } catch (const std::runtime_error& error) {
        m_SavingBlocked = true;
        // Makes saveToJsonFile() choose the text about a partly read file instead of an unreadable
        // one.
        m_SavingBlockedByPartlyReadFile = true;
        qCCritical(lcClientOptions).noquote()
            << "The client options file could not be copied aside before its unused members are replaced;"
            << "it is left untouched and options are not saved this run:" << error.what();
    }
}

QString TClientOptions::optionsFilePath() const
{
    // Needs a file helper; loading and saving return before they get here when there is none.
    return m_pFileSystemHelper->getUserConfigurationFilePath(QString::fromLatin1(orvan::shared::clientOptionsFileName));
}

void TClientOptions::loadTutorialOptions()
{
    if (!m_pFileSystemHelper)
        return;
    try {
        // The false spares the sound options from the reset to defaults. Nothing is copied or
        // moved aside for this document, whatever it leaves unread.
        loadDocument(m_pFileSystemHelper->readTutorialClientOptionsDocument(), false);
    } catch (const std::runtime_error& error) {
        m_LoadingFailed = true;
        qCCritical(lcClientOptions).noquote() << "Loading the tutorial's client options failed:" << error.what();
        // If the document could not be obtained, the reset was never reached, so bools, ints and
        // floats keep the values held before.
        readFromJson(QJsonDocument());
    }
}

void TClientOptions::readFromJson(const QJsonDocument& document)
{
    // The list describes the latest read only; loadFromJsonFile() looks at it to decide on a copy.
    m_UnreadMembers.clear();
    const QJsonObject root = document.object();
    // These checks only record members of the wrong type. The steps below test the types again,
    // and a section that fails keeps what is held.
    for (const QString& section : {keyClientWindowOptions, keyControlButtonsOptions, keyHotkeyOptions, keyChatOptions,
                                   keyWhiteBlacklistOptions, keySurvey, keyOptions})
        TReadTrail(&m_UnreadMembers, section).expect(root.value(section), QJsonValue::Object);
    TReadTrail(&m_UnreadMembers, keyPinnedCharacters).expect(root.value(keyPinnedCharacters), QJsonValue::Array);
    TReadTrail(&m_UnreadMembers, keyRendererChangeConfirmationRequired)
        .expect(root.value(keyRendererChangeConfirmationRequired), QJsonValue::Bool);

    const QJsonValue window = root.value(keyClientWindowOptions);
    // Passes the present window options in as the base and assigns the result directly, so
    // clientWindowOptionsChanged is not emitted, unlike the signals of the sections below.
    if (window.isObject())
        m_ClientWindowOptions = clientWindowOptionsFromJson(window.toObject(), m_ClientWindowOptions);

    const QJsonValue buttons = root.value(keyControlButtonsOptions);
    if (buttons.isObject())
        setControlButtonsOptions(controlButtonsOptionsFromJson(buttons.toObject()));

    const QJsonValue hotkeys = root.value(keyHotkeyOptions);
    // The list goes along so that unused members inside the hotkey section are recorded too.
    if (hotkeys.isObject())
        setHotkeyOptions(hotkeyOptionsFromJson(hotkeys.toObject(), &m_UnreadMembers));

    const QJsonValue chat = root.value(keyChatOptions);
    if (chat.isObject())
        setChatOptions(chatOptionsFromJson(chat.toObject()));

    const QJsonValue lists = root.value(keyWhiteBlacklistOptions);
    if (lists.isObject())
        setWhiteBlacklistOptions(whiteBlacklistOptionsFromJson(lists.toObject()));

    const QJsonValue survey = root.value(keySurvey);
    if (survey.isObject())
        setSurveyInvitationOptions(surveyInvitationOptionsFromJson(survey.toObject()));

    const QJsonValue pinned = root.value(keyPinnedCharacters);
    // The one section that is an array; its setter emits the character selection signal if the
    // pins differ.
    if (pinned.isArray())
        setPinnedCharacters(pinnedCharactersFromJson(pinned.toArray()));

    const QJsonValue options = root.value(keyOptions);
    if (options.isObject()) {
        const QJsonObject object = options.toObject();
        // The five readers share one flat object, and each picks out the keys of its own map.
        readBoolOptions(object);
        readIntOptions(object);
        readFloatOptions(object);
        readStringOptions(object);
        readDateTimeOptions(object);
    }

    const QJsonValue confirmation = root.value(keyRendererChangeConfirmationRequired);
    if (confirmation.isBool())
        m_RendererChangeConfirmationRequired = confirmation.toBool();

    // Runs last, when the sections and options have added their entries.
    for (const QString& member : m_UnreadMembers)
        qCWarning(lcClientOptions).noquote() << "The client options hold a member that is not used:" << member;
}

QJsonDocument TClientOptions::writeToJson() const
{
    QJsonObject root;
    root.insert(keyClientWindowOptions, clientWindowOptionsToJson(m_ClientWindowOptions));
    root.insert(keyControlButtonsOptions, controlButtonsOptionsToJson(m_ControlButtonsOptions));
    root.insert(keyHotkeyOptions, hotkeyOptionsToJson(m_HotkeyOptions));
    root.insert(keyChatOptions, chatOptionsToJson(m_ChatOptions));
    root.insert(keyWhiteBlacklistOptions, whiteBlacklistOptionsToJson(m_WhiteBlacklistOptions));
    root.insert(keySurvey, surveyInvitationOptionsToJson(m_SurveyInvitationOptions));
    root.insert(keyPinnedCharacters, pinnedCharactersToJson(m_PinnedCharacters));
    // One flat object can hold all five kinds because the keys are the enumerators of a single
    // list and so cannot collide.
    QJsonObject options;
    writeBoolOptions(options);
    writeIntOptions(options);
    writeFloatOptions(options);
    writeStringOptions(options);
    writeDateTimeOptions(options);
    // Inserted only after it is filled, since insert() stores the object as it is at that moment.
    root.insert(keyOptions, options);
    root.insert(keyRendererChangeConfirmationRequired, m_RendererChangeConfirmationRequired);
    // The layout the migration chain ends with, so a file written here
    // passes through it unchanged.
    root.insert(keyClientOptionsVersion, currentClientOptionsVersion);
    return QJsonDocument(root);
}

// Gives the whole document as compact JSON, packed as a bare zlib stream in Base64. A reader that
// uses qUncompress() has to put a length in front again.
QByteArray TClientOptions::toCompressedBase64() const
{
    // qCompress writes a four-byte length in front of the zlib stream.
    return qCompress(writeToJson().toJson(QJsonDocument::Compact), 6).mid(4).toBase64();
}

void TClientOptions::writeBoolOptions(QJsonObject& options) const
{
    writeEachOption(
        m_BoolOptions, options, +[](const bool& value) { return value; });
}

void TClientOptions::readBoolOptions(const QJsonObject& options)
{
    // Anything but true or false, a number such as 1 included, leaves the held value.
    readEachOption(
        m_BoolOptions, options, QJsonValue::Bool, m_UnreadMembers,
        [](EClientOption, const QJsonValue& value, bool held) { return value.isBool() ? value.toBool() : held; });
}

void TClientOptions::writeIntOptions(QJsonObject& options) const
{
    writeEachOption(
        m_IntOptions, options, +[](const qint32& value) { return value; });
}

void TClientOptions::readIntOptions(const QJsonObject& options)
{
    readEachOption(m_IntOptions, options, QJsonValue::Double, m_UnreadMembers,
                   [](EClientOption option, const QJsonValue& value, qint32 held) {
                       // Accepts 0 to 2147483647, with the held value as the fallback.
                       const auto read = jsonWholeNumberWithin(value, 0, std::numeric_limits<qint32>::max(), held);
                       // The clamp also runs on a fallback, so frameRateLimit ends between 10 and
                       // 200 either way.
                       return clampIntOptionAfterRead(option, static_cast<qint32>(read));
                   });
}

void TClientOptions::writeFloatOptions(QJsonObject& options) const
{
    // Widening to double is exact: 0.2f is written as about 0.200000003 and reads back as the same
    // float.
    writeEachOption(
        m_FloatOptions, options, +[](const float& value) { return static_cast<double>(value); });
}

void TClientOptions::readFloatOptions(const QJsonObject& options)
{
    readEachOption(m_FloatOptions, options, QJsonValue::Double, m_UnreadMembers,
                   [](EClientOption option, const QJsonValue& value, float held) {
                       double read = value.isDouble() ? value.toDouble() : static_cast<double>(held);
                       // Limits the double before the cast, because converting one beyond the
                       // float range is undefined. A stored 1e300 becomes the largest float and -1
                       // becomes 0; the option's own clamp then narrows that further.
                       read = std::clamp(read, 0.0, static_cast<double>(std::numeric_limits<float>::max()));
                       return clampFloatOptionAfterRead(option, static_cast<float>(read));
                   });
}

void TClientOptions::writeStringOptions(QJsonObject& options) const
{
    writeEachOption(
        m_StringOptions, options, +[](const QString& value) { return value; });
}

void TClientOptions::readStringOptions(const QJsonObject& options)
{
    // Ignores the held value: a missing or mistyped member gives the empty string, which is also
    // the default.
    readEachOption(m_StringOptions, options, QJsonValue::String, m_UnreadMembers,
                   [](EClientOption, const QJsonValue& value, const QString&) { return value.toString(); });
}

void TClientOptions::readDateTimeOptions(const QJsonObject& options)
{
    readEachOption(m_DateTimeOptions, options, QJsonValue::Double, m_UnreadMembers,
                   [](EClientOption, const QJsonValue& value, const QDateTime&) {
                       // The fallback is 0, so a missing member becomes the start of 1970. That is
                       // a valid date-time, unlike the null one from the defaults.
                       const qint64 seconds = jsonWholeNumberWithin(value, 0, std::numeric_limits<qint32>::max(), 0);
                       return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime);
                   });
}

void TClientOptions::writeDateTimeOptions(QJsonObject& options) const
{
    // The null date-time (never set) is written as the start of 1970.
    writeEachOption(
        m_DateTimeOptions, options,
        +[](const QDateTime& value) { return value.isValid() ? static_cast<qint32>(value.toSecsSinceEpoch()) : 0; });
}

// Adds the global default bindings that a set lacks, or creates the vocations' sets when there are
// none. It edits m_HotkeyOptions directly, so hotkeyOptionsChanged is not emitted, and the file
// gets the result only with the next save.
void TClientOptions::completeHotkeySets()
{
    const THotkeyTables globalTables = defaultHotkeyBindings(QString::fromLatin1(hotkeySetGlobalShortcuts));
    // The rotation modifiers are passed on because they take part in deciding which key sequences
    // count as occupied. They come from the options, so those have to be read before.
    const bool withCtrl = getBoolOption(rotateWithCtrl);
    const bool withShift = getBoolOption(rotateWithShift);
    const bool withAlt = getBoolOption(rotateWithAlt);
    for (auto& [name, set] : m_HotkeyOptions.hotkeySets) {
        // Each chat mode is completed on its own; an action bound in one mode is still added to
        // the other.
        for (const quint8 chatMode : {hotkeyChatModeOff, hotkeyChatModeOn}) {
            const auto globalIt = globalTables.find(chatMode);
            if (globalIt == globalTables.end())
                continue;
            // Taken before adding: a default never blocks another default.
            const std::set<QKeySequence> usedKeys =
                m_HotkeyOptions.occupiedKeySequences(name, chatMode, withCtrl, withShift, withAlt);
            // Also taken before adding, so a default action with two keys gets both of them.
            std::set<QString> usedActions;
            for (const auto& entry : set.tables[chatMode])
                usedActions.insert(entry.second.action);
            for (const auto& [keySequence, setting] : globalIt->second) {
                // Suppose a set binds action A to F5. The default A on F1 is skipped because A has
                // a key, the default B on F5 because the key is taken, and the default C on a free
                // F2 is added.
                if (setting.action.isEmpty() || usedActions.count(setting.action) != 0 ||
                    usedKeys.count(keySequence) != 0)
                    continue;
                m_HotkeyOptions.setBinding(name, chatMode, keySequence, setting);
            }
        }
    }

    // Sets that came from the file are kept as they are now. With none, the loop above had nothing
    // to do and the four below are created.
    if (!m_HotkeyOptions.hotkeySets.empty())
        return;
    for (const char* vocation : {hotkeySetKnight, hotkeySetPaladin, hotkeySetSorcerer, hotkeySetDruid}) {
        const QString name = QString::fromLatin1(vocation);
        m_HotkeyOptions.hotkeySets[name] = defaultHotkeySet(name);
    }
    // This is the method of THotkeyOptions that takes a name, not the store's own one that takes a
    // set.
    m_HotkeyOptions.setCurrentHotkeySet(QString::fromLatin1(defaultHotkeySetName));
    m_HotkeyOptions.autoSwitchHotkeyPreset = true;
}

bool TClientOptions::hasLoadingFailed() const
{
    return m_LoadingFailed;
}

QString TClientOptions::getLoadingErrorString() const
{
    return m_LoadingErrorString;
}

bool TClientOptions::isTutorialMode() const
{
    // Any mode but Normal counts as the tutorial, and saveToJsonFile() then writes nothing.
    return m_OptionsMode != EClientOptionsMode::Normal;
}

void TClientOptions::setOptionsMode(EClientOptionsMode mode)
{
    // Only records the mode; loading the options that belong to it is a separate call.
    m_OptionsMode = mode;
}

EClientOptionsMode TClientOptions::getOptionsMode() const
{
    return m_OptionsMode;
}

bool TClientOptions::hasEqualOptions(const TClientOptions& other) const
{
    // Compares four of the maps; date-time options and the structured sections do not count.
    // Floats have to match exactly.
    return m_BoolOptions == other.m_BoolOptions && m_IntOptions == other.m_IntOptions &&
           m_FloatOptions == other.m_FloatOptions && m_StringOptions == other.m_StringOptions;
}

qint32 TClientOptions::getColorizeLootStyle() const
{
    return getIntOption(colorizeLootStyle);
}

void TClientOptions::setColorizeLootStyle(qint32 style)
{
    setIntOption(colorizeLootStyle, style);
}

QString TClientOptions::getBrokenFileBackupPath() const
{
    return m_BrokenFileBackupPath;
}

bool TClientOptions::saveToJsonFile()
{
    // Having nothing to write is reported as success, so the tutorial's options never reach the
    // user's file.
    if (!m_pFileSystemHelper || isTutorialMode())
        return true;
    const QString path = optionsFilePath();
    // Tested on each save, so each attempt emits the signal again and leaves the file as it is.
    if (m_SavingBlocked) {
        emit failedToSaveClientOptions(
            qtTrId("options_save_error")
                .arg((m_SavingBlockedByPartlyReadFile ? qtTrId("options_save_error_partly_read_file")
                                                      : qtTrId("options_save_error_unreadable_file"))
                         .arg(path)));
        return false;
    }
    try {
        // The document is built from memory alone; members that were not used on loading are gone
        // from the file after this.
        m_pFileSystemHelper->writeClientOptionsDocument(writeToJson());
        return true;
    } catch (const std::exception& error) {
        // Here the error's own text fills the message, which is both logged and sent with the
        // signal. The options in memory stay, so a later save can try again.
        const QString text = qtTrId("options_save_error").arg(QString::fromLocal8Bit(error.what()));
        qCWarning(lcClientOptions).noquote() << text;
        emit failedToSaveClientOptions(text);
        return false;
    }
}

} // namespace orvan::config
