/*
 * Converts the structured client options (window placement, control buttons, chat, name lists,
 * survey invitation, pinned characters) to JSON and back, and compares them. The functions share
 * no mutable state: a record goes in and a JSON value comes out, or the reverse, with both
 * directions of a section using the same key constants. Readers accept whatever a stored file
 * holds: a member of the wrong kind falls back instead of failing, and an unknown button name is
 * dropped. Control buttons are ids in memory and names in JSON, translated through one table.
 * Reading them and building their defaults both end with appendUnlistedButtons, so that no known
 * button is lost.
 */
#include "config/clientoptionsections.h"

#include "config/jsonvalues.h"

#include <QJsonValue>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace orvan::config {

namespace {

// Indexed by control-button id. Spellings are those of stored files.
constexpr std::array<const char*, controlButtonCount> controlButtonNames{
    "skillsWidget",            // 0
    "battleListWidget",        // 1
    "partyWidget",             // 2
    "vipWidget",               // 3
    "spellListWidget",         // 4
    "skillWheelDialog",        // 5
    "questDialog",             // 6
    "questTrackerWidget",      // 7
    "unjustifiedPoinsWidget",  // 8
    "preyDialog",              // 9
    "preyWidget",              // 10
    "rewardWallDialog",        // 11
    "analyticsSelectorWidget", // 12
    "compendiumDialog",        // 13
    "cyclopediaDialog",        // 14
    "bosstiaryDialog",         // 15
    "bossslotsDialog",         // 16
    "bosstiaryTrackerWidget",  // 17
    "bestiaryTrackerWidget",   // 18
    "imbuementTrackerWidget",  // 19
    "exaltationForgeDialog",   // 20
    "friendsDialog",           // 21
    "lenshelpFunction",        // 22
    "highscoresDialog",        // 23
};

// These spellings are the file format. After a change to one, the value in existing files is no
// longer found and reads as missing.
constexpr char keyScreenName[] = "clientWindowScreenName";
constexpr char keyPositionX[] = "clientWindowPositionX";
constexpr char keyPositionY[] = "clientWindowPositionY";
constexpr char keyWidth[] = "clientWindowWidth";
constexpr char keyHeight[] = "clientWindowHeight";
constexpr char keyIsMaximized[] = "clientWindowIsMaximized";
constexpr char keyIsBorderless[] = "clientWindowIsBorderless";

constexpr char keyEnabledButtons[] = "enabledButtons";
constexpr char keyDisabledButtons[] = "disabledButtons";
constexpr char keyOpenChannels[] = "openChannels";
constexpr char keyChatModeOn[] = "chatModeOn";
constexpr char keyLootChannelOpen[] = "lootChannelOpen";
constexpr char keyBlacklistedNames[] = "blacklistedNames";
constexpr char keyWhitelistedNames[] = "whitelistedNames";
constexpr char keySurveyId[] = "id";
constexpr char keySurveyStatus[] = "status";

// Held as qint64 because std::clamp needs its three arguments to be of one type, and the edge sums
// below are 64-bit.
constexpr qint64 int32Min = std::numeric_limits<qint32>::min();
constexpr qint64 int32Max = std::numeric_limits<qint32>::max();

// Only a real JSON boolean counts: a missing member, the number 1 or the text "true" all give the
// fallback.
bool boolOr(const QJsonValue& value, bool fallback)
{
    return value.isBool() ? value.toBool() : fallback;
}

// Anything but an array gives an empty list. An element that is not a string becomes an empty
// string and keeps its place, so the list is as long as the array.
std::vector<QString> stringsFromJson(const QJsonValue& value)
{
    std::vector<QString> strings;
    const QJsonArray array = value.toArray();
    strings.reserve(static_cast<std::size_t>(array.size()));
    for (const QJsonValue& element : array)
        strings.push_back(element.toString());
    return strings;
}

QJsonArray stringsToJson(const std::vector<QString>& strings)
{
    QJsonArray array;
    for (const QString& string : strings)
        array.append(string);
    return array;
}

} // namespace

