#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct Figure {
    std::string name;
    double value = 0;
    std::string unit;
    std::optional<double> budget;  // the most that it may be
};

using Figures = std::vector<Figure>;

/// A row of the table. Define one as a constant in any source of this folder and it is listed. Each is measured in a
/// process of its own, because the games keep static state.
class Row {
public:
    /// Rows are printed in the order of their sections.
    enum class Section { Engine, Physics, Games, WholeApp };

    Row(Section section, std::string name, std::function<Figures()> measure);

    static const std::vector<Row>& All() { return List(); }

    Section section;
    std::string name;
    std::function<Figures()> measure;

private:
    static std::vector<Row>& List();
};

/// The processor time of one call in seconds: the best of several long runs.
double SecondsEach(const std::function<void()>& work);
/// The time that passes during one call.
double SecondsOnce(const std::function<void()>& work);
/// The value that this fraction of the samples do not exceed.
double Percentile(std::vector<double> samples, double fraction);

/// How often this thread has allocated on the heap.
long Allocations();
/// In bytes.
double ResidentMemory();
double PeakMemory();

}  // namespace bench
