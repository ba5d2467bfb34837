// Tests of the shape figure control TManyShape.
#include "Gpshape/ShapeGeometry.h"
#include "Gpshape/ShapeSettings.h"
#include "Gpshape/TManyShape.h"
#include "controls/ColorRef.h"
#include "ui_ShapeForm.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Fill colour of each render target. A pixel still this colour was left untouched by the control.
const QRgb kGround = qRgb(0, 200, 0); // what lay beneath the control
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

// Counts paint events, to tell "repaint at once" from "repaint request".
class CountingShape : public TManyShape
{
public:
    using TManyShape::TManyShape;
    // Incremented before the base paint runs, so a test can compare counts before and after a
    // setter.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        TManyShape::paintEvent(event);
    }
};

// The control painted through its paint event over a known ground.
QImage render(TManyShape &shape, qreal dpr = 1.0, QRgb ground = kGround)
{
    // The image is sized in device pixels, rounded, while its device pixel ratio lets the control
    // paint in its own logical coordinates: a 33 x 25 control at ratio 2 gives 66 x 50. The ground
    // is filled first and the render flags are empty, so no window background is drawn and only
    // what paintEvent paints covers the ground.
    QImage image(qRound(shape.width() * dpr), qRound(shape.height() * dpr), QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(ground);
    shape.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

QRgb px(const QImage &image, int x, int y)
{
    // Forces the alpha byte to 0xFF, so a pixel compares equal to the opaque qRgb constants
    // whatever the format stores there.
    return image.pixel(x, y) | 0xFF000000u;
}

// Turns an image into text for failure messages and golden comparisons: black '#', white '.',
// ground ' ' and any other colour '?'. Each row is preceded by a newline, so a 5 x 4 rectangle
// outline reads "\n#####\n#   #\n#   #\n#####".
QString picture(const QImage &image)
{
    QString s;
    for (int y = 0; y < image.height(); ++y) {
        s += QLatin1Char('\n');
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = px(image, x, y);
            s += c == kBlack    ? QLatin1Char('#')
                 : c == kWhite  ? QLatin1Char('.')
                 : c == kGround ? QLatin1Char(' ')
                                : QLatin1Char('?');
        }
    }
    return s;
}

// The same lookup by enumerator name as in the geometry tests; an unknown name gives −1.
TManyShape::TGPShapeType kindNamed(const char *name)
{
    return TManyShape::TGPShapeType(
        QMetaEnum::fromType<TManyShape::TGPShapeType>().keyToValue(name));
}

} // namespace

// Built with QTEST_MAIN, so an application object exists and the tests may create, show and render
// widgets.
class tst_TManyShape : public QObject
{
    Q_OBJECT

private slots:
    // Properties and setters
    void defaults();
    void propertyOrder();
    void rangeBounds_data();
    void rangeBounds();
    void shadowDepthBoundedBySize_data();
    void shadowDepthBoundedBySize();
    void shadowOrientOrdinals();
    void starAdjustments_data();
    void starAdjustments();
    void squareKindResetsAlign_data();
    void squareKindResetsAlign();
    void repaints_data();
    void repaints();
    void imageOwnership();
    void colorFaces();
    void designerForm();

    // Settings read from the bank
    void storedOrder_data();
    void storedOrder();
    void storedValueForms();
    void storedFaults_data();
    void storedFaults();

    // Pixels
    void arrowheadIsSolidBlackTriangle();
    void upTriangle41x33();
    void starPixelsOnVertices();
    void diamond41WithWideOutline();
    void opaqueRectangleWithWideOutline();
    void gradientGreyLevels_data();
    void gradientGreyLevels();
    void stippleSurfaces_data();
    void stippleSurfaces();
    void dottedOutlineShowsWhatLayBeneath();
    void dottedGapsTakeASolidBrush();
    void ellipseForeToolsFillTheEllipse();
    void shadowStipple();
    void pictureTilesFromTheOrigin();
    void onlyFigureIsPainted();
    void squareBecomesAsWideAsHigh();
    void smallCircleKeepsItsSize();
    void alignedCircleBecomesEllipse();
    void highDpiIsCrisp_data();
    void highDpiIsCrisp();
    void outlineEnclosesTheSurface_data();
    void outlineEnclosesTheSurface();
    void goldenPictures_data();
    void goldenPictures();
    void hatchGapsStayUntouched();
    void insideFramePen();
    void degenerateGeometryDrawsWithoutError();
};

// ---------------------------------------------------------------------------

void tst_TManyShape::defaults()
{
    TManyShape s;
    QCOMPARE(s.size(), QSize(25, 25));
    // Without autofill the widget does not paint its own background, which onlyFigureIsPainted
    // relies on.
    QVERIFY(!s.autoFillBackground());
    QCOMPARE(s.align(), TManyShape::alNone);
    // The Ref getters return the 0x00BBGGRR form, white being 0x00FFFFFF; the plain getters return
    // the QColor it resolves to.
    QCOMPARE(s.backColorRef(), 0x00FFFFFFu);
    QCOMPARE(s.backColor(), QColor(255, 255, 255));
    QCOMPARE(s.fillDirection(), TManyShape::gdUp);
    QCOMPARE(s.foreColorRef(), 0u);
    QCOMPARE(s.gradientToColorRef(), 0u);
    QVERIFY(s.image().isNull());
    QCOMPARE(s.inVectorPercent(), 50);
    QCOMPARE(s.outlineColorRef(), 0u);
    QCOMPARE(s.outlineStyle(), TManyShape::psSolid);
    QCOMPARE(s.outlineWidth(), 1);
    QCOMPARE(s.pattern(), TManyShape::bsClear);
    QVERIFY(s.popupMenu() == nullptr);
    QCOMPARE(s.roundPerc(), 25);
    QCOMPARE(s.shadowColorRef(), 0u);
    QCOMPARE(s.shadowDepth(), 5);
    QCOMPARE(s.shadowOrient(), TManyShape::soNone);
    QCOMPARE(s.shadowFill(), TManyShape::sfSolid);
    QCOMPARE(s.shape(), TManyShape::gstRectangle);
    QCOMPARE(s.startingAngle(), 90);
    QCOMPARE(s.surfaceType(), TManyShape::stBrushOpaque);
    QCOMPARE(s.vectors(), 10);
}

// Starts at propertyOffset so that only the properties TManyShape itself declares are listed, in
// declaration order, without those inherited from QWidget.
void tst_TManyShape::propertyOrder()
{
    const QMetaObject *meta = &TManyShape::staticMetaObject;
    QStringList names;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        names << QString::fromLatin1(meta->property(i).name());
    const QStringList expected = {
        "Align",        "BackColor",       "FillDirection", "ForeColor",     "GradientToColor",
        "Image",        "InVectorPercent", "OutlineColor",  "OutlineStyle",  "OutlineWidth",
        "Pattern",      "PopupMenu",       "RoundPerc",     "ShadowColor",   "ShadowDepth",
        "ShadowOrient", "ShadowFill",      "Shape",         "StartingAngle", "SurfaceType",
        "Vectors"};
    QCOMPARE(names, expected);
    // The enumerations keep their ordinals, published under the class.
    QCOMPARE(QMetaEnum::fromType<TManyShape::TGPShapeType>().keyCount(), 13);
    // There are 13 kinds numbered from 0, so gstTriangleDown is the last one; setShape(13) in
    // shadowOrientOrdinals is one past it.
    QCOMPARE(int(TManyShape::gstTriangleDown), 12);
    QCOMPARE(int(TManyShape::stBrush25PercentOpaque), 5);
    QCOMPARE(int(TManyShape::psInsideFrame), 6);
    QCOMPARE(int(TManyShape::bsDiagCross), 7);
    QCOMPARE(int(TManyShape::alClient), 5);
}

// Each row sets one property by name, starting from its default. A value outside the range is
// dropped and the property keeps its start value. Vectors accepts 3..100, StartingAngle 0..359 and
// InVectorPercent 0..100, while RoundPerc and OutlineWidth take even −400 and −3.
void tst_TManyShape::rangeBounds_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("Vectors 2") << QByteArray("Vectors") << 10 << 2 << false;
    QTest::newRow("Vectors 3") << QByteArray("Vectors") << 10 << 3 << true;
    QTest::newRow("Vectors 100") << QByteArray("Vectors") << 10 << 100 << true;
    QTest::newRow("Vectors 101") << QByteArray("Vectors") << 10 << 101 << false;
    QTest::newRow("StartingAngle -1") << QByteArray("StartingAngle") << 90 << -1 << false;
    QTest::newRow("StartingAngle 0") << QByteArray("StartingAngle") << 90 << 0 << true;
    QTest::newRow("StartingAngle 359") << QByteArray("StartingAngle") << 90 << 359 << true;
    QTest::newRow("StartingAngle 360") << QByteArray("StartingAngle") << 90 << 360 << false;
    QTest::newRow("InVectorPercent -1") << QByteArray("InVectorPercent") << 50 << -1 << false;
    QTest::newRow("InVectorPercent 0") << QByteArray("InVectorPercent") << 50 << 0 << true;
    QTest::newRow("InVectorPercent 100") << QByteArray("InVectorPercent") << 50 << 100 << true;
    QTest::newRow("InVectorPercent 101") << QByteArray("InVectorPercent") << 50 << 101 << false;
    QTest::newRow("RoundPerc unchecked") << QByteArray("RoundPerc") << 25 << -400 << true;
    QTest::newRow("OutlineWidth unchecked") << QByteArray("OutlineWidth") << 1 << -3 << true;
}

