// Every text the windows show is drawn whole inside its control's box and
// keeps 2 px clear of every other text on the same pixel rows, in every state
// the program can reach: every whole tempo with each note family and
// pre-delay mode, every choice of both panels, and the about box.
//
// The drawn text is found by drawing it as the control draws it (its own
// font, alignment and contents rectangle), without the clipping of its box,
// and taking the pixels that received ink.

#include "program_test.h"
#include "fake_services.h"
#include "main_window/principal.h"
#include "windows/about.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QtTest>

#include <functional>
#include <map>

namespace {
const QStringList kSelectors = {"BTNNORMAL", "BTNDOTTED", "BTNTRIPLET"};
const QStringList kFamilyNames = {"normal", "dotted", "triplet"};
const QStringList kModes = {"CheckVeryFast", "CheckVeryFast2", "CheckVeryFast3", "Check_Half", "Check_Slow",
                            "Check_VerySlow"};
const QStringList kNotes = {"A", "AS", "B", "C", "CS", "D", "DS", "E", "F", "FS", "G", "GS"};
constexpr int kClearance = 2;

// The plain build walks every tempo; the sanitizer build, several times
// slower, every fifth.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kTempoStride = 5;
#else
constexpr int kTempoStride = 1;
#endif

struct Drawn {
    QString name;
    QString text;
    QRect box;        // window coordinates
    QRect ink;        // window coordinates; empty when nothing is drawn
    const QWidget* tab = nullptr;  // the tab page it lives on, or none
};

// The pixels that drawing `text` at `area` with `font` and `align` inks,
// relative to the area's top left corner.
QRect inkOf(const QFont& font, Qt::Alignment align, QSize area, const QString& text)
{
    const int padX = 80, padY = 20;
    QImage image(area.width() + 2 * padX, area.height() + 2 * padY, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        // As the control draws it, but without cutting what leaves the box.
        p.drawText(QRect(QPoint(padX, padY), area), int(align) | Qt::TextDontClip, text);
    }
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(-padX, -padY);
}

class Inspector {
public:
    explicit Inspector(QWidget& window, const QList<QWidget*>& tabPages = {})
        : window_(window), tabPages_(tabPages.begin(), tabPages.end())
    {
    }

    // Checks the window as it stands; `state` names it in the report.
    void check(const QString& state)
    {
        const std::vector<Drawn> shown = drawnTexts();
        for (const Drawn& d : shown) {
            if (!d.ink.isEmpty() && !d.box.contains(d.ink))
                fail(d.name + QStringLiteral(" cut"), state,
                     QStringLiteral("\"%1\" ink %2 outside box %3").arg(d.text, span(d.ink), span(d.box)));
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const Drawn& a = shown[i];
                const Drawn& b = shown[j];
                if (a.ink.isEmpty() || b.ink.isEmpty() || (a.tab && b.tab && a.tab != b.tab))
                    continue;
                if (a.ink.top() > b.ink.bottom() || b.ink.top() > a.ink.bottom())
                    continue;  // no pixel row in common
                const int gap = std::max(b.ink.left() - a.ink.right(), a.ink.left() - b.ink.right()) - 1;
                if (gap < kClearance)
                    fail(a.name + QStringLiteral(" / ") + b.name, state,
                         QStringLiteral("\"%1\" %2 and \"%3\" %4: %5 px apart")
                             .arg(a.text, span(a.ink), b.text, span(b.ink))
                             .arg(gap));
            }
        }
        ++states_;
    }

    int states() const { return states_; }

    // One line per fault: how many states show it and the first of them.
    QString report() const
    {
        QStringList lines;
        for (const auto& [what, fault] : faults_)
            lines << QStringLiteral("%1: %2 states, first %3: %4").arg(what).arg(fault.count).arg(fault.state,
                                                                                                  fault.detail);
        return lines.join(QLatin1Char('\n'));
    }
    bool clean() const { return faults_.empty(); }

private:
    struct Fault {
        int count = 0;
        QString state;
        QString detail;
    };

