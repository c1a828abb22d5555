#include "Platform/nowplaying/MprisNowPlaying.h"

#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/http/HttpClient.h"
#include "Platform/nowplaying/ElapsedEstimate.h"
#include "Platform/nowplaying/MprisValues.h"

#include <QCryptographicHash>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QObject>

#include <cmath>
#include <limits>
#include <map>

namespace platform {

namespace detail {

// Receives the bus's signals on the main thread and hands them on; the context of every reply.
class MprisBusListener final : public QObject {
    Q_OBJECT
public:
    std::function<void(const QString&, const QString&, const QString&)> nameOwnerChanged;
    std::function<void(const QString& sender, const QString& interface, const QVariantMap&, const QStringList&)>
        propertiesChanged;
    std::function<void(const QString& sender, qlonglong position)> seeked;

public slots:
    void onNameOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner) {
        if (nameOwnerChanged) nameOwnerChanged(name, oldOwner, newOwner);
    }
    void onPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated,
                             const QDBusMessage& message) {
        if (propertiesChanged) propertiesChanged(message.service(), interface, changed, invalidated);
    }
    void onSeeked(qlonglong position, const QDBusMessage& message) {
        if (seeked) seeked(message.service(), position);
    }
};

}  // namespace detail

namespace {

constexpr QLatin1StringView kPlayerPrefix{"org.mpris.MediaPlayer2."};
constexpr QLatin1StringView kObjectPath{"/org/mpris/MediaPlayer2"};
constexpr QLatin1StringView kRootInterface{"org.mpris.MediaPlayer2"};
constexpr QLatin1StringView kPlayerInterface{"org.mpris.MediaPlayer2.Player"};
constexpr QLatin1StringView kProperties{"org.freedesktop.DBus.Properties"};
constexpr QLatin1StringView kBusService{"org.freedesktop.DBus"};
constexpr QLatin1StringView kBusPath{"/org/freedesktop/DBus"};
// A program could claim any number of player names; beyond these they are not followed.
constexpr std::size_t kMaxPlayers = 64;
// A bus name is at most 255 characters long.
constexpr qsizetype kMaxBusNameLength = 255;

bool isPlayerName(const QString& name) {
    return name.startsWith(kPlayerPrefix) && name.size() > kPlayerPrefix.size() && name.size() <= kMaxBusNameLength;
}

QVariantMap mapOf(const QVariant& value) {
    const QVariant plain = value.metaType() == QMetaType::fromType<QDBusVariant>()
                               ? value.value<QDBusVariant>().variant()
                               : value;
    if (plain.metaType() == QMetaType::fromType<QDBusArgument>()) {
        const QDBusArgument argument = plain.value<QDBusArgument>();
        if (argument.currentType() != QDBusArgument::MapType) return {};
        return qdbus_cast<QVariantMap>(argument);
    }
    if (plain.metaType() == QMetaType::fromType<QVariantMap>()) return plain.toMap();
    return {};
}

}  // namespace

class MprisNowPlaying::Core : public std::enable_shared_from_this<Core> {
public:
    explicit Core(const Inputs& inputs)
        : bus_(QDBusConnection(inputs.busConnectionName)),
          clock_(inputs.clock),
          executor_(inputs.executor),
          http_(inputs.http),
          places_(inputs.artworkPlaces) {
        listener_.nameOwnerChanged = [this](const QString& name, const QString& oldOwner, const QString& newOwner) {
            nameOwnerChanged(name, oldOwner, newOwner);
        };
        listener_.propertiesChanged = [this](const QString& sender, const QString& interface, const QVariantMap& changed,
                                             const QStringList& invalidated) {
            propertiesChanged(sender, interface, changed, invalidated);
        };
        listener_.seeked = [this](const QString& sender, qlonglong position) { seeked(sender, position); };
    }

    ~Core() {
        stopListening();
    }

    void setHandler(TrackHandler handler) { handler_ = std::move(handler); }

    void startListening() {
        if (listening_ || !bus_.isConnected()) return;
        listening_ = true;
        // Following changes first, so none falls between the listing and the answers to it.
        bus_.connect(QString(kBusService), QString(kBusPath), QString(kBusService), QStringLiteral("NameOwnerChanged"),
                     &listener_, SLOT(onNameOwnerChanged(QString, QString, QString)));
        bus_.connect(QString(), QString(kObjectPath), QString(kProperties), QStringLiteral("PropertiesChanged"),
                     &listener_, SLOT(onPropertiesChanged(QString, QVariantMap, QStringList, QDBusMessage)));
        bus_.connect(QString(), QString(kObjectPath), QString(kPlayerInterface), QStringLiteral("Seeked"), &listener_,
                     SLOT(onSeeked(qlonglong, QDBusMessage)));
        call(QDBusMessage::createMethodCall(QString(kBusService), QString(kBusPath), QString(kBusService),
                                            QStringLiteral("ListNames")),
             [this](const QDBusMessage& reply) {
                 if (reply.arguments().isEmpty()) return;
                 for (const QString& name : reply.arguments().first().toStringList())
                     if (isPlayerName(name)) askOwner(name);
             });
    }

