#pragma once

#include "app/Desktop.h"

#include <QMessageBox>

// The program's standard box: Portuguese buttons, centred on the screen, and
// able to tell a press of "&Não" (or Esc) from a close through the title bar,
// which QMessageBox alone reports as its escape button.
class MessageBox : public QMessageBox
{
    Q_OBJECT

public:
    MessageBox(Desktop::Box box, const QString &title, const QString &text);

    static Desktop::Answer run(Desktop::Box box, const QString &title, const QString &text);

    Desktop::Answer answer() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Desktop::Box m_box;
    bool m_closedByTitleBar = false;
};
