/*
 * Fills the edit dialog from a VIP record and turns the player's answer into either an edited
 * record or an abort. showEditDialog keeps a copy of the record and builds one TVipGroupInfo per
 * group, whose check state the QML item changes directly. onOkClicked later collects those states
 * and compares them and the other inputs with the kept copy. The group objects belong to this
 * controller, not to the QML item, and outlive the item when the dialog closes.
 */
#include "friendsui/editvipdialogcontroller.h"

#include "friendsui/friendsuilogging.h"
#include "shared/logging/slotborder.h"

#include <QQmlEngine>
#include <QVariant>

#include <algorithm>

namespace orvan::gamewindow {

TVipGroupInfo::TVipGroupInfo(std::uint8_t groupId, QString groupName, bool selected, QObject* parent)
    : QObject(parent)
    , m_GroupId(groupId)
    , m_GroupName(std::move(groupName))
    , m_Selected(selected)
{
}

// Setting the present value emits nothing, which keeps a two-way binding with a check box from
// triggering itself again.
void TVipGroupInfo::setSelected(bool selected)
{
    if (selected == m_Selected)
        return;
    m_Selected = selected;
    emit selectedChanged();
}

TEditVipDialogController::TEditVipDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* parent)
    : TDialogControllerBase(pEngine, pParentItem, parent)
{
}

TEditVipDialogController::~TEditVipDialogController()
{
    // The item goes first, because its bindings refer to the group objects that are released next.
    destroyQmlObject();
    deleteGroupInfos();
}

void TEditVipDialogController::deleteGroupInfos()
{
    // A binding of the item being replaced may still read them.
    for (QObject* pInfo : m_GroupInfos)
        pInfo->deleteLater();
    m_GroupInfos.clear();
}

// An existing item is kept, so showing the dialog again refills it instead of loading the QML a
// second time.
void TEditVipDialogController::createQmlObject()
{
    if (!dialogItem())
        createQmlObjectFromUrl(QUrl(qmlUrl));
}

void TEditVipDialogController::showEditDialog(const creatures::TVipData& data, const creatures::TVipGroupMap& groups)
{
    createQmlObject();
    // Kept as the starting point: onOkClicked compares against it and copies the fields the dialog
    // does not edit from it.
    m_Data = data;
    QQuickItem* pItem = dialogItem();
    if (pItem) {
        pItem->setProperty("vipName", data.name);
        pItem->setProperty("vipIconID", static_cast<int>(data.iconId));
        pItem->setProperty("vipDescription", data.description);
        pItem->setProperty("vipNotify", data.notify);
    }
    // The previous objects are only set aside here. They are released after the item has received
    // the new list, so its property does not point to objects already scheduled for deletion.
    QList<QObject*> old = m_GroupInfos;
    m_GroupInfos.clear();
    for (const auto& [id, group] : groups) {
        const bool selected = std::find(data.groupIds.begin(), data.groupIds.end(), id) != data.groupIds.end();
        auto* pInfo = new TVipGroupInfo(id, group.name, selected, this);
        // The objects are handed to QML, but their lifetime is managed here with deleteLater, so
        // the engine's garbage collector must not claim them.
        QQmlEngine::setObjectOwnership(pInfo, QQmlEngine::CppOwnership);
        m_GroupInfos.append(pInfo);
    }
    // Compared in upper case so that "alpha" comes before "Beta"; a plain comparison would put
    // capital letters first.
    std::sort(m_GroupInfos.begin(), m_GroupInfos.end(), [](QObject* a, QObject* b) {
        return static_cast<TVipGroupInfo*>(a)->groupName().toUpper() <
               static_cast<TVipGroupInfo*>(b)->groupName().toUpper();
    });
    if (pItem)
        pItem->setProperty("vipGroupInfos", QVariant::fromValue(m_GroupInfos));
    for (QObject* pInfo : old)
        pInfo->deleteLater();
    show();
}

void TEditVipDialogController::onCancelClicked()
{
    ::shared::runLoggingExceptions(lcVipWidget, "the edit dialog's cancel", [&] {
        close();
        emit abort();
    });
}

void TEditVipDialogController::onOkClicked(int VipIconId, QString Description, bool Notify)
{
    answer("the edit dialog's ok", [&] {
        close();
        std::vector<std::uint8_t> groupIds;
        for (QObject* pObject : m_GroupInfos) {
            const auto* pInfo = static_cast<TVipGroupInfo*>(pObject);
            if (pInfo->selected())
                groupIds.push_back(pInfo->groupId());
        }
        // QML delivers an int; it is brought to the record's type so that the comparison and the
        // stored value use the same number.
        const auto iconId = static_cast<std::uint8_t>(VipIconId);
        if (iconId == m_Data.iconId && Description == m_Data.description && Notify == m_Data.notify &&
            groupIds == m_Data.groupIds) {
            emit abort();
            return;
        }
        // Starting from the kept record carries over the id, the name and the online state.
        creatures::TVipData edited = m_Data;
        edited.iconId = iconId;
        edited.description = Description;
        edited.notify = Notify;
        edited.groupIds = std::move(groupIds);
        emit vipDataUpdated(edited);
    });
}

// Only the QML item is destroyed. The group objects and the record must stay, since onOkClicked
// reads them after calling close().
void TEditVipDialogController::onControllerFinished()
{
    destroyQmlObject();
}

} // namespace orvan::gamewindow
