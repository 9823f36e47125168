/*
 * Builds a PavingPattern from a paving object's parameters by name, through two lookups, so the
 * same mapping serves any holder of parameters. The PartParams overload wraps that holder's Real
 * and Numbers reads in those lookups.
 */
#include "floor/PavingPatternReader.hpp"

#include "floor/FloorPartParams.hpp"

PavingPattern ReadPavingPattern(const std::function<double(const char*)>& number,
                                const std::function<std::vector<double>(const char*)>& numbers)
{
    PavingPattern pattern;
    pattern.type = number(PavingParam::PatternType);
    pattern.length = number(PavingParam::Length);
    pattern.width = number(PavingParam::Width);
    pattern.gap = number(PavingParam::JointGap);
    pattern.stagger = number(PavingParam::StaggerDistance);
    pattern.breakCount = number(PavingParam::StaggerCount);
    pattern.widthCount = number(PavingParam::WidthCount);
    pattern.widths = numbers(PavingParam::Widths);
    return pattern;
}

PavingPattern ReadPavingPattern(const PartParams& params)
{
    // The lambdas capture params by reference and run only inside this call, so the reference
    // outlives them.
    return ReadPavingPattern([&params](const char* name) { return params.Real(name); },
                             [&params](const char* name) { return params.Numbers(name); });
}
