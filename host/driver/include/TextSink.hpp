// Text made piece by piece: the writers append to Text(), and a long output
// is handed on in pieces as it is made (to a file, say), so that it never
// stands whole in memory. A sink without a receiver keeps the whole text.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace driver {

class TextSink {
public:
    TextSink() = default;
    explicit TextSink(std::function<void(std::string_view)> receive) : receive(std::move(receive))
    {
        text.reserve(PieceSize + PieceSize / 4);
    }

    std::string& Text() { return text; }
    // Hands the text made so far on once it is a piece long; a writer calls
    // it where the text may be cut, between the items of a long list.
    void Spill()
    {
        if (receive && text.size() >= PieceSize)
            Pass();
    }
    // Hands on what is left.
    void Finish()
    {
        if (receive && !text.empty())
            Pass();
    }

private:
    static constexpr std::size_t PieceSize = std::size_t(1) << 18;
    void Pass()
    {
        receive(text);
        text.clear();
    }

    std::function<void(std::string_view)> receive;
    std::string text;
};

}  // namespace driver
