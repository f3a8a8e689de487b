#include "shared/os/operatingsystem.h"

#include <gtest/gtest.h>

namespace {

TEST(OperatingSystem, CodeFromProductAndKernel)
{
    const struct
    {
        const char* Product;
        const char* Kernel;
        int Code;
    } Cases[] = {
        {"windows", "winnt", 1}, {"osx", "darwin", 2},      {"darwin", "darwin", 2},
        {"debian", "linux", 3},  {"freebsd", "freebsd", 0},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(shared::operatingSystemCode(QString::fromLatin1(Case.Product), QString::fromLatin1(Case.Kernel)),
                  Case.Code)
            << Case.Product;
    EXPECT_EQ(shared::getOperatingSystem(), 3);
}

} // namespace
