// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <variant>

namespace quintavo {

// The exit statuses of quintavo-export.
enum StatoUscita : int {
    Riuscito = 0,
    ComputoNonValido = 1,
    UsoErrato = 2,
    UscitaNonScrivibile = 3,
    GraficaNonDisponibile = 4,
};

struct ArgomentiExport {
    QString computo;
    QString pdf;      // empty: no PDF
    QString csv;      // empty: no CSV
    QString xlsx;     // empty: no Excel workbook
    QString dxf;      // a folder for the fittings' flat patterns; empty: none
    QString sviluppi; // a PDF of the flat patterns at full size; empty: none
    bool parametri = false;
    bool preventivo = false;
    bool aiuto = false;
};

// Reads the command line, program name first. An error names what is wrong, in Italian.
std::variant<ArgomentiExport, QString> leggiArgomenti(const QStringList& argomenti);

QString testoAiuto();

} // namespace quintavo
