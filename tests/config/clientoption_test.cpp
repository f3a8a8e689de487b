/*
 * Pins the client option table, the defaults, the limits applied on reading, the display names and
 * the scheme lists to literal values. An option's number is its index in the table and its key is
 * its name in the JSON document, so the tests go from number to key and back. Expected texts are
 * mostly bare translation ids, which holds only while no translator is installed; the last test
 * installs one for its own scope. The renderer mask is set by a free function and outlives the
 * test that sets it, so that test ends by putting it at 0.
 */
#include "common/testtranslator.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace orvan::config;

TEST(ClientOptionTableTest, HasEveryOptionOnceWithItsKind)
{
    std::map<EClientOptionKind, int> counts;
    for (std::size_t index = 0; index < clientOptionTable().size(); ++index) {
        const TClientOptionInfo& info = clientOptionTable()[index];
        // The table is indexed by the option's number, so a row put in the wrong place shifts
        // those after it and fails here.
        EXPECT_EQ(static_cast<std::size_t>(info.m_Option), index);
        // A key used twice would resolve to one option and fail for the other.
        EXPECT_EQ(clientOptionFromKey(QString::fromLatin1(info.m_Key)), info.m_Option);
        ++counts[info.m_Kind];
    }
    // The counts below add up to this size, 143 + 24 + 6 + 1 + 1 = 175, so no option has a further
    // kind. A new option changes the total and one of the counts.
    EXPECT_EQ(clientOptionTable().size(), 175u);
    EXPECT_EQ(counts[EClientOptionKind::Bool], 143);
    EXPECT_EQ(counts[EClientOptionKind::Int], 24);
    EXPECT_EQ(counts[EClientOptionKind::Float], 6);
    EXPECT_EQ(counts[EClientOptionKind::String], 1);
    EXPECT_EQ(counts[EClientOptionKind::DateTime], 1);
}

TEST(ClientOptionTableTest, KeysKeepTheSpellingOfStoredFiles)
{
    // The odd spellings are part of the stored format: correcting one in the table would leave the
    // value in existing files unread.
    const std::map<int, const char*> keys{
        {0, "actionBarBottomLocked"}, {63, "gameWindowShowTragetFrame"},
        {85, "creatueShowNpcIcon"},   {128, "screnshotsOnlyGameWindow"},
        {154, "ChatEnabled"},         {164, "NpcMessageseEnabled"},
        {174, "soundVipEnabled"},
    };
    for (const auto& [id, key] : keys)
        EXPECT_EQ(clientOptionKey(static_cast<EClientOption>(id)), QLatin1String(key)) << id;
    // Numbers run from 0 to 174, so 175 is the first past the end.
    EXPECT_THROW(clientOptionKey(static_cast<EClientOption>(175)), std::out_of_range);
    EXPECT_THROW(clientOptionKey(static_cast<EClientOption>(-1)), std::out_of_range);
    // The corrected spelling has no entry. An unknown key gives an empty optional, whereas an
    // unknown number throws.
    EXPECT_FALSE(clientOptionFromKey(QStringLiteral("creatureShowNpcIcon")).has_value());
}

TEST(ClientOptionTableTest, FreshStoreHoldsTheDefaultsOfEachKind)
{
    const TClientOptions options;
    EXPECT_TRUE(options.getBoolOption(actionBarShowBottom1));
    EXPECT_FALSE(options.getBoolOption(statusPanelEnabled));
    EXPECT_TRUE(options.getBoolOption(NpcMessageseEnabled));
    EXPECT_EQ(options.getIntOption(controlSchemeIndex), 2);
    // The option holds the list position, the getter gives the scheme: position 2 is scheme 3, as
    // in the control rows further down.
    EXPECT_EQ(options.getControlScheme(), 3);
    EXPECT_EQ(options.getIntOption(frameRateLimit), 60);
    EXPECT_EQ(options.getIntOption(soundMusicVolume), 50);
    EXPECT_EQ(options.getIntOption(gameWindowUpperPaneHeight), 362);
    // The f suffix matters: a plain 0.8 is a double and differs from the stored float.
    EXPECT_EQ(options.getFloatOption(lightLevelSeparatorLevel), 0.8f);
    EXPECT_EQ(options.getFloatOption(playerHudArcHeight), 0.35f);
    EXPECT_EQ(options.getStringOption(loginEmailAddress), QString());
    EXPECT_TRUE(options.getDateTimeOption(nextOSWarningTimestamp).isNull());
    // Comparing vectors checks the order of the buttons too, not just which are enabled.
    const std::vector<qint32> enabled{0, 1, 4, 3, 22, 6, 13, 14, 23};
    EXPECT_EQ(options.getControlButtonsOptions().enabledButtons, enabled);
    EXPECT_EQ(options.getControlButtonsOptions().disabledButtons.size(), 15u);
}

