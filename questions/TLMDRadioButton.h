#pragma once

#include "controls/Accessibility.h"

#include <QAbstractButton>
#include <QColor>

#include <functional>
#include <utility>

// One answer option of a question panel. The options of a panel exclude each
// other, an option is checked as soon as the user gives it the focus from the
// keyboard or a screen reader (not when the focus merely comes back with its
// window), or clicks it with the mouse (on the release, over it), and once a panel
// is answered it can be changed but never cleared. Tab reaches an option only
// while it is checked; the arrow keys walk the panel's options in their tab
// ranks, wrapping at both ends. The answer key is not here: the sitting reads
// it from the bank's records.
class TLMDRadioButton : public QAbstractButton, public AccessibleControl
{
    Q_OBJECT
    Q_PROPERTY(int TabRank READ tabRank WRITE setTabRank)
    Q_PROPERTY(QColor Color READ color WRITE setColor)

public:
    explicit TLMDRadioButton(QWidget *parent = nullptr);

    // Place among the panel's options for keyboard movement.
    int tabRank() const { return m_tabRank; }
    void setTabRank(int rank) { m_tabRank = rank; }

    // Place in reading order (from 1) among the panel's `count` options.
    void setPlace(int place, int count);
    // A caption-less option's figure in words: its name to screen readers.
    QString description() const { return m_description; }
    void setDescription(const QString &words) { m_description = words; }
    // How the caption is heard, when it differs from how it is written ("3, 5,
    // 1, 4" for "3514"); called only when a screen reader asks.
    void setSpokenCaption(std::function<QString(const QString &)> say)
    {
        m_sayCaption = std::move(say);
    }
    // What a screen reader says, worked out only when one asks: the name is
    // the caption, else the description, else "Alternativa <place>"; the
    // description is "Alternativa <place> de <count>".
    QString spokenName() const;
    QString spokenDescription() const;

    // A radio button to screen readers, hidden with its covered question.
    QAccessibleInterface *createAccessibleInterface() override;

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    // The rectangle of the caption text, where the focus frame is drawn.
    QRect captionRect() const;

    QSize sizeHint() const override;

    static constexpr int glyphLeft = 1;
    static constexpr int glyphWidth = 16;
    static constexpr int glyphHeight = 15;
    static constexpr int captionGap = 4;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void nextCheckState() override;
    bool hitButton(const QPoint &pos) const override;

private:
    void onToggled(bool checked);
    QList<TLMDRadioButton *> panelOptions() const;
    void moveFocus(int step);

    int m_tabRank = 0;
    int m_place = 0;
    int m_count = 0;
    QString m_description;
    std::function<QString(const QString &)> m_sayCaption;
    QColor m_color = Qt::white;
};
