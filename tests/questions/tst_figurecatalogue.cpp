#include "app/Fonts.h"
#include "questions/BankReader.h"
#include "questions/QuestionBank.h"
#include "questions/QuestionPanel.h"
#include "questions/ShapeSettings.h"
#include "support/AnswerOptions.h"
#include "support/Drawings.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QJsonObject>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <functional>

// The figure questions of the bank: what each one shows and asks, how its
// pictures, shape figures, plain shapes and letters make up the drawings,
// where the options stand beside the figures they choose, and whether the
// marked option really is the one the drawing's rule picks.
class TestFigureCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void figureQuestionsAreTheListedOnes();
    void bankTotals();
    void shapeSettingsStayWithinThoseInUse_data();
    void shapeSettingsStayWithinThoseInUse();
    void shapeSettingsOfOneQuestionOnly_data();
    void shapeSettingsOfOneQuestionOnly();
    void shapesKeepTheirSizeWhenPainted();
    void shapesShowOneOfTheFourLooks();
    void figureQuestionsFollowTheirKindsLayout_data();
    void figureQuestionsFollowTheirKindsLayout();
    void whiteStrokesAreLines();
    void candidatesDrawnApartLookApart_data();
    void candidatesDrawnApartLookApart();
    void picturesMatchTheirFiles_data();
    void picturesMatchTheirFiles();
    void picturesAreNamedInPaintOrder();
    void figuresKeepClearOfBadgePromptAndOptions_data();
    void figuresKeepClearOfBadgePromptAndOptions();
    void optionsStandJustLeftOfTheirFigures_data();
    void optionsStandJustLeftOfTheirFigures();
    void letterOptionsStandUnderTheLetters();
    void analogiesShowThreeGivenFiguresBetweenConnectives_data();
    void analogiesShowThreeGivenFiguresBetweenConnectives();
    void figureLettersFitAndLieOnTheirFigures();
    void fourOptionWordingCountsFour();
    void markedAnswersFollowTheDrawnRules_data();
    void markedAnswersFollowTheDrawnRules();
    void targetsFollowingTheRuleComeInTwins_data();
    void targetsFollowingTheRuleComeInTwins();
    void markedLetterIsTheOnlyOneWithoutCurves();
    void noOtherLetterRulePicksOneOut_data();
    void noOtherLetterRulePicksOneOut();
    void oddOneOutCandidatesAreAllMirrorSymmetric_data();
    void oddOneOutCandidatesAreAllMirrorSymmetric();
    void openingsLeaveNoStub_data();
    void openingsLeaveNoStub();

private:
    const BankQuestion &find(int number) const { return m_bank.questions().at(number - 1); }
    static void addFigureQuestionRows();

    QuestionBank m_bank;
};

namespace {

const QList<int> figureQuestions = {3,  5,  8,  10, 13, 17, 22, 25, 27, 30,
                                    35, 37, 39, 41, 43, 46, 49, 51, 57, 59};

const QHash<QString, QString> phrases = {
    {QStringLiteral("P1"), QStringLiteral("Qual dos cinco é menos similar aos outros quatro?")},
    {QStringLiteral("P2"),
     QStringLiteral("Qual dos cinco desenhos é menos similar aos outros quatro?")},
    {QStringLiteral("P3"), QStringLiteral("Qual dos desenhos é menos similar aos outros quatro?")},
    {QStringLiteral("P4"), QStringLiteral("Qual dos cinco desenhos faz a melhor comparação?")},
};

const QStringList connectives = {QStringLiteral("está para"), QStringLiteral("assim como"),
                                 QStringLiteral("está para:")};

const QRect badge(5, 4, 56, 44); // x 5..60, y 4..47

QString at(const BankQuestion &q, const QString &what)
{
    return QStringLiteral("question %1: %2").arg(q.number).arg(what);
}

QRect rectOf(const BankFigure &f)
{
    return QRect(f.left, f.top, f.width, f.height);
}

QRect rectOf(const BankOption &o)
{
    return QRect(o.left, o.top, o.width, o.height);
}

QRect rectOf(const BankText &t)
{
    return QRect(t.left, t.top, t.width, t.height);
}

using AnswerOptions::inReadingOrder;

QList<BankText> connectiveTexts(const BankQuestion &q)
{
    QList<BankText> lines;
    for (const BankText &t : q.texts)
        if (t.style == BankText::Style::Line)
            lines.append(t);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto &a, const auto &b) { return a.left < b.left; });
    return lines;
}

// A shape's setting as bank.json spells it.
QString setting(const BankFigure &f, const char *name)
{
    const QJsonValue value = ShapeSettings::stored(f.settings).value(QLatin1String(name));
    return value.isString() ? value.toString() : QString::number(value.toInteger());
}

// What a shape figure shows: its outline only, a fill in the fore or back
// colour, or the fore colour over the back colour.
QString look(const BankFigure &f)
{
    const bool opaque = setting(f, "SurfaceType") == QLatin1String("stBrushOpaque");
    const bool solid = setting(f, "Pattern") == QLatin1String("bsSolid");
    const auto name = [](const QString &colour) {
        return colour == QLatin1String("clWhite") ? QStringLiteral("white")
                                                  : QStringLiteral("black");
    };
    if (!opaque)
        return solid ? name(setting(f, "ForeColor")) : QStringLiteral("outline");
    return solid ? name(setting(f, "ForeColor")) + QLatin1String(" on ") +
                       name(setting(f, "BackColor"))
                 : name(setting(f, "BackColor"));
}

QList<BankFigure> ofType(const BankQuestion &q, const char *type)
{
    QList<BankFigure> found;
    for (const BankFigure &f : q.figures)
        if (BankReader::name(f.type) == QLatin1String(type))
            found.append(f);
    return found;
}

bool isAnalogy(const BankQuestion &q)
{
    return q.kind == BankQuestion::Kind::FigureAnalogy;
}

// Where the candidates' row begins: below the connectives of an analogy,
// anywhere under the prompt otherwise.
int candidateRowTop(const BankQuestion &q)
{
    int top = 0;
    for (const BankText &t : connectiveTexts(q))
        top = std::max(top, t.top + t.height);
    return top;
}

// The candidate drawn beside each option: the figure elements of the option
// row from the option's left edge up to the next option.
QList<QList<BankFigure>> candidates(const BankQuestion &q)
{
    const QList<BankOption> options = inReadingOrder(q.options);
    const int rowTop = candidateRowTop(q);
    QList<QList<BankFigure>> result;
    for (qsizetype i = 0; i < options.size(); ++i) {
        const int from = options.at(i).left;
        const int to = i + 1 < options.size() ? options.at(i + 1).left : 457;
        QList<BankFigure> group;
        for (const BankFigure &f : q.figures)
            if (f.left >= from && f.left < to && f.top >= rowTop)
                group.append(f);
        result.append(group);
    }
    return result;
}

