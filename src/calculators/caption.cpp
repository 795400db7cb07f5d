/*
 * Puts the prefixed value in place of the first "%s" of a unit template; a template without that
 * slot comes back unchanged.
 */
#include "calculators/caption.h"

#include "engnum/prefix.h"

namespace calc {

std::string UnitCaption(std::string_view unitTemplate, std::string_view picture, Number value,
                        const Separators& separators)
{
    std::string caption(unitTemplate);
    const auto slot = caption.find("%s");
    if (slot != std::string::npos)
        caption.replace(slot, 2, engnum::FormatWithPrefix(picture, value, separators.decimalText()));
    return caption;
}

} // namespace calc
