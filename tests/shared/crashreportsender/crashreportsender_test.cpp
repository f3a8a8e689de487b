/*
 * Drives the crash-report sender against a local HTTP server and takes apart the multipart form
 * that arrives. The fixture writes a dump, a session file and metadata; its helpers send one
 * report, wait for the finished signal and split the received body into parts for comparison.
 * Further tests cover refused receiver addresses, failing uploads, credentials, and a sender that
 * is reused or destroyed while an upload is open. Signals and replies arrive through the Qt event
 * loop, so a result can be checked only after waiting for it.
 */
#include "shared/crashreportsender/crashreportsender.h"

#include "common/addressshapes.h"

#include "common/warningcapture.h"
#include "shared/support/httptestserver.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <mutex>
#include <vector>

namespace {

using orvan::testsupport::THttpTestRequest;
using orvan::testsupport::THttpTestResponse;

// The crash-report receiver: answers each upload with the status the test
// sets (0: never answers).
class TUploadReceiver
{
public:
    QUrl url() const { return m_Server.url(QStringLiteral("/crashreport")); }
    const std::vector<THttpTestRequest>& requests() const { return m_Server.requests(); }
    void clearRequests() { m_Server.clearRequests(); }
    int openHeldCount() const { return m_Server.openHeldCount(); }

    // Read anew for each request, so a test may change it between two uploads, but only once the
    // earlier request has arrived.
    int StatusCode = 200;

private:
    // Declared after StatusCode because the handler reads that field through this: the field
    // exists before the server starts and outlives it.
    orvan::testsupport::THttpTestServer m_Server{[this](const THttpTestRequest&) {
        return StatusCode == 0 ? THttpTestResponse::hold() : THttpTestResponse::withStatus(StatusCode);
    }};
};

// One part of a received form. A header name that occurs twice keeps only its last value.
struct TFormPart
{
    QMap<QByteArray, QByteArray> Headers; // names in lower case
    QByteArray Body;
};

// Splits a multipart body by the boundary its Content-Type names.
std::vector<TFormPart> parseMultipart(const QByteArray& ContentType, const QByteArray& Body)
{
    // The quotes around the boundary are optional and stay outside the captured group, since the
    // delimiters in the body carry the bare boundary.
    const auto Match = QRegularExpression(QStringLiteral("^multipart/form-data; boundary=\"?([^\"]+)\"?$"))
                           .match(QString::fromLatin1(ContentType));
    EXPECT_TRUE(Match.hasMatch()) << ContentType.toStdString();
    const QByteArray Delimiter = "--" + Match.captured(1).toLatin1();
    std::vector<TFormPart> Parts;
    int Position = Body.indexOf(Delimiter);
    EXPECT_EQ(Position, 0);
    while (Position >= 0) {
        const int Start = Position + Delimiter.size();
        if (Body.mid(Start, 2) == "--")
            break; // closing delimiter
        // The CRLF before a delimiter belongs to the delimiter, not to the body. Searching for
        // both together keeps a body's own line breaks intact and does not stop at the "\r\n--"
        // that ends the fixture's dump.
        const int Next = Body.indexOf("\r\n" + Delimiter, Start);
        EXPECT_GE(Next, 0) << "unterminated part";
        if (Next < 0)
            break;
        // With boundary "b" and the body "--b\r\nA: 1\r\n\r\nx\r\n--b--", Start is 3 and Next is
        // 14, so Raw is the 9 bytes from 5 on: "A: 1\r\n\r\nx". HeaderEnd is then 4 and the part's
        // body "x".
        const QByteArray Raw = Body.mid(Start + 2, Next - Start - 2); // after the CRLF of the delimiter line
        const int HeaderEnd = Raw.indexOf("\r\n\r\n");
        TFormPart Part;
        // Splitting at the line feed leaves a carriage return on the line, which trimmed()
        // removes.
        for (const QByteArray& Line : Raw.left(HeaderEnd).split('\n')) {
            const int Colon = Line.indexOf(':');
            Part.Headers.insert(Line.left(Colon).trimmed().toLower(), Line.mid(Colon + 1).trimmed());
        }
        Part.Body = Raw.mid(HeaderEnd + 4);
        Parts.push_back(Part);
        // Steps over the CRLF so that Position is again at the dashes of a delimiter; in the
        // example above it becomes 16, and the "--" found at 19 ends the loop.
        Position = Next + 2;
    }
    return Parts;
}

// GoogleTest builds a new fixture for each test, so files, metadata and received requests do not
// carry over from one test to the next.
class TCrashReportUpload : public ::testing::Test
{
protected:
    TCrashReportUpload()
    {
        m_DumpPath = m_Folder.filePath(QStringLiteral("3f2a-11b9_beef.dmp"));
        m_SessionPath = m_DumpPath + QStringLiteral(".session");
        // The bytes include a null, a non-ASCII byte and an ending that looks like the start of a
        // delimiter. They arrive unchanged only if the form is built from counted bytes and not
        // from text.
        writeFile(m_DumpPath, QByteArray("ORVAN CRASH DUMP 1\n\0\xff\r\n--", 25));
        // The literal has 15 characters; the count of 16 takes in its closing null, so the file
        // ends in a null byte.
        writeFile(m_SessionPath, QByteArray("session\r\n\0bytes", 16));
        m_pData = std::make_shared<shared::TCrashReportData>();
        // Listed out of key order: the form must carry Comment, Report Type, Version, which cannot
        // come from the order of insertion. The comment's quotes, line break and non-ASCII letters
        // must survive in the part's body.
        m_pData->metadata = {
            {QStringLiteral("Version"), QStringLiteral("13.36.abc")},
            {QStringLiteral("Comment"), QStringLiteral("Gr\u00fc\u00dfe, \"quoted\"\r\nsecond line")},
            {QStringLiteral("Report Type"), QStringLiteral("full")},
        };
    }

