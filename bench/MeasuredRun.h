#pragma once

// A benchmark run whose exit status says whether every case measured: a case that could not
// (state.SkipWithError) makes the program end with status 1, so a script notices the missing
// figures instead of reading an empty table as a pass.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace varomint::bench {

// The usual display reporter (console or as the flags ask), noting the cases that errored.
class ErrorNotingReporter final : public benchmark::BenchmarkReporter {
public:
    ErrorNotingReporter() : shown_(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context& context) override { return shown_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) errored_ = errored_ || run.error_occurred;
        shown_->ReportRuns(runs);
    }
    void Finalize() override { shown_->Finalize(); }

    bool errored() const { return errored_; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> shown_;
    bool errored_ = false;
};

// Runs the benchmarks the flags select; `beforeShutdown` runs after the last one (to end what the
// cases kept alive). 1 when a flag is unknown or a case errored, else 0.
template <typename AfterRuns>
int runMeasured(int argc, char** argv, AfterRuns beforeShutdown) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ErrorNotingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    beforeShutdown();
    benchmark::Shutdown();
    return reporter.errored() ? 1 : 0;
}

inline int runMeasured(int argc, char** argv) {
    return runMeasured(argc, argv, [] {});
}

}  // namespace varomint::bench
