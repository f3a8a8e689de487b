// The character's status-bar settings: where the bar stands, its style and
// which progress values it shows. A per-character settings part under
// "statusBarData"; the status bar's controller reads and changes it.
#pragma once

#include "config/characterconfigurationbase.h"

#include <QtGlobal>

#include <array>
#include <cstddef>

namespace orvan::game {

enum class EStatusbarPosition : qint32 {
    Off = 0,
    Top = 1,
    Bottom = 2,
    Left = 3,
    Right = 4,
};

enum class EStatusbarStyle : qint32 {
    Default = 0,
    Compact = 1,
    Large = 2,
    Parallel = 3,
};

// The progress values the bar can show, in the order of the part's keys.
enum class EStatusbarProgress : qint32 {
    Experience = 0,
    MagicLevel = 1,
    AxeFighting = 2,
    ClubFighting = 3,
    FistFighting = 4,
    SwordFighting = 5,
    Shielding = 6,
    DistanceFighting = 7,
    Fishing = 8,
};
constexpr std::size_t statusbarProgressCount = 9;

class TStatusbarStorage : public config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    explicit TStatusbarStorage(QObject* parent = nullptr);
    ~TStatusbarStorage() override;

    QString configurationKey() const override;
    // All eleven keys. Throws std::runtime_error "Unhandled enum value" for a
    // position or style without a text, which reading never produces.
    QJsonObject toJson() const override;
    // Applies each key present with the right JSON type and emits
    // configurationChangedFromUserInput once per applied key, changed or not.
    // Unknown texts read as off and default; anything else is left alone, so
    // the values survive keys an older file lacks.
    void fromJson(const QJsonObject& object) override;

    // The controller's changes from user input; each marks the part as
    // changed through configurationChangedFromUserInput.
    EStatusbarPosition position() const { return m_Position; }
    void setPosition(EStatusbarPosition position);
    EStatusbarStyle style() const { return m_Style; }
    void setStyle(EStatusbarStyle style);
    bool showsProgress(EStatusbarProgress progress) const;
    void setShowsProgress(EStatusbarProgress progress, bool shown);

private:
    EStatusbarPosition m_Position = EStatusbarPosition::Off;
    EStatusbarStyle m_Style = EStatusbarStyle::Default;
    // By EStatusbarProgress; only experience is shown at first.
    std::array<bool, statusbarProgressCount> m_ShowProgress{
        {true, false, false, false, false, false, false, false, false}};
};

} // namespace orvan::game
