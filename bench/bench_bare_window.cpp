// The floor for bench_startup: what starting Qt Widgets and mapping one empty
// window of the calculator's size costs, with none of the calculator in it.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Brivane"));
    window.setFixedSize(660, 800);
    window.show();
    return app.exec();
}
