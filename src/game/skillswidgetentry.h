// The value rows of the own character (caption, value text and colour,
// progress bar, icon and tooltip) shown by the skills widget, the status bar
// and the character dialogs, the updater that fills one row of any type from
// the player data, and the text builders the status bar calls directly.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace orvan::cyclopedia {
class IExperiencePerHourProvider;
}
namespace orvan::shared {
class IExperienceGainChangeTracker;
}

namespace orvan::game {

class IPlayerDataProvider;
class IPremiumStatusProvider;

// The row types; the skill types of the player data use the same numbers.
namespace skillsrow {
constexpr int noSkill = 0;
constexpr int experience = 1;
constexpr int level = 2;
constexpr int experienceGain = 3;
constexpr int magicLevel = 4;
constexpr int hitpoints = 6;
constexpr int mana = 7;
constexpr int speed = 8;
constexpr int capacity = 9;
constexpr int shielding = 10;
constexpr int distanceFighting = 11;
constexpr int clubFighting = 12;
constexpr int swordFighting = 13;
constexpr int axeFighting = 14;
constexpr int fistFighting = 15;
constexpr int fishing = 16;
constexpr int food = 17;
constexpr int soulPoints = 18;
constexpr int stamina = 19;
constexpr int offlineTraining = 20;
constexpr int criticalHitChance = 21;
constexpr int criticalHitExtraDamage = 22;
constexpr int lifeLeech = 23;
constexpr int manaLeech = 24;
constexpr int onslaught = 25;
constexpr int ruse = 26;
constexpr int momentum = 27;
constexpr int transcendence = 28;
constexpr int cleave = 29;
constexpr int magicShieldFlatBonus = 30;
constexpr int magicShieldPercentBonus = 31;
constexpr int perfectShotRange1 = 32;
constexpr int perfectShotRange5 = 36;
constexpr int damageReflection = 37;
} // namespace skillsrow

class TSkillsWidgetEntryData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(QString valueString READ valueString NOTIFY changed)
    Q_PROPERTY(QString additionalValueString READ additionalValueString NOTIFY changed)
    Q_PROPERTY(EValueColorType valueStringColor READ valueStringColor NOTIFY changed)
    Q_PROPERTY(QColor progressBarColor READ progressBarColor NOTIFY changed)
    Q_PROPERTY(double progressBarValue READ progressBarValue NOTIFY changed)
    Q_PROPERTY(bool progressBarVisible READ progressBarVisible NOTIFY changed)
    Q_PROPERTY(ESeparatorType separatorType READ separatorType NOTIFY changed)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY changed)
    Q_PROPERTY(QString iconSource READ iconSource NOTIFY changed)
    Q_PROPERTY(QString iconTooltip READ iconTooltip NOTIFY changed)
    Q_PROPERTY(bool changeHighlight READ changeHighlight NOTIFY changed)
    Q_PROPERTY(bool showButton READ showButton NOTIFY changed)
    Q_PROPERTY(bool entryVisible READ entryVisible NOTIFY changed)

public:
    enum ESeparatorType {
        NONE = 0,
        BIGGER_SPACE = 1,
        SEPARATOR = 2,
        CAPTION = 3,
        XP_BOOST_BUTTON = 4
    };
    Q_ENUM(ESeparatorType)

    enum EValueColorType {
        DEFAULT = 0,
        MODIFIER_POSITIVE = 1,
        MODIFIER_NEGATIVE = 2,
        MODIFIER_ZERO = 3
    };
    Q_ENUM(EValueColorType)

    // For QML's type registration: an experience row without a caption.
    explicit TSkillsWidgetEntryData(QObject* pParent = nullptr);
    TSkillsWidgetEntryData(int type, ESeparatorType separatorType, QObject* pParent = nullptr);

    // The caption of a plain row of that type; "dummy_unknown" for a number
    // no row has.
    static QString captionForType(int type);

    int type() const { return m_Type; }
    QString caption() const { return m_Caption; }
    QString valueString() const { return m_ValueString; }
    QString additionalValueString() const { return m_AdditionalValueString; }
    EValueColorType valueStringColor() const { return m_ValueColor; }
    QColor progressBarColor() const { return m_ProgressBarColor; }
    double progressBarValue() const { return m_ProgressBarValue; }
    bool hasProgressBar() const { return m_bHasProgressBar; }
    bool progressBarVisible() const { return m_bHasProgressBar && m_bProgressBarShown; }
    ESeparatorType separatorType() const { return m_SeparatorType; }
    QString tooltip() const { return m_Tooltip; }
    QString iconSource() const { return m_IconSource; }
    QString iconTooltip() const { return m_IconTooltip; }
    bool changeHighlight() const { return m_bChangeHighlight; }
    bool showButton() const { return m_bShowButton; }
    bool entryVisible() const { return m_bEntryVisible; }

    // Each emits changed only when the value differs.
    void setValueString(const QString& text);
    void setAdditionalValueString(const QString& text);
    void setValueStringColor(EValueColorType color);
    void setProgressBarColor(const QColor& color);
    void setProgressBarValue(double value);
    void setProgressBarShown(bool shown);
    void setTooltip(const QString& tooltip);
    void setIconSource(const QString& source);
    void setIconTooltip(const QString& tooltip);
    void setChangeHighlight(bool highlight);
    void setShowButton(bool show);
    void setEntryVisible(bool visible);