bool TClientWindowOptions::operator==(const TClientWindowOptions& other) const
{
    return screenName == other.screenName && geometry == other.geometry && isMaximized == other.isMaximized &&
           isBorderless == other.isBorderless;
}

// Afterwards each button id is in at least one of the lists. Missing ids join the end of the
// enabled list in ascending order: with 0 and 2 enabled and 1 disabled, 3 and upwards follow. The
// order already there stays, an id found in both lists stays in both, and a second call adds
// nothing.
void TControlButtonsOptions::appendUnlistedButtons()
{
    auto listed = [](const std::vector<qint32>& list, qint32 button) {
        return std::find(list.begin(), list.end(), button) != list.end();
    };
    std::vector<qint32> unlisted;
    for (qint32 button = 0; button < controlButtonCount; ++button)
        if (!listed(enabledButtons, button) && !listed(disabledButtons, button))
            unlisted.push_back(button);
    enabledButtons.insert(enabledButtons.end(), unlisted.begin(), unlisted.end());
}

bool TControlButtonsOptions::operator==(const TControlButtonsOptions& other) const
{
    // Order counts: the same buttons in another order compare as different.
    return enabledButtons == other.enabledButtons && disabledButtons == other.disabledButtons;
}

TControlButtonsOptions defaultControlButtonsOptions()
{
    TControlButtonsOptions options;
    // The order here is kept as the list's order. Together the two lists name ids 0 to 23 once
    // each, so the call below adds only an id that neither list mentions, and adds it as enabled.
    options.enabledButtons = {0, 1, 4, 3, 22, 6, 13, 14, 23};
    options.disabledButtons = {2, 5, 7, 8, 9, 10, 11, 12, 15, 16, 17, 18, 19, 20, 21};
    options.appendUnlistedButtons();
    return options;
}

bool TChatOptions::operator==(const TChatOptions& other) const
{
    return openChannels == other.openChannels && chatModeOn == other.chatModeOn &&
           lootChannelOpen == other.lootChannelOpen;
}

bool TWhiteBlacklistOptions::operator==(const TWhiteBlacklistOptions& other) const
{
    return blacklistedNames == other.blacklistedNames && whitelistedNames == other.whitelistedNames;
}

bool TSurveyInvitationOptions::operator==(const TSurveyInvitationOptions& other) const
{
    return id == other.id && status == other.status;
}

QString controlButtonName(qint32 button)
{
    // The check must come before the cast, which would turn -1 into a huge index. The empty result
    // is what controlButtonsToJson takes as "no such button".
    if (button < 0 || button >= controlButtonCount)
        return {};
    return QString::fromLatin1(controlButtonNames[static_cast<std::size_t>(button)]);
}

// The match is exact and case-sensitive, so "SkillsWidget" gives -1, as does the empty string that
// a non-string element turns into.
qint32 controlButtonFromName(const QString& name)
{
    for (qint32 button = 0; button < controlButtonCount; ++button)
        if (name == QLatin1String(controlButtonNames[static_cast<std::size_t>(button)]))
            return button;
    return -1;
}

QJsonObject clientWindowOptionsToJson(const TClientWindowOptions& options)
{
    const QRect& geometry = options.geometry;
    // Width and height from the edges in 64 bits: a rectangle at the edge of
    // the 32-bit range must not wrap.
    const qint64 width = qint64(geometry.right()) - geometry.left() + 1;
    // QRect's right and bottom edges are inclusive, hence the + 1: top 100 and bottom 699 make a
    // height of 600. A default QRect, with bottom -1, gives 0.
    const qint64 height = qint64(geometry.bottom()) - geometry.top() + 1;
    // The sizes go out as double because they can exceed 32 bits: edges at both ends of the range
    // make 4294967296, which a double holds exactly.
    return QJsonObject{
        {QString::fromLatin1(keyScreenName), options.screenName},
        {QString::fromLatin1(keyPositionX), geometry.left()},
        {QString::fromLatin1(keyPositionY), geometry.top()},
        {QString::fromLatin1(keyWidth), static_cast<double>(width)},
        {QString::fromLatin1(keyHeight), static_cast<double>(height)},
        {QString::fromLatin1(keyIsMaximized), options.isMaximized},
        {QString::fromLatin1(keyIsBorderless), options.isBorderless},
    };
}

