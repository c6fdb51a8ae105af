// Another program to drag text from: a small window showing the text given
// as its argument; pressing on it starts dragging that text.

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>

namespace {
class Source : public QLabel {
public:
    explicit Source(const QString& text) : QLabel(text) {}

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setText(text());
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    }
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Source source(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("100"));
    source.setWindowTitle(QStringLiteral("brivane drag source"));
    source.setAlignment(Qt::AlignCenter);
    source.setGeometry(0, 0, 200, 100);
    source.show();
    return app.exec();
}
