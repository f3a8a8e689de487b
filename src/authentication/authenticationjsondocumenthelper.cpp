#include "authentication/authenticationjsondocumenthelper.h"

#include "authentication/authenticationlogging.h"
#include "authentication/logincredentials.h"
#include "config/jsonvalues.h"
#include "shared/json/jsonvalidator.h"
#include "shared/outfitpalette/outfitpalette.h"

#include <QJsonArray>
#include <QVariant>

#include <limits>

namespace orvan::authentication {

namespace {

constexpr int maximumInt = std::numeric_limits<qint32>::max();

// A member converted the way the service's whole numbers are taken without
// a type check: a number, rounded, or a text of digits; the low 32 bits stay.
quint32 variantUInt32(const QJsonValue& value)
{
    return static_cast<quint32>(value.toVariant().toULongLong());
}

bool containsAll(const QJsonObject& object, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        if (!object.contains(QLatin1String(key)))
            return false;
    }
    return true;
}

struct TMemberType
{
    const char* name;
    QJsonValue::Type type;
};

// The first of the members that is present with another JSON type than its
// own, named by its path; empty when every present member fits. Taken by
// plain conversion, such a member would read as an empty text, 0 or false.
QString mistypedMember(const QJsonObject& object, const QString& path, std::initializer_list<TMemberType> members)
{
    for (const TMemberType& member : members) {
        const QJsonValue value = object.value(QLatin1String(member.name));
        if (!value.isUndefined() && value.type() != member.type)
            return orvan::config::mistypedMemberText(path + QLatin1Char('.') + QLatin1String(member.name), value.type(),
                                                     member.type);
    }
    return {};
}

// An entry of the reply's lists as the log names it: its JSON, cut short.
QString entryText(const QJsonObject& object)
{
    constexpr int shownCharacters = 200;
    const QString text = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    return text.size() > shownCharacters ? text.left(shownCharacters) + QStringLiteral("…") : text;
}

quint8 paletteColor(const QJsonObject& object, const char* key)
{
    const int index = ::shared::readJsonInt(object, QLatin1String(key), 0, maximumInt, 0) & 0xFF;
    return static_cast<quint8>(orvan::shared::normalizedPaletteIndex(index));
}

} // namespace

QString mistypedSessionMember(const QJsonObject& session)
{
    constexpr auto text = QJsonValue::String;
    constexpr auto flag = QJsonValue::Bool;
    return mistypedMember(session, QStringLiteral("session"),
                          {{"sessionkey", text},
                           {"ispremium", flag},
                           {"isreturner", flag},
                           {"showrewardnews", flag},
                           {"premiumuntil", QJsonValue::Double},
                           {"fpstracking", flag},
                           {"optiontracking", flag},
                           {"recoverysetupcomplete", flag},
                           {"status", text},
                           {"returnernotification", flag}});
}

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

bool TAuthenticationJsonDocumentHelper::parseWorld(const QJsonObject& object, TWorldListEntry& entry) const
{
    if (!containsAll(object,
                     {"id", "name", "externaladdressprotected", "externaladdressunprotected", "externalportprotected",
                      "externalportunprotected", "previewstate", "location", "pvptype"})) {
        qCWarning(lcAuthenticationJsonDocumentHelper).noquote()
            << "A world of the login reply lacks a member and is left out:" << entryText(object);
        return false;
    }
    constexpr auto text = QJsonValue::String;
    constexpr auto number = QJsonValue::Double;
    if (const QString problem = mistypedMember(object, QStringLiteral("world"),
                                               {{"id", number},
                                                {"name", text},
                                                {"externaladdressprotected", text},
                                                {"externaladdressunprotected", text},
                                                {"externalportprotected", number},
                                                {"externalportunprotected", number},
                                                {"previewstate", number},
                                                {"location", text},
                                                {"pvptype", number}});
        !problem.isEmpty()) {
        qCWarning(lcAuthenticationJsonDocumentHelper).noquote()
            << "A world of the login reply is left out:" << problem << "-" << entryText(object);
        return false;
    }
    entry.m_Id = object.value(QLatin1String("id")).toInt();
    entry.m_Name = object.value(QLatin1String("name")).toString();
    entry.m_ProtectedAddress = object.value(QLatin1String("externaladdressprotected")).toString();
    entry.m_UnprotectedAddress = object.value(QLatin1String("externaladdressunprotected")).toString();
    entry.m_ProtectedPort = object.value(QLatin1String("externalportprotected")).toInt();
    entry.m_UnprotectedPort = object.value(QLatin1String("externalportunprotected")).toInt();
    entry.m_PreviewState = object.value(QLatin1String("previewstate")).toInt();
    entry.m_Location = object.value(QLatin1String("location")).toString();
    entry.m_PvpType = object.value(QLatin1String("pvptype")).toInt();
    return true;
}