// The given figures of an analogy: the first row, cut at the connectives.
QList<QList<BankFigure>> givenFigures(const BankQuestion &q)
{
    const QList<BankText> lines = connectiveTexts(q);
    QList<QList<BankFigure>> groups(3);
    if (lines.size() != 3)
        return groups;
    const int rowBottom = candidateRowTop(q);
    for (const BankFigure &f : q.figures) {
        if (f.top >= rowBottom)
            continue;
        for (int i = 0; i < 3; ++i) {
            const int from = i == 0 ? 0 : lines.at(i - 1).left + lines.at(i - 1).width;
            if (f.left >= from && f.left + f.width <= lines.at(i).left) {
                groups[i].append(f);
                break;
            }
        }
    }
    return groups;
}

int markedIndex(const BankQuestion &q)
{
    const QList<BankOption> options = inReadingOrder(q.options);
    for (qsizetype i = 0; i < options.size(); ++i)
        if (options.at(i).mark == 1)
            return int(i);
    return -1;
}

} // namespace

void TestFigureCatalogue::initTestCase()
{
    Fonts::install();
    m_bank = QuestionBank::shipped();
    QVERIFY2(m_bank.error().isEmpty(), qPrintable(m_bank.error()));
    QCOMPARE(m_bank.questions().size(), 60);
}

void TestFigureCatalogue::addFigureQuestionRows()
{
    QTest::addColumn<int>("number");
    for (int n : figureQuestions)
        QTest::addRow("%d", n) << n;
}

void TestFigureCatalogue::figureQuestionsAreTheListedOnes()
{
    QList<int> found;
    for (const BankQuestion &q : m_bank.questions())
        if (q.isFigureQuestion())
            found.append(q.number);
    QCOMPARE(found, figureQuestions);
    // Only figure questions carry figures.
    for (const BankQuestion &q : m_bank.questions())
        if (!figureQuestions.contains(q.number))
            QVERIFY2(q.figures.isEmpty(), qPrintable(at(q, QStringLiteral("figures"))));
}

void TestFigureCatalogue::bankTotals()
{
    int options = 0, captioned = 0, glyphOnlyInFigures = 0;
    QMap<QString, int> elements;
    for (const BankQuestion &q : m_bank.questions()) {
        for (const BankOption &o : q.options) {
            ++options;
            if (!o.caption.isEmpty())
                ++captioned;
            else if (figureQuestions.contains(q.number))
                ++glyphOnlyInFigures;
        }
        for (const BankFigure &f : q.figures)
            ++elements[BankReader::name(f.type)];
    }
    QCOMPARE(options, 296);
    QCOMPARE(captioned, 197);
    // Every option of a figure question is a bare glyph, and only those are.
    QCOMPARE(glyphOnlyInFigures, 99);
    QCOMPARE(options - captioned, glyphOnlyInFigures);
    QCOMPARE(elements.value(QStringLiteral("picture")), 48);
    QCOMPARE(elements.value(QStringLiteral("shape")), 157);
    QCOMPARE(elements.value(QStringLiteral("plain")), 19);
    QCOMPARE(elements.value(QStringLiteral("letter")), 25);
    QCOMPARE(elements.size(), 4);
}

void TestFigureCatalogue::shapeSettingsStayWithinThoseInUse_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("allowed");
    const QStringList blackOrWhite = {"clBlack", "clWhite"};
    // No rounded kinds, ellipses, stars or polygons.
    QTest::newRow("Shape") << "Shape"
                           << QStringList{"gstRectangle",  "gstSquare",       "gstCircle",
                                          "gstDiamond",    "gstTriangleLeft", "gstTriangleRight",
                                          "gstTriangleUp", "gstTriangleDown"};
    QTest::newRow("SurfaceType") << "SurfaceType"
                                 << QStringList{"stBrushTransparent", "stBrushOpaque"};
    QTest::newRow("Pattern") << "Pattern" << QStringList{"bsClear", "bsSolid"};
    QTest::newRow("ForeColor") << "ForeColor" << blackOrWhite;
    QTest::newRow("BackColor") << "BackColor" << blackOrWhite;
    QTest::newRow("GradientToColor") << "GradientToColor" << blackOrWhite;
    QTest::newRow("OutlineStyle") << "OutlineStyle" << QStringList{"psSolid", "psDot"};
    QTest::newRow("OutlineWidth") << "OutlineWidth" << QStringList{"1", "2"};
    QTest::newRow("RoundPerc") << "RoundPerc" << QStringList{"25", "50"};
    // The same on every figure.
    QTest::newRow("OutlineColor") << "OutlineColor" << QStringList{"clBlack"};
    QTest::newRow("FillDirection") << "FillDirection" << QStringList{"gdUp"};
    QTest::newRow("InVectorPercent") << "InVectorPercent" << QStringList{"50"};
    QTest::newRow("Vectors") << "Vectors" << QStringList{"10"};
    QTest::newRow("StartingAngle") << "StartingAngle" << QStringList{"90"};
    QTest::newRow("ShadowColor") << "ShadowColor" << QStringList{"clBlack"};
    QTest::newRow("ShadowDepth") << "ShadowDepth" << QStringList{"5"};
    QTest::newRow("ShadowOrient") << "ShadowOrient" << QStringList{"soNone"};
}

void TestFigureCatalogue::shapeSettingsStayWithinThoseInUse()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, allowed);
    for (const BankQuestion &q : m_bank.questions()) {
        for (const BankFigure &f : ofType(q, "shape")) {
            const QString value = ::setting(f, setting.toLatin1().constData());
            QVERIFY2(allowed.contains(value), qPrintable(at(q, setting + ' ' + value)));
        }
    }
}

void TestFigureCatalogue::shapeSettingsOfOneQuestionOnly_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("question");
    QTest::newRow("opaque surfaces") << "SurfaceType"
                                     << "stBrushOpaque" << 3;
    QTest::newRow("smaller corners") << "RoundPerc"
                                     << "25" << 3;
    QTest::newRow("dotted outlines") << "OutlineStyle"
                                     << "psDot" << 5;
}

void TestFigureCatalogue::shapeSettingsOfOneQuestionOnly()
{
    QFETCH(QString, setting);
    QFETCH(QString, value);
    QFETCH(int, question);
    int there = 0;
    for (const BankQuestion &q : m_bank.questions()) {
        for (const BankFigure &f : ofType(q, "shape")) {
            if (::setting(f, setting.toLatin1().constData()) != value)
                continue;
            QVERIFY2(q.number == question, qPrintable(at(q, setting + ' ' + value)));
            ++there;
        }
    }
    QVERIFY(there > 0);
}

