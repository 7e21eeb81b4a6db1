// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace quintavo {

// The parameter set from which the computation derives every section's thickness, weight and insulation.
// Fields in the order of the parameter records.
struct Costanti {
    // kg/mq of sheet by thickness class, kg/dmc of the rings' steel, kg/m of joints and profiles, kg per joint
    double Peso6 = 0, Peso8 = 0, Peso10 = 0, Peso12 = 0, Peso15 = 0, Peso20 = 0;
    double PesoFerro = 0, PesoBaionetta = 0, PesoFlangia20 = 0, PesoFlangia30 = 0, PesoBulloni = 0;
    // rectangular: largest side (mm) of each class, mounting distance (m), side from which the 30 mm profile is used
    double Parametro1 = 0, Parametro2 = 0, Parametro3 = 0, Parametro4 = 0, Parametro5 = 0, Parametro6 = 0;
    double ParametroLunghezza = 0, Flangia20 = 0;
    // circular: largest diameter (mm) of each class, mounting distance (m)
    double ParametroC1 = 0, ParametroC2 = 0, ParametroC3 = 0, ParametroC4 = 0, ParametroC5 = 0, ParametroC6 = 0;
    double ParametroLunghezzaC = 0;
    // circular joints by class (mm): nipple length, flange ring thickness, flange ring width
    double Niples1 = 0, Niples2 = 0, Niples3 = 0, Niples4 = 0, Niples5 = 0, Niples6 = 0;
    double SFlangia1 = 0, SFlangia2 = 0, SFlangia3 = 0, SFlangia4 = 0, SFlangia5 = 0, SFlangia6 = 0;
    double LFlangia1 = 0, LFlangia2 = 0, LFlangia3 = 0, LFlangia4 = 0, LFlangia5 = 0, LFlangia6 = 0;

    bool operator==(const Costanti&) const = default;
};

// One sheet thickness class with its label and its fields.
struct ClasseSpessore {
    std::string_view etichetta;
    double Costanti::*peso;
    double Costanti::*parametro;
    double Costanti::*parametroC;
    double Costanti::*niples;
    double Costanti::*sFlangia;
    double Costanti::*lFlangia;
};

inline constexpr int NumeroClassi = 6;

inline constexpr std::array<ClasseSpessore, NumeroClassi> ClassiSpessore = {{
    {"6/10", &Costanti::Peso6, &Costanti::Parametro1, &Costanti::ParametroC1, &Costanti::Niples1, &Costanti::SFlangia1,
     &Costanti::LFlangia1},
    {"8/10", &Costanti::Peso8, &Costanti::Parametro2, &Costanti::ParametroC2, &Costanti::Niples2, &Costanti::SFlangia2,
     &Costanti::LFlangia2},
    {"10/10", &Costanti::Peso10, &Costanti::Parametro3, &Costanti::ParametroC3, &Costanti::Niples3,
     &Costanti::SFlangia3, &Costanti::LFlangia3},
    {"12/10", &Costanti::Peso12, &Costanti::Parametro4, &Costanti::ParametroC4, &Costanti::Niples4,
     &Costanti::SFlangia4, &Costanti::LFlangia4},
    {"15/10", &Costanti::Peso15, &Costanti::Parametro5, &Costanti::ParametroC5, &Costanti::Niples5,
     &Costanti::SFlangia5, &Costanti::LFlangia5},
    {"20/10", &Costanti::Peso20, &Costanti::Parametro6, &Costanti::ParametroC6, &Costanti::Niples6,
     &Costanti::SFlangia6, &Costanti::LFlangia6},
}};

// A field of the parameter set by name, for the windows and reports that list them all.
struct CampoCostanti {
    std::string_view nome;
    double Costanti::*membro;
};

// The 44 fields in the order of parameter records 1 to 4: 11, 8, 7 and 18 of them.
inline constexpr std::array<CampoCostanti, 44> CampiCostanti = {{
    {"Peso6", &Costanti::Peso6},
    {"Peso8", &Costanti::Peso8},
    {"Peso10", &Costanti::Peso10},
    {"Peso12", &Costanti::Peso12},
    {"Peso15", &Costanti::Peso15},
    {"Peso20", &Costanti::Peso20},
    {"PesoFerro", &Costanti::PesoFerro},
    {"PesoBaionetta", &Costanti::PesoBaionetta},
    {"PesoFlangia20", &Costanti::PesoFlangia20},
    {"PesoFlangia30", &Costanti::PesoFlangia30},
    {"PesoBulloni", &Costanti::PesoBulloni},
    {"Parametro1", &Costanti::Parametro1},
    {"Parametro2", &Costanti::Parametro2},
    {"Parametro3", &Costanti::Parametro3},
    {"Parametro4", &Costanti::Parametro4},
    {"Parametro5", &Costanti::Parametro5},
    {"Parametro6", &Costanti::Parametro6},
    {"ParametroLunghezza", &Costanti::ParametroLunghezza},
    {"Flangia20", &Costanti::Flangia20},
    {"ParametroC1", &Costanti::ParametroC1},
    {"ParametroC2", &Costanti::ParametroC2},
    {"ParametroC3", &Costanti::ParametroC3},
    {"ParametroC4", &Costanti::ParametroC4},
    {"ParametroC5", &Costanti::ParametroC5},
    {"ParametroC6", &Costanti::ParametroC6},
    {"ParametroLunghezzaC", &Costanti::ParametroLunghezzaC},
    {"Niples1", &Costanti::Niples1},
    {"Niples2", &Costanti::Niples2},
    {"Niples3", &Costanti::Niples3},
    {"Niples4", &Costanti::Niples4},
    {"Niples5", &Costanti::Niples5},
    {"Niples6", &Costanti::Niples6},
    {"SFlangia1", &Costanti::SFlangia1},
    {"SFlangia2", &Costanti::SFlangia2},
    {"SFlangia3", &Costanti::SFlangia3},
    {"SFlangia4", &Costanti::SFlangia4},
    {"SFlangia5", &Costanti::SFlangia5},
    {"SFlangia6", &Costanti::SFlangia6},
    {"LFlangia1", &Costanti::LFlangia1},
    {"LFlangia2", &Costanti::LFlangia2},
    {"LFlangia3", &Costanti::LFlangia3},
    {"LFlangia4", &Costanti::LFlangia4},
    {"LFlangia5", &Costanti::LFlangia5},
    {"LFlangia6", &Costanti::LFlangia6},
}};

// How many of the 44 fields each of parameter records 1 to 4 holds.
inline constexpr std::array<int, 4> CampiPerRecord = {11, 8, 7, 18};

} // namespace quintavo
