#include "Platform/audio/PulseAudioSystem.h"

#include "Platform/audio/AudioListeners.h"
#include "Platform/audio/PulseTransport.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace platform {

namespace {

enum class Kind { sink, source };

struct Place {
    Kind kind;
    quint32 index;
};

AudioDeviceId idOf(Kind kind, quint32 index) { return 2 + 2 * index + (kind == Kind::source ? 1 : 0); }

std::optional<Place> placeOf(AudioDeviceId id) {
    if (id < 2) return std::nullopt;
    return Place{(id - 2) % 2 ? Kind::source : Kind::sink, (id - 2) / 2};
}

// One device as the server describes it at the moment of asking.
struct DeviceInfo {
    AudioDeviceId id = 0;
    std::string serverName;
    std::optional<QString> name;
    quint32 transport = 0;
    bool monitor = false;
    float volume = 0;
    bool mute = false;
};

QString property(const pa_proplist* list, const char* key) {
    const char* value = list ? pa_proplist_gets(list, key) : nullptr;
    return value ? QString::fromUtf8(value) : QString();
}

float averageOf(const pa_cvolume& volume) {
    return std::clamp(float(pa_cvolume_avg(&volume)) / float(PA_VOLUME_NORM), 0.0f, 1.0f);
}

template <typename Info>
DeviceInfo describe(Kind kind, const Info& info, bool hardware) {
    DeviceInfo d;
    d.id = idOf(kind, info.index);
    if (info.name) d.serverName = info.name;
    if (info.description) d.name = QString::fromUtf8(info.description);
    d.transport = transportCodeOf({property(info.proplist, PA_PROP_DEVICE_BUS),
                                   property(info.proplist, PA_PROP_DEVICE_FORM_FACTOR),
                                   property(info.proplist, PA_PROP_DEVICE_API), hardware});
    d.volume = averageOf(info.volume);
    d.mute = info.mute != 0;
    return d;
}

DeviceInfo describeSink(const pa_sink_info& info) {
    return describe(Kind::sink, info, (info.flags & PA_SINK_HARDWARE) != 0);
}

DeviceInfo describeSource(const pa_source_info& info) {
    DeviceInfo d = describe(Kind::source, info, (info.flags & PA_SOURCE_HARDWARE) != 0);
    d.monitor = info.monitor_of_sink != PA_INVALID_INDEX;
    return d;
}

}  // namespace

namespace {

// The longest the main thread waits for one answer of the server. A server that does not
// answer in time counts as hung: calls fail at once until it answers again.
constexpr pa_usec_t kAnswerDeadline = 250 * PA_USEC_PER_MSEC;
// At start, the longest the program waits for a server to take the connection; after that the
// connection is made in the background.
constexpr pa_usec_t kConnectDeadline = 1000 * PA_USEC_PER_MSEC;
// Between attempts to reach a server that went away or is not there yet, doubling up to the
// longest.
constexpr pa_usec_t kFirstRetryDelay = 250 * PA_USEC_PER_MSEC;
constexpr pa_usec_t kLongestRetryDelay = 5000 * PA_USEC_PER_MSEC;

}  // namespace

// Pulse callbacks run on the pulse thread with the loop's lock held; every other member is used
// with that lock held.
struct PulseAudioSystem::Connection {
    pa_threaded_mainloop* loop = nullptr;
    pa_mainloop_api* api = nullptr;
    std::string clientName;
    std::string server;
    // The current attempt; replaced after the server goes away.
    pa_context* context = nullptr;
    pa_time_event* retry = nullptr;
    pa_usec_t retryDelay = kFirstRetryDelay;
    // The server took the connection (listeners hear of it going).
    bool ready = false;
    // A call found the server not answering; none waits for it until it answers again.
    bool hung = false;
    AudioListeners listeners;
    // What listeners were last told, to tell only real changes.
    std::string defaultSink;
    std::map<AudioDeviceId, std::pair<float, bool>> sinkStates;

    ~Connection() {
        if (loop) pa_threaded_mainloop_stop(loop);
        if (retry) api->time_free(retry);
        drop();
        if (loop) pa_threaded_mainloop_free(loop);
    }

