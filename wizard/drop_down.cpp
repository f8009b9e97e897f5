/*
 * Provides the drop-down editors that split one amount or count into described parts, each typed
 * as a row, and fills the field with their sum. A TfrmDropDownItem row reports its edits through
 * zmiana to its TfrmDropDownItems list, which calls OnChange; that bound callback runs the
 * editor's OdswiezSume, so the sum box follows every edit. The editor is laid out as a header, a
 * scrolling area holding the rows and an action panel, a sum panel and a button panel.
 * ComboDropDown seeds the rows from the attached combo's value, and ComboCloseUp writes the sum
 * back. One editor of each kind is shared through the file's two pointers, which the destructor
 * clears so that a later request builds a new one.
 */
#include "wizard/drop_down.h"

#include "data/komunikat.h"
#include "forms/caption_button.h"
#include "forms/look.h"
#include "forms/modal_result.h"
#include "wizard/glowna_kreatora.h"
#include "wizard/kontrolki_kroku.h"
#include "wizard/wzory_wygladu.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

namespace davevo {

namespace {

// Height of one row in pixels; UmiescAkcje also uses it to place the action panel below the rows.
constexpr int WysokoscWiersza = 32;

// The shared editors, null until first requested and set back to null by ~TfrmDropDownBase.
TfrmDropDownFloat* gEdytorKwot = nullptr;
TfrmDropDownInteger* gEdytorLiczb = nullptr;

QLabel* etykieta(QWidget* rodzic, const QString& tekst, QRect miejsce)
{
    // The header labels use bold 11-pixel Tahoma with a fixed text colour; OdswiezSume reapplies
    // the same colour to lblWlasciwa.
    auto* l = new QLabel(tekst, rodzic);
    l->setGeometry(miejsce);
    l->setFont(CzcionkaPiksele(RodzinaTahoma(), 11, true));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, KolorWindows(5384211));
    l->setPalette(p);
    return l;
}

TVevavuComboNumber* poleLiczby(bool calkowite, QWidget* rodzic)
{
    TVevavuComboNumber* pole;
    // Counts get an integer combo capped at the largest 32-bit int, and amounts get a two-decimal
    // float combo; both start at a minimum of 0.
    if (calkowite) {
        auto* c = new TVevavuComboInteger(rodzic);
        c->SetMinValue(0);
        c->SetMaxValue(2147483647);
        pole = c;
    } else {
        auto* c = new TVevavuComboFloat(rodzic);
        c->SetMinValue(0);
        c->SetMaxValue(3.4028234663852886e38);
        c->SetDecimalPlaces(2);
        pole = c;
    }
    // Both kinds hide the button and align right, and Enter moves focus onward like Tab, so typing
    // runs from field to field.
    pole->SetButtonVisible(false);
    pole->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pole->SetEnterAsTab(true);
    pole->SetColor(Qt::white);
    return pole;
}

double wartoscPola(const TVevavuComboNumber* pole)
{
    // Every field comes from poleLiczby, so a field that is not a float combo is an integer combo,
    // and the static_cast relies on that.
    if (auto* f = qobject_cast<const TVevavuComboFloat*>(pole))
        return f->Value();
    return static_cast<const TVevavuComboInteger*>(pole)->Value();
}

void ustawPole(TVevavuComboNumber* pole, double wartosc, bool zOgraniczeniem)
{
    if (auto* f = qobject_cast<TVevavuComboFloat*>(pole)) {
        // Only float fields take a restricted value, and it is set before the plain value; rows
        // pass !FCalkowite, so only amount rows ask for it.
        if (zOgraniczeniem)
            f->SetRestrictedValue(wartosc);
        f->SetValue(wartosc);
    } else {
        // Counts truncate toward zero, so 2.9 becomes 2.
        static_cast<TVevavuComboInteger*>(pole)->SetValue(static_cast<int>(wartosc));
    }
}

CaptionButton* przycisk(QWidget* rodzic, const QString& tekst, QRect miejsce)
{
    auto* b = new CaptionButton(tekst, rodzic);
    b->setGeometry(miejsce);
    return b;
}

} // namespace

// ---------------------------------------------------------------- one row

