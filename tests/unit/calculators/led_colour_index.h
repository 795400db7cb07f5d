#pragma once

#include "calculators/led_colours.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace calc {

// The item of the LED colour list whose text has this identifier, so that a colour added to the
// list moves no case. An unknown identifier fails the test and gives -1.
inline int ColourIndex(std::string_view identifier)
{
    for (std::size_t item = 0; item < kLedColours.size(); ++item) {
        if (kLedColours[item].identifier == identifier)
            return static_cast<int>(item);
    }
    ADD_FAILURE() << "no LED colour \"" << identifier << "\" in the list";
    return -1;
}

// An index past the end of the list, which the calculators take for the red LED.
inline int PastTheColourList()
{
    return static_cast<int>(kLedColours.size());
}

} // namespace calc
