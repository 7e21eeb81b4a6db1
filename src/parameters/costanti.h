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

#define QUINTAVO_CAMPO(nome) CampoCostanti{#nome, &Costanti::nome}
// The 44 fields in the order of parameter records 1 to 4: 11, 8, 7 and 18 of them.
inline constexpr std::array<CampoCostanti, 44> CampiCostanti = {{
    QUINTAVO_CAMPO(Peso6),         QUINTAVO_CAMPO(Peso8),         QUINTAVO_CAMPO(Peso10),
    QUINTAVO_CAMPO(Peso12),        QUINTAVO_CAMPO(Peso15),        QUINTAVO_CAMPO(Peso20),
    QUINTAVO_CAMPO(PesoFerro),     QUINTAVO_CAMPO(PesoBaionetta), QUINTAVO_CAMPO(PesoFlangia20),
    QUINTAVO_CAMPO(PesoFlangia30), QUINTAVO_CAMPO(PesoBulloni),   QUINTAVO_CAMPO(Parametro1),
    QUINTAVO_CAMPO(Parametro2),    QUINTAVO_CAMPO(Parametro3),    QUINTAVO_CAMPO(Parametro4),
    QUINTAVO_CAMPO(Parametro5),    QUINTAVO_CAMPO(Parametro6),    QUINTAVO_CAMPO(ParametroLunghezza),
    QUINTAVO_CAMPO(Flangia20),     QUINTAVO_CAMPO(ParametroC1),   QUINTAVO_CAMPO(ParametroC2),
    QUINTAVO_CAMPO(ParametroC3),   QUINTAVO_CAMPO(ParametroC4),   QUINTAVO_CAMPO(ParametroC5),
    QUINTAVO_CAMPO(ParametroC6),   QUINTAVO_CAMPO(ParametroLunghezzaC), QUINTAVO_CAMPO(Niples1),
    QUINTAVO_CAMPO(Niples2),       QUINTAVO_CAMPO(Niples3),       QUINTAVO_CAMPO(Niples4),
    QUINTAVO_CAMPO(Niples5),       QUINTAVO_CAMPO(Niples6),       QUINTAVO_CAMPO(SFlangia1),
    QUINTAVO_CAMPO(SFlangia2),     QUINTAVO_CAMPO(SFlangia3),     QUINTAVO_CAMPO(SFlangia4),
    QUINTAVO_CAMPO(SFlangia5),     QUINTAVO_CAMPO(SFlangia6),     QUINTAVO_CAMPO(LFlangia1),
    QUINTAVO_CAMPO(LFlangia2),     QUINTAVO_CAMPO(LFlangia3),     QUINTAVO_CAMPO(LFlangia4),
    QUINTAVO_CAMPO(LFlangia5),     QUINTAVO_CAMPO(LFlangia6),
}};
#undef QUINTAVO_CAMPO

// How many of the 44 fields each of parameter records 1 to 4 holds.
inline constexpr std::array<int, 4> CampiPerRecord = {11, 8, 7, 18};

} // namespace quintavo