    // Opening for writing truncates, so writing an empty array leaves an empty file. A failed
    // assertion here returns only from this helper; the calling test is marked as failed but runs
    // on.
    static void writeFile(const QString& Path, const QByteArray& Bytes)
    {
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Bytes);
    }

    // Sends one report and returns its parts. It expects success and exactly one recorded request,
    // so a test that calls it repeatedly must clear the requests in between. The checks are
    // EXPECTs because a function that returns a value cannot use ASSERT; callers check the number
    // of parts before they index them.
    std::vector<TFormPart> sendAndParse(bool IncludeDumpFiles)
    {
        shared::TCrashReportSender Sender(m_DumpPath, m_SessionPath, m_pData, m_Receiver.url());
        // Attached before sending, so that the signal cannot be missed.
        QSignalSpy Finished(&Sender, &shared::TCrashReportSender::crashReportSendingFinished);
        Sender.sendCrashReport(IncludeDumpFiles);
        EXPECT_TRUE(QTest::qWaitFor([&Finished] { return Finished.count() == 1; }));
        // value() yields a default where the list is too short, so after a timeout this reads
        // false and fails instead of indexing an empty list.
        EXPECT_TRUE(Finished.value(0).value(0).toBool());
        EXPECT_EQ(Sender.pendingForm(), nullptr);
        EXPECT_EQ(m_Receiver.requests().size(), 1U);
        if (m_Receiver.requests().empty())
            return {};
        const THttpTestRequest& Request = m_Receiver.requests().front();
        EXPECT_EQ(Request.method, "POST");
        EXPECT_EQ(Request.path, "/crashreport");
        return parseMultipart(Request.headers.value("content-type"), Request.body);
    }