// setProperty goes through the declared property, so the same setter runs as in code, and reading
// the value back shows whether it took.
void tst_TManyShape::rangeBounds()
{
    QFETCH(QByteArray, property);
    QFETCH(int, start);
    QFETCH(int, value);
    QFETCH(bool, accepted);
    TManyShape s;
    QCOMPARE(s.property(property).toInt(), start);
    s.setProperty(property, value);
    QCOMPARE(s.property(property).toInt(), accepted ? value : start);
}

// The depth may not exceed half the smaller side, integer-divided. 9 div 2 = 4 lets 4 in and
// refuses 6, and a side of 8 gives 4 and refuses 7 whichever side it is. There is no lower bound.
void tst_TManyShape::shadowDepthBoundedBySize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("9x9 depth 4") << QSize(9, 9) << 4 << true;
    QTest::newRow("9x9 depth 6") << QSize(9, 9) << 6 << false;
    // Whether 5 is accepted or refused, the default 5 remains, so this row expects 5 either way.
    QTest::newRow("9x9 depth 5 (default kept)") << QSize(9, 9) << 5 << true;
    QTest::newRow("40x9 depth 4") << QSize(40, 9) << 4 << true;
    QTest::newRow("40x8 depth 7 (height bounds)") << QSize(40, 8) << 7 << false;
    QTest::newRow("8x40 depth 7 (width bounds)") << QSize(8, 40) << 7 << false;
    QTest::newRow("no lower bound") << QSize(9, 9) << -20 << true;
}

void tst_TManyShape::shadowDepthBoundedBySize()
{
    QFETCH(QSize, size);
    QFETCH(int, depth);
    QFETCH(bool, accepted);
    TManyShape s;
    s.resize(size);
    s.setShadowDepth(depth);
    // A refused depth leaves the default 5.
    QCOMPARE(s.shadowDepth(), accepted ? depth : 5);
}

// Ordinals outside the enumeration leave the previous value: orientations 5 and −1 keep
// soLowerLeft, and shape 13 keeps the default rectangle.
void tst_TManyShape::shadowOrientOrdinals()
{
    TManyShape s;
    s.setShadowOrient(TManyShape::soLowerLeft);
    QCOMPARE(s.shadowOrient(), TManyShape::soLowerLeft);
    s.setShadowOrient(TManyShape::TShadowOrient(5));
    QCOMPARE(s.shadowOrient(), TManyShape::soLowerLeft);
    s.setShadowOrient(TManyShape::TShadowOrient(-1));
    QCOMPARE(s.shadowOrient(), TManyShape::soLowerLeft);
    s.setShape(TManyShape::TGPShapeType(13));
    QCOMPARE(s.shape(), TManyShape::gstRectangle);
}

// Choosing gstStar adjusts the star settings already present. In these rows InVectorPercent 0
// becomes 50, Vectors 6 and 9 become 10, and the StartingAngles 0, 359 and 45 become 90, while 30,
// 12, 1 and 100 are kept. Polygon and circle change nothing.
void tst_TManyShape::starAdjustments_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("vectors");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("expectedPercent");
    QTest::addColumn<int>("expectedVectors");
    QTest::addColumn<int>("expectedAngle");
    QTest::newRow("star 0/6/0") << QByteArray("gstStar") << 0 << 6 << 0 << 50 << 10 << 90;
    QTest::newRow("star 30/12/90") << QByteArray("gstStar") << 30 << 12 << 90 << 30 << 12 << 90;
    QTest::newRow("star 100/9/359") << QByteArray("gstStar") << 100 << 9 << 359 << 100 << 10 << 90;
    QTest::newRow("star 1/10/45") << QByteArray("gstStar") << 1 << 10 << 45 << 1 << 10 << 90;
    QTest::newRow("polygon 0/6/0") << QByteArray("gstPolyGon") << 0 << 6 << 0 << 0 << 6 << 0;
    QTest::newRow("circle 0/3/0") << QByteArray("gstCircle") << 0 << 3 << 0 << 0 << 3 << 0;
}

// The three values are set before the kind, because the adjustment happens when the kind is
// chosen; storedOrder shows that a value set after the kind stays.
void tst_TManyShape::starAdjustments()
{
    QFETCH(QByteArray, kind);
    QFETCH(int, percent);
    QFETCH(int, vectors);
    QFETCH(int, angle);
    TManyShape s;
    s.setInVectorPercent(percent);
    s.setVectors(vectors);
    s.setStartingAngle(angle);
    s.setShape(kindNamed(kind.constData()));
    QTEST(s.inVectorPercent(), "expectedPercent");
    QTEST(s.vectors(), "expectedVectors");
    QTEST(s.startingAngle(), "expectedAngle");
}

// With Align at alClient, choosing a square, rounded square or circle turns alignment off, while
// ellipse and diamond keep it.
void tst_TManyShape::squareKindResetsAlign_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<bool>("reset");
    QTest::newRow("gstSquare") << QByteArray("gstSquare") << true;
    QTest::newRow("gstRoundSquare") << QByteArray("gstRoundSquare") << true;
    QTest::newRow("gstCircle") << QByteArray("gstCircle") << true;
    QTest::newRow("gstEllipse") << QByteArray("gstEllipse") << false;
    QTest::newRow("gstDiamond") << QByteArray("gstDiamond") << false;
}

void tst_TManyShape::squareKindResetsAlign()
{
    QFETCH(QByteArray, kind);
    QFETCH(bool, reset);
    // A 100 x 80 parent gives alClient something to fill, as the first comparison checks.
    QWidget parent;
    parent.resize(100, 80);
    TManyShape s(&parent);
    s.setAlign(TManyShape::alClient);
    QCOMPARE(s.geometry(), QRect(0, 0, 100, 80));
    s.setShape(kindNamed(kind.constData()));
    QCOMPARE(s.align(), reset ? TManyShape::alNone : TManyShape::alClient);
}

// The atOnce rows expect the paint to happen before the setter returns. The rest (Image,
// InVectorPercent, RoundPerc, ShadowDepth, ShadowOrient, Shape, StartingAngle and Vectors) expect
// no paint then and one later, from the event loop.
void tst_TManyShape::repaints_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("atOnce");
    QTest::newRow("BackColor") << QByteArray("BackColor") << QVariant(QColor(1, 2, 3)) << true;
    QTest::newRow("FillDirection")
        << QByteArray("FillDirection") << QVariant::fromValue(TManyShape::gdLeft) << true;
    QTest::newRow("ForeColor") << QByteArray("ForeColor") << QVariant(QColor(1, 2, 3)) << true;
    QTest::newRow("GradientToColor")
        << QByteArray("GradientToColor") << QVariant(QColor(1, 2, 3)) << true;
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QTest::newRow("Image") << QByteArray("Image") << QVariant(picture) << false;
    QTest::newRow("InVectorPercent") << QByteArray("InVectorPercent") << QVariant(20) << false;
    QTest::newRow("OutlineColor") << QByteArray("OutlineColor") << QVariant(QColor(1, 2, 3))
                                  << true;
    QTest::newRow("OutlineStyle") << QByteArray("OutlineStyle")
                                  << QVariant::fromValue(TManyShape::psDot) << true;
    QTest::newRow("OutlineWidth") << QByteArray("OutlineWidth") << QVariant(3) << true;
    QTest::newRow("Pattern") << QByteArray("Pattern") << QVariant::fromValue(TManyShape::bsSolid)
                             << true;
    QTest::newRow("RoundPerc") << QByteArray("RoundPerc") << QVariant(40) << false;
    QTest::newRow("ShadowColor") << QByteArray("ShadowColor") << QVariant(QColor(1, 2, 3)) << true;
    QTest::newRow("ShadowDepth") << QByteArray("ShadowDepth") << QVariant(3) << false;
    QTest::newRow("ShadowOrient") << QByteArray("ShadowOrient")
                                  << QVariant::fromValue(TManyShape::soUpperLeft) << false;
    QTest::newRow("ShadowFill") << QByteArray("ShadowFill")
                                << QVariant::fromValue(TManyShape::sf25Percent) << true;
    QTest::newRow("Shape") << QByteArray("Shape") << QVariant::fromValue(TManyShape::gstDiamond)
                           << false;
    QTest::newRow("StartingAngle") << QByteArray("StartingAngle") << QVariant(10) << false;
    QTest::newRow("SurfaceType") << QByteArray("SurfaceType")
                                 << QVariant::fromValue(TManyShape::stBrushTransparent) << true;
    QTest::newRow("Vectors") << QByteArray("Vectors") << QVariant(12) << false;
}

