#pragma once
// Swallows the user's clicks, keys, wheel turns, drops and window-close
// requests while something is waited for, so none of them takes effect later
// either; everything else, painting among it, goes on.

#include <QObject>

#include <functional>

class InputBlocker : public QObject {
public:
    // `onAttention` hears of each swallowed click, key press and close
    // request: the user is asking for the program's attention.
    explicit InputBlocker(std::function<void()> onAttention = {});
    ~InputBlocker() override;
    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onAttention_;
};