    // First is the index of the first metadata part: 2 after dump and session, 1 without a
    // session, 0 in a basic report. The size check also proves that nothing follows the three
    // parts, and it guards the indexing below.
    void expectMetadataParts(const std::vector<TFormPart>& Parts, std::size_t First)
    {
        // The space in the name "Report Type" is percent-encoded because it stands in a header;
        // the values are bodies and go as plain UTF-8.
        const std::pair<QByteArray, QByteArray> Expected[] = {
            {"form-data; name=\"Comment\"", QStringLiteral("Gr\u00fc\u00dfe, \"quoted\"\r\nsecond line").toUtf8()},
            {"form-data; name=\"Report%20Type\"", "full"},
            {"form-data; name=\"Version\"", "13.36.abc"},
        };
        ASSERT_EQ(Parts.size(), First + 3);
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Parts[First + i].Headers.value("content-type"), "text/plain; charset=utf-8");
            EXPECT_EQ(Parts[First + i].Headers.value("content-disposition"), Expected[i].first);
            EXPECT_EQ(Parts[First + i].Body, Expected[i].second);
        }
    }

    QTemporaryDir m_Folder;
    QString m_DumpPath;
    QString m_SessionPath;
    std::shared_ptr<shared::TCrashReportData> m_pData;
    TUploadReceiver m_Receiver;
};

TEST_F(TCrashReportUpload, FullReportCarriesDumpSessionAndMetadataInKeyOrder)
{
    const auto Parts = sendAndParse(true);
    ASSERT_EQ(Parts.size(), 5U);
    EXPECT_EQ(Parts[0].Headers.value("content-type"), "application/octet-stream");
    EXPECT_EQ(Parts[0].Headers.value("content-disposition"),
              "form-data; name=\"minidump\"; filename=\"3f2a-11b9_beef.dmp\"");
    EXPECT_EQ(Parts[0].Body, QByteArray("ORVAN CRASH DUMP 1\n\0\xff\r\n--", 25));
    EXPECT_EQ(Parts[1].Headers.value("content-type"), "application/octet-stream");
    EXPECT_EQ(Parts[1].Headers.value("content-disposition"),
              "form-data; name=\"sessiondump\"; filename=\"3f2a-11b9_beef.dmp.session\"");
    EXPECT_EQ(Parts[1].Body, QByteArray("session\r\n\0bytes", 16));
    expectMetadataParts(Parts, 2);
}

TEST_F(TCrashReportUpload, BasicReportCarriesOnlyMetadata)
{
    expectMetadataParts(sendAndParse(false), 0);
}

TEST_F(TCrashReportUpload, EmptyOrMissingSessionFileLeavesOutTheSessionPart)
{
    for (const bool Remove : {false, true}) {
        SCOPED_TRACE(Remove ? "missing" : "empty");
        // sendAndParse expects a single recorded request, and the first round has already left
        // one.
        m_Receiver.clearRequests();
        writeFile(m_SessionPath, QByteArray());
        if (Remove)
            QFile::remove(m_SessionPath);
        const auto Parts = sendAndParse(true);
        ASSERT_FALSE(Parts.empty());
        EXPECT_TRUE(Parts[0].Headers.value("content-disposition").startsWith("form-data; name=\"minidump\""));
        expectMetadataParts(Parts, 1);
    }
}

TEST_F(TCrashReportUpload, FileNameIsPercentEncoded)
{
    // In the header the space becomes %20, the quote %22 and the accented letter its two UTF-8
    // bytes, %C3%A9. A bare quote would end the filename parameter early.
    m_DumpPath = m_Folder.filePath(QStringLiteral("a b\"\u00e9.dmp"));
    writeFile(m_DumpPath, "x");
    const auto Parts = sendAndParse(true);
    ASSERT_FALSE(Parts.empty());
    EXPECT_EQ(Parts[0].Headers.value("content-disposition"),
              "form-data; name=\"minidump\"; filename=\"a%20b%22%C3%A9.dmp\"");
}