    static QString span(const QRect& r)
    {
        return QStringLiteral("x %1..%2 y %3..%4").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom());
    }

    void fail(const QString& what, const QString& state, const QString& detail)
    {
        Fault& f = faults_[what];
        if (f.count++ == 0) {
            f.state = state;
            f.detail = detail;
        }
    }

    // Shown unless it or a container is hidden; a tab page counts as shown,
    // since the user can bring any tab forward.
    bool shown(const QWidget& w, const QWidget** tab) const
    {
        *tab = nullptr;
        for (const QWidget* p = &w; p && p != &window_; p = p->parentWidget()) {
            if (tabPages_.contains(p))
                *tab = p;
            else if (p->isHidden())
                return false;
        }
        return true;
    }

    void collect(const ControlHost& host, std::vector<Drawn>& out)
    {
        for (Control* c : host.controlsInOrder()) {
            if (auto* panel = dynamic_cast<EmbeddedPanel*>(c))
                collect(*panel, out);
            QString text;
            Qt::Alignment align;
            QRect area;
            const QWidget& w = c->widget();
            if (auto* label = dynamic_cast<Label*>(c)) {
                text = label->text();
                align = label->alignment();
                area = label->contentsRect();
            } else if (auto* button = dynamic_cast<PushButton*>(c)) {
                // The style centres a caption on its button and a field's text
                // a few pixels inside its frame: near enough to see a clash.
                text = button->text();
                align = Qt::AlignCenter;
                area = button->rect();
            } else if (auto* field = dynamic_cast<TextField*>(c)) {
                text = field->text().isEmpty() ? field->placeholderText() : field->text();
                align = field->alignment();
                area = field->contentsRect();
            } else {
                continue;
            }
            Drawn d;
            if (text.isEmpty() || !shown(w, &d.tab))
                continue;
            const QPoint origin = w.mapTo(&window_, QPoint(0, 0));
            d.box = QRect(origin, w.size());
            if (!d.box.intersects(window_.rect()))
                continue;  // outside the window: nobody sees it
            d.name = c->name();
            d.text = text;
            d.ink = measured(w, text, align, area).translated(origin + area.topLeft());
            out.push_back(d);
        }
    }

    std::vector<Drawn> drawnTexts()
    {
        std::vector<Drawn> out;
        collect(dynamic_cast<ControlHost&>(window_), out);
        return out;
    }

    // Most controls keep their text from one state to the next.
    QRect measured(const QWidget& w, const QString& text, Qt::Alignment align, const QRect& area)
    {
        const QString key = QStringLiteral("%1|%2|%3x%4|%5")
                                .arg(w.font().key())
                                .arg(int(align))
                                .arg(area.width())
                                .arg(area.height())
                                .arg(text);
        auto it = cache_.constFind(key);
        if (it != cache_.constEnd())
            return *it;
        const QRect ink = inkOf(w.font(), align, area.size(), text);
        cache_.insert(key, ink);
        return ink;
    }

    QWidget& window_;
    QSet<const QWidget*> tabPages_;
    QHash<QString, QRect> cache_;
    std::map<QString, Fault> faults_;
    int states_ = 0;
};
} // namespace

// Which states of which window a row of the table walks through.
using Walk = std::function<void(Inspector&)>;
Q_DECLARE_METATYPE(Walk)

class TestTextFit : public QObject {
    Q_OBJECT
    FakeServices desktop;
    Principal* w = nullptr;

