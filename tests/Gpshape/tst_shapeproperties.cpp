// The figure control's properties as the forms and the bank set them: their
// defaults and order, the ranges each setter keeps, the star's adjustments,
// the picture the control owns, the two faces of a colour and a form built
// by uic.
#include "Gpshape/TManyShape.h"
#include "controls/ColorRef.h"
#include "support/ShapeImages.h"
#include "ui_ShapeForm.h"

#include <QMetaProperty>
#include <QTest>

using namespace ShapeImages;

class tst_ShapeProperties : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void propertyOrder();
    void rangeBounds_data();
    void rangeBounds();
    void shadowDepthBoundedBySize_data();
    void shadowDepthBoundedBySize();
    void shadowOrientOrdinals();
    void starAdjustments_data();
    void starAdjustments();
    void imageOwnership();
    void colorFaces();
    void designerForm();
};

// A freshly made control with nothing set gives these values. Other tests rely on them, such as
// the 25×25 size, the white back colour and the black outline.
void tst_ShapeProperties::defaults()
{
    TManyShape s;
    QCOMPARE(s.size(), QSize(25, 25));
    QVERIFY(!s.autoFillBackground());
    QCOMPARE(s.align(), TManyShape::alNone);
    // The colour ref keeps red in the low byte (see colorFaces), so 0x00FFFFFF and QColor(255,
    // 255, 255) are the same white.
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

void tst_ShapeProperties::propertyOrder()
{
    // Starting at propertyOffset skips the properties inherited from QWidget and lists only those
    // TManyShape declares, in declaration order.
    const QMetaObject *meta = &TManyShape::staticMetaObject;
    QStringList names;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        names << QString::fromLatin1(meta->property(i).name());
    // The order is fixed by this list rather than by the alphabet: ShadowOrient comes before
    // ShadowFill.
    const QStringList expected = {
        "Align",        "BackColor",       "FillDirection", "ForeColor",     "GradientToColor",
        "Image",        "InVectorPercent", "OutlineColor",  "OutlineStyle",  "OutlineWidth",
        "Pattern",      "PopupMenu",       "RoundPerc",     "ShadowColor",   "ShadowDepth",
        "ShadowOrient", "ShadowFill",      "Shape",         "StartingAngle", "SurfaceType",
        "Vectors"};
    QCOMPARE(names, expected);
    // The enumerations keep their ordinals, published under the class.
    QCOMPARE(QMetaEnum::fromType<TManyShape::TGPShapeType>().keyCount(), 13);
    QCOMPARE(int(TManyShape::gstTriangleDown), 12);
    QCOMPARE(int(TManyShape::stBrush25PercentOpaque), 5);
    QCOMPARE(int(TManyShape::psInsideFrame), 6);
    QCOMPARE(int(TManyShape::bsDiagCross), 7);
    QCOMPARE(int(TManyShape::alClient), 5);
}

void tst_ShapeProperties::rangeBounds_data()
{
    // Each row holds a property by its published name, the value it holds at first, a value to
    // write, and whether the setter keeps that value.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    // The rows give inclusive ranges: Vectors 3..100, StartingAngle 0..359, InVectorPercent
    // 0..100. RoundPerc and OutlineWidth take even negative values.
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

void tst_ShapeProperties::rangeBounds()
{
    QFETCH(QByteArray, property);
    QFETCH(int, start);
    QFETCH(int, value);
    QFETCH(bool, accepted);
    TManyShape s;
    // Reading the start value first also shows the name is a real property: an unknown name reads
    // an invalid QVariant, which converts to 0.
    QCOMPARE(s.property(property).toInt(), start);
    // The value is written through setProperty, by name; a rejected value leaves the start value
    // in place.
    s.setProperty(property, value);
    QCOMPARE(s.property(property).toInt(), accepted ? value : start);
}

void tst_ShapeProperties::shadowDepthBoundedBySize_data()
{
    // Each row holds a control size, a depth to set, and whether the depth is kept. A refused
    // depth leaves the default of 5.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("9x9 depth 4") << QSize(9, 9) << 4 << true;
    QTest::newRow("9x9 depth 6") << QSize(9, 9) << 6 << false;
    // A refused 5 and an accepted 5 both read 5, so this row passes either way.
    QTest::newRow("9x9 depth 5 (default kept)") << QSize(9, 9) << 5 << true;
    QTest::newRow("40x9 depth 4") << QSize(40, 9) << 4 << true;
    // With 40×8 the height, not the width, refuses 7; 8×40 is the same case with the sides
    // swapped.
    QTest::newRow("40x8 depth 7 (height bounds)") << QSize(40, 8) << 7 << false;
    QTest::newRow("8x40 depth 7 (width bounds)") << QSize(8, 40) << 7 << false;
    QTest::newRow("no lower bound") << QSize(9, 9) << -20 << true;
}

void tst_ShapeProperties::shadowDepthBoundedBySize()
{
    QFETCH(QSize, size);
    QFETCH(int, depth);
    QFETCH(bool, accepted);
    TManyShape s;
    s.resize(size);
    s.setShadowDepth(depth);
    QCOMPARE(s.shadowDepth(), accepted ? depth : 5);
}

void tst_ShapeProperties::shadowOrientOrdinals()
{
    TManyShape s;
    s.setShadowOrient(TManyShape::soLowerLeft);
    QCOMPARE(s.shadowOrient(), TManyShape::soLowerLeft);
    // Ordinals 5 and −1 lie outside TShadowOrient and leave the previous soLowerLeft. Shape
    // ordinal 13, one past gstTriangleDown, leaves the default rectangle.
    s.setShadowOrient(TManyShape::TShadowOrient(5));
    QCOMPARE(s.shadowOrient(), TManyShape::soLowerLeft);
    s.setShadowOrient(TManyShape::TShadowOrient(-1));
    QCOMPARE(s.shadowOrient(), TManyShape::soLowerLeft);
    s.setShape(TManyShape::TGPShapeType(13));
    QCOMPARE(s.shape(), TManyShape::gstRectangle);
}

void tst_ShapeProperties::starAdjustments_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("vectors");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("expectedPercent");
    QTest::addColumn<int>("expectedVectors");
    QTest::addColumn<int>("expectedAngle");
    // These rows trace what setShape changes after the setters have run. The star turns percent 0
    // into 50, vectors 6 and 9 into 10, and every angle here into 90. Percents 1, 30 and 100 and
    // vectors 10 and 12 stay. The polygon and the circle keep all three values.
    QTest::newRow("star 0/6/0") << QByteArray("gstStar") << 0 << 6 << 0 << 50 << 10 << 90;
    QTest::newRow("star 30/12/90") << QByteArray("gstStar") << 30 << 12 << 90 << 30 << 12 << 90;
    QTest::newRow("star 100/9/359") << QByteArray("gstStar") << 100 << 9 << 359 << 100 << 10 << 90;
    QTest::newRow("star 1/10/45") << QByteArray("gstStar") << 1 << 10 << 45 << 1 << 10 << 90;
    QTest::newRow("polygon 0/6/0") << QByteArray("gstPolyGon") << 0 << 6 << 0 << 0 << 6 << 0;
    QTest::newRow("circle 0/3/0") << QByteArray("gstCircle") << 0 << 3 << 0 << 0 << 3 << 0;
}

void tst_ShapeProperties::starAdjustments()
{
    QFETCH(QByteArray, kind);
    QFETCH(int, percent);
    QFETCH(int, vectors);
    QFETCH(int, angle);
    TManyShape s;
    // The setters run before setShape, so the values checked are what the shape change leaves.
    s.setInVectorPercent(percent);
    s.setVectors(vectors);
    s.setStartingAngle(angle);
    s.setShape(kindNamed(kind.constData()));
    // QTEST compares against the named column of the current row.
    QTEST(s.inVectorPercent(), "expectedPercent");
    QTEST(s.vectors(), "expectedVectors");
    QTEST(s.startingAngle(), "expectedAngle");
}

void tst_ShapeProperties::imageOwnership()
{
    TManyShape s;
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    s.setImage(picture);
    picture.fill(Qt::red); // the caller keeps its own object
    QCOMPARE(s.image().size(), QSize(3, 2));
    // The held pixel is still blue; alpha is forced opaque before the comparison.
    QCOMPARE(s.image().pixel(0, 0) | 0xFF000000u, qRgb(0, 0, 255));
    // A QPixmap is accepted too, and held as an image of the same size.
    s.setImage(QPixmap(4, 4));
    QCOMPARE(s.image().size(), QSize(4, 4));
    s.setImage(QImage()); // none: emptied
    QVERIFY(s.image().isNull());
    QCOMPARE(s.image().width(), 0);
    s.setImage(picture);
    s.clearImage();
    QVERIFY(s.image().isNull());
    // editImage hands the held image to the callback by reference, and what the callback assigns
    // stays in the control.
    s.editImage([](QImage &image) { image = QImage(1, 1, QImage::Format_RGB32); });
    QCOMPARE(s.image().size(), QSize(1, 1));
}

void tst_ShapeProperties::colorFaces()
{
    TManyShape s;
    // Worked: QColor(0x12, 0x34, 0x56) gives ref 0x00563412, with red in the low byte and blue in
    // the third.
    s.setBackColor(QColor(0x12, 0x34, 0x56));
    QCOMPARE(s.backColorRef(), 0x00563412u);
    s.setForeColorRef(ColorRef::clBtnFace); // a system colour stays a code
    QCOMPARE(s.foreColorRef(), ColorRef::clBtnFace);
    QCOMPARE(s.foreColor(), ColorRef::toColor(ColorRef::clBtnFace));
    // The OutlineColor property reads as a QColor; the default ref 0 is black.
    QCOMPARE(s.property("OutlineColor").value<QColor>(), QColor(0, 0, 0));
}

void tst_ShapeProperties::designerForm()
{
    QWidget form;
    Ui::ShapeForm ui;
    // setupUi builds the form that uic generated; arrowhead is the TManyShape the form names.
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

QTEST_MAIN(tst_ShapeProperties)
#include "tst_shapeproperties.moc"
