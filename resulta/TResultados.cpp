#include "resulta/TResultados.h"
#include "ui_TResultados.h"

#include <QScreen>

TResultados::TResultados(QWidget *owner) : QDialog(owner), ui(std::make_unique<Ui::TResultados>())
{
    ui->setupUi(this);
    setFixedSize(size());
    connect(ui->LMDShapeButton1, &QAbstractButton::clicked, this,
            &TResultados::LMDShapeButton1Click);
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

TResultados::~TResultados() = default;

void TResultados::setName(const QString &name)
{
    ui->Nome->setText(name);
    ui->Nome->adjustSize();
}

void TResultados::setAgeText(const QString &age)
{
    ui->Iddade->setText(age);
    ui->Iddade->adjustSize();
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
    reject();
}
