// Renders the preview panel on the simulated desktop, with 1, 4 and 12 windows of one
// application in the strip, grid and compact-list layouts and in its loading and empty states,
// into PNG files in the folder given on the command line:
//
//     QT_QPA_PLATFORM=offscreen preview_panel_gallery <folder>
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimPlatform.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/capture/PreviewCaptureScheduler.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContentView.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using namespace std::chrono_literals;
using varomint::WindowPreviewPanelLayout;

constexpr qint32 kPid = 4100;
constexpr double kCornerRadius = 22;

// The captures the dock owner asks for when its cards come on screen, done before drawing.
void capturePreviews(varomint::PreviewService& service, QList<varomint::WindowPreview>& previews,
                     platform::VirtualExecutor& executor) {
    QList<quint32> ids;
    for (const varomint::WindowPreview& preview : previews)
        if (preview.windowId >= 0) ids.append(quint32(preview.windowId));
    QHash<quint32, QImage> captured;
    service.captureScheduler().scheduleCapture(ids, [&captured](quint32 id, const QImage& image) { captured.insert(id, image); });
    executor.advance(std::chrono::seconds(2));
    executor.runUntilIdle();
    for (varomint::WindowPreview& preview : previews)
        if (captured.contains(quint32(preview.windowId))) preview.image = captured.value(quint32(preview.windowId));
}

// One application with `count` windows of titles from short to very long.
QByteArray scenarioWith(int count) {
    static const char* const titles[] = {"Notes", "Quarterly report — final draft for the board meeting.txt",
                                         "Inbox", "A window whose title is far too long to fit any card of the panel",
                                         "Travel plans", "Shopping list", "README.md — varomint", "Budget 2026.xlsx",
                                         "Untitled", "Meeting notes (shared with the whole design team)", "Photos",
                                         "Calendar — week 52"};
    static const char* const colours[] = {"#3b6ea5", "#a54b3b", "#3ba56e", "#8a3ba5", "#a5923b", "#3b9aa5",
                                          "#5a5a5a", "#a53b7a", "#6ea53b", "#3b4aa5", "#a56e3b", "#2f7f5f"};
    QJsonArray windows;
    QJsonArray order;
    for (int i = 0; i < count; ++i) {
        const int id = 5000 + i;
        const double width = i % 3 == 1 ? 600 : 1000;
        const double height = i % 3 == 2 ? 900 : 640;
        windows.append(QJsonObject{{"id", id}, {"title", titles[i % 12]},
                                   {"frame", QJsonArray{60 + 20 * i, 40 + 10 * i, width, height}},
                                   {"subrole", "AXStandardWindow"}, {"spaces", QJsonArray{1}},
                                   {"content", QJsonObject{{"color", colours[i % 12]}}}});
        order.append(id);
    }
    const QJsonObject scenario{
        {"format", "varomint-sim-scenario/1"},
        {"name", "preview-gallery"},
        {"self", QJsonObject{{"pid", 777}, {"bundleIdentifier", "com.varomintpro.VaroMintPro"}}},
        {"displays", QJsonArray{QJsonObject{{"id", 1}, {"bounds", QJsonArray{0, 0, 1920, 1200}}, {"scale", 1}, {"main", true}}}},
        {"spaces", QJsonArray{QJsonObject{{"display", 1}, {"current", 1}, {"spaces", QJsonArray{QJsonObject{{"id", 1}, {"type", 0}}}}}}},
        {"frontmost", kPid},
        {"windowOrder", order},
        {"permissions", QJsonObject{{"accessibility", true}, {"screenRecording", true}}},
        {"applications", QJsonArray{QJsonObject{{"pid", kPid}, {"bundleIdentifier", "com.example.notes"}, {"name", "Notes"},
                                                {"policy", "regular"}, {"windows", windows}}}},
    };
    return QJsonDocument(scenario).toJson();
}

