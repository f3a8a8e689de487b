// The records that a login web-service reply fills: characters, worlds, the
// web session, the survey invitation and the due character-trade payments.
#pragma once

#include <QMetaType>
#include <QString>

#include <map>
#include <vector>

namespace orvan::authentication {

// Daily reward state of a character in the list.
enum EDailyRewardState : qint32 {
    DailyRewardStateCollected = 0,
    DailyRewardStateNotCollected = 1,
    DailyRewardStateNotAvailable = 2,
};

// Account status of the web session.
enum EAccountStatus : qint32 {
    AccountStatusNormal = 0,
    AccountStatusFrozen = 1,
    AccountStatusSuspended = 2,
};

struct TCharacterListEntry
{
    QString m_Name;
    qint32 m_WorldId = 0;
    qint32 m_Level = 0;
    QString m_Vocation;
    bool m_IsMale = false;
    bool m_IsHidden = false;
    bool m_IsMainCharacter = false;
    bool m_Tutorial = false;
    qint32 m_DailyRewardState = DailyRewardStateNotAvailable;
    quint16 m_OutfitId = 0;
    quint8 m_HeadColor = 0;
    quint8 m_TorsoColor = 0;
    quint8 m_LegsColor = 0;
    quint8 m_DetailColor = 0;
    bool m_FirstAddOn = false;
    bool m_SecondAddOn = false;

    bool operator==(const TCharacterListEntry& other) const;
    bool operator!=(const TCharacterListEntry& other) const { return !(*this == other); }
};

using TCharacterList = std::vector<TCharacterListEntry>;

struct TWorldListEntry
{
    qint32 m_Id = 0;
    QString m_Name;
    QString m_UnprotectedAddress;
    QString m_ProtectedAddress;
    qint32 m_UnprotectedPort = 0;
    qint32 m_ProtectedPort = 0;
    QString m_Location;
    // 0 for a regular world; anything else marks an experimental one.
    qint32 m_PreviewState = 0;
    qint32 m_PvpType = 0;

    bool operator==(const TWorldListEntry& other) const;
    bool operator!=(const TWorldListEntry& other) const { return !(*this == other); }
};

using TWorldList = std::map<qint32, TWorldListEntry>;

// The session key is a secret: this record has no debug stream operator.
struct TPlaySessionData
{
    QString m_SessionKey;
    bool m_IsPremium = false;
    bool m_IsReturner = false;
    bool m_ShowRewardNews = false;
    bool m_FpsTracking = false;
    bool m_OptionTracking = false;
    // Seconds since the epoch.
    qint32 m_PremiumUntil = 0;
    qint32 m_AccountStatus = AccountStatusNormal;
    bool m_RecoverySetupComplete = false;

    bool operator==(const TPlaySessionData& other) const;
    bool operator!=(const TPlaySessionData& other) const { return !(*this == other); }
};

struct TSurveyInvitationData
{
    quint32 m_Id = 0;
    QString m_InvitationText;
    QString m_InvitationToken;
    // Seconds since the epoch; the last day of the survey.
    quint32 m_EndTimeStamp = 0;

    bool operator==(const TSurveyInvitationData& other) const;
    bool operator!=(const TSurveyInvitationData& other) const { return !(*this == other); }
};

} // namespace orvan::authentication

namespace orvan::trade {

// One character-trade payment that is due.
struct TDuePaymentInformation
{
    QString m_CharacterName;
    quint32 m_DueAmount = 0;
    // Seconds since the epoch.
    quint32 m_DueTimeStamp = 0;

    bool operator==(const TDuePaymentInformation& other) const;
    bool operator!=(const TDuePaymentInformation& other) const { return !(*this == other); }
};

} // namespace orvan::trade

Q_DECLARE_METATYPE(orvan::authentication::TCharacterList)
Q_DECLARE_METATYPE(orvan::authentication::TWorldList)
Q_DECLARE_METATYPE(orvan::authentication::TPlaySessionData)

namespace orvan::authentication {
// Registers the records above for queued connections and signal spies.
void registerLoginWebServiceMetaTypes();
} // namespace orvan::authentication
