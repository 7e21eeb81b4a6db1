// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/regole_lamiera.h"

namespace quintavo {

RegoleLamiera::RegoleLamiera(const Costanti& costanti)
    : costanti_(costanti), profilo20_(roundHalfEven(costanti.PesoFlangia20)),
      profilo30_(roundHalfEven(costanti.PesoFlangia30)) {
    for (int k = 0; k < NumeroClassi; ++k) {
        const ClasseSpessore& classe = ClassiSpessore[k];
        limiti_[k] = costanti.*classe.parametro;
        limitiCircolari_[k] = costanti.*classe.parametroC;
        peso_[k] = costanti.*classe.peso;
        pesoIntero_[k] = roundHalfEven(peso_[k]);
    }
}

// Picks the width's class first: the first class, short of the last, whose limit holds W, else the
// last. A height beyond the last limit gives the last class outright. Otherwise the height's class
// k wins only when its exact weight beats the width class's whole-rounded weight: width class at
// 4.6 (rounded 5) and height class at 4.8 keeps the width's class.
int RegoleLamiera::classeRettangolare(double W, double H) const {
    int classe = NumeroClassi - 1;
    for (int k = 0; k < NumeroClassi - 1; ++k)
        if (limiti_[k] >= W) {
            classe = k;
            break;
        }
    if (H > limiti_[NumeroClassi - 1])
        return NumeroClassi - 1;
    for (int k = 0; k < NumeroClassi; ++k)
        if (limiti_[k] >= H)
            return peso_[k] > pesoIntero_[classe] ? k : classe;
    return classe;
}

int RegoleLamiera::classeCircolare(double D) const {
    for (int k = 0; k < NumeroClassi; ++k)
        if (limitiCircolari_[k] >= D)
            return k;
    return NumeroClassi - 1;
}

// (W + H) / 500 is the duct's girth in metres. With flanges, (W + H) / 250 is twice the girth, for
// the two frames.
double RegoleLamiera::giuntoRettangolare(double W, double H, bool flangiata) const {
    if (!flangiata)
        return (W + H) / 500 * costanti_.PesoBaionetta;
    const double profilo = (W >= costanti_.Flangia20 || H >= costanti_.Flangia20) ? profilo30_ : profilo20_;
    return (W + H) / 250 * profilo + costanti_.PesoBulloni;
}

// For example, 500 x 400 gives 940 mm with one allowance, while 600 x 400 passes 1000 and gives
// 1080 mm with two.
double sviluppoRettangolare(double W, double H) {
    const double cuciture = W + H + Sormonto <= LimiteSormonto ? 1 : 2;
    return W + H + Sormonto * cuciture;
}

} // namespace quintavo