    static void click(QWidget& c) { QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(c.width() / 2, c.height() / 2)); }

    // Every tempo; the sanitizer build takes a sample that keeps the
    // tempos with the longest texts (31 and 57 bpm).
    static std::vector<int> tempos()
    {
        std::vector<int> out;
        for (int t = 30; t <= 300; ++t)
            if ((t - 30) % kTempoStride == 0 || t == 31 || t == 57 || t == 300)
                out.push_back(t);
        return out;
    }

    // Calculate at every tempo, then each family with each pre-delay mode.
    void walkTempos(Inspector& inspect)
    {
        w->COMPTAB().setCurrentPage(2);  // the mode checks take clicks only while shown
        for (int tempo : tempos()) {
            w->YourTEMPO().setText(QString::number(tempo));
            w->Calcular().click();
            inspect.check(QStringLiteral("%1 bpm, Calculate").arg(tempo));
            for (int f = 0; f < kSelectors.size(); ++f) {
                QTest::mouseClick(&w->control<Canvas>(kSelectors[f]), Qt::LeftButton, {}, QPoint(60, 15));
                for (const QString& mode : kModes) {
                    click(w->control<Canvas>(mode));
                    inspect.check(QStringLiteral("%1 bpm, %2, %3").arg(tempo).arg(kFamilyNames[f], mode));
                }
            }
        }
    }

    // Every note in every octave, in both numberings.
    void walkPanel(Inspector& inspect, ControlHost& panel, int tab, int octaves, const QString& suffix)
    {
        w->COMPTAB().setCurrentPage(tab);
        for (int system = 1; system <= 2; ++system) {
            click(panel.control<Canvas>(QStringLiteral("Radio_Sistema_%1%2").arg(system).arg(suffix)));
            for (int octave = 0; octave < octaves; ++octave) {
                click(panel.control<Canvas>(QStringLiteral("Check_Octave_%1%2").arg(octave).arg(suffix)));
                for (const QString& note : kNotes) {
                    click(panel.control<Canvas>(QStringLiteral("Check_NOTA_%1%2").arg(note, suffix)));
                    inspect.check(QStringLiteral("note %1, octave %2, system %3").arg(note).arg(octave).arg(system));
                }
            }
        }
    }

private slots:
    void initTestCase()
    {
        w = &Instance<Principal>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void everyShownTextIsWholeAndClear_data()
    {
        QTest::addColumn<bool>("aboutBox");  // else the main window
        QTest::addColumn<Walk>("walk");
        QTest::addColumn<int>("states");
        const Walk asItIs = [](Inspector& inspect) { inspect.check(QStringLiteral("as opened")); };
        QTest::newRow("main window at launch") << false << asItIs << 1;
        QTest::newRow("every tempo with each family and pre-delay mode")
            << false << Walk([this](Inspector& i) { walkTempos(i); }) << int(tempos().size()) * (1 + 3 * 6);
        QTest::newRow("frequency panel, every note, octave and numbering")
            << false << Walk([this](Inspector& i) { walkPanel(i, w->Frequencies1(), 3, 9, QString()); })
            << 12 * 9 * 2;
        QTest::newRow("harmonics panel, every note, octave and numbering")
            << false << Walk([this](Inspector& i) { walkPanel(i, w->Harmonics1(), 4, 6, QStringLiteral("_Armo")); })
            << 12 * 6 * 2;
        QTest::newRow("about box") << true << asItIs << 1;
    }
    void everyShownTextIsWholeAndClear()
    {
        QFETCH(bool, aboutBox);
        QFETCH(Walk, walk);
        QFETCH(int, states);
        Window& window = aboutBox ? static_cast<Window&>(Instance<About>()) : *w;
        QList<QWidget*> tabs;
        if (!aboutBox)
            for (int t = 1; t <= w->COMPTAB().tabCount(); ++t)
                tabs << &w->COMPTAB().pageWidget(t);
        Inspector inspect(window, tabs);
        walk(inspect);
        if (aboutBox)
            Instance<About>().closeWindow();
        QCOMPARE(inspect.states(), states);
        QVERIFY2(inspect.clean(), qPrintable(inspect.report()));
    }
};

BRIVANE_TEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
