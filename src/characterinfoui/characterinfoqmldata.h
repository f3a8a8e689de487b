// The small value objects the character-information page binds to: each is a
// snapshot of one stored record, filled once and never changed (the page's
// controller replaces the whole object when the page is built again). The
// formatting of every shown number, time and colour lives here.
#pragma once

#include "cyclopedia/characterinfostorage.h"
#include "shared/listmodel/simplevectorabstractlistmodel.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <optional>

namespace orvan::cyclopedia {
// A forward declaration is enough for the shared pointer member below; code that calls the
// provider needs its full header, as the .cpp has.
class TCombatPlayerStatisticsProvider;
}

namespace orvan::gamewindow {

// "image://friendbadge-icons/<id - 1>": the picture of an account badge, the
// same on the character page and in the social dialog.
QString accountBadgeIconUrl(std::uint32_t badgeId);

// A kill's status text id: justified, unjustified, guild war, assisted,
// arena; "dummy_unknown" for any other number.
const char* killStatusTextId(int status);

// The time stamp of a death or kill: local "yyyy-MM-dd, HH:mm:ss".
QString characterInfoTimestamp(std::uint32_t secondsSinceEpoch);

// Presents a character's name, level and outfit to QML. The properties are constant and have no
// change signal, so bindings would not notice a changed record; new data needs a new object.
class TCharacterBaseQmlInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString vocation READ vocation CONSTANT)
    Q_PROPERTY(int level READ level CONSTANT)
    Q_PROPERTY(int outfitID READ outfitID CONSTANT)
    Q_PROPERTY(QColor headColor READ headColor CONSTANT)
    Q_PROPERTY(QColor torsoColor READ torsoColor CONSTANT)
    Q_PROPERTY(QColor legsColor READ legsColor CONSTANT)
    Q_PROPERTY(QColor detailColor READ detailColor CONSTANT)
    Q_PROPERTY(bool firstAddon READ firstAddon CONSTANT)
    Q_PROPERTY(bool secondAddon READ secondAddon CONSTANT)
    Q_PROPERTY(bool isOwnCharacter READ isOwnCharacter CONSTANT)

public:
    // Takes the record by value and moves it into the member, so a caller with a temporary avoids
    // a copy and the object does not depend on the caller's data.
    explicit TCharacterBaseQmlInfo(cyclopedia::TCharacterInfoBaseData data, QObject* pParent = nullptr);

    QString name() const { return m_Data.name; }
    QString title() const { return m_Data.title; }
    QString vocation() const { return m_Data.vocation; }
    int level() const { return m_Data.level; }
    // The outfit's type number only; its look also depends on the four colours and the two addon
    // flags.
    int outfitID() const { return m_Data.outfitType; }
    QColor headColor() const;
    QColor torsoColor() const;
    QColor legsColor() const;
    QColor detailColor() const;
    bool firstAddon() const { return m_Data.firstAddon; }
    bool secondAddon() const { return m_Data.secondAddon; }
    bool isOwnCharacter() const { return m_Data.ownCharacter; }

private:
    // The whole record is kept, and the getters read from it directly.
    cyclopedia::TCharacterInfoBaseData m_Data;
};

// One row of the damage reduction list: name, icon and percentage are worked out in the
// constructor, and only the percentage's text is made on reading.
class TDamageReductionQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString damageTypeName READ damageTypeName CONSTANT)
    Q_PROPERTY(double reductionPercent READ reductionPercent CONSTANT)
    Q_PROPERTY(QString reductionPercentString READ reductionPercentString CONSTANT)
    Q_PROPERTY(QUrl iconSource READ iconSource CONSTANT)

public:
    // Without a damage type (one outside the table) the row has no name, no
    // icon and 0, and the page leaves it out.
    TDamageReductionQmlData(std::optional<quint32> damageType, std::int32_t hundredthsOfPercent,
                            QObject* pParent = nullptr);

    // Also the key by which TCombatStatsQmlData sorts its rows; empty when the type was not
    // accepted.
    QString damageTypeName() const { return m_Name; }
    // In percent, not in the hundredths the constructor takes: 1250 comes out as 12.5, and -300 as
    // -3.
    double reductionPercent() const { return m_Percent; }
    QString reductionPercentString() const;
    QUrl iconSource() const { return m_Icon; }

