#include "VaroMint_Pro/settingspages/previews/PreviewAppearanceLivePreview.h"

#include "Corvalle/controls/SettingsSection.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/screens/Screens.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/previews/PreviewConfiguration.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContentView.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/PreviewPanelKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/cards/GlyphPaint.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/background/DockBackgroundView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsEffect>
#include <QLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace varomint {

namespace {

namespace K = SettingsKeys;

constexpr char kComment[] = "Settings live preview";
constexpr QLatin1StringView kApplicationBundleType{"com.apple.application-bundle"};
constexpr QLatin1StringView kHtmlType{"public.html"};
constexpr double kMockIconSize = 128;
constexpr double kCompactWidth = 420;
constexpr double kSwitcherCompactScreenShare = 0.92;
constexpr double kSwitcherCompactMaxWidth = 520;
constexpr double kProcessCpuPercent = 4.0;
constexpr qint64 kProcessMemoryBytes = 432013312;  // 412 MiB
constexpr int kBrowserLastInteractionSecondsAgo = 300;

QString text(const char* english) { return settingsrows::localized(english, kComment); }

QImage mockIcon(QLatin1StringView contentType) {
    const QImage icon = platform::Platform::current().workspace().iconForContentType(QString(contentType));
    if (icon.isNull() || icon.size() == QSize(int(kMockIconSize), int(kMockIconSize))) return icon;
    return icon.scaled(int(kMockIconSize), int(kMockIconSize), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

struct MockIcons {
    QImage applicationBundle;
    QImage html;
};

// Made once for the process, as the system's icons do not change while it runs.
const MockIcons& mockIcons() {
    static const MockIcons icons{mockIcon(kApplicationBundleType), mockIcon(kHtmlType)};
    return icons;
}

DockItemIconPresentation mockIconPresentation(const QImage& icon, const DockItemIconMetrics& metrics) {
    DockItemIconPresentation presentation;
    presentation.content = DockItemIconPresentation::Content::fromImage(icon);
    presentation.customIconPath = std::nullopt;
    presentation.customIconScale = 1.0;
    presentation.customIconInsetPadding = metrics.iconInsetPadding;
    presentation.customIconBaseSize = metrics.dockIconSize;
    presentation.hasConfiguredCustomIcon = false;
    return presentation;
}

WindowPreview mockPreview(qint64 windowId, QString appName, QString bundleId, QImage image, QString title,
                          const QImage& icon, std::optional<QDateTime> lastInteraction) {
    WindowPreview preview;
    preview.id = WindowPreview::makeID(bundleId, windowId);
    preview.windowId = windowId;
    preview.appName = std::move(appName);
    preview.bundleId = std::move(bundleId);
    preview.image = std::move(image);
    preview.title = std::move(title);
    preview.appIconPresentation = mockIconPresentation(icon, DockItemIconMetrics::current());
    preview.isFocused = true;
    preview.lastInteractionTime = std::move(lastInteraction);
    return preview;
}

constexpr qint64 kApplicationMockWindowId = 9001;
constexpr qint64 kBrowserMockWindowId = 9101;

bool darkNow() { return systemColorScheme() == ColorScheme::dark; }

// Made once, with the icon metrics, scheme and language of that moment.
const QList<WindowPreview>& applicationMock() {
    static const QList<WindowPreview> list{mockPreview(
        kApplicationMockWindowId, text("Preview App"), QStringLiteral("com.varomint.preview.mock"),
        PreviewAppearanceLivePreview::mockWindowPicture(glyphs::systemBlue(darkNow()), glyphs::systemPurple(darkNow())),
        text("Main Window"), mockIcons().applicationBundle, std::nullopt)};
    return list;
}

// Made afresh for every card, so its last use is always five minutes ago.
QList<WindowPreview> browserMock() {
    const QDateTime now = platform::Platform::current().clock().now();
    return {mockPreview(kBrowserMockWindowId, text("Browser"), QStringLiteral("com.varomint.preview.browser"),
                        PreviewAppearanceLivePreview::mockWindowPicture(glyphs::systemBlue(darkNow()),
                                                                        glyphs::systemGreen(darkNow())),
                        text("Design Review"), mockIcons().html, now.addSecs(-kBrowserLastInteractionSecondsAgo))};
}

// The settings a card of each context follows; the card is rebuilt when one of them changes.
template <StoredValue T>
void watch(QObject* owner, const SettingsKey<T>& key, const std::function<void()>& changed) {
    new SettingBinding<T>(owner, key, [changed](const T&) { changed(); });
}

void watchContextKeys(QObject* owner, PreviewContext context, const std::function<void()>& changed) {
    watch(owner, K::previewCardWidth(), changed);
    watch(owner, K::previewSelectionOpacity(), changed);
    watch(owner, K::previewAnimationsEnabled(), changed);
    switch (context) {
    case PreviewContext::dockPreview:
        watch(owner, K::previewButtonVisibility(), changed);
        watch(owner, K::previewEnabledActionOrder(), changed);
        watch(owner, K::previewMonochromeButtons(), changed);
        watch(owner, K::previewButtonPillStyle(), changed);
        watch(owner, K::previewButtonSize(), changed);
        watch(owner, K::previewShowTitle(), changed);
        watch(owner, K::previewTitlePillStyle(), changed);
        watch(owner, K::previewTitleVisibility(), changed);
        watch(owner, K::previewButtonPosition(), changed);
        watch(owner, K::previewTitlePosition(), changed);
        watch(owner, K::previewEmbedControls(), changed);
        watch(owner, K::previewDynamicImageSizing(), changed);
        watch(owner, K::previewCompactThreshold(), changed);
        watch(owner, K::previewCompactShowAppIcon(), changed);
        watch(owner, K::previewCompactTitleFormat(), changed);
        watch(owner, K::previewCompactItemSize(), changed);
        watch(owner, K::previewCompactIconSize(), changed);
        watch(owner, K::previewCompactTitleTextSize(), changed);
        watch(owner, K::previewCompactHideControls(), changed);
        watch(owner, K::previewShowAppName(), changed);
        watch(owner, K::previewShowProcessStats(), changed);
        watch(owner, K::previewMaxGridRows(), changed);
        break;
    case PreviewContext::altTabWindowSwitcher:
        watch(owner, K::windowSwitcherPreviewButtonVisibility(), changed);
        watch(owner, K::windowSwitcherPreviewEnabledActionOrder(), changed);
        watch(owner, K::windowSwitcherPreviewMonochromeButtons(), changed);
        watch(owner, K::windowSwitcherPreviewButtonPillStyle(), changed);
        watch(owner, K::windowSwitcherPreviewButtonSize(), changed);
        watch(owner, K::windowSwitcherPreviewShowTitle(), changed);
        watch(owner, K::windowSwitcherPreviewTitlePillStyle(), changed);
        watch(owner, K::windowSwitcherPreviewTitleVisibility(), changed);
        watch(owner, K::windowSwitcherPreviewButtonPosition(), changed);
        watch(owner, K::windowSwitcherPreviewTitlePosition(), changed);
        watch(owner, K::windowSwitcherPreviewEmbedControls(), changed);
        watch(owner, K::windowSwitcherPreviewDynamicImageSizing(), changed);
        watch(owner, K::windowSwitcherPreviewCompactThreshold(), changed);
        watch(owner, K::windowSwitcherPreviewCompactShowAppIcon(), changed);
        watch(owner, K::windowSwitcherPreviewCompactTitleFormat(), changed);
        watch(owner, K::windowSwitcherPreviewCompactItemSize(), changed);
        watch(owner, K::windowSwitcherPreviewCompactIconSize(), changed);
        watch(owner, K::windowSwitcherPreviewCompactTitleTextSize(), changed);
        watch(owner, K::windowSwitcherPreviewCompactHideControls(), changed);
        watch(owner, K::windowSwitcherShowAppHeader(), changed);
        watch(owner, K::windowSwitcherShowLastFocused(), changed);
        watch(owner, K::windowSwitcherAppIconSize(), changed);
        watch(owner, K::windowSwitcherKeepOpenAfterWindowAction(), changed);
        break;
    case PreviewContext::glance:
        watch(owner, K::glancePreviewButtonVisibility(), changed);
        watch(owner, K::glancePreviewEnabledActionOrder(), changed);
        watch(owner, K::glancePreviewMonochromeButtons(), changed);
        watch(owner, K::glancePreviewButtonPillStyle(), changed);
        watch(owner, K::glancePreviewButtonSize(), changed);
        watch(owner, K::glancePreviewShowTitle(), changed);
        watch(owner, K::glancePreviewTitlePillStyle(), changed);
        watch(owner, K::glancePreviewTitleVisibility(), changed);
        watch(owner, K::glancePreviewButtonPosition(), changed);
        watch(owner, K::glancePreviewTitlePosition(), changed);
        watch(owner, K::glancePreviewEmbedControls(), changed);
        watch(owner, K::glancePreviewDynamicImageSizing(), changed);
        watch(owner, K::glancePreviewCompactThreshold(), changed);
        watch(owner, K::glancePreviewCompactShowAppIcon(), changed);
        watch(owner, K::glancePreviewCompactTitleFormat(), changed);
        watch(owner, K::glancePreviewCompactItemSize(), changed);
        watch(owner, K::glancePreviewCompactIconSize(), changed);
        watch(owner, K::glancePreviewCompactTitleTextSize(), changed);
        watch(owner, K::glancePreviewCompactHideControls(), changed);
        watch(owner, K::glanceShowAppHeader(), changed);
        watch(owner, K::glanceAppIconSize(), changed);
        break;
    }
}

// A shadow as one image: the card's rounded shape in black, blurred.
struct ShadowLayer {
    double opacity;
    double radius;
    QPointF offset;
};
constexpr ShadowLayer kSwitcherShadows[] = {{0.28, 28, {0, 18}}, {0.12, 2, {0, 1}}};

// How far a shadow's visible part reaches past the card's edge, before its offset.
double shadowMargin(const ShadowLayer& layer) { return std::ceil(layer.radius * 1.25) + 1; }

// Three box blurs of the alpha channel, close to a Gaussian of `sigma` pixels.
void blurAlpha(QImage& image, double sigma) {
    const int half = std::max(1, int(std::lround(std::sqrt(12 * sigma * sigma / 3 + 1) / 2)));
    const int w = image.width();
    const int h = image.height();
    std::vector<int> line(std::size_t(std::max(w, h)));
    auto pass = [&](bool horizontal) {
        const int length = horizontal ? w : h;
        const int lines = horizontal ? h : w;
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> uchar& {
                uchar* bits = horizontal ? image.scanLine(l) + i * 4 : image.scanLine(i) + l * 4;
                return bits[3];
            };
            for (int i = 0; i < length; ++i) line[std::size_t(i)] = at(i);
            int sum = 0;
            for (int i = -half; i <= half; ++i) sum += (i >= 0 && i < length) ? line[std::size_t(i)] : 0;
            for (int i = 0; i < length; ++i) {
                at(i) = uchar(sum / (2 * half + 1));
                const int out = i - half;
                const int in = i + half + 1;
                if (out >= 0) sum -= line[std::size_t(out)];
                if (in < length) sum += line[std::size_t(in)];
            }
        }
    };
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
}

QImage shadowImage(const QSizeF& card, double cornerRadius, const ShadowLayer& layer, double dpr, QPointF& origin) {
    const double margin = shadowMargin(layer);
    const QSizeF size = card + QSizeF(2 * margin, 2 * margin);
    QImage image((size * dpr).toSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(dpr, dpr);
        painter.fillPath(glyphs::rounded(QRectF(QPointF(margin, margin), card), cornerRadius), Qt::black);
    }
    blurAlpha(image, layer.radius / 2 * dpr);
    // Black at the shadow's opacity: only the alpha carries the shape.
    for (int y = 0; y < image.height(); ++y) {
        auto* px = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) px[x] = qRgba(0, 0, 0, int(qAlpha(px[x]) * layer.opacity));
    }
    image.setDevicePixelRatio(dpr);
    origin = QPointF(-margin, -margin) + layer.offset;
    return image;
}

// Cuts the card (background and content) to its rounded rectangle with smooth edges, and draws
// the switcher card's shadows beneath it.
class LiveCardEffect final : public QGraphicsEffect {
public:
    LiveCardEffect(double cornerRadius, bool shadows) : cornerRadius_(cornerRadius), shadows_(shadows) {}

