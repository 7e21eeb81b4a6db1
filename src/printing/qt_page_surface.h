// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/page_cursor.h"
#include "printing/page_surface.h"

#include <optional>
#include <QFont>
#include <QImage>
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
    void setBold(bool bold) override;
    void setPosition(double x, double y) override;
    void printLine(std::string_view text) override;
    double textWidth(std::string_view text) override;
    double printableWidth() const override;
    double printableHeight() const override;
    void drawLine(double x1, double y1, double x2, double y2, double thickness) override;
    void drawBox(double x, double y, double width, double height, double thickness) override;
    void fillBox(double x, double y, double width, double height, double grey) override;
    std::optional<PictureSize> pictureSize(std::string_view path) override;
    void drawPicture(std::string_view path, double x, double y, double width, double height) override;
    void newPage() override;
    std::optional<Errore> endDocument() override;

private:
    enum class Stato { DaAvviare, Avviato, Concluso, Fallito };

    bool avvia();
    void fallisce(const QString& messaggio);
    bool paginaNuova();
    void aggiornaFont();
    QRectF rettangolo(double x, double y, double width, double height) const;
    QPen tratto(double thickness) const;
    const QImage& immagine(std::string_view path);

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

    // The last picture read, a firm's logo that each page of a preview asks for again; null when unreadable.
    std::optional<QString> percorsoImmagine_;
    QImage immagine_;
};

} // namespace quintavo
