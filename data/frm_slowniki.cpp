#include "data/frm_slowniki.h"

#include "data/baza_danych.h"
#include "data/okno_glowne.h"

#include <QMouseEvent>
#include <QShowEvent>

namespace davevo {

namespace {

QString WartoscBiezaca(const TwzBrowser& b, const QString& kolumna)
{
    return b.DataSetActive() && !b.srcDane()->isEmpty() ? b.srcDane()->text(kolumna) : QString();
}

} // namespace

// --- countries ---

TfrmKrajeBrow::TfrmKrajeBrow(QWidget* owner) : TwzBrowser(owner)
{
    setObjectName(QStringLiteral("frmKrajeBrow"));
    setWindowTitle(QStringLiteral("Lista krajów"));
    FormCreate();
}

db::Dataset& TfrmKrajeBrow::Kraje() { return dmBazaDanych->tblKraje; }

void TfrmKrajeBrow::UstawBrowser()
{
    if (dmBazaDanych == nullptr)
        return;
    UstawZbiorDanych(&Kraje());
    grdDane->ClearColumns();
    grdDane->AddColumn(QStringLiteral("NAZWA"), QStringLiteral("NAZWA"), 450);
    grdDane->AddColumn(QStringLiteral("SKROT"), QStringLiteral("SKRÓT"), 120);
    SetDozwoloneAkcje({baFiltrowanie});
}

void TfrmKrajeBrow::Filtruj(const QString& ATresc) { FiltrujKolumny(ATresc, {QStringLiteral("NAZWA")}); }

QString TfrmKrajeBrow::GetWybranaAsString() { return WartoscBiezaca(*this, QStringLiteral("NAZWA")); }

TfrmKrajeBezPLBrow::TfrmKrajeBezPLBrow(QWidget* owner) : TfrmKrajeBrow(owner)
{
    setObjectName(QStringLiteral("frmKrajeBezPLBrow"));
    // The constructor of the base set the list of every country.
    UstawBrowser();
}

db::Dataset& TfrmKrajeBezPLBrow::Kraje() { return dmBazaDanych->qKrajeBezPL; }

// --- postal codes ---

TfrmKodyPocztBrow::TfrmKodyPocztBrow(QWidget* owner) : TwzBrowser(owner)
{
    setObjectName(QStringLiteral("frmKodyPocztBrow"));
    setWindowTitle(QStringLiteral("Kody pocztowe"));
    FormCreate();
}

void TfrmKodyPocztBrow::UstawBrowser()
{
    if (dmBazaDanych == nullptr)
        return;
    db::Dataset& kody = dmBazaDanych->tblKodyPoczt;
    if (!kody.active())
        kody.open();
    UstawZbiorDanych(&kody);
    grdDane->ClearColumns();
    const std::pair<const char*, const char*> kolumny[] = {
        {"PNA", "KOD"},         {"MIEJSCOWOSC", "Miejscowość"}, {"ULICA", "Ulica"},       {"NUMERY", "Numery"},
        {"GMINA", "Gmina"},     {"POWIAT", "Powiat"},           {"WOJEWODZTWO", "Województwo"}};
    for (const auto& [pole, tytul] : kolumny)
        grdDane->AddColumn(QLatin1String(pole), QString::fromUtf8(tytul), 100);
    SetDozwoloneAkcje({baFiltrowanie});
}

void TfrmKodyPocztBrow::Filtruj(const QString& ATresc)
{
    FiltrujKolumny(ATresc, {QStringLiteral("PNA"), QStringLiteral("MIEJSCOWOSC")});
}

QString TfrmKodyPocztBrow::GetWybranaAsString() { return WartoscBiezaca(*this, QStringLiteral("ID")); }

void TfrmKodyPocztBrow::showEvent(QShowEvent* event)
{
    TwzBrowser::showEvent(event);
    if (!event->spontaneous())
        edtFiltr->clear();
}

// --- tax offices ---

TfrmUrzedySkarboweBrow::TfrmUrzedySkarboweBrow(QWidget* owner) : TwzBrowser(owner)
{
    setObjectName(QStringLiteral("frmUrzedySkarboweBrow"));
    setWindowTitle(QStringLiteral("Lista Urzędów Skarbowych"));
    lblPokazWszystkieUS = EtykietaOkna(pnlFiltr, QStringLiteral("lblPokazWszystkieUS"),
                                       QStringLiteral("Pokaż wszysztkie Urzędy Skarbowe"), 12, false, QPoint(12, 8));
    QFont f = lblPokazWszystkieUS->font();
    f.setUnderline(true);
    lblPokazWszystkieUS->setFont(f);
    lblPokazWszystkieUS->setCursor(Qt::PointingHandCursor);
    lblPokazWszystkieUS->installEventFilter(this);
    lblPokazWszystkieUS->hide();
    FormCreate();
}

void TfrmUrzedySkarboweBrow::UstawBrowser()
{
    if (dmBazaDanych == nullptr)
        return;
    UstawZbiorDanych(&dmBazaDanych->qUSOgraniczona);
    grdDane->ClearColumns();
    grdDane->AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), 420);
    grdDane->AddColumn(QStringLiteral("MIASTO"), QStringLiteral("Miejscowość"), 200);
    SetDozwoloneAkcje({baFiltrowanie});
}

void TfrmUrzedySkarboweBrow::ZbudujZapytanieUS()
{
    if (dmBazaDanych == nullptr)
        return;
    db::Dataset& urzedy = dmBazaDanych->qUSOgraniczona;
    const OpcjeProgramu& o = Glowna().opcje();
    QVariantList wykluczone;
    if (!o.opcje_proponowanyUSFiltr.isEmpty() && edtFiltr->isHidden())
        for (const QString& kod : o.opcje_listaKodyUSKtorychMaNiebycGdyNiewidocznyFiltr)
            wykluczone << kod;
    urzedy.close();
    urzedy.setCondition(wykluczone.isEmpty() ? db::Filter() : db::Filter::notIn(QStringLiteral("EDEKL_NUMER"), wykluczone));
    urzedy.open();
}

void TfrmUrzedySkarboweBrow::showEvent(QShowEvent* event)
{
    TwzBrowser::showEvent(event);
    if (event->spontaneous())
        return;
    const QString proponowany = Glowna().opcje().opcje_proponowanyUSFiltr;
    const bool propozycja = !proponowany.isEmpty() && edtFiltr->text().isEmpty();
    lblFiltr->setVisible(!propozycja);
    edtFiltr->setVisible(!propozycja);
    lblPokazWszystkieUS->setVisible(propozycja);
    if (propozycja) {
        ZbudujZapytanieUS();
        edtFiltr->setText(proponowany);
    }
}

void TfrmUrzedySkarboweBrow::lblPokazWszystkieUSClick()
{
    lblFiltr->show();
    edtFiltr->show();
    lblPokazWszystkieUS->hide();
    ZbudujZapytanieUS();
    edtFiltr->clear();
}

bool TfrmUrzedySkarboweBrow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblPokazWszystkieUS && event->type() == QEvent::MouseButtonRelease) {
        lblPokazWszystkieUSClick();
        return true;
    }
    return TwzBrowser::eventFilter(watched, event);
}

void TfrmUrzedySkarboweBrow::Filtruj(const QString& ATresc)
{
    FiltrujKolumny(ATresc, {QStringLiteral("NAZWA"), QStringLiteral("PELNA_NAZ1"), QStringLiteral("MIASTO")});
}

QString TfrmUrzedySkarboweBrow::GetWybranaAsString() { return WartoscBiezaca(*this, QStringLiteral("NAZWA")); }

} // namespace davevo
