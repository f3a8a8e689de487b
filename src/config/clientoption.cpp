/*
 * Turns the option list into a lookup table and answers questions about options, renderers and
 * schemes. The table and the enumeration expand the same list, so an option's number is its index
 * in the table; the lookup by key uses a hash built from it. Display texts are found by number and
 * translated on each call, and the scheme conversions compare those texts instead of the numbers.
 * The renderer mask and the active renderer are process-wide values that keep their initial state
 * until they are set.
 */
#include "config/clientoption.h"

#include "config/configlogging.h"

#include <QHash>
#include <QtGlobal>

#include <algorithm>

namespace orvan::config {

namespace {

// Each row of the list becomes one entry, in the enumeration's order. Defaults of all kinds are
// cast to double, so a default of true is held as 1.0.
constexpr std::array<TClientOptionInfo, clientOptionCount> optionTable{{
#define ORVAN_CLIENT_OPTION_ROW(key, kind, defaultValue)                                                               \
    {EClientOption::key, #key, EClientOptionKind::kind, static_cast<double>(defaultValue)},
    ORVAN_CLIENT_OPTION_LIST(ORVAN_CLIENT_OPTION_ROW)
#undef ORVAN_CLIENT_OPTION_ROW
}};

// Zero until setSupportedRendererMask() runs; with it isRendererSupported() grants only Automatic
// and Software.
quint32 g_SupportedRendererMask = 0;
EQtRenderer g_ActiveRenderer = EQtRenderer::Automatic;

// Indexed by the number of EQtRenderer, so the order must follow it: Software is 3 and finds the
// fourth id. The ids are only marked here; qtTrId() translates them on use.
constexpr std::array<const char*, 6> rendererTextIds{
    QT_TRID_NOOP("renderer_auto"),     QT_TRID_NOOP("renderer_opengl"),  QT_TRID_NOOP("renderer_opengl_emulator"),
    QT_TRID_NOOP("renderer_software"), QT_TRID_NOOP("renderer_anglev1"), QT_TRID_NOOP("renderer_anglev2"),
};
constexpr std::array<const char*, 3> antialiasingTextIds{
    QT_TRID_NOOP("antialiasingmode_none"),
    QT_TRID_NOOP("antialiasingmode_antialiasing"),
    QT_TRID_NOOP("antialiasingmode_retro"),
};
constexpr char unknownTextId[] = QT_TRID_NOOP("dummy_unknown");

template <std::size_t N>
QStringList schemeTexts(const std::array<qint32, N>& values, QString (*text)(qint32))
{
    QStringList texts;
    for (const qint32 value : values)
        texts << text(value);
    return texts;
}

// Positions and values are matched by their translated texts, as the
// drop-down lists show them: two schemes that translate alike resolve to the
// first of them both ways.
template <std::size_t N>
std::optional<quint32> positionByText(const std::array<qint32, N>& values, QString (*text)(qint32), qint32 scheme)
{
    const QStringList list = schemeTexts(values, text);
    // indexOf() gives the first match. A scheme outside the list is looked up by the unknown text,
    // which gives nullopt unless an entry shows that text too.
    const int position = list.indexOf(text(scheme));
    if (position < 0)
        return std::nullopt;
    return static_cast<quint32>(position);
}

// The value whose text first equals the list's text at the position.
template <std::size_t N>
std::optional<qint32> valueAtPosition(const std::array<qint32, N>& values, QString (*text)(qint32), qint64 position)
{
    // The position comes in as qint64, so a large quint32 from the callers does not turn negative.
    if (position < 0 || position >= static_cast<qint64>(values.size()))
        return std::nullopt;
    // If schemes 1 and 2 had the same text, position 1 of the control schemes would return value
    // 1, not 2.
    const QString shown = text(values[static_cast<std::size_t>(position)]);
    for (const qint32 value : values) {
        if (text(value) == shown)
            return value;
    }
    return std::nullopt;
}

template <typename T>
T valueOrLogicError(const std::optional<T>& value, const char* error)
{
    if (!value)
        throw std::logic_error(error);
    return *value;
}

} // namespace

bool isSoundOption(EClientOption option)
{
    // Works by number alone: an option placed between the two ends in the list counts as a sound
    // option.
    return option >= firstSoundOption && option <= lastSoundOption;
}

const std::array<TClientOptionInfo, clientOptionCount>& clientOptionTable()
{
    return optionTable;
}

const TClientOptionInfo& clientOptionInfo(EClientOption option)
{
    // The enumeration can hold any qint32, so a number cast to it is checked before it becomes an
    // index.
    if (option < 0 || static_cast<std::size_t>(option) >= clientOptionCount)
        throw std::out_of_range(invalidOptionKeyError);
    return optionTable[static_cast<std::size_t>(option)];
}

QString clientOptionKey(EClientOption option)
{
    return QString::fromLatin1(clientOptionInfo(option).m_Key);
}

std::optional<EClientOption> clientOptionFromKey(const QString& key)
{
    // Filled on the first call and kept; the match is exact, including upper and lower case.
    static const QHash<QString, EClientOption> byKey = [] {
        QHash<QString, EClientOption> hash;
        for (const TClientOptionInfo& info : optionTable)
            hash.insert(QString::fromLatin1(info.m_Key), info.m_Option);
        return hash;
    }();
    const auto it = byKey.constFind(key);
    if (it == byKey.constEnd())
        return std::nullopt;
    return *it;
}

qint32 clampIntOptionAfterRead(EClientOption option, qint32 value)
{
    if (option == frameRateLimit) {
        // Compared as unsigned, so a negative value counts as huge.
        quint32 limit = static_cast<quint32>(value);
        // A stored -1 is 4294967295 here and ends as 200, 0 ends as 10, and 60 stays 60.
        limit = std::min<quint32>(limit, 200);
        limit = std::max<quint32>(limit, 10);
        return static_cast<qint32>(limit);
    }
    return value;
}

float clampFloatOptionAfterRead(EClientOption option, float value)
{
    // Moves the value to the nearer end of the range: with 0.2 to 1.0, a stored 0.05 gives 0.2 and
    // 3.0 gives 1.0.
    auto limit = [value](float low, float high) { return std::max(std::min(value, high), low); };
    switch (option) {
    case lightAmbientLevel:
    case lightLevelSeparatorLevel:
    case lightAttenuationCloudsIndoor:
    case playerHudArcDistance:
        return limit(0.0f, 1.0f);
    case playerHudArcOpacity:
        return limit(0.2f, 1.0f);
    case playerHudArcHeight:
        return limit(0.1f, 1.0f);
    default:
        return value;
    }
}

void setSupportedRendererMask(quint32 mask)
{
    g_SupportedRendererMask = mask;
}

quint32 supportedRendererMask()
{
    return g_SupportedRendererMask;
}

void setActiveRenderer(EQtRenderer renderer)
{
    g_ActiveRenderer = renderer;
}

EQtRenderer activeRenderer()
{
    return g_ActiveRenderer;
}

bool isRendererSupported(EQtRenderer renderer)
{
    // Bits are tested by position: mask 33 has bits 0 and 5 set, so OpenGL and OpenGLEmulator pass
    // and both Angle renderers fail. Either of bits 1 and 2 is enough for both of those.
    const quint32 mask = g_SupportedRendererMask;
    switch (renderer) {
    case EQtRenderer::Automatic:
    case EQtRenderer::Software:
        return true;
    case EQtRenderer::OpenGL:
        return (mask & (1u << 0)) != 0;
    case EQtRenderer::OpenGLEmulator:
        return (mask & (1u << 5)) != 0;
    case EQtRenderer::AngleV1:
    case EQtRenderer::AngleCurrent:
        return (mask & ((1u << 1) | (1u << 2))) != 0;
    }
    // Reached only by a number without an enumerator, for instance one cast from a stored option.
    throw std::invalid_argument("illegal value for EQtRenderer");
}

QString rendererDisplayName(EQtRenderer renderer)
{
    const auto index = static_cast<qint32>(renderer);
    // A number without an id gets the unknown text, not an exception as in isRendererSupported().
    if (index < 0 || index >= static_cast<qint32>(rendererTextIds.size()))
        return qtTrId(unknownTextId);
    return qtTrId(rendererTextIds[static_cast<std::size_t>(index)]);
}

QString antialiasingModeDisplayName(EAntialiasingMode mode)
{
    const auto index = static_cast<qint32>(mode);
    if (index < 0 || index >= static_cast<qint32>(antialiasingTextIds.size()))
        return qtTrId(unknownTextId);
    return qtTrId(antialiasingTextIds[static_cast<std::size_t>(index)]);
}

QString controlSchemeText(qint32 scheme)
{
    switch (scheme) {
    case 1:
        return qtTrId("optionsmenu_controlscheme_classic");
    case 2:
        return qtTrId("optionsmenu_controlscheme_legacy");
    case 3:
        return qtTrId("optionsmenu_controlscheme_leftsmartclick");
    default:
        return qtTrId(unknownTextId);
    }
}

QString lootSchemeText(qint32 scheme)
{
    switch (scheme) {
    case 0:
        return qtTrId("optionsmenu_lootscheme_right");
    case 1:
        return qtTrId("optionsmenu_lootscheme_shift_right");
    case 2:
        return qtTrId("optionsmenu_lootscheme_left");
    default:
        return qtTrId(unknownTextId);
    }
}

QStringList controlSchemeListModel()
{
    return schemeTexts(controlSchemeList, controlSchemeText);
}

QStringList lootSchemeListModel()
{
    return schemeTexts(lootSchemeList, lootSchemeText);
}

quint32 FindControlSchemeListModelIndex(qint32 scheme)
{
    return valueOrLogicError(positionByText(controlSchemeList, controlSchemeText, scheme),
                             "bug: FindControlSchemeListModelIndex: end of loop");
}

quint32 FindLootSchemeListModelIndex(qint32 scheme)
{
    return valueOrLogicError(positionByText(lootSchemeList, lootSchemeText, scheme),
                             "bug: FindLootSchemeListModelIndex: end of loop");
}

qint32 FindControlSchemeForListModelIndex(quint32 position)
{
    return valueOrLogicError(valueAtPosition(controlSchemeList, controlSchemeText, position),
                             "bug: FindControlSchemeForListModelIndex: end of loop");
}

qint32 FindLootSchemeForListModelIndex(quint32 position)
{
    return valueOrLogicError(valueAtPosition(lootSchemeList, lootSchemeText, position),
                             "bug: FindLootSchemeForListModelIndex: end of loop");
}

} // namespace orvan::config