    class Lock {
    public:
        explicit Lock(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
        ~Lock() { pa_threaded_mainloop_unlock(loop_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        pa_threaded_mainloop* loop_;
    };

    static void wake(pa_operation*, void* loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0); }

    // A timer on the pulse thread that wakes the waiting thread once `delay` has passed.
    struct Alarm {
        pa_threaded_mainloop* loop;
        bool rang = false;
    };
    pa_time_event* setAlarm(Alarm& alarm, pa_usec_t delay) const {
        timeval when{};
        pa_timeval_add(pa_gettimeofday(&when), delay);
        return api->time_new(
            api, &when,
            [](pa_mainloop_api*, pa_time_event*, const timeval*, void* data) {
                auto* ringing = static_cast<Alarm*>(data);
                ringing->rang = true;
                pa_threaded_mainloop_signal(ringing->loop, 0);
            },
            &alarm);
    }

    // Starts an attempt to reach the server.
    void open() {
        context = pa_context_new(api, clientName.c_str());
        if (!context) {
            retryLater();
            return;
        }
        pa_context_set_state_callback(context, &Connection::onState, this);
        pa_context_set_subscribe_callback(context, &Connection::onEvent, this);
        // A failure here is also told to the state callback, which tries again later.
        pa_context_connect(context, server.empty() ? nullptr : server.c_str(), PA_CONTEXT_NOAUTOSPAWN, nullptr);
    }

    void drop() {
        if (!context) return;
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_set_subscribe_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
    }

    void retryLater() {
        if (retry) return;
        timeval when{};
        pa_timeval_add(pa_gettimeofday(&when), retryDelay);
        retryDelay = std::min(retryDelay * 2, kLongestRetryDelay);
        retry = api->time_new(
            api, &when,
            [](pa_mainloop_api* loopApi, pa_time_event* event, const timeval*, void* self) {
                auto& c = *static_cast<Connection*>(self);
                loopApi->time_free(event);
                c.retry = nullptr;
                c.drop();
                c.open();
            },
            this);
    }

    static void onState(pa_context* context, void* self) {
        auto& c = *static_cast<Connection*>(self);
        switch (pa_context_get_state(context)) {
            case PA_CONTEXT_READY: c.follow(); break;
            case PA_CONTEXT_FAILED:
            case PA_CONTEXT_TERMINATED: c.lose(); c.retryLater(); break;
            default: break;
        }
        pa_threaded_mainloop_signal(c.loop, 0);
    }

    // The server took the connection: the state listeners compare with (answered before any
    // event, which the server sends in order), then its events; listeners re-read everything.
    void follow() {
        ready = true;
        hung = false;
        retryDelay = kFirstRetryDelay;
        pa_operation_unref(pa_context_get_server_info(
            context,
            [](pa_context*, const pa_server_info* info, void* self) {
                if (info && info->default_sink_name) static_cast<Connection*>(self)->defaultSink = info->default_sink_name;
            },
            this));
        pa_operation_unref(pa_context_get_sink_info_list(
            context,
            [](pa_context*, const pa_sink_info* info, int eol, void* self) {
                if (eol == 0 && info) static_cast<Connection*>(self)->noteSink(describeSink(*info));
            },
            this));
        pa_operation_unref(pa_context_subscribe(
            context, pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER), nullptr, nullptr));
        listeners.notify(AudioListenTarget::defaultOutput());
    }

    // The server went away: every device with it.
    void lose() {
        hung = false;
        if (!ready) return;
        ready = false;
        defaultSink.clear();
        sinkStates.clear();
        listeners.notify(AudioListenTarget::defaultOutput());
    }

    // Asks the hung server something; its answer shows it answers again.
    void probe() {
        pa_operation* op = pa_context_get_server_info(
            context,
            [](pa_context*, const pa_server_info* info, void* self) {
                auto& c = *static_cast<Connection*>(self);
                if (!c.hung) return;
                // Pulse gave up on the request; the server may still be hung.
                if (!info) return c.probe();
                c.hung = false;
                c.listeners.notify(AudioListenTarget::defaultOutput());
            },
            this);
        if (op) pa_operation_unref(op);
    }