void TestFigureCatalogue::shapesKeepTheirSizeWhenPainted()
{
    // A square kind wider than high would narrow itself when painted, and
    // the drawing would no longer be the bank's.
    const QStringList squareKinds = {"gstSquare", "gstRoundSquare", "gstCircle"};
    for (const BankQuestion &q : m_bank.questions()) {
        for (const BankFigure &f : ofType(q, "shape")) {
            const QString where = at(
                q,
                QStringLiteral("%1 %2 x %3").arg(setting(f, "Shape")).arg(f.width).arg(f.height));
            QVERIFY2(f.width >= 6 && f.height >= 6, qPrintable(where));
            if (squareKinds.contains(setting(f, "Shape")))
                QVERIFY2(f.width <= f.height, qPrintable(where));
        }
    }
}

void TestFigureCatalogue::shapesShowOneOfTheFourLooks()
{
    // Nothing of the bank relies on pictures, gradients, stipples or shadows,
    // and a dotted outline is always a bare 1-px outline.
    const QStringList surfaces = {QStringLiteral("stBrushTransparent"),
                                  QStringLiteral("stBrushOpaque")};
    for (const BankQuestion &q : m_bank.questions()) {
        for (const BankFigure &f : ofType(q, "shape")) {
            QVERIFY2(surfaces.contains(setting(f, "SurfaceType")), qPrintable(at(q, look(f))));
            QVERIFY2(f.settings.image.isNull(), qPrintable(at(q, "image")));
            if (setting(f, "OutlineStyle") == QLatin1String("psDot")) {
                QCOMPARE(setting(f, "OutlineWidth"), QStringLiteral("1"));
                QCOMPARE(look(f), QStringLiteral("outline"));
            }
        }
    }
}

// Every figure question has the layout of its kind: one bold prompt, the
// recurring phrase of its code, the connectives of an analogy, and glyph-only
// options in one row.
void TestFigureCatalogue::figureQuestionsFollowTheirKindsLayout_data()
{
    addFigureQuestionRows();
}

void TestFigureCatalogue::figureQuestionsFollowTheirKindsLayout()
{
    QFETCH(int, number);
    const BankQuestion &q = find(number);

    QList<BankText> prompts;
    for (const BankText &t : q.texts)
        if (t.style == BankText::Style::Prompt)
            prompts.append(t);
    QCOMPARE(prompts.size(), 1);
    QCOMPARE(prompts.first().left, 64);
    QCOMPARE(prompts.first().top, 8);
    QCOMPARE(prompts.first().height, 13);
    if (q.prompt != QLatin1String("own"))
        QCOMPARE(prompts.first().text, phrases.value(q.prompt));

    // An analogy carries its three connectives; an odd-one-out no other text.
    const QList<BankText> lines = connectiveTexts(q);
    if (isAnalogy(q)) {
        QCOMPARE(lines.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(lines.at(i).text, connectives.at(i));
            QCOMPARE(lines.at(i).top, lines.first().top);
        }
    } else {
        QCOMPARE(int(q.texts.size()), 1);
    }

    const QList<BankOption> ordered = inReadingOrder(q.options);
    for (const BankOption &o : ordered) {
        QCOMPARE(o.top, ordered.first().top);
        QCOMPARE(o.height, 17);
        QVERIFY2(o.caption.isEmpty(), qPrintable(at(q, o.caption)));
        QVERIFY2(o.width >= 18 && o.width <= 21, qPrintable(at(q, QStringLiteral("width"))));
    }
}

// A white stroke is a line, at most three pixels thick: a 2-px outline
// covers two pixels at 1x and reaches half a pixel further at 2x.
void TestFigureCatalogue::whiteStrokesAreLines()
{
    int strokes = 0;
    for (const BankQuestion &q : m_bank.questions()) {
        for (const BankFigure &f : ofType(q, "plain")) {
            if (f.outline != BankFigure::Outline::White)
                continue;
            ++strokes;
            QVERIFY2(
                std::min(f.width, f.height) <= 3,
                qPrintable(at(q, QStringLiteral("white stroke %1x%2").arg(f.width).arg(f.height))));
        }
    }
    QVERIFY(strokes > 0);
}

// Candidates the bank draws differently look different on the screen at 1x,
// and candidates drawn alike look alike: nothing that tells two options
// apart is hidden under another element or lost to the pixels.
void TestFigureCatalogue::candidatesDrawnApartLookApart_data()
{
    QTest::addColumn<int>("number");
    for (int n : figureQuestions)
        if (n != 8) // one picture for all five options
            QTest::addRow("%d", n) << n;
}

void TestFigureCatalogue::candidatesDrawnApartLookApart()
{
    QFETCH(int, number);
    const BankQuestion &q = find(number);
    QuestionPanel panel(q);
    panel.resize(BankQuestion::panelWidth, q.height);
    const QImage shot = panel.grab().toImage();
    QCOMPARE(shot.size(), QSize(BankQuestion::panelWidth, q.height));

    const QList<QList<BankFigure>> groups = candidates(q);
    QList<QStringList> drawings;
    QList<QImage> looks;
    for (const QList<BankFigure> &group : groups) {
        QVERIFY(!group.isEmpty());
        QStringList drawing;
        QRect box;
        for (const BankFigure &f : group) {
            drawing.append(Drawings::drawn(f, group.first()));
            box = box.united(f.type == BankFigure::Type::Letter ? rectOf(f.letter) : rectOf(f));
        }
        drawings.append(drawing);
        looks.append(shot.copy(box));
    }
    for (qsizetype i = 0; i < groups.size(); ++i) {
        for (qsizetype j = i + 1; j < groups.size(); ++j) {
            const QString pair = QStringLiteral("options %1 and %2").arg(i + 1).arg(j + 1);
            if (drawings.at(i) == drawings.at(j))
                QVERIFY2(
                    looks.at(i) == looks.at(j),
                    qPrintable(at(q, pair + QLatin1String(" are drawn alike but look apart"))));
            else
                QVERIFY2(
                    looks.at(i) != looks.at(j),
                    qPrintable(at(q, pair + QLatin1String(" are drawn apart but look alike"))));
        }
    }
}

void TestFigureCatalogue::picturesMatchTheirFiles_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QSize>("stored");
    for (const BankQuestion &q : m_bank.questions())
        for (const BankFigure &f : ofType(q, "picture"))
            QTest::newRow(qPrintable(f.image)) << f.image << QSize(f.width, f.height);
}

void TestFigureCatalogue::picturesMatchTheirFiles()
{
    QFETCH(QString, image);
    QFETCH(QSize, stored);
    const QString path = QStringLiteral(":/assets/questions/") + image;
    QVERIFY2(QFile::exists(path), qPrintable(path));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray source = file.readAll();
    // Drawn in lines and shapes: no text, so no font can change it.
    QVERIFY2(!source.contains("<text"), qPrintable(image));

    QSvgRenderer svg(path);
    QVERIFY2(svg.isValid(), qPrintable(image));
    QCOMPARE(svg.defaultSize(), stored);
    QCOMPARE(svg.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(stored)));

    // Opaque on its own white ground, with black line art on it.
    QImage canvas(stored * 2, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(stored * 2)));
    painter.end();
    int dark = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const QColor c = canvas.pixelColor(x, y);
            QVERIFY2(
                c.alpha() == 255,
                qPrintable(QStringLiteral("%1 see-through at %2,%3").arg(image).arg(x).arg(y)));
            QVERIFY2(c.red() == c.green() && c.green() == c.blue(),
                     qPrintable(image + QLatin1String(" is not black on white")));
            dark += c.red() < 64;
        }
    }
    QVERIFY2(dark > 0, qPrintable(image + QLatin1String(" is blank")));
}

