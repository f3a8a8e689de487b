/*
 * Runs the exiva options in a loop with the server: game actions become requests, and server
 * messages become the stored state. The game-action handler works out what to ask for by comparing
 * the wanted lists with the storage, and passes the result to the protocol handler's
 * sendExivaOptions. Nothing on the request path writes to the storage, so a wanted option counts
 * only once handleUpdateExivaOptionsMessage has taken it from a server message. Both handlers
 * publish their own game actions through signals and run their slot work inside
 * runLoggingExceptions.
 */
#include "exivaoptions/exivaoptionshandlers.h"

#include "exivaoptions/exivaoptionsgameactions.h"
#include "exivaoptions/exivaoptionsstorage.h"
#include "input/chatgameactions.h"
#include "input/gameaction.h"
#include "input/socialgameactions.h"
#include "shared/logging/slotborder.h"

#include <QColor>
#include <QLoggingCategory>

#include <algorithm>
#include <iterator>

Q_LOGGING_CATEGORY(lcExivaOptions, "orvan.exivaoptions")

namespace orvan::exivaoptions {
namespace {

namespace pp = orvan::protobuf::protocol;

// Turns a repeated name field into a set: duplicates collapse and the order becomes the set's own.
// An empty field gives an empty set, which changes nothing when added to or removed from the
// storage.
template <class TNames>
TExivaWhitelist whitelistOf(const TNames& names)
{
    TExivaWhitelist result;
    for (const std::string& name : names)
        result.insert(QString::fromStdString(name));
    return result;
}

// The names of `from` that `without` lacks, in ascending order.
QStringList difference(const TExivaWhitelist& from, const TExivaWhitelist& without)
{
    QStringList result;
    // The algorithm needs both inputs sorted by the same order, which the sets guarantee. With
    // from = {Anna, Bert, Cleo} and without = {Bert, Dora} the result is Anna, Cleo. Names
    // differing only in case count as different.
    std::set_difference(from.begin(), from.end(), without.begin(), without.end(), std::back_inserter(result));
    return result;
}

// Appends to what the field already holds; an empty list leaves it untouched.
template <class TField>
void addNames(TField* pField, const QStringList& names)
{
    for (const QString& name : names)
        *pField->Add() = name.toStdString();
}

} // namespace

TExivaOptionsProtocolMessageHandler::TExivaOptionsProtocolMessageHandler(std::shared_ptr<TExivaOptionsStorage> pStorage,
                                                                         QObject* parent)
    : QObject(parent)
    , m_pStorage(std::move(pStorage))
{
}

TExivaOptionsProtocolMessageHandler::~TExivaOptionsProtocolMessageHandler() = default;

void TExivaOptionsProtocolMessageHandler::sendExivaOptions(const TExivaOptionFlags& flags,
                                                           const TExivaWhitelistChanges& changes)
{
    pp::GameclientMessageUpdateExivaOptions request;
    pp::ExivaOptionsUpdate* pOptions = request.mutable_exivaoptions();
    // Each request states all six switches, so a caller changing just one must fill in the others
    // from the storage, or they go out as false.
    pOptions->set_allow_everyone(flags.allowEveryone);
    pOptions->set_allow_guild(flags.allowGuild);
    pOptions->set_allow_party(flags.allowParty);
    pOptions->set_allow_vips(flags.allowVIPs);
    pOptions->set_allow_character_whitelist(flags.allowCharacterWhitelist);
    pOptions->set_allow_guild_whitelist(flags.allowGuildWhitelist);
    addNames(pOptions->mutable_character_whitelist_additions(), changes.addedCharacters);
    addNames(pOptions->mutable_character_whitelist_removals(), changes.removedCharacters);
    addNames(pOptions->mutable_guild_whitelist_additions(), changes.addedGuilds);
    addNames(pOptions->mutable_guild_whitelist_removals(), changes.removedGuilds);
    emit sendSetExivaOptions(request);
}

// The message's content is not read; its arrival alone becomes a game action without data.
void TExivaOptionsProtocolMessageHandler::handleExivaSuppressedMessage(const pp::GameserverMessageExivaSuppressed&)
{
    ::shared::runLoggingExceptions(lcExivaOptions, "an ExivaSuppressed message", [&] {
        emit publishGameAction(
            std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::ExivaSuppressed));
    });
}

