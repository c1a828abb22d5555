// The window switcher on a real desktop, measured from outside the program: VaroMint Pro itself
// runs on a private Xvfb with openbox and N xterms, each showing a listing as its text; Alt-Tab
// is typed through XTEST and the clock runs from the Tab key until the switcher's panel window is
// mapped ("mapped_ms"), until it first draws, placeholders or not ("first_drawn_ms"),
// and until every card it shows is drawn with its window's real contents (the time reported):
// the panel's own pixels, read through the X server, show in every thumbnail what the panel
// shows once it has stopped drawing, and that settled panel shows the cards' thumbnails (the
// xterms' background and text, in runs as wide as a card's thumbnail, side by side). Median of 9
// sessions each:
//   BM_X11SwitcherFirstOpening/8, /60  the first Alt-Tab after the program's start (started anew
//                                      and settled before each session)
//   BM_X11SwitcherAfterNewWindows/60   the first Alt-Tab after 10 new xterms opened (50 before;
//                                      they close again after the session)
//   BM_X11SwitcherKeyToCards/8, /60    the later openings, the program warmed by three sessions
// Goal: every case under 50 ms at 60 windows.
// A case that cannot measure is reported as an error and the program ends with status 1.
// With VAROMINT_BENCH_FRAMES=<folder> the frame that counted as drawn is saved there; with
// VAROMINT_BENCH_PROGRAM=<path> another build of the program is measured (to compare two).
// The X server redirects every window into its own pixmap (automatic compositing, as a
// compositing manager would ask), so a window's pixels can be read whatever lies above it.
#include "MeasuredRun.h"
#include "ProcessMemory.h"

#include "Platform/core/Value.h"
#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XSession.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <xcb/composite.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <chrono>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <poll.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using varomint::test::ChildProcess;
using varomint::test::XSession;

constexpr auto kSessionTimeout = 3s;
// The panel has stopped drawing when it has drawn nothing for this long.
constexpr auto kPanelQuiet = 500ms;
// The program has settled when it has used no processor time for this long.
constexpr auto kProgramQuiet = 600ms;
constexpr int kNewWindows = 10;
constexpr xcb_keysym_t kAltL = 0xffe9;
constexpr xcb_keysym_t kTab = 0xff09;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> own(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

// The measuring client: its own connection to the server, typing through XTEST, following the
// program's top-level windows as they are mapped and drawn (XDamage), and reading their pixels.
class Observer {
public:
    explicit Observer(const QString& display) {
        connection_ = xcb_connect(display.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(connection_)) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const auto damage = own(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !extension || !extension->present) return;
        damageNotify_ = extension->first_event + XCB_DAMAGE_NOTIFY;
        xcb_composite_redirect_subwindows(connection_, root_, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        pidAtom_ = atom("_NET_WM_PID");
        clientListAtom_ = atom("_NET_CLIENT_LIST");
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection_);
        alt_ = firstKeyCode(symbols, kAltL);
        tab_ = firstKeyCode(symbols, kTab);
        xcb_key_symbols_free(symbols);
        sync();
        ok_ = alt_ != 0 && tab_ != 0;
    }
    ~Observer() {
        if (connection_) xcb_disconnect(connection_);
    }
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

    bool ok() const { return ok_ && !xcb_connection_has_error(connection_); }

    void key(bool alt, bool press) {
        xcb_test_fake_input(connection_, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, alt ? alt_ : tab_, XCB_CURRENT_TIME,
                            XCB_NONE, 0, 0, 0);
        sync();
    }

    // The managed client windows the window manager lists.
    int clientCount() {
        const auto reply = own(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, root_, clientListAtom_, XCB_ATOM_WINDOW, 0, 4096), nullptr));
        return reply ? xcb_get_property_value_length(reply.get()) / 4 : 0;
    }

    // What happened to the windows of process `pid`, as it arrives within `timeout`.
    struct Change {
        enum class Kind { none, mapped, drawn, unmapped } kind = Kind::none;
        xcb_window_t window = XCB_NONE;
    };
    Change next(qint64 pid, std::chrono::milliseconds timeout) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection_);
        if (!event) {
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            ::poll(&fd, 1, int(timeout.count()));
            event = xcb_poll_for_event(connection_);
        }
        if (!event) return {};
        const auto freed = own(event);
        const int type = event->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (windowPid(map->window) != pid) return {};
            const xcb_damage_damage_t damage = xcb_generate_id(connection_);
            xcb_damage_create(connection_, damage, map->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            damages_[map->window] = damage;
            return {Change::Kind::mapped, map->window};
        }
        if (type == XCB_UNMAP_NOTIFY) {
            const auto* unmap = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
            const auto it = damages_.find(unmap->window);
            if (it == damages_.end()) return {};
            xcb_damage_destroy(connection_, it->second);
            damages_.erase(it);
            return {Change::Kind::unmapped, unmap->window};
        }
        if (type == damageNotify_) {
            const auto* damage = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
            xcb_damage_subtract(connection_, damage->damage, XCB_NONE, XCB_NONE);
            return {Change::Kind::drawn, damage->drawable};
        }
        return {};
    }
    bool anyMapped() const { return !damages_.empty(); }

    // The window's own pixels (its pixmap under automatic redirection).
    QImage image(xcb_window_t window) {
        const auto geometry = own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
        if (!geometry) return {};
        const auto reply = own(xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0u),
            nullptr));
        if (!reply || xcb_get_image_data_length(reply.get()) < geometry->width * geometry->height * 4) return {};
        const QImage view(xcb_get_image_data(reply.get()), geometry->width, geometry->height, QImage::Format_RGB32);
        return view.copy();
    }

