#pragma once
// The harmonics panel.

#include "platform/control_table.h"
#include "platform/window.h"

class Harmonics : public EmbeddedPanel {
public:
    Harmonics();
    static EmbeddedPanel* make();

protected:
    void Layout() override;
    void CreateControls() override;

private:
    HandlerTable handlers_;
};
