#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# monkey_ping.py WINDOW [SECONDS]: asks an X window whether its program still answers, as a window manager does
# (_NET_WM_PING), and waits for the answer on the root window. Exit status 0 when it answered in time, 1 when not.
import random
import sys
import time

from Xlib import X, display, protocol

schermo = display.Display()
radice = schermo.screen().root
# The answer comes to the root window for the structure masks: selecting one of them is enough.
radice.change_attributes(event_mask=X.StructureNotifyMask)
finestra = schermo.create_resource_object("window", int(sys.argv[1], 0))
protocolli = schermo.intern_atom("WM_PROTOCOLS")
ping = schermo.intern_atom("_NET_WM_PING")
momento = random.randrange(1, 2**31)
finestra.send_event(
    protocol.event.ClientMessage(window=finestra, client_type=protocolli, data=(32, [ping, momento, finestra.id, 0, 0])),
    event_mask=0,
)
schermo.flush()
scadenza = time.monotonic() + float(sys.argv[2] if len(sys.argv) > 2 else 10)
while time.monotonic() < scadenza:
    while schermo.pending_events():
        evento = schermo.next_event()
        if (evento.type == X.ClientMessage and evento.client_type == protocolli and evento.data[1][0] == ping
                and evento.data[1][1] == momento):
            sys.exit(0)
    time.sleep(0.05)
sys.exit(1)
