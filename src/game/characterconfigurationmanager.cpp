/*
 * Keeps one character's settings on disk, each part in a JSON file of its own, and holds the parts
 * the rest of the client shares. A change in any part sets the single flag m_Changed, and
 * saveConfiguration then writes the parts, either when a player creature is loaded or at
 * destruction. Loading fills the same part objects again for the new identifier. Files that could
 * not be read or preserved put their key into m_KeysNotToWrite, which keeps saves off them until
 * the next load. The manager also resets the hunting analysers together.
 */
#include "game/characterconfigurationmanager.h"

#include "analysers/damageinputstorage.h"
#include "analysers/gainwastestorage.h"
#include "analysers/huntingsessionstorage.h"
#include "analysers/impactstorage.h"
#include "analysers/itempricestorage.h"
#include "analysers/itemtrackingstorage.h"
#include "analysers/progressstorage.h"
#include "config/actionbaroptions.h"
#include "config/brokenfile.h"
#include "config/characterconfigurationplaceholder.h"
#include "config/characterpartfiles.h"
#include "config/cyclopediamapconfiguration.h"
#include "config/jsonvalues.h"
#include "config/lootblackwhitelist.h"
#include "config/sidebaroptions.h"
#include "creatures/creature.h"
#include "game/gamelogging.h"
#include "game/outfitdialogstorage.h"
#include "game/statusbarsettingsstorage.h"
#include "input/chatgameactions.h"
#include "input/creaturegameactions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QColor>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <stdexcept>