TEST_F(TCrashReportUpload, FailedUploadIsLoggedAndReported)
{
    m_Receiver.StatusCode = 500;
    // A Qt message handler is a plain function pointer, so the lambda can capture nothing and
    // reaches the list only because it is static. Qt may call the handler from several threads,
    // hence the mutex.
    static QStringList Criticals;
    static std::mutex CriticalsMutex;
    Criticals.clear();
    const QtMessageHandler Previous =
        qInstallMessageHandler([](QtMsgType Type, const QMessageLogContext&, const QString& Text) {
            std::lock_guard<std::mutex> Lock(CriticalsMutex);
            if (Type == QtCriticalMsg)
                Criticals << Text;
        });
    shared::TCrashReportSender Sender(m_DumpPath, m_SessionPath, m_pData, m_Receiver.url());
    QSignalSpy Finished(&Sender, &shared::TCrashReportSender::crashReportSendingFinished);
    Sender.sendCrashReport(false);
    EXPECT_TRUE(QTest::qWaitFor([&Finished] { return Finished.count() == 1; }));
    // Restored before the first ASSERT, which could return and leave the handler installed, and
    // before this thread takes the mutex below: a message logged while holding it would make the
    // handler lock the same mutex again.
    qInstallMessageHandler(Previous);
    EXPECT_FALSE(Finished.value(0).value(0).toBool());
    EXPECT_EQ(Sender.pendingForm(), nullptr);
    std::lock_guard<std::mutex> Lock(CriticalsMutex);
    ASSERT_EQ(Criticals.size(), 1);
    EXPECT_TRUE(Criticals[0].startsWith(QStringLiteral("Uploading crash report failed:")))
        << Criticals[0].toStdString();
}

