// The settings library's window with sample pages, to look at before the application's own pages
// exist. Without arguments it opens the window; with a folder it renders the window in light and
// dark (a page with new-setting dots, search results, a revealed setting) into PNG files there:
//
//     settings_gallery
//     QT_QPA_PLATFORM=offscreen settings_gallery <folder>
#include "SamplePages.h"

#include "Corvalle/shell/SettingsNewBadgeRegistry.h"
#include "Corvalle/shell/SettingsNewBadgeSlot.h"
#include "Corvalle/shell/SettingsSearchEngine.h"
#include "Corvalle/shell/SettingsSidebar.h"
#include "Corvalle/shell/SettingsView.h"
#include "Corvalle/shell/SettingsWindowManager.h"
#include "Corvalle/shell/SimpleSettingsView.h"

#include "Platform/core/DefaultPlatform.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimPlatform.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <chrono>
#include <cstdio>

namespace {

using namespace std::chrono_literals;

QPalette scheme(bool dark) {
    QPalette p = QStyleFactory::create(QStringLiteral("Fusion"))->standardPalette();
    const QColor window = dark ? QColor(38, 38, 40) : QColor(236, 236, 238);
    const QColor text = dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(role, window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(role, text);
    p.setColor(QPalette::PlaceholderText, dark ? QColor(255, 255, 255, 110) : QColor(0, 0, 0, 110));
    p.setColor(QPalette::Highlight, QColor(0, 122, 255));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// The settings root as the application builds it: the catalogue with two new settings.
std::unique_ptr<corvalle::SimpleSettingsView> makeRoot(corvalle::SettingsNewBadgeSlot& slot, int page) {
    auto root = std::make_unique<corvalle::SimpleSettingsView>(gallery::sampleTabs(), page, &gallery::samplePage, slot);
    QList<corvalle::SettingsSearchItem> fresh;
    for (const auto& item : gallery::sampleCatalogue())
        if (item.id == "appearance.magnification" || item.id == "previews.layout") fresh.append(item);
    root->setCatalogue(gallery::sampleCatalogue(), {},
                       std::make_shared<corvalle::SettingsNewBadgeRegistry>(fresh, [](const QString&) {}));
    return root;
}

bool render(const QString& folder) {
    auto sim = platform::sim::makeSimPlatform();
    if (!sim) {
        std::fprintf(stderr, "simulated desktop: %s\n", qPrintable(sim.error()));
        return false;
    }
    platform::VirtualExecutor* executor = sim->virtualExecutor;
    std::unique_ptr<platform::Platform> previous = platform::Platform::install(std::move(sim->platform));
    bool saved = true;
    // The library's animations run on the platform clock, here virtual: pictures are taken once
    // a page switch, scroll or fold has come to rest.
    const auto settle = [&](std::chrono::milliseconds time) {
        executor->advance(time);
        executor->runUntilIdle();
        QApplication::processEvents();
    };
    const auto shoot = [&](corvalle::SimpleSettingsView& root, const QString& name) {
        executor->advance(50ms);
        executor->runUntilIdle();
        QApplication::processEvents();
        const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
        const bool ok = root.grab().save(path);
        std::printf("%s %s\n", qPrintable(path), ok ? "ok" : "FAILED");
        saved = saved && ok;
    };
    for (const bool dark : {false, true}) {
        const QString tone = dark ? QStringLiteral("dark") : QStringLiteral("light");
        QApplication::setPalette(scheme(dark));
        corvalle::SettingsNewBadgeSlot slot;
        auto root = makeRoot(slot, 5);
        root->setAttribute(Qt::WA_DontShowOnScreen);
        root->resize(1040, 680);
        root->show();
        shoot(*root, tone + QStringLiteral("-page"));

        root->model().searchEngine()->setQuery(QStringLiteral("dock"));
        executor->advance(130ms);
        shoot(*root, tone + QStringLiteral("-search"));

        root->model().selectSearchResult(root->model().searchEngine()->results().front());
        settle(400ms);
        shoot(*root, tone + QStringLiteral("-revealed"));

        root->model().navigate(5, QStringLiteral("appearance.hidden"));
        executor->advance(1300ms);
        shoot(*root, tone + QStringLiteral("-unreachable"));

        root->sidebar().choice().choose(20);
        settle(400ms);
        shoot(*root, tone + QStringLiteral("-armed"));

        for (const int tab : {14, 4, 6, 10, 12, 9}) {
            root->sidebar().choice().choose(tab);
            settle(600ms);
            shoot(*root, tone + QStringLiteral("-tab%1").arg(tab));
        }
        root->hide();
        executor->advance(5s);
        executor->runUntilIdle();

        // The root with a view of the caller's at the end of the title row, and no dots of its own.
        corvalle::SettingsView headed(gallery::sampleTabs(), 4, new QLabel(QStringLiteral("Gallery")), &gallery::samplePage,
                                      slot);
        headed.setAttribute(Qt::WA_DontShowOnScreen);
        headed.resize(1040, 680);
        headed.show();
        shoot(headed, tone + QStringLiteral("-header"));
        headed.hide();
        executor->advance(5s);
        executor->runUntilIdle();
    }
    platform::Platform::install(std::move(previous));
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc == 2) {
        const QString folder = QString::fromLocal8Bit(argv[1]);
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "cannot create %s\n", argv[1]);
            return 1;
        }
        return render(folder) ? 0 : 1;
    }
    platform::Platform::install(platform::makeDefaultPlatform());
    corvalle::SettingsNewBadgeSlot slot;
    corvalle::SettingsWindowManager manager(QStringLiteral("Settings Gallery"), true,
                                            [&slot]() -> std::unique_ptr<QWidget> { return makeRoot(slot, 14); },
                                            {1040, 680}, {760, 520}, platform::Platform::current());
    manager.show();
    return application.exec();
}
