#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/Faults.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using platform::Error;

class FaultyFileSystemTest : public ::testing::Test {
protected:
    platform::FileSystem& fs() { return sim.platform().fileSystem(); }
    QString path(const char* name) const { return sim.sandbox() + "/" + name; }

    platform::test::SimScope sim;
};

template <typename T>
qint64 codeOf(const platform::Result<T>& r) {
    return r ? 0 : r.error().code;
}

TEST_F(FaultyFileSystemTest, PlainFailureDeniesAccessOnTheMatchingPathOnly) {
    ASSERT_TRUE(fs().createFile(path("secret"), "x"));
    ASSERT_TRUE(fs().createFile(path("public"), "y"));
    sim.faults().on("fs.read").where({{"path", path("secret")}}).fail();
    sim.faults().on("fs.writeAtomically").where({{"path", path("secret")}}).fail();

    const auto denied = fs().read(path("secret"));
    ASSERT_FALSE(denied);
    EXPECT_EQ(denied.error().domain, "NSCocoaErrorDomain");
    EXPECT_EQ(denied.error().code, 257);
    EXPECT_EQ(codeOf(fs().writeAtomically(path("secret"), "z")), 513);
    EXPECT_EQ(fs().read(path("public")).value(), "y");
    // The injected failure touched nothing.
    sim.faults().clear();
    EXPECT_EQ(fs().read(path("secret")).value(), "x");
}

TEST_F(FaultyFileSystemTest, FailureValuesAndErrorsAreReported) {
    sim.faults().on("fs.createFile").fail(640).times(1);
    sim.faults().on("fs.move").where({{"destination", path("b")}}).fail(Error{"NSCocoaErrorDomain", 516, "taken"});
    EXPECT_EQ(codeOf(fs().createFile(path("a"), "data")), 640);
    EXPECT_FALSE(fs().exists(path("a")));
    ASSERT_TRUE(fs().createFile(path("a"), "data"));
    const auto moved = fs().move(path("a"), path("b"));
    ASSERT_FALSE(moved);
    EXPECT_EQ(moved.error().text, "taken");
    EXPECT_TRUE(fs().move(path("a"), path("c")));
}

TEST_F(FaultyFileSystemTest, DelayPassesVirtualTimeInsideTheCall) {
    ASSERT_TRUE(fs().createFile(path("slow"), "x"));
    sim.faults().on("fs.read").delay(3s);
    const auto before = sim.clock().uptime();
    EXPECT_EQ(fs().read(path("slow")).value(), "x");
    EXPECT_EQ(sim.clock().uptime() - before, 3s);
}

TEST_F(FaultyFileSystemTest, ExistsFailsAsNothingThere) {
    ASSERT_TRUE(fs().createFile(path("f"), "x"));
    sim.faults().on("fs.exists").fail();
    sim.faults().on("fs.isDirectory").fail();
    EXPECT_FALSE(fs().exists(path("f")));
    EXPECT_EQ(fs().isDirectory(sim.sandbox()), std::nullopt);
}

TEST_F(FaultyFileSystemTest, AppendWritesFaultEachTime) {
    ASSERT_TRUE(fs().createFile(path("log"), ""));
    auto file = fs().openForAppend(path("log"));
    ASSERT_TRUE(file);
    sim.faults().on("fs.append").fail(640).after(1).times(1);
    EXPECT_TRUE((*file)->write("one\n"));
    EXPECT_EQ(codeOf((*file)->write("two\n")), 640);
    EXPECT_TRUE((*file)->write("three\n"));
    (*file)->close();
    EXPECT_EQ(fs().read(path("log")).value(), "one\nthree\n");
}

TEST_F(FaultyFileSystemTest, HangOnTheDrivingThreadIsATestError) {
    sim.faults().on("fs.list").hang().times(1);
    (void)fs().list(sim.sandbox());
    const auto violations = sim.exec().takeViolations();
    ASSERT_EQ(violations.size(), 1);
    EXPECT_TRUE(violations[0].contains("hung"));
}

}  // namespace