    QRectF boundingRectFor(const QRectF& rect) const override {
        if (!shadows_) return rect;
        QRectF bounds = rect;
        for (const ShadowLayer& layer : kSwitcherShadows) {
            const double room = shadowMargin(layer);
            bounds |= rect.adjusted(-room, -room, room, room).translated(layer.offset);
        }
        return bounds;
    }

protected:
    void draw(QPainter* painter) override {
        QPoint offset;
        const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
        if (source.isNull()) return;
        const double dpr = source.devicePixelRatio();
        const QSizeF size = source.deviceIndependentSize();
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        if (shadows_) {
            if (size != shadowSize_) {
                shadowSize_ = size;
                shadowImages_.clear();
                for (const ShadowLayer& layer : kSwitcherShadows) {
                    QPointF origin;
                    QImage image = shadowImage(size, cornerRadius_, layer, dpr, origin);
                    shadowImages_.append({std::move(image), origin});
                }
            }
            for (const auto& [image, origin] : shadowImages_) painter->drawImage(QPointF(offset) + origin, image);
        }
        QImage layer(source.size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        {
            QPainter clip(&layer);
            clip.setRenderHint(QPainter::Antialiasing);
            clip.drawPixmap(0, 0, source);
            clip.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            clip.scale(dpr, dpr);
            clip.fillPath(glyphs::rounded(QRectF(QPointF(0, 0), size), cornerRadius_), Qt::black);
        }
        layer.setDevicePixelRatio(dpr);
        painter->drawImage(QPointF(offset), layer);
        painter->restore();
    }

private:
    double cornerRadius_;
    bool shadows_;
    QSizeF shadowSize_;
    QList<std::pair<QImage, QPointF>> shadowImages_;
};

// The card: the panel background filling it, the panel content over it (padded for the
// switcher), at the content's ideal size. Nothing under the pointer reaches it.
class LiveCard final : public QWidget {
public:
    LiveCard(WindowPreviewPanelContent& model, double padding, double cornerRadius, bool shadows, QWidget* parent)
        : QWidget(parent), padding_(padding) {
        setObjectName(QStringLiteral("livePreviewCard"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        background_ = new DockBackgroundView(cornerRadius, DockBackgroundConfiguration::current(),
                                             DockBackgroundSurface::panel, std::nullopt, this);
        content_ = new WindowPreviewPanelContentView(model, this);
        content_->move(int(padding_), int(padding_));
        content_->installEventFilter(this);
        // Read again for the cut, as the background read it.
        setGraphicsEffect(new LiveCardEffect(Defaults::standard().get(K::panelCornerRadius()), shadows));
        fitContent();
    }

    QSize sizeHint() const override { return size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == content_ && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
            fitContent();
        return QWidget::eventFilter(watched, event);
    }

private:
    void fitContent() {
        const QSize content = content_->layout() ? content_->layout()->totalSizeHint() : content_->sizeHint();
        const QSize card = content + QSize(int(2 * padding_), int(2 * padding_));
        if (card == size()) return;
        setFixedSize(card);
        background_->setGeometry(rect());
        background_->lower();
        if (parentWidget()) QCoreApplication::postEvent(parentWidget(), new QEvent(QEvent::LayoutRequest));
    }

    double padding_;
    DockBackgroundView* background_ = nullptr;
    QWidget* content_ = nullptr;
};

// The padded row the card stands centred in. It reports its width on its first layout and on
// every change; the card never widens it (the card's width follows the reports instead).
class CardRow final : public QWidget {
public:
    CardRow(std::function<void(double)> widthChanged, QWidget* parent)
        : QWidget(parent), widthChanged_(std::move(widthChanged)) {
        setObjectName(QStringLiteral("livePreviewRow"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setMinimumWidth(0);
    }

    void setCard(QWidget* card) {
        card_ = card;
        if (card_) {
            card_->setParent(this);
            card_->show();
        }
        place();
        updateGeometry();
    }

    QSize sizeHint() const override {
        const QMarginsF room = padding();
        return {0, int(std::ceil((card_ ? card_->height() : 0) + room.top() + room.bottom()))};
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent*) override {
        place();
        widthChanged_(double(width()));
    }
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) {
            place();
            updateGeometry();
        }
        return QWidget::event(event);
    }

private:
    void place() {
        if (!card_) return;
        card_->move((width() - card_->width()) / 2, int(std::ceil(padding().top())));
    }

    // The padding above and below, widened where the card's shadows reach further: a widget
    // cannot draw past its parent's edge.
    QMarginsF padding() const {
        const double base = PreviewAppearanceLivePreview::kRowPadding;
        QMarginsF room(0, base, 0, base);
        if (card_ && card_->graphicsEffect()) {
            const QRectF card(QPointF(0, 0), QSizeF(card_->size()));
            const QRectF drawn = card_->graphicsEffect()->boundingRectFor(card);
            room.setTop(std::max(base, card.top() - drawn.top()));
            room.setBottom(std::max(base, drawn.bottom() - card.bottom()));
        }
        return room;
    }

    std::function<void(double)> widthChanged_;
    QPointer<QWidget> card_;
};

}  // namespace

double PreviewAppearanceLivePreview::cardMaxWidth(double availableWidth) {
    const double width = availableWidth - kCardSideRoom;
    return width > kMinimumCardWidth ? width : kMinimumCardWidth;
}

double PreviewAppearanceLivePreview::cardMaxWidth() const { return cardMaxWidth(availableWidth_); }

PreviewConfiguration PreviewAppearanceLivePreview::cardConfiguration(PreviewContext context, const Defaults& defaults) {
    // The context's own settings, less everything a picture cannot show: no hover or scroll
    // actions, no full-size dimming, one horizontal row within the screen.
    PreviewConfiguration c = PreviewConfiguration::resolve(context, defaults);
    c.hoverAction = PreviewHoverAction::none;
    c.hoverActionDelay = K::previewHoverActionDelay().defaultValue();
    c.scrollUpAction = PreviewScrollAction::none;
    c.scrollDownAction = PreviewScrollAction::none;
    c.fullSizeDimsPanel = false;
    c.gridScrollDirection = PreviewPanelScrollDirection::horizontal;
    if (context == PreviewContext::dockPreview)
        c.maxGridTracks = defaults.get(K::previewMaxGridRows());
    else
        c.maxGridTracks = 1;
    c.ignoresScreenLimit = false;
    c.showsMinimizedHiddenLabels = true;
    return c;
}

WindowPreviewPanelInputs PreviewAppearanceLivePreview::cardInputs(PreviewContext context, PreviewService& service,
                                                                  double maxViewportWidth, const Defaults& defaults) {
    platform::Platform& platform = platform::Platform::current();
    WindowPreviewPanelInputs in;
    in.navController = nullptr;
    in.keyboardIndex = std::nullopt;
    in.keyboardInputRouter = nullptr;
    in.varoMintService = &service;
    in.screen = platform.screens().mainScreen();
    in.maxViewportWidth = maxViewportWidth;
    in.configuration = cardConfiguration(context, defaults);
    switch (context) {
    case PreviewContext::dockPreview:
        in.appIcon = mockIcons().applicationBundle;
        in.appName = text("Preview App");
        in.highlightColors = {resolvedAccentColor(), glyphs::systemCyan(darkNow())};
        in.runningApp = platform.workspace().runningApplication(qint32(QCoreApplication::applicationPid()));
        in.prefetchedProcessStats = ProcessStats{kProcessCpuPercent, kProcessMemoryBytes};
        in.showsHeader = true;
        in.compactWidth = kCompactWidth;
        in.layout = WindowPreviewPanelLayout::strip;
        in.fitsCompactContentHeight = false;
        in.sourcePreviews = applicationMock();
        break;
    case PreviewContext::altTabWindowSwitcher:
        in.appName = QString();
        in.selectedWindowId = kBrowserMockWindowId;
        in.showsHeader = false;
        in.compactWidth = in.screen ? std::min(kSwitcherCompactScreenShare * in.screen->visibleFrame.width(),
                                               kSwitcherCompactMaxWidth)
                                    : kSwitcherCompactMaxWidth;
        in.layout = WindowPreviewPanelLayout::grid;
        in.fitsCompactContentHeight = true;
        in.sourcePreviews = browserMock();
        break;
    case PreviewContext::glance:
        in.appIcon = mockIcons().html;
        in.appName = text("Browser");
        in.showsHeader = true;
        in.compactWidth = kCompactWidth;
        in.layout = WindowPreviewPanelLayout::strip;
        in.fitsCompactContentHeight = false;
        in.sourcePreviews = browserMock();
        break;
    }
    return in;
}

QImage PreviewAppearanceLivePreview::mockWindowPicture(const QColor& first, const QColor& second) {
    constexpr double kWidth = 720;
    constexpr double kHeight = 450;
    QImage image(int(kWidth), int(kHeight), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn from the top-leading corner to the bottom-trailing one, across the whole picture.
    const QPointF centre(kWidth / 2, kHeight / 2);
    const QPointF direction(std::sqrt(0.5), std::sqrt(0.5));
    const double reach = (kWidth * direction.x() + kHeight * direction.y()) / 2;
    QLinearGradient gradient(centre - direction * reach, centre + direction * reach);
    gradient.setColorAt(0, first);
    gradient.setColorAt(1, second);
    painter.fillRect(QRectF(0, 0, kWidth, kHeight), gradient);
    // The bars, placed from the picture's lower edge up.
    auto fromBottom = [](double x, double y, double w, double h) { return QRectF(x, kHeight - y - h, w, h); };
    painter.fillPath(glyphs::rounded(fromBottom(34, 310, 300, 52), 14), glyphs::blackAt(0.18));
    painter.fillPath(glyphs::rounded(fromBottom(34, 238, 520, 38), 10), glyphs::whiteAt(0.16));
    painter.fillPath(glyphs::rounded(fromBottom(34, 184, 430, 34), 10), glyphs::whiteAt(0.11));
    painter.setPen(QPen(glyphs::whiteAt(0.2), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(glyphs::rounded(fromBottom(430, 64, 220, 150), 18));
    return image;
}

PreviewAppearanceLivePreview::PreviewAppearanceLivePreview(PreviewContext context, PreviewService& varoMintService,
                                                           QWidget* parent)
    : QWidget(parent), context_(context), varoMintService_(varoMintService) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* section = new corvalle::SettingsSection(text("Preview"), this);
    auto* row = new CardRow([this](double width) { setAvailableWidth(width); }, section);
    row_ = row;
    section->addRow(row);
    column->addWidget(section);
    watchContextKeys(this, context_, [this] { rebuild(); });
    rebuild();
}

PreviewAppearanceLivePreview::~PreviewAppearanceLivePreview() {
    // The card's view reads the model until it goes.
    delete card_.data();
}

void PreviewAppearanceLivePreview::setAvailableWidth(double width) {
    if (width == availableWidth_) return;
    availableWidth_ = width;
    rebuild();
}

void PreviewAppearanceLivePreview::rebuild() {
    delete card_.data();
    const Defaults& defaults = Defaults::standard();
    const double cornerRadius = defaults.get(K::panelCornerRadius());
    const bool switcher = context_ == PreviewContext::altTabWindowSwitcher;
    model_ = std::make_unique<WindowPreviewPanelContent>(
        cardInputs(context_, varoMintService_, cardMaxWidth(), defaults), WindowPreviewPanelCallbacks{
            .onRefreshPreviews = {},
            .onWindowSelected = [](qint64) {},
            .onWindowHovered = {},
            .onDismiss = [] {},
            .onRowLayoutChange = {},
            .onCardAppeared = {},
        });
    auto* card = new LiveCard(*model_, switcher ? kSwitcherCardPadding : 0, cornerRadius, switcher, nullptr);
    card_ = card;
    static_cast<CardRow*>(row_.data())->setCard(card);
}

}  // namespace varomint
