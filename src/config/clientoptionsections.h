// The structured records of the client options and the JSON sections of
// "clientoptions.json" that hold them. Readers take what has the expected
// JSON type and skip the rest; none of them throws.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QRect>
#include <QString>

#include <set>
#include <vector>

namespace orvan::config {

struct TClientWindowOptions
{
    QString screenName;
    QRect geometry; // null rectangle: left 0, top 0, right -1, bottom -1
    bool isMaximized = false;
    bool isBorderless = false;

    bool operator==(const TClientWindowOptions& other) const;
    bool operator!=(const TClientWindowOptions& other) const { return !(*this == other); }
};

// Control-button ids 0 to 23 of the button bar.
inline constexpr qint32 controlButtonCount = 24;

struct TControlButtonsOptions
{
    std::vector<qint32> enabledButtons;
    std::vector<qint32> disabledButtons;

    // Appends to the enabled list, in ascending order, every id 0 to 23 that
    // is in neither list.
    void appendUnlistedButtons();

    bool operator==(const TControlButtonsOptions& other) const;
    bool operator!=(const TControlButtonsOptions& other) const { return !(*this == other); }
};

// The records' defaults: the button bar's initial layout.
TControlButtonsOptions defaultControlButtonsOptions();

struct TChatOptions
{
    std::vector<quint16> openChannels;
    bool chatModeOn = true;
    bool lootChannelOpen = false;

    bool operator==(const TChatOptions& other) const;
    bool operator!=(const TChatOptions& other) const { return !(*this == other); }
};

struct TWhiteBlacklistOptions
{
    std::vector<QString> blacklistedNames;
    std::vector<QString> whitelistedNames;

    bool operator==(const TWhiteBlacklistOptions& other) const;
    bool operator!=(const TWhiteBlacklistOptions& other) const { return !(*this == other); }
};

struct TSurveyInvitationOptions
{
    quint32 id = 0;
    // 1 ask again later, 2 answered.
    qint32 status = 2;

    bool operator==(const TSurveyInvitationOptions& other) const;
    bool operator!=(const TSurveyInvitationOptions& other) const { return !(*this == other); }
};

// Byte-wise order, shorter prefix first (as qstrcmp orders QByteArray).
using TPinnedCharacters = std::set<QByteArray>;

// Name of a control button in the options file; empty for an unknown id.
QString controlButtonName(qint32 button);
// -1 for a name of no button (case-sensitive).
qint32 controlButtonFromName(const QString& name);

QJsonObject clientWindowOptionsToJson(const TClientWindowOptions& options);
// Starts from the held record: the two flags keep their values when absent.
TClientWindowOptions clientWindowOptionsFromJson(const QJsonObject& section, const TClientWindowOptions& held);

QJsonArray controlButtonsToJson(const std::vector<qint32>& buttons);
std::vector<qint32> controlButtonsFromJson(const QJsonValue& names);
QJsonObject controlButtonsOptionsToJson(const TControlButtonsOptions& options);
TControlButtonsOptions controlButtonsOptionsFromJson(const QJsonObject& section);

QJsonObject chatOptionsToJson(const TChatOptions& options);
TChatOptions chatOptionsFromJson(const QJsonObject& section);

QJsonObject whiteBlacklistOptionsToJson(const TWhiteBlacklistOptions& options);
TWhiteBlacklistOptions whiteBlacklistOptionsFromJson(const QJsonObject& section);

QJsonObject surveyInvitationOptionsToJson(const TSurveyInvitationOptions& options);
TSurveyInvitationOptions surveyInvitationOptionsFromJson(const QJsonObject& section);

QJsonArray pinnedCharactersToJson(const TPinnedCharacters& characters);
TPinnedCharacters pinnedCharactersFromJson(const QJsonArray& array);

} // namespace orvan::config