    // Waits, with the lock held, until `op` is done or dropped (the server went away), at most
    // the deadline; true when it was done.
    bool await(pa_operation* op) {
        if (!op) return false;
        if (hung) {
            pa_operation_cancel(op);
            pa_operation_unref(op);
            return false;
        }
        pa_operation_set_state_callback(op, &Connection::wake, loop);
        Alarm alarm{loop};
        pa_time_event* timer = setAlarm(alarm, kAnswerDeadline);
        while (pa_operation_get_state(op) == PA_OPERATION_RUNNING && !alarm.rang) pa_threaded_mainloop_wait(loop);
        api->time_free(timer);
        const pa_operation_state_t state = pa_operation_get_state(op);
        if (state == PA_OPERATION_RUNNING) {
            // Its callbacks write into the caller's frame: cancelled, they never run.
            pa_operation_cancel(op);
            hung = true;
            probe();
        }
        pa_operation_unref(op);
        return state == PA_OPERATION_DONE;
    }

    // Waits, with the lock held, until the first attempt is taken or fails, at most `delay`.
    void awaitFirstAttempt(pa_usec_t delay) {
        Alarm alarm{loop};
        pa_time_event* timer = setAlarm(alarm, delay);
        while (!alarm.rang && !ready && !retry) pa_threaded_mainloop_wait(loop);
        api->time_free(timer);
    }

    bool usable() const { return context && !hung && pa_context_get_state(context) == PA_CONTEXT_READY; }

    std::optional<DeviceInfo> device(AudioDeviceId id) {
        const auto place = placeOf(id);
        if (!place) return std::nullopt;
        Lock lock(loop);
        if (!usable()) return std::nullopt;
        std::optional<DeviceInfo> found;
        if (place->kind == Kind::sink) {
            await(pa_context_get_sink_info_by_index(
                context, place->index,
                [](pa_context*, const pa_sink_info* info, int eol, void* out) {
                    if (eol == 0 && info) *static_cast<std::optional<DeviceInfo>*>(out) = describeSink(*info);
                },
                &found));
        } else {
            await(pa_context_get_source_info_by_index(
                context, place->index,
                [](pa_context*, const pa_source_info* info, int eol, void* out) {
                    if (eol == 0 && info) *static_cast<std::optional<DeviceInfo>*>(out) = describeSource(*info);
                },
                &found));
        }
        return found;
    }

    std::vector<DeviceInfo> devices() {
        Lock lock(loop);
        std::vector<DeviceInfo> all;
        if (!usable()) return all;
        const bool sinks = await(pa_context_get_sink_info_list(
            context,
            [](pa_context*, const pa_sink_info* info, int eol, void* out) {
                if (eol == 0 && info) static_cast<std::vector<DeviceInfo>*>(out)->push_back(describeSink(*info));
            },
            &all));
        const bool sources = await(pa_context_get_source_info_list(
            context,
            [](pa_context*, const pa_source_info* info, int eol, void* out) {
                if (eol == 0 && info) static_cast<std::vector<DeviceInfo>*>(out)->push_back(describeSource(*info));
            },
            &all));
        // Half a list is none.
        if (!sinks || !sources) all.clear();
        return all;
    }

    // The server's default sink and source names; nothing when it cannot be asked.
    std::optional<std::pair<std::string, std::string>> defaults() {
        Lock lock(loop);
        if (!usable()) return std::nullopt;
        std::optional<std::pair<std::string, std::string>> names;
        await(pa_context_get_server_info(
            context,
            [](pa_context*, const pa_server_info* info, void* out) {
                if (!info) return;
                *static_cast<std::optional<std::pair<std::string, std::string>>*>(out) =
                    std::pair{std::string(info->default_sink_name ? info->default_sink_name : ""),
                              std::string(info->default_source_name ? info->default_source_name : "")};
            },
            &names));
        return names;
    }

    std::optional<AudioDeviceId> idNamed(Kind kind, const std::string& serverName) {
        if (serverName.empty()) return std::nullopt;
        Lock lock(loop);
        if (!usable()) return std::nullopt;
        std::optional<AudioDeviceId> id;
        if (kind == Kind::sink) {
            await(pa_context_get_sink_info_by_name(
                context, serverName.c_str(),
                [](pa_context*, const pa_sink_info* info, int eol, void* out) {
                    if (eol == 0 && info) *static_cast<std::optional<AudioDeviceId>*>(out) = idOf(Kind::sink, info->index);
                },
                &id));
        } else {
            await(pa_context_get_source_info_by_name(
                context, serverName.c_str(),
                [](pa_context*, const pa_source_info* info, int eol, void* out) {
                    if (eol == 0 && info)
                        *static_cast<std::optional<AudioDeviceId>*>(out) = idOf(Kind::source, info->index);
                },
                &id));
        }
        return id;
    }

