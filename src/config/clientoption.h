// The vocabulary of the client options: their identifiers, keys, kinds and
// defaults, the clamps applied when a document is read, and the small
// enumerations stored in int options (renderer, antialiasing, control and
// loot schemes).
#pragma once

#include "config/clientoptionlist.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>

namespace orvan::config {

enum EClientOption : qint32 {
#define ORVAN_CLIENT_OPTION_ENUMERATOR(key, kind, defaultValue) key,
    ORVAN_CLIENT_OPTION_LIST(ORVAN_CLIENT_OPTION_ENUMERATOR)
#undef ORVAN_CLIENT_OPTION_ENUMERATOR
};

enum class EClientOptionKind {
    Bool,
    Int,
    Float,
    String,
    DateTime
};

struct TClientOptionInfo
{
    EClientOption m_Option;
    const char* m_Key;
    EClientOptionKind m_Kind;
    // Bool, int and float defaults; the string default is empty and the
    // date-time default is the null date-time.
    double m_Default;
};

inline constexpr std::size_t clientOptionCount = 0
#define ORVAN_CLIENT_OPTION_COUNT(key, kind, defaultValue) +1
    ORVAN_CLIENT_OPTION_LIST(ORVAN_CLIENT_OPTION_COUNT)
#undef ORVAN_CLIENT_OPTION_COUNT
    ;

// The sound options, which the tutorial's options leave as they are.
inline constexpr EClientOption firstSoundOption = soundAmbienceVolume;
inline constexpr EClientOption lastSoundOption = soundVipEnabled;
bool isSoundOption(EClientOption option);

// Every option in numbering order.
const std::array<TClientOptionInfo, clientOptionCount>& clientOptionTable();
// Throws std::out_of_range for a value outside the table.
const TClientOptionInfo& clientOptionInfo(EClientOption option);
QString clientOptionKey(EClientOption option);
std::optional<EClientOption> clientOptionFromKey(const QString& key);

// The clamps applied after an option has been read from a document (the
// store's setters do not clamp). Options without a clamp pass unchanged.
qint32 clampIntOptionAfterRead(EClientOption option, qint32 value);
float clampFloatOptionAfterRead(EClientOption option, float value);

// Renderer stored in "rendererIndex".
enum class EQtRenderer : qint32 {
    Automatic = 0,
    OpenGL = 1,
    OpenGLEmulator = 2,
    Software = 3,
    AngleV1 = 4,
    AngleCurrent = 5,
};

// The supported-renderers bit mask the platform reported at start-up; the
// application sets it once, before the option pages ask.
void setSupportedRendererMask(quint32 mask);
quint32 supportedRendererMask();
// The renderer in force, chosen once by the application at start-up.
void setActiveRenderer(EQtRenderer renderer);
EQtRenderer activeRenderer();
// Throws std::invalid_argument "illegal value for EQtRenderer" outside 0..5.
bool isRendererSupported(EQtRenderer renderer);
QString rendererDisplayName(EQtRenderer renderer);

// Antialiasing mode stored in "antialiasingMode"; the same numbers as the
// QML enumeration of that name.
enum class EAntialiasingMode : qint32 {
    None = 0,
    Antialiasing = 1,
    Retro = 2,
};
QString antialiasingModeDisplayName(EAntialiasingMode mode);

// "controlSchemeIndex" and "lootSchemeIndex" store a position in these
// lists, not the scheme value itself.
inline constexpr std::array<qint32, 3> controlSchemeList{1, 2, 3};
inline constexpr std::array<qint32, 3> lootSchemeList{0, 1, 2};
inline constexpr qint32 defaultControlScheme = 3; // left smart click
inline constexpr qint32 defaultLootScheme = 0;    // right click
// The translated text of a scheme value; "dummy_unknown" outside the table.
QString controlSchemeText(qint32 scheme);
QString lootSchemeText(qint32 scheme);
// The drop-down lists' texts in table order, translated anew on each call.
QStringList controlSchemeListModel();
QStringList lootSchemeListModel();
// The scheme conversions, each written once: positions and values are
// matched by their translated texts, so two schemes that translate alike
// resolve to the first of them both ways. A value or a position with no list
// entry throws std::logic_error ("bug: ...: end of loop"): the callers pass
// only what the lists gave them, or check a position from outside first.
quint32 FindControlSchemeListModelIndex(qint32 scheme);
quint32 FindLootSchemeListModelIndex(qint32 scheme);
qint32 FindControlSchemeForListModelIndex(quint32 position);
qint32 FindLootSchemeForListModelIndex(quint32 position);
// Whether a position read from a file or written by a page has an entry in
// the list (the conversions above throw for one that has none).
constexpr bool isSchemeListPosition(qint64 position, std::size_t listSize)
{
    return position >= 0 && static_cast<quint64>(position) < listSize;
}

} // namespace orvan::config

Q_DECLARE_METATYPE(orvan::config::EClientOption)
