#pragma once

#include <QObject>

class QWidget;

// Lets a filter watch one widget and every widget inside it, those added
// later included (the questions of a scroll area, the results window of the
// test window), rather than every object of the program.
class SubtreeFilter : public QObject
{
    Q_OBJECT

public:
    // `filter` watches `root` and its descendants for as long as it lives.
    static void install(QWidget *root, QObject *filter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit SubtreeFilter(QObject *filter);
    void watch(QWidget *widget);

    QObject *m_filter;
};
