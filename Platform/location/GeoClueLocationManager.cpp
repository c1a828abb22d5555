#include "Platform/location/GeoClueLocationManager.h"

#include "Platform/location/NoLocationManager.h"

#include "Platform/dbus/BusService.h"
#include "Platform/exec/Clock.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTimeZone>

#include <cmath>
#include <functional>

namespace platform {

namespace detail {

// Receives GeoClue's signals on the main thread; the context of every reply.
class GeoClueListener final : public QObject {
    Q_OBJECT
public:
    std::function<void(const QString& client, const QDBusObjectPath& location)> locationUpdated;

public slots:
    void onLocationUpdated(const QDBusObjectPath&, const QDBusObjectPath& next, const QDBusMessage& message) {
        if (locationUpdated) locationUpdated(message.path(), next);
    }
};

}  // namespace detail

namespace {

constexpr QLatin1StringView kService{"org.freedesktop.GeoClue2"};
constexpr QLatin1StringView kManagerPath{"/org/freedesktop/GeoClue2/Manager"};
constexpr QLatin1StringView kManagerInterface{"org.freedesktop.GeoClue2.Manager"};
constexpr QLatin1StringView kClientInterface{"org.freedesktop.GeoClue2.Client"};
constexpr QLatin1StringView kLocationInterface{"org.freedesktop.GeoClue2.Location"};
constexpr QLatin1StringView kProperties{"org.freedesktop.DBus.Properties"};
constexpr QLatin1StringView kAccessDenied{"org.freedesktop.DBus.Error.AccessDenied"};

QVariant plain(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<QDBusVariant>() ? value.value<QDBusVariant>().variant() : value;
}

std::optional<double> degrees(const QVariantMap& properties, const QString& key, double limit) {
    const QVariant value = plain(properties.value(key));
    if (value.metaType() != QMetaType::fromType<double>()) return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::abs(number) > limit) return std::nullopt;
    return number;
}

// GeoClue's (seconds, microseconds) since the epoch; none when missing or zero.
std::optional<QDateTime> timestampOf(const QVariantMap& properties) {
    const QVariant value = plain(properties.value(QStringLiteral("Timestamp")));
    if (value.metaType() != QMetaType::fromType<QDBusArgument>()) return std::nullopt;
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentType() != QDBusArgument::StructureType) return std::nullopt;
    quint64 seconds = 0;
    quint64 micros = 0;
    argument.beginStructure();
    argument >> seconds >> micros;
    argument.endStructure();
    // Beyond the year 9999 a stamp is nonsense, not a time.
    constexpr quint64 kLatestSecond = 253402300799ULL;
    if (seconds == 0 || seconds > kLatestSecond || micros >= 1000000) return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(seconds) * 1000 + qint64(micros / 1000), Qt::UTC);
}

}  // namespace

class GeoClueLocationManager::Core {
public:
    explicit Core(Inputs inputs)
        : bus_(QDBusConnection(inputs.busConnectionName)),
          clock_(inputs.clock),
          desktopId_(std::move(inputs.desktopId)),
          desktops_(std::move(inputs.desktops)) {
        listener_.locationUpdated = [this](const QString& client, const QDBusObjectPath& location) {
            if (client == clientPath_) readLocation(location.path());
        };
    }

    ~Core() {
        if (active_) callClient(QStringLiteral("Stop"));
    }

    LocationAuthorization status() const { return status_; }
    std::optional<LocationFix> last() const { return last_; }
    void setDelegate(std::weak_ptr<LocationManagerDelegate> delegate) { delegate_ = std::move(delegate); }

    void requestAuthorization() {
        // GeoClue asks its agent when a client starts: the answer is the start's outcome.
        if (status_ == LocationAuthorization::notDetermined) start();
    }

    void startUpdating() {
        wanted_ = true;
        start();
    }

    void stopUpdating() {
        wanted_ = false;
        if (!active_) return;
        active_ = false;
        callClient(QStringLiteral("Stop"));
    }

    bool openPrivacySettings() const {
        for (const QString& desktop : desktops_) {
            if (desktop.compare(QLatin1StringView("GNOME"), Qt::CaseInsensitive) != 0) continue;
            const QString program = QStandardPaths::findExecutable(QStringLiteral("gnome-control-center"));
            if (program.isEmpty()) return false;
            // Arguments only, never a shell.
            return QProcess::startDetached(program, {QStringLiteral("location")});
        }
        return false;
    }

private:
    using Next = std::function<void(const QDBusMessage&)>;

    void start() {
        if (starting_ || active_ || !bus_.isConnected()) return;
        starting_ = true;
        if (!clientPath_.isEmpty()) {
            startClient();
            return;
        }
        call(QDBusMessage::createMethodCall(kService, kManagerPath, kManagerInterface, QStringLiteral("GetClient")),
             [this](const QDBusMessage& reply) {
                 const QVariant path = reply.arguments().value(0);
                 if (path.metaType() != QMetaType::fromType<QDBusObjectPath>()) return failed(reply);
                 clientPath_ = path.value<QDBusObjectPath>().path();
                 bus_.connect(kService, clientPath_, kClientInterface, QStringLiteral("LocationUpdated"), &listener_,
                              SLOT(onLocationUpdated(QDBusObjectPath, QDBusObjectPath, QDBusMessage)));
                 setClientProperty(QStringLiteral("DesktopId"), desktopId_, [this] {
                     setClientProperty(QStringLiteral("RequestedAccuracyLevel"), QVariant::fromValue(kAccuracyLevelCity),
                                       [this] { startClient(); });
                 });
             });
    }