TfrmDropDownItem::TfrmDropDownItem(bool calkowite, QWidget* parent)
    : QFrame(parent)
    , FCalkowite(calkowite)
    , FWartosc(poleLiczby(calkowite, this))
    , FOpis(new TSCMaskEdit(this))
{
    // A new row comes with a flat rounded bevel, which Add removes.
    setFrameShape(QFrame::StyledPanel);
    // The background fills itself so that UstawPodswietlenie's palette change shows as a row
    // highlight.
    setAutoFillBackground(true);
    resize(400, WysokoscWiersza);
    UstawWyrownanie(this, alTop);
    // Descriptions are limited to 64 characters.
    FOpis->setMaxLength(64);
    // Both fields feed eventFilter, so focusing either one makes this row current.
    FWartosc->InnerEdit()->installEventFilter(this);
    FOpis->installEventFilter(this);
    // Count rows report every keystroke at once, while amount rows only note the typing in
    // FWpisano and report on focus-out in eventFilter.
    connect(FWartosc->InnerEdit(), &QLineEdit::textEdited, this, [this] {
        FWpisano = true;
        if (FCalkowite)
            zmiana();
    });
    connect(FOpis, &TSCMaskEdit::OnChange, this, [this] { zmiana(); });
    connect(FOpis, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
}

double TfrmDropDownItem::WartoscF() const { return wartoscPola(FWartosc); }

void TfrmDropDownItem::SetWartoscF(double wartosc)
{
    // Used by owners loading stored parts, so the value goes in without calling zmiana, no
    // OnChange fires, and the row stays unmodified.
    ustawPole(FWartosc, wartosc, !FCalkowite);
    FModified = false;
}

QString TfrmDropDownItem::Opis() const { return FOpis->text(); }
void TfrmDropDownItem::SetOpis(const QString& opis) { FOpis->setText(opis); }

// Returns -1 for a row not yet added to a list.
int TfrmDropDownItem::MyIndex() const { return FList ? FList->IndexOf(this) : -1; }

// Unlike SetWartoscF, this path marks the row changed and, through zmiana, refreshes the editor's
// sum.
void TfrmDropDownItem::WpiszWartosc(double wartosc)
{
    ustawPole(FWartosc, wartosc, !FCalkowite);
    zmiana();
}

void TfrmDropDownItem::WpiszOpis(const QString& opis)
{
    FOpis->setText(opis);
    zmiana();
}

void TfrmDropDownItem::UstawMiejsca(int miejsca)
{
    // Only amount rows have decimal places; count rows ignore the call.
    if (auto* f = qobject_cast<TVevavuComboFloat*>(FWartosc))
        f->SetDecimalPlaces(miejsca);
}

void TfrmDropDownItem::UstawPodswietlenie(bool aktualny)
{
    QPalette p = palette();
    // A row that is not current takes its parent's window colour so it blends in, and the current
    // row takes one of two highlight colours depending on kind.
    const QColor kolor = !aktualny ? (parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                                     : p.color(QPalette::Window))
                         : FCalkowite ? KolorWindows(0x808080)
                                      : KolorWindows(12550711);
    p.setColor(QPalette::Window, kolor);
    setPalette(p);
}

void TfrmDropDownItem::zmiana()
{
    // This is the single route from a row edit to the list's OnChange, which the editor binds to
    // OdswiezSume.
    FModified = true;
    if (FList && FList->OnChange)
        FList->OnChange();
}

void TfrmDropDownItem::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The children are placed by hand at fixed offsets: the value sits at x 8 and is 120 wide, and
    // the description sits at x 136.
    FWartosc->setGeometry(8, 4, 120, 24);
    FOpis->setGeometry(136, 4, 248, 24);
}

bool TfrmDropDownItem::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && FList)
        FList->SetAktualny(MyIndex());
    // The amount counts as changed when the user leaves it after typing.
    if (event->type() == QEvent::FocusOut && watched == FWartosc->InnerEdit() && FWpisano && !FCalkowite) {
        // FWpisano is cleared first so that leaving the field again without typing reports
        // nothing.
        FWpisano = false;
        zmiana();
    }
    return QFrame::eventFilter(watched, event);
}

// ---------------------------------------------------------------- the rows

TfrmDropDownItems::TfrmDropDownItems(TSCScrollbox* scroll, bool calkowite) : FScroll(scroll), FCalkowite(calkowite) {}

