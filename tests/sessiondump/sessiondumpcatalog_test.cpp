/*
 * Checks how a JSON document becomes catalogue entries plus an autoplay index, and how the loader
 * turns download results into a signal or a log line. The parsing tests send a text through
 * QJsonDocument into the catalogue and compare the fields, wrong types included. The loader tests
 * call the download handlers directly, without a network, and watch the catalogAvailable signal or
 * Qt's message handler. That handler is shared by the whole process, so the test that swaps it has
 * to put the former one back.
 */
#include "generateddumps.h"

#include "sessiondump/sessiondumpcatalog.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QNetworkReply>

#include <functional>
#include <utility>
#include <vector>

namespace orvan::sessiondump::test {

namespace {

// Malformed text turns into a null document here without any report, so a typo in a case's JSON
// reaches parse() unnoticed.
TSessiondumpCatalog parsed(const char* json)
{
    TSessiondumpCatalog catalog;
    catalog.parse(QJsonDocument::fromJson(QByteArray(json)));
    return catalog;
}

} // namespace

TEST(SessiondumpCatalog, ParsesEntriesAndTheAutoplayIndexWithoutChecking)
{
    // The index counts only as a JSON number: the string "2" leaves it at -1. It is not held to
    // the list either: 7 stays 7 beside two entries, so a user of the index has to check its
    // range. An empty object still makes an entry.
    const struct
    {
        const char* json;
        std::size_t entries;
        int autoplay;
    } cases[] = {
        {"{}", 0, -1},
        {R"({"autoplayIndex": "2", "sessiondumps": [{}]})", 1, -1},
        {R"({"autoplayIndex": 7, "sessiondumps": [{}, {}]})", 2, 7},
    };
    for (const auto& c : cases) {
        const TSessiondumpCatalog catalog = parsed(c.json);
        EXPECT_EQ(catalog.entries().size(), c.entries) << c.json;
        EXPECT_EQ(catalog.autoplayIndex(), c.autoplay) << c.json;
    }

    const TSessiondumpCatalog catalog = parsed(R"({"sessiondumps": [
        {"url": "http://x/a dump.dump", "filesize": 1234, "durationMilliseconds": 120000, "hints": "http://x/h.json"},
        {"url": 5, "filesize": "12", "durationMilliseconds": 2.5}]})");
    ASSERT_EQ(catalog.entries().size(), 2u);
    const TSessiondumpCatalogEntry& first = catalog.entries()[0];
    // QUrl's tolerant parsing encodes the blank, so the raw address and the one with %20 compare
    // equal.
    EXPECT_EQ(first.url, QUrl(QStringLiteral("http://x/a%20dump.dump")));
    EXPECT_EQ(first.fileSize, 1234);
    EXPECT_EQ(first.duration, 120000);
    EXPECT_EQ(first.hintsUrl, QUrl(QStringLiteral("http://x/h.json")));
    EXPECT_TRUE(first.hasHints);
    // Values of a wrong type fall back to an empty address and size 0. The entry itself stays,
    // which keeps the positions that the autoplay index refers to.
    const TSessiondumpCatalogEntry& second = catalog.entries()[1];
    EXPECT_TRUE(second.url.isEmpty());
    EXPECT_EQ(second.fileSize, 0);
    EXPECT_FALSE(second.hasHints);
    EXPECT_TRUE(second.hintsUrl.isEmpty());
}

TEST(SessiondumpCatalog, TheGeneratedTutorialCatalogNamesItsDump)
{
    // The directory macro has to expand to a string literal, because the path is made by joining
    // adjacent literals at compile time.
    QFile file(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/sessiondumps/tutorial-catalog.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    TSessiondumpCatalog catalog;
    catalog.parse(QJsonDocument::fromJson(file.readAll()));
    ASSERT_EQ(catalog.entries().size(), 1u);
    EXPECT_EQ(catalog.autoplayIndex(), 0);
    EXPECT_EQ(catalog.entries()[0].url, QUrl(QStringLiteral("qrc:/tutorial/tutorial.dump")));
    // Ties the catalogue to the generated dump: a dump of another length fails here until the
    // catalogue names its new size.
    EXPECT_EQ(catalog.entries()[0].fileSize, dumpBytes(QStringLiteral("tutorial.dump")).size());
    EXPECT_EQ(catalog.entries()[0].duration, 120000);
    EXPECT_TRUE(catalog.entries()[0].hasHints);
}

TEST(SessiondumpCatalog, LoaderAnnouncesOnlyParsedCatalogues)
{
    TSessiondumpCatalogLoader loader;
    std::vector<std::shared_ptr<TSessiondumpCatalog>> announced;
    // No event loop runs in this test, so the signal has to arrive before the handler returns.
    QObject::connect(&loader, &TSessiondumpCatalogLoader::catalogAvailable, &loader,
                     [&](const std::shared_ptr<TSessiondumpCatalog>& p) { announced.push_back(p); });
    loader.onDownloadSuccess(QUrl(QStringLiteral("http://x/c.json")), "not json");
    loader.onDownloadFailed(QUrl(QStringLiteral("http://x/c.json")), QNetworkReply::HostNotFoundError,
                            QStringLiteral("gone"));
    EXPECT_TRUE(announced.empty());
    loader.onDownloadSuccess(QUrl(QStringLiteral("http://x/c.json")), R"({"sessiondumps": [{}]})");
    ASSERT_EQ(announced.size(), 1u);
    const auto pCatalog = announced.front();
    ASSERT_TRUE(pCatalog);
    EXPECT_EQ(pCatalog->entries().size(), 1u);
    EXPECT_EQ(pCatalog->autoplayIndex(), -1);
}

// A catalogue that cannot be had is logged as critical with its address:
// bytes that are no JSON, and a failed download with the error's text.
TEST(SessiondumpCatalog, EachFailureIsLoggedCriticalWithItsAddress)
{
    // Static because a message handler is a plain function pointer: its lambda cannot capture and
    // reaches only variables of static duration.
    static std::vector<std::pair<QtMsgType, QString>> logged;
    const QUrl url(QStringLiteral("http://example.test/catalog.json"));
    const struct
    {
        std::function<void(TSessiondumpCatalogLoader&)> event;
        QString text;
    } rows[] = {
        {[&url](TSessiondumpCatalogLoader& loader) { loader.onDownloadSuccess(url, "{ not json"); },
         QStringLiteral("Sessiondump catalog 'http://example.test/catalog.json' could not be parsed to json")},
        {[&url](TSessiondumpCatalogLoader& loader) {
             loader.onDownloadFailed(url, QNetworkReply::HostNotFoundError, QStringLiteral("Host not found"));
         },
         QStringLiteral("Sessiondump catalog 'http://example.test/catalog.json' could not be downloaded: Host not "
                        "found")},
    };
    for (const auto& row : rows) {
        TSessiondumpCatalogLoader loader;
        logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& text) { logged.emplace_back(type, text); });
        row.event(loader);
        // Restored before the assertions, since a failing ASSERT_EQ returns at once and would
        // leave the handler in place for later tests.
        qInstallMessageHandler(previous);
        ASSERT_EQ(logged.size(), 1u) << row.text.toStdString();
        EXPECT_EQ(logged.front().first, QtCriticalMsg);
        EXPECT_EQ(logged.front().second, row.text);
    }
}

} // namespace orvan::sessiondump::test
