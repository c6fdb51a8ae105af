// Another program to drag text from: a small window showing the text given
// as its argument; pressing on it starts dragging that text.
//
// It tells on stdout, a line at a time, how its drag goes, so that a test
// moves the pointer on only once the drag has followed it:
//   started          the drag's own loop runs and reports pointer moves
//   moved X Y        the drag has handled the pointer at X,Y on the screen
//   action NAME      the action the target would take changed (IgnoreAction:
//                    it takes nothing)
//   result NAME      the drag ended, with this action done

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMetaEnum>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

#include <cstdio>

namespace {
void say(const QByteArray& line)
{
    // Line by line even into a pipe: the test waits for each one.
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QByteArray actionName(Qt::DropAction action)
{
    return QMetaEnum::fromType<Qt::DropAction>().valueToKey(action);
}

// Installed after the drag's own event filter, so it sees each pointer move
// before the drag eats it; the report is queued so that it comes out only
// once the drag has handled the move.
class MoveReporter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            QMetaObject::invokeMethod(
                this, [at] { say("moved " + QByteArray::number(at.x()) + ' ' + QByteArray::number(at.y())); },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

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
        QObject::connect(drag, &QDrag::actionChanged, drag,
                         [](Qt::DropAction action) { say("action " + actionName(action)); });
        MoveReporter reporter;
        // A zero-delay timer fires only inside the drag's loop, once the drag
        // has installed its own filter.
        QTimer::singleShot(0, &reporter, [&reporter] {
            qApp->installEventFilter(&reporter);
            say("started");
        });
        const Qt::DropAction result = drag->exec(Qt::CopyAction);
        qApp->removeEventFilter(&reporter);
        say("result " + actionName(result));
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
