#include "data/okno_glowne.h"

namespace davevo {

namespace {
OknoGlowne* zainstalowana = nullptr;
} // namespace

OknoGlowne& Glowna() { return zainstalowana ? *zainstalowana : GlownaDomyslna(); }

void InstalujGlowna(OknoGlowne* glowna) { zainstalowana = glowna; }

OknoGlowneProste& GlownaDomyslna()
{
    static OknoGlowneProste proste;
    return proste;
}

} // namespace davevo