private:
    xcb_atom_t atom(const char* name) {
        const auto reply = own(
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, uint16_t(strlen(name)), name), nullptr));
        return reply ? reply->atom : XCB_NONE;
    }
    static xcb_keycode_t firstKeyCode(xcb_key_symbols_t* symbols, xcb_keysym_t symbol) {
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, symbol);
        const xcb_keycode_t code = codes ? codes[0] : 0;
        std::free(codes);
        return code;
    }
    qint64 windowPid(xcb_window_t window) {
        const auto reply = own(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!reply || xcb_get_property_value_length(reply.get()) < 4) return -1;
        return *static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    }
    void sync() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t pidAtom_ = XCB_NONE;
    xcb_atom_t clientListAtom_ = XCB_NONE;
    int damageNotify_ = -1;
    xcb_keycode_t alt_ = 0;
    xcb_keycode_t tab_ = 0;
    std::map<xcb_window_t, xcb_damage_damage_t> damages_;
    bool ok_ = false;
};

bool near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) < 12 && std::abs(qGreen(a) - qGreen(b)) < 12 && std::abs(qBlue(a) - qBlue(b)) < 12;
}

// Whether the panel's pixels show its cards: some line of pixels crosses at least three
// thumbnails side by side, runs of the test windows' colour as wide as a card's thumbnail. The
// windows themselves, seen through a panel not drawn yet, are wider than any card.
bool showsCards(const QImage& image, QRgb thumbnail) {
    constexpr int kMinWidth = 40, kMaxWidth = 400, kCards = 3;
    for (int y = 0; y < image.height(); y += 2) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int cards = 0, run = 0;
        for (int x = 0; x <= image.width(); ++x) {
            if (x < image.width() && near(line[x], thumbnail)) {
                ++run;
                continue;
            }
            cards += run >= kMinWidth && run <= kMaxWidth;
            run = 0;
        }
        if (cards >= kCards) return true;
    }
    return false;
}

// Where the settled panel shows window contents: on every other line, the stretches in which the
// xterms' background recurs with gaps no wider than a few glyphs (their text), at least as wide as
// a card's thumbnail. What the cards draw around them (titles, buttons, the selection) is left
// out: the selected card's buttons fade in while the contents stand still.
struct Span {
    int y, from, to;
};
std::vector<Span> thumbnailSpans(const QImage& image, QRgb thumbnail) {
    constexpr int kMinWidth = 40, kMaxGap = 24;
    std::vector<Span> spans;
    for (int y = 0; y < image.height(); y += 2) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int from = -1, last = -1;
        for (int x = 0; x <= image.width(); ++x) {
            const bool inside = x < image.width() && near(line[x], thumbnail);
            if (inside && from >= 0 && x - last <= kMaxGap) {
                last = x;
                continue;
            }
            if (from >= 0 && last - from + 1 >= kMinWidth) spans.push_back({y, from, last + 1});
            from = inside ? x : -1;
            last = x;
        }
    }
    return spans;
}

