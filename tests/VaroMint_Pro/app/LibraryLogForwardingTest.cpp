#include "DebugLogFixture.h"

#include "VaroMint_Pro/app/LibraryLogForwarding.h"

#include "Quellarix/Quellarix.h"
#include "Quellarix/system/Logger.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;

class LibraryLogForwardingTest : public varomint::test::DebugLogFixture {
protected:
    ~LibraryLogForwardingTest() override {
        quellarix::Quellarix::setLogHandler({});
        quellarix::Quellarix::setLoggingEnabled(false);
    }
};

TEST_F(LibraryLogForwardingTest, ReplacesAnEarlierHandlerAndTagsEachLevel) {
    setLogging(true);
    launch();
    int earlier = 0;
    quellarix::Quellarix::setLogHandler([&](const QString&, const QString&, const std::optional<QString>&) { ++earlier; });
    varomint::installLibraryLogForwarding();
    quellarix::Quellarix::setLoggingEnabled(true);

    quellarix::Logger::debug(QStringLiteral("Badge polling started"));
    quellarix::Logger::info(QStringLiteral("Starting window tracking"));
    quellarix::Logger::warning(QStringLiteral("Slow read"), QStringLiteral("pid=412"));
    quellarix::Logger::error(QStringLiteral("Capture failed"));
    sim.exec().advance(100ms);

    EXPECT_EQ(earlier, 0);
    const QStringList lines = loggedLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("[Quellarix:DEBUG] Badge polling started")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("[Quellarix:INFO] Starting window tracking")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("[Quellarix:WARN] Slow read - pid=412")));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("[Quellarix:ERROR] Capture failed")));
}

}  // namespace