namespace orvan::config {

namespace {

// Refuses a null in the initialiser list, before its pointer can enter m_Parts. A constructor that
// throws never runs the destructor, so nothing is saved from a half-built manager. The file system
// helper is checked the same way, with the same text.
template <typename TPart>
std::shared_ptr<TPart> requirePart(std::shared_ptr<TPart> pPart)
{
    if (!pPart)
        throw std::invalid_argument("the character configuration manager needs all fifteen parts");
    return pPart;
}

} // namespace

// m_Parts holds plain pointers to objects that the shared members own, and its order is the order
// of loading and saving. Members are set up in the order of their declaration, so the shared
// members have to be declared before m_Parts and m_HuntingAnalysers, which read them.
TCharacterConfigurationManager::TCharacterConfigurationManager(
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<TItemPriceStorage> pItemPrices, std::shared_ptr<TItemTrackingStorage> pItemTracking,
    std::shared_ptr<TQuestLogStorage> pQuestTracking, std::shared_ptr<TGainWasteStorage> pGainWaste,
    std::shared_ptr<TImpactStorage> pImpact, std::shared_ptr<TDamageInputStorage> pDamageInput,
    std::shared_ptr<TProgressStorage> pProgress, std::shared_ptr<THuntingSessionStorage> pHuntingSession,
    std::shared_ptr<orvan::quickloot::TQuickLootBlackWhitelistStorage> pLootLists,
    std::shared_ptr<TSidebarOptions> pSidebars, std::shared_ptr<TActionBarOptions> pActionBars,
    std::shared_ptr<orvan::game::TStatusbarStorage> pStatusbar,
    std::shared_ptr<orvan::cyclopedia::TCyclopediaMapCharacterConfigurationStorage> pCyclopediaMap,
    std::shared_ptr<orvan::game::TOutfitDialogStorage> pOutfitDialog, std::shared_ptr<TSkillWheelStorage> pSkillWheel,
    QObject* parent)
    : QObject(parent)
    , m_pFileSystemHelper(requirePart(std::move(pFileSystemHelper)))
    , m_pItemPrices(requirePart(std::move(pItemPrices)))
    , m_pItemTracking(requirePart(std::move(pItemTracking)))
    , m_pQuestTracking(requirePart(std::move(pQuestTracking)))
    , m_pGainWaste(requirePart(std::move(pGainWaste)))
    , m_pImpact(requirePart(std::move(pImpact)))
    , m_pDamageInput(requirePart(std::move(pDamageInput)))
    , m_pProgress(requirePart(std::move(pProgress)))
    , m_pHuntingSession(requirePart(std::move(pHuntingSession)))
    , m_pLootLists(requirePart(std::move(pLootLists)))
    , m_pSidebars(requirePart(std::move(pSidebars)))
    , m_pActionBars(requirePart(std::move(pActionBars)))
    , m_pStatusbar(requirePart(std::move(pStatusbar)))
    , m_pCyclopediaMap(requirePart(std::move(pCyclopediaMap)))
    , m_pOutfitDialog(requirePart(std::move(pOutfitDialog)))
    , m_pSkillWheel(requirePart(std::move(pSkillWheel)))
    , m_Parts{m_pItemPrices.get(),    m_pItemTracking.get(), m_pQuestTracking.get(),  m_pGainWaste.get(),
              m_pImpact.get(),        m_pDamageInput.get(),  m_pHuntingSession.get(), m_pProgress.get(),
              m_pLootLists.get(),     m_pSidebars.get(),     m_pActionBars.get(),     m_pStatusbar.get(),
              m_pCyclopediaMap.get(), m_pOutfitDialog.get(), m_pSkillWheel.get()}
    , m_HuntingAnalysers{m_pItemTracking, m_pGainWaste, m_pImpact, m_pDamageInput, m_pProgress, m_pHuntingSession}
{
    // A settings backup restores the files of the parts' list only: a part
    // under another key would be saved in every backup and lost on restore.
    // Compared sorted, so that the order does not matter and a key held
    // twice still does.
    QStringList heldKeys = partKeys();
    QStringList listedKeys = characterConfigurationPartKeys();
    heldKeys.sort();
    listedKeys.sort();
    // The text names both lists in their own order rather than sorted, so they can be compared
    // with the code that defines them.
    if (heldKeys != listedKeys)
        throw std::invalid_argument(
            QStringLiteral("the character configuration parts' keys (%1) differ from the list a settings backup "
                           "restores (%2)")
                .arg(partKeys().join(QStringLiteral(", ")), characterConfigurationPartKeys().join(QStringLiteral(", ")))
                .toStdString());
    // Parts added later are connected in addHuntingAnalyser, as this loop sees only the ones given
    // to the constructor.
    for (ICharacterConfigurationBase* pPart : m_Parts)
        connect(pPart, &ICharacterConfigurationBase::configurationChangedFromUserInput, this,
                &TCharacterConfigurationManager::onConfigurationChanged);
    // The impact analyser's maxima and the item tracker's drops ask for
    // screenshots through the manager.
    connect(m_pImpact.get(), &orvan::cyclopedia::TImpactStorage::publishGameAction, this,
            &TCharacterConfigurationManager::publishGameAction);
    connect(m_pItemTracking.get(), &orvan::cyclopedia::TItemTrackingStorage::publishGameAction, this,
            &TCharacterConfigurationManager::publishGameAction);
    // The options sit below the game actions; the stored tactics become the
    // set-tactics action here.
    connect(m_pSidebars.get(), &TSidebarOptions::storedTacticsLoaded, this, [this](const TTactics& tactics) {
        emit publishGameAction(std::make_shared<input::TGameActionSetTactics>(
            tactics.combatMode, tactics.chaseModeEnabled ? 1 : 0, tactics.secureModeEnabled ? 1 : 0, tactics.pvpMode));
    });
}

// Last chance to write changes, done in the body while the parts are still alive. Both handlers
// are needed, since an exception that leaves a destructor ends the program.
TCharacterConfigurationManager::~TCharacterConfigurationManager()
{
    try {
        saveConfiguration();
    } catch (const std::exception& error) {
        qCCritical(lcGameSession).noquote() << "Saving the character configuration at the end failed:" << error.what();
    } catch (...) {
        qCCritical(lcGameSession) << "Saving the character configuration at the end failed";
    }
}

// Works on m_CharacterId, so that must be set before the call. A runtime error is logged, shown to
// the player as a system chat message and answered with an empty string, which both callers take
// as a sign to leave the files alone. Other exceptions pass through to the caller.
QString TCharacterConfigurationManager::characterFolder(const char* failureText)
{
    try {
        return m_pFileSystemHelper->getCharacterDataFolder(QString::number(m_CharacterId)).path();
    } catch (const std::runtime_error& error) {
        const QString text = QString::fromLatin1(failureText).arg(QString::fromUtf8(error.what()));
        qCCritical(lcGameSession).noquote() << text;
        emit publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(
            input::EGameActionType::AddSystemChatMessage, text, QColor()));
        return {};
    }
}