private:
    QString m_Name;
    // Stays 0 for a row without a type, whatever number was sent with it.
    double m_Percent = 0.0;
    QUrl m_Icon;
};

// The combat statistics' values; reads the provider's message. A combat type
// outside the table shows an empty name and no icon (logged once here).
class TCombatStatsQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString attackValueString READ attackValueString CONSTANT)
    Q_PROPERTY(QString attackTypeName READ attackTypeName CONSTANT)
    Q_PROPERTY(QUrl attackTypeImageSource READ attackTypeImageSource CONSTANT)
    Q_PROPERTY(bool hasSpecialAttackConversion READ hasSpecialAttackConversion CONSTANT)
    Q_PROPERTY(QString specialAttackConversionString READ specialAttackConversionString CONSTANT)
    Q_PROPERTY(QString specialAttackTypeName READ specialAttackTypeName CONSTANT)
    Q_PROPERTY(QUrl specialAttackTypeImageSource READ specialAttackTypeImageSource CONSTANT)
    Q_PROPERTY(QString defenseValueString READ defenseValueString CONSTANT)
    Q_PROPERTY(QString armorValueString READ armorValueString CONSTANT)
    Q_PROPERTY(QString mitigationPercentString READ mitigationPercentString CONSTANT)
    Q_PROPERTY(int currentBlessings READ currentBlessings CONSTANT)
    Q_PROPERTY(int maxBlessings READ maxBlessings CONSTANT)
    Q_PROPERTY(QString blessingButtonColor READ blessingButtonColor CONSTANT)
    Q_PROPERTY(QList<QObject*> damageReductions READ damageReductions CONSTANT)

public:
    // A null provider is accepted and replaced by a default-made one. The combat types are checked
    // and the rows built here, once; the plain values are read from the provider later.
    explicit TCombatStatsQmlData(std::shared_ptr<cyclopedia::TCombatPlayerStatisticsProvider> pProvider,
                                 QObject* pParent = nullptr);
    ~TCombatStatsQmlData() override;

    QString attackValueString() const;
    QString attackTypeName() const;
    QUrl attackTypeImageSource() const;
    // Tells whether the conversion text and type mean anything: without a conversion the type
    // getters may still answer, with the name and icon of type 0.
    bool hasSpecialAttackConversion() const;
    QString specialAttackConversionString() const;
    QString specialAttackTypeName() const;
    QUrl specialAttackTypeImageSource() const;
    QString defenseValueString() const;
    QString armorValueString() const;
    QString mitigationPercentString() const;
    int currentBlessings() const;
    int maxBlessings() const;
    QString blessingButtonColor() const;
    // Sorted by name, with nameless rows in front. The rows are children of this object and are
    // deleted with it, so the pointers must not be kept longer.
    QList<QObject*> damageReductions() const { return m_DamageReductions; }

private:
    // Never null after construction; the getters dereference it without a test. Sharing it keeps
    // the provider alive as long as this object.
    std::shared_ptr<cyclopedia::TCombatPlayerStatisticsProvider> m_pProvider;
    // Empty when the type was missing or outside 0 to 11; name and icon are then empty too.
    std::optional<quint32> m_AttackType;
    // Besides a checked type or nothing, this can be a plain 0, set when there is no conversion
    // and no type was sent.
    std::optional<quint32> m_SpecialAttackType;
    // Typed as QObject pointers so that QML can take the list as a model; each entry is a
    // TDamageReductionQmlData.
    QList<QObject*> m_DamageReductions;
};

// One active concoction. It does no looking up of its own: type, name and remaining time are all
// given by whoever makes it.
class TConcoctionQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int appearanceTypeID READ appearanceTypeID CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(qlonglong secondsRemaining READ secondsRemaining CONSTANT)

