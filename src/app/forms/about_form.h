#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>
#include <memory>

namespace Ui {
class TAboutForm;
}
namespace i18n {
class StringGroup;
}

// The home page the About window links to. corvane.example is a reserved example domain, kept
// until the project has a page of its own.
inline constexpr char kHomePageUrl[] = "https://corvane.example/";

// The About window: logo, name, version, description and the link to the home page.
class TAboutForm : public QDialog {
    Q_OBJECT

public:
    // Asks the desktop to open an address and calls `failed` when it could not, at once or later
    // while `context` lives (OpenInDefaultBrowser); replaceable so that tests need no browser.
    using UrlOpener = std::function<void(const QUrl& url, QObject* context, std::function<void()> failed)>;

    TAboutForm(const i18n::StringGroup& declarations, UrlOpener urlOpener, QWidget* parent = nullptr);
    ~TAboutForm() override;

    // Builds the controls from the layout unless they exist. Opening the window does it, so that
    // the About window, hidden from start-up until first asked for, costs nothing before that.
    void buildWidgets();
    void setVisible(bool visible) override;

    void FormActivate(QObject* sender);
    void Translate();
    void UrlLabelClick(QObject* sender);

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The window's client size at the font its layout was drawn for.
    static constexpr QSize kDesignSize{401, 273};

    // Sizes the window and its controls for the current font.
    void followFont();

    std::unique_ptr<Ui::TAboutForm> ui; // null until buildWidgets
    const i18n::StringGroup& m_declarations;
    UrlOpener m_urlOpener;
};

// Tells the user that an address could not be opened, in a box whose address can be selected and
// copied by hand.
void ShowUnopenedAddress(QWidget* parent, const QUrl& url);
