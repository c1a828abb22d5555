#include "Platform/sim/SimAudioSystem.h"

#include "Platform/sim/Journal.h"

#include <algorithm>
#include <cmath>

namespace platform::sim {

namespace {

bool hasScope(const AudioDeviceState& d, AudioScope scope) { return scope == AudioScope::output ? d.output : d.input; }

QString scopeText(AudioScope scope) {
    return scope == AudioScope::output ? QStringLiteral("output") : QStringLiteral("input");
}

}  // namespace

SimAudioSystem::SimAudioSystem(Journal& journal, AudioState state) : journal_(journal), state_(std::move(state)) {
    defaultInput_ = firstOf(AudioScope::input);
}

const AudioDeviceState* SimAudioSystem::find(AudioDeviceId id) const {
    const auto it = std::ranges::find(state_.devices, id, &AudioDeviceState::id);
    return it == state_.devices.end() ? nullptr : &*it;
}

AudioDeviceState* SimAudioSystem::find(AudioDeviceId id) {
    const auto it = std::ranges::find(state_.devices, id, &AudioDeviceState::id);
    return it == state_.devices.end() ? nullptr : &*it;
}

std::optional<AudioDeviceId> SimAudioSystem::firstOf(AudioScope scope) const {
    for (const AudioDeviceState& d : state_.devices)
        if (hasScope(d, scope)) return d.id;
    return std::nullopt;
}

void SimAudioSystem::makeNameUnreadable(AudioDeviceId id) {
    std::lock_guard lock(mutex_);
    if (AudioDeviceState* d = find(id)) d->name.reset();
}

void SimAudioSystem::refuseWrites(bool refuse) {
    std::lock_guard lock(mutex_);
    refuseWrites_ = refuse;
}

void SimAudioSystem::plug(AudioDeviceState device) {
    std::lock_guard lock(mutex_);
    if (find(device.id)) return;
    state_.devices.append(std::move(device));
}

void SimAudioSystem::unplug(AudioDeviceId id) {
    bool outputMoved = false;
    {
        std::lock_guard lock(mutex_);
        const auto removed = state_.devices.removeIf([id](const AudioDeviceState& d) { return d.id == id; });
        if (removed == 0) return;
        if (state_.defaultOutput == id) {
            state_.defaultOutput = firstOf(AudioScope::output);
            outputMoved = true;
        }
        if (defaultInput_ == id) defaultInput_ = firstOf(AudioScope::input);
    }
    if (outputMoved) listeners_.notify(AudioListenTarget::defaultOutput());
}

void SimAudioSystem::changeDefaultOutput(std::optional<AudioDeviceId> id) {
    {
        std::lock_guard lock(mutex_);
        if (state_.defaultOutput == id) return;
        state_.defaultOutput = id;
    }
    listeners_.notify(AudioListenTarget::defaultOutput());
}

bool SimAudioSystem::applyVolume(AudioDeviceState& device, float volume) {
    const double next = std::clamp(double(volume), 0.0, 1.0);
    if (device.volume == next) return false;
    device.volume = next;
    return true;
}

bool SimAudioSystem::applyMute(AudioDeviceState& device, bool mute) {
    if (device.mute == mute) return false;
    device.mute = mute;
    return true;
}

void SimAudioSystem::changeVolume(AudioDeviceId id, float volume) {
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        if (AudioDeviceState* d = find(id); d && std::isfinite(volume)) changed = applyVolume(*d, volume);
    }
    if (changed) listeners_.notify(AudioListenTarget::volume(id));
}

void SimAudioSystem::changeMute(AudioDeviceId id, bool mute) {
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        if (AudioDeviceState* d = find(id)) changed = applyMute(*d, mute);
    }
    if (changed) listeners_.notify(AudioListenTarget::mute(id));
}

AudioState SimAudioSystem::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

std::optional<AudioDeviceId> SimAudioSystem::defaultInput() const {
    std::lock_guard lock(mutex_);
    return defaultInput_;
}

QList<AudioDeviceId> SimAudioSystem::deviceIds() const {
    std::lock_guard lock(mutex_);
    QList<AudioDeviceId> ids;
    for (const AudioDeviceState& d : state_.devices) ids.append(d.id);
    return ids;
}

