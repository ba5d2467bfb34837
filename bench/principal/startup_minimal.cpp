// The yardstick: the least a Qt Widgets program does to show one 624 x 476 window.
#include "FirstFrameProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(624, 476);
    FirstFrameProbe probe(&window);
    window.show();
    return app.exec();
}
