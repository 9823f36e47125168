/*
 * Holds the pure rules of the align, stretch and renumber tools. MakeGridRecord normalizes a
 * grid's rotation, picks its group, and derives its far end and its crossing with the line x = 0
 * or y = 0. AlignRecordsTo and StretchRecordsBy then move each record's begin and length along x
 * or y, and LabelGridsByCrossing ranks the records by crossing to build their labels. Nothing here
 * calls the host; records change in memory only.
 */
#include "tools/GridRecords.hpp"
#include "geometry/Pi.hpp"

#include <cmath>
#include <cstdlib>

namespace {

constexpr double AxisTolerance = 1e-5;
// Labels are cut to 9 bytes, prefix included.
constexpr std::size_t LabelBytes = 9;

// +1 for a grid at exactly 0 or π/2, -1 for every other rotation.
double SignOf(const AxisRearrang& record) { return record.angle == 0.0 || record.angle == Pi / 2 ? 1.0 : -1.0; }

// Returns a reference into the coordinate, so assigning through it moves the record's begin.
double& Along(API_Coord& p, bool horizontal) { return horizontal ? p.x : p.y; }

// Letters for a 0-based index over an alphabet, then two letters, and so on.
std::string Letters(std::size_t index, const std::string& alphabet)
{
    std::string label;
    const std::size_t base = alphabet.size();
    // Shifted to 1-based so the numbering has no zero digit; e.g. with 24 letters, index 23 gives
    // the last letter and index 24 gives "AA".
    ++index;
    while (index > 0) {
        --index;
        label.insert(label.begin(), alphabet[index % base]);
        index /= base;
    }
    return label;
}

std::string Alphabet(char first, bool skipO)
{
    std::string alphabet;
    // Takes 26 codes from first, dropping the one at I's place and, with skipO, the one at O's;
    // from 'A' with skipO that leaves 24 letters.
    for (char c = first; c < first + 26; ++c)
        if (c != first + ('I' - 'A') && !(skipO && c == first + ('O' - 'A')))
            alphabet.push_back(c);
    return alphabet;
}

// The code `steps` codes after the start, passing over the codes of 'I' and 'O'.
char StepPassingIAndO(char start, std::size_t steps)
{
    unsigned char code = static_cast<unsigned char>(start);
    for (std::size_t k = 0; k < steps; ++k) {
        ++code;
        // Each step lands on the next code that is neither 'I' nor 'O'; e.g. 'H' one step gives
        // 'J', 'N' one step gives 'P'.
        while (code == 'I' || code == 'O')
            ++code;
    }
    return static_cast<char>(code);
}

}  // namespace

double NormalizeGridAngle(double angle)
{
    // NaN and infinities map to 0.
    if (!std::isfinite(angle))
        return 0.0;
    // fmod keeps the sign of its argument, hence the correction; e.g. -π/2 becomes 3π/2.
    double a = std::fmod(angle, 2 * Pi);
    if (a < 0.0)
        a += 2 * Pi;
    // 2π is in the list so rotations just below 2π snap to 0.
    for (double axis : {0.0, Pi / 2, Pi, 3 * Pi / 2, 2 * Pi})
        if (std::fabs(a - axis) <= AxisTolerance)
            return axis == 2 * Pi ? 0.0 : axis;
    return a;
}

AxisRearrang MakeGridRecord(const API_Coord& origin, double angle, double length, bool mirrored, const API_Guid& guid,
                            bool& horizontal)
{
    AxisRearrang record;
    record.angle = NormalizeGridAngle(angle);
    record.begin = origin;
    record.length = length;
    record.mirrored = mirrored;
    record.guid = guid;
    const double a = record.angle;
    // E.g. rotation π/4 is horizontal and 3π/4 vertical; exactly π/2 is vertical.
    horizontal = (a >= 0.0 && a < Pi / 2) || (a >= Pi && a < 3 * Pi / 2);
    // Exact comparison holds because NormalizeGridAngle returns the exact axis constants.
    record.kind = (a == 0.0 || a == Pi || a == Pi / 2 || a == 3 * Pi / 2) ? 1 : 0;
    // A mirrored grid runs from its origin the other way.
    const double d = mirrored ? -length : length;
    record.end = {origin.x + d * std::cos(a), origin.y + d * std::sin(a)};
    // Skips cos and sin so the far end carries no rounding; e.g. angle π and length 5 give
    // origin.x - 5.
    if (record.kind == 1) {  // exact ends along the axis
        if (horizontal)
            record.end = {origin.x + (a == 0.0 ? d : -d), origin.y};
        else
            record.end = {origin.x, origin.y + (a == Pi / 2 ? d : -d)};
    }
    const API_Coord& b = record.begin;
    const API_Coord& e = record.end;
    // The grid line is extended to x = 0 (or y = 0); a line parallel to that axis keeps begin's
    // coordinate. E.g. begin (2, 1), end (4, 2) gives 1 + (1 - 2)(0 - 2)/(2 - 4) = 0.
    if (horizontal)
        record.crossing = {0.0, b.x == e.x ? b.y : b.y + (b.y - e.y) * (0.0 - b.x) / (b.x - e.x)};
    else
        record.crossing = {b.y == e.y ? b.x : b.x + (b.x - e.x) * (0.0 - b.y) / (b.y - e.y), 0.0};
    return record;
}

