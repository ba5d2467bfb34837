#pragma once

#include <QAccessibleWidget>

class TRUrllabel;

// What a screen reader finds of a link label: a link named by its caption,
// described by its hint, that a press opens. Qt's own interface for buttons
// knows no links.
class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(TRUrllabel *link);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    TRUrllabel *link() const;
};
