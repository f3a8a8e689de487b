/*
 * Checks which systems get a warning text and how long a postponed warning stays quiet. The text
 * cases describe a system by hand and take their wording from a translator installed for the
 * occasion. The postponement goes through the client options in a temporary folder, changed by one
 * options object and read back by another.
 */
#include "client/operatingsystemwarning.h"

#include "config/clientoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using orvan::client::TOperatingSystemInfo;

// Stands in for the translation file: gives the two warnings their texts.
class TWarningTranslator : public QTranslator
{
public:
    // The %1 is left in the text for the caller to fill with the version, so the 32-bit text for
    // version 10 ends as "32-bit Windows 10".
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(sourceText, "windows_32bit_warning") == 0)
            return QStringLiteral("32-bit Windows %1");
        if (qstrcmp(sourceText, "windows_old_version_warning") == 0)
            return QStringLiteral("old Windows %1");
        return {};
    }
};

TEST(OperatingSystemWarning, TextBySystem)
{
    TWarningTranslator translator;
    QCoreApplication::installTranslator(&translator);
    struct TCase
    {
        TOperatingSystemInfo system;
        QString expected;
    };
    // Product type, processor and version, in that order. The type is matched by case, so
    // "Windows" in the last row gets no text, and arm64 does not count as 32-bit.
    const TCase cases[] = {
        {{"debian", "x86_64", "12"}, {}},
        {{"debian", "i386", "12"}, {}},
        {{"windows", "x86_64", "10"}, {}},
        {{"windows", "x86_64", "11"}, {}},
        // The 32-bit check comes first.
        {{"windows", "i386", "10"}, "32-bit Windows 10"},
        {{"windows", "i386", "7"}, "32-bit Windows 7"},
        {{"windows", "x86_64", "7"}, "old Windows 7"},
        // Not an integer: counts as 0.
        {{"windows", "x86_64", "8.1"}, "old Windows 8.1"},
        {{"windows", "arm64", "10"}, {}},
        {{"Windows", "i386", "7"}, {}},
    };
    for (const TCase& testCase : cases)
        EXPECT_EQ(orvan::client::operatingSystemWarningText(testCase.system), testCase.expected)
            << testCase.system.productType.toStdString() << " " << testCase.system.cpuArchitecture.toStdString() << " "
            << testCase.system.productVersion.toStdString();
    QCoreApplication::removeTranslator(&translator);

    // Without a translation the id itself is shown.
    EXPECT_EQ(orvan::client::operatingSystemWarningText({"windows", "i386", "10"}),
              QStringLiteral("windows_32bit_warning"));
    // This system is not Windows.
    EXPECT_TRUE(orvan::client::operatingSystemWarningText().isEmpty());
}

TEST(OperatingSystemWarning, PostponedForADayEvenAcrossRestarts)
{
    QTemporaryDir base;
    auto files = std::make_shared<::shared::TFileSystemHelper>();
    auto folders = std::make_shared<orvan::shared::TOrvanFileSystemHelper>(QDir(base.path()), files);
    const QDateTime now(QDate(2024, 3, 30), QTime(23, 30), Qt::UTC);
    {
        // The scope ends this object before the second one reads the folder. No save is called
        // here, so the postponement has to reach the file without one.
        orvan::config::TClientOptions options(folders);
        EXPECT_TRUE(orvan::client::isOperatingSystemWarningDue(options, now));
        orvan::client::postponeOperatingSystemWarning(options, now);
    }
    // Read back from the file, as after a restart.
    orvan::config::TClientOptions restarted(folders);
    EXPECT_FALSE(orvan::client::isOperatingSystemWarningDue(restarted, now));
    // The day is 86400 seconds: quiet at 86399, due at 86400. Starting at 23:30 puts midnight
    // inside the span, so comparing calendar dates would fail here.
    EXPECT_FALSE(orvan::client::isOperatingSystemWarningDue(restarted, now.addSecs(24 * 3600 - 1)));
    EXPECT_TRUE(orvan::client::isOperatingSystemWarningDue(restarted, now.addSecs(24 * 3600)));
    EXPECT_TRUE(orvan::client::isOperatingSystemWarningDue(restarted, now.addDays(30)));
}

} // namespace
