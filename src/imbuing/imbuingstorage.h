// The per-session imbuing data: the item the imbuing dialog shows, with its
// slots, the imbuements on offer and the player's materials; and the imbued
// equipment the tracker lists. The server replaces each as a whole.
#pragma once

#include "imbuing/imbuingrecords.h"

#include <QObject>
#include <QStringList>

#include <optional>

namespace orvan::imbuing {

class TImbuingStorage : public QObject
{
    Q_OBJECT

public:
    TImbuingStorage();
    ~TImbuingStorage() override;

    // Replaces all five fields and announces the change, also an equal one.
    void setImbuingData(std::uint16_t itemTypeId, std::optional<std::uint8_t> upgradeTier,
                        std::vector<TImbuementSlotInfo> slotInfos, std::vector<TImbuementInfo> availableImbuements,
                        std::vector<TAstralSourceInfo> astralSourceAmounts);

    // The categories of the offer, sorted, each once.
    QStringList imbuementCategories() const;
    std::vector<TImbuementInfo> imbuementsForCategory(const QString& category) const;
    // The player's amounts of the materials that imbuement needs, in its
    // order; a material the player lacks is left out (and clears `enough`).
    // An imbuement not on offer gives nothing and not enough.
    std::vector<TAstralSourceInfo> astralSourcesForImbuement(std::uint32_t imbuementId, bool& enough) const;

    std::uint16_t itemTypeId() const { return m_ItemTypeId; }
    std::optional<std::uint8_t> upgradeTier() const { return m_UpgradeTier; }
    const std::vector<TImbuementSlotInfo>& imbuementSlots() const { return m_Slots; }
    const std::vector<TImbuementInfo>& availableImbuements() const { return m_AvailableImbuements; }
    const std::vector<TAstralSourceInfo>& astralSourceAmounts() const { return m_AstralSourceAmounts; }

signals:
    void imbuingDataChanged();

private:
    std::uint16_t m_ItemTypeId = 0;
    std::optional<std::uint8_t> m_UpgradeTier;
    std::vector<TImbuementSlotInfo> m_Slots;
    std::vector<TImbuementInfo> m_AvailableImbuements;
    std::vector<TAstralSourceInfo> m_AstralSourceAmounts;
};

class TImbuementDurationsStorage : public QObject
{
    Q_OBJECT

public:
    TImbuementDurationsStorage();
    ~TImbuementDurationsStorage() override;

    // Replaces the list and announces the change, also an equal one.
    void setImbuedObjects(std::vector<TImbuedObjectInformation> objects);
    const std::vector<TImbuedObjectInformation>& imbuedObjects() const { return m_ImbuedObjects; }

signals:
    void imbuedObjectsChanged();

private:
    std::vector<TImbuedObjectInformation> m_ImbuedObjects;
};

} // namespace orvan::imbuing