// Rows are parented to the scroll box contents or detached and deleteLater'd by Delete, so the
// list frees nothing itself.
TfrmDropDownItems::~TfrmDropDownItems() = default; // the rows belong to the scroll box

TfrmDropDownItem* TfrmDropDownItems::NowyWiersz()
{
    // The row kind follows the list's kind, so a list never mixes float and integer rows.
    if (FCalkowite)
        return new TfrmDropDownIntegerItem(FScroll->Zawartosc());
    return new TfrmDropDownFloatItem(FScroll->Zawartosc());
}

int TfrmDropDownItems::Add(TfrmDropDownItem* item)
{
    // Pushing first makes Count include the new row: the first row is moved to y = 1 × 32 = 32
    // before the scroll box realigns everything.
    FItems.push_back(item);
    item->FList = this;
    item->setParent(FScroll->Zawartosc());
    item->move(0, Count() * WysokoscWiersza);
    // This removes the bevel the row was built with.
    item->setFrameShape(QFrame::NoFrame);
    // A new row takes the list's current decimal places, so rows added after SetDecimalPlaces
    // match the rest.
    item->UstawMiejsca(FDecimalPlaces);
    item->show();
    UlozWiersze();
    return Count() - 1;
}

int TfrmDropDownItems::Add(const QString& opis, double wartosc)
{
    TfrmDropDownItem* item = NowyWiersz();
    // The row is added before its value is set, so the value is formatted with the list's decimal
    // places.
    const int i = Add(item);
    item->SetWartoscF(wartosc);
    item->SetOpis(opis);
    // This clears any change flag the description setter may have raised, so loaded parts do not
    // count as user edits.
    item->SetModified(false);
    return i;
}

void TfrmDropDownItems::Delete(int index)
{
    // An out-of-range index is ignored.
    if (index < 0 || index >= Count())
        return;
    TfrmDropDownItem* item = FItems[index];
    FItems.erase(FItems.begin() + index);
    item->hide();
    // Deletion is deferred to the event loop, and the row is detached at once so the realignment
    // below no longer lays it out.
    item->deleteLater();
    item->setParent(nullptr);
    // This raises the deleted-rows flag that UsunietoWiersze exposes and that Modified reads for
    // amounts.
    FModified = true;
    // The current index is pulled back into range: with 3 rows and row 2 current, deleting row 2
    // makes row 1 current; deleting the only row leaves -1.
    if (FAktualny >= Count())
        FAktualny = Count() - 1;
    UlozWiersze();
}

void TfrmDropDownItems::Clear()
{
    // Rows are deleted from the end, so no index shifts. Each Delete raises the deleted-rows flag,
    // and OnChange fires once at the end rather than per row.
    while (Count() > 0)
        Delete(Count() - 1);
    FItems.clear();
    FAktualny = -1;
    if (OnChange)
        OnChange();
}

