#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/screens/Screens.h"

#include <QByteArray>

#include <memory>
#include <mutex>

namespace platform::x11 {

class X11Session;

// The displays of the X screen from RandR's monitors, each with the identity its output's EDID
// gives (vendor, model and serial) and a UUID made from the output's name and that EDID; the
// work area of the window manager is the visible frame. RandR's change events re-create the
// screen objects. Thread-safe.
class X11Screens final : public Screens {
public:
    struct Display {
        quint32 id = 0;  // the monitor's first RandR output
        QString name;
        QString output;  // that output's name ("DP-1"), else the monitor's
        QRect bounds;    // window-server coordinates
        bool primary = false;
        QByteArray edid;
        bool operator==(const Display&) const = default;
    };

    explicit X11Screens(std::shared_ptr<X11Session> session);
    ~X11Screens() override;

    // The EDID's manufacturer, product code and serial number; 0 for an absent block or one whose
    // header or checksum does not hold.
    static quint32 edidVendor(const QByteArray& edid);
    static quint32 edidModel(const QByteArray& edid);
    static quint32 edidSerial(const QByteArray& edid);
    // A UUID made from the output's name joined to its EDID, stable across sessions: two monitors
    // alike differ by their connectors. Without a valid EDID, from the name alone.
    static QString displayUUIDFor(const QString& output, const QByteArray& edid);

    QList<Display> displays();

    QList<Screen> screens() override;
    std::optional<Screen> mainScreen() override;
    quint32 mainDisplayID() override;
    QRectF displayBounds(quint32 display) override;
    quint32 vendorNumber(quint32 display) override;
    quint32 modelNumber(quint32 display) override;
    quint32 serialNumber(quint32 display) override;
    std::optional<QString> displayUUID(quint32 display) override;
    std::pair<CGError, QList<quint32>> displaysWithRect(const QRectF& rect, quint32 maxDisplays) override;
    Subscription onParametersChanged(Queue& queue, Cb<> callback) override;

private:
    struct State;
    std::optional<Display> display(quint32 id);
    std::shared_ptr<State> state_;
};

}  // namespace platform::x11
