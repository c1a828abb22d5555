#include "VaroMint_Pro/folders/list/FolderItemPreviewPanel.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/files/NativePath.h"
#include "Platform/screens/Screens.h"
#include "Platform/thumbnails/Thumbnailer.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/panels/PanelSection.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varomint {

namespace {

constexpr double kHeaderSpacing = 6;
constexpr double kHeaderPadding = 4;
constexpr double kNameFontSize = 12;
constexpr double kSpinnerSide = 16;
constexpr int kSpinnerSpokes = 8;

// One line of text cut in the middle when it does not fit.
class MiddleElidedLabel : public QWidget {
public:
    MiddleElidedLabel(QString text, QFont font) : text_(std::move(text)) {
        setFont(font);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setFixedHeight(int(std::ceil(QFontMetricsF(font).height())));
    }
    QString shownText() const { return QFontMetricsF(font()).elidedText(text_, Qt::ElideMiddle, width()); }
    QSize sizeHint() const override {
        return {int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text_))), height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(primaryColor(panelColorScheme()));
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, shownText());
    }

private:
    QString text_;
};

// The small indeterminate progress indicator: spokes fading round the circle, the brightest
// one stepping on once per spoke while it shows.
class ProgressSpinner : public QWidget {
public:
    static constexpr double kTurnSeconds = 0.8;

    ProgressSpinner() { setFixedSize(int(kSpinnerSide), int(kSpinnerSide)); }

protected:
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        turn();
    }
    void hideEvent(QHideEvent* event) override {
        QWidget::hideEvent(event);
        animation_.stop();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(width() / 2.0, height() / 2.0);
        QColor color = secondaryColor(panelColorScheme());
        const double outer = kSpinnerSide / 2 - 1;
        for (int i = 0; i < kSpinnerSpokes; ++i) {
            const int age = (step_ - i + kSpinnerSpokes) % kSpinnerSpokes;
            color.setAlphaF(1.0 - 0.8 * double(age) / (kSpinnerSpokes - 1));
            p.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap));
            const double angle = 2 * std::numbers::pi * i / kSpinnerSpokes - std::numbers::pi / 2;
            p.drawLine(QPointF(std::cos(angle) * outer * 0.45, std::sin(angle) * outer * 0.45),
                       QPointF(std::cos(angle) * outer, std::sin(angle) * outer));
        }
    }

private:
    void turn() {
        animation_.start(seconds(kTurnSeconds), TimingCurve::linear(),
                         [this](double progress) {
                             const int step = std::min(kSpinnerSpokes - 1, int(progress * kSpinnerSpokes));
                             if (step == step_) return;
                             step_ = step;
                             update();
                         },
                         [this] {
                             if (isVisible()) turn();
                         });
    }

    int step_ = 0;
    Animation animation_;
};

}  // namespace

// The square the thumbnail fits into, rounded, fading in over the progress indicator.
class FolderItemPreviewPanel::ThumbnailArea : public QWidget {
public:
    ThumbnailArea() {
        setFixedSize(int(kThumbnailSide), int(kThumbnailSide));
        spinner_ = new ProgressSpinner;
        spinner_->setParent(this);
        spinner_->move((width() - spinner_->width()) / 2, (height() - spinner_->height()) / 2);
    }
    QWidget* spinner() const { return spinner_; }
    double opacity() const { return opacity_; }

