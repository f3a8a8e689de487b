// A crash dump's annotations ("<id>.dmp.json") as the next start reads them
// into a crash report's metadata, and the report's form built from them,
// with and without the dump files, and the metadata written back as a
// document.
#include "client/startuphelpers.h"
#include "shared/crashhandler/crashreportdata.h"
#include "shared/crashreportsender/crashreportsender.h"

#include "../common/fuzzsupport.h"

#include <QCoreApplication>
#include <QHttpMultiPart>

#include <memory>

namespace shared {
struct TCrashReportSenderTestPeer
{
    static std::unique_ptr<QHttpMultiPart> buildMultiPart(const TCrashReportSender& sender, const QByteArray& minidump,
                                                          const QByteArray& sessionDump, bool includeDumpFiles)
    {
        return sender.buildMultiPart(minidump, sessionDump, includeDumpFiles);
    }
};
} // namespace shared

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_crashdumpmetadata";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    orvan::fuzz::quietLogging();

    auto pReportData = std::make_shared<shared::TCrashReportData>();
    orvan::fuzz::runJsonReader(orvan::fuzz::bytesOf(data, size), [&](const QByteArray& annotations) {
        pReportData->metadata = orvan::client::mapFromJson(annotations);
    });
    (void)orvan::client::mapToJsonDocument(pReportData->metadata).toJson();

    const shared::TCrashReportSender sender(QStringLiteral("/crashes/0a1b2c3d.dmp"),
                                            QStringLiteral("/crashes/0a1b2c3d.dmp.session"), pReportData);
    (void)shared::TCrashReportSenderTestPeer::buildMultiPart(sender, QByteArrayLiteral("MDMP"),
                                                             QByteArrayLiteral("session"), true);
    (void)shared::TCrashReportSenderTestPeer::buildMultiPart(sender, QByteArray(), QByteArray(), false);
    return 0;
}