int TfrmDropDownItems::IndexOf(const TfrmDropDownItem* item) const
{
    const auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

double TfrmDropDownItems::Suma() const
{
    // The sum is taken as a double for both kinds, and the count editor truncates it to int
    // afterwards.
    double suma = 0;
    for (const TfrmDropDownItem* item : FItems)
        suma += item->WartoscF();
    return suma;
}

bool TfrmDropDownItems::Modified() const
{
    // Deleted rows count as a change only for amounts; for counts, only the rows' own flags
    // matter.
    if (!FCalkowite && FModified)
        return true;
    return std::any_of(FItems.begin(), FItems.end(), [](const TfrmDropDownItem* i) { return i->Modified(); });
}

void TfrmDropDownItems::UstawFocus(int index)
{
    // An empty list does nothing; an index past the end is clamped to the last row.
    if (FItems.empty())
        return;
    TfrmDropDownItem* item = FItems[std::min(index, Count() - 1)];
    item->PoleWartosci()->InnerEdit()->setFocus();
    SetAktualny(item->MyIndex());
}

void TfrmDropDownItems::SetAktualny(int index)
{
    FAktualny = index;
    // Every row is repainted, so exactly the row at index is highlighted, and -1 clears all
    // highlights.
    for (int i = 0; i < Count(); ++i)
        FItems[i]->UstawPodswietlenie(i == FAktualny);
}

void TfrmDropDownItems::SetDecimalPlaces(int places)
{
    // The value is stored for rows added later as well as applied to the existing ones.
    FDecimalPlaces = places;
    for (TfrmDropDownItem* item : FItems)
        item->UstawMiejsca(places);
}

void TfrmDropDownItems::UlozWiersze() { FScroll->Realign(); }

// ---------------------------------------------------------------- the window

TfrmDropDownBase::TfrmDropDownBase(QWidget* owner, bool calkowite) : TwzForma(owner), FCalkowite(calkowite)
{
    // The object name differs by kind, giving each editor a distinct name.
    setObjectName(calkowite ? QStringLiteral("frmDropDownInteger") : QStringLiteral("frmDropDownFloat"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    resize(414, 300);

    pnlNaglowki = new TSCPanel(this);
    pnlNaglowki->setObjectName(QStringLiteral("pnlNaglowki"));
    pnlNaglowki->resize(414, 24);
    UstawWyrownanie(pnlNaglowki, alTop);
    etykieta(pnlNaglowki, QStringLiteral("Kwota"), QRect(12, 4, 110, 16));
    etykieta(pnlNaglowki, QStringLiteral("Opis"), QRect(140, 4, 200, 16));
    Image1 = new QLabel(pnlNaglowki);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap::fromImage(RysujPrzyciskZamknij().wylaczony));
    Image1->setGeometry(392, 6, 14, 11);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);

    pnlPrzyciski = new TSCPanel(this);
    pnlPrzyciski->setObjectName(QStringLiteral("pnlPrzyciski"));
    pnlPrzyciski->resize(414, 40);
    UstawWyrownanie(pnlPrzyciski, alBottom);
    btnZatwierdz = przycisk(pnlPrzyciski, QStringLiteral("Zatwierdź"), QRect(116, 8, 88, 25));
    btnZatwierdz->setObjectName(QStringLiteral("btnZatwierdz"));
    btnZatwierdz->SetDefault(true);
    btnAnuluj = przycisk(pnlPrzyciski, QStringLiteral("Anuluj"), QRect(212, 8, 88, 25));
    btnAnuluj->setObjectName(QStringLiteral("btnAnuluj"));
    btnAnuluj->SetCancel(true);
    connect(btnZatwierdz, &QPushButton::clicked, this, [this] { btnZatwierdzClick(); });
    connect(btnAnuluj, &QPushButton::clicked, this, [this] { btnAnulujClick(); });

    pnlSuma = new TSCPanel(this);
    pnlSuma->setObjectName(QStringLiteral("pnlSuma"));
    // The sum panel is taller for counts, to make room for the limit row at y 34; the amounts'
    // hidden panKwotaUjeta at y 36 lies below the panel's 36 pixels.
    pnlSuma->resize(414, calkowite ? 64 : 36);
    UstawWyrownanie(pnlSuma, alBottom);
    lblSuma = etykieta(pnlSuma, calkowite ? QStringLiteral("Suma wpisanych liczb") : QStringLiteral("Suma wpisanych kwot"),
                       QRect(12, 9, 150, 16));
    edtSuma = poleLiczby(calkowite, pnlSuma);
    edtSuma->setObjectName(QStringLiteral("edtSuma"));
    edtSuma->setGeometry(170, 5, 120, 24);
    // The sum is shown only; users change it through the rows.
    edtSuma->SetEditReadOnly(true);
    btnInfoSumaKwot = new TVevavuButton(pnlSuma);
    btnInfoSumaKwot->setObjectName(QStringLiteral("btnInfoSumaKwot"));
    btnInfoSumaKwot->SetPictureOff(ObrazekWzoru(QStringLiteral("imgPytanieEnabled")));
    btnInfoSumaKwot->SetPictureOn(ObrazekWzoru(QStringLiteral("imgPytanieOver")));
    btnInfoSumaKwot->setGeometry(296, 7, 20, 20);
    connect(btnInfoSumaKwot, &TVevavuButton::OnClick, this,
            [] { glowna::ShowHelpWithParameter(QStringLiteral("suma_wpisanych_kwot")); });

    scrollZawartosc = new TSCScrollbox(this);
    scrollZawartosc->setObjectName(QStringLiteral("scrollZawartosc"));
    UstawWyrownanie(scrollZawartosc, alClient);
    // The action panel lives inside the scroll contents, below the rows, so it scrolls with them.
    pnlAkcje = new TSCPanel(scrollZawartosc->Zawartosc());
    pnlAkcje->setObjectName(QStringLiteral("pnlAkcje"));
    pnlAkcje->resize(400, WysokoscWiersza);
    UstawWyrownanie(pnlAkcje, alTop);
    btnDodaj = przycisk(pnlAkcje, QStringLiteral("Dodaj"), QRect(8, 4, 72, 24));
    btnDodaj->setObjectName(QStringLiteral("btnDodaj"));
    btnUsun = przycisk(pnlAkcje, QStringLiteral("Usuń"), QRect(88, 4, 72, 24));
    btnUsun->setObjectName(QStringLiteral("btnUsun"));
    connect(btnDodaj, &QPushButton::clicked, this, [this] { btnDodajClick(); });
    connect(btnUsun, &QPushButton::clicked, this, [this] { btnUsunClick(); });

    // OnChange is bound here, after construction, so the virtual OdswiezSume reaches the derived
    // editor.
    FElementy = std::make_unique<TfrmDropDownItems>(scrollZawartosc, calkowite);
    FElementy->OnChange = [this] { OdswiezSume(); };
    // Lays out the panels now; resizeEvent repeats it on every resize.
    WyrownajDzieci(this);
}

TfrmDropDownBase::~TfrmDropDownBase()
{
    // Clearing the shared pointer lets EdytorKwot or EdytorLiczb build a fresh editor after
    // ZwolnijEdytoryRozwijane.
    if (gEdytorKwot == this)
        gEdytorKwot = nullptr;
    if (gEdytorLiczb == this)
        gEdytorLiczb = nullptr;
}

void TfrmDropDownBase::resizeEvent(QResizeEvent* event)
{
    TwzForma::resizeEvent(event);
    WyrownajDzieci(this);
}

bool TfrmDropDownBase::eventFilter(QObject* watched, QEvent* event)
{
    // The header's picture cancels like the cancel button.
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        btnAnulujClick();
        // The event is consumed, so nothing else handles the click on the picture.
        return true;
    }
    return TwzForma::eventFilter(watched, event);
}