void TestFigureCatalogue::picturesAreNamedInPaintOrder()
{
    // qNN_k.svg: the question's number, then 1, 2, ... in the order drawn.
    for (const BankQuestion &q : m_bank.questions()) {
        int k = 0;
        for (const BankFigure &f : ofType(q, "picture"))
            QCOMPARE(f.image,
                     QStringLiteral("q%1_%2.svg").arg(q.number, 2, 10, QLatin1Char('0')).arg(++k));
    }
}

void TestFigureCatalogue::figuresKeepClearOfBadgePromptAndOptions_data()
{
    addFigureQuestionRows();
}

void TestFigureCatalogue::figuresKeepClearOfBadgePromptAndOptions()
{
    QFETCH(int, number);
    const BankQuestion &q = find(number);
    const QRect panel(0, 0, 457, q.height);
    QRect prompt;
    for (const BankText &t : q.texts)
        if (t.style == BankText::Style::Prompt)
            prompt = rectOf(t);

    QList<QPair<QRect, QString>> drawn;
    for (const BankFigure &f : q.figures)
        drawn.append({f.type == BankFigure::Type::Letter ? rectOf(f.letter) : rectOf(f),
                      BankReader::name(f.type)});
    for (const BankText &t : connectiveTexts(q))
        drawn.append({rectOf(t), t.text});

    for (const auto &[r, what] : drawn) {
        const auto where = [&](const char *problem) {
            return at(q, QStringLiteral("%1 at %2,%3 %4x%5 %6")
                             .arg(what)
                             .arg(r.x())
                             .arg(r.y())
                             .arg(r.width())
                             .arg(r.height())
                             .arg(QLatin1String(problem)));
        };
        QVERIFY2(panel.contains(r), qPrintable(where("leaves the panel")));
        QVERIFY2(!r.intersects(badge), qPrintable(where("covers the number badge")));
        QVERIFY2(!r.intersects(prompt), qPrintable(where("covers the prompt")));
        for (const BankOption &o : q.options)
            QVERIFY2(!r.intersects(rectOf(o)), qPrintable(where("lies under an option")));
    }
    for (const BankOption &o : q.options) {
        QVERIFY2(panel.contains(rectOf(o)), qPrintable(at(q, "option outside")));
        QVERIFY2(!rectOf(o).intersects(badge), qPrintable(at(q, "option on the badge")));
    }
    // Connectives stand apart from every figure element.
    for (const BankText &t : connectiveTexts(q))
        for (const BankFigure &f : q.figures)
            QVERIFY2(!rectOf(t).intersects(rectOf(f)), qPrintable(at(q, t.text)));
}

void TestFigureCatalogue::optionsStandJustLeftOfTheirFigures_data()
{
    QTest::addColumn<int>("number");
    for (int n : figureQuestions)
        if (n != 8)
            QTest::addRow("%d", n) << n;
}

void TestFigureCatalogue::optionsStandJustLeftOfTheirFigures()
{
    QFETCH(int, number);
    const BankQuestion &q = find(number);
    const QList<BankOption> options = inReadingOrder(q.options);
    const QList<QList<BankFigure>> groups = candidates(q);
    for (qsizetype i = 0; i < options.size(); ++i) {
        const BankOption &o = options.at(i);
        const QRect box = rectOf(o);
        QVERIFY2(!groups.at(i).isEmpty(),
                 qPrintable(at(q, QStringLiteral("option %1 chooses nothing").arg(i + 1))));
        // The candidate's nearest element starts at most 8 px right of the
        // option and shares rows with it; nothing stands in between.
        int nearest = INT_MAX;
        QRect drawing;
        for (const BankFigure &f : groups.at(i)) {
            const QRect r = rectOf(f);
            drawing = drawing.united(r);
            nearest = std::min(nearest, r.left() - (box.right() + 1));
        }
        QVERIFY2(
            nearest >= 0 && nearest <= 8,
            qPrintable(at(
                q, QStringLiteral("option %1 is %2 px from its figure").arg(i + 1).arg(nearest))));
        QVERIFY2(drawing.top() <= box.bottom() && drawing.bottom() >= box.top(),
                 qPrintable(
                     at(q, QStringLiteral("option %1 is not at its figure's height").arg(i + 1))));
        // The option is nearer its own candidate than the one before it.
        if (i > 0) {
            int previousRight = 0;
            for (const BankFigure &f : groups.at(i - 1))
                previousRight = std::max(previousRight, f.left + f.width);
            QVERIFY2(box.left() - previousRight > nearest,
                     qPrintable(at(
                         q, QStringLiteral("option %1 crowds the figure before it").arg(i + 1))));
        }
    }
}

void TestFigureCatalogue::letterOptionsStandUnderTheLetters()
{
    // Question 8: one picture of five letters in a row, an option under each.
    const BankQuestion &q = find(8);
    const QList<BankFigure> pics = ofType(q, "picture");
    QCOMPARE(int(pics.size()), 1);
    const BankFigure &strip = pics.first();
    const QList<BankOption> options = inReadingOrder(q.options);
    QCOMPARE(int(options.size()), 5);

    // Where the letters are: the dark columns of the picture, in five runs.
    QSvgRenderer svg(QStringLiteral(":/assets/questions/") + strip.image);
    QImage image(strip.width, strip.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    QList<QPair<int, int>> runs;
    bool inRun = false;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 128;
        if (ink && !inRun)
            runs.append({x, x});
        if (ink)
            runs.last().second = x;
        inRun = ink;
    }
    QCOMPARE(int(runs.size()), 5);

    for (int i = 0; i < 5; ++i) {
        const BankOption &o = options.at(i);
        // The glyph is 16 px wide, one pixel in from the option's left edge.
        const int glyphCentre = o.left + 1 + 8;
        const int letterLeft = strip.left + runs.at(i).first;
        const int letterRight = strip.left + runs.at(i).second;
        QVERIFY2(glyphCentre >= letterLeft && glyphCentre <= letterRight,
                 qPrintable(at(q, QStringLiteral("option %1 at %2, letter %3..%4")
                                      .arg(i + 1)
                                      .arg(glyphCentre)
                                      .arg(letterLeft)
                                      .arg(letterRight))));
        QVERIFY(o.top >= strip.top + strip.height);
        QVERIFY(o.top - (strip.top + strip.height) <= 4);
    }
}

void TestFigureCatalogue::analogiesShowThreeGivenFiguresBetweenConnectives_data()
{
    QTest::addColumn<int>("number");
    for (int n : figureQuestions)
        if (isAnalogy(find(n)))
            QTest::addRow("%d", n) << n;
}

