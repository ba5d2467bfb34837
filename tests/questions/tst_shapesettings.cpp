// Figure settings as the bank stores them: read by name into the painter's
// settings, refused by name and value when the control would not draw them
// as meant, and given to the control in its property order.
#include "Gpshape/TManyShape.h"
#include "controls/ColorRef.h"
#include "questions/ShapeSettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Each slot gives ShapeSettings::read a JSON object and a control size, then checks either the
// fault text it returns or the control's properties after TManyShape::apply. An empty fault string
// means the whole object was taken.
class tst_ShapeSettings : public QObject
{
    Q_OBJECT

private slots:
    void storedOrder_data();
    void storedOrder();
    void storedValueForms();
    void storedFaults_data();
    void storedFaults();
    void storedIsWhatReadTakes();
};

// Rows give the control size, the stored object and the four properties expected after apply. The
// first three rows show the order. A stored InVectorPercent of 0 comes out as 50 once the star
// kind is applied after it. StartingAngle 45 and Vectors 6, applied after Shape, keep their stored
// values. With the polygon kind the 0 stays.
void tst_ShapeSettings::storedOrder_data()
{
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
    // A 9 by 9 size allows depths 0..4, the range the fault rows report when read at the same
    // size, so 4 is the largest depth accepted here.
    QTest::newRow("ShadowDepth at the bound of the stored size")
        << QSize(9, 9) << QByteArray(R"({"ShadowDepth": 4})") << 50 << 10 << 90 << 4;
    // The default depth stays, the setter never looking at the size.
    QTest::newRow("default ShadowDepth beyond a small size")
        << QSize(7, 7) << QByteArray(R"({"ShadowDepth": 5})") << 50 << 10 << 90 << 5;
}

// read must report no fault on the raw object before the control gets a geometry and the settings.
// The expected values are what apply leaves after all its setters have run in order.
void tst_ShapeSettings::storedOrder()
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, json);
    FigurePainter::Settings settings;
    const QString fault =
        ShapeSettings::read(QJsonDocument::fromJson(json).object(), size, settings);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    TManyShape s;
    s.setGeometry(QRect(QPoint(3, 4), size)); // the caller's part
    s.apply(settings);
    QTEST(s.inVectorPercent(), "percent");
    QTEST(s.vectors(), "vectors");
    QTEST(s.startingAngle(), "angle");
    QTEST(s.shadowDepth(), "depth");
}

// Each value form read takes is shown once: colours by name or as a 0x00BBGGRR number,
// enumerations by their unscoped names, and plain integers for widths, percents and counts.
void tst_ShapeSettings::storedValueForms()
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
    s.apply(settings);
    QCOMPARE(s.backColorRef(), 0u);
    QCOMPARE(s.foreColorRef(), 0x00FFFFFFu);
    // 255 is 0x000000FF, the red byte in the low position of 0x00BBGGRR.
    QCOMPARE(s.outlineColorRef(), 0x000000FFu);
    // A system colour given by name stays the ColorRef constant rather than becoming an RGB
    // number.
    QCOMPARE(s.shadowColorRef(), ColorRef::clBtnFace);
    // 16711680 is 0x00FF0000, the blue byte of 0x00BBGGRR.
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
    // An empty object is accepted and leaves the default-constructed settings as they were.
    QVERIFY(ShapeSettings::read(QJsonObject(), QSize(25, 25), bare).isEmpty());
    QCOMPARE(bare.shape, TManyShape::gstRectangle);
    QCOMPARE(bare.surfaceType, TManyShape::stBrushOpaque);
    QCOMPARE(bare.backColor, ColorRef::clWhite);
}

