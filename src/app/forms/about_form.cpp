#include "app/forms/about_form.h"

#include "app/forms/centre_on_desktop.h"
#include "app/forms/pictures.h"
#include "app/forms/version_texts.h"
#include "app/legibility/font_scaling.h"
#include "app/legibility/screen_fit.h"
#include "i18n/declarations.h"
#include "ui_about_form.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>

TAboutForm::TAboutForm(const i18n::StringGroup& declarations, UrlOpener urlOpener, QWidget* parent)
    : QDialog(parent), m_declarations(declarations), m_urlOpener(std::move(urlOpener))
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    ScaleToFont(*this, kDesignSize);
}

void TAboutForm::buildWidgets()
{
    if (ui)
        return;
    ui = std::make_unique<Ui::TAboutForm>();
    ui->setupUi(this);
    // A very large font on a small screen: the window stops at the screen's edge and scrolls.
    MakeScrollable(*this);
    ui->OkButton->setIcon(LoadIcon(QStringLiteral("ok")));
    ui->Panel1->setBackgroundRole(QPalette::WindowText);
    // Designer stores point sizes only; the name is set in pixels to fit its 26-pixel label.
    QFont nameFont = ui->Label2->font();
    nameFont.setPixelSize(22);
    nameFont.setBold(true);
    ui->Label2->setFont(nameFont);

    ui->UrlLabel->setText(QString::fromLatin1(kHomePageUrl));
    followFont();

    connect(ui->OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->UrlLabel, &LinkLabel::activated, this, [this] { UrlLabelClick(ui->UrlLabel); });
}

void TAboutForm::setVisible(bool visible)
{
    if (visible)
        buildWidgets();
    QDialog::setVisible(visible);
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::FormActivate(QObject* /*sender*/) { Translate(); }

void TAboutForm::Translate()
{
    buildWidgets();
    ui->Label2->setText(QStringLiteral("Corvane.vx"));
    ui->Label3->setText(QString::fromUtf8(kAboutVersionText));
    ui->DescriptionLabel->setText(
        QString::fromStdString(m_declarations.current(i18n::Decl::descriptionstring)));
}

void TAboutForm::UrlLabelClick(QObject* /*sender*/)
{
    const QUrl address(QString::fromLatin1(kHomePageUrl));
    if (!m_urlOpener)
        return;
    // The window stays open either way; a failure is told, since nothing else would show it. One
    // known only after the window was closed is told over the main window.
    m_urlOpener(address, this,
                [this, address] { ShowUnopenedAddress(isVisible() ? this : parentWidget(), address); });
}

void TAboutForm::followFont()
{
    ScaleToFont(*this, kDesignSize);
    if (!ui)
        return;
    // The logo fills its frame; a frame larger than the drawing for the screen takes the largest
    // drawing, scaled down to it. The address is sized to its text.
    const QIcon logo = LoadIcon(QStringLiteral("corvane-vx"));
    const QSize pixels = ui->Logo->size() * devicePixelRatio();
    QPixmap picture = logo.pixmap(QSize(64, 64), devicePixelRatio());
    if (picture.size() != pixels) {
        picture =
            logo.pixmap(QSize(64, 64), 2).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture.setDevicePixelRatio(devicePixelRatio());
    }
    ui->Logo->setPixmap(picture);
    ui->UrlLabel->adjustSize();
}

void TAboutForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        followFont();
    QDialog::changeEvent(event);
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

void ShowUnopenedAddress(QWidget* parent, const QUrl& url)
{
    const QString message = QStringLiteral("Impossible d'ouvrir le navigateur.\nAdresse : ") + url.toString();
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), message, QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Text selectable by keyboard takes the focus only on a click; Tab reaches it as well, so
    // that the address can be copied without a mouse.
    if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        text->setFocusPolicy(Qt::StrongFocus);
    box.exec();
}
