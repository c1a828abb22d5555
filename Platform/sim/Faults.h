#pragma once

#include "Platform/core/Error.h"
#include "Platform/core/Types.h"
#include "Platform/core/Value.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

namespace platform::sim {

// What a fault point does when a rule matches.
struct FaultAction {
    enum class Kind { fail, delay, hang, missing, respond };
    Kind kind = Kind::fail;
    Value value;                 // fail(Value): the point's own failure value (an error code, ...);
                                 // respond(Value): the answer the call gives instead of its own
    std::optional<Error> error;  // fail(Error)
    Duration delay{};            // delay: the call takes this long (the virtual clock advances)
};

class Faults;

// Built by Faults::on(point); each call refines the rule. Rules are checked in the order added.
class FaultRule {
public:
    // The rule applies only when each named argument equals the given value.
    FaultRule& where(std::initializer_list<std::pair<QString, Value>> arguments);
    // The point's own plain failure (FaultPoints.h says what that is).
    FaultRule& fail();
    FaultRule& fail(const Value& value);
    FaultRule& fail(const Error& error);
    FaultRule& delay(Duration d);
    FaultRule& hang();
    // The thing the point looks up (a symbol, ...) is not there; only where FaultPoints.h allows.
    FaultRule& missing();
    // The call answers `value` instead of its own answer; only where FaultPoints.h allows.
    FaultRule& respond(const Value& value);
    FaultRule& times(int n);  // applies n times, then no more
    FaultRule& after(int n);  // skips the first n matching calls
    FaultRule& always();  // applies to every matching call (the default)

private:
    friend class Faults;
    struct Data;
    explicit FaultRule(std::shared_ptr<Data> data) : data_(std::move(data)) {}
    void setAction(FaultAction action);
    // Applies `change` under the table's lock, or reports `problem` and disables the rule.
    void edit(const QString& problem, const std::function<void(Data&)>& change);
    std::shared_ptr<Data> data_;
};

// The simulator's fault table. Points are named "area.method" and listed in FaultPoints.h;
// naming an unknown point or argument, or a failure value of the wrong type, is a test error:
// it is reported to the misuse handler (SimScope fails the test) and the rule never applies.
// Thread-safe.
class Faults {
public:
    Faults();
    ~Faults();
    Faults(const Faults&) = delete;
    Faults& operator=(const Faults&) = delete;

    FaultRule on(const QString& point);
    // Called by a fault point with its arguments; consumes one use of the first matching rule.
    std::optional<FaultAction> check(const QString& point, const ValueMap& arguments);
    // For synchronous points: as check(), but a delay is carried out through `passTime` and a
    // hang through `onHang` (else waitWhileHung()); both then answer nothing. The other actions
    // are handed back for the point to carry out.
    std::optional<FaultAction> inject(const QString& point, const ValueMap& arguments,
                                      const Cb<Duration>& passTime, const Cb<>& onHang);
    // Removes every rule and releases hung calls.
    void clear();

    // A hung call blocks here until releaseHangs(), clear() or the table's end.
    void waitWhileHung();
    void releaseHangs();

    // Receives each misuse; by default they are only kept in misuses().
    void setMisuseHandler(std::function<void(const QString&)> handler);
    QStringList misuses() const;

private:
    friend class FaultRule;
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace platform::sim
