#pragma once
// The harmonics panel.

#include "platform/control_table.h"
#include "platform/window.h"

class Principal;

class Harmonics : public EmbeddedPanel {
public:
    Harmonics();
    static EmbeddedPanel* make();

    // The state that choosing note A, octave 0 and numbering system 1 gives,
    // set directly by the main window's opening step; it also writes the
    // main window's four harmonic labels.
    void setInitialState(Principal& main);

protected:
    void Layout() override;
    void CreateControls() override;

private:
    HandlerTable handlers_;
};