// Whether the frame shows the settled panel's window contents: at most one pixel in 200 of
// the spans differs.
bool showsTheSameContents(const QImage& frame, const QImage& settled, const std::vector<Span>& spans) {
    if (frame.size() != settled.size()) return false;
    qint64 compared = 0, differing = 0;
    for (const Span& span : spans) {
        const QRgb* a = reinterpret_cast<const QRgb*>(frame.constScanLine(span.y));
        const QRgb* b = reinterpret_cast<const QRgb*>(settled.constScanLine(span.y));
        for (int x = span.from; x < span.to; ++x) differing += !near(a[x], b[x]);
        compared += span.to - span.from;
    }
    return differing * 200 <= compared;
}

// Xvfb, openbox and the xterms, kept for all sessions of one case; the program is started and
// stopped by the case.
class Desktop {
public:
    explicit Desktop(int windows) {
        if (!x_.error().isEmpty()) {
            error_ = x_.error();
            return;
        }
        observer_ = std::make_unique<Observer>(x_.display());
        if (!observer_->ok()) {
            error_ = QStringLiteral("cannot observe the X server");
            return;
        }
        if (!openWindows(windows, windows_)) error_ = QStringLiteral("the windows did not appear");
    }

    QString error() const { return error_; }
    int windows() const { return int(windows_.size()); }

    struct Timing {
        double mapped;
        double firstDrawn;
        double drawn;
    };

    // The program started anew, once it has shown its windows and settled.
    bool startProgram() {
        if (program_) program_->stop();
        program_.reset();
        if (!home_.error().isEmpty()) return fail(home_.error());
        // The switcher on, and its panel shown at once rather than after a quick tap's delay.
        platform::ValueMap settings;
        settings.insert(QStringLiteral("enableAltTabWindowSwitcher"), true);
        settings.insert(QStringLiteral("windowSwitcherPreviewTiming"), QStringLiteral("immediate"));
        if (!home_.writeSettings(settings)) return fail(QStringLiteral("cannot write the settings"));
        const QString other = qEnvironmentVariable("VAROMINT_BENCH_PROGRAM");
        program_ = ChildProcess::start(other.isEmpty() ? QStringLiteral(VAROMINT_PROGRAM) : other, {},
                                       home_.environment(x_.display()), ChildProcess::StandardError::discarded);
        if (!program_) return fail(QStringLiteral("cannot start the program"));
        const auto deadline = Clock::now() + 30s;
        bool shown = false;
        while (!shown && Clock::now() < deadline)
            shown = observer_->next(program_->processId(), 50ms).kind == Observer::Change::Kind::mapped;
        if (!shown || !settle()) return fail(QStringLiteral("the program did not settle"));
        return true;
    }

    // `count` more xterms, listed by the window manager and seen by the settled program.
    bool openNewWindows(int count) {
        clientsBeforeNew_ = observer_->clientCount();
        if (!openWindows(count, new_) || !settle()) return fail(QStringLiteral("the new windows did not appear"));
        return true;
    }
    bool closeNewWindows() {
        for (ChildProcess* window : new_) window->stop();
        new_.clear();
        const auto deadline = Clock::now() + 30s;
        while (observer_->clientCount() > clientsBeforeNew_ && Clock::now() < deadline) std::this_thread::sleep_for(50ms);
        if (observer_->clientCount() > clientsBeforeNew_ || !settle()) return fail(QStringLiteral("the new windows did not close"));
        return true;
    }