signals:
    void changed();

private:
    template <class T>
    void store(T& member, const T& value);

    int m_Type = 1;
    QString m_Caption;
    QString m_ValueString;
    QString m_AdditionalValueString;
    EValueColorType m_ValueColor = DEFAULT;
    QColor m_ProgressBarColor;
    double m_ProgressBarValue = 0.0;
    bool m_bHasProgressBar = false;
    bool m_bProgressBarShown = false;
    ESeparatorType m_SeparatorType = NONE;
    QString m_Tooltip;
    QString m_IconSource;
    QString m_IconTooltip;
    bool m_bChangeHighlight = false;
    bool m_bShowButton = false;
    bool m_bEntryVisible = true;
};

struct TSkillDisplayValues
{
    QString valueText;
    double progressBarValue = 0.0;
    QString tooltip;
    QColor progressBarColor{192, 0, 0};
    TSkillsWidgetEntryData::EValueColorType valueColor = TSkillsWidgetEntryData::DEFAULT;
};

// (total, base, base with loyalty) of one value.
template <class T>
struct TBaseValueTriple
{
    T total{};
    T base{};
    T baseWithLoyalty{};
};

// An integer row statistic of the character dialog's combat statistics;
// absent for ordinary player data.
class ICombatStatisticsProvider
{
public:
    virtual ~ICombatStatisticsProvider() = default;
    virtual qint64 cleavePercent() const = 0;
    virtual qint64 magicShieldFlatBonus() const = 0;
    virtual qint64 magicShieldPercentBonus() const = 0;
    // Range 1 to 5.
    virtual qint64 perfectShotExtraDamage(int range) const = 0;
    virtual qint64 damageReflection() const = 0;
};

struct TSkillsWidgetEntryUpdater
{
    std::shared_ptr<IPlayerDataProvider> pPlayerData;
    std::shared_ptr<orvan::cyclopedia::IExperiencePerHourProvider> pExperiencePerHour;
    std::shared_ptr<IPremiumStatusProvider> pPremiumStatus;
    std::shared_ptr<orvan::shared::IExperienceGainChangeTracker> pChangeTracker;
    // A skill's remaining progress with two decimals; else in whole percents.
    bool preciseProgressTooltip = false;

    // Fills the row by its type; does nothing while the player data, the
    // experience-per-hour figures or the change tracker is missing.
    void update(TSkillsWidgetEntryData& row) const;
};

TSkillDisplayValues experienceDisplayValues(const IPlayerDataProvider& playerData,
                                            const orvan::cyclopedia::IExperiencePerHourProvider& perHour);
// The skill rows' values (magic level and the weapon skills).
TSkillDisplayValues skillDisplayValues(const IPlayerDataProvider& playerData, int type, bool preciseProgressTooltip);
QString magicSkillBoostText(const IPlayerDataProvider& playerData, int type);
QString skillIconSource(int type);
QString baseValueBreakdownText(const TBaseValueTriple<double>& values, const QString& unit);
QString baseValueBreakdownText(const TBaseValueTriple<quint32>& values, const QString& unit);
QString baseValueBreakdownText(const TBaseValueTriple<quint16>& values, const QString& unit);
// The value colour of v against a reference.
TSkillsWidgetEntryData::EValueColorType compareValueColor(double value, double reference);
// The experience of a level: (((L - 6) L + 17) L - 12) / 6 * 100.
qint64 experienceForLevel(qint64 level);
// The experience still missing to reach a level; 0 once it is reached.
quint64 remainingExperienceForLevel(quint16 level, qint64 experience);

} // namespace orvan::game
