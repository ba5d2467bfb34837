#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

// A label whose text can stand out from its background: raised, with a drop
// shadow, or embossed in the background's own colour. Plain text only. It is
// only a caption: a press on it goes to what it stands on. A caption of this
// kind that is pressed (the chronometer's time) is an EffectLabelButton,
// which looks the same.
class TLMDLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(TextEffect textEffect READ textEffect WRITE setTextEffect)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor lightColor READ lightColor WRITE setLightColor)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(bool transparent READ isTransparent WRITE setTransparent)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)

public:
    enum TextEffect {
        NoEffect,
        // Light text at its place, the text colour one pixel right and down.
        Raised,
        // A shadow one pixel right and down, the text colour at its place.
        Shadow,
        // Shadow two pixels off, light at its place, background colour one
        // pixel off: only the light and dark edges of the letters remain.
        ParentColorRaised,
    };
    Q_ENUM(TextEffect)

    struct EffectColors
    {
        QColor text;
        QColor light;
        QColor shadow;
        QColor background;
    };

    // What the text is drawn from, a label's and a pressed one's alike.
    struct Face
    {
        QString text;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
        TextEffect effect = NoEffect;
        EffectColors colors;
        // A transparent face draws only its text; an opaque one fills its
        // box with the background colour first (the parent's when none is set).
        bool transparent = true;
        QColor background;
    };
    // The colours a face starts with: black text, the classic edges.
    static EffectColors defaultColors();

    explicit TLMDLabel(QWidget *parent = nullptr);
    explicit TLMDLabel(const QString &text, QWidget *parent = nullptr);

    QString text() const { return m_face.text; }
    void setText(const QString &text);
    Qt::Alignment alignment() const { return m_face.alignment; }
    void setAlignment(Qt::Alignment alignment);
    TextEffect textEffect() const { return m_face.effect; }
    void setTextEffect(TextEffect effect);

    QColor textColor() const { return m_face.colors.text; }
    void setTextColor(const QColor &color);
    QColor lightColor() const { return m_face.colors.light; }
    void setLightColor(const QColor &color);
    QColor shadowColor() const { return m_face.colors.shadow; }
    void setShadowColor(const QColor &color);

    // A transparent label draws only its text; an opaque one fills its box
    // with its background colour first (the parent's colour when none is set).
    bool isTransparent() const { return m_face.transparent; }
    void setTransparent(bool transparent);
    QColor backgroundColor() const { return m_face.background; }
    void setBackgroundColor(const QColor &color);

    // Keeps the box the size of its text, top-left corner fixed.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    QSize sizeHint() const override;

    // How far right and down an effect reaches beyond the plain text.
    static int effectOffset(TextEffect effect);
    // Draws text aligned in box (the effect's reach included) with effect.
    static void drawEffectText(QPainter &painter, const QRect &box, Qt::Alignment alignment,
                               const QString &text, TextEffect effect, const EffectColors &colors);
    // Draws `face` over the whole of `widget`, in the widget's font.
    static void drawFace(QPainter &painter, const QWidget *widget, const Face &face);
    // The size `face` needs in `widget`'s font, the effect's reach included.
    static QSize faceSize(const QWidget *widget, const Face &face);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void textChanged();

    Face m_face;
    bool m_autoSize = false;
};
