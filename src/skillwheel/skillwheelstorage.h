// The skill wheel of one game session: the wheel the server holds with the
// facts that came with it, the wheel being edited, the gem inventory, and the
// character's named presets, which are also its per-character part
// "wheelOfDestiny".
#pragma once

#include "config/characterconfigurationbase.h"
#include "skillwheel/skillwheel.h"

#include <QJsonArray>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace orvan::skillwheel {

using ::skillwheel::TSkillWheel;
using ::skillwheel::gems::TInventoryGem;

enum ESkillWheelOpenMode : int {
    SKILL_WHEEL_OPEN_MODE_READ_ONLY = 0,
    SKILL_WHEEL_OPEN_MODE_EDIT = 1,
    SKILL_WHEEL_OPEN_MODE_ADD_POINTS = 2,
};

class TSkillWheelStorage : public config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    using TPresets = std::map<QString, TSkillWheel>;

    explicit TSkillWheelStorage(QObject* parent = nullptr);
    ~TSkillWheelStorage() override;

    // "wheelOfDestiny".
    QString configurationKey() const override;
    // The presets in name order, then every entry that could not be read,
    // unchanged, so that a save never loses what the player stored.
    QJsonObject toJson() const override;
    // Adds the presets found; entries without a name or code, with a code
    // that does not import, or with an invalid wheel are kept aside verbatim.
    void fromJson(const QJsonObject& object) override;

    virtual int getUnspentSkillPoints() const;
    virtual void setUnspentSkillPoints(int points);

    virtual void setPresets(const TPresets& presets);
    virtual TPresets getPresets() const;
    virtual void addPreset(const QString& name, const TSkillWheel& wheel);
    virtual std::optional<TSkillWheel> getPreset(const QString& name) const;
    virtual void removePreset(const QString& name);
    virtual bool hasPreset(const QString& name) const;
    virtual bool renamePreset(const QString& oldName, const QString& newName);

    virtual void setCurrentSkillWheel(const TSkillWheel& wheel);
    virtual void clearCurrentSkillWheel();
    virtual std::optional<TSkillWheel> getCurrentSkillWheel() const;
    virtual bool isCurrentSkillWheelChanged() const;

    virtual int getOpenMode() const;
    virtual QString getPlayerName() const;
    virtual bool isLocalPlayer() const;
    virtual int getRegularSkillPoints() const;
    virtual int getSpecialSkillPoints() const;
    virtual std::vector<std::uint16_t> getBonusPointItemIds() const;
    virtual std::optional<TSkillWheel> getServerSkillWheel() const;
    virtual void setServerSkillWheel(int openMode, const QString& playerName, bool localPlayer, int regularPoints,
                                     int specialPoints, const std::vector<std::uint16_t>& bonusPointItems,
                                     const TSkillWheel& wheel);
    virtual void setPreviewSkillWheel(const QString& playerName, int vocation);
    virtual void clearServerSkillWheel();

    virtual const std::vector<TInventoryGem>& getGemInventory() const;
    virtual void setGemInventory(std::vector<TInventoryGem>&& gems);
    virtual std::optional<TInventoryGem> findInventoryGem(int gemId) const;
    virtual std::optional<TInventoryGem> findMatchingInventoryGem(const TInventoryGem& gem) const;
    virtual void setUnrevealedGemCount(int quality, int count);
    virtual int getUnrevealedGemCount(int quality) const;

signals:
    void unspentSkillPointsChanged();
    void currentSkillWheelChanged();
    void serverSkillWheelChanged();
    void gemInventoryChanged();
    void unrevealedGemsChanged();

private:
    int m_UnspentSkillPoints = 0;
    TPresets m_Presets;
    std::map<int, int> m_UnrevealedGems;
    std::optional<TSkillWheel> m_CurrentSkillWheel;
    int m_OpenMode = SKILL_WHEEL_OPEN_MODE_READ_ONLY;
    QString m_PlayerName;
    bool m_LocalPlayer = false;
    int m_RegularSkillPoints = 0;
    int m_SpecialSkillPoints = 0;
    std::vector<std::uint16_t> m_BonusPointItems;
    std::optional<TSkillWheel> m_ServerSkillWheel;
    std::vector<TInventoryGem> m_GemInventory;
    // Preset entries of the file that did not read, written back as they came.
    QJsonArray m_UnreadPresetEntries;
};

} // namespace orvan::skillwheel
