/*
 * Two base dialogs. TwzBrowser lists a dataset in a grid, with buttons for adding, editing and
 * deleting, a filter bar and an OK/Cancel bar, and hands a chosen row back to a combo's drop-down.
 * It refreshes its actions through a listener on the dataset. TwzEdytor tracks every control
 * created under it and records their texts when it is shown. On OK or Cancel it compares them
 * again, to ask about unsaved changes.
 */
#include "data/wz_browser.h"

#include "data/komunikat.h"
#include "data/okno_glowne.h"
#include "forms/look.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace davevo {

namespace {

// The action belongs to the list object, which frees it, and is named so it can be found by object
// name.
QAction* Akcja(QObject* lista, const QString& nazwa, const QString& napis)
{
    auto* akcja = new QAction(napis, lista);
    akcja->setObjectName(nazwa);
    return akcja;
}

} // namespace

// --- TwzBrowser ---

TwzBrowser::TwzBrowser(QWidget* owner)
    : TwzForma(owner)
{
    setObjectName(QStringLiteral("wzBrowser"));
    setWindowTitle(QStringLiteral("wzBrowser"));
    resize(701, 529);

    ZbudujRamke(*this);
    pnlGrid = new QWidget(panCenter);
    pnlGrid->setObjectName(QStringLiteral("pnlGrid"));
    // Stretch 1 lets the grid area take all the height the frame leaves.
    uklad->addWidget(pnlGrid, 1);
    auto* grid = new QVBoxLayout(pnlGrid);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    pnlFiltr = new PanelKoloru(kolory::PasekPrzyciskow, pnlGrid);
    pnlFiltr->setObjectName(QStringLiteral("pnlFiltr"));
    pnlFiltr->setFixedHeight(29);
    // Hidden until SetDozwoloneAkcje is given baFiltrowanie.
    pnlFiltr->hide();
    lblFiltr = EtykietaOkna(pnlFiltr, QStringLiteral("lblFiltr"), QStringLiteral("Filtr:"), 13, true, QPoint(12, 7));
    edtFiltr = new QLineEdit(pnlFiltr);
    edtFiltr->setObjectName(QStringLiteral("edtFiltr"));
    edtFiltr->setGeometry(56, 5, 322, 20);
    lblPolaFiltrowane = EtykietaOkna(pnlFiltr, QStringLiteral("lblPolaFiltrowane"),
                                 QStringLiteral("[pola, po ktorych filtruje]"), 12, false, QPoint(384, 8));
    grid->addWidget(pnlFiltr);

    grdDane = new TVevavuDBGrid(pnlGrid);
    grdDane->setObjectName(QStringLiteral("grdDane"));
    grdDane->setFrameShape(QFrame::NoFrame);
    grdDane->SetColor(Qt::white);
    grdDane->SetFixedColor(kolory::PasekPrzyciskow);
    grdDane->ReadOnly = true;
    grdDane->SetOptions(dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgRowSelect
                        | dgAlwaysShowSelection);
    grdDane->SetTitleFont(CzcionkaPiksele(RodzinaArial(), 13));
    grdDane->DeletedColor = Qt::red;
    grdDane->FilterOnGridColor = Qt::green;
    grid->addWidget(grdDane, 1);

    pnlSzczegoly = new PanelKoloru(kolory::PasekPrzyciskow, pnlGrid);
    pnlSzczegoly->setObjectName(QStringLiteral("pnlSzczegoly"));
    pnlSzczegoly->setFixedHeight(86);
    pnlSzczegoly->hide();
    grid->addWidget(pnlSzczegoly);

    pnlAkcje = new PanelKoloru(kolory::Tlo, pnlGrid);
    pnlAkcje->setObjectName(QStringLiteral("pnlAkcje"));
    pnlAkcje->setFixedHeight(34);
    btnDodaj = PrzyciskOkna(pnlAkcje, QStringLiteral("btnDodaj"), QStringLiteral("Dodaj"), QRect(16, 6, 84, 23));
    btnEdytuj = PrzyciskOkna(pnlAkcje, QStringLiteral("btnEdytuj"), QStringLiteral("Edytuj"), QRect(112, 6, 92, 23));
    btnUsun = PrzyciskOkna(pnlAkcje, QStringLiteral("btnUsun"), QStringLiteral("Usuń"), QRect(216, 6, 84, 23));
    grid->addWidget(pnlAkcje);

    pnlPrzyciskiWybor = DodajPasekPrzyciskow(*this, QStringLiteral("pnlPrzyciskiWybor"));
    btnZatwierdz = PrzyciskOkna(pnlPrzyciskiWybor, QStringLiteral("btnZatwierdz"), QStringLiteral("Zatwierdź"),
                                QRect(146, 8, 112, 23));
    btnZatwierdz->SetDefault(true);
    btnAnuluj = PrzyciskOkna(pnlPrzyciskiWybor, QStringLiteral("btnAnuluj"), QStringLiteral("Anuluj"),
                             QRect(266, 8, 112, 23));
    btnAnuluj->SetCancel(true);

    alAkcje = new QObject(this);
    alAkcje->setObjectName(QStringLiteral("alAkcje"));
    actDodaj = Akcja(alAkcje, QStringLiteral("actDodaj"), QStringLiteral("Dodaj"));
    actEdytuj = Akcja(alAkcje, QStringLiteral("actEdytuj"), QStringLiteral("Edytuj"));
    actUsun = Akcja(alAkcje, QStringLiteral("actUsun"), QStringLiteral("Usuń"));
    actWyborZatwierdz = Akcja(alAkcje, QStringLiteral("actWyborZatwierdz"), QStringLiteral("Zatwierdź"));
    actWyborAnuluj = Akcja(alAkcje, QStringLiteral("actWyborAnuluj"), QStringLiteral("Anuluj"));
    connect(actDodaj, &QAction::triggered, this, [this] { Dodaj(); });
    connect(actEdytuj, &QAction::triggered, this, [this] { Edytuj(); });
    connect(actUsun, &QAction::triggered, this, [this] { UsunRekord(); });
    connect(actWyborZatwierdz, &QAction::triggered, this, [this] { actWyborZatwierdzExecute(); });
    connect(actWyborAnuluj, &QAction::triggered, this, [this] { actWyborAnulujExecute(); });
    btnDodaj->SetAction(actDodaj);
    btnEdytuj->SetAction(actEdytuj);
    btnUsun->SetAction(actUsun);
    btnZatwierdz->SetAction(actWyborZatwierdz);
    btnAnuluj->SetAction(actWyborAnuluj);
    // The title bar's close button cancels, like Anuluj.
    btnClose->SetAction(actWyborAnuluj);

    connect(edtFiltr, &QLineEdit::textChanged, this, [this] { edtFiltrChange(); });
    // Lets the Up and Down keys in the filter box move the current row (see eventFilter).
    edtFiltr->installEventFilter(this);
    connect(grdDane, &TVevavuDBGrid::DblClick, this, [this] { grdDaneDblClick(); });

    // Set directly, so button visibility is not touched here; FormCreate applies the same set
    // through SetDozwoloneAkcje on the first show.
    FDozwoloneAkcje = {baDodawanie, baEdycja, baUsuwanie};
    AktualizujAkcje();
}

