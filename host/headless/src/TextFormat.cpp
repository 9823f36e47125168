// printf-style formatting as the host does it: "%s" takes narrow UTF-8 text,
// "%T" a UniChar text, the numeric conversions behave as in printf. "%n" is
// consumed and writes nothing, so a format can never write through an argument.
#include <cstdio>
#include <string>

#include "UniString.hpp"

namespace GSText {
namespace {

// Expands printf-style formats into a std::string. VFormat walks the format, copies plain bytes,
// and for each '%' parses flags, width, precision and a length modifier into a Spec before reading
// the matching argument. Numeric, character and pointer conversions are rebuilt as a printf spec
// by PrintfSpec, with any '*' width or precision already taken from the arguments, and rendered by
// snprintf in AppendNumber. "%s" and "%T" text goes through AppendText, which cuts and pads by
// UTF-8 bytes. Format is the variadic front for VFormat.
enum class Length { None, Char, Short, Long, LongLong, Size, IntMax, PtrDiff, LongDouble };

// A width or precision of -1 means the format gave none; conversion holds '\0' when the format
// ends right after the spec.
struct Spec {
    std::string flags;
    int width = -1;
    int precision = -1;
    Length length = Length::None;
    char conversion = 0;
};

// The conversion spec again, for snprintf, with the width and precision
// already read from the arguments.
std::string PrintfSpec(const Spec& spec, const char* lengthText)
{
    // Example: flags "-", width 5, precision 2, lengthText "l" and conversion 'd' give "%-5.2ld".
    std::string out = "%" + spec.flags;
    if (spec.width >= 0)
        out += std::to_string(spec.width);
    if (spec.precision >= 0)
        out += "." + std::to_string(spec.precision);
    out += lengthText;
    out.push_back(spec.conversion);
    return out;
}

template <typename T>
void AppendNumber(std::string& out, const Spec& spec, const char* lengthText, T value)
{
    const std::string format = PrintfSpec(spec, lengthText);
    // The call with a null buffer only measures, and the size it returns excludes the terminator;
    // a negative (failed) or zero size appends nothing.
    const int size = std::snprintf(nullptr, 0, format.c_str(), value);
    if (size <= 0)
        return;
    // One byte more for the null that snprintf writes; the resize below drops it again.
    std::string text(std::size_t(size) + 1, '\0');
    std::snprintf(&text[0], text.size(), format.c_str(), value);
    text.resize(std::size_t(size));
    out += text;
}

// A text argument: the precision cuts it at a character boundary, the width
// pads it with blanks.
void AppendText(std::string& out, const Spec& spec, std::string text)
{
    // Precision counts bytes, not characters. CutUtf8 backs off to a character start, so "é" (two
    // bytes) with precision 1 becomes empty.
    if (spec.precision >= 0)
        text = CutUtf8(text, std::size_t(spec.precision));
    // Width also counts bytes, and padding is always blanks whatever the flags: width 6 on "abc"
    // adds three, after the text with '-' and before it otherwise.
    const std::size_t width = spec.width > 0 ? std::size_t(spec.width) : 0;
    const std::size_t padding = width > text.size() ? width - text.size() : 0;
    if (spec.flags.find('-') != std::string::npos)
        out += text + std::string(padding, ' ');
    else
        out += std::string(padding, ' ') + text;
}

bool IsFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string VFormat(const char* format, va_list args)
{
    std::string out;
    // A null format yields an empty string.
    if (format == nullptr)
        return out;
    va_list ap;
    // VFormat works on a copy, so the caller's list is not advanced; the copy is ended before
    // returning.
    va_copy(ap, args);
    const char* p = format;
    while (*p != '\0') {
        if (*p != '%') {
            // Bytes other than '%' are copied as they are, so UTF-8 text passes through unchanged.
            out.push_back(*p++);
            continue;
        }
        // start is kept so that an unknown conversion can be copied back verbatim.
        const char* start = p++;
        Spec spec;
        while (IsFlag(*p))
            spec.flags.push_back(*p++);
        if (*p == '*') {
            // A negative '*' width means left-justify, as in printf: -4 becomes flag '-' and width
            // 4.
            spec.width = va_arg(ap, int);
            if (spec.width < 0) {
                spec.flags.push_back('-');
                spec.width = -spec.width;
            }
            ++p;
        } else if (IsDigit(*p)) {
            // '0' was already taken as a flag, so "%05d" gives flags "0" and width 5.
            spec.width = 0;
            while (IsDigit(*p))
                spec.width = spec.width * 10 + (*p++ - '0');
        }
        if (*p == '.') {
            ++p;
            // A '.' with no digits means precision 0, as in "%.f".
            spec.precision = 0;
            if (*p == '*') {
                // A negative '*' precision stays negative, and both PrintfSpec and AppendText then
                // treat it as absent.
                spec.precision = va_arg(ap, int);
                ++p;
            } else {
                while (IsDigit(*p))
                    spec.precision = spec.precision * 10 + (*p++ - '0');
            }
        }
        // Two-letter modifiers are tested first, so "hh" is not read as 'h' followed by the
        // conversion 'h'.
        if (p[0] == 'h' && p[1] == 'h')
            spec.length = Length::Char, p += 2;
        else if (*p == 'h')
            spec.length = Length::Short, ++p;
        else if (p[0] == 'l' && p[1] == 'l')
            spec.length = Length::LongLong, p += 2;
        else if (*p == 'l')
            spec.length = Length::Long, ++p;
        else if (*p == 'z')
            spec.length = Length::Size, ++p;
        else if (*p == 'j')
            spec.length = Length::IntMax, ++p;
        else if (*p == 't')
            spec.length = Length::PtrDiff, ++p;
        else if (*p == 'L')
            spec.length = Length::LongDouble, ++p;
        spec.conversion = *p;
        // The terminating null is not stepped over, so the outer loop stops after this spec.
        if (*p != '\0')
            ++p;

        switch (spec.conversion) {
            // "%%" gives one '%', whatever flags or width come with it.
            case '%': out.push_back('%'); break;
            case 'd':
            case 'i':
                switch (spec.length) {
                    case Length::Long: AppendNumber(out, spec, "l", va_arg(ap, long)); break;
                    case Length::LongLong: AppendNumber(out, spec, "ll", va_arg(ap, long long)); break;
                    case Length::Size:
                    case Length::PtrDiff:
                    // Size, ptrdiff and intmax arguments are read as ptrdiff_t and widened, so
                    // snprintf only ever sees "ll" in place of z, t or j.
                    case Length::IntMax: AppendNumber(out, spec, "ll", static_cast<long long>(va_arg(ap, std::ptrdiff_t))); break;
                    // short and char arrive promoted to int; the cast narrows them back, so "%hhd"
                    // with 300 prints 44.
                    case Length::Short: AppendNumber(out, spec, "", int(short(va_arg(ap, int)))); break;
                    case Length::Char: AppendNumber(out, spec, "", int(static_cast<signed char>(va_arg(ap, int)))); break;
                    default: AppendNumber(out, spec, "", va_arg(ap, int)); break;
                }
                break;
            case 'u':
            case 'o':
            case 'x':
            case 'X':
                switch (spec.length) {
                    case Length::Long: AppendNumber(out, spec, "l", va_arg(ap, unsigned long)); break;
                    case Length::LongLong: AppendNumber(out, spec, "ll", va_arg(ap, unsigned long long)); break;
                    case Length::Size:
                    case Length::PtrDiff:
                    case Length::IntMax:
                        AppendNumber(out, spec, "ll", static_cast<unsigned long long>(va_arg(ap, std::size_t)));
                        break;
                    case Length::Short:
                        AppendNumber(out, spec, "", unsigned(static_cast<unsigned short>(va_arg(ap, unsigned))));
                        break;
                    case Length::Char:
                        // Likewise "%hhx" with 0x1FF prints "ff".
                        AppendNumber(out, spec, "", unsigned(static_cast<unsigned char>(va_arg(ap, unsigned))));
                        break;
                    default: AppendNumber(out, spec, "", va_arg(ap, unsigned)); break;
                }
                break;
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G':
            case 'a':
            case 'A':
                if (spec.length == Length::LongDouble)
                    AppendNumber(out, spec, "L", va_arg(ap, long double));
                else
                    AppendNumber(out, spec, "", va_arg(ap, double));
                break;
            case 'c': AppendNumber(out, spec, "", va_arg(ap, int)); break;
            case 'p': AppendNumber(out, spec, "", va_arg(ap, void*)); break;
            case 's': {
                const char* text = va_arg(ap, const char*);
                // A null pointer for "%s" or "%T" prints "(null)".
                AppendText(out, spec, text != nullptr ? std::string(text) : std::string("(null)"));
                break;
            }
            case 'T': {
                const UniChar* text = va_arg(ap, const UniChar*);
                // The UniChar text becomes UTF-8 before it is cut and padded, so its precision
                // also counts UTF-8 bytes.
                AppendText(out, spec, text != nullptr ? Utf16ToUtf8(text) : std::string("(null)"));
                break;
            }
            // The pointer is still read, so the arguments after "%n" stay in step with their
            // conversions.
            case 'n': (void)va_arg(ap, void*); break;
            default:
                // Not a conversion: the text stands as it is.
                out.append(start, p);
                break;
        }
    }
    va_end(ap);
    return out;
}

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = VFormat(format, args);
    va_end(args);
    return text;
}

}  // namespace GSText
