#pragma once

#include "app/tool_page.h"
#include "calculators/scales.h"

#include <memory>
#include <string>

namespace Ui {
class HelixPage;
}

// "Hélice": a helix's grade, its grade in the curve, free height, turns and length, and an
// "Avis" in words on whether it keeps within the maximum grade and the clearance of the scale.
class HelixPage : public ToolPage {
    Q_OBJECT

public:
    explicit HelixPage(ToolContext toolContext, QWidget* parent = nullptr);
    ~HelixPage() override;

    // The free height is judged against the clearance of this scale.
    void scaleChanged(int scaleIndex) override;
    // Reads the five fields and writes every result.
    void HelixChange(QObject* sender);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The verdict's colour for the palette in force, always beside its words.
    void colourAdvice();

    std::unique_ptr<Ui::HelixPage> ui;
    int m_scaleIndex = calc::kDefaultScale;
};