// The held options supply only the fallback for the two flags among the members read here. A
// missing screen name becomes empty, and the geometry is replaced as a whole, never merged with
// the held one.
TClientWindowOptions clientWindowOptionsFromJson(const QJsonObject& section, const TClientWindowOptions& held)
{
    TClientWindowOptions options = held;
    options.screenName = section.value(QLatin1String(keyScreenName)).toString();
    const qint64 left = jsonWholeNumberWithin(section.value(QLatin1String(keyPositionX)), int32Min, int32Max, 0);
    const qint64 top = jsonWholeNumberWithin(section.value(QLatin1String(keyPositionY)), int32Min, int32Max, 0);
    const qint64 width = jsonWholeNumberWithin(section.value(QLatin1String(keyWidth)), 0, int32Max, 0);
    const qint64 height = jsonWholeNumberWithin(section.value(QLatin1String(keyHeight)), 0, int32Max, 0);
    // Inverse of the + 1 in the writer: left 100 and width 800 give right 899. Both limits are
    // needed: left 2147483647 with width 2 passes the upper one, and left -2147483648 with width 0
    // falls one below the lower one.
    const qint64 right = std::clamp(left + width - 1, int32Min, int32Max);
    const qint64 bottom = std::clamp(top + height - 1, int32Min, int32Max);
    // Built from corners, since the constructor taking width and height would add them up in 32
    // bits.
    options.geometry = QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                             QPoint(static_cast<int>(right), static_cast<int>(bottom)));
    options.isMaximized = boolOr(section.value(QLatin1String(keyIsMaximized)), held.isMaximized);
    options.isBorderless = boolOr(section.value(QLatin1String(keyIsBorderless)), held.isBorderless);
    return options;
}