    void stopListening() {
        if (!listening_) return;
        listening_ = false;
        bus_.disconnect(QString(kBusService), QString(kBusPath), QString(kBusService), QStringLiteral("NameOwnerChanged"),
                        &listener_, SLOT(onNameOwnerChanged(QString, QString, QString)));
        bus_.disconnect(QString(), QString(kObjectPath), QString(kProperties), QStringLiteral("PropertiesChanged"),
                        &listener_, SLOT(onPropertiesChanged(QString, QVariantMap, QStringList, QDBusMessage)));
        bus_.disconnect(QString(), QString(kObjectPath), QString(kPlayerInterface), QStringLiteral("Seeked"),
                        &listener_, SLOT(onSeeked(qlonglong, QDBusMessage)));
        // Answers still on their way find no player and are dropped.
        for (const auto& [name, player] : players_) player.artworkLoad.cancel();
        players_.clear();
        reported_.reset();
    }

    // Commands go to the player that is reported.
    void command(const QString& method, const QVariantList& arguments = {}) {
        if (const Player* player = chosen()) send(*player, method, arguments);
    }

    void setPosition(double seconds) {
        const Player* player = chosen();
        if (!player || !player->track.trackId || !std::isfinite(seconds)) return;
        // Players ignore a position before the start: going back past it starts the track again.
        const double micros = std::max(seconds, 0.0) * 1e6;
        if (micros >= double(std::numeric_limits<qint64>::max())) return;
        send(*player, QStringLiteral("SetPosition"),
             {QVariant::fromValue(QDBusObjectPath(*player->track.trackId)), QVariant::fromValue(qlonglong(std::llround(micros)))});
    }

    bool canTogglePlayPause(const QString& identifier) const { return playerFor(identifier) != nullptr; }

    void togglePlayPause(const QString& identifier) {
        if (const Player* player = playerFor(identifier)) send(*player, QStringLiteral("PlayPause"), {});
    }

private:
    struct Player {
        quint64 serial = 0;  // tells a player from the one that had its name before
        QString name;
        QString owner;       // the unique name the player's messages come from
        std::optional<QString> identity;
        std::optional<QString> desktopEntry;
        std::optional<qint32> pid;
        MprisTrack track;
        MprisStatus status = MprisStatus::stopped;
        std::optional<double> rate;
        std::optional<double> positionMicros;
        Duration positionAt{};
        // When it last started or stopped playing (0: never played): a playing player by when it
        // started, a paused one by when it stopped.
        quint64 recency = 0;
        bool known = false;        // its player state has been read
        // The track and cover address `artwork` is for, or is being read for: players that write
        // each track's cover to one file keep the address, so a new track reads it again.
        QString artworkFor;
        std::optional<QImage> artwork;
        QString artworkDigest;  // of the bytes `artwork` was decoded from
        TaskHandle<void> artworkLoad;
    };

    // The last report, to send a report only when it changed.
    struct Reported {
        std::optional<TrackReport> report;
        qint64 artworkKey = 0;
    };

