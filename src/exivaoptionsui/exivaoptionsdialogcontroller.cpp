/*
 * Lets the user edit a working copy of the exiva options and publishes it as one game action on
 * Apply. The six switches are copied from the session's storage, and the setters change only that
 * copy; the whitelists are read from the storage as text whenever asked for, and the edited text
 * comes back as arguments of Apply. Storage signals refresh the copy and are passed on to the QML
 * side. A change of session swaps the storage and its connections, then announces all values anew.
 */
#include "exivaoptionsui/exivaoptionsdialogcontroller.h"

#include "exivaoptions/exivaoptionsgameactions.h"
#include "exivaoptions/exivaoptionsstorage.h"
#include "game/gamesession.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/gameaction.h"
#include "shared/logging/slotborder.h"

#include <QLoggingCategory>

namespace orvan::gamewindow {
namespace {

Q_LOGGING_CATEGORY(lcExivaOptionsDialog, "orvan.gamewindow.exivaoptionsdialog")

QString linesOf(const exivaoptions::TExivaWhitelist& names)
{
    // An empty list reads as a single line break, which namesOf turns back into an empty set.
    // {Anna, Bert} reads as two lines, each ended by a break.
    if (names.empty())
        return QStringLiteral("\n");
    QString text;
    for (const QString& name : names)
        text += name + QLatin1Char('\n');
    return text;
}

// One name per line; empty lines go, blanks stay part of a name.
exivaoptions::TExivaWhitelist namesOf(const QString& text)
{
    exivaoptions::TExivaWhitelist names;
    // The break after the last name would yield an empty part, which is skipped here. Repeated
    // lines collapse in the set, so Anna, an empty line, Bert and Anna again give {Anna, Bert}.
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        names.insert(line);
    return names;
}

} // namespace

TExivaOptionsDialogController::TExivaOptionsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                             QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pNoticeDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
{
    // The options are one session's; the notice goes with the dialog.
    setSessionBound(true);
    m_pNoticeDialog->setOwner(this);
    m_pNoticeDialog->setCloseOnClick(true);
}

TExivaOptionsDialogController::~TExivaOptionsDialogController()
{
    // Cuts the storage's signals first, so that none reaches this object while its members are
    // being destroyed.
    m_Connections.disconnectAll();
}

void TExivaOptionsDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

void TExivaOptionsDialogController::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    ::shared::runLoggingExceptions(lcExivaOptionsDialog, "the exiva options' new session", [&] {
        // The old storage is disconnected before its pointer is dropped, so a late signal from the
        // former session cannot overwrite the new values.
        m_Connections.disconnectAll();
        m_pStorage.reset();
        m_pSession = std::move(pSession);
        if (m_pSession)
            m_pStorage = m_pSession->getExivaOptionsStorage();
        if (m_pStorage) {
            using TStorage = exivaoptions::TExivaOptionsStorage;
            m_Connections.add(connect(m_pStorage.get(), &TStorage::allowEveryoneChanged, this,
                                      &TExivaOptionsDialogController::onAllowEveryoneChanged));
            m_Connections.add(connect(m_pStorage.get(), &TStorage::allowedGroupsChanged, this,
                                      &TExivaOptionsDialogController::onAllowedGroupsChanged));
            m_Connections.add(connect(m_pStorage.get(), &TStorage::characterWhitelistChanged, this,
                                      &TExivaOptionsDialogController::characterWhitelistChanged));
            m_Connections.add(connect(m_pStorage.get(), &TStorage::guildWhitelistChanged, this,
                                      &TExivaOptionsDialogController::guildWhitelistChanged));
        }
        // A newly connected storage does not signal by itself, so its current state is fetched by
        // hand. This also runs without a storage, so that the views read their values again.
        onAllowEveryoneChanged();
        onAllowedGroupsChanged();
        emit characterWhitelistChanged();
        emit guildWhitelistChanged();
    });
}

void TExivaOptionsDialogController::setAllowEveryone(bool value)
{
    // An equal value stops here, so a control that writes back what it was just told starts no
    // loop of signals.
    if (m_AllowEveryone == value)
        return;
    m_AllowEveryone = value;
    emit allowEveryoneChanged();
}

// Takes the switch by reference, so the five group setters share one comparison and one signal.
// That signal does not tell which of the five changed.
void TExivaOptionsDialogController::setGroupSwitch(bool& member, bool value)
{
    if (member == value)
        return;
    member = value;
    emit allowedGroupsChanged();
}