bool TAuthenticationJsonDocumentHelper::parseCharacter(const QJsonObject& object, TCharacterListEntry& entry) const
{
    using ::shared::readJsonBool;
    using ::shared::readJsonInt;
    using ::shared::readJsonString;
    if (!containsAll(object, {"name", "worldid"})) {
        qCWarning(lcAuthenticationJsonDocumentHelper).noquote()
            << "A character of the login reply lacks its name or world and is left out:" << entryText(object);
        return false;
    }
    // Read plainly, such a character would show without a name or log in to
    // world 0.
    if (const QString problem = mistypedMember(object, QStringLiteral("character"),
                                               {{"name", QJsonValue::String}, {"worldid", QJsonValue::Double}});
        !problem.isEmpty()) {
        qCWarning(lcAuthenticationJsonDocumentHelper).noquote()
            << "A character of the login reply is left out:" << problem << "-" << entryText(object);
        return false;
    }
    entry.m_Name = readJsonString(object, QStringLiteral("name"));
    entry.m_WorldId = readJsonInt(object, QStringLiteral("worldid"), 0, maximumInt, 0);
    entry.m_Level = readJsonInt(object, QStringLiteral("level"), 0, maximumInt, 0);
    entry.m_Vocation = readJsonString(object, QStringLiteral("vocation"));
    entry.m_IsMale = readJsonBool(object, QStringLiteral("ismale"), false);
    entry.m_IsHidden = readJsonBool(object, QStringLiteral("ishidden"), false);
    entry.m_IsMainCharacter = readJsonBool(object, QStringLiteral("ismaincharacter"), false);
    entry.m_Tutorial = readJsonBool(object, QStringLiteral("tutorial"), false);
    entry.m_OutfitId = static_cast<quint16>(readJsonInt(object, QStringLiteral("outfitid"), 0, maximumInt, 0));
    entry.m_HeadColor = paletteColor(object, "headcolor");
    entry.m_TorsoColor = paletteColor(object, "torsocolor");
    entry.m_LegsColor = paletteColor(object, "legscolor");
    entry.m_DetailColor = paletteColor(object, "detailcolor");
    const int addOns = readJsonInt(object, QStringLiteral("addonsflags"), 0, maximumInt, 0);
    entry.m_FirstAddOn = (addOns & 1) != 0;
    entry.m_SecondAddOn = (addOns & 2) != 0;
    entry.m_DailyRewardState = readJsonInt(object, QStringLiteral("dailyrewardstate"), DailyRewardStateCollected,
                                           DailyRewardStateNotAvailable, DailyRewardStateNotAvailable);
    return true;
}

void TAuthenticationJsonDocumentHelper::parsePlayData(const QJsonObject& reply, TCharacterList& characters,
                                                      TWorldList& worlds) const
{
    const QJsonValue playData = reply.value(QLatin1String("playdata"));
    if (!playData.isObject())
        return;
    const QJsonValue characterValues = playData.toObject().value(QLatin1String("characters"));
    const QJsonValue worldValues = playData.toObject().value(QLatin1String("worlds"));
    if (!characterValues.isArray() || !worldValues.isArray())
        return;

    for (const QJsonValue& element : characterValues.toArray()) {
        TCharacterListEntry entry;
        if (parseCharacter(element.toObject(), entry))
            characters.push_back(entry);
    }
    for (const QJsonValue& element : worldValues.toArray()) {
        TWorldListEntry entry;
        if (parseWorld(element.toObject(), entry))
            worlds[entry.m_Id] = entry;
    }
}

