// What the wheel page hands to QML: the summary and preset lists, the fixed
// description of each tile and corner, and the information panels of the
// selected or hovered tile, large perk and vessel. They hold values only;
// the page controller decides what goes in.
#pragma once

#include "qmlservices/orvanenums.h"
#include "shared/listmodel/simplevectorabstractlistmodel.h"
#include "skillwheel/skillwheel.h"

#include <QObject>
#include <QString>
#include <QUrl>

namespace orvan::gamewindow {

struct TEffectInfo
{
    QString label;
    QString effect;
    QString additionalInformation;
    bool isSeparator = false;

    static TEffectInfo separator() { return {QString(), QString(), QString(), true}; }
    bool operator==(const TEffectInfo& other) const
    {
        return label == other.label && effect == other.effect && additionalInformation == other.additionalInformation &&
               isSeparator == other.isSeparator;
    }
};

class TPerkInfoModel : public ::shared::TSimpleVectorAbstractListModel<TEffectInfo>
{
    Q_OBJECT

public:
    enum ERole {
        LabelRole = Qt::UserRole + 1,
        EffectRole,
        AdditionalInfoRole,
        IsSeparatorRole
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;
    QVariant getItemData(const TEffectInfo& item, int role) const override;
};

struct TPresetInfo
{
    QString name;
    ::skillwheel::TSkillWheel wheel;
};

class TPresetInfoModel : public ::shared::TSimpleVectorAbstractListModel<TPresetInfo>
{
    Q_OBJECT
    Q_PROPERTY(int nameEnumValue READ nameEnumValue CONSTANT)

public:
    enum ERole {
        NameRole = Qt::UserRole + 1,
        AvailablePointsRole
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;
    QVariant getItemData(const TPresetInfo& item, int role) const override;

    int nameEnumValue() const { return NameRole; }
    // Every row's "availablePoints" is re-read when the total changes.
    void setTotalPoints(int totalPoints);

private:
    int m_TotalPoints = 0;
};

class TSkillWheelTileQMLInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(orvan::qmlcomponents::TOrvanEnumsQmlType::ESkillGridTile id READ id CONSTANT)
    Q_PROPERTY(double fillPercent MEMBER m_FillPercent CONSTANT)
    Q_PROPERTY(bool unlocked MEMBER m_Unlocked CONSTANT)
    Q_PROPERTY(int mediumPerkId MEMBER m_MediumPerkId CONSTANT)
    Q_PROPERTY(int smallPerkId MEMBER m_SmallPerkId CONSTANT)
    Q_PROPERTY(QUrl largeImage MEMBER m_LargeImage CONSTANT)
    Q_PROPERTY(orvan::qmlcomponents::TOrvanEnumsQmlType::EGemModType modType READ modType CONSTANT)

public:
    using QObject::QObject;

    qmlcomponents::TOrvanEnumsQmlType::ESkillGridTile id() const
    {
        return static_cast<qmlcomponents::TOrvanEnumsQmlType::ESkillGridTile>(m_Id);
    }
    qmlcomponents::TOrvanEnumsQmlType::EGemModType modType() const
    {
        return static_cast<qmlcomponents::TOrvanEnumsQmlType::EGemModType>(m_ModType);
    }

    int m_Id = 36;
    double m_FillPercent = 0.0;
    bool m_Unlocked = false;
    int m_MediumPerkId = -1;
    int m_SmallPerkId = -1;
    QUrl m_LargeImage;
    int m_ModType = 0;
};

class TSkillWheelCornerQMLInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(orvan::qmlcomponents::TOrvanEnumsQmlType::EPosition id READ id CONSTANT)
    Q_PROPERTY(double fillPercent MEMBER m_FillPercent CONSTANT)
    Q_PROPERTY(int level MEMBER m_Level CONSTANT)
    Q_PROPERTY(int largePerkId MEMBER m_LargePerkId CONSTANT)
    Q_PROPERTY(QUrl gemImageSource MEMBER m_GemImageSource CONSTANT)
    Q_PROPERTY(QUrl socketBezelSource MEMBER m_SocketBezelSource CONSTANT)

public:
    using QObject::QObject;

    // A stored domain outside 0..3 throws std::runtime_error "unhandled enum
    // value"; QML reads it through idForQml, which never throws.
    qmlcomponents::TOrvanEnumsQmlType::EPosition positionOfDomain() const;
    qmlcomponents::TOrvanEnumsQmlType::EPosition id() const;