void tst_TManyShape::repaints()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(bool, atOnce);

    QWidget parent;
    parent.resize(60, 60);
    CountingShape s(&parent);
    // The parent must be shown and exposed before any paint happens. The first paint and a short
    // wait let pending paints settle, so the count is stable before the setter runs.
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QTRY_VERIFY(s.paints > 0);
    QTest::qWait(20);

    // A new value: painted before the setter returns, or only requested.
    const int before = s.paints;
    // setProperty returns true because the property exists and the value converts, whether or not
    // the setter kept the value.
    QVERIFY(s.setProperty(property, value));
    if (atOnce) {
        QCOMPARE(s.paints, before + 1);
    } else {
        QCOMPARE(s.paints, before);
        QTRY_VERIFY(s.paints > before);
    }
    QTest::qWait(20);

    // The same value again: nothing at all.
    const int settled = s.paints;
    // Setting the same value again must paint nothing, either at once or after 50 ms. Image is
    // left out of this check.
    if (property != "Image") {
        QVERIFY(s.setProperty(property, value));
        QCOMPARE(s.paints, settled);
        QTest::qWait(50);
        QCOMPARE(s.paints, settled);
    }
}

// After the caller fills its own picture red, the control still reports blue. A QPixmap is
// accepted too, a null image empties the control as clearImage does, and editImage hands the
// stored image to a callback that changes it in place.
void tst_TManyShape::imageOwnership()
{
    TManyShape s;
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    s.setImage(picture);
    picture.fill(Qt::red); // the caller keeps its own object
    QCOMPARE(s.image().size(), QSize(3, 2));
    QCOMPARE(s.image().pixel(0, 0) | 0xFF000000u, qRgb(0, 0, 255));
    s.setImage(QPixmap(4, 4));
    QCOMPARE(s.image().size(), QSize(4, 4));
    s.setImage(QImage()); // none: emptied
    QVERIFY(s.image().isNull());
    QCOMPARE(s.image().width(), 0);
    s.setImage(picture);
    s.clearImage();
    QVERIFY(s.image().isNull());
    s.editImage([](QImage &image) { image = QImage(1, 1, QImage::Format_RGB32); });
    QCOMPARE(s.image().size(), QSize(1, 1));
}

// The colour is stored as 0x00BBGGRR: red 0x12 lands in the low byte and blue 0x56 in the high
// one, giving 0x00563412. A system colour code is kept as the code, and only foreColor resolves it
// through ColorRef::toColor.
void tst_TManyShape::colorFaces()
{
    TManyShape s;
    s.setBackColor(QColor(0x12, 0x34, 0x56));
    QCOMPARE(s.backColorRef(), 0x00563412u);
    s.setForeColorRef(ColorRef::clBtnFace); // a system colour stays a code
    QCOMPARE(s.foreColorRef(), ColorRef::clBtnFace);
    QCOMPARE(s.foreColor(), ColorRef::toColor(ColorRef::clBtnFace));
    // The OutlineColor property reads back as a QColor, here the default black.
    QCOMPARE(s.property("OutlineColor").value<QColor>(), QColor(0, 0, 0));
}

// The uic-generated form places the arrowhead at (10, 10), 9 x 9, and sets its properties; each
// check confirms one of them reached the control.
void tst_TManyShape::designerForm()
{
    QWidget form;
    Ui::ShapeForm ui;
    ui.setupUi(&form);
    TManyShape *s = ui.arrowhead;
    QCOMPARE(s->geometry(), QRect(10, 10, 9, 9));
    QCOMPARE(s->shape(), TManyShape::gstTriangleUp);
    QCOMPARE(s->foreColorRef(), 0x00FF0000u);
    QCOMPARE(s->backColorRef(), 0x00FFFFFFu);
    QCOMPARE(s->pattern(), TManyShape::bsSolid);
    QCOMPARE(s->outlineStyle(), TManyShape::psDot);
    QCOMPARE(s->outlineWidth(), 2);
    QCOMPARE(s->surfaceType(), TManyShape::stBrushTransparent);
    QCOMPARE(s->shadowDepth(), 4); // after the geometry: 9 div 2 = 4 fits
}

// ---------------------------------------------------------------------------

void tst_TManyShape::storedOrder_data()
{
    // Each row reads a JSON object against a stored size, applies it, and checks four star and
    // shadow values. The first two rows show that InVectorPercent 0 is adjusted to 50 by the Shape
    // applied after it, while StartingAngle 45 and Vectors 6 survive. This holds whatever order
    // the keys have in the JSON text.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("vectors");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("depth");
    QTest::newRow("star after InVectorPercent, before StartingAngle")
        << QSize(25, 25)
        << QByteArray(R"({"StartingAngle": 45, "Shape": "gstStar", "InVectorPercent": 0})") << 50
        << 10 << 45 << 5;
    QTest::newRow("stored Vectors after Shape")
        << QSize(25, 25)
        << QByteArray(R"({"Vectors": 6, "Shape": "gstStar", "InVectorPercent": 0})") << 50 << 6
        << 90 << 5;
    QTest::newRow("polygon adjusts nothing")
        << QSize(25, 25)
        << QByteArray(R"({"Shape": "gstPolyGon", "InVectorPercent": 0, "Vectors": 6})") << 0 << 6
        << 90 << 5;
    // 9 div 2 = 4, so the bound from the stored size admits 4.
    QTest::newRow("ShadowDepth at the bound of the stored size")
        << QSize(9, 9) << QByteArray(R"({"ShadowDepth": 4})") << 50 << 10 << 90 << 4;
    // The default depth stays, the setter never looking at the size.
    QTest::newRow("default ShadowDepth beyond a small size")
        << QSize(7, 7) << QByteArray(R"({"ShadowDepth": 5})") << 50 << 10 << 90 << 5;
}

// read fills the settings and returns an empty string when everything was accepted, otherwise a
// message naming the setting; the size passed in bounds ShadowDepth. apply then pushes the
// settings into the control.
void tst_TManyShape::storedOrder()
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, json);
    FigurePainter::Settings settings;
    const QString fault =
        ShapeSettings::read(QJsonDocument::fromJson(json).object(), size, settings);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    TManyShape s;
    // The geometry is set before apply, because ShadowDepth is checked against the control's size
    // when it is set.
    s.setGeometry(QRect(QPoint(3, 4), size)); // the caller's part
    ShapeSettings::apply(s, settings);
    QTEST(s.inVectorPercent(), "percent");
    QTEST(s.vectors(), "vectors");
    QTEST(s.startingAngle(), "angle");
    QTEST(s.shadowDepth(), "depth");
}

// Colours come either as names such as "clBlack" or as numbers in 0x00BBGGRR form: 255 is red,
// 0x000000FF, and 16711680 is 0x00FF0000, blue. Enumerations come as their bare enumerator names.
void tst_TManyShape::storedValueForms()
{
    FigurePainter::Settings settings;
    const QString fault = ShapeSettings::read(QJsonDocument::fromJson(R"({
        "BackColor": "clBlack", "ForeColor": "clWhite", "OutlineColor": 255,
        "ShadowColor": "clBtnFace", "GradientToColor": 16711680,
        "FillDirection": "gdLeft", "OutlineStyle": "psDot", "OutlineWidth": 2,
        "Pattern": "bsSolid", "RoundPerc": 50, "ShadowOrient": "soNone",
        "Shape": "gstTriangleUp", "SurfaceType": "stBrushTransparent",
        "Vectors": 10, "StartingAngle": 90, "InVectorPercent": 50, "ShadowDepth": 5,
        "ShadowFill": "sf50Percent"})")
                                                  .object(),
                                              QSize(25, 25), settings);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    TManyShape s;
    ShapeSettings::apply(s, settings);
    QCOMPARE(s.backColorRef(), 0u);
    QCOMPARE(s.foreColorRef(), 0x00FFFFFFu);
    QCOMPARE(s.outlineColorRef(), 0x000000FFu);
    QCOMPARE(s.shadowColorRef(), ColorRef::clBtnFace);
    QCOMPARE(s.gradientToColorRef(), 0x00FF0000u);
    QCOMPARE(s.fillDirection(), TManyShape::gdLeft);
    QCOMPARE(s.outlineStyle(), TManyShape::psDot);
    QCOMPARE(s.outlineWidth(), 2);
    QCOMPARE(s.pattern(), TManyShape::bsSolid);
    QCOMPARE(s.roundPerc(), 50);
    QCOMPARE(s.shape(), TManyShape::gstTriangleUp);
    QCOMPARE(s.surfaceType(), TManyShape::stBrushTransparent);
    QCOMPARE(s.shadowFill(), TManyShape::sf50Percent);
    // Absent settings keep the control's defaults.
    FigurePainter::Settings bare;
    // An empty object is accepted and leaves every field at the control's defaults.
    QVERIFY(ShapeSettings::read(QJsonObject(), QSize(25, 25), bare).isEmpty());
    QCOMPARE(bare.shape, TManyShape::gstRectangle);
    QCOMPARE(bare.surfaceType, TManyShape::stBrushOpaque);
    QCOMPARE(bare.backColor, ColorRef::clWhite);
}