// Detaches the listener, whose lambda holds this, so dataset changes after destruction do not
// reach a dead window.
TwzBrowser::~TwzBrowser() { Obserwuj(nullptr); }

void TwzBrowser::FormCreate()
{
    // showEvent calls this on every show, and the guard runs the set-up only on the first one.
    if (FUtworzony)
        return;
    FUtworzony = true;
    // With no editor, Dodaj and Edytuj stay disabled in AktualizujAkcje until something sets
    // FEdytor.
    FEdytor = nullptr;
    // This replaces any allowed actions set before the first show; UstawBrowser runs after it.
    SetDozwoloneAkcje({baDodawanie, baEdycja, baUsuwanie});
    UstawBrowser();
    AktualizujAkcje();
}

void TwzBrowser::UstawZbiorDanych(db::Dataset* zbior)
{
    grdDane->SetDataSet(zbior);
    Obserwuj(zbior);
    AktualizujAkcje();
}

void TwzBrowser::Obserwuj(db::Dataset* zbior)
{
    // Passing nullptr only detaches from the previous dataset.
    if (FObserwowany)
        FObserwowany->unlisten(FSluchacz);
    FObserwowany = zbior;
    if (zbior)
        FSluchacz = zbior->listen([this](db::Dataset&, db::Dataset::Change) { AktualizujAkcje(); });
}

void TwzBrowser::SetDozwoloneAkcje(TwzBrowserAkcje akcje)
{
    FDozwoloneAkcje = akcje;
    btnDodaj->setVisible(akcje.contains(baDodawanie));
    btnEdytuj->setVisible(akcje.contains(baEdycja));
    btnUsun->setVisible(akcje.contains(baUsuwanie));
    // isHidden is used rather than isVisible, because isVisible is false for every child while the
    // window itself is not shown.
    pnlAkcje->setVisible(!btnDodaj->isHidden() || !btnEdytuj->isHidden() || !btnUsun->isHidden());
    pnlFiltr->setVisible(akcje.contains(baFiltrowanie));
}