void TestFigureCatalogue::analogiesShowThreeGivenFiguresBetweenConnectives()
{
    QFETCH(int, number);
    const BankQuestion &q = find(number);
    const QList<BankText> lines = connectiveTexts(q);
    QCOMPARE(lines.size(), 3);
    const QList<QList<BankFigure>> given = givenFigures(q);
    int firstRow = 0;
    for (const BankFigure &f : q.figures)
        firstRow += f.top < candidateRowTop(q);
    int placed = 0;
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(
            !given.at(i).isEmpty(),
            qPrintable(at(q, QStringLiteral("no figure before \"%1\"").arg(lines.at(i).text))));
        placed += int(given.at(i).size());
        // Each connective sits at the height of the figure it follows.
        QRect drawing;
        for (const BankFigure &f : given.at(i))
            drawing = drawing.united(rectOf(f));
        const QRect text = rectOf(lines.at(i));
        QVERIFY2(text.center().y() >= drawing.top() && text.center().y() <= drawing.bottom(),
                 qPrintable(at(q, lines.at(i).text)));
        QVERIFY2(text.left() - (drawing.right() + 1) <= 8, qPrintable(at(q, lines.at(i).text)));
    }
    // Nothing of the first row is left over after "está para:".
    QCOMPARE(placed, firstRow);

    // The line font is what the connective boxes were measured with.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    const QFontMetrics metrics(font);
    for (const BankText &t : lines) {
        QVERIFY2(metrics.horizontalAdvance(t.text) <= t.width, qPrintable(at(q, t.text)));
        QCOMPARE(t.height, 13);
    }
    // Five candidates on the second row.
    QCOMPARE(int(candidates(q).size()), 5);
}

void TestFigureCatalogue::figureLettersFitAndLieOnTheirFigures()
{
    QFont big(QStringLiteral("Verdana"));
    big.setPixelSize(16);
    big.setBold(true);
    QFont cell(QStringLiteral("Verdana"));
    cell.setPixelSize(13);
    cell.setBold(true);
    QCOMPARE(QFontInfo(big).family(), QStringLiteral("DejaVu Sans"));
    for (int n : figureQuestions) {
        const BankQuestion &q = find(n);
        const QList<BankFigure> shapes = ofType(q, "shape");
        for (const BankFigure &f : ofType(q, "letter")) {
            const BankText &t = f.letter;
            const QRect box = rectOf(t);
            if (t.style == BankText::Style::Cell) {
                QCOMPARE(box.size(), QSize(10, 16));
                // Centred in its 10 px box, the letter must not be cut.
                QVERIFY2(QFontMetrics(cell).tightBoundingRect(t.text).width() <= 10,
                         qPrintable(at(q, t.text)));
            } else {
                QCOMPARE(BankReader::name(t.style), QStringLiteral("big"));
                QVERIFY2(QFontMetrics(big).horizontalAdvance(t.text) <= box.width(),
                         qPrintable(at(q, t.text)));
            }
            bool onFigure = false;
            for (const BankFigure &s : shapes)
                onFigure = onFigure || rectOf(s).contains(box);
            QVERIFY2(onFigure,
                     qPrintable(at(q, QStringLiteral("letter %1 off its figure").arg(t.text))));
        }
    }
}

void TestFigureCatalogue::fourOptionWordingCountsFour()
{
    // Question 37 offers four buildings; its question must not speak of five.
    const BankQuestion &q = find(37);
    QCOMPARE(int(q.options.size()), 4);
    QCOMPARE(q.prompt, QStringLiteral("own"));
    QCOMPARE(q.texts.first().text,
             QStringLiteral("Qual dos quatro é menos similar aos outros três?"));
    QCOMPARE(int(candidates(q).size()), 4);
}

// ---------------------------------------------------------------------------
// The marked option against the rule each drawing is built on. A candidate
// is described from its elements, and the rule is applied to the
// descriptions, so moving a mark or redrawing a candidate shows up here.