// Stores names, so a file does not depend on the numbering of the ids. An id without a name is
// left out.
QJsonArray controlButtonsToJson(const std::vector<qint32>& buttons)
{
    QJsonArray names;
    for (qint32 button : buttons) {
        const QString name = controlButtonName(button);
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

// Keeps the file's order and any repeated name; unknown names are skipped.
std::vector<qint32> controlButtonsFromJson(const QJsonValue& names)
{
    std::vector<qint32> buttons;
    for (const QJsonValue& name : names.toArray()) {
        const qint32 button = controlButtonFromName(name.toString());
        if (button >= 0)
            buttons.push_back(button);
    }
    return buttons;
}

QJsonObject controlButtonsOptionsToJson(const TControlButtonsOptions& options)
{
    return QJsonObject{
        {QString::fromLatin1(keyEnabledButtons), controlButtonsToJson(options.enabledButtons)},
        {QString::fromLatin1(keyDisabledButtons), controlButtonsToJson(options.disabledButtons)},
    };
}

TControlButtonsOptions controlButtonsOptionsFromJson(const QJsonObject& section)
{
    TControlButtonsOptions options;
    options.enabledButtons = controlButtonsFromJson(section.value(QLatin1String(keyEnabledButtons)));
    options.disabledButtons = controlButtonsFromJson(section.value(QLatin1String(keyDisabledButtons)));
    // Must follow both reads: before the disabled list is filled, its buttons would count as
    // unlisted and turn up enabled as well. An empty section therefore enables all buttons in id
    // order, which is not the arrangement of defaultControlButtonsOptions.
    options.appendUnlistedButtons();
    return options;
}

QJsonObject chatOptionsToJson(const TChatOptions& options)
{
    QJsonArray channels;
    for (quint16 channel : options.openChannels)
        channels.append(static_cast<int>(channel));
    return QJsonObject{
        {QString::fromLatin1(keyOpenChannels), channels},
        {QString::fromLatin1(keyChatModeOn), options.chatModeOn},
        {QString::fromLatin1(keyLootChannelOpen), options.lootChannelOpen},
    };
}

TChatOptions chatOptionsFromJson(const QJsonObject& section)
{
    TChatOptions options;
    for (const QJsonValue& channel : section.value(QLatin1String(keyOpenChannels)).toArray())
        options.openChannels.push_back(static_cast<quint16>(jsonToInt(channel, 0)));
    // Unlike the window flags, these fall back to the initial values of TChatOptions, not to what
    // the client currently holds.
    options.chatModeOn = boolOr(section.value(QLatin1String(keyChatModeOn)), options.chatModeOn);
    options.lootChannelOpen = boolOr(section.value(QLatin1String(keyLootChannelOpen)), options.lootChannelOpen);
    return options;
}

QJsonObject whiteBlacklistOptionsToJson(const TWhiteBlacklistOptions& options)
{
    return QJsonObject{
        {QString::fromLatin1(keyBlacklistedNames), stringsToJson(options.blacklistedNames)},
        {QString::fromLatin1(keyWhitelistedNames), stringsToJson(options.whitelistedNames)},
    };
}

TWhiteBlacklistOptions whiteBlacklistOptionsFromJson(const QJsonObject& section)
{
    TWhiteBlacklistOptions options;
    options.blacklistedNames = stringsFromJson(section.value(QLatin1String(keyBlacklistedNames)));
    options.whitelistedNames = stringsFromJson(section.value(QLatin1String(keyWhitelistedNames)));
    return options;
}

QJsonObject surveyInvitationOptionsToJson(const TSurveyInvitationOptions& options)
{
    // The id is unsigned and may exceed the int range; a double holds each 32-bit value exactly.
    return QJsonObject{
        {QString::fromLatin1(keySurveyId), static_cast<double>(options.id)},
        {QString::fromLatin1(keySurveyStatus), options.status},
    };
}

TSurveyInvitationOptions surveyInvitationOptionsFromJson(const QJsonObject& section)
{
    TSurveyInvitationOptions options;
    const QJsonValue id = section.value(QLatin1String(keySurveyId));
    // Read as a double, since ids above 2147483647 do not fit an int. NaN has to go first:
    // std::clamp would pass it through, and converting it to an integer is undefined.
    double number = id.isDouble() ? id.toDouble() : 0.0;
    if (std::isnan(number))
        number = 0.0;
    // The clamp keeps the conversion defined: -5 becomes 0, 5000000000 becomes 4294967295, and 7.9
    // is cut to 7.
    options.id = static_cast<quint32>(std::clamp(number, 0.0, 4294967295.0));
    // The status stays within 0 to 2, so a stored 7 reads as 2.
    options.status = std::clamp(jsonToInt(section.value(QLatin1String(keySurveyStatus)), 0), 0, 2);
    return options;
}

// Hex text, because a JSON string holds Unicode and could not carry arbitrary bytes unchanged: the
// bytes 0A FF become "0aff".
QJsonArray pinnedCharactersToJson(const TPinnedCharacters& characters)
{
    QJsonArray array;
    for (const QByteArray& character : characters)
        array.append(QString::fromLatin1(character.toHex()));
    return array;
}

TPinnedCharacters pinnedCharactersFromJson(const QJsonArray& array)
{
    TPinnedCharacters characters;
    // QByteArray::fromHex skips characters that are not hex digits instead of failing, and an
    // element that is not a string yields an empty entry.
    for (const QJsonValue& element : array)
        characters.insert(QByteArray::fromHex(element.toString().toLocal8Bit()));
    return characters;
}

} // namespace orvan::config