// The caption only becomes the action panel's tooltip.
void TfrmDropDownBase::InitForCombo(const QString& caption) { pnlAkcje->setToolTip(caption); }

void TfrmDropDownBase::UmiescAkcje()
{
    // The action panel sits two row heights below the rows: with 3 rows it is moved to y = (3 + 2)
    // × 32 = 160, then kept in view.
    pnlAkcje->move(0, (FElementy->Count() + 2) * WysokoscWiersza);
    scrollZawartosc->Realign();
    scrollZawartosc->ensureWidgetVisible(pnlAkcje);
}

void TfrmDropDownBase::btnDodajClick()
{
    TfrmDropDownItem* item = FElementy->NowyWiersz();
    FElementy->Add(item);
    // Focus goes to the new row's value only when that field is enabled.
    if (item->PoleWartosci()->isEnabled())
        item->PoleWartosci()->InnerEdit()->setFocus();
    UmiescAkcje();
}

void TfrmDropDownBase::btnUsunClick()
{
    // The last row is never deleted.
    if (FElementy->Count() < 2 || FElementy->Aktualny() < 0)
        return;
    // The index is kept because Delete may clamp Aktualny.
    const int aktualny = FElementy->Aktualny();
    FElementy->Delete(aktualny);
    // Delete does not fire OnChange, so the sum is refreshed here.
    OdswiezSume();
    // Focus goes to the row now at the deleted position, or to the last row: deleting row 2 of 3
    // focuses row 1.
    FElementy->UstawFocus(std::min(aktualny, FElementy->Count() - 1));
    if (!FCalkowite)
        FElementy->SetUsunietoWiersze(true);
    UmiescAkcje();
}

void TfrmDropDownBase::btnZatwierdzClick() { zamknij(mrOk); }

