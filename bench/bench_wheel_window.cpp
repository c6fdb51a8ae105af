// The floor for bench_idle: an empty window of the calculator's size with the
// platform's progress wheel turning where the calculator's logo carries it,
// and none of the calculator around it.

#include "platform/controls.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Brivane"));
    window.setFixedSize(660, 800);
    ProgressWheel wheel(&window);
    wheel.setGeometry(72, 59, 16, 16);
    window.show();
    return app.exec();
}
