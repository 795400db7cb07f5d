#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace calc {

// What the window's list tables share: finding a row by one of its texts, and the row an item
// index selects.

// The position of the row whose `field` is `key`. Evaluated while compiling, so a key that no row
// has is a compile error, not a wrong item at run time.
template <typename Row, std::size_t N>
consteval int ListIndex(const std::array<Row, N>& table, std::string_view Row::*field, std::string_view key)
{
    for (std::size_t item = 0; item < N; ++item) {
        if (table[item].*field == key)
            return static_cast<int>(item);
    }
    throw "no row of the list has this key";
}

// The row an item index selects; the fallback row for no selection or an index past the list.
template <typename Row, std::size_t N>
constexpr const Row& ListRow(const std::array<Row, N>& table, int itemIndex, int fallback)
{
    const bool inList = itemIndex >= 0 && itemIndex < static_cast<int>(N);
    return table[static_cast<std::size_t>(inList ? itemIndex : fallback)];
}

} // namespace calc
