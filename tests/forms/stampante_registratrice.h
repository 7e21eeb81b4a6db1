// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/page_cursor.h"

#include <climits>
#include <map>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>
#include <QString>
#include <vector>

namespace quintavo::test {

// A printer that keeps, instead of ink, every text drawn on it with its page, position and font: what a page
// surface really drew on a QPrinter, after Qt's own font metrics and page breaks. Its pages are the A4 pages of the
// recording surface, 1440 units to the inch, so that positions read in twips.
class StampanteRegistratrice : public QPrinter {
public:
    struct Testo {
        int pagina;
        double x, y; // twips; y is the top of the line, as the surfaces place it
        QString font;
        double punti;
        QString testo;
        bool grassetto = false;
    };

    StampanteRegistratrice() { setEngines(&motore_, &motore_); }

    const std::vector<Testo>& testi() const { return motore_.testi; }
    // Pages started since the painting began, 0 when nothing was painted.
    int pagine() const { return motore_.pagine; }

private:
    class Motore : public QPaintEngine, public QPrintEngine {
    public:
        Motore() : QPaintEngine(AllFeatures) {}

        bool begin(QPaintDevice*) override {
            attivo_ = true;
            pagine = 1;
            return true;
        }
        bool end() override {
            attivo_ = false;
            return true;
        }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // Lines, boxes and fills end here; QPaintEngine's own versions only call one another.
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& testo) override {
            testi.push_back({pagine, p.x(), p.y() - testo.ascent(), testo.font().family(), testo.font().pointSizeF(),
                             testo.text(), testo.font().bold()});
        }
        Type type() const override { return User; }

        void setProperty(PrintEnginePropertyKey chiave, const QVariant& valore) override {
            proprieta_[chiave] = valore;
        }
        QVariant property(PrintEnginePropertyKey chiave) const override {
            const auto trovata = proprieta_.find(chiave);
            return trovata == proprieta_.end() ? QVariant() : trovata->second;
        }
        bool newPage() override {
            ++pagine;
            return true;
        }
        bool abort() override { return false; }
        int metric(QPaintDevice::PaintDeviceMetric misura) const override {
            constexpr double larghezza = 11906 - 2 * PageMarginTwips;
            switch (misura) {
            case QPaintDevice::PdmWidth:
                return static_cast<int>(larghezza);
            case QPaintDevice::PdmHeight:
                return static_cast<int>(A4PrintableHeightTwips);
            case QPaintDevice::PdmWidthMM:
                return static_cast<int>(larghezza / TwipsPerMm);
            case QPaintDevice::PdmHeightMM:
                return static_cast<int>(A4PrintableHeightTwips / TwipsPerMm);
            case QPaintDevice::PdmDpiX:
            case QPaintDevice::PdmDpiY:
            case QPaintDevice::PdmPhysicalDpiX:
            case QPaintDevice::PdmPhysicalDpiY:
                return 1440;
            case QPaintDevice::PdmNumColors:
                return INT_MAX;
            case QPaintDevice::PdmDepth:
                return 32;
            case QPaintDevice::PdmDevicePixelRatio:
                return 1;
            case QPaintDevice::PdmDevicePixelRatioScaled:
                return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
            }
            return 0;
        }
        QPrinter::PrinterState printerState() const override { return attivo_ ? QPrinter::Active : QPrinter::Idle; }

        std::vector<Testo> testi;
        int pagine = 0;

    private:
        static constexpr double TwipsPerMm = 1440 / 25.4;
        bool attivo_ = false;
        std::map<PrintEnginePropertyKey, QVariant> proprieta_;
    };

    Motore motore_;
};

} // namespace quintavo::test
