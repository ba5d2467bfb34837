/*
 * Keeps the caption's settings in one face record that TLMDLabel measures and paints. Each setter
 * returns early on an unchanged value and otherwise repaints. Setters that can change the size
 * also ask the layout again.
 */
#include "controls/EffectLabelButton.h"

#include <QAccessible>
#include <QPainter>

EffectLabelButton::EffectLabelButton(QWidget *parent) : PlainButton(parent)
{
    // A caption's colours: its opaque face is filled with its parent's.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    m_face.colors = TLMDLabel::defaultColors();
}

void EffectLabelButton::setText(const QString &text)
{
    if (text == m_face.text)
        return;
    m_face.text = text;
    // Text changes the measured size, so the layout is told; alignment, colour and transparency
    // only repaint.
    updateGeometry();
    update();
    // With no accessible name set, readers name the control by its text, so they hear that the
    // name changed.
    if (accessibleName().isEmpty()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void EffectLabelButton::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_face.alignment)
        return;
    m_face.alignment = alignment;
    update();
}

void EffectLabelButton::setTextEffect(TLMDLabel::TextEffect effect)
{
    if (effect == m_face.effect)
        return;
    m_face.effect = effect;
    updateGeometry();
    update();
}

void EffectLabelButton::setTextColor(const QColor &color)
{
    if (color == m_face.colors.text)
        return;
    m_face.colors.text = color;
    update();
}

void EffectLabelButton::setTransparent(bool transparent)
{
    if (transparent == m_face.transparent)
        return;
    m_face.transparent = transparent;
    update();
}

QSize EffectLabelButton::sizeHint() const
{
    return TLMDLabel::faceSize(this, m_face);
}

void EffectLabelButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TLMDLabel::drawFace(painter, this, m_face);
}
