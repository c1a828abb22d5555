// `cmake --install` of the built tree puts the program, its desktop entry, its icons and the
// settings gallery where the XDG specifications expect them, and the installed program runs.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kEntryName = QStringLiteral("com.varomintpro.VaroMintPro");

// Runs `program` to its end; its exit status, or -1 when it did not start or end normally.
int run(const QString& program, const QStringList& arguments, QString* output = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit) return -1;
    if (output) *output = QString::fromUtf8(process.readAll());
    return process.exitCode();
}

class InstallLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prefix.isValid());
        QString output;
        ASSERT_EQ(run(QStringLiteral(VAROMINT_CMAKE),
                      {QStringLiteral("--install"), QStringLiteral(VAROMINT_BUILD_DIR), QStringLiteral("--prefix"),
                       prefix.path()},
                      &output),
                  0)
            << qPrintable(output);
    }
    QString installed(const QString& path) const { return prefix.filePath(path); }

    QTemporaryDir prefix;
};

TEST_F(InstallLayoutTest, TheProgramAndTheGalleryAreInstalledAndTheProgramRuns) {
    for (const QString& program : {QStringLiteral("bin/VaroMintPro"), QStringLiteral("bin/varomint-settings-gallery")})
        EXPECT_TRUE(QFileInfo(installed(program)).isExecutable()) << qPrintable(program);
    QString output;
    EXPECT_EQ(run(installed(QStringLiteral("bin/VaroMintPro")), {QStringLiteral("--version")}, &output), 0);
    EXPECT_TRUE(output.startsWith(QStringLiteral("VaroMintPro "))) << qPrintable(output);
}

TEST_F(InstallLayoutTest, TheDesktopEntryStartsTheInstalledProgramWithItsInstalledIcon) {
    const QString entry = installed(QStringLiteral("share/applications/%1.desktop").arg(kEntryName));
    ASSERT_TRUE(QFileInfo::exists(entry));
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    ASSERT_FALSE(validator.isEmpty()) << "desktop-file-validate (desktop-file-utils) is not installed";
    QString complaints;
    EXPECT_EQ(run(validator, {entry}, &complaints), 0) << qPrintable(complaints);
    EXPECT_TRUE(complaints.trimmed().isEmpty()) << qPrintable(complaints);

    QSettings desktop(entry, QSettings::IniFormat);
    desktop.beginGroup(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(desktop.value(QStringLiteral("Type")).toString(), QStringLiteral("Application"));
    EXPECT_EQ(desktop.value(QStringLiteral("Name")).toString(), QStringLiteral("VaroMint Pro"));
    // The prefix given to the install, not the one the build was configured with.
    EXPECT_EQ(desktop.value(QStringLiteral("Exec")).toString(), installed(QStringLiteral("bin/VaroMintPro")));
    EXPECT_EQ(desktop.value(QStringLiteral("Icon")).toString(), kEntryName);
}

TEST_F(InstallLayoutTest, TheIconIsInTheHicolorThemeAsADrawingAndAtEachRasterSize) {
    EXPECT_TRUE(QFileInfo::exists(installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(kEntryName))));
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path =
            installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(QString::number(side), kEntryName));
        const QImage raster(path);
        ASSERT_FALSE(raster.isNull()) << qPrintable(path);
        EXPECT_EQ(raster.size(), QSize(side, side)) << qPrintable(path);
        // Drawn, not blank: the middle of the icon is opaque.
        EXPECT_EQ(raster.pixelColor(side / 2, side / 2).alpha(), 255) << qPrintable(path);
    }
}

}  // namespace
