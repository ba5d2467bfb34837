#include "resulta/TResultados.h"
#include "ui_TResultados.h"

#include "app/Desktop.h"
#include "app/NarrowFit.h"
#include "app/PixelFonts.h"
#include "frame/BorderlessFrame.h"
#include "frame/KeyPreview.h"
#include "resulta/ClassificationTable.h"
#include "resulta/ResultsAccessibility.h"

TResultados::TResultados(QWidget *owner) : QDialog(owner), ui(std::make_unique<Ui::TResultados>())
{
    // Before the form is built: a reader that is already listening asks for
    // each control's interface as the form fills it in.
    installResultsAccessibility();
    {
        const PixelFonts pixelFonts;
        ui->setupUi(this);
    }
    new BorderlessFrame(this, ui->titulo, ui->Panelfechar);
    new KeyPreview(this, [this](QChar &key) { FormKeyPress(key); });
    NarrowFit::fitSignature(ui->LMDLabelFill1);
    // The links keep their boxes, so that none runs into its neighbour or past
    // the window's edge; a wider font narrows all four alike instead.
    NarrowFit::apply({ui->RUrllabel1, ui->RUrllabel2, ui->RUrllabel3, ui->RUrllabel4},
                     NarrowFit::holdsOneLine);
    setFixedSize(size());
    ui->classificacao->setRows({{{ui->Label5, ui->Label8},
                                 {ui->Label9, ui->Label10},
                                 {ui->Label11, ui->Label12},
                                 {ui->Label13, ui->Label14},
                                 {ui->Label15, ui->Label16},
                                 {ui->Label17, ui->Label18},
                                 {ui->Label19, ui->Label20}}},
                               ui->Shape2, ui->Label6, ui->Label7);
    // Until a result is filled in, the bar stands on "Normal" and the value reads 0.
    setBand(Scoring::Band::Normal);
    setIqValue(0);
    connect(ui->LMDShapeButton1, &TLMDShapeButton::clicked, this,
            &TResultados::LMDShapeButton1Click);
    connect(ui->Sairbt, &TLMDSpeedButton::clicked, this, &TResultados::LMDShapeButton1Click);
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
    m_name = whole;
    describeResult();
}

void TResultados::setAgeText(const QString &age)
{
    ui->Iddade->setText(age);
    ui->Iddade->setAccessibleName(QStringLiteral("Idade: ") + age);
    m_age = age;
    describeResult();
}

void TResultados::setResult(const Scoring::Result &result)
{
    setAgeText(Scoring::ageText(result.age));
    setIqValue(result.iq);
    setBand(result.band);
}

void TResultados::setIqValue(int value)
{
    m_iq = value;
    const QString text = Scoring::iqText(value);
    ui->qiresult->setText(text);
    ui->qiresult->setAccessibleName(QStringLiteral("Seu Q.I.: ") + text);
    describeResult();
}

void TResultados::setBand(Scoring::Band band)
{
    ui->classificacao->select(band);
    describeResult();
}

Scoring::Band TResultados::band() const
{
    return ui->classificacao->selected();
}

void TResultados::describeResult()
{
    // In reading order, each part in the window's own words; a blank one is left out.
    const std::pair<QString, QString> parts[] = {
        {ui->Label1->text(), m_name},
        {ui->Label2->text(), m_age},
        {ui->Label3->text(), ui->qiresult->text()},
        {ui->classificacao->bandCaption() + QLatin1Char(':'),
         ui->classificacao->row(band()).band->text()},
    };
    QStringList sentence;
    for (const auto &[caption, value] : parts)
        if (!value.isEmpty())
            sentence.append(caption + QLatin1Char(' ') + value + QLatin1Char('.'));
    setAccessibleDescription(sentence.join(QLatin1Char(' ')));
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
    if (m_iq == Scoring::aboveTheTable)
        return;
    setIqValue(m_iq + 10);
    if (const auto band = Scoring::bandOf(m_iq))
        setBand(*band);
    else if (Scoring::carriedAway(m_iq))
        Desktop::current().showMessage(Desktop::Box::Information, QStringLiteral("Informação"),
                                       QStringLiteral("po, se empolgou!?"));
}
