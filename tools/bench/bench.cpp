/*
 * Supplies the clocks, counters and memory readings that the benchmark rows are built on, and the
 * list in which the rows register. Operator new is replaced for the whole program to count
 * allocations per thread, so callers read Allocations before and after some work and take the
 * difference. The memory figures come from Linux's /proc.
 */
#include "tools/bench/bench.h"
#include <malloc.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "engine/core/math.h"

namespace {

thread_local long allocations = 0;

// Prints nothing and keeps the least processor time per iteration. Aggregate runs such as the mean
// are passed over, as they are not measurements of their own.
class BestTime : public benchmark::BenchmarkReporter {
public:
    double seconds = kInfinity;

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration)
                seconds = std::min(seconds, run.cpu_accumulated_time / static_cast<double>(run.iterations));
        }
    }
};

double ProcessStatusBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    // Stops just after the label, so the next token is its number in kB. If the label never turns
    // up, the stream is at its end and the result is 0.
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024;
}

}  // namespace

// The array and no-throw forms call these.
void* operator new(size_t size) {
    ++allocations;
    // malloc(0) may return null, which would be mistaken for a lack of memory.
    void* memory = std::malloc(std::max<size_t>(size, 1));
    if (!memory) throw std::bad_alloc();
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace bench {

Row::Row(Section section, std::string name, std::function<Figures()> measure)
    : section(section), name(std::move(name)), measure(std::move(measure)) {
    std::vector<Row>& rows = List();
    // The upper bound puts a row behind those of its own section, so rows of one source keep their
    // order.
    rows.insert(std::ranges::upper_bound(rows, section, {}, &Row::section), *this);
}

std::vector<Row>& Row::List() {
    // Rows are constants in several sources, whose order of construction is not fixed. A local
    // static exists by the time the first of them asks for it.
    static std::vector<Row> rows;
    return rows;
}

double SecondsEach(const std::function<void()>& work) {
    constexpr double kRunLength = 0.1;
    constexpr int kRuns = 7;
    const auto repeat = [&work](benchmark::State& state) {
        while (state.KeepRunning()) work();
    };
    benchmark::RegisterBenchmark("work", repeat)->MinTime(kRunLength)->Repetitions(kRuns);
    BestTime best;
    benchmark::RunSpecifiedBenchmarks(&best);
    // Without this, the next call would run this work again beside its own.
    benchmark::ClearRegisteredBenchmarks();
    return best.seconds;
}

double SecondsOnce(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    // Of 200 samples, the fraction 0.5 gives rank 100, which is index 99. A fraction of 0 gives
    // the smallest sample, and an empty list makes at() throw.
    return samples.at(std::max(1, CeilToInt(fraction * static_cast<double>(samples.size()))) - 1);
}

long Allocations() {
    return allocations;
}

double ResidentMemory() {
    // What the allocator holds free is not in use; hand it back so that only live memory counts.
    malloc_trim(0);
    return ProcessStatusBytes("VmRSS:");
}

double PeakMemory() {
    return ProcessStatusBytes("VmHWM:");
}

}  // namespace bench