// The receiver is decided once, from the configured address: config.ini
// ships "crashReportUrl" empty, and only an http or https address with a host
// can be posted to. Anything else is refused with one line that is no error
// and names the reason, and a sender without a receiver reads and posts
// nothing.
TEST_F(TCrashReportUpload, OnlyAnHttpAddressWithAHostIsAReceiver)
{
    static QStringList Messages;
    static std::mutex MessagesMutex;
    // Empties the list as it returns it, so each call yields only what was logged since the last
    // one.
    const auto takeMessages = [] {
        std::lock_guard<std::mutex> Lock(MessagesMutex);
        QStringList Taken;
        Taken.swap(Messages);
        return Taken;
    };
    const QtMessageHandler Previous =
        qInstallMessageHandler([](QtMsgType Type, const QMessageLogContext&, const QString& Text) {
            std::lock_guard<std::mutex> Lock(MessagesMutex);
            // The message type goes in front as its number, so a warning reads "1 ..." and a
            // critical message "2 ..."; the checks on the start of the line below tell the
            // severity by it.
            Messages << QString::number(Type) + QLatin1Char(' ') + Text;
        });
    struct SAddressCase
    {
        QString address;
        // Empty where the address is usable; else a part of the refusal.
        QString reason;
    };
    // Some refusals follow from how an address parses: in "localhost:8080/crash" the part before
    // the colon is read as the protocol, and "http:/crash" has a path but no host. An upper-case
    // "HTTP" is accepted, as QUrl lowers the protocol's case.
    const std::vector<SAddressCase> Cases{
        {m_Receiver.url().toString(), {}},
        {QStringLiteral("https://crash.invalid/receive"), {}},
        {QStringLiteral("HTTP://crash.invalid:8080/receive?build=7"), {}},
        {QString(), QStringLiteral("No crash-report receiver is configured")},
        {QStringLiteral("crash.invalid/receive"), QStringLiteral("names no protocol")},
        {QStringLiteral("//crash.invalid/receive"), QStringLiteral("names no protocol")},
        {QStringLiteral("localhost:8080/crash"), QStringLiteral("the protocol \"localhost\", not http or https")},
        {QStringLiteral("ftp://crash.invalid/receive"), QStringLiteral("the protocol \"ftp\"")},
        {QStringLiteral("file:///tmp/crash"), QStringLiteral("the protocol \"file\"")},
        {QStringLiteral("http:/crash"), QStringLiteral("names no host")},
        {QStringLiteral("https:///crash"), QStringLiteral("names no host")},
        {QStringLiteral("http://crash invalid/receive"), QStringLiteral("is no valid address")},
        {QStringLiteral("http://127.0.0.1:0/x"), QStringLiteral("names the port 0")},
        {QStringLiteral("https://crash.invalid:0/x"), QStringLiteral("names the port 0")},
    };
    std::vector<SAddressCase> AllCases = Cases;
    // Refused for their port or for what Qt cannot read: the line names the
    // reason, never the user information, whatever the password holds.
    for (const auto& Shape : orvan::testsupport::addressShapes(QStringLiteral("http"), QStringLiteral("127.0.0.1:0")))
        AllCases.push_back({Shape.address, Shape.host.isEmpty() ? QStringLiteral("is no valid address (Invalid")
                                                                : QStringLiteral("names the port 0")});
    for (const SAddressCase& Case : AllCases) {
        SCOPED_TRACE(Case.address.toStdString());
        const QUrl Receiver = shared::TCrashReportSender::usableReceiverAddress(QUrl(Case.address));
        const QStringList Said = takeMessages();
        if (Case.reason.isEmpty()) {
            EXPECT_EQ(Receiver, QUrl(Case.address));
            EXPECT_EQ(Said, QStringList());
            continue;
        }
        EXPECT_TRUE(Receiver.isEmpty()) << Receiver.toString().toStdString();
        // Notes the failure and goes on rather than asserting: an early return would skip the
        // restoring of the message handler after the loop.
        if (Said.size() != 1) {
            ADD_FAILURE() << "one refusal expected: " << Said.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        EXPECT_TRUE(Said[0].contains(Case.reason)) << Said[0].toStdString();
        EXPECT_FALSE(orvan::testsupport::holdsUserInformation(Said[0])) << Said[0].toStdString();
        EXPECT_TRUE(Said[0].endsWith(QStringLiteral("the crash report is not sent."))) << Said[0].toStdString();
        EXPECT_FALSE(Said[0].startsWith(QString::number(QtCriticalMsg))) << Said[0].toStdString();
        // The empty address is the shipped setting, so its line only has to be no critical
        // message; for other refused addresses it must be a warning.
        if (!Case.address.isEmpty())
            EXPECT_TRUE(Said[0].startsWith(QString::number(QtWarningMsg))) << Said[0].toStdString();

        shared::TCrashReportSender Sender(m_DumpPath, m_SessionPath, m_pData, Receiver);
        QSignalSpy Finished(&Sender, &shared::TCrashReportSender::crashReportSendingFinished);
        EXPECT_FALSE(Sender.hasReceiver());
        Sender.sendCrashReport(true);
        EXPECT_EQ(Sender.pendingForm(), nullptr);
        // Lets queued events run first, so that a signal or post that was merely delayed would
        // show in the checks below.
        QCoreApplication::processEvents();
        EXPECT_EQ(Finished.count(), 0);
        EXPECT_TRUE(m_Receiver.requests().empty());
        // Drops whatever the sender logged, or the next case would find it among its own messages.
        takeMessages();
    }
    qInstallMessageHandler(Previous);
}

// A dump that cannot be read whole is named in the log, and the report goes
// without its bytes rather than not at all.
TEST_F(TCrashReportUpload, AnUnreadableDumpIsLoggedAndTheReportGoesWithoutIt)
{
    QFile::remove(m_DumpPath);
    // A folder under the dump's name exists but cannot be read as a file. Unlike withdrawn
    // permissions, this also holds when the tests run as root.
    ASSERT_TRUE(QDir().mkpath(m_DumpPath));
    orvan::testsupport::TWarningCapture Capture;
    const auto Parts = sendAndParse(true);
    // The dump's part stays in the form with an empty body, whereas an empty or missing session
    // file loses its part altogether.
    ASSERT_EQ(Parts.size(), 5U);
    EXPECT_EQ(Parts[0].Headers.value("content-disposition"),
              "form-data; name=\"minidump\"; filename=\"3f2a-11b9_beef.dmp\"");
    EXPECT_EQ(Parts[0].Body, QByteArray());
    EXPECT_EQ(Parts[1].Body, QByteArray("session\r\n\0bytes", 16));
    expectMetadataParts(Parts, 2);
    const QStringList Warnings = Capture.warnings();
    ASSERT_EQ(Warnings.size(), 1) << Warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Warnings[0].contains(m_DumpPath)) << Warnings[0].toStdString();
}

