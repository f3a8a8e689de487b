#include "authentication/authenticationjsondocumenthelper.h"

#include "authentication/authenticationlogging.h"
#include "authentication/logincredentials.h"
#include "config/jsonvalues.h"
#include "shared/outfitpalette/outfitpalette.h"

#include <QJsonArray>
#include <QVariant>

#include <cstddef>
#include <limits>
#include <type_traits>

namespace orvan::authentication {

namespace {

using orvan::config::mistypedMemberText;
using orvan::config::TReadTrail;

constexpr qint64 maximumInt = std::numeric_limits<qint32>::max();

constexpr char readAsDefault[] = "it reads as its default";
constexpr char readAsAbsent[] = "it reads as absent";
constexpr char characterLeftOut[] = "the character is left out";
constexpr char worldLeftOut[] = "the world is left out";

// Whether an entry of the reply's lists is left out without the member.
enum class EPresence {
    Optional,
    Required
};

// One member of an object of the reply: its key, the JSON type its reading
// expects, whether the entry is left out without it, and how its value lands
// in the record. Every reading takes the value whatever it holds and turns
// one of another type into its default; a variant reading also takes a text
// of digits.
template <class TRecord>
struct TMember
{
    const char* key;
    QJsonValue::Type type;
    void (*read)(const QJsonValue& value, TRecord& record);
    EPresence presence = EPresence::Optional;
    bool digitsToo = false;
};

template <class TField>
struct TFieldOf;
template <class TRecord, class TValue>
struct TFieldOf<TValue TRecord::*>
{
    using Record = TRecord;
    using Value = TValue;
};
template <auto Field>
using TRecordOf = typename TFieldOf<decltype(Field)>::Record;
template <auto Field>
using TValueOf = typename TFieldOf<decltype(Field)>::Value;

// Plain conversion: a value that is not a string reads as empty text, one
// that is no JSON bool as false, one that is no whole 32-bit number as 0. For
// a text or a flag this is also the checked reading with its default.
template <auto Field>
void convertPlainly(const QJsonValue& value, TRecordOf<Field>& record)
{
    using TValue = TValueOf<Field>;
    if constexpr (std::is_same_v<TValue, QString>)
        record.*Field = value.toString();
    else if constexpr (std::is_same_v<TValue, bool>)
        record.*Field = value.toBool();
    else
        record.*Field = orvan::config::jsonToInt(value, 0);
}

template <auto Field>
constexpr TMember<TRecordOf<Field>> plain(const char* key, EPresence presence = EPresence::Optional)
{
    using TValue = TValueOf<Field>;
    static_assert(std::is_same_v<TValue, QString> || std::is_same_v<TValue, bool> || std::is_same_v<TValue, qint32>);
    constexpr QJsonValue::Type type = std::is_same_v<TValue, QString> ? QJsonValue::String
                                      : std::is_same_v<TValue, bool>  ? QJsonValue::Bool
                                                                      : QJsonValue::Double;
    return {key, type, convertPlainly<Field>, presence};
}

// Checked reading of a whole number: a JSON number (a fraction reads as 0)
// limited to [Minimum, Maximum]; anything else gives the default. The field's
// type keeps the low bits of what is left.
template <auto Field, qint64 Minimum, qint64 Maximum, qint64 Default>
void readWholeNumber(const QJsonValue& value, TRecordOf<Field>& record)
{
    record.*Field =
        static_cast<TValueOf<Field>>(orvan::config::jsonWholeNumberWithin(value, Minimum, Maximum, Default));
}

template <auto Field, qint64 Minimum = 0, qint64 Maximum = maximumInt, qint64 Default = 0>
constexpr TMember<TRecordOf<Field>> wholeNumber(const char* key, EPresence presence = EPresence::Optional)
{
    return {key, QJsonValue::Double, readWholeNumber<Field, Minimum, Maximum, Default>, presence};
}

// Variant reading: a JSON number, rounded, or a text of digits, taken as an
// unsigned 64-bit whole number whose low 32 bits stay.
template <auto Field>
void readVariantNumber(const QJsonValue& value, TRecordOf<Field>& record)
{
    record.*Field = static_cast<quint32>(value.toVariant().toULongLong());
}

template <auto Field>
constexpr TMember<TRecordOf<Field>> variantNumber(const char* key)
{
    return {key, QJsonValue::Double, readVariantNumber<Field>, EPresence::Optional, true};
}

// An outfit colour: the index's low 8 bits, normalised through the palette
// (an index past its end becomes white, index 0).
template <quint8 TCharacterListEntry::*Field>
void readColour(const QJsonValue& value, TCharacterListEntry& entry)
{
    const auto index = static_cast<int>(orvan::config::jsonWholeNumberWithin(value, 0, maximumInt, 0) & 0xFF);
    entry.*Field = static_cast<quint8>(orvan::shared::normalizedPaletteIndex(index));
}

template <quint8 TCharacterListEntry::*Field>
constexpr TMember<TCharacterListEntry> colour(const char* key)
{
    return {key, QJsonValue::Double, readColour<Field>};
}

void readAddOns(const QJsonValue& value, TCharacterListEntry& entry)
{
    const qint64 flags = orvan::config::jsonWholeNumberWithin(value, 0, maximumInt, 0);
    entry.m_FirstAddOn = (flags & 1) != 0;
    entry.m_SecondAddOn = (flags & 2) != 0;
}

// Exactly these two texts; any other value, or none, is a normal account.
void readAccountStatus(const QJsonValue& value, TPlaySessionData& session)
{
    if (value == QJsonValue(QStringLiteral("frozen")))
        session.m_AccountStatus = AccountStatusFrozen;
    else if (value == QJsonValue(QStringLiteral("suspended")))
        session.m_AccountStatus = AccountStatusSuspended;
    else
        session.m_AccountStatus = AccountStatusNormal;
}

using TCharacter = TCharacterListEntry;
constexpr TMember<TCharacter> characterMembers[] = {
    plain<&TCharacter::m_Name>("name", EPresence::Required),
    wholeNumber<&TCharacter::m_WorldId>("worldid", EPresence::Required),
    wholeNumber<&TCharacter::m_Level>("level"),
    plain<&TCharacter::m_Vocation>("vocation"),
    plain<&TCharacter::m_IsMale>("ismale"),
    plain<&TCharacter::m_IsHidden>("ishidden"),
    plain<&TCharacter::m_IsMainCharacter>("ismaincharacter"),
    plain<&TCharacter::m_Tutorial>("tutorial"),
    wholeNumber<&TCharacter::m_DailyRewardState, DailyRewardStateCollected, DailyRewardStateNotAvailable,
                DailyRewardStateNotAvailable>("dailyrewardstate"),
    wholeNumber<&TCharacter::m_OutfitId>("outfitid"),
    colour<&TCharacter::m_HeadColor>("headcolor"),
    colour<&TCharacter::m_TorsoColor>("torsocolor"),
    colour<&TCharacter::m_LegsColor>("legscolor"),
    colour<&TCharacter::m_DetailColor>("detailcolor"),
    {"addonsflags", QJsonValue::Double, readAddOns},
};

// Every member is required; only presence is checked.
using TWorld = TWorldListEntry;
constexpr TMember<TWorld> worldMembers[] = {
    plain<&TWorld::m_Id>("id", EPresence::Required),
    plain<&TWorld::m_Name>("name", EPresence::Required),
    plain<&TWorld::m_ProtectedAddress>("externaladdressprotected", EPresence::Required),
    plain<&TWorld::m_UnprotectedAddress>("externaladdressunprotected", EPresence::Required),
    plain<&TWorld::m_ProtectedPort>("externalportprotected", EPresence::Required),
    plain<&TWorld::m_UnprotectedPort>("externalportunprotected", EPresence::Required),
    plain<&TWorld::m_PreviewState>("previewstate", EPresence::Required),
    plain<&TWorld::m_Location>("location", EPresence::Required),
    plain<&TWorld::m_PvpType>("pvptype", EPresence::Required),
};

// "returnernotification" is the returner notification's own reading.
using TSession = TPlaySessionData;
constexpr TMember<TSession> sessionMembers[] = {
    plain<&TSession::m_SessionKey>("sessionkey"),
    plain<&TSession::m_IsPremium>("ispremium"),
    plain<&TSession::m_IsReturner>("isreturner"),
    plain<&TSession::m_ShowRewardNews>("showrewardnews"),
    plain<&TSession::m_FpsTracking>("fpstracking"),
    plain<&TSession::m_OptionTracking>("optiontracking"),
    plain<&TSession::m_RecoverySetupComplete>("recoverysetupcomplete"),
    plain<&TSession::m_PremiumUntil>("premiumuntil"),
    {"status", QJsonValue::String, readAccountStatus},
};

using TSurvey = TSurveyInvitationData;
constexpr TMember<TSurvey> surveyMembers[] = {
    variantNumber<&TSurvey::m_Id>("id"),
    plain<&TSurvey::m_InvitationText>("invitationtext"),
    plain<&TSurvey::m_InvitationToken>("invitationtoken"),
    variantNumber<&TSurvey::m_EndTimeStamp>("endtimestamp"),
};

using TPayment = orvan::trade::TDuePaymentInformation;
constexpr TMember<TPayment> paymentMembers[] = {
    plain<&TPayment::m_CharacterName>("name"),
    // An unsigned amount: a number above 2^31 keeps its value, a negative one
    // reads as 0.
    wholeNumber<&TPayment::m_DueAmount, 0, std::numeric_limits<quint32>::max()>("dueamount"),
    variantNumber<&TPayment::m_DueTimeStamp>("duetimestamp"),
};

// Whether the value has the type its reading expects. A present value of
// another type is noted by its path (never its value); null and absence read
// as the default without a word.
bool expectType(const TReadTrail& trail, const QJsonValue& value, QJsonValue::Type type, const char* consequence)
{
    return !value.isNull() && trail.expect(value, type, consequence);
}

// Reads the table's members of the object into the record. Without a
// required member nothing is read and the entry is left out (false, noted).
template <class TRecord, std::size_t Count>
bool readMembers(const QJsonObject& object, const TMember<TRecord> (&members)[Count], const TReadTrail& trail,
                 TRecord& record, const char* leftOut = nullptr)
{
    for (const TMember<TRecord>& member : members) {
        if (member.presence == EPresence::Required && !object.contains(QLatin1String(member.key))) {
            const TReadTrail memberTrail = trail.member(QLatin1String(member.key));
            memberTrail.note(memberTrail.path() + QStringLiteral(" is missing"), leftOut);
            return false;
        }
    }
    for (const TMember<TRecord>& member : members) {
        const QJsonValue value = object.value(QLatin1String(member.key));
        if (!(member.digitsToo && value.isString()))
            expectType(trail.member(QLatin1String(member.key)), value, member.type, readAsDefault);
        member.read(value, record);
    }
    return true;
}

// Where in the reply a reading is: each note is one warning, logged as it is
// made, so that the lines keep the order of the reading.
TReadTrail replyTrail(const QString& path)
{
    return TReadTrail(lcAuthenticationJsonDocumentHelper, "Login reply:", path);
}

// A flag of the reply: true only for JSON true. A present value of another
// type is noted and reads as false; null and absence read as false.
bool readFlag(const QJsonValue& value, const TReadTrail& trail)
{
    return expectType(trail, value, QJsonValue::Bool, readAsDefault) && value.toBool();
}

// The entries of one of the reply's lists: an element of another type than
// an object is left out with one note; null reads as an empty object, which
// lacks the required members and is left out with that note.
template <class TEntry, class TParse, class TKeep>
void readEntries(const QJsonArray& elements, const TReadTrail& trail, const char* leftOut, TParse parse, TKeep keep)
{
    for (int index = 0; index < elements.size(); ++index) {
        const TReadTrail elementTrail = trail.element(index);
        if (!elements[index].isObject() && !elements[index].isNull()) {
            elementTrail.note(mistypedMemberText(elementTrail.path(), elements[index].type(), QJsonValue::Object),
                              leftOut);
            continue;
        }
        TEntry entry;
        if (parse(elements[index].toObject(), entry, elementTrail.path()))
            keep(entry);
    }
}

} // namespace

TAuthenticationJsonDocumentHelper::~TAuthenticationJsonDocumentHelper() = default;

QJsonDocument TAuthenticationJsonDocumentHelper::createLoginRequest(const TLoginCredentials& credentials) const
{
    QJsonObject request{
        {QStringLiteral("type"), QStringLiteral("login")},
        {QStringLiteral("email"), credentials.m_EMailAddress},
        {QStringLiteral("password"), credentials.m_Password},
        {QStringLiteral("stayloggedin"), credentials.m_StayLoggedIn},
    };
    if (!credentials.m_TwoFactorToken.isEmpty())
        request.insert(QStringLiteral("token"), credentials.m_TwoFactorToken);
    if (!credentials.m_EMailLoginCode.isEmpty())
        request.insert(QStringLiteral("emailcode"), credentials.m_EMailLoginCode);
    return QJsonDocument(request);
}

QJsonDocument TAuthenticationJsonDocumentHelper::createEMailCodeRequest(const TLoginCredentials& credentials) const
{
    return QJsonDocument(QJsonObject{
        {QStringLiteral("type"), QStringLiteral("emailcoderequest")},
        {QStringLiteral("email"), credentials.m_EMailAddress},
        {QStringLiteral("password"), credentials.m_Password},
    });
}

bool TAuthenticationJsonDocumentHelper::parseWorld(const QJsonObject& object, TWorldListEntry& entry,
                                                   const QString& path) const
{
    return readMembers(object, worldMembers, replyTrail(path), entry, worldLeftOut);
}

bool TAuthenticationJsonDocumentHelper::parseCharacter(const QJsonObject& object, TCharacterListEntry& entry,
                                                       const QString& path) const
{
    return readMembers(object, characterMembers, replyTrail(path), entry, characterLeftOut);
}

void TAuthenticationJsonDocumentHelper::parsePlayData(const QJsonObject& reply, TCharacterList& characters,
                                                      TWorldList& worlds) const
{
    const TReadTrail playDataTrail = replyTrail(QStringLiteral("playdata"));
    const QJsonValue playData = reply.value(QLatin1String("playdata"));
    if (!expectType(playDataTrail, playData, QJsonValue::Object, readAsAbsent))
        return;
    const TReadTrail characterTrail = playDataTrail.member(QStringLiteral("characters"));
    const TReadTrail worldTrail = playDataTrail.member(QStringLiteral("worlds"));
    const QJsonValue characterValues = playData.toObject().value(QLatin1String("characters"));
    const QJsonValue worldValues = playData.toObject().value(QLatin1String("worlds"));
    // Both are noted; without both lists neither is read.
    const bool charactersFit = expectType(characterTrail, characterValues, QJsonValue::Array, readAsAbsent);
    const bool worldsFit = expectType(worldTrail, worldValues, QJsonValue::Array, readAsAbsent);
    if (!charactersFit || !worldsFit)
        return;

    readEntries<TCharacterListEntry>(
        characterValues.toArray(), characterTrail, characterLeftOut,
        [this](const QJsonObject& object, TCharacterListEntry& entry, const QString& path) {
            return parseCharacter(object, entry, path);
        },
        [&characters](const TCharacterListEntry& entry) { characters.push_back(entry); });
    readEntries<TWorldListEntry>(
        worldValues.toArray(), worldTrail, worldLeftOut,
        [this](const QJsonObject& object, TWorldListEntry& entry, const QString& path) {
            return parseWorld(object, entry, path);
        },
        [&worlds](const TWorldListEntry& entry) { worlds[entry.m_Id] = entry; });
}

void TAuthenticationJsonDocumentHelper::parseSession(const QJsonObject& reply, TPlaySessionData& session) const
{
    const TReadTrail trail = replyTrail(QStringLiteral("session"));
    const QJsonValue sessionValue = reply.value(QLatin1String("session"));
    if (expectType(trail, sessionValue, QJsonValue::Object, readAsAbsent))
        readMembers(sessionValue.toObject(), sessionMembers, trail, session);
}

bool TAuthenticationJsonDocumentHelper::parseSurvey(const QJsonObject& reply, TSurveyInvitationData& survey) const
{
    const TReadTrail trail = replyTrail(QStringLiteral("survey"));
    const QJsonValue surveyValue = reply.value(QLatin1String("survey"));
    const bool present = expectType(trail, surveyValue, QJsonValue::Object, readAsAbsent);
    if (present)
        readMembers(surveyValue.toObject(), surveyMembers, trail, survey);
    return present;
}

bool TAuthenticationJsonDocumentHelper::parseReturnerNotification(const QJsonObject& reply) const
{
    // A session of another type is named by the session's own reading.
    const QJsonValue session = reply.value(QLatin1String("session"));
    return session.isObject() && readFlag(session.toObject().value(QLatin1String("returnernotification")),
                                          replyTrail(QStringLiteral("session.returnernotification")));
}

bool TAuthenticationJsonDocumentHelper::parseShowResendButton(const QJsonObject& reply, bool& showResendButton) const
{
    showResendButton =
        readFlag(reply.value(QLatin1String("showresendbutton")), replyTrail(QStringLiteral("showresendbutton")));
    return showResendButton;
}

bool TAuthenticationJsonDocumentHelper::parseCharacterTradePayments(
    const QJsonObject& reply, std::vector<orvan::trade::TDuePaymentInformation>& payments) const
{
    const TReadTrail trail = replyTrail(QStringLiteral("charactertradepayments"));
    const QJsonValue paymentValues = reply.value(QLatin1String("charactertradepayments"));
    if (!expectType(trail, paymentValues, QJsonValue::Array, readAsAbsent))
        return false;
    // Every element is one payment, whatever it holds.
    const QJsonArray paymentArray = paymentValues.toArray();
    for (int index = 0; index < paymentArray.size(); ++index) {
        const TReadTrail elementTrail = trail.element(index);
        expectType(elementTrail, paymentArray[index], QJsonValue::Object, readAsDefault);
        orvan::trade::TDuePaymentInformation payment;
        readMembers(paymentArray[index].toObject(), paymentMembers, elementTrail, payment);
        payments.push_back(payment);
    }
    return !payments.empty();
}

bool TAuthenticationJsonDocumentHelper::parseEMailCodeRequestSuccessful(const QJsonObject& reply, bool& value) const
{
    if (!reply.contains(QLatin1String("emailcoderequestsuccessful"))) {
        value = false;
        return false;
    }
    value = readFlag(reply.value(QLatin1String("emailcoderequestsuccessful")),
                     replyTrail(QStringLiteral("emailcoderequestsuccessful")));
    return true;
}

} // namespace orvan::authentication
