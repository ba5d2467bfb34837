#include "questions/TScrollBox.h"

#include "questions/SmoothScrollBar.h"

TScrollBox::TScrollBox(QWidget *parent) : QScrollArea(parent), m_bar(new SmoothScrollBar(this))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBar(m_bar);
    setWidgetResizable(false);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);
    viewport()->setAutoFillBackground(true);
}
