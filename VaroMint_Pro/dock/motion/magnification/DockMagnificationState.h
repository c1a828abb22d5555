#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace varomint {

// The observable snapshot of one dock's magnification. Every setter compares before it writes;
// `changed` fires once per update that really changed a value (a NaN always counts as a change).
// Main thread.
class DockMagnificationState : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The pointer's position along the content axis while magnification follows it.
    std::optional<double> contentPosition() const { return contentPosition_; }
    bool isPaused() const { return isPaused_; }
    // Some slot is displayed magnified, moved or tilted.
    bool isMagnifying() const { return isMagnifying_; }
    // Points by which magnification pushes the dock's ends outward; 0 at rest.
    double leadingExpansion() const { return leadingExpansion_; }
    double trailingExpansion() const { return trailingExpansion_; }
    double leadingInnerOcclusion() const { return leadingInnerOcclusion_; }
    double trailingInnerOcclusion() const { return trailingInnerOcclusion_; }
    // Raised by every ease to rest; views key their rest animations to it.
    int elasticEaseSession() const { return elasticEaseSession_; }
    // Scale, and shift along the dock, of the slot nearest to the pointer; 1 and 0 at rest.
    double nearestScale() const { return nearestScale_; }
    double nearestNudge() const { return nearestNudge_; }
    std::optional<QString> nearestSlotId() const { return nearestSlotId_; }
    std::optional<double> nearestSlotCenter() const { return nearestSlotCenter_; }

    void setContentPosition(std::optional<double> position);
    void setPaused(bool paused);
    void setMagnifying(bool magnifying);
    void setExpansions(double leading, double trailing);
    void setInnerOcclusions(double leading, double trailing);
    void setNearest(double scale, double nudge);
    void setNearestSlot(std::optional<QString> id, std::optional<double> center);
    // Both of the above, told as one change.
    void setNearestTile(double scale, double nudge, std::optional<QString> id, std::optional<double> center);
    // The four edge values 0 and a new ease session, in one update.
    void easeEdgesToRest();
    // Paused, no content position, not magnifying.
    void markPaused();
    // Everything at rest; the ease session is kept.
    void reset();

signals:
    void changed();

private:
    template <typename T>
    static bool write(T& field, const T& value);
    static bool write(double& field, double value);
    static bool write(std::optional<double>& field, std::optional<double> value);

    std::optional<double> contentPosition_;
    bool isPaused_ = false;
    bool isMagnifying_ = false;
    double leadingExpansion_ = 0;
    double trailingExpansion_ = 0;
    double leadingInnerOcclusion_ = 0;
    double trailingInnerOcclusion_ = 0;
    int elasticEaseSession_ = 0;
    double nearestScale_ = 1;
    double nearestNudge_ = 0;
    std::optional<QString> nearestSlotId_;
    std::optional<double> nearestSlotCenter_;
};

}  // namespace varomint
