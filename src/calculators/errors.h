#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace calc {

// A field's text is not a number. message() is what the error box shows; it quotes the text as
// typed, which may hold a NUL that would end what() early.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string message) : std::runtime_error(message), m_message(std::move(message))
    {}
    const std::string& message() const noexcept { return m_message; }

private:
    std::string m_message;
};

// A computation produced a value with no finite result (only reachable with pasted exponents).
class ResultRangeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // Names the figure that does not fit as the window captions it, after what went wrong:
    // The speed or time is too large to be shown: "Vitesse réelle".
    ResultRangeError(std::string_view problem, std::string_view figure)
        : std::runtime_error(std::string(problem) + ": \"" + std::string(figure) + '"'), m_figure(figure)
    {}
    // The caption of the figure that does not fit, so that a page can say it in its own words;
    // empty when the error names none.
    const std::string& figure() const noexcept { return m_figure; }

private:
    std::string m_figure;
};

} // namespace calc