void TwzBrowser::AktualizujAkcje()
{
    const bool aktywny = DataSetActive();
    // For example, an open dataset with no rows and an editor set enables only Dodaj. Usun needs
    // rows but no editor.
    const bool wiersze = aktywny && srcDane()->recordCount() > 0;
    actDodaj->setEnabled(bool(FEdytor) && aktywny);
    actEdytuj->setEnabled(bool(FEdytor) && wiersze);
    actUsun->setEnabled(wiersze);
    actWyborZatwierdz->setEnabled(DataSetAssigned() && wiersze);
}

bool TwzBrowser::CzyMoznaUsunac() { return true; }
void TwzBrowser::Dodaj() {}
void TwzBrowser::Edytuj() {}

void TwzBrowser::UsunRekord()
{
    if (!DataSetActive() || srcDane()->isEmpty())
        return;
    // Deletes only if CzyMoznaUsunac agrees and the user confirms, then refreshes the dataset.
    if (CzyMoznaUsunac() && PytanieTakNie(QStringLiteral("Czy na pewno usunąć zestaw deklaracji?"), 2)) {
        srcDane()->remove();
        Odswiez();
    }
}

void TwzBrowser::Odswiez()
{
    if (DataSetActive())
        srcDane()->refresh();
}

void TwzBrowser::Filtruj(const QString&) {}

void TwzBrowser::FiltrujKolumny(const QString& ATresc, const QStringList& kolumny)
{
    if (!DataSetAssigned())
        return;
    // Empty text turns filtering off instead of setting a filter that would match everything.
    if (ATresc.isEmpty()) {
        srcDane()->setFiltered(false);
        return;
    }
    // A row stays if any of the listed columns contains the text.
    srcDane()->setFilter(db::Filter::containsAny(kolumny, ATresc));
    srcDane()->setFiltered(true);
}

void TwzBrowser::UstawOpisFiltra() { lblPolaFiltrowane->clear(); }

QString TwzBrowser::GetWybranaAsString() { return QString(); }
int TwzBrowser::GetWybranaAsInteger() { return 0; }
double TwzBrowser::GetWybranaAsFloat() { return 0; }
QDateTime TwzBrowser::GetWybranaAsDate() { return QDateTime(); }
bool TwzBrowser::GetWybranaAsBoolean() { return false; }

void TwzBrowser::DataSetOpen()
{
    // Opens only an assigned, closed dataset, then reapplies whatever is in the filter box.
    if (DataSetAssigned() && !DataSetActive())
        srcDane()->open();
    edtFiltrChange();
}

void TwzBrowser::DataSetClose()
{
    if (DataSetAssigned())
        srcDane()->close();
}

void TwzBrowser::FormShow()
{
    Glowna().UkryjOknoPomocy();
    DataSetOpen();
    {
        // Signals are blocked so clearing the box does not filter a second time; the explicit
        // Filtruj call with the now empty text follows.
        const QSignalBlocker cisza(edtFiltr);
        edtFiltr->clear();
    }
    UstawOpisFiltra();
    if (DataSetActive())
        Filtruj(edtFiltr->text().trimmed());
    AktualizujAkcje();
}

