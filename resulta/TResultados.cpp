#include "resulta/TResultados.h"
#include "ui_TResultados.h"

#include "app/Desktop.h"
#include "app/NarrowFit.h"
#include "app/PixelFonts.h"
#include "frame/BorderlessFrame.h"
#include "frame/KeyPreview.h"
#include "resulta/Scoring.h"

#include <array>

TResultados::TResultados(QWidget *owner) : QDialog(owner), ui(std::make_unique<Ui::TResultados>())
{
    {
        const PixelFonts pixelFonts;
        ui->setupUi(this);
    }
    new BorderlessFrame(this, ui->titulo, ui->Panelfechar);
    new KeyPreview(this, [this](QChar &key) { FormKeyPress(key); });
    NarrowFit::fitSignature(ui->LMDLabelFill1);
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
    describeHighlight();
    // The window itself has the keyboard when it opens, so that a stray Space
    // closes nothing; Tab then walks "Sair", the links and the close button.
    setFocus();
}

TResultados::~TResultados() = default;

namespace {

// A pasted name may carry line breaks, tabs and other control characters;
// on one line each run of them reads as a single space.
QString oneLine(const QString &name)
{
    QString line;
    line.reserve(name.size());
    bool inRun = false;
    for (const QChar c : name) {
        const QChar::Category kind = c.category();
        const bool control = kind == QChar::Other_Control || kind == QChar::Separator_Line
                             || kind == QChar::Separator_Paragraph;
        if (control && !inRun)
            line += QLatin1Char(' ');
        else if (!control)
            line += c;
        inRun = control;
    }
    return line;
}

// The space between the name and the chart's caption to its right.
constexpr int nameGap = 4;

} // namespace

void TResultados::setName(const QString &name)
{
    const QString whole = oneLine(name);
    // The name runs from its place up to the chart's caption; a longer one is
    // cut short with an ellipsis and shown whole in its hint.
    const int room = ui->Label4->x() - nameGap - ui->Nome->x();
    int width = room;
    QString shown = whole;
    for (int tries = 0; tries < 3; ++tries) {
        shown = ui->Nome->fontMetrics().elidedText(whole, Qt::ElideRight, width);
        ui->Nome->setText(shown);
        const int over = ui->Nome->width() - room;
        if (over <= 0)
            break;
        width -= over;
    }
    ui->Nome->setToolTip(shown == whole ? QString() : whole);
    ui->Nome->setAccessibleName(QStringLiteral("Nome: ") + whole);
}

void TResultados::setAgeText(const QString &age)
{
    ui->Iddade->setText(age);
    ui->Iddade->setAccessibleName(QStringLiteral("Idade: ") + age);
}

void TResultados::setIqText(const QString &iq)
{
    ui->qiresult->setText(iq);
    ui->qiresult->setAccessibleName(QStringLiteral("Seu Q.I.: ") + iq);
}

void TResultados::setHighlightTop(int top)
{
    ui->Shape2->move(ui->Shape2->x(), top);
    describeHighlight();
}

void TResultados::describeHighlight()
{
    const std::array rows = {ui->Label5,  ui->Label9,  ui->Label11, ui->Label13,
                             ui->Label15, ui->Label17, ui->Label19};
    QString band;
    for (const TLabel *row : rows)
        if (row->y() == ui->Shape2->y())
            band = row->text();
    ui->Shape2->setAccessibleName(band.isEmpty() ? QString()
                                                 : QStringLiteral("Classificação: ") + band);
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

void TResultados::FormKeyPress(QChar &key)
{
    if (m_typed.take(key) == QLatin1String("maisdezpontos"))
        addTenPoints();
}

void TResultados::addTenPoints()
{
    if (ui->qiresult->text() == QLatin1String("160+"))
        return;
    setIqText(QString::number(ui->qiresult->text().toInt() + 10));
    const int value = ui->qiresult->text().toInt();
    if (const auto top = Scoring::highlightRowTop(value))
        setHighlightTop(*top);
    else if (value <= 211)
        Desktop::current().showMessage(Desktop::Box::Information, QStringLiteral("Informação"),
                                       QStringLiteral("po, se empolgou!?"));
}
