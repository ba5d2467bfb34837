#include "resulta/TResultados.h"
#include "ui_TResultados.h"

#include "app/Desktop.h"
#include "app/NarrowFit.h"
#include "app/PixelFonts.h"
#include "app/TypeAheadGuard.h"
#include "frame/BorderlessFrame.h"
#include "frame/KeyPreview.h"
#include "resulta/ClassificationTable.h"
#include "resulta/ResultFile.h"
#include "resulta/ResultPage.h"
#include "resulta/ResultText.h"
#include "resulta/ResultsAccessibility.h"
#include "resulta/TypedCodes.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>

#include <algorithm>
#include <utility>

TResultados::TResultados(QWidget *owner) : QDialog(owner), ui(std::make_unique<Ui::TResultados>())
{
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
    // Until a result is filled in, the bar stands on "Normal" and the value
    // reads 0; the name and the age keep the form's placeholders.
    showValue();
    showBand();
    describeResult();
    bindActions();
    connect(ui->LMDShapeButton1, &TLMDShapeButton::clicked, this,
            &TResultados::LMDShapeButton1Click);
    connect(ui->Sairbt, &TLMDSpeedButton::clicked, this, &TResultados::LMDShapeButton1Click);
    // The window itself has the keyboard when it opens, so that a stray Space
    // closes nothing; Tab then walks "Sair", the links, the three ways to
    // keep the result and the close button.
    setFocus();
}

TResultados::~TResultados() = default;

QAccessibleInterface *TResultados::createAccessibleInterface()
{
    return ResultsAccessibility::window(this);
}

void TResultados::bindActions()
{
    struct Action
    {
        LabelButton *label;
        QKeySequence::StandardKey keys;
        void (TResultados::*run)();
    };
    const Action actions[] = {
        {ui->copiar, QKeySequence::Copy, &TResultados::copyResult},
        {ui->salvarpdf, QKeySequence::Save, &TResultados::saveAsPdf},
        {ui->imprimir, QKeySequence::Print, &TResultados::printResult},
    };
    for (const Action &action : actions) {
        connect(action.label, &LabelButton::clicked, this, action.run);
        auto *shortcut = new QShortcut(this);
        shortcut->setKeys(action.keys);
        connect(shortcut, &QShortcut::activated, this, action.run);
    }
    m_copyCaption = ui->copiar->text();
    // Another program taking the clipboard drops the copy, and with it the
    // confirmation.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { confirmCopy(!m_copied.isNull()); });
}

void TResultados::setResult(const Scoring::Result &result)
{
    m_result = result;
    showName();
    showAge();
    showValue();
    showBand();
    describeResult();
    // What was copied is no longer what is shown.
    m_copied = nullptr;
    confirmCopy(false);
}

namespace {

// The space left between the name and the bell curve.
constexpr int nameGap = 4;
// The bell's peak rises through the name's line: its left flank crosses the
// line's lowest row at this column of the picture, and a name keeps left of it.
constexpr int bellFlankAtName = 190;
// A name is narrowed no further than this; a longer one is cut short.
constexpr int narrowestName = QFont::Condensed;

} // namespace

void TResultados::showName()
{
    const QString whole = ResultText::oneLine(m_result.name);
    TLabel *nome = ui->Nome;
    const int room = ui->Image1->x() + bellFlankAtName - nameGap - nome->x();
    nome->setText(whole);
    // A name too long for its room narrows as the window's fixed texts do,
    // and one too long even narrowed is cut short with an ellipsis and shown
    // whole in its hint. A name that fits keeps the form's font.
    const int flags = int(nome->alignment()) | Qt::TextSingleLine;
    NarrowFit::narrowTo(
        nome,
        [&](const QWidget *, const QFont &font) {
            return QFontMetrics(font).boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, nome->height()),
                                                   flags, whole).width() <= room;
        },
        narrowestName);
    QString shown = whole;
    int width = room;
    for (int tries = 0; tries < 3 && nome->width() > room; ++tries) {
        shown = nome->fontMetrics().elidedText(whole, Qt::ElideRight, width);
        nome->setText(shown);
        width -= std::max(1, nome->width() - room);
    }
    nome->setToolTip(shown == whole ? QString() : whole);
    nome->setAccessibleName(QStringLiteral("Nome: ") + whole);
}

void TResultados::showAge()
{
    const QString age = Scoring::ageText(m_result.age);
    ui->Iddade->setText(age);
    ui->Iddade->setAccessibleName(QStringLiteral("Idade: ") + age);
}

void TResultados::showValue()
{
    const QString text = Scoring::iqText(m_result.iq);
    ui->qiresult->setText(text);
    ui->qiresult->setAccessibleName(QStringLiteral("Seu Q.I.: ") + text);
}

void TResultados::showBand()
{
    ui->classificacao->select(m_result.band);
}

