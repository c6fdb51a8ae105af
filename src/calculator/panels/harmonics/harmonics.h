#pragma once
// The harmonics panel: a note, an octave and an octave-numbering system give
// four values shown in the main window's labels Armonico1 to Armonico4 (the
// note, its octave, the fifth above that octave and the double octave).

#include "platform/control_table.h"
#include "platform/window.h"

#include <cstddef>

class Principal;

// The panel's controls in creation order, each with the class its accessor returns.
#define HARMONICS_CONTROLS(X) \
    X(Canvas, Canvas1) \
    X(Label, Armonico_Resultado_1) \
    X(Canvas, Check_NOTA_A_Armo) \
    X(Canvas, Check_Octave_5_Armo) \
    X(Canvas, Check_NOTA_AS_Armo) \
    X(Canvas, Check_NOTA_B_Armo) \
    X(Canvas, Check_NOTA_C_Armo) \
    X(Canvas, Check_NOTA_CS_Armo) \
    X(Canvas, Check_NOTA_D_Armo) \
    X(Canvas, Check_NOTA_DS_Armo) \
    X(Canvas, Check_NOTA_E_Armo) \
    X(Canvas, Check_NOTA_F_Armo) \
    X(Canvas, Check_NOTA_FS_Armo) \
    X(Canvas, Check_NOTA_G_Armo) \
    X(Canvas, Check_NOTA_GS_Armo) \
    X(Canvas, Check_Octave_0_Armo) \
    X(Canvas, Check_Octave_1_Armo) \
    X(Canvas, Check_Octave_2_Armo) \
    X(Canvas, Check_Octave_3_Armo) \
    X(Canvas, Check_Octave_4_Armo) \
    X(Canvas, Radio_Sistema_2_Armo) \
    X(Canvas, Radio_Sistema_1_Armo)

class Harmonics : public EmbeddedPanel {
public:
    Harmonics();

    // The state that choosing note A, octave 0 and numbering system 1 gives,
    // set directly by the main window's opening step; it also writes the
    // main window's four harmonic labels.
    void setInitialState(Principal& main);

#define BRIVANE_ACCESSOR(Type, Name) \
    Type& Name() { return control<Type>(QStringLiteral(#Name)); }
    HARMONICS_CONTROLS(BRIVANE_ACCESSOR)
#undef BRIVANE_ACCESSOR

    // Recomputes Armo1 to Armo4 from the chosen note, octave and numbering
    // system and writes them into the main window's harmonic labels.
    void Calcular_Armonicos();

protected:
    void Layout() override;
    void CreateControls() override;

private:
    void defineHandlers();
    void chooseNote(std::size_t row);
    void chooseOctave(std::size_t row);
    void chooseSystem(std::size_t row);

    HandlerTable handlers_;
};
