// The main window's notice after an update.

#include "shell/frm_glowna.h"

#include "data/parametry_podatkowe.h"
#include "data/zaszyfrowane_ini.h"
#include "shell/frm_aktualizacja.h"
#include "shell/staty_uzycia.h"

namespace davevo {

void TfrmGlowna::sprawdzInfoPoAktuVelmo() {
    const QString sekcja = QStringLiteral("opcje");
    const QString klucz = QStringLiteral("numerWersjiPoAktu");
    try {
        TZaszyfrowaneIni ini(PlikInfoPoAktualizacji());
        ini.Odszyfruj();
        if (ini.readString(sekcja, klucz) == WersjaProgramu)
            return;
        // A fresh installation has nothing to tell about an update.
        if (!global_uruchomionyPierwszyRaz) {
            TfrmKomunikatPoAktuVelmo okno(this);
            okno.ShowModal();
            WyslijStaty(http_, opcje_hostStatystyki, QStringLiteral("/aktu_download/"),
                        {{QStringLiteral("rok"), QString::number(RokPodatkowy)}});
        }
        ini.writeString(sekcja, klucz, WersjaProgramu);
        ini.Szyfruj();
    } catch (const IniError&) {
        // The notice is a courtesy; a file that cannot be read or written
        // must not hold up the start.
    }
}

} // namespace davevo
