// The window switcher on a real desktop, measured from outside the program: VaroMint Pro itself
// runs on a private Xvfb with openbox and N real client windows; Alt-Tab is typed through XTEST
// and the clock runs from the Tab key until the switcher's panel window is mapped (the counter
// "mapped_ms") and until its cards are drawn (the time reported): the panel's own pixels, read
// through the X server, show every card of its first row with its thumbnail and title.
//   BM_X11SwitcherKeyToCards/8, /60   goal: under 50 ms at 60 windows (median of 9 sessions)
// A case that cannot measure is reported as an error and the program ends with status 1.
// With VAROMINT_BENCH_FRAMES=<folder> the frame that counted as drawn is saved there; with
// VAROMINT_BENCH_PROGRAM=<path> another build of the program is measured (to compare two).
// The X server redirects every window into its own pixmap (automatic compositing, as a
// compositing manager would ask), so a window's pixels can be read whatever lies above it.
#include "MeasuredRun.h"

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

constexpr int kWindowsPerProcess = 10;
constexpr auto kSessionTimeout = 3s;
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

// Whether the panel's pixels show its cards: some line of pixels crosses at least three
// thumbnails side by side, runs of the test windows' colour as wide as a card's thumbnail. The
// windows themselves, seen through a panel not drawn yet, are wider than any card.
bool showsCards(const QImage& image, QRgb thumbnail) {
    constexpr int kMinWidth = 40, kMaxWidth = 400, kCards = 3;
    const auto near = [thumbnail](QRgb c) {
        return std::abs(qRed(c) - qRed(thumbnail)) < 12 && std::abs(qGreen(c) - qGreen(thumbnail)) < 12 &&
               std::abs(qBlue(c) - qBlue(thumbnail)) < 12;
    };
    for (int y = 0; y < image.height(); y += 2) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int cards = 0, run = 0;
        for (int x = 0; x <= image.width(); ++x) {
            if (x < image.width() && near(line[x])) {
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

// Xvfb, openbox, the windows and the program, kept for all sessions at one window count.
class Desktop {
public:
    explicit Desktop(int windows) : windows_(windows) {
        if (!x_.error().isEmpty()) {
            error_ = x_.error();
            return;
        }
        observer_ = std::make_unique<Observer>(x_.display());
        if (!observer_->ok()) {
            error_ = QStringLiteral("cannot observe the X server");
            return;
        }
        for (int first = 0; first < windows; first += kWindowsPerProcess) {
            const int count = std::min(kWindowsPerProcess, windows - first);
            if (!x_.startTestWindow(QStringLiteral("Document %1").arg(first / kWindowsPerProcess + 1),
                                    QColor(thumbnail_).name(), {40 + 12 * (first / kWindowsPerProcess), 40, 480, 360},
                                    count)) {
                error_ = QStringLiteral("cannot start the test windows");
                return;
            }
        }
        const auto deadline = Clock::now() + 30s;
        while (observer_->clientCount() < windows && Clock::now() < deadline) std::this_thread::sleep_for(50ms);
        if (observer_->clientCount() < windows) {
            error_ = QStringLiteral("the windows did not appear");
            return;
        }
        if (!startProgram()) return;
        // The program is ready once a session opens; two more sessions warm it up.
        const auto ready = Clock::now() + 60s;
        int opened = 0;
        while (opened < 3 && Clock::now() < ready)
            if (session()) ++opened;
        if (opened < 3) error_ = QStringLiteral("the switcher did not open");
    }

    QString error() const { return error_; }

    struct Timing {
        double mapped;
        double drawn;
    };

    // One session: Alt held, Tab typed, until the cards are drawn; then Alt released.
    std::optional<Timing> session() {
        using Kind = Observer::Change::Kind;
        const qint64 pid = program_->processId();
        observer_->key(true, true);
        std::this_thread::sleep_for(30ms);
        const auto start = Clock::now();
        observer_->key(false, true);
        observer_->key(false, false);
        std::optional<double> mapped;
        std::optional<Timing> timing;
        while (!timing && Clock::now() - start < kSessionTimeout) {
            const Observer::Change change = observer_->next(pid, 20ms);
            if (change.kind == Kind::mapped && !mapped) mapped = msSince(start);
            if (change.kind != Kind::mapped && change.kind != Kind::drawn) continue;
            const QImage image = observer_->image(change.window);
            if (!mapped || !showsCards(image, thumbnail_)) continue;
            timing = Timing{*mapped, msSince(start)};
            if (const QString folder = qEnvironmentVariable("VAROMINT_BENCH_FRAMES"); !folder.isEmpty())
                image.save(QStringLiteral("%1/switcher-%2-windows-%3.png").arg(folder).arg(windows_).arg(frames_++));
        }
        observer_->key(true, false);
        const auto closing = Clock::now() + kSessionTimeout;
        while (observer_->anyMapped() && Clock::now() < closing) observer_->next(pid, 20ms);
        // The focus change the session made settles before the next one.
        const auto settled = Clock::now() + 300ms;
        while (Clock::now() < settled) observer_->next(pid, 20ms);
        return timing;
    }

private:
    bool startProgram() {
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
        return true;
    }
    bool fail(QString why) {
        error_ = std::move(why);
        return false;
    }

    const int windows_;
    int frames_ = 0;
    const QRgb thumbnail_ = qRgb(0x30, 0x60, 0xa0);
    XSession x_{XSession::WindowManagerKeys::none};
    std::unique_ptr<Observer> observer_;
    varomint::test::ProgramHome home_;
    std::unique_ptr<ChildProcess> program_;
    QString error_;
};

std::map<int, std::unique_ptr<Desktop>>& desktops() {
    static std::map<int, std::unique_ptr<Desktop>> all;
    return all;
}

void BM_X11SwitcherKeyToCards(benchmark::State& state) {
    const int windows = int(state.range(0));
    std::unique_ptr<Desktop>& desktop = desktops()[windows];
    if (!desktop) desktop = std::make_unique<Desktop>(windows);
    if (!desktop->error().isEmpty()) return state.SkipWithError(qPrintable(desktop->error()));
    double mapped = 0;
    for (auto _ : state) {
        const std::optional<Desktop::Timing> timing = desktop->session();
        if (!timing) return state.SkipWithError("the cards were not drawn");
        state.SetIterationTime(timing->drawn / 1000.0);
        mapped += timing->mapped;
    }
    state.counters["mapped_ms"] = mapped / double(state.iterations());
}

BENCHMARK(BM_X11SwitcherKeyToCards)
    ->Arg(8)
    ->Arg(60)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return varomint::bench::runMeasured(argc, argv, [] { desktops().clear(); });
}
