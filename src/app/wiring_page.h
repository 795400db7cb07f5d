#pragma once

#include "app/tool_page.h"

#include <memory>

namespace Ui {
class WiringPage;
}

// The "Câblage" tool: the loop resistance and voltage drop of a track bus of a chosen section,
// and the length and section an admitted drop allows.
class WiringPage : public ToolPage {
    Q_OBJECT

public:
    explicit WiringPage(ToolContext context, QWidget* parent = nullptr);
    ~WiringPage() override;

    // How the tools list builds the page.
    static ToolPage* Make(ToolContext context, QWidget* parent);

    // Every result from the five controls.
    void WiringChange(QObject* sender);

private:
    std::unique_ptr<Ui::WiringPage> ui;
};
