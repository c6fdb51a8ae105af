/*
 * Implements two paged containers that stack one child page per tab or page, each covering the
 * whole panel, and show only the selected page. TabPanel lets a bar of fixed-size tabs choose the
 * page through its currentChanged signal. PagePanel changes page only through setSelectedPage.
 * Both resize every page to the panel whenever the panel is resized.
 */
#include "platform/paged_panels.h"

#include <QTabBar>

namespace {
class FixedTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    // Every tab reports the same size whatever its caption, and its minimum equals that size so
    // the bar never shrinks a tab; tabCentre depends on this.
    QSize tabSizeHint(int) const override { return {TabPanel::kTabWidth, TabPanel::kTabHeight}; }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

QWidget* newPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    // Pages paint no background of their own, so whatever lies behind the panel shows through.
    page->setAttribute(Qt::WA_NoSystemBackground);
    return page;
}
} // namespace

TabPanel::TabPanel(QWidget* parent) : ControlWidget<QWidget>(parent), bar_(new FixedTabBar(this))
{
    bar_->setExpanding(false);
    bar_->setDrawBase(true);
    bar_->setUsesScrollButtons(false);
    QObject::connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
        for (int i = 0; i < int(pages_.size()); ++i)
            pages_[i]->setVisible(i == index);
    });
}

void TabPanel::setTabs(const QStringList& captions)
{
    for (const QString& caption : captions) {
        bar_->addTab(caption);
        auto* page = newPage(this);
        page->setGeometry(rect());
        // A page starts visible only if its index matches the bar's current tab; after the first
        // addTab the current index is 0, so the first page shows.
        page->setVisible(int(pages_.size()) == bar_->currentIndex());
        pages_.push_back(page);
    }
    bar_->setGeometry(kTabStripLeft, 0, kTabWidth * int(captions.size()), kTabHeight);
    bar_->raise();
}

int TabPanel::tabCount() const { return bar_->count(); }

// Tab 1 is pages_[0]; at() throws for a number outside 1..tabCount().
QWidget& TabPanel::pageWidget(int page) { return *pages_.at(size_t(page - 1)); }

int TabPanel::currentPage() const { return bar_->currentIndex() + 1; }

void TabPanel::setCurrentPage(int page) { bar_->setCurrentIndex(page - 1); }

QPoint TabPanel::tabCentre(int page)
{
    // Example: page 2 gives (10 + 100 + 50, 22 / 2) = (160, 11).
    return {kTabStripLeft + kTabWidth * (page - 1) + kTabWidth / 2, kTabHeight / 2};
}

void TabPanel::resizeEvent(QResizeEvent*)
{
    for (QWidget* page : pages_)
        page->setGeometry(rect());
    bar_->raise();
}

PagePanel::PagePanel(QWidget* parent) : ControlWidget<QWidget>(parent) {}

void PagePanel::setPageCount(int count)
{
    while (int(pages_.size()) < count) {
        auto* page = newPage(this);
        page->setGeometry(rect());
        page->setVisible(int(pages_.size()) == selected_);
        pages_.push_back(page);
    }
}

QWidget& PagePanel::pageWidget(int page) { return *pages_.at(size_t(page)); }

void PagePanel::setSelectedPage(int page)
{
    if (page < 0 || page >= int(pages_.size()))
        return;
    selected_ = page;
    for (int i = 0; i < int(pages_.size()); ++i)
        pages_[i]->setVisible(i == selected_);
}

void PagePanel::resizeEvent(QResizeEvent*)
{
    for (QWidget* page : pages_)
        page->setGeometry(rect());
}