    template <typename Next>
    void call(const QDBusMessage& message, Next next) {
        auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message), &listener_);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &listener_,
                         [next = std::move(next)](QDBusPendingCallWatcher* w) {
                             w->deleteLater();
                             const QDBusMessage reply = w->reply();
                             if (reply.type() == QDBusMessage::ReplyMessage) next(reply);
                         });
    }

    void send(const Player& player, const QString& method, const QVariantList& arguments) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(player.owner, QString(kObjectPath), QString(kPlayerInterface), method);
        message.setArguments(arguments);
        // The answer is of no use: the effect shows in the player's later changes.
        bus_.send(message);
    }

    Player* find(const QString& name, quint64 serial) {
        const auto it = players_.find(name);
        return it != players_.end() && it->second.serial == serial ? &it->second : nullptr;
    }

    void askOwner(const QString& name) {
        if (players_.contains(name)) return;
        call(QDBusMessage::createMethodCall(QString(kBusService), QString(kBusPath), QString(kBusService),
                                            QStringLiteral("GetNameOwner"))
                 << name,
             [this, name](const QDBusMessage& reply) {
                 if (!reply.arguments().isEmpty()) addPlayer(name, reply.arguments().first().toString());
             });
    }

    void nameOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner) {
        if (!isPlayerName(name)) return;
        if (!oldOwner.isEmpty()) removePlayer(name);
        if (!newOwner.isEmpty()) addPlayer(name, newOwner);
    }

    void addPlayer(const QString& name, const QString& owner) {
        if (!listening_ || owner.isEmpty() || players_.contains(name) || players_.size() >= kMaxPlayers) return;
        Player player;
        player.serial = ++serials_;
        player.name = name;
        player.owner = owner;
        const quint64 serial = player.serial;
        players_.emplace(name, std::move(player));

        call(QDBusMessage::createMethodCall(QString(kBusService), QString(kBusPath), QString(kBusService),
                                            QStringLiteral("GetConnectionUnixProcessID"))
                 << owner,
             [this, name, serial](const QDBusMessage& reply) {
                 Player* p = find(name, serial);
                 if (!p || reply.arguments().isEmpty()) return;
                 const qulonglong pid = reply.arguments().first().toULongLong();
                 if (pid > 0 && pid <= qulonglong(std::numeric_limits<qint32>::max())) p->pid = qint32(pid);
                 publish();
             });
        readAll(name, serial, QString(kRootInterface));
        readAll(name, serial, QString(kPlayerInterface));
    }

    void removePlayer(const QString& name) {
        const auto it = players_.find(name);
        if (it == players_.end()) return;
        it->second.artworkLoad.cancel();
        players_.erase(it);
        publish();
    }

    void readAll(const QString& name, quint64 serial, const QString& interface) {
        const Player* player = find(name, serial);
        if (!player) return;
        call(QDBusMessage::createMethodCall(player->owner, QString(kObjectPath), QString(kProperties),
                                            QStringLiteral("GetAll"))
                 << interface,
             [this, name, serial, interface](const QDBusMessage& reply) {
                 Player* p = find(name, serial);
                 if (!p || reply.arguments().isEmpty()) return;
                 apply(*p, interface, mapOf(reply.arguments().first()), true);
                 publish();
             });
    }

    void readPosition(const Player& player) {
        const QString name = player.name;
        const quint64 serial = player.serial;
        call(QDBusMessage::createMethodCall(player.owner, QString(kObjectPath), QString(kProperties),
                                            QStringLiteral("Get"))
                 << QString(kPlayerInterface) << QStringLiteral("Position"),
             [this, name, serial](const QDBusMessage& reply) {
                 Player* p = find(name, serial);
                 if (!p || reply.arguments().isEmpty()) return;
                 notePosition(*p, playerNumber(reply.arguments().first()));
                 publish();
             });
    }

    void notePosition(Player& player, std::optional<double> micros) {
        player.positionMicros = micros;
        player.positionAt = clock_.continuous();
    }

    void propertiesChanged(const QString& sender, const QString& interface, const QVariantMap& changed,
                           const QStringList& invalidated) {
        if (interface != kRootInterface && interface != kPlayerInterface) return;
        // One program may serve several names; each of them hears it.
        bool any = false;
        for (auto& [name, player] : players_) {
            if (player.owner != sender) continue;
            any = true;
            apply(player, interface, changed, false);
            if (!invalidated.isEmpty()) readAll(player.name, player.serial, interface);
        }
        if (any) publish();
    }

    void seeked(const QString& sender, qlonglong position) {
        bool any = false;
        for (auto& [name, player] : players_) {
            if (player.owner != sender) continue;
            any = true;
            notePosition(player, position >= 0 ? std::optional<double>(double(position)) : std::nullopt);
        }
        if (any) publish();
    }

    void apply(Player& player, const QString& interface, const QVariantMap& values, bool whole) {
        if (interface == kRootInterface) {
            if (whole || values.contains(QStringLiteral("Identity")))
                player.identity = playerText(values.value(QStringLiteral("Identity")));
            if (whole || values.contains(QStringLiteral("DesktopEntry")))
                player.desktopEntry = playerText(values.value(QStringLiteral("DesktopEntry")));
            return;
        }
        bool positionStale = false;
        if (values.contains(QStringLiteral("Metadata"))) {
            MprisTrack track = readMprisTrack(mapOf(values.value(QStringLiteral("Metadata"))));
            // Another track starts elsewhere: the old position does not hold for it.
            if (track.trackId != player.track.trackId || track.title != player.track.title) positionStale = true;
            player.track = std::move(track);
        }
        if (values.contains(QStringLiteral("PlaybackStatus"))) {
            const MprisStatus status = readMprisStatus(values.value(QStringLiteral("PlaybackStatus")))
                                           .value_or(MprisStatus::stopped);
            if ((status == MprisStatus::playing) != (player.status == MprisStatus::playing)) player.recency = ++order_;
            if (status != player.status) positionStale = true;
            player.status = status;
        }
        if (values.contains(QStringLiteral("Rate"))) {
            const std::optional<double> rate = playerNumber(values.value(QStringLiteral("Rate")));
            if (rate != player.rate) positionStale = true;
            player.rate = rate;
        }
        if (values.contains(QStringLiteral("Position"))) {
            notePosition(player, playerNumber(values.value(QStringLiteral("Position"))));
            positionStale = false;
        }
        if (whole) player.known = true;
        // The position is not announced as it changes: it is read again whenever its base moves.
        if (positionStale && player.known) {
            if (values.contains(QStringLiteral("Metadata"))) player.positionMicros.reset();
            readPosition(player);
        }
    }

    // The player that started playing last; when none plays, the paused one that stopped last.
    const Player* chosen() const {
        const Player* best = nullptr;
        for (const auto& [name, player] : players_) {
            if (!player.known || player.status == MprisStatus::stopped) continue;
            if (!best) {
                best = &player;
                continue;
            }
            const bool playing = player.status == MprisStatus::playing;
            const bool bestPlaying = best->status == MprisStatus::playing;
            if (playing != bestPlaying) {
                if (playing) best = &player;
                continue;
            }
            if (player.recency > best->recency || (player.recency == best->recency && player.serial > best->serial))
                best = &player;
        }
        return best;
    }

    const Player* playerFor(const QString& identifier) const {
        if (identifier.isEmpty()) return nullptr;
        const Player* best = nullptr;
        for (const auto& [name, player] : players_) {
            const bool matches = (player.desktopEntry && *player.desktopEntry == identifier) ||
                                 QStringView(name).sliced(kPlayerPrefix.size()) == identifier;
            if (matches && (!best || player.recency > best->recency)) best = &player;
        }
        return best;
    }

    TrackReport reportOf(const Player& player) const {
        TrackReport report;
        report.title = player.track.title;
        report.artist = player.track.artist;
        report.album = player.track.album;
        report.playing = player.status == MprisStatus::playing;
        report.durationMicros = player.track.lengthMicros;
        report.applicationName = player.identity;
        report.bundleIdentifier = player.desktopEntry;
        report.processIdentifier = player.pid;
        // Players keep their rate while paused; a paused track does not move.
        report.playbackRate = report.playing ? player.rate.value_or(1.0) : 0.0;
        report.artworkText = player.track.artUrl;
        if (player.artwork && player.artworkFor == artworkKeyOf(player)) {
            report.artworkImage = player.artwork;
            // The same address with other bytes is another cover.
            report.artworkText = *player.track.artUrl + u'#' + player.artworkDigest;
        }
        if (player.positionMicros) {
            report.elapsedSeconds = *player.positionMicros / 1e6;
            report.reportedAt = player.positionAt;
        }
        return report;
    }

    static bool sameReport(const std::optional<TrackReport>& a, qint64 aKey, const std::optional<TrackReport>& b,
                           qint64 bKey) {
        if (a.has_value() != b.has_value()) return false;
        if (!a) return true;
        return a->title == b->title && a->artist == b->artist && a->album == b->album && a->playing == b->playing &&
               a->durationMicros == b->durationMicros && a->applicationName == b->applicationName &&
               a->bundleIdentifier == b->bundleIdentifier && a->processIdentifier == b->processIdentifier &&
               a->playbackRate == b->playbackRate && a->artworkText == b->artworkText && aKey == bKey &&
               a->elapsedSeconds == b->elapsedSeconds && a->reportedAt == b->reportedAt;
    }

    void publish() {
        if (!listening_) return;
        const Player* best = chosen();
        Player* player = best ? &players_.at(best->name) : nullptr;
        if (player) loadArtworkIfNeeded(*player);
        std::optional<TrackReport> report;
        if (player) report = reportOf(*player);
        const qint64 key = report && report->artworkImage ? report->artworkImage->cacheKey() : 0;
        if (reported_ && sameReport(reported_->report, reported_->artworkKey, report, key)) return;
        // Nothing playing before anything was reported is not news.
        if (!reported_ && !report) return;
        reported_ = Reported{report, key};
        if (handler_) handler_(std::move(report));
    }

    static QString artworkKeyOf(const Player& player) {
        if (!player.track.artUrl) return {};
        return *player.track.artUrl + QChar(0x1f) + player.track.title.value_or(QString()) + QChar(0x1f) +
               player.track.artist.value_or(QString());
    }

    void loadArtworkIfNeeded(Player& player) {
        const QString key = artworkKeyOf(player);
        if (key.isEmpty() || player.artworkFor == key) return;
        player.artworkFor = key;
        player.artwork.reset();
        player.artworkDigest.clear();
        // Only the latest cover of a player is wanted: a player changing covers quickly does not
        // pile up reads.
        player.artworkLoad.cancel();
        player.artworkLoad = spawn(executor_.global(QoS::utility),
                                   loadArtwork(weak_from_this(), executor_.main(), http_, places_, player.name,
                                               player.serial, key, *player.track.artUrl));
    }

    // Reads and decodes the cover off the main thread, then hands it to the player on the main one.
    static Task<void> loadArtwork(std::weak_ptr<Core> weak, Queue& main, HttpClient& http, ArtworkPlaces places,
                                  QString name, quint64 serial, QString key, QString url) {
        if (co_await isCancelled()) co_return;
        const ArtworkSource source = artworkSourceFor(url, places);
        std::optional<QImage> image;
        QByteArray digest;
        if (source.kind == ArtworkSourceKind::localFile) {
            if (const std::optional<QByteArray> bytes = readLocalArtwork(source.localPath, places)) {
                image = decodeArtwork(*bytes);
                digest = QCryptographicHash::hash(*bytes, QCryptographicHash::Sha1).toHex();
            }
        } else if (source.kind == ArtworkSourceKind::https) {
            HttpRequest request;
            request.url = source.url;
            request.maxBytes = places.maxBytes;
            request.acceptAddress = isPublicAddress;
            Result<HttpResponse> response = co_await http.send(std::move(request));
            if (response && response->statusCode && *response->statusCode >= 200 && *response->statusCode < 300)
            {
                image = decodeArtwork(response->body);
                digest = QCryptographicHash::hash(response->body, QCryptographicHash::Sha1).toHex();
            }
        }
        if (!image) co_return;
        main.post([weak = std::move(weak), name = std::move(name), serial, key = std::move(key),
                   digest = QString::fromLatin1(digest), image = std::move(*image)]() mutable {
            if (const std::shared_ptr<Core> core = weak.lock())
                core->artworkArrived(name, serial, key, digest, std::move(image));
        });
    }

    void artworkArrived(const QString& name, quint64 serial, const QString& key, const QString& digest, QImage image) {
        Player* player = find(name, serial);
        if (!player || player->artworkFor != key) return;
        player->artwork = std::move(image);
        player->artworkDigest = digest;
        publish();
    }

    QDBusConnection bus_;
    const Clock& clock_;
    Executor& executor_;
    HttpClient& http_;
    const ArtworkPlaces places_;
    detail::MprisBusListener listener_;
    TrackHandler handler_;
    bool listening_ = false;
    std::map<QString, Player> players_;
    quint64 serials_ = 0;
    quint64 order_ = 0;
    std::optional<Reported> reported_;
};