// What the control would ignore, or draw otherwise than the value says, is
// refused by name and value, and nothing of it is read.
void tst_TManyShape::storedFaults_data()
{
    // Each row holds one setting and the exact message read must return, "Name: " followed by the
    // reason. The reader checks more than the setters do: OutlineWidth must be 1..4 and RoundPerc
    // 0..100. Kinds are accepted only by bare enumerator name and colour names only in their exact
    // case. Numeric colours must lie in 0..16777215, so a system colour needs its name. Align is
    // not a stored setting at all.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("fault");
    const auto row = [](const char *name, const char *json, const char *fault) {
        QTest::newRow(name) << QByteArray(json) << QString::fromUtf8(fault);
    };
    row("unknown setting", R"({"Colour": "clBlack"})", "Colour: configuração desconhecida");
    row("alignment is the panel's", R"({"Align": "alClient"})", "Align: configuração desconhecida");
    row("misspelt kind", R"({"Shape": "gstCirle"})", R"(Shape: valor desconhecido "gstCirle")");
    row("kind by ordinal", R"({"Shape": 5})", "Shape: valor desconhecido 5");
    row("scoped kind", R"({"Shape": "ShapeTypes::gstCircle"})",
        R"(Shape: valor desconhecido "ShapeTypes::gstCircle")");
    row("name of another enumeration", R"({"Pattern": "psDot"})",
        R"(Pattern: valor desconhecido "psDot")");
    row("percent above 100", R"({"InVectorPercent": 101})",
        "InVectorPercent: valor 101 fora de 0..100");
    row("angle of a full turn", R"({"StartingAngle": 360})",
        "StartingAngle: valor 360 fora de 0..359");
    row("two vectors", R"({"Vectors": 2})", "Vectors: valor 2 fora de 3..100");
    row("fraction", R"({"Vectors": 4.5})", "Vectors: esperado um número inteiro, não 4.5");
    row("number as text", R"({"Vectors": "10"})",
        R"(Vectors: esperado um número inteiro, não "10")");
    row("shadow deeper than half the size", R"({"ShadowDepth": 6})",
        "ShadowDepth: valor 6 fora de 0..4");
    row("no outline", R"({"OutlineWidth": 0})", "OutlineWidth: valor 0 fora de 1..4");
    row("corners beyond the figure", R"({"RoundPerc": 150})",
        "RoundPerc: valor 150 fora de 0..100");
    row("unknown colour name", R"({"BackColor": "clPurple"})",
        R"(BackColor: cor desconhecida "clPurple")");
    row("colour name in another case", R"({"ForeColor": "clblack"})",
        R"(ForeColor: cor desconhecida "clblack")");
    row("colour beyond 0x00BBGGRR", R"({"ForeColor": 16777216})",
        "ForeColor: valor 16777216 fora de 0..16777215");
    row("system colour by code", R"({"ShadowColor": -16777201})",
        "ShadowColor: valor -16777201 fora de 0..16777215");
    row("picture that is not there", R"({"Image": "no/such/picture.png"})",
        R"(Image: imagem ilegível "no/such/picture.png")");
}

// Every row reads against a 9 x 9 size, which gives the 0..4 bound in the ShadowDepth row.
void tst_TManyShape::storedFaults()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, fault);
    FigurePainter::Settings settings;
    // No row carries 7, so any write to vectors before the refusal would show.
    settings.vectors = 7;
    QCOMPARE(ShapeSettings::read(QJsonDocument::fromJson(json).object(), QSize(9, 9), settings),
             fault);
    // Neither the preset vectors nor the default shape changed.
    QCOMPARE(settings.vectors, 7);
    QCOMPARE(settings.shape, TManyShape::gstRectangle);
}

// ---------------------------------------------------------------------------

void tst_TManyShape::arrowheadIsSolidBlackTriangle()
{
    // The results window's arrowhead.
    TManyShape s;
    // The figure is (0, 0, 9, 9), with vertices (4, 0), (0, 8) and (8, 8) as in the geometry
    // tests. Outline and solid brush are both black, so every pixel is either black or ground.
    s.resize(9, 9);
    s.setShape(TManyShape::gstTriangleUp);
    s.setSurfaceType(TManyShape::stBrushOpaque);
    s.setPattern(TManyShape::bsSolid);
    s.setForeColorRef(ColorRef::clBlack);
    const QImage img = render(s);
    const QString pic = picture(img);
    QCOMPARE(px(img, 4, 0), kBlack);
    QCOMPARE(px(img, 0, 8), kBlack);
    QCOMPARE(px(img, 8, 8), kBlack);
    for (int y = 0; y < 9; ++y) {
        // Row y of the triangle spans 4 - y/2 .. 4 + y/2; the edges take one
        // pixel or the other where they pass between two.
        int first = -1, last = -1;
        for (int x = 0; x < 9; ++x) {
            const QRgb c = px(img, x, y);
            QVERIFY2(c == kBlack || c == kGround, qPrintable(pic));
            if (c == kBlack) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        // There is no gap between the first and last black pixel of a row.
        for (int x = first; x <= last; ++x)
            QVERIFY2(px(img, x, y) == kBlack, qPrintable(pic)); // solid
        // For y = 3 the edges pass at 2.5 and 5.5, so first may be 2 or 3 and last 5 or 6; on even
        // rows both are exact.
        QVERIFY2(first <= int(std::ceil(4 - y / 2.0)) && first >= int(std::floor(4 - y / 2.0)),
                 qPrintable(pic));
        QVERIFY2(last >= int(std::floor(4 + y / 2.0)) && last <= int(std::ceil(4 + y / 2.0)),
                 qPrintable(pic));
    }
    // The top corners lie outside the triangle.
    QCOMPARE(img.pixel(0, 0) | 0xFF000000u, kGround);
    QCOMPARE(img.pixel(8, 0) | 0xFF000000u, kGround);
}

// With default colours and surface the outline is black and the inside opaque white; the vertices
// are (20, 0), (0, 32) and (40, 32) from the 41 x 33 figure.
void tst_TManyShape::upTriangle41x33()
{
    TManyShape s;
    s.resize(41, 33);
    s.setShape(TManyShape::gstTriangleUp);
    const QImage img = render(s);
    const QString pic = picture(img);
    QVERIFY2(px(img, 20, 0) == kBlack, qPrintable(pic));
    QVERIFY2(px(img, 0, 32) == kBlack, qPrintable(pic));
    QVERIFY2(px(img, 40, 32) == kBlack, qPrintable(pic));
    for (int x = 0; x < 41; ++x)
        QCOMPARE(px(img, x, 32), kBlack); // the base
    // The apex is a single pixel wide.
    QCOMPARE(px(img, 19, 0), kGround);
    QCOMPARE(px(img, 21, 0), kGround);
    QCOMPARE(px(img, 20, 16), kWhite); // opaque: BackColor inside
    QCOMPARE(px(img, 0, 0), kGround);
    QCOMPARE(px(img, 40, 0), kGround);
    QCOMPARE(px(img, 0, 31), kGround);
    // Each row: ground, outline, white inside, outline, ground.
    for (int y = 2; y < 32; ++y) {
        // Rows 2..31 must read ground, outline, optional white, outline, ground. The white may be
        // empty near the apex; rows 0 and 1 are not matched.
        QString row;
        for (int x = 0; x < 41; ++x)
            row += px(img, x, y) == kBlack ? '#' : px(img, x, y) == kWhite ? '.' : ' ';
        QVERIFY2(QRegularExpression(QStringLiteral("^ *#+\\.*#+ *$")).match(row).hasMatch(),
                 qPrintable(pic));
    }
}

// For the default star, and for a polygon with InVectorPercent 0, each vertex that starVertices
// computes for the default 25 x 25 figure must be a black outline pixel, which ties the painting
// to the geometry tested separately.
void tst_TManyShape::starPixelsOnVertices()
{
    for (const auto kind : {TManyShape::gstStar, TManyShape::gstPolyGon}) {
        TManyShape s;
        s.setShape(kind);
        // A polygon keeps the default 50 percent unless told otherwise; 0 gives the regular
        // ten-sided polygon.
        if (kind == TManyShape::gstPolyGon)
            s.setInVectorPercent(0);
        s.setSurfaceType(TManyShape::stBrushTransparent);
        const QImage img = render(s);
        const ShapeTypes::Bounds figure{0, 0, 25, 25};
        QPoint pts[ShapeTypes::MaxFigurePoints];
        const int n =
            ShapeGeometry::starVertices(figure, QPoint(), s.inVectorPercent(), 10, 90, pts);
        for (int i = 0; i < n; ++i)
            QVERIFY2(px(img, pts[i].x(), pts[i].y()) == kBlack, qPrintable(picture(img)));
        // (12, 3) lies just above the top vertex (12, 4).
        QCOMPARE(px(img, 12, 12), kGround); // transparent, bsClear: only the outline
        QCOMPARE(px(img, 12, 3), kGround);
    }
}

void tst_TManyShape::diamond41WithWideOutline()
{
    // The 2-px outline gives the figure (1, 1, 40, 40), whose vertices are checked in
    // triangleAndDiamondVertices_data.
    TManyShape s;
    s.resize(41, 41);
    s.setShape(TManyShape::gstDiamond);
    s.setOutlineWidth(2);
    const QImage img = render(s);
    const QString pic = picture(img);
    for (const QPoint v : {QPoint(20, 1), QPoint(39, 20), QPoint(20, 39), QPoint(1, 20)})
        QVERIFY2(px(img, v.x(), v.y()) == kBlack, qPrintable(pic));
    QCOMPARE(px(img, 20, 20), kWhite);
    QCOMPARE(px(img, 0, 0), kGround);
    QCOMPARE(px(img, 40, 0), kGround);
    QCOMPARE(px(img, 0, 40), kGround);
    // The 2-px pen: two pixels across each axis-aligned crossing of the outline.
    int blackOnMiddleRow = 0;
    for (int x = 0; x < 41; ++x)
        blackOnMiddleRow += px(img, x, 20) == kBlack;
    // The middle row crosses the outline twice, two pixels each time, so at least 4; up to 6
    // allows for the slanted edges near the left and right vertices.
    QVERIFY2(blackOnMiddleRow >= 4 && blackOnMiddleRow <= 6, qPrintable(pic));
    // Row and column 40 lie outside the figure rectangle, which ends at 40 exclusive, and the pen
    // leaning up and left does not reach them.
    for (int i = 0; i < 41; ++i) { // right of and below the figure rectangle's pen
        QCOMPARE(px(img, 40, i), kGround);
        QCOMPARE(px(img, i, 40), kGround);
    }
}

void tst_TManyShape::opaqueRectangleWithWideOutline()
{
    // 20 x 20, OutlineWidth 2, stBrushOpaque, bsClear, default colours: the
    // figure rectangle (1,1,19,19); outline lines on 1 and 18, the 2-px pen
    // centred on them (leaning up/left): frame 0..1 and 17..18, white 2..16.
    TManyShape s;
    s.resize(20, 20);
    s.setOutlineWidth(2);
    const QImage img = render(s);
    const QString pic = picture(img);
    auto inFrame = [](int v) { return v == 0 || v == 1 || v == 17 || v == 18; };
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            QRgb expected;
            // Row and column 19 lie beyond the figure rectangle's right and bottom edges at 19.
            if (x == 19 || y == 19)
                expected = kGround;
            else if (inFrame(x) || inFrame(y))
                expected = kBlack;
            else
                expected = kWhite;
            QVERIFY2(px(img, x, y) == expected,
                     qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y) + pic));
        }
    }
}

