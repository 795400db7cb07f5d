#pragma once

#include "app/tool_page.h"

#include <memory>

namespace Ui {
class RampPage;
}

// "Rampe": the grade of a straight ramp from its rise and run, and the run a wanted grade needs.
class RampPage : public ToolPage {
    Q_OBJECT

public:
    explicit RampPage(ToolContext toolContext, QWidget* parent = nullptr);
    ~RampPage() override;

    // Reads the three fields and writes both results.
    void RampChange(QObject* sender);

private:
    std::unique_ptr<Ui::RampPage> ui;
};
