#include "wizard/frm_kreator.h"
#include "wizard/krok_kreatora.h"

namespace davevo {

// Made by the build: registers every step of this folder.
void ZarejestrujKrokiZPlikow();

void ZarejestrujKroki()
{
    ZarejestrujKrokiZPlikow();
    ZarejestrujTfrmKreator();
}

} // namespace davevo