void TResultados::describeResult()
{
    setAccessibleDescription(ResultText::spoken(m_result));
}

int TResultados::highlightTop() const
{
    return ui->Shape2->y();
}

void TResultados::LMDShapeButton1Click()
{
    // A dialog answers a close by rejecting, which ends exec(): the window
    // manager's close comes out the same way.
    close();
}

void TResultados::copyResult()
{
    auto *data = new QMimeData;
    data->setText(ResultText::plainText(m_result));
    data->setHtml(ResultText::html(m_result));
    QGuiApplication::clipboard()->setMimeData(data);
    m_copied = data;
    confirmCopy(true);
}

// The action says so while the clipboard holds the result shown; a reader
// hears its new name as a sighted user sees it.
void TResultados::confirmCopy(bool copied)
{
    ui->copiar->setText(copied ? QStringLiteral("Resultado copiado") : m_copyCaption);
}

// Input typed or clicked behind a dialog's answer, or queued behind the
// click that opened it, is meant for that dialog, never for the window. The
// window then takes the keyboard back, whether or not a window manager gives
// it.
int TResultados::runDialog(QDialog &dialog)
{
    TypeAheadGuard::hold();
    const int answer = dialog.exec();
    TypeAheadGuard::hold();
    activateWindow();
    return answer;
}

void TResultados::saveAsPdf()
{
    // Qt's own dialog speaks the program's language, which a desktop's
    // native one may not; it asks before replacing a file.
    QFileDialog dialog(this, QStringLiteral("Salvar em PDF"), ResultFile::proposedFolder());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Documentos PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(ResultFile::proposedName(m_result));
    if (runDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    savePdfTo(dialog.selectedFiles().constFirst());
}

bool TResultados::savePdfTo(const QString &path)
{
    return writePdf(QStringLiteral("salvar"), path, ResultPage::pageLayout());
}

bool TResultados::writePdf(const QString &what, const QString &path, const QPageLayout &layout)
{
    const std::optional<QString> failure =
        ResultFile::save(path, ResultPage::pdf(m_result, layout));
    if (failure)
        tellFailure(what, QDir::toNativeSeparators(path), *failure);
    return !failure;
}

void TResultados::printResult()
{
    QPrinter printer(QPrinter::HighResolution);
    // The saved page's sheet and margins, as far as the printer allows; the
    // dialog may still change them.
    printer.setPageLayout(ResultPage::pageLayout());
    // The job's name, and the file name proposed when printing to a file.
    printer.setDocName(QFileInfo(ResultFile::proposedName(m_result)).completeBaseName());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    // One page: nothing to choose among.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    printTo(printer);
}

bool TResultados::printTo(QPrinter &printer)
{
    const QString what = QStringLiteral("imprimir");
    // A PDF printer would write straight into the file, leaving it cut short
    // on a full disk: the page is made in memory and saved as a save is, on
    // the paper and margins chosen in the dialog.
    if (!printer.outputFileName().isEmpty())
        return writePdf(what, printer.outputFileName(), printer.pageLayout());
    const QString refused = QStringLiteral("A impressora não aceitou o trabalho.");
    QPainter painter;
    if (!painter.begin(&printer)) {
        tellFailure(what, printer.printerName(), refused);
        return false;
    }
    // The painter starts at the top left corner of the printable area.
    const QSize printable = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    ResultPage::paint(painter, QRectF(QPointF(), printable), m_result);
    if (!painter.end()) {
        tellFailure(what, printer.printerName(), refused);
        return false;
    }
    return true;
}

void TResultados::tellFailure(const QString &what, const QString &where, const QString &reason)
{
    Desktop::current().playSound(Desktop::Sound::Error);
    Desktop::current().showMessage(
        Desktop::Box::Error, QStringLiteral("Erro"),
        QStringLiteral("Não foi possível %1 o resultado em\n%2\n\n%3").arg(what, where, reason));
}

void TResultados::FormKeyPress(QChar &key)
{
    const std::optional<QString> typed = m_typed.take(key);
    if (typed && TypedCodes::find(TypedCodes::Window::Results, *typed) == TypedCodes::Code::PlusTen)
        addTenPoints();
}

void TResultados::keyPressEvent(QKeyEvent *event)
{
    // Closing the window ends the program: one Esc, or the repeats of one
    // held down to close a box above it, would throw away a result not yet
    // kept. The window closes only when asked by name ("Sair", the close
    // button, the window manager).
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TResultados::addTenPoints()
{
    const Scoring::Result raised = Scoring::plusTen(m_result);
    if (raised == m_result)
        return;
    setResult(raised);
    if (Scoring::carriedAway(raised.iq))
        Desktop::current().showMessage(Desktop::Box::Information, QStringLiteral("Informação"),
                                       QStringLiteral("po, se empolgou!?"));
}
