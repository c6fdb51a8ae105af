/*
 * Defines the shared calculator values declared in globals.h, and Initialise(), which gives each
 * of them its starting value so every run begins from the same state.
 */
#include "app/globals.h"

namespace VariablesGlobales {
QString Version;
Currency ReverbFiguras;
Currency NOTA;
Currency NOTA2;
Currency OCTAVA;
Currency FRECUENCIA;
std::int64_t Radio_Sistema = 0;
Currency NOTA_Armo;
Currency NOTA2_Armo;
Currency OCTAVA_Armo;
Currency Armo_QuintoGrado_;
Currency Armo_QuintoGrado_2;
Currency Multiplo_Quinto;
Currency Armo1;
Currency Armo2;
Currency Armo3;
Currency Armo4;
std::int64_t Radio_Sistema_Armo = 0;

void Initialise()
{
    Version.clear();
    // Starts on the normal note family, the first of the three selector values.
    ReverbFiguras = Currency::fromInt(1);
    NOTA = NOTA2 = OCTAVA = FRECUENCIA = Currency();
    Radio_Sistema = 1;
    NOTA_Armo = NOTA2_Armo = OCTAVA_Armo = Currency();
    Armo_QuintoGrado_ = Armo_QuintoGrado_2 = Currency();
    // Multiplo_Quinto is the only Currency besides ReverbFiguras that starts non-zero.
    Multiplo_Quinto = Currency::fromInt(2);
    Armo1 = Armo2 = Armo3 = Armo4 = Currency();
    Radio_Sistema_Armo = 1;
}
} // namespace VariablesGlobales
