/*
 * Holds the latest imbuing data of the session and answers the dialog's questions about it. The
 * setters replace everything and then signal, and the queries compute their answers afresh from
 * the stored offer and amounts, so no derived data can go stale.
 */
#include "imbuing/imbuingstorage.h"

#include <algorithm>

namespace orvan::imbuing {

TImbuingStorage::TImbuingStorage() = default;
TImbuingStorage::~TImbuingStorage() = default;

void TImbuingStorage::setImbuingData(std::uint16_t itemTypeId, std::optional<std::uint8_t> upgradeTier,
                                     std::vector<TImbuementSlotInfo> slotInfos,
                                     std::vector<TImbuementInfo> availableImbuements,
                                     std::vector<TAstralSourceInfo> astralSourceAmounts)
{
    m_ItemTypeId = itemTypeId;
    m_UpgradeTier = upgradeTier;
    m_Slots = std::move(slotInfos);
    m_AvailableImbuements = std::move(availableImbuements);
    m_AstralSourceAmounts = std::move(astralSourceAmounts);
    // Emitted last, so a listener never sees new slots beside old amounts.
    emit imbuingDataChanged();
}

QStringList TImbuingStorage::imbuementCategories() const
{
    QStringList categories;
    for (const TImbuementInfo& imbuement : m_AvailableImbuements)
        categories.append(imbuement.category);
    // std::unique removes only neighbouring duplicates, hence the sort: B, A, B becomes A, B, B
    // and then A, B.
    std::sort(categories.begin(), categories.end());
    categories.erase(std::unique(categories.begin(), categories.end()), categories.end());
    return categories;
}

// Compares exactly, case included, and returns copies in the order of the offer. An unknown
// category gives an empty list.
std::vector<TImbuementInfo> TImbuingStorage::imbuementsForCategory(const QString& category) const
{
    std::vector<TImbuementInfo> result;
    for (const TImbuementInfo& imbuement : m_AvailableImbuements) {
        if (imbuement.category == category)
            result.push_back(imbuement);
    }
    return result;
}

std::vector<TAstralSourceInfo> TImbuingStorage::astralSourcesForImbuement(std::uint32_t imbuementId, bool& enough) const
{
    const auto imbuement = std::find_if(m_AvailableImbuements.begin(), m_AvailableImbuements.end(),
                                        [&](const TImbuementInfo& info) { return info.id == imbuementId; });
    if (imbuement == m_AvailableImbuements.end()) {
        enough = false;
        return {};
    }
    // Starts true and is only ever cleared, so one shortage decides the result. An imbuement that
    // needs no materials gives an empty list and enough.
    enough = true;
    std::vector<TAstralSourceInfo> result;
    for (const TAstralSourceInfo& required : imbuement->astralSources) {
        const auto owned =
            std::find_if(m_AstralSourceAmounts.begin(), m_AstralSourceAmounts.end(),
                         [&](const TAstralSourceInfo& amount) { return amount.objectTypeId == required.objectTypeId; });
        if (owned == m_AstralSourceAmounts.end()) {
            enough = false;
            // There is no owned record to read, but the remaining materials are still listed. The
            // result can therefore be shorter than the requirements; pair the two by type id, not
            // by index.
            continue;
        }
        // Adds the player's record, not the required one: with 25 needed and 10 owned, the entry
        // says 10 and enough turns false.
        result.push_back(*owned);
        if (owned->count < required.count)
            enough = false;
    }
    return result;
}

TImbuementDurationsStorage::TImbuementDurationsStorage() = default;
TImbuementDurationsStorage::~TImbuementDurationsStorage() = default;

void TImbuementDurationsStorage::setImbuedObjects(std::vector<TImbuedObjectInformation> objects)
{
    m_ImbuedObjects = std::move(objects);
    // Listeners that read the list on this signal get the new one.
    emit imbuedObjectsChanged();
}

} // namespace orvan::imbuing
