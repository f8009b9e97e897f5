/*
 * Builds the bulk import window: six read-only file rows with WYBIERZ buttons, an analysis group,
 * a creation group with two options, and a console beside a result list. Both run buttons lead
 * into WykonajImport. It copies the chosen paths and checkboxes into the ImportMasowy object's
 * pliki and runs it in the given mode. ImportMasowy clears and fills the console and list through
 * callbacks set here. The trwa_ flag blocks a second start and a close until a run returns.
 * Control values are loaded on first show and saved on an allowed close.
 */
#include "efiling/frm_edeklaracje_masowe_import.h"

#include "data/komunikat.h"
#include "platform/shell/program_folder.h"
#include "platform/shell/services.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>

namespace davevo {

namespace {

// Width of each WYBIERZ button; the height below applies to every button made by przycisk.
constexpr int SzerokoscWybierz = 90;
constexpr int WysokoscPrzycisku = 23;

// Creates a button through PrzyciskOkna and pins it to a fixed size, so the layouts neither
// stretch nor shrink it.
TVevavuButton* przycisk(QWidget* rodzic, const QString& nazwa, const QString& napis, int szerokosc)
{
    TVevavuButton* b = PrzyciskOkna(rodzic, nazwa, napis, QRect(0, 0, szerokosc, WysokoscPrzycisku));
    b->setFixedSize(szerokosc, WysokoscPrzycisku);
    return b;
}

} // namespace

TfrmEdeklaracjeMasoweImport::TfrmEdeklaracjeMasoweImport(OknoKreatora& kreator, QWidget* owner) : TwzShow(owner)
{
    setObjectName(QStringLiteral("frmEdeklaracjeMasoweImport"));
    const QString tytul = QStringLiteral("Import danych e-Deklaracji");
    setWindowTitle(tytul);
    labTytulOkna->setText(tytul);
    labTytulOkna->adjustSize();
    resize(940, 660);

    // The content panel stacks three parts from top to bottom: the file grid, the two run groups,
    // and the console/list splitter. Only the splitter takes spare height, through its stretch of
    // 1.
    auto* uklad = new QVBoxLayout(pnlZawartosc);
    uklad->setContentsMargins(8, 8, 8, 8);
    uklad->setSpacing(8);

    auto* pliki = new QWidget(pnlZawartosc);
    pliki->setObjectName(QStringLiteral("pnlPliki"));
    auto* siatka = new QGridLayout(pliki);
    siatka->setContentsMargins(0, 0, 0, 0);
    // Column 1 holds the path edits, so only they grow with the window; labels, buttons and the
    // checkbox keep their natural widths.
    siatka->setColumnStretch(1, 1);
    // The second argument fixes the grid row, 0 to 5; row 5 also receives the checkbox in column 3
    // below.
    edPlikPracownicy = wierszPliku(pliki, 0, QStringLiteral("Pierwszy plik pracowników (XML1):"),
                                   QStringLiteral("edPlikPracownicy"), QStringLiteral("bWskazPracownikow"), bWskazPracownikow);
    edPlikPracownicy2 = wierszPliku(pliki, 1, QStringLiteral("Drugi plik pracowników (XML2):"),
                                    QStringLiteral("edPlikPracownicy2"), QStringLiteral("bWskazPracownikow2Click"),
                                    bWskazPracownikow2Click);
    edPlikPracownicy3 = wierszPliku(pliki, 2, QStringLiteral("Trzeci plik pracowników (XML3):"),
                                    QStringLiteral("edPlikPracownicy3"), QStringLiteral("bWskazPracownikow3Click"),
                                    bWskazPracownikow3Click);
    edPlikWybraniPracownicy = wierszPliku(pliki, 3, QStringLiteral("Plik wybranych pracowników (CSV):"),
                                          QStringLiteral("edPlikWybraniPracownicy"), QStringLiteral("bPracownicy"),
                                          bPracownicy);
    edPlikDzieci = wierszPliku(pliki, 4, QStringLiteral("Plik dzieci (CSV):"), QStringLiteral("edPlikDzieci"),
                               QStringLiteral("bWskazDzieci"), bWskazDzieci);
    edPlikPrzychZagr = wierszPliku(pliki, 5, QStringLiteral("Plik przychodów zagr. (CSV):"),
                                   QStringLiteral("edPlikPrzychZagr"), QStringLiteral("bPrzychZagr"), bPrzychZagr);
    // Starts checked and sits in column 3 of the foreign income row; its state goes into
    // pliki.czyPrzychodyZagr on each run.
    cbCzyPrzychodyZagr = new QCheckBox(pliki);
    cbCzyPrzychodyZagr->setObjectName(QStringLiteral("cbCzyPrzychodyZagr"));
    cbCzyPrzychodyZagr->setChecked(true);
    siatka->addWidget(cbCzyPrzychodyZagr, 5, 3);
    uklad->addWidget(pliki);

    auto* grupy = new QHBoxLayout;
    gbAnaliza = new QGroupBox(QStringLiteral("Analiza danych i sprawdzenie deklaracji"), pnlZawartosc);
    gbAnaliza->setObjectName(QStringLiteral("gbAnaliza"));
    auto* ukladAnalizy = new QVBoxLayout(gbAnaliza);
    bImportuj = przycisk(gbAnaliza, QStringLiteral("bImportuj"), QStringLiteral("ANALIZUJ DANE PRACOWNIKÓW I DZIECI"), 300);
    ukladAnalizy->addWidget(bImportuj);
    ukladAnalizy->addStretch();
    // Both groups get stretch 1, so they split the row evenly.
    grupy->addWidget(gbAnaliza, 1);
    gbTworzenie = new QGroupBox(QStringLiteral("Tworzenie e-Deklaracji"), pnlZawartosc);
    gbTworzenie->setObjectName(QStringLiteral("gbTworzenie"));
    auto* ukladTworzenia = new QVBoxLayout(gbTworzenie);
    bTworzEdeklaracje = przycisk(gbTworzenie, QStringLiteral("bTworzEdeklaracje"),
                                 QStringLiteral("TWÓRZ E-DEKLARACJE PIT-37/PIT-36 Z ZAŁĄCZNIKAMI"), 380);
    cbCzyKorekta = new QCheckBox(QStringLiteral("twórz e-Deklaracje jako korekty"), gbTworzenie);
    cbCzyKorekta->setObjectName(QStringLiteral("cbCzyKorekta"));
    cbCzyNaUnicode = new QCheckBox(QStringLiteral("przy wczytywaniu konwertuj na UNICODE"), gbTworzenie);
    cbCzyNaUnicode->setObjectName(QStringLiteral("cbCzyNaUnicode"));
    ukladTworzenia->addWidget(bTworzEdeklaracje);
    ukladTworzenia->addWidget(cbCzyKorekta);
    ukladTworzenia->addWidget(cbCzyNaUnicode);
    grupy->addWidget(gbTworzenie, 1);
    uklad->addLayout(grupy);

    auto* dzielnik = new QSplitter(Qt::Horizontal, pnlZawartosc);
    richKonsola = new TRichKonsola(dzielnik);
    richKonsola->setObjectName(QStringLiteral("richKonsola"));
    richKonsola->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    clbDane = new QListWidget(dzielnik);
    clbDane->setObjectName(QStringLiteral("clbDane"));
    dzielnik->addWidget(richKonsola);
    dzielnik->addWidget(clbDane);
    // Equal starting widths for the console and the result list.
    dzielnik->setSizes({460, 460});
    uklad->addWidget(dzielnik, 1);

    // The console writes to richKonsola and logs under the given ini and section names. It is
    // handed to import_ by reference, and because konsola_ is declared before import_ it is
    // destroyed after it.
    konsola_ = std::make_unique<Konsola>(*richKonsola, LogKonsoli(QStringLiteral("edekImportLogFile.ini"), QStringLiteral("import")));
    import_ = std::make_unique<ImportMasowy>(kreator, *konsola_);
    // ImportMasowy calls wyczysc to empty both the list and the console, and dodanoWynik once per
    // result line, so clbDane holds exactly the lines the import reported.
    import_->wyczysc = [this] {
        clbDane->clear();
        richKonsola->clear();
    };
    import_->dodanoWynik = [this](const QString& linia) { clbDane->addItem(linia); };

    // Binds a WYBIERZ button to WskazPlik for its edit. The char pointers are captured and
    // converted at click time, so they must outlive the window, which string literals do.
    const auto wskaz = [this](TVevavuButton* b, QLineEdit* e, const char* dialog, const char* filtr) {
        connect(b, &TVevavuButton::OnClick, this,
                [=, this] { WskazPlik(e, QLatin1String(dialog), QLatin1String(filtr)); });
    };
    wskaz(bWskazPracownikow, edPlikPracownicy, "odPlikPracownicy", "XML (*.xml)");
    wskaz(bWskazPracownikow2Click, edPlikPracownicy2, "odPlikPracownicy2", "XML (*.xml)");
    wskaz(bWskazPracownikow3Click, edPlikPracownicy3, "odPlikPracownicy3", "XML (*.xml)");
    wskaz(bPracownicy, edPlikWybraniPracownicy, "odPlikWybranychPracownikow", "CSV (*.csv)");
    wskaz(bWskazDzieci, edPlikDzieci, "odPlikDzieci", "CSV (*.csv)");
    wskaz(bPrzychZagr, edPlikPrzychZagr, "odPlikPrzychZagr", "CSV (*.csv)");
    // The click handlers in the header pass tiAnaliza or tiTworzenie to WykonajImport.
    connect(bImportuj, &TVevavuButton::OnClick, this, &TfrmEdeklaracjeMasoweImport::bImportujClick);
    connect(bTworzEdeklaracje, &TVevavuButton::OnClick, this, &TfrmEdeklaracjeMasoweImport::bTworzEdeklaracjeClick);

    // Resizes of the button strip reach eventFilter, which keeps the close button at its right
    // edge.
    pnlPrzyciski->installEventFilter(this);

    // Control values persist in eifsf.ini under one fixed section name; clbDane is excluded, so
    // result lines are neither saved nor restored.
    containerSaver = std::make_unique<TContainerIniSaver>(ProgramFolder::file(QStringLiteral("eifsf.ini")), this);
    containerSaver->SectionInstead = QStringLiteral("frmEdeklaracjeMasoweImport");
    containerSaver->AddException(QStringLiteral("clbDane"));
}

TfrmEdeklaracjeMasoweImport::~TfrmEdeklaracjeMasoweImport() = default;

// Adds one row to the panel's grid: a label in column 0, a read-only edit in column 1 and a
// WYBIERZ button in column 2. The button comes back through przyciskWiersza and the edit as the
// result. The panel must already carry a QGridLayout, because the static_cast does not check it.
QLineEdit* TfrmEdeklaracjeMasoweImport::wierszPliku(QWidget* panel, int wiersz, const QString& etykieta,
                                                    const QString& nazwaEdycji, const QString& nazwaPrzycisku,
                                                    TVevavuButton*& przyciskWiersza)
{
    auto* siatka = static_cast<QGridLayout*>(panel->layout());
    auto* l = new QLabel(etykieta, panel);
    siatka->addWidget(l, wiersz, 0);
    auto* e = new QLineEdit(panel);
    e->setObjectName(nazwaEdycji);
    // Read-only, so a path enters only through the file dialog.
    e->setReadOnly(true);
    siatka->addWidget(e, wiersz, 1);
    przyciskWiersza = przycisk(panel, nazwaPrzycisku, QStringLiteral("WYBIERZ"), SzerokoscWybierz);
    siatka->addWidget(przyciskWiersza, wiersz, 2);
    return e;
}

// Opens a non-native dialog for one existing file, filtered by filtr, and starts at the edit's
// current path when there is one.
void TfrmEdeklaracjeMasoweImport::WskazPlik(QLineEdit* edit, const QString& nazwaDialogu, const QString& filtr)
{
    QFileDialog dialog(this);
    dialog.setObjectName(nazwaDialogu);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filtr);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (!edit->text().isEmpty())
        dialog.selectFile(edit->text());
    // The edit mirrors every highlighted entry while the dialog is open, so even after a cancel it
    // keeps the last highlighted path.
    connect(&dialog, &QFileDialog::currentChanged, edit, [edit](const QString& plik) { edit->setText(plik); });
    // On acceptance the first selected file overwrites the edit; ExistingFile mode allows only
    // one.
    if (Services::modal().run(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        edit->setText(dialog.selectedFiles().first());
}

void TfrmEdeklaracjeMasoweImport::WykonajImport(int tryb)
{
    // A run processes pending events after every console line: the run
    // buttons stay off until it ends, so no click starts a second run over
    // the same employees.
    if (trwa_)
        return;
    trwa_ = true;
    bImportuj->setEnabled(false);
    bTworzEdeklaracje->setEnabled(false);
    // Paths and options are copied afresh on every run, so changes made between runs are picked
    // up; empty edits pass through as empty strings.
    PlikiImportu& p = import_->pliki;
    p.pracownicy[0] = edPlikPracownicy->text();
    p.pracownicy[1] = edPlikPracownicy2->text();
    p.pracownicy[2] = edPlikPracownicy3->text();
    p.wybrani = edPlikWybraniPracownicy->text();
    p.dzieci = edPlikDzieci->text();
    p.przychodyZagr = edPlikPrzychZagr->text();
    p.czyPrzychodyZagr = cbCzyPrzychodyZagr->isChecked();
    p.czyNaUnicode = cbCzyNaUnicode->isChecked();
    p.czyKorekta = cbCzyKorekta->isChecked();
    try {
        // A successful run retitles the group of its mode with NapisGrupy's text; a failed run
        // leaves the title as it was.
        if (import_->WykonajImport(tryb))
            (tryb == tiTworzenie ? gbTworzenie : gbAnaliza)->setTitle(import_->NapisGrupy(tryb));
    } catch (const std::exception& blad) {
        // The log beside the program could not be written: the run stops
        // with the reason, the window stays usable.
        KomunikatOK(QString::fromUtf8(blad.what()), 3);
    }
    trwa_ = false;
    bImportuj->setEnabled(true);
    // Creation becomes available only when the run left result lines and import_ reports FDaneOK.
    // For example, an analysis that listed nothing, or one without FDaneOK, keeps the creation
    // button disabled.
    bTworzEdeklaracje->setEnabled(clbDane->count() > 0 && import_->FDaneOK);
}

// Runs once, on the first show. It restores saved controls and then disables creation, which only
// WykonajImport enables again.
void TfrmEdeklaracjeMasoweImport::FormShow()
{
    containerSaver->loadControls();
    bTworzEdeklaracje->setEnabled(false);
}

bool TfrmEdeklaracjeMasoweImport::FormCloseQuery()
{
    // The window cannot go while a run builds on its wizard set.
    if (trwa_)
        return false;
    // Control values are saved only when closing is allowed.
    containerSaver->saveControls();
    return true;
}

// Accept and reject both end here, so a running import blocks every close and saving happens only
// on a close that goes through.
void TfrmEdeklaracjeMasoweImport::done(int result)
{
    if (FormCloseQuery())
        TwzShow::done(result);
}

void TfrmEdeklaracjeMasoweImport::showEvent(QShowEvent* event)
{
    TwzShow::showEvent(event);
    // Only the first non-spontaneous show calls FormShow; spontaneous shows from the window system
    // and any later show do not reload controls.
    if (!pokazano_ && !event->spontaneous()) {
        pokazano_ = true;
        FormShow();
    }
}

bool TfrmEdeklaracjeMasoweImport::eventFilter(QObject* watched, QEvent* event)
{
    // The close button keeps to the right end of the button strip.
    if (watched == pnlPrzyciski && event->type() == QEvent::Resize)
        btnZamknij->move(pnlPrzyciski->width() - btnZamknij->width() - 10, btnZamknij->y());
    return TwzShow::eventFilter(watched, event);
}

// The window lives on the stack, so import_ and the console are destroyed as soon as the modal run
// returns.
void PokazOknoImportuMasowego(OknoKreatora& kreator, QWidget* wlasciciel)
{
    TfrmEdeklaracjeMasoweImport okno(kreator, wlasciciel);
    okno.ShowModal();
}

} // namespace davevo
