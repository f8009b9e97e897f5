#include "wizard/glowna_kreatora.h"

#include "data/okno_glowne.h"

namespace davevo::glowna {

namespace {
struct StanLokalny {
    QStringList kroki;
    bool zmiany = false;
    bool informacyjne = false;
    bool bledy = false;
};
StanLokalny& stan()
{
    static StanLokalny s;
    return s;
}
} // namespace

QStringList& KrokiZainicjowanePierwszyRaz() { return stan().kroki; }
bool CzyWykrytoZmiany() { return stan().zmiany; }
void UstawWykrytoZmiany(bool wartosc) { stan().zmiany = wartosc; }
bool SprawdzaczCzyInformacyjne() { return stan().informacyjne; }

TVevavuButton* PrzyciskDalej() { return nullptr; }
TVevavuButton* PrzyciskWydruk() { return nullptr; }
void ustawMenuDolne() {}
void updatePrzyciskPrzekaz1Procent() {}
void WrocNaPoczatek() {}
void dopiszStatySciezkaKlik(const QString& akcja) { Glowna().dopiszStatySciezkaKlik(akcja); }
void ShowHelpWithParameter(const QString& temat) { Glowna().ShowHelpWithParameter(temat); }
void zapiszOpcje_save(const QString& rodzaj) { (void)rodzaj; }

void sprawdzDeklaracje(bool czyZestaw) { (void)czyZestaw; }
bool global_sprawdzCzyDeklaracjeOkej(TRodzajRozliczenia rodzaj, bool czyZestaw)
{
    (void)rodzaj, (void)czyZestaw;
    return !stan().bledy;
}

bool PokazInformacjeSprawdzacza() { return true; }

void DrukujDeklaracje(const std::vector<TVXTReport*>& raporty, const QString& nazwa, bool wszystkie)
{
    (void)raporty, (void)nazwa, (void)wszystkie;
}
void EksportujDeklaracjeDoPdf(const std::vector<TVXTReport*>& raporty, const QString& nazwa, bool wszystkie)
{
    (void)raporty, (void)nazwa, (void)wszystkie;
}
void PokazDrukPrzelewu() {}
void WybierzFolderDocelowyPDF() {}

} // namespace davevo::glowna