TEST(ClientOptionTableTest, AskingUnderTheWrongKindIsAnError)
{
    TClientOptions options;
    // Kinds are not converted: a number asked for as a bool throws instead of reading as true, and
    // the setters check in the same way.
    EXPECT_THROW(options.getBoolOption(frameRateLimit), std::out_of_range);
    EXPECT_THROW(options.setIntOption(vSyncEnabled, 1), std::out_of_range);
    EXPECT_THROW(options.getFloatOption(loginEmailAddress), std::out_of_range);
    try {
        options.getStringOption(nextOSWarningTimestamp);
        FAIL();
    } catch (const std::out_of_range& error) {
        // EXPECT_THROW would check the type alone; the try block is there because the message is
        // pinned as well.
        EXPECT_STREQ(error.what(), "invalid unordered_map<K, T> key");
    }
}

// The clamps apply when a document is read, at both ends; setters store as
// given.
TEST(ClientOptionTableTest, ReadingClampsAtBothEnds)
{
    struct TCase
    {
        const char* key;
        double stored;
        double expected;
    };
    // 60.5 is not rounded: it ends at the lower limit of 10. 3e10 is too big for 32 bits and still
    // ends at the upper limit of 200 instead of wrapping round. The last row lies within its
    // limits and passes unchanged.
    const TCase cases[] = {
        {"frameRateLimit", 5, 10},
        {"frameRateLimit", 500, 200},
        {"frameRateLimit", -20, 10},
        {"frameRateLimit", 60.5, 10},
        {"frameRateLimit", 3e10, 200},
        {"keyboardDelayMs", -5, 0},
        {"lightAmbientLevel", 1.5, 1.0},
        {"lightAmbientLevel", -0.5, 0.0},
        {"playerHudArcOpacity", 0.0, 0.2},
        {"playerHudArcOpacity", 2.0, 1.0},
        {"playerHudArcHeight", 0.05, 0.1},
        {"playerHudArcDistance", 3.0, 1.0},
        {"lightAttenuationCloudsIndoor", 0.5, 0.5},
    };
    for (const TCase& testCase : cases) {
        TClientOptions options;
        const QJsonObject optionsSection{{QLatin1String(testCase.key), testCase.stored}};
        options.readFromJson(QJsonDocument(QJsonObject{{QStringLiteral("options"), optionsSection}}));
        // The dereference requires every key in the cases to exist in the table, as the lookup
        // returns an empty optional for others.
        const EClientOption option = *clientOptionFromKey(QLatin1String(testCase.key));
        // The kind picks the getter, since the wrong one throws. Both results become a double so
        // that one comparison serves all rows.
        const double read = clientOptionInfo(option).m_Kind == EClientOptionKind::Int
                                ? options.getIntOption(option)
                                : static_cast<double>(options.getFloatOption(option));
        // Compared as floats: 0.2 stored as a float and widened again is not equal to the double
        // 0.2.
        EXPECT_FLOAT_EQ(read, testCase.expected) << testCase.key << " " << testCase.stored;
    }

    TClientOptions options;
    // 0 is below the 10 that reading would enforce, and it stays.
    options.setIntOption(frameRateLimit, 0);
    EXPECT_EQ(options.getIntOption(frameRateLimit), 0);
}