MprisNowPlaying::MprisNowPlaying(Inputs inputs) : clock_(inputs.clock), core_(std::make_shared<Core>(inputs)) {}

MprisNowPlaying::~MprisNowPlaying() = default;

QString MprisNowPlaying::sessionBusConnectionName() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() ? bus.name() : QString();
}

void MprisNowPlaying::setTrackHandler(TrackHandler handler) { core_->setHandler(std::move(handler)); }

void MprisNowPlaying::startListening() { core_->startListening(); }

void MprisNowPlaying::stopListening() { core_->stopListening(); }

void MprisNowPlaying::togglePlayPause() { core_->command(QStringLiteral("PlayPause")); }

void MprisNowPlaying::nextTrack() { core_->command(QStringLiteral("Next")); }

void MprisNowPlaying::previousTrack() { core_->command(QStringLiteral("Previous")); }

void MprisNowPlaying::stop() { core_->command(QStringLiteral("Stop")); }

void MprisNowPlaying::setPosition(double seconds) { core_->setPosition(seconds); }

std::optional<double> MprisNowPlaying::elapsedEstimate(const TrackReport& report) const {
    return estimateElapsedSeconds(report, clock_.continuous());
}

bool MprisNowPlaying::canTogglePlayPause(const QString& bundleIdentifier) const {
    return core_->canTogglePlayPause(bundleIdentifier);
}

void MprisNowPlaying::togglePlayPause(const QString& bundleIdentifier) { core_->togglePlayPause(bundleIdentifier); }

}  // namespace platform

#include "MprisNowPlaying.moc"
