// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the section editors' preview pictures and their resource file. The pictures are committed, so run it by
// hand after changing a drawing, from the top of the sources:
//
//     ninja -C build draw_previews && build/bin/draw_previews src/resources/anteprime
//
// It writes rettangolare/*.png, circolare/*.png, pezzi/*.png and anteprime.qrc into the given folder.

#include "dimension_mark.h"
#include "ducts.h"
#include "fittings.h"
#include "indexed_picture.h"
#include "marks.h"

#include <cstdio>
#include <functional>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace {

using namespace quintavo;
using namespace quintavo::previews;

// key is the alias the resource file gives the picture, and file is its name inside the set's
// folder. Duct pictures are put on the green mask background before indexing, and the others are
// indexed as drawn.
struct Picture {
    QString key;
    QString file;
    bool duct;
    std::function<QImage()> draw;
};

// folder names both the subfolder the pictures are written to and the resource prefix under
// /anteprime.
struct PictureSet {
    const char* folder;
    std::vector<Picture> pictures; // in the order the picture list stores them
};

// The fitting editors name each kind's picture after the kind.
PictureSet fittingPictures() {
    // One picture for each entry of TipiPezzo, keyed by the kind's own name. The lambda captures
    // the kind by value, so each picture is drawn only when writePictures calls it.
    PictureSet set{"pezzi", {}};
    for (const DescrizioneTipo& kind : TipiPezzo)
        set.pictures.push_back({QString::fromUtf8(kind.nome.data(), qsizetype(kind.nome.size())),
                                fittingFile(kind.tipo), false, [tipo = kind.tipo] { return fittingPicture(tipo); }});
    return set;
}

// Nothing is drawn here: each entry holds a drawing function. The rettangolare and circolare sets
// each have their own bianco.png under the same Bianco key, kept apart by their folders.
std::vector<PictureSet> pictureSets() {
    return {
        {"rettangolare",
         {
             {"Altezza", "altezza.png", false, [] { return markedCanvas(heightMark()); }},
             {"Lunghezza", "lunghezza.png", false, [] { return markedCanvas(rectangularLengthMark()); }},
             {"Larghezza", "larghezza.png", false, [] { return markedCanvas(widthMark()); }},
             {"Rettangolare Baionetta", "baionetta.png", true, [] { return rectangularDuct(false, false); }},
             {"Rettangolare Baionetta Isolamento", "baionetta_isolamento.png", true,
              [] { return rectangularDuct(false, true); }},
             {"Rettangolare Flangia", "flangia.png", true, [] { return rectangularDuct(true, false); }},
             {"Rettangolare Flangia Isolamento", "flangia_isolamento.png", true,
              [] { return rectangularDuct(true, true); }},
             {"Bianco", "bianco.png", false, blankCanvas},
         }},
        {"circolare",
         {
             {"Diametro", "diametro.png", false, [] { return markedCanvas(diameterMark()); }},
             {"Bianco", "bianco.png", false, blankCanvas},
             {"Lunghezza", "lunghezza.png", false, [] { return markedCanvas(circularLengthMark()); }},
             {"Circolare Flangia", "flangia.png", true, [] { return circularDuct(true, false); }},
             {"Circolare Flangia Isolamento", "flangia_isolamento.png", true, [] { return circularDuct(true, true); }},
             {"Circolare Niples", "niples.png", true, [] { return circularDuct(false, false); }},
             {"Circolare Niples Isolamento", "niples_isolamento.png", true, [] { return circularDuct(false, true); }},
         }},
        fittingPictures(),
    };
}

// Stops at the first picture that cannot be saved, leaving the earlier files in place; mkpath also
// succeeds when the folder already exists.
bool writePictures(const QDir& target, const PictureSet& set) {
    if (!target.mkpath(set.folder))
        return false;
    for (const Picture& picture : set.pictures) {
        const QImage drawn = picture.draw();
        const QImage stored = toIndexed(picture.duct ? onMaskBackground(drawn) : drawn);
        const QString path = target.filePath(QStringLiteral("%1/%2").arg(set.folder, picture.file));
        if (!stored.save(path, "PNG"))
            return false;
    }
    return true;
}

// Truncate makes a rerun replace the whole file instead of leaving old text after a shorter one.
bool writeResourceFile(const QDir& target, const std::vector<PictureSet>& sets) {
    QFile file(target.filePath(QStringLiteral("anteprime.qrc")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n";
    for (const PictureSet& set : sets) {
        out << "    <qresource prefix=\"/anteprime/" << set.folder << "\">\n";
        for (const Picture& picture : set.pictures)
            out << "        <file alias=\"" << picture.key << "\">" << set.folder << '/' << picture.file << "</file>\n";
        out << "    </qresource>\n";
    }
    out << "</RCC>\n";
    // Only the stream's status is checked for a failed write.
    return out.status() == QTextStream::Ok;
}

} // namespace

// Exits with 2 on wrong usage, 1 when a folder, picture or the resource file cannot be written,
// and 0 when all were written.
int main(int argc, char* argv[]) {
    // The pictures need fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application is built before the arguments are checked and before any drawing, since the
    // label fonts need it.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_previews <folder of the preview pictures>\n");
        return 2;
    }
    const QDir target(QString::fromLocal8Bit(argv[1]));
    // Every set is written before the resource file, so anteprime.qrc is written only once every
    // picture it lists exists.
    const std::vector<PictureSet> sets = pictureSets();
    for (const PictureSet& set : sets)
        if (!writePictures(target, set)) {
            std::fprintf(stderr, "cannot write the %s pictures\n", set.folder);
            return 1;
        }
    if (!writeResourceFile(target, sets)) {
        std::fprintf(stderr, "cannot write anteprime.qrc\n");
        return 1;
    }
    return 0;
}