TEST(ClientOptionTableTest, RendererSupportFollowsTheMask)
{
    // With no bit set, Automatic and Software still count as supported: they do not depend on the
    // mask.
    setSupportedRendererMask(0);
    EXPECT_TRUE(isRendererSupported(EQtRenderer::Automatic));
    EXPECT_TRUE(isRendererSupported(EQtRenderer::Software));
    EXPECT_FALSE(isRendererSupported(EQtRenderer::OpenGL));
    EXPECT_FALSE(isRendererSupported(EQtRenderer::AngleCurrent));
    // Bits 0 and 2 make a mask of 5, which admits OpenGL and AngleV1. Bit positions are thus not
    // the enum values, which are 1 and 4 in the name table below.
    setSupportedRendererMask((1u << 0) | (1u << 2));
    EXPECT_TRUE(isRendererSupported(EQtRenderer::OpenGL));
    EXPECT_TRUE(isRendererSupported(EQtRenderer::AngleV1));
    EXPECT_FALSE(isRendererSupported(EQtRenderer::OpenGLEmulator));
    // An unknown renderer throws here, while its display name falls back to a text.
    EXPECT_THROW(isRendererSupported(static_cast<EQtRenderer>(7)), std::invalid_argument);
    // Later tests in the same process would otherwise see the mask of 5.
    setSupportedRendererMask(0);
}

// The names the crash report and the pages show for stored numbers, value by
// value; a number outside a table reads as unknown.
TEST(ClientOptionTableTest, DisplayNamesFollowTheValueTables)
{
    const std::pair<qint32, const char*> renderers[] = {
        {0, "renderer_auto"},     {1, "renderer_opengl"},  {2, "renderer_opengl_emulator"},
        {3, "renderer_software"}, {4, "renderer_anglev1"}, {5, "renderer_anglev2"},
        {6, "dummy_unknown"},     {-1, "dummy_unknown"},
    };
    for (const auto& [value, id] : renderers)
        EXPECT_EQ(rendererDisplayName(static_cast<EQtRenderer>(value)), QLatin1String(id)) << value;
    const std::pair<qint32, const char*> modes[] = {
        {0, "antialiasingmode_none"},  {1, "antialiasingmode_antialiasing"},
        {2, "antialiasingmode_retro"}, {3, "dummy_unknown"},
        {-1, "dummy_unknown"},
    };
    for (const auto& [value, id] : modes)
        EXPECT_EQ(antialiasingModeDisplayName(static_cast<EAntialiasingMode>(value)), QLatin1String(id)) << value;
}