// A white-to-black gradient drawn upwards, one grey per row. 256 rows give 255 − y, four rows step
// by 64 from 224 down to 32, and a single row takes the middle grey 128.
void tst_TManyShape::gradientGreyLevels_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<int>>("levels");
    QList<int> full;
    for (int y = 0; y < 256; ++y)
        full << 255 - y;
    QTest::newRow("256 high") << 256 << full;
    QTest::newRow("4 high") << 4 << QList<int>{224, 160, 96, 32};
    QTest::newRow("1 high") << 1 << QList<int>{128};
}

void tst_TManyShape::gradientGreyLevels()
{
    QFETCH(int, height);
    QFETCH(QList<int>, levels);
    // Five columns wide, so every column of a row can be checked for the same grey.
    TManyShape s;
    s.resize(5, height);
    s.setSurfaceType(TManyShape::stGradientFill);
    s.setFillDirection(TManyShape::gdUp);
    s.setBackColorRef(ColorRef::clWhite);
    s.setGradientToColorRef(ColorRef::clBlack);
    s.setOutlineStyle(TManyShape::psClear); // the outline would cover rows 0 and H-1
    const QImage img = render(s);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < 5; ++x)
            QCOMPARE(px(img, x, y), qRgb(levels[y], levels[y], levels[y]));
    }
    // gdDown turns it round; gdLeft runs left to right.
    s.setFillDirection(TManyShape::gdDown);
    // gdDown reverses the ramp: its top row is 255 minus gdUp's top row, 0 for 256 rows and 31 for
    // four.
    const QImage down = render(s);
    QCOMPARE(px(down, 2, 0), qRgb(255 - levels[0], 255 - levels[0], 255 - levels[0]));
    // Width and height swap, so the horizontal ramp can be checked column by column against the
    // same list.
    s.resize(height, 5);
    s.setFillDirection(TManyShape::gdLeft);
    const QImage left = render(s);
    for (int x = 0; x < height; ++x)
        QCOMPARE(px(left, x, 2), qRgb(levels[x], levels[x], levels[x]));
}

// The stipple surfaces AND the colour bitwise into the ground, here (90, 200, 255). Red (255, 0,
// 0) leaves (90, 0, 0) and black leaves black. White leaves the ground itself, so in the white row
// every checked pixel must stay the ground.
void tst_TManyShape::stippleSurfaces_data()
{
    QTest::addColumn<int>("surface");
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("50% black") << int(TManyShape::stBrush50PercentOpaque) << ColorRef::clBlack
                               << QByteArray("gstRectangle");
    QTest::newRow("50% white") << int(TManyShape::stBrush50PercentOpaque) << ColorRef::clWhite
                               << QByteArray("gstRectangle");
    QTest::newRow("25% black") << int(TManyShape::stBrush25PercentOpaque) << ColorRef::clBlack
                               << QByteArray("gstRectangle");
    QTest::newRow("50% black circle")
        << int(TManyShape::stBrush50PercentOpaque) << ColorRef::clBlack << QByteArray("gstCircle");
    QTest::newRow("50% red") << int(TManyShape::stBrush50PercentOpaque) << ColorRef::clRed
                             << QByteArray("gstRectangle");
}

void tst_TManyShape::stippleSurfaces()
{
    QFETCH(int, surface);
    QFETCH(quint32, color);
    QFETCH(QByteArray, kind);
    TManyShape s;
    s.resize(20, 20);
    s.setShape(kindNamed(kind.constData()));
    s.setSurfaceType(TManyShape::TSurfaceType(surface));
    s.setBackColorRef(color);
    const QRgb ground = qRgb(90, 200, 255);
    const QImage img = render(s, 1.0, ground);
    const QString pic = picture(img);
    // ColorRef keeps red in the low byte, so the bytes are unpacked in reverse order to build the
    // qRgb.
    const QRgb c = qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    const QRgb anded = (ground & c) | 0xFF000000u;
    const bool circle = kind == "gstCircle";
    for (int y = 1; y < 19; ++y) {
        for (int x = 1; x < 19; ++x) {
            // For the circle, only pixels within 7.5 of the centre (9.5, 9.5) are checked, away
            // from the outline.
            if (circle && (x - 9.5) * (x - 9.5) + (y - 9.5) * (y - 9.5) > 7.5 * 7.5)
                continue; // near the outline
            // 50 percent sets the pixels where x + y is even, a checkerboard; 25 percent sets only
            // those where x and y are both even, one pixel in four.
            const bool bit = surface == TManyShape::stBrush50PercentOpaque
                                 ? (x + y) % 2 == 0
                                 : x % 2 == 0 && y % 2 == 0;
            QVERIFY2(px(img, x, y) == (bit ? anded : ground),
                     qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y) + pic));
        }
    }
    // The rectangle's outline covers row 0 in black; the circle leaves the corner (0, 0) to the
    // ground.
    if (!circle) { // only the outline remains besides
        for (int i = 0; i < 20; ++i)
            QCOMPARE(px(img, i, 0), kBlack);
    } else {
        QCOMPARE(px(img, 0, 0), ground);
    }
}