// A receiver that closes the connection before it answers gets the form
// once: the upload fails, and no second connection carries the report again.
TEST_F(TCrashReportUpload, AnEarlyCloseEndsTheUploadWithoutSendingItAgain)
{
    // The uploads go to "/crash" and are dropped; only the probe's path gets an answer.
    orvan::testsupport::THttpTestServer Receiver([](const THttpTestRequest& Request) {
        return Request.path == "/awaitProbe" ? THttpTestResponse::ok("{}") : THttpTestResponse::drop();
    });
    for (const bool IncludeDumpFiles : {true, false}) {
        SCOPED_TRACE(IncludeDumpFiles);
        Receiver.clearRequests();
        orvan::testsupport::TWarningCapture Criticals(QtCriticalMsg);
        shared::TCrashReportSender Sender(m_DumpPath, m_SessionPath, m_pData, Receiver.url(QStringLiteral("/crash")));
        QSignalSpy Finished(&Sender, &shared::TCrashReportSender::crashReportSendingFinished);
        Sender.sendCrashReport(IncludeDumpFiles);
        ASSERT_TRUE(QTest::qWaitFor([&Finished] { return Finished.count() == 1; }));
        EXPECT_FALSE(Finished.value(0).value(0).toBool());
        EXPECT_EQ(Sender.pendingForm(), nullptr);
        EXPECT_EQ(
            Criticals.warnings(),
            QStringList{QStringLiteral("Uploading crash report failed: web_request_receiver_closed_during_upload")});
        // The requests are counted after the probe has succeeded, which gives a repeated upload
        // the chance to arrive and be seen.
        ASSERT_TRUE(Receiver.awaitProbe());
        ASSERT_EQ(Receiver.requests().size(), 1U);
        const auto Parts =
            parseMultipart(Receiver.requests()[0].headers.value("content-type"), Receiver.requests()[0].body);
        expectMetadataParts(Parts, IncludeDumpFiles ? 2 : 0);
    }
}

// A receiver whose address carries user information and that asks for
// them with a Basic challenge: the report goes with them at the first
// attempt and arrives once; with wrong ones the log says that the receiver
// asked for authentication, not that it closed the connection.
TEST_F(TCrashReportUpload, CredentialsInTheReceiversAddressGoWithTheUpload)
{
    // The header carries the decoded password, "p@ss w", while the address holds it as
    // "p%40ss%20w". Encoding the address's form would give other base64 text and be refused.
    const QByteArray expected = "Basic " + QByteArray("reporter:p@ss w").toBase64();
    orvan::testsupport::THttpTestServer Receiver([&expected](const THttpTestRequest& Request) {
        return Request.headers.value("authorization") == expected ? THttpTestResponse::withStatus(200)
                                                                  : THttpTestResponse::basicChallenge();
    });
    const struct
    {
        const char* userInfo;
        bool arrives;
    } cases[] = {{"reporter:p%40ss%20w", true}, {"reporter:wrong", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userInfo);
        Receiver.clearRequests();
        QUrl url = Receiver.url(QStringLiteral("/crash"));
        // TolerantMode reads %40 and %20 as escapes; DecodedMode would take the percent signs
        // literally and so change the password.
        url.setUserInfo(QLatin1String(c.userInfo), QUrl::TolerantMode);
        orvan::testsupport::TWarningCapture Criticals(QtCriticalMsg);
        shared::TCrashReportSender Sender(m_DumpPath, m_SessionPath, m_pData, url);
        QSignalSpy Finished(&Sender, &shared::TCrashReportSender::crashReportSendingFinished);
        Sender.sendCrashReport(true);
        ASSERT_TRUE(QTest::qWaitFor([&Finished] { return Finished.count() == 1; }));
        EXPECT_EQ(Finished.value(0).value(0).toBool(), c.arrives);
        // One request in both cases: the right credentials go along without waiting for a
        // challenge, and the wrong ones are not tried again after it.
        ASSERT_EQ(Receiver.requests().size(), 1U);
        EXPECT_EQ(Receiver.requests()[0].headers.value("authorization") == expected, c.arrives);
        if (c.arrives) {
            EXPECT_TRUE(Criticals.warnings().isEmpty()) << Criticals.warnings().join(QLatin1Char('|')).toStdString();
            expectMetadataParts(
                parseMultipart(Receiver.requests()[0].headers.value("content-type"), Receiver.requests()[0].body), 2);
        } else {
            ASSERT_EQ(Criticals.warnings().size(), 1);
            EXPECT_FALSE(Criticals.warnings()[0].contains(QLatin1String("closed")))
                << Criticals.warnings()[0].toStdString();
            EXPECT_FALSE(Criticals.warnings()[0].contains(QLatin1String("web_request_receiver_closed_during_upload")));
        }
    }
}

