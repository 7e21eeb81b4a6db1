#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads DXF files with ezdxf and shapely, independently of the program that wrote them, and prints what the tests
compare as one JSON object per file: the drawing's units, its layers, any error ezdxf's audit finds, each polyline
(layer, closed, area, whether its outline crosses itself) and each line and text (layer, text, with the \\U+
escapes of characters beyond ASCII read as AutoCAD reads them)."""
import json
import sys

import ezdxf
from ezdxf.lldxf.encoding import decode_dxf_unicode
from shapely.geometry import Polygon

risultato = {}
for percorso in sys.argv[1:]:
    documento = ezdxf.readfile(percorso)
    verifica = documento.audit()
    spazio = documento.modelspace()
    polilinee = []
    for linea in spazio.query("LWPOLYLINE"):
        punti = [(x, y) for x, y in linea.get_points("xy")]
        poligono = Polygon(punti) if len(punti) >= 3 else None
        polilinee.append({
            "livello": linea.dxf.layer,
            "chiusa": bool(linea.closed),
            "punti": len(punti),
            "area": poligono.area if poligono else 0.0,
            "semplice": bool(poligono is not None and poligono.is_valid),
        })
    risultato[percorso] = {
        "unita": documento.header.get("$INSUNITS", 0),
        "livelli": sorted(livello.dxf.name for livello in documento.layers),
        "errori": len(verifica.errors),
        "polilinee": polilinee,
        "linee": [linea.dxf.layer for linea in spazio.query("LINE")],
        "testi": [{"livello": t.dxf.layer, "testo": decode_dxf_unicode(t.plain_text())} for t in spazio.query("TEXT")],
    }
json.dump(risultato, sys.stdout)