bool SimAudioSystem::hasStreams(AudioDeviceId id, AudioScope scope) const {
    std::lock_guard lock(mutex_);
    const AudioDeviceState* d = find(id);
    return d && hasScope(*d, scope);
}

std::optional<QString> SimAudioSystem::name(AudioDeviceId id) const {
    std::lock_guard lock(mutex_);
    const AudioDeviceState* d = find(id);
    return d ? d->name : std::nullopt;
}

std::optional<quint32> SimAudioSystem::transportType(AudioDeviceId id) const {
    std::lock_guard lock(mutex_);
    const AudioDeviceState* d = find(id);
    if (!d || d->transport.isEmpty()) return std::nullopt;
    const QByteArray text = d->transport.toLatin1().leftJustified(4, ' ', true);
    return (quint32(quint8(text[0])) << 24) | (quint32(quint8(text[1])) << 16) | (quint32(quint8(text[2])) << 8) |
           quint32(quint8(text[3]));
}

std::optional<AudioDeviceId> SimAudioSystem::defaultDevice(AudioScope scope) const {
    std::lock_guard lock(mutex_);
    return scope == AudioScope::output ? state_.defaultOutput : defaultInput_;
}

AudioStatus SimAudioSystem::refusal(AudioDeviceId id, AudioScope scope) const {
    if (refuseWrites_) return kAudioIllegalOperation;
    const AudioDeviceState* d = find(id);
    if (!d) return kAudioBadDevice;
    if (!hasScope(*d, scope)) return kAudioUnknownProperty;
    return kAudioNoError;
}

AudioStatus SimAudioSystem::setDefaultDevice(AudioScope scope, AudioDeviceId id) {
    AudioStatus status = kAudioNoError;
    bool outputChanged = false;
    {
        std::lock_guard lock(mutex_);
        status = refusal(id, scope);
        if (status == kAudioNoError) {
            std::optional<AudioDeviceId>& current = scope == AudioScope::output ? state_.defaultOutput : defaultInput_;
            outputChanged = scope == AudioScope::output && current != id;
            current = id;
        }
    }
    journal_.record(QStringLiteral("audio.setDefaultDevice"),
                    {{QStringLiteral("scope"), scopeText(scope)}, {QStringLiteral("id"), qint64(id)},
                     {QStringLiteral("status"), qint64(status)}});
    if (outputChanged) listeners_.notify(AudioListenTarget::defaultOutput());
    return status;
}

std::optional<float> SimAudioSystem::volume(AudioDeviceId id) const {
    std::lock_guard lock(mutex_);
    const AudioDeviceState* d = find(id);
    if (!d || !d->output) return std::nullopt;
    return float(d->volume);
}

AudioStatus SimAudioSystem::setVolume(AudioDeviceId id, float volume) {
    AudioStatus status = kAudioNoError;
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        status = std::isfinite(volume) ? refusal(id, AudioScope::output) : kAudioIllegalOperation;
        if (status == kAudioNoError) changed = applyVolume(*find(id), volume);
    }
    journal_.record(QStringLiteral("audio.setVolume"), {{QStringLiteral("id"), qint64(id)},
                                                        {QStringLiteral("volume"), double(volume)},
                                                        {QStringLiteral("status"), qint64(status)}});
    if (changed) listeners_.notify(AudioListenTarget::volume(id));
    return status;
}

std::optional<bool> SimAudioSystem::mute(AudioDeviceId id) const {
    std::lock_guard lock(mutex_);
    const AudioDeviceState* d = find(id);
    if (!d || !d->output) return std::nullopt;
    return d->mute;
}

AudioStatus SimAudioSystem::setMute(AudioDeviceId id, bool mute) {
    AudioStatus status = kAudioNoError;
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        status = refusal(id, AudioScope::output);
        if (status == kAudioNoError) changed = applyMute(*find(id), mute);
    }
    journal_.record(QStringLiteral("audio.setMute"), {{QStringLiteral("id"), qint64(id)},
                                                      {QStringLiteral("mute"), mute},
                                                      {QStringLiteral("status"), qint64(status)}});
    if (changed) listeners_.notify(AudioListenTarget::mute(id));
    return status;
}

Subscription SimAudioSystem::addListener(AudioListenTarget target, Queue& queue, Listener listener) {
    return listeners_.add(target, queue, std::move(listener));
}

}  // namespace platform::sim
