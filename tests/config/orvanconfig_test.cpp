#include "config/orvanconfig.h"

#include "common/warningcapture.h"
#include "userfolder.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace orvan::config;
using orvan::config::test::TUserFolder;

namespace {

const QString configFile = QStringLiteral("config.ini");
const QUrl homePage(QString::fromLatin1(operatorHomePageUrl));

QByteArray embeddedBytes()
{
    registerEmbeddedConfiguration();
    QFile file(QStringLiteral(":/conf/config.ini"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QString storedValue(const TUserFolder& folder, const QString& groupAndKey)
{
    QSettings settings(folder.confPath(configFile), QSettings::IniFormat);
    return settings.value(groupAndKey).toString();
}

} // namespace

TEST(OrvanConfigTest, EmbeddedDefaultIsUsedWithoutUserCopy)
{
    TUserFolder folder;
    TOrvanConfig config(*folder.helper());
    EXPECT_EQ(config.settings()->fileName(), QStringLiteral(":/conf/config.ini"));
    EXPECT_EQ(config.qsgAtlasWidth(), 4096u);
    EXPECT_EQ(config.qsgAtlasHeight(), 4096u);
    EXPECT_EQ(config.maximumNumberOfEffects(), 400u);
    EXPECT_EQ(config.fpsHistorySampleRate(), 30000);
    EXPECT_EQ(config.fpsHistoryUploadRate(), 300);
    EXPECT_EQ(config.maxConcurrentDownloads(), 5u);
    EXPECT_EQ(config.maxChatBacklogLength(), 1000u);
    EXPECT_EQ(config.renderLoopType(), QStringLiteral("basic"));
    EXPECT_DOUBLE_EQ(config.minPercentageOfCurrentMovementBeforeSendNext(), 1.0);
    EXPECT_EQ(config.millisecondsForAmbientLightChange(), 10200); // not in the file
    EXPECT_FALSE(config.showSpeechBubbleBoundingRect());
    // The operator's services are off; pages fall back to the home page.
    EXPECT_TRUE(config.loginWebServiceUrl().isEmpty());
    EXPECT_TRUE(config.crashReportUrl().isEmpty());
    EXPECT_EQ(config.pageUrl(QStringLiteral("wheelOfDestinyPlannerUrl")), homePage);
    EXPECT_EQ(config.pageUrl(QStringLiteral("manualUrl")).host(), homePage.host());
    EXPECT_EQ(config.loginPublicKey(), QString::fromLatin1(defaultLoginPublicKey));
    EXPECT_FALSE(folder.exists(configFile));
}

TEST(OrvanConfigTest, EmbeddedDefaultHasCrLfLineEndsThatParse)
{
    const QByteArray bytes = embeddedBytes();
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    EXPECT_GT(bytes.count("\r\n"), 10);

    // A user copy with the same line ends reads the same.
    TUserFolder folder;
    folder.write(configFile, "[NETWORK]\r\nmaxConcurrentDownloads=3\r\n[GRAPHICS]\r\nrenderLoopType=threaded\r\n");
    TOrvanConfig config(*folder.helper());
    EXPECT_EQ(config.maxConcurrentDownloads(), 3u);
    EXPECT_EQ(config.renderLoopType(), QStringLiteral("threaded"));
}

// Qt reads a value written as "@Variant(...)" as a serialised value; a list
// that claims more elements than memory holds makes Qt throw std::bad_alloc,
// and some loaders trust the counts they read. Such a value is refused on
// its own: that key takes its default, the rest of the user copy holds.
// Settings read straight from such a file take their default too.
TEST(OrvanConfigTest, AValueThatCannotBeDecodedTakesTheDefault)
{
    const QByteArray text("[CHAT]\nmaxChatBacklogLength=@Variant(\\0\\0\\0\\t7f\\0\\0\\0\\x18)\n"
                          "maxChatInputHistoryLength=7\n[NETWORK]\nmaxConcurrentDownloads=3\n");
    TUserFolder folder;
    folder.write(configFile, text);
    std::unique_ptr<TOrvanConfig> pConfig;
    ASSERT_NO_THROW(pConfig = std::make_unique<TOrvanConfig>(*folder.helper()));
    EXPECT_EQ(pConfig->maxChatBacklogLength(), 1000u);
    EXPECT_EQ(pConfig->maxChatInputHistoryLength(), 7u);
    EXPECT_EQ(pConfig->maxConcurrentDownloads(), 3u) << "the user copy";
    // A polygon of 0x47474747 points: its loader does not check what it got.
    folder.write(configFile, QByteArray("[CHAT]\nmaxChatBacklogLength=@Variant(\\0\\0\\0GGGG\\t7f)\n"
                                        "[NETWORK]\nmaxConcurrentDownloads=3\n"));
    ASSERT_NO_THROW(pConfig = std::make_unique<TOrvanConfig>(*folder.helper()));
    EXPECT_EQ(pConfig->maxConcurrentDownloads(), 3u) << "the user copy";
    EXPECT_EQ(pConfig->maxChatBacklogLength(), 1000u);

    const QString path = folder.confPath(QStringLiteral("direct.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    const TOrvanConfig direct(std::make_shared<QSettings>(path, QSettings::IniFormat));
    quint32 backlog = 0;
    EXPECT_NO_THROW(backlog = direct.maxChatBacklogLength());
    EXPECT_EQ(backlog, 1000u);
}

// A value written back to a user copy with a refused value: the other
// settings stay in the file, the refused line does not come back.
TEST(OrvanConfigTest, AValueWrittenBackBesideARefusedOneKeepsTheRest)
{
    TUserFolder folder;
    folder.write(configFile, "[CHAT]\nmaxChatBacklogLength=@Variant(\\0\\0\\0GGGG\\t7f)\n"
                             "[NETWORK]\nmaxConcurrentDownloads=0\n"
                             "[URLS]\nloginWebService=https://login.example.invalid/a?x=1,2\n");
    {
        TOrvanConfig config(*folder.helper());
        EXPECT_EQ(config.maxConcurrentDownloads(), 1u);
    }
    EXPECT_EQ(storedValue(folder, QStringLiteral("NETWORK/maxConcurrentDownloads")), QStringLiteral("1"));
    EXPECT_FALSE(folder.read(configFile).contains("@Variant"));
    TOrvanConfig again(*folder.helper());
    EXPECT_EQ(again.loginWebServiceUrl(), QUrl(QStringLiteral("https://login.example.invalid/a?x=1,2")));
    EXPECT_EQ(again.maxConcurrentDownloads(), 1u);
    EXPECT_EQ(again.maxChatBacklogLength(), 1000u);
}

TEST(OrvanConfigTest, UserCopyTakesPrecedenceAndLacksGroupsItDoesNotName)
{
    TUserFolder folder;
    folder.write(configFile, "[GRAPHICS]\nqsgAtlasWidth=1024\n[URLS]\nhintsUrl=https://hints.example/a?x=1,2\n");
    TOrvanConfig config(*folder.helper());
    EXPECT_EQ(config.qsgAtlasWidth(), 1024u);
    EXPECT_EQ(config.qsgAtlasHeight(), 2048u);
    EXPECT_EQ(config.fpsHistorySampleRate(), 1000);
    EXPECT_EQ(config.hintsUrl(), QUrl(QStringLiteral("https://hints.example/a?x=1,2")));
    EXPECT_TRUE(config.loginWebServiceUrl().isEmpty());
    EXPECT_EQ(config.pageUrl(QStringLiteral("faqUrl")), homePage);
}

// Whatever an INI reader can read of a user copy is read as it reads it:
// the addresses it names hold, and a serialised value is refused alone,
// with one warning naming its key.
TEST(OrvanConfigTest, UserCopiesOfEveryReadableShapeKeepTheirAddresses)
{
    const QByteArray whole("[URLS]\nloginWebService=https://login.example.invalid/login\n"
                           "clientWebService=https://client.example.invalid/service\n"
                           "[NETWORK]\nmaxConcurrentDownloads=3\n");
    const QByteArray variant("@Variant(\\0\\0\\0\\t7f\\0\\0\\0\\x18)");
    QByteArray crLf = whole;
    crLf.replace("\n", "\r\n");
    crLf.chop(2);
    const struct
    {
        const char* shape;
        QByteArray bytes;
        const char* refusedKey;
    } cases[] = {
        {"whole", whole, nullptr},
        {"without its last line break", whole.left(whole.size() - 1), nullptr},
        {"CR LF line breaks, the last one missing", crLf, nullptr},
        {"a key above its first section", "stray=1\n" + whole, nullptr},
        {"sections and keys the embedded file does not know", "[MODS]\nshader=on\n" + whole + "[URLS]\nnotAKey=x\n",
         nullptr},
        {"cut inside its last line", whole + "[CHAT]\nmaxChatBack", nullptr},
        {"a serialised value in another key", whole + "[CHAT]\nmaxChatBacklogLength=" + variant + "\n",
         "CHAT/maxChatBacklogLength"},
        {"a quoted serialised value", whole + "[CHAT]\nmaxChatBacklogLength = \"" + variant + "\"\n",
         "CHAT/maxChatBacklogLength"},
        {"a serialised value above its first section", "stray=" + variant + "\n" + whole, "stray"},
        // A control byte costs its line alone.
        {"a NUL at the end", whole + QByteArray(1, '\0'), nullptr},
        {"an escape byte in a comment", "; \x1b[1mnote\x1b[0m\n" + whole, nullptr},
        {"an escape byte in another key's line", whole + "[MODS]\nshader=\x1bon\n", "Line 7 "},
        {"a NUL in another key's line, CR LF",
         crLf + "\r\n[CHAT]\r\nmaxChatBacklogLength=7" + QByteArray(1, '\0') + "\r\n", "Line 7 "},
    };
    for (const auto& c : cases) {
        TUserFolder folder;
        folder.write(configFile, c.bytes);
        orvan::testsupport::TWarningCapture capture;
        TOrvanConfig config(*folder.helper());
        EXPECT_EQ(config.settings()->fileName(), folder.confPath(configFile)) << c.shape;
        EXPECT_EQ(config.loginWebServiceUrl(), QUrl(QStringLiteral("https://login.example.invalid/login"))) << c.shape;
        EXPECT_EQ(config.clientWebServiceUrl(), QUrl(QStringLiteral("https://client.example.invalid/service")))
            << c.shape;
        EXPECT_EQ(config.maxConcurrentDownloads(), 3u) << c.shape;
        EXPECT_EQ(config.maxChatBacklogLength(), 1000u) << c.shape;
        const QStringList warnings = capture.warnings();
        if (c.refusedKey) {
            ASSERT_EQ(warnings.size(), 1) << c.shape;
            EXPECT_TRUE(warnings.front().contains(QLatin1String(c.refusedKey)))
                << c.shape << ": " << warnings.front().toStdString();
        } else {
            EXPECT_TRUE(warnings.isEmpty()) << c.shape << ": " << warnings.join(QLatin1Char('|')).toStdString();
        }
    }
}

// Qt's reader undoes escapes, quotes and line continuations before it looks
// for a serialised form: every spelling of one is refused alone, with one
// warning naming its key, and so is every other form it would turn into
// something other than text. Texts that only look alike stay texts.
TEST(OrvanConfigTest, EverySpellingOfASerialisedValueIsRefused)
{
    const QByteArray variantBody("Variant(\\0\\0\\0\\t7f\\0\\0\\0\\x18)");
    const QByteArray dateTimeBody("DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0\\0\\0\\0\\0)");
    const struct
    {
        const char* spelling;
        QByteArray value;
    } refused[] = {
        {"@Variant(", "@" + variantBody},
        {"\\x40Variant(", "\\x40" + variantBody},
        {"\\x0040Variant(, more hex digits", "\\x0040" + variantBody},
        {"\\100Variant(, octal", "\\100" + variantBody},
        {"quoted \\x40", "\"\\x40" + variantBody + "\""},
        {"an empty quote between", "@\"\"" + variantBody},
        {"a dropped escape between", "@\\V" + variantBody},
        {"after a line continuation", "\\\n@" + variantBody},
        {"after blanks and a closed quote", "  \"\"  @" + variantBody},
        {"a list's second element", "7, \\x40" + variantBody},
        {"@DateTime(", "@" + dateTimeBody},
        {"\\100DateTime(, octal", "\\100" + dateTimeBody},
        {"quoted \\x40 before DateTime(", "\"\\x40\"" + dateTimeBody},
        {"@ByteArray(", "@ByteArray(7)"},
        {"@String(", "@String(7)"},
        {"@Size(", "@Size(7 7)"},
        {"@Rect(", "@Rect(7 7 7 7)"},
        {"@Point(", "@Point(7 7)"},
        {"@Invalid()", "@Invalid()"},
    };
    for (const auto& c : refused) {
        TUserFolder folder;
        folder.write(configFile, "[CHAT]\nmaxChatBacklogLength=" + c.value +
                                     "\nmaxChatInputHistoryLength=7\n[URLS]\nloginWebService=https://a.example/\n");
        orvan::testsupport::TWarningCapture capture;
        std::unique_ptr<TOrvanConfig> pConfig;
        ASSERT_NO_THROW(pConfig = std::make_unique<TOrvanConfig>(*folder.helper())) << c.spelling;
        EXPECT_EQ(pConfig->maxChatBacklogLength(), 1000u) << c.spelling;
        EXPECT_EQ(pConfig->maxChatInputHistoryLength(), 7u) << c.spelling;
        EXPECT_EQ(pConfig->loginWebServiceUrl(), QUrl(QStringLiteral("https://a.example/"))) << c.spelling;
        const QStringList warnings = capture.warnings();
        ASSERT_EQ(warnings.size(), 1) << c.spelling << ": " << warnings.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(warnings.front().contains(QLatin1String("CHAT/maxChatBacklogLength"))) << c.spelling;
    }

    const struct
    {
        const char* why;
        QByteArray value;
        const char* text;
    } texts[] = {
        {"a doubled @ is how a text starting with @ is written", "@@Variant(1)", "@Variant(1)"},
        {"blanks inside quotes come first", "\"  @Variant(1)\"", "  @Variant(1)"},
        {"no closing parenthesis", "@Variant(1", "@Variant(1"},
        {"an unknown form", "@Colour(1)", "@Colour(1)"},
        // A hex escape runs on while hex digits follow: "\x40DA" is U+40DA.
        {"a hex escape that takes the D and the a", "\\x40DateTime(1)", "\u40DAteTime(1)"},
    };
    for (const auto& c : texts) {
        TUserFolder folder;
        folder.write(configFile, "[GRAPHICS]\nrenderLoopType=" + c.value + "\n");
        orvan::testsupport::TWarningCapture capture;
        TOrvanConfig config(*folder.helper());
        EXPECT_EQ(config.renderLoopType(), QString::fromUtf8(c.text)) << c.why;
        EXPECT_TRUE(capture.warnings().isEmpty()) << c.why;
    }
}

// A user copy that cannot be read at all is logged once, naming the file
// and why, and the embedded configuration used in its place, not the
// code's defaults for every value. An empty one reads as absent.
TEST(OrvanConfigTest, AnUnreadableUserCopyIsLoggedAndTheEmbeddedOneUsed)
{
    QByteArray random;
    for (int i = 0; i < 512; ++i)
        random += static_cast<char>((i * 7919 + 13) % 251 + 1);
    random += '\n';
    const QByteArray tooLarge = "[GRAPHICS]\nqsgAtlasWidth=1024\n" + QByteArray(1024 * 1024, ';') + "\n";
    const struct
    {
        const char* why;
        QByteArray bytes;
        bool folder;
        const char* reason;
    } cases[] = {
        {"empty", "", false, nullptr},
        {"random bytes", random, false, "not a text file"},
        {"UTF-16", QByteArray("[\0G\0R\0A\0P\0H\0I\0C\0S\0]\0\n\0", 22), false, "not a text file"},
        {"text that is not INI", "{ \"qsgAtlasWidth\": 1024 }\n", false, "not in the INI format"},
        {"larger than any configuration", tooLarge, false, "bytes"},
        {"a folder", "", true, "folder"},
    };
    for (const auto& c : cases) {
        TUserFolder folder;
        if (c.folder)
            ASSERT_TRUE(QDir().mkpath(folder.confPath(configFile)));
        else
            folder.write(configFile, c.bytes);
        orvan::testsupport::TWarningCapture capture;
        TOrvanConfig config(*folder.helper());
        const QStringList warnings = capture.warnings();
        EXPECT_EQ(config.settings()->fileName(), QStringLiteral(":/conf/config.ini")) << c.why;
        EXPECT_EQ(config.qsgAtlasWidth(), 4096u) << c.why;
        if (!c.reason) {
            EXPECT_TRUE(warnings.isEmpty()) << c.why;
            continue;
        }
        ASSERT_EQ(warnings.size(), 1) << c.why;
        EXPECT_TRUE(warnings.front().contains(folder.confPath(configFile))) << c.why;
        EXPECT_TRUE(warnings.front().contains(QLatin1String(c.reason)))
            << c.why << ": " << warnings.front().toStdString();
    }
}

// Invalid and out-of-range values in a user copy: what is used and what the
// file holds afterwards (empty: the line is left as it was).
TEST(OrvanConfigTest, InvalidAndOutOfRangeValuesAreLimitedAndWrittenBack)
{
    struct TCase
    {
        const char* group;
        const char* key;
        const char* stored;
        std::function<qint64(const TOrvanConfig&)> read;
        qint64 expected;
        const char* rewritten;
    };
    const TCase cases[] = {
        {"NETWORK", "maxConcurrentDownloads", "0", &TOrvanConfig::maxConcurrentDownloads, 1, "1"},
        {"NETWORK", "maxConcurrentDownloads", "abc", &TOrvanConfig::maxConcurrentDownloads, 1, "1"},
        {"NETWORK", "maxConcurrentDownloads", "-4", &TOrvanConfig::maxConcurrentDownloads, 1, "1"},
        {"GRAPHICS", "maximumNumberOfEffects", "5000", &TOrvanConfig::maximumNumberOfEffects, 800, "800"},
        {"GRAPHICS", "maximumNumberOfEffects", "800", &TOrvanConfig::maximumNumberOfEffects, 800, nullptr},
        {"GRAPHICS", "spritesheetCacheSize", "1", &TOrvanConfig::spritesheetCacheSize, 2, "2"},
        {"GRAPHICS", "qsgAtlasWidth", "100", &TOrvanConfig::qsgAtlasWidth, 512, "512"},
        {"FPSHISTORY", "sampleRateMsec", "50", &TOrvanConfig::fpsHistorySampleRate, 100, "100"},
        {"FPSHISTORY", "uploadRateSec", "0", &TOrvanConfig::fpsHistoryUploadRate, 1, "1"},
        {"CHAT", "maxChatBacklogLength", "2", &TOrvanConfig::maxChatBacklogLength, 5, "5"},
        {"CHAT", "maxChatInputHistoryLength", "0", &TOrvanConfig::maxChatInputHistoryLength, 1, "1"},
        {"GRAPHICS", "missileFlyDelayMsec", "soon", &TOrvanConfig::missileFlyDelay, 0, nullptr},
        {"DEBUG", "simulatedGameserverLag", "25", &TOrvanConfig::simulatedGameserverLag, 25, nullptr},
    };
    for (const TCase& testCase : cases) {
        TUserFolder folder;
        const QByteArray text = QByteArray("[") + testCase.group + "]\n" + testCase.key + "=" + testCase.stored + "\n";
        folder.write(configFile, text);
        {
            TOrvanConfig config(*folder.helper());
            EXPECT_EQ(testCase.read(config), testCase.expected) << testCase.key << "=" << testCase.stored;
        }
        const QString groupAndKey = QLatin1String(testCase.group) + QLatin1Char('/') + QLatin1String(testCase.key);
        if (testCase.rewritten)
            EXPECT_EQ(storedValue(folder, groupAndKey), QLatin1String(testCase.rewritten)) << testCase.key;
        else
            EXPECT_EQ(folder.read(configFile), text) << testCase.key;
    }
}

TEST(OrvanConfigTest, WriteBackNeverReachesTheEmbeddedDefault)
{
    // A key of its own: the value written back holds for the rest of the
    // run, in every settings object on the embedded file.
    const QString group = QStringLiteral("NETWORK");
    const QString key = QStringLiteral("writeBackProbe");
    TUserFolder folder;
    const QByteArray before = embeddedBytes();
    EXPECT_EQ(TOrvanConfig(*folder.helper()).unsignedValueAtLeast(group, key, 5, 9), 9u);
    EXPECT_EQ(embeddedBytes(), before);
    EXPECT_FALSE(folder.exists(configFile));
    EXPECT_EQ(TOrvanConfig(*folder.helper()).unsignedValue(group, key, 5), 9u);
}

TEST(OrvanConfigTest, LoginKeyMustBeAFullHexModulus)
{
    const QString demoKey = QString::fromLatin1(defaultLoginPublicKey);
    ASSERT_EQ(demoKey.size(), loginPublicKeyHexLength);
    struct TCase
    {
        QString stored;
        QString expected;
    };
    const TCase cases[] = {
        {demoKey.toLower(), demoKey},
        {demoKey.left(200), QString()},
        {demoKey.left(255) + QLatin1Char('G'), QString()},
        {QString(), QString()},
    };
    for (const TCase& testCase : cases) {
        TUserFolder folder;
        folder.write(configFile, "[NETWORK]\nloginPublicKey=" + testCase.stored.toLatin1() + "\n");
        EXPECT_EQ(TOrvanConfig(*folder.helper()).loginPublicKey(), testCase.expected) << testCase.stored.toStdString();
    }
    TUserFolder withoutKey;
    withoutKey.write(configFile, "[NETWORK]\nmaxConcurrentDownloads=2\n");
    EXPECT_EQ(TOrvanConfig(*withoutKey.helper()).loginPublicKey(), demoKey);
}

TEST(OrvanConfigTest, AutomaticSpritesheetCacheSizeFollowsMemory)
{
    constexpr quint64 mebibyte = 1024ull * 1024ull;
    EXPECT_EQ(TOrvanConfig::automaticSpritesheetCacheSize(100 * mebibyte), 350u);
    EXPECT_EQ(TOrvanConfig::automaticSpritesheetCacheSize(512 * mebibyte), 455u);
    EXPECT_EQ(TOrvanConfig::automaticSpritesheetCacheSize(600 * mebibyte), 533u);
    EXPECT_EQ(TOrvanConfig::automaticSpritesheetCacheSize(1024 * mebibyte), 910u);
    EXPECT_EQ(TOrvanConfig::automaticSpritesheetCacheSize(64 * 1024 * mebibyte), 910u);
    EXPECT_GE(TOrvanConfig(std::make_shared<QSettings>(QStringLiteral(":/conf/config.ini"), QSettings::IniFormat))
                  .spritesheetCacheSize(),
              350u);
}
