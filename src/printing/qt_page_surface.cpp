// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/qt_page_surface.h"

#include <cmath>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPagedPaintDevice>
#include <QPen>
#include <utility>

namespace quintavo {

namespace {
// Units per twip are the device's dots per inch over 1440: at 600 dpi, 600 / 1440 ≈ 0.4167 device
// units a twip.
constexpr double TwipsPerInch = 1440;
// Finer than any printer shows a logo: a larger picture is scaled down to it, to keep the PDF files small.
constexpr double PuntiPerPolliceImmagini = 300;

// The size is passed explicitly because a string_view need not end in a null.
QString testoQt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
} // namespace

// cursor_ divides by unitaPerTwipY_, so that field must stay declared before cursor_ in the class
// for this initialisation order to hold.
QtPageSurface::QtPageSurface(QPagedPaintDevice& device, QString destinazione)
    : device_(device), destinazione_(std::move(destinazione)), unitaPerTwipX_(device.logicalDpiX() / TwipsPerInch),
      unitaPerTwipY_(device.logicalDpiY() / TwipsPerInch), cursor_(device.height() / unitaPerTwipY_),
      font_(QString::fromUtf8(DefaultFontName.data(), DefaultFontName.size())) {
    font_.setPointSizeF(DefaultFontSize);
}

void QtPageSurface::fallisce(const QString& messaggio) {
    // Ending the painter closes the job. Each caller passes avvia first, and avvia refuses once
    // the state is Fallito, so only the first message is ever kept.
    if (painter_.isActive())
        painter_.end();
    stato_ = Stato::Fallito;
    errore_ = Errore{messaggio.toStdString()};
}

bool QtPageSurface::avvia() {
    // The job begins on the first drawing call. After Concluso or Fallito this returns false, so
    // calls after endDocument do nothing.
    if (stato_ == Stato::DaAvviare) {
        if (painter_.begin(&device_))
            stato_ = Stato::Avviato;
        else
            fallisce(QStringLiteral("Impossibile avviare la stampa %1.").arg(destinazione_));
    }
    return stato_ == Stato::Avviato;
}

bool QtPageSurface::paginaNuova() {
    // Only the device changes page; the painter stays active across pages.
    if (!device_.newPage()) {
        fallisce(QStringLiteral("Impossibile passare alla pagina successiva %1.").arg(destinazione_));
        return false;
    }
    return true;
}

void QtPageSurface::setFontName(std::string_view name) {
    font_.setFamily(testoQt(name));
    // Metrics are recomputed only at the next printLine, through aggiornaFont.
    fontCambiato_ = true;
}

void QtPageSurface::setFontSize(double points) {
    font_.setPointSizeF(points);
    fontCambiato_ = true;
}

void QtPageSurface::setBold(bool bold) {
    font_.setBold(bold);
    fontCambiato_ = true;
}

void QtPageSurface::setPosition(double x, double y) { cursor_.moveTo(x, y); }

void QtPageSurface::aggiornaFont() {
    if (!fontCambiato_)
        return;
    painter_.setFont(font_);
    const QFontMetricsF metrics(font_, &device_);
    // Line height is kept in twips for the cursor. The ascent stays in device units because
    // drawText takes the baseline, which is the line's top plus the ascent.
    altezzaRiga_ = metrics.lineSpacing() / unitaPerTwipY_;
    ascesa_ = metrics.ascent();
    fontCambiato_ = false;
}

void QtPageSurface::printLine(std::string_view text) {
    if (!avvia())
        return;
    aggiornaFont();
    // When this breaks, the cursor is already at the top of the new page before the device turns
    // it; if the device fails, the line is dropped.
    if (cursor_.breakBeforeLine(altezzaRiga_) && !paginaNuova())
        return;
    if (!text.empty())
        painter_.drawText(QPointF(cursor_.x() * unitaPerTwipX_, cursor_.y() * unitaPerTwipY_ + ascesa_), testoQt(text));
    cursor_.lineDone(altezzaRiga_);
}

double QtPageSurface::textWidth(std::string_view text) {
    // This needs no started job and uses font_ as set, even before it reaches the painter, so a
    // width matches the next print.
    const QFontMetricsF metrics(font_, &device_);
    return metrics.horizontalAdvance(testoQt(text)) / unitaPerTwipX_;
}

double QtPageSurface::printableWidth() const { return device_.width() / unitaPerTwipX_; }

double QtPageSurface::printableHeight() const { return device_.height() / unitaPerTwipY_; }

QRectF QtPageSurface::rettangolo(double x, double y, double width, double height) const {
    return {x * unitaPerTwipX_, y * unitaPerTwipY_, width * unitaPerTwipX_, height * unitaPerTwipY_};
}

QPen QtPageSurface::tratto(double thickness) const {
    // The width is scaled by X alone; flat caps and miter joins keep ends and corners exactly on
    // the coordinates given.
    return QPen(Qt::black, thickness * unitaPerTwipX_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// Each shape sets the pen and brush it needs and gives the painter back as it found it, so that the texts after it
// print as before.
void QtPageSurface::drawLine(double x1, double y1, double x2, double y2, double thickness) {
    if (!avvia())
        return;
    painter_.save();
    painter_.setPen(tratto(thickness));
    painter_.drawLine(QPointF(x1 * unitaPerTwipX_, y1 * unitaPerTwipY_),
                      QPointF(x2 * unitaPerTwipX_, y2 * unitaPerTwipY_));
    painter_.restore();
}

void QtPageSurface::drawBox(double x, double y, double width, double height, double thickness) {
    if (!avvia())
        return;
    painter_.save();
    painter_.setPen(tratto(thickness));
    // Without NoBrush, a brush left from an earlier call could fill the box.
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(rettangolo(x, y, width, height));
    painter_.restore();
}

void QtPageSurface::fillBox(double x, double y, double width, double height, double grey) {
    if (!avvia())
        return;
    // fillRect leaves pen and brush alone, so nothing needs saving; grey 0.5 gives mid grey.
    painter_.fillRect(rettangolo(x, y, width, height), QColor::fromRgbF(grey, grey, grey));
}

const QImage& QtPageSurface::immagine(std::string_view path) {
    const QString percorso = testoQt(path);
    // A failed read is cached too, so an unreadable logo is not read again for each page.
    if (percorso != percorsoImmagine_) {
        percorsoImmagine_ = percorso;
        // A photo taken upright but stored on its side comes the right way up, as picture viewers show it.
        QImageReader lettore(percorso);
        lettore.setAutoTransform(true);
        immagine_ = lettore.read();
    }
    return immagine_;
}

std::optional<PictureSize> QtPageSurface::pictureSize(std::string_view path) {
    const QImage& letta = immagine(path);
    if (letta.isNull())
        return std::nullopt;
    return PictureSize{double(letta.width()), double(letta.height())};
}

void QtPageSurface::drawPicture(std::string_view path, double x, double y, double width, double height) {
    if (immagine(path).isNull() || !avvia())
        return;
    // Pixels allowed at 300 an inch, rounded up: a box of 1440 × 720 twips allows 300 × 150.
    const QSize massima(int(std::ceil(width / TwipsPerInch * PuntiPerPolliceImmagini)),
                        int(std::ceil(height / TwipsPerInch * PuntiPerPolliceImmagini)));
    // A copy, so the cached original stays whole for a later, larger box.
    QImage disegnata = immagine_;
    // Only a larger picture is scaled, never a smaller one; drawImage then stretches the result
    // over the box.
    if (disegnata.width() > massima.width() || disegnata.height() > massima.height())
        disegnata = disegnata.scaled(massima, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter_.save();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.drawImage(rettangolo(x, y, width, height), disegnata);
    painter_.restore();
}

void QtPageSurface::newPage() {
    // The cursor changes page only when the device did.
    if (avvia() && paginaNuova())
        cursor_.newPage();
}

std::optional<Errore> QtPageSurface::endDocument() {
    if (avvia()) {
        // Concluso is set before end, so a failing end moves the state to Fallito; either way
        // later calls do nothing and return the same errore_.
        stato_ = Stato::Concluso;
        if (!painter_.end())
            fallisce(QStringLiteral("Impossibile completare la stampa %1.").arg(destinazione_));
    }
    return errore_;
}

} // namespace quintavo