namespace {

struct Rule
{
    // For an odd-one-out: whether a candidate has the property the other
    // four share. For an analogy: a description of a figure and the change
    // that turns A into B; the answer is C changed the same way.
    std::function<bool(const QList<BankFigure> &)> shared;
    std::function<QString(const QList<BankFigure> &)> describe;
    std::function<QString(const QString &)> change;
};

QString kindLetter(const QString &kind)
{
    static const QHash<QString, QString> letters = {
        {QStringLiteral("gstRectangle"), QStringLiteral("S")},
        {QStringLiteral("gstSquare"), QStringLiteral("S")},
        {QStringLiteral("gstCircle"), QStringLiteral("O")},
        {QStringLiteral("gstTriangleUp"), QStringLiteral("^")},
        {QStringLiteral("gstTriangleRight"), QStringLiteral(">")},
        {QStringLiteral("gstTriangleDown"), QStringLiteral("v")},
        {QStringLiteral("gstTriangleLeft"), QStringLiteral("<")},
    };
    return letters.value(kind, QStringLiteral("?"));
}

QList<BankFigure> byLeft(QList<BankFigure> figures)
{
    std::stable_sort(figures.begin(), figures.end(),
                     [](const auto &a, const auto &b) { return a.left < b.left; });
    return figures;
}

QList<BankFigure> bySize(QList<BankFigure> figures)
{
    std::stable_sort(figures.begin(), figures.end(), [](const auto &a, const auto &b) {
        return a.width * a.height > b.width * b.height;
    });
    return figures;
}

// Reads the corner letters of a square clockwise from the top left.
QString clockwiseLetters(const QList<BankFigure> &group)
{
    QRect square;
    QList<BankText> letters;
    for (const BankFigure &f : group) {
        if (f.type == BankFigure::Type::Shape)
            square = rectOf(f);
        else if (f.type == BankFigure::Type::Letter)
            letters.append(f.letter);
    }
    QString corners(4, QLatin1Char('?'));
    for (const BankText &t : letters) {
        const bool right = t.left + t.width / 2 > square.center().x();
        const bool bottom = t.top + t.height / 2 > square.center().y();
        const int corner = !bottom ? (right ? 1 : 0) : (right ? 2 : 3);
        corners[corner] = t.text.at(0);
    }
    return corners;
}

// Whether the four letters follow the alphabet going round in one direction.
bool consecutiveRound(const QString &corners, int direction)
{
    for (int start = 0; start < 4; ++start) {
        bool ok = true;
        for (int k = 1; k < 4 && ok; ++k) {
            const QChar before = corners.at((start + direction * (k - 1) + 8) % 4);
            const QChar next = corners.at((start + direction * k + 8) % 4);
            ok = next.unicode() == before.unicode() + 1;
        }
        if (ok)
            return true;
    }
    return false;
}

// A picture as drawn at its own size, on white.
QImage rendered(const BankFigure &picture)
{
    QSvgRenderer svg(QStringLiteral(":/assets/questions/") + picture.image);
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    return image;
}

bool ink(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

// The SVG source of a picture.
QByteArray sourceOf(const QString &image)
{
    QFile file(QStringLiteral(":/assets/questions/") + image);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether path data draws a curve.
bool hasCurve(const QString &pathData)
{
    static const QRegularExpression curve(QStringLiteral("[CcSsQqTtAa]"));
    return pathData.contains(curve);
}

// Absolute path data (M, L, C and Z only): the longest straight segment and
// the height of the outline.
struct PathExtent
{
    double longestStraight = 0;
    double height = 0;
};

PathExtent extentOf(const QString &pathData)
{
    static const QRegularExpression token(QStringLiteral("[A-Za-z]|-?[0-9]+(\\.[0-9]+)?"));
    QStringList t;
    for (auto it = token.globalMatch(pathData); it.hasNext();)
        t.append(it.next().captured(0));
    PathExtent e;
    QPointF current, start;
    double top = INFINITY, bottom = -INFINITY;
    const auto point = [&](qsizetype i) {
        const QPointF p(t.value(i).toDouble(), t.value(i + 1).toDouble());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
        return p;
    };
    const auto straightTo = [&](QPointF p) {
        e.longestStraight =
            std::max(e.longestStraight, std::hypot(p.x() - current.x(), p.y() - current.y()));
        current = p;
    };
    for (qsizetype i = 0; i < t.size();) {
        const QString c = t.at(i);
        if (c == QLatin1String("M")) {
            current = start = point(i + 1);
            i += 3;
        } else if (c == QLatin1String("L")) {
            straightTo(point(i + 1));
            i += 3;
        } else if (c == QLatin1String("C")) {
            current = point(i + 5);
            i += 7;
        } else if (c == QLatin1String("Z")) {
            straightTo(start);
            ++i;
        } else {
            return {}; // anything else is not read here
        }
    }
    e.height = bottom > top ? bottom - top : 0;
    return e;
}

// A picture drawn only in straight lines: no circle, ellipse or curved path.
bool drawnStraight(const QString &image)
{
    const QString svg = QString::fromUtf8(sourceOf(image));
    if (svg.isEmpty() || svg.contains(QRegularExpression(QStringLiteral("<(circle|ellipse)\\b"))))
        return false;
    static const QRegularExpression data(QStringLiteral("\\sd=\"([^\"]*)\""));
    for (auto it = data.globalMatch(svg); it.hasNext();)
        if (hasCurve(it.next().captured(1)))
            return false;
    return true;
}

// The small black dots drawn inside the candidates of question 22.
bool isDot(const BankFigure &f)
{
    return f.type == BankFigure::Type::Shape && look(f) == QLatin1String("black") &&
           setting(f, "Shape") == QLatin1String("gstCircle") && f.width == 13 && f.height == 13;
}

QList<BankFigure> outlinesOf(const QList<BankFigure> &group)
{
    QList<BankFigure> found;
    for (const BankFigure &f : group)
        if (!isDot(f))
            found.append(f);
    return found;
}

bool straightSided(const BankFigure &f)
{
    if (f.type == BankFigure::Type::Picture)
        return drawnStraight(f.image);
    static const QStringList polygons = {
        QStringLiteral("gstRectangle"),     QStringLiteral("gstSquare"),
        QStringLiteral("gstDiamond"),       QStringLiteral("gstTriangleUp"),
        QStringLiteral("gstTriangleDown"),  QStringLiteral("gstTriangleLeft"),
        QStringLiteral("gstTriangleRight"),
    };
    return f.type == BankFigure::Type::Shape && polygons.contains(setting(f, "Shape"));
}

// A pitched roof ends in a ridge point: the top three rows of ink are short
// compared with the building. A flat roof is a line across its whole width.
bool pitchedRoof(const QImage &image)
{
    int top = -1;
    for (int y = 0; y < image.height() && top < 0; ++y)
        for (int x = 0; x < image.width() && top < 0; ++x)
            if (ink(image, x, y))
                top = y;
    if (top < 0)
        return false;
    int from = image.width(), to = -1;
    for (int y = top; y < std::min(top + 3, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ink(image, x, y)) {
                from = std::min(from, x);
                to = std::max(to, x);
            }
    return (to - from + 1) * 3 < image.width();
}

// Ink pixels whose mirror image about the picture's middle is blank, counted
// against all ink pixels.
QPair<int, int> mirrorMismatch(const QImage &image)
{
    int odd = 0, all = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ink(image, x, y)) {
                ++all;
                odd += !ink(image, image.width() - 1 - x, y);
            }
    return {odd, all};
}

QMap<int, Rule> rules()
{
    QMap<int, Rule> r;
    // 3: a pair of figures; the triangle turns a quarter clockwise and the
    // pair changes order.
    r[3].describe = [](const QList<BankFigure> &g) {
        QString s;
        for (const BankFigure &f : byLeft(g))
            s += kindLetter(setting(f, "Shape"));
        return s;
    };
    r[3].change = [](const QString &pair) {
        static const QHash<QChar, QChar> turn = {{QLatin1Char('^'), QLatin1Char('>')},
                                                 {QLatin1Char('>'), QLatin1Char('v')},
                                                 {QLatin1Char('v'), QLatin1Char('<')},
                                                 {QLatin1Char('<'), QLatin1Char('^')},
                                                 {QLatin1Char('S'), QLatin1Char('S')}};
        QString out;
        for (auto it = pair.crbegin(); it != pair.crend(); ++it)
            out.append(turn.value(*it, QLatin1Char('?')));
        return out;
    };
    // 5: the dotted outline becomes solid, the shape stays.
    r[5].describe = [](const QList<BankFigure> &g) {
        return g.size() == 1
                   ? kindLetter(setting(g.first(), "Shape")) + setting(g.first(), "OutlineStyle")
                   : QStringLiteral("?");
    };
    r[5].change = [](const QString &figure) {
        return figure.endsWith(QLatin1String("psDot")) ? figure.left(1) + QLatin1String("psSolid")
                                                       : QStringLiteral("none");
    };
    // 57: outer and inner figure change places, each keeping its colour
    // (upper case: black; lower case: white or outline).
    r[57].describe = [](const QList<BankFigure> &g) {
        QString s;
        for (const BankFigure &f : bySize(g)) {
            const QString shape = kindLetter(setting(f, "Shape"));
            s += look(f) == QLatin1String("black") ? shape : shape.toLower();
        }
        return s;
    };
    r[57].change = [](const QString &figure) {
        QString out;
        for (auto it = figure.crbegin(); it != figure.crend(); ++it)
            out.append(*it);
        return out;
    };
    // 35: the figure is mirrored left to right: the outline, and the side on
    // which each of its two nested outlines is opened by a white stroke.
    r[35].describe = [](const QList<BankFigure> &g) {
        QList<BankFigure> shapes, strokes;
        for (const BankFigure &f : g)
            (f.type == BankFigure::Type::Shape ? shapes : strokes).append(f);
        shapes = bySize(shapes);
        if (shapes.size() != 2)
            return QStringLiteral("?");
        QString s = kindLetter(setting(shapes.first(), "Shape"));
        for (qsizetype i = 0; i < shapes.size(); ++i) {
            const QRect box = rectOf(shapes.at(i));
            QString side = QStringLiteral("-");
            for (const BankFigure &stroke : strokes) {
                const QRect cut = rectOf(stroke);
                // A stroke opens the smallest outline that holds it.
                if (!box.contains(cut) || (i == 0 && rectOf(shapes.at(1)).contains(cut)))
                    continue;
                side =
                    cut.center().x() < box.center().x() ? QStringLiteral("L") : QStringLiteral("R");
            }
            s += side;
        }
        return s;
    };
    r[35].change = [](const QString &figure) {
        static const QHash<QChar, QChar> mirror = {{QLatin1Char('<'), QLatin1Char('>')},
                                                   {QLatin1Char('>'), QLatin1Char('<')},
                                                   {QLatin1Char('L'), QLatin1Char('R')},
                                                   {QLatin1Char('R'), QLatin1Char('L')}};
        QString out;
        for (QChar c : figure)
            out.append(mirror.value(c, c));
        return out;
    };
    // 10: all but one have a circle, outside or inside.
    r[10].shared = [](const QList<BankFigure> &g) {
        return std::any_of(g.cbegin(), g.cend(), [](const BankFigure &f) {
            return setting(f, "Shape") == QLatin1String("gstCircle");
        });
    };
    // 25: the digit is the letter's place in the alphabet.
    r[25].shared = [](const QList<BankFigure> &g) {
        for (const BankFigure &f : g)
            if (f.type == BankFigure::Type::Letter) {
                const QString t = f.letter.text;
                return t.size() == 2 && t.at(1).digitValue() == t.at(0).unicode() - 'A' + 1;
            }
        return false;
    };
    // 39: three nested triangles.
    r[39].shared = [](const QList<BankFigure> &g) { return g.size() == 3; };
    // 46: the corner letters follow the alphabet clockwise.
    r[46].shared = [](const QList<BankFigure> &g) {
        const QString corners = clockwiseLetters(g);
        return consecutiveRound(corners, 1) && !consecutiveRound(corners, -1);
    };
    // 51: the innermost circle is black.
    r[51].shared = [](const QList<BankFigure> &g) {
        return look(bySize(g).last()) == QLatin1String("black");
    };
    // 22: every outline but one has straight sides; the dots are alike.
    r[22].shared = [](const QList<BankFigure> &g) {
        const QList<BankFigure> outlines = outlinesOf(g);
        return outlines.size() == 1 && straightSided(outlines.first());
    };
    // 37: every building but one has a pitched roof.
    r[37].shared = [](const QList<BankFigure> &g) {
        return g.size() == 1 && g.first().type == BankFigure::Type::Picture &&
               pitchedRoof(rendered(g.first()));
    };
    return r;
}

} // namespace

void TestFigureCatalogue::markedAnswersFollowTheDrawnRules_data()
{
    QTest::addColumn<int>("number");
    for (int n : rules().keys())
        QTest::addRow("%d", n) << n;
}

void TestFigureCatalogue::markedAnswersFollowTheDrawnRules()
{
    QFETCH(int, number);
    const BankQuestion &q = find(number);
    const Rule rule = rules().value(number);
    const QList<QList<BankFigure>> groups = candidates(q);
    const int marked = markedIndex(q);
    QVERIFY(marked >= 0);

    if (rule.shared) {
        for (qsizetype i = 0; i < groups.size(); ++i)
            QVERIFY2(rule.shared(groups.at(i)) == (i != marked),
                     qPrintable(at(q, QStringLiteral("candidate %1").arg(i + 1))));
        return;
    }
    const QList<QList<BankFigure>> given = givenFigures(q);
    const QString a = rule.describe(given.at(0));
    const QString b = rule.describe(given.at(1));
    QCOMPARE(rule.change(a), b);
    const QString expected = rule.change(rule.describe(given.at(2)));
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QString d = rule.describe(groups.at(i));
        QVERIFY2((d == expected) == (i == marked),
                 qPrintable(at(q, QStringLiteral("candidate %1 is %2, the change gives %3")
                                      .arg(i + 1)
                                      .arg(d, expected))));
    }
}

// 39 and 51: each nest that keeps the common rule (three triangles; a black
// centre) has a twin, drawn and described alike, so nothing a rule can read
// of the nests (their number of outlines, colours, sizes, spacing) picks out
// any option but the key.
void TestFigureCatalogue::targetsFollowingTheRuleComeInTwins_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("39") << 39;
    QTest::newRow("51") << 51;
}

