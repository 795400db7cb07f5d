/*
 * Expands binary extended values into exact decimal digits and builds powers of ten, with integer
 * arithmetic wherever rounding could creep in. ScaledDecimalDigits reduces the value to an odd
 * significand and a power of two, tries 128-bit arithmetic, and falls back to the big integer when
 * that declines. Both routes round a half upwards on the magnitude, so the digits don't depend on
 * which one ran. PowerOfTen uses the same big integer but rounds to 64 significant bits instead.
 */
#include "engnum/exact_decimal.h"

#include "engnum/number_ops.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace engnum {
namespace {

// Just enough of an unsigned big integer to expand M * 5^d * 2^t exactly: every finite extended
// value fits in some 16,500 bits, far beyond any built-in type.
class BigUint {
public:
    // Zero is stored as no words at all, the form that IsZero, BitWidth and ToDecimal test for.
    explicit BigUint(std::uint64_t value)
    {
        while (value != 0) {
            m_words.push_back(static_cast<std::uint32_t>(value));
            value >>= 32;
        }
    }

    bool IsZero() const { return m_words.empty(); }

    std::size_t BitWidth() const
    {
        if (m_words.empty())
            return 0;
        return (m_words.size() - 1) * 32 + static_cast<std::size_t>(std::bit_width(m_words.back()));
    }

    bool Bit(std::size_t index) const
    {
        const std::size_t word = index / 32;
        return word < m_words.size() && ((m_words[word] >> (index % 32)) & 1u) != 0;
    }

    bool AnyBitBelow(std::size_t index) const
    {
        // Whole words below the index are tested first, then the low bits of the word it falls in.
        // An index past the top is clamped to the words that exist.
        const std::size_t fullWords = std::min(index / 32, m_words.size());
        for (std::size_t i = 0; i < fullWords; ++i)
            if (m_words[i] != 0)
                return true;
        const unsigned partial = static_cast<unsigned>(index % 32);
        return fullWords < m_words.size() && partial != 0 &&
               (m_words[fullWords] & ((std::uint32_t{1} << partial) - 1)) != 0;
    }

    std::uint64_t Low64() const
    {
        std::uint64_t low = 0;
        if (!m_words.empty())
            low = m_words[0];
        if (m_words.size() > 1)
            low |= std::uint64_t{m_words[1]} << 32;
        return low;
    }

    void MultiplySmall(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& word : m_words) {
            // The largest case, (2^32 - 1)^2 plus a 32-bit carry, still fits in 64 bits.
            const std::uint64_t product = std::uint64_t{word} * factor + carry;
            word = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            m_words.push_back(static_cast<std::uint32_t>(carry));
        Trim();
    }

    void MultiplyByPowerOfFive(std::size_t exponent)
    {
        constexpr std::uint32_t fiveToThe13 = 1220703125u; // the largest power of 5 in 32 bits
        for (; exponent >= 13; exponent -= 13)
            MultiplySmall(fiveToThe13);
        // At most twelve factors remain, and 5^12 = 244140625 fits in 32 bits.
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent)
            rest *= 5;
        MultiplySmall(rest);
    }

