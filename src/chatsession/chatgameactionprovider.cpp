/*
 * Builds the action lists behind the chat console's context menus. A channel's list follows from
 * the kind of its identifier, its id range and the channel's present state in the storage; a
 * line's list follows from the kind of the entry and its speaker. Both are built afresh on each
 * call and start with a TGameActionContextMenu, so a list shows the state at that moment and does
 * not follow later changes. Two small query classes answer questions from the channel storage and
 * the VIP list, and a missing storage counts as "nothing found".
 */
#include "chatsession/chatgameactionprovider.h"

#include "chatsession/chatchannelstorage.h"
#include "config/clientoptions.h"
#include "creatures/vipstorage.h"
#include "input/chatgameactions.h"
#include "input/objectgameactions.h"
#include "input/socialgameactions.h"

#include <QTextDocument>

#include <algorithm>

namespace orvan::chat {

using input::EGameActionType;

namespace {

// Returns 0 for an identifier that carries no channel id. The menu code therefore tests the kind
// as well and does not rely on the number alone.
quint16 channelIdOf(const TChatChannelIdentifierBase& identifier)
{
    const auto* pChannelId = dynamic_cast<const TChannelIDChatChannelIdentifier*>(&identifier);
    return pChannelId != nullptr ? pChannelId->getChannelId() : 0;
}

// The type is a template argument, so each call site names its action kind at compile time and
// passes just the identifier.
template <EGameActionType Type>
input::TGameActionPtr onChannel(const TChatChannelIdentifierPtr& pIdentifier)
{
    return std::make_shared<input::TGameActionChatChannel>(Type, pIdentifier);
}

} // namespace

TOwnPrivateChannelQuery::TOwnPrivateChannelQuery(std::shared_ptr<TChatChannelStorage> pChannelStorage)
    : m_pChannelStorage(std::move(pChannelStorage))
{
}

std::optional<quint16> TOwnPrivateChannelQuery::ownPrivateChannelId() const
{
    if (!m_pChannelStorage)
        return std::nullopt;
    const auto pChannel = m_pChannelStorage->findOwnPrivateChannel();
    // A closed channel can still be in the storage, but it no longer counts as the player's own
    // private channel.
    if (!pChannel || pChannel->isClosed())
        return std::nullopt;
    return channelIdOf(*pChannel->getIdentifier());
}

TVipNameQuery::TVipNameQuery(std::shared_ptr<creatures::TVipStorage> pVipStorage)
    : m_pVipStorage(std::move(pVipStorage))
{
}

bool TVipNameQuery::hasVip(const QString& playerName) const
{
    return m_pVipStorage && !m_pVipStorage->findVipDataByName(playerName).isNull();
}

TChatGameActionProvider::TChatGameActionProvider(
    std::shared_ptr<TChatChannelStorage> pChannelStorage,
    std::shared_ptr<input::TGenericChatGameActionProvider> pPlayerNameProvider,
    std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pChannelStorage(std::move(pChannelStorage))
    , m_pPlayerNameProvider(std::move(pPlayerNameProvider))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TChatGameActionProvider::~TChatGameActionProvider() = default;

// The order of the push_back calls is the order of the returned list. Identifiers are passed on as
// shared pointers, so the actions keep them alive after the call.
std::vector<input::TGameActionPtr>
TChatGameActionProvider::getChatChannelGameActions(const TChatChannelIdentifierPtr& pIdentifier)
{
    std::vector<input::TGameActionPtr> actions;
    actions.push_back(std::make_shared<input::TGameActionContextMenu>());
    if (!pIdentifier) {
        TChatChannelIdentifierList identifiers = m_pChannelStorage->getChannelIdentifiers();
        // Sorts a local copy, which leaves the storage's own order alone. QString's operator<
        // compares character codes, so "Trade" comes before "help".
        std::sort(identifiers.begin(), identifiers.end(),
                  [](const TChatChannelIdentifierPtr& pA, const TChatChannelIdentifierPtr& pB) {
                      return pA->getDisplayName() < pB->getDisplayName();
                  });
        for (const auto& pChannel : identifiers)
            actions.push_back(onChannel<EGameActionType::SelectAsSecondaryChat>(pChannel));
        return actions;
    }

    const EChatChannelKind kind = pIdentifier->getKind();
    // Local chat and the server log get neither a close action nor a server log subscription.
    const bool fixedChannel =
        kind == EChatChannelKind::CHANNEL_LOCAL_CHAT || kind == EChatChannelKind::CHANNEL_SERVER_LOG;
    actions.push_back(onChannel<EGameActionType::ClearChatChannel>(pIdentifier));
    actions.push_back(std::make_shared<input::TGameActionVisibleChatChannel>(EGameActionType::SaveChannel, 0));
    if (!fixedChannel)
        actions.push_back(onChannel<EGameActionType::CloseChatChannel>(pIdentifier));
    // An identifier without a channel in the storage ends here with the clear and save actions,
    // plus close if the kind allows it. Everything below reads the channel's state and needs the
    // object.
    const auto pChannel = m_pChannelStorage->findChannel(pIdentifier);
    if (!pChannel)
        return actions;
    // Only the action that changes the present state is offered, so subscribing and unsubscribing
    // don't appear together. Muting and the join and leave lines work the same way.
    if (!fixedChannel)
        actions.push_back(pChannel->isSubscribedToServerLog()
                              ? onChannel<EGameActionType::UnsubscribeServerLog>(pIdentifier)
                              : onChannel<EGameActionType::SubscribeToServerLog>(pIdentifier));
    const quint16 channelId = kind == EChatChannelKind::CHANNEL_ID ? channelIdOf(*pIdentifier) : 0;
    if (pChannel->isOwnChannel()) {
        const quint8 flag = 1;
        actions.push_back(
            std::make_shared<input::TGameActionVisibleChatChannel>(EGameActionType::InviteToVisibleChatChannel, flag));
        actions.push_back(std::make_shared<input::TGameActionVisibleChatChannel>(
            EGameActionType::ExcludeFromVisibleChatChannel, flag));
        // The range is narrower than the one below. An own channel with id 12000 gets this action
        // and the join and leave switch, one with id 25000 gets only the switch, and one with id
        // 9999 gets neither.
        if (kind == EChatChannelKind::CHANNEL_ID && channelId >= 10000 && channelId <= 19999)
            actions.push_back(std::make_shared<input::TGameActionGetGuildMessage>());
    }
    if (kind == EChatChannelKind::CHANNEL_ID && channelId >= 10000 && channelId <= 29999) {
        // Without client options the lines count as shown, so the menu offers to hide them.
        const bool shown =
            !m_pClientOptions || m_pClientOptions->getBoolOption(config::EClientOption::consoleShowJoinLeaveMessages);
        if (shown)
            actions.push_back(std::make_shared<input::TNumberOnlyGameAction<EGameActionType::HideJoinLeaveMessages>>());
        else
            actions.push_back(std::make_shared<input::TNumberOnlyGameAction<EGameActionType::ShowJoinLeaveMessages>>());
    }
    // Local chat can be muted although it can't be closed; only the server log is left out.
    if (kind != EChatChannelKind::CHANNEL_SERVER_LOG)
        actions.push_back(pChannel->isMuted() ? onChannel<EGameActionType::UnmuteChatChannel>(pIdentifier)
                                              : onChannel<EGameActionType::MuteChatChannel>(pIdentifier));
    return actions;
}

std::vector<input::TGameActionPtr>
TChatGameActionProvider::getChatEntryGameActions(const QString& html, const TChatEntry& entry,
                                                 const QString& selectedText, const QString& ownName, quint8 selectAll)
{
    std::vector<input::TGameActionPtr> actions;
    actions.push_back(std::make_shared<input::TGameActionContextMenu>());
    actions.push_back(
        std::make_shared<input::TGameActionVisibleChatChannel>(EGameActionType::SelectAllInChannel, selectAll));
    // The document turns the line's HTML into the text a reader sees: "<b>Hi</b> &amp; bye" is
    // copied as "Hi & bye".
    QTextDocument document;
    document.setHtml(html);
    actions.push_back(std::make_shared<input::TGameActionCopyChatEntryToClipboard>(document.toPlainText()));
    const bool speaker = entry.kind == EChatEntryKind::ENTRY_SPEAKER;
    const bool statement = entry.kind == EChatEntryKind::ENTRY_STATEMENT;
    if (speaker || statement)
        actions.push_back(std::make_shared<input::TGameActionCopyCreatureNameToClipboard>(entry.speakerName));
    if (!selectedText.isEmpty())
        actions.push_back(std::make_shared<input::TGameActionCopyTextToClipboard>(selectedText));
    // Statements are left out here; they get the statement report below, which also needs the
    // statement id.
    if (entry.kind == EChatEntryKind::ENTRY_PLAIN || speaker)
        actions.push_back(std::make_shared<input::TGameActionReportTypo>(entry.speakerName, entry.text));
    if (statement) {
        // The player's own lines get no name actions and no report. The comparison is
        // case-sensitive, so ownName must be spelt as in the entry.
        if (entry.speakerName != ownName) {
            if (m_pPlayerNameProvider)
                m_pPlayerNameProvider->getPlayerNameGameActions(actions, entry.speakerName);
            actions.push_back(std::make_shared<input::TGameActionReportStatement>(
                entry.speakerName, static_cast<qint32>(entry.statementId), entry.text));
        }
        // Stands outside the test for the own name, so it depends on the entry's flag alone.
        if (entry.recentlyTraded != 0)
            actions.push_back(std::make_shared<input::TGameActionRecentlyTraded>(entry.speakerName));
    }
    return actions;
}

} // namespace orvan::chat