    // Runs a write on the current context with the lock held and answers whether the server
    // accepted it.
    template <typename Start>
    AudioStatus write(Start start) {
        Lock lock(loop);
        if (!usable()) return kAudioUnspecified;
        int success = 0;
        pa_operation* op = start(
            context, [](pa_context*, int ok, void* out) { *static_cast<int*>(out) = ok; }, &success);
        if (!op) return kAudioIllegalOperation;
        if (!await(op)) return kAudioUnspecified;
        return success ? kAudioNoError : kAudioIllegalOperation;
    }

    // The volume channels of a sink as they are now; nothing when they cannot be read.
    std::optional<pa_cvolume> channelsOf(quint32 index) {
        Lock lock(loop);
        if (!usable()) return std::nullopt;
        std::optional<pa_cvolume> channels;
        await(pa_context_get_sink_info_by_index(
            context, index,
            [](pa_context*, const pa_sink_info* info, int eol, void* out) {
                if (eol == 0 && info) *static_cast<std::optional<pa_cvolume>*>(out) = info->volume;
            },
            &channels));
        return channels;
    }

    // Pulse thread: tells the listeners what an event changed.
    static void onEvent(pa_context* context, pa_subscription_event_type_t type, quint32 index, void* self) {
        auto& c = *static_cast<Connection*>(self);
        const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
        if (facility == PA_SUBSCRIPTION_EVENT_SERVER) {
            pa_operation_unref(pa_context_get_server_info(
                context,
                [](pa_context*, const pa_server_info* info, void* connection) {
                    auto& told = *static_cast<Connection*>(connection);
                    const std::string sink = info && info->default_sink_name ? info->default_sink_name : "";
                    if (!info || sink == told.defaultSink) return;
                    told.defaultSink = sink;
                    told.listeners.notify(AudioListenTarget::defaultOutput());
                },
                self));
        } else if (facility == PA_SUBSCRIPTION_EVENT_SINK) {
            const AudioDeviceId id = idOf(Kind::sink, index);
            if ((type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE) {
                c.sinkStates.erase(id);
                return;
            }
            pa_operation_unref(pa_context_get_sink_info_by_index(
                context, index,
                [](pa_context*, const pa_sink_info* info, int eol, void* connection) {
                    if (eol != 0 || !info) return;
                    static_cast<Connection*>(connection)->noteSink(describeSink(*info));
                },
                self));
        }
    }

    void noteSink(const DeviceInfo& d) {
        const auto known = sinkStates.find(d.id);
        const bool fresh = known == sinkStates.end();
        const std::pair<float, bool> now{d.volume, d.mute};
        if (!fresh && known->second == now) return;
        const bool volumeChanged = fresh || known->second.first != now.first;
        const bool muteChanged = fresh || known->second.second != now.second;
        sinkStates[d.id] = now;
        if (fresh) return;  // a new sink has no listeners yet
        if (volumeChanged) listeners.notify(AudioListenTarget::volume(d.id));
        if (muteChanged) listeners.notify(AudioListenTarget::mute(d.id));
    }
};

std::unique_ptr<PulseAudioSystem> PulseAudioSystem::connect(const QString& clientName, const QString& server) {
    auto c = std::make_unique<Connection>();
    c->loop = pa_threaded_mainloop_new();
    if (!c->loop) return nullptr;
    c->api = pa_threaded_mainloop_get_api(c->loop);
    c->clientName = clientName.toStdString();
    c->server = server.toStdString();
    if (pa_threaded_mainloop_start(c->loop) < 0) return nullptr;
    {
        Connection::Lock lock(c->loop);
        c->open();
        c->awaitFirstAttempt(kConnectDeadline);
    }
    return std::unique_ptr<PulseAudioSystem>(new PulseAudioSystem(std::move(c)));
}

PulseAudioSystem::PulseAudioSystem(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

PulseAudioSystem::~PulseAudioSystem() = default;

QList<AudioDeviceId> PulseAudioSystem::deviceIds() const {
    QList<AudioDeviceId> ids;
    for (const DeviceInfo& d : connection_->devices())
        if (!d.monitor) ids.append(d.id);
    return ids;
}

bool PulseAudioSystem::hasStreams(AudioDeviceId id, AudioScope scope) const {
    const auto place = placeOf(id);
    if (!place || (place->kind == Kind::sink) != (scope == AudioScope::output)) return false;
    const auto d = connection_->device(id);
    return d && !d->monitor;
}

std::optional<QString> PulseAudioSystem::name(AudioDeviceId id) const {
    const auto d = connection_->device(id);
    return d ? d->name : std::nullopt;
}

std::optional<quint32> PulseAudioSystem::transportType(AudioDeviceId id) const {
    const auto d = connection_->device(id);
    if (!d) return std::nullopt;
    return d->transport;
}

std::optional<AudioDeviceId> PulseAudioSystem::defaultDevice(AudioScope scope) const {
    const auto names = connection_->defaults();
    if (!names) return std::nullopt;
    return scope == AudioScope::output ? connection_->idNamed(Kind::sink, names->first)
                                       : connection_->idNamed(Kind::source, names->second);
}

AudioStatus PulseAudioSystem::setDefaultDevice(AudioScope scope, AudioDeviceId id) {
    const auto place = placeOf(id);
    const bool output = scope == AudioScope::output;
    if (!place || (place->kind == Kind::sink) != output) return kAudioBadDevice;
    const auto d = connection_->device(id);
    if (!d) return kAudioBadDevice;
    return connection_->write([&](pa_context* context, pa_context_success_cb_t done, void* out) {
        return output ? pa_context_set_default_sink(context, d->serverName.c_str(), done, out)
                      : pa_context_set_default_source(context, d->serverName.c_str(), done, out);
    });
}

namespace {

// Only outputs carry the volume and the mute switch read here.
std::optional<DeviceInfo> sinkOf(PulseAudioSystem::Connection& connection, AudioDeviceId id) {
    const auto place = placeOf(id);
    if (!place || place->kind != Kind::sink) return std::nullopt;
    return connection.device(id);
}

}  // namespace

std::optional<float> PulseAudioSystem::volume(AudioDeviceId id) const {
    const auto d = sinkOf(*connection_, id);
    return d ? std::optional(d->volume) : std::nullopt;
}

AudioStatus PulseAudioSystem::setVolume(AudioDeviceId id, float volume) {
    const auto place = placeOf(id);
    if (!place || place->kind != Kind::sink) return kAudioBadDevice;
    if (!std::isfinite(volume)) return kAudioIllegalOperation;
    const double target = double(std::clamp(volume, 0.0f, 1.0f)) * PA_VOLUME_NORM;
    // The channels as they are now, to keep their balance.
    std::optional<pa_cvolume> channels = connection_->channelsOf(place->index);
    if (!channels || channels->channels == 0) return kAudioBadDevice;
    const double average = pa_cvolume_avg(&*channels);
    for (unsigned i = 0; i < channels->channels; ++i) {
        const double scaled = average > 0 ? channels->values[i] * target / average : target;
        channels->values[i] = pa_volume_t(std::clamp(std::lround(scaled), 0L, long(PA_VOLUME_MAX)));
    }
    const pa_cvolume next = *channels;
    return connection_->write([&](pa_context* context, pa_context_success_cb_t done, void* out) {
        return pa_context_set_sink_volume_by_index(context, place->index, &next, done, out);
    });
}

std::optional<bool> PulseAudioSystem::mute(AudioDeviceId id) const {
    const auto d = sinkOf(*connection_, id);
    return d ? std::optional(d->mute) : std::nullopt;
}

AudioStatus PulseAudioSystem::setMute(AudioDeviceId id, bool mute) {
    const auto place = placeOf(id);
    if (!place || place->kind != Kind::sink) return kAudioBadDevice;
    return connection_->write([&](pa_context* context, pa_context_success_cb_t done, void* out) {
        return pa_context_set_sink_mute_by_index(context, place->index, mute ? 1 : 0, done, out);
    });
}

Subscription PulseAudioSystem::addListener(AudioListenTarget target, Queue& queue, Listener listener) {
    return connection_->listeners.add(target, queue, std::move(listener));
}

}  // namespace platform
