#pragma once
// The note frequency panel: twelve notes, nine octaves and two ways of
// numbering the octaves pick a frequency, shown in a readout that copies its
// number to the clipboard on a click.

#include "numbers/currency.h"
#include "platform/control_table.h"
#include "platform/window.h"

// The panel's controls in creation order, each with the C++ class its
// accessor returns.
#define FREQUENCIES_CONTROLS(X) \
    X(Canvas, Frecuencias_EQ) \
    X(Canvas, Check_NOTA_A) \
    X(Canvas, Check_NOTA_AS) \
    X(Canvas, Check_NOTA_B) \
    X(Canvas, Check_NOTA_C) \
    X(Canvas, Check_NOTA_CS) \
    X(Canvas, Check_NOTA_D) \
    X(Canvas, Check_NOTA_DS) \
    X(Canvas, Check_NOTA_E) \
    X(Canvas, Check_NOTA_F) \
    X(Canvas, Check_NOTA_FS) \
    X(Canvas, Check_NOTA_G) \
    X(Canvas, Check_NOTA_GS) \
    X(Canvas, Check_Octave_0) \
    X(Canvas, Check_Octave_1) \
    X(Canvas, Check_Octave_2) \
    X(Canvas, Check_Octave_3) \
    X(Canvas, Check_Octave_4) \
    X(Canvas, Check_Octave_5) \
    X(Canvas, Check_Octave_6) \
    X(Canvas, Check_Octave_7) \
    X(Canvas, Check_Octave_8) \
    X(Canvas, Radio_Sistema_1) \
    X(Canvas, Radio_Sistema_2) \
    X(Label, FRECUENCIA_NOTA)

class Frequencies : public EmbeddedPanel {
public:
    Frequencies();

#define BRIVANE_ACCESSOR(Type, Name) \
    Type& Name() { return control<Type>(QStringLiteral(#Name)); }
    FREQUENCIES_CONTROLS(BRIVANE_ACCESSOR)
#undef BRIVANE_ACCESSOR

    // The state that choosing note A, octave 0 and numbering system 1 gives,
    // set directly by the main window's opening step.
    void setInitialState();

    // Recomputes FRECUENCIA from the selected note, octave and numbering
    // system and shows it; any other system number leaves both as they are.
    void Calcular_Frecuencia();

protected:
    void Layout() override;
    void CreateControls() override;

private:
    void _CreateControls0();
    void defineHandlers();
    // FRECUENCIA = base x OCTAVA rounded up to the hundredth, shown in the readout.
    void showFrequencyOf(Currency base);

    HandlerTable handlers_;
};
