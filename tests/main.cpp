#include "Platform/core/Platform.h"
#include "Platform/test/TestPlatform.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    platform::test::installTestPlatform();
    const int result = RUN_ALL_TESTS();
    platform::Platform::install(nullptr);
    return result;
}
