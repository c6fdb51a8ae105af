#pragma once
// The note frequency panel.

#include "platform/control_table.h"
#include "platform/window.h"

class Frequencies : public EmbeddedPanel {
public:
    Frequencies();
    static EmbeddedPanel* make();

protected:
    void Layout() override;
    void CreateControls() override;

private:
    HandlerTable handlers_;
};
