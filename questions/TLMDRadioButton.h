#pragma once

#include <QAbstractButton>
#include <QColor>

// One answer option of a question panel. The options of a panel exclude each
// other, an option is checked as soon as the user gives it the focus (not when
// the focus merely comes back with its window), and once a panel
// is answered it can be changed but never cleared. Tab reaches an option only
// while it is checked; the arrow keys walk the panel's options in their tab
// ranks, wrapping at both ends. `Tag` carries the correct mark (1) or 0.
class TLMDRadioButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(int Tag READ tag WRITE setTag)
    Q_PROPERTY(int TabRank READ tabRank WRITE setTabRank)
    Q_PROPERTY(QColor Color READ color WRITE setColor)
    // What a screen reader says, worked out only when one asks.
    Q_PROPERTY(QString spokenName READ spokenName)
    Q_PROPERTY(QString spokenDescription READ spokenDescription)

public:
    explicit TLMDRadioButton(QWidget *parent = nullptr);

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Place among the panel's options for keyboard movement.
    int tabRank() const { return m_tabRank; }
    void setTabRank(int rank) { m_tabRank = rank; }

    // Place in reading order (from 1) among the panel's `count` options. An
    // option with neither caption nor description is named after it.
    void setPlace(int place, int count);
    QString spokenName() const;
    QString spokenDescription() const;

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

    int m_tag = 0;
    int m_tabRank = 0;
    int m_place = 0;
    int m_count = 0;
    QColor m_color = Qt::white;
};
