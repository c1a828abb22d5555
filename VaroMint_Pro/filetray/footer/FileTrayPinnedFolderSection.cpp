#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderSection.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/locale/Localizer.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderContentsSection.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneSectionShell.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QFontMetricsF>
#include <cmath>
#include <QPainter>
#include <QPointer>

namespace varomint {

namespace {

// The question-mark folder over "Folder not found", centred, in the tertiary style.
class UnavailableContent : public QWidget {
public:
    UnavailableContent(double iconSize, platform::Platform& platform)
        : iconSize_(iconSize),
          platform_(platform),
          text_(platform.localizer().localized(QStringLiteral("Folder not found"),
                                               QStringLiteral("Pinned folder section error hint"))) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    QSize sizeHint() const override {
        const int side = int(std::ceil(iconSize_ + 8));
        return {side, side};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor tertiary = tertiaryColor(systemColorScheme());
        const QFont font = systemFont(SystemTextStyle::caption2);
        const QFontMetricsF metrics(font);
        const double symbolSide = iconSize_ * 0.3;
        const double height = symbolSide + kSpacing + metrics.height();
        const QRectF bounds = rect();
        const double top = bounds.center().y() - height / 2;
        const QImage symbol = platform_.symbols().image(
            QStringLiteral("questionmark.folder"),
            {.pointSize = symbolSide, .color = tertiary, .scale = devicePixelRatioF()});
        painter.drawImage(QRectF(bounds.center().x() - symbolSide / 2, top, symbolSide, symbolSide), symbol);
        painter.setFont(font);
        painter.setPen(tertiary);
        painter.drawText(QRectF(bounds.left(), top + symbolSide + kSpacing, bounds.width(), metrics.height()),
                         Qt::AlignCenter, metrics.elidedText(text_, Qt::ElideRight, bounds.width()));
    }

private:
    static constexpr double kSpacing = 4;
    double iconSize_;
    platform::Platform& platform_;
    QString text_;
};

}  // namespace

FileTrayPinnedFolderSection::FileTrayPinnedFolderSection(FileTrayPinnedFolderSectionInputs inputs, QWidget* parent,
                                                         platform::Platform* platform)
    : QWidget(parent), platform_(platform ? *platform : platform::Platform::current()), inputs_(std::move(inputs)) {
    evaluate();
}

void FileTrayPinnedFolderSection::setInputs(FileTrayPinnedFolderSectionInputs inputs) {
    inputs_ = std::move(inputs);
    if (contents_) contents_->setInputs(inputs_);
    evaluate();
}

void FileTrayPinnedFolderSection::evaluate() {
    const bool available = inputs_.folder.isAccessibleDirectory(inputs_.bookmarks());
    if (available && !contents_) {
        delete unavailable_;
        unavailable_ = nullptr;
        contents_ = new FileTrayPinnedFolderContentsSection(inputs_, this, &platform_);
        // A new listing may mean the folder itself went away: look again once it is shown.
        connect(contents_, &FileTrayPinnedFolderContentsSection::filesShown, this, [this] {
            platform_.executor().main().post([self = QPointer(this)] {
                if (self) self->evaluate();
            });
        });
        contents_->setGeometry(rect());
        contents_->show();
    } else if (!available && !unavailable_) {
        delete contents_;
        contents_ = nullptr;
        unavailable_ =
            new FooterZoneSectionShell(false, inputs_.appearance.dockPosition, false, inputs_.showsBackground,
                                       new UnavailableContent(inputs_.appearance.iconSize, platform_), this);
        unavailable_->setGeometry(rect());
        unavailable_->show();
    } else if (unavailable_) {
        unavailable_->setFlags({.showsBackground = inputs_.showsBackground});
    }
}

void FileTrayPinnedFolderSection::resizeEvent(QResizeEvent*) {
    if (contents_) contents_->setGeometry(rect());
    if (unavailable_) unavailable_->setGeometry(rect());
}

}  // namespace varomint