void TwzBrowser::showEvent(QShowEvent* event)
{
    // FormCreate runs before the base class shows the window. FormShow runs only for shows the
    // program asks for, not when the window system re-shows the window.
    FormCreate();
    TwzForma::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TwzBrowser::edtFiltrChange()
{
    if (DataSetActive())
        Filtruj(edtFiltr->text().trimmed());
}

bool TwzBrowser::eventFilter(QObject* watched, QEvent* event)
{
    // Up and Down move the dataset's current row while focus stays in the filter box. Returning
    // true keeps the edit box from handling the key; other keys pass on.
    if (watched == edtFiltr && event->type() == QEvent::KeyPress && DataSetActive()) {
        const int klawisz = static_cast<QKeyEvent*>(event)->key();
        if (klawisz == Qt::Key_Up) {
            srcDane()->prior();
            return true;
        }
        if (klawisz == Qt::Key_Down) {
            srcDane()->next();
            return true;
        }
    }
    return TwzForma::eventFilter(watched, event);
}

void TwzBrowser::grdDaneDblClick()
{
    // Enablement is refreshed first. A double-click then acts as Edytuj when the choice bar is
    // hidden and as Zatwierdź when it is shown, but only if that button is visible.
    AktualizujAkcje();
    QAction* akcja = pnlPrzyciskiWybor->isHidden() ? actEdytuj : actWyborZatwierdz;
    TVevavuButton* przycisk = pnlPrzyciskiWybor->isHidden() ? btnEdytuj : btnZatwierdz;
    if (akcja->isEnabled() && !przycisk->isHidden())
        akcja->trigger();
}

void TwzBrowser::Zamknij(int wynik)
{
    // The result is set before the deactivation so the combo can read it; if the combo hid the
    // window in response, done is skipped.
    setResult(wynik);
    // A text combo closes its drop-down (and tells it how) when the
    // drop-down is deactivated.
    if (VevavuCombo()) {
        const bool otwarty = isVisible();
        QEvent deaktywacja(QEvent::WindowDeactivate);
        QApplication::sendEvent(this, &deaktywacja);
        if (otwarty && !isVisible())
            return;
    }
    done(wynik);
}

void TwzBrowser::actWyborZatwierdzExecute()
{
    FIsOK = true;
    Zamknij(mrOk);
}

void TwzBrowser::actWyborAnulujExecute()
{
    FIsOK = false;
    Zamknij(mrCancel);
}

void TwzBrowser::ComboDropDown(ComboMessage&)
{
    auto* combo = qobject_cast<TVevavuComboString*>(VevavuCombo());
    if (!combo)
        return;
    {
        const QSignalBlocker cisza(edtFiltr);
        // Signals are blocked, so the text is filtered once, explicitly, after the cursor is put
        // at its end.
        edtFiltr->setText(combo->Value());
    }
    edtFiltr->setCursorPosition(int(edtFiltr->text().size()));
    edtFiltrChange();
}

void TwzBrowser::ComboCloseUp(ComboMessage& message)
{
    // Writes the chosen row back according to the combo's kind. A text combo gets the string and
    // the dataset filter is lifted; integer and float combos get their values; any other kind gets
    // nothing.
    if (message.WParam != 1 || !VevavuCombo())
        return;
    if (auto* tekst = qobject_cast<TVevavuComboString*>(VevavuCombo())) {
        tekst->SetValue(GetWybranaAsString());
        if (DataSetAssigned())
            srcDane()->setFiltered(false);
    } else if (auto* calkowita = qobject_cast<TVevavuComboInteger*>(VevavuCombo())) {
        calkowita->SetValue(GetWybranaAsInteger());
    } else if (auto* kwota = qobject_cast<TVevavuComboFloat*>(VevavuCombo())) {
        kwota->SetValue(GetWybranaAsFloat());
    }
}

// --- TwzEdytor ---

TwzEdytor::TwzEdytor(QWidget* owner)
    : TwzForma(owner)
{
    // Every control made from here on takes part in the snapshot in the
    // order it was made.
    installEventFilter(this);
    setObjectName(QStringLiteral("wzEdytor"));
    setWindowTitle(QStringLiteral("wzEdytor"));
    resize(575, 395);

    ZbudujRamke(*this);
    pnlZawartosc = DodajZawartosc(*this);
    pnlPrzyciski = DodajPasekPrzyciskow(*this, QStringLiteral("pnlPrzyciski"));
    btnZatwierdz = PrzyciskOkna(pnlPrzyciski, QStringLiteral("btnZatwierdz"), QStringLiteral("Zatwierdź"),
                                QRect(146, 8, 112, 23));
    btnZatwierdz->SetDefault(true);
    btnAnuluj = PrzyciskOkna(pnlPrzyciski, QStringLiteral("btnAnuluj"), QStringLiteral("Anuluj"),
                             QRect(266, 8, 112, 23));
    btnAnuluj->SetCancel(true);

    alAkcje = new QObject(this);
    alAkcje->setObjectName(QStringLiteral("alAkcje"));
    actZatwierdz = Akcja(alAkcje, QStringLiteral("actZatwierdz"), QStringLiteral("Zatwierdź"));
    actAnuluj = Akcja(alAkcje, QStringLiteral("actAnuluj"), QStringLiteral("Anuluj"));
    connect(actZatwierdz, &QAction::triggered, this, [this] { actZatwierdzExecute(); });
    connect(actAnuluj, &QAction::triggered, this, [this] { actAnulujExecute(); });
    btnZatwierdz->SetAction(actZatwierdz);
    btnAnuluj->SetAction(actAnuluj);
    btnClose->SetAction(actAnuluj);
    // Stays disabled until showEvent asks CzyMoznaZatwierdzic.
    actZatwierdz->setEnabled(false);
}

// In this class, CzyMoznaZatwierdzic never allows OK.
bool TwzEdytor::CzyMoznaZatwierdzic() { return false; }

void TwzEdytor::Sledz(QObject* obiekt)
{
    // Duplicates are skipped, so a control counts once in the snapshot.
    for (const auto& znany : std::as_const(FUtworzone))
        if (znany == obiekt)
            return;
    // QPointer turns null when the control is destroyed, and PobierzStan skips it.
    FUtworzone << QPointer<QObject>(obiekt);
    // Watching the child too brings its own ChildAdded events here, so the whole subtree is
    // tracked.
    obiekt->installEventFilter(this);
}

bool TwzEdytor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded) {
        QObject* dziecko = static_cast<QChildEvent*>(event)->child();
        if (dziecko && dziecko != this)
            Sledz(dziecko);
    }
    return TwzForma::eventFilter(watched, event);
}

