#pragma once
// Process-wide values shared by the main window's handlers and the two note
// panels. Never saved: every run starts from the same state.

#include "numbers/currency.h"

#include <QString>
#include <cstdint>

namespace VariablesGlobales {
extern QString Version;
extern Currency ReverbFiguras;   // selected note family: 1 normal, 2 dotted, 3 triplet

// Note frequency panel
extern Currency NOTA;
extern Currency NOTA2;
extern Currency OCTAVA;
extern Currency FRECUENCIA;
extern std::int64_t Radio_Sistema;

// Harmonics panel
extern Currency NOTA_Armo;
extern Currency NOTA2_Armo;
extern Currency OCTAVA_Armo;
extern Currency Armo_QuintoGrado_;
extern Currency Armo_QuintoGrado_2;
extern Currency Multiplo_Quinto;
extern Currency Armo1;
extern Currency Armo2;
extern Currency Armo3;
extern Currency Armo4;
extern std::int64_t Radio_Sistema_Armo;

// Gives every global its starting value; runs before any window exists.
void Initialise();
} // namespace VariablesGlobales
