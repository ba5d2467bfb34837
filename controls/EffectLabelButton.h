#pragma once

#include "controls/PlainButton.h"
#include "controls/TLMDLabel.h"

// An effect caption that is pressed as a button is: the chronometer's time,
// which hides the chronometer. It looks just as a TLMDLabel of the same
// settings does, in a caption's colours rather than a button's, and screen
// readers meet it as the caption it shows (its panel is the control they
// press).
class EffectLabelButton : public PlainButton
{
    Q_OBJECT
    // Its own text, not the button's: screen readers follow the accessible
    // name where one is set, as they do a label's.
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(TLMDLabel::TextEffect textEffect READ textEffect WRITE setTextEffect)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(bool transparent READ isTransparent WRITE setTransparent)

public:
    explicit EffectLabelButton(QWidget *parent = nullptr);

    // As a TLMDLabel's.
    QString text() const { return m_face.text; }
    void setText(const QString &text);
    Qt::Alignment alignment() const { return m_face.alignment; }
    void setAlignment(Qt::Alignment alignment);
    TLMDLabel::TextEffect textEffect() const { return m_face.effect; }
    void setTextEffect(TLMDLabel::TextEffect effect);
    QColor textColor() const { return m_face.colors.text; }
    void setTextColor(const QColor &color);
    bool isTransparent() const { return m_face.transparent; }
    void setTransparent(bool transparent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TLMDLabel::Face m_face;
};
