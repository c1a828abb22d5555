#pragma once

#include "Platform/overview/WindowOverview.h"

namespace platform::sim {

class Journal;

// The simulated window manager's overview: none unless a test offers one; every opening is
// recorded as "overview.showWindows" with the window ids. [main]
class SimWindowOverview final : public WindowOverview {
public:
    explicit SimWindowOverview(Journal& journal) : journal_(journal) {}

    void setKind(Kind kind) { kind_ = kind; }

    void probe(Cb<Kind> done) override { done(kind_); }
    void showWindows(const QList<std::uint32_t>& windowIds, Cb<bool> done) override;

private:
    Journal& journal_;
    Kind kind_ = Kind::none;
};

}  // namespace platform::sim
