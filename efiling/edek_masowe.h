#pragma once

// The commands of the bulk e-filing window on the shared table of stored
// e-declarations, apart from the window so that davevo-tool runs them too:
// the typed filter and the counts of ticked rows, ticking by state, deleting
// ticked rows, and the batches over the ticked rows the filter shows (sign
// and send, fetch receipts, export to PDF). Every batch writes what it does
// to the console; its window (if any) is told through `WidokPartii`.

#include "efiling/edek_wysylka.h"
#include "efiling/konsola_masowa.h"
#include "efiling/upo.h"
#include "platform/db/dataset.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace davevo {

// What the window's controls decide for a batch.
struct UstawieniaPartii {
    bool podpisKwota = true;          // "podpisz wybrane e-Deklaracje kwotą przychodu", else a device
    bool automatycznyCertyfikat = false;
    QString certSerial;               // edCertSerial
    QString certNazwa;                // edCertNazwa
    bool podpisMobilny = false;
    bool testowa = false;             // CzyWysylkaTestowa
    bool zapiszUpoDoPdf = false;      // "zapisz do PDF"
    bool programDoTestow = false;     // the main window's test-build option
    bool bezDziewiatek = false;       // identifiers "9999999999" printed empty
};

// How a batch ended: the caption of its group and whether it stopped early.
struct WynikPartii {
    int zrobiono = 0;
    int zaznaczonych = 0;
    bool przerwano = false;  // the first failure ended the batch
    QString naglowek;        // the caption of "Wysyłanie i pobieranie UPO"
};

// What a batch tells its window; the tool leaves it at nothing.
class WidokPartii {
public:
    virtual ~WidokPartii() = default;
    virtual void PokazPostep(int /*ile*/) {}
    virtual void KrokPostepu() {}
    virtual void UkryjPostep() {}
    // A receipt fetched for the current row, shown unless a batch fetched it.
    virtual void PokazUPO(const QString& /*odpowiedz*/, const QString& /*podatnik*/, const QString& /*dataWys*/) {}
    virtual void PokazKomunikatOdpowiedzi(const QString& /*tekst*/, const QString& /*numer*/) {}
    // The window a print dialog or export belongs to.
    virtual QWidget* Wlasciciel() { return nullptr; }
};

// Ticking by state (the seven selection buttons).
enum class RegulaZaznaczania { Wszystkie, Zadna, Niewyslane, BezUpo, ZUpo, Blad, Czeka };

// The class of a receipt request's status (status between the first two "*").
enum class KlasaStatusuUPO { Potwierdzenie, WTrakcie, Blad, Inny };
QString StatusOdpowiedzi(const QString& odpowiedz);
KlasaStatusuUPO KlasaStatusu(const QString& status);

// The typed filter of the list: the text occurs in NAZWISKO, IMIE1 or DATA
// (any letter case; "%" and "_" match themselves). Empty for a blank text.
db::Filter FiltrListy(const QString& tekst);

// The receipt's fields as the bulk commands read them: the time stamp is never
// taken and the office is named by its e-declaration name.
DaneUPO WyodrebnijDaneUPO(const QString& odpowiedz);

// The receipt's form code ("KodFormularza"), empty when it has none.
QString KodFormularzaUPO(const QString& odpowiedz);

// The authorising amount as sent and reported: shortest general form with ".".
QString KwotaOgolna(const QVariant& wartosc);

// The authorising-data element of a stored row (identifier, names narrowed to
// the ANSI code page, birth date as stored, the row's amount).
QString DaneAutoryzujaceWiersza(const db::Dataset& t);

class TEdekMasowe {
public:
    TEdekMasowe(db::Dataset& tabela, Konsola& konsola, WidokPartii* widok = nullptr);
    ~TEdekMasowe();

    db::Dataset& Tabela() const { return tabela_; }
    Konsola& konsola() const { return konsola_; }
    WidokPartii& widok() const { return *widok_; }

    // The filter of the table: on with a non-blank text, else off.
    void UstawFiltr(bool wlaczony, const QString& tekst);
    int IleZaznaczonych();
    int IleZaznaczonychZUPO();
    // "Zaznaczanie (zaznaczonych N z M)".
    QString TekstLicznika();

    // The current row's tick flipped and stored.
    void PrzelaczZaznaczenie();
    // Every row the filter shows ticked by the rule.
    void Zaznacz(RegulaZaznaczania regula);
    // Exactly the rows of these IDs ticked (the tool's --tick).
    void ZaznaczTylko(const QList<int>& identyfikatory);
    // Deletes the ticked rows after the two confirmations.
    void UsunZaznaczone();

    // The batches. A gateway failure (BladBramki) ends a batch at once.
    WynikPartii WyslijZaznaczone(const KanalBramki& bramka, const UstawieniaPartii& u);
    WynikPartii PobierzUpoZaznaczone(const KanalBramki& bramka, const UstawieniaPartii& u);
    WynikPartii ZapiszZaznaczoneDoPdf(const UstawieniaPartii& u);
    // The receipt of the current row, shown in the window.
    void PobierzUPOBiezacego(const KanalBramki& bramka);

    // The request of the current row's receipt and its class: the whole reply
    // for a receipt, "INFO:"/"BLAD:" + reply, or empty.
    QString PobierzUPOWiersza(const KanalBramki& bramka);

    // The working files of a send (a private folder that goes with the object).
    QString PlikRoboczy(const QString& nazwa) const;
    // The PDF folder: "<program folder>PDF/".
    static QString FolderPdf();

    // Walks the rows the filter shows, in table order, calling `krok` on the
    // ticked ones until it answers false; the current row is the last one
    // visited afterwards when it still exists. True when no step stopped.
    bool PrzejdzZaznaczone(const std::function<bool()>& krok);

private:
    int liczZaznaczone(const QString& warunek);
    void ZapiszEdekXML();
    bool WyslijWiersz(const KanalBramki& bramka, const UstawieniaPartii& u);
    int PodpiszUrzadzeniem(const UstawieniaPartii& u);
    int PodpiszKwota();
    int WyslijPlik(const KanalBramki& bramka, const UstawieniaPartii& u);
    void ZapiszUPO(const QString& odpowiedz);

    db::Dataset& tabela_;
    Konsola& konsola_;
    WidokPartii* widok_;
    WidokPartii brakWidoku_;
    QTemporaryDir folder_;
    QString fReferenceNumber;
};

} // namespace davevo