public:
    TConcoctionQmlData(std::uint16_t typeId, QString name, qint64 secondsRemaining, QObject* pParent = nullptr);

    // The 16-bit type number always fits into the int that QML receives.
    int appearanceTypeID() const { return m_TypeId; }
    QString name() const { return m_Name; }
    // The value given at construction; nothing here counts it down.
    qlonglong secondsRemaining() const { return m_SecondsRemaining; }

private:
    std::uint16_t m_TypeId = 0;
    QString m_Name;
    // Kept in 64 bits and handed out as qlonglong, so no narrowing takes place on the way to QML.
    qint64 m_SecondsRemaining = 0;
};

// One death, with its time already turned into text. The reference is only used during
// construction, so the record need not outlive it.
class TDeathQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ timestamp CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)

public:
    explicit TDeathQmlData(const cyclopedia::TCharacterInfoDeathData& data, QObject* pParent = nullptr);

    QString timestamp() const { return m_Timestamp; }
    QString description() const { return m_Description; }

private:
    QString m_Timestamp;
    QString m_Description;
};

// One kill. Time and description are fixed at construction, but the status stays a number, so the
// page can have both its translated text and its code.
class TKillQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ timestamp CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString unjustified READ unjustified CONSTANT)
    Q_PROPERTY(int unjustifiedCode READ unjustifiedCode CONSTANT)

public:
    explicit TKillQmlData(const cyclopedia::TCharacterInfoKillData& data, QObject* pParent = nullptr);

    QString timestamp() const { return m_Timestamp; }
    QString description() const { return m_Description; }
    // The translated text of the status, despite the name also for the justified, assisted and
    // other kinds.
    QString unjustified() const;
    // The number as stored, not checked: a 9 is returned as 9, while unjustified() falls back to
    // the unknown text.
    int unjustifiedCode() const { return m_Status; }

private:
    QString m_Timestamp;
    QString m_Description;
    int m_Status = 0;
};

// The badges of an account: id, name and icon for the character
// information and the social dialog's account search; all six roles for the
// social dialog's badges page.
class TAccountBadgesModel : public ::shared::TSimpleVectorAbstractListModel<cyclopedia::TAccountBadge>
{
    Q_OBJECT

public:
    // The short set. It starts just above Qt::UserRole, the first number Qt leaves to
    // applications, so the values are 257 to 259.
    enum ERole {
        BadgeId = Qt::UserRole + 1,
        BadgeName,
        // The account search's third role.
        BadgeIcon,
    };
    // The badges page's roles.
    enum EPageRole {
        // Starts at the same number as ERole, so the sets overlap: 259 is BadgeIcon there and
        // PageBadgeDescription here. A number can only be read together with the model's
        // m_PageRoles.
        PageBadgeId = Qt::UserRole + 1,
        PageBadgeName,
        PageBadgeDescription,
        PageBadgeIcon,
        PageIsBadgeVisible,
        PageIsBadgeUnlocked,
    };

    // True selects the six page roles, false the three short ones. The choice holds for the
    // model's whole life.
    explicit TAccountBadgesModel(bool pageRoles, QObject* parent = nullptr);
    QVariant getItemData(const cyclopedia::TAccountBadge& item, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    // Read by both getItemData and roleNames, which keeps the numbers and the names in step.
    bool m_PageRoles;
};

// Account state for the page, with the badges as a nested list model. The flags and the title are
// taken over at construction.
class TAccountInfoQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canShowAccountInfos READ canShowAccountInfos CONSTANT)
    Q_PROPERTY(bool isOnline READ isOnline CONSTANT)
    Q_PROPERTY(bool isPremium READ isPremium CONSTANT)
    Q_PROPERTY(QString loyaltyTitle READ loyaltyTitle CONSTANT)
    Q_PROPERTY(QObject* accountBadges READ accountBadges CONSTANT)