// What the control would ignore, or draw otherwise than the value says, is
// refused by name and value, and nothing of it is read.
void tst_ShapeSettings::storedFaults_data()
{
    // Each row pairs a stored object with the exact fault text read must return, naming the
    // setting and quoting a string value but giving a number bare.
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
    // read gets a 9 by 9 size in storedFaults, so depth is bounded to 0..4 and 6 is refused.
    row("shadow deeper than half the size", R"({"ShadowDepth": 6})",
        "ShadowDepth: valor 6 fora de 0..4");
    row("no outline", R"({"OutlineWidth": 0})", "OutlineWidth: valor 0 fora de 1..4");
    row("corners beyond the figure", R"({"RoundPerc": 150})",
        "RoundPerc: valor 150 fora de 0..100");
    row("unknown colour name", R"({"BackColor": "clPurple"})",
        R"(BackColor: cor desconhecida "clPurple")");
    row("colour name in another case", R"({"ForeColor": "clblack"})",
        R"(ForeColor: cor desconhecida "clblack")");
    // 16777216 is 0x01000000, one above the largest 0x00BBGGRR value 0x00FFFFFF.
    row("colour beyond 0x00BBGGRR", R"({"ForeColor": 16777216})",
        "ForeColor: valor 16777216 fora de 0..16777215");
    // A negative system-colour code is refused as a number, although the same colour by the name
    // clBtnFace is accepted.
    row("system colour by code", R"({"ShadowColor": -16777201})",
        "ShadowColor: valor -16777201 fora de 0..16777215");
    row("picture that is not there", R"({"Image": "no/such/picture.png"})",
        R"(Image: imagem ilegível "no/such/picture.png")");
}

// The preset 7 and the default kind act as sentinels: a read that assigned anything before
// refusing would change one of them.
void tst_ShapeSettings::storedFaults()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, fault);
    FigurePainter::Settings settings;
    settings.vectors = 7;
    QCOMPARE(ShapeSettings::read(QJsonDocument::fromJson(json).object(), QSize(9, 9), settings),
             fault);
    QCOMPARE(settings.vectors, 7);
    QCOMPARE(settings.shape, TManyShape::gstRectangle);
}

// What the bank would store of a figure's settings reads back as they were,
// named as the bank names them (a colour without a name as its number).
void tst_ShapeSettings::storedIsWhatReadTakes()
{
    // Each of the 18 settings appears once. GradientToColor 1193046 is 0x00123456, a colour with
    // no name, so it is expected back as that number.
    const QJsonObject json = QJsonDocument::fromJson(R"({
        "BackColor": "clBlack", "FillDirection": "gdLeft", "ForeColor": "clWhite",
        "GradientToColor": 1193046, "InVectorPercent": 30, "OutlineColor": "clRed",
        "OutlineStyle": "psDot", "OutlineWidth": 2, "Pattern": "bsSolid", "RoundPerc": 50,
        "ShadowColor": "clBtnFace", "ShadowDepth": 3, "ShadowOrient": "soUpperLeft",
        "ShadowFill": "sf25Percent", "Shape": "gstTriangleUp", "StartingAngle": 45,
        "SurfaceType": "stBrushTransparent", "Vectors": 12})")
                                 .object();
    FigurePainter::Settings settings;
    QCOMPARE(ShapeSettings::read(json, QSize(25, 25), settings), QString());
    // QJsonObject equality ignores key order, so this checks each setting's name and value form,
    // not the order stored writes them in.
    QCOMPARE(ShapeSettings::stored(settings), json);
    // The defaults, by the same names.
    const QJsonObject defaults = ShapeSettings::stored(FigurePainter::Settings());
    QCOMPARE(defaults.value(QLatin1String("Shape")).toString(), QStringLiteral("gstRectangle"));
    QCOMPARE(defaults.value(QLatin1String("BackColor")).toString(), QStringLiteral("clWhite"));
    // Equal sizes show that stored writes every setting even at its default value: 18 keys, as in
    // the full object.
    QCOMPARE(defaults.size(), json.size());
}

QTEST_MAIN(tst_ShapeSettings)
#include "tst_shapesettings.moc"
