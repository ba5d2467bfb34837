#pragma once

#include "controls/TLMDLabel.h"

// An effect label that keeps itself the size of its text, which stands at
// its top-left corner.
class TLMDLabelFill : public TLMDLabel
{
    Q_OBJECT

public:
    explicit TLMDLabelFill(QWidget *parent = nullptr);
    explicit TLMDLabelFill(const QString &text, QWidget *parent = nullptr);
};