// The panel's own ground, as the shared panel draws it behind its content.
QImage onPanelGround(QWidget& view) {
    view.adjustSize();
    const QSize size = view.size().expandedTo(QSize(1, 1));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath ground;
    ground.addRoundedRect(QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
    const varomint::ColorScheme scheme = varomint::systemColorScheme();
    QColor fill = varomint::windowBackgroundColor(scheme);
    fill.setAlpha(245);
    painter.fillPath(ground, fill);
    painter.setPen(varomint::systemGrayColor(scheme));
    painter.drawPath(ground);
    view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

struct Shot {
    QString name;
    int windows = 0;
    WindowPreviewPanelLayout layout = WindowPreviewPanelLayout::strip;
    bool compact = false;
    bool loading = false;
};

bool render(const Shot& shot, const QString& folder) {
    auto built = platform::sim::Scenario::parse(scenarioWith(std::max(shot.windows, 1)));
    if (!built) {
        std::fprintf(stderr, "scenario: %s\n", qPrintable(built.error()));
        return false;
    }
    auto sim = platform::sim::makeSimPlatform(*built);
    if (!sim) {
        std::fprintf(stderr, "simulated desktop: %s\n", qPrintable(sim.error()));
        return false;
    }
    platform::VirtualExecutor* executor = sim->virtualExecutor;
    std::unique_ptr<platform::Platform> previous = platform::Platform::install(std::move(sim->platform));
    bool saved = false;
    {
        const std::shared_ptr<quellarix::Quellarix> library = quellarix::Quellarix::create(platform::Platform::current());
        varomint::ScreenFunctionsState screenMemory;
        varomint::PreviewService service{*library, screenMemory};
        service.startTracking();
        executor->advance(3s);
        executor->runUntilIdle();
        QList<varomint::WindowPreview> previews =
            service.buildPreviews(platform::Platform::current().workspace().runningApplication(kPid));
        if (shot.windows == 0) previews.clear();
        capturePreviews(service, previews, *executor);

        varomint::WindowPreviewPanelInputs inputs;
        inputs.varoMintService = &service;
        inputs.appName = QStringLiteral("Notes");
        inputs.layout = shot.layout;
        inputs.compactWidth = 280;
        inputs.configuration = varomint::PreviewConfiguration::resolve(varomint::PreviewContext::dockPreview);
        inputs.configuration.showsAppHeader = true;
        inputs.configuration.compactThreshold = shot.compact ? 1 : 0;
        if (!shot.loading) inputs.sourcePreviews = previews;
        varomint::WindowPreviewPanelContent panel(inputs, {});
        varomint::WindowPreviewPanelContentView view(panel);
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.show();
        executor->advance(1s);
        executor->runUntilIdle();
        const QImage image = onPanelGround(view);
        const QString path = QDir(folder).filePath(shot.name + QStringLiteral(".png"));
        saved = image.save(path);
        std::printf("%s %dx%d %s\n", qPrintable(path), image.width(), image.height(), saved ? "ok" : "FAILED");
        view.hide();
    }
    platform::Platform::install(std::move(previous));
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    QList<Shot> shots;
    for (int count : {1, 4, 12}) {
        shots.append({QStringLiteral("flow-%1").arg(count), count, WindowPreviewPanelLayout::strip, false, false});
        shots.append({QStringLiteral("grid-%1").arg(count), count, WindowPreviewPanelLayout::grid, false, false});
        shots.append({QStringLiteral("compact-%1").arg(count), count, WindowPreviewPanelLayout::strip, true, false});
    }
    for (WindowPreviewPanelLayout layout : {WindowPreviewPanelLayout::strip, WindowPreviewPanelLayout::grid}) {
        const QString suffix = layout == WindowPreviewPanelLayout::grid ? QStringLiteral("grid") : QStringLiteral("flow");
        shots.append({QStringLiteral("loading-") + suffix, 0, layout, false, true});
        shots.append({QStringLiteral("empty-") + suffix, 0, layout, false, false});
    }
    bool ok = true;
    for (const Shot& shot : shots) ok = render(shot, folder) && ok;
    return ok ? 0 : 1;
}
