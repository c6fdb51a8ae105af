#pragma once
// The tabs and pages: a tab panel the user turns, and a page panel only the
// program turns, both paged containers of the controls placed in them.

#include "platform/control.h"

#include <QPoint>
#include <QStringList>

#include <vector>

class QTabBar;

// Controls placed in a paged container keep the window coordinates they are
// given: every page covers the whole container, so a child's position inside
// its page is its window position minus the container's.
class PagedContainer {
public:
    virtual ~PagedContainer() = default;
    virtual QWidget& pageWidget(int page) = 0;
};

// Tab panel with tabs numbered from 1. The tab strip is a row of equal tabs
// at a fixed place on the panel's top edge, so that a tab lies at the same
// spot on every machine.
class TabPanel : public ControlWidget<QWidget>, public PagedContainer {
public:
    static constexpr int kTabStripLeft = 10;  // from the panel's left edge
    static constexpr int kTabWidth = 100;
    static constexpr int kTabHeight = 22;

    explicit TabPanel(QWidget* parent = nullptr);
    void setTabs(const QStringList& captions);
    int tabCount() const;
    QWidget& pageWidget(int page) override;  // 1-based
    int currentPage() const;                 // 1-based
    void setCurrentPage(int page);
    // The middle of a tab, in the panel's own coordinates.
    static QPoint tabCentre(int page);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabBar* bar_;
    std::vector<QWidget*> pages_;
};

// Page panel with pages numbered from 0 and no way for the user to change the
// page: only the program selects it.
class PagePanel : public ControlWidget<QWidget>, public PagedContainer {
public:
    explicit PagePanel(QWidget* parent = nullptr);
    void setPageCount(int count);
    QWidget& pageWidget(int page) override;  // 0-based
    int selectedPage() const { return selected_; }
    void setSelectedPage(int page);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<QWidget*> pages_;
    int selected_ = 0;
};