void tst_TManyShape::dottedOutlineShowsWhatLayBeneath()
{
    // With a transparent surface and bsClear only the dotted outline is drawn, so its gaps and the
    // interior keep what lay beneath.
    TManyShape s;
    s.resize(20, 20);
    s.setOutlineStyle(TManyShape::psDot);
    s.setSurfaceType(TManyShape::stBrushTransparent);
    s.setPattern(TManyShape::bsClear);
    const QImage img = render(s);
    // From the top-right corner leftwards: three on, three off.
    QString top;
    // Going from x = 19 down to 8: black at 19..17 and 13..11, ground at 16..14 and 10..8.
    for (int x = 19; x >= 8; --x)
        top += px(img, x, 0) == kBlack ? '#' : px(img, x, 0) == kGround ? ' ' : '?';
    QCOMPARE(top, QStringLiteral("###   ###   "));
    // Every pixel on the four edges is either a dot or a gap, and both kinds occur.
    int black = 0, beneath = 0;
    for (int i = 0; i < 20; ++i) {
        for (const QPoint p : {QPoint(i, 0), QPoint(i, 19), QPoint(0, i), QPoint(19, i)}) {
            const QRgb c = px(img, p.x(), p.y());
            QVERIFY(c == kBlack || c == kGround);
            (c == kBlack ? black : beneath)++;
        }
    }
    QVERIFY(black > 0 && beneath > 0);
    for (int y = 1; y < 19; ++y)
        for (int x = 1; x < 19; ++x)
            QCOMPARE(px(img, x, y), kGround);

    // The same on a circle.
    s.setShape(TManyShape::gstCircle);
    // The circle's outline is dotted too. The ring holds between 21 and 49 black pixels, the
    // centre column has no white, and some pixels of the leftmost and rightmost columns remain
    // ground.
    const QImage circle = render(s);
    QCOMPARE(circle.size(), QSize(20, 20));
    int ring = 0, gaps = 0;
    for (int y = 0; y < 20; ++y) {
        QCOMPARE(px(circle, 10, y) == kWhite, false);
        for (int x = 0; x < 20; ++x)
            ring += px(circle, x, y) == kBlack;
    }
    for (int y = 0; y < 20; ++y)
        gaps += px(circle, y < 10 ? 0 : 19, y) == kGround;
    QVERIFY(ring > 20 && ring < 50);
    QVERIFY(gaps > 0);
}

void tst_TManyShape::dottedGapsTakeASolidBrush()
{
    // Under a solid brush the gaps of a dotted pen are painted in the brush
    // colour; the outline pass (clear brush) leaves them so.
    TManyShape s;
    s.resize(20, 20);
    s.setOutlineStyle(TManyShape::psDot);
    s.setSurfaceType(TManyShape::stBrushTransparent);
    s.setPattern(TManyShape::bsSolid);
    s.setForeColorRef(ColorRef::clRed);
    const QImage img = render(s);
    const QRgb red = qRgb(255, 0, 0);
    QString top;
    for (int x = 19; x >= 8; --x)
        top += px(img, x, 0) == kBlack ? '#' : px(img, x, 0) == red ? 'r' : '?';
    // Reading leftwards from x = 19, the gaps of the top edge show the ForeColor red, three pixels
    // at a time.
    QCOMPARE(top, QStringLiteral("###rrr###rrr"));
    // Inside, the solid brush paints red.
    QCOMPARE(px(img, 10, 10), red);

    // A rounded rectangle sets the background mode transparent before both
    // drawings: there the gaps show what lay beneath.
    s.setShape(TManyShape::gstRoundRect);
    // RoundPerc 0 gives square corners, so the outline matches the rectangle's and only the gaps
    // differ.
    s.setRoundPerc(0);
    const QImage round = render(s);
    QString roundTop;
    for (int x = 19; x >= 8; --x)
        roundTop += px(round, x, 0) == kBlack ? '#' : px(round, x, 0) == kGround ? ' ' : '?';
    // The same three-on, three-off run, but with the ground in the gaps.
    QCOMPARE(roundTop, QStringLiteral("###   ###   "));
}

void tst_TManyShape::ellipseForeToolsFillTheEllipse()
{
    // Transparent surface, solid fore brush: the ellipse's region filled with
    // ForeColor, the outline over it; outside untouched.
    TManyShape s;
    // 30 x 20 with outline width 1 gives the figure (0, 0, 30, 20).
    s.resize(30, 20);
    s.setShape(TManyShape::gstEllipse);
    s.setSurfaceType(TManyShape::stBrushTransparent);
    s.setPattern(TManyShape::bsSolid);
    s.setForeColorRef(ColorRef::clRed);
    const QImage img = render(s);
    const QString pic = picture(img);
    const QRgb red = qRgb(255, 0, 0);
    QCOMPARE(px(img, 15, 10), red);
    QCOMPARE(px(img, 0, 0), kGround);
    QCOMPARE(px(img, 29, 19), kGround);
    for (int y = 0; y < 20; ++y) {
        QString row;
        for (int x = 0; x < 30; ++x) {
            const QRgb c = px(img, x, y);
            row += c == kBlack ? '#' : c == red ? 'r' : c == kGround ? ' ' : '?';
        }
        // Each row reads ground, black outline, red fill (possibly empty near the top and bottom),
        // black outline, ground.
        QVERIFY2(QRegularExpression(QStringLiteral("^ *#+r*#+ *$")).match(row).hasMatch(),
                 qPrintable(row + pic));
        QString mirrored = row;
        std::reverse(mirrored.begin(), mirrored.end());
        // Reversing the row maps x to 29 − x, so every row of the ellipse must be left-right
        // symmetric.
        QCOMPARE(row, mirrored); // symmetric
    }
}

void tst_TManyShape::shadowStipple()
{
    // A 50 % shadow of a rectangle: the stipple over the shadow rectangle,
    // without a clip; then the figure over it.
    TManyShape s;
    s.resize(20, 20);
    s.setShadowDepth(4);
    s.setShadowOrient(TManyShape::soLowerRight);
    s.setShadowFill(TManyShape::sf50Percent);
    const QImage img = render(s);
    // Figure (0,0,16,16), shadow (4,4,20,20).
    QCOMPARE(px(img, 8, 8), kWhite);
    // Rows 16..19 lie in the shadow below the figure. There the 50 percent stipple paints
    // ShadowColor, by default black, where x + y is even and leaves the ground elsewhere.
    for (int y = 16; y < 20; ++y)
        for (int x = 4; x < 20; ++x)
            QCOMPARE(px(img, x, y), (x + y) % 2 == 0 ? kBlack : kGround);
    // The bottom-left and top-right corners belong to neither rectangle.
    QCOMPARE(px(img, 0, 19), kGround);
    QCOMPARE(px(img, 19, 0), kGround);

    // A solid shadow has a black edge whatever ShadowColor is.
    s.setShadowFill(TManyShape::sfSolid);
    s.setShadowColorRef(ColorRef::clRed);
    const QImage solid = render(s);
    // (19, 19) is the shadow's outer edge pixel, (18, 18) its red inside, and (3, 19) lies left of
    // the shadow.
    QCOMPARE(px(solid, 19, 19), kBlack);
    QCOMPARE(px(solid, 18, 18), qRgb(255, 0, 0));
    QCOMPARE(px(solid, 3, 19), kGround);
}

