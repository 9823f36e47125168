// The furniture list's codes, size texts and table rows.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "annotation/FurnitureList.hpp"
#include "shell/WholeNumber.hpp"

// A negative kind counts as kind 0. Digit codes are kind + 1. For letter codes, kind 25 gives n =
// 26, which yields 'z' and then n = 0, so the code is "z". Kind 26 gives n = 27, which yields 'a'
// and then n = 1, which yields 'a' again, so the code is "aa".
GS::UniString FurnitureCode(Int32 kind, bool digits)
{
    if (kind < 0)
        kind = 0;
    if (digits)
        return GS::UniString(std::to_string(long(kind) + 1).c_str());
    // Letters count on after "z" as columns of a sheet do: "aa", "ab", ...
    std::string code;
    for (long n = long(kind) + 1; n > 0; n = (n - 1) / 26)
        code.insert(code.begin(), char('a' + (n - 1) % 26));
    return GS::UniString(code.c_str());
}

namespace {

long long WholeMillimetres(double metres)
{
    // The 1e-5 m added before truncating keeps a value that falls just short of a whole millimetre
    // from losing it: 0.6 m gives 600.01 mm, which becomes 600. Non-finite values give 0. Values
    // are clamped to ±1e15 so the cast stays in range.
    const double mm = (metres + 1e-5) * 1000.0;
    if (!std::isfinite(mm))
        return 0;
    constexpr double Limit = 1e15;
    return static_cast<long long>(std::max(-Limit, std::min(Limit, mm)));
}

}  // namespace

// Sizes of 0.6 and 1.2 give "600X1200".
GS::UniString FurnitureSizeText(double sizeA, double sizeB)
{
    const std::string text = std::to_string(WholeMillimetres(sizeA)) + "X" + std::to_string(WholeMillimetres(sizeB));
    return GS::UniString(text.c_str());
}

// Tags are stable-sorted by num, and each run of equal nums becomes one row. The row takes its
// name and size from the first tag of the run, and its count is the number of tags in the run, not
// their "numbers" values. Nums {2, 1, 2} give a row for 1 with count 1 and a row for 2 with count
// 2.
GS::Array<FurnitureListRow> FurnitureListRows(GS::Array<codelist> tags)
{
    std::vector<codelist> sorted(tags.begin(), tags.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const codelist& a, const codelist& b) { return a.num < b.num; });
    GS::Array<FurnitureListRow> rows;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i > 0 && sorted[i].num == sorted[i - 1].num) {
            ++rows[rows.GetSize() - 1].count;
            continue;
        }
        rows.Push(FurnitureListRow{sorted[i].names, sorted[i].sizeall, 1});
    }
    return rows;
}

// Tags whose numtype is neither 0 nor 1 land in neither array. The type with more tags becomes
// primary, and digits win a tie; primaryType is 1 only when letters are primary.
void SplitFurnitureTags(const GS::Array<codelist>& tags, GS::Array<codelist>& primary, GS::Array<codelist>& secondary,
                        int& primaryType)
{
    GS::Array<codelist> digits, letters;
    for (const codelist& tag : tags) {
        if (tag.numtype == 0)
            digits.Push(tag);
        else if (tag.numtype == 1)
            letters.Push(tag);
    }
    const bool lettersFirst = letters.GetSize() > digits.GetSize();
    primary = lettersFirst ? letters : digits;
    secondary = lettersFirst ? digits : letters;
    primaryType = lettersFirst ? 1 : 0;
}

API_Coord SecondListTablePosition(const API_Coord& click, double listtype, double distX, double distY, double rows,
                                  double listnum)
{
    // With listtype 1 the second table goes distX to the right of the click. Otherwise it goes
    // below, by the number of shown rows plus 2, times distY. For example, rows 10, listnum 4 and
    // distY 0.5 give min(10, 4) = 4, then (4 + 2) × 0.5 = 3 below the click.
    if (WholeNumberOf<int>(listtype) == 1)
        return {click.x + distX, click.y};
    // Counts no whole number holds show no rows.
    const int shown = std::min(WholeNumberOf<int>(rows).value_or(0), WholeNumberOf<int>(listnum).value_or(0));
    return {click.x, click.y - (double(shown) + 2.0) * distY};
}
