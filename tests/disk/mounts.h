// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sched.h>
#include <string>
#include <sys/mount.h>

namespace quintavo::test {

inline bool& spazioPrivato() {
    static bool privato = false;
    return privato;
}

// A mount namespace of this process's own, so that no mount outlives the tests or shows outside them.
inline void entraInSpazioDiMontaggioPrivato() {
    spazioPrivato() = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Mounts a memory file system of the given size on a folder; false where this process may not mount.
inline bool montaTmpfs(const std::string& cartella, const std::string& opzioni) {
    return spazioPrivato() && mount("tmpfs", cartella.c_str(), "tmpfs", 0, opzioni.c_str()) == 0;
}

inline void rendiSolaLettura(const std::string& cartella) {
    mount(nullptr, cartella.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
}

inline void smonta(const std::string& cartella) { umount2(cartella.c_str(), MNT_DETACH); }

} // namespace quintavo::test
