#include "resulta/TResultados.h"
#include "ui_TResultados.h"

#include <QScreen>
#include <QShowEvent>

namespace {

// A form can only hold point sizes, but the window is laid out for character
// heights in whole pixels at 96 dpi: 10 pt means 13 px on any screen.
void usePixelHeights(QWidget *form)
{
    QList<QWidget *> widgets = form->findChildren<QWidget *>();
    widgets.prepend(form);
    for (QWidget *widget : widgets) {
        QFont font = widget->font();
        if (!(font.resolveMask() & QFont::SizeResolved) || font.pointSizeF() <= 0)
            continue;
        font.setPixelSize(qRound(font.pointSizeF() * 96 / 72));
        widget->setFont(font);
    }
}

} // namespace

TResultados::TResultados(QWidget *owner) : QDialog(owner), ui(std::make_unique<Ui::TResultados>())
{
    ui->setupUi(this);
    usePixelHeights(this);
    // The links' boxes are tight around their captions; where the installed
    // font runs wider, a box grows to the right rather than cut its caption.
    for (TRUrllabel *link : findChildren<TRUrllabel *>()) {
        const int needed = link->sizeHint().width();
        if (needed > link->width())
            link->resize(needed, link->height());
    }
    setFixedSize(size());
    connect(ui->LMDShapeButton1, &TLMDShapeButton::clicked, this,
            &TResultados::LMDShapeButton1Click);
    connect(ui->Sairbt, &TLMDSpeedButton::clicked, this, &TResultados::LMDShapeButton1Click);
}

TResultados::~TResultados() = default;

void TResultados::showEvent(QShowEvent *event)
{
    // Centred as a whole, frame included: the frame is only known once the
    // window exists, which is why this waits for the show.
    if (!event->spontaneous()) {
        if (const QScreen *screen = this->screen()) {
            QRect outer = frameGeometry();
            outer.moveCenter(screen->availableGeometry().center());
            move(outer.topLeft());
        }
    }
    QDialog::showEvent(event);
}

void TResultados::setName(const QString &name)
{
    ui->Nome->setText(name);
}

void TResultados::setAgeText(const QString &age)
{
    ui->Iddade->setText(age);
}

void TResultados::setIqText(const QString &iq)
{
    ui->qiresult->setText(iq);
}

void TResultados::setHighlightTop(int top)
{
    ui->Shape2->move(ui->Shape2->x(), top);
}

QString TResultados::iqText() const
{
    return ui->qiresult->text();
}

int TResultados::highlightTop() const
{
    return ui->Shape2->y();
}

void TResultados::LMDShapeButton1Click()
{
    // A dialog answers a close by rejecting, which ends exec(): the window
    // manager's close and Esc come out the same way.
    close();
}
