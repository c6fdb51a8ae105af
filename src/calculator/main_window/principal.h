#pragma once
// The main window: every input and result of the calculator lives in its
// controls. Its controls are built from a table in creation order; each has
// an accessor named like the control.

#include "main_window/principal_table.h"
#include "main_window/small_panels.h"
#include "panels/frequencies/frequencies.h"
#include "panels/harmonics/harmonics.h"
#include "platform/control_table.h"
#include "platform/window.h"

class Principal : public Window {
    Q_OBJECT
public:
    static constexpr const char* kClassName = "Principal";
    static constexpr int kWidth = 660;
    static constexpr int kHeight = 800;

    Principal();

#define BRIVANE_ACCESSOR(Type, Name) \
    Type& Name() { return control<Type>(QStringLiteral(#Name)); }
    PRINCIPAL_CONTROLS(BRIVANE_ACCESSOR)
#undef BRIVANE_ACCESSOR

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Opening() override;

private:
    // Each creation step builds the controls of one run of creation orders.
    void createControlRange(int firstOrder, int lastOrder);
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void _CreateControls4();

    HandlerTable handlers_;
};
