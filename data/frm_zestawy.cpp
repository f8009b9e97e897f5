/*
 * Builds the window that lists saved declaration sets and the window that names one, plus the two
 * functions that show them modally. The list is bound to the declaration table with three columns:
 * a name, a method whose text comes from tblDeklaracjeMETODAGetText, and a hidden ID. It permits
 * only deletion and shows a row's NOTATKA below the grid. The editor accepts only a non-blank
 * name. Its data check looks up the trimmed name in DEKLARACJA, ignoring letter case, before
 * accepting.
 */
#include "data/frm_zestawy.h"

#include "data/baza_danych.h"
#include "data/komunikat.h"
#include "platform/db/filter.h"

#include <QApplication>
#include <QSqlQuery>

namespace davevo {

// --- TfrmZestawyBrow ---

TfrmZestawyBrow::TfrmZestawyBrow(QWidget* owner)
    : TwzBrowser(owner)
{
    setObjectName(QStringLiteral("frmZestawyBrow"));
    setWindowTitle(QStringLiteral("Otwórz wybraną deklarację"));

    // Read-only box for the current row's NOTATKA, which PokazSzczegoly fills.
    lblOpis = EtykietaOkna(pnlSzczegoly, QStringLiteral("lblOpis"), QStringLiteral("Opis:"), 13, true, QPoint(8, 4));
    memOpis = new QPlainTextEdit(pnlSzczegoly);
    memOpis->setObjectName(QStringLiteral("memOpis"));
    memOpis->setReadOnly(true);
    memOpis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memOpis->setGeometry(8, 22, 681, 58);

    // A cell click refreshes the description for the row that was clicked.
    connect(grdDane, &TVevavuDBGrid::CellClick, this, [this] { PokazSzczegoly(); });
    FormCreate();
}

void TfrmZestawyBrow::UstawBrowser()
{
    db::Dataset& deklaracje = dmBazaDanych->tblDeklaracje;
    UstawZbiorDanych(&deklaracje);
    grdDane->ClearColumns();
    grdDane->AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), 450);
    TVevavuColumn* metoda = grdDane->AddColumn(QStringLiteral("METODA"), QStringLiteral("Metoda"), 200);
    metoda->Alignment = Qt::AlignHCenter;
    metoda->TitleAlignment = Qt::AlignHCenter;
    metoda->GetText = [](const QVariant& v) { return tblDeklaracjeMETODAGetText(v.toInt()); };
    TVevavuColumn* id = grdDane->AddColumn(QStringLiteral("ID"), QStringLiteral("ID"), 40);
    id->Visible = false;
    SetDozwoloneAkcje({baUsuwanie});
    // Fills the panel for the row current after binding, so an empty table or a first row without
    // a description starts with the panel hidden.
    PokazSzczegoly();
}

void TfrmZestawyBrow::PokazSzczegoly()
{
    // With no open data set or no rows the description is empty, which hides the panel.
    const bool wiersz = DataSetActive() && !srcDane()->isEmpty();
    const QString opis = wiersz ? srcDane()->text(QStringLiteral("NOTATKA")) : QString();
    memOpis->setPlainText(opis);
    // A description made only of spaces or line breaks also hides the panel.
    pnlSzczegoly->setVisible(!opis.trimmed().isEmpty());
}

// --- TfrmZestawyEdytor ---

TfrmZestawyEdytor::TfrmZestawyEdytor(QWidget* owner)
    : TwzEdytor(owner)
{
    setObjectName(QStringLiteral("frmZestawyEdytor"));
    setWindowTitle(QStringLiteral("Zapisz deklarację"));
    resize(440, 260);
    lblNazwa =
        EtykietaOkna(pnlZawartosc, QStringLiteral("lblNazwa"), QStringLiteral("Nazwa:"), 13, true, QPoint(16, 14));
    edtNazwa = new QLineEdit(pnlZawartosc);
    edtNazwa->setObjectName(QStringLiteral("edtNazwa"));
    edtNazwa->setMaxLength(150);
    edtNazwa->setGeometry(16, 34, 404, 21);
    lblOpis = EtykietaOkna(pnlZawartosc, QStringLiteral("lblOpis"), QStringLiteral("Opis:"), 13, true, QPoint(16, 66));
    edtOpis = new QPlainTextEdit(pnlZawartosc);
    edtOpis->setObjectName(QStringLiteral("edtOpis"));
    edtOpis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edtOpis->setGeometry(16, 86, 404, 92);
    btnZatwierdz->move(96, 8);
    btnAnuluj->move(232, 8);
}

bool TfrmZestawyEdytor::CzyMoznaZatwierdzic() { return !edtNazwa->text().trimmed().isEmpty(); }

bool TfrmZestawyEdytor::SprawdzDane()
{
    // The name is trimmed and compared without letter case, so a typed " Zestaw " matches a stored
    // "ZESTAW".
    const db::Filter nazwa = db::Filter::equalsNoCase(QStringLiteral("NAZWA"), edtNazwa->text().trimmed());
    QSqlQuery zapytanie = dmBazaDanych->conPolaczenie.exec(
        QStringLiteral("SELECT ID FROM DEKLARACJA WHERE ") + nazwa.sql(), nazwa.values());
    // No matching row means the name is new and the data is accepted without asking.
    if (!zapytanie.next())
        return true;
    return PytanieTakNie(QStringLiteral("Zestaw deklaracji o podanej nazwie już istnieje.\r\nZastąpić?"), 3);
}

bool EdytujZestaw(QString& nazwa, QString& opis)
{
    TfrmZestawyEdytor okno(QApplication::activeWindow());
    okno.edtNazwa->setText(nazwa);
    okno.edtOpis->setPlainText(opis);
    okno.ShowModal();
    if (!okno.EdytorIsOK())
        return false;
    // Both values are returned as entered; only the checks used the trimmed name.
    nazwa = okno.edtNazwa->text();
    opis = okno.edtOpis->toPlainText();
    return true;
}

bool WybierzZestaw()
{
    TfrmZestawyBrow okno(QApplication::activeWindow());
    okno.ShowModal();
    return okno.BrowserIsOK();
}

} // namespace davevo
