#pragma once

#include <stdexcept>
#include <string>

namespace calc {

// A field's text is not a number. what() is the message the error box shows.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A computation produced a value with no finite result (only reachable with pasted exponents).
class ResultRangeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace calc
