// SPDX-License-Identifier: GPL-3.0-or-later
#include "parameters/parameter_file.h"

#include "common/files.h"

namespace quintavo {

// Records 1 to 4 take their numbers from CampiCostanti in table order. CampiPerRecord gives how
// many go in each record, and campo runs on across records. If the counts were {3, 2}, record 2
// would take entries 3 and 4.
void scriviRecordParametri(RecordWriter& out, const Costanti& costanti, const Ricorrenti& ricorrenti,
                           double percentuale) {
    std::size_t campo = 0;
    for (int count : CampiPerRecord) {
        for (int k = 0; k < count; ++k)
            out.number(costanti.*CampiCostanti[campo++].membro);
        out.endRecord();
    }
    // Record 5 holds the section defaults, in width, height, diameter and length order, and then
    // the percentage.
    out.number(ricorrenti.Larghezza);
    out.number(ricorrenti.Altezza);
    out.number(ricorrenti.Diametro);
    out.number(ricorrenti.Lunghezza);
    out.number(percentuale);
    out.endRecord();
}

// Everything is read into locals. The caller's values are changed only if the reader reports no
// failure once record 5 is read.
bool leggiRecordParametri(RecordReader& in, Costanti& costanti, Ricorrenti& ricorrenti, double& percentuale) {
    Costanti letti;
    std::size_t campo = 0;
    for (std::size_t record = 0; record < CampiPerRecord.size(); ++record) {
        // Record numbers start at 1, so table index 0 is record 1. The fixed 5 below follows the
        // four records 1 to 4.
        in.beginRecord(static_cast<int>(record) + 1);
        for (int k = 0; k < CampiPerRecord[record]; ++k)
            in.readNumber(letti.*CampiCostanti[campo++].membro);
    }
    Ricorrenti ricorrentiLetti;
    double percentualeLetta = 0;
    in.beginRecord(5);
    in.readNumber(ricorrentiLetti.Larghezza);
    in.readNumber(ricorrentiLetti.Altezza);
    in.readNumber(ricorrentiLetti.Diametro);
    in.readNumber(ricorrentiLetti.Lunghezza);
    in.readNumber(percentualeLetta);
    if (in.failed())
        return false;
    costanti = letti;
    ricorrenti = ricorrentiLetti;
    percentuale = percentualeLetta;
    return true;
}

namespace {
// Used both for the bytes and for the lost characters, so both come from the same write.
RecordWriter scrittoParametri(const FileParametri& parametri) {
    RecordWriter out;
    scriviRecordParametri(out, parametri.costanti, parametri.ricorrenti, parametri.Percentuale);
    out.text(parametri.Societa);
    out.endRecord();
    return out;
}
} // namespace

std::string scriviFileParametri(const FileParametri& parametri) { return scrittoParametri(parametri).bytes(); }

std::vector<std::string> caratteriPersiFileParametri(const FileParametri& parametri) {
    return scrittoParametri(parametri).lostCharacters();
}

std::optional<Errore> leggiFileParametri(std::string_view bytes, FileParametri& out) {
    RecordReader in(bytes);
    FileParametri letti;
    // The result is not checked here. The single in.failed() test after record 6 decides, and out
    // is moved into only when it passes.
    leggiRecordParametri(in, letti.costanti, letti.ricorrenti, letti.Percentuale);
    in.beginRecord(6);
    in.readText(letti.Societa);
    if (in.failed())
        return in.error();
    out = std::move(letti);
    return std::nullopt;
}

std::optional<Errore> caricaFileParametri(const std::filesystem::path& path, FileParametri& out) {
    std::string bytes;
    // A read error is passed on as it is. Only a content error is wrapped with the file's path.
    if (auto errore = leggiFile(path, bytes))
        return errore;
    if (auto errore = leggiFileParametri(bytes, out))
        return Errore{"Il file dei parametri " + path.string() + " non è valido (" + errore->messaggio + ")."};
    return std::nullopt;
}

} // namespace quintavo