public:
    explicit TAccountInfoQmlData(const cyclopedia::TAccountInfosStorage& infos, QObject* pParent = nullptr);

    // Only reports the permission. The other values are filled regardless, so the page has to ask
    // this before it shows them.
    bool canShowAccountInfos() const { return m_bCanShow; }
    bool isOnline() const { return m_bOnline; }
    bool isPremium() const { return m_bPremium; }
    QString loyaltyTitle() const { return m_LoyaltyTitle; }
    // Points to a member, so it is never null, must not be deleted and ends with this object. Not
    // const, because it hands out a changeable pointer.
    QObject* accountBadges() { return &m_Badges; }

private:
    bool m_bCanShow = false;
    bool m_bOnline = false;
    bool m_bPremium = false;
    QString m_LoyaltyTitle;
    // False picks the short role set: id, name and icon.
    TAccountBadgesModel m_Badges{false};
};

// A list of names with counts, used for both the store blessings and the hireling outfits.
class TSimpleNameAndCountModel : public ::shared::TSimpleVectorAbstractListModel<cyclopedia::TNameAndCount>
{
    Q_OBJECT

public:
    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;
    QVariant getItemData(const cyclopedia::TNameAndCount& item, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// Like the name and count list, but with an object type in front, which QML gets as
// appearanceTypeID.
class THouseItemModel : public ::shared::TSimpleVectorAbstractListModel<cyclopedia::THouseItem>
{
    Q_OBJECT

public:
    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;
    QVariant getItemData(const cyclopedia::THouseItem& item, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// Shows what was bought in the store: single values come straight from the shared storage, the
// three lists through models that belong to this object.
class TStorePurchasesQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString remainingStoreXpBoost READ remainingStoreXpBoost CONSTANT)
    Q_PROPERTY(QString remainingDailyRewardXpBoost READ remainingDailyRewardXpBoost CONSTANT)
    Q_PROPERTY(QObject* storeBlessings READ storeBlessings CONSTANT)
    Q_PROPERTY(int preySlots READ preySlots CONSTANT)
    Q_PROPERTY(int preyWildcards READ preyWildcards CONSTANT)
    Q_PROPERTY(int collectionTokens READ collectionTokens CONSTANT)
    Q_PROPERTY(int hirelings READ hirelings CONSTANT)
    Q_PROPERTY(bool hasCharmExpansion READ hasCharmExpansion CONSTANT)
    Q_PROPERTY(QStringList hirelingJobs READ hirelingJobs CONSTANT)
    Q_PROPERTY(QObject* hirelingOutfits READ hirelingOutfits CONSTANT)
    Q_PROPERTY(QObject* houseItems READ houseItems CONSTANT)

public:
    // Null is accepted and stands for a default-made storage. The models are filled here and not
    // again.
    explicit TStorePurchasesQmlData(std::shared_ptr<cyclopedia::TStorePurchasesStorage> pPurchases,
                                    QObject* pParent = nullptr);

    QString remainingStoreXpBoost() const;
    QString remainingDailyRewardXpBoost() const;
    // The address of a member model, as with the two other lists below: valid as long as this
    // object, and not to be deleted by the receiver.
    QObject* storeBlessings() { return &m_Blessings; }
    int preySlots() const { return m_pPurchases->preySlots; }
    int preyWildcards() const { return m_pPurchases->preyWildcards; }
    int collectionTokens() const { return m_pPurchases->collectionTokens; }
    int hirelings() const { return m_pPurchases->hirelings; }
    bool hasCharmExpansion() const { return m_pPurchases->charmExpansion; }
    // A plain string list without counts, so it needs no model of its own.
    QStringList hirelingJobs() const { return m_pPurchases->hirelingJobs; }
    QObject* hirelingOutfits() { return &m_HirelingOutfits; }
    QObject* houseItems() { return &m_HouseItems; }

private:
    // Never null after construction, which the inline getters above rely on.
    std::shared_ptr<cyclopedia::TStorePurchasesStorage> m_pPurchases;
    TSimpleNameAndCountModel m_Blessings;
    TSimpleNameAndCountModel m_HirelingOutfits;
    THouseItemModel m_HouseItems;
};

} // namespace orvan::gamewindow