void TCharacterConfigurationManager::saveConfiguration()
{
    // An identifier of 0 means that no character is loaded, so there is no folder to write to.
    if (!m_Changed || m_CharacterId == 0)
        return;
    const QString folder = characterFolder("Error while writing character configuration. %1");
    if (folder.isEmpty())
        return; // kept changed: the next save tries again
    bool allWritten = true;
    for (ICharacterConfigurationBase* pPart : m_Parts) {
        // Declared outside the try block so that the handler can name the part; it is still empty
        // if asking for the key was what failed.
        QString key;
        try {
            key = pPart->configurationKey();
            // A skipped key does not count as a failure. Otherwise one blocked file would keep
            // m_Changed set and make every later save write all the other parts again.
            if (m_KeysNotToWrite.contains(key))
                continue;
            const QString path =
                m_pFileSystemHelper->getFilePathInDirectory(QDir(folder), characterConfigurationPartFileName(key));
            m_pFileSystemHelper->writeJsonDocument(path, QJsonDocument(pPart->toJson()));
        } catch (const std::exception& error) {
            // The loop goes on, so one part that cannot be written does not cost the others their
            // save.
            allWritten = false;
            qCCritical(lcGameSession).noquote()
                << "The character configuration part" << key << "was not saved:" << error.what();
        }
    }
    // There is one flag for all parts: if one of fifteen fails, the next save writes all of them
    // again, not just that one.
    m_Changed = !allWritten;
}