QString TwzEdytor::PobierzStan() const
{
    // Edit boxes inside a combo or a number box belong to that control.
    auto wewnetrzna = [this](const QObject* o) {
        // Walks the parents up to this window; an edit box inside a combo or spin box is left out
        // because its owner's value is already counted.
        for (const QObject* p = o->parent(); p && p != this; p = p->parent())
            if (qobject_cast<const QComboBox*>(p) || qobject_cast<const TVevavuCombo*>(p)
                || qobject_cast<const QAbstractSpinBox*>(p))
                return true;
        return false;
    };
    // The snapshot joins the texts in creation order, for example "ab" and "c" give "abc".
    QString stan;
    for (const auto& o : FUtworzone) {
        if (!o)
            continue;
        if (auto* combo = qobject_cast<const TVevavuComboString*>(o.data()))
            stan += combo->Value();
        else if (auto* lista = qobject_cast<const QComboBox*>(o.data()))
            stan += lista->currentText();
        else if (auto* edycja = qobject_cast<const QLineEdit*>(o.data()); edycja && !wewnetrzna(edycja))
            stan += edycja->text();
    }
    return stan;
}

void TwzEdytor::actZatwierdzUpdate() { actZatwierdz->setEnabled(CzyMoznaZatwierdzic()); }

void TwzEdytor::showEvent(QShowEvent* event)
{
    TwzForma::showEvent(event);
    // Only shows the program asks for refresh the connections and the snapshot.
    if (event->spontaneous())
        return;
    // OK follows every edit.
    for (const auto& o : std::as_const(FUtworzone)) {
        if (auto* edycja = qobject_cast<QLineEdit*>(o.data()))
            connect(edycja, &QLineEdit::textChanged, this, &TwzEdytor::actZatwierdzUpdate, Qt::UniqueConnection);
        else if (auto* lista = qobject_cast<QComboBox*>(o.data()))
            connect(lista, &QComboBox::currentTextChanged, this, &TwzEdytor::actZatwierdzUpdate,
                    Qt::UniqueConnection);
        else if (auto* notatka = qobject_cast<QPlainTextEdit*>(o.data()))
            connect(notatka, &QPlainTextEdit::textChanged, this, &TwzEdytor::actZatwierdzUpdate,
                    Qt::UniqueConnection);
    }
    Glowna().UkryjOknoPomocy();
    // Taken after the window is shown, so values filled in before showing count as the starting
    // state.
    stateBeforeChanges = PobierzStan();
    actZatwierdzUpdate();
}

void TwzEdytor::actZatwierdzExecute()
{
    FIsOK = false;
    // If SprawdzDane fails, the dialog stays open with no result.
    if (!SprawdzDane()) {
        setResult(mrNone);
        return;
    }
    stateAfterChanges = PobierzStan();
    // A new record, or one with no changes, closes without asking. Otherwise a "no" leaves the
    // dialog open, with FIsOK false.
    if (stateAfterChanges == stateBeforeChanges || czyNowy
        || PytanieTakNie(QStringLiteral("Zapisać wprowadzone zmiany?"), 2)) {
        FIsOK = true;
        done(mrOk);
    }
}

void TwzEdytor::actAnulujExecute()
{
    stateAfterChanges = PobierzStan();
    // Asks only when the texts changed. Declining keeps the dialog open.
    if (stateAfterChanges != stateBeforeChanges && !PytanieTakNie(QStringLiteral("Anulować wprowadzone zmiany?"), 2)) {
        setResult(mrNone);
        return;
    }
    FIsOK = false;
    done(mrCancel);
}

} // namespace davevo