void TfrmDropDownBase::btnAnulujClick()
{
    // The user is asked only when something changed; answering no keeps the editor open.
    if (FElementy->Modified() && !PytanieTakNie(QStringLiteral("Anulować wprowadzone zmiany?"), 8))
        return;
    zamknij(mrCancel);
}

void TfrmDropDownBase::zamknij(int wynik)
{
    // The result is set before done, with the same value.
    setResult(wynik);
    done(wynik);
}

// ---------------------------------------------------------------- amounts

TfrmDropDownFloat::TfrmDropDownFloat(QWidget* owner) : TfrmDropDownBase(owner, false)
{
    // The amount that will count in the declaration: kept equal to the plain
    // sum and never shown.
    panKwotaUjeta = new TSCPanel(pnlSuma);
    // Nothing here shows this panel; OdswiezSume still keeps edtWlasciwa current.
    panKwotaUjeta->setObjectName(QStringLiteral("panKwotaUjeta"));
    panKwotaUjeta->setGeometry(0, 36, 414, 30);
    panKwotaUjeta->hide();
    lblWlasciwa = etykieta(panKwotaUjeta, QStringLiteral("Kwota, która będzie ujęta w deklaracji"), QRect(12, 6, 240, 16));
    edtWlasciwa = static_cast<TVevavuComboFloat*>(poleLiczby(false, panKwotaUjeta));
    edtWlasciwa->setObjectName(QStringLiteral("edtWlasciwa"));
    edtWlasciwa->setGeometry(260, 3, 120, 24);
    btnInfoOgraniczonaSuma = new TVevavuButton(panKwotaUjeta);
    btnInfoOgraniczonaSuma->setObjectName(QStringLiteral("btnInfoOgraniczonaSuma"));
    connect(btnInfoOgraniczonaSuma, &TVevavuButton::OnClick, this,
            [] { glowna::ShowHelpWithParameter(QStringLiteral("ograniczona_suma")); });
}

TVevavuComboFloat* TfrmDropDownFloat::Suma() const { return static_cast<TVevavuComboFloat*>(edtSuma); }

// The rows, the sum box and edtWlasciwa keep the same number of decimal places.
void TfrmDropDownFloat::SetDecimalPlaces(int places)
{
    FElementy->SetDecimalPlaces(places);
    Suma()->SetDecimalPlaces(places);
    edtWlasciwa->SetDecimalPlaces(places);
}

void TfrmDropDownFloat::OdswiezSume()
{
    const double suma = FElementy->Suma();
    // The restricted value is set before the value, in the same order ustawPole uses.
    Suma()->SetRestrictedValue(suma);
    Suma()->SetValue(suma);
    // VevavuCombo is the combo the editor is attached to; without a float combo, only the editor's
    // own boxes are updated.
    if (auto* combo = qobject_cast<TVevavuComboFloat*>(VevavuCombo())) {
        // While its drop-down is open the field follows the parts.
        if (combo->Locked())
            combo->SetValue(Suma()->Value());
        // The restriction check is emitted so its handlers can update the combo's RestrictedValue,
        // which is then copied to KwotaOgraniczona.
        Q_EMIT combo->OnCheckRestrictions(combo);
        KwotaOgraniczona = combo->RestrictedValue();
    }
    // edtWlasciwa is kept equal to the sum shown in edtSuma.
    edtWlasciwa->SetRestrictedValue(Suma()->Value());
    edtWlasciwa->SetValue(Suma()->Value());
    QPalette p = lblWlasciwa->palette();
    p.setColor(QPalette::WindowText, KolorWindows(5384211));
    lblWlasciwa->setPalette(p);
}

void TfrmDropDownFloat::ComboDropDown(ComboMessage& message)
{
    (void)message;
    // Owner-filled parts are kept when there are two or more; otherwise the single row takes the
    // field's value, so a field showing 150 opens as one row of 150.
    if (auto* combo = qobject_cast<TVevavuComboFloat*>(VevavuCombo()); combo && FElementy->Count() <= 1) {
        if (FElementy->Count() == 0)
            FElementy->Add(FElementy->NowyWiersz());
        // A plainly typed amount becomes the first part.
        FElementy->Items(0)->SetWartoscF(combo->Value());
    }
    // Opening starts with the deleted-rows flag down, so Modified reflects only this session.
    FElementy->SetUsunietoWiersze(false);
    UmiescAkcje();
}