void TestFigureCatalogue::targetsFollowingTheRuleComeInTwins()
{
    QFETCH(int, number);
    const BankQuestion &q = find(number);
    const QList<QList<BankFigure>> groups = candidates(q);
    const QList<BankOption> options = inReadingOrder(q.options);
    const int key = markedIndex(q);
    QMap<QString, QStringList> described; // drawing: the descriptions of its options
    for (int i = 0; i < int(groups.size()); ++i) {
        if (i == key)
            continue;
        QStringList rings;
        for (const BankFigure &f : bySize(groups.at(i)))
            rings.append(QStringLiteral("%1 %2").arg(f.width).arg(look(f)));
        described[rings.join(QStringLiteral(", "))].append(options.at(i).description);
    }
    QCOMPARE(described.size(), 2);
    for (auto it = described.cbegin(); it != described.cend(); ++it) {
        QVERIFY2(it.value().size() >= 2, qPrintable(at(q, it.key())));
        QVERIFY2(it.value().count(it.value().first()) == it.value().size(),
                 qPrintable(at(q, it.value().join(QStringLiteral(" / ")))));
    }
}

void TestFigureCatalogue::markedLetterIsTheOnlyOneWithoutCurves()
{
    // Question 8: the five letters are the picture's five glyph outlines, left
    // to right under the five options. The marked one is drawn in straight
    // strokes only; each of the others mixes straight strokes and curves, so
    // "no curve" picks the marked letter and "no straight stroke" none.
    const BankQuestion &q = find(8);
    const QList<BankFigure> pics = ofType(q, "picture");
    QCOMPARE(int(pics.size()), 1);
    const QString svg = QString::fromUtf8(sourceOf(pics.first().image));
    static const QRegularExpression glyph(
        QStringLiteral("<path transform=\"translate\\(([-0-9.]+) [-0-9.]+\\)\" d=\"([^\"]+)\""));
    QList<QPair<double, QString>> letters;
    for (auto it = glyph.globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        letters.append({m.captured(1).toDouble(), m.captured(2)});
    }
    QCOMPARE(int(letters.size()), 5);
    std::stable_sort(letters.begin(), letters.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    const int marked = markedIndex(q);
    QVERIFY(marked >= 0);
    for (int i = 0; i < 5; ++i) {
        const QString &d = letters.at(i).second;
        // A straight stroke: a straight edge of a third of the letter's height
        // at least, not merely the cut end of a curved stroke.
        const PathExtent e = extentOf(d);
        QVERIFY2(e.height > 20, qPrintable(at(q, QStringLiteral("letter %1 unread").arg(i + 1))));
        QVERIFY2(e.longestStraight * 3 >= e.height,
                 qPrintable(at(q, QStringLiteral("letter %1 has no straight stroke").arg(i + 1))));
        QVERIFY2(hasCurve(d) == (i != marked),
                 qPrintable(at(
                     q, QStringLiteral("letter %1 %2 curves")
                            .arg(i + 1)
                            .arg(hasCurve(d) ? QStringLiteral("has") : QStringLiteral("has no")))));
    }
}

void TestFigureCatalogue::noOtherLetterRulePicksOneOut_data()
{
    // Rules a careful solver may try on five capital letters, each as the
    // set of letters it holds true for.
    QTest::addColumn<QString>("holdsFor");
    QTest::newRow("odd place in the alphabet") << "ACEGIKMOQSUWY";
    QTest::newRow("vowel") << "AEIOU";
    QTest::newRow("Roman numeral") << "IVXLCDM";
    QTest::newRow("among the first seven letters") << "ABCDEFG";
    QTest::newRow("mirror image left to right") << "AHIMOTUVWXY";
    QTest::newRow("mirror image top to bottom") << "BCDEHIKOX";
    QTest::newRow("one closed loop") << "ADOPQR";
    QTest::newRow("two closed loops") << "B";
}

void TestFigureCatalogue::noOtherLetterRulePicksOneOut()
{
    // Question 8: the picture names its letters in its title, left to right.
    QFETCH(QString, holdsFor);
    const BankQuestion &q = find(8);
    const QString svg = QString::fromUtf8(sourceOf(ofType(q, "picture").first().image));
    static const QRegularExpression title(QStringLiteral("<title>Letras ([A-Z ]+)</title>"));
    const QRegularExpressionMatch m = title.match(svg);
    QVERIFY(m.hasMatch());
    const QString letters = m.captured(1).remove(QLatin1Char(' '));
    QCOMPARE(letters.size(), 5);
    int holding = 0;
    for (QChar letter : letters)
        holding += holdsFor.contains(letter);
    // True of exactly one letter, or of all but one, the rule would single one out.
    QVERIFY2(holding != 1 && holding != 4, qPrintable(letters));
}

void TestFigureCatalogue::oddOneOutCandidatesAreAllMirrorSymmetric_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("22") << 22;
    QTest::newRow("37") << 37;
}