// Each scheme at its list position and back, with the list's text at that
// position being the scheme's own; unknown values and positions throw.
TEST(SchemeListsTest, ValuesPositionsAndTextsAgree)
{
    struct TRow
    {
        qint32 m_Value;
        quint32 m_Position;
        const char* m_TextId;
    };
    // Rows must stay in position order, as their texts are collected into the expected list.
    // Control schemes count from 1 and positions from 0, so scheme 3 is at position 2; for loot
    // schemes the two numbers agree.
    const TRow controlRows[] = {{1, 0, "optionsmenu_controlscheme_classic"},
                                {2, 1, "optionsmenu_controlscheme_legacy"},
                                {3, 2, "optionsmenu_controlscheme_leftsmartclick"}};
    const TRow lootRows[] = {{0, 0, "optionsmenu_lootscheme_right"},
                             {1, 1, "optionsmenu_lootscheme_shift_right"},
                             {2, 2, "optionsmenu_lootscheme_left"}};
    QStringList controlTexts;
    for (const TRow& row : controlRows) {
        SCOPED_TRACE(row.m_TextId);
        controlTexts << QString::fromLatin1(row.m_TextId);
        EXPECT_EQ(controlSchemeText(row.m_Value), QLatin1String(row.m_TextId));
        EXPECT_EQ(FindControlSchemeListModelIndex(row.m_Value), row.m_Position);
        EXPECT_EQ(FindControlSchemeForListModelIndex(row.m_Position), row.m_Value);
    }
    EXPECT_EQ(controlSchemeListModel(), controlTexts);
    QStringList lootTexts;
    for (const TRow& row : lootRows) {
        SCOPED_TRACE(row.m_TextId);
        lootTexts << QString::fromLatin1(row.m_TextId);
        EXPECT_EQ(lootSchemeText(row.m_Value), QLatin1String(row.m_TextId));
        EXPECT_EQ(FindLootSchemeListModelIndex(row.m_Value), row.m_Position);
        EXPECT_EQ(FindLootSchemeForListModelIndex(row.m_Position), row.m_Value);
    }
    EXPECT_EQ(lootSchemeListModel(), lootTexts);

    // True only for a logic_error with exactly this text. The text has to be compared because
    // std::out_of_range is a logic_error too; an exception of another family is not caught and
    // fails the test.
    const auto throwsWith = [](const std::function<void()>& call, const char* text) {
        try {
            call();
        } catch (const std::logic_error& error) {
            return QLatin1String(error.what()) == QLatin1String(text);
        }
        return false;
    };
    EXPECT_EQ(controlSchemeText(0), QLatin1String("dummy_unknown"));
    EXPECT_EQ(lootSchemeText(3), QLatin1String("dummy_unknown"));
    // 0 and 4 are the neighbours of the valid range 1 to 3. Looking up a text tolerates an unknown
    // scheme, looking up a position does not.
    for (const qint32 scheme : {0, 4})
        EXPECT_TRUE(throwsWith([scheme] { FindControlSchemeListModelIndex(scheme); },
                               "bug: FindControlSchemeListModelIndex: end of loop"))
            << scheme;
    EXPECT_TRUE(throwsWith([] { FindLootSchemeListModelIndex(-1); }, "bug: FindLootSchemeListModelIndex: end of loop"));
    EXPECT_TRUE(throwsWith([] { FindControlSchemeForListModelIndex(3); },
                           "bug: FindControlSchemeForListModelIndex: end of loop"));
    EXPECT_TRUE(
        throwsWith([] { FindLootSchemeForListModelIndex(3); }, "bug: FindLootSchemeForListModelIndex: end of loop"));
}

// The lists follow the translation in force, and positions are matched by
// text: two schemes that read alike resolve to the first of them.
TEST(SchemeListsTest, EqualTranslationsResolveToTheFirstScheme)
{
    // The object needs a name: a temporary would be removed at the end of the statement, and the
    // lists would show ids again.
    const orvan::testsupport::TScopedTranslator translator({
        {{"", "optionsmenu_controlscheme_classic"}, QStringLiteral("Classic")},
        {{"", "optionsmenu_controlscheme_legacy"}, QStringLiteral("Smart")},
        {{"", "optionsmenu_controlscheme_leftsmartclick"}, QStringLiteral("Smart")},
        {{"", "optionsmenu_lootscheme_right"}, QStringLiteral("Right")},
    });
    EXPECT_EQ(controlSchemeListModel(), (QStringList{"Classic", "Smart", "Smart"}));
    // Only the first loot id is in the table; for the others the translator returns a null string
    // and the id itself is shown.
    EXPECT_EQ(lootSchemeListModel(),
              (QStringList{"Right", "optionsmenu_lootscheme_shift_right", "optionsmenu_lootscheme_left"}));
    // Scheme 3 reads "Smart", and the first "Smart" is at position 1.
    EXPECT_EQ(FindControlSchemeListModelIndex(3), 1u);
    // Position 2 also reads "Smart", which matches scheme 2 first. Scheme 3 therefore does not
    // survive the way there and back: 3 gives position 1, which gives 2.
    EXPECT_EQ(FindControlSchemeForListModelIndex(2), 2);
    EXPECT_EQ(FindControlSchemeForListModelIndex(1), 2);
    EXPECT_EQ(FindControlSchemeForListModelIndex(0), 1);
}
