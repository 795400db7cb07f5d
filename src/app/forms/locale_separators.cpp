/*
 * Asks Qt for the system locale's separators and keeps one code point of each.
 */
#include "app/forms/locale_separators.h"

#include <QLocale>

namespace {
char32_t FirstCharacter(const QString& text, char32_t fallback)
{
    // UCS-4 keeps a character outside the BMP whole, where a single QChar would be half a
    // surrogate pair.
    const QList<uint> characters = text.toUcs4();
    return characters.isEmpty() ? fallback : static_cast<char32_t>(characters.front());
}
} // namespace

calc::Separators ReadLocaleSeparators()
{
    const QLocale locale = QLocale::system();
    return {FirstCharacter(locale.decimalPoint(), U'.'), FirstCharacter(locale.groupSeparator(), U',')};
}