    int m_Id = 0;
    double m_FillPercent = 0.0;
    int m_Level = 0;
    int m_LargePerkId = -1;
    QUrl m_GemImageSource;
    QUrl m_SocketBezelSource;
};

// Every property writes through a setter that emits changed only when the
// value differs.
#define ORVAN_INFORMATION_PROPERTY(Type, name, Setter)                                                                 \
    Q_PROPERTY(Type name READ name WRITE Setter NOTIFY changed)                                                        \
public:                                                                                                                \
    Type name() const                                                                                                  \
    {                                                                                                                  \
        return m_##name;                                                                                               \
    }                                                                                                                  \
    void Setter(const Type& value)                                                                                     \
    {                                                                                                                  \
        if (m_##name == value)                                                                                         \
            return;                                                                                                    \
        m_##name = value;                                                                                              \
        if (!m_bQuiet)                                                                                                 \
            emit changed();                                                                                            \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    Type m_##name{};

// The base of the three information panels: one change signal, which an
// update or clear sends once at its end rather than once per value.
class TInformationBase : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void changed();

protected:
    bool m_bQuiet = false;
};

class TTileInformation : public TInformationBase
{
    Q_OBJECT
    ORVAN_INFORMATION_PROPERTY(int, currentSkillPoints, setCurrentSkillPoints)
    ORVAN_INFORMATION_PROPERTY(int, maximumSkillPoints, setMaximumSkillPoints)
    ORVAN_INFORMATION_PROPERTY(bool, canBeDecreased, setCanBeDecreased)
    ORVAN_INFORMATION_PROPERTY(bool, canBeIncreased, setCanBeIncreased)
    ORVAN_INFORMATION_PROPERTY(QString, smallPerkSumInfo, setSmallPerkSumInfo)
    ORVAN_INFORMATION_PROPERTY(QString, smallPerkHover, setSmallPerkHover)
    ORVAN_INFORMATION_PROPERTY(int, mediumPerkCount, setMediumPerkCount)
    ORVAN_INFORMATION_PROPERTY(bool, mediumPerkUnlocked, setMediumPerkUnlocked)
    ORVAN_INFORMATION_PROPERTY(QString, mediumPerkInfo, setMediumPerkInfo)
    ORVAN_INFORMATION_PROPERTY(QString, mediumPerkHover, setMediumPerkHover)
    ORVAN_INFORMATION_PROPERTY(QString, mediumPerkAdditional, setMediumPerkAdditional)
    ORVAN_INFORMATION_PROPERTY(QString, aug1Info, setAug1Info)
    ORVAN_INFORMATION_PROPERTY(QString, aug1InfoHover, setAug1InfoHover)
    ORVAN_INFORMATION_PROPERTY(QString, aug2Info, setAug2Info)
    ORVAN_INFORMATION_PROPERTY(QString, aug2InfoHover, setAug2InfoHover)

public:
    using TInformationBase::TInformationBase;
    void clear();
    void update(const ::skillwheel::TSkillWheel& wheel, int tile);
};

class TLargePerkInformation : public TInformationBase
{
    Q_OBJECT
    ORVAN_INFORMATION_PROPERTY(int, currentSkillPoints, setCurrentSkillPoints)
    ORVAN_INFORMATION_PROPERTY(int, nextSkillPointThreshold, setNextSkillPointThreshold)
    ORVAN_INFORMATION_PROPERTY(int, currentLevel, setCurrentLevel)
    ORVAN_INFORMATION_PROPERTY(QString, currentLevelName, setCurrentLevelName)
    ORVAN_INFORMATION_PROPERTY(QString, perkName, setPerkName)
    ORVAN_INFORMATION_PROPERTY(QString, shortInformation, setShortInformation)
    ORVAN_INFORMATION_PROPERTY(QString, detailedInformation, setDetailedInformation)
    ORVAN_INFORMATION_PROPERTY(QString, largePerkHover, setLargePerkHover)

public:
    using TInformationBase::TInformationBase;
    void clear();
    void update(const ::skillwheel::TSkillWheel& wheel, int domain);
};

// A gem object type: its quality, its vocation, its name and its type id.
struct TGemObjectType
{
    int quality = 0;
    int vocation = 0;
    QString name;
    int typeId = 0;
    bool operator==(const TGemObjectType& other) const
    {
        return quality == other.quality && vocation == other.vocation && name == other.name && typeId == other.typeId;
    }
};

class TVesselInformation : public TInformationBase
{
    Q_OBJECT
    ORVAN_INFORMATION_PROPERTY(int, numberOfActiveMods, setNumberOfActiveMods)
    ORVAN_INFORMATION_PROPERTY(QString, gemName, setGemName)
    ORVAN_INFORMATION_PROPERTY(QString, gemInfo, setGemInfo)
    ORVAN_INFORMATION_PROPERTY(QString, mod1Info, setMod1Info)
    ORVAN_INFORMATION_PROPERTY(QString, mod2Info, setMod2Info)
    ORVAN_INFORMATION_PROPERTY(QString, mod3Name, setMod3Name)
    ORVAN_INFORMATION_PROPERTY(QString, mod3Info, setMod3Info)
    ORVAN_INFORMATION_PROPERTY(bool, hasVesselBonus, setHasVesselBonus)
    ORVAN_INFORMATION_PROPERTY(QString, vesselActivation, setVesselActivation)
    ORVAN_INFORMATION_PROPERTY(QString, vesselBonus, setVesselBonus)
    ORVAN_INFORMATION_PROPERTY(QString, vesselBonusInfo, setVesselBonusInfo)

public:
    using TInformationBase::TInformationBase;
    void clear();
    void update(const ::skillwheel::TSkillWheel& wheel, int domain, const std::vector<TGemObjectType>& gemTypes);
};

#undef ORVAN_INFORMATION_PROPERTY

// The grid index of a QML tile identifier (they are equal); an identifier
// outside 0..35 throws std::runtime_error "unhandled enum value".
int tileIndexForQmlTile(int qmlTile);

// The name of the first gem type of that quality and vocation, every word
// capitalised; empty when none fits.
QString gemTypeName(const std::vector<TGemObjectType>& gemTypes, int quality, int vocation);

// The description lines of a medium perk with the augmentation prefixes: for
// an augmentable perk, each of the two lines marked active or inactive by the
// number of completed tiles; other perks unchanged.
QStringList augmentationPrefixed(::skillwheel::EMediumPerkType perk, const QStringList& lines, int count);

} // namespace orvan::gamewindow
