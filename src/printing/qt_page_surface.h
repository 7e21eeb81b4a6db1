// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/page_cursor.h"
#include "printing/page_surface.h"

#include <QFont>
#include <QPainter>
#include <QString>

class QPagedPaintDevice;

namespace quintavo {

// A page surface drawing on a printer or a PDF writer. Twips become device units through the device's
// resolution; a line is as high as the current font's line spacing on the device. The job starts with the first
// print, so a report that gives up before printing leaves neither a job nor a file behind. The first failure
// sticks: later operations do nothing and endDocument reports it.
class QtPageSurface : public PageSurface {
public:
    // The device must outlive the surface. destinazione names it in the messages, e.g. "nel file a.pdf".
    QtPageSurface(QPagedPaintDevice& device, QString destinazione);

    void setFontName(std::string_view name) override;
    void setFontSize(double points) override;
    void setPosition(double x, double y) override;
    void printLine(std::string_view text) override;
    double textWidth(std::string_view text) override;
    double printableWidth() const override;
    void newPage() override;
    std::optional<Errore> endDocument() override;

private:
    enum class Stato { DaAvviare, Avviato, Concluso, Fallito };

    bool avvia();
    void fallisce(const QString& messaggio);
    bool paginaNuova();
    void aggiornaFont();

    QPagedPaintDevice& device_;
    QString destinazione_;
    QPainter painter_;
    Stato stato_ = Stato::DaAvviare;
    std::optional<Errore> errore_;
    double unitaPerTwipX_;
    double unitaPerTwipY_;
    PageCursor cursor_;

    QFont font_;
    bool fontCambiato_ = true;
    double altezzaRiga_ = 0; // twips
    double ascesa_ = 0;      // device units, from the top of a line to its baseline
};

} // namespace quintavo