    void startClient() {
        call(QDBusMessage::createMethodCall(kService, clientPath_, kClientInterface, QStringLiteral("Start")),
             [this](const QDBusMessage& reply) {
                 if (reply.type() != QDBusMessage::ReplyMessage) return failed(reply);
                 starting_ = false;
                 active_ = true;
                 if (status_ != LocationAuthorization::authorizedWhenInUse) {
                     status_ = LocationAuthorization::authorizedWhenInUse;
                     if (const auto told = delegate_.lock()) told->didChangeAuthorization();
                 }
                 // Asked only for permission: no updates until someone wants them.
                 if (!wanted_) stopUpdating();
             });
    }

    void setClientProperty(const QString& name, const QVariant& value, std::function<void()> next) {
        QDBusMessage message = QDBusMessage::createMethodCall(kService, clientPath_, kProperties, QStringLiteral("Set"));
        message.setArguments({QString(kClientInterface), name, QVariant::fromValue(QDBusVariant(value))});
        call(message, [this, next = std::move(next)](const QDBusMessage& reply) {
            if (reply.type() != QDBusMessage::ReplyMessage) return failed(reply);
            next();
        });
    }

    void failed(const QDBusMessage& reply) {
        starting_ = false;
        if (reply.errorName() == kAccessDenied) {
            status_ = LocationAuthorization::denied;
            if (const auto told = delegate_.lock()) told->didChangeAuthorization();
            return;
        }
        // Gone, or unable to locate: no fix for now; a waiting request runs into its timeout.
        if (const auto told = delegate_.lock())
            told->didFail({QString(kLocationErrorDomain), kLocationErrorUnknown, reply.errorMessage()});
    }

    void readLocation(const QString& path) {
        QDBusMessage message = QDBusMessage::createMethodCall(kService, path, kProperties, QStringLiteral("GetAll"));
        message.setArguments({QString(kLocationInterface)});
        call(message, [this](const QDBusMessage& reply) {
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return;
            const QVariant argument = reply.arguments().first();
            if (argument.metaType() != QMetaType::fromType<QDBusArgument>()) return;
            const QDBusArgument map = argument.value<QDBusArgument>();
            if (map.currentType() != QDBusArgument::MapType) return;
            const QVariantMap properties = qdbus_cast<QVariantMap>(map);
            const auto latitude = degrees(properties, QStringLiteral("Latitude"), 90);
            const auto longitude = degrees(properties, QStringLiteral("Longitude"), 180);
            if (!latitude || !longitude) return;
            const LocationFix fix{*latitude, *longitude, timestampOf(properties).value_or(clock_.now())};
            last_ = fix;
            if (const auto told = delegate_.lock()) told->didUpdateLocations({fix});
        });
    }

    void callClient(const QString& method) {
        if (clientPath_.isEmpty() || !bus_.isConnected()) return;
        bus_.send(QDBusMessage::createMethodCall(kService, clientPath_, kClientInterface, method));
    }

    // Replies of either kind go to `next`; a core that is gone hears none.
    void call(const QDBusMessage& message, Next next) {
        auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message), &listener_);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &listener_,
                         [next = std::move(next)](QDBusPendingCallWatcher* w) {
                             w->deleteLater();
                             next(w->reply());
                         });
    }

    QDBusConnection bus_;
    const Clock& clock_;
    const QString desktopId_;
    const QStringList desktops_;
    detail::GeoClueListener listener_;
    std::weak_ptr<LocationManagerDelegate> delegate_;
    LocationAuthorization status_ = LocationAuthorization::notDetermined;
    std::optional<LocationFix> last_;
    QString clientPath_;
    bool starting_ = false;
    bool active_ = false;
    bool wanted_ = false;
};

GeoClueLocationManager::GeoClueLocationManager(Inputs inputs) : core_(std::make_shared<Core>(std::move(inputs))) {}

GeoClueLocationManager::~GeoClueLocationManager() = default;

std::unique_ptr<LocationManager> GeoClueLocationManager::connect(Inputs inputs) {
    if (!hasGeoClue(inputs.busConnectionName)) return std::make_unique<NoLocationManager>();
    return std::make_unique<GeoClueLocationManager>(std::move(inputs));
}

QString GeoClueLocationManager::systemBusConnectionName() {
    const QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected() || !hasGeoClue(bus.name())) return {};
    return bus.name();
}

bool GeoClueLocationManager::hasGeoClue(const QString& busConnectionName) {
    return busOffersService(QDBusConnection(busConnectionName), QString(kService));
}

bool GeoClueLocationManager::servicesEnabled() const { return true; }

LocationAuthorization GeoClueLocationManager::authorizationStatus() const { return core_->status(); }

void GeoClueLocationManager::requestWhenInUseAuthorization() { core_->requestAuthorization(); }

void GeoClueLocationManager::startUpdating() { core_->startUpdating(); }

void GeoClueLocationManager::stopUpdating() { core_->stopUpdating(); }

// The client always asks for city accuracy, about what a kilometre means.
void GeoClueLocationManager::setDesiredAccuracy(double) {}

std::optional<LocationFix> GeoClueLocationManager::lastLocation() const { return core_->last(); }

void GeoClueLocationManager::setDelegate(std::weak_ptr<LocationManagerDelegate> delegate) {
    core_->setDelegate(std::move(delegate));
}

bool GeoClueLocationManager::openPrivacySettings() { return core_->openPrivacySettings(); }

}  // namespace platform

#include "GeoClueLocationManager.moc"
