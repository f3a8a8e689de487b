// The client's own painted pictures (icons, frames, cursors, shaders) for a
// test suite: registered once before the suite's first test and dropped
// after its last. The test target defines ORVAN_GRAPHICS_RESOURCES_FILE.
#pragma once

#include <QResource>
#include <QString>

#include <gtest/gtest.h>

namespace orvan::testsupport {

template <class TFixture = ::testing::Test>
class TWithGraphicsResources : public TFixture
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(QResource::registerResource(QStringLiteral(ORVAN_GRAPHICS_RESOURCES_FILE)));
    }
    static void TearDownTestSuite() { QResource::unregisterResource(QStringLiteral(ORVAN_GRAPHICS_RESOURCES_FILE)); }
};

} // namespace orvan::testsupport
