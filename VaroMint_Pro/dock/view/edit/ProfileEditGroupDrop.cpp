#include "VaroMint_Pro/dock/view/edit/ProfileEditGroupDrop.h"

#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

QString describe(const std::optional<QRectF>& rect) {
    return rect ? QStringLiteral("Optional(%1)").arg(ScreenFunctions::describe(*rect)) : QStringLiteral("nil");
}

QString flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

std::optional<QRectF> ProfileEditGroupDrop::releaseZone(const QRectF& source, const QRectF& group, double thickness) const {
    const ProfileEditAxis& axis = frames_.axis();
    const double c = axis.mid(source), g = axis.mid(group);
    if (std::abs(g - c) > 1.75 * (e_ + spacing_)) return std::nullopt;
    return axis.span(std::min(c, g) - 0.65 * e_, std::max(c, g) + 0.65 * e_, axis.crossMid(group), thickness);
}

bool ProfileEditGroupDrop::isWithinAxisSpan(QPointF point, const QRectF& zone) const {
    const ProfileEditAxis& axis = frames_.axis();
    const double p = axis.coordinate(point);
    return axis.min(zone) <= p && p <= axis.max(zone);
}

bool ProfileEditGroupDrop::isReleaseDirectionKept(const QRectF& source, const QRectF& group, QSizeF translation) const {
    const ProfileEditAxis& axis = frames_.axis();
    const double d = axis.mid(group) - axis.mid(source);
    if (std::abs(d) <= 1) return false;
    const double toward = d > 0 ? axis.translation(translation) : -axis.translation(translation);
    return toward > -0.45 * e_;
}

std::optional<DockItem> ProfileEditGroupDrop::target(qsizetype s, QSizeF t) const {
    if (s < 0 || s >= pinned_.size() || !std::holds_alternative<DockAppState>(pinned_[s].value())) return std::nullopt;
    const std::optional<QRectF> source = frames_.itemFrame(s);
    if (!source) return std::nullopt;
    const ProfileEditAxis& axis = frames_.axis();
    const QPointF d(source->center().x() + t.width(), source->center().y() + t.height());
    const QString pendingText = pending_.value_or(QStringLiteral("nil"));
    if (axis.vertical)
        debugLog(u"[ProfileEditGroupDrop] scan",
                 QStringLiteral("sourceIndex=%1 translation=%2 dragPoint=%3 sourceFrame=%4 pending=%5")
                     .arg(QString::number(s), ScreenFunctions::describe(t), ScreenFunctions::describe(d), ScreenFunctions::describe(*source),
                          pendingText));

    for (qsizetype i = 0; i < pinned_.size(); ++i) {
        if (i == s) continue;
        const auto* group = std::get_if<DockIconModel::AppGroupTile>(&pinned_[i].value());
        if (!group) continue;
        const std::optional<QRectF> f = frames_.itemFrame(i);
        if (!f) continue;
        const QString id = group->item.id();
        const bool isPending = pending_ == id;

        QRectF centerZone;
        if (isPending) {
            const double along = std::max(1.5 * spacing_, 0.45 * e_), across = 0.22 * e_;
            centerZone = axis.vertical ? f->adjusted(-across, -along, across, along) : f->adjusted(-along, -across, along, across);
        } else {
            centerZone = axis.span(axis.mid(*f) - 0.25 * e_, axis.mid(*f) + 0.25 * e_, axis.crossMid(*f), 0.9 * e_);
        }
        const bool centerHit = centerZone.contains(d);

        std::optional<QRectF> adjacentZone;
        if (i == s - 1 || i == s + 1) {
            const double c = axis.mid(*source), g = axis.mid(*f);
            if (std::abs(g - c) > 1) {
                const double sign = g > c ? 1 : -1;
                if (sign * axis.translation(t) > 0.25 * e_) {
                    const double p = c + sign * 0.25 * e_;
                    adjacentZone = axis.span(std::min(p, g) - 0.25 * e_, std::max(p, g) + 0.25 * e_, axis.crossMid(*f), 0.9 * e_);
                }
            }
        }
        const bool adjacentHit = adjacentZone && adjacentZone->contains(d);

        std::optional<QRectF> releaseArea;
        bool releaseHit = false;
        if (isPending) {
            releaseArea = releaseZone(*source, *f, 0.9 * e_);
            releaseHit = releaseArea && isWithinAxisSpan(d, *releaseArea) && isReleaseDirectionKept(*source, *f, t);
        }

        if (axis.vertical)
            debugLog(u"[ProfileEditGroupDrop] target",
                     QStringLiteral("targetIndex=%1 targetID=%2 pending=%3 frame=%4 centerZone=%5 centerHit=%6 "
                                    "adjacentZone=%7 adjacentHit=%8 pendingReleaseZone=%9 pendingReleaseHit=%10")
                         .arg(QString::number(i), id, flag(isPending), ScreenFunctions::describe(*f),
                              ScreenFunctions::describe(centerZone), flag(centerHit), describe(adjacentZone),
                              flag(adjacentHit), describe(releaseArea), flag(releaseHit)));

        if (centerHit || adjacentHit || releaseHit) return group->item;
    }
    return std::nullopt;
}

}  // namespace varomint
