// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/qt_page_surface.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <utility>

namespace quintavo {

namespace {
constexpr double TwipsPerInch = 1440;
}

QtPageSurface::QtPageSurface(QPagedPaintDevice& device, QString destinazione)
    : device_(device), destinazione_(std::move(destinazione)), unitaPerTwipX_(device.logicalDpiX() / TwipsPerInch),
      unitaPerTwipY_(device.logicalDpiY() / TwipsPerInch), cursor_(device.height() / unitaPerTwipY_),
      font_(QString::fromUtf8(DefaultFontName.data(), DefaultFontName.size())) {
    font_.setPointSizeF(DefaultFontSize);
}

void QtPageSurface::fallisce(const QString& messaggio) {
    if (painter_.isActive())
        painter_.end();
    stato_ = Stato::Fallito;
    errore_ = Errore{messaggio.toStdString()};
}

bool QtPageSurface::avvia() {
    if (stato_ == Stato::DaAvviare) {
        if (painter_.begin(&device_))
            stato_ = Stato::Avviato;
        else
            fallisce(QStringLiteral("Impossibile avviare la stampa %1.").arg(destinazione_));
    }
    return stato_ == Stato::Avviato;
}

bool QtPageSurface::paginaNuova() {
    if (!device_.newPage()) {
        fallisce(QStringLiteral("Impossibile passare alla pagina successiva %1.").arg(destinazione_));
        return false;
    }
    return true;
}

void QtPageSurface::setFontName(std::string_view name) {
    font_.setFamily(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    fontCambiato_ = true;
}

void QtPageSurface::setFontSize(double points) {
    font_.setPointSizeF(points);
    fontCambiato_ = true;
}

void QtPageSurface::setPosition(double x, double y) { cursor_.moveTo(x, y); }

void QtPageSurface::aggiornaFont() {
    if (!fontCambiato_)
        return;
    painter_.setFont(font_);
    const QFontMetricsF metrics(font_, &device_);
    altezzaRiga_ = metrics.lineSpacing() / unitaPerTwipY_;
    ascesa_ = metrics.ascent();
    fontCambiato_ = false;
}

void QtPageSurface::printLine(std::string_view text) {
    if (!avvia())
        return;
    aggiornaFont();
    if (cursor_.breakBeforeLine(altezzaRiga_) && !paginaNuova())
        return;
    if (!text.empty())
        painter_.drawText(QPointF(cursor_.x() * unitaPerTwipX_, cursor_.y() * unitaPerTwipY_ + ascesa_),
                          QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    cursor_.lineDone(altezzaRiga_);
}

double QtPageSurface::textWidth(std::string_view text) {
    const QFontMetricsF metrics(font_, &device_);
    return metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) /
           unitaPerTwipX_;
}

double QtPageSurface::printableWidth() const { return device_.width() / unitaPerTwipX_; }

void QtPageSurface::newPage() {
    if (avvia() && paginaNuova())
        cursor_.newPage();
}

std::optional<Errore> QtPageSurface::endDocument() {
    if (avvia()) {
        stato_ = Stato::Concluso;
        if (!painter_.end())
            fallisce(QStringLiteral("Impossibile completare la stampa %1.").arg(destinazione_));
    }
    return errore_;
}

} // namespace quintavo
