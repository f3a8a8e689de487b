/*
 * Turns VIP game actions into protobuf requests and emits them as signals for a sender to pick up.
 * An action enters through handleGameAction, which selects a typed handler by the action's type
 * number and casts the pointer to match. The handlers for entries and for group removal consult
 * the shared VIP storage first, since an action may carry only a name while the server wants an
 * id. Group additions, removals and renames share one message type, with a different submessage
 * filled for each.
 */
#include "friends/vipgameactionhandler.h"

#include "creatures/vipstorage.h"
#include "friends/friendslogging.h"
#include "input/socialgameactions.h"
#include "shared/logging/slotborder.h"

#include <QSet>

namespace orvan::creatures {

namespace pp = orvan::protobuf::protocol;
using input::EGameActionType;

namespace {

// The type number selects the target class, and the cast checks that the object really is one. On
// a mismatch the result is null and the caller's if skips the handler. pAction itself must not be
// null, because the warning reads its type.
template <class TAction>
std::shared_ptr<TAction> as(const std::shared_ptr<input::IGameAction>& pAction)
{
    auto pCast = std::dynamic_pointer_cast<TAction>(pAction);
    if (!pCast)
        qCWarning(lcFriends) << "A VIP action without its carrier is dropped; type" << pAction->type();
    return pCast;
}

} // namespace

TVipGameActionHandler::TVipGameActionHandler(std::shared_ptr<TVipStorage> pStorage, QObject* parent)
    : QObject(parent)
    , m_pStorage(std::move(pStorage))
{
}

TVipGameActionHandler::~TVipGameActionHandler() = default;

void TVipGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // Checked before the switch, since both the type lookup and the warning in as() dereference
    // the pointer.
    if (!pGameAction)
        return;
    ::shared::runLoggingExceptions(lcFriends, "a VIP game action", [&] {
        switch (pGameAction->type()) {
        case input::toNumber(EGameActionType::AddNewVip):
            if (auto p = as<input::TGameActionAddNewVip>(pGameAction))
                handleAddNewVipGameAction(p);
            break;
        case input::toNumber(EGameActionType::RemoveVip):
            if (auto p = as<input::TGameActionRemoveVip>(pGameAction))
                handleRemoveVipGameAction(p);
            break;
        case input::toNumber(EGameActionType::RequestVipDataUpdate):
            if (auto p = as<input::TGameActionRequestVipDataUpdate>(pGameAction))
                handleRequestVipDataUpdateGameAction(p);
            break;
        case input::toNumber(EGameActionType::AddNewVipGroup):
            if (auto p = as<input::TGameActionAddNewVipGroup>(pGameAction))
                handleAddNewVipGroupGameAction(p);
            break;
        case input::toNumber(EGameActionType::RemoveVipGroup):
            if (auto p = as<input::TGameActionRemoveVipGroup>(pGameAction))
                handleRemoveVipGroupGameAction(p);
            break;
        case input::toNumber(EGameActionType::RequestVipGroupUpdate):
            if (auto p = as<input::TGameActionRequestVipGroupUpdate>(pGameAction))
                handleRequestVipGroupUpdateGameAction(p);
            break;
        // Action types that do not belong to the VIP list are ignored without a log entry, so this
        // slot can be connected to a stream of mixed actions.
        default:
            break;
        }
    });
}

void TVipGameActionHandler::handleAddNewVipGameAction(std::shared_ptr<input::TGameActionAddNewVip> pGameAction)
{
    pp::GameclientMessageAddBuddy request;
    request.set_name(pGameAction->getPlayerName().toStdString());
    emit sendAddBuddy(request);
}

