#pragma once

#include <QColor>
#include <QLabel>

// A label that always shows its text as typed (markup included), either on
// its own background or straight over whatever lies behind it. It is only a
// caption: laid out, fitted and named as a label (buddies, the
// classification table, NarrowFit), and a press on it goes to what it stands
// on. A caption that is pressed is a LabelButton, which looks the same.
class TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool transparent READ isTransparent WRITE setTransparent)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool paragraph READ isParagraph WRITE setParagraph)

public:
    explicit TLabel(QWidget *parent = nullptr);
    explicit TLabel(const QString &text, QWidget *parent = nullptr);

    // Hides QLabel::setText so that an auto-sized label follows its text.
    void setText(const QString &text);

    // An opaque label fills its box with its background colour first.
    bool isTransparent() const { return !autoFillBackground(); }
    void setTransparent(bool transparent);
    QColor textColor() const;
    void setTextColor(const QColor &color);
    // Without one set, the label takes its parent's colour.
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);

    // Keeps the box the size of its text, top-left corner fixed.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    // Prose, such as a notice, rather than a caption: screen readers read it
    // in its place as a paragraph, and do not announce it with its window.
    bool isParagraph() const { return m_paragraph; }
    void setParagraph(bool paragraph) { m_paragraph = paragraph; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitToText();

    bool m_autoSize = false;
    bool m_paragraph = false;
};