void TExivaOptionsProtocolMessageHandler::handleUpdateExivaOptionsMessage(
    const pp::GameserverMessageUpdateExivaOptions& message)
{
    ::shared::runLoggingExceptions(lcExivaOptions, "an UpdateExivaOptions message", [&] {
        // Without its options the message reads as all defaults: every switch off.
        const pp::ExivaOptionsUpdate& options = message.exivaoptions();
        // The switches are absolute values that replace the stored ones, while the lists below are
        // differences applied to the stored names.
        m_pStorage->setEveryoneAllowed(options.allow_everyone());
        m_pStorage->setAllowedGroups(options.allow_guild(), options.allow_party(), options.allow_vips(),
                                     options.allow_character_whitelist(), options.allow_guild_whitelist());
        // Additions go before removals, so a name found in both ends up absent: stored {Anna},
        // added {Bert}, removed {Anna, Bert} leaves an empty list. The listeners then hear two
        // change signals, one for each step.
        m_pStorage->addToCharacterWhitelist(whitelistOf(options.character_whitelist_additions()));
        m_pStorage->removeFromCharacterWhitelist(whitelistOf(options.character_whitelist_removals()));
        m_pStorage->addToGuildWhitelist(whitelistOf(options.guild_whitelist_additions()));
        m_pStorage->removeFromGuildWhitelist(whitelistOf(options.guild_whitelist_removals()));
    });
}

TExivaOptionsGameActionHandler::TExivaOptionsGameActionHandler(
    std::shared_ptr<TExivaOptionsProtocolMessageHandler> pProtocolHandler,
    std::shared_ptr<TExivaOptionsStorage> pStorage, QObject* parent)
    : QObject(parent)
    , m_pProtocolHandler(std::move(pProtocolHandler))
    , m_pStorage(std::move(pStorage))
{
}

TExivaOptionsGameActionHandler::~TExivaOptionsGameActionHandler() = default;

void TExivaOptionsGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pAction)
{
    if (!pAction)
        return;
    using input::EGameActionType;
    const qint32 type = pAction->type();
    // Only these four types are handled; others leave quietly before the guarded block.
    if (type != input::toNumber(EGameActionType::ToggleExivaAllowAll) &&
        type != input::toNumber(EGameActionType::UpdateExivaOptions) &&
        type != input::toNumber(EGameActionType::AddVipToExivaWhitelist) &&
        type != input::toNumber(EGameActionType::RemoveVipFromExivaWhitelist))
        return;
    ::shared::runLoggingExceptions(lcExivaOptions, QStringLiteral("game action %1").arg(type), [&] {
        if (type == input::toNumber(EGameActionType::ToggleExivaAllowAll)) {
            toggleAllowEveryone();
            return;
        }
        TExivaWhitelistChanges changes;
        if (type == input::toNumber(EGameActionType::UpdateExivaOptions)) {
            // The type number alone does not prove the class, so the cast decides whether the
            // wanted options can be read.
            const auto pUpdate = std::dynamic_pointer_cast<input::TGameActionUpdateExivaOptions>(pAction);
            if (!pUpdate) {
                qCWarning(lcExivaOptions) << "An exiva options update without its carrier is dropped";
                return;
            }
            // The getters return copies, so both directions are computed against the same state.
            // Stored {Anna, Bert} and wanted {Bert, Cleo} give Cleo as added and Anna as removed.
            const TExivaWhitelist characters = m_pStorage->getCharacterWhitelist();
            const TExivaWhitelist guilds = m_pStorage->getGuildWhitelist();
            changes.addedCharacters = difference(pUpdate->characterWhitelist(), characters);
            changes.removedCharacters = difference(characters, pUpdate->characterWhitelist());
            changes.addedGuilds = difference(pUpdate->guildWhitelist(), guilds);
            changes.removedGuilds = difference(guilds, pUpdate->guildWhitelist());
            // Sent even when all four lists are empty, since the switches may still differ.
            m_pProtocolHandler->sendExivaOptions(pUpdate->flags(), changes);
            return;
        }
        const auto pVip = std::dynamic_pointer_cast<input::TGameActionVip>(pAction);
        if (!pVip) {
            qCWarning(lcExivaOptions) << "An exiva whitelist entry without its carrier is dropped; type" << type;
            return;
        }
        // The name goes out without a look at the stored whitelist, so adding a name that is
        // already listed still sends a request.
        if (type == input::toNumber(EGameActionType::AddVipToExivaWhitelist))
            changes.addedCharacters.append(pVip->getPlayerName());
        else
            changes.removedCharacters.append(pVip->getPlayerName());
        // The stored switches go along unchanged, because the request has no way to leave them
        // out.
        m_pProtocolHandler->sendExivaOptions(m_pStorage->flags(), changes);
    });
}

void TExivaOptionsGameActionHandler::toggleAllowEveryone()
{
    // The flip starts from the server's last word. Two toggles before an answer arrives therefore
    // both ask for the same value: with false stored, both send true.
    TExivaOptionFlags flags = m_pStorage->flags();
    flags.allowEveryone = !flags.allowEveryone;
    m_pProtocolHandler->sendExivaOptions(flags, {});
    const QString text = flags.allowEveryone ? qtTrId("exivaoptions_toggle_allow_everyone_to_true")
                                             : qtTrId("exivaoptions_toggle_allow_everyone_to_false");
    // The status line names the value asked for and appears without waiting for the server's
    // answer.
    emit publishGameAction(std::make_shared<input::TGameActionSetStatusLine>(text, QColor(240, 240, 240)));
}

} // namespace orvan::exivaoptions
