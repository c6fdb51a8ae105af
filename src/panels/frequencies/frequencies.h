#pragma once
// The note frequency panel.

#include "platform/control_table.h"
#include "platform/window.h"

class Frequencies : public EmbeddedPanel {
public:
    Frequencies();
    static EmbeddedPanel* make();

    // The state that choosing note A, octave 0 and numbering system 1 gives,
    // set directly by the main window's opening step.
    void setInitialState();

protected:
    void Layout() override;
    void CreateControls() override;

private:
    HandlerTable handlers_;
};
