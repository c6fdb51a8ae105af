#pragma once
// The progress wheel, the busy indicator that keeps the pixels behind it so
// that a turn redraws the wheel alone.

#include "platform/control.h"

#include <QImage>
#include <QPointer>
#include <QRect>

#include <vector>

// The platform's turning busy indicator; it turns for as long as it exists.
// A turn costs the wheel alone: it keeps the pixels that the controls behind
// it last drew under it, and while nothing behind has changed they are spared
// drawing that corner again, pictures and texts and all, every 90 ms.
class ProgressWheel : public ControlWidget<QWidget> {
public:
    explicit ProgressWheel(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void watchWhatLiesBehind();
    QRect rectInWindow() const;

    int step_ = 0;
    bool turnDue_ = false;
    // The window's pixels under the wheel, as the controls behind it last
    // drew them; null until they were seen drawn whole, and once anything
    // behind is drawn anew.
    QImage behind_;
    QRect behindAt_;               // where they were taken, in window coordinates
    bool behindLeftToUs_ = false;  // the controls behind skipped this paint
    std::vector<QPointer<QWidget>> watched_;
};
