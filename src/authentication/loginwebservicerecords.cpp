/*
 * Compares the login records by value and registers the ones that travel in signals. Every
 * comparison goes through a tuple of references to all fields of the record, so two records are
 * equal only when each field is.
 */
#include "authentication/loginwebservicerecords.h"

#include <tuple>

namespace orvan::authentication {

namespace {

// A field added to one of these records must be added to its tuple too, or records differing only
// there would count as equal. std::tie stores references, so the tuple must not outlive the
// record.
auto fieldsOf(const TCharacterListEntry& e)
{
    return std::tie(e.m_Name, e.m_WorldId, e.m_Level, e.m_Vocation, e.m_IsMale, e.m_IsHidden, e.m_IsMainCharacter,
                    e.m_Tutorial, e.m_DailyRewardState, e.m_OutfitId, e.m_HeadColor, e.m_TorsoColor, e.m_LegsColor,
                    e.m_DetailColor, e.m_FirstAddOn, e.m_SecondAddOn);
}

auto fieldsOf(const TWorldListEntry& e)
{
    return std::tie(e.m_Id, e.m_Name, e.m_UnprotectedAddress, e.m_ProtectedAddress, e.m_UnprotectedPort,
                    e.m_ProtectedPort, e.m_Location, e.m_PreviewState, e.m_PvpType);
}

auto fieldsOf(const TPlaySessionData& e)
{
    return std::tie(e.m_SessionKey, e.m_IsPremium, e.m_IsReturner, e.m_ShowRewardNews, e.m_FpsTracking,
                    e.m_OptionTracking, e.m_PremiumUntil, e.m_AccountStatus, e.m_RecoverySetupComplete);
}

auto fieldsOf(const TSurveyInvitationData& e)
{
    return std::tie(e.m_Id, e.m_InvitationText, e.m_InvitationToken, e.m_EndTimeStamp);
}

} // namespace

bool TCharacterListEntry::operator==(const TCharacterListEntry& other) const
{
    return fieldsOf(*this) == fieldsOf(other);
}

bool TWorldListEntry::operator==(const TWorldListEntry& other) const
{
    return fieldsOf(*this) == fieldsOf(other);
}

bool TPlaySessionData::operator==(const TPlaySessionData& other) const
{
    return fieldsOf(*this) == fieldsOf(other);
}

bool TSurveyInvitationData::operator==(const TSurveyInvitationData& other) const
{
    return fieldsOf(*this) == fieldsOf(other);
}

// These three types are the arguments of TLoginRequestUploader::loginSuccessful. Call this before
// such a signal crosses a queued connection, since Qt can only copy argument types it knows.
void registerLoginWebServiceMetaTypes()
{
    qRegisterMetaType<TCharacterList>();
    qRegisterMetaType<TWorldList>();
    qRegisterMetaType<TPlaySessionData>();
}

} // namespace orvan::authentication

namespace orvan::trade {

bool TDuePaymentInformation::operator==(const TDuePaymentInformation& other) const
{
    return std::tie(m_CharacterName, m_DueAmount, m_DueTimeStamp) ==
           std::tie(other.m_CharacterName, other.m_DueAmount, other.m_DueTimeStamp);
}

} // namespace orvan::trade