    void present(QImage image) {
        image_ = std::move(image);
        spinner_->hide();
        const std::optional<platform::Duration> duration =
            scaledAnimationDuration(seconds(kAppearSeconds), currentAnimationSpeed());
        if (!duration) {
            animation_.stop();
            opacity_ = 1;
            update();
            return;
        }
        opacity_ = 0;
        curveTo(animation_, *duration, TimingCurve::easeIn(), opacity_, 1, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (image_.isNull()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setOpacity(opacity_);
        const QSizeF fitted = QSizeF(image_.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
        const QRectF target((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(),
                            fitted.height());
        QPainterPath clip;
        clip.addRoundedRect(target, kThumbnailCornerRadius, kThumbnailCornerRadius);
        p.setClipPath(clip);
        p.drawImage(target, image_);
    }

private:
    QWidget* spinner_ = nullptr;
    QImage image_;
    double opacity_ = 0;
    Animation animation_;
};

FolderItemPreviewPanel::FolderItemPreviewPanel(QUrl url, std::function<void()> onClose, QWidget* parent)
    : FolderItemPreviewPanel(std::move(url), std::move(onClose), platform::Platform::current(), parent) {}

FolderItemPreviewPanel::FolderItemPreviewPanel(QUrl url, std::function<void()> onClose, platform::Platform& platform,
                                               QWidget* parent)
    : QWidget(parent), platform_(platform), url_(std::move(url)), onClose_(std::move(onClose)) {
    const PanelSpacingMetrics spacing = DrawerActionRow::currentSpacingMetrics();
    auto layout = std::make_unique<PanelLayout>(kWidth, kMaxWidth, spacing);

    auto header = std::make_unique<QWidget>();
    auto* headerRow = new QHBoxLayout(header.get());
    headerRow->setSpacing(int(kHeaderSpacing));
    headerRow->setContentsMargins(int(kHeaderPadding), 0, int(kHeaderPadding), 0);
    auto* icon = new QLabel;
    icon->setFixedSize(int(kHeaderIconSide), int(kHeaderIconSide));
    icon->setScaledContents(true);
    headerIcon_ = platform_.workspace().iconForFile(platform::filePathOfUrl(url_));
    icon->setPixmap(QPixmap::fromImage(headerIcon_));
    headerRow->addWidget(icon, 0, Qt::AlignVCenter);
    auto* name = new MiddleElidedLabel(platform::shownPath(QFileInfo(platform::filePathOfUrl(url_)).fileName()), systemFontOfSize(kNameFontSize, QFont::Medium));
    name_ = name;
    headerRow->addWidget(name, 1, Qt::AlignVCenter);
    header_ = header.get();
    layout->addWidget(std::move(header));

    auto area = std::make_unique<ThumbnailArea>();
    area_ = area.get();
    thumbnailArea_ = area_;
    progress_ = area_->spinner();
    auto areaRow = std::make_unique<QWidget>();
    auto* centred = new QHBoxLayout(areaRow.get());
    centred->setContentsMargins(0, 0, 0, 0);
    centred->addWidget(area.release(), 0, Qt::AlignCenter);
    layout->addWidget(std::move(areaRow));

    auto close = std::make_unique<DrawerActionRow>(DrawerActionRow::Options{
        .title = localizedText(u"Close", u"Close the folder item hover preview"),
        .action = [this] {
            if (onClose_) onClose_();
        },
        .panelTextStyle = DrawerActionRow::currentTextStyle(),
        .spacingMetrics = spacing,
        .iconContent = IconContent::sfSymbol(QStringLiteral("xmark")),
    });
    closeRow_ = close.get();
    layout->addWidget(std::make_unique<PanelSection>(std::nullopt, false, false, std::nullopt, spacing, std::move(close)));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(layout.release());
}

FolderItemPreviewPanel::~FolderItemPreviewPanel() { request_.cancel(); }

double FolderItemPreviewPanel::thumbnailOpacity() const { return area_->opacity(); }

QString FolderItemPreviewPanel::shownName() const { return static_cast<MiddleElidedLabel*>(name_)->shownText(); }

double FolderItemPreviewPanel::thumbnailScale(platform::Platform& platform) {
    const std::optional<platform::Screen> screen = platform.screens().mainScreen();
    return screen ? screen->backingScaleFactor : kFallbackScale;
}

void FolderItemPreviewPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    loadThumbnail();
}

void FolderItemPreviewPanel::loadThumbnail() {
    // One request per appearance; a failure leaves the indicator for the panel's life.
    request_ = platform_.thumbnailer().bestRepresentation(
        platform::filePathOfUrl(url_), {kThumbnailSide, kThumbnailSide}, thumbnailScale(platform_), platform_.executor().main(),
        [this](platform::Result<QImage> result) {
            if (result) setThumbnail(std::move(*result));
        });
}

void FolderItemPreviewPanel::setThumbnail(QImage image) {
    thumbnail_ = image;
    area_->present(std::move(image));
}

}  // namespace varomint
