#pragma once
// Swallows the user's clicks, keys, pen and input-method input, wheel turns,
// drops and window-close requests while something is waited for, so none of
// them takes effect later either; everything else, painting among it, goes on.

#include <QObject>

#include <functional>

class InputBlocker : public QObject {
public:
    // `onAttention` hears of each click, key press, pen press, input-method
    // commit and close request: the user is asking for the program's
    // attention. When it finds that the wait is over and calls letThrough(),
    // that input takes effect after all.
    explicit InputBlocker(std::function<void()> onAttention = {});
    ~InputBlocker() override;
    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

    // Everything passes from now on, as though the blocker were gone: for an
    // owner that learns that the wait is over where it cannot destroy it.
    void letThrough() { blocking_ = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onAttention_;
    bool blocking_ = true;
};
