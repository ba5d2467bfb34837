#pragma once

#include "controls/PlainButton.h"

#include <QColor>

class QPainter;

// A label whose text can stand out from its background: raised, with a drop
// shadow, or embossed in the background's own colour. Plain text only. Bound
// to a handler it is pressed as a button is (the countdown that hides the
// chronometer); unbound, it lets presses through to what it stands on.
class TLMDLabel : public PlainButton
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

    explicit TLMDLabel(QWidget *parent = nullptr);
    explicit TLMDLabel(const QString &text, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    TextEffect textEffect() const { return m_effect; }
    void setTextEffect(TextEffect effect);

    QColor textColor() const { return m_colors.text; }
    void setTextColor(const QColor &color);
    QColor lightColor() const { return m_colors.light; }
    void setLightColor(const QColor &color);
    QColor shadowColor() const { return m_colors.shadow; }
    void setShadowColor(const QColor &color);

    // A transparent label draws only its text; an opaque one fills its box
    // with its background colour first (the parent's colour when none is set).
    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    QColor backgroundColor() const { return m_background; }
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

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QColor shownBackground() const;
    void textChanged();

    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    TextEffect m_effect = NoEffect;
    EffectColors m_colors;
    bool m_transparent = true;
    QColor m_background;
    bool m_autoSize = false;
};
