/*
 * Shows the About dialog, creating its controls only when they are first needed. The constructor
 * sets just the window's frame and size; setVisible(true) or Translate then calls buildWidgets,
 * which does its work once. showEvent relies on the controls being there. Each activation of the
 * window sets the texts again from m_declarations, and a click on the address goes to m_urlOpener.
 */
#include "app/about_form.h"

#include "app/centre_on_desktop.h"
#include "app/pictures.h"
#include "app/version_texts.h"
#include "i18n/declarations.h"
#include "ui_about_form.h"

#include <QDesktopServices>

TAboutForm::TAboutForm(const i18n::StringGroup& declarations, UrlOpener urlOpener, QWidget* parent)
    : QDialog(parent),
      m_declarations(declarations),
      m_urlOpener(std::move(urlOpener))
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(401, 273);
}

void TAboutForm::buildWidgets()
{
    // Later calls must leave here, or the layout and the connections would be set up twice.
    if (ui)
        return;
    ui = std::make_unique<Ui::TAboutForm>();
    ui->setupUi(this);
    ui->Logo->setPixmap(LoadIcon(QStringLiteral("corvane-vx")).pixmap(QSize(64, 64), devicePixelRatio()));
    ui->OkButton->setIcon(LoadIcon(QStringLiteral("ok")));
    ui->Panel1->setBackgroundRole(QPalette::WindowText);
    // Designer stores point sizes only; the name is set in pixels to fit its 26-pixel label.
    QFont nameFont = ui->Label2->font();
    nameFont.setPixelSize(22);
    nameFont.setBold(true);
    ui->Label2->setFont(nameFont);

    ui->UrlLabel->setText(QString::fromLatin1(kHomePageUrl));
    ui->UrlLabel->adjustSize();

    connect(ui->OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->UrlLabel, &LinkLabel::activated, this, [this] { UrlLabelClick(ui->UrlLabel); });
}

void TAboutForm::setVisible(bool visible)
{
    // The controls must exist before QDialog shows the window, because showEvent uses OkButton.
    if (visible)
        buildWidgets();
    QDialog::setVisible(visible);
}

// Defined here, where ui_about_form.h makes the type held by ui complete for deletion.
TAboutForm::~TAboutForm() = default;

void TAboutForm::FormActivate(QObject* /*sender*/)
{
    Translate();
}

void TAboutForm::Translate()
{
    // Translate may be called before the window was ever shown.
    buildWidgets();
    ui->Label2->setText(QStringLiteral("Corvane.vx"));
    ui->Label3->setText(QString::fromUtf8(kAboutVersionText));
    ui->DescriptionLabel->setText(
        QString::fromStdString(m_declarations.current(i18n::Decl::descriptionstring)));
}

void TAboutForm::UrlLabelClick(QObject* /*sender*/)
{
    // Calling an empty std::function would throw, so without an opener a click does nothing.
    if (m_urlOpener)
        m_urlOpener(QUrl(QString::fromLatin1(kHomePageUrl)));
}

bool TAboutForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate(this);
    return QDialog::event(event);
}

void TAboutForm::showEvent(QShowEvent* event)
{
    CentreOnDesktop(*this);
    ui->OkButton->setFocus();
    QDialog::showEvent(event);
}

void OpenInDefaultBrowser(const QUrl& url)
{
    // Nothing is reported when no browser can be started; the window stays as it was.
    QDesktopServices::openUrl(url);
}