    // One session: Alt held, Tab typed, until the panel has stopped drawing; then Alt released.
    // None when no card was drawn.
    std::optional<Timing> session() {
        using Kind = Observer::Change::Kind;
        const qint64 pid = program_->processId();
        observer_->key(true, true);
        std::this_thread::sleep_for(30ms);
        const auto start = Clock::now();
        observer_->key(false, true);
        observer_->key(false, false);
        struct Frame {
            double at;
            QImage image;
        };
        std::vector<Frame> frames;
        std::optional<double> mapped;
        auto lastDrawn = Clock::now();
        while (Clock::now() - start < kSessionTimeout && (frames.empty() || Clock::now() - lastDrawn < kPanelQuiet)) {
            const Observer::Change change = observer_->next(pid, 20ms);
            if (change.kind == Kind::mapped && !mapped) mapped = msSince(start);
            if (!mapped || (change.kind != Kind::mapped && change.kind != Kind::drawn)) continue;
            lastDrawn = Clock::now();
            frames.push_back({msSince(start), observer_->image(change.window)});
        }
        observer_->key(true, false);
        const auto closing = Clock::now() + kSessionTimeout;
        while (observer_->anyMapped() && Clock::now() < closing) observer_->next(pid, 20ms);
        // The focus change the session made settles before the next one.
        const auto settled = Clock::now() + 300ms;
        while (Clock::now() < settled) observer_->next(pid, 20ms);

        if (frames.empty() || !showsCards(frames.back().image, kThumbnail)) return std::nullopt;
        const QImage& last = frames.back().image;
        const std::vector<Span> contents = thumbnailSpans(last, kThumbnail);
        const auto drawn = std::find_if(frames.begin(), frames.end(), [&](const Frame& frame) {
            return showsTheSameContents(frame.image, last, contents);
        });
        if (const QString folder = qEnvironmentVariable("VAROMINT_BENCH_FRAMES"); !folder.isEmpty())
            drawn->image.save(QStringLiteral("%1/switcher-%2-windows-%3.png").arg(folder).arg(windows() + new_.size()).arg(saved_++));
        return Timing{*mapped, frames.front().at, drawn->at};
    }

private:
    // xterms with a listing as their text, placed in a cascade.
    bool openWindows(int count, std::vector<ChildProcess*>& into) {
        const int before = observer_->clientCount();
        for (int i = 0; i < count; ++i) {
            const int n = int(windows_.size() + new_.size());
            ChildProcess* xterm = x_.start(
                QStringLiteral("xterm"),
                {QStringLiteral("-T"), QStringLiteral("Document %1").arg(n + 1), QStringLiteral("-bg"),
                 QColor(kThumbnail).name(), QStringLiteral("-fg"), QStringLiteral("white"), QStringLiteral("-geometry"),
                 QStringLiteral("80x24+%1+%2").arg(40 + 12 * (n % 20)).arg(40 + 8 * (n % 20)), QStringLiteral("-e"),
                 QStringLiteral("sh"), QStringLiteral("-c"),
                 QStringLiteral("ls -l /usr/bin | head -n 10; exec sleep 3600")});
            if (!xterm) return false;
            into.push_back(xterm);
        }
        const auto deadline = Clock::now() + 60s;
        while (observer_->clientCount() < before + count && Clock::now() < deadline) std::this_thread::sleep_for(50ms);
        return observer_->clientCount() >= before + count;
    }

    // Until the program has used no processor time for a while.
    bool settle() {
        const auto deadline = Clock::now() + 30s;
        std::optional<double> cpu = varomint::bench::cpuSeconds(program_->processId());
        auto quietSince = Clock::now();
        while (cpu && Clock::now() < deadline) {
            observer_->next(program_->processId(), 50ms);
            const std::optional<double> now = varomint::bench::cpuSeconds(program_->processId());
            if (now != cpu) {
                cpu = now;
                quietSince = Clock::now();
            } else if (Clock::now() - quietSince >= kProgramQuiet) {
                return true;
            }
        }
        return false;
    }

    bool fail(QString why) {
        error_ = std::move(why);
        return false;
    }

    static constexpr QRgb kThumbnail = qRgb(0x30, 0x60, 0xa0);
    int saved_ = 0;
    int clientsBeforeNew_ = 0;
    XSession x_{XSession::WindowManagerKeys::none};
    std::unique_ptr<Observer> observer_;
    std::vector<ChildProcess*> windows_;
    std::vector<ChildProcess*> new_;
    varomint::test::ProgramHome home_;
    std::unique_ptr<ChildProcess> program_;
    QString error_;
};