void TfrmDropDownFloat::ComboCloseUp(ComboMessage& message)
{
    // The sum is written back only when WParam is 1; otherwise the field keeps its value.
    if (message.WParam == 1)
        if (auto* combo = qobject_cast<TVevavuComboFloat*>(VevavuCombo()))
            combo->SetValue(FElementy->Suma());
}

void TfrmDropDownFloat::showEvent(QShowEvent* event)
{
    TfrmDropDownBase::showEvent(event);
    // Showing refreshes the sum, since rows loaded while hidden with SetWartoscF never fired
    // OnChange.
    OdswiezSume();
}

// ---------------------------------------------------------------- counts

TfrmDropDownInteger::TfrmDropDownInteger(QWidget* owner) : TfrmDropDownBase(owner, true)
{
    lblOgraniczenie = etykieta(pnlSuma, QStringLiteral("Kwota, która będzie ujęta w deklaracji"), QRect(12, 37, 150, 16));
    lblOgraniczenie->setWordWrap(true);
    edtOgraniczenie = new TVevavuComboInteger(pnlSuma);
    edtOgraniczenie->setObjectName(QStringLiteral("edtOgraniczenie"));
    edtOgraniczenie->SetButtonVisible(false);
    edtOgraniczenie->SetEditReadOnly(true);
    edtOgraniczenie->setGeometry(170, 34, 120, 24);
    btnInfoOgraniczonaSuma = new TVevavuButton(pnlSuma);
    btnInfoOgraniczonaSuma->setObjectName(QStringLiteral("btnInfoOgraniczonaSuma"));
    btnInfoOgraniczonaSuma->SetPictureOff(ObrazekWzoru(QStringLiteral("imgPytanieEnabled")));
    btnInfoOgraniczonaSuma->SetPictureOn(ObrazekWzoru(QStringLiteral("imgPytanieOver")));
    btnInfoOgraniczonaSuma->setGeometry(296, 36, 20, 20);
    connect(btnInfoOgraniczonaSuma, &TVevavuButton::OnClick, this,
            [] { glowna::ShowHelpWithParameter(QStringLiteral("ograniczona_suma")); });
}

void TfrmDropDownInteger::OdswiezSume()
{
    // Counts only refresh their sum box; unlike amounts, the combo and edtOgraniczenie are left
    // alone here.
    static_cast<TVevavuComboInteger*>(edtSuma)->SetValue(static_cast<int>(FElementy->Suma()));
}

void TfrmDropDownInteger::ComboDropDown(ComboMessage& message)
{
    (void)message;
    if (auto* combo = qobject_cast<TVevavuComboInteger*>(VevavuCombo()); combo && FElementy->Count() <= 1) {
        if (FElementy->Count() == 0) {
            // Unlike amounts, the actions move only when a row was created, and the deleted-rows
            // flag is not reset.
            FElementy->Add(FElementy->NowyWiersz());
            UmiescAkcje();
        }
        FElementy->Items(0)->SetWartoscF(combo->Value());
    }
}

void TfrmDropDownInteger::ComboCloseUp(ComboMessage& message)
{
    if (message.WParam == 1)
        if (auto* combo = qobject_cast<TVevavuComboInteger*>(VevavuCombo()))
            combo->SetValue(static_cast<int>(FElementy->Suma()));
}

// ---------------------------------------------------------------- shared instances

TfrmDropDownFloat* EdytorKwot()
{
    // Built without a parent on first request, then reused by every field.
    if (!gEdytorKwot)
        gEdytorKwot = new TfrmDropDownFloat(nullptr);
    return gEdytorKwot;
}

TfrmDropDownInteger* EdytorLiczb()
{
    if (!gEdytorLiczb)
        gEdytorLiczb = new TfrmDropDownInteger(nullptr);
    return gEdytorLiczb;
}

// Forces both editors to exist up front.
void UtworzEdytoryRozwijane()
{
    EdytorKwot();
    EdytorLiczb();
}

void ZwolnijEdytoryRozwijane()
{
    // Deleting null does nothing, and each destructor resets its pointer, so calling this twice is
    // harmless.
    delete gEdytorKwot;
    delete gEdytorLiczb;
}

} // namespace davevo