TEST_F(TCrashReportUpload, SecondFormReplacesAPendingUpload)
{
    m_Receiver.StatusCode = 0; // holds the first upload open
    // A QPointer turns null when its object is deleted, which lets the test follow the form beyond
    // the sender's life.
    QPointer<QHttpMultiPart> pFirstForm;
    {
        shared::TCrashReportSender Sender(m_DumpPath, m_SessionPath, m_pData, m_Receiver.url());
        QSignalSpy Finished(&Sender, &shared::TCrashReportSender::crashReportSendingFinished);
        Sender.sendCrashReport(true);
        pFirstForm = Sender.pendingForm();
        ASSERT_NE(pFirstForm, nullptr);
        // The receiver picks its answer when a request arrives. Setting 200 before that would let
        // the first upload succeed instead of staying open.
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_Receiver.requests().size() == 1; }));

        m_Receiver.StatusCode = 200;
        Sender.sendCrashReport(false);
        // If the first form were already gone, data() would be null, and this would still require
        // that a new form is pending.
        EXPECT_NE(Sender.pendingForm(), pFirstForm.data());
        ASSERT_TRUE(QTest::qWaitFor([&Finished] { return Finished.count() == 2; }));
        EXPECT_FALSE(Finished.value(0).value(0).toBool()); // the aborted first upload
        EXPECT_TRUE(Finished.value(1).value(0).toBool());
        EXPECT_EQ(Sender.pendingForm(), nullptr);
        ASSERT_EQ(m_Receiver.requests().size(), 2U);
        expectMetadataParts(
            parseMultipart(m_Receiver.requests()[1].headers.value("content-type"), m_Receiver.requests()[1].body), 0);
    }
    // Objects given to deleteLater() are deleted by an event that waits for the event loop. No
    // outer loop runs here, so these events are delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pFirstForm.isNull());
}

TEST_F(TCrashReportUpload, DestroyingTheSenderDuringAnUploadIsSafe)
{
    m_Receiver.StatusCode = 0;
    QPointer<QHttpMultiPart> pForm;
    // Declared outside the block because the connected lambda refers to it, even while the sender
    // is being destroyed.
    int FinishedCount = 0;
    {
        shared::TCrashReportSender Sender(m_DumpPath, m_SessionPath, m_pData, m_Receiver.url());
        QObject::connect(&Sender, &shared::TCrashReportSender::crashReportSendingFinished,
                         [&FinishedCount] { ++FinishedCount; });
        Sender.sendCrashReport(true);
        pForm = Sender.pendingForm();
        ASSERT_NE(pForm, nullptr);
        // Only once the request has arrived does the receiver hold a connection whose closing can
        // be observed later.
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_Receiver.requests().size() == 1; }));
    }
    // The upload is stopped, not reported, and its form goes with it.
    EXPECT_EQ(FinishedCount, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pForm.isNull());
    // The count falls to 0 when the receiver sees its held connection close. Waiting also runs the
    // event loop, so the last check would catch a late finished signal.
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_Receiver.openHeldCount() == 0; })) << "the upload goes on";
    EXPECT_EQ(FinishedCount, 0);
}

} // namespace
