// Entry point of every test executable: the Qt application object must exist
// before any QObject-based code under test runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#if defined(ORVAN_TEST_APP_widgets)
#include <QApplication>
using TTestApplication = QApplication;
#elif defined(ORVAN_TEST_APP_gui)
#include <QGuiApplication>
using TTestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TTestApplication = QCoreApplication;
#endif

int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    TTestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
