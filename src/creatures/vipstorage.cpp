/*
 * Holds the VIP entries and groups in two maps ordered by id and emits a signal after changing
 * them. Entries refer to groups by id, and those from the server are checked against the groups
 * known at that moment, so the group list has to be stored before the entries that use it. A state
 * change can also publish login announcements, built by a callback that may re-enter the storage.
 * Lookups return copies, which stay valid when the maps change.
 */
#include "creatures/vipstorage.h"

#include "creatures/creatureslogging.h"

#include <algorithm>

namespace orvan::creatures {

namespace {
constexpr std::uint8_t kLargestIconId = 10;
}

bool isOfflineVipState(EVipState state)
{
    return state == EVipState::Offline || state == EVipState::Logout;
}

bool isOnlineAfterLoginVipState(EVipState state)
{
    return state == EVipState::Online || state == EVipState::InitialLogin;
}

TVipStorage::TVipStorage(QObject* parent)
    : QObject(parent)
{
    // Queued signal connections need these types registered by name; the static variables make
    // this happen once, however many storages are created.
    static const int dataTypeId = qRegisterMetaType<TVipData>();
    static const int stateTypeId = qRegisterMetaType<EVipState>();
    Q_UNUSED(dataTypeId);
    Q_UNUSED(stateTypeId);
}

TVipStorage::~TVipStorage() = default;

int TVipStorage::vipCount() const
{
    return static_cast<int>(m_Vips.size());
}

TVipData TVipStorage::findVipDataByName(const QString& name) const
{
    // Walks the entries in id order, so of two with the same name the one with the lower id is
    // returned.
    for (const auto& [id, data] : m_Vips) {
        if (data.name == name)
            return data;
    }
    return TVipData::empty();
}

TVipData TVipStorage::vipData(TCharacterID id) const
{
    const auto it = m_Vips.find(id);
    return it == m_Vips.end() ? TVipData::empty() : it->second;
}

std::vector<TVipData> TVipStorage::allVipData() const
{
    std::vector<TVipData> result;
    result.reserve(m_Vips.size());
    for (const auto& entry : m_Vips)
        result.push_back(entry.second);
    return result;
}

void TVipStorage::setVipDataFromServer(TCharacterID id, const QString& name, const QString& description,
                                       std::uint8_t iconId, bool notify, EVipState state,
                                       const std::vector<std::uint8_t>& groupIds)
{
    TVipData data;
    data.id = id;
    data.name = name;
    data.description = description;
    data.iconId = iconId > kLargestIconId ? 0 : iconId;
    data.notify = notify;
    data.state = state;
    data.groupIds.reserve(groupIds.size());
    // Unknown ids are removed for good: a group list that arrives later does not bring them back
    // into this entry.
    for (const std::uint8_t groupId : groupIds) {
        if (m_Groups.count(groupId) != 0) {
            data.groupIds.push_back(groupId);
            continue;
        }
        // The set is never cleared, so an id is logged once in the storage's lifetime, even if its
        // group comes and goes.
        if (!m_LoggedUnknownGroups.contains(groupId)) {
            m_LoggedUnknownGroups.insert(groupId);
            qCWarning(lcVip) << "A VIP entry names the group" << groupId
                             << "that the server never sent; the entry is kept without it";
        }
    }
    insertOrUpdateVipData(data);
}

void TVipStorage::insertOrUpdateVipData(const TVipData& data)
{
    m_Vips[data.id] = data;
    emit vipDataChangedOrAdded(data);
}

void TVipStorage::setVipState(TCharacterID id, EVipState state)
{
    const auto it = m_Vips.find(id);
    if (it == m_Vips.end())
        return;
    // Sent whatever the entry's notify setting, and before the record changes: a directly
    // connected receiver that looks the character up still finds the old state.
    if (state == EVipState::InitialLogin || state == EVipState::Logout)
        emit loginOrLogoutStateUpdate(state);
    const TVipData& data = it->second;
    // Announces only the step from offline to online. Offline to InitialLogin is announced; a
    // following InitialLogin to Online is not, because the stored state no longer counts as
    // offline.
    if (data.notify && isOfflineVipState(data.state) && isOnlineAfterLoginVipState(state) && m_MakeAnnouncement) {
        const QString text = qtTrId("speech_volume_vip_has_logged_in").arg(data.name);
        // The maker may call back into the storage; the record is looked up again below.
        const TCharacterID announced = data.id;
        for (const auto& pAction : m_MakeAnnouncement(text))
            emit publishGameAction(pAction);
        // If the callback or a receiver removed the entry, the iterator from above would be
        // invalid. The new lookup then finds nothing, and no state change is emitted.
        const auto again = m_Vips.find(announced);
        if (again == m_Vips.end())
            return;
        again->second.state = state;
        emit vipStateChanged(id, state);
        return;
    }
    it->second.state = state;
    emit vipStateChanged(id, state);
}

void TVipStorage::removeVipData(TCharacterID id)
{
    // An unknown id emits nothing, so removing an entry twice is announced once.
    if (m_Vips.erase(id) != 0)
        emit vipDataRemoved(id);
}

void TVipStorage::setVipGroups(const std::vector<TVipGroupData>& groups, std::uint32_t remainingCount)
{
    m_RemainingGroupCount = remainingCount;
    // Entries keep the ids of groups that vanish here; users of an entry's groups have to expect
    // ids without a group.
    m_Groups.clear();
    // Of two groups with the same id, the later one wins.
    for (const TVipGroupData& group : groups)
        m_Groups[group.id] = group;
    emit vipGroupDataChanged();
}

std::vector<TVipGroupData> TVipStorage::vipGroups() const
{
    std::vector<TVipGroupData> result;
    result.reserve(m_Groups.size());
    for (const auto& entry : m_Groups)
        result.push_back(entry.second);
    return result;
}

TVipGroupMap TVipStorage::vipGroupMap() const
{
    return m_Groups;
}

TVipGroupData TVipStorage::findVipGroupByName(const QString& name) const
{
    for (const auto& [id, group] : m_Groups) {
        if (group.name == name)
            return group;
    }
    return TVipGroupData();
}

std::uint32_t TVipStorage::remainingGroupCount() const
{
    return m_RemainingGroupCount;
}

void TVipStorage::setAnnouncementMaker(TAnnouncementMaker maker)
{
    // An empty function turns announcements off again; state changes are still stored and
    // signalled.
    m_MakeAnnouncement = std::move(maker);
}

} // namespace orvan::creatures
