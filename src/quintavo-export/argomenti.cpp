// SPDX-License-Identifier: GPL-3.0-or-later
#include "quintavo-export/argomenti.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <QFileInfo>

namespace quintavo {

namespace {

// The options that add a report to the PDF.
struct OpzioneStampa {
    QLatin1String nome;
    // A pointer to the bool member of ArgomentiExport that the option sets, so reading and
    // checking both go through this one table.
    bool ArgomentiExport::*campo;
};

// Each option here is a flag that takes no value; leggiArgomenti matches an argument against nome
// exactly.
constexpr OpzioneStampa OpzioniStampa[] = {{QLatin1String("--parametri"), &ArgomentiExport::parametri},
                                           {QLatin1String("--preventivo"), &ArgomentiExport::preventivo}};

// The options that name a file, or a folder of files, to write.
struct OpzioneFile {
    QLatin1String nome;
    QString ArgomentiExport::*campo;
    // True only for --dxf, where it makes the missing-value message name a folder instead of a
    // file.
    bool cartella = false;
};

// The order of this table sets the order of the pairs in the duplicate check, and so which of the
// two names its message gives first.
constexpr OpzioneFile OpzioniFile[] = {{QLatin1String("--pdf"), &ArgomentiExport::pdf},
                                       {QLatin1String("--csv"), &ArgomentiExport::csv},
                                       {QLatin1String("--xlsx"), &ArgomentiExport::xlsx},
                                       {QLatin1String("--dxf"), &ArgomentiExport::dxf, true},
                                       {QLatin1String("--sviluppi"), &ArgomentiExport::sviluppi}};

// The same file under two names, or a name and the path it resolves to.
bool stessoFile(const QString& a, const QString& b) {
    const QFileInfo primo(a), secondo(b);
    // canonicalFilePath resolves links and is empty for a path that does not exist, so it is
    // compared only when both exist; otherwise the absolute paths are, which still matches a
    // relative and an absolute name for an output not yet written.
    if (primo.exists() && secondo.exists())
        return primo.canonicalFilePath() == secondo.canonicalFilePath();
    return primo.absoluteFilePath() == secondo.absoluteFilePath();
}

// The checks run in this order and only the first failure is reported: no estimate, no output, a
// print flag without --pdf, an output that is the estimate itself, two outputs on one path.
std::optional<QString> controlla(const ArgomentiExport& a) {
    if (a.computo.isEmpty())
        return QStringLiteral("Manca il file del computo");
    // An output counts as given only by a non-empty path; --parametri and --preventivo alone do
    // not count.
    if (std::all_of(std::begin(OpzioniFile), std::end(OpzioniFile),
                    [&](const OpzioneFile& o) { return (a.*o.campo).isEmpty(); }))
        return QStringLiteral("Nessun file da scrivere: indicare --pdf, --csv, --xlsx, --dxf o --sviluppi");
    for (const OpzioneStampa& opzione : OpzioniStampa)
        if (a.*opzione.campo && a.pdf.isEmpty())
            return QStringLiteral("L'opzione %1 vale solo insieme a --pdf").arg(opzione.nome);
    // The --dxf folder is compared as well, so a folder named like the estimate file is refused
    // too.
    for (const OpzioneFile& uscita : OpzioniFile)
        if (!(a.*uscita.campo).isEmpty() && stessoFile(a.*uscita.campo, a.computo))
            return QStringLiteral("Il file %1 è il computo stesso: non viene sovrascritto").arg(a.*uscita.campo);
    // Each pair is checked once, the second option after the first: with five options that makes
    // ten comparisons.
    for (auto primo = std::begin(OpzioniFile); primo != std::end(OpzioniFile); ++primo)
        for (auto secondo = primo + 1; secondo != std::end(OpzioniFile); ++secondo)
            if (!(a.*primo->campo).isEmpty() && !(a.*secondo->campo).isEmpty() &&
                stessoFile(a.*primo->campo, a.*secondo->campo))
                return QStringLiteral("Le opzioni %1 e %2 indicano lo stesso file").arg(primo->nome, secondo->nome);
    return std::nullopt;
}

} // namespace

std::variant<ArgomentiExport, QString> leggiArgomenti(const QStringList& argomenti) {

    ArgomentiExport a;
    // Starts at 1 to skip the program name.
    for (int i = 1; i < argomenti.size(); ++i) {
        const QString& argomento = argomenti[i];
        // Help ends the reading at once and skips controlla: if -h comes after a bad option the
        // error is returned, if it comes before, the help is.
        if (argomento == QLatin1String("--help") || argomento == QLatin1String("-h")) {
            a.aiuto = true;
            return a;
        }
        const auto stampa = std::find_if(std::begin(OpzioniStampa), std::end(OpzioniStampa),
                                         [&](const OpzioneStampa& o) { return argomento == o.nome; });
        if (stampa != std::end(OpzioniStampa)) {
            // A flag given twice is simply set again.
            a.*stampa->campo = true;
            continue;
        }
        const auto opzione = std::find_if(std::begin(OpzioniFile), std::end(OpzioniFile),
                                          [&](const OpzioneFile& o) { return argomento == o.nome; });
        if (opzione != std::end(OpzioniFile)) {
            // An empty next argument counts as missing too.
            if (i + 1 == argomenti.size() || argomenti[i + 1].isEmpty())
                return (opzione->cartella ? QStringLiteral("Dopo %1 manca il nome della cartella")
                                          : QStringLiteral("Dopo %1 manca il nome del file"))
                    .arg(opzione->nome);
            if (!(a.*opzione->campo).isEmpty())
                return QStringLiteral("L'opzione %1 è indicata più volte").arg(opzione->nome);
            // The next argument is taken as the value whatever it is, so --pdf --csv names a file
            // called --csv.
            a.*opzione->campo = argomenti[++i];
            continue;
        }
        // Any other argument starting with '-', a lone '-' included, is refused rather than read
        // as a file.
        if (argomento.startsWith(QLatin1Char('-')))
            return QStringLiteral("Opzione sconosciuta: %1").arg(argomento);
        // The one argument that belongs to no option is the estimate; a second one is an error.
        if (!a.computo.isEmpty())
            return QStringLiteral("Si può esportare un solo computo alla volta");
        a.computo = argomento;
    }
    // The cross checks wait until the whole line has been read, since the options may come in any
    // order.
    if (const auto errore = controlla(a))
        return *errore;
    return a;
}

QString testoAiuto() {
    // The exit statuses listed at the end of the text match the values of StatoUscita.
    return QStringLiteral(
        "Uso: quintavo-export COMPUTO.qtv [--pdf FILE] [--csv FILE] [--xlsx FILE] [--dxf CARTELLA] [--sviluppi FILE]\n"
        "                     [--parametri] [--preventivo]\n"
        "\n"
        "Legge un computo salvato da Quintavo e ne scrive, senza aprire finestre, la stampa dei tronchi\n"
        "in un file PDF, tronchi, totali, riepilogo per spessore e preventivo in un file CSV e la\n"
        "cartella di lavoro con le formule in un file Excel, uno o più di questi.\n"
        "\n"
        "Opzioni:\n"
        "  --pdf FILE     scrive in FILE la stampa dei tronchi (PDF, pagine A4)\n"
        "  --csv FILE     scrive in FILE tronchi, totali, riepilogo per spessore e preventivo (CSV con\n"
        "                 punto e virgola e virgola decimale, UTF-8)\n"
        "  --xlsx FILE    scrive in FILE la cartella di lavoro Excel: i fogli Tronchi, Riepilogo e\n"
        "                 Preventivo, con quantità, importi e totali calcolati da formule\n"
        "  --dxf CARTELLA scrive in CARTELLA, creata se manca, gli sviluppi dei pezzi speciali per il\n"
        "                 banco di taglio: un file DXF per riga (riga-3-curva-rettangolare.dxf), in mm, con\n"
        "                 i livelli TAGLIO, FORO, PIEGA, SORMONTO e TESTI\n"
        "  --sviluppi FILE scrive in FILE gli sviluppi dei pezzi speciali a grandezza vera (PDF, fogli A4\n"
        "                 sovrapposti di 10 mm, con le croci per allinearli e una barra di 100 mm per\n"
        "                 controllare la scala), dopo una copertina con l'elenco delle parti\n"
        "  --parametri    aggiunge al PDF la stampa dei parametri correnti del computo\n"
        "  --preventivo   aggiunge al PDF il preventivo, dopo i parametri se indicati\n"
        "  -h, --help     mostra questo aiuto\n"
        "\n"
        "I numeri del PDF usano il separatore decimale delle impostazioni internazionali (LC_ALL, LANG).\n"
        "Il preventivo, nel PDF, in fondo al CSV e nel foglio Excel, usa i prezzi salvati nel computo;\n"
        "un computo che non ne ha usa quelli di PREZZI.INI, come il programma. Il CSV termina sempre con\n"
        "il preventivo, anche quando i prezzi sono tutti a zero.\n"
        "\n"
        "Stato di uscita:\n"
        "  0  file scritti\n"
        "  1  il computo non si può leggere o non è valido: non viene scritto nulla\n"
        "  2  argomenti errati: non viene scritto nulla\n"
        "  3  un file di uscita non si può scrivere\n"
        "  4  la grafica di Qt non si avvia: il PDF non si può scrivere\n");
}

} // namespace quintavo