// Reads one part's file and decides what becomes of a file that cannot be used. The rule is that a
// later save must not destroy content that was not taken over: such a file is left in place with
// its key blocked, moved aside, or copied first. Exceptions not handled here reach the loop in
// loadConfigurationForCharacter, which goes on with the next part.
void TCharacterConfigurationManager::readPart(ICharacterConfigurationBase& part, const QString& folder)
{
    const QString key = part.configurationKey();
    const QString path =
        m_pFileSystemHelper->getFilePathInDirectory(QDir(folder), characterConfigurationPartFileName(key));
    const std::shared_ptr<::shared::TFileSystemHelper> pFiles = m_pFileSystemHelper->getFileSystemHelper();
    ::shared::removeStaleSaveTemporaries(path);
    // A missing file is no error: the part is not called and its key stays writable, so a save can
    // create the file.
    if (!pFiles->fileExists(path))
        return;
    QByteArray bytes;
    QString tooLarge;
    // The two failures are told apart: a file that is too large is handled further down like
    // broken JSON, while any other read error ends here.
    try {
        bytes = pFiles->readFile(path);
    } catch (const ::shared::TFileTooLargeError& error) {
        tooLarge = QString::fromLocal8Bit(error.what());
    } catch (const std::runtime_error& error) {
        // The content may be intact and only out of reach at the moment, so the part's current
        // values must not replace it.
        m_KeysNotToWrite.insert(key);
        qCCritical(lcGameSession).noquote()
            << "The character configuration file" << path << "could not be read and is not saved over:" << error.what();
        return;
    }
    // A file that was too large leaves the bytes empty as well, so both conditions are needed to
    // recognise one that is really empty. Its key stays writable, as there is nothing to lose.
    if (bytes.isEmpty() && tooLarge.isEmpty()) {
        noteEmptyUserFile(path);
        return;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = tooLarge.isEmpty() ? QJsonDocument::fromJson(bytes, &parseError) : QJsonDocument();
    // Valid JSON is not enough: a file with just an array parses without error but has no members
    // to hand to the part.
    if (!tooLarge.isEmpty() || parseError.error != QJsonParseError::NoError || !document.isObject()) {
        // The size comes first because nothing was parsed in that case and parseError still
        // reports no error.
        const QString reason = !tooLarge.isEmpty()                            ? tooLarge
                               : parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                              : QStringLiteral("not a JSON object");
        // The part decides: either its file stays where it is and is not written until a load
        // clears the block, or it is moved away below.
        if (part.keepsUnreadableFileInPlace()) {
            m_KeysNotToWrite.insert(key);
            qCWarning(lcGameSession).noquote() << "The character configuration file" << path << "is unreadable ("
                                               << reason << ") and is kept as it is";
            return;
        }
        try {
            // Once the file is moved, its path is free and the next save can write a new one
            // there.
            const QString backupPath = moveBrokenFileAside(*pFiles, path);
            qCWarning(lcGameSession).noquote() << "The character configuration file" << path << "is unreadable ("
                                               << reason << ") and was moved to" << backupPath;
        } catch (const std::runtime_error& error) {
            // The broken file is still at its path, so the key is blocked after all.
            m_KeysNotToWrite.insert(key);
            qCCritical(lcGameSession).noquote() << "The unreadable character configuration file" << path
                                                << "could not be moved aside and is not saved over:" << error.what();
        }
        return;
    }
    // The result is dropped: this clears names left from an earlier read, so that the second call,
    // in keepCopyOfUnreadMembers, reports only this file's members.
    part.takeUnreadMembers();
    part.fromJson(document.object());
    // Has to follow fromJson, since it compares the stored object with what the part now writes.
    keepCopyOfUnreadMembers(part, path, bytes, document.object());
}

// Handles a file that was valid but not taken over in full. The part has its values by now; only
// the fate of the file is decided here.
void TCharacterConfigurationManager::keepCopyOfUnreadMembers(ICharacterConfigurationBase& part, const QString& path,
                                                             const QByteArray& bytes, const QJsonObject& stored)
{
    // What the part dropped itself, and what it wrote back as another type.
    QStringList unread = part.takeUnreadMembers();
    // For example, a member stored as the text "5" that the part writes back as the number 5. The
    // check against the list keeps a member that the part reported itself from being logged twice.
    for (const QString& member : mistypedMembers(stored, part.toJson()))
        if (!unread.contains(member))
            unread << member;
    if (unread.isEmpty())
        return;
    for (const QString& member : unread)
        qCWarning(lcGameSession).noquote()
            << "The character configuration file" << path << "has a member that is not used:" << member;
    // The next save would replace these members: the file as it was is kept
    // as an unreadable one of the part would be, in place or as a copy.
    if (part.keepsUnreadableFileInPlace()) {
        // From here on, changes to this part are not written for the character until a load clears
        // the blocked keys.
        m_KeysNotToWrite.insert(part.configurationKey());
        qCWarning(lcGameSession).noquote()
            << "The character configuration file" << path << "is kept as it is and not saved over";
        return;
    }
    try {
        // A copy made from the bytes already read, not a move: the original stays at its path and
        // the next save replaces it.
        const QString copyPath = keepBrokenFileCopy(*m_pFileSystemHelper->getFileSystemHelper(), path, bytes);
        qCWarning(lcGameSession).noquote() << "The character configuration file" << path << "was copied to" << copyPath
                                           << "before its unused members are replaced";
    } catch (const std::runtime_error& error) {
        // Without a copy the file itself is the only record of those members.
        m_KeysNotToWrite.insert(part.configurationKey());
        qCCritical(lcGameSession).noquote() << "The character configuration file" << path
                                            << "could not be copied aside and is not saved over:" << error.what();
    }
}

// Fills the parts from the files of the given character. Changes not yet saved for the previous
// one must be written first, as onPlayerCreatureLoaded does, because reading replaces the values
// in the same objects.
void TCharacterConfigurationManager::loadConfigurationForCharacter(quint32 characterId)
{
    // Set first, because characterFolder builds the folder name from it.
    m_CharacterId = characterId;
    // The blocked keys belong to the files read last time; each one is judged anew below.
    m_KeysNotToWrite.clear();
    if (m_CharacterId != 0) {
        const QString folder = characterFolder("Error while reading character configuration. %1");
        if (!folder.isEmpty()) {
            m_ReadingFiles = true;
            for (ICharacterConfigurationBase* pPart : m_Parts) {
                // Caught for each part, so one that fails does not keep the later ones from being
                // read.
                try {
                    readPart(*pPart, folder);
                } catch (const std::exception& error) {
                    qCCritical(lcGameSession).noquote() << "Reading the character configuration part"
                                                        << pPart->configurationKey() << "failed:" << error.what();
                }
            }
            m_ReadingFiles = false;
        }
    }
    // Set and announced even for identifier 0 or after a failed folder or part, so listeners that
    // wait for the configuration are not left hanging.
    m_Loaded = true;
    emit configurationLoadedForCharacter();
}

bool TCharacterConfigurationManager::isConfigurationLoaded() const
{
    return m_Loaded;
}

// Saves before it switches: until the load, both m_CharacterId and the parts still belong to the
// previous character. In the other order that character's changes would be overwritten in memory.
void TCharacterConfigurationManager::onPlayerCreatureLoaded(std::weak_ptr<orvan::creatures::TCreature> pCreature)
{
    try {
        saveConfiguration();
        const std::shared_ptr<orvan::creatures::TCreature> pPlayer = pCreature.lock();
        // The same character appearing again is only saved and not read again, so its values in
        // memory stand. An expired creature also leads to a save alone.
        if (pPlayer && pPlayer->id() != m_CharacterId)
            loadConfigurationForCharacter(pPlayer->id());
    } catch (const std::exception& error) {
        // Exceptions end here because Qt does not support them leaving a slot.
        qCCritical(lcGameSession).noquote()
            << "Handling the player's creature for its configuration failed:" << error.what();
    }
}

// Only marks the change and passes it on; nothing is written here, so many small changes cost one
// save.
void TCharacterConfigurationManager::onConfigurationChanged()
{
    m_Changed = true;
    emit configurationChangedFromUserInput();
}

void TCharacterConfigurationManager::resetHuntingAnalysers()
{
    // The reset has its own order, not the frame's: the item tracker's recent
    // drops go last, once the lists, the session and its progress are empty.
    const std::vector<std::shared_ptr<orvan::cyclopedia::IHuntingAnalyser>> named{
        m_pGainWaste, m_pImpact, m_pDamageInput, m_pHuntingSession, m_pProgress, m_pItemTracking};
    // The order of this list is the order of the resets, so it must not be sorted or replaced by
    // m_HuntingAnalysers.
    for (const auto& pAnalyser : named) {
        if (pAnalyser)
            pAnalyser->resetHunt();
    }
    // Reaches the analysers that came through addHuntingAnalyser, in the order they were added.
    // The search leaves out those in the list above, which would otherwise be reset twice.
    for (const auto& pAnalyser : m_HuntingAnalysers) {
        if (pAnalyser && std::find(named.begin(), named.end(), pAnalyser) == named.end())
            pAnalyser->resetHunt();
    }
}

// In the order of m_Parts, so keys of parts added later stand at the end, and a key held twice
// appears twice.
QStringList TCharacterConfigurationManager::partKeys() const
{
    QStringList keys;
    for (const ICharacterConfigurationBase* pPart : m_Parts)
        keys << pPart->configurationKey();
    return keys;
}

// Compares addresses, not keys. Null gives false, because no null gets into m_Parts.
bool TCharacterConfigurationManager::holds(const ICharacterConfigurationBase* pPart) const
{
    return std::find(m_Parts.begin(), m_Parts.end(), pPart) != m_Parts.end();
}

// Makes a further part take part in saving, loading and resetting. It is not read at this point:
// its file is loaded with the next call of loadConfigurationForCharacter, so it has to be added
// before that to get the character's values.
void TCharacterConfigurationManager::addHuntingAnalyser(std::shared_ptr<ICharacterConfigurationBase> pPart)
{
    // A null part gives a null result as well, so the test below also covers the uses of pPart
    // that follow.
    auto pAnalyser = std::dynamic_pointer_cast<orvan::cyclopedia::IHuntingAnalyser>(pPart);
    if (!pAnalyser)
        throw std::invalid_argument("a part added as a hunting analyser must be one");
    if (holds(pPart.get()))
        throw std::invalid_argument("the hunting analyser is held already");
    // Only a warning here, while the constructor refuses such a key: the part is still loaded and
    // saved with the others.
    if (!characterConfigurationPartKeys().contains(pPart->configurationKey()))
        qCWarning(lcGameSession).noquote() << "The hunting analyser" << pPart->configurationKey()
                                           << "is not in the parts' list: a settings backup does not restore its file";
    connect(pPart.get(), &ICharacterConfigurationBase::configurationChangedFromUserInput, this,
            &TCharacterConfigurationManager::onConfigurationChanged);
    m_Parts.push_back(pPart.get());
    // m_Parts has only the plain pointer, and this entry keeps the object alive for it. It comes
    // after the other uses of pPart, which is empty once moved.
    m_AddedParts.push_back(std::move(pPart));
    m_HuntingAnalysers.push_back(std::move(pAnalyser));
}

// This and the getters below share ownership of the parts and never return null, since requirePart
// refused it. A load refills the same objects, so a holder need not fetch them again when the
// character changes.
std::shared_ptr<TItemPriceStorage> TCharacterConfigurationManager::itemPriceStorage() const
{
    return m_pItemPrices;
}

std::shared_ptr<TItemTrackingStorage> TCharacterConfigurationManager::itemTrackingStorage() const
{
    return m_pItemTracking;
}

std::shared_ptr<TGainWasteStorage> TCharacterConfigurationManager::gainWasteStorage() const
{
    return m_pGainWaste;
}

std::shared_ptr<TImpactStorage> TCharacterConfigurationManager::impactStorage() const
{
    return m_pImpact;
}

std::shared_ptr<TDamageInputStorage> TCharacterConfigurationManager::damageInputStorage() const
{
    return m_pDamageInput;
}

std::shared_ptr<TProgressStorage> TCharacterConfigurationManager::progressStorage() const
{
    return m_pProgress;
}

std::shared_ptr<THuntingSessionStorage> TCharacterConfigurationManager::huntingSessionStorage() const
{
    return m_pHuntingSession;
}

std::shared_ptr<orvan::quickloot::TQuickLootBlackWhitelistStorage>
TCharacterConfigurationManager::quickLootBlackWhitelistStorage() const
{
    return m_pLootLists;
}

std::shared_ptr<TSidebarOptions> TCharacterConfigurationManager::sidebarOptions() const
{
    return m_pSidebars;
}

std::shared_ptr<TActionBarOptions> TCharacterConfigurationManager::actionBarOptions() const
{
    return m_pActionBars;
}

std::shared_ptr<orvan::game::TStatusbarStorage> TCharacterConfigurationManager::statusbarStorage() const
{
    return m_pStatusbar;
}

std::shared_ptr<orvan::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>
TCharacterConfigurationManager::cyclopediaMapCharacterConfigurationStorage() const
{
    return m_pCyclopediaMap;
}

std::shared_ptr<TSkillWheelStorage> TCharacterConfigurationManager::skillWheelStorage() const
{
    return m_pSkillWheel;
}

// The quest log and the quest tracking are one object here, saved and loaded as one part.
std::shared_ptr<TQuestLogStorage> TCharacterConfigurationManager::questLogStorage() const
{
    return m_pQuestTracking;
}

std::shared_ptr<orvan::game::TOutfitDialogStorage> TCharacterConfigurationManager::outfitDialogStorage() const
{
    return m_pOutfitDialog;
}

} // namespace orvan::config
