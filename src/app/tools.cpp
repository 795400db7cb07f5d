/*
 * Fills the table behind kTools, pairing each caption with an instance of one template that
 * allocates the page and hands it its context.
 */
#include "app/tools.h"

#include "app/helix_page.h"
#include "app/ramp_page.h"
#include "app/wiring_page.h"

namespace {

template <typename Page>
ToolPage* Make(ToolContext context, QWidget* parent)
{
    return new Page(std::move(context), parent);
}

constexpr ToolRow kToolRows[] = {
    {"Rampe", &Make<RampPage>},
    {"Hélice", &Make<HelixPage>},
    {"Câblage", &Make<WiringPage>},
};

} // namespace

const std::span<const ToolRow> kTools(kToolRows);
