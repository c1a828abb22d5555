#pragma once

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace previewcards_test {

// A window capture that looks like one: a title bar with its three lights, a sidebar and lines
// of text on a light page.
inline QImage windowImage(QSize size = {1600, 1000}, QColor accent = QColor(64, 120, 220)) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(250, 250, 252));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size.height() / 1000.0;
    p.fillRect(QRectF(0, 0, size.width(), 56 * s), QColor(232, 232, 236));
    const QColor lights[] = {QColor(255, 95, 87), QColor(254, 188, 46), QColor(40, 200, 64)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(lights[i]);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF((28 + i * 30) * s, 28 * s), 9 * s, 9 * s);
    }
    p.fillRect(QRectF(0, 56 * s, 300 * s, size.height()), QColor(238, 240, 245));
    p.fillRect(QRectF(20 * s, 90 * s, 260 * s, 40 * s), accent.lighter(160));
    for (int i = 0; i < 14; ++i) {
        const double y = (110 + i * 56) * s;
        p.fillRect(QRectF(360 * s, y, (900 - (i % 4) * 120) * s, 18 * s), QColor(200, 202, 210));
    }
    p.fillRect(QRectF(size.width() - 420 * s, 120 * s, 360 * s, 240 * s), accent);
    return image;
}

// An application icon: a blue rounded tile with a white envelope.
inline varomint::DockItemIconPresentation appIcon() {
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 128);
    fill.setColorAt(0, QColor(90, 170, 255));
    fill.setColorAt(1, QColor(30, 100, 230));
    p.setBrush(fill);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(8, 8, 112, 112), 26, 26);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(30, 42, 68, 46));
    p.setPen(QPen(QColor(30, 100, 230), 4));
    p.drawLine(QPointF(30, 42), QPointF(64, 70));
    p.drawLine(QPointF(98, 42), QPointF(64, 70));
    p.end();
    varomint::DockItemIconPresentation presentation;
    presentation.content = varomint::DockItemIconPresentation::Content::fromImage(image);
    return presentation;
}

inline varomint::WindowPreview makePreview(qint64 windowId, QString title, std::optional<QImage> image = std::nullopt,
                                           QString appName = QStringLiteral("Mail")) {
    varomint::WindowPreview p;
    p.windowId = windowId;
    p.id = varomint::WindowPreview::makeID(QStringLiteral("com.example.mail"), windowId);
    p.appName = std::move(appName);
    p.bundleId = QStringLiteral("com.example.mail");
    if (!title.isNull()) p.title = std::move(title);
    p.image = std::move(image);
    return p;
}

// A dock-preview configuration as the defaults give it, in points.
inline varomint::PreviewConfiguration cardConfiguration(
    varomint::PreviewContext context = varomint::PreviewContext::dockPreview) {
    varomint::PreviewConfiguration c;
    c.context = context;
    c.cardWidth = 240;
    c.selectionOpacity = 0.25;
    c.buttonVisibility = varomint::PreviewElementVisibility::always;
    c.enabledActionOrder = {varomint::PreviewAction::close, varomint::PreviewAction::minimize,
                            varomint::PreviewAction::fullscreen};
    c.buttonSize = 16;
    c.showTitle = true;
    c.titleVisibility = varomint::PreviewElementVisibility::always;
    c.buttonPosition = varomint::PreviewElementPosition::topTrailing;
    c.titlePosition = varomint::PreviewElementPosition::topLeading;
    c.animationsEnabled = true;
    c.showsMinimizedHiddenLabels = true;
    return c;
}

// The simulated platform on virtual time with a panel of the given previews.
class CardTest : public ::testing::Test {
protected:
    std::unique_ptr<varomint::WindowPreviewPanelContent> makePanel(QList<varomint::WindowPreview> previews,
                                                                   varomint::PreviewConfiguration configuration,
                                                                   varomint::WindowPreviewPanelCallbacks callbacks = {}) {
        varomint::WindowPreviewPanelInputs inputs;
        inputs.appName = QStringLiteral("Mail");
        inputs.configuration = std::move(configuration);
        inputs.sourcePreviews = std::move(previews);
        return std::make_unique<varomint::WindowPreviewPanelContent>(std::move(inputs), std::move(callbacks));
    }
    void settle() { sim.exec().runUntilIdle(); }
    void advance(platform::Duration d) { sim.exec().advance(d); }

    platform::test::SimScope sim;
};

}  // namespace previewcards_test