void AlignRecordsTo(GS::Array<AxisRearrang>& records, double clicked, bool horizontal)
{
    for (AxisRearrang& r : records) {
        // SignOf is +1 only for a rotation of exactly 0 or π/2.
        const double s = SignOf(r);
        double& begin = Along(r.begin, horizontal);
        const double end = Along(r.end, horizontal);
        if (!r.mirrored) {
            // E.g. unmirrored, sign +1, begin 2, end 10, click 0: begin is nearer, so length grows
            // by 2 and begin moves to 0.
            if (std::fabs(end - clicked) >= std::fabs(begin - clicked)) {
                r.length += s * (begin - clicked);
                begin = clicked;
            } else {
                // The end side moves: length changes by click - end and begin stays; e.g. click 12
                // with end 10 adds 2.
                r.length += s * (clicked - end);
            }
        } else {
            // Mirrored records run the other way from begin, so the roles of the two ends swap.
            if (std::fabs(begin - clicked) >= std::fabs(end - clicked)) {
                r.length += s * (end - clicked);
            } else {
                r.length += s * (clicked - begin);
                begin = clicked;
            }
        }
    }
}

void StretchRecordsBy(GS::Array<AxisRearrang>& records, double first, double second, bool horizontal)
{
    // delta is first - second, so begin moves by second - first.
    const double delta = first - second;
    for (AxisRearrang& r : records) {
        const double d = SignOf(r) * delta;
        double& begin = Along(r.begin, horizontal);
        const double end = Along(r.end, horizontal);
        // On a tie the unmirrored case picks begin (>=), the mirrored one picks end (strict <).
        const bool beginIsNearer =
            r.mirrored ? std::fabs(begin - first) < std::fabs(end - first) : std::fabs(end - first) >= std::fabs(begin - first);
        if (beginIsNearer) {
            // E.g. unmirrored, sign +1, begin 2, end 10, first 1, second 0: delta 1, begin becomes
            // 1 and length grows by 1.
            begin -= delta;
            r.length += r.mirrored ? -d : d;
        } else {
            r.length += r.mirrored ? d : -d;
        }
    }
}

std::string LetterLabel(std::size_t position, bool skipO) { return Letters(position, Alphabet('A', skipO)); }

std::string CutAtCharacter(const std::string& text, std::size_t bytes)
{
    if (text.size() <= bytes)
        return text;
    std::size_t cut = bytes;
    // text[cut] is the first byte dropped; while it is a continuation byte (10xxxxxx) the cut
    // steps back, so no multibyte character is split.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut);
}

void LabelGridsByCrossing(const AxisToolSettings& settings, GS::Array<AxisRearrang>& records, bool horizontal)
{
    const std::string& start = settings.startText;
    // strtol reads the leading digits, e.g. "12A" starts at 12.
    const bool numeric = !start.empty() && start[0] >= '0' && start[0] <= '9';
    const long startNumber = numeric ? std::strtol(start.c_str(), nullptr, 10) : 0;
    const char startChar = start.empty() ? '\0' : start[0];
    for (AxisRearrang& r : records) {
        const double key = horizontal ? r.crossing.y : r.crossing.x;
        // Rank counts strictly smaller (ascending) or larger (descending) keys, so equal crossings
        // share a rank and a label.
        std::size_t rank = 0;
        for (const AxisRearrang& other : records) {
            const double otherKey = horizontal ? other.crossing.y : other.crossing.x;
            if (settings.ascending ? otherKey < key : otherKey > key)
                ++rank;
        }
        std::string mark;
        if (numeric) {
            mark = std::to_string(startNumber + long(rank));
        } else if (startChar >= 'A' && startChar <= 'Z') {
            const std::string alphabet = Alphabet('A', true);
            // 'I' and 'O' are not in the alphabet, so a start on them begins at the next letter;
            // e.g. start 'H' with rank 1 gives 'J', and start 'A' with rank 24 gives "AA".
            const char first = startChar == 'I' || startChar == 'O' ? char(startChar + 1) : startChar;
            mark = Letters(alphabet.find(first) + rank, alphabet);
        } else if (startChar >= 'a' && startChar <= 'z') {
            // Lower-case letters pass over nothing: only the codes of 'I' and 'O' are passed over.
            const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
            mark = Letters(std::size_t(startChar - 'a') + rank, alphabet);
        } else if (startChar != '\0') {
            // Any other first character is stepped by code; e.g. '#' with rank 2 gives '%'.
            mark = std::string(1, StepPassingIAndO(startChar, rank));
        }
        // An empty start text leaves mark empty, so the label is just the prefix.
        r.label = CutAtCharacter(settings.prefix + mark, LabelBytes);
    }
}
