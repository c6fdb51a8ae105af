#pragma once
// The main window: every input and result of the calculator lives in its
// controls.

#include "platform/control_table.h"
#include "platform/window.h"

class Principal : public Window {
    Q_OBJECT
public:
    static constexpr const char* kClassName = "Principal";
    static constexpr int kWidth = 660;
    static constexpr int kHeight = 800;

    Principal();

    const HandlerTable& handlers() const { return handlers_; }

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Opening() override;

private:
    HandlerTable handlers_;
};
