/*
 * Translates the status bar's position, style and progress flags between enum values in memory and
 * texts and booleans in JSON. The lookup tables are indexed by enum value and serve both
 * directions, so toJson and fromJson stay in step as long as the tables follow the enums. Reading
 * and the setters report through the same signal.
 */
#include "game/statusbarsettingsstorage.h"

#include "shared/json/jsonvalidator.h"

#include <QJsonObject>

#include <array>
#include <stdexcept>

namespace orvan::game {

namespace {

// An entry's index is its enum value, so "bottom" at index 2 stands for
// EStatusbarPosition::Bottom. Reordering the texts would change the meaning of settings already
// saved.
const std::array<QLatin1String, 5> positionTexts{{QLatin1String("off"), QLatin1String("top"), QLatin1String("bottom"),
                                                  QLatin1String("left"), QLatin1String("right")}};
const std::array<QLatin1String, 4> styleTexts{
    {QLatin1String("default"), QLatin1String("compact"), QLatin1String("large"), QLatin1String("parallel")}};

// By EStatusbarProgress.
const std::array<QString, statusbarProgressCount> progressKeys{{
    QStringLiteral("showExperience"),
    QStringLiteral("showMagicLevel"),
    QStringLiteral("showAxeFighting"),
    QStringLiteral("showClubFighting"),
    QStringLiteral("showFistFighting"),
    QStringLiteral("showSwordFighting"),
    QStringLiteral("showShielding"),
    QStringLiteral("showDistanceFighting"),
    QStringLiteral("showFishing"),
}};

// The value is checked against the table size before it is used as an index: style 3 gives
// "parallel", style 4 throws.
template <typename TEnum, std::size_t Size>
QString enumText(TEnum value, const std::array<QLatin1String, Size>& texts)
{
    const auto index = static_cast<qint32>(value);
    if (index < 0 || static_cast<std::size_t>(index) >= Size)
        throw std::runtime_error("Unhandled enum value");
    return texts.at(static_cast<std::size_t>(index));
}

// Case-sensitive; a text outside the table is the first value.
template <typename TEnum, std::size_t Size>
TEnum enumFromText(const QString& text, const std::array<QLatin1String, Size>& texts)
{
    for (std::size_t index = 0; index < Size; ++index) {
        if (text == texts.at(index))
            return static_cast<TEnum>(index);
    }
    return static_cast<TEnum>(0);
}

// Writes value only when it returns true, so callers read it only then. Each call builds its own
// validator, which keeps a wrong type under one key from affecting the next.
bool hasType(const QJsonObject& object, const QString& key, QJsonValue::Type type, QJsonValue& value)
{
    ::shared::TJsonValueValidator member = ::shared::TJsonObjectValidator(object).member(key);
    if (!member.isType(type).isValid())
        return false;
    value = member.value();
    return true;
}

} // namespace

TStatusbarStorage::TStatusbarStorage(QObject* parent)
    : ICharacterConfigurationBase(parent)
{
}

TStatusbarStorage::~TStatusbarStorage() = default;

QString TStatusbarStorage::configurationKey() const
{
    return QStringLiteral("statusBarData");
}

QJsonObject TStatusbarStorage::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("position"), enumText(m_Position, positionTexts));
    object.insert(QStringLiteral("style"), enumText(m_Style, styleTexts));
    for (std::size_t index = 0; index < statusbarProgressCount; ++index)
        object.insert(progressKeys.at(index), m_ShowProgress.at(index));
    return object;
}

// The object {"style": "large", "showFishing": 1} sets the style and emits once; the fishing flag
// stays as it was because 1 is not a boolean. Signals go out between the keys, so a slot called
// for the position still sees the old style.
void TStatusbarStorage::fromJson(const QJsonObject& object)
{
    QJsonValue value;
    if (hasType(object, QStringLiteral("position"), QJsonValue::String, value)) {
        m_Position = enumFromText<EStatusbarPosition>(value.toString(), positionTexts);
        emit configurationChangedFromUserInput();
    }
    if (hasType(object, QStringLiteral("style"), QJsonValue::String, value)) {
        m_Style = enumFromText<EStatusbarStyle>(value.toString(), styleTexts);
        emit configurationChangedFromUserInput();
    }
    for (std::size_t index = 0; index < statusbarProgressCount; ++index) {
        if (hasType(object, progressKeys.at(index), QJsonValue::Bool, value)) {
            m_ShowProgress.at(index) = value.toBool();
            emit configurationChangedFromUserInput();
        }
    }
}

void TStatusbarStorage::setPosition(EStatusbarPosition position)
{
    // There is no comparison with the old value: setting the same position again emits again.
    m_Position = position;
    emit configurationChangedFromUserInput();
}

void TStatusbarStorage::setStyle(EStatusbarStyle style)
{
    m_Style = style;
    emit configurationChangedFromUserInput();
}

bool TStatusbarStorage::showsProgress(EStatusbarProgress progress) const
{
    // A value outside 0 to 8 makes at() throw std::out_of_range; a negative one becomes a huge
    // index and throws too.
    return m_ShowProgress.at(static_cast<std::size_t>(progress));
}

void TStatusbarStorage::setShowsProgress(EStatusbarProgress progress, bool shown)
{
    // An invalid progress value throws here, before the signal is emitted.
    m_ShowProgress.at(static_cast<std::size_t>(progress)) = shown;
    emit configurationChangedFromUserInput();
}

} // namespace orvan::game