void TAuthenticationJsonDocumentHelper::parseSession(const QJsonObject& reply, TPlaySessionData& session) const
{
    const QJsonValue sessionValue = reply.value(QLatin1String("session"));
    if (!sessionValue.isObject())
        return;
    const QJsonObject object = sessionValue.toObject();
    session.m_SessionKey = object.value(QLatin1String("sessionkey")).toString();
    session.m_IsPremium = object.value(QLatin1String("ispremium")).toBool();
    session.m_IsReturner = object.value(QLatin1String("isreturner")).toBool();
    session.m_ShowRewardNews = object.value(QLatin1String("showrewardnews")).toBool();
    session.m_FpsTracking = object.value(QLatin1String("fpstracking")).toBool();
    session.m_OptionTracking = object.value(QLatin1String("optiontracking")).toBool();
    session.m_RecoverySetupComplete = object.value(QLatin1String("recoverysetupcomplete")).toBool();
    session.m_PremiumUntil = object.value(QLatin1String("premiumuntil")).toInt();
    const QJsonValue status = object.value(QLatin1String("status"));
    if (status == QJsonValue(QStringLiteral("frozen")))
        session.m_AccountStatus = AccountStatusFrozen;
    else if (status == QJsonValue(QStringLiteral("suspended")))
        session.m_AccountStatus = AccountStatusSuspended;
    else
        session.m_AccountStatus = AccountStatusNormal;
}

bool TAuthenticationJsonDocumentHelper::parseSurvey(const QJsonObject& reply, TSurveyInvitationData& survey) const
{
    const QJsonValue surveyValue = reply.value(QLatin1String("survey"));
    if (!surveyValue.isObject())
        return false;
    const QJsonObject object = surveyValue.toObject();
    survey.m_Id = variantUInt32(object.value(QLatin1String("id")));
    survey.m_EndTimeStamp = variantUInt32(object.value(QLatin1String("endtimestamp")));
    survey.m_InvitationText = object.value(QLatin1String("invitationtext")).toString();
    survey.m_InvitationToken = object.value(QLatin1String("invitationtoken")).toString();
    return true;
}

bool TAuthenticationJsonDocumentHelper::parseReturnerNotification(const QJsonObject& reply) const
{
    const QJsonValue session = reply.value(QLatin1String("session"));
    return session.isObject() && session.toObject().value(QLatin1String("returnernotification")) == QJsonValue(true);
}

bool TAuthenticationJsonDocumentHelper::parseShowResendButton(const QJsonObject& reply, bool& showResendButton) const
{
    showResendButton =
        reply.contains(QLatin1String("showresendbutton")) && reply.value(QLatin1String("showresendbutton")).toBool();
    return showResendButton;
}

bool TAuthenticationJsonDocumentHelper::parseCharacterTradePayments(
    const QJsonObject& reply, std::vector<orvan::trade::TDuePaymentInformation>& payments) const
{
    const QJsonValue paymentValues = reply.value(QLatin1String("charactertradepayments"));
    if (!paymentValues.isArray())
        return false;
    for (const QJsonValue& element : paymentValues.toArray()) {
        const QJsonObject object = element.toObject();
        orvan::trade::TDuePaymentInformation payment;
        payment.m_CharacterName = object.value(QLatin1String("name")).toString();
        payment.m_DueAmount = object.value(QLatin1String("dueamount")).toInt();
        payment.m_DueTimeStamp = variantUInt32(object.value(QLatin1String("duetimestamp")));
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
    value = reply.value(QLatin1String("emailcoderequestsuccessful")).toBool();
    return true;
}

} // namespace orvan::authentication