void tst_TManyShape::pictureTilesFromTheOrigin()
{
    // A 2 x 3 picture whose red changes by column and green by row, so a wrong tile offset shows.
    QImage pic(2, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            pic.setPixel(x, y, qRgba(40 * x, 50 * y, 7, 255));
    pic.setPixel(1, 1, qRgba(10, 20, 30, 0)); // copied opaquely
    TManyShape s;
    s.resize(7, 8);
    s.setSurfaceType(TManyShape::stBrushImage);
    // Without an outline, the tiling can be checked right up to the edges.
    s.setOutlineStyle(TManyShape::psClear);
    s.setImage(pic);
    const QImage img = render(s);
    // Only RGB is compared. Control pixel (x, y) must equal picture pixel (x mod 2, y mod 3), so
    // the tiling starts at the control's top-left corner, and pixel (1, 1) keeps its colour
    // despite alpha 0.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 7; ++x)
            QCOMPARE(qRgb(qRed(px(img, x, y)), qGreen(px(img, x, y)), qBlue(px(img, x, y))),
                     qRgb(qRed(pic.pixel(x % 2, y % 3)), qGreen(pic.pixel(x % 2, y % 3)),
                          qBlue(pic.pixel(x % 2, y % 3))));
    // An empty picture paints nothing; the outline still comes.
    s.clearImage();
    s.setOutlineStyle(TManyShape::psSolid);
    const QImage empty = render(s);
    // With no image the surface leaves the ground at (3, 3), while the outline still covers (0,
    // 0).
    QCOMPARE(px(empty, 3, 3), kGround);
    QCOMPARE(px(empty, 0, 0), kBlack);
}

void tst_TManyShape::onlyFigureIsPainted()
{
    // A parent with a known background and a sibling painted before the
    // control: both show through wherever the figure is not.
    QWidget parent;
    parent.resize(40, 40);
    parent.setAutoFillBackground(true);
    QPalette pal;
    pal.setColor(QPalette::Window, QColor(kGround));
    parent.setPalette(pal);
    QWidget sibling(&parent);
    // The sibling covers the left half, x 0..19, and the control straddles it from x 5 to 34.
    sibling.setGeometry(0, 0, 20, 40);
    sibling.setAutoFillBackground(true);
    QPalette red;
    red.setColor(QPalette::Window, Qt::red);
    sibling.setPalette(red);
    TManyShape s(&parent);
    s.setGeometry(5, 5, 30, 30);
    s.setShape(TManyShape::gstCircle);
    // The target starts blue, so any pixel left unpainted by the parent, sibling or control would
    // read blue.
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(Qt::blue);
    parent.render(&img);
    QCOMPARE(px(img, 6, 6), qRgb(255, 0, 0)); // sibling beneath the corner
    QCOMPARE(px(img, 33, 6), kGround);        // parent beneath the corner
    QCOMPARE(px(img, 20, 20), kWhite);        // opaque circle
    QCOMPARE(px(img, 20, 5), kBlack);         // its outline
}

void tst_TManyShape::squareBecomesAsWideAsHigh()
{
    QWidget parent;
    parent.resize(100, 100);
    TManyShape s(&parent);
    s.setGeometry(10, 20, 40, 30);
    s.setShape(TManyShape::gstSquare);
    QCOMPARE(s.width(), 40); // not before its first paint
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // After the first paint the width shrinks to the height, 30, and the position stays at (10,
    // 20).
    QTRY_COMPARE(s.geometry(), QRect(10, 20, 30, 30));
    QCOMPARE(s.shape(), TManyShape::gstSquare);

    // Higher than wide: kept, the figure fills the full rectangle.
    TManyShape tall;
    // A control higher than it is wide stays 10 x 16, and its outline reaches the last column and
    // row.
    tall.setGeometry(0, 0, 10, 16);
    tall.setShape(TManyShape::gstSquare);
    const QImage img = render(tall);
    QCOMPARE(tall.size(), QSize(10, 16));
    QCOMPARE(px(img, 9, 15), kBlack);
    QCOMPARE(px(img, 5, 8), kWhite);
}

void tst_TManyShape::smallCircleKeepsItsSize()
{
    TManyShape s;
    // A 6 x 7 circle is painted as an ellipse filling the control; it is neither resized nor
    // changed to another kind.
    s.resize(6, 7);
    s.setShape(TManyShape::gstCircle);
    const QImage img = render(s);
    QCOMPARE(s.size(), QSize(6, 7));
    QCOMPARE(s.shape(), TManyShape::gstCircle);
    // A 6 x 7 ellipse: touches all four sides, symmetric both ways.
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    // Each pixel must equal its mirror across both axes, x ↔ 5 − x and y ↔ 6 − y, and the painted
    // pixels' bounding box must span the full 6 x 7.
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 6; ++x) {
            const QRgb c = px(img, x, y);
            QCOMPARE(c, px(img, 5 - x, y));
            QCOMPARE(c, px(img, x, 6 - y));
            if (c != kGround) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    // A QRect built from two points includes both, so (0, 0)–(5, 6) equals QRect(0, 0, 6, 7).
    QCOMPARE(QRect(QPoint(minX, minY), QPoint(maxX, maxY)), QRect(0, 0, 6, 7));
    QCOMPARE(px(img, 0, 0), kGround);
    QCOMPARE(px(img, 0, 3), kBlack);
    QCOMPARE(px(img, 2, 3), kWhite);
}

void tst_TManyShape::alignedCircleBecomesEllipse()
{
    QWidget parent;
    parent.resize(50, 30);
    TManyShape s(&parent);
    s.setShape(TManyShape::gstCircle);
    s.setAlign(TManyShape::alClient);
    // alClient stretches the circle to the parent's 50 x 30; the kind changes only when the
    // control paints.
    QCOMPARE(s.shape(), TManyShape::gstCircle);
    QCOMPARE(s.geometry(), QRect(0, 0, 50, 30));
    render(s);
    // The first render turns the circle into an ellipse and keeps the stretched size.
    QCOMPARE(s.shape(), TManyShape::gstEllipse);
    QCOMPARE(s.size(), QSize(50, 30)); // not narrowed: an ellipse now
    s.setAlign(TManyShape::alNone);
    render(s);
    QCOMPARE(s.shape(), TManyShape::gstEllipse);
    parent.resize(80, 40); // no longer aligned: the size stays
    QCOMPARE(s.size(), QSize(50, 30));
}

void tst_TManyShape::highDpiIsCrisp_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<int>("outline");
    QTest::addColumn<int>("surface");
    QTest::addColumn<int>("pattern");
    // 11 kinds, each at outline widths 1 and 2, with either an opaque white surface or a red solid
    // fore brush: 44 rows.
    for (const char *kind :
         {"gstRectangle", "gstSquare", "gstRoundRect", "gstEllipse", "gstCircle", "gstDiamond",
          "gstStar", "gstTriangleLeft", "gstTriangleRight", "gstTriangleUp", "gstTriangleDown"}) {
        for (int outline : {1, 2}) {
            QTest::addRow("%s w%d opaque", kind, outline)
                << QByteArray(kind) << outline << int(TManyShape::stBrushOpaque)
                << int(TManyShape::bsClear);
            QTest::addRow("%s w%d solid", kind, outline)
                << QByteArray(kind) << outline << int(TManyShape::stBrushTransparent)
                << int(TManyShape::bsSolid);
        }
    }
}

void tst_TManyShape::highDpiIsCrisp()
{
    QFETCH(QByteArray, kind);
    QFETCH(int, outline);
    QFETCH(int, surface);
    QFETCH(int, pattern);
    TManyShape s;
    s.resize(33, 25);
    s.setShape(kindNamed(kind.constData()));
    s.setOutlineWidth(outline);
    s.setSurfaceType(TManyShape::TSurfaceType(surface));
    s.setPattern(TManyShape::TBrushStyle(pattern));
    s.setForeColorRef(ColorRef::clRed);
    const QImage one = render(s);
    const QImage two = render(s, 2.0);
    // At ratio 2 the image is twice the control's logical size in each direction.
    QCOMPARE(two.size(), QSize(2 * s.width(), 2 * s.height()));
    const QRgb red = qRgb(255, 0, 0);
    // No antialiasing: only the figure's own colours and the ground.
    int differing = 0;
    for (int y = 0; y < two.height(); ++y) {
        for (int x = 0; x < two.width(); ++x) {
            // Every pixel must be one of the four colours involved; a blended value would mean
            // antialiasing.
            const QRgb c = px(two, x, y);
            QVERIFY2(c == kBlack || c == kWhite || c == red || c == kGround,
                     qPrintable(QStringLiteral("(%1,%2) %3").arg(x).arg(y).arg(c, 0, 16)));
            // Counts the 2x pixels whose colour differs from the 1x pixel they cover, (x / 2, y /
            // 2). Fewer than an eighth of the 2x image may differ, and none for rectangle and
            // square.
            differing += c != px(one, x / 2, y / 2);
        }
    }
    // The same figure at twice the resolution: it may differ only along edges.
    QVERIFY2(differing < two.width() * two.height() / 8, qPrintable(QString::number(differing)));
    // Axis-aligned figures are exactly the 1x pixels doubled.
    if (kind == "gstRectangle" || kind == "gstSquare")
        QCOMPARE(differing, 0);
}

void tst_TManyShape::outlineEnclosesTheSurface_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<int>("outline");
    QTest::addColumn<int>("dpr");
    // 9 kinds × 3 outline widths × 2 pixel ratios make 54 rows, each painted at four sizes down to
    // 6 x 7.
    for (const char *kind :
         {"gstRectangle", "gstRoundRect", "gstEllipse", "gstDiamond", "gstStar", "gstTriangleLeft",
          "gstTriangleRight", "gstTriangleUp", "gstTriangleDown"}) {
        for (int outline : {1, 2, 3}) {
            for (int dpr : {1, 2})
                QTest::addRow("%s w%d %dx", kind, outline, dpr)
                    << QByteArray(kind) << outline << dpr;
        }
    }
}

// Whatever the surface paints lies inside the outline: no pixel of the fore
// colour touches what lay beneath.
void tst_TManyShape::outlineEnclosesTheSurface()
{
    QFETCH(QByteArray, kind);
    QFETCH(int, outline);
    QFETCH(int, dpr);
    const QRgb red = qRgb(255, 0, 0);
    for (const QSize size : {QSize(41, 33), QSize(25, 25), QSize(12, 17), QSize(6, 7)}) {
        TManyShape s;
        s.resize(size);
        s.setShape(kindNamed(kind.constData()));
        s.setOutlineWidth(outline);
        // The default opaque surface, with a red solid fore brush.
        s.setPattern(TManyShape::bsSolid);
        s.setForeColorRef(ColorRef::clRed);
        const QImage img = render(s, dpr);
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                // For each red pixel, none of its four neighbours inside the image may be ground,
                // so the fill is bordered everywhere by outline or surface.
                if (px(img, x, y) != red)
                    continue;
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = QPoint(x, y) + d;
                    QVERIFY2(!img.rect().contains(n) || px(img, n.x(), n.y()) != kGround,
                             qPrintable(QStringLiteral("%1x%2 at (%3,%4)")
                                            .arg(size.width())
                                            .arg(size.height())
                                            .arg(x)
                                            .arg(y)));
                }
            }
        }
    }
}

