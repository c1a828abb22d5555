#pragma once

#include <QtGlobal>

#include <cstddef>
#include <functional>

namespace platform {

// An accessibility element: a handle the backend hands out. Two handles are equal when they
// name the same element of the same process (the system's element equality); a default one
// names nothing. Cheap to copy and usable from any thread.
class AXElement {
public:
    AXElement() = default;
    AXElement(qint32 pid, quint64 id) : pid_(pid), id_(id) {}

    // The process the element belongs to; 0 for the system-wide element.
    qint32 pid() const { return pid_; }
    // The backend's element number within the process.
    quint64 id() const { return id_; }
    bool isNull() const { return pid_ == 0 && id_ == 0; }

    bool operator==(const AXElement&) const = default;

private:
    qint32 pid_ = 0;
    quint64 id_ = 0;
};

}  // namespace platform

template <>
struct std::hash<platform::AXElement> {
    std::size_t operator()(const platform::AXElement& e) const noexcept {
        return std::hash<quint64>{}(e.id() * 0x9E3779B97F4A7C15ull ^ static_cast<quint32>(e.pid()));
    }
};

inline std::size_t qHash(const platform::AXElement& e, std::size_t seed = 0) noexcept {
    return std::hash<platform::AXElement>{}(e) ^ seed;
}
