#pragma once

#include "questions/BankRecords.h"

// Bank records made in tests, as the bank's reader gives them.
namespace Records {

// A one-line text of the panel.
inline BankText text(BankText::Style style, int left, int top, const QString &words)
{
    BankText t;
    t.style = style;
    t.left = left;
    t.top = top;
    t.width = 380;
    t.height = 13;
    t.text = words;
    return t;
}

} // namespace Records