void TVipGameActionHandler::handleRemoveVipGameAction(std::shared_ptr<input::TGameActionRemoveVip> pGameAction)
{
    // The action knows only the name, while the storage and the request both need the id. This is
    // a local copy, so data.id can still be read for the request after the record has been removed
    // from the storage.
    const TVipData data = m_pStorage->findVipDataByName(pGameAction->getPlayerName());
    // A name that is no longer in the list ends here, with neither a storage change nor a request.
    if (data.isNull())
        return;
    m_pStorage->removeVipData(data.id);
    pp::GameclientMessageRemoveBuddy request;
    request.set_buddy_id(data.id);
    emit sendRemoveBuddy(request);
}

void TVipGameActionHandler::handleRequestVipDataUpdateGameAction(
    std::shared_ptr<input::TGameActionRequestVipDataUpdate> pGameAction)
{
    TVipData data = pGameAction->getVipData();
    // The stored state is taken over only from a non-null record with the same id. Otherwise the
    // record keeps the state that came with the action. Without this step, saving an edited
    // description could change the online state shown for the character.
    const TVipData stored = m_pStorage->vipData(data.id);
    // The dialog does not know the online state.
    if (stored.id == data.id && !stored.isNull())
        data.state = stored.state;
    // The storage receives the whole merged record, including the state; the request below carries
    // only the id and the editable fields.
    m_pStorage->insertOrUpdateVipData(data);
    pp::GameclientMessageEditBuddy request;
    pp::BuddyInfo* pInfo = request.mutable_buddy();
    pInfo->set_character_id(data.id);
    pInfo->set_description(data.description.toStdString());
    pInfo->set_icon_id(data.iconId);
    pInfo->set_notify_at_login(data.notify);
    for (const std::uint8_t groupId : data.groupIds)
        pInfo->add_group_ids(groupId);
    emit sendEditBuddy(request);
}

void TVipGameActionHandler::handleAddNewVipGroupGameAction(
    std::shared_ptr<input::TGameActionAddNewVipGroup> pGameAction)
{
    pp::GameclientMessageBuddyGroup request;
    request.mutable_add()->set_name(pGameAction->getGroupName().toStdString());
    emit sendBuddyGroup(request);
}

void TVipGameActionHandler::handleRemoveVipGroupGameAction(
    std::shared_ptr<input::TGameActionRemoveVipGroup> pGameAction)
{
    const QString name = pGameAction->getGroupName();
    // The record found by name is not enough to prove a match, so its id is looked up again and
    // the names are compared. If a search for "Hunt" ended on id 255 while a real group 255 is
    // called "Guild", the id would be found but the names would differ, and nothing would be sent.
    const TVipGroupData group = m_pStorage->findVipGroupByName(name);
    // A named copy of the map, which must outlive the iterator taken from it on the next line.
    const TVipGroupMap groups = m_pStorage->vipGroupMap();
    const auto known = groups.find(group.id);
    // Group ids are the server's low bytes: sending 255 for "no such group"
    // would remove a real group 255.
    if (known == groups.end() || known->second.name != name) {
        // Static, so the set is shared by all handlers and lasts as long as the program: repeated
        // attempts with the same unknown name are logged once.
        static QSet<QString> loggedNames;
        if (!loggedNames.contains(name)) {
            loggedNames.insert(name);
            qCWarning(lcFriends) << "No VIP group is named" << name << "; nothing is removed";
        }
        return;
    }
    pp::GameclientMessageBuddyGroup request;
    request.mutable_remove()->set_group_id(group.id);
    emit sendBuddyGroup(request);
}

// The group is addressed by its id, so no name lookup is needed and the storage is not touched.
void TVipGameActionHandler::handleRequestVipGroupUpdateGameAction(
    std::shared_ptr<input::TGameActionRequestVipGroupUpdate> pGameAction)
{
    pp::GameclientMessageBuddyGroup request;
    pp::BuddyGroupEdit* pEdit = request.mutable_edit();
    pEdit->set_group_id(pGameAction->getGroupId());
    pEdit->set_name(pGameAction->getNewName().toStdString());
    emit sendBuddyGroup(request);
}

} // namespace orvan::creatures
