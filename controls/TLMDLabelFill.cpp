/*
 * Sets top-left alignment and turns on auto-size, so the box follows its text.
 */
#include "controls/TLMDLabelFill.h"

TLMDLabelFill::TLMDLabelFill(QWidget *parent) : TLMDLabelFill(QString(), parent) {}

TLMDLabelFill::TLMDLabelFill(const QString &text, QWidget *parent) : TLMDLabel(text, parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoSize(true);
}
