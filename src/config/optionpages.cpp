/*
 * Moves option values between TClientOptions and the editable fields of the dialog pages, and
 * adapts those fields to what the controls show. Pages with plain switches load and store them
 * through one shared boolRows table and handle other values by hand; loading ends with one changed
 * signal. Setters touch only the page's fields, and most return early on an equal value, so a QML
 * binding that writes back what it read causes no further signal. Choices pass through list
 * positions and translated texts, light levels through whole-number steps, and buttons through
 * their names.
 */
#include "config/optionpages.h"

#include "config/clientoptions.h"
#include "config/configlogging.h"

#include <algorithm>
#include <stdexcept>

namespace orvan::config {

namespace {

// The number is the value kept in the option and the id names its text. QT_TRID_NOOP only marks
// the id for the translation tools; the text is looked up at each use, so this static table stays
// valid after a language change.
const TIndexedValues& colorizeLootStyles()
{
    static const TIndexedValues values{{0, QT_TRID_NOOP("colorizelootstyle_none")},
                                       {1, QT_TRID_NOOP("colorizelootstyle_normal")},
                                       {2, QT_TRID_NOOP("colorizelootstyle_compact")}};
    return values;
}

// The graphics page casts these numbers to and from EAntialiasingMode, so they must match that
// enumeration.
const TIndexedValues& antialiasingModes()
{
    static const TIndexedValues values{{0, QT_TRID_NOOP("antialiasingmode_none")},
                                       {1, QT_TRID_NOOP("antialiasingmode_antialiasing")},
                                       {2, QT_TRID_NOOP("antialiasingmode_retro")}};
    return values;
}

// The numbers are cast to EQtRenderer and must match it. They are not list positions:
// rendererListModel offers a subset in another order. It does not offer renderer_opengl_emulator,
// so a page holding value 2 shows position 0, the automatic choice.
const TIndexedValues& renderers()
{
    static const TIndexedValues values{{0, QT_TRID_NOOP("renderer_auto")},
                                       {1, QT_TRID_NOOP("renderer_opengl")},
                                       {2, QT_TRID_NOOP("renderer_opengl_emulator")},
                                       {3, QT_TRID_NOOP("renderer_software")},
                                       {4, QT_TRID_NOOP("renderer_anglev1")},
                                       {5, QT_TRID_NOOP("renderer_anglev2")}};
    return values;
}

// Depends on activeRenderer() and not on the page's m_Renderer, so picking another entry in the
// dialog does not by itself change the answer.
bool softwareRendererInUse()
{
    return activeRenderer() == EQtRenderer::Software;
}

constexpr quint32 openGlMaskBit = 1;
// Either bit is enough: the tests against this mask list or drop both ANGLE entries together.
constexpr quint32 angleMaskBits = 2 | 4;

// Percentages over float fractions, in single precision and truncated, as
// stored files expect.
uint percentOfFraction(float fraction)
{
    // The cast cuts off the rest, so 0.259 shows as 25. Fractions must not be negative, since
    // converting a negative whole number from float to uint is undefined.
    return static_cast<uint>(fraction * 100.0f);
}

float fractionOfPercent(uint percent)
{
    return static_cast<float>(percent) * 0.01f;
}

uint attenuationStepsOf(float attenuation)
{
    // The steps run against the attenuation: 1.0 is step 0 and each step takes off 0.005, so 0.5
    // is step 100 and 0.0 is step 200. An attenuation above 1.0 would make the quotient negative,
    // which uint cannot hold.
    return static_cast<uint>((1.0f - attenuation) / 0.005f);
}

// Reverses attenuationStepsOf: step 50 gives 1.0 - 0.25 = 0.75. Steps above 200 would give a
// negative attenuation.
float attenuationOfSteps(uint steps)
{
    return 1.0f - static_cast<float>(steps) * 0.005f;
}

} // namespace

// ActionBars.

const std::vector<TBoolOptionRow<TActionBarsQMLOptionsPage>>& TActionBarsQMLOptionsPage::boolRows()
{
    using P = TActionBarsQMLOptionsPage;
    // Each row ties an option to a member of the page. Load and store both walk this table, so a
    // new switch needs one row here and cannot be read without also being written back. The table
    // is built on the first call and shared by later ones.
    static const std::vector<TBoolOptionRow<P>> rows{
        {EClientOption::actionBarShowBottom1, &P::m_ShowBottomActionBar1},
        {EClientOption::actionBarShowBottom2, &P::m_ShowBottomActionBar2},
        {EClientOption::actionBarShowBottom3, &P::m_ShowBottomActionBar3},
        {EClientOption::actionBarsShowBottom, &P::m_ShowBottomActionBars},
        {EClientOption::actionBarShowLeft1, &P::m_ShowLeftActionBar1},
        {EClientOption::actionBarShowLeft2, &P::m_ShowLeftActionBar2},
        {EClientOption::actionBarShowLeft3, &P::m_ShowLeftActionBar3},
        {EClientOption::actionBarsShowLeft, &P::m_ShowLeftActionBars},
        {EClientOption::actionBarShowRight1, &P::m_ShowRightActionBar1},
        {EClientOption::actionBarShowRight2, &P::m_ShowRightActionBar2},
        {EClientOption::actionBarShowRight3, &P::m_ShowRightActionBar3},
        {EClientOption::actionBarsShowRight, &P::m_ShowRightActionBars},
        {EClientOption::actionBarBottomLocked, &P::m_BottomLocked},
        {EClientOption::actionBarLeftLocked, &P::m_LeftLocked},
        {EClientOption::actionBarRightLocked, &P::m_RightLocked},
        {EClientOption::actionButtonShowHotkey, &P::m_ShowHotkey},
        {EClientOption::actionButtonShowAmount, &P::m_ShowAmount},
        {EClientOption::actionButtonShowSpellParameters, &P::m_ShowSpellParameters},
        {EClientOption::actionButtonShowGraphicalCooldown, &P::m_ShowCooldown},
        {EClientOption::actionButtonShowCooldownNumbers, &P::m_ShowCooldownNumber},
        {EClientOption::actionButtonAllowTooltip, &P::m_AllowTooltip},
    };
    return rows;
}

void TActionBarsQMLOptionsPage::loadFromClientOptions(TClientOptions& options)
{
    // Clear marks are not options. A load starts with none set, so marks left from an earlier use
    // of the page are not carried over.
    m_ClearMarks.fill(false);
    loadBoolOptionRows(*this, options, boolRows());
    emit changed();
}

// Writes only the switches of the table. Clear marks are not part of the options; a caller has to
// fetch them through barsMarkedForClearing.
void TActionBarsQMLOptionsPage::storeToClientOptions(TClientOptions& options)
{
    storeBoolOptionRows(*this, options, boolRows());
}

std::vector<EClientOption> TActionBarsQMLOptionsPage::barsMarkedForClearing() const
{
    std::vector<EClientOption> bars;
    // m_ClearMarks and barShowOptions run in parallel: a mark stands for the bar whose option has
    // the same index. With marks 0 and 2 set, the result holds entries 0 and 2 in that order; with
    // none set it is empty.
    for (std::size_t mark = 0; mark < m_ClearMarks.size(); ++mark) {
        if (m_ClearMarks[mark])
            bars.push_back(barShowOptions[mark]);
    }
    return bars;
}

void TActionBarsQMLOptionsPage::resetClearMarks()
{
    m_ClearMarks.fill(false);
    emit changed();
}

void TActionBarsQMLOptionsPage::toggleClearMark(std::size_t mark)
{
    // The mark indexes the array directly, so callers must keep it below m_ClearMarks.size(). A
    // toggle always changes the value, so there is no early return for an equal one.
    m_ClearMarks[mark] = !m_ClearMarks[mark];
    emit changed();
}

// Console.

const std::vector<TBoolOptionRow<TConsoleQMLOptionsPage>>& TConsoleQMLOptionsPage::boolRows()
{
    using P = TConsoleQMLOptionsPage;
    // Option and member names do not mirror each other everywhere: consoleShowStatusMessagesOwn
    // fills m_ShowStatusMessages, while the messages of others have their own row.
    static const std::vector<TBoolOptionRow<P>> rows{
        {EClientOption::consoleShowInfoMessages, &P::m_ShowInfoMessages},
        {EClientOption::consoleShowEventMessages, &P::m_ShowEventMessages},
        {EClientOption::consoleShowStatusMessagesOwn, &P::m_ShowStatusMessages},
        {EClientOption::consoleShowStatusMessagesOfOthers, &P::m_ShowStatusMessagesOfOthers},
        {EClientOption::consoleShowTimestamps, &P::m_ShowTimestamps},
        {EClientOption::consoleShowTimestampsSeconds, &P::m_ShowTimestampsSeconds},
        {EClientOption::consoleShowLevels, &P::m_ShowLevels},
        {EClientOption::openNewPrivateMessagesInNewTab, &P::m_OpenNewPrivateMessagesInNewTab},
    };
    return rows;
}

void TConsoleQMLOptionsPage::loadFromClientOptions(TClientOptions& options)
{
    loadBoolOptionRows(*this, options, boolRows());
    emit changed();
}

void TConsoleQMLOptionsPage::storeToClientOptions(TClientOptions& options)
{
    storeBoolOptionRows(*this, options, boolRows());
}

// Interface.

const std::vector<TBoolOptionRow<TInterfaceQMLOptionsPage>>& TInterfaceQMLOptionsPage::boolRows()
{
    using P = TInterfaceQMLOptionsPage;
    // m_ColorizeLootStyle has no row because it is not a bool; load and store copy it beside this
    // table.
    static const std::vector<TBoolOptionRow<P>> rows{
        {EClientOption::mouseHighlightTarget, &P::m_HighlightMouseTarget},
        {EClientOption::mouseSystemCursor, &P::m_SystemCursor},
        {EClientOption::mouseAnimatedCursor, &P::m_AnimatedMouseCursor},
        {EClientOption::mouseBigCursor, &P::m_BigMouseCursor},
        {EClientOption::cooldownBarEnabled, &P::m_ShowCooldownBar},
        {EClientOption::linkCopyWarningEnabled, &P::m_ShowLinkCopyWarning},
        {EClientOption::showExpireInInventory, &P::m_ShowExpireInInventory},
        {EClientOption::showExpireInContainers, &P::m_ShowExpireInContainers},
        {EClientOption::showExpireWhenUnused, &P::m_ShowExpireWhenUnused},
    };
    return rows;
}

void TInterfaceQMLOptionsPage::loadFromClientOptions(TClientOptions& options)
{
    loadBoolOptionRows(*this, options, boolRows());
    // Has to be set before changed is emitted, since bindings reread the properties on that signal
    // and would otherwise pick up the old style.
    m_ColorizeLootStyle = options.getColorizeLootStyle();
    emit changed();
}

void TInterfaceQMLOptionsPage::storeToClientOptions(TClientOptions& options)
{
    storeBoolOptionRows(*this, options, boolRows());
    options.setColorizeLootStyle(m_ColorizeLootStyle);
}

uint TInterfaceQMLOptionsPage::colorizeLootStyleIndex() const
{
    // Builds the list from the same table it then searches, so style 2 gives position 2. A style
    // missing from the table gives position 0.
    return listIndexOfValue(colorizeLootStyles(), colorizeLootStyleListModel(), m_ColorizeLootStyle);
}

void TInterfaceQMLOptionsPage::setColorizeLootStyleIndex(uint index)
{
    // A position past the end is not ignored: it yields value 0 and so selects the none style.
    const qint32 style = valueAtListIndex(colorizeLootStyles(), colorizeLootStyleListModel(), index);
    if (style == m_ColorizeLootStyle)
        return;
    m_ColorizeLootStyle = style;
    emit changed();
}

QStringList TInterfaceQMLOptionsPage::colorizeLootStyleListModel() const
{
    return translatedValueTexts(colorizeLootStyles());
}

// GameWindow.

const std::vector<TBoolOptionRow<TGameWindowQMLOptionsPage>>& TGameWindowQMLOptionsPage::boolRows()
{
    using P = TGameWindowQMLOptionsPage;
    // m_ShowTargetFrame and m_ShowTargetHighlight are two separate options here, though
    // setShowTargetFrameHighlight changes them as a pair.
    static const std::vector<TBoolOptionRow<P>> rows{
        {EClientOption::gameWindowShowTextualEffects, &P::m_ShowTextualEffects},
        {EClientOption::gameWindowShowMessages, &P::m_ShowMessages},
        {EClientOption::gameWindowShowPrivateMessages, &P::m_ShowPrivateMessages},
        {EClientOption::gameWindowShowBoostedCreatureMessages, &P::m_ShowBoostedCreatureMessages},
        {EClientOption::gameWindowShowOfflineTrainingMessages, &P::m_ShowOfflineTrainingMessages},
        {EClientOption::gameWindowShowStoreMessages, &P::m_ShowStoreMessages},
        {EClientOption::gameWindowShowPotionMessages, &P::m_ShowPotionMessages},
        {EClientOption::gameWindowShowHotkeyUsageMessages, &P::m_ShowHotkeyUsageMessages},
        {EClientOption::gameWindowShowLootMessages, &P::m_ShowLootMessages},
        {EClientOption::gameWindowShowLootHighlighting, &P::m_ShowLootHighlighting},
        {EClientOption::gameWindowShowOwnSpells, &P::m_ShowOwnSpells},
        {EClientOption::gameWindowShowOthersSpells, &P::m_ShowOthersSpells},
        {EClientOption::combatShowFrames, &P::m_ShowFrames},
        {EClientOption::combatShowPvpFrames, &P::m_ShowFramesPvp},
        {EClientOption::gameWindowShowTragetFrame, &P::m_ShowTargetFrame},
        {EClientOption::gameWindowShowTargetHighlight, &P::m_ShowTargetHighlight},
    };
    return rows;
}

void TGameWindowQMLOptionsPage::loadFromClientOptions(TClientOptions& options)
{
    loadBoolOptionRows(*this, options, boolRows());
    emit changed();
}

void TGameWindowQMLOptionsPage::storeToClientOptions(TClientOptions& options)
{
    storeBoolOptionRows(*this, options, boolRows());
}

void TGameWindowQMLOptionsPage::setShowTargetFrameHighlight(bool ShowFrame, bool ShowHighlight)
{
    // The two flags form one choice. Both are written before the single signal, so going from
    // frame only to highlight only never shows listeners a state with both or neither. The call
    // returns silently only if both flags already match.
    if (m_ShowTargetFrame == ShowFrame && m_ShowTargetHighlight == ShowHighlight)
        return;
    m_ShowTargetFrame = ShowFrame;
    m_ShowTargetHighlight = ShowHighlight;
    emit changed();
}

// HUD.

const std::vector<TBoolOptionRow<THudQMLOptionsPage>>& THudQMLOptionsPage::boolRows()
{
    using P = THudQMLOptionsPage;
    // The arc's opacity, distance, height and width are numbers and have no row; load and store
    // copy them by hand, so a change to one of them must be made in both methods.
    static const std::vector<TBoolOptionRow<P>> rows{
        {EClientOption::playerHudEnabled, &P::m_PlayerHudEnabled},
        {EClientOption::playerHudShowBars, &P::m_PlayerHudShowBars},
        {EClientOption::playerHudShowArcs, &P::m_PlayerHudShowArcs},
        {EClientOption::playerShowName, &P::m_PlayerShowName},
        {EClientOption::playerShowHealth, &P::m_PlayerShowHealth},
        {EClientOption::playerShowMana, &P::m_PlayerShowMana},
        {EClientOption::playerShowMarks, &P::m_PlayerShowMarks},
        {EClientOption::creatureHudEnabled, &P::m_CreatureHudEnabled},
        {EClientOption::creatureShowName, &P::m_CreatureShowName},
        {EClientOption::creatureShowHealth, &P::m_CreatureShowHealth},
        {EClientOption::creatureShowMarks, &P::m_CreatureShowMarks},
        {EClientOption::creatueShowNpcIcon, &P::m_CreatureNpcShowIcon},
        {EClientOption::statusBarEnabled, &P::m_StatusBarEnabled},
        {EClientOption::statusPanelEnabled, &P::m_StatusPanelEnabled},
    };
    return rows;
}

void THudQMLOptionsPage::loadFromClientOptions(TClientOptions& options)
{
    loadBoolOptionRows(*this, options, boolRows());
    m_PlayerHudArcOpacity = options.getFloatOption(EClientOption::playerHudArcOpacity);
    m_PlayerHudArcDistance = options.getFloatOption(EClientOption::playerHudArcDistance);
    m_PlayerHudArcHeight = options.getFloatOption(EClientOption::playerHudArcHeight);
    // The option is a signed int. A stored -1 would become 4294967295 here, and the cast back to
    // qint32 on storing turns it into -1 again.
    m_PlayerHudArcWidth = unsignedIntOption(options, EClientOption::playerHudArcWidth);
    emit changed();
}

void THudQMLOptionsPage::storeToClientOptions(TClientOptions& options)
{
    storeBoolOptionRows(*this, options, boolRows());
    // The page's fields are cast to float for the options, so a value is stored with single
    // precision at most.
    options.setFloatOption(EClientOption::playerHudArcOpacity, static_cast<float>(m_PlayerHudArcOpacity));
    options.setFloatOption(EClientOption::playerHudArcDistance, static_cast<float>(m_PlayerHudArcDistance));
    options.setFloatOption(EClientOption::playerHudArcHeight, static_cast<float>(m_PlayerHudArcHeight));
    options.setIntOption(EClientOption::playerHudArcWidth, static_cast<qint32>(m_PlayerHudArcWidth));
}

// Misc.

const std::vector<TBoolOptionRow<TMiscQMLOptionsPage>>& TMiscQMLOptionsPage::boolRows()
{
    using P = TMiscQMLOptionsPage;
    // These rows cover all that the page loads and stores. The option sessionRemainLoggedIn is
    // held as m_StayLoggedInByDefault.
    static const std::vector<TBoolOptionRow<P>> rows{
        {EClientOption::storeAskBeforeBuyingProducts, &P::m_AskBeforeBuyingStoreProducts},
        {EClientOption::stashAskBeforeStowContainerContent, &P::m_AskBeforeStowContainerContent},
        {EClientOption::sessionRemainLoggedIn, &P::m_StayLoggedInByDefault},
        {EClientOption::connectionStabilityOptimizationEnabled, &P::m_OptimizeConnectionStability},
        {EClientOption::quickLogin, &P::m_QuickLogin},
    };
    return rows;
}

void TMiscQMLOptionsPage::loadFromClientOptions(TClientOptions& options)
{
    loadBoolOptionRows(*this, options, boolRows());
    emit changed();
}

void TMiscQMLOptionsPage::storeToClientOptions(TClientOptions& options)
{
    storeBoolOptionRows(*this, options, boolRows());
}

// Gameplay.

const std::vector<TBoolOptionRow<TGameplayQMLOptionsPage>>& TGameplayQMLOptionsPage::boolRows()
{
    using P = TGameplayQMLOptionsPage;
    // m_AutoChaseEnabled has the same sense as its option; the inversion for the control happens
    // only in setAutoChaseOff.
    static const std::vector<TBoolOptionRow<P>> rows{
        {EClientOption::inspectPlayerAllowAllEnabled, &P::m_AllowAllToInspectPlayer},
        {EClientOption::autoChaseEnabled, &P::m_AutoChaseEnabled},
        {EClientOption::quickLootAllCorpsesOnCoordinateEnabled, &P::m_QuickLootAllCorpsesOnCoordinate},
    };
    return rows;
}

void TGameplayQMLOptionsPage::loadFromClientOptions(TClientOptions& options)
{
    loadBoolOptionRows(*this, options, boolRows());
    emit changed();
}

void TGameplayQMLOptionsPage::storeToClientOptions(TClientOptions& options)
{
    storeBoolOptionRows(*this, options, boolRows());
}

void TGameplayQMLOptionsPage::setAutoChaseOff(bool off)
{
    // The argument states the opposite of the field. With chasing enabled, off = true compares
    // true with false, goes on and stores false; repeating the call compares false with false and
    // returns without a signal.
    if (m_AutoChaseEnabled == !off)
        return;
    m_AutoChaseEnabled = !off;
    emit changed();
}

// Graphics.

const std::vector<TBoolOptionRow<TGraphicsQMLOptionsPage>>& TGraphicsQMLOptionsPage::boolRows()
{
    using P = TGraphicsQMLOptionsPage;
    // The members hold the options unaltered: m_VSync without the software renderer check of
    // vSync(), and m_FrameRateLimitEnabled in the opposite sense to what setNoFpsLimitEnabled
    // takes.
    static const std::vector<TBoolOptionRow<P>> rows{
        {EClientOption::gameWindowScaleOnlyByEvenMultiples, &P::m_ScaleOnlyByEvenMultiples},
        {EClientOption::vSyncEnabled, &P::m_VSync},
        {EClientOption::frameRateLimitEnabled, &P::m_FrameRateLimitEnabled},
    };
    return rows;
}

void TGraphicsQMLOptionsPage::loadFromClientOptions(TClientOptions& options)
{
    loadBoolOptionRows(*this, options, boolRows());
    m_BorderlessWindow = options.getClientWindowOptions().isBorderless;
    m_AntialiasingMode = static_cast<qint32>(options.getAntialiasingMode());
    m_FpsLimit = unsignedIntOption(options, EClientOption::frameRateLimit);
    m_Renderer = options.getRenderer();
    emit changed();
}

void TGraphicsQMLOptionsPage::storeToClientOptions(TClientOptions& options)
{
    storeBoolOptionRows(*this, options, boolRows());
    // The current window options are fetched and only isBorderless is replaced, so the other
    // members keep what the options hold at this moment. Storing a newly made TClientWindowOptions
    // would overwrite them.
    TClientWindowOptions windowOptions = options.getClientWindowOptions();
    windowOptions.isBorderless = m_BorderlessWindow;
    options.setClientWindowOptions(windowOptions);
    // The field is a plain qint32. Positions are turned into values of the antialiasingModes
    // table, but setAntialiasingMode takes a number unchecked, so its callers must pass a value
    // that the enumeration knows.
    options.setAntialiasingMode(static_cast<EAntialiasingMode>(m_AntialiasingMode));
    options.setIntOption(EClientOption::frameRateLimit, static_cast<qint32>(m_FpsLimit));
    options.setRenderer(m_Renderer);
}

uint TGraphicsQMLOptionsPage::antialiasingModeIndex() const
{
    return listIndexOfValue(antialiasingModes(), antialiasingModeListModel(), m_AntialiasingMode);
}

void TGraphicsQMLOptionsPage::setAntialiasingModeIndex(uint index)
{
    // A position outside the list becomes value 0, the none entry. The comparison and the signal
    // are left to setAntialiasingMode.
    setAntialiasingMode(valueAtListIndex(antialiasingModes(), antialiasingModeListModel(), index));
}

void TGraphicsQMLOptionsPage::setAntialiasingMode(qint32 mode)
{
    if (mode == m_AntialiasingMode)
        return;
    m_AntialiasingMode = mode;
    emit changed();
}

void TGraphicsQMLOptionsPage::setBorderlessWindow(bool borderless)
{
    if (borderless == m_BorderlessWindow)
        return;
    m_BorderlessWindow = borderless;
    emit changed();
}

QStringList TGraphicsQMLOptionsPage::antialiasingModeListModel() const
{
    return translatedValueTexts(antialiasingModes());
}

bool TGraphicsQMLOptionsPage::vSync() const
{
    // Reports off while the software renderer runs but leaves m_VSync alone. Storing writes the
    // field and not this result, so pressing OK under that renderer does not lose the setting.
    return !softwareRendererInUse() && m_VSync;
}

void TGraphicsQMLOptionsPage::setVSync(bool enabled)
{
    // Under the software renderer the getter says off whatever the field holds, so writes are
    // refused; otherwise a control writing back that false would replace the kept setting.
    if (softwareRendererInUse() || enabled == m_VSync)
        return;
    m_VSync = enabled;
    emit changed();
}

void TGraphicsQMLOptionsPage::setNoFpsLimitEnabled(bool enabled)
{
    // Inverted like setAutoChaseOff: with the limit on, enabled = true compares true with false
    // and switches the limit off. m_FpsLimit keeps its number, so the limit returns unchanged when
    // it is switched on again.
    if (m_FrameRateLimitEnabled == !enabled)
        return;
    m_FrameRateLimitEnabled = !enabled;
    emit changed();
}

uint TGraphicsQMLOptionsPage::rendererIndex() const
{
    // The position depends on which renderers are supported. With only the OpenGL bit set the list
    // is auto, OpenGL, software, so software, value 3, sits at position 2. A renderer that is not
    // offered shows as position 0 while the field keeps it.
    return listIndexOfValue(renderers(), rendererListModel(), static_cast<qint32>(m_Renderer));
}

void TGraphicsQMLOptionsPage::setRendererIndex(uint index)
{
    // Goes from position to text to value, since positions shift with the supported renderers:
    // with only an ANGLE bit set, position 1 is renderer_anglev2 and yields value 5. A position
    // past the end yields 0, the automatic choice.
    const auto renderer = static_cast<EQtRenderer>(valueAtListIndex(renderers(), rendererListModel(), index));
    if (renderer == m_Renderer)
        return;
    m_Renderer = renderer;
    emit changed();
}

QStringList TGraphicsQMLOptionsPage::rendererListModel() const
{
    const quint32 mask = supportedRendererMask();
    // The automatic choice must stay first, because listIndexOfValue falls back to position 0 for
    // a renderer that is not in the list. It and the software renderer are offered whatever the
    // mask says.
    QStringList list{qtTrId("renderer_auto")};
    if ((mask & openGlMaskBit) != 0)
        list.append(qtTrId("renderer_opengl"));
    if ((mask & angleMaskBits) != 0) {
        list.append(qtTrId("renderer_anglev2"));
        list.append(qtTrId("renderer_anglev1"));
    }
    list.append(qtTrId("renderer_software"));
    return list;
}

QString TGraphicsQMLOptionsPage::tooltipTextDisabledRenderers() const
{
    QString text;
    const EQtRenderer inUse = activeRenderer();
    // Compares the choice on the page, stored or not, with the renderer in use. With the automatic
    // entry chosen and OpenGL running, the sentence names OpenGL; if both are equal it is left
    // out.
    if (m_Renderer != inUse)
        text =
            qtTrId("optionsmenu_engine_tooltip_auto").arg(translatedValueText(renderers(), static_cast<qint32>(inUse)));
    if (!text.isEmpty())
        text += QStringLiteral("\n\n");
    text += qtTrId("optionsmenu_engine_tooltip_help");

    // The tests of rendererListModel, inverted: the OpenGL and ANGLE entries are either offered in
    // the list or named here as disabled. A change to one of the two methods has to be made in the
    // other.
    const quint32 mask = supportedRendererMask();
    QString unavailable;
    if ((mask & openGlMaskBit) == 0)
        unavailable += QStringLiteral("\n") + qtTrId("renderer_opengl");
    if ((mask & angleMaskBits) == 0) {
        unavailable += QStringLiteral("\n") + qtTrId("renderer_anglev2");
        unavailable += QStringLiteral("\n") + qtTrId("renderer_anglev1");
    }
    if (!unavailable.isEmpty()) {
        if (!text.isEmpty())
            text += QStringLiteral("\n\n");
        // Each name brings its own leading line break, so the extra break after the heading leaves
        // one blank line before the first name.
        text += qtTrId("optionsmenu_engine_tooltip_disabled") + QStringLiteral("\n") + unavailable;
    }
    return text;
}

bool TGraphicsQMLOptionsPage::rendererLimitationsActive() const
{
    // The same test that makes vSync() report off and setVSync() ignore writes, so QML can tell
    // when those limits apply.
    return softwareRendererInUse();
}

// Effects.

const std::vector<TBoolOptionRow<TEffectsQMLOptionsPage>>& TEffectsQMLOptionsPage::boolRows()
{
    using P = TEffectsQMLOptionsPage;
    // The only switch of the page; the three light values are floats and are copied separately in
    // load and store.
    static const std::vector<TBoolOptionRow<P>> rows{{EClientOption::lightEffectsEnabled, &P::m_LightEffects}};
    return rows;
}

void TEffectsQMLOptionsPage::loadFromClientOptions(TClientOptions& options)
{
    loadBoolOptionRows(*this, options, boolRows());
    // The fields keep the options' own fractions and not the whole steps the controls show, so
    // loading and storing without an edit does not round them.
    m_AmbientLightLevel = options.getFloatOption(EClientOption::lightAmbientLevel);
    m_LevelSeparatorLevel = options.getFloatOption(EClientOption::lightLevelSeparatorLevel);
    m_LightAttenuationCloudsIndoor = options.getFloatOption(EClientOption::lightAttenuationCloudsIndoor);
    emit changed();
}

void TEffectsQMLOptionsPage::storeToClientOptions(TClientOptions& options)
{
    storeBoolOptionRows(*this, options, boolRows());
    options.setFloatOption(EClientOption::lightAmbientLevel, m_AmbientLightLevel);
    options.setFloatOption(EClientOption::lightLevelSeparatorLevel, m_LevelSeparatorLevel);
    options.setFloatOption(EClientOption::lightAttenuationCloudsIndoor, m_LightAttenuationCloudsIndoor);
}

bool TEffectsQMLOptionsPage::lightEffects() const
{
    // Follows the rule of vSync(): off under the software renderer, while the field keeps the
    // setting for storing.
    return !softwareRendererInUse() && m_LightEffects;
}

void TEffectsQMLOptionsPage::setLightEffects(bool enabled)
{
    // Refuses writes under the software renderer for the reason given in setVSync: the off state
    // shown there is not the player's setting.
    if (softwareRendererInUse() || enabled == m_LightEffects)
        return;
    m_LightEffects = enabled;
    emit changed();
}

uint TEffectsQMLOptionsPage::ambientLightLevel() const
{
    return percentOfFraction(m_AmbientLightLevel);
}

void TEffectsQMLOptionsPage::setAmbientLightLevel(uint level)
{
    // Compares whole percents and not fractions. A stored 0.259 is shown as 25, and a control
    // writing 25 back returns here and leaves 0.259 untouched; only a different level, such as 30,
    // replaces it, with about 0.3.
    if (level == ambientLightLevel())
        return;
    m_AmbientLightLevel = fractionOfPercent(level);
    emit changed();
}

uint TEffectsQMLOptionsPage::levelSeparatorLevel() const
{
    return percentOfFraction(m_LevelSeparatorLevel);
}

void TEffectsQMLOptionsPage::setLevelSeparatorLevel(uint level)
{
    // Uses the whole-percent comparison of setAmbientLightLevel, so a finer stored fraction
    // survives here too. The level is not clamped; its range has to come from the control.
    if (level == levelSeparatorLevel())
        return;
    m_LevelSeparatorLevel = fractionOfPercent(level);
    emit changed();
}

uint TEffectsQMLOptionsPage::lightAttenuationCloudsIndoor() const
{
    return attenuationStepsOf(m_LightAttenuationCloudsIndoor);
}

void TEffectsQMLOptionsPage::setLightAttenuationCloudsIndoor(uint level)
{
    // Compares whole steps, so an attenuation lying between two steps is kept until the level
    // really changes. A higher level means a lower attenuation: level 40 stores about 1.0 - 0.2 =
    // 0.8.
    if (level == lightAttenuationCloudsIndoor())
        return;
    m_LightAttenuationCloudsIndoor = attenuationOfSteps(level);
    emit changed();
}

bool TEffectsQMLOptionsPage::rendererLimitationsActive() const
{
    return softwareRendererInUse();
}

// Controls.

const std::vector<TBoolOptionRow<TControlsQMLOptionsPage>>& TControlsQMLOptionsPage::boolRows()
{
    using P = TControlsQMLOptionsPage;
    // The delay and the two schemes are numbers and are handled outside the table. m_DragMovesAll
    // has the sense of its option, the opposite of what setCtrlToDragStacks takes.
    static const std::vector<TBoolOptionRow<P>> rows{
        {EClientOption::keyboardDelayUseDefault, &P::m_UseDefaultKeyboardDelay},
        {EClientOption::rotateWithAlt, &P::m_RotateWithAlt},
        {EClientOption::rotateWithCtrl, &P::m_RotateWithCtrl},
        {EClientOption::rotateWithShift, &P::m_RotateWithShift},
        {EClientOption::dragAndDropDefaultActionIsMoveAll, &P::m_DragMovesAll},
    };
    return rows;
}

void TControlsQMLOptionsPage::loadFromClientOptions(TClientOptions& options)
{
    loadBoolOptionRows(*this, options, boolRows());
    m_KeyboardDelayMillis = unsignedIntOption(options, EClientOption::keyboardDelayMs);
    m_ControlScheme = options.getControlScheme();
    m_LootScheme = options.getLootScheme();
    emit changed();
}

void TControlsQMLOptionsPage::storeToClientOptions(TClientOptions& options)
{
    storeBoolOptionRows(*this, options, boolRows());
    options.setIntOption(EClientOption::keyboardDelayMs, static_cast<qint32>(m_KeyboardDelayMillis));
    options.setControlScheme(m_ControlScheme);
    options.setLootScheme(m_LootScheme);
}

QStringList TControlsQMLOptionsPage::controlSchemeListModel() const
{
    // The namespace qualification is needed: inside the class the bare name finds this method
    // first, and the call would recurse without end.
    return config::controlSchemeListModel();
}

QStringList TControlsQMLOptionsPage::lootSchemeListModel() const
{
    // Qualified for the same reason as in controlSchemeListModel above.
    return config::lootSchemeListModel();
}

uint TControlsQMLOptionsPage::controlSchemeIndex() const
{
    // The field holds only schemes the conversions or the options gave.
    return FindControlSchemeListModelIndex(m_ControlScheme);
}

void TControlsQMLOptionsPage::setControlSchemeIndex(uint index)
{
    // Tested before the conversion, so that gets only positions within the list. Unlike the
    // setters built on valueAtListIndex, a position outside the list changes nothing here instead
    // of selecting value 0.
    if (!isSchemeListPosition(index, controlSchemeList.size())) {
        qCWarning(lcOptionPages) << "Controls page: control scheme position" << index << "is outside the list, ignored";
        return;
    }
    setControlScheme(FindControlSchemeForListModelIndex(index));
}

void TControlsQMLOptionsPage::setControlScheme(qint32 scheme)
{
    // The scheme number is not checked at this point, while controlSchemeIndex counts on a known
    // one, so a direct caller must pass a scheme from the list.
    if (scheme == m_ControlScheme)
        return;
    m_ControlScheme = scheme;
    emit changed();
}

uint TControlsQMLOptionsPage::lootSchemeIndex() const
{
    return FindLootSchemeListModelIndex(m_LootScheme);
}

void TControlsQMLOptionsPage::setLootSchemeIndex(uint index)
{
    // Measured against lootSchemeList, whose length need not equal that of controlSchemeList; a
    // position outside it leaves m_LootScheme as it is.
    if (!isSchemeListPosition(index, lootSchemeList.size())) {
        qCWarning(lcOptionPages) << "Controls page: loot scheme position" << index << "is outside the list, ignored";
        return;
    }
    setLootScheme(FindLootSchemeForListModelIndex(index));
}

void TControlsQMLOptionsPage::setLootScheme(qint32 scheme)
{
    if (scheme == m_LootScheme)
        return;
    m_LootScheme = scheme;
    emit changed();
}

void TControlsQMLOptionsPage::setCtrlToDragStacks(bool ctrl)
{
    // Ctrl for dragging stacks means that a plain drag moves all is off: ctrl = true stores
    // m_DragMovesAll = false, and repeating it returns without a signal.
    if (m_DragMovesAll == !ctrl)
        return;
    m_DragMovesAll = !ctrl;
    emit changed();
}

// Screenshots.

const std::vector<TBoolOptionRow<TScreenshotsQMLOptionsPage>>& TScreenshotsQMLOptionsPage::boolRows()
{
    using P = TScreenshotsQMLOptionsPage;
    // m_AutoScreenshotsEnabled is loaded and stored like the flags of the single events. It
    // neither masks nor changes them here, so their settings survive while it is off.
    static const std::vector<TBoolOptionRow<P>> rows{
        {EClientOption::screnshotsOnlyGameWindow, &P::m_OnlyGameWindow},
        {EClientOption::screenshotsUseBacklog, &P::m_UseBacklog},
        {EClientOption::screenshotsAutoScreenshotsEnabled, &P::m_AutoScreenshotsEnabled},
        {EClientOption::screenshotsAchievementEnabled, &P::m_AchievementEnabled},
        {EClientOption::screenshotsBestiaryFullEnabled, &P::m_BestiaryFullEnabled},
        {EClientOption::screenshotsBestiaryPartlyEnabled, &P::m_BestiaryPartlyEnabled},
        {EClientOption::screenshotsBossKillEnabled, &P::m_BossKillEnabled},
        {EClientOption::screenshotsDeathPvEEnabled, &P::m_DeathPvEEnabled},
        {EClientOption::screenshotsDeathPvPEnabled, &P::m_DeathPvPEnabled},
        {EClientOption::screenshotsLevelUpEnabled, &P::m_LevelUpEnabled},
        {EClientOption::screenshotsLowHitPointsEnabled, &P::m_LowHitPointsEnabled},
        {EClientOption::screenshotsNewMaxDamageEnabled, &P::m_NewMaxDamageEnabled},
        {EClientOption::screenshotsNewMaxHealingEnabled, &P::m_NewMaxHealingEnabled},
        {EClientOption::screenshotsPlayerKillAssistEnabled, &P::m_PlayerKillAssistEnabled},
        {EClientOption::screenshotsPlayerKillFullEnabled, &P::m_PlayerKillFullEnabled},
        {EClientOption::screenshotsPvPAttackEnabled, &P::m_PvPAttackEnabled},
        {EClientOption::screenshotsRewardChestEnabled, &P::m_RewardChestEnabled},
        {EClientOption::screenshotsSkillUpEnabled, &P::m_SkillUpEnabled},
        {EClientOption::screenshotsGiftOfLifeEnabled, &P::m_GiftOfLifeEnabled},
        {EClientOption::screenshotsTrackedLootEnabled, &P::m_TrackedLootEnabled},
    };
    return rows;
}

void TScreenshotsQMLOptionsPage::loadFromClientOptions(TClientOptions& options)
{
    loadBoolOptionRows(*this, options, boolRows());
    emit changed();
}

void TScreenshotsQMLOptionsPage::storeToClientOptions(TClientOptions& options)
{
    storeBoolOptionRows(*this, options, boolRows());
}

// ButtonBar.

namespace {

// A button's number is its index in this array, from 0 for skills to 23 for highscores. The
// options keep these numbers, so inserting an entry in the middle or reordering would change which
// button a stored number means. An entry missing at the end would be a null pointer.
constexpr const char* buttonTextIds[TButtonBarQMLOptionsPage::buttonCount] = {
    QT_TRID_NOOP("optionsmenu_buttonbar_button_skills"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_battle"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_party"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_vip"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_spells"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_skill_wheel_dialog"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_quests"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_questtracker"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_unjustified"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_prey"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_preywidget"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_dailyreward"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_analytics"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_compendium"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_cyclopedia"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_bosstiary_dialog"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_bossslots_dialog"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_bosstiarytracker"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_bestiarytracker"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_imbuement_tracker_widget"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_exaltation_forge_dialog"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_social"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_lenshelp"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_highscores"),
};

// One number out of range makes buttonName throw, so the caller gets either all names in the order
// of the numbers or none.
QStringList buttonNames(const std::vector<qint32>& buttons)
{
    QStringList names;
    for (const qint32 button : buttons)
        names.append(TButtonBarQMLOptionsPage::buttonName(button));
    return names;
}

void removeAll(std::vector<qint32>& buttons, qint32 button)
{
    // std::remove moves the kept elements forward and returns their new end, and erase cuts off
    // what follows. The kept elements stay in order, so a sorted m_Disabled remains sorted.
    buttons.erase(std::remove(buttons.begin(), buttons.end(), button), buttons.end());
}

} // namespace

QString TButtonBarQMLOptionsPage::buttonName(qint32 button)
{
    // Guards the array access below, because the numbers come from the options and normalise does
    // not filter out unknown ones.
    if (button < 0 || button >= buttonCount)
        throw std::invalid_argument("Invalid button type");
    return qtTrId(buttonTextIds[button]);
}

qint32 TButtonBarQMLOptionsPage::buttonForName(const QString& name)
{
    // Compares translated texts, so the name must have been made by buttonName in the language now
    // in use. If two buttons shared a text, the lower number would win.
    for (qint32 button = 0; button < buttonCount; ++button) {
        if (qtTrId(buttonTextIds[button]) == name)
            return button;
    }
    throw std::invalid_argument("Invalid button type");
}

void TButtonBarQMLOptionsPage::loadFromClientOptions(TClientOptions& options)
{
    const TControlButtonsOptions& buttons = options.getControlButtonsOptions();
    m_Enabled = buttons.enabledButtons;
    m_Disabled = buttons.disabledButtons;
    // The loaded lists may repeat a button or hold it in both; this settles them before changed
    // lets listeners read them.
    normalise();
    emit changed();
}

void TButtonBarQMLOptionsPage::storeToClientOptions(TClientOptions& options)
{
    TControlButtonsOptions buttons;
    buttons.enabledButtons = m_Enabled;
    buttons.disabledButtons = m_Disabled;
    options.setControlButtonsOptions(buttons);
}

QStringList TButtonBarQMLOptionsPage::enabledButtons() const
{
    // The exception ends here with a log entry. One unknown number empties the whole returned
    // list, while m_Enabled itself stays unchanged and is still stored as it is.
    try {
        return buttonNames(m_Enabled);
    } catch (const std::exception& exception) {
        qCWarning(lcOptionPages) << "Button bar page: enabled buttons -" << exception.what();
        return {};
    }
}

QStringList TButtonBarQMLOptionsPage::disabledButtons() const
{
    try {
        // Fails as a whole in the same way as enabledButtons, but independently of it: a bad
        // number in one list does not hide the other.
        return buttonNames(m_Disabled);
    } catch (const std::exception& exception) {
        qCWarning(lcOptionPages) << "Button bar page: disabled buttons -" << exception.what();
        return {};
    }
}

void TButtonBarQMLOptionsPage::enableButton(const QString& ButtonName)
{
    if (ButtonName.isEmpty())
        return;
    try {
        // Looked up first, because it throws for an unknown name and both lists must still be
        // untouched then.
        const qint32 button = buttonForName(ButtonName);
        // normalise lets the hidden list win, so a button left in it would vanish from the shown
        // ones again at the next load.
        removeAll(m_Disabled, button);
        // A button already shown keeps its place: no list holds one twice.
        if (std::find(m_Enabled.begin(), m_Enabled.end(), button) == m_Enabled.end())
            m_Enabled.push_back(button);
        emit changed();
    } catch (const std::exception& exception) {
        qCWarning(lcOptionPages) << "Button bar page: cannot enable" << ButtonName << "-" << exception.what();
    }
}

void TButtonBarQMLOptionsPage::disableButton(const QString& ButtonName)
{
    if (ButtonName.isEmpty())
        return;
    try {
        const qint32 button = buttonForName(ButtonName);
        removeAll(m_Enabled, button);
        // Appending can break the ascending order or repeat a button; normalise repairs both at
        // once. With 3 and 7 hidden, disabling 5 gives {3, 7, 5} and then {3, 5, 7}.
        m_Disabled.push_back(button);
        normalise();
        emit changed();
    } catch (const std::exception& exception) {
        qCWarning(lcOptionPages) << "Button bar page: cannot disable" << ButtonName << "-" << exception.what();
    }
}

void TButtonBarQMLOptionsPage::moveEnabledButtonUp(const QString& ButtonName)
{
    // Up is towards the front of the list, hence the lower index.
    moveEnabledButton(ButtonName, -1);
}

void TButtonBarQMLOptionsPage::moveEnabledButtonDown(const QString& ButtonName)
{
    moveEnabledButton(ButtonName, 1);
}

void TButtonBarQMLOptionsPage::moveEnabledButton(const QString& name, int step)
{
    if (name.isEmpty())
        return;
    try {
        const qint32 button = buttonForName(name);
        const auto found = std::find(m_Enabled.begin(), m_Enabled.end(), button);
        // A known button that is not shown has no place to move from; this counts as nothing to do
        // and is not logged.
        if (found == m_Enabled.end())
            return;
        const auto position = found - m_Enabled.begin();
        // Signed arithmetic, so that a step before the front gives -1 and not a huge index.
        // Buttons at either end stay put and do not wrap round: in {4, 9, 2} moving 9 up gives {9,
        // 4, 2}, while moving 4 up has target -1 and returns.
        const auto target = position + step;
        if (target < 0 || target >= static_cast<std::ptrdiff_t>(m_Enabled.size()))
            return;
        std::swap(m_Enabled[static_cast<std::size_t>(position)], m_Enabled[static_cast<std::size_t>(target)]);
        emit changed();
    } catch (const std::exception& exception) {
        qCWarning(lcOptionPages) << "Button bar page: cannot move" << name << "-" << exception.what();
    }
}

// Brings the two lists to the state the page relies on: no button twice and none in both, with the
// hidden list winning. Hidden {7, 3, 7} and shown {1, 3, 1, 5} become {3, 7} and {1, 5}.
void TButtonBarQMLOptionsPage::normalise()
{
    // Sorting has to come first: std::unique drops only neighbouring duplicates, and the binary
    // search below needs ascending order. Hidden buttons therefore follow their numbers, while the
    // shown ones keep the player's order.
    std::sort(m_Disabled.begin(), m_Disabled.end());
    m_Disabled.erase(std::unique(m_Disabled.begin(), m_Disabled.end()), m_Disabled.end());
    // Hidden buttons leave the shown ones, and a button shown twice (an
    // edited options file) keeps its first place only.
    std::vector<qint32> enabled;
    enabled.reserve(m_Enabled.size());
    for (const qint32 button : m_Enabled) {
        if (!std::binary_search(m_Disabled.begin(), m_Disabled.end(), button) &&
            std::find(enabled.begin(), enabled.end(), button) == enabled.end())
            enabled.push_back(button);
    }
    m_Enabled = std::move(enabled);
}

} // namespace orvan::config