// The desktops by their windows at the start; each case starts its program again.
std::map<int, std::unique_ptr<Desktop>>& desktops() {
    static std::map<int, std::unique_ptr<Desktop>> all;
    return all;
}
Desktop& desktopOf(int windows) {
    std::unique_ptr<Desktop>& desktop = desktops()[windows];
    if (!desktop) desktop = std::make_unique<Desktop>(windows);
    return *desktop;
}

void report(benchmark::State& state, const Desktop::Timing& timing, Desktop::Timing& sums) {
    state.SetIterationTime(timing.drawn / 1000.0);
    sums.mapped += timing.mapped;
    sums.firstDrawn += timing.firstDrawn;
}
void counters(benchmark::State& state, const Desktop::Timing& sums) {
    state.counters["mapped_ms"] = sums.mapped / double(state.iterations());
    state.counters["first_drawn_ms"] = sums.firstDrawn / double(state.iterations());
}

void BM_X11SwitcherFirstOpening(benchmark::State& state) {
    Desktop& desktop = desktopOf(int(state.range(0)));
    if (!desktop.error().isEmpty()) return state.SkipWithError(qPrintable(desktop.error()));
    Desktop::Timing sums{};
    for (auto _ : state) {
        if (!desktop.startProgram()) return state.SkipWithError(qPrintable(desktop.error()));
        const std::optional<Desktop::Timing> timing = desktop.session();
        if (!timing) return state.SkipWithError("the cards were not drawn");
        report(state, *timing, sums);
    }
    counters(state, sums);
}

void BM_X11SwitcherAfterNewWindows(benchmark::State& state) {
    Desktop& desktop = desktopOf(int(state.range(0)) - kNewWindows);
    if (!desktop.error().isEmpty()) return state.SkipWithError(qPrintable(desktop.error()));
    Desktop::Timing sums{};
    for (auto _ : state) {
        // Warmed: the windows there before have been seen in the switcher.
        if (!desktop.startProgram() || !desktop.session() || !desktop.session() || !desktop.openNewWindows(kNewWindows)) return state.SkipWithError(qPrintable(desktop.error()));
        const std::optional<Desktop::Timing> timing = desktop.session();
        if (!timing) return state.SkipWithError("the cards were not drawn");
        report(state, *timing, sums);
        if (!desktop.closeNewWindows()) return state.SkipWithError(qPrintable(desktop.error()));
    }
    counters(state, sums);
}

void BM_X11SwitcherKeyToCards(benchmark::State& state) {
    Desktop& desktop = desktopOf(int(state.range(0)));
    if (!desktop.error().isEmpty()) return state.SkipWithError(qPrintable(desktop.error()));
    static std::map<int, bool> warmed;
    if (!warmed[desktop.windows()]) {
        // The program is ready once a session opens; two more sessions warm it up.
        if (!desktop.startProgram() || !desktop.session() || !desktop.session() || !desktop.session())
            return state.SkipWithError("the switcher did not open");
        warmed[desktop.windows()] = true;
    }
    Desktop::Timing sums{};
    for (auto _ : state) {
        const std::optional<Desktop::Timing> timing = desktop.session();
        if (!timing) return state.SkipWithError("the cards were not drawn");
        report(state, *timing, sums);
    }
    counters(state, sums);
}

// One session per repetition, each timed on its own; the medians are reported.
void medianOfNineSessions(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_X11SwitcherFirstOpening)->Arg(8)->Arg(60)->Apply(medianOfNineSessions);
BENCHMARK(BM_X11SwitcherAfterNewWindows)->Arg(60)->Apply(medianOfNineSessions);
BENCHMARK(BM_X11SwitcherKeyToCards)->Arg(8)->Arg(60)->Apply(medianOfNineSessions);

}  // namespace

int main(int argc, char** argv) {
    return varomint::bench::runMeasured(argc, argv, [] { desktops().clear(); });
}