void TExivaOptionsDialogController::setAllowGuild(bool value)
{
    setGroupSwitch(m_AllowGuild, value);
}

void TExivaOptionsDialogController::setAllowParty(bool value)
{
    setGroupSwitch(m_AllowParty, value);
}

void TExivaOptionsDialogController::setAllowVIPs(bool value)
{
    setGroupSwitch(m_AllowVIPs, value);
}

void TExivaOptionsDialogController::setAllowCharacterWhitelist(bool value)
{
    setGroupSwitch(m_AllowCharacterWhitelist, value);
}

void TExivaOptionsDialogController::setAllowGuildWhitelist(bool value)
{
    setGroupSwitch(m_AllowGuildWhitelist, value);
}

QString TExivaOptionsDialogController::characterWhitelist() const
{
    // No copy of the list is kept here: it is the stored one, without unsaved edits. Without a
    // storage the text is empty, unlike the single line break of an empty list.
    return m_pStorage ? linesOf(m_pStorage->getCharacterWhitelist()) : QString();
}

QString TExivaOptionsDialogController::guildWhitelist() const
{
    return m_pStorage ? linesOf(m_pStorage->getGuildWhitelist()) : QString();
}

void TExivaOptionsDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->hasType(input::EGameActionType::ShowExivaOptions))
        showDialog();
}

void TExivaOptionsDialogController::showDialog()
{
    ::shared::runLoggingExceptions(lcExivaOptionsDialog, "showing the exiva options", [&] {
        // Without a session the world type is not asked for and the dialog opens. With one, any
        // world type other than the optional PvP one gets the notice instead.
        if (!m_pSession || m_pSession->getWorldType() == optionalPvpWorldType) {
            createQmlObject();
            show();
            return;
        }
        using TButton = TMessageDialogButton;
        m_pNoticeDialog->showMessage(
            qtTrId("exivaoptions_only_optional_pvp_caption"), qtTrId("exivaoptions_only_optional_pvp_text"),
            {TButton(TButton::OK, qtTrId("ok"), TButton::returnAndEnterKeys | TButton::escapeKey)});
    });
}

void TExivaOptionsDialogController::closeDialog()
{
    ::shared::runLoggingExceptions(lcExivaOptionsDialog, "closing the exiva options", [&] { close(); });
}

void TExivaOptionsDialogController::closeButtonClicked()
{
    closeDialog();
}

void TExivaOptionsDialogController::applyButtonClicked(QString CharacterWhitelistString, QString GuildWhitelistString)
{
    // Without a storage there is no session state to change, so Apply publishes nothing.
    if (!m_pStorage)
        return;
    // Taken from the working copy, not the storage, so the edits made since the last refresh are
    // what goes out.
    exivaoptions::TExivaOptionFlags flags;
    flags.allowEveryone = m_AllowEveryone;
    flags.allowGuild = m_AllowGuild;
    flags.allowParty = m_AllowParty;
    flags.allowVIPs = m_AllowVIPs;
    flags.allowCharacterWhitelist = m_AllowCharacterWhitelist;
    flags.allowGuildWhitelist = m_AllowGuildWhitelist;
    // The lists go out whole, and the game-action handler works out the differences. An empty text
    // therefore asks for the removal of every stored name.
    publishAnswer("the exiva options' Apply",
                  std::make_shared<input::TGameActionUpdateExivaOptions>(flags, namesOf(CharacterWhitelistString),
                                                                         namesOf(GuildWhitelistString)));
}

void TExivaOptionsDialogController::onAllowEveryoneChanged()
{
    // Without a storage the switch falls back to off.
    m_AllowEveryone = m_pStorage && m_pStorage->isEveryoneAllowed();
    emit allowEveryoneChanged();
}

void TExivaOptionsDialogController::onAllowedGroupsChanged()
{
    if (m_pStorage) {
        // All five are reloaded together because the storage reports them with one signal. An
        // unapplied edit is lost in the process: if the user has flipped the party switch and the
        // server then changes the VIP one, party returns to its stored value.
        m_AllowGuild = m_pStorage->isGuildAllowed();
        m_AllowParty = m_pStorage->isPartyAllowed();
        m_AllowVIPs = m_pStorage->areVIPsAllowed();
        m_AllowCharacterWhitelist = m_pStorage->isCharacterWhitelistAllowed();
        m_AllowGuildWhitelist = m_pStorage->isGuildWhitelistAllowed();
    }
    emit allowedGroupsChanged();
}

} // namespace orvan::gamewindow