void tst_TManyShape::goldenPictures_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("outline");
    QTest::addColumn<QString>("expected");
    // Transparent surface, bsClear: the outline alone, every pixel placed by
    // the raster surface (Bresenham lines with their tie rule; Zingl's ellipse).
    QTest::newRow("arrowhead outline") << QByteArray("gstTriangleUp") << QSize(9, 9) << 1
                                       << QStringLiteral("\n    #    "
                                                         "\n   ##    "
                                                         "\n   # #   "
                                                         "\n  #  #   "
                                                         "\n  #   #  "
                                                         "\n #    #  "
                                                         "\n #     # "
                                                         "\n#      # "
                                                         "\n#########");
    // A 6 x 7 circle keeps its size and draws an ellipse touching all four sides, as
    // smallCircleKeepsItsSize also checks.
    QTest::newRow("circle 6x7") << QByteArray("gstCircle") << QSize(6, 7) << 1
                                << QStringLiteral("\n  ##  "
                                                  "\n #  # "
                                                  "\n#    #"
                                                  "\n#    #"
                                                  "\n#    #"
                                                  "\n #  # "
                                                  "\n  ##  ");
    // With a 2-px outline, 9 − 2 + 1 = 8 puts the figure's right and bottom edges at 8. The pen
    // leans up and left, so the last row and column stay empty.
    QTest::newRow("circle 9x9 w2") << QByteArray("gstCircle") << QSize(9, 9) << 2
                                   << QStringLiteral("\n  ####   "
                                                     "\n ######  "
                                                     "\n###  ### "
                                                     "\n##    ## "
                                                     "\n##    ## "
                                                     "\n###  ### "
                                                     "\n ######  "
                                                     "\n  ####   "
                                                     "\n         ");
    // Outline width 1 gives the figure (0, 0, 5, 4), drawn on the first and last row and column.
    QTest::newRow("rectangle 5x4") << QByteArray("gstRectangle") << QSize(5, 4) << 1
                                   << QStringLiteral("\n#####"
                                                     "\n#   #"
                                                     "\n#   #"
                                                     "\n#####");
}

void tst_TManyShape::goldenPictures()
{
    QFETCH(QByteArray, kind);
    QFETCH(QSize, size);
    QFETCH(int, outline);
    QFETCH(QString, expected);
    TManyShape s;
    s.resize(size);
    s.setShape(kindNamed(kind.constData()));
    s.setOutlineWidth(outline);
    s.setSurfaceType(TManyShape::stBrushTransparent);
    // The whole text picture must match, one character per pixel.
    QCOMPARE(picture(render(s)), expected);
}

void tst_TManyShape::hatchGapsStayUntouched()
{
    TManyShape s;
    s.resize(24, 24);
    s.setSurfaceType(TManyShape::stBrushTransparent);
    s.setForeColorRef(ColorRef::clRed);
    // Each hatch is painted on a transparent surface. Interior pixels must be either red hatch
    // lines or the ground, so the gaps are not filled with any background colour, and the gaps
    // must outnumber the lines.
    for (const auto hatch :
         {TManyShape::bsHorizontal, TManyShape::bsVertical, TManyShape::bsFDiagonal,
          TManyShape::bsBDiagonal, TManyShape::bsCross, TManyShape::bsDiagCross}) {
        s.setPattern(hatch);
        const QImage img = render(s);
        int lines = 0, gaps = 0;
        for (int y = 1; y < 23; ++y) {
            for (int x = 1; x < 23; ++x) {
                const QRgb c = px(img, x, y);
                QVERIFY(c == qRgb(255, 0, 0) || c == kGround);
                (c == kGround ? gaps : lines)++;
            }
        }
        QVERIFY2(lines > 0 && gaps > lines, qPrintable(QString::number(hatch)));
    }
}

void tst_TManyShape::insideFramePen()
{
    // psInsideFrame keeps a wide outline inside the rectangle given.
    TManyShape s;
    // Outline width 3 gives a = 3 div 2 = 1 and R = B = 20 − 3 + 1 = 18.
    s.resize(20, 20);
    s.setOutlineWidth(3);
    s.setOutlineStyle(TManyShape::psInsideFrame);
    const QImage img = render(s);
    // Figure rectangle (1, 1, 18, 18): the 3-px pen inside it, 1..3 and 15..17.
    for (int i = 0; i < 20; ++i) {
        // Column 0, row 0, column 18 and row 19 stay ground: the pen does not reach outside the
        // figure rectangle's left and top, nor past its right edge at 18.
        QCOMPARE(px(img, 0, i), kGround);
        QCOMPARE(px(img, i, 0), kGround);
        QCOMPARE(px(img, 18, i), kGround);
        QCOMPARE(px(img, i, 19), kGround);
    }
    QCOMPARE(px(img, 1, 1), kBlack);
    // The three pixels from x = 1 are 1..3, black, with 4 white. On the right, 17 − 3 + 1 = 15
    // gives black at 15..17 and white at 14.
    QCOMPARE(px(img, 3, 10), kBlack);
    QCOMPARE(px(img, 4, 10), kWhite);
    QCOMPARE(px(img, 17, 17), kBlack);
    QCOMPARE(px(img, 15, 10), kBlack);
    QCOMPARE(px(img, 14, 10), kWhite);
}

// Tiny controls, shadows without area, negative radii and widths: drawn as
// computed, without error, and nothing outside the control.
void tst_TManyShape::degenerateGeometryDrawsWithoutError()
{
    // Every combination of 5 sizes, all 13 kinds, 4 outline widths and 6 surface types is painted
    // at ratios 1 and 2. The other properties are derived from the loop indices, so they vary as
    // well.
    const auto kinds = QMetaEnum::fromType<TManyShape::TGPShapeType>();
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    int painted = 0;
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(2, 5), QSize(3, 3), QSize(7, 6)}) {
        for (int k = 0; k < kinds.keyCount(); ++k) {
            for (const int outline : {-2, 0, 1, 5}) {
                for (const int surface : {0, 1, 2, 3, 4, 5}) {
                    TManyShape s;
                    s.resize(size);
                    s.setShape(TManyShape::TGPShapeType(kinds.value(k)));
                    s.setOutlineWidth(outline);
                    s.setSurfaceType(TManyShape::TSurfaceType(surface));
                    // Pattern ordinals 0..5 follow the surface, and the outline style cycles
                    // through 0..6 with the kind.
                    s.setPattern(TManyShape::TBrushStyle(surface % 8));
                    s.setOutlineStyle(TManyShape::TPenStyle(k % 7));
                    // RoundPerc runs −60, −20, 20, 60, 100 and 140 with the surface.
                    s.setRoundPerc(-60 + 40 * surface);
                    s.setImage(picture);
                    s.setBackColorRef(ColorRef::clBtnFace);
                    // Half the width gives depths 0, 0, 1, 1 and 3 for the five sizes.
                    s.setShadowDepth(size.width() / 2);
                    // Orientation ordinals 1..4, so every paint has a shadow orientation other
                    // than soNone.
                    s.setShadowOrient(TManyShape::TShadowOrient(1 + (k + surface) % 4));
                    // ShadowFill ordinal 0 for outline 0, otherwise surface mod 3; −2 & 3 is 2, so
                    // only outline 0 forces ordinal 0.
                    s.setShadowFill(TManyShape::TShadowFill(outline & 3 ? surface % 3 : 0));
                    for (const qreal dpr : {1.0, 2.0}) {
                        QImage target(qRound(16 * dpr), qRound(16 * dpr), QImage::Format_RGB32);
                        target.setDevicePixelRatio(dpr);
                        target.fill(kGround);
                        {
                            // Paints through paintTo, with the painter moved to (4, 4) and clipped
                            // to the control's rectangle.
                            QPainter p(&target);
                            p.translate(4, 4);
                            p.setClipRect(QRect(QPoint(0, 0), s.size()));
                            s.paintTo(p);
                        }
                        // Nothing outside the control's rectangle.
                        const QRect inside(QPoint(4, 4) * dpr, s.size() * dpr);
                        // The inside rectangle is in device pixels, so at ratio 2 a 7 x 6 control
                        // covers (8, 8) to (21, 19).
                        for (int y = 0; y < target.height(); ++y) {
                            for (int x = 0; x < target.width(); ++x) {
                                if (inside.contains(x, y) || px(target, x, y) == kGround)
                                    continue;
                                QFAIL(
                                    qPrintable(QStringLiteral("%1x%2 %3 w%4 st%5 dpr%6 at (%7,%8)")
                                                   .arg(size.width())
                                                   .arg(size.height())
                                                   .arg(kinds.key(k))
                                                   .arg(outline)
                                                   .arg(surface)
                                                   .arg(dpr)
                                                   .arg(x)
                                                   .arg(y)));
                            }
                        }
                        ++painted;
                    }
                }
            }
        }
    }
    // 5 × 13 × 4 × 6 × 2 = 3120 paints, each followed by the outside check.
    QCOMPARE(painted, 5 * 13 * 4 * 6 * 2);
}

// Creates the application object that the widget tests need.
QTEST_MAIN(tst_TManyShape)
#include "tst_TManyShape.moc"