    void ShiftLeft(std::size_t bits)
    {
        if (m_words.empty() || bits == 0)
            return;
        const std::size_t wordShift = bits / 32;
        const unsigned bitShift = static_cast<unsigned>(bits % 32);
        // A multiple of 32 must skip this loop, because shifting a 32-bit word by 32 - 0 bits is
        // undefined.
        if (bitShift != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& word : m_words) {
                const std::uint32_t next = word >> (32 - bitShift);
                word = (word << bitShift) | carry;
                carry = next;
            }
            if (carry != 0)
                m_words.push_back(carry);
        }
        // Whole words of zeros go in at the low end, since the least significant word comes first.
        m_words.insert(m_words.begin(), wordShift, 0u);
    }

    void ShiftRight(std::size_t bits)
    {
        const std::size_t wordShift = bits / 32;
        // Here all the bits are shifted out, and the erase below would run past the end.
        if (wordShift >= m_words.size()) {
            m_words.clear();
            return;
        }
        m_words.erase(m_words.begin(), m_words.begin() + static_cast<std::ptrdiff_t>(wordShift));
        const unsigned bitShift = static_cast<unsigned>(bits % 32);
        if (bitShift != 0) {
            for (std::size_t i = 0; i < m_words.size(); ++i) {
                const std::uint32_t high = i + 1 < m_words.size() ? m_words[i + 1] : 0u;
                m_words[i] = (m_words[i] >> bitShift) | (high << (32 - bitShift));
            }
        }
        Trim();
    }

    // A word that wraps to zero passes the carry on. On an empty number the loop does nothing and
    // the push gives 1, so a value rounded up from one half works.
    void AddOne()
    {
        for (std::uint32_t& word : m_words) {
            if (++word != 0)
                return;
        }
        m_words.push_back(1u);
    }

    // Divides in place and returns the remainder.
    std::uint32_t DivideSmall(std::uint32_t divisor)
    {
        // The remainder stays below the divisor, so each quotient fits in 32 bits. The walk runs
        // from the most significant word down, as in long division.
        std::uint64_t remainder = 0;
        for (std::size_t i = m_words.size(); i-- > 0;) {
            const std::uint64_t current = (remainder << 32) | m_words[i];
            m_words[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        Trim();
        return static_cast<std::uint32_t>(remainder);
    }

    std::string ToDecimal() const
    {
        if (m_words.empty())
            return "0";
        constexpr std::uint32_t chunkBase = 1000000000u;
        // DivideSmall destroys its number, so the chunks are taken from a copy.
        BigUint rest = *this;
        std::vector<std::uint32_t> chunks; // nine digits each, least significant first
        while (!rest.IsZero())
            chunks.push_back(rest.DivideSmall(chunkBase));
        std::string text = std::to_string(chunks.back());
        // Lower chunks need their leading zeros back: 1000000005 splits into 1 and 5, and the 5 is
        // written as 000000005.
        for (std::size_t i = chunks.size() - 1; i-- > 0;) {
            const std::string chunk = std::to_string(chunks[i]);
            text.append(9 - chunk.size(), '0');
            text += chunk;
        }
        return text;
    }

private:
    // Keeps the top word non-zero after operations that can shrink the number. BitWidth reads that
    // word, and ToDecimal's loop ends only once the words are gone.
    void Trim()
    {
        while (!m_words.empty() && m_words.back() == 0)
            m_words.pop_back();
    }

    std::vector<std::uint32_t> m_words; // least significant first
};

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 Uint128; // a GCC/Clang extension, hence the marker

std::string Uint128Digits(Uint128 value)
{
    constexpr std::uint64_t chunkBase = 10000000000000000000ull; // 10^19
    char buffer[48];
    char* end = buffer + sizeof buffer;
    char* begin = end;
    // A 128-bit value is below 3.5 * 10^38, so this runs at most twice and writes 38 digits,
    // within the buffer. What remains is below 10^19 and fits the 64-bit conversion.
    while (value >= chunkBase) {
        auto chunk = static_cast<std::uint64_t>(value % chunkBase);
        value /= chunkBase;
        // A fixed count of 19 keeps the zeros inside a chunk, where stopping at chunk == 0 would
        // lose them.
        for (int i = 0; i < 19; ++i) {
            *--begin = static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    }
    char low[20];
    const auto result = std::to_chars(low, low + sizeof low, static_cast<std::uint64_t>(value));
    std::string text(low, result.ptr);
    text.append(begin, end);
    return text;
}

// The everyday case (a display value with a few decimals) fits in 128 bits; returns false when
// it does not, and the big integer takes over.
bool FastScaledDigits(std::uint64_t significand, int binaryExponent, std::size_t scale, std::string& digits)
{
    if (scale > 19) // 10^19 < 2^64 keeps significand * 10^scale below 2^128
        return false;
    Uint128 scaled = significand;
    for (std::size_t i = 0; i < scale; ++i)
        scaled *= 10u;
    if (binaryExponent >= 0) {
        // The caller passes a scale of 0 when the exponent isn't negative, so the width of the
        // significand is the width of scaled.
        if (std::bit_width(significand) + binaryExponent > 128)
            return false;
        digits = Uint128Digits(scaled << binaryExponent);
        return true;
    }
    const auto shift = static_cast<unsigned>(-static_cast<long>(binaryExponent));
    Uint128 rounded = 0;
    // The last bit shifted out is the half bit: 2.5 is 5 * 2^-1, giving 2 + 1 = 3. A shift of 128
    // is undefined on this type, so that case reads the top bit by itself; beyond it the value is
    // below one half and rounds to 0.
    if (shift < 128)
        rounded = (scaled >> shift) + ((scaled >> (shift - 1)) & 1u);
    else if (shift == 128)
        rounded = scaled >> 127;
    digits = Uint128Digits(rounded);
    return true;
}
#else
// No 128-bit integer with this compiler (MSVC): the big integer does every case.
bool FastScaledDigits(std::uint64_t, int, std::size_t, std::string&) { return false; }
#endif

std::string BigScaledDigits(std::uint64_t significand, int binaryExponent, std::size_t scale)
{
    BigUint scaled(significand);
    scaled.MultiplyByPowerOfFive(scale);
    // 10^scale is 5^scale * 2^scale, so its twos merge with the binary exponent. For 0.375 = 3 *
    // 2^-3 at two decimals, 3 * 25 = 75 and twos is -1: 75 >> 1 is 37, the half bit is set, and
    // the result is 38.
    const long twos = static_cast<long>(binaryExponent) + static_cast<long>(scale);
    if (twos >= 0) {
        scaled.ShiftLeft(static_cast<std::size_t>(twos));
    } else {
        const auto shift = static_cast<std::size_t>(-twos);
        const bool roundUp = scaled.Bit(shift - 1); // the half bit: at or above half goes up
        scaled.ShiftRight(shift);
        if (roundUp)
            scaled.AddOne();
    }
    return scaled.ToDecimal();
}

} // namespace

std::string ScaledDecimalDigits(Number value, int decimals)
{
    if (!IsFinite(value))
        return {};
    const std::size_t wanted = decimals > 0 ? static_cast<std::size_t>(decimals) : 0;
    const Number magnitude = Abs(value);
    // Zero has to leave here: its significand would have 64 trailing zeros, and a 64-bit shift by
    // 64 is undefined.
    if (magnitude == 0)
        return std::string(wanted + 1, '0');

    // magnitude = significand * 2^binaryExponent, with an odd significand of at most 64 bits
    int exponent = 0;
    const Number fraction = Frexp(magnitude, &exponent);
    // The fraction lies in [0.5, 1) and has at most 64 bits, so scaling by 2^64 gives a whole
    // number that fits without loss.
    std::uint64_t significand = TruncToUint64(Ldexp(fraction, 64));
    int binaryExponent = exponent - 64;
    // For 0.75 the significand is 3 * 2^62 with exponent -64; dropping 62 zeros leaves 3 * 2^-2.
    const int trailingZeros = std::countr_zero(significand);
    significand >>= trailingZeros;
    binaryExponent += trailingZeros;

    // Such a value has exactly -binaryExponent decimals: any wanted beyond those are zeros, so
    // they are appended rather than computed.
    const std::size_t exactDecimals =
        binaryExponent < 0 ? static_cast<std::size_t>(-static_cast<long>(binaryExponent)) : 0;
    const std::size_t scale = std::min(wanted, exactDecimals);

    std::string digits;
    if (!FastScaledDigits(significand, binaryExponent, scale, digits))
        digits = BigScaledDigits(significand, binaryExponent, scale);
    // Zeros in front keep a digit before the separator. 0.75 at five decimals has scale 2: "75"
    // becomes "075", and the three zeros appended below make "075000".
    if (digits.size() < scale + 1)
        digits.insert(0, scale + 1 - digits.size(), '0');
    digits.append(wanted - scale, '0');
    return digits;
}

std::string IntegerDigits(Number integralValue) { return ScaledDecimalDigits(integralValue, 0); }

Number PowerOfTen(int e)
{
    if (e < 0) {
        // Anything below 10^-4951 is 0 anyway; the clamp keeps -e from overflowing.
        return Number{1} / PowerOfTen(e < -5000 ? 5000 : -e);
    }
    if (e <= 27) {
        Number power = 1;
        for (int i = 0; i < e; ++i)
            power *= 10;
        return power;
    }
    if (e > kMaxDecimalExponent)
        return std::numeric_limits<Number>::infinity();

    // 10^e = 5^e * 2^e: round the exact 5^e to 64 bits (to nearest, ties to even), then scale.
    BigUint five(1);
    five.MultiplyByPowerOfFive(static_cast<std::size_t>(e));
    // From e = 28 on, 5^e has at least 66 bits, so dropped is at least 2 and neither this
    // subtraction nor dropped - 1 wraps.
    std::size_t dropped = five.BitWidth() - 64;
    // Both flags must be read before ShiftRight discards the bits they describe.
    const bool half = five.Bit(dropped - 1);
    const bool sticky = five.AnyBitBelow(dropped - 1);
    five.ShiftRight(dropped);
    std::uint64_t top = five.Low64();
    if (half && (sticky || (top & 1u) != 0)) {
        ++top;
        // Rounding up 64 one bits wraps to 0, standing for 2^64, which is kept as 2^63 with one
        // more dropped bit.
        if (top == 0) {
            top = std::uint64_t{1} << 63;
            ++dropped;
        }
    }
    // The dropped bits and the 2^e left out of 5^e are restored together; for 10^28 that is an
    // exponent of 2 + 28 = 30.
    return Ldexp(Number(top), static_cast<int>(dropped) + e);
}

} // namespace engnum
