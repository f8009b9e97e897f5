#include "wizard/frm_kreator.h"
#include "wizard/krok_kreatora.h"
#include "wizard/steps/kroki_zastepcze.h"

namespace davevo {

// Made by the build: registers every step of this folder.
void ZarejestrujKrokiZPlikow();

void ZarejestrujKroki()
{
    ZarejestrujKrokiZPlikow();
    // After the built steps: a placeholder only takes a frame name no step has.
    ZarejestrujKrokiZastepcze();
    ZarejestrujTfrmKreator();
}

} // namespace davevo