void TestFigureCatalogue::oddOneOutCandidatesAreAllMirrorSymmetric()
{
    // Symmetry sets none of these candidates apart: each is mirror-symmetric
    // about its upright middle line, and a dot stands on that line.
    QFETCH(int, number);
    const BankQuestion &q = find(number);
    static const QStringList upright = {
        QStringLiteral("gstCircle"),       QStringLiteral("gstRectangle"),
        QStringLiteral("gstSquare"),       QStringLiteral("gstTriangleUp"),
        QStringLiteral("gstTriangleDown"), QStringLiteral("gstDiamond")};
    const QList<QList<BankFigure>> groups = candidates(q);
    QCOMPARE(int(groups.size()), int(q.options.size()));
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const auto where = [&](const QString &what) {
            return at(q, QStringLiteral("candidate %1 %2").arg(i + 1).arg(what));
        };
        const QList<BankFigure> outlines = outlinesOf(groups.at(i));
        QCOMPARE(int(outlines.size()), 1);
        const BankFigure &outline = outlines.first();
        if (outline.type == BankFigure::Type::Picture) {
            const auto [odd, all] = mirrorMismatch(rendered(outline));
            QVERIFY2(all > 0, qPrintable(where(QStringLiteral("is blank"))));
            QVERIFY2(odd * 50 <= all,
                     qPrintable(where(
                         QStringLiteral("is lopsided: %1 of %2 ink pixels").arg(odd).arg(all))));
        } else {
            QVERIFY2(upright.contains(setting(outline, "Shape")),
                     qPrintable(where(setting(outline, "Shape"))));
        }
        const double axis = outline.left + outline.width / 2.0;
        for (const BankFigure &dot : groups.at(i)) {
            if (!isDot(dot))
                continue;
            QVERIFY2(rectOf(outline).contains(rectOf(dot)),
                     qPrintable(where(QStringLiteral("dot outside"))));
            QVERIFY2(std::abs(dot.left + dot.width / 2.0 - axis) <= 1.0,
                     qPrintable(where(QStringLiteral("dot off the middle"))));
        }
    }
}

void TestFigureCatalogue::openingsLeaveNoStub_data()
{
    QTest::addColumn<int>("ratio");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
}

// A white stroke that opens an outline takes its whole side away at every
// pixel ratio: the three outermost columns on that side of the outline's box
// are blank over its whole height, with no piece of the side left at either
// end of the gap and no thin line where the side was.
void TestFigureCatalogue::openingsLeaveNoStub()
{
    QFETCH(int, ratio);
    int openings = 0;
    for (int n : figureQuestions) {
        const BankQuestion &q = find(n);
        QuestionPanel panel(q);
        QImage image(panel.size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        panel.render(&image);
        const QList<BankFigure> shapes = ofType(q, "shape");
        for (const BankFigure &stroke : q.figures) {
            if (stroke.type != BankFigure::Type::Plain ||
                stroke.outline != BankFigure::Outline::White)
                continue;
            // A stroke opens the smallest outline that holds it.
            const BankFigure *opened = nullptr;
            for (const BankFigure &shape : shapes)
                if (rectOf(shape).contains(rectOf(stroke)) &&
                    (!opened || rectOf(*opened).contains(rectOf(shape))))
                    opened = &shape;
            if (!opened)
                continue;
            ++openings;
            const QRect box = rectOf(*opened);
            const bool right = rectOf(stroke).center().x() > box.center().x();
            const QRect side(right ? box.right() - 2 : box.left(), box.top(), 3, box.height());
            for (int y = side.top() * ratio; y <= side.bottom() * ratio + ratio - 1; ++y)
                for (int x = side.left() * ratio; x <= side.right() * ratio + ratio - 1; ++x)
                    QVERIFY2(!ink(image, x, y),
                             qPrintable(at(q, QStringLiteral("outline at %1,%2 %3x%4: ink at %5,%6")
                                                  .arg(box.x())
                                                  .arg(box.y())
                                                  .arg(box.width())
                                                  .arg(box.height())
                                                  .arg(double(x) / ratio)
                                                  .arg(double(y) / ratio))));
        }
    }
    QVERIFY(openings > 0);
}

QTEST_MAIN(TestFigureCatalogue)
#include "tst_figurecatalogue.moc"
